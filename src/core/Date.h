#pragma once
// A calendar day without a time.
//
// Two special values exist beside real days:
//  - the empty date, what an empty dBase date field reads as: earlier than every real day and never
//    equal to one (isEmpty());
//  - the null date 01/01/2000, a real day that the program's records use to mean "no date" (deal not
//    opened, not closed, not deposited; item never cleared). It is a constant, never parsed.
// Text is always the short date format "MM/dd/yyyy"; parsing also takes one-digit months and days.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace core {

// The short date format of the program, the one text form of a day in windows, reports and files.
// Date::toString and Date::parse implement it; the date pickers display it.
inline constexpr const char* kShortDateFormat = "MM/dd/yyyy";

class Date {
public:
    // The empty date.
    constexpr Date() = default;

    static Date fromYmd(int year, int month, int day);  // an impossible day gives the empty date
    static bool isValidYmd(int year, int month, int day);
    static constexpr Date nullDate() { return Date(kNullSerial); }
    static Date today();
    // "MM/dd/yyyy" or "M/d/yyyy"; nullopt for anything else or an impossible day.
    static std::optional<Date> parse(const std::string& text);
    // dBase storage form "yyyymmdd"; all blanks give the empty date; nullopt for garbage.
    static std::optional<Date> fromDbf(const std::string& yyyymmdd);

    constexpr bool isEmpty() const { return serial_ == kEmpty; }
    constexpr bool isNull() const { return serial_ == kNullSerial; }
    // Neither empty nor the null date.
    constexpr bool isSet() const { return !isEmpty() && !isNull(); }

    int year() const;
    int month() const;
    int day() const;
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;
    std::string weekdayName() const;  // "Monday"
    std::string monthName() const;    // "January"
    static std::string monthName(int month);

    Date addDays(int days) const;
    // Same day in the month n months away, clamped to that month's last day (01/31 + 1 -> 02/28).
    Date addMonths(int months) const;
    Date firstOfMonth() const;
    Date lastOfMonth() const;
    static int daysInMonth(int year, int month);
    static bool isLeapYear(int year);

    // Days from a to this (this - a).
    int daysSince(Date a) const { return static_cast<int>(serial_ - a.serial_); }

    // "MM/dd/yyyy"; the empty date gives "".
    std::string toString() const;
    // "yyyymmdd"; the empty date gives eight blanks.
    std::string toDbf() const;

    // Days since 12/30/1899 (the serial count of spreadsheets); the empty date is the lowest value.
    constexpr std::int64_t serial() const { return serial_; }
    static constexpr Date fromSerial(std::int64_t s) { return Date(s); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    static constexpr std::int64_t kEmpty = INT64_MIN;
    static constexpr std::int64_t kNullSerial = 36526;  // 01/01/2000
    constexpr explicit Date(std::int64_t s) : serial_(s) {}
    std::int64_t serial_ = kEmpty;
};

// The present local time written by a strftime format ("%Y-%m-%d %H.%M.%S"), for names of files
// and folders that must tell when they were made.
std::string localTimeText(const char* strftimeFormat);

}  // namespace core
