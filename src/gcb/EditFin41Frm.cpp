/*
 * Ties the offer to its caller through a function kept in the registry: the constructor sets it,
 * and a call stores the payment's date and then runs the window modally. Yes opens the LG100C
 * window and afterwards leaves the tables as the caller needs them; No only closes the offer.
 */
#include "gcb/EditFin41Frm.h"

#include <QLabel>
#include <QPushButton>

#include "data/dmForm.h"
#include "gcb/SchedCFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditFin41Frm.h"

TEditFin41Frm::TEditFin41Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditFin41Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Label1 = form_->Label1;
    Label2 = form_->Label2;
    Label3 = form_->Label3;
    YesBtn = form_->YesBtn;
    NoBtn = form_->NoBtn;
    connect(YesBtn, &QPushButton::clicked, this, [this] { YesBtnClick(); });
    connect(NoBtn, &QPushButton::clicked, this, [this] { NoBtnClick(); });
    FormCreate();
    reg_.lg100cOffer.show = [this](core::Date checkDate) {
        mCheckDate = checkDate;
        ShowModal();
    };
}

// The registered function holds this window's pointer, so it has to go when the window goes.
TEditFin41Frm::~TEditFin41Frm() { reg_.lg100cOffer.show = nullptr; }

void TEditFin41Frm::FormCreate() { ui::applyBoldRule(this); }

void TEditFin41Frm::YesBtnClick() {
    mYear = static_cast<std::uint16_t>(mCheckDate.year());
    mMonth = static_cast<std::uint16_t>(mCheckDate.month());
    mDay = static_cast<std::uint16_t>(mCheckDate.day());
    if (TSchedCFrm* review = reg_.SchedCFrm) {
        ui::FlagGuard from41(review->mFrom41);
        review->ShowModal();
    }
    // Runs with or without a review window: REPORT_C ends unfiltered and closed, CHECKINF open.
    dm_.Report_C.setFiltered(false);
    dm_.Report_C.close();
    dm_.SafeOpenTable(dm_.CheckInfo);
    setModalResult(ui::mrOk);
}

void TEditFin41Frm::NoBtnClick() { setModalResult(ui::mrCancel); }
