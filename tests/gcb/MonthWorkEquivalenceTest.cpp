// The month's work through the month index against the plain walks: every line and message of Form
// G1 (each month and each fiscal year to date) and of the LG100A of every site (the month read once for
// all sites) must equal what the walks of whole tables give (index off, each site reading the month
// itself). On a generated organization of two and a half years whose deals change between months as a
// person changes them (a deal closed, one deleted, a pack), so the index must follow; and on the
// benchmarks' history organization (invoice checks, moves and returns, bingo, carry-over records).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "gcb/Lg100aCalculator.h"
#include "historyorg/HistoryOrg.h"
#include "support/ScriptedHost.h"
#include "support/TempDrive.h"
#include "taxreturn/FormG1Calculator.h"

using core::Amount;
using core::Date;

namespace {

const Date kFirstMonth = Date::fromYmd(2022, 1, 1);
constexpr int kMonths = 30;
const char* const kSites[] = {"001", "002", "003", "004"};  // 004 a Specific Expenses site

// clang-format off
#define G1_FIELDS(X)                                                                                                   \
    X(m1A) X(m1B) X(m1C) X(m2A) X(m2B) X(m2C) X(m3A) X(m3B) X(m3C) X(m4A) X(m4B) X(m4C) X(m5A) X(m5C) X(m6A) X(m6B)   \
    X(m6C) X(m7A) X(m7B) X(m7C) X(m8A) X(m8B) X(m8C) X(m9A) X(m9B) X(m9C) X(mSBA) X(mSBB) X(mSBC) X(m10A) X(m10B)     \
    X(m10C) X(m11) X(m12) X(m13) X(m14) X(m15) X(m16) X(m17) X(m18) X(m19) X(m20) X(m21) X(m22) X(m23) X(m87)       \
    X(m24B) X(m26) X(mA) X(mB) X(mC) X(mD) X(mE) X(mF) X(mG) X(mH) X(mI) X(mJ) X(mK) X(mL) X(mM) X(mLC) X(mPTgame)    \
    X(mTBgame) X(mSBgame) X(mRBgame) X(mWHgame) X(mWTgame) X(mGameCount) X(mBingoCnt) X(mEBingoCnt) X(mETabCnt)     \
    X(mRaffCnt) X(mAllLCcnt) X(mTotUnsold) X(mTotUnUsed) X(mAllLCgames) X(m86) X(mTotal3B) X(mTotal7B) X(m21A)      \
    X(m23A) X(m6E) X(m7E) X(m14A) X(m14Old) X(m15A) X(mBegInv) X(mPurchInv) X(mAvailInv) X(mUsedInv) X(mEndInv)     \
    X(mSchedER) X(mSchedNRL) X(mSaveExempt) X(mYear) X(mMonth) X(mDay) X(noYTD) X(monthsWithout81) X(messages)
// clang-format on

void expectSameG1(const taxreturn::FormG1Result& a, const taxreturn::FormG1Result& b, const std::string& what) {
#define X(f) EXPECT_EQ(a.f, b.f) << what << " " #f;
    G1_FIELDS(X)
#undef X
}

void expectSameLg100a(const gcb::Lg100aResult& a, const gcb::Lg100aResult& b, const std::string& what) {
#define X(f) EXPECT_EQ(a.f, b.f) << what << " " #f;
    LG100A_RESULT_FIELDS(X)
#undef X
    EXPECT_EQ(a.messages, b.messages) << what;
}

taxreturn::FormG1Result formG1(TdmForm& dm, const taxreturn::FormG1Input& in, bool throughIndex) {
    dm.monthIndex.setEnabled(throughIndex);
    taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm).compute(in);
    dm.monthIndex.setEnabled(true);
    return r;
}

// The LG100A of every site on file: through the index with the month read once, or site by site by
// walks.
std::vector<gcb::Lg100aResult> everySite(TdmForm& dm, const gcb::Lg100aInput& month, bool throughIndex) {
    std::vector<data::SiteInfoRecord> sites;
    dbf::Table& t = dm.SiteInfo;
    t.setFiltered(false);
    if (!t.active()) t.open();
    for (t.first(); !t.eof(); t.next()) sites.push_back(data::SiteInfoRecord::read(t));
    dm.monthIndex.setEnabled(throughIndex);
    gcb::Lg100aCalculator calc(dm);
    const gcb::SiteCounts counts = gcb::countLg100aSites(dm);
    std::optional<gcb::Lg100aMonth> read;
    if (throughIndex) read = gcb::Lg100aMonth::read(dm, month);
    std::vector<gcb::Lg100aResult> out;
    for (const data::SiteInfoRecord& s : sites) {
        gcb::Lg100aInput in = month;
        in.testSite = s.SITE;
        in.siteCount = counts.siteCount;
        in.bingSites = counts.bingSites;
        in.excluded = s.TEST1;
        out.push_back(read ? calc.compute(in, *read) : calc.compute(in));
    }
    dm.monthIndex.setEnabled(true);
    return out;
}

// Form G1 of the month beginning `first` (and of the fiscal year to date in June), and the LG100A of
// every site, through the index and by walks.
void expectSameMonth(TdmForm& dm, Date first) {
    std::ostringstream what;
    what << "month " << first.toString();

    taxreturn::FormG1Input g1;
    g1.thisMon1st = first;
    g1.prevMonEnd = first.addDays(-1);
    g1.nextMon1st = first.addMonths(1);
    g1.thisMonEnd = g1.nextMon1st.addDays(-1);
    g1.fromMainCopy = g1.mainFromMain = true;
    expectSameG1(formG1(dm, g1, true), formG1(dm, g1, false), what.str());
    if (first.month() == 6) {  // the fiscal year to date, as the LG100 summary takes it
        taxreturn::FormG1Input ytd = g1;
        ytd.thisMon1st = first.addMonths(-11);
        ytd.prevMonEnd = ytd.thisMon1st.addDays(-1);
        ytd.forMonths = 12;
        ytd.fromLG100 = ytd.print = true;
        expectSameG1(formG1(dm, ytd, true), formG1(dm, ytd, false), what.str() + " year to date");
    }

    gcb::Lg100aInput a;
    a.thisMon1st = g1.thisMon1st;
    a.prevMonEnd = g1.prevMonEnd;
    a.thisMonEnd = g1.thisMonEnd;
    a.nextMon1st = g1.nextMon1st;
    a.fromMainCopy = true;
    const std::vector<gcb::Lg100aResult> fast = everySite(dm, a, true), plain = everySite(dm, a, false);
    ASSERT_EQ(fast.size(), plain.size());
    for (std::size_t i = 0; i < fast.size(); ++i)
        expectSameLg100a(fast[i], plain[i], what.str() + " site " + std::to_string(i));
}

// A generated organization: every month deals of every family at four sites and the storage, some
// moved or returned, some left open, some with a game not on file or closed before received; invoices
// paid by numbered checks (one paid short), financial records of every code at the sites, the
// organization, "997" and the raffle site, the month-end and first-day records, and the saved Form G1.
class MonthWork : public datatest::DataFixture {
protected:
    std::mt19937 rng{71};

    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    Amount dollars(int lo, int hi) { return Amount::fromCents(100 * lo + pick(100 * (hi - lo))); }

    void generate() {
        dbf::Table& sites = dm->SiteInfo;
        sites.open();
        for (const char* s : {"000", "001", "002", "003", "004"}) {
            data::SiteInfoRecord r;
            r.SITE = s;
            r.NAME = std::string("Site ") + s;
            r.SITE_ACT = true;
            r.SITE_BINGO = std::string(s) == "001" || std::string(s) == "002";
            r.TEST1 = std::string(s) == "004";
            data::appendRecord(sites, r);
        }
        dbf::Table& games = dm->GameInfo;
        games.open();
        for (int g = 0; g < 12; ++g) {
            data::GameInfoRecord r;
            r.MANF_FORM = "AB-" + std::to_string(g);
            r.GAME_NAME = "Game " + std::to_string(g);
            r.GAME_TYPE = 1;
            r.PRICE_PLAY = Amount::fromCents(25 + 25 * (g % 4));
            r.PLAYS_DEAL = 1000 + 200 * g;
            r.STD_PRIZES = Amount::fromDollars(300 + 20 * g);
            data::appendRecord(games, r);
        }
        dm->DealInfo.open();
        dm->CheckInfo.open();
        dm->Inv_Info.open();
        dm->Spreader.open();
        for (int m = 0; m < kMonths; ++m) generateMonth(m);
        dm->closeAll();
    }

    void generateMonth(int m) {
        static const int kTypes[] = {1, 10, 11, 21, 2, 20, 12, 22, 3, 30, 13, 23, 40, 41, 42,
                                     50, 51, 52, 18, 19, 4, 43, 7, 46, 56, 60, 1, 10, 11, 2};
        const Date first = kFirstMonth.addMonths(m), next = first.addMonths(1), end = next.addDays(-1);
        const auto day = [&](int n) { return first.addDays(n % first.lastOfMonth().day()); };
        for (int i = 0; i < 28; ++i) {
            data::DealInfoRecord d;
            const int type = kTypes[pick(30)];
            const bool move = type == 4 || type == 43;
            d.SERIAL_NUM = move ? "NEW SITE" : std::to_string(10000000 + m * 100 + i).substr(0, 8);
            d.MANF_FORM = pick(30) == 0 ? "ZZ-9" : (pick(2) ? "AB-" : "ab-") + std::to_string(pick(12));
            d.DIST_LIC = "0012";
            d.INVOICE = "I" + std::to_string(m) + "-" + std::to_string(pick(3));
            d.SITE = pick(10) == 0 ? "000" : kSites[pick(4)];
            d.DATE_SITE = day(pick(28));
            d.DATE_OPEN = d.DATE_SITE.addDays(1);
            const int c = pick(20);
            d.DATE_CLOSE = c < 3 ? Date::nullDate() : c == 3 ? Date() : d.DATE_SITE.addDays(pick(75) - 4);
            d.DATE_DEPOS = d.DATE_CLOSE;
            d.UNSOLD_TIC = pick(60);
            d.TAX_PRIZES = dollars(100, 900);
            d.ADD_PRIZES = pick(4) == 0 ? dollars(1, 20) : Amount();
            d.AMOUNT_DEP = pick(15) == 0 ? -dollars(1, 50) : dollars(50, 400);
            d.GAME_COST = dollars(20, 90);
            d.GAME_TYPE = type;
            data::appendRecord(dm->DealInfo, d);
        }
        for (int k = 0; k < 3; ++k) {
            data::Inv_InfoRecord v;
            v.INV_DATE = day(pick(28));
            v.DIST_LIC = "0012";
            v.INVOICE = "I" + std::to_string(m) + "-" + std::to_string(k);
            v.BING_INV = pick(4) == 0;
            v.GAME_DUE = dollars(100, 600);
            v.SLS_TAX = dollars(5, 30);
            v.OTHER = dollars(0, 10);
            v.GAME_TAX = dollars(0, 10);
            v.CHK_NUM = k == 2 && m % 3 == 0 ? 0 : 5000 + m * 10 + k;
            v.SITE = pick(3) == 0 ? "000" : kSites[pick(4)];
            data::appendRecord(dm->Inv_Info, v);
            if (v.CHK_NUM != 0) {
                const Amount due = v.GAME_DUE + v.SLS_TAX + v.OTHER + v.GAME_TAX;
                addCheck(pick(4) == 0 ? "AA" : " A", day(pick(28)), k == 1 ? due - Amount::fromCents(100) : due,
                         "000", v.CHK_NUM);
            }
        }
        if (m % 5 == 0) addCheck(" A", day(9), dollars(10, 90), "000", 0);
        static const char* const kCodes[] = {" B", " C", " D", " E", " F", " G", " H", " I", " J", " K", " L", " M",
                                             "LC", "5A", "5B", "5C", "1A", "1B", "1C", "1P", "6A", "6B", "6C", "9A",
                                             "9B", "9C", "22", "2A", "2B", "2C", "2P", "2R", "2X", "2D", "87", "SC",
                                             "TX", "7B", "3B", "14", "15", "86", "89"};
        static const char* const kCheckSites[] = {"001", "002", "003", "004", "000", "000", "997", "R01"};
        for (int i = 0; i < 45; ++i) {
            const std::string code = kCodes[pick(43)];
            const std::string at = kCheckSites[pick(8)];
            const Amount a = code == "1C" || code == "6C" ? dollars(0, 200) - dollars(0, 60) : dollars(1, 700);
            addCheck(code, day(pick(31)), a, at, 0);
        }
        for (const char* s : {"001", "002", "003", "004", "R01"}) {
            addCheck("89", end, dollars(10, 300), s, 0);
            addCheck("86", next, dollars(0, 50), s, 0);
            addCheck("89", next, dollars(0, 20), s, 0);
        }
        for (const char* code : {"6E", "7E", "81"})
            if (pick(6) != 0) addCheck(code, end, dollars(100, 5000), "000", 0);
        if (m % 7 != 3) {
            data::SpreaderRecord g;
            g.MONTH = end;
            g.RECDATE = end.addDays(12);
            g.M34 = dollars(2000, 9000);
            g.M20 = dollars(100, 900);
            g.M21 = dollars(100, 900);
            g.M12 = dollars(10, 90);
            g.M4C = dollars(10, 900);
            g.M18 = dollars(0, 90);
            g.M23B = dollars(0, 200);
            data::appendRecord(dm->Spreader, g);
        }
    }

    void addCheck(const std::string& code, Date date, Amount a, const std::string& site, std::int64_t number) {
        data::CheckInfoRecord c;
        c.ACCT_NUM = code;
        c.CHK_DATE = date;
        c.CHK_AMT = a;
        c.SITE = site;
        c.CHK_NUM = number;
        c.PAY_TO = pick(5) == 0 ? "EXEMPT raffle" : "Payee";
        c.CHAR_LIC = "12345";
        data::appendRecord(dm->CheckInfo, c);
    }

    // What a person does between two months' reports.
    void changeDeals(int m) {
        dbf::Table& deals = dm->DealInfo;
        deals.open();
        if (m % 4 == 1) {  // a deal left open is closed in a later month
            dm->mTestType = 7;
            dm->mSITE = "000";
            const data::Bookmarks open = data::dealsAccepted(*dm);
            if (!open.empty()) {
                deals.gotoBookmark(open[open.size() / 2]);
                data::RecordEdit edit(deals, data::RecordEdit::Edit);
                data::DEALINFO::DATE_CLOSE.set(deals, kFirstMonth.addMonths(m + 2).addDays(3));
                edit.post();
            }
        }
        if (m % 4 == 2) {  // a deal of the next month is deleted
            const dbf::Table::Bookmark b = std::min<std::int64_t>(deals.physicalCount(), (m + 1) * 28 + 5);
            if (deals.bookmarkValid(b)) {
                deals.gotoBookmark(b);
                deals.deleteRecord();
            }
        }
        if (m % 9 == 8) dm->PackTable(deals);
        deals.close();
    }
};

TEST_F(MonthWork, ThroughTheIndexEveryFigureIsTheWalksFigure) {
    generate();
    for (int m = 0; m < kMonths; ++m) {
        expectSameMonth(*dm, kFirstMonth.addMonths(m));
        dm->closeAll();
        changeDeals(m);
        if (HasFailure()) return;  // one month's differences say enough
    }
    EXPECT_TRUE(dm->monthIndex.deals.index().built());
}

TEST(MonthWorkOnHistory, ThroughTheIndexEveryFigureIsTheWalksFigure) {
    test::TempDrive drive;
    const historyorg::HistoryOrg org = historyorg::writeHistoryOrg(drive.file("org"), historyorg::smallShape());
    test::ScriptedHost host;
    TdmForm dm(host);
    dm.aliases->add("TAVRINO", org.folder);
    // The last year of history, and the month after it (nothing closed in it yet).
    for (int back = 12; back >= -1; --back) {
        expectSameMonth(dm, org.thisMon1st.addMonths(-back));
        if (HasFailure()) return;
    }
    EXPECT_TRUE(dm.monthIndex.deals.index().built());
    EXPECT_TRUE(dm.monthIndex.invoices.index().built());
}

}  // namespace
