/*
 * Computes the LG100A of one site, or of the active sites in turn, over a run of months, and shows
 * the result in parts or prints it. BeginBtnClick settles the period and the sites, takeSite
 * copies a site's record into the fields, and computeSite runs the months through DoSchedA and the
 * period store. The display and the printout then read the result from those same fields, so each
 * computation replaces the one before it. walk_, walkAt_ and restart_ carry an all-sites display
 * from one press of the button to the next.
 */
#include "gcb/SchedAFrm.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/Lg100aPrint.h"
#include "gcb/SchedA1Frm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/PartDisplay.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/MonthsBox.h"
#include "taxreturn/SchedB2Deals.h"
#include "ui_SchedAFrm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

namespace {

constexpr const char* kNoSitesListed = "NO SITEs ARE LISTED AS 'ACTIVE'.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAllSpecific =
    "ALL SITEs AS 'Specific Expenses' IS GENERALLY NOT\n\rALLOWED BECAUSE THE SUM OF THE LG100A's\n\rWILL NOT EQUAL "
    "THE FORM-G1 SUMMARY IF ANY\n\rEXPENSE/INCOME IS RECORDED WITH SITE '000'!\n\r\rCall Ziriviro if this is not "
    "clear.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoSitesMarked = "NO SITEs ARE MARKED AS 'ACTIVE'!";
constexpr const char* kStopBetween = "SHOULD WE STOP BETWEEN SITEs?";
constexpr const char* kStopTitle = " Print Schedule-A";
constexpr const char* kSiteNotFound = "SITE/PREMISE NOT FOUND!";
constexpr const char* kSiteInactive = "BECAUSE THE SITE/PREMISE IS NOT 'ACTIVE',\n\rTHE RESULTS MAY NOT RELIABLE!";
constexpr const char* kAllSitesPrinted = "PRINTER INFORMATION, ALL SITEs, COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kInventoryNotAssigned = "INVENTORY not assigned TO-SITEs";
constexpr const char* kBegin = "&Begin";
constexpr const char* kNextSite = "&Next Site";

// 7 gives "07" and 12 stays "12". MakeDates reads the text back with stoi, which takes "07" as 7.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// dm_ is bound to *reg.dmForm here, so the data module has to exist before this window is created.
TSchedAFrm::TSchedAFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedAFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::SchedAFrm& f = *form_;
    MonthBox = f.MonthBox, YearBox = f.YearBox, Months = f.Months, UpDown2 = f.UpDown2;
    MonthsUp = f.MonthsUp, MonthsDn = f.MonthsDn;
    ForSiteBox = f.ForSiteBox, ForSiteAll = f.ForSiteAll, ForSiteOne = f.ForSiteOne;
    DisplayBox = f.DisplayBox, DisplayItem = f.DisplayItem, PrintItem = f.PrintItem;
    Site = f.Site, SiteBtn = f.SiteBtn, NextSite = f.NextSite, SiteLab = f.SiteLab;
    PrintDateBox = f.PrintDateBox, AmendedBox = f.AmendedBox, BeginBtn = f.BeginBtn, CancelBtn = f.CancelBtn;

    // setCurrentIndex does not send activated, and setChecked does not send clicked, so
    // FormActivate can preset the choices without running these handlers.
    connect(MonthBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBoxClick(); });
    onFieldEnter(MonthBox, [this] { Resets(); });
    // The year box has no change handler, so entering it is what ends a walk under way. Otherwise
    // the remaining sites could be computed for another year than those already shown.
    onFieldEnter(YearBox, [this] { Resets(); });
    for (QRadioButton* b : {DisplayItem, PrintItem}) connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    for (QRadioButton* b : {ForSiteAll, ForSiteOne}) connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QCheckBox* b : {AmendedBox, PrintDateBox}) connect(b, &QCheckBox::clicked, this, [this] { BeginBtn->setFocus(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    taxreturn::connectMonthsArrows(*this, Months, MonthsUp, MonthsDn, monthsText_);
    onFieldExit(Months, [this] { MonthsExit(); }, CancelBtn);

    applyBoldRule(this);
    setupCountEdit(Months, 2);
    sizeToChars(Months, 2);
    setTextOf(Months, "1");
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    sizeToChars(NextSite, 4);
    fitTexts(BeginBtn, {kBegin, kNextSite});
    for (QWidget* w : {static_cast<QWidget*>(Site), static_cast<QWidget*>(SiteBtn), static_cast<QWidget*>(NextSite),
                       static_cast<QWidget*>(SiteLab)})
        keepPlace(w);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Site, SiteBtn, BeginBtn, CancelBtn})
        installNextFieldKeys(w);
    showIf(Site, false);
    showIf(SiteBtn, false);
    showIf(NextSite, false);
    showIf(SiteLab, false);
    fitTitle(this);
}

// Defined here because the header only forward-declares Ui::SchedAFrm and ReportPageFrame, and the
// unique_ptr members need the complete types to delete them.
TSchedAFrm::~TSchedAFrm() = default;

// ---------------------------------------------------------------------------------------------
// The dialog.

void TSchedAFrm::FormActivate() {
    // The copy decides later whether the person is asked about stopping between sites and told
    // when printing is complete.
    mFromMainCopy = reg_.MainFrm && reg_.MainFrm->mFromMain;
    restart_ = true;
    mG1m10C = mG1m21 = mG1m12 = mG1m4C = mG1m18 = mTaxShare = core::Amount();
    mBoothSite = mBarOp = mMachine = mLeased = false;
    BeginBtn->setText(kBegin);
    showIf(NextSite, false);
    showIf(SiteLab, false);

    // The day before the first of this month always lies in last month: from 15 January 2024 it is
    // 31 December 2023, so the boxes propose December and 2023.
    const core::Date lastMonth = clock().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    setTextOf(Months, "1");
    monthsText_ = "1";
    mForMonths = 1;
    ForSiteAll->setChecked(true);
    showIf(Site, false);
    showIf(SiteBtn, false);
    const bool print = PrintItem->isChecked();
    AmendedBox->setEnabled(print);
    PrintDateBox->setEnabled(print);

    countSites();
    MonthBox->setFocus();
    // The dialog stays open after this message. mExcludeOne tells the two cases apart: active
    // sites that are all Specific Expenses sites, or no active site at all.
    if (mSiteCount == 0) {
        msg(mExcludeOne ? kAllSpecific : kNoSitesListed);
        if (mExcludeOne) CancelBtn->setFocus();
    }
}

void TSchedAFrm::countSites() {
    const gcb::SiteCounts counts = gcb::countLg100aSites(dm_);
    mSiteCount = counts.siteCount;
    mBingSites = counts.bingSites;
    mExcludeOne = counts.excludeOne;
    dbf::Table& sites = dm_.SiteInfo;
    // The first record is the organization's own, and its values head every printed page. With an
    // empty table the three texts stay empty.
    sites.first();
    mOrgName = mOrgFedID = mOrgTaxID = {};
    if (!sites.eof()) {
        mOrgName = SITEINFO::NAME.get(sites);
        mOrgFedID = SITEINFO::MINN_ID.get(sites);
        mOrgTaxID = SITEINFO::BANK_ACCT.get(sites);
    }
}

void TSchedAFrm::FormClose() {
    dm_.FlagNote.close();
    // The tables belong to the shared data module, so the filters come off here and Inv_Info goes
    // back to its INV_DATE index rather than keeping what the last computation needed.
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.Inv_Info, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Inv_Info.setIndexName("INV_DATE");
    showIf(NextSite, false);
    showIf(SiteLab, false);
}

// Only marks the walk as ended. The old walk_ and walkAt_ stay until BeginBtnClick sees restart_
// and builds the list again.
void TSchedAFrm::Resets() {
    showIf(NextSite, false);
    showIf(SiteLab, false);
    restart_ = true;
    BeginBtn->setText(kBegin);
}

void TSchedAFrm::MonthBoxClick() {
    Resets();
    BeginBtn->setFocus();
}

void TSchedAFrm::DisplayBoxClick() {
    Resets();
    followPrintChoice(PrintItem, {AmendedBox, PrintDateBox});
    BeginBtn->setFocus();
}

void TSchedAFrm::ForSiteBoxClick() {
    Resets();
    const bool one = ForSiteOne->isChecked();
    showIf(Site, one);
    showIf(SiteBtn, one);
    if (one) Site->setFocus();
    else BeginBtn->setFocus();
}

void TSchedAFrm::SiteExit() {
    Resets();
    const std::string typed = core::trimmed(textOf(Site));
    // A blank box becomes "000", which BeginBtnClick, with one site chosen, treats as the
    // inventory not assigned to sites.
    const std::string site = typed.empty() ? "000" : masterdata::padSiteNumber(typed);
    setTextOf(Site, site);
    mTestSite = site;
}

void TSchedAFrm::SiteBtnClick() {
    Resets();
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        // An empty mTheSite leaves the box and mTestSite as they were.
        if (!picker->mTheSite.empty()) {
            setTextOf(Site, picker->mTheSite);
            mTestSite = picker->mTheSite;
            if (picker->mTheSite == "000") {
                // Picking "000" switches to all sites. setChecked does not run ForSiteBoxClick, so
                // the site box and its button are hidden by hand.
                ForSiteAll->setChecked(true);
                showIf(Site, false);
                showIf(SiteBtn, false);
            }
        }
    }
    BeginBtn->setFocus();
}

bool TSchedAFrm::MonthsExit() { return taxreturn::leaveMonthsBox(*this, Months, monthsText_); }

void TSchedAFrm::CancelBtnClick() {
    showIf(Site, false);
    showIf(SiteBtn, false);
    // Checking Display also unchecks Print, so the next activation finds PrintItem off and
    // disables the two print options.
    DisplayItem->setChecked(true);
    setModalResult(mrCancel);
}

std::string TSchedAFrm::monthText() const { return MonthBox->currentText().toStdString(); }

std::string TSchedAFrm::yearText() const { return YearBox->text().toStdString(); }

// Reads the month from the two texts, sets the four period dates, then leaves the following month
// in the texts. From "12" and "2023" it sets 1 December, 30 November, 31 December and 1 January
// 2024, and leaves "01" and "2024". Whoever starts a new run must therefore refill the texts
// first.
void TSchedAFrm::MakeDates() {
    const int month = std::stoi(monthText_), year = std::stoi(yearText_);
    mThisMon1st = core::Date::fromYmd(year, month, 1);
    mPrevMonEnd = mThisMon1st.addDays(-1);
    mNextMon1st = mThisMon1st.addMonths(1);
    mThisMonEnd = mNextMon1st.addDays(-1);
    monthText_ = twoDigits(mNextMon1st.month());
    yearText_ = std::to_string(mNextMon1st.year());
}

std::string TSchedAFrm::partCaption(int part) const {
    std::string c;
    if (part == 1)
        c = mForMonths > 1 ? " LG100 A FOR " + std::to_string(mForMonths) + " MONTHS from"
                           : " LG100 A                             ";
    else
        c = mForMonths > 1 ? " LG100 A for " + std::to_string(mForMonths) + " months from" : " LG100-A";
    return c + std::string(100, ' ') + "Part " + std::to_string(part) + " of 2";
}

// ---------------------------------------------------------------------------------------------
// "&Begin" and the runs.

void TSchedAFrm::BeginBtnClick() {
    if (!MonthsExit()) return;
    mMonth = MonthBox->currentIndex() + 1;
    mYear = YearBox->value();
    monthText_ = twoDigits(mMonth);
    yearText_ = yearText();
    mForMonths = taxreturn::readMonths(textOf(Months)).value_or(1);
    // An all-sites print opens its first print dialog before computeSite has run, and PrintSchedA
    // takes the month and year of the PDF name from mThisMon1st, so the dates must already stand
    // here.
    MakeDates();
    // Site "000" has no record to set this flag; for the other sites takeSite replaces it.
    mActiveSite = true;
    mPrint = PrintItem->isChecked();
    const bool allSites = ForSiteAll->isChecked();
    if (allSites) setTextOf(Site, "000");
    mTestSite = textOf(Site);

    if (allSites && mPrint) {
        // Printing builds the list afresh each time, while the display below does so only when
        // restart_ is set and otherwise goes on from walkAt_.
        restartWalk();
        if (walk_.empty()) {
            msg(kNoSitesMarked, MsgKind::Warning);
            return;
        }
        stopBetween_ = true;
        // With a single sharing site and no Specific Expenses site there is nothing to ask, and
        // the run keeps the default of one dialog per site.
        if ((mSiteCount > 1 || mExcludeOne) && mFromMainCopy) {
            const Answer a = msg(kStopBetween, MsgKind::Confirmation, Buttons::YesNoCancel, kStopTitle);
            if (a == Answer::Cancel) return;
            stopBetween_ = a == Answer::Yes;
        }
        PrintAllSites();
        return;
    }
    if (allSites) {
        if (restart_) {
            restartWalk();
            if (walk_.empty()) {
                msg(kNoSitesMarked, MsgKind::Warning);
                return;
            }
        }
        DisplayAllSites();
        return;
    }

    // One site.
    if (mTestSite == "000") {
        // No SITEINFO record is read for "000", so the name is a fixed text and the flags left by
        // an earlier site are cleared.
        mSiteName = kInventoryNotAssigned;
        mExcluded = false;
        mBoothSite = mBarOp = mMachine = mLeased = false;
    } else {
        dbf::Table& sites = dm_.SiteInfo;
        // With the filter off a site is found whether active or not, which lets an unknown number
        // and an inactive site get different messages. findKey searches by site number, so the
        // SITE index is chosen before it.
        sites.setFiltered(false);
        sites.setIndexName("SITE");
        dm_.SafeOpenTable(sites);
        if (!sites.findKey(mTestSite)) {
            msg(kSiteNotFound, MsgKind::Error);
            return;
        }
        takeSite(data::SiteInfoRecord::read(sites));
        if (!mActiveSite && msg(kSiteInactive, MsgKind::Warning, Buttons::OkCancel) == Answer::Cancel) return;
    }
    computeSite();
    showOrPrint();
}

// Has to run before computeSite, because GetChecks passes mTestSite and mExcluded to the
// calculator. mExcluded also goes into the printed heading.
void TSchedAFrm::takeSite(const data::SiteInfoRecord& s) {
    mTestSite = s.SITE;
    mSiteName = s.NAME;
    mActiveSite = s.SITE_ACT;
    mExcluded = s.TEST1;
    mBoothSite = s.BOOTH;
    mBarOp = s.BAROP;
    mMachine = s.MACHINE;
    mLeased = s.LEASEDSITE;
}

void TSchedAFrm::restartWalk() {
    // The active sites after the organization record, in site order; the organization record is
    // never one of them, whether or not it is marked active.
    walk_.clear();
    walkAt_ = 0;
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    if (sites.eof()) return;
    for (sites.next(); !sites.eof(); sites.next()) {
        const data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
        // walk_ holds copies of the records, so the walk does not depend on where the table stands
        // after a site is computed.
        if (s.SITE_ACT) walk_.push_back(s);
    }
}

void TSchedAFrm::computeSite() {
    // The texts start again from the month and year boxes because the previous site's run left
    // them past its last month.
    monthText_ = twoDigits(MonthBox->currentIndex() + 1);
    yearText_ = yearText();
    MakeDates();
    // runPartDisplay is governed by this flag, so it is raised again for each site.
    mRepeat = true;
    SetToZero();
    YTDToZero();
    withWaitCursor([this] {
        DoSchedA();
        AddToYTD();
        // The first month is done above, so the loop starts at 2. For 3 months from November it
        // adds December and January. AddToYTD must follow each DoSchedA directly, since the next
        // one zeroes the fields.
        for (int m = 2; m <= mForMonths; ++m) {
            MakeDates();
            DoSchedA();
            AddToYTD();
        }
        // Runs for a single month too, so the fields are filled the same way whatever the length
        // of the run.
        MoveFromYTD();
    });
}

void TSchedAFrm::showOrPrint() {
    if (mPrint) {
        printOneSite();
        return;
    }
    if (!reg_.SchedA1Frm) return;
    // mPrint is off when the display starts, so finding it on in the callback means it was
    // switched on while the parts were showing.
    runPartDisplay(mRepeat, *reg_.SchedA1Frm, [this] {
        if (mPrint) printOneSite();
    });
}

// Returns false after a print error as well as after a cancelled dialog. The site must be computed
// already, as nothing here computes it.
bool TSchedAFrm::printOneSite() {
    PrintSchedA();
    if (!mYesPrint) return false;
    try {
        job_->begin();
        PrintPage();
        job_->end();
    } catch (const print::Error& e) {
        // The failed job is dropped before the message appears; PrintPage does nothing while job_
        // is null.
        job_.reset();
        msg(std::string("NOTHING WAS PRINTED.\n\r") + e.what(), MsgKind::Error);
        return false;
    }
    job_.reset();
    if (mFromMainCopy) msg(app::kPrintComplete);
    return true;
}

void TSchedAFrm::PrintAllSites() {
    // Switches on the sharing of month data for this run. The destructor switches it off and
    // empties months_ on every way out, the return after a print error included, so a later run
    // reads the tables again.
    struct KeepMonths {
        TSchedAFrm& f;
        explicit KeepMonths(TSchedAFrm& frm) : f(frm) { f.keepMonths_ = true; }
        ~KeepMonths() {
            f.keepMonths_ = false;
            f.months_.clear();
        }
    } keep{*this};
    showIf(NextSite, true);
    showIf(SiteLab, true);
    const std::vector<data::SiteInfoRecord> sites = walk_;
    try {
        if (stopBetween_) {
            // A print dialog and a print job for every site; a cancelled dialog skips its site.
            for (const data::SiteInfoRecord& s : sites) {
                takeSite(s);
                setTextOf(NextSite, mTestSite);
                PrintSchedA();
                // The dialog comes before the computation, so a skipped site costs no computing
                // time.
                if (!mYesPrint) continue;
                computeSite();
                job_->begin();
                PrintPage();
                job_->end();
                job_.reset();
            }
        } else {
            // One print dialog; every site's page in the one job, so a file printed to keeps them all.
            takeSite(sites.front());
            // The dialog opens before the loop, and PrintSchedA reports mTestSite, so the first
            // site is taken here and once more inside the loop.
            setTextOf(NextSite, mTestSite);
            PrintSchedA();
            if (mYesPrint) {
                job_->begin();
                bool first = true;
                for (const data::SiteInfoRecord& s : sites) {
                    takeSite(s);
                    setTextOf(NextSite, mTestSite);
                    if (showPrintingSite) showPrintingSite(mTestSite);
                    computeSite();
                    // The first site draws on the page the job starts with. A new page before it
                    // as well would leave a blank sheet in front.
                    if (!first) job_->newPage();
                    first = false;
                    PrintPage();
                }
                job_->end();
                job_.reset();
            }
        }
    } catch (const print::Error& e) {
        job_.reset();
        showIf(NextSite, false);
        showIf(SiteLab, false);
        msg(std::string("NOTHING WAS PRINTED.\n\r") + e.what(), MsgKind::Error);
        return;
    }
    showIf(NextSite, false);
    showIf(SiteLab, false);
    if (mFromMainCopy) msg(kAllSitesPrinted);
}

void TSchedAFrm::DisplayAllSites() {
    // Expects walk_ not to be empty, which BeginBtnClick checks whenever it rebuilds the list.
    // NextSite names the site about to be shown, and after it the one that follows.
    if (restart_) {
        restart_ = false;
        showIf(NextSite, true);
        showIf(SiteLab, true);
        BeginBtn->setText(kNextSite);
        setTextOf(NextSite, walk_[walkAt_].SITE);
    }
    takeSite(walk_[walkAt_]);
    computeSite();
    showOrPrint();
    ++walkAt_;
    if (walkAt_ < walk_.size()) {
        setTextOf(NextSite, walk_[walkAt_].SITE);
    } else {
        // After the last site the dialog returns to its starting state. Clearing mDoNextNow
        // matters here: left on, the line below would begin the whole walk again.
        restart_ = true;
        setTextOf(Site, "000");
        showIf(NextSite, false);
        showIf(SiteLab, false);
        BeginBtn->setText(kBegin);
        mDoNextNow = false;
    }
    // "Next Site" in a part goes straight on through a nested call. restart_ is still false then,
    // so BeginBtnClick takes the next site of the same walk.
    if (mDoNextNow) BeginBtnClick();
}

// Stays true while the last site is on display, because DisplayAllSites sets restart_ only after
// showOrPrint returns.
bool TSchedAFrm::walkingSites() const { return !restart_ && !mPrint; }

// ---------------------------------------------------------------------------------------------
// Printing.

void TSchedAFrm::PrintSchedA() {
    mYesPrint = true;
    if (showPrintingSite) showPrintingSite(mTestSite);
    app::FrameLayout layout = gcb::lg100aLayout();
    layout.pdfName = print::formFileName("LG100A", reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string(),
                                         mThisMon1st.month(), mThisMon1st.year());
    job_ = app::ReportPageFrame::open(reg_, layout);
    // A null job means that no page is to be printed, and callers must test mYesPrint before using
    // job_.
    mYesPrint = job_ != nullptr;
}

gcb::Lg100aHeading TSchedAFrm::printHeading() const {
    gcb::Lg100aHeading h;
    h.orgName = mOrgName;
    h.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    h.siteName = mSiteName;
    h.siteNumber = mTestSite;
    // The heading names the month in the box, the first of the run. mThisMon1st has moved on to
    // the last month by the time a longer run is printed.
    h.monthText = monthText();
    h.yearText = yearText();
    h.forMonths = mForMonths;
    h.excluded = mExcluded;
    h.amended = AmendedBox->isChecked();
    if (PrintDateBox->isChecked()) h.printedOn = core::Date::today().toString();
    return h;
}

void TSchedAFrm::PrintPage() {
    if (!job_) return;
    m24 = gcb::lg100aLine24(resultFields());
    m25 = gcb::lg100aLine27(resultFields());
    gcb::drawLg100a(*job_, printHeading(), resultFields());
}

// ---------------------------------------------------------------------------------------------
// The calculator object.

gcb::Lg100aResult TSchedAFrm::resultFields() const {
    // The macro copies every field in LG100A_RESULT_FIELDS by name. The header declares the
    // members from the same list, so a field added there is carried by both copy methods.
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
    gcb::Lg100aCalculator calc(dm_);
    gcb::Lg100aResult r;
    // During an all-sites print the month's data is looked up first and read only if absent. Three
    // months for 40 sites then take 3 reads instead of 120. insert returns the new element's
    // position, which stays valid even if the vector had to grow.
    if (keepMonths_) {
        auto it = std::find_if(months_.begin(), months_.end(), [&](const gcb::Lg100aMonth& m) { return m.isMonthOf(in); });
        if (it == months_.end()) it = months_.insert(months_.end(), gcb::Lg100aMonth::read(dm_, in));
        r = calc.compute(in, *it);
    } else {
        r = calc.compute(in);
    }
    setResultFields(r);
    pending_ = r.messages;
}

void TSchedAFrm::DoSchedA() {
    SetToZero();
    GetChecks();
    // The list is moved out before any message box opens, so a computation started meanwhile
    // cannot change what is being looped over. A moved-from vector has no guaranteed content,
    // hence the clear.
    const std::vector<std::string> messages = std::move(pending_);
    pending_.clear();
    for (const std::string& m : messages) msg(m);
}

void TSchedAFrm::YTDToZero() {
    // The five period sums are public copies of values in store_, so both are zeroed together.
    store_ = gcb::Lg100aPeriodStore{};
    mYTotUnsold = mYTotUnUsed = mYBarSBC = mYBarSBD = mYBarSBShort = core::Amount();
}

void TSchedAFrm::AddToYTD() {
    store_.add(resultFields());
    // Refreshed after every month, so these sums always match the months added so far.
    mYTotUnsold = store_.mYTotUnsold;
    mYTotUnUsed = store_.mYTotUnUsed;
    mYBarSBC = store_.mYBarSBC;
    mYBarSBD = store_.mYBarSBD;
    mYBarSBShort = store_.mYBarSBShort;
}

void TSchedAFrm::MoveFromYTD() {
    // Starts from the last month's fields, so whatever moveInto does not set keeps that month's
    // value.
    gcb::Lg100aResult r = resultFields();
    store_.moveInto(r);
    setResultFields(r);
}
