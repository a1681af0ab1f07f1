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

// Counts the changes of the folder's files while `save` runs (in this process).
int changesMadeBy(const std::string& folder, const std::function<void()>& save);

enum class Stop { Stopped, Completed, Crashed };
// Runs `save` in a child process that ends (without any clean-up) just before the n-th change of a
// file in `folder`: Stopped; or the save ran to its end: Completed. Crashed when the child died of
// anything else.
Stop stopAt(const std::string& folder, int n, const std::function<void()>& save);

// The folder's files (and those of its sub-folders), name -> bytes. With `clearIndexMarks` the clean-
// close mark of each .mdx is wiped (it records when the index was last closed, not what it holds).
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::string& folder, bool clearIndexMarks = false);
// The names whose bytes differ, or that only one side has, for a readable failure message.
std::string differences(const Snapshot& a, const Snapshot& b);

}  // namespace test
