#include "platform/dbf/Dbf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/dbf/CodePage.h"
#include "platform/dbf/Cp1252.h"
#include "platform/dbf/File.h"
#include "platform/dbf/FilterText.h"
#include "platform/dbf/Format.h"
#include "platform/dbf/Keys.h"
#include "platform/dbf/Mdx.h"
#include "platform/dbf/Order.h"
#include "platform/shell/Files.h"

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
void replaceWhole(const std::string& path, const std::vector<char>& bytes, Table::FileOps* ops) {
    files::Rename rename;
    if (ops) rename = [ops](const std::string& from, const std::string& to) { ops->rename(from, to); };
    asEngineError([&] { files::replaceWhole(path, {{bytes.data(), bytes.size()}}, rename); });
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

std::vector<FieldDef> readFieldDefs(const std::string& dbfPath) {
    std::vector<char> bytes;
    if (!io::exists(dbfPath)) throw Error(ErrorKind::NotFound, dbfPath, "Table " + dbfPath + " does not exist.");
    if (!io::readFile(dbfPath, bytes)) throw Error(ErrorKind::Io, dbfPath, "Reading " + dbfPath + " failed.");
    return format::parse(bytes, dbfPath).fields;
}

namespace {

std::vector<char> buildMdxBytes(const std::string& dbfPath, const std::vector<TagDef>& defs,
                                const std::vector<keys::Expr>& exprs,
                                const std::vector<std::vector<char>>& fileKeys,
                                const std::vector<std::vector<std::uint32_t>>& recNos) {
    std::vector<mdx::TagIn> in;
    for (std::size_t t = 0; t < defs.size(); ++t) {
        mdx::TagIn tag;
        tag.name = upperAscii(defs[t].name);
        tag.expression = defs[t].expression;
        tag.keyType = exprs[t].type;
        tag.keyLength = exprs[t].fileLength;
        tag.fieldKey = exprs[t].parts.size() == 1 && !exprs[t].parts[0].upper;
        tag.keys = fileKeys[t].data();
        tag.recNos = recNos[t].data();
        tag.count = recNos[t].size();
        in.push_back(tag);
    }
    return mdx::build(upperAscii(stemOf(dbfPath)), in);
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
    std::vector<std::vector<char>> fileKeys(def.tags.size());
    std::vector<std::vector<std::uint32_t>> recNos(def.tags.size());
    replaceWhole(mdxPath, buildMdxBytes(dbfPath, def.tags, exprs, fileKeys, recNos), nullptr);
}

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

// ---------------------------------------------------------------------------------------------
// Table

struct Table::Impl {
    Table* self = nullptr;
    // configuration
    std::string databaseName;
    std::string tableName;
    std::string indexName;
    bool exclusive = true;
    std::shared_ptr<const Aliases> aliases;
    std::shared_ptr<FileOps> ops;
    std::function<bool(Table&)> onFilter;
    std::string filterText;
    filter::Program filterProgram;
    bool filtered = false;

    // the open table
    bool active = false;
    std::string path;
    io::File file;
    std::vector<char> header;  // the header bytes as read (descriptors and terminator)
    format::Layout layout;
    detail::Bytes data;        // every record, flag byte first
    std::int64_t count = 0;
    std::int64_t deleted = 0;
    std::size_t recLen = 0;
    codepage::CodePage page = codepage::CodePage::Windows1252;
    std::optional<RecordCountMismatch> mismatch;  // found at open, until the header is corrected

    struct Tag {
        TagDef def;
        keys::Expr expr;
        std::vector<char> keys;             // expr.length bytes per record, by record
        detail::OrderList order;            // record indexes in key order, ties by record
    };
    std::vector<Tag> tags;
    std::vector<TagDef> tagDefs;
    int activeTag = -1;
    bool indexDirty = false;

    // the cursor
    std::int64_t pos = -1;  // position in the active order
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
    void checkActive() const {
        if (!active) throw Error(ErrorKind::NotOpen, tableName, "Table " + tableName + " is not open.");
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
    const char* record(std::int64_t rec) const { return data.data() + static_cast<std::size_t>(rec) * recLen; }
    char* record(std::int64_t rec) { return data.data() + static_cast<std::size_t>(rec) * recLen; }
    bool isDeleted(std::int64_t rec) const { return *record(rec) == '*'; }
    std::int64_t recAt(std::int64_t p) const {
        return activeTag < 0 ? p : static_cast<std::int64_t>(tags[static_cast<std::size_t>(activeTag)].order.at(static_cast<std::size_t>(p)));
    }
    const char* keyOf(const Tag& t, std::uint32_t rec) const {
        return t.keys.data() + static_cast<std::size_t>(rec) * static_cast<std::size_t>(t.expr.length);
    }
    // Position of (key, rec) in a tag's order: the first entry not less than it.
    std::size_t lowerPos(const Tag& t, const char* key, std::uint32_t rec) const {
        const auto len = static_cast<std::size_t>(t.expr.length);
        return t.order.lowerBound([&](std::uint32_t a) {
            const int c = std::memcmp(keyOf(t, a), key, len);
            return c < 0 || (c == 0 && a < rec);
        });
    }
    std::int64_t posOf(std::int64_t rec) const {
        if (activeTag < 0) return rec;
        const Tag& t = tags[static_cast<std::size_t>(activeTag)];
        const auto r = static_cast<std::uint32_t>(rec);
        return static_cast<std::int64_t>(lowerPos(t, keyOf(t, r), r));
    }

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
    std::int64_t scanForward(std::int64_t from) {
        for (std::int64_t p = std::max<std::int64_t>(from, 0); p < count; ++p)
            if (visible(recAt(p))) return p;
        return -1;
    }
    std::int64_t scanBackward(std::int64_t from) {
        for (std::int64_t p = std::min(from, count - 1); p >= 0; --p)
            if (visible(recAt(p))) return p;
        return -1;
    }
    void setEmpty() {
        pos = cur = -1;
        eof = bof = true;
    }
    void moveTo(std::int64_t p) {
        pos = p;
        cur = recAt(p);
    }

    const char* row() const {
        if (probe >= 0) return record(probe);
        if (state == State::Edit || state == State::Insert) return buf.data();
        if (!active) throw Error(ErrorKind::NotOpen, tableName, "Table " + tableName + " is not open.");
        if (cur < 0) fail(ErrorKind::NoRecord, "Table " + path + " has no current record.");
        return record(cur);
    }
    char* writableRow() {
        if (probe >= 0 || (state != State::Edit && state != State::Insert))
            fail(ErrorKind::WrongState, "Table " + path + " is not being edited.");
        return buf.data();
    }

    void buildKeys(Tag& t) {
        const auto len = static_cast<std::size_t>(t.expr.length);
        t.keys.assign(static_cast<std::size_t>(count) * len, '\0');
        for (std::int64_t r = 0; r < count; ++r)
            keys::build(t.expr, record(r) + 0, layout.offsets, layout.fields, t.keys.data() + static_cast<std::size_t>(r) * len);
    }
    void sortTag(Tag& t) {
        std::vector<std::uint32_t> all(static_cast<std::size_t>(count));
        for (std::size_t r = 0; r < all.size(); ++r) all[r] = static_cast<std::uint32_t>(r);
        const auto len = static_cast<std::size_t>(t.expr.length);
        std::stable_sort(all.begin(), all.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::memcmp(keyOf(t, a), keyOf(t, b), len) < 0;
        });
        t.order.assign(all);
    }
    void rebuildTags() {
        for (Tag& t : tags) {
            buildKeys(t);
            sortTag(t);
        }
    }

    std::string mdxPathForWrite() const {
        const std::string existing = mdxPathFor(path);
        if (io::exists(existing)) return existing;
        return (io::nativePath(folderOf(path)) / io::nativePath(stemOf(path) + ".mdx")).string();
    }
    void writeMdx() {
        if (tags.empty()) {
            indexDirty = false;
            return;
        }
        indexDirty = true;  // stays so when the write fails: flush and close try again
        std::vector<TagDef> defs;
        std::vector<keys::Expr> exprs;
        std::vector<std::vector<char>> fileKeys;
        std::vector<std::vector<std::uint32_t>> recNos;
        for (const Tag& t : tags) {
            defs.push_back(t.def);
            exprs.push_back(t.expr);
            std::vector<char> fk(t.order.size() * static_cast<std::size_t>(t.expr.fileLength));
            std::vector<std::uint32_t> rn(t.order.size());
            t.order.forEach([&](std::size_t i, std::uint32_t r) {
                rn[i] = r + 1;
                keys::toFileKey(t.expr, keyOf(t, r), fk.data() + i * static_cast<std::size_t>(t.expr.fileLength));
            });
            fileKeys.push_back(std::move(fk));
            recNos.push_back(std::move(rn));
        }
        replaceWhole(mdxPathForWrite(), buildMdxBytes(path, defs, exprs, fileKeys, recNos), ops.get());
        indexDirty = false;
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

    // The keys of a record on every tag, before the record is taken into the table.
    std::vector<std::vector<char>> keysOf(const char* row) const {
        std::vector<std::vector<char>> out;
        out.reserve(tags.size());
        for (const Tag& t : tags) {
            out.emplace_back(static_cast<std::size_t>(t.expr.length));
            keys::build(t.expr, row, layout.offsets, layout.fields, out.back().data());
        }
        return out;
    }

    // Reads the .mdx and checks it against the records; fills `tags`.
    void loadIndex(bool useIndex) {
        tags.clear();
        const std::string mdxPath = mdxPathFor(path);
        if (!layout.hasMdx) return;
        if (!io::exists(mdxPath)) {
            if (!useIndex) return;
            fail(ErrorKind::IndexMissing, "The index file " + mdxPath + " of table " + path + " is missing.");
        }
        std::vector<char> bytes;
        std::vector<mdx::TagOut> read;
        std::string why;
        const bool ok = io::readFile(mdxPath, bytes) && mdx::read(bytes, useIndex, read, why);
        if (!ok) {
            if (!useIndex) return;
            fail(ErrorKind::IndexDamaged, "The index file " + mdxPath + " is damaged: " + why + ".");
        }
        for (mdx::TagOut& in : read) {
            auto e = keys::parse(in.expression, layout.fields, why);
            if (!e) {
                if (!useIndex) continue;
                fail(ErrorKind::IndexDamaged, "The index file " + mdxPath + " is damaged: the key of tag " + in.name +
                                                  " cannot be used (" + why + ").");
            }
            Tag t;
            t.def = {in.name, in.expression};
            t.expr = *e;
            buildKeys(t);
            if (useIndex && !adoptOrder(t, in)) {
                fail(ErrorKind::IndexOutOfDate,
                     "The index file " + mdxPath + " is out of date: tag " + in.name + " does not match the records of " + path + ".");
            }
            if (!useIndex) sortTag(t);
            tags.push_back(std::move(t));
        }
    }

    // Takes a tag's order from the file when its entries are exactly the records' keys; false when
    // they are not.
    bool adoptOrder(Tag& t, const mdx::TagOut& in) {
        if (in.keyType != t.expr.type || in.keyLength != t.expr.fileLength) return false;
        if (static_cast<std::int64_t>(in.recNos.size()) != count) return false;
        const auto len = static_cast<std::size_t>(t.expr.length);
        const auto flen = static_cast<std::size_t>(in.keyLength);
        std::vector<char> seen(static_cast<std::size_t>(count), 0);
        std::vector<char> mem(len);
        std::vector<std::uint32_t> order(static_cast<std::size_t>(count));
        bool tiesInRecordOrder = true;
        for (std::size_t i = 0; i < in.recNos.size(); ++i) {
            const std::uint32_t rn = in.recNos[i];
            if (rn < 1 || rn > count || seen[rn - 1]) return false;
            seen[rn - 1] = 1;
            if (!keys::fromFileKey(t.expr, in.keys.data() + i * flen, mem.data())) return false;
            if (std::memcmp(mem.data(), keyOf(t, rn - 1), len) != 0) return false;
            order[i] = rn - 1;
            if (i > 0) {
                const int c = std::memcmp(keyOf(t, order[i - 1]), keyOf(t, rn - 1), len);
                if (c > 0) return false;
                if (c == 0 && order[i - 1] > rn - 1) tiesInRecordOrder = false;
            }
        }
        if (tiesInRecordOrder)
            t.order.assign(order);
        else
            sortTag(t);
        return true;
    }

    void openTable(bool useIndex) {
        if (active) return;
        path = pathForConfig();
        try {
            file.open(path);
            if (!file.lock(exclusive))
                fail(ErrorKind::InUse, "Table " + path + " is in use by another program.");
            // The header first, then the records straight into the record buffer.
            const std::uint64_t fileSize = file.size();
            std::vector<char> head(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, 32)));
            file.readAt(0, head.data(), head.size());
            if (head.size() >= 12) {
                const std::size_t declared = static_cast<unsigned char>(head[8]) | static_cast<std::size_t>(static_cast<unsigned char>(head[9])) << 8;
                if (declared > head.size() && declared <= fileSize) {
                    head.resize(declared);
                    file.readAt(32, head.data() + 32, declared - 32);
                }
            }
            layout = format::parse(head, fileSize, path);
            page = *codepage::fromLanguageByte(layout.language);
            recLen = static_cast<std::size_t>(layout.recordLength);
            header.assign(head.begin(), head.begin() + layout.headerLength);
            // The records are those the file holds, whatever the header counts: a program stopped
            // between writing a record and its count, or a file cut short, loses nothing more.
            // Whole records beyond the header's count are taken while they start with a deletion flag.
            count = static_cast<std::int64_t>(std::min<std::uint64_t>(format::wholeRecords(layout, fileSize), 0xFFFFFFFEULL));
            data.resize(static_cast<std::size_t>(count) * recLen);
            file.readAt(layout.headerLength, data.data(), data.size());
            for (std::int64_t r = layout.count; r < count; ++r)
                if (*record(r) != ' ' && *record(r) != '*') {
                    count = r;
                    data.resize(static_cast<std::size_t>(count) * recLen);
                    break;
                }
            mismatch.reset();
            if (count != static_cast<std::int64_t>(layout.count))
                mismatch = RecordCountMismatch{static_cast<std::int64_t>(layout.count), count};
            if (file.writable()) removeLeftovers();
            deleted = 0;
            for (std::int64_t r = 0; r < count; ++r)
                if (isDeleted(r)) ++deleted;
            indexDirty = false;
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
            file.close();
            tags.clear();
            data.release();
            header.clear();
            throw;
        }
        active = true;
        state = State::Browse;
        buf.clear();
        probe = -1;
        first();
    }

    // The new files of a rewrite that a stopped program left behind: with the table locked for us
    // no rewrite of it is under way, so they are nobody's.
    void removeLeftovers() const {
        const std::string folder = folderOf(path);
        io::removeFile(resolveFile(folder, io::nativePath(path).filename().string() + ".new"));
        io::removeFile(resolveFile(folder, stemOf(path) + ".mdx.new"));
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
        const std::int64_t p = atLast ? scanBackward(count - 1) : scanForward(0);
        if (p < 0) {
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
        const std::int64_t p = forward ? scanForward(pos + 1) : scanBackward(pos - 1);
        if (p < 0) {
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

    void removeFromTag(Tag& t, std::uint32_t rec) {
        const std::size_t p = lowerPos(t, keyOf(t, rec), rec);
        if (p < t.order.size() && t.order.at(p) == rec) t.order.erase(p);
    }
    void insertIntoTag(Tag& t, std::uint32_t rec) {
        const std::size_t p = lowerPos(t, keyOf(t, rec), rec);
        t.order.insert(p, rec);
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
            data.reserve(data.size() + recLen);
            for (Tag& t : tags) {  // room made before the writes, growing as the vector would
                const std::size_t need = t.keys.size() + static_cast<std::size_t>(t.expr.length);
                if (need > t.keys.capacity()) t.keys.reserve(std::max(need, 2 * t.keys.capacity()));
            }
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
            data.append(buf.data(), recLen);
            ++count;
            for (std::size_t i = 0; i < tags.size(); ++i) {
                Tag& t = tags[i];
                t.keys.insert(t.keys.end(), newKeys[i].begin(), newKeys[i].end());
                insertIntoTag(t, rec);
                indexDirty = true;
            }
            cur = rec;
        } else {
            const auto rec = static_cast<std::uint32_t>(cur);
            if (std::memcmp(buf.data(), record(rec), recLen) != 0) {
                const std::vector<std::vector<char>> newKeys = keysOf(buf.data());
                const std::int64_t at = layout.headerLength + static_cast<std::int64_t>(rec) * static_cast<std::int64_t>(recLen);
                // The header first: a new date over a record left as it was harms nothing, so when
                // either write fails the record is unchanged everywhere and a retry posts it.
                writeHeaderStamp(count);
                try {
                    writeData(at, buf.data(), recLen);
                } catch (...) {
                    try {
                        file.writeAt(at, record(rec), recLen);  // a part-written record put back
                    } catch (...) {
                    }
                    throw;
                }
                std::memcpy(record(rec), buf.data(), recLen);
                for (std::size_t i = 0; i < tags.size(); ++i) {
                    Tag& t = tags[i];
                    const auto len = static_cast<std::size_t>(t.expr.length);
                    if (std::memcmp(newKeys[i].data(), keyOf(t, rec), len) == 0) continue;
                    removeFromTag(t, rec);
                    std::memcpy(t.keys.data() + static_cast<std::size_t>(rec) * len, newKeys[i].data(), len);
                    insertIntoTag(t, rec);
                    indexDirty = true;
                }
            }
        }
        state = State::Browse;
        buf.clear();
        pos = posOf(cur);
        eof = bof = false;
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
        keepPermissions(tmp, path);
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
        data = std::move(records);
        count = newCount;
        deleted = 0;
        for (std::int64_t r = 0; r < count; ++r)
            if (isDeleted(r)) ++deleted;
    }

    void requireExclusive(const char* what) {
        if (!exclusive) fail(ErrorKind::InUse, std::string("Table ") + path + " must be open exclusively to " + what + ".");
    }
};

namespace {
// A memo, binary or general field holds a block number of another file, never a value: reading it
// as text would hand out digits as if they were the note.
void refuseMemo(const Table::Impl& d, int i) {
    const auto fi = static_cast<std::size_t>(i);
    const FieldDef& f = d.layout.fields[fi];
    if (f.type != FieldType::Memo) return;
    d.fail(ErrorKind::MemoField, "The field " + f.name + " of " + d.path + " is a memo, binary or general field (type " +
                                     std::string(1, d.layout.rawTypes[fi]) + "), which this program does not read.");
}

}  // namespace

Table::Table() : d_(std::make_unique<Impl>()) { d_->self = this; }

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
    if (d.cur >= 0) d.pos = d.posOf(d.cur);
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
        if (d.indexDirty) d.writeMdx();
    } catch (...) {
        failure = std::current_exception();
    }
    d.file.close();
    d.active = false;
    d.state = State::Inactive;
    d.data.release();
    d.tags.clear();
    d.tagDefs.clear();
    d.activeTag = -1;
    d.setEmpty();
    if (failure) std::rethrow_exception(failure);
}

void Table::flush() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    if (d.file.writable()) d.file.sync();
    if (d.indexDirty) d.writeMdx();
}

const std::vector<FieldDef>& Table::fieldDefs() const {
    d_->checkActive();
    return d_->layout.fields;
}

int Table::fieldIndex(const std::string& name) const {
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

Field Table::field(const std::string& name) {
    d_->checkActive();
    const int i = fieldIndex(name);
    if (i < 0) d_->fail(ErrorKind::UnknownField, "Table " + d_->path + " has no field " + name + ".");
    return Field(*this, i);
}

Field Table::field(int index) {
    d_->checkActive();
    if (index < 0 || index >= static_cast<int>(d_->layout.fields.size()))
        d_->fail(ErrorKind::UnknownField, "Table " + d_->path + " has no field number " + std::to_string(index) + ".");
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
    return d_->scanForward(0) < 0;
}
std::int64_t Table::recNo() const {
    if (d_->active && d_->probe >= 0) return d_->probe + 1;  // asked by the filter callback
    if (!d_->active || d_->state == State::Insert || d_->cur < 0) return 0;
    return d_->cur + 1;
}
std::int64_t Table::recordCount() const {
    Impl& d = *d_;
    if (!d.active) return 0;
    if (!d.filtered) return d.count - d.deleted;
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
    d.cur = b - 1;
    d.pos = d.posOf(d.cur);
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
// Finds the first position whose key starts at or after `key` (compared over the key's length).
std::int64_t seek(Table::Impl& d, const std::string& key) {
    if (d.activeTag < 0) d.fail(ErrorKind::WrongState, "Table " + d.path + " has no active index to search.");
    const auto& t = d.tags[static_cast<std::size_t>(d.activeTag)];
    const std::size_t n = key.size();
    return static_cast<std::int64_t>(t.order.lowerBound([&](std::uint32_t a) { return std::memcmp(d.keyOf(t, a), key.data(), n) < 0; }));
}

bool findKeyBytes(Table::Impl& d, const std::string& key) {
    std::int64_t p = seek(d, key);
    const auto& t = d.tags[static_cast<std::size_t>(d.activeTag)];
    for (; p < d.count; ++p) {
        const std::uint32_t rec = t.order.at(static_cast<std::size_t>(p));
        if (std::memcmp(d.keyOf(t, rec), key.data(), key.size()) != 0) return false;
        if (d.visible(rec)) {
            d.moveTo(p);
            d.eof = d.bof = false;
            return true;
        }
    }
    return false;
}

void findNearestBytes(Table::Impl& d, const std::string& key) {
    const std::int64_t p = d.scanForward(seek(d, key));
    if (p >= 0) {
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
    for (std::int64_t p = d.scanForward(0); p >= 0; p = d.scanForward(p + 1)) {
        const char* rec = d.record(d.recAt(p));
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
    d.writeHeaderStamp(d.count);  // first: a new date over an undeleted record harms nothing
    d.writeData(d.layout.headerLength + d.cur * static_cast<std::int64_t>(d.recLen), &flag, 1);
    *d.record(d.cur) = '*';
    ++d.deleted;
    const std::int64_t p = d.scanForward(d.pos + 1);
    if (p >= 0) {
        d.moveTo(p);
        d.eof = d.bof = false;
        return;
    }
    const std::int64_t q = d.scanBackward(d.pos - 1);
    if (q < 0) {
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
    for (auto& t : d.tags) {
        t.keys.clear();
        t.order.clear();
    }
    d.writeMdx();
}

void Table::pack() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    d.requireExclusive("pack it");
    detail::Bytes kept;
    kept.reserve(static_cast<std::size_t>(d.count - d.deleted) * d.recLen);
    for (std::int64_t r = 0; r < d.count; ++r)
        if (!d.isDeleted(r)) kept.append(d.record(r), d.recLen);
    const std::int64_t n = d.count - d.deleted;
    d.rewrite(std::move(kept), n);
    // The data file is replaced: the cursor and the tags follow it whatever becomes of the index
    // file, which stays to be written at the flush or the close when it cannot be now.
    d.setEmpty();
    d.indexDirty = !d.tags.empty();
    d.rebuildTags();
    d.first();
    d.writeMdx();
}

void Table::regenerateIndexes() {
    Impl& d = *d_;
    d.checkActive();
    d.postPending();
    d.rebuildTags();
    if (d.cur >= 0) d.pos = d.posOf(d.cur);
    d.writeMdx();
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
    d.rebuildTags();
    d.tagDefs = tags;
    d.activeTag = d.indexName.empty() ? -1 : d.findTag(d.indexName);
    if (!d.indexName.empty() && d.activeTag < 0) d.indexName.clear();
    const char flag = tags.empty() ? 0 : 1;
    if (!d.file.writable()) d.fail(ErrorKind::Io, "Table " + d.path + " is read-only.");
    d.writeData(format::kMdxFlagOffset, &flag, 1);
    d.header[format::kMdxFlagOffset] = flag;
    d.layout.hasMdx = flag != 0;
    if (d.cur >= 0) d.pos = d.posOf(d.cur);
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
    for (std::int64_t p = s.scanForward(0); p >= 0; p = s.scanForward(p + 1)) {
        const std::int64_t rec = s.recAt(p);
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
    const std::size_t length = added.size();
    added.push_back(format::kEndMark);
    d.data.reserve(d.data.size() + length);
    const std::int64_t at = d.layout.headerLength + d.count * static_cast<std::int64_t>(d.recLen);
    const Impl::FileEnd end = d.saveEnd(at, added.size());
    try {
        d.writeData(at, added.data(), added.size());
        d.writeHeaderStamp(d.count + n);
    } catch (...) {
        d.restoreEnd(end);
        throw;
    }
    d.data.append(added.data(), length);
    d.count += n;
    for (std::int64_t r = d.count - n; r < d.count; ++r)
        if (d.isDeleted(r)) ++d.deleted;
    if (!d.tags.empty()) {
        d.rebuildTags();
        d.indexDirty = true;
    }
    if (d.cur >= 0) d.pos = d.posOf(d.cur);
}

void Table::setFileOps(std::shared_ptr<FileOps> ops) { d_->ops = std::move(ops); }

// ---------------------------------------------------------------------------------------------
// Field

namespace {

std::string_view rawOf(const Table::Impl& d, int i, const char* row) {
    const auto fi = static_cast<std::size_t>(i);
    return std::string_view(row + d.layout.offsets[fi], static_cast<std::size_t>(d.layout.fields[fi].width));
}

[[noreturn]] void badValue(const Table::Impl& d, const FieldDef& f, const std::string& what) {
    d.fail(ErrorKind::ValueDoesNotFit, what + " (field " + f.name + " of " + d.path + ").");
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
    refuseMemo(d, i_);
    const std::string_view raw = rawOf(d, i_, d.row());
    switch (def().type) {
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
        default: return d.text(trimRight(raw));
    }
}

double Field::asFloat() const {
    const Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const std::string_view raw = rawOf(d, i_, d.row());
    switch (def().type) {
        case FieldType::Logical: return asBoolean() ? 1.0 : 0.0;
        case FieldType::Date: badValue(d, def(), "A date is not a number");
        default: break;
    }
    const auto v = keys::parseNumber(raw);
    if (!v) badValue(d, def(), "\"" + d.text(trimBoth(raw)) + "\" is not a number");
    return *v;
}

std::int64_t Field::asInteger() const {
    const double v = asFloat();
    if (!(std::fabs(v) < 9.2e18)) badValue(*t_->d_, def(), "The number is too large for an integer");
    return std::llround(v);
}

core::Amount Field::asAmount() const {
    const Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const std::string_view raw = rawOf(d, i_, d.row());
    if (def().type != FieldType::Logical && def().type != FieldType::Date) {
        const std::string t = trimBoth(raw);
        if (t.empty()) return core::Amount();
        core::Amount a;
        if (t.find_first_of(",()") == std::string::npos && core::Amount::parse(t, a)) return a;
    }
    const double v = asFloat();
    if (!(std::fabs(v) < 9.2e14)) badValue(d, def(), "The number is too large for an amount");
    return core::Amount::fromDouble(v);
}

core::Date Field::asDate() const {
    const Table::Impl& d = *t_->d_;
    refuseMemo(d, i_);
    const std::string_view raw = rawOf(d, i_, d.row());
    if (isBlank(raw)) return core::Date();
    if (def().type == FieldType::Date) {
        const auto date = keys::dateOf(raw);
        if (!date) badValue(d, def(), "\"" + d.text(trimBoth(raw)) + "\" is not a date");
        return *date;
    }
    if (def().type == FieldType::Character) {
        const auto date = core::Date::parse(d.text(trimBoth(raw)));
        if (!date) badValue(d, def(), "\"" + d.text(trimBoth(raw)) + "\" is not a date");
        return *date;
    }
    badValue(d, def(), "The field is not a date");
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
