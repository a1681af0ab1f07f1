// The operating-system file under a table: a handle handed on keeps what it is, and gives up what
// it held before.

#include <filesystem>
#include <fstream>
#include <utility>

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

}  // namespace
