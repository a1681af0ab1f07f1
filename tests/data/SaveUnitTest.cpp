// A save whole or not at all, as the person sees it when the disk cannot write what the save asks.

#include <filesystem>

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/WholeSave.h"
#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

namespace {

namespace fs = std::filesystem;

class SaveUnitTest : public datatest::DataFixture {
protected:
    // Two deals and a deal written off: records of two tables in one save.
    std::string save() {
        return data::saveWhole(*dm, "THE DEALS", [this] {
            for (const char* serial : {"     300", "     100"})
                datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", serial}, {"SITE", "001"}, {"GAME_COST", "12.5"}});
            datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "     300"}, {"GAME_TYPE", "43"}, {"GAME_COST", "-12.5"}});
        });
    }
    std::string fileName(dbf::Table& t) { return fs::path(t.filePath()).filename().string(); }
};

// The journal cannot reach the disk: the save stops before the change it was to guard, is rolled
// back, and says so. A table
// cannot reach the disk at the end of the save, nor when it is rolled back: the person is told to
// start again, and the start puts every table back.
TEST_F(SaveUnitTest, ASaveWhoseFlushFailsIsToldNotSavedAndLeavesTheTablesAsTheyWere) {
    dm->DealInfo.open();
    dm->WayOut.open();
    const std::string deals = fileName(dm->DealInfo);
    dm->closeAll();
    const test::Snapshot before = test::snapshot(folder, true);
    struct Case {
        const char* what;
        std::string file;
        int from;  // its flush that fails first
        std::string told;  // how the text begins
        bool undoneAtStart;
    };
    const Case cases[] = {
        {"the journal as it is made", dbf::journal::kFileName, 1, data::notSavedText("THE DEALS", ""), false},
        {"the journal as it grows", dbf::journal::kFileName, 2, data::notSavedText("THE DEALS", ""), false},
        {"a table", deals, 1, "THE DEALS WAS NOT SAVED, AND WHAT WAS WRITTEN OF IT COULD NOT BE TAKEN BACK NOW.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dm->DealInfo.open();
        dm->WayOut.open();
        std::string told;
        {
            test::FailingFlush disk(folder, c.from, c.file, true);
            told = save();
            EXPECT_TRUE(disk.failed());
            dm->closeAll();
        }
        EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
        EXPECT_NE(told.find(c.file), std::string::npos) << told;
        const dbf::journal::Recovery r = dbf::journal::recover(folder, fs::path(folder).filename().string());
        EXPECT_EQ(r.outcome, c.undoneAtStart ? dbf::journal::Recovery::Outcome::Undone : dbf::journal::Recovery::Outcome::None);
        EXPECT_EQ(test::differences(before, test::snapshot(folder, true)), "");
    }
    dm->DealInfo.open();
    dm->WayOut.open();
    EXPECT_EQ(save(), "");
    EXPECT_EQ(dm->DealInfo.recordCount(), 2);
}

// The program's end closes the tables for good: the last save's end reaches the disk with them, so a
// crash right after the program ends finds that save made, never undone at the next start. (Tables
// without an index, whose close writes nothing: no later change forces it.)
TEST_F(SaveUnitTest, TheLastSaveStandsAfterACrashOnceTheTablesAreClosedForGood) {
    dm->FlagNote.open();
    dm->Way_In.open();
    const std::int64_t settings = dm->FlagNote.recordCount();
    const std::int64_t lines = dm->Way_In.recordCount();
    test::LostRemovals disk(folder);
    EXPECT_EQ(data::saveWhole(*dm, "THE SETTINGS", [this] {
                  datatest::appendRecord(dm->FlagNote, {{"HEADING", "AFTER THE SAVE"}});
                  datatest::appendRecord(dm->Way_In, {{"F1", "A LINE"}});
              }),
              "");
    dm->closeForGood();
    EXPECT_EQ(disk.cut(), 0);  // the crash: nothing of the save's end lost
    const dbf::journal::Recovery r = dbf::journal::recover(folder, fs::path(folder).filename().string());
    EXPECT_EQ(r.outcome, dbf::journal::Recovery::Outcome::None) << r.saveName;
    dm->FlagNote.open();
    dm->Way_In.open();
    EXPECT_EQ(dm->FlagNote.recordCount(), settings + 1);
    EXPECT_EQ(dm->Way_In.recordCount(), lines + 1);
}

}  // namespace
