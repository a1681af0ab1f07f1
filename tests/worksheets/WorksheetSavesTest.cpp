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

}  // namespace
