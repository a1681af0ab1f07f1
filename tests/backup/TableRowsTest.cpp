// What the archive, the add-back and the restore share over a live table: the files their unit of
// work makes, and which of them an undo takes away.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "backup/TableRows.h"
#include "platform/dbf/Journal.h"
#include "support/TempDrive.h"

namespace fs = std::filesystem;

namespace {

// An archive file written into the organization's drive folder goes again when its save is undone,
// however the data folder is named: plainly, with its closing separator (as an alias may hold it), or
// with a closing "."; an archive file written outside the drive folder (another drive chosen) is not
// the journal's, and stays.
TEST(FilesMadeBySave, AnUndoTakesAwayWhatWasMadeInTheDriveFolderHoweverTheDataFolderIsNamed) {
    struct Case {
        const char* dataFolderEnd;
        const char* made;  // inside the temporary drive
        bool goes;
    };
    const Case cases[] = {
        {"", "ORG/ARCHIVE/A12345P.dbf", true},
        {"/", "ORG/ARCHIVE/A12345P.dbf", true},
        {"/.", "ORG/ARCHIVE/A12345P.dbf", true},
        {"/", "ORG/A12345P.dbf", true},
        {"/", "ORG/12345/A12345P.dbf", true},
        {"", "ELSEWHERE/A12345P.dbf", false},
        {"/", "ELSEWHERE/A12345P.dbf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("data folder ending \"") + c.dataFolderEnd + "\", file " + c.made);
        test::TempDrive drive;
        const std::string data = drive.file("ORG/12345");
        fs::create_directories(data);
        const std::string made = drive.writeFile(c.made, "archived records");
        {
            dbf::journal::Unit unit(data, "12345", "THE ARCHIVE");
            backup::removeOnUndo(unit, data + c.dataFolderEnd, made);
            EXPECT_TRUE(unit.rollBack());
        }
        EXPECT_EQ(fs::exists(made), !c.goes);
    }
}

}  // namespace
