#include "platform/dbf/Dbf.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <future>
#include <list>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Cp1252.h"
#include "platform/dbf/File.h"
#include "platform/dbf/Journal.h"
#include "platform/dbf/FilterText.h"
#include "platform/dbf/IndexChecks.h"
#include "platform/dbf/Format.h"
#include "platform/dbf/Keys.h"
#include "platform/dbf/LittleEndian.h"
#include "platform/dbf/Mdx.h"
#include "platform/dbf/Order.h"
#include "platform/shell/Files.h"

// A failure path kept out of the checks on every field read, so that those inline.
#if defined(__GNUC__)
#define TAVRINO_DBF_COLD [[gnu::noinline, gnu::cold]]
#else
#define TAVRINO_DBF_COLD
#endif

namespace dbf {
namespace fs = std::filesystem;

namespace {

using cp1252::upperAscii;

std::string trimBoth(std::string_view v) {
    std::size_t b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\0')) ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\0')) --e;
    return std::string(v.substr(b, e - b));
}

std::string_view trimRight(std::string_view v) {
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.remove_suffix(1);
    return v;
}

bool isBlank(std::string_view v) {
    for (char c : v)
        if (c != ' ' && c != '\0') return false;
    return true;
}

std::string stemOf(const std::string& path) { return io::nativePath(path).stem().string(); }

std::string folderOf(const std::string& path) {
    const fs::path p = io::nativePath(path).parent_path();
    return p.empty() ? std::string(".") : p.string();
}

// The .mdx beside a data file, found without regard to case.
std::string mdxPathFor(const std::string& dbfPath) {
    return resolveFile(folderOf(dbfPath), stemOf(dbfPath) + ".mdx");
}

std::string tmpPathFor(const std::string& path) { return files::newFileFor(path); }

// Table::openingId(): one count for every table of the process.
std::uint64_t nextOpening() {
    static std::atomic<std::uint64_t> openings{0};
    return ++openings;
}

// The indexes a full check at an open found in step with their records (an index file without the
// mark of a clean close: copied in, restored, or last written by another program), remembered for
// the run so that opening such a table again does not read its whole index again. An entry names
// both files as they were when the check began (Identity: the file itself, its size and both its
// times) and is handed out only while both are still exactly so: anything that writes, replaces or
// touches either file since makes it useless. It holds no tree or block, only what the check found,
// so two cursors never share anything through it.
class CheckedIndexes {
public:
    struct Entry {
        std::string dbfPath;
        io::Identity dbf;
        io::Identity mdx;
        std::int64_t count = 0;
        std::int64_t deleted = 0;
    };

    // The deleted-record count found by the check, when the files are as the entry names them.
    std::optional<std::int64_t> find(const std::string& dbfPath, const io::Identity& dbf, const io::Identity& mdx,
                                     std::int64_t count) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->dbfPath != dbfPath) continue;
            if (it->dbf != dbf || it->mdx != mdx || it->count != count) {
                entries_.erase(it);
                return std::nullopt;
            }
            entries_.splice(entries_.begin(), entries_, it);
            ++counts_.remembered;
            return it->deleted;
        }
        return std::nullopt;
    }
    // `checkedAt`: the file clock when the identities were taken, before the check read the files.
    // Files changed within `settle` of it are not remembered: a later change could fall within the
    // same tick of the file system's clock and leave their times as they are.
    void remember(Entry e, std::int64_t checkedAt) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::int64_t latest = std::max({e.dbf.changed, e.dbf.touched, e.mdx.changed, e.mdx.touched});
        if (latest > checkedAt - settle_) return;
        forgetLocked(e.dbfPath);
        entries_.push_front(std::move(e));
        if (entries_.size() > kMostEntries) entries_.pop_back();
    }
    void forget(const std::string& dbfPath) {
        const std::lock_guard<std::mutex> lock(mutex_);
        forgetLocked(dbfPath);
    }
    void checkedInFull() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++counts_.full;
    }
    void packedFromIndex() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++counts_.packedFromIndex;
    }
    IndexChecks counts() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return counts_;
    }
    void setSettle(std::chrono::nanoseconds settle) {
        const std::lock_guard<std::mutex> lock(mutex_);
        settle_ = settle.count();
    }

private:
    static constexpr std::size_t kMostEntries = 256;  // a few hundred bytes each
    void forgetLocked(const std::string& dbfPath) {
        entries_.remove_if([&](const Entry& e) { return e.dbfPath == dbfPath; });
    }
    std::mutex mutex_;
    std::list<Entry> entries_;  // the most recently used first
    std::int64_t settle_ = std::chrono::nanoseconds(std::chrono::seconds(2)).count();  // FAT's tick
    IndexChecks counts_;
};

CheckedIndexes& checkedIndexes() {
    static CheckedIndexes registry;
    return registry;
}

// The shared file helpers' errors, as the engine's.
template <class F>
void asEngineError(F&& f) {
    try {
        f();
    } catch (const files::Error& e) {
        throw Error(ErrorKind::Io, e.path(), e.what());
    }
}

void defaultRename(const std::string& from, const std::string& to) {
    // The folder is forced to disk too, so a finished pack stays finished.
    asEngineError([&] { files::renameOver(from, to); });
}

// The new file of a rewrite gets the access rights of the file it replaces.
void keepPermissions(const std::string& tmp, const std::string& path) { files::keepPermissions(tmp, path); }

// Writes bytes to a new file beside `path` and renames it over `path`. The old file stays whole when
// anything fails.
void replaceWhole(const std::string& path, const files::Producer& produce, Table::FileOps* ops) {
    files::Rename rename;
    if (ops) rename = [ops](const std::string& from, const std::string& to) { ops->rename(from, to); };
    asEngineError([&] { files::replaceWhole(path, produce, rename); });
}
void replaceWhole(const std::string& path, const std::vector<char>& bytes, Table::FileOps* ops) {
    replaceWhole(path, [&bytes](const files::Sink& put) { put(bytes.data(), bytes.size()); }, ops);
}

// A table that a cursor (here or in another program) holds open is not replaced under it.
void refuseIfInUse(const std::string& dbfPath) {
    if (!io::exists(dbfPath)) return;
    io::File f;
    f.open(dbfPath);
    if (!f.lock(true))
        throw Error(ErrorKind::InUse, dbfPath, "Table " + dbfPath + " is in use and cannot be replaced.");
}

bool parseBool(const std::string& text, bool& out) {
    const std::string u = upperAscii(trimBoth(text));
    if (u == "T" || u == "TRUE" || u == "Y" || u == "YES") {
        out = true;
        return true;
    }
    if (u == "F" || u == "FALSE" || u == "N" || u == "NO") {
        out = false;
        return true;
    }
    return false;
}

// Formats an exact amount with `decimals` places, rounded half away from zero.
std::string formatAmount(core::Amount a, int decimals) {
    std::int64_t raw = a.raw();
    int scaleDigits = 4;
    if (decimals < 4) {
        std::int64_t div = 1;
        for (int k = decimals; k < 4; ++k) div *= 10;
        raw = core::roundDiv(raw, div);
        scaleDigits = decimals;
    }
    const bool neg = raw < 0;
    const std::uint64_t mag = neg ? static_cast<std::uint64_t>(-(raw + 1)) + 1 : static_cast<std::uint64_t>(raw);
    std::string digits = std::to_string(mag);
    if (scaleDigits > 0) {
        while (static_cast<int>(digits.size()) <= scaleDigits) digits.insert(digits.begin(), '0');
        digits.insert(digits.end() - scaleDigits, '.');
    }
    while (decimals > scaleDigits) {
        digits += '0';
        ++scaleDigits;
    }
    return (neg && mag != 0 ? "-" : "") + digits;
}

}  // namespace

void Table::FileOps::rename(const std::string& from, const std::string& to) { defaultRename(from, to); }
void Table::FileOps::writing(const std::string&, std::int64_t, std::size_t) {}

// ---------------------------------------------------------------------------------------------
// Aliases and file helpers

void Aliases::add(const std::string& name, const std::string& folder) { map_[upperAscii(name)] = folder; }
void Aliases::remove(const std::string& name) { map_.erase(upperAscii(name)); }
bool Aliases::has(const std::string& name) const { return map_.count(upperAscii(name)) != 0; }
std::optional<std::string> Aliases::folder(const std::string& name) const {
    const auto it = map_.find(upperAscii(name));
    if (it == map_.end()) return std::nullopt;
    return it->second;
}

std::string resolveFile(const std::string& folder, const std::string& fileName) {
    const fs::path dir = io::nativePath(folder.empty() ? std::string(".") : folder);
    const fs::path direct = dir / io::nativePath(fileName);
    std::error_code ec;
    if (fs::exists(direct, ec)) return direct.string();
    const std::string want = upperAscii(fileName);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (upperAscii(name) == want) return it->path().string();
    }
    return direct.string();
}

namespace {

// The header of an open data file: its first 32 bytes and, when they declare a longer header that the
// file holds, the rest of it (the field descriptors and their terminator).
std::vector<char> readHeader(io::File& file, std::uint64_t fileSize) {
    std::vector<char> head(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, 32)));
    file.readAt(0, head.data(), head.size());
    if (head.size() >= 12) {
        const std::size_t declared = static_cast<unsigned char>(head[8]) | static_cast<std::size_t>(static_cast<unsigned char>(head[9])) << 8;
        if (declared > head.size() && declared <= fileSize) {
            head.resize(declared);
            file.readAt(32, head.data() + 32, declared - 32);
        }
    }
    return head;
}

}  // namespace

std::vector<FieldDef> readFieldDefs(const std::string& dbfPath) {
    if (!io::exists(dbfPath)) throw Error(ErrorKind::NotFound, dbfPath, "Table " + dbfPath + " does not exist.");
    io::File file;
    file.open(dbfPath);
    const std::uint64_t fileSize = file.size();
    return format::parse(readHeader(file, fileSize), fileSize, dbfPath).fields;
}

namespace {

// One tag's entries, taken from the records in record order and then sorted into key order.
class SortedTag {
public:
    virtual ~SortedTag() = default;
    // Record r's key (the in-memory form); r counts from 0, every record once, in order.
    virtual void add(std::uint32_t r, const char* key) = 0;
    virtual void sort() = 0;
    virtual std::size_t count() const = 0;
    // The i-th entry in key order: its key in the file's form put into `fileKey`, its record number
    // (1-based) given back.
    virtual std::uint32_t entry(std::size_t i, char* fileKey) const = 0;
};

// The entries of a tag whose keys are held in up to kWords 8-byte words beside their record numbers,
// so that sorting compares within the array being sorted (ties by record). What a key has past them
// (a text key longer than 24 bytes) is kept by record and settles ties. The words are stored as
// 4-byte halves, so that an entry takes no padding.
template <std::size_t kWords>
class SortedTagOf final : public SortedTag {
public:
    SortedTagOf(const keys::Expr& e, std::size_t records)
        : expr_(e), len_(static_cast<std::size_t>(e.length)), restLen_(len_ > 8 * kWords ? len_ - 8 * kWords : 0),
          count_(records), entries_(new Entry[records]), rest_(records * restLen_) {}
    void add(std::uint32_t r, const char* key) override {
        Entry& en = entries_[r];
        for (std::size_t w = 0; w < 2 * kWords; ++w) {
            std::uint32_t v = 0;
            for (std::size_t k = w * 4; k < w * 4 + 4; ++k) v = v << 8 | (k < len_ ? static_cast<unsigned char>(key[k]) : 0u);
            en.half[w] = v;
        }
        en.rec = r;
        if (restLen_ > 0) std::memcpy(rest_.data() + static_cast<std::size_t>(r) * restLen_, key + 8 * kWords, restLen_);
    }
    void sort() override {
        std::sort(entries_.get(), entries_.get() + count_, [this](const Entry& a, const Entry& b) {
            for (std::size_t w = 0; w < kWords; ++w) {
                const std::uint64_t x = std::uint64_t{a.half[2 * w]} << 32 | a.half[2 * w + 1];
                const std::uint64_t y = std::uint64_t{b.half[2 * w]} << 32 | b.half[2 * w + 1];
                if (x != y) return x < y;
            }
            if (restLen_ > 0) {
                const int c = std::memcmp(rest_.data() + a.rec * restLen_, rest_.data() + b.rec * restLen_, restLen_);
                if (c != 0) return c < 0;
            }
            return a.rec < b.rec;
        });
    }
    std::size_t count() const override { return count_; }
    std::uint32_t entry(std::size_t i, char* fileKey) const override {
        const Entry& en = entries_[i];
        char key[keys::kMaxLength];
        for (std::size_t k = 0; k < len_ && k < 8 * kWords; ++k)
            key[k] = static_cast<char>(en.half[k / 4] >> (24 - 8 * (k % 4)));
        if (restLen_ > 0) std::memcpy(key + 8 * kWords, rest_.data() + static_cast<std::size_t>(en.rec) * restLen_, restLen_);
        keys::toFileKey(expr_, key, fileKey);
        return en.rec + 1;
    }

private:
    struct Entry {
        std::uint32_t half[2 * kWords];  // the key's first bytes, big-endian, zeros past its end
        std::uint32_t rec;
    };
    keys::Expr expr_;
    std::size_t len_;
    std::size_t restLen_;
    std::size_t count_;
    std::unique_ptr<Entry[]> entries_;  // every one set by add() before the sort
    std::vector<char> rest_;
};

std::unique_ptr<SortedTag> sortedTagFor(const keys::Expr& e, std::size_t records) {
    if (e.length <= 8) return std::make_unique<SortedTagOf<1>>(e, records);
    if (e.length <= 16) return std::make_unique<SortedTagOf<2>>(e, records);
    return std::make_unique<SortedTagOf<3>>(e, records);
}

// The records a pack keeps, and the number each gets in the packed file: a bit for each record and
// a count of the kept records before each 64 of them.
class KeptRecords {
public:
    explicit KeptRecords(std::size_t records) : bits_(records / 64 + 1, 0), before_(records / 64 + 1, 0) {}
    void keep(std::size_t r) { bits_[r / 64] |= std::uint64_t{1} << (r % 64); }  // r counts from 0
    // Called once every kept record is told.
    void counted() {
        std::uint32_t n = 0;
        for (std::size_t w = 0; w < bits_.size(); ++w) {
            before_[w] = n;
            n += ones(bits_[w]);
        }
    }
    // The packed file's number of the old record `rec` (both 1-based); 0 when it is not kept.
    std::uint32_t newNumber(std::uint32_t rec) const {
        const std::size_t r = rec - 1;
        const std::uint64_t word = bits_[r / 64];
        const std::uint64_t bit = std::uint64_t{1} << (r % 64);
        if (!(word & bit)) return 0;
        return before_[r / 64] + ones(word & (bit - 1)) + 1;
    }

private:
    // The bits set in `x`, counted in place (std::popcount is a call where the processor's own
    // count cannot be assumed).
    static std::uint32_t ones(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<std::uint32_t>((x * 0x0101010101010101u) >> 56);
    }
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint32_t> before_;
};

// One tag's entries for the packed file, taken in order from the tag of the old index: the entries
// of records not kept passed over, the others numbered anew. The old tag is taken as it stands only
// while it proves a sound one: its entries in key order (equal keys by record), every kept record
// once; anything else throws, for the tag to be built from the records instead.
class KeptEntries {
public:
    KeptEntries(io::File& file, std::uint32_t headerPage, std::size_t block, const keys::Expr& expr,
                const KeptRecords& kept, std::int64_t oldCount)
        : entries_(file, headerPage, block), expr_(expr), kept_(kept), oldCount_(oldCount),
          len_(static_cast<std::size_t>(expr.length)), fileLen_(static_cast<std::size_t>(expr.fileLength)),
          seen_(static_cast<std::size_t>(oldCount) / 64 + 1, 0) {
        if (entries_.keyLength() != expr.fileLength) unfit();
    }
    // The next kept entry: its key in the file's form into `fileKey`, its new record number given.
    std::uint32_t next(char* fileKey) {
        for (;;) {
            std::uint32_t rec = 0;
            const char* key = nullptr;
            if (!entries_.next(rec, key)) unfit();  // fewer entries than kept records
            if (rec == 0 || rec > oldCount_) unfit();
            const std::uint32_t packed = kept_.newNumber(rec);
            if (packed == 0) continue;
            std::uint64_t& word = seen_[(rec - 1) / 64];
            const std::uint64_t bit = std::uint64_t{1} << ((rec - 1) % 64);
            if (word & bit) unfit();
            word |= bit;
            if (expr_.type == 'C') {  // in memory as in the file
                const int c = any_ ? std::memcmp(priorIn_, key, fileLen_) : -1;
                if (c > 0 || (c == 0 && priorRec_ > rec)) unfit();
                if (c != 0) std::memcpy(priorIn_, key, fileLen_);
                any_ = true;
                priorRec_ = rec;
                std::memcpy(fileKey, key, fileLen_);
                return packed;
            }
            if (any_ && std::memcmp(priorIn_, key, fileLen_) == 0) {  // the prior entry's key again
                if (priorRec_ > rec) unfit();
            } else {
                // In order by the in-memory form of the keys; written as a key built from the
                // record is written (another program may store the same number or date another way).
                char* mem = memKey_[flip_];
                if (!keys::fromFileKey(expr_, key, mem)) unfit();
                if (any_) {
                    const int c = std::memcmp(memKey_[1 - flip_], mem, len_);
                    if (c > 0 || (c == 0 && priorRec_ > rec)) unfit();
                }
                flip_ = 1 - flip_;
                keys::toFileKey(expr_, mem, priorOut_);
                std::memcpy(priorIn_, key, fileLen_);
            }
            any_ = true;
            priorRec_ = rec;
            std::memcpy(fileKey, priorOut_, fileLen_);
            return packed;
        }
    }

private:
    [[noreturn]] static void unfit() { throw Error(ErrorKind::IndexDamaged, "", "The index does not match its records."); }

    mdx::TagEntries entries_;
    keys::Expr expr_;
    const KeptRecords& kept_;
    std::int64_t oldCount_;
    std::size_t len_;
    std::size_t fileLen_;
    std::vector<std::uint64_t> seen_;  // old records met, a bit each
    // The prior kept entry: its key as read and as written, in memory, and its record.
    char priorIn_[keys::kMaxLength] = {};
    char priorOut_[keys::kMaxLength] = {};
    char memKey_[2][keys::kMaxLength] = {};
    int flip_ = 0;
    bool any_ = false;
    std::uint32_t priorRec_ = 0;
};

// The tags as the index file takes them, their keys turned into the file's form as it asks for them
// (a tag without sorted entries has none).
std::vector<mdx::TagIn> tagsIn(const std::vector<TagDef>& defs, const std::vector<keys::Expr>& exprs,
                               const std::vector<std::unique_ptr<SortedTag>>& sorted) {
    std::vector<mdx::TagIn> in;
    for (std::size_t t = 0; t < defs.size(); ++t) {
        const keys::Expr& e = exprs[t];
        mdx::TagIn tag;
        tag.name = upperAscii(defs[t].name);
        tag.expression = defs[t].expression;
        tag.keyType = e.type;
        tag.keyLength = e.fileLength;
        tag.fieldKey = e.parts.size() == 1 && !e.parts[0].upper;
        if (t < sorted.size()) {
            const SortedTag* s = sorted[t].get();
            tag.next = [s, i = std::size_t{0}](char* key) mutable { return s->entry(i++, key); };
            tag.count = s->count();
        }
        in.push_back(std::move(tag));
    }
    return in;
}

std::vector<keys::Expr> parseTags(const std::vector<TagDef>& tags, const std::vector<FieldDef>& fields,
                                  const std::string& path) {
    std::vector<keys::Expr> out;
    std::set<std::string> names;
    if (tags.size() > 47)
        throw Error(ErrorKind::BadDefinition, path, "The table " + path + " cannot have more than 47 tags.");
    for (const TagDef& t : tags) {
        std::string why;
        if (t.name.empty() || t.name.size() > 10 || !names.insert(upperAscii(t.name)).second)
            throw Error(ErrorKind::BadDefinition, path,
                        "The tag name \"" + t.name + "\" of " + path + " is empty, too long or there twice.");
        auto e = keys::parse(t.expression, fields, why);
        if (!e)
            throw Error(ErrorKind::BadDefinition, path,
                        "The key of tag " + t.name + " of " + path + " cannot be used: " + why + ".");
        out.push_back(*e);
    }
    return out;
}

}  // namespace

void createTable(const std::string& dbfPath, const TableDef& def) {
    const std::vector<FieldDef> fields = format::checkFields(def.fields, dbfPath);
    const std::vector<keys::Expr> exprs = parseTags(def.tags, fields, dbfPath);
    std::vector<char> bytes = format::makeHeader(fields, def.tags, 0);
    bytes.push_back(format::kEndMark);
    refuseIfInUse(resolveFile(folderOf(dbfPath), io::nativePath(dbfPath).filename().string()));
    replaceWhole(dbfPath, bytes, nullptr);
    const std::string oldMdx = mdxPathFor(dbfPath);
    if (def.tags.empty()) {
        io::removeFile(oldMdx);
        return;
    }
    io::removeFile(oldMdx);  // an old index of another case of the name
    const std::string mdxPath = (io::nativePath(folderOf(dbfPath)) / io::nativePath(stemOf(dbfPath) + ".mdx")).string();
    replaceWhole(mdxPath, mdx::build(upperAscii(stemOf(dbfPath)), tagsIn(def.tags, exprs, {})), nullptr);
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
    // Read from the file itself: a change that keeps the size and sets the modification time back,
    // or another file renamed into the place, still shows.
    try {
        io::File f;
        f.open(path);
        const io::Identity id = f.identity();
        return FileIdentity{path, id.device, id.number, id.size, id.changed, id.touched};
    } catch (const Error&) {
        return std::nullopt;
    }
}

IndexChecks indexChecks() { return checkedIndexes().counts(); }
void setIndexCheckSettle(std::chrono::nanoseconds settle) { checkedIndexes().setSettle(settle); }

void copyTable(const std::string& fromDbfPath, const std::string& toDbfPath) {
    std::vector<char> bytes;
    if (!io::exists(fromDbfPath))
        throw Error(ErrorKind::NotFound, fromDbfPath, "Table " + fromDbfPath + " does not exist.");
    if (!io::readFile(fromDbfPath, bytes))
        throw Error(ErrorKind::Io, fromDbfPath, "Reading " + fromDbfPath + " failed.");
    const format::Layout layout = format::parse(bytes, fromDbfPath);
    std::vector<char> mdxBytes;
    const std::string fromMdx = mdxPathFor(fromDbfPath);
    const bool withMdx = layout.hasMdx && io::exists(fromMdx);
    if (withMdx && !io::readFile(fromMdx, mdxBytes))
        throw Error(ErrorKind::Io, fromMdx, "Reading " + fromMdx + " failed.");
    refuseIfInUse(resolveFile(folderOf(toDbfPath), io::nativePath(toDbfPath).filename().string()));
    replaceWhole(toDbfPath, bytes, nullptr);
    const std::string oldMdx = mdxPathFor(toDbfPath);
    io::removeFile(oldMdx);
    if (withMdx) {
        if (mdxBytes.size() >= 20) {  // the index names its data file
            std::memset(&mdxBytes[4], 0, 16);
            const std::string stem = upperAscii(stemOf(toDbfPath)).substr(0, 16);
            std::memcpy(&mdxBytes[4], stem.data(), stem.size());
        }
        const std::string toMdx =
            (io::nativePath(folderOf(toDbfPath)) / io::nativePath(stemOf(toDbfPath) + ".mdx")).string();
        replaceWhole(toMdx, mdxBytes, nullptr);
    }
}

void moveTable(const std::string& fromDbfPath, const std::string& toDbfPath, Table::FileOps* ops) {
    if (!io::exists(fromDbfPath))
        throw Error(ErrorKind::NotFound, fromDbfPath, "Table " + fromDbfPath + " does not exist.");
    const std::string to = resolveFile(folderOf(toDbfPath), io::nativePath(toDbfPath).filename().string());
    refuseIfInUse(to);
    const auto rename = [ops](const std::string& a, const std::string& b) { ops ? ops->rename(a, b) : defaultRename(a, b); };
    const std::string fromMdx = mdxPathFor(fromDbfPath);
    if (io::exists(fromMdx)) {
        {  // the index names its data file
            io::File f;
            f.open(fromMdx);
            char name[16] = {};
            const std::string stem = upperAscii(stemOf(to)).substr(0, 16);
            std::memcpy(name, stem.data(), stem.size());
            f.writeAt(4, name, sizeof name);
            f.sync();
        }
        const std::string oldMdx = mdxPathFor(to);
        const std::string toMdx =
            io::exists(oldMdx) ? oldMdx
                               : (io::nativePath(folderOf(to)) / io::nativePath(stemOf(to) + ".mdx")).string();
        rename(fromMdx, toMdx);
    }
    rename(fromDbfPath, to);
}

// ---------------------------------------------------------------------------------------------
// Table

struct Table::Impl {
    static constexpr std::int64_t kSortApart = 1000;  // records from which the tags sort side by side
    Table* self = nullptr;
    // configuration
    std::string databaseName;
    std::string tableName;
    std::string indexName;
    bool exclusive = true;
    std::shared_ptr<const Aliases> aliases;
    std::shared_ptr<FileOps> ops;
    std::function<bool(Table&)> onFilter;
    std::function<void(Table&, Change, Bookmark)> onChange;
    std::string filterText;
    filter::Program filterProgram;
    bool filtered = false;

    // the open table
    bool active = false;
    std::uint64_t opening = 0;  // Table::openingId()
    std::string path;
    io::File file;
    std::vector<char> header;  // the header bytes as read (descriptors and terminator)
    format::Layout layout;
    mutable detail::RecordCache records;  // the records, read from the file as they are visited
    std::int64_t count = 0;
    mutable std::int64_t deleted = -1;    // -1 until counted
    std::size_t recLen = 0;
    codepage::CodePage page = codepage::CodePage::Windows1252;
    std::optional<RecordCountMismatch> mismatch;  // found at open, until the header is corrected

    // The production index: its blocks (in the file, or in memory until written whole) and one
    // tree per tag over them.
    struct Tag {
        TagDef def;
        keys::Expr expr;
        std::uint32_t headerPage = 0;
        std::unique_ptr<mdx::Tree> tree;
    };
    std::vector<Tag> tags;
    std::vector<TagDef> tagDefs;
    int activeTag = -1;
    mdx::Pages pages;
    std::string mdxPath;
    bool indexDirty = false;       // the index in memory is to be written whole
    bool pagesUnwritten = false;   // blocks changed in memory whose write failed
    bool stampOnDisk = false;      // the index file carries the mark of a clean close
    bool stampAtClose = false;     // the close marks the index file clean
    bool checkRemembered = false;  // this opening took or left an entry of checkedIndexes()

    // The cursor: a place in the active order (record index; in a tag's order also the path to
    // its entry).
    struct Place {
        std::int64_t rec = -1;
        mdx::Tree::Path path;
    };
    Place place;
    std::int64_t cur = -1;  // record index
    bool eof = true;
    bool bof = true;
    State state = State::Inactive;
    std::vector<char> buf;  // the record being edited or inserted
    std::int64_t probe = -1;  // the record the filter callback is looking at

    // ---- helpers
    std::string text(std::string_view bytes) const { return codepage::toUtf8(page, bytes); }
    std::string bytesOf(std::string_view utf8) const { return codepage::fromUtf8(page, utf8); }
    [[noreturn]] void fail(ErrorKind k, const std::string& msg) const { throw Error(k, path.empty() ? tableName : path, msg); }
    // The checks on every field read test inline; their messages are built out of line.
    void checkActive() const {
        if (!active) [[unlikely]]
            notOpen();
    }
    [[noreturn]] TAVRINO_DBF_COLD void notOpen() const {
        throw Error(ErrorKind::NotOpen, tableName, "Table " + tableName + " is not open.");
    }
    std::string pathForConfig() const {
        std::string folder = databaseName;
        if (aliases) {
            if (auto f = aliases->folder(databaseName)) folder = *f;
        }
        std::string name = tableName;
        if (io::nativePath(name).extension().empty()) name += ".dbf";
        return resolveFile(folder, name);
    }
#if defined(__GNUC__)
    [[gnu::always_inline]]
#endif
    const char* record(std::int64_t rec) const { return records.get(rec, count); }
    bool isDeleted(std::int64_t rec) const { return *record(rec) == '*'; }
    std::int64_t deletedCount() const {
        if (deleted < 0) {
            std::int64_t n = 0;
            for (std::int64_t r = 0; r < count; ++r)
                if (isDeleted(r)) ++n;
            deleted = n;
        }
        return deleted;
    }
    mdx::Tree& activeTree() { return *tags[static_cast<std::size_t>(activeTag)].tree; }

    bool passes(std::int64_t rec) {
        if (!filterProgram.empty() && !filterProgram.accepts(record(rec), layout.offsets, layout.fields)) return false;
        if (!onFilter) return true;
        struct Guard {
            std::int64_t& p;
            std::int64_t old;
            ~Guard() { p = old; }
        } guard{probe, probe};
        probe = rec;
        return onFilter(*self);
    }
    bool visible(std::int64_t rec) { return !isDeleted(rec) && (!filtered || passes(rec)); }

    void notify(Change c, std::int64_t rec = -1) {
        if (!onChange) return;
        try {
            onChange(*self, c, rec + 1);
        } catch (...) {
            // the change has taken effect; a listener's trouble is its own
        }
    }

    // ---- walking the active order
    std::int64_t recordOfEntry(std::uint32_t recNo) const {
        if (recNo < 1 || recNo > count)
            fail(ErrorKind::IndexDamaged, "The index file " + mdxPath + " is damaged: an entry names record " +
                                              std::to_string(recNo) + " of " + std::to_string(count) + ".");
        return static_cast<std::int64_t>(recNo) - 1;
    }
    // The first (or last) entry of the active order; false when there is none.
    bool startAt(Place& p, bool atLast) {
        if (activeTag < 0) {
            if (count == 0) return false;
            p.rec = atLast ? count - 1 : 0;
            return true;
        }
        mdx::Tree& t = activeTree();
        if (!(atLast ? t.last(p.path) : t.first(p.path))) return false;
        p.rec = recordOfEntry(t.recAt(p.path));
        return true;
    }
    bool advance(Place& p, bool forward) {
        if (activeTag < 0) {
            const std::int64_t r = p.rec + (forward ? 1 : -1);
            if (r < 0 || r >= count) return false;
            p.rec = r;
            return true;
        }
        mdx::Tree& t = activeTree();
        if (!(forward ? t.next(p.path) : t.prior(p.path))) return false;
        p.rec = recordOfEntry(t.recAt(p.path));
        return true;
    }
    // From p on (p included), the first visible record that way; false when none.
    bool settle(Place& p, bool forward) {
        for (;;) {
            if (visible(p.rec)) return true;
            if (!advance(p, forward)) return false;
        }
    }
    // The first visible record from the start (or the end).
    bool firstVisible(Place& p, bool atLast) { return startAt(p, atLast) && settle(p, !atLast); }
    // The place of a record in the active order.
    Place placeOf(std::int64_t rec) {
        Place p;
        p.rec = rec;
        if (activeTag < 0) return p;
        const Tag& t = tags[static_cast<std::size_t>(activeTag)];
        std::vector<char> key(static_cast<std::size_t>(t.expr.length));
        keys::build(t.expr, record(rec), layout.offsets, layout.fields, key.data());
        const auto recNo = static_cast<std::uint32_t>(rec + 1);
        if (!t.tree->seek(key.data(), key.size(), recNo, p.path) || t.tree->recAt(p.path) != recNo)
            fail(ErrorKind::IndexOutOfDate, "The index file " + mdxPath + " is out of date: tag " + t.def.name +
                                                " has no entry for record " + std::to_string(rec + 1) + " of " + path + ".");
        return p;
    }
    void setEmpty() {
        place = Place();
        cur = -1;
        eof = bof = true;
    }
    void moveTo(const Place& p) {
        place = p;
        cur = p.rec;
    }
    void follow() {
        if (cur >= 0) place = placeOf(cur);
    }

    const char* row() const {
        if (probe >= 0) return record(probe);
        if (state == State::Edit || state == State::Insert) return buf.data();
        checkActive();
        if (cur < 0) [[unlikely]]
            noRecord();
        return record(cur);
    }
    [[noreturn]] TAVRINO_DBF_COLD void noRecord() const {
        fail(ErrorKind::NoRecord, "Table " + path + " has no current record.");
    }
    char* writableRow() {
        if (probe >= 0 || (state != State::Edit && state != State::Insert))
            fail(ErrorKind::WrongState, "Table " + path + " is not being edited.");
        return buf.data();
    }

    // ---- the index built whole

    // Room for every tag's entries of `records` records, to be taken with addKeys.
    std::vector<std::unique_ptr<SortedTag>> newSortedTags(std::size_t records) const {
        std::vector<std::unique_ptr<SortedTag>> sorted;
        for (const Tag& t : tags) sorted.push_back(sortedTagFor(t.expr, records));
        return sorted;
    }
    // Record r's keys on every tag (r counts from 0).
    void addKeys(std::vector<std::unique_ptr<SortedTag>>& sorted, std::uint32_t r, const char* row) const {
        char key[keys::kMaxLength];
        for (std::size_t t = 0; t < tags.size(); ++t) {
            keys::build(tags[t].expr, row, layout.offsets, layout.fields, key);
            sorted[t]->add(r, key);
        }
    }
    // Every tag's entries into key order; the tags are sorted side by side on a large table.
    static void sortAll(std::vector<std::unique_ptr<SortedTag>>& sorted, std::size_t records) {
        auto sortTag = [&](std::size_t t) { sorted[t]->sort(); };
        std::vector<std::future<void>> running;
        for (std::size_t t = 1; t < sorted.size() && static_cast<std::int64_t>(records) >= kSortApart; ++t)
            running.push_back(std::async(std::launch::async, sortTag, t));
        if (running.empty())
            for (std::size_t t = 0; t < sorted.size(); ++t) sortTag(t);
        else if (!sorted.empty())
            sortTag(0);
        for (auto& r : running) r.get();
    }
    // Every tag's entries from the records, in key order (the keys of every tag in one walk).
    std::vector<std::unique_ptr<SortedTag>> sortTags() const {
        std::vector<std::unique_ptr<SortedTag>> sorted = newSortedTags(static_cast<std::size_t>(count));
        for (std::int64_t r = 0; r < count; ++r) addKeys(sorted, static_cast<std::uint32_t>(r), record(r));
        sortAll(sorted, static_cast<std::size_t>(count));
        return sorted;
    }
    // The trees over the blocks in `pages`, one per tag (the tags' header pages known).
    void openTrees() {
        pages.setWriteHook([this](std::uint64_t offset, std::size_t size) {
            if (ops) ops->writing(mdxPath, static_cast<std::int64_t>(offset), size);
        });
        for (Tag& t : tags) t.tree = std::make_unique<mdx::Tree>(pages, t.expr, t.headerPage, mdxPath);
    }
    void headerPagesFromIndex() {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            char entry[4];
            pages.read(544 + i * 32, entry, sizeof entry);
            tags[i].headerPage = le::get32(entry);
        }
    }
    // Builds every tag from the records. With `write` the index file is replaced by the new one: an
    // exclusive cursor writes it straight from the sorted keys, a block after another, and goes on
    // with its blocks in the file (no image of the whole file is made); any other cursor makes the
    // image and writes it whole (writeImage). Without `write` the index is held in memory only; when
    // the write fails it is held in memory too, to be written whole at the flush or the close, and
    // the failure is handed back, for the caller to report once the cursor stands in the records.
    // `sorted`: the entries already taken from the records and sorted (a pack takes them as it
    // copies the records), or none.
    std::exception_ptr buildIndex(bool write, std::vector<std::unique_ptr<SortedTag>> sorted = {}) {
        std::vector<TagDef> defs;
        std::vector<keys::Expr> exprs;
        for (const Tag& t : tags) {
            defs.push_back(t.def);
            exprs.push_back(t.expr);
        }
        if (sorted.size() != tags.size()) sorted = sortTags();
        std::exception_ptr failed;
        if (write && pagedInFile()) {
            try {
                writeIndexFile(tagsIn(defs, exprs, sorted));
                return nullptr;
            } catch (...) {
                failed = std::current_exception();
            }
        }
        pages.useImage(mdx::build(upperAscii(stemOf(path)), tagsIn(defs, exprs, sorted)));
        headerPagesFromIndex();
        openTrees();
        if (write) indexDirty = true;
        if (write && !failed) {
            try {
                writeImage(false);
            } catch (...) {
                failed = std::current_exception();
            }
        }
        return failed;
    }
    // Writes the index file anew (a new file renamed into its place) from `in`, and goes on with its
    // blocks. `written` is called once the new file holds every block, before it takes the name.
    // Throws when the file cannot be written; the index is then released.
    void writeIndexFile(const std::vector<mdx::TagIn>& in, const std::function<void()>& written = {}) {
        pages.release();  // the old file is not held open while a new one takes its name
        mdxPath = mdxPathForWrite();
        const std::string dbfName = upperAscii(stemOf(path));
        replaceWhole(mdxPath, [&](const files::Sink& put) {
            mdx::write(dbfName, in, put);
            if (written) written();
        }, ops.get());
        indexDirty = false;
        stampOnDisk = false;
        io::File f;
        f.open(mdxPath);
        pages.useFile(std::move(f));
        headerPagesFromIndex();
        openTrees();
    }
    // The index in its file, every change written: it holds each record's keys as the records do
    // (it was found so at the open, or built from the records then, and has followed every change).
    bool indexInStepInFile() const {
        if (tags.empty() || !pages.inFile() || indexDirty || pagesUnwritten) return false;
        for (const Tag& t : tags)
            if (!t.tree || t.tree->changed()) return false;
        return true;
    }
    // After a pack, each tag of the index in step with the old records (indexInStepInFile) written
    // anew from its own entries in their order: those of the records dropped left out, the others
    // numbered as `kept` numbers them. False, with the index untouched or released, when the old
    // tree turns out not to be one the new file can be made from (a block that cannot be, an entry
    // out of order, a record twice or missing, a file that cannot be read) or the new file cannot be
    // written: the tags are then to be built from the records.
    bool rewriteIndexFromOld(const KeptRecords& kept, std::int64_t oldCount) {
        if (!indexInStepInFile()) return false;
        beginChange();
        pagesUnwritten = stampOnDisk = false;
        io::File old = std::move(pages.file());
        const std::size_t block = pages.block();
        std::vector<TagDef> defs;
        std::vector<keys::Expr> exprs;
        std::vector<std::unique_ptr<KeptEntries>> sources;
        try {
            for (const Tag& t : tags) {
                defs.push_back(t.def);
                exprs.push_back(t.expr);
                sources.push_back(std::make_unique<KeptEntries>(old, t.headerPage, block, t.expr, kept, oldCount));
            }
            std::vector<mdx::TagIn> in = tagsIn(defs, exprs, {});
            for (std::size_t t = 0; t < in.size(); ++t) {
                KeptEntries* source = sources[t].get();
                in[t].next = [source](char* key) { return source->next(key); };
                in[t].count = static_cast<std::size_t>(count);
            }
            // The old file is let go before the new one takes its name (a name in use cannot be
            // taken on every system).
            writeIndexFile(in, [&] { old.close(); });
            checkedIndexes().packedFromIndex();
            return true;
        } catch (...) {
            pages.release();
            return false;
        }
    }
    // The tags built again from the records after the records or the tags changed wholesale (pack,
    // empty, a regeneration, new tags), written as buildIndex(write) writes them; without `write`
    // they are left to be written whole (writeMdx).
    std::exception_ptr rebuildTags(bool write, std::vector<std::unique_ptr<SortedTag>> sorted = {}) {
        beginChange();
        pagesUnwritten = stampOnDisk = false;
        if (tags.empty()) {
            pages.release();
            indexDirty = false;
            return nullptr;
        }
        const std::exception_ptr failed = buildIndex(write, std::move(sorted));
        if (!write) indexDirty = true;
        return failed;
    }

    std::string mdxPathForWrite() const {
        const std::string existing = mdxPathFor(path);
        if (io::exists(existing)) return existing;
        return (io::nativePath(folderOf(path)) / io::nativePath(stemOf(path) + ".mdx")).string();
    }
    bool pagedInFile() const { return exclusive && file.writable(); }
    // Writes the index held in memory whole (new file and rename); with `clean`, marked as closed
    // cleanly. An exclusive cursor then goes on with the file's blocks.
    void writeImage(bool clean) {
        // The trees keep changed blocks in their caches: they go into the image first, or the file
        // would be written without the entries of the records posted since it was built.
        if (!pages.inFile())
            for (Tag& t : tags)
                if (t.tree) t.tree->flush();
        std::vector<char> img = pages.image();
        if (clean) mdx::putStamp(img.data(), stampNow());
        mdxPath = mdxPathForWrite();
        replaceWhole(mdxPath, img, ops.get());
        indexDirty = false;
        stampOnDisk = clean;
        if (pagedInFile()) {
            io::File f;
            f.open(mdxPath);
            pages.useFile(std::move(f));
            openTrees();
        }
    }
    // Brings the index file up to the index in memory.
    void writeMdx() {
        if (tags.empty()) {
            indexDirty = false;
            return;
        }
        if (indexDirty) {
            writeImage(false);
            return;
        }
        flushTrees();
    }
    void flushTrees() {
        pagesUnwritten = true;  // stays so when a write fails: flush and close try again
        for (Tag& t : tags)
            if (t.tree) t.tree->flush();
        pagesUnwritten = false;
    }

    // ---- the mark of a clean close

    std::int64_t dataFileTime() const {
        std::error_code ec;
        const auto t = fs::last_write_time(io::nativePath(path), ec);
        if (ec) return 0;
        return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    }
    mdx::Stamp stampNow() {
        // The data file's time of change is set to one no later write repeats (a made-up fraction
        // of its second), where the file system keeps that fraction.
        std::error_code ec;
        const fs::path native = io::nativePath(path);
        const auto t = fs::last_write_time(native, ec);
        if (!ec) {
            const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch());
            const auto second = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
            static std::mt19937_64 rng{std::random_device{}()};
            const auto fraction = std::chrono::nanoseconds(1 + static_cast<std::int64_t>(rng() % 999999998));
            fs::last_write_time(native, fs::file_time_type(std::chrono::duration_cast<fs::file_time_type::duration>(second + fraction)), ec);
        }
        mdx::Stamp s;
        s.dbfSize = file.size();
        s.dbfTime = dataFileTime();
        s.count = static_cast<std::uint32_t>(count);
        s.deleted = static_cast<std::uint32_t>(deletedCount());
        return s;
    }
    // Before the first change of the session: the index file loses its mark, so that a stop
    // before the close is found at the next open.
    void beginChange() {
        if (checkRemembered) {  // its files are about to change: the entry would never serve again
            checkedIndexes().forget(path);
            checkRemembered = false;
        }
        if (!tags.empty() && exclusive) stampAtClose = true;
        if (!stampOnDisk) return;
        char zeros[mdx::kStampSize] = {};
        pages.write(mdx::kStampAt, zeros, sizeof zeros);
        pages.file().sync();
        stampOnDisk = false;
    }
    // At the close: the changes on the disk, then the mark.
    void markClean() {
        if (!stampAtClose || tags.empty() || !file.writable() || !exclusive) return;
        if (indexDirty || !pages.inFile()) {
            writeImage(true);
            stampAtClose = false;
            return;
        }
        flushTrees();
        file.sync();
        char head[mdx::kStampAt + mdx::kStampSize] = {};
        mdx::putStamp(head, stampNow());
        pages.write(mdx::kStampAt, head + mdx::kStampAt, mdx::kStampSize);
        pages.file().sync();
        stampOnDisk = true;
        stampAtClose = false;
    }

    // Every write into the data file goes through here, so that a test can make one fail.
    void writeData(std::int64_t offset, const void* bytes, std::size_t size) {
        if (ops) ops->writing(path, offset, size);
        file.writeAt(offset, bytes, size);
    }

    // The header's date of last change and its record count, written as `n`; the header in memory
    // takes them once they are written.
    void writeHeaderStamp(std::int64_t n) {
        if (!file.writable()) fail(ErrorKind::Io, "Table " + path + " is read-only.");
        char h[8];
        std::memcpy(h, header.data(), sizeof h);
        format::stampHeader(h, static_cast<std::uint32_t>(n));
        writeData(1, h + 1, 7);
        std::memcpy(header.data() + 1, h + 1, 7);
        mismatch.reset();  // the header counts the records held now
    }

    // The end of the data file as it was before an append: its length and the bytes (the end mark)
    // under the part the append writes, to put back when the append fails.
    struct FileEnd {
        std::uint64_t size = 0;
        std::int64_t at = 0;
        std::vector<char> bytes;
    };
    FileEnd saveEnd(std::int64_t at, std::size_t length) {
        FileEnd e;
        e.size = file.size();
        e.at = at;
        if (e.size > static_cast<std::uint64_t>(at)) {
            e.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(e.size - static_cast<std::uint64_t>(at), length)));
            file.readAt(at, e.bytes.data(), e.bytes.size());
        }
        return e;
    }
    // Puts the file back after a failed append, as far as the disk lets it: the old length, the old
    // end mark, the old header count. The append's own failure is the one reported.
    void restoreEnd(const FileEnd& e) noexcept {
        try {
            file.truncate(e.size);
        } catch (...) {
        }
        try {
            if (!e.bytes.empty()) file.writeAt(e.at, e.bytes.data(), e.bytes.size());
        } catch (...) {
        }
        try {
            file.writeAt(1, header.data() + 1, 7);
        } catch (...) {
        }
    }

    // The keys of a record on every tag.
    std::vector<std::vector<char>> keysOf(const char* row) const {
        std::vector<std::vector<char>> out;
        out.reserve(tags.size());
        for (const Tag& t : tags) {
            out.emplace_back(static_cast<std::size_t>(t.expr.length));
            keys::build(t.expr, row, layout.offsets, layout.fields, out.back().data());
        }
        return out;
    }
    // Index entries follow a changed record: the entries of the old keys out, of the new ones in,
    // and the changed blocks written. A block that cannot be written stays to be written at the
    // flush or the close: the record is posted either way.
    void indexChanged(std::uint32_t recNo, const std::vector<std::vector<char>>* oldKeys,
                      const std::vector<std::vector<char>>& newKeys) {
        indexEntries(recNo, oldKeys, newKeys);
        indexWritten();
    }
    void indexEntries(std::uint32_t recNo, const std::vector<std::vector<char>>* oldKeys,
                      const std::vector<std::vector<char>>& newKeys) {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            Tag& t = tags[i];
            if (oldKeys) {
                if ((*oldKeys)[i] == newKeys[i]) continue;
                t.tree->remove((*oldKeys)[i].data(), recNo);
            }
            t.tree->insert(newKeys[i].data(), recNo);
        }
    }
    void indexWritten() {
        if (!pages.inFile()) {
            indexDirty = indexDirty || !tags.empty();
            return;
        }
        try {
            flushTrees();
        } catch (const Error&) {
            // Inside a save's unit of work the save fails and is rolled back whole; alone, the record
            // stands and the blocks are written at the flush or the close.
            if (journal::open()) throw;
        }
    }

    // ---- opening

    // The tags of an index file whose mark says it is in step with the data file, read from their
    // headers alone; false when the mark does not match (or the file cannot tell its tags).
    bool openInStep() {
        io::File f;
        try {
            f.open(mdxPath);
        } catch (const Error&) {
            return false;
        }
        std::vector<char> head(544);
        if (f.size() < head.size()) return false;
        f.readAt(0, head.data(), head.size());
        const auto mark = mdx::getStamp(head.data());
        const bool marked = mark && mark->count == count && mark->dbfSize == file.size() &&
                            mark->dbfTime == dataFileTime() && mark->deleted <= count;
        std::optional<std::int64_t> deletedThen;
        if (marked) {
            deletedThen = mark->deleted;
        } else {
            try {
                deletedThen = checkedIndexes().find(path, file.identity(), f.identity(), count);
            } catch (const Error&) {
                return false;
            }
        }
        if (!deletedThen) return false;
        std::vector<mdx::TagOut> defs;
        std::string why;
        if (!mdx::readDefinitions(f, defs, why)) return false;
        std::vector<Tag> found;
        for (const mdx::TagOut& in : defs) {
            auto e = keys::parse(in.expression, layout.fields, why);
            if (!e) return false;
            Tag t;
            t.def = {in.name, in.expression};
            t.expr = *e;
            t.headerPage = in.headerPage;
            found.push_back(std::move(t));
        }
        pages.useFile(std::move(f));
        tags = std::move(found);
        try {
            openTrees();
        } catch (const Error&) {
            tags.clear();
            pages.release();
            return false;
        }
        deleted = *deletedThen;
        stampOnDisk = marked;
        checkRemembered = !marked;
        return true;
    }

    // Reads the .mdx and checks it against the records; fills `tags`.
    void loadIndex(bool useIndex) {
        tags.clear();
        pages.release();
        indexDirty = pagesUnwritten = stampOnDisk = stampAtClose = checkRemembered = false;
        mdxPath = mdxPathFor(path);
        if (!layout.hasMdx) return;
        if (!io::exists(mdxPath)) {
            if (!useIndex) return;
            fail(ErrorKind::IndexMissing, "The index file " + mdxPath + " of table " + path + " is missing.");
        }
        if (useIndex && exclusive && openInStep()) return;
        // Both files as the check finds them, so that an index found in step can be taken again
        // while they stay so.
        std::vector<char> bytes;
        io::File mdxFile;
        io::Identity dbfAsChecked, mdxAsChecked;
        std::int64_t checkedAt = 0;
        try {
            mdxFile.open(mdxPath);
            checkedAt = io::fileClockNow();
            dbfAsChecked = file.identity();
            mdxAsChecked = mdxFile.identity();
            bytes = mdxFile.readAll();
        } catch (const Error&) {
            mdxFile.close();
        }
        std::vector<mdx::TagOut> read;
        std::string why;
        const bool ok = mdxFile.isOpen() && mdx::read(bytes, useIndex, read, why);
        if (useIndex) checkedIndexes().checkedInFull();
        if (!ok) {
            if (!useIndex) return;
            fail(ErrorKind::IndexDamaged, "The index file " + mdxPath + " is damaged: " + why + ".");
        }
        bytes = std::vector<char>();
        std::vector<TagDef> defs;
        std::vector<keys::Expr> exprs;
        bool shapeKept = true;
        for (mdx::TagOut& in : read) {
            auto e = keys::parse(in.expression, layout.fields, why);
            if (!e) {
                if (!useIndex) continue;
                fail(ErrorKind::IndexDamaged, "The index file " + mdxPath + " is damaged: the key of tag " + in.name +
                                                  " cannot be used (" + why + ").");
            }
            bool tiesInRecordOrder = true;
            if (useIndex && !matchesRecords(*e, in, tiesInRecordOrder))
                fail(ErrorKind::IndexOutOfDate,
                     "The index file " + mdxPath + " is out of date: tag " + in.name + " does not match the records of " + path + ".");
            defs.push_back({in.name, in.expression});
            exprs.push_back(*e);
            shapeKept = shapeKept && in.shapeKept && tiesInRecordOrder;
            in.keys = std::vector<char>();  // its entries are no longer needed
            in.recNos = std::vector<std::uint32_t>();
        }
        deletedCount();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            Tag t;
            t.def = defs[i];
            t.expr = exprs[i];
            t.headerPage = read[i].headerPage;
            tags.push_back(std::move(t));
        }
        if (tags.empty()) return;
        // An index in step, kept as this engine keeps its trees, is used as it is by an exclusive
        // cursor (and marked clean at the first close after a change).
        if (useIndex && exclusive && shapeKept) {
            pages.useFile(std::move(mdxFile));
            openTrees();
            checkedIndexes().remember({path, dbfAsChecked, mdxAsChecked, count, deleted}, checkedAt);
            checkRemembered = true;
            return;
        }
        mdxFile.close();
        // Otherwise it is built afresh from the records it matches: an exclusive cursor writes it
        // (and goes on with its blocks in the file), any other keeps it in memory.
        const bool write = useIndex && pagedInFile();
        if (write) stampAtClose = true;
        if (const std::exception_ptr failed = buildIndex(write)) std::rethrow_exception(failed);
    }

    // A tag of the file holds exactly the records' keys (in any order of equal keys; whether that is
    // record order is told).
    bool matchesRecords(const keys::Expr& e, const mdx::TagOut& in, bool& tiesInRecordOrder) const {
        if (in.keyType != e.type || in.keyLength != e.fileLength) return false;
        if (static_cast<std::int64_t>(in.recNos.size()) != count) return false;
        const auto len = static_cast<std::size_t>(e.length);
        const auto flen = static_cast<std::size_t>(in.keyLength);
        std::vector<char> seen(static_cast<std::size_t>(count), 0);
        std::vector<char> mem(len), prior(len), own(len);
        for (std::size_t i = 0; i < in.recNos.size(); ++i) {
            const std::uint32_t rn = in.recNos[i];
            if (rn < 1 || rn > count || seen[rn - 1]) return false;
            seen[rn - 1] = 1;
            if (!keys::fromFileKey(e, in.keys.data() + i * flen, mem.data())) return false;
            keys::build(e, record(rn - 1), layout.offsets, layout.fields, own.data());
            if (std::memcmp(mem.data(), own.data(), len) != 0) return false;
            if (i > 0) {
                const int c = std::memcmp(prior.data(), mem.data(), len);
                if (c > 0) return false;
                if (c == 0 && in.recNos[i - 1] > rn) tiesInRecordOrder = false;
            }
            prior.swap(mem);
        }
        return true;
    }

    void openTable(bool useIndex) {
        if (active) return;
        path = pathForConfig();
        try {
            file.open(path);
            if (!file.lock(exclusive))
                fail(ErrorKind::InUse, "Table " + path + " is in use by another program.");
            // The header only: the records are read as they are visited.
            const std::uint64_t fileSize = file.size();
            const std::vector<char> head = readHeader(file, fileSize);
            layout = format::parse(head, fileSize, path);
            page = *codepage::fromLanguageByte(layout.language);
            recLen = static_cast<std::size_t>(layout.recordLength);
            header.assign(head.begin(), head.begin() + layout.headerLength);
            // The records are those the file holds, whatever the header counts: a program stopped
            // between writing a record and its count, or a file cut short, loses nothing more.
            // Whole records beyond the header's count are taken while they start with a deletion flag.
            count = static_cast<std::int64_t>(std::min<std::uint64_t>(format::wholeRecords(layout, fileSize), 0xFFFFFFFEULL));
            records.reset(&file, layout.headerLength, recLen);
            for (std::int64_t r = layout.count; r < count; ++r)
                if (*record(r) != ' ' && *record(r) != '*') {
                    count = r;
                    records.clear();
                    break;
                }
            mismatch.reset();
            if (count != static_cast<std::int64_t>(layout.count))
                mismatch = RecordCountMismatch{static_cast<std::int64_t>(layout.count), count};
            if (file.writable()) removeLeftovers();
            deleted = -1;
            loadIndex(useIndex);
            tagDefs.clear();
            for (const Tag& t : tags) tagDefs.push_back(t.def);
            activeTag = -1;
            if (!indexName.empty()) {
                activeTag = findTag(indexName);
                if (activeTag < 0)
                    fail(ErrorKind::UnknownTag, "Table " + path + " has no index tag " + indexName + ".");
            }
            filterProgram = filter::Program();
            if (!filterText.empty()) compileFilter();
        } catch (...) {
            releaseAll();
            throw;
        }
        active = true;
        openCursors().insert(this);
        opening = nextOpening();
        state = State::Browse;
        buf.clear();
        probe = -1;
        first();
        notify(Change::Opened);
    }
    // The open cursors, for a rollback of the journal that puts their files back under them.
    static std::set<Impl*>& openCursors() {
        static std::set<Impl*> cursors;
        return cursors;
    }
    // Lets go of the files without writing anything (no pending record, no index block, no clean
    // mark): a rollback is about to put them back as they were before the save.
    void abandon() {
        cancel();
        releaseAll();
        active = false;
        opening = 0;
        state = State::Inactive;
        tagDefs.clear();
        activeTag = -1;
        setEmpty();
    }
    void releaseAll() {
        openCursors().erase(this);
        file.close();
        tags.clear();
        pages.release();
        records.clear();
        header.clear();
        indexDirty = pagesUnwritten = stampOnDisk = stampAtClose = false;
    }

    // The new files of a rewrite that a stopped program left behind: with the table locked for us
    // no rewrite of it is under way, so they are nobody's.
    void removeLeftovers() const {
        io::removeFile(tmpPathFor(path));
        io::removeFile(tmpPathFor(mdxPathFor(path)));
    }

    int findTag(const std::string& name) const {
        const std::string u = upperAscii(name);
        for (std::size_t i = 0; i < tags.size(); ++i)
            if (upperAscii(tags[i].def.name) == u) return static_cast<int>(i);
        return -1;
    }

    filter::Program parseFilter(const std::string& text) const {
        try {
            return filter::Program::parse(text, layout.fields, page);
        } catch (const std::invalid_argument& e) {
            fail(ErrorKind::BadFilter, std::string("Table ") + path + ": " + e.what());
        }
    }
    void compileFilter() { filterProgram = parseFilter(filterText); }

    // First and Last: the end reached is flagged (Bof after First, Eof after Last).
    void moveToEnd(bool atLast) {
        Place p;
        if (!firstVisible(p, atLast)) {
            setEmpty();
            return;
        }
        moveTo(p);
        bof = !atLast;
        eof = atLast;
    }
    void first() { moveToEnd(false); }
    void last() { moveToEnd(true); }
    // Next (forward) and Prior: false with the end flagged when there is no visible record that way.
    bool step(bool forward) {
        bool& end = forward ? eof : bof;
        if (cur < 0) {
            moveToEnd(!forward);
            end = true;
            return false;
        }
        Place p = place;
        if (!advance(p, forward) || !settle(p, forward)) {
            end = true;
            return false;
        }
        moveTo(p);
        eof = bof = false;
        return true;
    }
    bool next() { return step(true); }
    bool prior() { return step(false); }

    void postPending() {
        if (state == State::Edit || state == State::Insert) post();
    }

    // A post either takes effect whole (file, records, tags) or not at all: everything that can
    // fail comes before the records and tags in memory change, and a failed write puts the file back.
    void post() {
        if (state != State::Edit && state != State::Insert)
            fail(ErrorKind::WrongState, "Table " + path + " is not being edited.");
        if (!file.writable()) fail(ErrorKind::Io, "Table " + path + " is read-only.");
        if (state == State::Insert) {
            const auto rec = static_cast<std::uint32_t>(count);
            if (count >= 0xFFFFFFFELL) fail(ErrorKind::Io, "Table " + path + " is full.");
            const std::vector<std::vector<char>> newKeys = keysOf(buf.data());
            deletedCount();
            beginChange();
            const std::int64_t at = layout.headerLength + static_cast<std::int64_t>(rec) * static_cast<std::int64_t>(recLen);
            buf.push_back(format::kEndMark);  // the record and the end mark in one write
            struct DropEndMark {
                std::vector<char>& b;
                ~DropEndMark() { b.pop_back(); }
            } dropEndMark{buf};
            const FileEnd end = saveEnd(at, buf.size());
            try {
                writeData(at, buf.data(), buf.size());
                writeHeaderStamp(count + 1);
            } catch (...) {
                restoreEnd(end);
                throw;
            }
            ++count;
            records.put(rec, buf.data());
            if (buf[0] == '*') ++deleted;
            indexChanged(rec + 1, nullptr, newKeys);
            cur = rec;
        } else {
            const auto rec = static_cast<std::uint32_t>(cur);
            const std::vector<char> old(record(rec), record(rec) + recLen);
            if (std::memcmp(buf.data(), old.data(), recLen) != 0) {
                const std::vector<std::vector<char>> newKeys = keysOf(buf.data());
                const std::vector<std::vector<char>> oldKeys = keysOf(old.data());
                beginChange();
                const std::int64_t at = layout.headerLength + static_cast<std::int64_t>(rec) * static_cast<std::int64_t>(recLen);
                // The header first: a new date over a record left as it was harms nothing, so when
                // either write fails the record is unchanged everywhere and a retry posts it.
                writeHeaderStamp(count);
                try {
                    writeData(at, buf.data(), recLen);
                } catch (...) {
                    try {
                        file.writeAt(at, old.data(), recLen);  // a part-written record put back
                    } catch (...) {
                    }
                    throw;
                }
                records.put(rec, buf.data());
                indexChanged(rec + 1, &oldKeys, newKeys);
            }
        }
        state = State::Browse;
        buf.clear();
        follow();
        eof = bof = false;
        notify(Change::Written, cur);
    }

    void cancel() {
        if (state == State::Edit || state == State::Insert) {
            state = State::Browse;
            buf.clear();
        }
    }

    // Replaces the data file with these records (new file and rename) and takes them as the table's.
    void rewrite(detail::Bytes records, std::int64_t newCount) {
        if (!file.writable()) fail(ErrorKind::Io, "Table " + path + " is read-only.");
        std::vector<char> head(header);
        format::stampHeader(head.data(), static_cast<std::uint32_t>(newCount));
        const char end = format::kEndMark;
        const std::string tmp = tmpPathFor(path);
        io::writeNewFile(tmp, {{head.data(), head.size()}, {records.data(), records.size()}, {&end, 1}});
        replaceDataFile(tmp, head);
        count = newCount;
        deleted = -1;
        deletedCount();
    }

    // The records not marked deleted, copied in order to a new file (read and written in long
    // pieces, never all in memory), which then replaces the data file as rewrite() does: a stop at
    // any point leaves the old file whole, or the new one complete. Each kept record is told to
    // `kept`, and its keys go into `sorted` (when given) under its new number as it is copied.
    void rewriteWithoutDeleted(KeptRecords& kept, std::vector<std::unique_ptr<SortedTag>>* sorted) {
        if (!file.writable()) fail(ErrorKind::Io, "Table " + path + " is read-only.");
        const std::int64_t newCount = count - deletedCount();
        std::vector<char> head(header);
        format::stampHeader(head.data(), static_cast<std::uint32_t>(newCount));
        const std::string tmp = tmpPathFor(path);
        io::writeNewFile(tmp, head.data(), head.size());
        try {
            io::File packed;
            packed.open(tmp);
            const std::size_t perPiece = std::max<std::size_t>(1, (std::size_t{1} << 20) / recLen);
            std::vector<char> in(perPiece * recLen), out;
            out.reserve(in.size() + 1);
            std::int64_t at = static_cast<std::int64_t>(head.size());
            std::int64_t keptCount = 0;
            for (std::int64_t r = 0; r < count; r += static_cast<std::int64_t>(perPiece)) {
                const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(perPiece), count - r));
                file.readAt(layout.headerLength + r * static_cast<std::int64_t>(recLen), in.data(), n * recLen);
                out.clear();
                for (std::size_t i = 0; i < n; ++i) {
                    const char* rec = in.data() + i * recLen;
                    if (*rec == '*') continue;
                    if (keptCount == newCount) keptMiscounted();
                    kept.keep(static_cast<std::size_t>(r) + i);
                    if (sorted) addKeys(*sorted, static_cast<std::uint32_t>(keptCount), rec);
                    ++keptCount;
                    out.insert(out.end(), rec, rec + recLen);
                }
                if (r + static_cast<std::int64_t>(n) >= count) out.push_back(format::kEndMark);
                if (!out.empty()) packed.writeAt(at, out.data(), out.size());
                at += static_cast<std::int64_t>(out.size());
            }
            if (keptCount != newCount) keptMiscounted();
            kept.counted();
            if (count == 0) {
                const char end = format::kEndMark;
                packed.writeAt(at, &end, 1);
            }
            packed.sync();
            packed.close();
        } catch (...) {
            io::removeFile(tmp);
            throw;
        }
        replaceDataFile(tmp, head);
        count = newCount;
        deleted = 0;
    }

    // The records found not deleted while copying are not as many as the header of the new file
    // says: the new file is not used.
    [[noreturn]] TAVRINO_DBF_COLD void keptMiscounted() const {
        fail(ErrorKind::Io, "Table " + path + " changed while it was being packed.");
    }

    // Puts the complete new data file `tmp` (its header `head`) in the place of the table's file.
    void replaceDataFile(const std::string& tmp, const std::vector<char>& head) {
        keepPermissions(tmp, path);
        beginChange();
#ifdef _WIN32
        file.close();  // Windows renames over a file only when nobody holds it open
        try {
            ops ? ops->rename(tmp, path) : defaultRename(tmp, path);
        } catch (...) {
            io::removeFile(tmp);
            file.open(path);
            file.lock(exclusive);
            throw;
        }
        file.open(path);
        if (!file.lock(exclusive)) fail(ErrorKind::InUse, "Table " + path + " is in use by another program.");
#else
        io::File fresh;
        fresh.open(tmp);
        if (!fresh.lock(exclusive)) {
            io::removeFile(tmp);
            fail(ErrorKind::InUse, "Table " + path + " is in use by another program.");
        }
        try {
            if (ops)
                ops->rename(tmp, path);
            else
                defaultRename(tmp, path);
        } catch (...) {
            io::removeFile(tmp);
            throw;
        }
        file = std::move(fresh);
        file.renamed(path);
#endif
        std::memcpy(header.data() + 1, head.data() + 1, 7);
        this->records.reset(&file, layout.headerLength, recLen);
    }

    void requireExclusive(const char* what) {
        if (!exclusive) fail(ErrorKind::InUse, std::string("Table ") + path + " must be open exclusively to " + what + ".");
    }
};

namespace {
// A memo, binary or general field holds a block number of another file, never a value: reading it
// as text would hand out digits as if they were the note.
[[noreturn]] TAVRINO_DBF_COLD void memoRefused(const Table::Impl& d, std::size_t fi) {
    const FieldDef& f = d.layout.fields[fi];
    d.fail(ErrorKind::MemoField, "The field " + f.name + " of " + d.path + " is a memo, binary or general field (type " +
                                     std::string(1, d.layout.rawTypes[fi]) + "), which this program does not read.");
}
[[noreturn]] TAVRINO_DBF_COLD void noFieldNumber(const Table::Impl& d, int i) {
    d.fail(ErrorKind::UnknownField, "Table " + d.path + " has no field number " + std::to_string(i) + ".");
}
inline void refuseMemo(const Table::Impl& d, int i) {
    const auto fi = static_cast<std::size_t>(i);
    if (d.layout.fields[fi].type == FieldType::Memo) [[unlikely]]
        memoRefused(d, fi);
}

}  // namespace

Table::Table() : d_(std::make_unique<Impl>()) { d_->self = this; }

namespace detail {
namespace {
// The cursors a rollback dropped, with the record each stood on, to open again after it.
std::vector<std::pair<Table*, Table::Bookmark>>& droppedCursors() {
    static std::vector<std::pair<Table*, Table::Bookmark>> dropped;
    return dropped;
}
fs::path sameFile(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(io::nativePath(path), ec);
    p = (ec ? io::nativePath(path) : p).lexically_normal();
    // A folder named with its closing separator ("/org/12345/") is the same folder.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}
// Whether a table's file lies directly in `dir`, however either is spelled (a closing separator, a
// link, "..").
bool inFolder(const std::string& file, const fs::path& dir) {
    const fs::path parent = sameFile(file).parent_path();
    if (parent == dir) return true;
    std::error_code ec;
    return fs::equivalent(parent, dir, ec);
}
}  // namespace

void dropOpenTables(const std::string& folder, const std::vector<std::string>& paths) {
    for (const std::string& p : paths) checkedIndexes().forget(p);
    const fs::path dir = sameFile(folder);
    const std::set<Table::Impl*> open = Table::Impl::openCursors();
    for (Table::Impl* d : open) {
        if (!inFolder(d->path, dir)) continue;
        checkedIndexes().forget(d->path);
        droppedCursors().emplace_back(d->self, d->cur >= 0 ? d->cur + 1 : 0);
        d->abandon();
    }
}

void reloadOpenTables() {
    auto dropped = std::move(droppedCursors());
    droppedCursors().clear();
    for (auto& [table, mark] : dropped) {
        try {
            table->open();
            if (mark > 0 && table->bookmarkValid(mark)) table->gotoBookmark(mark);
        } catch (...) {
            // The table is left closed; the window that uses it opens it again and reports its trouble.
        }
        table->d_->notify(Table::Change::Reloaded);
    }
}
}  // namespace detail

Table::~Table() {
    try {
        close();
    } catch (...) {
        // a destructor must not throw; close() already released the file
    }
}

void Table::setDatabaseName(const std::string& aliasOrFolder) { d_->databaseName = aliasOrFolder; }
const std::string& Table::databaseName() const { return d_->databaseName; }
void Table::setAliases(std::shared_ptr<const Aliases> aliases) { d_->aliases = std::move(aliases); }
void Table::setTableName(const std::string& fileName) { d_->tableName = fileName; }
const std::string& Table::tableName() const { return d_->tableName; }
void Table::setExclusive(bool exclusive) { d_->exclusive = exclusive; }
bool Table::exclusive() const { return d_->exclusive; }
std::string Table::filePath() const { return d_->active ? d_->path : d_->pathForConfig(); }
const std::string& Table::indexName() const { return d_->indexName; }

void Table::setIndexName(const std::string& tag) {
    Impl& d = *d_;
    if (!d.active) {
        d.indexName = tag;
        return;
    }
    int t = -1;
    if (!tag.empty()) {
        t = d.findTag(tag);
        if (t < 0) d.fail(ErrorKind::UnknownTag, "Table " + d.path + " has no index tag " + tag + ".");
    }
    d.postPending();
    d.indexName = tag;
    d.activeTag = t;
    d.follow();
}

void Table::open() { d_->openTable(true); }
void Table::openWithoutIndex() { d_->openTable(false); }
bool Table::active() const { return d_->active; }

void Table::close() {
    Impl& d = *d_;
    if (!d.active) return;
    d.cancel();
    std::exception_ptr failure;
    try {
        if (d.stampAtClose && d.exclusive && d.file.writable())
            d.markClean();
        else if (d.indexDirty || d.pagesUnwritten)
            d.writeMdx();
    } catch (...) {
        failure = std::current_exception();
    }
    d.releaseAll();
    d.active = false;
    d.opening = 0;
    d.state = State::Inactive;
    d.tagDefs.clear();
    d.activeTag = -1;
    d.setEmpty();
    d.notify(failure ? Change::Reloaded : Change::Closed);
    if (failure) std::rethrow_exception(failure);
}

void Table::flush() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    if (d.file.writable()) d.file.sync();
    if (d.indexDirty || d.pagesUnwritten) d.writeMdx();
    if (d.pages.inFile() && d.pages.file().writable()) d.pages.file().sync();
}

const std::vector<FieldDef>& Table::fieldDefs() const {
    d_->checkActive();
    return d_->layout.fields;
}

int Table::fieldIndex(const char* name) const { return fieldIndex(std::string_view(name)); }
int Table::fieldIndex(const std::string& name) const { return fieldIndex(std::string_view(name)); }

int Table::fieldIndex(std::string_view name) const {
    if (!d_->active) return -1;
    const auto& fields = d_->layout.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i].name;
        if (f.size() == name.size() &&
            std::equal(f.begin(), f.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
            }))
            return static_cast<int>(i);
    }
    return -1;
}

std::uint64_t Table::openingId() const { return d_->opening; }

Field Table::field(const std::string& name) {
    d_->checkActive();
    const int i = fieldIndex(name);
    if (i < 0) d_->fail(ErrorKind::UnknownField, "Table " + d_->path + " has no field " + name + ".");
    return Field(*this, i);
}

Field Table::field(int index) {
    d_->checkActive();
    if (index < 0 || index >= static_cast<int>(d_->layout.fields.size())) [[unlikely]]
        noFieldNumber(*d_, index);
    return Field(*this, index);
}

const std::vector<TagDef>& Table::tags() const { return d_->tagDefs; }

void Table::first() {
    d_->checkActive();
    d_->postPending();
    d_->first();
}
void Table::last() {
    d_->checkActive();
    d_->postPending();
    d_->last();
}
void Table::next() {
    d_->checkActive();
    d_->postPending();
    d_->next();
}
void Table::prior() {
    d_->checkActive();
    d_->postPending();
    d_->prior();
}
int Table::moveBy(int distance) {
    d_->checkActive();
    d_->postPending();
    int moved = 0;
    while (distance > 0 && d_->next()) {
        --distance;
        ++moved;
    }
    while (distance < 0 && d_->prior()) {
        ++distance;
        --moved;
    }
    return moved;
}
bool Table::eof() const { return !d_->active || d_->eof; }
bool Table::bof() const { return !d_->active || d_->bof; }
bool Table::isEmpty() const {
    if (!d_->active) return true;
    if (d_->state == State::Insert) return false;
    Impl::Place p;
    return !d_->firstVisible(p, false);
}
std::int64_t Table::recNo() const {
    if (d_->active && d_->probe >= 0) return d_->probe + 1;  // asked by the filter callback
    if (!d_->active || d_->state == State::Insert || d_->cur < 0) return 0;
    return d_->cur + 1;
}
std::int64_t Table::recordCount() const {
    Impl& d = *d_;
    if (!d.active) return 0;
    if (!d.filtered) return d.count - d.deletedCount();
    std::int64_t n = 0;
    for (std::int64_t r = 0; r < d.count; ++r)
        if (d.visible(r)) ++n;
    return n;
}
std::int64_t Table::physicalCount() const { return d_->active ? d_->count : 0; }

std::optional<RecordCountMismatch> Table::recordCountMismatch() const {
    return d_->active ? d_->mismatch : std::nullopt;
}

void Table::writeRecordCount() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    d.writeHeaderStamp(d.count);
}

Table::Bookmark Table::bookmark() const { return recNo(); }
bool Table::bookmarkValid(Bookmark b) const {
    return d_->active && b >= 1 && b <= d_->count && !d_->isDeleted(b - 1);
}
void Table::gotoBookmark(Bookmark b) {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    if (!bookmarkValid(b)) d.fail(ErrorKind::NoRecord, "Table " + d.path + " has no record " + std::to_string(b) + ".");
    d.place = d.placeOf(b - 1);
    d.cur = b - 1;
    d.eof = d.bof = false;
}

// ---- searching

namespace {

// The search bytes of a value on a tag: text as Windows-1252 (capitals when the key is), numbers and
// dates in the in-memory key form.
std::string searchKey(const Table::Impl& d, const keys::Expr& e, const std::string& text) {
    if (e.type == 'C') {
        std::string k = d.bytesOf(text);
        if (k.size() > static_cast<std::size_t>(e.length)) k.resize(static_cast<std::size_t>(e.length));
        // capitals over the parts of the key that are UPPER(...)
        std::size_t at = 0;
        for (const auto& p : e.parts) {
            const auto w = static_cast<std::size_t>(d.layout.fields[static_cast<std::size_t>(p.field)].width);
            if (p.upper)
                for (std::size_t i = at; i < std::min(at + w, k.size()); ++i)
                    k[i] = static_cast<char>(cp1252::upper(static_cast<unsigned char>(k[i])));
            at += w;
        }
        return k;
    }
    std::string k(8, '\0');
    if (e.type == 'N') {
        const auto v = keys::parseNumber(text);
        if (!v) d.fail(ErrorKind::ValueDoesNotFit, "\"" + text + "\" is not a number to search in " + d.path + ".");
        keys::encodeDouble(*v, k.data());
    } else {
        const std::string t = trimBoth(text);
        std::optional<core::Date> date = t.empty() ? core::Date() : core::Date::parse(t);
        if (!date) date = core::Date::fromDbf(t);
        if (!date) d.fail(ErrorKind::ValueDoesNotFit, "\"" + text + "\" is not a date to search in " + d.path + ".");
        keys::encodeDouble(keys::julianDay(*date), k.data());
    }
    return k;
}

}  // namespace

namespace {
// The first entry whose key starts at or after `key` (compared over the key's length); false when
// every key is before it.
bool seek(Table::Impl& d, const std::string& key, Table::Impl::Place& p) {
    if (d.activeTag < 0) d.fail(ErrorKind::WrongState, "Table " + d.path + " has no active index to search.");
    mdx::Tree& t = d.activeTree();
    if (!t.seek(key.data(), key.size(), 0, p.path)) return false;
    p.rec = d.recordOfEntry(t.recAt(p.path));
    return true;
}

bool findKeyBytes(Table::Impl& d, const std::string& key) {
    Table::Impl::Place p;
    if (!seek(d, key, p)) return false;
    mdx::Tree& t = d.activeTree();
    for (;;) {
        if (std::memcmp(t.keyAt(p.path), key.data(), key.size()) != 0) return false;
        if (d.visible(p.rec)) {
            d.moveTo(p);
            d.eof = d.bof = false;
            return true;
        }
        if (!d.advance(p, true)) return false;
    }
}

void findNearestBytes(Table::Impl& d, const std::string& key) {
    Table::Impl::Place p;
    if (seek(d, key, p) && d.settle(p, true)) {
        d.moveTo(p);
        d.eof = d.bof = false;
        return;
    }
    d.last();
    d.eof = true;
}

std::string dateText(core::Date key) { return key.isEmpty() ? std::string() : key.toString(); }
std::string numberText(double key) {
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", key);
    return b;
}

const keys::Expr& activeExpr(Table::Impl& d) {
    d.checkActive();
    d.postPending();
    if (d.activeTag < 0) d.fail(ErrorKind::WrongState, "Table " + d.path + " has no active index to search.");
    return d.tags[static_cast<std::size_t>(d.activeTag)].expr;
}

}  // namespace

bool Table::findKey(const std::string& key) { return findKeyBytes(*d_, searchKey(*d_, activeExpr(*d_), key)); }
bool Table::findKey(double key) { return findKey(numberText(key)); }
bool Table::findKey(core::Date key) {
    const keys::Expr& e = activeExpr(*d_);
    return findKeyBytes(*d_, searchKey(*d_, e, e.type == 'C' ? key.toDbf() : dateText(key)));
}
void Table::findNearest(const std::string& key) { findNearestBytes(*d_, searchKey(*d_, activeExpr(*d_), key)); }
void Table::findNearest(double key) { findNearest(numberText(key)); }
void Table::findNearest(core::Date key) {
    const keys::Expr& e = activeExpr(*d_);
    findNearestBytes(*d_, searchKey(*d_, e, e.type == 'C' ? key.toDbf() : dateText(key)));
}

bool Table::locate(const std::string& field, const std::string& value, LocateOptions options) {
    return locate(std::vector<std::string>{field}, std::vector<std::string>{value}, options);
}

bool Table::locate(const std::vector<std::string>& fieldNames, const std::vector<std::string>& values,
                   LocateOptions options) {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    if (fieldNames.size() != values.size())
        d.fail(ErrorKind::WrongState, "Locate in " + d.path + " needs one value for each field.");
    struct Test {
        int field;
        FieldType type;
        std::string text;
        double number = 0;
        bool flag = false;
    };
    std::vector<Test> tests;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        const int f = fieldIndex(fieldNames[i]);
        if (f < 0) d.fail(ErrorKind::UnknownField, "Table " + d.path + " has no field " + fieldNames[i] + ".");
        Test t{f, d.layout.fields[static_cast<std::size_t>(f)].type, {}, 0, false};
        if (t.type == FieldType::Memo)
            d.fail(ErrorKind::MemoField, "The field " + d.layout.fields[static_cast<std::size_t>(f)].name + " of " +
                                             d.path + " is a memo field and cannot be searched.");
        const std::string& v = values[i];
        switch (t.type) {
            case FieldType::Numeric:
            case FieldType::Float: {
                const auto n = keys::parseNumber(v);
                if (!n) return false;
                t.number = *n;
                break;
            }
            case FieldType::Date: {
                const std::string tv = trimBoth(v);
                auto date = tv.empty() ? std::optional<core::Date>(core::Date()) : core::Date::parse(tv);
                if (!date) return false;
                t.number = keys::julianDay(*date);
                break;
            }
            case FieldType::Logical:
                if (!parseBool(v, t.flag)) return false;
                break;
            default: {
                std::string k = d.bytesOf(v);
                if (!options.partialKey) k = std::string(trimRight(k));
                if (options.caseInsensitive)
                    for (char& c : k) c = static_cast<char>(codepage::upper(d.page, static_cast<unsigned char>(c)));
                t.text = std::move(k);
                break;
            }
        }
        tests.push_back(std::move(t));
    }
    std::string scratch;
    Impl::Place p;
    for (bool more = d.firstVisible(p, false); more; more = d.advance(p, true) && d.settle(p, true)) {
        const char* rec = d.record(p.rec);
        bool all = true;
        for (const Test& t : tests) {
            const auto fi = static_cast<std::size_t>(t.field);
            const std::string_view raw(rec + d.layout.offsets[fi], static_cast<std::size_t>(d.layout.fields[fi].width));
            bool ok = false;
            switch (t.type) {
                case FieldType::Numeric:
                case FieldType::Float: {
                    const auto n = keys::parseNumber(raw);
                    ok = n && *n == t.number;
                    break;
                }
                case FieldType::Date: ok = keys::julianDay(raw) == t.number; break;
                case FieldType::Logical: {
                    const char c = raw[0];
                    ok = (c == 'T' || c == 't' || c == 'Y' || c == 'y') == t.flag;
                    break;
                }
                default: {
                    std::string_view v = trimRight(raw);
                    if (options.caseInsensitive) {
                        scratch.assign(v);
                        for (char& c : scratch) c = static_cast<char>(codepage::upper(d.page, static_cast<unsigned char>(c)));
                        v = scratch;
                    }
                    ok = options.partialKey ? v.substr(0, t.text.size()) == std::string_view(t.text)
                                            : v == std::string_view(t.text);
                    break;
                }
            }
            if (!ok) {
                all = false;
                break;
            }
        }
        if (all) {
            d.moveTo(p);
            d.eof = d.bof = false;
            return true;
        }
    }
    return false;
}

// ---- filters

void Table::setOnFilterRecord(std::function<bool(Table&)> filter) { d_->onFilter = std::move(filter); }

void Table::setFilter(const std::string& text) {
    Impl& d = *d_;
    if (!d.active) {
        d.filterText = text;
        return;
    }
    // A text that cannot be read is refused and the filter in force stays, text and all, so the
    // table still opens after the close.
    filter::Program program = d.parseFilter(text);
    d.filterText = text;
    d.filterProgram = std::move(program);
    if (d.filtered) first();
}

void Table::setFiltered(bool filtered) {
    Impl& d = *d_;
    if (d.active) d.postPending();
    d.filtered = filtered;
    if (d.active) d.first();
}

bool Table::filtered() const { return d_->filtered; }

// ---- changing

State Table::state() const { return d_->active ? d_->state : State::Inactive; }

void Table::append() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    d.buf.assign(d.recLen, ' ');
    d.state = State::Insert;
}

void Table::edit() {
    Impl& d = *d_;
    d.checkActive();
    if (d.state == State::Edit || d.state == State::Insert) return;
    if (d.cur < 0) d.fail(ErrorKind::NoRecord, "Table " + d.path + " has no current record to edit.");
    if (d.isDeleted(d.cur)) d.fail(ErrorKind::WrongState, "The current record of " + d.path + " is deleted.");
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    d.buf.assign(d.record(d.cur), d.record(d.cur) + d.recLen);
    d.state = State::Edit;
}

void Table::post() {
    d_->checkActive();
    d_->post();
}

void Table::cancel() {
    if (d_->active) d_->cancel();
}

void Table::deleteRecord() {
    Impl& d = *d_;
    d.checkActive();
    if (d.state == State::Insert) {
        d.cancel();
        return;
    }
    d.cancel();
    if (d.cur < 0) d.fail(ErrorKind::NoRecord, "Table " + d.path + " has no current record to delete.");
    if (d.isDeleted(d.cur)) return;
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    const char flag = '*';
    d.deletedCount();
    std::vector<char> gone(d.record(d.cur), d.record(d.cur) + d.recLen);
    gone[0] = flag;
    d.beginChange();
    d.writeHeaderStamp(d.count);  // first: a new date over an undeleted record harms nothing
    d.writeData(d.layout.headerLength + d.cur * static_cast<std::int64_t>(d.recLen), &flag, 1);
    d.records.put(d.cur, gone.data());
    ++d.deleted;
    d.notify(Change::Deleted, d.cur);
    Impl::Place p = d.place;
    if (d.advance(p, true) && d.settle(p, true)) {
        d.moveTo(p);
        d.eof = d.bof = false;
        return;
    }
    Impl::Place q = d.place;
    if (!d.advance(q, false) || !d.settle(q, false)) {
        d.setEmpty();
        return;
    }
    d.moveTo(q);
    d.eof = true;
    d.bof = false;
}

void Table::emptyTable() {
    Impl& d = *d_;
    if (!d.active) {
        // A closed work table is emptied whole: opened alone for it and closed again.
        struct Restore {
            Impl& d;
            bool exclusive;
            ~Restore() { d.exclusive = exclusive; }
        } restore{d, d.exclusive};
        d.exclusive = true;
        d.openTable(true);
        try {
            emptyTable();
        } catch (...) {
            try {
                close();
            } catch (...) {
                // the emptying's own failure is the one to report
            }
            throw;
        }
        close();
        return;
    }
    d.cancel();
    d.requireExclusive("empty it");
    d.rewrite(detail::Bytes(), 0);
    // The data file is replaced: from here the cursor and the tags follow it whatever becomes of
    // the index file, which stays to be written at the flush or the close when it cannot be now.
    d.setEmpty();
    d.notify(Change::Reloaded);
    if (const std::exception_ptr unwritten = d.rebuildTags(true)) std::rethrow_exception(unwritten);
}

void Table::pack() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    d.requireExclusive("pack it");
    // An index in step with the records gives each tag's kept entries in their order as they are;
    // any other is built from the kept records' keys, taken as they are copied.
    const bool fromIndex = d.indexInStepInFile();
    const std::int64_t oldCount = d.count;
    std::vector<std::unique_ptr<SortedTag>> sorted;
    if (!fromIndex) sorted = d.newSortedTags(static_cast<std::size_t>(d.count - d.deletedCount()));
    KeptRecords kept(static_cast<std::size_t>(oldCount));
    d.rewriteWithoutDeleted(kept, fromIndex ? nullptr : &sorted);
    // The data file is replaced: the cursor and the tags follow it whatever becomes of the index
    // file, which stays to be written at the flush or the close when it cannot be now.
    d.setEmpty();
    d.notify(Change::Reloaded);
    std::exception_ptr unwritten;
    if (!fromIndex || !d.rewriteIndexFromOld(kept, oldCount)) {
        Impl::sortAll(sorted, static_cast<std::size_t>(d.count));
        unwritten = d.rebuildTags(true, std::move(sorted));
    }
    d.first();
    if (unwritten) std::rethrow_exception(unwritten);
}

void Table::regenerateIndexes() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    const std::exception_ptr unwritten = d.rebuildTags(true);
    d.follow();
    if (unwritten) std::rethrow_exception(unwritten);
}

void Table::defineTags(const std::vector<TagDef>& tags) {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    d.requireExclusive("change its index");
    const std::vector<keys::Expr> exprs = parseTags(tags, d.layout.fields, d.path);
    std::vector<Impl::Tag> fresh;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        Impl::Tag t;
        t.def = tags[i];
        t.expr = exprs[i];
        fresh.push_back(std::move(t));
    }
    d.tags = std::move(fresh);
    d.rebuildTags(false);
    d.tagDefs = tags;
    d.activeTag = d.indexName.empty() ? -1 : d.findTag(d.indexName);
    if (!d.indexName.empty() && d.activeTag < 0) d.indexName.clear();
    const char flag = tags.empty() ? 0 : 1;
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    d.writeData(format::kMdxFlagOffset, &flag, 1);
    d.header[format::kMdxFlagOffset] = flag;
    d.layout.hasMdx = flag != 0;
    d.follow();
    if (tags.empty())
        io::removeFile(mdxPathFor(d.path));
    else
        d.writeMdx();
}

void Table::appendFrom(Table& from) {
    Impl& d = *d_;
    Impl& s = *from.d_;
    d.checkActive();
    s.checkActive();
    d.postPending();
    s.postPending();
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    // Every record is converted before anything is written: a value that does not fit stops the
    // whole copy with the target unchanged.
    std::vector<std::pair<int, int>> map;  // (target field, source field)
    for (std::size_t i = 0; i < d.layout.fields.size(); ++i) {
        const int j = from.fieldIndex(d.layout.fields[i].name);
        if (j < 0) continue;
        // A memo field of the target stays blank (no memo file comes along); a memo field cannot
        // give a value to any other.
        if (d.layout.fields[i].type == FieldType::Memo) continue;
        refuseMemo(s, j);
        map.emplace_back(static_cast<int>(i), j);
    }
    std::vector<char> added;
    std::int64_t n = 0;
    const State savedState = d.state;
    Impl::Place sp;
    for (bool more = s.firstVisible(sp, false); more; more = s.advance(sp, true) && s.settle(sp, true)) {
        const std::int64_t rec = sp.rec;
        d.buf.assign(d.recLen, ' ');
        d.state = State::Insert;
        struct Restore {
            Impl& d;
            Impl& s;
            State st;
            std::int64_t probe;
            ~Restore() {
                d.state = st;
                s.probe = probe;
            }
        } restore{d, s, savedState, s.probe};
        s.probe = rec;
        for (const auto& [ti, si] : map) {
            const FieldDef& tf = d.layout.fields[static_cast<std::size_t>(ti)];
            const FieldDef& sf = s.layout.fields[static_cast<std::size_t>(si)];
            const char* src = s.record(rec) + s.layout.offsets[static_cast<std::size_t>(si)];
            char* dst = d.buf.data() + d.layout.offsets[static_cast<std::size_t>(ti)];
            const bool sameKind = tf.type == sf.type && d.layout.rawTypes[static_cast<std::size_t>(ti)] ==
                                                            s.layout.rawTypes[static_cast<std::size_t>(si)];
            if (sameKind && tf.type == FieldType::Character && d.page == s.page) {
                const int w = std::min(tf.width, sf.width);
                std::memcpy(dst, src, static_cast<std::size_t>(w));
            } else if (sameKind && tf.type != FieldType::Character && tf.width == sf.width && tf.decimals == sf.decimals) {
                std::memcpy(dst, src, static_cast<std::size_t>(tf.width));
            } else if (isBlank(std::string_view(src, static_cast<std::size_t>(sf.width)))) {
                // stays blank
            } else {  // through the text: a number of other decimals is rounded by its digits as stored
                Field(*this, ti).setString(Field(from, si).asString());
            }
        }
        added.insert(added.end(), d.buf.begin(), d.buf.end());
        ++n;
    }
    d.buf.clear();
    if (n == 0) return;
    // As a post: the records in memory change only once the file has them and their count; a
    // failed write puts the file back.
    added.push_back(format::kEndMark);
    d.deletedCount();
    d.beginChange();
    const std::int64_t at = d.layout.headerLength + d.count * static_cast<std::int64_t>(d.recLen);
    const Impl::FileEnd end = d.saveEnd(at, added.size());
    try {
        d.writeData(at, added.data(), added.size());
        d.writeHeaderStamp(d.count + n);
    } catch (...) {
        d.restoreEnd(end);
        throw;
    }
    const std::int64_t firstNew = d.count;
    d.count += n;
    for (std::int64_t r = firstNew; r < d.count; ++r) {
        const char* row = added.data() + static_cast<std::size_t>(r - firstNew) * d.recLen;
        d.records.put(r, row);
        if (row[0] == '*') ++d.deleted;
        d.indexEntries(static_cast<std::uint32_t>(r + 1), nullptr, d.keysOf(row));
    }
    d.notify(Change::Reloaded);
    d.indexWritten();
    d.follow();
}

void Table::scanRecords(const std::function<void(Bookmark)>& each) {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    struct Guard {
        std::int64_t& p;
        std::int64_t old;
        ~Guard() { p = old; }
    } guard{d.probe, d.probe};
    for (std::int64_t r = 0; r < d.count; ++r) {
        if (d.isDeleted(r)) continue;
        d.probe = r;
        each(r + 1);
    }
}

std::vector<Table::Bookmark> Table::acceptedInOrder(std::vector<Bookmark> candidates) {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<Bookmark> kept;
    kept.reserve(candidates.size());
    for (const Bookmark b : candidates)
        if (b >= 1 && b <= d.count && !d.isDeleted(b - 1) && d.passes(b - 1)) kept.push_back(b);
    if (d.activeTag < 0) return kept;
    // The active tag's order: its keys compared as bytes, equal keys by record.
    const Impl::Tag& t = d.tags[static_cast<std::size_t>(d.activeTag)];
    const auto len = static_cast<std::size_t>(t.expr.length);
    std::vector<char> keys(kept.size() * len);
    for (std::size_t i = 0; i < kept.size(); ++i)
        keys::build(t.expr, d.record(kept[i] - 1), d.layout.offsets, d.layout.fields, keys.data() + i * len);
    std::vector<std::size_t> order(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::memcmp(keys.data() + a * len, keys.data() + b * len, len) < 0;
    });
    std::vector<Bookmark> sorted(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = kept[order[i]];
    return sorted;
}

void Table::setOnChange(std::function<void(Table&, Change, Bookmark)> listener) { d_->onChange = std::move(listener); }

void Table::setFileOps(std::shared_ptr<FileOps> ops) { d_->ops = std::move(ops); }

// ---------------------------------------------------------------------------------------------
// Field

namespace {

std::string_view rawOf(const Table::Impl& d, int i, const char* row) {
    const auto fi = static_cast<std::size_t>(i);
    return std::string_view(row + d.layout.offsets[fi], static_cast<std::size_t>(d.layout.fields[fi].width));
}

[[noreturn]] TAVRINO_DBF_COLD void badValue(const Table::Impl& d, const FieldDef& f, const std::string& what) {
    d.fail(ErrorKind::ValueDoesNotFit, what + " (field " + f.name + " of " + d.path + ").");
}

// A field of the current record to read: its definition and its bytes (a memo field refused).
struct Readable {
    const FieldDef& def;
    std::string_view raw;
};
inline Readable readable(const Table::Impl& d, int i) {
    const auto fi = static_cast<std::size_t>(i);
    const FieldDef& f = d.layout.fields[fi];
    if (f.type == FieldType::Memo) [[unlikely]]
        memoRefused(d, fi);
    return {f, std::string_view(d.row() + d.layout.offsets[fi], static_cast<std::size_t>(f.width))};
}

// A text field's bytes without trailing blanks and NULs, as UTF-8. Eight bytes are looked at a time:
// the blanks that fill the field, and whether any byte is past ASCII (the usual text is not, and
// is taken as it is).
inline std::string textOf(const Table::Impl& d, std::string_view raw) {
    const char* const p = raw.data();
    const auto word = [p](std::size_t at) { return le::get64(p + at); };  // the first byte low
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull, kLowBits = 0x7F7F7F7F7F7F7F7Full;
    std::size_t end = raw.size();
    std::uint64_t seen = 0;  // the bytes of the text or'ed together
    bool found = false;      // the last byte of the text
    while (!found && end >= 8) {
        const std::size_t at = end - 8;
        const std::uint64_t w = word(at);
        // The bytes that are neither blank nor NUL: nonzero once the blank's bit is cleared; the
        // high bit of each set here.
        const std::uint64_t x = w & ~0x2020202020202020ull;
        const std::uint64_t kept = (((x & kLowBits) + kLowBits) | x) & kHighBits;
        if (kept == 0) {
            end = at;
            continue;
        }
        found = true;
        end -= static_cast<std::size_t>(std::countl_zero(kept)) / 8;  // the blanks after the last kept byte
        seen = w;  // its bytes past the text are blanks and NULs, ASCII
        for (std::size_t k = 0; k < at; k += 8) seen |= word(k);
    }
    if (!found) {
        while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == '\0')) --end;
        for (std::size_t k = 0; k < end; ++k) seen |= static_cast<unsigned char>(p[k]);
    }
    if ((seen & kHighBits) == 0) [[likely]]
        return std::string(p, end);
    return d.text(raw.substr(0, end));
}

// A decimal text ([+-]digits[.digits]) rounded to `decimals` places by its digits, half away from
// zero, as the number field stores it: "2.675" -> "2.68", "-0.125" -> "-0.13", ".5" -> "0.5".
// nullopt for any other text (an exponent, letters).
std::optional<std::string> roundDecimal(std::string_view text, int decimals) {
    std::size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) negative = text[k++] == '-';
    std::string whole, fraction;
    bool point = false;
    for (; k < text.size(); ++k) {
        const char c = text[k];
        if (c >= '0' && c <= '9')
            (point ? fraction : whole) += c;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    const auto places = static_cast<std::size_t>(decimals);
    const bool up = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    std::string digits = whole + fraction;
    std::size_t wholeLength = whole.size();
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++wholeLength;
        } else {
            ++digits[i - 1];
        }
    }
    std::string w = digits.substr(0, wholeLength);
    w.erase(0, std::min(w.find_first_not_of('0'), w.size()));
    if (w.empty()) w = "0";
    std::string out = negative ? "-" + w : w;
    if (places > 0) out += "." + digits.substr(wholeLength);
    return out;
}

// The decimal a double stands for: the shortest text that reads back as the same double (0.125 is
// "0.125", 2.675 is "2.675" although the double lies a hair below it).
std::string decimalOf(double v) {
    char b[512];
    const auto [end, ec] = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
    if (ec != std::errc()) {
        std::snprintf(b, sizeof b, "%.17f", v);
        return b;
    }
    return std::string(b, end);
}

void writeNumberText(const Table::Impl& d, const FieldDef& f, char* dst, std::string text) {
    // "-0.00" is zero
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    // A number below one loses its leading zero when only so it fits, as dBase writes it: "-.5"
    if (static_cast<int>(text.size()) > f.width) {
        const std::size_t zero = text[0] == '-' ? 1 : 0;
        if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    }
    if (static_cast<int>(text.size()) > f.width)
        badValue(d, f, "The value " + text + " does not fit in " + std::to_string(f.width) + " characters");
    std::memset(dst, ' ', static_cast<std::size_t>(f.width));
    std::memcpy(dst + (f.width - static_cast<int>(text.size())), text.data(), text.size());
}

}  // namespace

const FieldDef& Field::def() const { return t_->d_->layout.fields[static_cast<std::size_t>(i_)]; }

std::string Field::asString() const {
    const Table::Impl& d = *t_->d_;
    const auto [f, raw] = readable(d, i_);
    if (f.type == FieldType::Character) [[likely]]
        return textOf(d, raw);
    switch (f.type) {
        case FieldType::Numeric:
        case FieldType::Float: return trimBoth(raw);
        case FieldType::Date: {
            const auto date = keys::dateOf(raw);
            if (!date) return d.text(trimBoth(raw));
            return date->isEmpty() ? std::string() : date->toString();
        }
        case FieldType::Logical: {
            const char c = raw[0];
            if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return "True";
            if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return "False";
            return "";
        }
        default: return textOf(d, raw);
    }
}

double Field::asFloat() const {
    const Table::Impl& d = *t_->d_;
    const auto [f, raw] = readable(d, i_);
    switch (f.type) {
        case FieldType::Logical: return asBoolean() ? 1.0 : 0.0;
        case FieldType::Date: badValue(d, f, "A date is not a number");
        default: break;
    }
    const auto v = keys::parseNumber(raw);
    if (!v) [[unlikely]]
        badValue(d, f, "\"" + d.text(trimBoth(raw)) + "\" is not a number");
    return *v;
}

std::int64_t Field::asInteger() const {
    const double v = asFloat();
    if (!(std::fabs(v) < 9.2e18)) badValue(*t_->d_, def(), "The number is too large for an integer");
    return std::llround(v);
}

core::Amount Field::asAmount() const {
    const Table::Impl& d = *t_->d_;
    const auto [f, raw] = readable(d, i_);
    if (f.type != FieldType::Logical && f.type != FieldType::Date) {
        if (const auto plain = keys::plainAmount(raw)) [[likely]]
            return *plain;
        // Other texts as the amount parser reads them (commas and parentheses aside), else as a
        // number rounded once to an amount.
        const std::string t = trimBoth(raw);
        core::Amount a;
        if (t.find_first_of(",()") == std::string::npos && core::Amount::parse(t, a)) return a;
    }
    const double v = asFloat();
    if (!(std::fabs(v) < 9.2e14)) badValue(d, f, "The number is too large for an amount");
    return core::Amount::fromDouble(v);
}

core::Date Field::asDate() const {
    const Table::Impl& d = *t_->d_;
    const auto [f, raw] = readable(d, i_);
    if (f.type == FieldType::Date) [[likely]] {  // a blank field reads as the empty date
        const auto date = keys::dateOf(raw);
        if (!date) [[unlikely]]
            badValue(d, f, "\"" + d.text(trimBoth(raw)) + "\" is not a date");
        return *date;
    }
    if (isBlank(raw)) return core::Date();
    if (f.type == FieldType::Character) {
        const auto date = core::Date::parse(d.text(trimBoth(raw)));
        if (!date) badValue(d, f, "\"" + d.text(trimBoth(raw)) + "\" is not a date");
        return *date;
    }
    badValue(d, f, "The field is not a date");
}

bool Field::asBoolean() const {
    const Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const std::string_view raw = rawOf(d, i_, d.row());
    switch (def().type) {
        case FieldType::Logical: {
            const char c = raw[0];
            return c == 'T' || c == 't' || c == 'Y' || c == 'y';
        }
        case FieldType::Numeric:
        case FieldType::Float: return asFloat() != 0.0;
        default: {
            bool b = false;
            return parseBool(d.text(trimBoth(raw)), b) && b;
        }
    }
}

bool Field::isNull() const {
    const Table::Impl& d = *t_->d_;
    return isBlank(rawOf(d, i_, d.row()));
}

void Field::clear() {
    Table::Impl& d = *t_->d_;
    char* row = d.writableRow();
    std::memset(row + d.layout.offsets[static_cast<std::size_t>(i_)], ' ', static_cast<std::size_t>(def().width));
}

void Field::setString(const std::string& v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    char* dst = d.writableRow() + d.layout.offsets[static_cast<std::size_t>(i_)];
    switch (f.type) {
        case FieldType::Numeric:
        case FieldType::Float: {
            const std::string t = trimBoth(v);
            if (t.empty()) {
                clear();
                return;
            }
            // Rounded by the digits as written; a text with an exponent by the number it reads as.
            if (const auto rounded = roundDecimal(t, f.decimals)) {
                writeNumberText(d, f, dst, *rounded);
                return;
            }
            const auto n = keys::parseNumber(t);
            if (!n) badValue(d, f, "\"" + v + "\" is not a number");
            setFloat(*n);
            return;
        }
        case FieldType::Date: {
            const std::string t = trimBoth(v);
            if (t.empty()) {
                clear();
                return;
            }
            auto date = core::Date::parse(t);
            if (!date && t.size() == 8) date = core::Date::fromDbf(t);
            if (!date) badValue(d, f, "\"" + v + "\" is not a date");
            setDate(*date);
            return;
        }
        case FieldType::Logical: {
            if (trimBoth(v).empty()) {
                clear();
                return;
            }
            bool b = false;
            if (!parseBool(v, b)) badValue(d, f, "\"" + v + "\" is not True or False");
            setBoolean(b);
            return;
        }
        default: break;
    }
    const char raw = d.layout.rawTypes[static_cast<std::size_t>(i_)];
    if (raw != 'C') badValue(d, f, std::string("A field of type ") + raw + " cannot be written");
    std::string bytes = d.bytesOf(v);
    if (static_cast<int>(bytes.size()) > f.width) bytes.resize(static_cast<std::size_t>(f.width));
    std::memset(dst, ' ', static_cast<std::size_t>(f.width));
    std::memcpy(dst, bytes.data(), bytes.size());
}

void Field::setFloat(double v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    switch (f.type) {
        case FieldType::Numeric:
        case FieldType::Float: {
            if (!std::isfinite(v)) badValue(d, f, "The value is not a finite number");
            writeNumberText(d, f, d.writableRow() + d.layout.offsets[static_cast<std::size_t>(i_)],
                            *roundDecimal(decimalOf(v), f.decimals));
            return;
        }
        case FieldType::Logical: setBoolean(v != 0.0); return;
        case FieldType::Date: badValue(d, f, "A number cannot be stored in a date field");
        default: setString(numberText(v)); return;
    }
}

void Field::setInteger(std::int64_t v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    switch (f.type) {
        case FieldType::Numeric:
        case FieldType::Float: {
            std::string text = std::to_string(v);
            if (f.decimals > 0) text += "." + std::string(static_cast<std::size_t>(f.decimals), '0');
            writeNumberText(d, f, d.writableRow() + d.layout.offsets[static_cast<std::size_t>(i_)], text);
            return;
        }
        case FieldType::Logical: setBoolean(v != 0); return;
        case FieldType::Date: badValue(d, f, "A number cannot be stored in a date field");
        default: setString(std::to_string(v)); return;
    }
}

void Field::setAmount(core::Amount v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    switch (f.type) {
        case FieldType::Numeric:
        case FieldType::Float:
            writeNumberText(d, f, d.writableRow() + d.layout.offsets[static_cast<std::size_t>(i_)],
                            formatAmount(v, f.decimals));
            return;
        case FieldType::Character: setString(v.toString()); return;
        default: badValue(d, f, "An amount cannot be stored in this field");
    }
}

void Field::setDate(core::Date v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    if (f.type == FieldType::Date) {
        // The field holds four digits of year.
        if (!v.isEmpty() && (v.year() < 1 || v.year() > 9999))
            badValue(d, f, "The date " + v.toString() + " is outside the years 0001 to 9999");
        const std::string t = v.toDbf();
        std::memcpy(d.writableRow() + d.layout.offsets[static_cast<std::size_t>(i_)], t.data(), 8);
        return;
    }
    if (f.type == FieldType::Character) {
        setString(v.toString());
        return;
    }
    badValue(d, f, "A date cannot be stored in this field");
}

void Field::setBoolean(bool v) {
    Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const FieldDef& f = def();
    switch (f.type) {
        case FieldType::Logical:
            d.writableRow()[d.layout.offsets[static_cast<std::size_t>(i_)]] = v ? 'T' : 'F';
            return;
        case FieldType::Numeric:
        case FieldType::Float: setInteger(v ? 1 : 0); return;
        case FieldType::Character: setString(v ? "T" : "F"); return;
        default: badValue(d, f, "A logical value cannot be stored in this field");
    }
}

}  // namespace dbf
