#include "gcb/SchedAFrm.h"

#include "data/dmForm.h"
#include "session/Registry.h"
#include "ui_SchedAFrm.h"

TSchedAFrm::TSchedAFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedAFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
}

TSchedAFrm::~TSchedAFrm() = default;

gcb::Lg100aResult TSchedAFrm::resultFields() const {
    gcb::Lg100aResult r;
#define X(f) r.f = f;
    LG100A_RESULT_FIELDS(X)
#undef X
    return r;
}

void TSchedAFrm::setResultFields(const gcb::Lg100aResult& r) {
#define X(f) f = r.f;
    LG100A_RESULT_FIELDS(X)
#undef X
}

void TSchedAFrm::SetToZero() {
    setResultFields(gcb::Lg100aResult{});
    pending_.clear();
}

void TSchedAFrm::GetChecks() {
    gcb::Lg100aInput in;
    in.thisMon1st = mThisMon1st;
    in.prevMonEnd = mPrevMonEnd;
    in.thisMonEnd = mThisMonEnd;
    in.nextMon1st = mNextMon1st;
    in.testSite = mTestSite;
    in.siteCount = mSiteCount;
    in.excluded = mExcluded;
    in.bingSites = mBingSites;
    in.print = mPrint;
    in.fromMainCopy = mFromMainCopy;
    const gcb::Lg100aResult r = gcb::Lg100aCalculator(dm_).compute(in);
    setResultFields(r);
    pending_ = r.messages;
}

void TSchedAFrm::DoSchedA() {
    SetToZero();
    GetChecks();
    const std::vector<std::string> messages = std::move(pending_);
    pending_.clear();
    for (const std::string& m : messages) msg(m);
}

void TSchedAFrm::YTDToZero() {
    store_ = gcb::Lg100aPeriodStore{};
    mYTotUnsold = mYTotUnUsed = mYBarSBC = mYBarSBD = mYBarSBShort = core::Amount();
}

void TSchedAFrm::AddToYTD() {
    store_.add(resultFields());
    mYTotUnsold = store_.mYTotUnsold;
    mYTotUnUsed = store_.mYTotUnUsed;
    mYBarSBC = store_.mYBarSBC;
    mYBarSBD = store_.mYBarSBD;
    mYBarSBShort = store_.mYBarSBShort;
}

void TSchedAFrm::MoveFromYTD() {
    gcb::Lg100aResult r = resultFields();
    store_.moveInto(r);
    setResultFields(r);
}
