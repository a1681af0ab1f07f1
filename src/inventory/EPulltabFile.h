#pragma once
// The Open E-Pulltab file: the electronic pull-tab system's monthly activity file, one line per
// electronic pull-tab deal played during the month at one of the organization's sites. It comes
// from outside the program and changes many deals at once, so it is read whole into typed rows and
// every line is checked before anything is written; the caller gets either the rows or every fault,
// each naming the line and the field.
//
// The file: plain text, comma-separated, lines ended by CR LF, LF or CR. A byte-order mark is
// dropped; UTF-8, UTF-16 (with its mark) and Windows-1252 texts are read. Data lines begin with a
// two-letter manufacturer id ("PT", "AC", "ET", "IG", "NS", "CG", in capitals); every other line
// (titles, totals, empty lines) is passed over. Fields are split on the commas of the whole line; a
// field a spreadsheet wrapped in double quotes ("a,b", with "" for a quote) is read as one field.
//
// Fields of a data line (1-based): 1 manufacturer id; 2 licence (5), one separator, site (3);
// 3 form or part number; 4 serial; 6 cost; 10 date opened (empty: the month's first day); 11 plays
// sold in the month (the text before the first "."); 13 prizes paid; 14 net deposit; 17 status
// ("IN-PLAY" in any case: still open; any other text: closed); 18 date closed (empty: the month's
// last day); 19 report date, the month's last day. Numbers are read with "." as the decimal point
// whatever the system's settings. Dates: M/D/YYYY, YYYY/M/D, M-D-YYYY, YYYY-M-D and YYYY?MM?DD with
// any other single separator; a two-digit year is of this century.
//
// Checks beyond the conversion: every line must be this organization's and carry the month's last
// day as its report date; a line needs its status, plays sold not below 0, and a close date not
// before the month.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "core/FileText.h"

namespace inventory {

// WAY_IN keeps each data line up to this many characters; the fields are read from the whole line.
inline constexpr std::size_t kWayInWidth = 252;
// DEALINFO's game key and serial widths: a longer one cannot be a deal of the records.
inline constexpr std::size_t kEptGameKeyWidth = 18;
inline constexpr std::size_t kEptSerialWidth = 8;
// A file larger than this is not an activity file.
inline constexpr std::uintmax_t kEptMaxFileSize = core::kLargestImportFile;

// The month being read: its first and its last day.
struct EptMonth {
    core::Date first;
    core::Date last;
    static EptMonth of(int year, int month);
};

// The default name of a month's file: "EPT-" licence "-" year "-" two-digit month ".csv".
std::string eptDefaultFileName(const std::string& orgLicence, int year, int month);

struct EptRow {
    int line = 0;               // the line's number in the file (1-based, every line counted)
    std::string makerId;        // field 1
    std::string licence;        // field 2, the organization licence
    std::string site;           // field 2, the three-character site
    std::string gameKey;        // field 1 "-" field 3 (trimmed, in capitals)
    std::string serial;         // field 4, right-justified to 8 ("       0" when empty)
    core::Amount cost;          // field 6
    core::Date dateOpen;        // field 10, or the month's first day
    std::int64_t playsSold = 0; // field 11
    core::Amount prizes;        // field 13
    core::Amount netDeposit;    // field 14
    bool closed = false;        // field 17 is not "IN-PLAY"
    core::Date dateClose;       // field 18 (or the month's last day) when closed; the null date when open
    core::Date reportDate;      // field 19
};

struct EptProblem {
    int line = 0;   // 0: the file as a whole
    int field = 0;  // 0: the line as a whole
    std::string message;
    std::string text() const;  // "Line 7, field 11 (plays sold): ..."
};

struct EptRead {
    // Whole-file outcome. Foreign and WrongMonth carry the messages of those faults; Problems lists
    // every fault of the lines; NoDataLines is a file without a single data line.
    enum class Fault { None, NotText, NoDataLines, Foreign, WrongMonth, Problems };
    Fault fault = Fault::None;
    std::vector<std::string> dataLines;  // each data line as WAY_IN keeps it (UTF-8, cut to 252)
    std::vector<EptRow> rows;            // only when there is no fault
    std::vector<EptProblem> problems;
    std::string foreignLicence;          // Foreign: the first line's licence characters, trimmed
    bool ok() const { return fault == Fault::None; }
};

// Reads and checks a whole file's bytes for the organization `orgLicence` and the month.
EptRead readEpt(std::string_view bytes, const EptMonth& month, std::string_view orgLicence);

// The file's bytes as UTF-8 text: a UTF-8 or UTF-16 byte-order mark dropped (UTF-16 decoded),
// Windows-1252 decoded when the bytes are not UTF-8. nullopt for bytes that are no text (a NUL
// outside UTF-16).
std::optional<std::string> eptText(std::string_view bytes);
// The lines of a text, ended by CR LF, LF or CR; a last line without an end counts.
std::vector<std::string> eptLines(std::string_view text);
// The fields of a line split on its commas; a field in double quotes keeps its commas and reads ""
// as one quote. False in `unclosed` when a quote is left open.
std::vector<std::string> eptFields(std::string_view line, bool& unclosed);
// A date field in one of the file's forms (trimmed); nullopt for anything else.
std::optional<core::Date> eptDate(std::string_view text);
// A number with "." as the decimal point, rounded to four decimals (half away from zero); nullopt
// for anything else, or for a number of more than nine whole digits.
std::optional<core::Amount> eptNumber(std::string_view text);

// The messages of the whole-file faults.
std::string eptForeignMessage(const std::string& fileLicence, const std::string& orgLicence);
std::string eptWrongMonthMessage(const EptMonth& month);
// A file that could not be read, had no data line, or has faulty lines: names the file and the
// faults, at most `shown` of them followed by how many more there are.
std::string eptRefusedMessage(const std::string& path, const EptRead& read, std::size_t shown = 12);
inline constexpr const char* kEptReadCompleteMessage =
    "Reading the Open E-PT file is complete.\n\r\rClick 'OK' to continue.";

}  // namespace inventory
