// The worksheets' saves that write a row for each month: the cash-shortage rows of a site and the star
// rating rows, every row or none on a full disk and after a crash; the windows tell a failed save.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "WorksheetFixture.h"
#include "data/SaveUnit.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "worksheets/CashShortage.h"
#include "worksheets/StarRating.h"
#include "worksheets/WorksheetRows.h"

using core::Date;

namespace {

class WorksheetSaves : public worksheettest::WorksheetFixture {
protected:
    // A row already saved for the year's second month, and the year's month ends from July 2023.
    void SetUp() override {
        WorksheetFixture::SetUp();
        for (int n = 0; n < worksheets::kMonths; ++n) monthEnds[n] = Date::fromYmd(2023, 7, 1).addMonths(n + 1).addDays(-1);
        for (const char* kind : {"R", "C"})
            addRow(kind, kind == std::string("R") ? "000" : "001", monthEnds[1],
                   [](data::FandWorkRecord& r) { r.F01 = usd("5"); });
    }
    test::SaveUnderTest underTest(const std::function<void()>& save) {
        return {folder, test::throwing(save), [this] { dm->closeAll(); }, ""};
    }
    std::array<Date, worksheets::kMonths> monthEnds;
};

// Three months written: the saved one edited, two appended.
TEST_F(WorksheetSaves, TheCashShortageRowsAreWholeOrNotAtAll) {
    std::array<worksheets::CashShortageSaveRow, worksheets::kMonths> rows;
    for (int n = 0; n < worksheets::kMonths; ++n) rows[n] = {monthEnds[n], {}, n < 3};
    for (int n = 0; n < 3; ++n) rows[n].line.A = usd("100") * (n + 1);
    test::expectWholeOrNothing(underTest([&] { worksheets::saveCashShortageRows(*dm, "001", "12345", rows); }),
                               "cash-shortage rows");
    int shortage = 0;
    for (const data::FandWorkRecord& r : this->rows())
        if (r.FORW == "C") ++shortage;
    EXPECT_EQ(shortage, 3);
}

// A month that has a row is written whatever it holds (its zeros too); a month without one gets a new
// row only when it was typed or fetched and has a gross. The save tells how many rows it wrote.
TEST_F(WorksheetSaves, TheCashShortageSaveWritesTheMonthsWithARowOrAChangedGross) {
    std::array<worksheets::CashShortageSaveRow, worksheets::kMonths> rows;
    for (int n = 0; n < worksheets::kMonths; ++n) rows[n] = {monthEnds[n], {}, false};
    rows[0].line.A = usd("100");  // shown, neither typed nor fetched: no row
    rows[2].changed = true;       // typed: a new row
    rows[2].line.A = usd("300");
    rows[3].changed = true;       // typed without a gross: no row
    rows[3].line.C = usd("5");
    EXPECT_EQ(worksheets::saveCashShortageRows(*dm, "001", "12345", rows), 2);
    dm->closeAll();
    std::vector<std::pair<Date, core::Amount>> written;
    for (const data::FandWorkRecord& r : this->rows())
        if (r.FORW == "C") written.emplace_back(r.MONTHEND, r.F01);
    const std::vector<std::pair<Date, core::Amount>> expected{{monthEnds[1], core::Amount()}, {monthEnds[2], usd("300")}};
    EXPECT_EQ(written, expected);
}

TEST_F(WorksheetSaves, TheStarRatingRowsAreWholeOrNotAtAll) {
    std::array<worksheets::StarRatingLine, worksheets::kStarMonths> lines{};
    std::array<bool, worksheets::kStarMonths> marked{};
    for (int n = 0; n < 3; ++n) {
        lines[n].A = usd("100") * (n + 1);
        marked[n] = true;
    }
    test::expectWholeOrNothing(
        underTest([&] { worksheets::saveStarRatingRows(*dm, "12345", monthEnds, lines, marked); }),
        "star-rating rows");
    int star = 0;
    for (const data::FandWorkRecord& r : rows())
        if (r.FORW == "R") ++star;
    EXPECT_EQ(star, 3);
}

// Reading the organization's and a site's names, and the site counts of the cash shortage month, leave
// the site file as they found it: closed when it was closed (a backup or a restore right after finds it
// free), and still open for the window that held it open.
TEST_F(WorksheetSaves, TheSiteFileIsLeftAsItWasFound) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held open" : "closed");
        dm->closeAll();
        if (held) dm->SiteInfo.open();
        const worksheets::SiteBlock b = worksheets::readSiteBlock(*dm, "001");
        EXPECT_EQ(b.orgName, "Lakeside Lions");
        EXPECT_EQ(b.siteName, "Corner Bar");
        EXPECT_EQ(dm->SiteInfo.active(), held);
        EXPECT_EQ(worksheets::siteShares(*dm, "001").siteCount, 2);
        EXPECT_EQ(dm->SiteInfo.active(), held);
    }
}

// The shares of the cash shortage month: the active sites other than the organization and not left out
// of the split, the bingo sites among them all (the paper is split among them), and whether the site
// itself is left out.
TEST_F(WorksheetSaves, TheSiteSharesOfTheCashShortageMonth) {
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next()) {
        const std::string site = data::SITEINFO::SITE.get(dm->SiteInfo);
        data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
        data::SITEINFO::SITE_BINGO.set(dm->SiteInfo, site == "001" || site == "002");
        data::SITEINFO::TEST1.set(dm->SiteInfo, site == "003");
        edit.post();
    }
    dm->SiteInfo.close();
    for (const auto& [site, excluded] : std::vector<std::pair<std::string, bool>>{{"001", false}, {"003", true}}) {
        SCOPED_TRACE(site);
        const worksheets::SiteShares s = worksheets::siteShares(*dm, site);
        EXPECT_EQ(s.siteCount, 1);
        EXPECT_EQ(s.bingSites, 2);
        EXPECT_EQ(s.excluded, excluded);
    }
}

}  // namespace
