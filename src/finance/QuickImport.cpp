/*
 * Decodes an export into lines of text, reads the single values both bank readers need, and
 * carries finished records into CHECKINF. The readers of dates, amounts and check numbers answer
 * nullopt for text they cannot read and leave it to the caller whether that is a problem or a
 * note. On the way to the table, recordedAmount settles the sign for the chosen Use/Line,
 * recordOnFile looks for the same record already present, and writeImportRecords appends the
 * accepted ones.
 */
#include "finance/QuickImport.h"

#include <algorithm>

#include "core/FileText.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "finance/UseLine.h"
#include "platform/dbf/Cp1252.h"

namespace finance {

namespace {

// A run of digits, blanks around allowed; nullopt for anything else (or more than `maxDigits`).
std::optional<int> readPart(std::string_view text, std::size_t maxDigits, std::size_t* digits = nullptr) {
    // Signs, points and inner blanks are all refused. The length limit also keeps the sum within
    // an int: the largest used here is six digits, 999999.
    const std::string t = core::trimmed(text);
    if (t.empty() || t.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The count is of digits as written after trimming, so "04" gives 2 and "4" gives 1. It is set
    // only on success.
    if (digits) *digits = t.size();
    return value;
}

}  // namespace

std::vector<std::string> importLines(std::string_view bytes, std::string* encoding) {
    core::UnmarkedText t = core::dropByteOrderMark(bytes);
    const char* read = "Windows-1252";
    if (t.mark == core::ByteOrderMark::Utf16) {
        read = "UTF-16";
    } else if (t.mark == core::ByteOrderMark::Utf8 && core::isUtf8(t.text)) {
        read = "UTF-8";
    } else if (t.mark == core::ByteOrderMark::Utf8) {
        // A mark over bytes that are not UTF-8 (a file saved by one program and edited by another):
        // read them as Windows-1252, so no invalid text reaches a payee or a memo.
        t.text = dbf::cp1252::toUtf8(t.text);
    } else if (core::hasNonAscii(bytes) && core::isUtf8(bytes)) {
        // Tried before Windows-1252, under which each byte of a longer UTF-8 character would
        // become a character of its own. Text of ASCII alone goes to the last branch; its bytes
        // mean the same in both encodings, and it is reported as Windows-1252.
        read = "UTF-8";
    } else {
        t.text = dbf::cp1252::toUtf8(bytes);
    }
    if (encoding) *encoding = read;
    return core::splitLines(t.text);
}

std::optional<std::size_t> firstTextLine(const std::vector<std::string>& lines, std::vector<ImportProblem>& problems) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!core::trimmed(lines[i]).empty()) return i;
    problems.push_back({0, "", "the file is empty."});
    return std::nullopt;
}

std::string ImportProblem::text() const {
    std::string s;
    if (line > 0) s = "line " + std::to_string(line);
    if (!field.empty()) s += (s.empty() ? "" : ", ") + field;
    return s.empty() ? message : s + ": " + message;
}

std::string refusalMessage(const std::string& fileName, const std::vector<ImportProblem>& problems,
                           std::size_t shown) {
    std::string s = "THE FILE " + fileName + " CANNOT BE IMPORTED; NOTHING WAS RECORDED.";
    for (std::size_t i = 0; i < problems.size() && i < shown; ++i) s += "\n\r" + problems[i].text();
    // With twenty problems and the usual limit of 15, this adds "... and 5 more."
    if (problems.size() > shown) s += "\n\r... and " + std::to_string(problems.size() - shown) + " more.";
    return s + "\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::optional<core::Date> readImportDate(std::string_view text, core::Date lowerBound, std::string* why) {
    const auto fail = [&](const char* reason) -> std::optional<core::Date> {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the last part:
    // "1/15'24" gives "1", "15" and "24". Empty text gives one empty part and fails the count
    // below.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '/' || text[i] == '\'' || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() != 3) return fail("is not a date (month/day/year)");
    std::size_t yearDigits = 0;
    const auto month = readPart(parts[0], 2), day = readPart(parts[1], 2), year = readPart(parts[2], 4, &yearDigits);
    // One, two or four digits make a year; three could belong to neither form and are refused.
    if (!month || !day || !year || yearDigits == 3) return fail("is not a date (month/day/year)");
    // A short year starts in the 1900s and is moved below if need be: "24" becomes 1924, then
    // 2024.
    const int fullYear = yearDigits <= 2 ? 1900 + *year : *year;
    if (!core::Date::isValidYmd(fullYear, *month, *day)) return fail("is not a day of the calendar");
    core::Date d = core::Date::fromYmd(fullYear, *month, *day);
    const core::Date lowest = core::Date::fromYmd(kImportLowestYear, 1, 1);
    const auto inRange = [&](core::Date x) { return !x.isEmpty() && x >= lowest && x <= kImportUpperBound; };
    // Moved by whole calendar years, so the day of the month stays (02/29 of a year that has none
    // in the other century becomes 02/28).
    if (d < lowerBound) {
        const core::Date later = d.addMonths(1200);
        // Kept only when it lands in range. From "1/5/60" come 1960 and then 2060, which is too
        // late, so the date stays in 1960 and fails the last check.
        if (inRange(later)) d = later;
    } else if (d > kImportUpperBound) {
        const core::Date earlier = d.addMonths(-1200);
        // The same in the other direction: 03/01/2095 becomes 03/01/1995.
        if (inRange(earlier)) d = earlier;
    }
    // Tests against the fixed limits, not the caller's bound: a date before that bound which could
    // not be moved is still accepted if it is in 1990 or later.
    if (!inRange(d)) return fail("is outside the years 1990 to 2050");
    return d;
}

std::optional<core::Amount> readImportAmount(std::string_view text) {
    std::string t = core::trimmed(text);
    if (t.empty()) return std::nullopt;
    bool negative = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = core::trimmed(std::string_view(t).substr(1, t.size() - 2));
    }
    // The text may be empty by now, as after "()", and front() must not be called on it.
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        // A minus inside parentheses turns the sign back: "(-5.00)" reads as 5.00.
        negative = negative != (t.front() == '-');
        t.erase(0, 1);
    }
    // Thousands commas are dropped as the exports write them; what is left must be plain digits with
    // at most one decimal point and four decimals.
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    // Catches what held only signs, commas or parentheses, which would otherwise come out as zero.
    if (t.empty() || t == ".") return std::nullopt;
    std::int64_t whole = 0, fraction = 0;
    // -1 until the point is met, then the number of digits after it. This also tells a second
    // point from the first.
    int decimals = -1;
    for (char c : t) {
        if (c == '.') {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            if (decimals < 0) {
                whole = whole * 10 + (c - '0');
                // Checked at each digit, so the value cannot overflow however long the text is.
                if (whole >= 1000000000) return std::nullopt;
            } else {
                if (++decimals > 4) return std::nullopt;
                fraction = fraction * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Brings the fraction to ten-thousandths: "12.5" has one decimal, so 5 is multiplied three
    // times to 5000. Without a point it is 0 and stays so.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) fraction *= 10;
    // Rounded before the sign is put on, so an amount and its negative get the same cents.
    const core::Amount a = core::Amount::fromRaw(whole * core::Amount::kScale + fraction).roundedToCents();
    return negative ? -a : a;
}

std::optional<std::int64_t> readImportCheckNumber(std::string_view text) {
    const std::string t = core::trimmed(text);
    // Blank is a valid answer, not a failure, so it leads to no note. Seven digits or more are a
    // failure and do.
    if (t.empty()) return 0;
    const auto n = readPart(t, 6);
    if (!n) return std::nullopt;
    return *n;
}

std::string checkNumberMessage(std::string_view text, std::string_view dated) {
    std::string s = "THE CHECK NUMBER ( " + std::string(text) + " ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED.";
    if (!dated.empty()) s += "\n\r\rTHE ITEM IS DATED " + std::string(dated) + "\n\rPLEASE MAKE A NOTE AND CHECK IT.";
    return s + "\n\r\rCLICK 'OK' TO CONTINUE.";
}

CategoryParts splitCategory(std::string_view name, char separator) {
    const std::size_t at = name.find(separator);
    // A separator at the very start leaves the category empty; later separators stay in the
    // sub-account.
    if (at == std::string_view::npos) return {core::trimmed(name), ""};
    return {core::trimmed(name.substr(0, at)), core::trimmed(name.substr(at + 1))};
}

core::Amount recordedAmount(core::Amount amount, std::string_view useLine, SignRule rule) {
    const UseLineCode* code = findUseLine(useLine);
    // A code that is not found counts as Report and ends in the default case, which drops the
    // sign.
    const UseLineKind kind = code ? code->kind : UseLineKind::Report;
    // Money out as a positive amount.
    const core::Amount out = rule == SignRule::MoneyOut ? amount.abs() : -amount;
    switch (kind) {
        case UseLineKind::Check:
        case UseLineKind::LongShort: return out;
        case UseLineKind::Deposit: return -out;
        default: return amount.abs();
    }
}

// Zero is not negative and so gets "90".
std::string defaultUseLine(core::Amount signedAmount) { return signedAmount.isNegative() ? "99" : "90"; }

bool recordOnFile(dbf::Table& checkInf, const data::CheckInfoRecord& record) {
    // Must stand before the changes below, because it holds the state the table is returned to on
    // every way out.
    data::KeepTable keep(checkInf);
    if (!checkInf.active()) checkInf.open();
    // A filter left on could hide the very record being looked for.
    checkInf.setFiltered(false);
    checkInf.setIndexName("CHK_DATE");
    const std::string payTo = core::upperCase(core::trimmed(record.PAY_TO));
    if (!checkInf.findKey(record.CHK_DATE)) return false;
    for (; !checkInf.eof(); checkInf.next()) {
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(checkInf);
        // In date order the records of one day stand together, so the first other date ends the
        // search.
        if (r.CHK_DATE != record.CHK_DATE) break;
        // The amount is compared with its sign, so the record passed in must already carry the
        // sign it would be saved with.
        if (r.CHK_NUM == record.CHK_NUM && r.CHK_AMT == record.CHK_AMT &&
            core::upperCase(core::trimmed(r.PAY_TO)) == payTo)
            return true;
    }
    return false;
}

// Makes no search for duplicates itself; a caller that wants one asks recordOnFile beforehand.
void writeImportRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records) {
    data::appendAllOrNone(checkInf, records, kImportSaveName);
}

}  // namespace finance
