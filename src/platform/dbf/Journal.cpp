#include "platform/dbf/Journal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/dbf/Dbf.h"
#include "platform/dbf/File.h"
#include "platform/shell/Files.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dbf::journal {
namespace fs = std::filesystem;

namespace {

// The file: a header, the entries one after another, and an end mark that counts them. An entry is
// written together with a new end mark over the old one and forced to the disk before the change it
// covers is made, so a journal without its end mark, or whose count or checksums disagree, was cut
// short or damaged and is never applied.
//
//   header:  "TAVJNL01" | u32 length of the rest | owner | save name | u64 checksum
//   entry:   type (1) | u32 payload length | payload | u64 checksum of type, length and payload
//            payload: u32 name length | name | u64 number | bytes
//   end:     "TAVJEND!" | u32 entries | u64 checksum
constexpr char kMagic[8] = {'T', 'A', 'V', 'J', 'N', 'L', '0', '1'};
constexpr char kEndMagic[8] = {'T', 'A', 'V', 'J', 'E', 'N', 'D', '!'};
constexpr std::size_t kEndSize = 8 + 4 + 8;

// What an entry says of one file (a name in the folder) or of a work path.
enum Type : char {
    Track = 'F',   // the file's length before the save (number); its bytes are changed in place
    Before = 'P',  // bytes the file held at `number` before the save overwrote or cut them
    Whole = 'W',   // the whole file as it was just before it was replaced, renamed or removed
    Absent = 'N',  // there was no such file before the save
    Undo = 'D',    // a work file or folder of the save, relative to the folder's parent: removed
    Keep = 'K',    // a work path an Undo named that the save keeps after all: not removed
};

std::uint64_t checksum(const char* p, std::size_t n, std::uint64_t h = 14695981039346656037ULL) {
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t get32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}
std::uint64_t get64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}
void putText(std::string& out, const std::string& s) {
    put32(out, static_cast<std::uint32_t>(s.size()));
    out += s;
}

struct Entry {
    char type = 0;
    std::string name;
    std::uint64_t number = 0;
    std::string bytes;
};

std::string encode(const Entry& e) {
    std::string payload;
    putText(payload, e.name);
    put64(payload, e.number);
    payload += e.bytes;
    std::string out;
    out.push_back(e.type);
    put32(out, static_cast<std::uint32_t>(payload.size()));
    out += payload;
    put64(out, checksum(out.data(), out.size()));
    return out;
}

std::string endMark(std::uint32_t entries) {
    std::string out(kEndMagic, sizeof kEndMagic);
    put32(out, entries);
    put64(out, checksum(out.data(), out.size()));
    return out;
}

std::string encodeHeader(const std::string& owner, const std::string& name) {
    std::string rest;
    putText(rest, owner);
    putText(rest, name);
    std::string out(kMagic, sizeof kMagic);
    put32(out, static_cast<std::uint32_t>(rest.size()));
    out += rest;
    put64(out, checksum(out.data(), out.size()));
    return out;
}

std::string normal(const std::string& path) {
    std::error_code ec;
    const fs::path native = io::nativePath(path);
    fs::path p = fs::absolute(native, ec);
    fs::path n = (ec ? native : p).lexically_normal();
    // A folder named with its closing separator ("/org/12345/") is the same folder.
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n.string();
}

std::string join(const std::string& folder, const std::string& name) {
    return (io::nativePath(folder) / io::nativePath(name)).string();
}

// A name the journal may act on: relative, no "..", no root; for the folder's files also no folder.
bool safeName(const std::string& name, bool fileInFolder) {
    if (name.empty()) return false;
    const fs::path p = io::nativePath(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    int parts = 0;
    for (const fs::path& part : p) {
        if (part == ".." || part == "." || part.empty()) return false;
        ++parts;
    }
    return !fileInFolder || parts == 1;
}

// Forces files' bytes to the disk through handles of their own (the tables' locks are not disturbed:
// whole-file locks belong to the tables' own handles).
// With `names`, the names of the folder holding `names` after them.
void syncPaths(const std::vector<std::string>& paths, const std::vector<std::string>& names = {}) {
    try {
        files::flushFiles(paths, names);
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

// Removes the journal of a save that is over (made, or undone). The save ends when the name is gone:
// until the folder's names reach the disk (at once with `flushNames`; else before the next change,
// see Removal), a crash may bring the journal back, and the next start rolls it back and says so; the
// next unit's journal, whose name is flushed before any table changes, carries the removal to the
// disk first. A failed flush of the names is no failure of the removal. Throws when the journal is
// still there.
void removeJournal(const std::string& path, bool flushNames) {
    try {
        if (flushNames) {
            files::removeFile(path);
        } else {
            if (files::anyGate()) files::beforeChange(files::Change{files::ChangeKind::Remove, path});
            std::error_code ec;
            fs::remove(io::nativePath(path), ec);
            if (ec) throw files::Error(path, "Removing " + path + " failed: " + ec.message());
        }
    } catch (const files::Error& e) {
        std::error_code ec;
        if (fs::exists(io::nativePath(path), ec) || ec) throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

// The removal of a made save's journal, not yet on the disk. A crash before the system writes the
// folder's names may bring that journal back; the next start then rolls that save back, whole, and
// says so. What it must never roll back is a later change: the first change of any file after the
// save forces the folder's names to the disk first (a failure refuses the change). The making or
// removal of that same journal needs no such wait: the next unit's journal is forced with the folder's
// names, which carries the removal, before that unit changes anything. Another folder's journal is a
// change like any other: its unit's end would take the place of this removal, which no later change
// of this folder would then force. The session's end forces it too: no change may follow before a
// crash (endSession).
class Removal final : public files::Gate {
public:
    bool pending() const { return !journal_.empty(); }
    const std::string& journal() const { return journal_; }
    void set(const std::string& journal) {
        journal_ = journal;
        journalNorm_ = normal(journal);
        listen(true);
    }
    // A unit of the same folder carries the removal with its journal's name: no wait of its own.
    void pause() { listen(false); }
    void resume() { listen(pending()); }
    void done() {
        journal_.clear();
        listen(false);
    }
    void before(const files::Change& c) override {
        if (normal(c.path) == journalNorm_) return;
        force();
    }
    // The folder's names to the disk now: the removal is made. Throws files::Error (still pending).
    void force() {
        files::syncFolderOf(journal_);
        done();
    }

private:
    // Among the gates (once) or not.
    void listen(bool on) {
        files::removeGate(this);
        if (on) files::addGate(this);
    }
    std::string journal_, journalNorm_;
};
Removal g_removal;

// What the journal knows of a file of the folder while the unit is open.
struct Tracked {
    bool frozen = false;        // kept whole (or absent): nothing more to keep
    bool written = false;       // bytes written into it, or it cut, in place (to be forced at the end)
    std::uint64_t size = 0;     // its length before the save (changed in place)
    std::vector<std::pair<std::uint64_t, std::uint64_t>> kept;  // ranges [from, to) kept, in order

    // Takes the ranges an entry kept, joined where they touch, so the walk over them stays short.
    void took(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
        if (ranges.empty()) return;
        kept.insert(kept.end(), ranges.begin(), ranges.end());
        std::sort(kept.begin(), kept.end());
        std::vector<std::pair<std::uint64_t, std::uint64_t>> joined;
        for (const auto& r : kept) {
            if (!joined.empty() && r.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, r.second);
            else
                joined.push_back(r);
        }
        kept = std::move(joined);
    }
};

// What the journal keeps of a file changed in place, at the least: whole pages of this size.
constexpr std::uint64_t kPage = 4096;

class Active final : public files::Gate {
public:
    Active(std::string folder, std::string owner, std::string name)
        : folder_(std::move(folder)), owner_(std::move(owner)), name_(std::move(name)),
          folderNorm_(normal(folder_)), path_(join(folder_, kFileName)), pathNorm_(normal(path_)) {}

    const std::string& path() const { return path_; }
    const std::string& pathNorm() const { return pathNorm_; }
    const std::string& folder() const { return folder_; }
    bool started() const { return started_; }

    // Files the save said it will change in place: kept ahead with the journal's first entries.
    void willWrite(const std::vector<std::string>& paths) {
        for (const std::string& p : paths)
            if (const auto name = nameOf(p)) named_.push_back(*name);
    }
    const std::map<std::string, Tracked>& tracked() const { return files_; }

    void before(const files::Change& c) override {
        switch (c.kind) {
        case files::ChangeKind::Write:
        case files::ChangeKind::Truncate: {
            const auto name = nameOf(c.path);
            if (!name) return;
            const auto it = files_.find(*name);
            if (it != files_.end() && it->second.frozen) {
                it->second.written = true;
                return;
            }
            Batch b;
            Tracked fresh;
            const bool first = it == files_.end();
            if (first) {  // its length and its ends, in one wait
                fresh.size = c.fileSize;
                b.add({Track, *name, c.fileSize, {}});
                keepEnds(*name, fresh, c.read, b);
            }
            Tracked& t = first ? fresh : it->second;
            if (c.kind == files::ChangeKind::Write)
                keepPages(*name, t, c.offset, c.offset + c.size, c.read, b);
            else
                keepPages(*name, t, c.offset, t.size, c.read, b);
            std::vector<Ahead> others;
            if (first) keepOtherFile(*name, *name, others);
            appendWith(*name, b, std::move(others));  // on the disk before the change is made
            Tracked& now = first ? files_.emplace(*name, std::move(fresh)).first->second : t;
            now.took(b.ranges);
            now.written = true;
            return;
        }
        case files::ChangeKind::Make:
        case files::ChangeKind::Remove:
            keepWhole(c.path);
            return;
        case files::ChangeKind::Rename:
            keepWhole(c.path);
            if (c.from) keepWhole(*c.from);
            return;
        }
    }

    void addUndo(const std::string& path) { append({Undo, workName(path), 0, {}}); }
    void addKeep(const std::string& path) { append({Keep, workName(path), 0, {}}); }

    // The changed files to the disk, then the journal removed: the save is made. The files written
    // in place are forced here; a file the save made (a table's new file) was forced as it was made,
    // and its name, like the names of the files renamed or removed, is forced after the others,
    // before the journal goes.
    void complete() {
        if (!started_) return;
        std::vector<std::string> changed;
        for (const auto& [name, t] : files_)
            if (t.written) changed.push_back(join(folder_, name));
        std::vector<std::string> names;
        if (namesChanged_) names.push_back(path_);
        syncPaths(changed, names);
        file_.close();
        removeJournal(path_, false);
        g_removal.set(path_);
    }

    void closeFile() { file_.close(); }

private:
    // A work path of the save as the journal names it: relative to the folder's parent.
    std::string workName(const std::string& path) const {
        const fs::path parent = fs::path(folderNorm_).parent_path();
        const fs::path rel = fs::path(normal(path)).lexically_relative(parent);
        if (rel.empty() || !safeName(rel.string(), false))
            throw Error(ErrorKind::Io, path, "The work file " + path + " lies outside the organization's drive folder.");
        return rel.string();
    }
    std::optional<std::string> nameOf(const std::string& path) {
        const auto hit = names_.find(path);
        if (hit != names_.end()) return hit->second;
        std::optional<std::string> name;
        const std::string n = normal(path);
        if (n != pathNorm_) {
            const fs::path p(n);
            std::error_code ec;  // the folder spelled otherwise (through a link) is the same folder
            if (p.parent_path() == fs::path(folderNorm_) || fs::equivalent(p.parent_path(), fs::path(folderNorm_), ec))
                name = p.filename().string();
            if (name && *name == kFileName) name.reset();  // the journal itself, spelled otherwise
        }
        names_.emplace(path, name);
        return name;
    }

    // The entries one change needs, forced to the disk together (one wait for the disk, not one
    // for each entry).
    struct Batch {
        std::string bytes;
        std::uint32_t count = 0;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;  // kept by it
        void add(const Entry& e) {
            bytes += encode(e);
            ++count;
        }
    };

    // Keeps the bytes the file held before the save in the pages of [from, to) that are not kept
    // yet: whole pages, so that the records and index blocks a save writes side by side, and the
    // header it writes again at every record, are kept once for the unit and not once for each write.
    void keepPages(const std::string& name, const Tracked& t, std::uint64_t from, std::uint64_t to,
                   const std::function<void(std::uint64_t, char*, std::size_t)>& read, Batch& batch) {
        from -= from % kPage;
        if (to % kPage) to += kPage - to % kPage;
        to = std::min(to, t.size);
        if (from >= to) return;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> have = t.kept;  // kept before, or by this batch
        if (!batch.ranges.empty()) {
            have.insert(have.end(), batch.ranges.begin(), batch.ranges.end());
            std::sort(have.begin(), have.end());
        }
        std::vector<std::pair<std::uint64_t, std::uint64_t>> gaps;
        std::uint64_t at = from;
        for (const auto& [a, b] : have) {
            if (b <= at) continue;
            if (a >= to) break;
            if (a > at) gaps.emplace_back(at, a);
            at = std::max(at, b);
            if (at >= to) break;
        }
        if (at < to) gaps.emplace_back(at, to);
        for (const auto& [a, b] : gaps) {
            std::string bytes(static_cast<std::size_t>(b - a), '\0');
            read(a, bytes.data(), bytes.size());
            batch.add({Before, name, a, std::move(bytes)});
            batch.ranges.emplace_back(a, b);
        }
    }

    // Kept at a file's first change, in the same wait: its first page (the header every save of a
    // table writes) and its last two (the end mark a record added writes over, and the records and
    // keys a save most often changes: the month's, the last ones added).
    void keepEnds(const std::string& name, const Tracked& t, const std::function<void(std::uint64_t, char*, std::size_t)>& read,
                  Batch& batch) {
        keepPages(name, t, 0, 1, read, batch);
        keepPages(name, t, t.size - std::min(t.size, kPage + 1), t.size, read, batch);
    }

    // What is kept of a file ahead of its first change (a table's other file, a file the save named).
    struct Ahead {
        std::string name;
        Tracked tracked;
        Batch batch;
    };
    // Whether `name` is kept already, or by the entries about to be appended: the file the change is
    // of (`changed`) and what `others` keep ahead.
    bool taken(const std::string& name, const std::string& changed, const std::vector<Ahead>& others) const {
        if (name == changed || files_.count(name)) return true;
        return std::any_of(others.begin(), others.end(), [&name](const Ahead& a) { return a.name == name; });
    }

    // The file `name` of the folder, not kept yet: its length and its ends (keepEnds), read to be kept
    // ahead of its first change. Nothing when it cannot be read and written here; it is then kept at
    // its own first change, if any.
    std::optional<Ahead> aheadOf(const std::string& name) {
        Ahead a;
        a.name = name;
        io::File f;
        try {
            f.open(join(folder_, name));
            if (!f.writable()) return std::nullopt;
            a.tracked.size = f.size();
            const auto read = [&f](std::uint64_t at, char* dst, std::size_t n) {
                f.readAt(static_cast<std::int64_t>(at), dst, n);
            };
            a.batch.add({Track, name, a.tracked.size, {}});
            keepEnds(name, a.tracked, read, a.batch);
            return a;
        } catch (const Error&) {
        }
        return std::nullopt;
    }

    // The other file of a table (`name` a .dbf: its index; `name` a .mdx: its data file), when not
    // taken: added to `others`. A record of the table written goes on into its index, most often into
    // the pages kept ahead (the header, the blocks of the keys added last); and a table's first change
    // of a session is its index's mark of an open index, with the record to follow: their wait for
    // the disk is then one.
    void keepOtherFile(const std::string& name, const std::string& changed, std::vector<Ahead>& others) {
        const fs::path p = io::nativePath(name);
        std::string ext = p.extension().string();
        for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (ext != ".dbf" && ext != ".mdx") return;
        const bool data = ext == ".dbf";
        for (const char* suffix : {data ? ".mdx" : ".dbf", data ? ".MDX" : ".DBF"}) {
            const std::string other = p.stem().string() + suffix;
            if (taken(other, changed, others)) return;
            if (std::optional<Ahead> a = aheadOf(other)) {
                others.push_back(std::move(*a));
                return;
            }
        }
    }

    // Appends the entries of a change of `changed` with what `others` keep ahead, in one wait; with
    // the journal's first entries also what is kept ahead of the files the save named (and of their
    // tables' other files). Then takes what the ahead entries keep.
    void appendWith(const std::string& changed, Batch& b, std::vector<Ahead> others) {
        if (!started_)
            for (const std::string& name : named_) {
                if (taken(name, changed, others)) continue;
                if (std::optional<Ahead> a = aheadOf(name)) others.push_back(std::move(*a));
                keepOtherFile(name, changed, others);
            }
        for (const Ahead& o : others) {
            b.bytes += o.batch.bytes;
            b.count += o.batch.count;
        }
        appendEncoded(b.bytes, b.count);
        for (Ahead& o : others) files_.emplace(o.name, std::move(o.tracked)).first->second.took(o.batch.ranges);
    }

    // Keeps the whole file (or that there is none) before it is replaced, renamed or removed.
    void keepWhole(const std::string& path) {
        const auto name = nameOf(path);
        if (!name) return;  // the journal itself, or a file elsewhere
        namesChanged_ = true;
        auto it = files_.find(*name);
        if (it != files_.end() && it->second.frozen) return;
        std::error_code ec;
        const bool exists = fs::is_regular_file(io::nativePath(path), ec);
        Batch b;
        if (!exists) {
            if (it == files_.end()) b.add({Absent, *name, 0, {}});
            // a file changed in place and then gone already: its whole bytes were kept when it went
        } else {
            std::optional<std::string> bytes = files::readWhole(path);
            if (!bytes) throw Error(ErrorKind::Io, path, "Reading " + path + " failed.");
            b.add({Whole, *name, 0, std::move(*bytes)});
        }
        appendWith(*name, b, {});
        Tracked& t = files_[*name];
        t.frozen = true;
    }

    void append(const Entry& e) { appendEncoded(encode(e), 1); }

    void appendEncoded(const std::string& entries, std::uint32_t n) {
        if (n == 0) return;
        if (!started_) {
            start(entries, n);
            return;
        }
        const std::string bytes = entries + endMark(count_ + n);
        try {
            file_.writeAt(static_cast<std::int64_t>(end_), bytes.data(), bytes.size());
            file_.sync();
        } catch (...) {
            // The end mark as it was, so the journal stays whole for the rollback that follows.
            try {
                const std::string old = endMark(count_);
                file_.writeAt(static_cast<std::int64_t>(end_), old.data(), old.size());
                file_.truncate(end_ + old.size());
                file_.sync();
            } catch (...) {
            }
            throw;
        }
        end_ += entries.size();
        count_ += n;
    }

    // The journal made at the first change: its header, the first change's entries and their end
    // mark, on the disk with its name before any table changes.
    void start(const std::string& entries, std::uint32_t n) {
        std::error_code ec;
        if (fs::exists(io::nativePath(path_), ec))  // an earlier save's, not yet undone: never written over
            throw Error(ErrorKind::Io, path_,
                        "AN EARLIER SAVE COULD NOT BE UNDONE (" + path_ + "). CLOSE THE PROGRAM AND START IT AGAIN TO UNDO IT.");
        const std::string head = encodeHeader(owner_, name_);
        const std::string bytes = head + entries + endMark(n);
        try {
            // Its bytes and its name in one wait. A journal whose name may be lost in a crash guards
            // nothing: when either cannot be forced it is gone, before any change.
            files::writeNew(path_, {files::Piece{bytes.data(), bytes.size()}}, true);
        } catch (const files::Error& e) {
            throw Error(ErrorKind::Io, e.path(), e.what());
        }
        started_ = true;  // from here on a rollback reads it
        // The journal's name on the disk carries an earlier save's removal of it with it.
        if (g_removal.pending() && normal(g_removal.journal()) == pathNorm_) g_removal.done();
        file_.open(path_);
        end_ = head.size() + entries.size();
        count_ = n;
    }

    std::string folder_, owner_, name_, folderNorm_, path_, pathNorm_;
    std::unordered_map<std::string, std::optional<std::string>> names_;
    std::map<std::string, Tracked> files_;
    std::vector<std::string> named_;  // the files the save said it will change
    io::File file_;
    std::uint64_t end_ = 0;
    std::uint32_t count_ = 0;
    bool started_ = false;
    bool namesChanged_ = false;  // a file of the folder made, renamed or removed
};

Active* g_active = nullptr;
int g_depth = 0;
bool g_undoFailed = false;
bool g_failed = false;  // a part of the unit failed: the outer unit rolls back whatever it says

// A journal read back and checked.
struct Parsed {
    std::string owner;
    std::string saveName;
    std::vector<Entry> entries;
};

// Reads and checks a journal; the problem in words when it cannot be trusted.
std::optional<std::string> parse(const std::string& bytes, Parsed& out) {
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    if (n < sizeof kMagic + 4 || std::memcmp(p, kMagic, sizeof kMagic) != 0) return "IT IS NOT A JOURNAL OF THIS PROGRAM OR ITS START IS DAMAGED.";
    const std::uint32_t restLen = get32(p + 8);
    const std::size_t headLen = 12 + static_cast<std::size_t>(restLen) + 8;
    if (headLen > n) return "IT IS CUT SHORT.";
    if (checksum(p, headLen - 8) != get64(p + headLen - 8)) return "ITS START IS DAMAGED.";
    std::size_t at = 12;
    auto text = [&](std::size_t limit, std::string& s) {
        if (at + 4 > limit) return false;
        const std::uint32_t len = get32(p + at);
        at += 4;
        if (at + len > limit) return false;
        s.assign(p + at, len);
        at += len;
        return true;
    };
    if (!text(headLen - 8, out.owner) || !text(headLen - 8, out.saveName)) return "ITS START IS DAMAGED.";
    at = headLen;
    for (;;) {
        if (n - at >= kEndSize && std::memcmp(p + at, kEndMagic, sizeof kEndMagic) == 0) {
            if (checksum(p + at, 12) != get64(p + at + 12) || get32(p + at + 8) != out.entries.size())
                return "IT IS DAMAGED.";
            if (at + kEndSize != n) return "IT IS DAMAGED.";
            return std::nullopt;
        }
        if (n - at < 1 + 4 + 8) return "IT IS CUT SHORT.";
        const std::uint32_t len = get32(p + at + 1);
        if (len > n - at - 13) return "IT IS CUT SHORT.";
        const std::size_t whole = 1 + 4 + static_cast<std::size_t>(len) + 8;
        if (checksum(p + at, whole - 8) != get64(p + at + whole - 8)) return "IT IS DAMAGED.";
        Entry e;
        e.type = p[at];
        const std::size_t payloadEnd = at + 5 + len;
        std::size_t q = at + 5;
        if (q + 4 > payloadEnd) return "IT IS DAMAGED.";
        const std::uint32_t nameLen = get32(p + q);
        q += 4;
        if (q + nameLen + 8 > payloadEnd) return "IT IS DAMAGED.";
        e.name.assign(p + q, nameLen);
        q += nameLen;
        e.number = get64(p + q);
        q += 8;
        e.bytes.assign(p + q, payloadEnd - q);
        if (e.type != Track && e.type != Before && e.type != Whole && e.type != Absent && e.type != Undo &&
            e.type != Keep)
            return "IT IS DAMAGED.";
        if (!safeName(e.name, e.type != Undo && e.type != Keep)) return "IT NAMES A FILE OUTSIDE THE ORGANIZATION'S FOLDER (" + e.name + ").";
        out.entries.push_back(std::move(e));
        at = payloadEnd + 8;
    }
}

// What the rollback does to one file, from its entries in order.
struct Plan {
    bool absent = false;
    std::optional<std::uint64_t> size;
    std::optional<std::string> whole;
    std::vector<const Entry*> before;
};

// Whether the program may write the folder (make a file in it) or the file, tried as the system
// would decide it for this program.
bool writable(const std::string& path, bool folder) {
#ifndef _WIN32
    if (folder) {
        const std::string probe = join(path, std::string(kFileName) + ".probe");
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
#else
    (void)folder;
    std::error_code ec;
    const auto perms = fs::status(io::nativePath(path), ec).permissions();
    return !ec && (perms & fs::perms::owner_write) != fs::perms::none;
#endif
}

// A file the journal changes in place that is not there: the problem in words, or nothing.
std::optional<std::string> missing(const std::string& folder, const std::map<std::string, Plan>& plans) {
    for (const auto& [name, plan] : plans) {
        if (plan.absent || plan.whole) continue;
        const std::string path = join(folder, name);
        std::error_code ec;
        if (!fs::is_regular_file(io::nativePath(path), ec)) return "IT NAMES A TABLE THAT IS NOT THERE: " + path + ".";
    }
    return std::nullopt;
}

// A folder or file the rollback would write that cannot be written: the problem in words, or nothing.
std::optional<std::string> unwritable(const std::string& folder, const std::map<std::string, Plan>& plans) {
    if (!writable(folder, true)) return "THE FOLDER " + folder + " CANNOT BE WRITTEN.";
    for (const auto& [name, plan] : plans) {
        const std::string path = join(folder, name);
        std::error_code ec;
        if (fs::exists(io::nativePath(path), ec) && !writable(path, false)) return "THE FILE " + path + " CANNOT BE WRITTEN.";
    }
    return std::nullopt;
}

std::map<std::string, Plan> plansOf(const Parsed& j) {
    std::map<std::string, Plan> plans;
    for (const Entry& e : j.entries) {
        if (e.type == Undo || e.type == Keep) continue;
        Plan& p = plans[e.name];
        switch (e.type) {
        case Track: p.size = e.number; break;
        case Before: p.before.push_back(&e); break;
        case Whole:
            if (!p.whole) p.whole = e.bytes;
            break;
        case Absent: p.absent = true; break;
        default: break;
        }
    }
    return plans;
}

// Puts every file back from its plan and removes the save's work files. Throws on a failure (the
// journal is then left where it is; applying it again is harmless).
void apply(const std::string& folder, const Parsed& j, const std::map<std::string, Plan>& plans) {
    for (const auto& [name, plan] : plans) {
        const std::string path = join(folder, name);
        if (plan.absent && !plan.whole && !plan.size) {
            files::removeFile(path);
            continue;
        }
        if (plan.whole) {
            std::string bytes = *plan.whole;
            for (const Entry* e : plan.before) {
                const std::size_t at = static_cast<std::size_t>(e->number);
                if (bytes.size() < at + e->bytes.size()) bytes.resize(at + e->bytes.size(), '\0');
                std::memcpy(bytes.data() + at, e->bytes.data(), e->bytes.size());
            }
            if (plan.size) bytes.resize(static_cast<std::size_t>(*plan.size), '\0');
            try {
                files::replaceWhole(path, {files::Piece{bytes.data(), bytes.size()}});
            } catch (const files::Error& e) {
                throw Error(ErrorKind::Io, e.path(), e.what());
            }
            continue;
        }
        // Bytes the file still holds as they were are left alone: a file kept ahead and never changed
        // is not written at all (its times stay those its index's mark names).
        io::File f;
        f.open(path);
        const std::uint64_t size = f.size();
        bool wrote = false;
        for (const Entry* e : plan.before) {
            if (e->number + e->bytes.size() <= size) {
                std::string now(e->bytes.size(), '\0');
                f.readAt(static_cast<std::int64_t>(e->number), now.data(), now.size());
                if (now == e->bytes) continue;
            }
            f.writeAt(static_cast<std::int64_t>(e->number), e->bytes.data(), e->bytes.size());
            wrote = true;
        }
        if (plan.size && *plan.size != f.size()) {
            f.truncate(*plan.size);
            wrote = true;
        }
        if (wrote) f.sync();
    }
    const fs::path parent = fs::path(normal(folder)).parent_path();
    std::set<std::string> kept;
    for (const Entry& e : j.entries)
        if (e.type == Keep) kept.insert(e.name);
    for (const Entry& e : j.entries) {
        if (e.type != Undo || kept.count(e.name)) continue;
        std::error_code ec;
        fs::remove_all(parent / io::nativePath(e.name), ec);
    }
    files::syncFolderOf(join(folder, kFileName));
}

std::vector<std::string> pathsOf(const std::string& folder, const std::map<std::string, Plan>& plans) {
    std::vector<std::string> out;
    for (const auto& [name, plan] : plans) out.push_back(join(folder, name));
    return out;
}

// Moves an untrusted journal aside under a name of its own; that name.
std::string keepAside(const std::string& path) {
    for (int i = 1;; ++i) {
        const std::string aside = path + ".kept" + (i == 1 ? std::string() : "-" + std::to_string(i));
        std::error_code ec;
        if (fs::exists(io::nativePath(aside), ec)) continue;
        fs::rename(io::nativePath(path), io::nativePath(aside), ec);
        return ec ? path : aside;
    }
}

}  // namespace

Unit::Unit(const std::string& folder, const std::string& owner, const std::string& name,
           const std::vector<std::string>& writes) {
    if (g_active) {
        ++g_depth;
        g_active->willWrite(writes);
        return;
    }
    g_active = new Active(folder, owner, name);
    g_active->willWrite(writes);
    g_depth = 1;
    g_failed = false;
    g_undoFailed = false;
    outer_ = true;
    // An earlier save's removal of this folder's journal goes to the disk with this unit's journal.
    if (g_removal.pending() && normal(g_removal.journal()) == g_active->pathNorm()) g_removal.pause();
    files::addGate(g_active);
}

Unit::~Unit() {
    if (!done_) rollBack();
}

void Unit::commit() {
    if (done_) return;
    if (!outer_) {
        done_ = true;
        --g_depth;
        return;
    }
    if (g_failed) {
        rollBack();
        throw Error(ErrorKind::Io, "", "A part of the save failed; nothing was saved.");
    }
    Active* a = g_active;
    files::removeGate(a);
    g_removal.resume();  // an earlier save's, when this unit changed nothing
    try {
        a->complete();
    } catch (const std::exception& e) {
        const std::string path = a->path();
        rollBack();
        if (dynamic_cast<const Error*>(&e)) throw;
        throw Error(ErrorKind::Io, path, e.what());
    }
    done_ = true;
    g_active = nullptr;
    g_depth = 0;
    delete a;
}

bool Unit::rollBack() noexcept {
    if (done_) return true;
    done_ = true;
    if (!outer_) {
        // The outer unit decides; it rolls back because this part did not complete.
        g_failed = true;
        --g_depth;
        return false;
    }
    Active* a = g_active;
    g_active = nullptr;
    g_depth = 0;
    files::removeGate(a);
    g_removal.resume();  // an earlier save's, when this unit changed nothing
    bool whole = true;
    try {
        std::map<std::string, Plan> plans;
        Parsed j;
        if (a->started()) {
            a->closeFile();
            std::optional<std::string> bytes = files::readWhole(a->path());
            if (!bytes || parse(*bytes, j)) throw Error(ErrorKind::Io, a->path(), "The journal cannot be read back.");
            plans = plansOf(j);
        }
        detail::dropOpenTables(a->folder(), pathsOf(a->folder(), plans));
        try {
            if (a->started()) {
                apply(a->folder(), j, plans);
                removeJournal(a->path(), true);
            }
        } catch (...) {
            detail::reloadOpenTables();
            throw;
        }
        detail::reloadOpenTables();
    } catch (...) {
        whole = false;
    }
    delete a;
    g_undoFailed = !whole;
    return whole;
}

void Unit::removeOnUndo(const std::string& path) {
    if (g_active) g_active->addUndo(path);
}

void Unit::keepOnUndo(const std::string& path) {
    if (g_active) g_active->addKeep(path);
}

bool open() { return g_active != nullptr; }
bool undoFailed() { return g_undoFailed; }

void endSession() {
    if (!g_removal.pending()) return;
    try {
        g_removal.force();
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

Recovery recover(const std::string& folder, const std::string& owner) {
    Recovery r;
    const std::string path = join(folder, kFileName);
    std::error_code ec;
    if (!fs::exists(io::nativePath(path), ec)) return r;
    const std::optional<std::string> bytes = files::readWhole(path);
    Parsed j;
    std::optional<std::string> problem;
    if (!bytes)
        problem = "IT CANNOT BE READ.";
    else
        problem = parse(*bytes, j);
    r.saveName = j.saveName;
    if (!problem && j.owner != owner) problem = "IT BELONGS TO ANOTHER ORGANIZATION (" + j.owner + ").";
    std::map<std::string, Plan> plans;
    if (!problem) {
        plans = plansOf(j);
        problem = missing(folder, plans);
    }
    if (problem) {  // never applied: kept aside, as evidence
        r.outcome = Recovery::Outcome::Kept;
        r.problem = *problem;
        r.keptAs = keepAside(path);
        return r;
    }
    if (const std::optional<std::string> blocked = unwritable(folder, plans)) {
        r.outcome = Recovery::Outcome::Left;
        r.problem = *blocked;
        r.keptAs = path;
        return r;
    }
    try {
        apply(folder, j, plans);
        removeJournal(path, true);
        r.outcome = Recovery::Outcome::Undone;
    } catch (const std::exception& e) {
        r.outcome = Recovery::Outcome::Failed;
        r.problem = e.what();
        r.keptAs = path;
    }
    return r;
}

}  // namespace dbf::journal
