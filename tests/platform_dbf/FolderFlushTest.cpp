// A folder's names (a file made, renamed or removed) are forced by the system itself, and a folder
// whose names the disk could not write is told, never taken as written. What the system answers for
// a folder is seen here by this program's own fsync, which stands in front of the system's: it notes
// the folder forced and can answer as a failing disk would.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DbfTestSupport.h"
#include "platform/shell/Files.h"

namespace {

struct FolderSyncs {
    std::mutex lock;
    std::vector<std::string> forced;  // the folders the system was asked to force
    std::string failing;              // a folder whose force is answered with `error`
    int error = 0;
};

FolderSyncs& syncs() {
    static FolderSyncs s;
    return s;
}

std::string pathOf(int fd) {
    char buf[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    return n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto system = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    const std::string path = pathOf(fd);
    {
        FolderSyncs& s = syncs();
        std::lock_guard<std::mutex> hold(s.lock);
        s.forced.push_back(path);
        if (!s.failing.empty() && path == s.failing) {
            errno = s.error;
            return -1;
        }
    }
    return system(fd);
}

namespace {

class FolderFlush : public ::testing::Test {
protected:
    void SetUp() override { answer({}, 0); }
    void TearDown() override { answer({}, 0); }
    static void answer(const std::string& folder, int error) {
        FolderSyncs& s = syncs();
        std::lock_guard<std::mutex> hold(s.lock);
        s.forced.clear();
        s.failing = folder;
        s.error = error;
    }
    static std::vector<std::string> forced() {
        FolderSyncs& s = syncs();
        std::lock_guard<std::mutex> hold(s.lock);
        return s.forced;
    }
};

// A new table's name is on the disk only once its folder is forced: the system is asked to.
TEST_F(FolderFlush, ANewFilesFolderIsForcedByTheSystem) {
    dbftest::TempFolder dir;
    const std::string made = dir.file("NEW.dbf");
    std::ofstream(made) << "new";
    files::flushFiles({made}, {made});
    const std::vector<std::string> asked = forced();
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::filesystem::canonical(dir.path()).string()), asked.end())
        << "the folder's names were not forced";
}

// What the system answers for the folder: a file system without a flush of its folders has nothing to
// wait for; a disk that could not write the folder's names is told, naming the folder.
TEST_F(FolderFlush, AFolderTheDiskCouldNotWriteIsTold) {
    struct Case {
        int error;
        bool told;
    };
    const Case cases[] = {{EINVAL, false}, {ENOTSUP, false}, {EIO, true}, {ENOSPC, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        dbftest::TempFolder dir;
        const std::string made = dir.file("NEW.dbf");
        std::ofstream(made) << "new";
        const std::string folder = std::filesystem::canonical(dir.path()).string();
        answer(folder, c.error);
        try {
            files::flushFiles({made}, {made});
            EXPECT_FALSE(c.told) << "the folder's names were taken as written";
        } catch (const files::Error& e) {
            EXPECT_TRUE(c.told) << e.what();
            EXPECT_NE(std::string(e.what()).find("Writing the names of the folder"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(dir.path()), std::string::npos) << e.what();
        }
        answer({}, 0);
    }
}

}  // namespace
