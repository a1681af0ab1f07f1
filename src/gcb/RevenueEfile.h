#pragma once
// The month's e-file for the Department of Revenue and its workbook. No widgets.
//
// The e-file: the Revenue G1 record (the month's saved Form G1 in whole dollars, with the year-to-date
// combined receipts and their tax carried from the previous month end, "6E" and "7E") and one Revenue
// B2 record per deal closed in the month at an active site (the Schedule B2 selection, site by site in
// SITEINFO order, family by family: pull-tabs, sports boards, tip boards, paddle tickets, raffle boards).
// Whole dollars half away from zero, "-" and never "-0"; the G1 date "31-Jan-2024", the B2 dates
// "05-Mar-2024"; Windows-1252, CR LF after every line, no byte-order mark, never quoted. Every B2 record
// has its fifteen fields: a game type without a place and type of play (tip boards and paddle tickets
// in a dispenser) leaves those three fields empty, and the deals written so are listed for the person.
//
// The workbook: the same lines as one sheet, a row per non-blank line and a cell per field after the
// first; a field whose trimmed text is a number in the C locale (optional sign, digits with an optional
// point, or a point and digits, an optional exponent) is a number cell keeping its text ("001"), any
// other a shared string, matched exactly, the first met first (platform/zip/Workbook.h).
//
// Files are written whole under a new name beside them and renamed over the old ones.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "gcb/GcbEfile.h"
#include "taxreturn/FormG1Calculator.h"
#include "platform/zip/Workbook.h"

class TdmForm;

namespace gcb {

// "MDOR-G1B2s-" + licence + "-" + MM + "-" + YYYY + ".txt", or "-Amended.txt".
std::string revenueEfileName(const std::string& licence, const EfileMonth& m, bool amended);
// The workbook beside the text file: the text file's name with ".xlsx".
std::string revenueWorkbookName(const std::string& textName);
// The copy in the GCB month folder: the workbook's name after its second "-".
std::string gcbWorkbookCopyName(const std::string& workbookName);

// Whole dollars, half away from zero, "-" for a negative, never "-0".
std::string wholeDollars(core::Amount a);
// The G1 date: the day without a leading zero, the month's first three letters, the year ("31-Jan-2024").
std::string revenueG1Date(core::Date d);

// The year-to-date combined receipts ("6E") and their tax ("7E") carried at the previous month end.
struct CarriedYearToDate {
    core::Amount e6, e7;
    bool found6 = false, found7 = false;
    bool complete() const { return found6 && found7; }
};
CarriedYearToDate carriedYearToDate(TdmForm& dm, const EfileMonth& m);
inline const std::string kNoYearToDate =
    std::string("DID NOT FIND ONE OR BOTH OF 6E && 7E\n\r(WHICH ARE YTD COMBINED RECEIPT TAX)\n\rSO ZERO WILL BE USED FOR "
                "NOW.\n\r\rCALL ZIRIVIRO or ENTER THEM TO CORRECT THIS.\n\r\r") +
    taxreturn::kYearToDateEntryHelp + "\n\r\rCLICK 'OK' TO CONTINUE.";

// One deal of the Schedule B2 selection of an active site.
struct RevenueDeal {
    std::string site;
    data::WayOutRecord row;
    std::optional<data::GameInfoRecord> game;
};
// Every deal closed in the month at an active site, in the file's order; the selection's messages are
// added to `messages`; `eachFamily` runs after each family but the last of a site (the progress bar).
std::vector<RevenueDeal> revenueDeals(TdmForm& dm, const EfileMonth& m, std::vector<std::string>& messages,
                                      const std::function<void()>& eachFamily = {});

class RevenueEfileWriter {
public:
    explicit RevenueEfileWriter(EfileMonth month) : month_(std::move(month)) {}

    // The text (UTF-8) of the records, without the line end.
    std::string g1Record(const data::SpreaderRecord& g1, const CarriedYearToDate& ytd) const;
    std::string b2Record(const RevenueDeal& deal) const;

private:
    EfileMonth month_;
};

// The deals that went out without a place and type of play, and what to tell the person about them
// ("" when none).
std::string unplacedDealsMessage(const std::vector<RevenueDeal>& deals);
bool hasPlaceAndType(int gameType);

// Whether a trimmed field is a number cell: [+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)? in the C locale.
bool isNumberField(const std::string& trimmed);
// The workbook of the e-file's lines (sheet "Sheet1").
workbook::Workbook revenueWorkbook(const std::vector<std::string>& lines);

}  // namespace gcb
