#pragma once
// Financial records, invoices and deals for a month's Form G1, over the Schedule B2 fixture's sites
// and games (AB-1: 2000 plays at 1.00 with 1500.00 standard prizes; CD-2: 1000 at 0.50 with 350.00).

#include <string>
#include <tuple>
#include <vector>

#include "data/RecordEdit.h"
#include "data/Records.h"

#include "taxreturn/B2Fixture.h"
#include "taxreturn/FormG1Calculator.h"

namespace g1test {

using datatest::Record;

class G1Fixture : public b2test::B2Fixture {
public:
    using B2Fixture::addDeal;
    using B2Fixture::addGame;
    void addCheck(const std::string& code, const std::string& date, const std::string& amount,
                  const Record& more = {}) {
        Record r{{"ACCT_NUM", code}, {"CHK_DATE", date}, {"CHK_AMT", amount}, {"SITE", "001"},
                 {"CHAR_LIC", "12345"}};
        r.insert(r.end(), more.begin(), more.end());
        dm->CheckInfo.setFiltered(false);
        dm->CheckInfo.open();
        datatest::appendRecord(dm->CheckInfo, r);
        dm->CheckInfo.close();
    }
    void addInvoice(const std::string& invoice, const std::string& date, const Record& more = {}) {
        Record r{{"INVOICE", invoice}, {"INV_DATE", date}, {"DIST_LIC", "0012"}, {"CHAR_LIC", "12345"},
                 {"SITE", "000"}};
        r.insert(r.end(), more.begin(), more.end());
        dm->Inv_Info.setFiltered(false);
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, r);
        dm->Inv_Info.close();
    }
    // No site active, the organization record included.
    void deactivateSites() {
        dm->SiteInfo.open();
        for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next()) {
            data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
            data::SITEINFO::SITE_ACT.set(dm->SiteInfo, false);
            edit.post();
        }
        dm->SiteInfo.close();
    }
    static taxreturn::FormG1Input month(int year, int m, int months = 1) {
        taxreturn::FormG1Input in;
        in.thisMon1st = core::Date::fromYmd(year, m, 1);
        in.prevMonEnd = in.thisMon1st.addDays(-1);
        in.nextMon1st = in.thisMon1st.addMonths(months);
        in.thisMonEnd = in.nextMon1st.addDays(-1);
        in.forMonths = months;
        return in;
    }
    taxreturn::FormG1Result compute(const taxreturn::FormG1Input& in) {
        taxreturn::FormG1Result r = taxreturn::FormG1Calculator(*dm).compute(in);
        dm->closeAll();
        return r;
    }
    // The CHECKINF records of a code and date: (site, PAY_TO, amount).
    std::vector<std::tuple<std::string, std::string, core::Amount>> records(const std::string& code, const std::string& date) {
        std::vector<std::tuple<std::string, std::string, core::Amount>> out;
        dbf::Table& t = dm->CheckInfo;
        t.setFiltered(false);
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (data::CHECKINF::ACCT_NUM.get(t) == code && data::CHECKINF::CHK_DATE.get(t) == *core::Date::parse(date))
                out.emplace_back(data::CHECKINF::SITE.get(t), data::CHECKINF::PAY_TO.get(t), data::CHECKINF::CHK_AMT.get(t));
        t.close();
        return out;
    }
    core::Amount amountOf(const std::string& code, const std::string& date) {
        const auto r = records(code, date);
        EXPECT_EQ(r.size(), 1u) << code << " " << date;
        return r.empty() ? core::Amount() : std::get<2>(r.front());
    }
    // What a window leaves for the next as it closes: `tables` closed with their filters off, the
    // settings record closed and the invoices in date order.
    void expectTablesLeftForTheNextWindow(const std::vector<dbf::Table*>& tables) {
        for (dbf::Table* t : tables) {
            SCOPED_TRACE(t->tableName());
            EXPECT_FALSE(t->active());
            EXPECT_FALSE(t->filtered());
        }
        EXPECT_FALSE(dm->FlagNote.active());
        EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    }
    static core::Amount usd(const char* text) {
        core::Amount a;
        EXPECT_TRUE(core::Amount::parse(text, a)) << text;
        return a;
    }
};

}  // namespace g1test
