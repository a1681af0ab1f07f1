#pragma once
// The printed deal listings of the inventory windows: the on-site inventory (substitute LG846), the
// perpetual inventory or changes (substitute LG844) and the invoice history. Each draws its own page
// on the report page frame; what they share is here: the page grid, the heading column, the heading's
// first lines, the underlined column heads, the foot line "Qvd 01/13" with "Page n", and each member's
// page-break test.
//
// The grid (printer pixels, divisions truncating): half line L / 2, quarter line (L / 2) / 2, row step
// 2 L; top 2 L plus PRT_UPDN quarter lines; left margin 4 columns plus PRT_LTRT half columns; the heading
// column 4 inches right of the margin (less a quarter inch for the inventories); the bottom limit 50 lines
// below the top (55 for the invoice history). Numbers print as (precision, decimals), core::formatPrecision.
//
// Pages are numbered per listing from 1. A listing runs on a frame already begun (its first page open);
// several listings may share one document (every site of an all-sites run printed after one print
// dialog), each starting on a page of its own.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "reportframe/ReportPageFrame.h"
#include "core/Date.h"
#include "data/Records.h"
#include "invreports/InventoryChanges.h"

namespace invreports {

enum class DealListMember { OnSite, Changes, InvoiceHistory };

// The frame layout of a member: portrait, one copy, margin and page length of the grid above.
app::FrameLayout dealListLayout(DealListMember member);

// A caption of the column heads and an underline from one column to another.
struct ColumnHead {
    int column;
    const char* text;
    bool bold = false;
};
using Underline = std::pair<int, int>;

class DealListPage {
public:
    DealListPage(app::ReportPageFrame& f, DealListMember member);

    app::ReportPageFrame& frame() const { return f_; }
    int halfLine() const { return f_.L() / 2; }
    int quarterLine() const { return halfLine() / 2; }
    int rowStep() const { return 2 * f_.L(); }
    int headingX() const { return headingX_; }
    int limit() const { return f_.bottom(); }
    int page() const { return page_; }

    // The heading's first line from the top: `left` at column 0 (bold or not) and the title in bold at
    // the heading column, in font size 11.
    void firstLine(const std::string& left, bool leftBold, const std::string& title);
    // The organization line of the inventories, half a line and a line lower: "Org:" at column 0, the
    // organization's name at column 4 and `right` at the heading column.
    void organizationLine(const std::string& organization, const std::string& right);
    // The column heads, `down` pixels lower: the captions (in `fontSize`), the underlines one line less one
    // pixel lower in a pen `penWidth` wide, and half a line more below them.
    void columnHeads(int down, const std::vector<ColumnHead>& heads, const std::vector<Underline>& lines,
                     int fontSize = 11, int penWidth = 3);
    // The foot line at `y`: "Qvd 01/13" at column 0 and "Page " + the page number at column 80.
    void foot(int y);
    // Starts the next page of the listing (the caller prints its heading again).
    void nextPage();
    // The member's page-break test after a row step: the inventories break past the limit (on-site) or
    // on reaching it (perpetual and changes) when another row follows; the invoice history on reaching it.
    bool breakDue(bool moreRows) const;

    void bold(bool on);

private:
    app::ReportPageFrame& f_;
    DealListMember member_;
    int headingX_;
    int page_ = 1;
};

// A print run of one listing or of several in turn (the sites of an all-sites run). A listing asked
// with the dialog ends the document open before it and shows the print dialog; a listing without the
// dialog continues the open document on a new page (or asks when none is open), so listings printed
// after one dialog reach one printer job, or one PDF file, together. finish() ends the open document; a
// job destroyed with a document still open (its run stopped by an error) withdraws it unprinted.
// Printer faults (print::Error) pass to the caller, who tells them and calls abandon().
class DealListJob {
public:
    DealListJob(session::Registry& reg, DealListMember member) : reg_(reg), member_(member) {}
    ~DealListJob();
    DealListJob(const DealListJob&) = delete;
    DealListJob& operator=(const DealListJob&) = delete;

    // False when the print dialog was cancelled: nothing is printed for this listing.
    bool startListing(bool ask);
    app::ReportPageFrame& frame() const { return *frame_; }
    bool documentOpen() const { return frame_ != nullptr; }
    void finish();
    // Forgets the open document after a printer fault, without ending it.
    void abandon() { frame_.reset(); }

private:
    session::Registry& reg_;
    DealListMember member_;
    std::unique_ptr<app::ReportPageFrame> frame_;
};

// The name of the month before a date's month ("December" for a January date).
std::string previousMonthName(core::Date date);

// What the on-site listing prints: the window's choices and the listing's rows in their order.
struct OnSiteListing {
    std::string orgLicence;     // TMainFrm.mOrgLic
    std::string orgName;        // NAME of the organization record
    std::string site;           // three digits
    std::string siteName;
    int familyCode = 1;         // T
    bool checkOff = false;      // with check-off boxes
    core::Date asOf;
    std::vector<data::WayOutRecord> rows;
    // The game of a row's MANF_FORM (looked up in capitals); nullopt when not on file.
    std::function<std::optional<data::GameInfoRecord>(const std::string& form)> game;
    // The deal record of a moved serial (unfiltered DEALINFO); nullopt when none has that serial.
    std::function<std::optional<data::DealInfoRecord>(const std::string& serial)> dealOf;
};

// The on-site listing's title: "Physical Inventory  ( " (with boxes) or "Site Inventory  ( " + licence +
// "-" + site + " )", the family word in front.
std::string onSiteTitle(const OnSiteListing& l);

// Prints the on-site listing from the top of the frame's current page: heading, column heads, rows
// every row step with page breaks ("Continued ...", running sub-total and count, the spin footnote,
// signature, foot), then the site total, the footnote, and the signature and foot at their places at
// the bottom of the last page.
void printOnSiteListing(app::ReportPageFrame& f, const OnSiteListing& l);

// What the perpetual or changes listing prints.
struct ChangesListing {
    std::string orgLicence, orgName, site, siteName;
    int familyCode = 1;
    bool changes = false;  // "All changes and activity"; false: the perpetual inventory (LG844)
    core::Date from, to;   // F and E
    std::vector<data::WayOutRecord> rows;
    std::array<CategoryTotal, kCategoryCount> totals{};
    std::function<std::optional<data::GameInfoRecord>(const std::string& form)> game;
    std::function<std::optional<data::DealInfoRecord>(const std::string& serial)> dealOf;
};

// "Inventory Changes " or "Perpetual Inventory " + "( " + licence + "-" + site + " )", the family word
// ("PULLTABs ") in front.
std::string changesTitle(const ChangesListing& l);

// Prints the perpetual or changes listing from the top of the frame's current page: heading, the
// variant's column heads and rows (a move or return in bold before the end, dates and amounts only
// before the end), "Continued...." and the foot at each break (on reaching the limit with rows to
// follow), then "Site Summary" with the six categories and the foot.
void printChangesListing(app::ReportPageFrame& f, const ChangesListing& l);

}  // namespace invreports
