// The month-end update with the month's deals taken through the month index of DEALINFO against the
// same update walking the whole table: on a generated organization of two years, in two copies, every
// result, message and written financial record must be the walk's, month after month, while deals
// change between the months as a person changes them (a deal deposited late appended at the end of the
// file, a deposit moved into the month, a deal of the month deleted).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "data/Records.h"
#include "finance/MonthEndUpdate.h"
#include "historyorg/HistoryOrg.h"
#include "support/ScriptedHost.h"
#include "support/TempDrive.h"

using core::Amount;
using core::Date;
using namespace finance;

namespace {

namespace DI = data::DEALINFO;

// clang-format off
#define CHECKING_FIELDS(X)                                                                                            \
    X(begBal) X(deposits) X(checks) X(endBal) X(saveBal) X(eTabBal) X(toSavings) X(startBanks) X(sBand23) X(distInvs) \
    X(taxesFees) X(prizes) X(comp) X(advert) X(acctg) X(mgrBond) X(localGov) X(rent) X(schedC) X(misc)
#define SITE_FIELDS(X) X(begBal) X(sbBegBal) X(deposits) X(bingo) X(sbChgs) X(other) X(results) X(endBal) X(sbEndBal)
#define INVENTORY_FIELDS(X) X(begBal) X(goodsAdded) X(goodsUsed) X(endBal) X(activity) X(beginning) X(message)
#define UPDATE_FIELDS(X)                                                                                              \
    X(noSites) X(lastSiteCode) X(lastSiteName) X(activeSites) X(savingsBal) X(eTabBal) X(eTabWritten) X(chipsCarried)  \
    X(bingo.siteCount) X(bingo.lastSite) X(bingo.lastName)
// clang-format on

void expectSameResult(const MonthEndUpdateResult& a, const MonthEndUpdateResult& b) {
#define X(f) EXPECT_EQ(a.f, b.f) << #f;
    UPDATE_FIELDS(X)
#undef X
#define X(f) EXPECT_EQ(a.checking.f, b.checking.f) << "checking." #f;
    CHECKING_FIELDS(X)
#undef X
#define X(f) EXPECT_EQ(a.lastSite.f, b.lastSite.f) << "lastSite." #f;
    SITE_FIELDS(X)
#undef X
#define X(f) EXPECT_EQ(a.bingo.last.f, b.bingo.last.f) << "bingo.last." #f;
    INVENTORY_FIELDS(X)
#undef X
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One copy of the organization with its data module: through the index, or walking.
struct Copy {
    historyorg::HistoryOrg org;
    test::ScriptedHost host;
    TdmForm dm{host};

    Copy(const historyorg::HistoryOrg& o, bool throughIndex) : org(o) {
        dm.aliases->add("TAVRINO", org.folder);
        dm.monthIndex.setEnabled(throughIndex);
    }

    struct Run {
        MonthEndUpdateResult result;
        std::vector<std::string> told;
        int steps = 0;
    };
    Run update(const MonthPeriod& p) {
        Run r;
        const MonthEndObserver o{[&] { ++r.steps; }, [&](const std::string& text) { r.told.push_back(text); }};
        r.result =
            monthEndUpdate({dm.CheckInfo, dm.SiteInfo, dm.DealInfo, dm.Inv_Info, &dm.monthIndex}, p, org.orgLic, o);
        return r;
    }

    // The deal results of every site, asked the way the update asks.
    std::vector<Amount> dealResults(const MonthPeriod& p) {
        const DealResults results(dm.DealInfo, p, &dm.monthIndex);
        std::vector<Amount> out;
        for (const std::string& s : org.sites) out.push_back(results.of(s));
        return out;
    }

    void appendDeal(const char* serial, const std::string& site, Date deposited, Amount amount, int type) {
        dbf::Table& t = dm.DealInfo;
        t.open();
        data::DealInfoRecord d;
        d.SERIAL_NUM = serial;
        d.SITE = site;
        d.DATE_SITE = deposited.addMonths(-5);
        d.DATE_CLOSE = deposited.addMonths(-4);  // closed long ago, deposited only now
        d.DATE_DEPOS = deposited;
        d.AMOUNT_DEP = amount;
        d.GAME_TYPE = type;
        data::appendRecord(t, d);
    }
    void setDeposited(dbf::Table::Bookmark b, Date deposited) {
        dbf::Table& t = dm.DealInfo;
        t.open();
        t.gotoBookmark(b);
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        DI::DATE_DEPOS.set(t, deposited);
        edit.post();
    }
    void deleteDeal(dbf::Table::Bookmark b) {
        dbf::Table& t = dm.DealInfo;
        t.open();
        t.gotoBookmark(b);
        t.deleteRecord();
    }
};

// The first played deal (by record number) deposited in [from, to) at a site after the organization
// record, or 0.
dbf::Table::Bookmark firstDealDeposited(TdmForm& dm, Date from, Date to) {
    dbf::Table& t = dm.DealInfo;
    t.open();
    t.setFiltered(false);
    t.setIndexName("");
    for (t.first(); !t.eof(); t.next()) {
        const Date deposited = DI::DATE_DEPOS.get(t);
        if (!(deposited < from) && deposited < to && DI::SERIAL_NUM.get(t) != "NEW SITE" && DI::SITE.get(t) != "000" &&
            DI::AMOUNT_DEP.get(t) != Amount())
            return t.bookmark();
    }
    return 0;
}

TEST(MonthEndUpdateOnHistory, ThroughTheIndexEveryRecordAndFigureIsTheWalks) {
    test::TempDrive drive;
    const historyorg::HistoryOrg org = historyorg::writeHistoryOrg(drive.file("fast"), historyorg::smallShape(2));
    Copy fast(org, true);
    Copy plain(historyorg::copyHistoryOrg(org, drive.file("plain")), false);
    const Date first = org.firstMonth, last = org.thisMon1st;

    // Before the data (nothing on file yet), the first month of the data, its second month, one of
    // the middle, the last two months, and the two months after the data (nothing deposited).
    const Date months[] = {first.addMonths(-1), first, first.addMonths(1), first.addMonths(11), last.addMonths(-1),
                           last, last.addMonths(1), last.addMonths(2)};
    bool someResults = false;
    for (const Date m : months) {
        const MonthPeriod p = MonthPeriod::of(m.year(), m.month());
        std::ostringstream what;
        what << "month " << m.toString();
        SCOPED_TRACE(what.str());

        // What a person did since the last run, the same in both copies: a deal deposited in the month
        // appended at the end of the file behind months of later deals (and a move record and a returned
        // deal deposited with it, which never count), a deposit of another month moved into this one, a
        // deal of the month deleted.
        const dbf::Table::Bookmark moved = firstDealDeposited(plain.dm, p.nextMon1st, p.nextMon1st.addMonths(2));
        const dbf::Table::Bookmark dropped = firstDealDeposited(plain.dm, p.thisMon1st, p.nextMon1st);
        for (Copy* c : {&fast, &plain}) {
            c->appendDeal("  900001", org.sites.back(), p.thisMon1st.addDays(4), Amount::fromCents(12345), 1);
            c->appendDeal("NEW SITE", org.sites.front(), p.thisMon1st.addDays(4), Amount::fromCents(5000), 4);
            c->appendDeal("  900002", org.sites.back(), p.thisMonEnd, Amount::fromCents(7000), 46);
            if (moved) c->setDeposited(moved, p.thisMon1st.addDays(9));
            if (dropped) c->deleteDeal(dropped);
        }

        const std::vector<Amount> fastResults = fast.dealResults(p), plainResults = plain.dealResults(p);
        EXPECT_EQ(fastResults, plainResults) << "the deal results of each site";
        for (const Amount& a : plainResults) someResults = someResults || !a.isZero();

        const Copy::Run a = fast.update(p), b = plain.update(p);
        expectSameResult(a.result, b.result);
        EXPECT_EQ(a.told, b.told);
        EXPECT_EQ(a.steps, b.steps);
        fast.dm.closeAll();
        plain.dm.closeAll();
        EXPECT_TRUE(bytesOf(fast.org.folder + "/CHECKINF.dbf") == bytesOf(plain.org.folder + "/CHECKINF.dbf"))
            << "the financial records written";
        if (HasFailure()) return;  // one month's differences say enough
    }
    EXPECT_TRUE(someResults) << "the months compared hold deal results";
    EXPECT_TRUE(fast.dm.monthIndex.deals.index().built());
}

}  // namespace
