/*
 * Takes a month and a choice of sites, adds up the organization's inventory by game type and opens
 * the result window on it. FormActivate reads the organization's name, licence and active site
 * count from SiteInfo. BeginBtnClick then runs MakeDates before GetTotal, because GetTotal builds
 * its period from the dates MakeDates leaves in the fields. SiteInfo is read in site order and its
 * first record is taken as the organization, so the loops over sites start at the second. Results
 * are handed on through the public fields.
 */
#include "invreports/InvTotalsFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/Text.h"
#include "data/MonthEnd.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "invreports/GameTypeTotals.h"
#include "invreports/InvTotals2Frm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_InvTotalsFrm.h"

using namespace ui;
using core::Date;
namespace SI = data::SITEINFO;

namespace {
constexpr const char* kNoActiveSite = "NO SITE IS MARKED AS AN ACTIVE SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSiteNotFound = "SITE NOT FOUND. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNameASite =
    "WITH NO ACTIVE SITE TO REPORT\n\rYOU MUST INDICATE WHICH SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
}  // namespace

TInvTotalsFrm::TInvTotalsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvTotalsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::InvTotalsFrm& f = *form_;
    MonthBox = f.MonthBox, YearBox = f.YearBox, ForSiteBox = f.ForSiteBox;
    AllSitesItem = f.AllSitesItem, OneSiteItem = f.OneSiteItem;
    Site = f.Site, SiteBtn = f.SiteBtn, BeginBtn = f.BeginBtn, CancelBtn = f.CancelBtn;
    YearBox->setGroupSeparatorShown(false);

    // activated fires only when the user picks a month, so the setCurrentIndex in FormActivate
    // does not reach MonthBoxCloseUp.
    connect(MonthBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBoxCloseUp(); });
    onRadioClick(ForSiteBox, this, [this] { ForSiteBoxClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);

    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    keepPlace(Site);
    keepPlace(SiteBtn);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Site}) installNextFieldKeys(w);
    showIf(Site, false);
    showIf(SiteBtn, false);
    fitTitle(this);
}

TInvTotalsFrm::~TInvTotalsFrm() = default;

void TInvTotalsFrm::chooseAllSites(bool all) {
    (all ? AllSitesItem : OneSiteItem)->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here to bring mAllSites, the Site
    // controls and the focus into line.
    ForSiteBoxClick();
}

void TInvTotalsFrm::FormActivate() {
    AllSitesItem->setChecked(true);
    mAllSites = true;
    // The previous month (in January, December of last year).
    const Date before = Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(before.month() - 1);
    YearBox->setValue(before.year());
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    // The organization record is found by position alone, so the index must be set before first().
    sites.setIndexName(SI::SITE.name);
    sites.first();
    mOrgName = sites.eof() ? std::string() : core::trimmed(SI::NAME.get(sites));
    mOrgLic = sites.eof() ? std::string() : core::trimmed(SI::CHAR_LIC.get(sites));
    mSiteCount = 0;
    // The organization record is stepped over and its own active flag is not counted: with 001 and
    // 003 active and 002 inactive after it, mSiteCount is 2.
    if (!sites.eof())
        for (sites.next(); !sites.eof(); sites.next())
            if (SI::SITE_ACT.get(sites)) ++mSiteCount;
    if (mSiteCount == 0) {
        // With "000" in Site and a count of 0, BeginBtnClick refuses to run until a site is named.
        setTextOf(Site, "000");
        msg(kNoActiveSite);
        chooseAllSites(false);
    }
    BeginBtn->setFocus();
}

void TInvTotalsFrm::ForSiteBoxClick() {
    const bool all = AllSitesItem->isChecked();
    mAllSites = all;
    showIf(Site, !all);
    showIf(SiteBtn, !all);
    if (all)
        BeginBtn->setFocus();
    else
        Site->setFocus();
}

void TInvTotalsFrm::SiteExit() {
    const std::string typed = core::trimmed(textOf(Site));
    // An empty field becomes "000", which BeginBtnClick reads as all sites; it is accepted below
    // without a lookup.
    const std::string site = typed.empty() ? "000" : masterdata::padSiteNumber(typed);
    setTextOf(Site, site);
    if (site == "000") return;
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    if (!sites.locate(SI::SITE.name, site)) {
        msg(kSiteNotFound);
        // An unknown number is not kept: "000" replaces it, so it cannot reach BeginBtnClick as a
        // site.
        setTextOf(Site, "000");
    }
}

void TInvTotalsFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        // An empty mTheSite leaves both the field and the choice as they were.
        if (!picker->mTheSite.empty()) {
            setTextOf(Site, picker->mTheSite);
            if (picker->mTheSite == "000") {
                chooseAllSites(true);
            } else {
                mAllSites = false;
            }
        }
    }
    BeginBtn->setFocus();
}

void TInvTotalsFrm::MonthBoxCloseUp() { BeginBtn->setFocus(); }

void TInvTotalsFrm::BeginBtnClick() {
    // "000" overrides a One Site choice, so the result window is never opened for a single site
    // numbered "000".
    if (textOf(Site) == "000") chooseAllSites(true);
    if (textOf(Site) == "000" && mSiteCount == 0) {
        msg(kNameASite);
        return;
    }
    MakeDates();
    GetTotal();
    if (reg_.InvTotals2Frm) reg_.InvTotals2Frm->ShowModal();
    CancelBtn->setFocus();
}

void TInvTotalsFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TInvTotalsFrm::MakeDates() {
    // The combo box index counts from 0, so March, at index 2, is passed as 3.
    const data::MonthPeriod p = data::MonthPeriod::of(YearBox->value(), MonthBox->currentIndex() + 1);
    mThisMon1st = p.thisMon1st;
    mNextMon1st = p.nextMon1st;
    mThisMonEnd = p.thisMonEnd;
    mPrevMonEnd = p.prevMonEnd;
}

void TInvTotalsFrm::takeSite(const invreports::GameTypeResult& r) {
    const invreports::GameTypeAmounts& a = r.amounts;
    mPTsite = a.pullTabs, mTBsite = a.tipBoards, mPDsite = a.paddleTickets, mBsite = a.bingoPaper;
    mSBsite = a.sportsBoards, mRBsite = a.raffleBoards, mRsite = a.raffleTickets;
    // Once one site reports unshared amounts the flag stays true for the sites after it; GetTotal
    // clears it before its loop.
    mUnshared = mUnshared || r.unshared;
}

// Works on mTheSite and the four dates, so the caller sets the site and runs MakeDates first.
void TInvTotalsFrm::GetSite() {
    // The members are filled by position and are all dates, so a swapped pair would compile
    // unnoticed.
    const data::MonthPeriod p{mPrevMonEnd, mThisMon1st, mThisMonEnd, mNextMon1st};
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    // The active flag is read only when locate succeeds; a site not on file counts as inactive.
    const bool active = sites.locate(SI::SITE.name, mTheSite) && SI::SITE_ACT.get(sites);
    takeSite(invreports::gameTypeTotals(dm_, p, mTheSite, active, mSiteCount));
}

void TInvTotalsFrm::GetTotal() {
    mPTtotal = mTBtotal = mPDtotal = mBtotal = mSBtotal = mRBtotal = mRtotal = mG1total = core::Amount();
    mUnshared = false;
    const data::MonthPeriod p{mPrevMonEnd, mThisMon1st, mThisMonEnd, mNextMon1st};
    // One month object serves every site in the loop, where GetSite makes a separate
    // gameTypeTotals call for its single site.
    const invreports::GameTypeMonth month(dm_, p);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    sites.setIndexName(SI::SITE.name);
    sites.first();
    invreports::GameTypeAmounts org;
    if (!sites.eof())
        for (sites.next(); !sites.eof(); sites.next()) {
            // After the loop mTheSite and the site fields hold the last record read, not the site
            // the user chose.
            mTheSite = SI::SITE.get(sites);
            const invreports::GameTypeResult r = month.totals(mTheSite, SI::SITE_ACT.get(sites), mSiteCount);
            takeSite(r);
            org += r.amounts;
        }
    mPTtotal = org.pullTabs, mTBtotal = org.tipBoards, mPDtotal = org.paddleTickets, mBtotal = org.bingoPaper;
    mSBtotal = org.sportsBoards, mRBtotal = org.raffleBoards, mRtotal = org.raffleTickets;
    mG1total = org.total();
}

void TInvTotalsFrm::FormClose() {
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.CheckInfo, &dm_.DealInfo, &dm_.Inv_Info, &dm_.FlagNote}) {
        t->setFiltered(false);
        t->close();
    }
    // Hidden here because FormActivate checks All Sites without calling ForSiteBoxClick, which
    // would otherwise hide them.
    showIf(Site, false);
    showIf(SiteBtn, false);
}
