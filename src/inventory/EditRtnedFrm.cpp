/*
 * Shows the dates and serial of the returned deal under DEALINFO's cursor, reloading them at each
 * activation, and closes on its one button without changing the record.
 */
#include "inventory/EditRtnedFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditRtnedFrm.h"

TEditRtnedFrm::TEditRtnedFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditRtnedFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerialNum = form_->SerialNum;
    RecdDate = form_->RecdDate;
    RtnDate = form_->RtnDate;
    RecordDate = form_->RecordDate;
    OKBtn = form_->OKBtn;
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FormCreate();
}

TEditRtnedFrm::~TEditRtnedFrm() = default;

void TEditRtnedFrm::FormCreate() {
    ui::applyBoldRule(this);
    ui::sizeToChars(SerialNum, 9);
    // Eleven leaves one character to spare beside a ten-character date.
    for (QLineEdit* e : {RecdDate, RtnDate, RecordDate}) ui::sizeToChars(e, 11);
    installNextFieldKeys(OKBtn);
    ui::fitTitle(this);
}

void TEditRtnedFrm::FormActivate() {
    const inventory::DealShown d = inventory::currentDeal(dm_.DealInfo);
    // Here the serial comes from SERIAL_NUM, unlike in a move record, where INVOICE carries it.
    // The dates arrive from currentDeal() as members of their own beside the record, and d.closed
    // is the day of the return.
    ui::setTextOf(SerialNum, core::trimmed(d.record.SERIAL_NUM));
    ui::setTextOf(RecdDate, d.received);
    ui::setTextOf(RtnDate, d.closed);
    ui::setTextOf(RecordDate, d.opened);
    OKBtn->setFocus();
}

void TEditRtnedFrm::OKBtnClick() { setModalResult(ui::mrOk); }
