/*
 * Runs the exempt raffle dialog on amounts held in members, with the boxes as their two-decimal
 * view. Activation copies the figures from TSchedGFrm; each box's exit then reads its text through
 * readBox and caps it. The net and the credit are worked out in EXPrizesExit alone, which
 * activation also calls once. The buttons store nothing themselves: they set mSaved and the modal
 * result, and the amounts stay in the members.
 */
#include "taxreturn/WriteXRaffleFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "taxreturn/ExemptRaffle.h"
#include "taxreturn/SchedGFrm.h"
#include "ui_WriteXRaffleFrm.h"

using namespace ui;
using core::Amount;

namespace {
std::string fixed(Amount a) { return core::formatFixed(a, 2); }
}  // namespace

TWriteXRaffleFrm::TWriteXRaffleFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::WriteXRaffleFrm>()), reg_(reg) {
    form_->setupUi(this);
    EXGross = form_->EXGross;
    EXPrizes = form_->EXPrizes;
    EXNet = form_->EXNet;
    EXCredit = form_->EXCredit;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(EXGross, [this] { EXGrossExit(); }, CancelBtn);
    onFieldExit(EXPrizes, [this] { EXPrizesExit(); }, CancelBtn);
    editsFields({EXGross, EXPrizes}, [this] { SaveBtnClick(); });
    applyBoldRule(this);
    setupAmountEdit(EXGross, 12);
    setupAmountEdit(EXPrizes, 12);
    fitTitle(this);
}

// Defined here because the unique_ptr needs the complete Ui::WriteXRaffleFrm to delete it, and the
// header only declares that class.
TWriteXRaffleFrm::~TWriteXRaffleFrm() = default;

void TWriteXRaffleFrm::FormActivate() {
    // The same object serves each opening, so a true left by an earlier save must be cleared
    // first.
    mSaved = false;
    if (const TSchedGFrm* g = reg_.SchedGFrm) {
        mEXGross = g->mXGross;
        mEXPrizes = g->mXPrizes;
        m2A_ = g->m2A;
        m2B_ = g->m2B;
        m15_ = g->m15;
        periodStart_ = g->mThisMon1st;
    }
    // Zeroed before EXPrizesExit runs, because that returns early on a gross of 0.00 and would
    // leave the last raffle's net and credit showing.
    mEXNet = mEXCredit = Amount();
    setTextOf(EXNet, "0.00");
    setTextOf(EXCredit, "0.00");
    showStored(EXGross, mEXGross, fixed(mEXGross));
    showStored(EXPrizes, mEXPrizes, fixed(mEXPrizes));
    EXPrizesExit();
    fieldsShown();
    EXGross->setFocus();
}

bool TWriteXRaffleFrm::readBox(QLineEdit* box, Amount& held) {
    if (leftAsShown(box)) return true;  // the amount stays as it was, to its last decimal
    bool blank = false;
    const std::string typed = textOf(box);
    const std::optional<Amount> read = taxreturn::typedAmount(typed, blank);
    if (!blank && !read) {
        msg(taxreturn::notAnAmountMessage(typed));
        showStoredAgain(box);
        return false;
    }
    // Past the refusal above, a text that is not blank has an amount, so read is not empty when it
    // is dereferenced.
    held = blank ? Amount() : *read;
    showStored(box, held, fixed(held));
    return true;
}

void TWriteXRaffleFrm::EXGrossExit() {
    if (!readBox(EXGross, mEXGross)) return;
    // With a Form G1 gross of 500.00, a typed 620.00 is held and shown as 500.00 and the focus
    // returns here; 500.00 itself passes.
    if (mEXGross > m2A_) {
        msg(taxreturn::kGrossOverG1);
        mEXGross = m2A_;
        showStored(EXGross, mEXGross, fixed(mEXGross));
        backToField(EXGross);
    }
}

void TWriteXRaffleFrm::EXPrizesExit() {
    if (!readBox(EXPrizes, mEXPrizes)) return;
    if (mEXPrizes > m2B_) {
        mEXPrizes = m2B_;
        msg(taxreturn::kPrizesOverG1);
        showStored(EXPrizes, mEXPrizes, fixed(mEXPrizes));
    }
    if (mEXGross <= Amount()) return;
    mEXNet = mEXGross - mEXPrizes;
    setTextOf(EXNet, fixed(mEXNet));
    mEXCredit = taxreturn::exemptRaffleCredit(mEXNet, periodStart_);
    setTextOf(EXCredit, fixed(mEXCredit));
    // Equal credits are passed over in silence, two zeros included.
    if (mEXCredit != m15_) msg(m15_.isZero() ? taxreturn::kNoCreditRecorded : taxreturn::kCreditDiffers);
}

void TWriteXRaffleFrm::SaveBtnClick() {
    // Prizes equal to the gross do not pass: 500.00 against 500.00 leads to the question below,
    // and any answer but Yes keeps the dialog open.
    if (mEXGross > Amount() && !mEXPrizes.isNegative() && mEXGross > mEXPrizes) {
        mSaved = true;
        fieldsShown();
        setModalResult(mrOk);
        return;
    }
    if (msg(taxreturn::kNothingSaved, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
        fieldsShown();  // the figures are given up
        setModalResult(mrCancel);
        return;
    }
    EXGross->setFocus();
}

void TWriteXRaffleFrm::CancelBtnClick() { setModalResult(mrCancel); }
