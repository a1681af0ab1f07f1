#include "taxreturn/SchedGFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "core/Text.h"
#include "data/dmForm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/FormG1Save.h"
#include "taxreturn/SchedB2Deals.h"
#include "ui_SchedGFrm.h"

using namespace ui;

namespace {

// Every result field, under the same name in the window and in the calculator's result.
#define G1_RESULT_FIELDS(X)                                                                                       \
    X(m1A) X(m1B) X(m1C) X(m2A) X(m2B) X(m2C) X(m3A) X(m3B) X(m3C) X(m4A) X(m4B) X(m4C) X(m5A) X(m5C) X(m6A)     \
    X(m6B) X(m6C) X(m7A) X(m7B) X(m7C) X(m8A) X(m8B) X(m8C) X(m9A) X(m9B) X(m9C) X(mSBA) X(mSBB) X(mSBC) X(m10A) \
    X(m10B) X(m10C) X(m11) X(m12) X(m13) X(m14) X(m15) X(m16) X(m17) X(m18) X(m19) X(m20) X(m21) X(m22) X(m23)  \
    X(m87) X(m24B) X(m26) X(mA) X(mB) X(mC) X(mD) X(mE) X(mF) X(mG) X(mH) X(mI) X(mJ) X(mK) X(mL) X(mM) X(mLC)  \
    X(mPTgame) X(mTBgame) X(mSBgame) X(mRBgame) X(mWHgame) X(mWTgame) X(mGameCount) X(mBingoCnt) X(mEBingoCnt)   \
    X(mETabCnt) X(mRaffCnt) X(mAllLCcnt) X(mTotUnsold) X(mTotUnUsed) X(mAllLCgames) X(m86) X(mTotal3B)            \
    X(mTotal7B) X(m21A) X(m23A) X(m6E) X(m7E) X(m14A) X(m14Old) X(m15A) X(mBegInv) X(mPurchInv) X(mAvailInv)     \
    X(mUsedInv) X(mEndInv) X(mSchedER) X(mSchedNRL) X(mSaveExempt) X(mYear) X(mMonth) X(mDay)

}  // namespace

TSchedGFrm::TSchedGFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedGFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Months = form_->Months;
    FormCreate();
}

TSchedGFrm::~TSchedGFrm() = default;

void TSchedGFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Months, 2);
    sizeToChars(Months, 2);
    setTextOf(Months, "1");
}

taxreturn::FormG1Result TSchedGFrm::resultFields() const {
    taxreturn::FormG1Result r;
#define X(f) r.f = f;
    G1_RESULT_FIELDS(X)
#undef X
    r.rates = {mL1tax, mL2tax, mL3tax, mL4tax};
    r.noYTD = mNoYTD;
    return r;
}

void TSchedGFrm::setResultFields(const taxreturn::FormG1Result& r) {
#define X(f) f = r.f;
    G1_RESULT_FIELDS(X)
#undef X
    mL1tax = r.rates.l1, mL2tax = r.rates.l2, mL3tax = r.rates.l3, mL4tax = r.rates.l4;
    mNoYTD = r.noYTD;
}

void TSchedGFrm::ZeroOut() {
    setResultFields(taxreturn::FormG1Result{});
    pending_.clear();
}

void TSchedGFrm::GetChecks() {
    taxreturn::FormG1Input in;
    in.thisMon1st = mThisMon1st;
    in.prevMonEnd = mPrevMonEnd;
    in.thisMonEnd = mThisMonEnd;
    in.nextMon1st = mNextMon1st;
    in.forMonths = mForMonths;
    in.fromMainCopy = mFromMainCopy;
    in.mainFromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    in.print = mPrint;
    in.fromLG100 = mFromLG100;
    const taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm_).compute(in);
    setResultFields(r);
    pending_ = r.messages;
}

void TSchedGFrm::DoTaxReturn() {
    ZeroOut();
    GetChecks();
    const std::vector<std::string> messages = std::move(pending_);
    pending_.clear();
    for (const std::string& m : messages) msg(m);
}

void TSchedGFrm::MakeDates() {
    mMonth = MonthBox->currentIndex() + 1;
    const int year = YearBox->value();
    mForMonths = taxreturn::readMonths(textOf(Months)).value_or(1);
    const taxreturn::B2Period p = taxreturn::b2Period(mMonth, year, mForMonths);
    mThisMon1st = p.thisMon1st;
    mPrevMonEnd = mThisMon1st.addDays(-1);
    mNextMon1st = p.nextMon1st;
    mThisMonEnd = p.thisMonEnd;
}

void TSchedGFrm::SaveG1() {
    taxreturn::FormG1SaveInput in;
    in.prevMonEnd = mPrevMonEnd;
    in.thisMon1st = mThisMon1st;
    in.thisMonEnd = mThisMonEnd;
    in.nextMon1st = mNextMon1st;
    in.forMonths = mForMonths;
    in.siteCount = mSiteCount;
    in.today = core::Date::today();
    if (reg_.MainFrm) {
        in.orgLic = reg_.MainFrm->mOrgLic;
        in.gcbPath = reg_.MainFrm->mGCBPath;
        in.dorPath = reg_.MainFrm->mDORPath;
    }
    in.exemptRaffle = exemptRaffleEntry;
    const taxreturn::FormG1Result fields = resultFields();
    taxreturn::FormG1SaveOutcome out;
    try {
        out = taxreturn::saveFormG1(dm_, fields, in);
    } catch (...) {
        normalCursor();
        throw;
    }
    normalCursor();
    if (out.saved) {
        mXGross = out.xGross;
        mXPrizes = out.xPrizes;
    }
    for (const std::string& m : out.messages) msg(m);
}
