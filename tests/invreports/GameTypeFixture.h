#pragma once
// The inventory by game type over the inventory fixture: site 004 added (001, 003 and 004 active, 002
// not), financial records and invoices made to order, and a month (May 2025) worked by hand.

#include <string>

#include "InvFixture.h"
#include "data/MonthEnd.h"
#include "invreports/GameTypeTotals.h"

namespace gametest {

using namespace invtest;

// The organization, sites 001, 003 and 004 active and 002 not; May 2025 as the month.
class GameTypeFixture : public InvFixture {
protected:
    void SetUp() override {
        InvFixture::SetUp();
        addSites({{{"SITE", "004"}, {"NAME", "Harbor Pub"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}}});
        dm->SiteInfo.close();
    }
    void fin(Date date, const std::string& code, const std::string& site, const char* amount) {
        data::CheckInfoRecord r;
        r.SITE = site;
        r.ACCT_NUM = code;
        r.CHK_DATE = date;
        r.CHK_AMT = amt(amount);
        r.PAY_TO = "month end";
        r.CHAR_LIC = "12345";
        r.CLR_BY = Date::nullDate();
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        data::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // An invoice numbered "B1", "B2" and so on unless `number` is given.
    void invoice(Date date, const std::string& site, const char* due, bool bingo = true, const std::string& number = "") {
        data::Inv_InfoRecord r;
        r.INV_DATE = date;
        r.DIST_LIC = "0012";
        r.INVOICE = number.empty() ? "B" + std::to_string(++invoices_) : number;
        r.CHAR_LIC = "12345";
        r.BING_INV = bingo;
        r.GAME_DUE = amt(due);
        r.SITE = site;
        dbf::Table& t = dm->Inv_Info;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        data::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // The month worked by hand, for site 001 among three active sites.
    void handMonth() {
        add(deal("001", "1001", 1, d(5, 10), Date::nullDate(), "100.00"));
        add(deal("001", "1002", 1, d(6, 1), Date::nullDate(), "50.00"));  // placed after the month
        add(deal("001", "2001", 2, d(4, 1), d(6, 1), "30.00"));            // closed on the next month's 1st
        addMoved(deal("001", "1003", 1, d(4, 1), Date::nullDate(), "80.00"), "003", d(6, 5), 4);
        fin(d(4, 30), "89", "001", "450.00");
        fin(d(4, 30), "89", "001", "500.00");  // the last one read counts
        invoice(d(5, 3), "001", "200.00");
        invoice(d(5, 4), "000", "100.00");
        fin(d(5, 30), "22", "001", "150.00");
        fin(d(5, 30), "22", "000", "90.00");
        fin(d(4, 30), "89", "R01", "40.00");
        fin(d(5, 1), "89", "R01", "25.00");
        fin(d(5, 20), "22", "R01", "10.00");
        // Outside what counts: another month's records, a product invoice, the month end's own record.
        invoice(d(5, 5), "000", "300.00", false);
        invoice(d(6, 1), "001", "70.00");
        fin(d(6, 1), "22", "001", "11.00");
        fin(d(4, 29), "89", "001", "999.00");
        fin(d(5, 31), "89", "001", "553.33");
        fin(d(5, 2), "89", "R01", "7.00");
    }
    invreports::GameTypeResult totals(const std::string& site, int activeSites = 3, int month = 5, bool active = true) {
        const invreports::GameTypeMonth m(*dm, data::MonthPeriod::of(2025, month));
        return m.totals(site, active, activeSites);
    }

private:
    int invoices_ = 0;
};

}  // namespace gametest
