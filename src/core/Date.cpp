/*
 * Converts days between calendar fields, text and one serial day count, with all calendar
 * arithmetic going through two helpers, daysFromCivil and civilFromDays, that work in days since
 * 1970. fromYmd checks the day and shifts the helper's result onto the serial scale; the accessors
 * and text writers shift back before splitting it. The text readers check for themselves first,
 * because fromYmd turns an impossible day into the empty date, while they must report a failure.
 * The empty date is the lowest 64-bit value, so the methods that compute from the serial test for
 * it before any arithmetic.
 */
#include "core/Date.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <cstdio>

namespace core {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the year's very end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get the floor: year
    // -1 lies in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: March 1 gives 2 / 5 + 0 = 0, January 1 gives 1532 / 5 +
    // 0 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years always has 146097 days; 719468 is the count from 0000-03-01 to
    // 1970-01-01, which therefore comes out as 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, through the same March-based eras.
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. Day 1460 is the leap day closing
    // the fourth year: 1459 / 365 keeps it in year 3, where 1460 / 365 would say 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the March-based year before, so the calendar year is
    // one higher.
    y = static_cast<int>(yy + (m <= 2));
}

constexpr std::int64_t kUnixToSerial = 25569;  // 12/30/1899 -> 01/01/1970

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

bool Date::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Date::daysInMonth(int y, int m) {
    static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : k[m - 1];
}

bool Date::isValidYmd(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m);
}

Date Date::fromYmd(int y, int m, int d) {
    // Must come before the casts to unsigned, which would turn a negative month or day into a huge
    // number.
    if (!isValidYmd(y, m, d)) return Date();
    return Date(daysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + kUnixToSerial);
}

namespace {

std::tm localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
#ifdef _WIN32
    // The two platforms take these arguments in opposite order; both fill the caller's struct
    // rather than a shared static one.
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    return tm;
}

}  // namespace

Date Date::today() {
    const std::tm tm = localNow();
    return fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::optional<Date> Date::parse(const std::string& textIn) {
    std::size_t b = 0, e = textIn.size();
    while (b < e && std::isspace(static_cast<unsigned char>(textIn[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(textIn[e - 1]))) --e;
    const std::string t = textIn.substr(b, e - b);
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    for (char c : t) {
        if (c == '/') {
            if (++k > 2) return std::nullopt;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Four digits at most per part also keep the sum below from overflowing an int.
        if (++digits[k] > 4) return std::nullopt;
        parts[k] = parts[k] * 10 + (c - '0');
    }
    // Two slashes, one or two digits for month and day, exactly four for the year: "1/5/2024"
    // passes, "1/5/24" does not.
    if (k != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    if (!isValidYmd(parts[2], parts[0], parts[1])) return std::nullopt;
    return fromYmd(parts[2], parts[0], parts[1]);
}

std::optional<Date> Date::fromDbf(const std::string& s) {
    bool blank = true;
    for (char c : s)
        if (c != ' ' && c != '\0') blank = false;
    // Blanks and NUL bytes of any length, including no characters at all, count as an empty field
    // rather than garbage.
    if (blank) return Date();
    if (s.size() != 8) return std::nullopt;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // stoi cannot throw here, as all eight characters are known to be digits.
    const int y = std::stoi(s.substr(0, 4)), m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
    if (!isValidYmd(y, m, d)) return std::nullopt;
    return fromYmd(y, m, d);
}

int Date::year() const {
    int y = 0, m = 0, d = 0;
    // Subtracting from the empty date's serial would overflow, so it is skipped and the year stays
    // 0.
    if (!isEmpty()) civilFromDays(serial_ - kUnixToSerial, y, m, d);
    return y;
}
int Date::month() const {
    int y = 0, m = 0, d = 0;
    if (!isEmpty()) civilFromDays(serial_ - kUnixToSerial, y, m, d);
    return m;
}
int Date::day() const {
    int y = 0, m = 0, d = 0;
    if (!isEmpty()) civilFromDays(serial_ - kUnixToSerial, y, m, d);
    return d;
}

int Date::dayOfWeek() const {
    if (isEmpty()) return 0;
    // Serial 1 (12/31/1899) was a Sunday.
    std::int64_t w = (serial_ - 1) % 7;
    // The remainder keeps the sign of a serial below 1: serial 0 gives -1, then 6, so 7, a
    // Saturday.
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

std::string Date::weekdayName() const { return isEmpty() ? std::string() : kWeekdays[dayOfWeek() - 1]; }
std::string Date::monthName() const { return isEmpty() ? std::string() : monthName(month()); }
std::string Date::monthName(int m) { return m >= 1 && m <= 12 ? kMonths[m - 1] : ""; }

Date Date::addDays(int days) const { return isEmpty() ? *this : Date(serial_ + days); }

Date Date::addMonths(int months) const {
    if (isEmpty()) return *this;
    int y = 0, m = 0, d = 0;
    civilFromDays(serial_ - kUnixToSerial, y, m, d);
    // Months counted from year 0, so carrying into another year is plain division: 01/31/2024 plus
    // 1 is 24289, giving year 2024, month 2, and the day is cut to 29.
    std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    int ny = static_cast<int>(total / 12), nm = static_cast<int>(total % 12) + 1;
    int nd = d > daysInMonth(ny, nm) ? daysInMonth(ny, nm) : d;
    // A result outside years 1 to 9999 becomes the empty date.
    return fromYmd(ny, nm, nd);
}

Date Date::firstOfMonth() const { return isEmpty() ? *this : fromYmd(year(), month(), 1); }
Date Date::lastOfMonth() const {
    if (isEmpty()) return *this;
    const int y = year(), m = month();
    return fromYmd(y, m, daysInMonth(y, m));
}

std::string Date::toString() const {
    if (isEmpty()) return std::string();
    int y = 0, m = 0, d = 0;
    civilFromDays(serial_ - kUnixToSerial, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", m, d, y);
    return buf;
}

std::string Date::toDbf() const {
    if (isEmpty()) return std::string(8, ' ');
    int y = 0, m = 0, d = 0;
    civilFromDays(serial_ - kUnixToSerial, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
    return buf;
}

std::string localTimeText(const char* strftimeFormat) {
    const std::tm local = localNow();
    char text[64];
    // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so the
    // string is built from the count and is then empty.
    const std::size_t n = std::strftime(text, sizeof text, strftimeFormat, &local);
    return std::string(text, n);
}

}  // namespace core
