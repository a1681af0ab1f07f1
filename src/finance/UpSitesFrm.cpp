/*
 * Gathers the month, the site choice and the output choice, checks the site against the SiteInfo
 * table and opens the account window modally. FormActivate resets the controls to last month and
 * all sites. BeginBtnClick turns the controls into the public flags and leaves the cursor of the
 * data module's SiteInfo table on the located site or on the first active one. FormClose empties
 * the WayOut work table and closes the tables, so the reports' leftovers do not stay behind.
 */
#include "finance/UpSitesFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/EntryFields.h"
#include "finance/UpSites2Frm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpSitesFrm.h"

using namespace ui;
namespace SI = data::SITEINFO;

namespace {

constexpr const char* kMsgSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoActiveSites = "NO SITES ARE MARKED AS ACTIVE.";
constexpr const char* kTitle = " Dudarore Vadadod";

}  // namespace

TUpSitesFrm::TUpSitesFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpSitesFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    PrintBox = form_->PrintBox;
    DisplayItem = form_->DisplayItem;
    PrintItem = form_->PrintItem;
    ForSiteBox = form_->ForSiteBox;
    AllSitesItem = form_->AllSitesItem;
    OneSiteItem = form_->OneSiteItem;
    Site = form_->Site;
    SiteQBtn = form_->SiteQBtn;
    BeginBtn = form_->BeginBtn;
    ExitBtn = form_->ExitBtn;
    applyBoldRule(this);
    // The months go in calendar order, so a list index is the month less one; period() and
    // FormActivate both count on that.
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    keepPlace(Site);
    keepPlace(SiteQBtn);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // presetting the month in FormActivate does not move the focus.
    connect(MonthBox, &QComboBox::activated, this, [this](int) { BeginBtn->setFocus(); });
    for (QRadioButton* b : {DisplayItem, PrintItem})
        connect(b, &QRadioButton::clicked, this, [this] { BeginBtn->setFocus(); });
    // A setChecked call does not emit clicked, which is why FormActivate hides the site field and
    // its button itself.
    for (QRadioButton* b : {AllSitesItem, OneSiteItem})
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    connect(SiteQBtn, &QPushButton::clicked, this, [this] { SiteQBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Site, SiteQBtn, BeginBtn, ExitBtn}) installNextFieldKeys(w);
}

TUpSitesFrm::~TUpSitesFrm() = default;

finance::MonthPeriod TUpSitesFrm::period() const {
    return finance::MonthPeriod::of(YearBox->value(), MonthBox->currentIndex() + 1);
}

void TUpSitesFrm::FormActivate() {
    dm_.SiteInfo.setFiltered(false);
    dm_.SiteInfo.setIndexName(SI::SITE.name);
    dm_.SafeOpenTable(dm_.SiteInfo);
    dm_.SiteInfo.first();
    // One day before the first of this month is the last day of the previous one: 15 March 2024
    // gives 29 February 2024, and a January date gives December of the year before.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    setTextOf(Site, "000");
    mTestSite = "000";
    Site->hide();
    SiteQBtn->hide();
    AllSitesItem->setChecked(true);
    DisplayItem->setChecked(true);
    BeginBtn->setFocus();
}

void TUpSitesFrm::ForSiteBoxClick() {
    const bool one = OneSiteItem->isChecked();
    Site->setVisible(one);
    SiteQBtn->setVisible(one);
    (one ? static_cast<QWidget*>(Site) : BeginBtn)->setFocus();
}

void TUpSitesFrm::SiteExit() {
    setTextOf(Site, finance::completedSite(textOf(Site)));
    mTestSite = textOf(Site);
}

void TUpSitesFrm::SiteQBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        mTheSite = picker->mTheSite;
        // An empty answer from the picker leaves the typed site in place.
        if (!mTheSite.empty()) setTextOf(Site, mTheSite);
    }
    mTestSite = textOf(Site);
    BeginBtn->setFocus();
}

void TUpSitesFrm::BeginBtnClick() {
    // The site is completed again here, so the tests below use the field as it now stands, however
    // Begin was reached.
    SiteExit();
    // Site "000" stands for all sites and overrides the "One Site" choice.
    if (textOf(Site) == "000") AllSitesItem->setChecked(true);
    mAllSites = AllSitesItem->isChecked();
    mPrint = PrintItem->isChecked();
    mGotSite = true;
    dbf::Table& t = dm_.SiteInfo;
    t.setFiltered(false);
    t.setIndexName(SI::SITE.name);
    dm_.SafeOpenTable(t);
    t.first();
    // CHAR_LIC is read while the cursor is on the first record in site order, before the search
    // below moves it.
    mTheLic = t.isEmpty() ? std::string() : SI::CHAR_LIC.get(t);
    if (!mAllSites) {
        if (!t.locate(SI::SITE.name, mTestSite)) {
            msg(kMsgSiteNotFound);
            mGotSite = false;
        }
    } else {
        bool found = false;
        // The search starts behind the first record and stops on the first active site, leaving
        // the cursor there; an empty table counts as no active site.
        if (!t.isEmpty())
            for (t.next(); !t.eof(); t.next())
                if (SI::SITE_ACT.get(t)) {
                    found = true;
                    break;
                }
        if (!found) {
            msg(kMsgNoActiveSites, MsgKind::Warning, Buttons::Ok, kTitle);
            mGotSite = false;
        }
    }
    if (mGotSite && reg_.UpSites2Frm) {
        SiteQBtn->hide();
        reg_.UpSites2Frm->ShowModal();
        SiteQBtn->setVisible(OneSiteItem->isChecked());
    }
    MonthBox->setFocus();
}

void TUpSitesFrm::ExitBtnClick() { setModalResult(mrCancel); }

void TUpSitesFrm::FormClose() {
    dm_.FlagNote.close();
    dbf::Table& way = dm_.WayOut;
    way.close();
    try {
        dm_.SafeOpenTable(way);
        way.emptyTable();
    } catch (const dbf::Error&) {
        // A work table another window holds keeps its rows; nothing of the organization's is lost.
    }
    way.close();
    // Filters are switched off before closing, so none stays set on the data module's tables.
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.CheckInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
}
