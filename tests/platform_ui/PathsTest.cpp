// The drive root, path joining, file lookup without regard to case, the TEMP folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/shell/Paths.h"
#include "support/TempDrive.h"

namespace {

// Checks path joining, the drive root, file lookup and the TEMP folder against real folders on
// disk. The drive root, the current folder and the environment belong to the whole process, so
// each test that changes one puts it back for the tests that follow. TempDrive does this for the
// drive root: it points the root at its own new folder while it lives, then restores the former
// root and removes the folder.
TEST(Paths, JoinUsesOneNativeSeparator) {
    const std::string s(1, paths::separator());
    EXPECT_EQ(paths::join("root", "ZIRIVIRO"), "root" + s + "ZIRIVIRO");
    EXPECT_EQ(paths::join("root" + s, "ZIRIVIRO"), "root" + s + "ZIRIVIRO");
    EXPECT_EQ(paths::join("root", s + "ZIRIVIRO"), "root" + s + "ZIRIVIRO");
    EXPECT_EQ(paths::join("root/", "/x"), "root/x");
    EXPECT_EQ(paths::join("", "DEALINFO.dbf"), "DEALINFO.dbf");
    EXPECT_EQ(paths::join("folder", ""), "folder");
    EXPECT_EQ(paths::join("a", "b", "c.dbf"), "a" + s + "b" + s + "c.dbf");
}

TEST(Paths, DriveRootIsTheFolderAtStartUpUntilATestSetsOne) {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    paths::setDriveRoot("");
    EXPECT_EQ(paths::driveRoot(), start.string());
    {
        // A later change of the current folder does not move the drive root.
        test::TempDrive elsewhere;
        // TempDrive has already moved the root, so the empty root set next is what asks for the
        // start-up folder again, now with a different current folder.
        fs::current_path(elsewhere.path());
        paths::setDriveRoot("");
        EXPECT_EQ(paths::driveRoot(), start.string());
        // Comes before the block ends, or the process would be standing in a folder that is being
        // removed.
        fs::current_path(start);
        // Without this the root would already be the start-up folder, and the check after the
        // block would not show that TempDrive restores it.
        paths::setDriveRoot(elsewhere.path());
    }
    EXPECT_EQ(paths::driveRoot(), start.string());
}

TEST(Paths, TempDriveBecomesTheDriveRootAndIsRemoved) {
    const std::string before = paths::driveRoot();
    std::string folder;
    {
        test::TempDrive drive;
        folder = drive.path();
        EXPECT_EQ(paths::driveRoot(), folder);
        EXPECT_TRUE(paths::folderExists(folder));
        // Lies two folders down, so the removal has to take a filled tree, not just an empty
        // folder.
        drive.writeFile("ZIRIVIRO/12345/FlagNote.dbf", "x");
    }
    EXPECT_EQ(paths::driveRoot(), before);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Paths, FindFileIgnoresCase) {
    test::TempDrive drive;
    drive.writeFile("data/FlagNote.dbf", "1");
    drive.writeFile("data/DEALINFO.MDX", "2");
    const std::string folder = drive.file("data");

    struct Case {
        const char* asked;
        const char* found;  // nullptr: none
    };
    // The answer carries the name as it is on disk, not as asked: "DealInfo.mdx" finds
    // "DEALINFO.MDX". "FlagNote.db" finds nothing, as the whole name must match and not just its
    // beginning.
    const Case cases[] = {
        {"FlagNote.dbf", "FlagNote.dbf"},
        {"FLAGNOTE.DBF", "FlagNote.dbf"},
        {"flagnote.dbf", "FlagNote.dbf"},
        {"DealInfo.mdx", "DEALINFO.MDX"},
        {"FlagNote.db", nullptr},
        {"SiteInfo.dbf", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto found = paths::findFile(folder, c.asked);
        if (c.found) {
            // Fatal, since the next line dereferences the result.
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, paths::join(folder, c.found));
            EXPECT_TRUE(paths::fileExists(*found));
        } else {
            EXPECT_FALSE(found.has_value());
        }
    }
    EXPECT_FALSE(paths::findFile(drive.file("missing"), "FlagNote.dbf").has_value());
}

TEST(Paths, TempFolderComesFromTheEnvironment) {
    const char* savedTemp = std::getenv("TEMP");
    // Copied before setenv, which may invalidate the text getenv pointed to; afterwards the
    // pointer only tells whether TEMP was set.
    const std::string saved = savedTemp ? savedTemp : "";
    setenv("TEMP", "/somewhere/temp", 1);
    EXPECT_EQ(paths::tempFolder(), "/somewhere/temp");
    unsetenv("TEMP");
    EXPECT_FALSE(paths::tempFolder().empty());
    // If TEMP was not set at the start, the unsetenv above has already restored that state.
    if (savedTemp) setenv("TEMP", saved.c_str(), 1);
}

}  // namespace
