/*
 * Finds a deal or move record, shows it, pages through its neighbours and deletes it on request.
 * The current record of DEALINFO is the state that drives the display: a search or a page step
 * moves it, and DisplayDeal then reads that record and holds it in `shown_`. Paging and deleting
 * do nothing while `shown_` is empty. A deletion acts on the held record, not on whatever is
 * current, and ends by displaying the record the table is left on, or by resetting the window when
 * the table is empty.
 */
#include "inventory/DeleteDealFrm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/Text.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealWindows.h"
#include "inventory/EditMovedFrm.h"
#include "inventory/EditRtnedFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_DeleteDealFrm.h"

using namespace inventory;
using namespace ui;

TDeleteDealFrm::TDeleteDealFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::DeleteDealFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerLab = form_->SerLab;
    SerialNum = form_->SerialNum;
    FindBtn = form_->FindBtn;
    UpBtn = form_->UpBtn;
    DnBtn = form_->DnBtn;
    DupNote = form_->DupNote;
    MfgForm = form_->MfgForm;
    GameName = form_->GameName;
    GameTypeBox = form_->GameTypeBox;
    AssignedLab = form_->AssignedLab;
    MovNote = form_->MovNote;
    Site = form_->Site;
    DistLab = form_->DistLab;
    DistLic = form_->DistLic;
    InvLab = form_->InvLab;
    Invoice = form_->Invoice;
    DateRecd = form_->DateRecd;
    RtnNote = form_->RtnNote;
    DeleteBtn = form_->DeleteBtn;
    OutBtn = form_->OutBtn;

    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DnBtn, &QPushButton::clicked, this, [this] { DnBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(OutBtn, &QPushButton::clicked, this, [this] { OutBtnClick(); });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    // Runs last, because it sets up the widgets through the pointers copied above.
    FormCreate();
}

TDeleteDealFrm::~TDeleteDealFrm() = default;

void TDeleteDealFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(SerialNum, 8, true);
    sizeToChars(SerialNum, 9);
    setupEdit(Invoice, 9, true);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DnBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Click focus keeps these fields out of the Tab order while the mouse still reaches them.
    // Invoice depends on that, as a "NEW SITE" search reads the moved serial typed there.
    for (QWidget* w : std::initializer_list<QWidget*>{MfgForm, GameName, GameTypeBox, Site, DistLic, DateRecd, Invoice})
        w->setFocusPolicy(Qt::ClickFocus);
    for (QPushButton* b : {FindBtn, UpBtn, DnBtn, DeleteBtn, OutBtn}) installNextFieldKeys(b);
    // Both wordings of each label are passed, because setLabels swaps them while the window is
    // open.
    fitTexts(SerLab, {"Serial #", "Move Record"});
    fitTexts(DistLab, {"Dist.Lic", "To Site"});
    fitTexts(InvLab, {"Invoice", "Serial #"});
    // These are the widgets that showIf hides and shows as records change.
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, UpBtn, DnBtn, DeleteBtn, RtnNote, MovNote, AssignedLab, Site})
        keepPlace(w);
    fitTitle(this);
}

// A move record reuses the lines of an ordinary deal for other values, so the labels have to
// change with the record or the display would be misread.
void TDeleteDealFrm::setLabels(bool moveRecord) {
    SerLab->setText(moveRecord ? "Move Record" : "Serial #");
    DistLab->setText(moveRecord ? "To Site" : "Dist.Lic");
    InvLab->setText(moveRecord ? "Serial #" : "Invoice");
}

void TDeleteDealFrm::FormActivate() {
    useSerialOrder(dm_.DealInfo);
    // The check matters because DeleteBtnClick also calls this to blank the window, when GAMEINFO
    // is still open.
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    shown_.reset();
    for (QLineEdit* e : {SerialNum, MfgForm, GameName, GameTypeBox, Site, DistLic, Invoice, DateRecd}) e->clear();
    setLabels(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, UpBtn, DnBtn, DeleteBtn, RtnNote, MovNote}) showIf(w, false);
    SerialNum->setFocus();
}

void TDeleteDealFrm::FormClose() {
    // The held bookmark belongs to the open table, so it is dropped before the table closes.
    shown_.reset();
    closeDealTables(dm_);
}

void TDeleteDealFrm::SerialNumEnter() { setTextOf(SerialNum, core::trimmed(textOf(SerialNum))); }

void TDeleteDealFrm::showFound() {
    for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DnBtn, DeleteBtn}) showIf(w, true);
    DisplayDeal();
}

void TDeleteDealFrm::FindBtnClick() {
    const SerialSearch search = readSerialSearch(textOf(SerialNum));
    if (search.kind == SerialSearchKind::Blank) {
        msg("NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    setTextOf(SerialNum, search.key);
    dbf::Table& deals = dm_.DealInfo;
    useSerialOrder(deals);
    if (search.kind == SerialSearchKind::Top || search.kind == SerialSearchKind::Bottom) {
        if (deals.isEmpty()) return;
        search.kind == SerialSearchKind::Top ? deals.first() : deals.last();
        showFound();
        return;
    }
    // Move records share this one serial, so it cannot single one out; the serial of the moved
    // deal is taken from Invoice instead.
    if (search.key == kMoveRecordSerial) {
        const std::string moved = core::trimmed(textOf(Invoice));
        if (moved.empty()) {
            msg("NEED A NON-BLANK 'INVOICE' # (SERIAL #).\n\rPLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.");
            backToField(Invoice);
            return;
        }
        setTextOf(SerialNum, moved);
        // When nothing is found, the box goes back to the move serial, so that pressing Find again
        // repeats the same kind of search. On success DisplayDeal fills the box from the record.
        switch (findMoveRecord(deals, moved)) {
        case MoveRecordFound::Found: showFound(); return;
        case MoveRecordFound::NoMoveRecords:
            setTextOf(SerialNum, kMoveRecordSerial);
            msg("THERE ARE NO 'MOVED DEAL' RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.");
            backToField(SerialNum);
            return;
        case MoveRecordFound::NoneForSerial:
            msg("NO 'MOVED DEAL' RECORDS FOR THIS SERIAL NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
            setTextOf(SerialNum, kMoveRecordSerial);
            return;
        }
    }
    // The serial of the record reached is compared with the whole key, so a hit on a different
    // serial counts as not found.
    if (!deals.findKey(search.key) || data::DEALINFO::SERIAL_NUM.get(deals) != search.key) {
        msg("NOT FOUND. PLEASE TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    showFound();
}

void TDeleteDealFrm::page(int step) {
    // When pageDeal reports no step was made, the display and the held deal stay as they are.
    if (!shown_ || !pageDeal(dm_.DealInfo, step)) return;
    DisplayDeal();
}

void TDeleteDealFrm::UpBtnClick() { page(-1); }
void TDeleteDealFrm::DnBtnClick() { page(+1); }

void TDeleteDealFrm::DisplayDeal() {
    const DealView v = viewCurrentDeal(dm_.DealInfo, dm_.GameInfo, kGameInfoNotFound);
    // Held before the windows and messages below can open, while the current record is still the
    // one `v` describes.
    shown_ = holdCurrentDeal(dm_.DealInfo);
    showDealLines({SerialNum, DupNote, MfgForm, GameName, GameTypeBox, Site, DistLic, Invoice, DateRecd}, v);
    // `state` is empty for an unknown code and then equals neither value, so such a record is
    // shown with the labels of an ordinary deal and can still be deleted.
    const bool moveRecord = v.state == data::DealState::Move;
    const bool returned = v.state == data::DealState::Returned;
    setLabels(moveRecord);
    showIf(MovNote, moveRecord);
    showIf(RtnNote, returned);
    showIf(AssignedLab, !moveRecord && !returned);
    showIf(Site, !returned);
    if (moveRecord && reg_.EditMovedFrm) reg_.EditMovedFrm->ShowModal();
    if (returned && reg_.EditRtnedFrm) reg_.EditRtnedFrm->ShowModal();
    if (v.duplicate) msg("DUPLICATE SERIAL #,\n\rCHECK THE GAME NAME. ARROW DOWN?\n\r\rCLICK 'OK' TO CONTINUE.");
    // Focus ends on Exit, so the next key does not go to "Delete Record".
    OutBtn->setFocus();
}

void TDeleteDealFrm::DeleteBtnClick() {
    if (!shown_) return;
    dbf::Table& deals = dm_.DealInfo;
    if (msg("WE SHOULD DELETE THIS RECORD?", MsgKind::Confirmation, Buttons::OkCancel, " Please Confirm...") ==
        Answer::Ok) {
        bool deleted = false;
        // The deletion and the pack that takes the record out: one save, whole or not at all.
        const std::string what = "THE DELETION OF DEAL #" + core::trimmed(shown_->record.SERIAL_NUM);
        try {
            // The hourglass while the table is packed, however the pack ends.
            struct Hourglass {
                Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
                ~Hourglass() { QApplication::restoreOverrideCursor(); }
            } hourglass;
            // Declared after the hourglass and therefore destroyed before it. When something
            // throws, both are gone by the time the handler shows its message, which appears under
            // the normal cursor.
            data::SaveUnit save(dm_, what);
            deleted = deleteDealRecord(deals, *shown_, [this](dbf::Table& t) { dm_.PackTable(t); });
            save.commit();
        } catch (const std::exception& e) {
            msg(data::notSavedText(what, e.what()), MsgKind::Error);
            // `shown_` is kept, so the user can press "Delete Record" again for the same deal.
            return;
        }
        if (!deleted) {
            // With nothing held, paging and deleting stay without effect until another search
            // succeeds.
            shown_.reset();
            msg(kDealGone, MsgKind::Error);
            return;
        }
        msg("THIS RECORD HAS BEEN DELETED.\n\r\rCLICK 'OK' TO CONTINUE.");
    } else {
        // DisplayDeal below shows whatever record is current, so the table is put back on the held
        // one first. If that deal is gone, the table stays where it was and that record is shown.
        findHeldDeal(deals, *shown_);
    }
    useSerialOrder(deals);
    if (deals.isEmpty()) {
        FormActivate();
        return;
    }
    // Past the end there is no record to display, so the first one is taken.
    if (deals.eof()) deals.first();
    DisplayDeal();
}

void TDeleteDealFrm::OutBtnClick() { setModalResult(mrCancel); }
