// The printed forms of the bingo session window: the substitute LG909/920 "Bingo Occasion Summary" of
// a paper session and the "Linked/Electronic Bingo Activity" report of an e-bingo session, each one
// page on the report page frame (no page breaks). Their lines come from BingoFormLines.
#include <QLineEdit>
#include <QPushButton>

#include "activity/Bing909Frm.h"
#include "activity/BingoFormLines.h"
#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "platform/ui/Widgets.h"

using activity::BingoFormLines;
using activity::BingoFormRow;
using activity::BingoSession;

namespace {

// Sets the whole font style instead of adding to it, so turning bold off leaves no style at all.
// The style stays on the printer until it is changed, which is why each heading below is wrapped
// in an on and off pair.
void bold(app::ReportPageFrame& f, bool on) { f.printer().setFontStyle(on ? print::fsBold : print::fsNone); }

// Half lines down: a line is Line6, half a line Line6 div 2.
void halfLinesDown(app::ReportPageFrame& f, int halves) { f.down((halves / 2) * f.L() + (halves % 2) * (f.L() / 2)); }

// Both forms share this page and differ in the left margin only: 6 columns for the paper form, 10
// for the e-bingo report.
app::FrameLayout formLayout(int leftColumns) {
    app::FrameLayout layout;
    layout.topHalfLines = 4;  // two lines, then the offset of the settings
    layout.leftColumns = leftColumns;
    layout.pageLines = 60;
    return layout;
}

}  // namespace

// Fills the two members the headings print. Both print handlers call it before the frame runs, so
// a change to the organization record shows on the next print.
void TBing909Frm::readOrganization() {
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
}

// ---- the substitute LG909/920 ----

void TBing909Frm::PrintBtnClick() {
    SiteBtn->hide();
    readOrganization();
    // One snapshot feeds heading, body and bottom, so they agree with each other. The lambda holds
    // it by reference, so the frame must be done with the lambda when run returns.
    const BingoSession s = currentSession();
    app::ReportPageFrame::run(reg_, formLayout(6), [&](app::ReportPageFrame& f) {
        PrintHeading(f, s);
        PrintBody(f, s);
        PrintBottom(f);
    });
}

void TBing909Frm::PrintHeading(app::ReportPageFrame& f, const BingoSession& s) {
    bold(f, true);
    f.text(0, "Minnesota Lawful Gambling");
    bold(f, false);
    f.lines(1);
    f.text(0, "Bingo Occasion Summary  (Substitute LG909/920)");
    f.lines(2);
    f.rule(0, 81);
    // A quarter line, cut down to whole units at each division: a line of 50 units gives 25, then
    // 12.
    f.down(f.L() / 2 / 2);
    f.text(0, orgName_);
    f.lines(1);
    f.text(0, orgLic_ + "-" + s.site + "  Premise Name: " + s.siteName);
    f.lines(1);
    f.text(0, BingoFormLines::dateLine(s));
    f.lines(2);
    f.rule(0, 81);
    f.down(4);
}

void TBing909Frm::PrintBody(app::ReportPageFrame& f, const BingoSession& s) {
    for (const BingoFormRow& row : BingoFormLines::body(s)) {
        // A title row prints its label alone; a leader or value set on such a row is ignored.
        if (row.title) {
            bold(f, true);
            f.text(0, row.label);
            bold(f, false);
        } else {
            // Leader, label, value: each over the one before.
            if (row.leader != BingoFormRow::Leader::None)
                f.text(row.leaderAt, row.leader == BingoFormRow::Leader::Short ? BingoFormLines::shortLeader()
                                                                                : BingoFormLines::longLeader());
            f.text(0, row.label);
            if (!row.value.empty()) f.text(row.valueAt, row.value);
        }
        // An odd count ends with half a line: 3 halves at 40 units a line move 40 + 20 = 60 units
        // down.
        halfLinesDown(f, row.halfLinesAfter);
        if (row.ruleAfter) {
            f.rule(0, 81);
            f.down(4);
        }
    }
}

void TBing909Frm::PrintBottom(app::ReportPageFrame& f) {
    const int half = f.L() / 2;
    f.lines(2);
    f.rule(0, 81);
    f.down(half);
    // Printed whole in plain type first; its opening words are then printed again in bold at the
    // same place. Nothing may move down between the two, and the bold words must stay the same as
    // the start of this sentence.
    f.text(0, "Signature of preparer     To the best of my knowledge, I declare that this information is accurate and "
              "complete.");
    bold(f, true);
    f.text(0, "Signature of preparer");
    bold(f, false);
    f.lines(2);
    f.down(half);
    f.text(0, "Signature (in ink) __________________________________________  Date: _________________");
    f.lines(2);
    f.rule(0, 81);
    f.down(half);
    bold(f, true);
    f.text(0, "Part III - Discrepancy Explanation  (Please complete when needed)");
    bold(f, false);
    f.lines(1);
    // Each pass leaves two writing lines closed by a rule, so the explanation gets four lines in
    // all.
    for (int pair = 0; pair < 2; ++pair) {
        f.text(0, "|");
        f.lines(1);
        f.text(0, "|");
        f.lines(1);
        f.rule(0, 81);
    }
    f.down(half);
    f.text(0, "To the best of my knowledge, I declare that this information is accurate and complete.");
    f.lines(2);
    f.text(0, "Name G.Mgr/CEO  __________________________________________  Title _________________");
    f.lines(2);
    f.text(0, "Signature (in ink) __________________________________________  Date: _________________");
    f.lines(2);
    f.text(0, "When needed copy:");
    f.text(18, "Gambling Control Board");
    for (const char* line : activity::kBoardAddress) {
        // Moving down before the text puts the first address line under the board's name and
        // leaves the position on the last one, so the spacing after the loop counts from there.
        f.lines(1);
        f.text(18, line);
    }
    f.lines(2);
    f.rule(0, 81);
    f.down(half);
    f.revisionMark("Qvd 08/06");
}

// ---- the e-bingo activity report ----

void TBing909Frm::PrintRecordBtnClick() {
    SiteBtn->hide();
    readOrganization();
    const BingoSession s = currentSession();
    // Changes the text of the field only. The snapshot was taken before and keeps its sign: a
    // balance of -125.50 shows here as 125.50.
    ui::setTextOf(ByLink, s.figures.prizeBalance.abs().toString());
    app::ReportPageFrame::run(reg_, formLayout(10), [&](app::ReportPageFrame& f) {
        PrintHeading2(f, s);
        PrintBody2(f, s);
        PrintBottom2(f);
    });
    FinishedBtn->setFocus();
}

void TBing909Frm::PrintHeading2(app::ReportPageFrame& f, const BingoSession& s) {
    bold(f, true);
    // The heading and the organization come from members of the window, the site and date from the
    // snapshot, so heading_ must be set before printing.
    f.text(0, heading_);
    bold(f, false);
    f.lines(1);
    f.down(f.L() / 2 / 2);
    f.text(0, "Linked/Electronic Bingo Activity");
    f.lines(2);
    f.rule(0, 81);
    f.text(0, orgName_);
    f.lines(1);
    f.text(0, orgLic_ + "-" + s.site + ": " + s.siteName);
    // Shares the line of the site name, as nothing moves down between the two.
    f.textRight(82, BingoFormLines::longDate(s.sessionDate));
    f.lines(2);
    f.rule(0, 81);
    f.down(4);
}

void TBing909Frm::PrintBody2(app::ReportPageFrame& f, const BingoSession& s) {
    f.lines(2);
    for (const activity::BingoReportLine& line : BingoFormLines::eReport(s)) {
        f.text(10, line.text);
        f.lines(line.linesAfter);
    }
}

void TBing909Frm::PrintBottom2(app::ReportPageFrame& f) {
    // 56 lines below the top of the page, whatever the offset of the settings.
    f.setY(56 * f.L());
    f.text(10, "Qvd 2020");
}
