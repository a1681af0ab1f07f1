#pragma once
// The hand-filled activity forms with ruled rows, printed on the report page frame: a heading, one
// ruled row per deal with the deal's identity printed in it and blank cells for what the site writes
// in, blank ruled rows down to the bottom limit, and a page end with the revision mark "Qvd  01/13".
// The site activity report (TActReportFrm) and the site inventory log, substitute LG847 (TActLogFrm)
// print their deals this way; the merchandise prize log shares the rule.
//
// The page: top 2 lines, left margin 4 cells, bottom limit 53 lines below the top, the printer's
// font at 11 points in bold, rules 4 dots wide. A rule advances the line position by a line less
// 4 dots and is opened by gaps two blanks wide at the column separators. Each row is two lines and a
// rule; how many rows a page holds follows from the printer's resolution (15 rows on the report and
// 16 on the log at 600 dots per inch, 16 on both at 300).

#include <string>
#include <utility>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace app {
class ReportPageFrame;
struct FrameLayout;
}

namespace invreports {

inline constexpr const char* kRuledFormMark = "Qvd  01/13";

// What the headings print, taken from the selection when "&Begin" was pressed.
struct RuledFormTexts {
    std::string orgName, orgLic;
    int familyBase = 1;
    int source = 2;  // ActivityDealSource::Source
    std::string distLic, invoice;
    std::string site, siteName;  // empty for an invoice or a blank form
    core::Date day;              // the chosen day (its month and year head the report)
    // The inventory log of an invoice: the invoice's site, its name and the invoice's date.
    std::string invoiceSite, invoiceSiteName;
    core::Date invoiceDate;
};

enum class RuledMember { Report, Log };

// The page frame's layout of the ruled forms (bottom limit `pageLines` below the top).
app::FrameLayout ruledLayout(int pageLines = 53);

// One rule at the current line over `spans` (pairs of columns), opened by a gap two blanks wide at
// each column of `gaps`; the line position then moves down by `advance` less 4 dots.
void ruledLine(app::ReportPageFrame& f, const std::vector<std::pair<int, int>>& spans, const std::vector<int>& gaps,
               int advance);

// Prints the whole form of `rows` (WAYOUT rows in their printing order) on a begun frame; the games
// are looked up in `gameInfo` for their price per play and short name.
void printRuledForm(app::ReportPageFrame& f, RuledMember member, const RuledFormTexts& texts,
                    const std::vector<data::WayOutRecord>& rows, dbf::Table& gameInfo);

}  // namespace invreports
