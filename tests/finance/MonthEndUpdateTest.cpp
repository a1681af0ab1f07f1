// The month-end update and its calculators: checking totals by Use/Line rule, a site's account, the
// bingo and raffle inventories, and a small organization carried through three months by hand.
#include <map>
#include <utility>

#include "Money.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "finance/MonthEnd.h"
#include "finance/MonthEndUpdate.h"
#include "support/SaveTables.h"

using core::Amount;
using core::Date;
using namespace finance;

namespace {

using fintest::amt;
using fintest::day;

using Key = std::pair<std::string, std::string>;
Key key(const char* code, const char* site) { return {code, site}; }

// ---- the checking rules, record by record ----

struct RuleCase {
    const char* code;
    const char* site;
    const char* amount;
    // Expected totals after the one record (fields not named stay 0).
    const char* deposits;
    const char* checks;
    Amount CheckRegisterResult::*other;  // one more total the record moves, or null
    const char* otherAmount;
};

TEST(CheckRegisterRules, EachCodeMovesItsTotals) {
    using R = CheckRegisterResult;
    const RuleCase cases[] = {
        {"00", "001", "100.00", "100.00", "0", nullptr, nullptr},
        {"00", "001", "-50.00", "-50.00", "0", nullptr, nullptr},  // a negative deposit lowers deposits
        {"00", "997", "100.00", "100.00", "0", &R::toSavings, "-100.00"},
        {"3A", "996", "40.00", "40.00", "0", &R::eTabBal, "-40.00"},
        {"7A", "001", "40.00", "40.00", "0", nullptr, nullptr},
        {"2A", "001", "40.00", "40.00", "0", nullptr, nullptr},
        {"2C", "001", "40.00", "40.00", "0", nullptr, nullptr},
        {"90", "000", "25.00", "25.00", "0", nullptr, nullptr},
        {"90", "997", "25.00", "0", "0", &R::toSavings, "25.00"},
        {"90", "996", "25.00", "0", "0", &R::eTabBal, "25.00"},
        {"90", "003", "25.00", "0", "0", nullptr, nullptr},
        {"5A", "000", "-30.00", "0", "30.00", nullptr, nullptr},
        {"5A", "000", "30.00", "30.00", "0", nullptr, nullptr},
        {"87", "002", "300.00", "0", "0", &R::startBanks, "300.00"},
        {" B", "000", "200.00", "0", "200.00", &R::comp, "200.00"},
        {" B", "000", "-100.00", "100.00", "0", &R::comp, "0"},  // a voided check comes back as a deposit
        {" B", "000", "0", "0", "0", &R::comp, "0"},
        {"AA", "000", "10.00", "0", "10.00", &R::distInvs, "10.00"},
        {"TX", "000", "10.00", "0", "10.00", &R::taxesFees, "10.00"},
        {" C", "000", "10.00", "0", "10.00", &R::taxesFees, "10.00"},
        {" A", "000", "10.00", "0", "10.00", &R::distInvs, "10.00"},
        {"7B", "001", "10.00", "0", "10.00", &R::prizes, "10.00"},
        {"3B", "001", "10.00", "0", "10.00", &R::prizes, "10.00"},
        {"2B", "001", "10.00", "0", "10.00", &R::prizes, "10.00"},
        {"1P", "001", "-10.00", "10.00", "0", &R::prizes, "0"},
        {" D", "000", "10.00", "0", "10.00", &R::advert, "10.00"},
        {" E", "000", "10.00", "0", "10.00", &R::acctg, "10.00"},
        {" F", "000", "10.00", "0", "10.00", &R::mgrBond, "10.00"},
        {" G", "000", "10.00", "0", "10.00", &R::localGov, "10.00"},
        {" H", "000", "10.00", "0", "10.00", &R::rent, "10.00"},
        {" I", "000", "10.00", "0", "10.00", &R::rent, "10.00"},
        {" J", "000", "10.00", "0", "10.00", &R::rent, "10.00"},
        {" K", "000", "10.00", "0", "10.00", &R::misc, "10.00"},
        {"SB", "001", "50.00", "0", "50.00", &R::sBand23, "50.00"},
        {"SB", "001", "-50.00", "50.00", "0", &R::sBand23, "-50.00"},
        {"LC", "001", "-20.00", "0", "-20.00", &R::sBand23, "-20.00"},
        {" L", "000", "-5.00", "-5.00", "0", nullptr, nullptr},  // cash short goes with the deposits
        {" M", "000", "5.00", "5.00", "0", nullptr, nullptr},
        {"SC", "000", "8.00", "0", "8.00", &R::schedC, "8.00"},
        {"SC", "000", "-8.00", "8.00", "0", &R::schedC, "-8.00"},
        {"99", "997", "500.00", "0", "500.00", &R::toSavings, "500.00"},
        {"99", "000", "-5.00", "0", "-5.00", &R::misc, "-5.00"},
        {"6A", "001", "900.00", "0", "0", nullptr, nullptr},  // reported results move no money
        {"80", "000", "900.00", "0", "0", nullptr, nullptr},
        {"b ", "000", "900.00", "0", "0", nullptr, nullptr},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.site + " " + c.amount);
        R r;
        addToCheckRegister(r, c.code, c.site, amt(c.amount));
        EXPECT_EQ(r.deposits, amt(c.deposits));
        EXPECT_EQ(r.checks, amt(c.checks));
        // Every other total is 0 but the one named.
        for (Amount R::*f : {&R::toSavings, &R::eTabBal, &R::startBanks, &R::sBand23, &R::distInvs, &R::taxesFees,
                             &R::prizes, &R::comp, &R::advert, &R::acctg, &R::mgrBond, &R::localGov, &R::rent,
                             &R::schedC, &R::misc})
            EXPECT_EQ(r.*f, f == c.other ? amt(c.otherAmount) : Amount()) << "a total not expected to move";
    }
}

TEST(MonthPeriods, DecemberRunsIntoTheNextYearAndFebruaryKnowsLeapYears) {
    const MonthPeriod dec = MonthPeriod::of(2023, 12);
    EXPECT_EQ(dec.prevMonEnd, day(11, 30, 2023));
    EXPECT_EQ(dec.thisMon1st, day(12, 1, 2023));
    EXPECT_EQ(dec.thisMonEnd, day(12, 31, 2023));
    EXPECT_EQ(dec.nextMon1st, day(1, 1, 2024));
    EXPECT_EQ(MonthPeriod::of(2024, 2).thisMonEnd, day(2, 29, 2024));
    EXPECT_EQ(MonthPeriod::of(2024, 1).prevMonEnd, day(12, 31, 2023));
}

TEST(OrganizationShares, TheMarkedSiteTakesTheRoundingDifference) {
    struct Case {
        const char* amount;
        int count;
        const char* plain;
        const char* marked;
    };
    const Case cases[] = {
        {"100.00", 3, "33.33", "33.34"},
        {"30.00", 3, "10.00", "10.00"},
        {"0.05", 3, "0.02", "0.01"},
        {"-100.00", 3, "-33.33", "-33.34"},
        {"100.00", 0, "100.00", "100.00"},  // never divided by 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(organizationShare(amt(c.amount), c.count, false), amt(c.plain));
        EXPECT_EQ(organizationShare(amt(c.amount), c.count, true), amt(c.marked));
        const int shares = std::max(c.count, 1);
        EXPECT_EQ(organizationShare(amt(c.amount), c.count, true) + organizationShare(amt(c.amount), c.count, false) * (shares - 1),
                  amt(c.amount))
            << "the shares add up to the amount";
    }
    EXPECT_EQ(rafflePseudoSite("001"), "R01");
    EXPECT_EQ(rafflePseudoSite("212"), "R12");
}

// ---- a small organization ----

class MonthEndRun : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (dbf::Table* t : {&dm->CheckInfo, &dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info}) t->open();
        dm->CheckInfo.setIndexName("CHK_DATE");
    }

    void site(const char* code, const char* name, bool active, bool bingo) {
        data::SiteInfoRecord r;
        r.SITE = code;
        r.NAME = name;
        r.SITE_ACT = active;
        r.SITE_BINGO = bingo;
        data::appendRecord(dm->SiteInfo, r);
    }
    void fin(const char* code, const char* site, Date date, const char* amount, const char* payTo = "") {
        data::CheckInfoRecord r = monthEndRecord(code, site, date, amt(amount), payTo, "", "12345");
        data::appendRecord(dm->CheckInfo, r);
    }
    void invoice(Date date, const char* site, const char* due, bool bingo) {
        data::Inv_InfoRecord r;
        r.INV_DATE = date;
        r.SITE = site;
        r.GAME_DUE = amt(due);
        r.BING_INV = bingo;
        data::appendRecord(dm->Inv_Info, r);
    }
    void deal(const char* site, const char* serial, Date deposited, const char* amount, int type) {
        data::DealInfoRecord r;
        r.SITE = site;
        r.SERIAL_NUM = serial;
        r.DATE_DEPOS = deposited;
        r.AMOUNT_DEP = amt(amount);
        r.GAME_TYPE = type;
        data::appendRecord(dm->DealInfo, r);
    }

    MonthEndUpdateResult run(int month) {
        MonthEndObserver o;
        o.step = [this] { ++steps; };
        o.tell = [this](const std::string& text) { told.push_back(text); };
        return monthEndUpdate({dm->CheckInfo, dm->SiteInfo, dm->DealInfo, dm->Inv_Info}, MonthPeriod::of(2024, month),
                              "12345", o);
    }

    // The records of one date by code and site.
    std::map<std::pair<std::string, std::string>, data::CheckInfoRecord> on(Date date) {
        std::map<std::pair<std::string, std::string>, data::CheckInfoRecord> out;
        for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next()) {
            const data::CheckInfoRecord r = data::CheckInfoRecord::read(dm->CheckInfo);
            if (r.CHK_DATE != date) continue;
            EXPECT_TRUE(out.emplace(std::make_pair(r.ACCT_NUM, r.SITE), r).second)
                << "a second " << r.ACCT_NUM << "/" << r.SITE << " record on " << date.toString();
        }
        return out;
    }
    std::vector<data::CheckInfoRecord> all() {
        std::vector<data::CheckInfoRecord> out;
        for (dm->CheckInfo.first(); !dm->CheckInfo.eof(); dm->CheckInfo.next())
            out.push_back(data::CheckInfoRecord::read(dm->CheckInfo));
        return out;
    }

    // The organization: its own record marked for bingo, two active bingo sites, an active site
    // without bingo, an inactive bingo site; the balances of the previous year end; January's records.
    void organization() {
        site("000", "Lions Club", true, true);
        site("001", "Corner Bar", true, true);
        site("002", "VFW Hall", true, true);
        site("003", "Lake Pub", true, false);
        site("004", "Old Barn", false, true);
        const Date dec31 = day(12, 31, 2023);
        fin("80", "000", dec31, "10000.00", kCheckingBalancePayTo);
        fin("80", "997", dec31, "5000.00");
        fin("80", "996", dec31, "300.00");
        fin("87", "001", dec31, "500.00");
        fin("87", "002", dec31, "400.00");
        fin("87", "003", dec31, "200.00");
        fin("89", "001", dec31, "100.00");
        fin("89", "R03", dec31, "50.00");
        fin("85", "000", dec31, "75.00", kChipsPayTo);

        fin("00", "001", day(1, 5), "1000.00");
        fin("00", "003", day(1, 6), "600.00");
        fin(" B", "000", day(1, 8), "200.00");
        fin(" B", "000", day(1, 9), "-100.00");  // voided
        fin("LC", "001", day(1, 12), "150.00");
        fin("SB", "002", day(1, 13), "50.00");
        fin("99", "997", day(1, 15), "1000.00");
        fin("5C", "000", day(1, 31), "12.34");
        fin("90", "996", day(1, 16), "200.00");
        fin("00", "996", day(1, 17), "350.00");
        fin("1C", "001", day(1, 20), "300.00");
        fin("22", "000", day(1, 30), "30.00");
        fin("22", "001", day(1, 30), "40.00");
        fin("89", "R03", day(1, 1), "25.00");  // raffle tickets added
        fin("22", "R03", day(1, 25), "10.00");

        invoice(day(1, 10), "000", "100.00", true);
        invoice(day(1, 11), "001", "60.00", true);
        invoice(day(1, 12), "000", "999.00", false);  // a game invoice: no bingo paper

        deal("001", "  100001", day(1, 5), "1000.00", 1);
        deal("001", "NEW SITE", day(1, 5), "999.00", 1);  // a move record
        deal("003", "  100002", day(1, 6), "600.00", 10);
        deal("001", "  100003", day(1, 7), "50.00", 18);  // fund loss
        deal("001", "  100004", day(2, 1), "70.00", 1);
    }

    int steps = 0;
    std::vector<std::string> told;
};

TEST_F(MonthEndRun, ThreeMonthsOfASmallOrganization) {
    organization();

    // ---- January ----
    MonthEndUpdateResult jan = run(1);
    EXPECT_EQ(jan.checking.begBal, amt("10000.00"));
    EXPECT_EQ(jan.checking.deposits, amt("2050.00"));  // 1000 + 600 + 100 voided + 350 from e-tab
    EXPECT_EQ(jan.checking.checks, amt("1400.00"));    // 200 + 150 + 50 + 1000 to savings
    EXPECT_EQ(jan.checking.comp, amt("200.00"));
    EXPECT_EQ(jan.checking.toSavings, amt("1000.00"));
    EXPECT_EQ(jan.checking.sBand23, amt("200.00"));
    EXPECT_EQ(jan.activeSites, 3);
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(told.empty());

    auto m = on(day(1, 31));
    const auto amountOf = [&](const char* code, const char* s) {
        const auto it = m.find({code, s});
        return it == m.end() ? std::string("none") : it->second.CHK_AMT.toString();
    };
    EXPECT_EQ(amountOf("80", "000"), "10650.00");
    EXPECT_EQ(m[key("80", "000")].PAY_TO, kCheckingBalancePayTo);
    EXPECT_EQ(amountOf("87", "001"), "500.00");
    EXPECT_EQ(amountOf("87", "002"), "450.00");
    EXPECT_EQ(amountOf("87", "003"), "200.00");
    EXPECT_EQ(m[key("87", "003")].PAY_TO, kStartBankPayTo);
    EXPECT_EQ(m[key("87", "003")].COMMENT, "Lake Pub");
    EXPECT_EQ(amountOf("87", "004"), "none") << "an inactive site has no start bank";
    EXPECT_EQ(amountOf("87", "000"), "none") << "nor has the organization record";
    EXPECT_EQ(amountOf("80", "997"), "6012.34");
    EXPECT_EQ(m[key("80", "997")].PAY_TO, "CD\\SAVINGs Account Balance");
    EXPECT_EQ(amountOf("80", "996"), "150.00");
    // Bingo paper: three sites share the organization's 100.00 invoice and 30.00 used (the organization
    // record's own bingo mark takes no share); the first bingo site takes the extra cent.
    EXPECT_EQ(amountOf("89", "001"), "143.34");  // 100 + 60 + 33.34 - 40 - 10
    EXPECT_EQ(amountOf("89", "002"), "23.33");   // 33.33 - 10
    EXPECT_EQ(amountOf("89", "004"), "23.33") << "an inactive bingo site keeps its inventory";
    EXPECT_EQ(amountOf("89", "000"), "none");
    EXPECT_EQ(m[key("89", "002")].PAY_TO, kBingoInventoryPayTo);
    EXPECT_EQ(m[key("89", "002")].COMMENT, "VFW Hall");
    EXPECT_EQ(amountOf("89", "R03"), "65.00");  // 50 + 25 - 10
    EXPECT_EQ(m[key("89", "R03")].PAY_TO, kRaffleValuePayTo);
    EXPECT_EQ(amountOf("89", "R01"), "none");
    EXPECT_EQ(amountOf("89", "R04"), "none") << "an inactive site has no raffle record";
    EXPECT_EQ(amountOf("85", "000"), "75.00");
    EXPECT_EQ(m[key("85", "000")].PAY_TO, kChipsPayTo);
    EXPECT_EQ(m[key("85", "000")].COMMENT, kChipsComment);
    EXPECT_EQ(m.size(), 12u);  // the eleven month-end records and the interest of the 31st

    // A rerun changes nothing.
    const auto afterJan = all();
    run(1);
    EXPECT_EQ(all(), afterJan);

    // ---- February ----
    fin("00", "001", day(2, 1), "70.00");
    fin(" A", "000", day(2, 5), "500.00");
    fin("22", "001", day(2, 10), "143.34");
    fin("22", "002", day(2, 10), "30.00");
    fin("22", "R03", day(2, 12), "65.00");
    fin("85", "000", day(2, 1), "20.00", kChipsPayTo);  // chips added this month: not carried
    // The LG100A wrote this site's start bank first, with its own text.
    fin("87", "003", day(2, 29), "180.00", "Start-Bank");
    told.clear();
    run(2);
    m = on(day(2, 29));
    EXPECT_EQ(amountOf("80", "000"), "10220.00");  // 10650 + 70 - 500
    EXPECT_EQ(amountOf("87", "003"), "200.00");
    EXPECT_EQ(m[key("87", "003")].PAY_TO, "Start-Bank");
    EXPECT_EQ(amountOf("80", "997"), "6012.34");
    EXPECT_EQ(amountOf("80", "996"), "150.00");
    EXPECT_EQ(amountOf("89", "001"), "0.00") << "the beginning record alone calls for a record";
    EXPECT_EQ(amountOf("89", "002"), "-6.67");
    EXPECT_EQ(amountOf("89", "004"), "23.33");
    EXPECT_EQ(amountOf("89", "R03"), "0.00");
    EXPECT_EQ(amountOf("85", "000"), "75.00");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "YOUR BINGO INVENTORY FOR SITE (002) IS LESS THAN ZERO\n\rAT -6.67\n\rMAKE A NOTE AND CHECK IT AS SOON "
              "AS YOU CAN.\n\r\rCLICK 'OK' TO CONTINUE.");

    // ---- March: the e-tab account emptied after a first run ----
    told.clear();
    run(3);
    EXPECT_EQ(on(day(3, 31))[key("80", "996")].CHK_AMT, amt("150.00"));
    fin("00", "996", day(3, 5), "150.00");  // entered late
    const MonthEndUpdateResult mar = run(3);
    EXPECT_TRUE(mar.eTabWritten);
    m = on(day(3, 31));
    EXPECT_EQ(amountOf("80", "996"), "0.00") << "next month must not begin from the old figure";
    EXPECT_EQ(amountOf("80", "000"), "10370.00");
    EXPECT_EQ(amountOf("89", "R03"), "none") << "a zero beginning and nothing more: no record";
    EXPECT_EQ(amountOf("89", "001"), "0.00");
    EXPECT_EQ(amountOf("85", "000"), "75.00");
    EXPECT_EQ(m.size(), 10u);
}

TEST_F(MonthEndRun, AZeroETabBalanceWithNoRecordWritesNone) {
    site("000", "Lions Club", true, false);
    fin("80", "996", day(12, 31, 2023), "100.00");
    fin("00", "996", day(1, 3), "100.00");
    const MonthEndUpdateResult r = run(1);
    EXPECT_FALSE(r.eTabWritten);
    EXPECT_EQ(on(day(1, 31)).count(key("80", "996")), 0u);
    // Checking and savings are written in every month, from 0 when there is no beginning record.
    EXPECT_EQ(on(day(1, 31))[key("80", "997")].CHK_AMT, Amount());
    EXPECT_EQ(on(day(1, 31))[key("80", "000")].CHK_AMT, amt("100.00"));
}

// The savings/CD account of a month: interest of any site, money in by transfer ("99") or deposit
// ("90") and money out ("00") of site "997"; the other sites' records are the checking account's.
TEST_F(MonthEndRun, TheSavingsAccountsMonth) {
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, false);
    fin("80", "997", day(12, 31, 2023), "5000.00");
    fin("99", "997", day(1, 4), "1000.00");  // a check written to savings
    fin("90", "997", day(1, 9), "200.00");   // deposited straight into savings
    fin("00", "997", day(1, 15), "700.00");  // taken out of savings into checking
    fin("5C", "000", day(1, 31), "12.34");
    fin("5C", "001", day(1, 31), "0.66");
    fin("90", "000", day(1, 10), "50.00");
    fin("00", "001", day(1, 11), "300.00");
    fin("00", "996", day(1, 12), "40.00");
    const MonthEndUpdateResult r = run(1);
    EXPECT_EQ(r.savingsBal, amt("5513.00"));  // 5000 - 700 + 13.00 + 1000 + 200
    const auto m = on(day(1, 31));
    ASSERT_TRUE(m.count(key("80", "997")));
    EXPECT_EQ(m.at(key("80", "997")).CHK_AMT, amt("5513.00"));
    EXPECT_EQ(m.at(key("80", "997")).PAY_TO, kSavingsBalancePayTo);
}

// The organization record is the first site by number, not by entry: with the sites typed out of
// order and the site table left in record order by another reader, it still gets no start bank and
// every site after it gets its own.
TEST_F(MonthEndRun, TheOrganizationIsTheFirstSiteByNumber) {
    site("003", "Lake Pub", true, false);
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, false);
    const Date dec31 = day(12, 31, 2023);
    fin("87", "001", dec31, "500.00");
    fin("87", "003", dec31, "200.00");
    fin("SB", "003", day(1, 13), "50.00");
    dm->SiteInfo.setIndexName("");
    const MonthEndUpdateResult r = run(1);
    EXPECT_EQ(r.activeSites, 2);
    const auto m = on(day(1, 31));
    EXPECT_EQ(m.count(key("87", "000")), 0u) << "the organization record has no start bank";
    ASSERT_TRUE(m.count(key("87", "001")));
    ASSERT_TRUE(m.count(key("87", "003")));
    EXPECT_EQ(m.at(key("87", "001")).CHK_AMT, amt("500.00"));
    EXPECT_EQ(m.at(key("87", "003")).CHK_AMT, amt("250.00"));
    EXPECT_EQ(m.at(key("87", "003")).COMMENT, "Lake Pub");
}

TEST_F(MonthEndRun, AnEmptySiteTableWritesNothing) {
    fin("00", "000", day(1, 3), "100.00");
    EXPECT_TRUE(run(1).noSites);
    EXPECT_EQ(all().size(), 1u);
    EXPECT_EQ(steps, 0);
}

TEST_F(MonthEndRun, BeginningValuesFirstForCheckingLastForASite) {
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, false);
    const Date dec31 = day(12, 31, 2023);
    fin("80", "001", dec31, "777.00");  // the site's own account, no checking balance
    fin("80", "996", dec31, "300.00");
    fin("80", "997", dec31, "5000.00");
    fin("80", "000", dec31, "10.00");
    fin("80", "000", dec31, "20.00");
    fin("80", "997", dec31, "5100.00");
    fin("80", "996", dec31, "350.00");
    fin("87", "001", dec31, "30.00");
    fin("87", "001", dec31, "40.00");
    fin("80", "000", day(12, 30, 2023), "99.00");  // before the beginning range
    fin("87", "001", day(1, 1), "99.00");          // within the month: no beginning value
    const CheckRegisterResult checking = checkRegister(dm->CheckInfo, MonthPeriod::of(2024, 1));
    // The checking, savings and e-tab balances each take the first of their own records.
    EXPECT_EQ(checking.begBal, amt("10.00"));
    EXPECT_EQ(checking.saveBal, amt("5000.00"));
    EXPECT_EQ(checking.eTabBal, amt("300.00"));
    const SiteAccountResult s = siteAccount(dm->CheckInfo, dm->DealInfo, MonthPeriod::of(2024, 1), "001");
    EXPECT_EQ(s.sbBegBal, amt("40.00"));
    EXPECT_EQ(s.sbEndBal, amt("40.00"));
}

TEST_F(MonthEndRun, ASitesAccountForTheMonth) {
    organization();
    const SiteAccountResult s = siteAccount(dm->CheckInfo, dm->DealInfo, MonthPeriod::of(2024, 1), "001");
    EXPECT_EQ(s.results, amt("1000.00")) << "the move record, the fund loss and February's deposit are left out";
    EXPECT_EQ(s.deposits, amt("850.00"));  // 1000 deposited less the 150 loss check
    EXPECT_EQ(s.bingo, amt("300.00"));
    EXPECT_EQ(s.endBal, amt("450.00"));   // 0 + 1000 + 300 + 0 - 850
    EXPECT_EQ(s.sbEndBal, amt("500.00"));
}

// The results of a site's account are the deposits of the deals played there: every played game
// type counts, a move, a return or a fund loss does not.
TEST_F(MonthEndRun, TheResultsAreTheDepositsOfThePlayedGameTypes) {
    struct Case {
        int type;
        bool played;
    };
    const Case cases[] = {{0, false},  {1, true},   {2, true},   {3, true},   {4, false},  {5, false},  {6, false},
                          {7, false},  {9, false},  {10, true},  {11, true},  {12, true},  {13, true},  {14, false},
                          {18, false}, {19, false}, {20, true},  {21, true},  {22, true},  {23, true},  {24, false},
                          {30, true},  {31, false}, {40, true},  {41, true},  {42, true},  {43, false}, {46, false},
                          {50, true},  {51, true},  {52, true},  {53, false}, {56, false}};
    for (const Case& c : cases) deal(("S" + std::to_string(c.type)).c_str(), "  200001", day(1, 10), "10.00", c.type);
    const DealResults results(dm->DealInfo, MonthPeriod::of(2024, 1));
    for (const Case& c : cases)
        EXPECT_EQ(results.of("S" + std::to_string(c.type)), c.played ? amt("10.00") : amt("0")) << "type " << c.type;
}

// A deal belongs to the month it was deposited in, from the month's first day to its last, whether the
// deposits are read by a walk of the deals or through the month index.
TEST_F(MonthEndRun, TheMonthsDepositsRunFromItsFirstDayToItsLast) {
    deal("001", "  300001", Date::fromYmd(2023, 12, 31), "1.00", 1);
    deal("001", "  300002", day(1, 1), "10.00", 1);
    deal("001", "  300003", day(1, 31), "100.00", 1);
    deal("001", "  300004", day(2, 1), "1000.00", 1);
    for (data::MonthIndex* index : {static_cast<data::MonthIndex*>(nullptr), &dm->monthIndex}) {
        const DealResults results(dm->DealInfo, MonthPeriod::of(2024, 1), index);
        EXPECT_EQ(results.of("001"), amt("110.00")) << (index ? "through the index" : "by a walk");
    }
}

// The deals' deposits are read whatever state another window left the deals in: closed, or open
// behind a filter (here the deals of one site); the table is left as it was found.
TEST_F(MonthEndRun, TheDepositsAreReadWhateverStateTheDealsWereLeftIn) {
    deal("001", "  300002", day(1, 1), "10.00", 1);
    deal("002", "  300003", day(1, 31), "100.00", 1);
    for (data::MonthIndex* index : {static_cast<data::MonthIndex*>(nullptr), &dm->monthIndex}) {
        SCOPED_TRACE(index ? "through the index" : "by a walk");
        dm->DealInfo.setFiltered(false);
        dm->DealInfo.close();
        {
            const DealResults results(dm->DealInfo, MonthPeriod::of(2024, 1), index);
            EXPECT_EQ(results.of("001"), amt("10.00")) << "closed";
            EXPECT_EQ(results.of("002"), amt("100.00")) << "closed";
            EXPECT_FALSE(dm->DealInfo.active());
        }
        dm->DealInfo.open();
        dm->mTestType = 9;
        dm->mSITE = "002";
        dm->DealInfo.setFiltered(true);
        const DealResults results(dm->DealInfo, MonthPeriod::of(2024, 1), index);
        EXPECT_EQ(results.of("001"), amt("10.00")) << "filtered";
        EXPECT_EQ(results.of("002"), amt("100.00")) << "filtered";
        EXPECT_TRUE(dm->DealInfo.filtered());
    }
}

// Interest ("5B"), e-bingo and e-pull-tab net ("6C", "9C") and the "90" records are the account's
// other amounts.
TEST_F(MonthEndRun, TheOtherAmountsOfASitesAccount) {
    fin("90", "005", day(1, 3), "1.00");
    fin("9C", "005", day(1, 4), "2.00");
    fin("6C", "005", day(1, 5), "4.00");
    fin("5B", "005", day(1, 6), "8.00");
    fin("5A", "005", day(1, 7), "16.00");  // not the account's
    const SiteAccountResult s = siteAccount(dm->CheckInfo, dm->DealInfo, MonthPeriod::of(2024, 1), "005");
    EXPECT_EQ(s.other, amt("15.00"));
    EXPECT_EQ(s.endBal, amt("15.00"));
}

// A filter another window left on the sites (bingo sites only) hides no site from the update: the
// raffle tickets of the site without bingo are still carried to the month end.
TEST_F(MonthEndRun, AFilterLeftOnTheSitesHidesNone) {
    organization();
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    run(1);
    dm->SiteInfo.setFiltered(false);
    const auto records = on(day(1, 31));
    ASSERT_TRUE(records.count({"89", "R03"}));
    EXPECT_EQ(records.at({"89", "R03"}).CHK_AMT, amt("65.00"));
}

TEST_F(MonthEndRun, InventoryEdgeCases) {
    site("000", "Lions Club", true, false);
    site("101", "North Bar", true, false);
    site("201", "South Bar", true, false);  // shares the raffle pseudo-site R01 with 101
    site("005", "Gone Bingo", true, false); // holds bingo inventory but no longer marked for bingo
    const Date dec31 = day(12, 31, 2023);
    fin("22", "R01", day(1, 9), "12.00");
    fin("89", "005", dec31, "40.00");
    MonthEndObserver o;
    o.tell = [this](const std::string& text) { told.push_back(text); };
    const SiteBingoResult r = siteBingo(dm->CheckInfo, dm->SiteInfo, dm->Inv_Info, MonthPeriod::of(2024, 1), "12345", o);
    EXPECT_EQ(r.siteCount, 1);
    const auto m = on(day(1, 31));
    ASSERT_EQ(m.size(), 1u) << "one R01 record for the two sites";
    EXPECT_EQ(m.at(key("89", "R01")).CHK_AMT, amt("-12.00"));
    EXPECT_EQ(m.at(key("89", "R01")).COMMENT, "North Bar");
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].substr(0, 61), "YOUR RAFFLE TICKET INVENTORY FOR SITE (R01) IS LESS THAN ZERO");
    EXPECT_EQ(told[2],
              "THE SITE (005) HAS BINGO INVENTORY AT MONTH-END\n\rBUT IS NOT CHECKED AS A BINGO SITE.\n\r\r"
              "CHECK THE USE/LINE '89' RECORD(s) AT MONTH-END.\n\rDELETE ANY THAT DO NOT BELONG.\n\r\r"
              "MAKE A NOTE AND CLICK 'OK' TO CONTINUE.");
}

// A raffle pseudo-site's month-end record: tickets added ("89" of the month's first day) call for one
// even when they were all used; tickets used on the first day are used, not added; a beginning of 0
// alone calls for none, a beginning used up does; an inactive site has none, whatever it holds.
TEST_F(MonthEndRun, RaffleTicketsAddedOrHeldCallForAMonthEndRecord) {
    struct Case {
        const char* what;
        const char* pseudoSite;  // R01 of the active site 001, R02 of the inactive site 002
        const char* beginning;   // "89" of December 31, or none
        const char* added;       // "89" of January 1, or none
        const char* used;        // "22" of the month, or none
        int usedOn;              // its day
        const char* monthEnd;    // the "89" of January 31, or none
    };
    const Case cases[] = {
        {"added and all used", "R01", nullptr, "25.00", "25.00", 20, "0.00"},
        {"added, some left", "R01", nullptr, "25.00", "10.00", 20, "15.00"},
        {"used on the first day", "R01", "40.00", nullptr, "10.00", 1, "30.00"},
        {"a beginning of 0 alone", "R01", "0.00", nullptr, nullptr, 0, nullptr},
        {"a beginning used up", "R01", "40.00", nullptr, "40.00", 20, "0.00"},
        {"an inactive site", "R02", "40.00", "25.00", "10.00", 20, nullptr},
    };
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, false);
    site("002", "Old Barn", false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dm->CheckInfo.emptyTable();
        if (c.beginning) fin("89", c.pseudoSite, day(12, 31, 2023), c.beginning, kRaffleValuePayTo);
        if (c.added) fin("89", c.pseudoSite, day(1, 1), c.added);
        if (c.used) fin("22", c.pseudoSite, day(1, c.usedOn), c.used);
        run(1);
        const auto m = on(day(1, 31));
        const auto it = m.find(key("89", c.pseudoSite));
        EXPECT_EQ(it == m.end() ? std::string("none") : it->second.CHK_AMT.toString(), c.monthEnd ? c.monthEnd : "none");
    }
}

// A bingo site gets a month-end inventory record when it held or moved paper: a beginning record
// (even of 0.00) calls for one, a site with nothing on file gets none.
TEST_F(MonthEndRun, ABingoSiteWithNothingOnFileGetsNoInventoryRecord) {
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, true);
    site("002", "VFW Hall", true, true);
    fin("89", "002", day(12, 31, 2023), "0.00", kBingoInventoryPayTo);
    run(1);
    const auto m = on(day(1, 31));
    EXPECT_EQ(m.count(key("89", "001")), 0u);
    ASSERT_TRUE(m.count(key("89", "002")));
    EXPECT_EQ(m.at(key("89", "002")).CHK_AMT, Amount());
}

// The raffle pseudo-site of site 100 is R00; the organization record is no raffle site, so the
// record takes the site's name and its shortage is told once.
TEST_F(MonthEndRun, TheOrganizationRecordIsNoRaffleSite) {
    site("000", "Lions Club", true, false);
    site("100", "Hilltop Inn", true, false);
    fin("22", "R00", day(1, 9), "12.00");
    run(1);
    const auto m = on(day(1, 31));
    ASSERT_TRUE(m.count(key("89", "R00")));
    EXPECT_EQ(m.at(key("89", "R00")).CHK_AMT, amt("-12.00"));
    EXPECT_EQ(m.at(key("89", "R00")).COMMENT, "Hilltop Inn");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], negativeRaffleMessage("R00", amt("-12.00")));
}

// The window shows the last site computed: the last active site's account, and of the inventories the
// last active site's raffle tickets (under their pseudo-site) with the site's name.
TEST_F(MonthEndRun, TheLastSiteOfEachKindIsTheOneShown) {
    organization();
    const MonthEndUpdateResult r = run(1);
    EXPECT_EQ(r.lastSiteCode, "003");
    EXPECT_EQ(r.lastSiteName, "Lake Pub");
    EXPECT_EQ(r.bingo.lastSite, "R03");
    EXPECT_EQ(r.bingo.lastName, "Lake Pub");
    EXPECT_EQ(r.bingo.last.endBal, amt("65.00"));
}

// With no active site (no raffle tickets to count) it is the last bingo site, active or not, with its
// name and inventory.
TEST_F(MonthEndRun, WithoutActiveSitesTheLastBingoSiteIsTheOneShown) {
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", false, true);
    site("002", "VFW Hall", false, true);
    fin("89", "002", day(12, 31, 2023), "40.00", kBingoInventoryPayTo);
    const SiteBingoResult r =
        siteBingo(dm->CheckInfo, dm->SiteInfo, dm->Inv_Info, MonthPeriod::of(2024, 1), "12345", {});
    EXPECT_EQ(r.lastSite, "002");
    EXPECT_EQ(r.lastName, "VFW Hall");
    EXPECT_EQ(r.last.endBal, amt("40.00"));
}

// The update run with no one to tell (as the whole-or-nothing save runs it) still writes the month end
// of a raffle site whose shortage it would have told.
TEST_F(MonthEndRun, AShortageWithNoOneToTellItStillWritesTheMonthEnd) {
    site("000", "Lions Club", true, false);
    site("100", "Hilltop Inn", true, false);
    fin("22", "R00", day(1, 9), "12.00");
    monthEndUpdate({dm->CheckInfo, dm->SiteInfo, dm->DealInfo, dm->Inv_Info}, MonthPeriod::of(2024, 1), "12345", {});
    const auto m = on(day(1, 31));
    ASSERT_TRUE(m.count(key("89", "R00")));
    EXPECT_EQ(m.at(key("89", "R00")).CHK_AMT, amt("-12.00"));
}

// Every "89" record of a site not marked for bingo on the previous or this month's last day is told,
// once per site, wherever it stands among the day's other records.
TEST_F(MonthEndRun, BingoInventoryOfASiteNotMarkedIsToldOncePerSite) {
    site("000", "Lions Club", true, false);
    site("001", "Corner Bar", true, true);
    const Date dec31 = day(12, 31, 2023);
    fin("80", "000", dec31, "1000.00");
    fin("87", "001", dec31, "200.00");
    fin("89", "005", dec31, "40.00");
    fin("89", "006", dec31, "10.00");
    fin("80", "000", day(1, 31), "900.00");
    fin("89", "007", day(1, 31), "5.00");
    fin("89", "005", day(1, 31), "40.00");
    MonthEndObserver o;
    o.tell = [this](const std::string& text) { told.push_back(text); };
    siteBingo(dm->CheckInfo, dm->SiteInfo, dm->Inv_Info, MonthPeriod::of(2024, 1), "12345", o);
    EXPECT_EQ(told, (std::vector<std::string>{notBingoSiteMessage("005"), notBingoSiteMessage("006"),
                                              notBingoSiteMessage("007")}));
}

TEST_F(MonthEndRun, TheBingoSummaryReadsPlainShares) {
    invoice(day(1, 10), "000", "100.00", true);
    InventoryInput in{MonthPeriod::of(2024, 1), "002", 3, false};
    const InventoryResult r = bingoInventory(dm->CheckInfo, dm->Inv_Info, in);
    EXPECT_EQ(r.goodsAdded, amt("33.33"));
    EXPECT_TRUE(r.activity);
    EXPECT_TRUE(all().empty()) << "a calculation writes nothing";
}

}  // namespace

namespace {

// The update of a month (the eleven records appended) and its rerun after a new deposit (the records
// edited): whole or not at all on a full disk and after a crash, through the data module's tables.
TEST_F(MonthEndRun, TheUpdateIsWholeOrNotAtAll) {
    organization();
    for (const bool rerun : {false, true}) {
        SCOPED_TRACE(rerun ? "rerun" : "first run");
        if (rerun) {
            for (dbf::Table* t : {&dm->CheckInfo, &dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info}) t->open();
            fin("00", "001", day(1, 20), "300.00");
        }
        test::expectWholeOrNothing(
            {folder, test::throwing([&] { saveMonthEnd(*dm, MonthPeriod::of(2024, 1), "12345", {}); }),
             [&] { dm->closeAll(); }, ""},
            rerun ? "month-end update, rerun" : "month-end update, first run");
        dm->CheckInfo.open();
        dm->CheckInfo.setIndexName("CHK_DATE");
        EXPECT_EQ(on(day(1, 31)).size(), 12u);
        dm->closeAll();
    }
}

}  // namespace
