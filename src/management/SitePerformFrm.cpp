/*
 * Runs the window that prints the site performance report for each active site, one site or the
 * organization. Activation proposes the months and loads the organization's name and the site
 * count. Printing then rebuilds the period from the boxes, makes its checks and either prints the
 * organization's page or hands a list of sites to printSites. There the figures of all sites are
 * computed first and drawn page by page. The period, the site count and the stop-between answer
 * are kept in the form, so TestDates must run before anything reads the period.
 */
#include "management/SitePerformFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "management/SitePerformPrint.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SitePerformFrm.h"

using namespace ui;
using core::Date;

namespace {
constexpr const char* kPrintTitle = " Print Performance";
}

TSitePerformFrm::TSitePerformFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SitePerformFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::SitePerformFrm& f = *form_;
    MonthBox1 = f.MonthBox1, YearBox1 = f.YearBox1, MonthBox2 = f.MonthBox2, YearBox2 = f.YearBox2;
    ForSiteBox = f.ForSiteBox, ForSiteEach = f.ForSiteEach, ForSiteOne = f.ForSiteOne, ForSiteOrg = f.ForSiteOrg;
    Site = f.Site, SiteBtn = f.SiteBtn, PrintBtn = f.PrintBtn, CancelBtn = f.CancelBtn;
    // Without this a locale's thousands separator could show a year as 2,024.
    YearBox1->setGroupSeparatorShown(false);
    YearBox2->setGroupSeparatorShown(false);

    // activated and clicked come from the user, not from setCurrentIndex or setChecked, so filling
    // the controls in FormActivate does not run these handlers or move the focus.
    connect(MonthBox1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBox1CloseUp(); });
    connect(MonthBox2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBox2CloseUp(); });
    for (QRadioButton* b : {ForSiteEach, ForSiteOne, ForSiteOrg})
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);

    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    keepPlace(Site);
    keepPlace(SiteBtn);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox2, YearBox2, MonthBox1, YearBox1, Site})
        installNextFieldKeys(w);
    showIf(Site, false);
    showIf(SiteBtn, false);
    fitTitle(this);
}

// Defined here, where the generated form class is complete, because the unique_ptr has to delete
// it.
TSitePerformFrm::~TSitePerformFrm() = default;

// 0 is each active site, 1 one site, 2 the organization; 0 is also the answer when no button is
// checked.
int TSitePerformFrm::forSite() const { return ForSiteOne->isChecked() ? 1 : ForSiteOrg->isChecked() ? 2 : 0; }

// An index other than 1 or 2 chooses each site. Checking a button from code emits no clicked
// signal, so a caller that needs the site field shown or hidden must call ForSiteBoxClick itself.
void TSitePerformFrm::setForSite(int index) {
    (index == 1 ? ForSiteOne : index == 2 ? ForSiteOrg : ForSiteEach)->setChecked(true);
}

void TSitePerformFrm::FormActivate() {
    mFoundG = true;
    const management::PerformanceDefaults d = management::performanceDefaults(Date::today());
    // The list counts from 0 and months from 1, so January is index 0; TestDates adds the 1 back.
    MonthBox1->setCurrentIndex(d.report.month() - 1);
    YearBox1->setValue(d.report.year());
    MonthBox2->setCurrentIndex(d.from.month() - 1);
    YearBox2->setValue(d.from.year());
    setForSite(0);
    setTextOf(Site, "000");
    showIf(Site, false);
    showIf(SiteBtn, false);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    // In SITE order the first record is the organization's, so its name is taken from there; an
    // empty table gives an empty name.
    mOrgName = sites.eof() ? std::string() : core::trimmed(data::SITEINFO::NAME.get(sites));
    // The sites sharing the organization's amounts: active, not Specific Expenses, the organization
    // record never counted (whether or not it is marked active).
    ReportSiteCount = gcb::countLg100aSites(dm_).siteCount;
    // Pages go into one job until the question in PrintBtnClick is answered with Yes.
    mStopBetween = false;
}

void TSitePerformFrm::ForSiteBoxClick() {
    if (forSite() == 1) {
        showIf(Site, true);
        showIf(SiteBtn, true);
        Site->setFocus();
        return;
    }
    // Leaving one-site mode resets the code, so a site typed earlier does not come back when the
    // mode is chosen again.
    setTextOf(Site, "000");
    showIf(Site, false);
    showIf(SiteBtn, false);
    PrintBtn->setFocus();
}

void TSitePerformFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        // mTheSite carries the code both ways: the current one goes in and the chosen one comes
        // out. An empty result leaves the field as it was, and "000" means no single site, so the
        // window returns to each-site mode.
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        if (!picker->mTheSite.empty()) {
            setTextOf(Site, picker->mTheSite);
            showIf(Site, true);
            if (picker->mTheSite == "000") {
                setForSite(0);
                ForSiteBoxClick();
            }
        }
    }
    PrintBtn->setFocus();
}

void TSitePerformFrm::SiteExit() {
    const std::string typed = core::trimmed(textOf(Site));
    // PrintBtnClick compares the field with the record's trimmed code character by character, so
    // the typed number has to be padded here first. A blank field becomes "000".
    setTextOf(Site, typed.empty() ? "000" : masterdata::padSiteNumber(typed));
    SiteBtn->setFocus();
}

void TSitePerformFrm::MonthBox1CloseUp() { PrintBtn->setFocus(); }
void TSitePerformFrm::MonthBox2CloseUp() { PrintBtn->setFocus(); }
void TSitePerformFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TSitePerformFrm::TestDates() {
    period = management::performancePeriod(MonthBox1->currentIndex() + 1, YearBox1->value(),
                                           MonthBox2->currentIndex() + 1, YearBox2->value());
}

// Fills the heading part of the page from the controls and the form's state; the caller still has
// to set the month and ytd columns. PeriodMonths is right only after TestDates.
management::PerformancePage TSitePerformFrm::pageFor(const SiteRow& site) const {
    management::PerformancePage p;
    p.organization = forSite() == 2;
    p.orgName = mOrgName;
    p.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    p.siteCode = site.code;
    p.siteName = site.name;
    p.reportSiteCount = ReportSiteCount;
    p.reportMonthText = MonthBox1->currentText().toStdString();
    p.reportYearText = std::to_string(YearBox1->value());
    p.fromMonthText = MonthBox2->currentText().toStdString();
    p.fromYearText = std::to_string(YearBox2->value());
    p.periodMonths = period.PeriodMonths;
    return p;
}

// The checks run from cheap to costly: the period, the report month's Form G1, the site choice,
// then each month of the span for sites. A failed check tells the user and ends the run before any
// figures are computed.
void TSitePerformFrm::PrintBtnClick() {
    TestDates();
    if (!period.refusal.empty()) {
        msg(period.refusal);
        PrintBtn->setFocus();
        return;
    }
    dbf::Table& sp = dm_.Spreader;
    sp.setFiltered(false);
    dm_.SafeOpenTable(sp);
    sp.setIndexName("MONTH");
    // Form G1 records are keyed by the month's last day, hence thisMonEnd and not the first.
    mFoundG = sp.findKey(period.thisMonEnd);
    if (!mFoundG) {
        msg(management::kNeedSavedG1);
        return;
    }
    const int choice = forSite();
    if (choice == 2) {
        SiteRow org{"000", mOrgName, false};
        const management::PerformanceFigures figures = management::orgPerformance(dm_, period);
        // The calculator's messages are shown before the printer is opened.
        for (const std::string& m : figures.messages) msg(m);
        management::PerformancePage page = pageFor(org);
        page.month = figures.month;
        page.ytd = figures.ytd;
        if (app::ReportPageFrame::run(reg_, management::performanceLayout(),
                                      [&](app::ReportPageFrame& f) { management::drawPerformancePage(f, page); }, {},
                                      management::kPerformanceComplete))
            CancelBtn->setFocus();
        normalCursor();
        return;
    }

    // The site records in site order: the organization record first, then the sites.
    std::vector<SiteRow> active;
    std::optional<SiteRow> chosen;
    const std::string code = textOf(Site);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    // The walk starts at the second record, which keeps the organization out of the site list even
    // when it is marked active. The test guards an empty table.
    if (!sites.eof())
        for (sites.next(); !sites.eof(); sites.next()) {
            SiteRow r{core::trimmed(data::SITEINFO::SITE.get(sites)), core::trimmed(data::SITEINFO::NAME.get(sites)),
                      data::SITEINFO::TEST1.get(sites)};
            // A single site is matched by code alone, so an inactive site can still be printed;
            // the active mark matters only for the each-site list.
            if (choice == 1 && r.code == code) chosen = r;
            if (data::SITEINFO::SITE_ACT.get(sites)) active.push_back(r);
        }
    if (choice == 0 && active.empty()) {
        msg(management::kNoActiveSites, MsgKind::Warning);
        return;
    }
    if (choice == 1 && !chosen) {
        msg(management::unknownSiteMessage(code), MsgKind::Warning);
        backToField(Site);
        return;
    }
    // Tested for the whole span before the question, so the user is not asked about printing when
    // a month is lacking.
    if (const auto missing = management::firstMonthWithoutFormG1(dm_, period.fromFirst, period.thisMon1st)) {
        msg(management::missingSpanMonthMessage(*missing));
        return;
    }
    if (choice == 0 && ReportSiteCount > 1) {
        const Answer a = msg("SHOULD WE STOP PRINTING BETWEEN SITES?", MsgKind::Confirmation, Buttons::YesNoCancel,
                             kPrintTitle);
        // Cancel gives up the whole run; No prints the sites without stopping.
        if (a == Answer::Cancel) return;
        mStopBetween = a == Answer::Yes;
    }
    printSites(choice == 1 ? std::vector<SiteRow>{*chosen} : active);
    normalCursor();
}

bool TSitePerformFrm::printSites(const std::vector<SiteRow>& sites) {
    try {
        std::unique_ptr<app::ReportPageFrame> frame = app::ReportPageFrame::open(reg_, management::performanceLayout());
        // When no frame is opened the run ends here, before the long computation.
        if (!frame) return false;
        // Every site's figures at once: each month of the span is taken once for all of them.
        std::vector<management::PerformanceSite> codes;
        // The TEST1 mark travels as the excluded flag, which makes it a Specific Expenses site for
        // the calculator.
        for (const SiteRow& s : sites) codes.push_back({s.code, s.test1});
        const std::vector<management::PerformanceFigures> all =
            management::sitesPerformance(dm_, period, codes, ReportSiteCount);
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const SiteRow& s = sites[i];
            const management::PerformanceFigures& figures = all[i];
            mFoundG = figures.mFoundG;
            // Each site's messages come just before its own page, not all at the start.
            for (const std::string& m : figures.messages) msg(m);
            if (!mFoundG) {  // the span was checked: a month's Form G1 went meanwhile
                if (!mStopBetween && i > 0) frame->end();  // the sites printed so far still print
                return false;
            }
            management::PerformancePage page = pageFor(s);
            page.month = figures.month;
            page.ytd = figures.ytd;
            // Stopping between sites gives each site its own job, so each page leaves the printer before
            // the question; without stops every page goes into the one job, so a file printed to keeps
            // them all instead of the last site's page only.
            if (mStopBetween || i == 0) {
                frame->begin();
            } else {
                frame->newPage();
            }
            management::drawPerformancePage(*frame, page);
            // For three sites without stops the calls are begin, newPage, newPage, end; with stops
            // each site has its own begin and end.
            if (mStopBetween || i + 1 == sites.size()) frame->end();
            // The question is left out after the last site. An answer other than Yes ends the run
            // without the closing message, and the pages already ended stay printed.
            if (mStopBetween && i + 1 < sites.size() &&
                msg("SHOULD WE PRINT THE NEXT SITE NOW?", MsgKind::Confirmation, Buttons::YesNoCancel, kPrintTitle) !=
                    Answer::Yes)
                return false;
        }
    } catch (const print::Error& e) {
        msg(std::string("NOTHING WAS PRINTED.\n\r") + e.what(), MsgKind::Error);
        return false;
    }
    msg(management::kPerformanceComplete);
    return true;
}
