/*
 * Pages through the DEALINFO rows that the search window's filter leaves in view, with the shared
 * table's own cursor as the only record of position. Activation rewinds that cursor, fills the
 * heading and draws the first row; a navigator click moves the cursor and draws again through
 * DisplayDeal. Whether a cost stands in the heading or beside each row depends on the search
 * window's mShowCost and mDealCost, so both must be set before this window is shown. A
 * double-click on the serial hands the deal to the editor and then ends the window.
 */
#include "inventory/FindMov2Frm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/NumFormat.h"
#include "data/DealGameType.h"
#include "data/dmForm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/FindMovedFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_FindMov2Frm.h"

using namespace ui;

TFindMov2Frm::TFindMov2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::FindMov2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DCost = form_->DCost;
    GameTypeLab = form_->GameTypeLab;
    SerialNum = form_->SerialNum;
    MfgForm = form_->MfgForm;
    RecdDate = form_->RecdDate;
    RecordLab = form_->RecordLab;
    RecordDate = form_->RecordDate;
    MovRtnLab = form_->MovRtnLab;
    RtnDate = form_->RtnDate;
    FromLab = form_->FromLab;
    FromSite = form_->FromSite;
    ToLab = form_->ToLab;
    ToSite = form_->ToSite;
    CostLab = form_->CostLab;
    RCost = form_->RCost;
    DBNavDeals = form_->DBNavDeals;
    PriorBtn = form_->PriorBtn;
    NextBtn = form_->NextBtn;
    CancelBtn = form_->CancelBtn;
    connect(PriorBtn, &QPushButton::clicked, this, [this] { DBNavDealsClick(false); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { DBNavDealsClick(true); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // QLineEdit has no double-click signal, so the serial's mouse events are caught in eventFilter
    // instead.
    SerialNum->installEventFilter(this);
    FormCreate();
}

TFindMov2Frm::~TFindMov2Frm() = default;

void TFindMov2Frm::FormCreate() {
    applyBoldRule(this);
    sizeToChars(SerialNum, 10);
    for (QLineEdit* e : {RecdDate, RecordDate, RtnDate, RCost}) sizeToChars(e, 11);
    for (QLineEdit* e : {FromSite, ToSite}) sizeToChars(e, 4);
    PriorBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    NextBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    for (QPushButton* b : {PriorBtn, NextBtn, CancelBtn}) installNextFieldKeys(b);
    fitTexts(GameTypeLab, {"Regular Deal Record.", "Returned Deal Record."});
    fitTexts(RecordLab, {"Open Date", "Date Move Recorded", "Date Return Recorded"});
    fitTexts(MovRtnLab, {"Closed Date", "Moved on Date", "Returned on Date"});
    // These are the widgets that FormActivate or DisplayDeal later hides and shows.
    for (QWidget* w : std::initializer_list<QWidget*>{FromLab, FromSite, ToLab, ToSite, CostLab, RCost, DBNavDeals})
        keepPlace(w);
    fitTitle(this);
}

bool TFindMov2Frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SerialNum && event->type() == QEvent::MouseButtonDblClick) {
        SerialNumDblClick();
        // Returning true consumes the double-click, so the line edit does not also select a word;
        // by then this window has already been told to close.
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TFindMov2Frm::FormActivate() {
    mFromMov2 = false;
    dbf::Table& deals = dm_.DealInfo;
    const std::int64_t count = deals.recordCount();
    deals.first();
    showIf(DBNavDeals, count > 1);
    // Without a search window the cost counts as not searched, and each row shows its own.
    const TFindMovedFrm* search = reg_.FindMovedFrm;
    const bool showCost = search && search->mShowCost;
    std::string heading = "Found " + std::to_string(count);
    // After a cost search the amount goes here once: 3 records at 12.50 read "Found 3 @ $12.50",
    // and the per-row cost box is hidden.
    if (showCost) heading += " @ $" + core::formatFixed(search->mDealCost, 2);
    DCost->setText(QString::fromStdString(heading));
    showIf(RCost, !showCost);
    showIf(CostLab, !showCost);
    DisplayDeal();
    CancelBtn->setFocus();
}

void TFindMov2Frm::DisplayDeal() {
    dbf::Table& deals = dm_.DealInfo;
    // With no current row the fields are left as they are, since there is nothing to read.
    if (!onRow(deals)) return;
    const data::DealInfoRecord r = data::DealInfoRecord::read(deals);
    const int code = static_cast<int>(r.GAME_TYPE);
    const auto state = data::stateOfDealCode(code);
    const bool moved = state == data::DealState::Move;
    // Code 0 is let through even if it decodes to no state, and it then gets the regular captions.
    // So do decoded states other than Move and Returned, such as Destroyed.
    if (state || code == 0) {
        const bool returned = state == data::DealState::Returned;
        GameTypeLab->setText(moved ? "Moved Deal Record." : returned ? "Returned Deal Record." : "Regular Deal Record.");
        RecordLab->setText(moved ? "Date Move Recorded" : returned ? "Date Return Recorded" : "Open Date");
        MovRtnLab->setText(moved ? "Moved on Date" : returned ? "Returned on Date" : "Closed Date");
    }
    for (QWidget* w : std::initializer_list<QWidget*>{FromLab, FromSite, ToLab, ToSite}) showIf(w, moved);
    setTextOf(FromSite, moved ? r.SITE : std::string());
    // A move record keeps the receiving site in characters 2 to 4 of DIST_LIC: "X012" shows "012".
    // The min keeps the start within the string, because substr throws when the start lies past
    // the end, as 1 would for an empty field.
    setTextOf(ToSite, moved ? r.DIST_LIC.substr(std::min<std::size_t>(1, r.DIST_LIC.size()), 3) : std::string());
    // A move record carries the moved deal's serial in INVOICE, so that is what is shown and what
    // a double-click passes to the editor.
    setTextOf(SerialNum, moved ? r.INVOICE : r.SERIAL_NUM);
    setTextOf(RecdDate, r.DATE_SITE.toString());
    setTextOf(RtnDate, r.DATE_CLOSE.toString());
    setTextOf(RecordDate, r.DATE_OPEN.toString());
    setTextOf(MfgForm, r.MANF_FORM);
    const TFindMovedFrm* search = reg_.FindMovedFrm;
    if (!(search && search->mShowCost)) setTextOf(RCost, core::formatFixed(r.GAME_COST, 2));
}

void TFindMov2Frm::DBNavDealsClick(bool forward) {
    dbf::Table& deals = dm_.DealInfo;
    // A move that went nowhere or ran past the end puts the cursor back on the last or first row
    // before the message, so DisplayDeal has a row to draw.
    if (deals.moveBy(forward ? 1 : -1) == 0 || deals.eof()) {
        forward ? deals.last() : deals.first();
        msg(forward ? "LAST OF THE DEAL RECORDS.\n\r\rClick 'OK' to continue."
                    : "FIRST OF THE DEAL RECORDS.\n\r\rClick 'OK' to continue.");
    }
    DisplayDeal();
}

void TFindMov2Frm::SerialNumDblClick() {
    // The serial is taken from the box, not from the record, so for a move record the editor gets
    // the deal that was moved.
    mForSerial = textOf(SerialNum);
    ui::FlagGuard open(mFromMov2);  // set while the editor is open, clear once it has closed
    openDealEditor(reg_, {session::DealList::FindMov2, mForSerial, ""});
    setModalResult(mrOk);
}

void TFindMov2Frm::CancelBtnClick() { setModalResult(mrCancel); }
