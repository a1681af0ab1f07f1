/*
 * Puts faults into the file layer's gates so a test can see what a save leaves behind when the
 * n-th change or flush of a folder's files fails, or when the program ends there. Each gate
 * registers itself when built and unregisters when destroyed, so it acts just for its own
 * lifetime. The gates compare paths with a folder normalized once, at construction. changesMadeBy
 * tells how many changes a save makes, and so which n are worth trying; the snapshot functions
 * then compare or restore the folder.
 */
#include "support/DiskFaults.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/dbf/Mdx.h"

namespace fs = std::filesystem;

namespace test {

namespace {
// Works on the text of the path alone: "." and ".." are folded, but symbolic links are not
// resolved, so both sides of a comparison must name the folder the same way.
std::string normal(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    return (ec ? fs::path(path) : p).lexically_normal().string();
}
// `folder` must already be normalized. The character after the prefix must be a slash: with
// "/tmp/a", "/tmp/a/x" is inside, while "/tmp/ab/x" has 'b' there and is not. The folder itself is
// not within itself.
bool within(const std::string& folder, const std::string& path) {
    const std::string p = normal(path);
    return p.size() > folder.size() && p.compare(0, folder.size(), folder) == 0 &&
           (p[folder.size()] == '/' || folder.back() == '/');
}

// Counts the changes of a folder's files; calls `at` with the count before each.
class Counter : public files::Gate {
public:
    Counter(std::string folder, std::function<void(int)> at) : folder_(normal(folder)), at_(std::move(at)) {
        files::addGate(this);
    }
    ~Counter() override { files::removeGate(this); }
    void before(const files::Change& c) override {
        // A change that also carries a `from` path counts if either end lies in the folder, and
        // counts once when both do.
        if (!within(folder_, c.path) && !(c.from && within(folder_, *c.from))) return;
        at_(++n_);
    }
    int n_ = 0;

private:
    std::string folder_;
    std::function<void(int)> at_;
};
}  // namespace

FailingDisk::FailingDisk(std::string folder, int n) : folder_(normal(folder)), n_(n) { files::addGate(this); }
FailingDisk::~FailingDisk() { files::removeGate(this); }

void FailingDisk::before(const files::Change& c) {
    if (!within(folder_, c.path) && !(c.from && within(folder_, *c.from))) return;
    // Equality, not >=, makes this a single fault: with n = 2 the second change throws and the
    // third goes through.
    if (++seen_ != n_) return;
    failed_ = true;
    throw files::Error(c.path, "Writing " + c.path + " failed: No space left on device");
}

FailingFlush::FailingFlush(std::string folder, int n, std::string name, bool lasting)
    : folder_(normal(folder)), name_(std::move(name)), n_(n), lasting_(lasting) {
    files::addGate(this);
}
FailingFlush::~FailingFlush() { files::removeGate(this); }

void FailingFlush::flushing(const std::string& path) {
    const fs::path p(normal(path));
    // Unlike within(), this takes direct children only, plus the folder itself; a file in a
    // sub-folder is not counted.
    if (p.parent_path() != fs::path(folder_) && p != fs::path(folder_)) return;
    if (!name_.empty() && p.filename() != name_) return;
    // seen_ is raised before the second test reads it. With n = 2, flush 2 fails; flush 3 passes
    // unless lasting_ is set.
    if (++seen_ != n_ && !(lasting_ && seen_ > n_)) return;
    failed_ = true;
    throw files::Error(path, "Writing " + path + " to the disk failed: Input/output error");
}

LostRemovals::LostRemovals(std::string folder) : folder_(normal(folder)) { files::addGate(this); }
LostRemovals::~LostRemovals() { files::removeGate(this); }
void LostRemovals::before(const files::Change& c) {
    if (c.kind != files::ChangeKind::Remove || !within(folder_, c.path)) return;
    // The bytes must be taken now, while the file still exists; a file that cannot be read is not
    // remembered.
    if (std::optional<std::string> bytes = files::readWhole(c.path)) removed_[normal(c.path)] = std::move(*bytes);
}
void LostRemovals::flushing(const std::string& path) {
    if (normal(path) == folder_) removed_.clear();  // the folder's names: every removal so far is made
}
int LostRemovals::cut() {
    const int lost = static_cast<int>(removed_.size());
    // A plain stream does not pass the gates, so putting files back is neither counted nor refused
    // by another gate.
    for (const auto& [path, bytes] : removed_) std::ofstream(path, std::ios::binary) << bytes;
    removed_.clear();
    return lost;
}

StopAt::StopAt(std::string folder, int n) : folder_(normal(folder)), n_(n) { files::addGate(this); }
StopAt::~StopAt() { files::removeGate(this); }
void StopAt::before(const files::Change& c) {
    if (!within(folder_, c.path) && !(c.from && within(folder_, *c.from))) return;
    if (++seen_ >= n_) _exit(kStopped);
}

CrashAt::CrashAt(std::string folder, int n) : folder_(normal(folder)), n_(n) { files::addGate(this); }
CrashAt::~CrashAt() { files::removeGate(this); }
void CrashAt::before(const files::Change& c) {
    if (!within(folder_, c.path) && !(c.from && within(folder_, *c.from))) return;
    // The count stops at n_, so crashed() stays true and each later change throws too: with n = 3,
    // changes 1 and 2 pass, 3 and 4 are refused.
    if (seen_ < n_) ++seen_;
    if (seen_ >= n_) throw files::Error(c.path, "The program stopped before writing " + c.path + ".");
}

int inChild(const std::function<int()>& body) {
    // Output still buffered at the fork would be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return 95;
    if (child == 0) {
        alarm(300);  // a child that hangs (a window painted after the fork) ends, and is told as a signal
        int code = 98;
        try {
            code = body();
        } catch (...) {
            code = 98;
        }
        // A failure recorded in the child's memory never reaches the parent's test, so the exit
        // code has to carry it. A non-zero code from the body is kept.
        if (code == 0 && ::testing::Test::HasFailure()) code = 97;
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 96;
}

// Files missing from `keep` are collected first and removed after the walk, so the iterator never
// runs over a changing folder. snapshot() leaves out .kix files, so those are removed too.
// Sub-folders named in `keep` must still exist, as a stream creates none.
void putBack(const std::string& folder, const Snapshot& keep) {
    std::vector<fs::path> extra;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !keep.count(e.path().lexically_relative(folder).string())) extra.push_back(e.path());
    for (const fs::path& p : extra) fs::remove(p);
    for (const auto& [name, bytes] : keep) std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

void writeSnapshot(const Snapshot& s, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The bytes follow the size line with no separator after them: a file A holding "xyz" gives
    // "A", "3", "xyz", then the next name at once. A name must therefore hold no line break.
    for (const auto& [name, bytes] : s) out << name << '\n' << bytes.size() << '\n' << bytes;
}

Snapshot readSnapshot(const std::string& file) {
    Snapshot s;
    std::ifstream in(file, std::ios::binary);
    std::string name, size;
    while (std::getline(in, name) && std::getline(in, size)) {
        std::string bytes(std::stoul(size), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        s.emplace(name, std::move(bytes));
    }
    return s;
}

int changesMadeBy(const std::string& folder, const std::function<void()>& save) {
    Counter counter(folder, [](int) {});
    save();
    return counter.n_;
}

Stop stopAt(const std::string& folder, int n, const std::function<void()>& save) {
    constexpr int kStopped = 71, kCompleted = 72;
    const pid_t child = fork();
    if (child < 0) return Stop::Crashed;
    if (child == 0) {
        alarm(300);
        Counter counter(folder, [n](int k) {
            if (k >= n) _exit(kStopped);
        });
        try {
            save();
        } catch (...) {
            _exit(1);
        }
        // Reached when the save makes fewer than n changes, so raising n from 1 until Completed
        // tries every stopping point.
        _exit(kCompleted);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return Stop::Crashed;
    if (WEXITSTATUS(status) == kStopped) return Stop::Stopped;
    if (WEXITSTATUS(status) == kCompleted) return Stop::Completed;
    return Stop::Crashed;
}

Snapshot snapshot(const std::string& folder, bool clearIndexMarks) {
    Snapshot out;
    std::error_code ec;
    // An error ends the walk without throwing, and what was gathered so far is returned; a folder
    // that does not exist gives an empty snapshot.
    for (auto it = fs::recursive_directory_iterator(fs::path(folder), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(fs::path(folder)).string();
        // The month index's kept copy (.kix) is a cache that names the data file's identity as a close
        // left it; it is used only while that identity holds, so it is no part of what a save wrote.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kix") == 0) continue;
        std::string bytes = files::readWhole(it->path().string()).value_or("<unreadable>");
        if (clearIndexMarks && name.size() > 4) {
            std::string ext = name.substr(name.size() - 4);
            for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // Only the copy in memory is altered; the index on the disk keeps its mark.
            if (ext == ".mdx" && bytes.size() >= 512) dbf::mdx::clearStamp(bytes.data());
        }
        out.emplace(name, std::move(bytes));
    }
    return out;
}

// Empty when both sides match. With x=1, y=2 before and x=1, y=3, z=4 after, it gives "y (differs)
// z (only after) ".
std::string differences(const Snapshot& a, const Snapshot& b) {
    std::string out;
    for (const auto& [name, bytes] : a) {
        const auto it = b.find(name);
        if (it == b.end())
            out += name + " (only before) ";
        else if (it->second != bytes)
            out += name + " (differs) ";
    }
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) out += name + " (only after) ";
    return out;
}

}  // namespace test
