/*
 * Prompts for one amount, with mBarShort carrying it both in and out. Activation copies mBarShort
 * into the field, and leaving the field or saving goes through ShortAmtExit, which stores a text
 * only when it reads. Cancelling zeroes the amount, so a caller that looks at mBarShort alone
 * finds no shortage.
 */
#include "finance/EditFinShortFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "finance/EntryFields.h"
#include "finance/UseLine.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditFinShortFrm.h"

using namespace ui;

TEditFinShortFrm::TEditFinShortFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditFinShortFrm>()) {
    form_->setupUi(this);
    ShortAmt = form_->ShortAmt;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(ShortAmt, [this] {
        // Focus moves on only after a good read; after a bad one ShortAmtExit has already sent it
        // back to the field, and moving it here would undo that.
        if (ShortAmtExit()) SaveBtn->setFocus();
    }, CancelBtn);
    FormCreate();
}

TEditFinShortFrm::~TEditFinShortFrm() = default;

void TEditFinShortFrm::FormCreate() {
    applyBoldRule(this);
    setupAmountEdit(ShortAmt, 11);
    sizeToChars(ShortAmt, 11);
    fitTitle(this);
    for (QWidget* w : std::initializer_list<QWidget*>{SaveBtn, CancelBtn}) installNextFieldKeys(w);
}

void TEditFinShortFrm::FormActivate() {
    setTextOf(ShortAmt, finance::amountShown(mBarShort));
    ShortAmt->setFocus();
    ShortAmt->selectAll();
}

bool TEditFinShortFrm::ShortAmtExit() {
    const std::string typed = textOf(ShortAmt);
    const std::optional<core::Amount> a = finance::readTypedAmount(typed);
    if (!a) {
        msg(finance::notANumberMessage("SHORTAGE", typed));
        backToField(ShortAmt);
        return false;
    }
    mBarShort = *a;
    setTextOf(ShortAmt, finance::amountShown(mBarShort));
    return true;
}

void TEditFinShortFrm::SaveBtnClick() {
    // The field is read again, so mrOk goes with the text as it stands now; when it does not read,
    // the dialog stays open and mBarShort keeps its last value.
    if (ShortAmtExit()) setModalResult(mrOk);
}

void TEditFinShortFrm::CancelBtnClick() {
    mBarShort = core::Amount();
    setModalResult(mrCancel);
}
