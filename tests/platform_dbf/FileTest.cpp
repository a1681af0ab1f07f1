// The operating-system file under a table: a handle handed on keeps what it is, and gives up what
// it held before.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "DbfTestSupport.h"
#include "platform/dbf/File.h"

namespace fs = std::filesystem;

namespace {

// A file handed over another open one (as a table takes a new index file) is the one written from then
// on, named and writable as it was; the file it replaces is closed, its lock given up, and the handle
// handed on is closed.
TEST(TableFile, AFileHandedOverAnotherTakesItsPlaceAndReleasesIt) {
    dbftest::TempFolder dir;
    const std::string first = dir.path() + "/FIRST.mdx", second = dir.path() + "/SECOND.mdx";
    std::ofstream(first, std::ios::binary) << "first";
    std::ofstream(second, std::ios::binary) << "second";
    dbf::io::File a, b;
    a.open(first);
    ASSERT_TRUE(a.lock(true));
    b.open(second);
    ASSERT_TRUE(b.lock(true));
    b = std::move(a);
    EXPECT_FALSE(a.isOpen());
    ASSERT_TRUE(b.isOpen());
    EXPECT_EQ(b.path(), first);
    EXPECT_TRUE(b.writable());
    b.writeAt(0, "F", 1);
    dbf::io::File again;
    again.open(second);
    EXPECT_TRUE(again.lock(true));  // the replaced handle's lock is gone with it
    dbf::io::File c(std::move(b));
    EXPECT_EQ(c.path(), first);
    EXPECT_TRUE(c.writable());
    c.close();
    std::string bytes;
    std::ifstream(first, std::ios::binary) >> bytes;
    EXPECT_EQ(bytes, "First");
}

// A handle opened again on another file gives up the one it held, and its lock with it.
TEST(TableFile, AHandleOpenedAgainReleasesTheFileItHeld) {
    dbftest::TempFolder dir;
    const std::string first = dir.path() + "/FIRST.dbf", second = dir.path() + "/SECOND.dbf";
    std::ofstream(first, std::ios::binary) << "first";
    std::ofstream(second, std::ios::binary) << "second";
    dbf::io::File f;
    f.open(first);
    ASSERT_TRUE(f.lock(true));
    f.open(second);
    EXPECT_EQ(f.path(), second);
    dbf::io::File other;
    other.open(first);
    EXPECT_TRUE(other.lock(true));
}

// A file is opened for writing whenever it may be written, whatever an earlier failure left in the
// system's error number; for reading only when it may not. What cannot be opened is refused, saying why.
TEST(TableFile, AFileIsOpenedAsItMayBeUsed) {
    dbftest::TempFolder dir;
    const std::string table = dir.path() + "/DEALS.dbf";
    std::ofstream(table, std::ios::binary) << "deals";
    for (const int stale : {0, EACCES, EROFS}) {
        SCOPED_TRACE(stale);
        dbf::io::File f;
        errno = stale;
        f.open(table);
        EXPECT_TRUE(f.writable());
        f.writeAt(0, "D", 1);
    }
    struct Case {
        const char* what;
        std::string path;
        dbf::ErrorKind kind;
        const char* told;
    };
    fs::create_directories(dir.path() + "/FOLDER.dbf");
    ASSERT_EQ(::mkfifo((dir.path() + "/PIPE.dbf").c_str(), 0600), 0);
    const Case cases[] = {
        {"no such file", dir.path() + "/NONE.dbf", dbf::ErrorKind::NotFound, "does not exist"},
        {"a folder under the table's name", dir.path() + "/FOLDER.dbf", dbf::ErrorKind::Io, "Opening"},
        {"a file under a file", table + "/X.dbf", dbf::ErrorKind::NotFound, "does not exist"},
        {"a pipe under the table's name", dir.path() + "/PIPE.dbf", dbf::ErrorKind::NotDbf, "is not a dBase file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbf::io::File f;
        try {
            f.open(c.path);
            ADD_FAILURE() << "opened";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
        }
        EXPECT_FALSE(f.isOpen());
    }
}

}  // namespace
