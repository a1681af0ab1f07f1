/*
 * Turns a distributor's DBF invoice file into typed rows, or into a list of reasons why it is
 * refused. readDiskPost checks the file's size, then its fields and completeness, and only then
 * reads the records one by one through RowReader. The checks append to one shared problem list,
 * and that list decides the outcome: a single entry means no rows are handed out. The rows of an
 * accepted file can then be narrowed to one invoice and compared with the expected organization
 * and distributor.
 */
#include "inventory/DiskPostReader.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/FileText.h"
#include "core/Text.h"
#include "data/Filters.h"
#include "masterdata/DistRules.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

namespace {

enum class Kind { Text, Number, Date };

struct Wanted {
    const char* name;
    Kind kind;
};

// Every field the program reads from the file; any others are ignored.
constexpr Wanted kFields[] = {
    {"GNAME", Kind::Text},     {"MFCID", Kind::Text},    {"DIST_ID", Kind::Text},  {"PARTNO", Kind::Text},
    {"GTYPE", Kind::Number},   {"SERNO", Kind::Text},    {"GCOST", Kind::Number},  {"SITENO", Kind::Text},
    {"INV_NUM", Kind::Text},   {"PLCOST", Kind::Number}, {"PLNOS", Kind::Number},  {"IDLGRS", Kind::Number},
    {"IDLPRZ", Kind::Number},  {"DPURCH", Kind::Date},   {"LASTSALE", Kind::Number},
};

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "a text (C) field";
        case Kind::Number: return "a number (N or F) field";
        case Kind::Date: return "a date (D) field";
    }
    return "";
}

bool fits(Kind kind, dbf::FieldType type) {
    switch (kind) {
        case Kind::Text: return type == dbf::FieldType::Character;
        case Kind::Number: return type == dbf::FieldType::Numeric || type == dbf::FieldType::Float;
        case Kind::Date: return type == dbf::FieldType::Date;
    }
    return false;
}

// Problems here carry record 0, meaning the file as a whole. Missing and mistyped fields are
// collected together, and a single one keeps readDiskPost from reading records, so readRow can
// count on the fields being there.
void checkHeader(dbf::Table& t, std::vector<DiskPostProblem>& problems) {
    for (const Wanted& w : kFields) {
        const int i = t.fieldIndex(w.name);
        if (i < 0)
            problems.push_back({0, w.name, "The file has no field " + std::string(w.name) + "."});
        else if (!fits(w.kind, t.fieldDefs()[static_cast<std::size_t>(i)].type))
            problems.push_back({0, w.name, "The field must be " + std::string(kindName(w.kind)) + "."});
    }
}

// A text's length in characters, not bytes (the engine hands texts over as UTF-8).
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. For "é", stored as C3
    // A9, C3 counts and A9 does not, giving 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// One record's values; a value that does not convert becomes a problem naming its field, and the
// remaining fields are still read so that every fault of the record is reported at once.
class RowReader {
public:
    RowReader(dbf::Table& t, std::int64_t record, std::vector<DiskPostProblem>& problems)
        : t_(t), record_(record), problems_(problems) {}

    // Only notes the problem; reading goes on, and the caller still gets a value for the field.
    void refuse(const char* field, std::string message) { problems_.push_back({record_, field, std::move(message)}); }

    std::string text(const char* field) {
        return guarded(field, std::string(), [&] { return core::trimmed(t_.field(field).asString()); });
    }
    // A text that must be there and must fit the record it becomes: refused when empty or longer.
    std::string requiredText(const char* field, const std::string& noun, std::size_t width) {
        std::string value = text(field);
        if (value.empty())
            refuse(field, "The " + noun + " is empty.");
        else if (characters(value) > width)
            refuse(field, "The " + noun + " \"" + value + "\" is longer than " + std::to_string(width) + " characters.");
        return value;
    }
    core::Amount amount(const char* field) {
        // A negative amount is refused but still returned; the row holding it is never handed out,
        // because the problem list is no longer empty.
        const core::Amount a = guarded(field, core::Amount(), [&] { return t_.field(field).asAmount(); });
        if (a.isNegative()) refuse(field, "The amount is below zero.");
        return a;
    }
    // nullopt means the value could not be read and has already been refused, so callers skip
    // their range checks without adding a message.
    std::optional<std::int64_t> whole(const char* field) {
        return guarded(field, std::optional<std::int64_t>(),
                       [&] { return std::optional<std::int64_t>(t_.field(field).asInteger()); });
    }
    core::Date date(const char* field) {
        return guarded(field, core::Date(), [&] { return t_.field(field).asDate(); });
    }
    // Comparing this count before and after a read tells a fallback value from one really found in
    // the file.
    std::size_t problemCount() const { return problems_.size(); }

private:
    template <typename T, typename Read>
    T guarded(const char* field, T fallback, const Read& read) {
        // Only engine errors become problems of the field; other exceptions pass through to the
        // caller.
        try {
            return read();
        } catch (const dbf::Error& e) {
            refuse(field, std::string("The value cannot be read: ") + e.what());
            return fallback;
        }
    }

    dbf::Table& t_;
    std::int64_t record_;
    std::vector<DiskPostProblem>& problems_;
};

// Returns a row even when some of its values were refused. It is usable only if `problems` is
// still empty after the whole file has been read.
DiskPostRow readRow(dbf::Table& t, std::vector<DiskPostProblem>& problems) {
    DiskPostRow row;
    row.record = t.recNo();
    RowReader r(t, row.record, problems);

    // Only the length is checked, so an empty game name is accepted.
    row.gameName = r.text("GNAME");
    if (characters(row.gameName) > kDiskPostGameNameWidth)
        r.refuse("GNAME", "The game name \"" + row.gameName + "\" is longer than " +
                              std::to_string(kDiskPostGameNameWidth) + " characters.");
    // Maker id and form number are put in capitals because gameKey joins them into the game's key:
    // "ab" and "x12" become "AB-X12".
    row.makerId = core::upperCase(r.text("MFCID"));
    if (characters(row.makerId) != kDiskPostMakerIdWidth)
        r.refuse("MFCID", "The manufacturer id \"" + row.makerId + "\" is not two characters.");
    row.formNumber = core::upperCase(r.requiredText("PARTNO", "form/part number", kDiskPostFormWidth));

    const std::string distributor = r.text("DIST_ID");
    // The length is checked on the text as the file has it, before padding. A blank licence passes
    // and becomes "0000".
    if (characters(distributor) > 4) r.refuse("DIST_ID", "The distributor licence \"" + distributor + "\" is longer than 4 characters.");
    row.distributor = padDistributor(distributor);

    // The code is compared again after the cast to int, so that a huge number cannot pass as a
    // small one: with a 32-bit int, 4294967299 would be cut down to 3, a known type, but the two
    // values differ and it is refused.
    if (const auto code = r.whole("GTYPE")) {
        row.gameTypeCode = static_cast<int>(*code);
        if (const auto family = diskPostFamily(row.gameTypeCode); family && *code == row.gameTypeCode)
            row.family = *family;
        else
            r.refuse("GTYPE", "The game type " + std::to_string(*code) + " is not a known game type.");
    }

    row.serial = r.requiredText("SERNO", "serial number", kDiskPostSerialWidth);

    row.cost = r.amount("GCOST");

    row.siteNumber = r.text("SITENO");
    if (const auto site = splitDiskPostSite(row.siteNumber)) {
        row.licence = site->licence;
        row.site = site->site;
    } else {
        r.refuse("SITENO", "The site number \"" + row.siteNumber + "\" is not a licence, a separator and a site.");
    }

    row.invoice = r.requiredText("INV_NUM", "invoice number", kDiskPostInvoiceWidth);

    row.pricePerPlay = r.amount("PLCOST");
    // Zero plays are accepted only when the price per play is at least 0.10: 0 plays at 0.25 pass,
    // 0 plays at 0.05 are refused. The price must therefore be read before this check.
    if (const auto plays = r.whole("PLNOS")) {
        row.plays = *plays;
        if (row.plays < 0 || row.plays > 999999)
            r.refuse("PLNOS", "The plays per deal " + std::to_string(row.plays) + " are not between 0 and 999999.");
        else if (row.plays == 0 && row.pricePerPlay < core::Amount::fromCents(10))
            r.refuse("PLNOS", "The plays per deal are 0 and the price per play is below 0.10.");
    }
    row.idealGross = r.amount("IDLGRS");
    row.idealPrizes = r.amount("IDLPRZ");

    // The count taken here keeps an unreadable date from being reported a second time as empty,
    // since the fallback is an empty date too.
    const std::size_t before = r.problemCount();
    row.purchased = r.date("DPURCH");
    if (r.problemCount() == before && row.purchased.isEmpty()) r.refuse("DPURCH", "The purchase date is empty.");

    row.lastSale = r.amount("LASTSALE");
    return row;
}

// A file cut short has lost deals: its header counts more records than it holds, or it ends inside a
// record (the bytes after its last whole record are not the end mark). Refused, so that no invoice is
// posted without the deals lost from it.
void checkWhole(dbf::Table& t, std::vector<DiskPostProblem>& problems) {
    // Only a shortfall is refused at this step; a file holding more records than its header counts
    // goes on to the byte check below.
    if (const auto mismatch = t.recordCountMismatch(); mismatch && mismatch->inFile < mismatch->inHeader) {
        problems.push_back({0, "", "The file is cut short: its header counts " + std::to_string(mismatch->inHeader) +
                                       " records but it holds " + std::to_string(mismatch->inFile) + "."});
        return;
    }
    // The file is opened a second time as raw bytes, because the check needs its exact size and
    // what stands after the last record.
    std::ifstream in(std::filesystem::path(t.filePath()), std::ios::binary);
    unsigned char head[12] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return;  // the engine has read the header
    // The DBF header keeps its own length in bytes 8 and 9 and the record length in bytes 10 and
    // 11, low byte first: 41 02 (hex) is 65 + 2 * 256 = 577. With records of 120 bytes and 10 of
    // them, the records end at 577 + 1200 = 1777.
    const std::uint64_t headerLength = head[8] | (head[9] << 8);
    const std::uint64_t recordLength = head[10] | (head[11] << 8);
    const std::uint64_t recordsEnd = headerLength + recordLength * static_cast<std::uint64_t>(t.physicalCount());
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    // A file that stops exactly after its last record is accepted even without an end mark.
    if (size <= recordsEnd) return;
    char after = 0;
    in.seekg(static_cast<std::streamoff>(recordsEnd));
    if (in.get(after) && after == 0x1A) return;  // the end mark; whatever follows it is no record
    // Fewer bytes than one record mean a record was cut off: 50 left over with a record length of
    // 120 is a cut file. With 120 or more left, the file is reported as damaged instead.
    const std::uint64_t left = size - recordsEnd;
    if (left < recordLength)
        problems.push_back({0, "", "The file is cut short: it ends inside record " +
                                       std::to_string(t.physicalCount() + 1) + " (" + std::to_string(left) +
                                       " of its " + std::to_string(recordLength) + " bytes are there)."});
    else
        problems.push_back({0, "", "The file is damaged: " + std::to_string(left) + " bytes after record " +
                                       std::to_string(t.physicalCount()) + " are not a record."});
}

}  // namespace

// Maps the file's game type codes to the program's families; 5 and 7 both give raffle boards. A
// code outside the list gives nullopt, which readRow turns into a refusal of the record.
std::optional<data::GameFamily> diskPostFamily(int code) {
    switch (code) {
        case 3: return data::GameFamily::Pulltabs;
        case 2: return data::GameFamily::TipBoards;
        case 1: return data::GameFamily::PaddleTickets;
        case 8: return data::GameFamily::SportsBoards;
        case 5:
        case 7: return data::GameFamily::RaffleBoards;
        default: return std::nullopt;
    }
}

// Works from the right end: the last three characters are the site, one separator stands before
// them, and the five before that are the licence. Up to two leading characters are dropped.
// "AB12345-001" has 11 characters, so `lead` is 2, the licence "12345" and the site "001". The
// separator may be any character.
std::optional<DiskPostSite> splitDiskPostSite(std::string_view siteNo) {
    const std::string s = core::trimmed(siteNo);
    if (s.size() < 9 || s.size() > 11) return std::nullopt;
    const std::size_t lead = s.size() - 9;
    return DiskPostSite{s.substr(lead, 5), s.substr(lead + 6, 3)};
}

// File rows and the licence given to checkInvoiceOwner both pass through here, so the two are
// compared in the same form.
std::string padDistributor(std::string_view licence) {
    const std::string padded = masterdata::padLicence(std::string(licence));
    return padded.empty() ? "0000" : padded;
}

bool sameInvoice(std::string_view a, std::string_view b) { return data::sameInvoiceNumber(a, b); }

std::string DiskPostRow::gameKey() const { return makerId + "-" + formNumber; }

// Parts that do not apply are left out. Record 3 with field SERNO gives "Record 3, SERNO: The
// serial number is empty."; a problem with record 0 and no field is the message alone.
std::string DiskPostProblem::text() const {
    std::string s;
    if (record > 0) s = "Record " + std::to_string(record) + ", ";
    if (!field.empty()) s += field + ": ";
    return s + message;
}

std::string DiskPostRead::problemText() const {
    std::string s;
    for (const DiskPostProblem& p : problems) {
        if (!s.empty()) s += "\n";
        s += p.text();
    }
    return s;
}

// Rows are gathered in a local list and moved into the result only when no problem was found, so a
// caller never gets part of a file. If the engine fails midway, its message joins the problems
// already collected.
DiskPostRead readDiskPost(const std::string& folder, const std::string& fileName) {
    DiskPostRead result;
    std::vector<DiskPostRow> rows;
    dbf::Table t;
    try {
        t.setDatabaseName(folder);
        t.setTableName(fileName);
        std::error_code ec;
        // Taken with an error code so that a missing file does not throw here; opening the table
        // below then deals with it.
        const auto size = std::filesystem::file_size(std::filesystem::path(t.filePath()), ec);
        if (!ec && size > core::kLargestImportFile) {
            result.problems.push_back(
                {0, "", "The file is too large for a distributor invoice file (" + std::to_string(size) + " bytes)."});
            return result;
        }
        // Only read: shared with whoever else has the file open, and no index, so the records come
        // in the order the distributor wrote them and a foreign or missing .mdx does not matter.
        t.setExclusive(false);
        t.openWithoutIndex();
        // Both checks run even if the first finds something, so field faults and a cut file are
        // reported together.
        checkHeader(t, result.problems);
        checkWhole(t, result.problems);
        if (result.problems.empty())
            for (t.first(); !t.eof(); t.next()) rows.push_back(readRow(t, result.problems));
        t.close();
    } catch (const dbf::Error& e) {
        result.problems.push_back({0, "", e.what()});
    }
    if (result.problems.empty()) result.rows = std::move(rows);
    return result;
}

// Returns copies in file order, and an empty list when no row carries the invoice. Numbers are
// matched by sameInvoice, not by plain text comparison.
std::vector<DiskPostRow> rowsOfInvoice(const std::vector<DiskPostRow>& rows, std::string_view invoice) {
    std::vector<DiskPostRow> out;
    for (const DiskPostRow& row : rows)
        if (sameInvoice(row.invoice, invoice)) out.push_back(row);
    return out;
}

// The expected values are brought into the form the rows have, trimmed and padded, before
// comparing. A row can give two problems, one for each mismatch; an empty list of rows gives none,
// so callers must check for that themselves.
std::vector<DiskPostProblem> checkInvoiceOwner(const std::vector<DiskPostRow>& invoiceRows,
                                               std::string_view orgLicence, std::string_view distributor) {
    std::vector<DiskPostProblem> problems;
    const std::string org = core::trimmed(orgLicence);
    const std::string dist = padDistributor(distributor);
    for (const DiskPostRow& row : invoiceRows) {
        if (row.distributor != dist)
            problems.push_back({row.record, "DIST_ID",
                                "The invoice is from distributor " + row.distributor + ", not " + dist + "."});
        if (row.licence != org)
            problems.push_back({row.record, "SITENO",
                                "The invoice is for organization " + row.licence + ", not " + org + "."});
    }
    return problems;
}

}  // namespace inventory
