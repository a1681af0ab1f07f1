/*
 * Turns the typed serial into the key that move records are looked up by, searches the shared
 * DEALINFO table for it and reports the outcome through the editor's mFound flag. A blank or
 * unmatched serial gives a message and returns to the field with the window still open and mFound
 * untouched.
 */
#include "inventory/FindMovRecFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/EditDealFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_FindMovRecFrm.h"

using namespace ui;

TFindMovRecFrm::TFindMovRecFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::FindMovRecFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    TheSerial = form_->TheSerial;
    FindBtn = form_->FindBtn;
    CancelBtn = form_->CancelBtn;
    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(TheSerial, [this] { TheSerialEnter(); });
    onFieldExit(TheSerial, [this] { TheSerialExit(); }, CancelBtn);
    FormCreate();
}

TFindMovRecFrm::~TFindMovRecFrm() = default;

void TFindMovRecFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(TheSerial, 9, true);
    sizeToChars(TheSerial, 10);
    for (QPushButton* b : {FindBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

void TFindMovRecFrm::FormActivate() {
    TheSerial->clear();
    TheSerial->setFocus();
}

void TFindMovRecFrm::TheSerialEnter() { TheSerial->clear(); }

// The conversion can run twice on one entry, on leaving the field and again from FindBtnClick, so
// moveRecordInvoiceKey has to leave an already converted key unchanged.
void TFindMovRecFrm::TheSerialExit() { setTextOf(TheSerial, inventory::moveRecordInvoiceKey(textOf(TheSerial))); }

void TFindMovRecFrm::FindBtnClick() {
    // Converted here as well, so the search does not depend on the field's exit handler having run
    // first.
    TheSerialExit();
    const std::string serial = textOf(TheSerial);
    if (serial.empty()) {
        msg("We need a NON-BLANK serial number");
        backToField(TheSerial);
        return;
    }
    // The search positions DEALINFO itself; any result other than Found counts as a miss.
    if (inventory::findMoveRecord(dm_.DealInfo, serial) != inventory::MoveRecordFound::Found) {
        msg("Sorry, NO RECORD-OF-A-MOVE found. Try Again?");
        backToField(TheSerial);
        return;
    }
    // The flag is set before the modal result, so it is ready when the caller resumes.
    if (reg_.EditDealFrm) reg_.EditDealFrm->mFound = true;
    setModalResult(mrOk);
}

void TFindMovRecFrm::CancelBtnClick() {
    if (reg_.EditDealFrm) reg_.EditDealFrm->mFound = false;
    setModalResult(mrCancel);
}
