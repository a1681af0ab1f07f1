/*
 * Lets the user pick an activity month and either one site or all active sites, then opens the
 * rent window for each chosen site in turn. BeginBtnClick() fixes the dates and the choice, and
 * siteStep() calculates a site's figures, stores them in members and shows a TRentSite1Frm. That
 * window reads them back through figures(), monthText() and the date members, so they must be set
 * before it opens. It answers through mQuitNow, which ends the walk, and through its mChkWritten,
 * which makes run_ forget what it has read.
 */
#include "management/RentSiteFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "management/RentSite1Frm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_RentSiteFrm.h"

using core::Date;
using ui::showIf;
using ui::textOf;
using ui::setTextOf;

TRentSiteFrm::TRentSiteFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::RentSiteFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    ChkMonth = form_->ChkMonth;
    RptType = form_->RptType;
    RptEach = form_->RptEach;
    RptOne = form_->RptOne;
    Site = form_->Site;
    SiteBtn = form_->SiteBtn;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;

    // Without this the spin box could show a year such as 2021 with a thousands separator.
    YearBox->setGroupSeparatorShown(false);
    connect(MonthBox, &QComboBox::currentIndexChanged, this, [this] { MonthBoxChange(); });
    ui::onRadioClick(RptType, this, [this] { RptTypeClick(); });
    ui::onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    ui::onFieldExit(YearBox, [this] { YearExit(); }, CancelBtn);
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    ui::applyBoldRule(this);
    ui::fitTitle(this);
    ui::setupEdit(Site, 3);
    ui::sizeToChars(Site, 4);
    ui::fitTexts(ChkMonth, {"in September."});
    ui::keepPlace(Site);
    ui::keepPlace(SiteBtn);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Site}) installNextFieldKeys(w);
}

TRentSiteFrm::~TRentSiteFrm() = default;

void TRentSiteFrm::FormActivate() {
    mQuitNow = false;
    BeginBtn->setText(QStringLiteral("&Begin"));
    const Date month = management::rentDefaultMonth(clock());
    // The box counts months from 0 and dates from 1: September is month 9 and index 8. The other
    // uses of the index add the 1 back.
    MonthBox->setCurrentIndex(month.month() - 1);
    YearBox->setValue(month.year());
    // Called directly because the combo box signals only a change of index; if the default month
    // is already selected, the caption would not be set.
    MonthBoxChange();

    const management::RentSiteCounts counts = management::countRentSites(dm_);
    mOrgName = counts.orgName;
    mSiteCount = counts.siteCount;
    mBingSites = counts.bingSites;
    mBoothSites = counts.boothSites;
    // A count of zero is told, but the window stays open; BeginBtnClick() looks for active sites
    // itself.
    if (mSiteCount == 0) msg(management::kNoSitesListedActive);

    RptEach->setChecked(true);
    chooseEach();
    // "000" stands for no site chosen; SiteExit(), SiteBtnClick() and BeginBtnClick() test for it.
    setTextOf(Site, "000");
}

// Leaves the shared tables unfiltered and closed, and Inv_Info back on its INV_DATE index, so that
// no filter or order set for the rent carries over to their next user.
void TRentSiteFrm::FormClose() {
    for (dbf::Table* t : {&dm_.FlagNote, &dm_.SiteInfo, &dm_.DealInfo, &dm_.CheckInfo, &dm_.Inv_Info, &dm_.GameInfo,
                          &dm_.FandWork, &dm_.Spreader}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Inv_Info.setIndexName("INV_DATE");
}

void TRentSiteFrm::MonthBoxChange() { ChkMonth->setText(QString::fromStdString(management::checkMonthCaption(MonthBox->currentIndex() + 1))); }

// The common way back to all sites, used at opening and whenever a single site cannot be taken. It
// hides the site controls but leaves the text of Site and mTestSite as they are.
void TRentSiteFrm::chooseEach() {
    RptEach->setChecked(true);
    showIf(Site, false);
    showIf(SiteBtn, false);
    BeginBtn->setFocus();
}

// A single site can be picked only when there are two or more. With exactly one the user is told
// and the choice returns to all sites, which covers that same site; with none nothing more is
// shown.
void TRentSiteFrm::RptTypeClick() {
    if (RptEach->isChecked()) {
        chooseEach();
        return;
    }
    if (mSiteCount == 1) {
        msg(management::kOnlyOneActiveSite);
        chooseEach();
        return;
    }
    if (mSiteCount < 2) return;
    showIf(Site, true);
    showIf(SiteBtn, true);
    SiteBtn->setFocus();
}

// Brings the typed number into the stored form before it is compared with "000". A blank counts as
// "000" and so returns the choice to all sites.
void TRentSiteFrm::SiteExit() {
    const std::string typed = core::trimmed(textOf(Site));
    mTestSite = typed.empty() ? "000" : masterdata::padSiteNumber(typed);
    setTextOf(Site, mTestSite);
    if (mTestSite == "000") chooseEach();
}

void TRentSiteFrm::YearExit() {
    if (YearBox->hasAcceptableInput()) return;
    msg(management::kRentYearRange);
    YearBox->setValue(YearBox->value());  // the box still holds the last whole year
}

// mTheSite carries the current number into the picker and the chosen one out. If it comes back
// empty, the field and mTestSite stay unchanged.
void TRentSiteFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        if (!picker->mTheSite.empty()) {
            setTextOf(Site, picker->mTheSite);
            mTestSite = picker->mTheSite;
        }
        if (mTestSite == "000") chooseEach();
    }
    BeginBtn->setFocus();
}

void TRentSiteFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

void TRentSiteFrm::MakeDates() {
    const management::RentPeriod p = management::rentPeriod(MonthBox->currentIndex() + 1, YearBox->value());
    mThisMon1st = p.thisMon1st;
    mPrevMonEnd = p.prevMonEnd;
    mThisMonEnd = p.thisMonEnd;
    mNextMon1st = p.nextMon1st;
    mForMonths = p.forMonths;
}

std::string TRentSiteFrm::monthText() const { return MonthBox->currentText().toStdString(); }
std::string TRentSiteFrm::yearText() const { return std::to_string(YearBox->value()); }

// The counterpart of the copying in siteStep(): a figure added to RentFigures needs a line in
// both, or the rent window gets its default value.
management::RentFigures TRentSiteFrm::figures() const {
    management::RentFigures f;
    f.barOpC = mBarOpC;
    f.barShort = mBarShort;
    f.boothOpC = mBoothOpC;
    f.dispensOpC = mDispensOpC;
    f.etabC = mEtabC;
    f.eBingoNetC = mEBingoNetC;
    f.stdBingoNet = mStdBingoNet;
    f.eGamesShort = mEGamesShort;
    f.notSpecific = mNotSpecific;
    return f;
}

// Prepares the state that siteStep() relies on, then runs either the walk or one site. The dates
// come first because both ways use them, and the site is read from the field itself, so a number
// set by the picker counts as well.
void TRentSiteFrm::BeginBtnClick() {
    MakeDates();
    mBarShort = core::Amount();
    mEGamesShort = core::Amount();
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
    mQuitNow = false;
    mTestSite = textOf(Site);
    mAllActive = RptEach->isChecked();
    run_.forget();  // records may have changed since the last run

    if (mAllActive) {
        walk_ = management::activeRentSites(dm_);
        if (walk_.empty()) {
            msg(management::kNoSitesMarkedActive, ui::MsgKind::Warning, ui::Buttons::Ok,
                management::kNoSitesMarkedActiveTitle);
            return;
        }
        DisplayAllSites();
        return;
    }
    if (mTestSite == "000") {
        BeginBtn->setText(QStringLiteral("&Begin"));
        msg(management::kSpecifyOneSite);
        chooseEach();
        return;
    }
    // The site must be among the active ones; otherwise the user is told and put back in the
    // field, and nothing is calculated.
    const std::optional<data::SiteInfoRecord> site = management::activeRentSite(dm_, mTestSite);
    if (!site) {
        msg(management::notAnActiveSite(mTestSite), ui::MsgKind::Warning);
        ui::backToField(Site);
        return;
    }
    siteStep(*site);
}

void TRentSiteFrm::DisplayAllSites() {
    for (const data::SiteInfoRecord& site : walk_) {
        // siteStep() returns when the site's window is closed, so the flag tested next is that
        // window's answer. Sites after a cancelled one are not calculated.
        siteStep(site);
        if (mQuitNow) break;
    }
}

// Calculates one site and shows its window until it is closed. mTestSite is set first because the
// rent window takes its site code from here, not from the record it is given.
void TRentSiteFrm::siteStep(const data::SiteInfoRecord& site) {
    mTestSite = core::trimmed(site.SITE);
    // The values are matched by position to the members of RentPeriod, so their order here must
    // follow its declaration.
    const management::RentPeriod period{mThisMon1st, mPrevMonEnd, mThisMonEnd, mNextMon1st, mForMonths};
    const gcb::Lg100aResult r = run_.lg100a(management::rentLg100aInput(period, site, mSiteCount, mBingSites));
    for (const std::string& m : r.messages) msg(m);

    const management::RentFigures f = management::rentFigures(r);
    // Stored before the window is made, since its FormActivate() collects them through figures().
    // Each site overwrites the figures of the one before.
    mBarOpC = f.barOpC;
    mBarShort = f.barShort;
    mBoothOpC = f.boothOpC;
    mDispensOpC = f.dispensOpC;
    mEtabC = f.etabC;
    mEBingoNetC = f.eBingoNetC;
    mEGamesShort = f.eGamesShort;
    mStdBingoNet = f.stdBingoNet;
    mNotSpecific = f.notSpecific;

    TRentSite1Frm rent(reg_, *this, site, this);
    rent.ShowModal();
    if (rent.mChkWritten) run_.forget();  // the check is a financial record the next site may read
}
