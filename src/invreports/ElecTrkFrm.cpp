/*
 * Prints a blank cash bank sheet to be filled in by hand: a heading, a ruled grid and notes at the
 * foot. PrintBtnClick loads the organization's name and licence into the two members PrintHeading
 * reads, then draws the three parts within one job. Heading texts and grid rules are placed by
 * separate constants, so a column moved in one must be moved in the other.
 */
#include "invreports/ElecTrkFrm.h"

#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "invreports/RuledActivityForm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_ElecTrkFrm.h"

TElecTrkFrm::TElecTrkFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ElecTrkFrm>()), reg_(reg), dm_(*reg.dmForm) {
    // Creates the controls, so it comes before the button pointers are taken and before FormCreate
    // uses them.
    form_->setupUi(this);
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

// Defined here because deleting form_ needs the full type from ui_ElecTrkFrm.h.
TElecTrkFrm::~TElecTrkFrm() = default;

void TElecTrkFrm::FormCreate() {
    ui::applyBoldRule(this);
    for (QPushButton* b : {PrintBtn, CancelBtn}) installNextFieldKeys(b);
    ui::fitTitle(this);
}

void TElecTrkFrm::CancelBtnClick() { Close(); }

void TElecTrkFrm::PrintBtnClick() {
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    app::FrameLayout layout = invreports::ruledLayout(53);
    layout.leftColumns = 5;
    const bool printed = app::ReportPageFrame::run(reg_, layout, [this](app::ReportPageFrame& f) {
        f.printer().setFontStyle(print::fsBold);
        PrintHeading(f);
        PrintLines(f);
        PrintEnding(f);
    });
    // A job that was not printed leaves the form open for another try.
    if (printed) Close();
}

void TElecTrkFrm::PrintHeading(app::ReportPageFrame& f) {
    const std::string title = "Electronic CASH BANK Tracking";
    f.setY(f.top());
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(81, title);
    // The left edge of the right-aligned title, so that the licence line starts under it; the
    // width is measured in the bold set by PrintBtnClick.
    const int titleX = f.x(81) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(titleX, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    f.lines(2);
    f.text(0, "Site Name ________________________   Month/Year _____/_____   Start-Bank $____________     Page ___ "
              "of  2");
    // The steps down the page, 1, 2, 2 and now 3, make eight lines, matching the 8 * L from which
    // PrintLines starts its grid.
    f.lines(3);
    const std::pair<int, const char*> first[] = {{0, " "},          {6, "Start  (A)"},     {20, "Removed(B)"},
                                                 {34, "Cash  (C)"},  {47, "Ending (D)"},    {61, "Day's Net  (E)"},
                                                 {74, "Net (F)    Long(Short)"}};
    for (const auto& [c, s] : first) f.text(c, s);
    f.lines(1);
    const std::pair<int, const char*> second[] = {{0, "Date"},       {6, "Cash Count"},       {16, " By"},
                                                  {20, "For Deposit"}, {30, " By"},           {34, "Added"},
                                                  {43, " By"},        {47, "Cash Count"},      {57, " By"},
                                                  {61, "(D + B - C) - A"}, {74, "by POS*      (E - F)"}};
    for (const auto& [c, s] : second) f.text(c, s);
}

// The fixed grid, in dots from the left margin and the top: 18 rules across (the two around the
// column headings, then 16 writing rows) and 11 rules down.
void TElecTrkFrm::PrintLines(app::ReportPageFrame& f) {
    print::Printer& p = f.printer();
    const int L = f.L(), C = f.C(), top = f.top(), left = f.left();
    const int pen = p.penWidth();
    p.setPenWidth(4);
    int y = top + 8 * L - 25;
    // The first gap, 3 * L - 25, holds the two heading rows, and the others are 2 * L. The last
    // rule falls at top + 43 * L - 50.
    for (int i = 0; i < 18; ++i) {
        p.line(left, y, f.x(91), y);
        y += i == 0 ? 3 * L - 25 : 2 * L;
    }
    p.setPenWidth(3);
    // The rules are set against the heading cells, such as 20 * C - 20, just left of the text at
    // cell 20. The cell part grows with C; the dots added or taken off do not.
    const int xs[] = {6 * C - 20, 15 * C + 35, 20 * C - 20, 30 * C,      35 * C - 62, 43 * C,
                      47 * C - 15, 57 * C,      61 * C - 15, 73 * C,      81 * C + 10};
    for (int x : xs) p.line(left + x, top + 8 * L - 15, left + x, top + 42 * L + 25);
    p.setPenWidth(pen);
}

void TElecTrkFrm::PrintEnding(app::ReportPageFrame& f) {
    // The line counts in notes add up to ten, the room reserved here, so a note added or spaced
    // wider needs a larger number.
    f.setY(f.bottom() - 10 * f.L());
    // The number is how many lines to go down after the text: 1 to the next line, 2 to leave a
    // blank one between, 0 after the last.
    const std::pair<int, const char*> notes[] = {
        {1, "* 'Net by POS' (above) refers to the 'Daily net from POS report' (totaled for e-Bingo and e-Pulltabs) "
            "which may"},
        {2, "also be named the 'Combined Net' or the ' Total Net' on your POS (point of sale) system(s)."},
        {1, "It is recommended that deposits be identified such as 'E-Deposit' (with the Use/Line '00') and any check "
            "written"},
        {2, "to add cash (because of large prize payouts) be identified, such as 'E-Cash Added' (with the Use/Line "
            "'99')."},
        {1, "At the end-of-the-month, if the amount in column 'D' (Cash Count) is less than the standard 'Start-Bank' "
            "then"},
        {2, "correct Form-G1 line 25 or use line 26 (or also in LG100A line 25 or 26) to report the difference."},
        {1, "A 'month-end' amount in excess of the 'Start-Bank' is to be reported on line 6 of the LG100F."},
        {0, " Generally, it is easier to let future play 're-fill' the Start-Bank when it is down."},
    };
    bool first = true;
    for (const auto& [down, text] : notes) {
        f.text(first ? 0 : 1, text);
        first = false;
        f.lines(down);
    }
    // The closing line is placed from the bottom again, so its height does not depend on the notes
    // above.
    f.setY(f.bottom() + 5 * f.L());
    f.text(1, "Qvd  07/18");
    f.text(30, "Report by ___________________  Date __________    ");
}
