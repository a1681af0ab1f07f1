/*
 * Collects a choice of categories in check boxes and hands it to the ledger window through that
 * window's mCat flags. Opening clears the boxes, and closing sets the flag of each ticked one.
 * Flags are switched on here but not off, so the ledger window clears them before it shows this
 * form.
 */
#include "finance/UpLedger2Frm.h"

#include <QCheckBox>
#include <QPushButton>

#include "finance/UpLedgerFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpLedger2Frm.h"

using namespace ui;

TUpLedger2Frm::TUpLedger2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpLedger2Frm>()), reg_(reg) {
    form_->setupUi(this);
    // Slot 0 stays null so that a box's index equals its category number; loops over Cat must
    // start at 1.
    Cat = {nullptr,        form_->Cat1,  form_->Cat2,  form_->Cat3,  form_->Cat4,  form_->Cat5, form_->Cat6,
           form_->Cat7,   form_->Cat8,  form_->Cat9,  form_->Cat10, form_->Cat11, form_->Cat12, form_->Cat13};
    AllBtn = form_->AllBtn;
    ReadyBtn = form_->ReadyBtn;
    applyBoldRule(this);
    connect(AllBtn, &QPushButton::clicked, this, [this] { AllBtnClick(); });
    connect(ReadyBtn, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    for (std::size_t i = 1; i < Cat.size(); ++i) installNextFieldKeys(Cat[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{AllBtn, ReadyBtn}) installNextFieldKeys(w);
}

TUpLedger2Frm::~TUpLedger2Frm() = default;

void TUpLedger2Frm::FormActivate() {
    for (std::size_t i = 1; i < Cat.size(); ++i) Cat[i]->setChecked(false);
}

void TUpLedger2Frm::AllBtnClick() {
    for (std::size_t i = 1; i < Cat.size(); ++i) Cat[i]->setChecked(true);
}

void TUpLedger2Frm::FormClose() {
    if (TUpLedgerFrm* ledger = reg_.UpLedgerFrm)
        for (std::size_t i = 1; i < Cat.size(); ++i)
            if (Cat[i]->isChecked()) ledger->mCat[i] = true;
}
