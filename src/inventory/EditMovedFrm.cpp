/*
 * Fills a small display window from DEALINFO's current record each time it is activated, and
 * closes on its one button. Nothing is written back, so the caller only has to place the cursor on
 * the move record first.
 */
#include "inventory/EditMovedFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditMovedFrm.h"

TEditMovedFrm::TEditMovedFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditMovedFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerialNum = form_->SerialNum;
    FromSite = form_->FromSite;
    ToSite = form_->ToSite;
    MovDate = form_->MovDate;
    RecdDate = form_->RecdDate;
    RecordDate = form_->RecordDate;
    OKBtn = form_->OKBtn;
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FormCreate();
}

TEditMovedFrm::~TEditMovedFrm() = default;

void TEditMovedFrm::FormCreate() {
    ui::applyBoldRule(this);
    // Each field gets one character more than its text needs, so a ten-character date is given
    // room for eleven.
    for (auto [edit, chars] : {std::pair{SerialNum, 9}, {FromSite, 4}, {ToSite, 4}, {MovDate, 10}, {RecdDate, 10},
                               {RecordDate, 10}})
        ui::sizeToChars(edit, chars + 1);
    installNextFieldKeys(OKBtn);
    ui::fitTitle(this);
}

void TEditMovedFrm::FormActivate() {
    const inventory::DealShown d = inventory::currentDeal(dm_.DealInfo);
    // A move record reuses deal columns: INVOICE holds the moved deal's serial and DIST_LIC the
    // destination, so neither has its usual meaning here.
    ui::setTextOf(SerialNum, core::trimmed(d.record.INVOICE));
    ui::setTextOf(FromSite, d.record.SITE);
    ui::setTextOf(ToSite, core::trimmed(d.record.DIST_LIC));
    ui::setTextOf(MovDate, d.closed);
    ui::setTextOf(RecdDate, d.received);
    ui::setTextOf(RecordDate, d.opened);
    OKBtn->setFocus();
}

void TEditMovedFrm::OKBtnClick() { setModalResult(ui::mrOk); }
