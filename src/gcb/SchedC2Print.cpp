// The printed "Lawful Expenditures Report (C)" of TSchedC2Frm: the items shown, two lines each, a
// subtotal at each page break and the total after the last item. Portrait; the grid's top is two lines,
// the left margin four cells (each with the user's offsets), a page 51 lines long.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/SchedC2Frm.h"
#include "inventory/DealLists.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

namespace {

constexpr const char* kTitle = "Lawful Expenditures Report (C)";
// An approval date before this is the null date: no approval.
const core::Date kFirstRealDate = core::Date::fromYmd(2000, 1, 2);

}  // namespace

void TSchedC2Frm::SetUpPrintReport() {
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 51;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    orgName_ = inventory::organizationName(dm_.SiteInfo);
    app::ReportPageFrame::run(reg_, layout, [&](app::ReportPageFrame& f) {
        EditBtn->hide();
        heading_ = core::trimmed(f.settings().heading);
        PrintReport(f);
    });
    if (dm_.Report_C.active()) dm_.Report_C.first();
}

void TSchedC2Frm::PrintReport(app::ReportPageFrame& f) {
    dbf::Table& t = dm_.Report_C;
    page_ = 1;
    running_ = core::Amount();
    PrintHeader(f);
    for (t.first(); !t.eof(); t.next()) {
        PrintLine(f);
        f.down(2 * f.L());
        if (f.reachedBottom()) {
            PrintSum(f, false);
            f.newPage();
            ++page_;
            PrintHeader(f);
        }
    }
    PrintSum(f, true);
}

void TSchedC2Frm::PrintHeader(app::ReportPageFrame& f) {
    const int L = f.L();
    f.setY(f.top());
    f.text(0, heading_);
    titleX_ = f.x(80) - f.printer().textWidth(kTitle);
    f.textAt(titleX_, kTitle);
    f.down(L);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(titleX_, "Based on " + CodeLab->text().toStdString());
    f.down(2 * L);
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    f.text(0, orgName_ + " (" + lic + ")");
    f.textAt(titleX_, start_.monthName() + " " + std::to_string(start_.year()) + " for " +
                          core::trimmed(Months->text().toStdString()) + " months");
    f.down(L);
    f.textAt(titleX_, "Page " + std::to_string(page_));
    f.down(L);
    f.text(74, "Program");
    f.down(L);
    f.text(3, "Date");
    f.text(12, "Check#");
    f.text(19, "Pay-To");
    f.text(54, "Amount");
    f.text(64, "Approved");
    f.text(76, "/Code");
    f.down(L + 2);
    f.rule(0, 81, 3);
    // Blanks on the white page open small gaps in the rule.
    const int y = f.y();
    f.setY(y - 4);
    for (int c : {10, 18, 51, 62, 73}) f.text(c, "  ");
    f.setY(y + L / 2);
}

void TSchedC2Frm::PrintLine(app::ReportPageFrame& f) {
    using namespace data::REPORT_C;
    dbf::Table& t = dm_.Report_C;
    const core::Amount amount = CHK_AMT.get(t);
    running_ += amount;
    f.text(1, CHK_DATE.get(t).toString());
    f.text(12, core::trimmed(std::to_string(CHK_NUM.get(t)) + " " + core::trimmed(CHK_SUB.get(t))));
    f.text(19, PAY_TO.get(t));
    f.textRight(62, core::formatFixed(amount, 2));
    const core::Date ok = OK_DATE.get(t);
    if (!ok.isEmpty() && ok >= kFirstRealDate) f.text(64, ok.toString());
    f.text(76, SITE.get(t));
    f.down(f.L());
    f.text(19, COMMENT1.get(t));
    f.text(76, STATE_CODE.get(t));
}

void TSchedC2Frm::PrintSum(app::ReportPageFrame& f, bool last) {
    const int below = f.bottom() + 2 * f.L();
    if (last) {
        f.text(47, "Total:");
        f.textRight(62, core::formatFixed(running_, 2));
    } else {
        f.setY(below);
        f.text(44, "Subtotal:");
        f.textRight(62, core::formatFixed(running_, 2));
    }
    f.setY(below);
    f.revisionMark("Qvd 01/13");
}
