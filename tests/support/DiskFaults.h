#pragma once
// A disk that fails, and a program that stops, at any one change of a folder's files: the tests of the
// saves that must be whole or not at all.
//
//   - FailingDisk: the n-th change (a write, a cut, a file made, a rename, a removal) of a file in the
//     folder fails as a full disk would; every other change goes through.
//   - stopAt: runs a save in a child process that ends itself just before the n-th change, as a kill or
//     a power cut would end the program; the parent then looks at what is left on the disk.
//   - Snapshot: every file of a folder, byte for byte, to compare before and after.
//
// Changes are counted through the gates of platform/shell/Files.h, which every write of the table
// engine, the whole-file rewrites, renames, removals and the journal's own writes pass.

#include <functional>
#include <map>
#include <string>

#include "platform/shell/Files.h"

namespace test {

class FailingDisk : public files::Gate {
public:
    // Fails the n-th change (1-based) of a file directly in `folder` or below it.
    FailingDisk(std::string folder, int n);
    ~FailingDisk() override;
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    void before(const files::Change& c) override;
    // How many changes were seen; whether the failing one came.
    int seen() const { return seen_; }
    bool failed() const { return failed_; }

private:
    std::string folder_;
    int n_;
    int seen_ = 0;
    bool failed_ = false;
};

// A disk that cannot write what it was given: the n-th flush (1-based) asked for a file directly in
// `folder`, or for the folder's own names, named `name` (the folder's own name for its names; any,
// when `name` is empty) fails, as the system reports a write it could not make; with `lasting`, every later one of
// them fails too (a disk gone bad). Every other flush goes through.
class FailingFlush : public files::Gate {
public:
    FailingFlush(std::string folder, int n, std::string name = {}, bool lasting = false);
    ~FailingFlush() override;
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;
    void before(const files::Change&) override {}
    void flushing(const std::string& path) override;
    int seen() const { return seen_; }
    bool failed() const { return failed_; }

private:
    std::string folder_, name_;
    int n_;
    bool lasting_;
    int seen_ = 0;
    bool failed_ = false;
};

// Counts the changes of the folder's files while `save` runs (in this process).
int changesMadeBy(const std::string& folder, const std::function<void()>& save);

// Ends this process at once (as a kill or a power cut ends the program: no clean-up, exit code
// kStopped) just before the n-th change of a file in `folder`, from its making on.
inline constexpr int kStopped = 71;
class StopAt : public files::Gate {
public:
    StopAt(std::string folder, int n);
    ~StopAt() override;
    StopAt(const StopAt&) = delete;
    StopAt& operator=(const StopAt&) = delete;
    void before(const files::Change& c) override;

private:
    std::string folder_;
    int n_;
    int seen_ = 0;
};

// A stop of the program at the n-th change of a file in `folder`, in this process: that change and
// every one after it are refused (throwing, as a dead disk would), so the disk stays exactly as the
// stop left it whatever the program goes on doing; the test then ends what it ran, removes the gate
// (the program starts again) and opens the organization as at start-up. For saves made through
// windows: a child process (StopAt, inChild) must not paint a window, as Qt's painting threads do not
// survive a fork.
class CrashAt : public files::Gate {
public:
    CrashAt(std::string folder, int n);
    ~CrashAt() override;
    CrashAt(const CrashAt&) = delete;
    CrashAt& operator=(const CrashAt&) = delete;
    void before(const files::Change& c) override;
    bool crashed() const { return seen_ >= n_; }

private:
    std::string folder_;
    int n_;
    int seen_ = 0;
};

// A power cut as the disk meets it: the removal of a file in `folder` whose folder's names were not
// forced to the disk after it is lost, and the file is there again at the next start (a removal is
// only a name struck out, which the system writes when it pleases). Watches from its making; cut()
// puts back each file whose removal was not forced since, as it was when it went, and says how many.
class LostRemovals : public files::Gate {
public:
    explicit LostRemovals(std::string folder);
    ~LostRemovals() override;
    LostRemovals(const LostRemovals&) = delete;
    LostRemovals& operator=(const LostRemovals&) = delete;
    void before(const files::Change& c) override;
    void flushing(const std::string& path) override;
    int cut();

private:
    std::string folder_;
    std::map<std::string, std::string> removed_;  // path -> its bytes when it went
};

// Runs `body` in a child process and gives its exit code: what `body` returned (0 to 70), kStopped
// for a StopAt, 97 when a test assertion failed in the child, 98 when `body` threw, 96 when the child
// died of a signal.
int inChild(const std::function<int()>& body);

enum class Stop { Stopped, Completed, Crashed };
// Runs `save` in a child process that ends (without any clean-up) just before the n-th change of a
// file in `folder`: Stopped; or the save ran to its end: Completed. Crashed when the child died of
// anything else.
Stop stopAt(const std::string& folder, int n, const std::function<void()>& save);

// The folder's files (and those of its sub-folders), name -> bytes, but for the month index's kept
// copies (.kix), caches checked against their tables before use. With `clearIndexMarks` the clean-
// close mark of each .mdx is wiped (it records when the index was last closed, not what it holds).
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::string& folder, bool clearIndexMarks = false);
// Every file of the folder as in `keep` (its tables closed meanwhile): the others (a journal, a table a save
// made) removed.
void putBack(const std::string& folder, const Snapshot& keep);
// A snapshot kept in a file (for a child process to hand to its parent) and read back.
void writeSnapshot(const Snapshot& s, const std::string& file);
Snapshot readSnapshot(const std::string& file);
// The names whose bytes differ, or that only one side has, for a readable failure message.
std::string differences(const Snapshot& a, const Snapshot& b);

}  // namespace test
