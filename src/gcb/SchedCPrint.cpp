// The printed LG100C of TSchedCFrm: a landscape form, the State gambling tax items in a section of
// their own on page 1, the other items after them, 17 items taken to a page.
//
// The grid: L is the frame's left margin (6 cells plus the user's offset) and T its top (2 lines plus
// the offset); the form's columns k are drawn at L + (L + k cells), so each column keeps the margin
// twice, as the form was laid out. The footer line F = T + 41 lines.
#include <QComboBox>
#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>

#include "platform/ui/Grid.h"
#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100cItems.h"
#include "gcb/PurposeCodes.h"
#include "gcb/SchedCFrm.h"
#include "inventory/DealLists.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace ui;

namespace {

constexpr int kItemsPerPage = 17;
constexpr const char* kMsgConfirmEmpty =
    "THERE ARE NO LG100C '(SC)' OR '(TX)' ITEMS READY TO PRINT.\n\rHAVE YOU COMPLETED THE REVIEW?\n\rTHE LG100C WILL "
    "BE EMPTY.\n\rSTILL 'OK' TO PRINT?";
constexpr const char* kMsgAmended =
    "YOU HAVE PRINTED AN AMENDED FORM LG100C,\n\rDO YOU NEED TO AMEND YOUR FORM-G1\n\rAND/OR UPDATE YOUR GCB STAR "
    "RATING.\n\r\rMAKE A NOTE AND CLICK 'OK' TO CONTINUE.";

void useFont(app::ReportPageFrame& f, const char* name, int size, unsigned style = print::fsNone) {
    f.printer().setFont(print::Font{name, size, style});
}
void useFont(app::ReportPageFrame& f, int size, unsigned style = print::fsNone) {
    useFont(f, "Times New Roman", size, style);
}

// The pixel of form column k: L + (L + k cells).
int col(const app::ReportPageFrame& f, int k) { return 2 * f.left() + k * f.C(); }

// An amount right-aligned to the pixel `edge`: one cell per character; exactly zero half a cell
// further left, a negative amount one cell further right.
void amountAt(app::ReportPageFrame& f, int edge, const std::string& text, core::Amount value) {
    int x = edge - app::charCount(text) * f.C();
    if (value.isZero()) x -= f.C() / 2;
    else if (value.isNegative()) x += f.C();
    f.textAt(x, text);
}

std::string money(core::Amount a) { return core::formatNumber(a, core::kMoneyPattern); }

bool isTaxItem(dbf::Table& t) { return core::trimmed(data::REPORT_C::STATE_CODE.get(t)) == gcb::kStateTaxCode; }

}  // namespace

void TSchedCFrm::PrintBtnClick() {
    MakeDates();
    PrintSchedCD();
    proposeLastMonth();
}

void TSchedCFrm::PrintSchedCD() {
    orgName_ = inventory::organizationName(dm_.SiteInfo);
    openMonthItems();
    dbf::Table& t = dm_.Report_C;
    const gcb::ItemTotals totals = gcb::countItems(t);
    count_ = totals.count;
    total_ = totals.total;
    if (count_ == 0 &&
        msg(kMsgConfirmEmpty, MsgKind::Confirmation, Buttons::OkCancel) != Answer::Ok)
        return;
    pages_ = count_ <= kItemsPerPage ? 1 : 1 + (count_ - kItemsPerPage + kItemsPerPage - 1) / kItemsPerPage;

    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 6;
    layout.pageLines = 48;
    layout.copies = 1;
    layout.orientation = print::Orientation::Landscape;
    const bool printed = app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            page_ = 1;
            footerY_ = f.top() + 41 * f.L();
            t.first();
            PrintPage1(f);
            printPageFoot(f);
            while (page_ < pages_ && !t.eof()) {
                f.newPage();
                ++page_;
                PrintHead(f);
                useFont(f, 10);
                f.setY(bodyTop(f));
                pageTotal_ = core::Amount();
                for (int taken = 0; taken < kItemsPerPage && !t.eof(); ++taken, t.next())
                    if (!isTaxItem(t)) PrintCline(f);
                printPageFoot(f);
            }
        },
        {}, "");
    t.first();
    if (listShown_) RptGrid->syncToTable();  // the list stands on the first item, where Edit acts
    if (!printed) return;
    msg(AmendedBtn->isChecked() ? kMsgAmended : app::kPrintComplete);
}

void TSchedCFrm::PrintHead(app::ReportPageFrame& f) {
    const int L = f.L(), T = f.top(), left = f.left();
    f.setY(T);
    useFont(f, 13);
    f.textAt(left, "MINNESOTA GAMBLING CONTROL BOARD");
    useFont(f, "Arial", 14, print::fsBold);
    f.text(104, "LG100C");
    f.down(L + L / 2);
    useFont(f, 11, print::fsBold);
    f.text(104, "Page " + std::to_string(page_) + "  of  " + std::to_string(pages_));
    useFont(f, "Arial", 16, print::fsBold);
    f.textAt(left, "Lawful Purpose Expenditures");
    f.down(2 * L);
    useFont(f, 10);
    f.rule(0, 115, 3);
    f.down(20);
    f.textAt(left, "Organization Name");
    f.text(86, "License Number");
    f.text(99, "Month/Year Reported");
    f.down(L + 20);
    useFont(f, 11);
    f.textAt(left, orgName_);
    if (!core::trimmed(orgName_).empty()) {
        f.text(88, reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string());
        f.text(100, mThisMon1st.monthName() + " " + std::to_string(mThisMon1st.year()));
    }
    f.down(L + 30);
    f.rule(0, 115, 3);
    // The boxes' upright sides, in the rules' pen.
    for (int c : {85, 98}) f.vrule(c, f.y() - (2 * L + 60), f.y());
    if (page_ == 1 && count_ == 0) {
        const int y = f.y();
        useFont(f, 14);
        f.setY(T + 20 * L);
        f.text(44, "NONE THIS MONTH");
        f.setY(y);
    }
    f.down(50);
    useFont(f, 9);
    f.textAt(left, "Membership");
    f.textAt(col(f, 6), "Check    (or EFT Payment)");
    f.textAt(col(f, 78), "GCB Approval");
    f.down(L);
    f.textAt(left, "Approval Date");
    f.textAt(col(f, 6), "Date");
    f.textAt(col(f, 17), "Number");
    f.textAt(col(f, 23), "Payment to");
    f.textAt(col(f, 50), "Description (Purpose)");
    f.textAt(col(f, 78), "Date (if any)");
    f.textAt(col(f, 89), "Code");
    f.textAt(col(f, 109) - 7 * f.C(), "Amount");
    f.down(L);
    f.rule(0, 115, 3);
    headRuleY_ = f.y();
    // Blanks on the white page break the rule under the column titles.
    useFont(f, 10);
    const int y = f.y();
    f.setY(y - 4);
    for (int c : {6, 23, 50, 78, 89}) f.textAt(col(f, c) - f.C(), "  ");
    f.textAt(col(f, 89) + 6 * f.C(), "    ");
    f.setY(y);
    if (page_ == 1) {
        useFont(f, 11, print::fsBold);
        f.setY(footerY_);
        f.textAt(col(f, 78), count_ > 0 ? "Total all LG100C items  $ " : "Total all LG100C items  $ ____________");
        f.setY(y);
    }
    useFont(f, 10);
    f.setY(footerY_ + 2 * L);
    std::string mark = "Qvd 07/15";
    if (PrintDateBox->isChecked()) mark += "    (printed " + core::Date::today().toString() + ")";
    f.textAt(left, mark);
    f.setY(y);
}

// The first item line: T + 9.5 lines, but never over the heading. The heading's small steps are
// printer dots, so on a coarse printer (300 dots an inch) its last rule comes lower than on the
// printers the form was laid out for; the items then start half a line below that rule.
int TSchedCFrm::bodyTop(const app::ReportPageFrame& f) const {
    return std::max(f.top() + 9 * f.L() + f.L() / 2, headRuleY_ + f.L() / 2);
}

void TSchedCFrm::PrintPage1(app::ReportPageFrame& f) {
    dbf::Table& t = dm_.Report_C;
    const int L = f.L();
    PrintHead(f);
    useFont(f, 10);
    if (count_ > 0) {
        useFont(f, 11, print::fsUnderline);
        f.setY(footerY_);
        amountAt(f, col(f, 109) + f.C(), "  " + money(total_), total_);
    }
    f.setY(bodyTop(f));
    pageTotal_ = core::Amount();
    useFont(f, 10, print::fsBold);
    f.text(10, "State Gambling Tax and Regulatory Fee");
    f.down(L);
    useFont(f, 10);
    bool anyTax = false;
    for (t.first(); !t.eof(); t.next()) {
        if (!isTaxItem(t)) continue;
        anyTax = true;
        PrintCline(f);
    }
    if (!anyTax) {
        f.text(10, mThisMon1st >= core::Date::fromYmd(2015, 7, 1) ? "No Gambling Tax paid this month."
                                                                   : "No Gambling Tax to be reported this month");
        f.down(L + L / 2);
    }
    useFont(f, 10, print::fsBold);
    f.text(10, "All Other Lawful Purposes");
    f.down(L);
    useFont(f, 10);
    // The tax items count among the 17 taken, although they were printed above.
    t.first();
    for (int taken = 0; taken < kItemsPerPage && !t.eof(); ++taken, t.next())
        if (!isTaxItem(t)) PrintCline(f);
}

void TSchedCFrm::printPageFoot(app::ReportPageFrame& f) {
    const int y = f.y();
    useFont(f, 10);
    f.setY(footerY_ - 2 * f.L());
    f.textAt(f.left(), "Keep this for your records. Do not mail to the GCB or Minnesota Revenue.");
    f.text(93, "This page total  $");
    useFont(f, 11);
    amountAt(f, col(f, 109), money(pageTotal_), pageTotal_);
    f.setY(y);
}

void TSchedCFrm::PrintCline(app::ReportPageFrame& f) {
    using namespace data::REPORT_C;
    dbf::Table& t = dm_.Report_C;
    useFont(f, 10);
    const core::Date okDate = OK_DATE.get(t);
    if (!okDate.isNull()) f.textAt(f.left(), okDate.toString());
    f.textAt(col(f, 6), CHK_DATE.get(t).toString());
    std::string number = std::to_string(CHK_NUM.get(t));
    if (number.size() < 5) number = "   " + number;
    if (core::trimmed(CHK_SUB.get(t)) == "#") number = "    EFT";
    f.textAt(col(f, 17), number);
    f.textAt(col(f, 23), PAY_TO.get(t));
    f.textAt(col(f, 50), COMMENT1.get(t));
    const std::string code = STATE_CODE.get(t);
    const std::string six = core::leadingChars(code, 6);
    if (six >= "a(20)" && six <= "a(25)" && six.size() == 5) {
        const core::Date board = STATE_DATE.get(t);
        if (board.isNull()) f.textAt(col(f, 78), "Not Required");
        else if (board <= okDate) f.textAt(col(f, 78), board.toString());
    }
    f.textAt(col(f, 89), gcb::printedPurposeCode(code, M_OR_F.get(t)));
    const core::Amount amount = CHK_AMT.get(t);
    useFont(f, 11);
    amountAt(f, col(f, 109), money(amount), amount);
    pageTotal_ += amount;
    f.down(f.L() + f.L() / 2);
}
