#pragma once
// The bingo session records: a bingo session has no row of its own; it is saved as a group of
// financial records (CHECKINF), told apart by their Use/Line code, that the session finder, the bingo
// summary, Form G1, the control-board reports and the site accounts read. Their texts are a stored
// format those readers rely on: the gross record's COMMENT carries the time in characters 1-5, AM/PM
// in 6-7, the attendance between "(" and ")" and the merchandise after "$"; its PAY_TO the coupons
// after "C$" and the floor sales after "F$", every figure whole (a session found again shows what was
// saved); a bar session's net record begins "Bar "; the prize
// reconciliation record is told by the first characters of its PAY_TO ("TO EGS", "TO PIL", "FROM E",
// "FROM P").
//
// The records of a save, in order: gross ("1A" paper, "6A" e-bingo), prizes ("1B"/"6B"), net
// ("1C"/"6C"), then as the session needs a loss check "LC", the provider fee " J", the deposit "00"
// and the prize reconciliation ("99" or "00"). The session's prize checks "1P" are entered by the
// person in the financial entry window after these (paper bingo only).
//
// An e-bingo session whose net receipts are below 0 has no fee: its net record carries the net
// receipts in its loss form and no fee record is written. A session at site "000", or one whose
// deposit is shown for the site only, writes no deposit record.

#include <string>
#include <vector>

#include "activity/BingoSessionCalc.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

// One session as the window holds it when "&Finished" is pressed.
struct BingoSession {
    BingoEntries entries;
    BingoFigures figures;
    std::string orgLic;
    std::string site;          // the Site text
    std::string siteName;      // SITEINFO.NAME of the site
    core::Date sessionDate;
    core::Date depositDate;    // e-bingo: the provider fee date
    std::string hour = " 7:00";
    std::string amPm = "PM";
    long attendance = 0;
    long lossCheck = 0;        // the number of the loss check; 0 none now
    long checkNumber = 0;      // the check number field at a positive deposit (0 unless one was typed)
    bool depositInChecking = true;  // "Show the deposit ...": "in Checking && the Site" (false: for the Site only)
    bool outstanding = false;       // "Save as Outstanding"
};

class BingoSessionRecords {
public:
    // The records of the session, in the order they are appended; std::length_error when the gross
    // record cannot hold its figures whole (its message says which).
    static std::vector<data::CheckInfoRecord> records(const BingoSession& s);

    // The session month as three capitals ("MAR").
    static std::string monthName(core::Date d);
    // The gross record's PAY_TO: "BINGO Gross Admissions" with coupons and floor sales both 0, else
    // "BINGO Gross C$" + coupons + " F$" + floor sales. The figures are kept whole: when that is longer
    // than the field, the head shortens to "BINGO " and then goes; when even "C$... F$..." is longer,
    // std::length_error (the session is not saved).
    static std::string grossPayTo(core::Amount coupons, core::Amount floorSales);
    // The gross record's COMMENT: time + AM/PM + " (" + attendance + ") ", then "Merch.$" + the
    // merchandise when it is not 0 (shortened to " $" and then "$" where the merchandise would not fit
    // whole; std::length_error when nothing fits).
    static std::string grossComment(const std::string& hour, const std::string& amPm, long attendance,
                                    core::Amount merchandise);
};

// The save as the person knows it (what a failure or an undone save names).
inline constexpr const char* kBingoSessionSaveName = "THE BINGO SESSION";

// Appends a save's records all or none: a failure takes back the records this save appended and
// passes the error on, so no gross record is ever left without its net.
void appendSessionRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records);

}  // namespace activity
