#pragma once
// Finding a saved paper bingo session again: its bingo session records (BingoSessionRecords.h) read
// back into the values the session window shows and prints.
//
// A session is known by its gross record "1A": the site, the date and the time with AM/PM at the start
// of its COMMENT (characters 1-7, compared whole, so 1:00 and 10:00 are two sessions). From it:
//  - the coupons after "C$" (up to "F$") and the floor sales after "F$" in its PAY_TO, the attendance
//    between "(" and ")" and the merchandise after "$" in its COMMENT, each number part running to
//    the next blank; admissions = gross + coupons - floor sales;
//  - the total prizes of the first prizes record ("1B"/"6B") of the session's date after it;
//  - the bingo type (bar mark), the deposit and the check number from the first net record
//    ("1C"/"6C") after that, anywhere later in the table; the deposit date from the session's deposit
//    or loss check record ("For <session date> at <time> <AM/PM>"), else the net record's date; a
//    loss session's check number from its loss check record "LC" when it has one (the net record a
//    session saves holds 0);
//  - the prize checks "1P" and the link-pool records "1L"/"1M" after the prizes record.
// Every walk reads only the records of the session's site, and ends at the site's next gross record
// ("1A"/"6A"): a check entered later for a session at another site on the same date is not counted
// here.
//
// The deposit held is what was entered: a session saved with a deposit of 0 or more keeps in its net
// record the deposit less the merchandise (when above 0), which is added back; a loss session's net
// record holds the (negative) deposit itself. So the form printed again shows the lines 13 and 14 of
// the first print.
//
// A number part that does not read (a damaged PAY_TO or COMMENT) fills nothing: the answer says which
// record and which field.

#include <string>
#include <vector>

#include "activity/BingoSessionCalc.h"
#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

struct FoundSession {
    enum class Outcome {
        Found,       // the session's values below
        WrongTime,   // the site has paper sessions on the date, none at the time
        NoSession,   // no paper session of the site on the date
        Unreadable,  // the session's records hold a number that does not read (problem says which)
    };
    Outcome outcome = Outcome::NoSession;
    bool foundDate = false;    // a paper session of the site on the date, whatever its time
    bool noNetRecord = false;  // no net record before the site's next session: the deposit stays 0
    std::string problem;       // Unreadable: the message naming the record and the field

    BingoEntries entries;      // type, admissions, coupons, floor sales, cash, prize checks, link pool,
                               // merchandise and the deposit as entered
    std::string hour;          // " 7:00" (empty when the COMMENT holds no "(")
    std::string amPm;          // "PM"
    long attendance = 0;
    bool hasAttendance = false;
    core::Date depositDate;    // the date of the session's deposit ("00") or loss check ("LC") record;
                               // without one the net record's date (the session date without that)
    long checkNumber = 0;      // a loss session's loss check record's CHK_NUM, else the net record's
};

class BingoSessionReader {
public:
    // `records`: CHECKINF from the first record dated on or after the session date to the end, in
    // CHK_DATE order (records of other sites may be among them; they are passed over).
    static FoundSession find(const std::vector<data::CheckInfoRecord>& records, core::Date sessionDate,
                             const std::string& site, const std::string& hour, const std::string& amPm);
    // The same over the table (read on its CHK_DATE index, unfiltered, left as it was found).
    static FoundSession find(dbf::Table& checkInf, core::Date sessionDate, const std::string& site,
                             const std::string& hour, const std::string& amPm);

    // Whether a gross record's COMMENT is of the session at that time: its characters 1-7 are the
    // time and AM/PM.
    static bool sameTime(const std::string& comment, const std::string& hour, const std::string& amPm);
};

}  // namespace activity
