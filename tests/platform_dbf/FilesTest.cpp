// Whole files written and forced to the disk: what the system could not force is told, never taken as
// written, a refused flush leaves nothing open behind it, and every byte given is written once.

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DbfTestSupport.h"
#include "platform/shell/Files.h"

namespace fs = std::filesystem;

namespace {

// The descriptors this process holds open.
std::size_t openDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Records every flush asked for; refuses the one of `refused` (a flush the system could not make).
class FlushWatch : public files::Gate {
public:
    explicit FlushWatch(std::string refused = {}) : refused_(std::move(refused)) { files::addGate(this); }
    ~FlushWatch() override { files::removeGate(this); }
    void before(const files::Change&) override {}
    void flushing(const std::string& path) override {
        asked.push_back(path);
        if (!refused_.empty() && path == refused_) throw files::Error(path, "Writing " + path + " to the disk failed.");
    }
    std::vector<std::string> asked;

private:
    std::string refused_;
};

// /dev/null takes writes but cannot be forced to a disk (the system answers "invalid argument"): it
// stands for a file whose flush the system refuses. Each way of forcing a file says so: the error
// names the file, and the flush is never reported as made.
TEST(DiskFlush, AFileTheSystemCannotForceIsToldNotTakenAsWritten) {
    dbftest::TempFolder dir;
    const std::string good = dir.file("GOOD.dbf");
    std::ofstream(good) << "kept";
    const std::string bad = "/dev/null";
    const int fd = ::open(bad.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_NE(files::forceToDisk(fd), 0);
    EXPECT_NE(files::forceDataToDisk(fd), 0);
    struct Case {
        const char* name;
        std::function<void()> flush;
    };
    const std::vector<Case> cases = {
        {"an open file", [&] { files::flush(fd, bad); }},
        {"a file by its name", [&] { files::flushFiles({bad}); }},
        {"after a file forced", [&] { files::flushFiles({good, bad}); }},
        {"with its folder's names", [&] { files::flushFiles({bad}, {good}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.flush();
            ADD_FAILURE() << "the flush was taken as made";
        } catch (const files::Error& e) {
            EXPECT_EQ(e.path(), bad);
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
    ::close(fd);
    // A file that is there but cannot be opened (a link to itself) is not passed over as missing.
    const std::string loop = dir.file("LOOP.dbf");
    fs::create_symlink(loop, loop);
    EXPECT_THROW(files::flushFiles({good, loop}), files::Error);
    // What can be forced is, without a word; a file that is not there has nothing to force.
    EXPECT_NO_THROW(files::flushFiles({good, dir.file("NOT-THERE.dbf")}, {good}));
}

// A flush refused part-way (the folder's names, after its file was opened) goes on to the caller and
// leaves no file or folder open: a save that fails this way many times over does not run the program
// out of handles, nor keep a table's file open after it has been given up.
TEST(DiskFlush, ARefusedFlushLeavesNothingOpen) {
    dbftest::TempFolder dir;
    const std::string file = dir.file("DEALINFO.dbf");
    std::ofstream(file) << "deal";
    FlushWatch watch(dir.path());
    const std::size_t before = openDescriptors();
    EXPECT_THROW(files::flushFiles({file}, {file}), files::Error);
    EXPECT_EQ(openDescriptors(), before);
}

// A folder on a file system without a flush of its names (the system answers "invalid argument", as
// /proc does here and some network drives do) has nothing to wait for: forcing its names passes, and a
// save there is not refused for it.
TEST(DiskFlush, AFolderWithoutAFlushOfItsNamesPasses) {
    EXPECT_NO_THROW(files::syncFolderOf("/proc/self/status"));
    EXPECT_NO_THROW(files::flushFiles({}, {"/proc/self/status", "/proc/version"}));
}

// A file named without its folder lies in the working folder, whose names are the ones forced.
TEST(DiskFlush, AFileNamedWithoutItsFolderHasTheWorkingFoldersNamesForced) {
    FlushWatch watch;
    files::syncFolderOf("DEALINFO.dbf");
    EXPECT_EQ(watch.asked, std::vector<std::string>{"."});
}

// Each way of writing a file forces what a crash right after it must find on the disk: a new file its
// bytes (and, when asked, its name in the folder); a rename or a removal the folder's names, so that a
// replacement made stays made.
TEST(NewFile, EachStepForcesWhatACrashAfterItMustFind) {
    dbftest::TempFolder dir;
    const std::string a = dir.file("A.dbf"), b = dir.file("B.dbf"), folder = dir.path();
    const std::string bytes = "deal";
    struct Case {
        const char* name;
        std::function<void()> step;
        std::vector<std::string> forced;
    };
    const std::vector<Case> cases = {
        {"a new file", [&] { files::writeNew(a, {{bytes.data(), bytes.size()}}); }, {a}},
        {"a new file with its name", [&] { files::writeNew(b, {{bytes.data(), bytes.size()}}, true); }, {b, folder}},
        {"a rename", [&] { files::renameOver(a, b); }, {folder}},
        {"a removal", [&] { files::removeFile(b); }, {folder}},
        {"nothing to remove", [&] { files::removeFile(b); }, {}},
        {"a whole file replaced", [&] { files::replaceWhole(a, {{bytes.data(), bytes.size()}}); },
         {files::newFileFor(a), folder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlushWatch watch;
        c.step();
        EXPECT_EQ(watch.asked, c.forced);
    }
    EXPECT_EQ(files::readWhole(a), bytes);
    EXPECT_FALSE(fs::exists(files::newFileFor(a)));
}

// A new file that cannot be made is told as such, with the system's cause; one whose bytes cannot all
// be had (the records it copies failed to read) is removed. Either way nothing is left open.
TEST(NewFile, AFileNotWrittenWholeIsToldAndLeavesNothingBehind) {
    dbftest::TempFolder dir;
    const std::string path = dir.file("B12345R.new.dbf");
    const std::size_t before = openDescriptors();
    try {
        files::writeNew(dir.file("GONE/B12345R.new.dbf"), {{"x", 1}});
        ADD_FAILURE() << "a file in a missing folder was taken as written";
    } catch (const files::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Creating " + dir.file("GONE/B12345R.new.dbf") + " failed: " +
                                             std::strerror(ENOENT)),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(files::writeNew(path, [](const files::Sink& put) {
        put("deal", 4);
        throw std::runtime_error("reading DEALINFO.dbf failed");
    }), std::runtime_error);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(openDescriptors(), before);
}

// An interruption the system reported to an earlier call (its error number still standing) is not
// taken for one of the write: each byte is written once and the file holds exactly what was given.
TEST(NewFile, ALeftoverInterruptionDoesNotRepeatAWrite) {
    dbftest::TempFolder dir;
    const std::string path = dir.file("A12345C.new.dbf");
    const std::string bytes = "archived records";
    errno = EINTR;
    files::writeNew(path, {{bytes.data(), bytes.size()}});
    EXPECT_EQ(files::readWhole(path), bytes);
}

}  // namespace
