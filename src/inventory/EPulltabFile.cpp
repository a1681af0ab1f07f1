/*
 * Turns the bytes of a monthly activity file into typed rows, or into a fault that tells why the
 * file is refused. readEpt drives it: eptText decodes the bytes, eptLines and eptFields cut them
 * up, and readRow converts one line through a LineReader, which adds what it finds wrong to the
 * problem list shared by the whole read. The checks go from coarse to fine: no text, no data line,
 * another organization, another month, then faults of single lines. Rows are handed over after all
 * of them pass.
 */
#include "inventory/EPulltabFile.h"

#include <array>
#include <cstdio>

#include "core/FileText.h"
#include "core/Text.h"
#include "data/SerialNumber.h"
#include "platform/dbf/Cp1252.h"

namespace inventory {

namespace {

// The match is exact in case. The message for a file without data lines spells these ids out by
// hand and has to change together with this list.
constexpr std::array<std::string_view, 6> kMakerIds = {"PT", "AC", "ET", "IG", "NS", "CG"};

bool isMakerId(std::string_view s) {
    for (std::string_view id : kMakerIds)
        if (s == id) return true;
    return false;
}

// A line of data begins with a manufacturer id, or with one in quotes.
bool isDataLine(std::string_view line) {
    // The fields are not split yet, so a quote may still stand before the id. A line beginning PTX
    // passes here too and is refused later, when field 1 is compared as a whole.
    if (!line.empty() && line.front() == '"') line.remove_prefix(1);
    return line.size() >= 2 && isMakerId(line.substr(0, 2));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so "é" is one although
// it takes two bytes. The record widths are compared with this count, not with size().
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Reads the fields of one data line into a row, adding a problem for every fault.
class LineReader {
public:
    LineReader(int line, const std::vector<std::string>& fields, std::vector<EptProblem>& problems)
        : line_(line), fields_(fields), problems_(problems) {}

    void refuse(int field, std::string message) { problems_.push_back({line_, field, std::move(message)}); }

    // Field numbers start at 1 and raw subtracts 1 for the index, so 0 must not be passed. A field
    // beyond the line's end reads as empty text.
    bool has(int field) const { return static_cast<std::size_t>(field) <= fields_.size(); }
    std::string raw(int field) const { return has(field) ? fields_[static_cast<std::size_t>(field) - 1] : std::string(); }
    std::string trimmedField(int field) const { return core::trimmed(raw(field)); }

    // A field the line must have.
    bool present(int field) {
        if (has(field)) return true;
        refuse(field, "The line has only " + std::to_string(fields_.size()) + " fields.");
        return false;
    }
    // nullopt means the problem has already been added, so the caller leaves the row's default
    // value and goes on to the next field; that way one pass collects the faults of the whole
    // line.
    std::optional<core::Amount> number(int field) {
        if (!present(field)) return std::nullopt;
        const std::string t = trimmedField(field);
        const auto n = eptNumber(t);
        if (!n) refuse(field, "\"" + t + "\" is not a number (digits with \".\" as the decimal point).");
        return n;
    }
    // A date field; an empty one gives `otherwise` (none: the date is required).
    std::optional<core::Date> date(int field, std::optional<core::Date> otherwise) {
        if (!present(field)) return std::nullopt;
        const std::string t = trimmedField(field);
        if (t.empty()) {
            if (!otherwise) refuse(field, "The date is empty.");
            return otherwise;
        }
        const auto d = eptDate(t);
        if (!d) refuse(field, "\"" + t + "\" is not a date (M/D/YYYY, YYYY/M/D, M-D-YYYY or YYYY-M-D).");
        return d;
    }

private:
    int line_;
    const std::vector<std::string>& fields_;
    std::vector<EptProblem>& problems_;
};

const char* fieldName(int field) {
    switch (field) {
        case 1: return "manufacturer";
        case 2: return "licence and site";
        case 3: return "form/part number";
        case 4: return "serial number";
        case 6: return "cost";
        case 10: return "date opened";
        case 11: return "plays sold";
        case 13: return "prizes";
        case 14: return "net deposit";
        case 17: return "status";
        case 18: return "date closed";
        case 19: return "report date";
        default: return "";
    }
}

// The licence characters of field 2: its first five, trimmed.
std::string licenceOf(const std::string& field2) { return core::trimmed(core::leadingChars(core::trimmed(field2), 5)); }

// Reads on after a fault, so the row returned may be half filled; readEpt hands over no rows once
// there is a problem. The report date (19) is read before the close date (18), which depends on
// it.
EptRow readRow(int line, const std::vector<std::string>& f, const EptMonth& month, const std::string& org,
               std::vector<EptProblem>& problems) {
    LineReader r(line, f, problems);
    EptRow row;
    row.line = line;

    row.makerId = r.raw(1);
    if (!isMakerId(row.makerId)) r.refuse(1, "\"" + row.makerId + "\" is not a manufacturer id.");

    if (r.present(2)) {
        const std::string f2 = r.trimmedField(2);
        // Nine characters are 5 + 1 + 3: "12345-001" gives licence "12345" and site "001". The
        // separator may be any character.
        if (characters(f2) != 9) {
            r.refuse(2, "\"" + f2 + "\" is not a licence of 5 characters, a separator and a site of 3.");
        } else {
            row.licence = licenceOf(f2);
            row.site = f2.substr(f2.size() - 3);
            if (row.licence != org)
                r.refuse(2, "The line is for organization (" + row.licence + "), not for you (" + org + ").");
        }
    }

    if (r.present(3)) {
        const std::string form = core::upperCase(r.trimmedField(3));
        if (form.empty()) r.refuse(3, "The form/part number is empty.");
        // The key must be in capitals, since findDeal puts DEALINFO's MANF_FORM in capitals and
        // compares for equality. The width includes the id and the dash, so a form may have up to
        // 15 characters: 2 + 1 + 15 = 18.
        row.gameKey = core::upperCase(row.makerId) + "-" + form;
        if (characters(row.gameKey) > kEptGameKeyWidth)
            r.refuse(3, "The game \"" + row.gameKey + "\" is longer than " + std::to_string(kEptGameKeyWidth) +
                            " characters.");
    }

    if (r.present(4)) {
        const std::string serial = r.trimmedField(4);
        if (characters(serial) > kEptSerialWidth)
            r.refuse(4, "The serial number \"" + serial + "\" is longer than " + std::to_string(kEptSerialWidth) +
                            " characters.");
        // The serial is brought to the form of the stored key because findDeal looks it up and
        // compares it whole; an empty field stands for serial 0.
        row.serial = data::serialKey(serial.empty() ? "0" : serial);
    }

    if (const auto n = r.number(6)) row.cost = *n;
    if (const auto d = r.date(10, month.first)) row.dateOpen = *d;

    if (r.present(11)) {
        const std::string t = r.trimmedField(11);
        // Text from the first "." on is dropped, so "120.00" gives 120, while ".5" leaves no
        // digits and is refused. The sign comes off before the digit check, and "-0" is accepted
        // as 0. The limit of nine digits, leading zeros included, keeps stoll within its range.
        std::string whole = t.substr(0, t.find('.'));
        const bool negative = !whole.empty() && whole.front() == '-';
        if (negative || (!whole.empty() && whole.front() == '+')) whole.erase(0, 1);
        if (!allDigits(whole) || whole.size() > 9)
            r.refuse(11, "\"" + t + "\" is not a whole number of plays.");
        else if (negative && whole.find_first_not_of('0') != std::string::npos)
            r.refuse(11, "The plays sold " + t + " are below 0.");
        else
            row.playsSold = std::stoll(whole);
    }

    if (const auto n = r.number(13)) {
        row.prizes = *n;
        if (n->isNegative()) r.refuse(13, "The prizes are below 0.");
    }
    if (const auto n = r.number(14)) row.netDeposit = *n;

    if (r.present(17)) {
        const std::string status = r.trimmedField(17);
        if (status.empty()) r.refuse(17, "The status is empty: the line does not say whether the deal is in play.");
        row.closed = core::upperCase(status) != "IN-PLAY";
    }

    // No fallback is given, so an empty report date is a problem. A wrong date still goes into the
    // row, because readEpt looks at the first row's to tell a wrong month from faulty lines.
    const auto report = r.date(19, std::nullopt);
    if (report) {
        row.reportDate = *report;
        if (*report != month.last)
            r.refuse(19, "The report date " + report->toString() + " is not the month's last day " +
                             month.last.toString() + ".");
    }

    row.dateClose = core::Date::nullDate();
    // Field 18 is read for closed deals alone; what an open deal has there is neither used nor
    // checked. With a report date of 3/31, a close date of 4/2 becomes 3/31, while 3/15 stays as
    // it is.
    if (row.closed) {
        if (const auto d = r.date(18, month.last)) {
            if (*d < month.first)
                r.refuse(18, "The date closed " + d->toString() + " is before the month.");
            // A deal closes on its close date, or on the report date when that is earlier.
            row.dateClose = report && *report < *d ? *report : *d;
        }
    }
    return row;
}

}  // namespace

EptMonth EptMonth::of(int year, int month) {
    EptMonth m;
    m.first = core::Date::fromYmd(year, month, 1);
    m.last = m.first.lastOfMonth();
    return m;
}

std::string eptDefaultFileName(const std::string& orgLicence, int year, int month) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "-%04d-%02d.csv", year, month);
    return "EPT-" + orgLicence + tail;
}

std::string EptProblem::text() const {
    std::string s;
    if (line > 0) s = "Line " + std::to_string(line);
    if (field > 0) {
        s += ", field " + std::to_string(field);
        if (*fieldName(field)) s += std::string(" (") + fieldName(field) + ")";
    }
    return s.empty() ? message : s + ": " + message;
}

std::optional<std::string> eptText(std::string_view bytes) {
    core::UnmarkedText t = core::dropByteOrderMark(bytes);
    if (t.mark == core::ByteOrderMark::Utf16) return std::move(t.text);
    if (t.text.find('\0') != std::string::npos) return std::nullopt;
    // Even after a UTF-8 mark, bytes that are not UTF-8 are read as Windows-1252.
    if (core::isUtf8(t.text)) return std::move(t.text);
    return dbf::cp1252::toUtf8(t.text);
}

std::vector<std::string> eptLines(std::string_view text) { return core::splitLines(text); }

std::vector<std::string> eptFields(std::string_view line, bool& unclosed) {
    return core::splitCsvFields(line, core::CsvQuote::AtFieldStart, unclosed);
}

std::optional<core::Date> eptDate(std::string_view in) {
    const std::string t = core::trimmed(in);
    const auto number = [](std::string_view s, std::size_t minDigits, std::size_t maxDigits) -> std::optional<int> {
        if (s.size() < minDigits || s.size() > maxDigits || !allDigits(s)) return std::nullopt;
        return std::stoi(std::string(s));
    };
    const auto make = [](std::optional<int> y, std::optional<int> m, std::optional<int> d,
                         bool twoDigitYear) -> std::optional<core::Date> {
        if (!y || !m || !d) return std::nullopt;
        // 24 becomes 2024, and so 99 becomes 2099. Years below 1900 are refused, as are days that
        // do not exist, such as 2/30.
        const int year = twoDigitYear ? 2000 + *y : *y;
        if (year < 1900 || !core::Date::isValidYmd(year, *m, *d)) return std::nullopt;
        return core::Date::fromYmd(year, *m, *d);
    };
    // A slash decides before a dash is looked at, and exactly two of the separator are needed. A
    // first part of four characters means the year comes first, as in 2024/3/31. Otherwise the
    // order is month, day, year, so 3/31/24 and 3/31/2024 are both 2024-03-31.
    for (const char sep : {'/', '-'}) {
        if (t.find(sep) == std::string::npos) continue;
        const std::size_t a = t.find(sep), b = t.find(sep, a + 1);
        if (b == std::string::npos || t.find(sep, b + 1) != std::string::npos) return std::nullopt;
        const std::string_view p1(t.data(), a), p2(t.data() + a + 1, b - a - 1), p3(t.data() + b + 1, t.size() - b - 1);
        if (a == 4) return make(number(p1, 4, 4), number(p2, 1, 2), number(p3, 1, 2), false);
        const bool twoDigitYear = p3.size() == 2;
        return make(twoDigitYear ? number(p3, 2, 2) : number(p3, 4, 4), number(p1, 1, 2), number(p2, 1, 2),
                    twoDigitYear);
    }
    // YYYY?MM?DD with one other separator, the same at both places.
    if (t.size() != 10 || isDigit(t[4]) || t[4] != t[7]) return std::nullopt;
    const std::string_view s(t);
    return make(number(s.substr(0, 4), 4, 4), number(s.substr(5, 2), 2, 2), number(s.substr(8, 2), 2, 2), false);
}

std::optional<core::Amount> eptNumber(std::string_view in) {
    std::string_view t = in;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    const std::size_t dot = t.find('.');
    const std::string_view whole = t.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : t.substr(dot + 1);
    if (whole.empty() && frac.empty()) return std::nullopt;
    if ((!whole.empty() && !allDigits(whole)) || (!frac.empty() && !allDigits(frac))) return std::nullopt;
    // Leading zeros do not count toward the nine-digit limit, which keeps raw far inside 64 bits
    // once it is scaled.
    std::size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0') ++lead;
    if (whole.size() - lead > 9) return std::nullopt;
    std::int64_t raw = 0;
    for (char c : whole.substr(lead)) raw = raw * 10 + (c - '0');
    std::int64_t decimals = 0;
    // Missing decimals are filled with zeros to four places, and the fifth digit rounds. For
    // 12.34567 the decimals are 3456 and the 6 after the 5 is followed by a 7 that adds one,
    // giving 12.3457. The sign is put on last, so -12.34567 gives -12.3457.
    for (std::size_t i = 0; i < 4; ++i) decimals = decimals * 10 + (i < frac.size() ? frac[i] - '0' : 0);
    raw = raw * core::Amount::kScale + decimals;
    if (frac.size() > 4 && frac[4] >= '5') ++raw;  // half away from zero
    return core::Amount::fromRaw(negative ? -raw : raw);
}

EptRead readEpt(std::string_view bytes, const EptMonth& month, std::string_view orgLicence) {
    EptRead read;
    const std::string org = core::trimmed(orgLicence);
    const std::optional<std::string> text = eptText(bytes);
    if (!text) {
        read.fault = EptRead::Fault::NotText;
        read.problems.push_back({0, 0, "The file is not a text file."});
        return read;
    }
    struct Data {
        int line;
        std::vector<std::string> fields;
        bool unclosed;
    };
    std::vector<Data> lines;
    int number = 0;
    for (const std::string& line : eptLines(*text)) {
        // Counted before lines are passed over, so a problem names the line's place in the file.
        ++number;
        if (!isDataLine(line)) continue;
        read.dataLines.push_back(core::leadingChars(line, kWayInWidth));
        Data d{number, {}, false};
        d.fields = eptFields(line, d.unclosed);
        lines.push_back(std::move(d));
    }
    if (lines.empty()) {
        read.fault = EptRead::Fault::NoDataLines;
        read.problems.push_back({0, 0, "The file has no Open E-Pulltab line (a line beginning PT, AC, ET, IG, NS or CG)."});
        return read;
    }

    // The first line tells whether the file is this organization's at all.
    const Data& first = lines.front();
    const std::string firstLicence = first.fields.size() >= 2 ? licenceOf(first.fields[1]) : std::string();
    // A foreign file gets no problem list; foreignLicence is there for eptForeignMessage. A title
    // that happens to begin with an id, such as "PT SUMMARY", ends here too when it is the first
    // such line, as its field 1 is not an id.
    if (first.fields.size() < 2 || !isMakerId(first.fields[0]) || firstLicence != org) {
        read.fault = EptRead::Fault::Foreign;
        read.foreignLicence = firstLicence;
        return read;
    }

    std::vector<EptRow> rows;
    for (const Data& d : lines) {
        if (d.unclosed) read.problems.push_back({d.line, 0, "A quote (\") is opened and not closed."});
        rows.push_back(readRow(d.line, d.fields, month, org, read.problems));
    }
    // The first line's month decides, as the file's own: another month is the wrong file.
    if (const EptRow& r = rows.front(); r.reportDate.isSet() && r.reportDate != month.last) {
        read.fault = EptRead::Fault::WrongMonth;
        return read;
    }
    if (!read.problems.empty()) {
        read.fault = EptRead::Fault::Problems;
        return read;
    }
    read.rows = std::move(rows);
    return read;
}

std::string eptForeignMessage(const std::string& fileLicence, const std::string& orgLicence) {
    // Five characters look like a licence and are shown as another organization's; anything
    // shorter, such as a missing field, is taken for a file of the wrong kind.
    if (characters(fileLicence) == 5)
        return "The file is for (" + fileLicence + ") and not for you (" + orgLicence + ")." + "\n\r\r" +
               "Click 'OK' to continue.";
    return "The file is the WRONG TYPE\n\ror not for you (" + orgLicence + ")." + "\n\r\r" + "Click 'OK' to continue.";
}

std::string eptWrongMonthMessage(const EptMonth& month) {
    return "This file is NOT FOR " + core::upperCase(month.last.monthName()) + "." + "\n\r\r" +
           "Click 'OK' to continue.";
}

std::string eptRefusedMessage(const std::string& path, const EptRead& read, std::size_t shown) {
    std::string m = "The file " + path + " cannot be used; nothing was changed.\n\r";
    std::size_t n = 0;
    for (const EptProblem& p : read.problems) {
        // Reached while a problem is still left, so the subtraction gives at least 1: with 15
        // problems and shown = 12, twelve are listed and "... and 3 more." follows.
        if (n == shown) {
            m += "... and " + std::to_string(read.problems.size() - shown) + " more.\n\r";
            break;
        }
        m += p.text() + "\n\r";
        ++n;
    }
    return m + "\n\rClick 'OK' to continue.";
}

}  // namespace inventory
