/*
 * Turns the month, year and months boxes into a report period, runs the Form G1 calculator over it
 * and keeps the result in the window's own line fields. BeginBtnClick drives the path: MakeDates,
 * the organization record, DoTaxReturn, then either PrintStep or the part windows. The calculator
 * and the save are handed plain input structs, filled from the fields by GetChecks and SaveG1,
 * while resultFields and setResultFields carry the line values across. The period has to be set
 * before DoTaxReturn, and SaveG1 needs a computation before it, since it stores what the fields
 * hold at that moment.
 */
#include "taxreturn/SchedGFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "platform/ui/PartDisplay.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/FormG1Save.h"
#include "taxreturn/MonthsBox.h"
#include "taxreturn/SchedB2Deals.h"
#include "taxreturn/SchedG1Frm.h"
#include "taxreturn/WriteXRaffleFrm.h"
#include "ui_SchedGFrm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

namespace {

constexpr const char* kNoActiveSites = "PLEASE NOTE THERE ARE NO ACTIVE SITES.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kLicenseFirst = "PLEASE START WITH LICENSE INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kPartCaption = " Activity Summary and Tax Return (G1)";

// A preparer field still holding the default text of a new organization counts as empty.
std::string unlessDefault(const std::string& value, const char* defaultText) {
    // Trimming comes first, so " PrepName " with blanks around it still matches the default
    // "PrepName" and gives an empty string.
    const std::string v = core::trimmed(value);
    return v == defaultText ? std::string() : v;
}

// The offer of a schedule after printing the Form G1 ("SCHEDULE-ER").
std::string printOffer(const char* schedule) {
    return std::string("BE SURE TO COMPLETE AND INCLUDE\n\rTHE ") + schedule +
           " WITH YOUR FORM-G1 RECORDS.\n\r\rDO YOU WANT TO PRINT THE " + schedule + " NOW?";
}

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

// dm_ is bound by dereferencing reg.dmForm, so the registry must already hold the data form when
// this window is constructed.
TSchedGFrm::TSchedGFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedGFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Months = form_->Months;
    UpDown2 = form_->UpDown2;
    MonthsUp = form_->MonthsUp;
    MonthsDn = form_->MonthsDn;
    DisplayBox = form_->DisplayBox;
    DisplayItem = form_->DisplayItem;
    PrintItem = form_->PrintItem;
    AmendedBox = form_->AmendedBox;
    PrintDateBox = form_->PrintDateBox;
    BeginBtn = form_->BeginBtn;
    ExitBtn = form_->ExitBtn;

    // activated and clicked fire for the person's choices only; setCurrentIndex and setChecked in
    // FormActivate do not run these handlers.
    connect(MonthBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBoxClick(); });
    for (QRadioButton* b : {DisplayItem, PrintItem}) connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    for (QCheckBox* b : {AmendedBox, PrintDateBox}) connect(b, &QCheckBox::clicked, this, [this] { BeginBtn->setFocus(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    taxreturn::connectMonthsArrows(*this, Months, MonthsUp, MonthsDn, monthsText_);
    onFieldExit(Months, [this] { MonthsExit(); }, ExitBtn);

    // The month's exempt raffle figures for the save: the entry window starts from the figures saved
    // (or 0) and hands back new ones only when it was left by "&Save".
    exemptRaffleEntry = [this](core::Amount& gross, core::Amount& prizes) {
        TWriteXRaffleFrm* entry = reg_.WriteXRaffleFrm;
        if (!entry) return;
        // Set before ShowModal so that the entry starts from the figures the save passed in. They
        // stay in the fields even when the entry is left without saving, while gross and prizes
        // are then untouched.
        mXGross = gross;
        mXPrizes = prizes;
        entry->ShowModal();
        if (!entry->mSaved) return;
        gross = entry->mEXGross;
        prizes = entry->mEXPrizes;
    };
    printG1 = [this] { PrintG1(); };
    printSchedER = [this] { PrintSchedER(); };
    printSchedNRL = [this] { PrintSchedNRL(); };
    // Has to come last: it works on the control pointers copied from form_ above.
    FormCreate();
}

// Defined here because the header only forward-declares Ui::SchedGFrm, and unique_ptr needs the
// complete type to delete it.
TSchedGFrm::~TSchedGFrm() = default;

void TSchedGFrm::FormCreate() {
    applyBoldRule(this);
    setupCountEdit(Months, 2);
    sizeToChars(Months, 2);
    setTextOf(Months, "1");
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, BeginBtn, ExitBtn}) installNextFieldKeys(w);
    fitTitle(this);
}

void TSchedGFrm::FormActivate() {
    mFromMainCopy = reg_.MainFrm && reg_.MainFrm->mFromMain;
    mFromLG100 = false;

    const data::SettingsRecord settings = data::readSettings(dm_.FlagNote);
    mPrepBy = unlessDefault(settings.PREPBY, "PrepName");
    mPrepFirm = unlessDefault(settings.PREPFIRM, "PrepFirm");
    mPrepTitle = unlessDefault(settings.PREPTITLE, "PrepTitle");
    mPrepPhone = unlessDefault(settings.PREPPHONE, "PrepAc-PrepN");

    // The officers from the organization record; the active sites after it.
    dbf::Table& sites = dm_.SiteInfo;
    // A filter left on the table could hide records, and the "SITE" order decides which record
    // comes first and is taken as the organization.
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    mBusMngr = mSiteMngr = {};
    mSiteCount = 0;
    if (!sites.eof()) {
        mBusMngr = SITEINFO::BUS_MNGR.get(sites);
        mSiteMngr = SITEINFO::SITE_MNGR.get(sites);
        // The loop starts at the second record, so the organization itself is not counted. With
        // three records, of which the second is active and the third is not, mSiteCount becomes 1;
        // an empty table leaves it 0.
        for (sites.next(); !sites.eof(); sites.next())
            if (SITEINFO::SITE_ACT.get(sites)) ++mSiteCount;
    }
    if (mSiteCount == 0) msg(kNoActiveSites);

    if (reg_.MainFrm && reg_.MainFrm->mFromMain) {
        // Stepping back one day from the first of the month also handles the turn of the year: any
        // day in January gives 31 December, so index 11 and the year before.
        const core::Date lastMonth = clock().firstOfMonth().addDays(-1);
        MonthBox->setCurrentIndex(lastMonth.month() - 1);
        YearBox->setValue(lastMonth.year());
        setTextOf(Months, "1");
    }
    monthsText_ = textOf(Months);
    // Printing comes with the printed forms.
    PrintItem->setEnabled(static_cast<bool>(printG1));
    if (!printG1) DisplayItem->setChecked(true);
    // Called by hand because setChecked does not emit clicked; the two print options would
    // otherwise not follow the choice just set.
    DisplayBoxClick();
    // Must follow DisplayBoxClick, which moves the focus to BeginBtn.
    MonthBox->setFocus();
}

void TSchedGFrm::FormClose() {
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.CheckInfo, &dm_.Inv_Info, &dm_.GameInfo, &dm_.FandWork}) {
        t->setFiltered(false);
        t->close();
    }
    // Leaves the inventory table on the "INV_DATE" order, whichever index was selected while this
    // window was open.
    dm_.Inv_Info.setIndexName("INV_DATE");
    dm_.FlagNote.close();
    dm_.Spreader.close();
}

void TSchedGFrm::MonthBoxClick() { BeginBtn->setFocus(); }

void TSchedGFrm::DisplayBoxClick() {
    followPrintChoice(PrintItem, {AmendedBox, PrintDateBox});
    BeginBtn->setFocus();
}

bool TSchedGFrm::MonthsExit() { return taxreturn::leaveMonthsBox(*this, Months, monthsText_); }

std::string TSchedGFrm::partCaption() const {
    // A single month gets the bare caption; with mForMonths at 3 the text ends in "(G1) FOR 3
    // MONTHS from".
    if (mForMonths <= 1) return kPartCaption;
    return std::string(kPartCaption) + " FOR " + std::to_string(mForMonths) + " MONTHS from";
}

void TSchedGFrm::BeginBtnClick() {
    // A refused months text stops the run here, before any period field is changed.
    if (!MonthsExit()) return;
    MakeDates();
    dbf::Table& sites = dm_.SiteInfo;
    // The count in FormActivate runs this table to its end, so it is set up again and put back on
    // the first record, the organization.
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    if (sites.eof()) {
        msg(kLicenseFirst);
        ExitBtn->setFocus();
        return;
    }
    const data::SiteInfoRecord org = data::SiteInfoRecord::read(sites);
    mOrgLicence = org.CHAR_LIC;
    mOrgName = org.NAME;
    mOrgAddress = org.ADDRESS;
    // The record's column names differ from the fields they fill: FED_ID goes to mOrgEmail,
    // MINN_ID to mOrgFedID and BANK_ACCT to mOrgTaxID.
    mOrgEmail = org.FED_ID;
    mOrgCity = org.CITY;
    mOrgState = org.STATE;
    mOrgZip = org.ZIP;
    mOrgPhone = org.AC + "-" + org.PHONE;
    mOrgFedID = org.MINN_ID;
    mOrgTaxID = org.BANK_ACCT;

    mRepeat = true;
    // Settled before DoTaxReturn, because GetChecks passes mPrint on to the calculator.
    mPrint = PrintItem->isChecked() && printG1;
    withWaitCursor([this] { DoTaxReturn(); });
    if (mPrint) {
        PrintStep();
        return;
    }
    if (!reg_.SchedG1Frm) return;
    // mPrint is false when the display starts, so this step prints only if it was switched on
    // while the parts were showing.
    runPartDisplay(mRepeat, *reg_.SchedG1Frm, [this] {
        if (mPrint) PrintStep();
    });
}

void TSchedGFrm::ExitBtnClick() { setModalResult(mrCancel); }

void TSchedGFrm::PrintStep() {
    if (!printG1) return;
    // The Form G1 goes first: for a single month PrintG1 also saves, and a successful save
    // refreshes mXGross and mXPrizes, from which PrintSchedER computes its lines.
    printG1();
    if (!mFromMainCopy) return;
    // The order of the tests matters: a schedule that is not due, or has no print function, is
    // passed over without asking.
    if (mSchedER && printSchedER && msg(printOffer("SCHEDULE-ER"), MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes)
        printSchedER();
    if (mSchedNRL && printSchedNRL &&
        msg(printOffer("SCHEDULE-NRL"), MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes)
        printSchedNRL();
}

// The macro list copies the fields whose names match; the rates and mNoYTD differ in name and are
// copied by hand. A new result field must join the list, or ZeroOut will not reset it and the save
// will not receive it. Messages are not carried.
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

// Assigns a default-built result. The period dates, mForMonths and the message policy are not part
// of it and survive, which DoTaxReturn relies on; mYear, mMonth and mDay are part of it and are
// overwritten.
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
    // The main window's flag as it is now, passed beside mFromMainCopy, which dates from the last
    // activation; the two can differ when another caller runs the computation.
    in.mainFromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    in.print = mPrint;
    in.fromLG100 = mFromLG100;
    // The fields are assigned only after compute returns, so an exception leaves them as ZeroOut
    // set them, not half filled.
    const taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm_).compute(in);
    setResultFields(r);
    pending_ = r.messages;
}

void TSchedGFrm::DoTaxReturn() {
    ZeroOut();
    GetChecks();
    // The list is moved out of the member before the first message opens, so a computation started
    // meanwhile cannot change the vector being walked.
    const std::vector<std::string> messages = std::move(pending_);
    pending_.clear();
    for (const std::string& m : messages) msg(m);
}

void TSchedGFrm::MakeDates() {
    // The box counts from 0, so January is index 0 and month 1. mYear is not set here; it arrives
    // with the computation's result.
    mMonth = MonthBox->currentIndex() + 1;
    const int year = YearBox->value();
    // A text that cannot be read as a number of months falls back to 1.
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
    // A caller such as PrintG1 runs this under the wait cursor; it is put back on both paths,
    // before the exception travels on or a message waits for an answer.
    try {
        out = taxreturn::saveFormG1(dm_, fields, in);
    } catch (...) {
        normalCursor();
        throw;
    }
    normalCursor();
    // Without a save the raffle fields keep their values, so they do not take figures that were
    // not stored.
    if (out.saved) {
        mXGross = out.xGross;
        mXPrizes = out.xPrizes;
    }
    // One failed flag covers the whole list: after a failure each message is shown as an error.
    for (const std::string& m : out.messages) msg(m, out.failed ? MsgKind::Error : MsgKind::Information);
}
