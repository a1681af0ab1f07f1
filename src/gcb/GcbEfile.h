#pragma once
// The month's e-files for the Gambling Control Board (GCB) and the checks the e-file window runs
// before it writes them. No widgets.
//
// The month comes from one month number and year (EfileMonth); the e-file month folders and file names
// from it and the licence. The checks take what the tables and the disk hold (the facts, gathered
// once) and return the first refusal in the window's order, with its message and the result label's
// text, or nothing when the month may be written.
//
// The GCB e-file: one "A" record per active site (its LG100A of the month, SITEINFO order), the "F"
// record (the month's saved LG100F row, lines 4, 12, 19 and 20 computed again from the stored lines)
// and the "C" records (the month's LG100C items, CHK_DATE order) or the one no-expenditures record.
// Fields are separated by ",", never quoted; amounts to cents, half away from zero, a point as the
// separator and "-" for a negative, never "-0.00"; dates "MM/dd/yyyy"; the text in Windows-1252 with
// CR LF after every line, the last too, and no byte-order mark. The file is written whole under a new
// name beside it and renamed over the old one, so a failure leaves the file of the month as it was.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "gcb/Lg100aCalculator.h"

class TdmForm;

namespace gcb {

struct EfileMonth {
    int month = 1, year = 2000;
    core::Date first, prevEnd, end, nextFirst;
    std::string mm() const;    // the month in two digits
    std::string yyyy() const;  // the year
};
EfileMonth efileMonth(int month, int year);

// "For-" + licence + "-" + MM + "-" + YYYY + separator, inside `base` (which ends in a separator).
std::string efileMonthFolder(const std::string& base, const std::string& licence, const EfileMonth& m);
// licence + "-" + MM + "-" + YYYY + ".csv", or "-Amended.csv".
std::string gcbEfileName(const std::string& licence, const EfileMonth& m, bool amended);

// A refusal of the e-file window: its message ("" after a question answered No) and the text of the
// file's result label ("" when the labels stay as they are).
struct EfileRefusal {
    std::string message;
    std::string label;
};

inline constexpr const char* kNotWritten = "Not Written";
inline constexpr const char* kNoneWritten = "None Written";
inline constexpr const char* kComplete = "Complete";

// What the checks look at, as the tables and the disk hold it when the button is pressed.
struct EfileFacts {
    bool folderExists = false;
    std::vector<std::string> itemCodes;  // STATE_CODE of each LG100C item of the month
    bool g1Found = false;                // the month's saved Form G1 record
    core::Date g1Saved;                  // its RECDATE
    int g1Sites = 0;                     // its SITES
    int activeSites = 0;                 // the active sites now, counted as the Form G1 counts them
    bool plainExists = false, amendedExists = false;
    bool amended = false;  // the window's amended box
    bool lg100fRow = false;  // the month's saved LG100F row
    core::Amount itemsTotal;  // the month's LG100C items, each to cents as its "C" record carries it
    core::Amount lg100fLine22;  // line 22 of the saved LG100F row (lawful purpose expenditures), to cents
};

// The Form G1 records saved from this day on have the layout the e-files read.
inline const core::Date kEfileG1Layout = core::Date::fromYmd(2015, 7, 20);

// The GCB checks; `ask` puts a Yes/No question and tells whether it was answered Yes.
std::optional<EfileRefusal> checkGcbEfile(const EfileFacts& f, const std::function<bool(const std::string&)>& ask);
// The month's lawful purpose expenditures as the GCB e-file would carry them twice: the "C" records
// total (the LG100C items, which the LG100C review makes from the financial records) against line 22
// of its "F" record (the saved LG100F row, from Form G1 line 22). When they differ, the question that
// says so and offers the review (Yes: review now, No: write the file as it is, Cancel: write nothing);
// nothing when they agree.
std::optional<std::string> lawfulPurposeDisagreement(const EfileFacts& f);
// The Revenue checks (the file names of the Revenue e-file are its own).
std::optional<EfileRefusal> checkRevenueEfile(const EfileFacts& f, const std::function<bool(const std::string&)>& ask);

// The facts of a month: the folder and file names given, the tables read.
EfileFacts gatherEfileFacts(TdmForm& dm, const EfileMonth& m, const std::string& folder, const std::string& plainName,
                            const std::string& amendedName, bool amended);

// The active sites after the organization record: the Form G1 save's count, stored with the month.
int activeSiteCount(TdmForm& dm);

// The LG100A of one active site, as its "A" record reads it.
struct GcbSite {
    std::string site;
    Lg100aResult r;
};

// Every active site's LG100A of the month, in SITEINFO order (Specific Expenses sites included); the
// calculator's messages are added to `messages`. `eachSite` runs before each site (the progress bar).
std::vector<GcbSite> gcbSiteResults(TdmForm& dm, const EfileMonth& m, std::vector<std::string>& messages,
                                    const std::function<void()>& eachSite = {});
// The month's saved LG100F row.
std::optional<data::FandWorkRecord> savedLg100fRow(TdmForm& dm, core::Date monthEnd);
// The month's LG100C items, in CHK_DATE order.
std::vector<data::Report_CRecord> monthItems(TdmForm& dm, const EfileMonth& m);

// An amount of an e-file: to cents, half away from zero, "-" and a point; "0.00" for a zero.
std::string efileAmount(core::Amount a);
// The short form of an LG100C purpose code: the number inside the parentheses, trimmed, and the
// letter after ")" in capitals ("a( 8)t" 8T, "a(7)" 7, "a(10)r" 10R); "" when there is none.
std::string shortPurposeCode(const std::string& stateCode);

class GcbEfileWriter {
public:
    GcbEfileWriter(std::string licence, EfileMonth month) : licence_(std::move(licence)), month_(std::move(month)) {}

    // The records, as text (UTF-8) without the line end.
    std::string aRecord(const GcbSite& s) const;
    std::string fRecord(const data::FandWorkRecord& row) const;
    std::string cRecord(const data::Report_CRecord& item) const;
    std::string noExpendituresRecord() const;

private:
    std::string licence_;
    EfileMonth month_;
};

// A text as a field of the e-files carries it. The fields are never quoted, so a field may hold neither
// the comma that separates the fields, nor a double quote (a reader would take the field as quoted),
// nor a line break (a new record): commas and double quotes are left out, the text on both sides
// closing up ("Tax for Feb, 2024" is "Tax for Feb 2024"), and each run of line breaks or other control
// characters becomes one blank.
std::string efileField(std::string_view text);
// The fields of a record, each through efileField, separated by ",".
std::string commaJoined(const std::vector<std::string>& fields);
// The lines of a file in Windows-1252, each ended by CR LF.
std::string efileBytes(const std::vector<std::string>& lines);

// Writes `bytes` as `path` through a new file beside it renamed over it (files::Error naming the file
// and the cause; the old file stays). `rename` replaces the rename (a test's failing disk).
void writeEfile(const std::string& path, const std::string& bytes,
                const std::function<void(const std::string&, const std::string&)>& rename = {});

}  // namespace gcb
