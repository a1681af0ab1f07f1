/*
 * Sorts trouble with a table's index into a state and repairs what it finds: the index is rebuilt
 * from the declared tags, and a header count that disagrees with the file is corrected.
 * openRepaired starts with openIfInStep and returns at once only when the index is in step and the
 * count agrees. Otherwise the table is opened exclusively without its index, packed, closed and
 * opened again under its own settings. Both functions change the caller's Table configuration on
 * the way and put it back, also when an error passes through.
 */
#include "platform/dbf/Repair.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "core/Date.h"
#include "platform/dbf/File.h"

namespace dbf {
namespace {

// A tag as compared: name and expression in capitals, without blanks.
std::string tagKey(const TagDef& t) {
    std::string k;
    // Name "Code" with expression "upper( code )" gives "CODE=UPPER(CODE)". The cast to unsigned
    // char keeps toupper defined for bytes above 127.
    for (char c : t.name + "=" + t.expression)
        if (c != ' ') k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

// The sets make the order of the tags irrelevant. They also fold duplicates, so the sizes are
// compared too: found A, A, B against declared A, B gives equal sets but 3 tags against 2.
bool sameTags(const std::vector<TagDef>& found, const std::vector<TagDef>& declared) {
    std::set<std::string> a, b;
    for (const TagDef& t : found) a.insert(tagKey(t));
    for (const TagDef& t : declared) b.insert(tagKey(t));
    return a == b && found.size() == declared.size();
}

std::string tagList(const std::vector<TagDef>& tags) {
    std::string s;
    for (const TagDef& t : tags) s += (s.empty() ? "" : ", ") + t.name + " (" + t.expression + ")";
    return s.empty() ? "none" : s;
}

// "<stem>-as-found-<yyyymmdd-hhmmss>.dbf" beside the data file, a number added when taken.
std::string asidePathFor(const std::string& dbfPath) {
    const std::filesystem::path p = io::nativePath(dbfPath);
    const std::string base = p.stem().string() + "-as-found-" + core::localTimeText("%Y%m%d-%H%M%S");
    std::string name = base + p.extension().string();
    // The first name tried has no number; the next ones end in -2, -3 and so on before the
    // extension, until one is free.
    for (int n = 2; io::exists((p.parent_path() / name).string()); ++n)
        name = base + "-" + std::to_string(n) + p.extension().string();
    return (p.parent_path() / name).string();
}

// Restores the settings in its destructor, so they come back on a normal exit and on an exception
// alike. It holds a reference: the table must outlive it.
struct ConfigGuard {
    Table& t;
    std::string index;
    bool exclusive;
    ~ConfigGuard() {
        t.setIndexName(index);
        t.setExclusive(exclusive);
    }
};

// Used where an error is already being handled: a second failure from close() must not replace the
// first.
void closeQuietly(Table& t) noexcept {
    try {
        t.close();
    } catch (...) {
    }
}

}  // namespace

const char* describe(IndexState state) {
    switch (state) {
        case IndexState::InStep: return "in step";
        case IndexState::Missing: return "missing";
        case IndexState::Damaged: return "damaged";
        case IndexState::OutOfStep: return "out of step";
        case IndexState::Foreign: return "foreign";
    }
    return "";
}

IndexState openIfInStep(Table& table, const std::vector<TagDef>& declaredTags, std::string& fault) {
    fault.clear();
    try {
        table.open();
    } catch (const Error& e) {
        switch (e.kind()) {
            case ErrorKind::IndexMissing: fault = e.what(); return IndexState::Missing;
            case ErrorKind::IndexDamaged: fault = e.what(); return IndexState::Damaged;
            case ErrorKind::IndexOutOfDate: fault = e.what(); return IndexState::OutOfStep;
            case ErrorKind::UnknownTag: break;  // the index lacks the tag the table is used with
            default: throw;
        }
        fault = e.what();
        // Which tags the file has, read without them, tells missing from foreign.
        const std::string index = table.indexName();
        // The open failed over the configured tag, so the name is blanked for this look and put
        // back by hand on both ways out.
        table.setIndexName("");
        try {
            table.openWithoutIndex();
        } catch (...) {
            table.setIndexName(index);
            throw;
        }
        const bool none = table.tags().empty();
        closeQuietly(table);
        table.setIndexName(index);
        return none ? IndexState::Missing : IndexState::Foreign;
    }
    // An open that succeeds does not prove the tags are the declared ones. With none found and
    // none declared the sets are equal, so that counts as in step, not as missing.
    if (sameTags(table.tags(), declaredTags)) return IndexState::InStep;
    fault = "the index of " + table.filePath() + " holds the tags " + tagList(table.tags()) +
            " where the table is declared with " + tagList(declaredTags) + ".";
    const bool none = table.tags().empty();
    table.close();
    return none ? IndexState::Missing : IndexState::Foreign;
}

RepairReport openRepaired(Table& table, const std::vector<TagDef>& declaredTags) {
    RepairReport report;
    report.index = openIfInStep(table, declaredTags, report.indexFault);
    if (report.index == IndexState::InStep) {
        // A wrong count leaves report.index at InStep; repaired() then answers true through
        // report.count.
        const auto mismatch = table.recordCountMismatch();
        if (!mismatch) return report;
        table.close();
    }

    {
        // The guard takes the settings before they are changed. Its block ends before the last
        // open(), which therefore runs with the configured tag and sharing.
        ConfigGuard guard{table, table.indexName(), table.exclusive()};
        table.setIndexName("");
        table.setExclusive(true);
        try {
            table.openWithoutIndex();
            // Asked again because after index trouble the count has not been looked at yet.
            if (const auto mismatch = table.recordCountMismatch()) {
                // The file as it was, for whoever looks into how it came to disagree; then the header
                // counts the records the file holds.
                std::vector<char> bytes;
                const std::string path = table.filePath();
                if (!io::readFile(path, bytes)) throw Error(ErrorKind::Io, path, "Reading " + path + " failed.");
                const std::string aside = asidePathFor(path);
                // The copy must be written before the header changes; a failure to read or write
                // it throws and leaves the count untouched.
                io::writeNewFile(aside, bytes.data(), bytes.size());
                report.asideCopy = aside;
                report.count = mismatch;
                table.writeRecordCount();
            }
            table.defineTags(declaredTags);
            table.pack();
            table.flush();
            table.close();
        } catch (...) {
            closeQuietly(table);
            throw;
        }
    }
    table.open();
    return report;
}

}  // namespace dbf
