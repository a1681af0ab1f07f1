/*
 * Runs an audit session: the user types serials, each found deal is audited in TAudit2Frm, and the
 * saved rows are printed together. WayOut carries the rows from one window to the other, and
 * DealInfo's current record tells the audit window which deal to show. On opening, rows left by an
 * earlier session are either continued or emptied. Printing reads the rows back, gets the date and
 * hour from TAudit1Frm and lets ReportPageFrame call the heading and line methods.
 */
#include "activity/AuditFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "activity/Audit1Frm.h"
#include "activity/Audit2Frm.h"
#include "activity/OpenDealAudit.h"
#include "activity/PartialResults.h"
#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealLists.h"
#include "inventory/DealWindows.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_AuditFrm.h"

using namespace ui;
using activity::OpenDealAuditCalc;

namespace {

constexpr const char* kTitle = " Open Deal Results";

}  // namespace

TAuditFrm::TAuditFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AuditFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Serial = form_->Serial;
    GetBtn = form_->GetBtn;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    connect(GetBtn, &QPushButton::clicked, this, [this] { GetBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TAuditFrm::~TAuditFrm() = default;

void TAuditFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Serial, 8, true);
    sizeToChars(Serial, 10);
    for (QPushButton* b : {GetBtn, PrintBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

// ---- the session ----

void TAuditFrm::FormActivate() {
    PrintBtn->setEnabled(false);
    // The flag outlives a session because the audit window is reused; left set, it would enable
    // Print with no row saved.
    if (reg_.Audit2Frm) reg_.Audit2Frm->mSavedFor = false;
    Serial->clear();
    inventory::useSerialOrder(dm_.DealInfo);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    dm_.WayOut.setFiltered(false);
    if (!dm_.WayOut.active()) dm_.SafeOpenTable(dm_.WayOut);
    bool own = false;
    const std::vector<data::WayOutRecord> rows = activity::readMarkedRows(dm_.WayOut, activity::kAuditLogMark, own);
    if (!rows.empty()) {
        // Rows another window left are never taken for audits of this session.
        if (own) {
            PrintBtn->setEnabled(true);
            // Yes keeps the old rows, so new audits are added to them and all print together. With
            // another answer the table is emptied and Print goes off again.
            if (msg("IS THIS A CONTINUATION SESSION?", MsgKind::Confirmation, Buttons::YesNo, kTitle) != Answer::Yes) {
                dm_.WayOut.emptyTable();
                PrintBtn->setEnabled(false);
            }
        } else {
            dm_.WayOut.emptyTable();
        }
    }
    Serial->setFocus();
}

void TAuditFrm::FormClose() { inventory::closeDealTables(dm_); }

void TAuditFrm::CancelBtnClick() { Close(); }

void TAuditFrm::GetBtnClick() {
    const std::string typed = core::trimmed(core::upperCase(textOf(Serial)));
    if (typed.empty()) {
        msg(inventory::kBlankSerialSearch);
        return;
    }
    // The key is right-aligned to eight characters: "top" becomes "TOP" and then "     TOP", which
    // is why the two words below are compared with leading blanks.
    const std::string key = data::serialKey(typed);
    setTextOf(Serial, key);
    dbf::Table& deals = dm_.DealInfo;
    inventory::useSerialOrder(deals);
    // TOP and BOTTOM count as found only if the table has a record to stand on; for other keys the
    // search result replaces this value.
    bool found = !deals.isEmpty();
    if (key == "     TOP") deals.first();
    else if (key == "  BOTTOM") deals.last();
    else found = deals.findKey(key);
    if (!found) {
        msg("NOT FOUND. PLEASE TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    if (TAudit2Frm* audit = reg_.Audit2Frm) {
        // The audit window takes the deal from the table's current record, so the search above
        // must come first. The call returns when that window closes, and only then is mSavedFor
        // final.
        audit->ShowModal();
        if (audit->mSavedFor) PrintBtn->setEnabled(true);
    }
    // Left empty and focused for the next serial of the session.
    Serial->clear();
    Serial->setFocus();
}

// ---- the printed results ----

void TAuditFrm::PrintBtnClick() {
    // The organization, date and hour are put in members before the report runs, because the
    // heading callback reads them from there.
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    TAudit1Frm* label = reg_.Audit1Frm;
    if (label) {
        label->ShowModal();
        dateWords_ = activity::reportDateInWords(pickerDate(label->RptDate));
        // Gives a text such as "3 PM" for the heading.
        hour_ = std::to_string(label->Hour->value()) + " " + label->AmPm->currentText().toStdString();
    }
    bool own = false;
    const std::vector<data::WayOutRecord> rows = activity::readMarkedRows(dm_.WayOut, activity::kAuditLogMark, own);
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 53;
    const bool printed = app::ReportPageFrame::run(
        reg_, layout, [&](app::ReportPageFrame& f) { PrintLines(f, rows); },
        [this](app::ReportPageFrame& f) { PrintHeading(f); });
    // The session window closes only after a completed print; otherwise it stays open with the
    // rows still in WayOut for another try.
    if (printed) Close();
}

void TAuditFrm::PrintHeading(app::ReportPageFrame& f) {
    const std::string title = "Open Deal Audit Results";
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(81, title);
    // The left edge of the right-aligned title: the position of column 81 less the printed width
    // of the title. The lines below start at this edge, so they line up under the title whatever
    // the font.
    titleX_ = f.x(81) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(titleX_, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    f.textAt(titleX_, "Report Date/Time");
    f.lines(1);
    f.textAt(titleX_, dateWords_);
    f.lines(1);
    f.textAt(titleX_, "as of about " + hour_);
    // The column captions begin on the same line as the hour, to the left of the title block.
    f.text(29, "Unsold");
    f.lines(1);
    f.text(0, "Game");
    f.text(30, "Count");
    f.text(40, " Prizes ");
    f.text(50, "Net Cash");
    f.lines(1);
    f.rule(0, 20);
    f.rule(28, 36);
    f.rule(39, 47);
    f.rule(49, 57);
    f.lines(1);
}

// A row whose game is not on file has no result: none is made up from a price or plays of its own.
void TAuditFrm::PrintLines(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const data::WayOutRecord& r = rows[i];
        // The game is looked up for each row, as a row holds only the form number; when it is
        // missing, the row's own figures still print, without a result.
        const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm_.GameInfo, r.MANF_FORM);
        f.text(0, "# " + r.SERIAL_NUM + "  (" + core::trimmed(core::upperCase(r.MANF_FORM)) + ")");
        f.textRight(34, std::to_string(r.UNSOLD_TIC));
        f.textRight(47, core::formatFixed(r.TAX_PRIZES));
        // Net cash is the deposit less the added prizes: 500.00 and 120.00 print as 380.00.
        f.textRight(57, core::formatFixed(r.AMOUNT_DEP - r.ADD_PRIZES));
        if (game) f.text(59, OpenDealAuditCalc::printedResult(OpenDealAuditCalc::rowAudit(r, *game)));
        f.lines(1);
        f.text(0, game ? game->GAME_NAME : std::string("No Game Info.Found"));
        f.lines(2);
        // Tested after both lines of a row are printed, so a row is not split between pages, and
        // not after the last row, which would leave a page with no rows.
        if (f.pastBottom() && i + 1 < rows.size()) f.newPage();
    }
}
