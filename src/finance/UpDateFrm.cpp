/*
 * Runs the month-end update from a window and also serves as a calculator for other windows. Both
 * uses pass through the public fields: period() gathers the four dates for a calculator, and the
 * take functions and copyInventory spread its result over the members. Several results share
 * mBegBal, mEndBal and mDeposits, so a caller must read them before the next calculation, and the
 * order of copying decides what remains.
 */
#include "finance/UpDateFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "finance/MonthEndUpdate.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_UpDateFrm.h"

TUpDateFrm::TUpDateFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpDateFrm>()), reg_(reg) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    ProgressBar = form_->ProgressBar;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    connect(MonthBox, &QComboBox::activated, this, [this](int) { MonthBoxChange(); });
    connect(YearBox, &QSpinBox::valueChanged, this, [this](int) { MonthBoxChange(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TUpDateFrm::~TUpDateFrm() = default;

void TUpDateFrm::FormCreate() {
    ui::applyBoldRule(this);
    ui::fitTitle(this);
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    ProgressBar->hide();
    ui::keepPlace(ProgressBar);
}

void TUpDateFrm::FormActivate() {
    // The month before today's, in January December of the year before.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    ProgressBar->hide();
    // Must come last: a changed year makes setValue above call MonthBoxChange, which moves the
    // focus to BeginBtn.
    MonthBox->setFocus();
}

void TUpDateFrm::FormClose() {
    TdmForm& dm = *reg_.dmForm;
    for (dbf::Table* t : {&dm.CheckInfo, &dm.Inv_Info}) {
        t->setFiltered(false);
        t->close();
    }
}

void TUpDateFrm::MonthBoxChange() { BeginBtn->setFocus(); }

void TUpDateFrm::CancelBtnClick() { Close(); }

// The braces fill MonthPeriod by position, so the order here must follow that of its members.
finance::MonthPeriod TUpDateFrm::period() const {
    return {mPrevMonEnd, mThisMon1st, mThisMonEnd, mNextMon1st};
}

void TUpDateFrm::setPeriod(const finance::MonthPeriod& p) {
    mPrevMonEnd = p.prevMonEnd;
    mThisMon1st = p.thisMon1st;
    mThisMonEnd = p.thisMonEnd;
    mNextMon1st = p.nextMon1st;
}

void TUpDateFrm::CheckRegister() { takeChecking(finance::checkRegister(reg_.dmForm->CheckInfo, period())); }

// Overwrites the shared balances too, so in BeginBtnClick it runs before the site and bingo
// results are copied.
void TUpDateFrm::takeChecking(const finance::CheckRegisterResult& r) {
    mBegBal = r.begBal;
    mDeposits = r.deposits;
    mChecks = r.checks;
    mEndBal = r.endBal;
    mSaveBal = r.saveBal;
    mETabBal = r.eTabBal;
    mToSavings = r.toSavings;
    mStartBanks = r.startBanks;
    mSBand23 = r.sBand23;
    mDistInvs = r.distInvs;
    mTaxesFees = r.taxesFees;
    mPrizes = r.prizes;
    mComp = r.comp;
    mAdvert = r.advert;
    mAcctg = r.acctg;
    mMgrBond = r.mgrBond;
    mLocalGov = r.localGov;
    mRent = r.rent;
    mSchedC = r.schedC;
    mMisc = r.misc;
}

void TUpDateFrm::SiteAccount() {
    TdmForm& dm = *reg_.dmForm;
    takeSiteAccount(finance::siteAccount(dm.CheckInfo, dm.DealInfo, period(), mTheSITE));
}

// mChecks is not among the fields set, so it still holds the figure of an earlier CheckRegister.
void TUpDateFrm::takeSiteAccount(const finance::SiteAccountResult& r) {
    mBegBal = r.begBal;
    mSBBegBal = r.sbBegBal;
    mDeposits = r.deposits;
    mBingo = r.bingo;
    mSBchgs = r.sbChgs;
    mOther = r.other;
    mResults = r.results;
    mEndBal = r.endBal;
    mSBEndBal = r.sbEndBal;
}

namespace {

// Touches the two balances and the goods figures only; mDeposits and mChecks stay as they were.
template <class W>
void copyInventory(W& w, const finance::InventoryResult& r) {
    w.mBegBal = r.begBal;
    w.mGoodsAdded = r.goodsAdded;
    w.mGoodsUsed = r.goodsUsed;
    w.mEndBal = r.endBal;
}

}  // namespace

void TUpDateFrm::BingoInventory() {
    TdmForm& dm = *reg_.dmForm;
    const finance::InventoryResult r =
        finance::bingoInventory(dm.CheckInfo, dm.Inv_Info, {period(), mTheSITE, mSiteCount, false});
    copyInventory(*this, r);
    if (!r.message.empty()) msg(r.message);
}

// Passes a fixed count of 1 where BingoInventory passes mSiteCount, so the caller need not set
// that field. A message is shown after the fields are filled.
void TUpDateFrm::RaffleInventory() {
    const finance::InventoryResult r = finance::raffleInventory(reg_.dmForm->CheckInfo, {period(), mTheSITE, 1, false});
    copyInventory(*this, r);
    if (!r.message.empty()) msg(r.message);
}

void TUpDateFrm::SiteBingo() {
    TdmForm& dm = *reg_.dmForm;
    finance::MonthEndObserver observer;
    observer.tell = [this](const std::string& text) { msg(text); };
    const finance::SiteBingoResult r =
        finance::siteBingo(dm.CheckInfo, dm.SiteInfo, dm.Inv_Info, period(), reg_.MainFrm->mOrgLic, observer);
    mSiteCount = static_cast<std::uint16_t>(r.siteCount);
    // When no site was worked on, the site, its name and the inventory fields keep their earlier
    // values; only mSiteCount changes.
    if (!r.lastSite.empty()) {
        mTheSITE = r.lastSite;
        mTheName = r.lastName;
        copyInventory(*this, r.last);
    }
}

void TUpDateFrm::BeginBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    dm.SiteInfo.setFiltered(false);
    dm.SafeOpenTable(dm.SiteInfo);
    dm.SiteInfo.first();
    // Without a site record there is nothing to update, so the window closes before the other
    // tables are opened or the period is changed.
    if (dm.SiteInfo.isEmpty()) {
        msg(finance::kMsgStartWithLicense);
        Close();
        return;
    }
    // A filter left on by another window would hide records from the totals.
    for (dbf::Table* t : {&dm.CheckInfo, &dm.Inv_Info, &dm.DealInfo}) {
        t->setFiltered(false);
        dm.SafeOpenTable(*t);
    }
    setPeriod(finance::MonthPeriod::of(YearBox->value(), MonthBox->currentIndex() + 1));

    // The destructor restores the bar and cursor on every way out, including an exception the
    // handler below does not catch. The same two calls are still made before each message, because
    // the destructor would run only after the message had been answered.
    struct EndOfRun {
        TUpDateFrm& w;
        ~EndOfRun() {
            w.ProgressBar->hide();
            ui::normalCursor();
        }
    } endOfRun{*this};
    // One unit for each step the run reports: a minimum of 0 and 14 steps give a maximum of 14.
    // SITEINFO must be open by now, as the steps are counted from it.
    ProgressBar->setMaximum(ProgressBar->minimum() + finance::monthEndSteps(dm.SiteInfo));
    ProgressBar->setValue(ProgressBar->minimum());
    ProgressBar->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    finance::MonthEndObserver observer;
    observer.step = [this] { ProgressBar->setValue(ProgressBar->value() + 1); };
    observer.tell = [this](const std::string& text) { msg(text); };
    finance::MonthEndUpdateResult r;
    try {
        // The result is copied to the fields only after this returns. After a failure they keep
        // their earlier values, apart from the period, which is already the new one.
        r = finance::saveMonthEnd(dm, period(), reg_.MainFrm->mOrgLic, observer);
    } catch (const std::exception& e) {
        ProgressBar->hide();
        ui::normalCursor();
        msg(data::notSavedText(finance::kMonthEndSaveName, e.what()), ui::MsgKind::Error);
        return;
    }

    // The public fields as the run's calculations leave them, the last one's shared results standing.
    takeChecking(r.checking);
    // Copied in the order checking, site, bingo. With both a site and a bingo result, mBegBal and
    // mEndBal end as the bingo inventory's, mDeposits as the site's and mChecks as the checking
    // account's.
    if (!r.lastSiteCode.empty()) {
        mTheSITE = r.lastSiteCode;
        mTheName = r.lastSiteName;
        takeSiteAccount(r.lastSite);
    }
    // Replaces the value takeChecking has just set, so it has to stay after that call.
    mETabBal = r.eTabBal;
    mSiteCount = static_cast<std::uint16_t>(r.bingo.siteCount);
    if (!r.bingo.lastSite.empty()) {
        mTheSITE = r.bingo.lastSite;
        mTheName = r.bingo.lastName;
        copyInventory(*this, r.bingo.last);
    }
    ProgressBar->hide();
    ui::normalCursor();
    msg(finance::kMsgUpdateComplete);
}
