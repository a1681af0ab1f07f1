/*
 * Runs a month's standard forms as one batch by filling in the fields of the other form windows
 * and calling their handlers directly. Opening the dialog proposes the previous month, reads the
 * organization and the site counts from SiteInfo, and lets CheckPTW and Check41 tick the form
 * boxes from the month's deals and payments. Both checks and the prints rely on the period
 * members, so MakeDates runs before them on every path. PrintBtnClick then takes the ticked boxes
 * in a fixed order, and the print helpers hand the month, and where needed the organization, to
 * their window before starting it.
 */
#include "gcb/SchedPFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>

#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/CheckingTotals.h"
#include "gcb/SchedAFrm.h"
#include "gcb/SchedCFrm.h"
#include "gcb/SchedF1Frm.h"
#include "gcb/SchedFFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/SchedGFrm.h"
#include "ui_SchedPFrm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

namespace {

constexpr const char* kLicenseFirst = "PLEASE START WITH LICENSE INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoActiveSites = "PLEASE NOTE THERE ARE NO ACTIVE SITES.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBatchComplete =
    "INFORMATION TO THE PRINTER IS COMPLETE\n\rAND YOU HAVE SAVED ANY RELATED INFORMATION.\n\r\rCLICK 'OK' TO "
    "CONTINUE.";

// Shows in `label` the site a run over all sites is printing.
std::function<void(const std::string&)> showingSiteIn(QLabel* label) {
    // The label is held by pointer, so the returned function must not outlive it. The repaint
    // draws the site at once, because the run does not go back to the event loop between sites.
    return [label](const std::string& site) {
        label->setText(QString::fromStdString(site));
        ui::showIf(label, true);
        label->repaint();
    };
}

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

// reg.dmForm is dereferenced here and must already be set. The other form windows are looked up in
// reg_ only when they print, so they may be created after this one.
TSchedPFrm::TSchedPFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedPFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    G1box = form_->G1box;
    SchedAbox = form_->SchedAbox;
    SchedBPbox = form_->SchedBPbox;
    SchedBTbox = form_->SchedBTbox;
    SchedBWbox = form_->SchedBWbox;
    SchedBSbox = form_->SchedBSbox;
    SchedBRBox = form_->SchedBRBox;
    SchedCDbox = form_->SchedCDbox;
    SchedEbox = form_->SchedEbox;
    SchedFbox = form_->SchedFbox;
    ALab = form_->ALab;
    BLab = form_->BLab;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    // The activated signal comes only from a choice by the user, so setting the proposed month in
    // FormActivate does not fire it.
    connect(MonthBox, &QComboBox::activated, this, [this] { MonthBoxChange(); });
    onFieldExit(MonthBox, [this] { PeriodExit(); }, CancelBtn);
    // editingFinished comes on Enter or when the focus leaves, so the deal and payment tables are
    // not read again at every step of the year.
    connect(YearBox, &QSpinBox::editingFinished, this, [this] { PeriodExit(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    installNextFieldKeys(MonthBox);
    FormCreate();
}

// Defined here because the unique_ptr needs the full Ui::SchedPFrm type to delete it, and the
// header only declares that type.
TSchedPFrm::~TSchedPFrm() = default;

void TSchedPFrm::FormCreate() {
    applyBoldRule(this);
    keepPlace(ALab);
    keepPlace(BLab);
    showIf(ALab, false);
    showIf(BLab, false);
    fitTitle(this);
}

void TSchedPFrm::FormActivate() {
    // The day before the first of this month also carries the year back: on 10 January 2025 it is
    // 31 December 2024, which gives combo index 11 and year 2024.
    const core::Date lastMonth = clock().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    MakeDates();

    // The organization and the sites that share its amounts.
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    // The window is reused, so the counts start from zero; otherwise a second opening would add to
    // the first.
    mOrgFedID = mOrgTaxID = mOrgName = {};
    mSiteCount = mBingSites = 0;
    mExcludeOne = false;
    bool any = false;
    for (sites.first(); !sites.eof(); sites.next()) {
        const data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
        // The first record in SITE order supplies the organization's IDs and name, whatever its
        // site number.
        if (!any) {
            mOrgFedID = s.MINN_ID;
            mOrgTaxID = s.BANK_ACCT;
            mOrgName = s.NAME;
        }
        any = true;
        // Counted before the skips below, so record "000" and TEST1 sites count here too when
        // marked.
        if (s.SITE_BINGO) ++mBingSites;
        if (s.SITE == "000") continue;
        // A TEST1 site sets the flag and is never counted, even when active. Record "000", two
        // active sites and one TEST1 site give mSiteCount 2 and mExcludeOne true.
        if (s.TEST1)
            mExcludeOne = true;
        else if (s.SITE_ACT)
            ++mSiteCount;
    }
    if (!any) {
        msg(kLicenseFirst);
        return;
    }
    // This message only informs; the month checks still run after it.
    if (mSiteCount == 0 && !mExcludeOne) msg(kNoActiveSites);
    CheckPTW();
    Check41();
}

// The tables belong to the data module shared with other windows, so filters are cleared and the
// two date indexes named again before the next user opens them.
void TSchedPFrm::FormClose() {
    dm_.FlagNote.close();
    dm_.Spreader.close();
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.CheckInfo, &dm_.Inv_Info, &dm_.GameInfo, &dm_.FandWork}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.CheckInfo.setIndexName("CHK_DATE");
    dm_.Inv_Info.setIndexName("INV_DATE");
}

// Taking the focus off the month box is what sets off its exit handler, PeriodExit.
void TSchedPFrm::MonthBoxChange() { PrintBtn->setFocus(); }

// The two checks together set all ten form boxes anew, so ticks changed by hand are lost whenever
// the month or year field is left.
void TSchedPFrm::PeriodExit() {
    MakeDates();
    CheckPTW();
    Check41();
}

void TSchedPFrm::MakeDates() {
    mMonth = MonthBox->currentIndex() + 1;
    const finance::MonthPeriod p = finance::MonthPeriod::of(YearBox->value(), mMonth);
    mThisMon1st = p.thisMon1st;
    mNextMon1st = p.nextMon1st;
}

// Ticks four boxes outright and finds the five Schedule B2 families in a single pass over the
// deals; one matching deal is enough for a family.
void TSchedPFrm::CheckPTW() {
    for (QCheckBox* b : {G1box, SchedAbox, SchedEbox, SchedFbox}) b->setChecked(true);
    bool pt = false, tb = false, wh = false, sb = false, rb = false;
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    dm_.SafeOpenTable(deals);
    for (deals.first(); !deals.eof(); deals.next()) {
        const core::Date closed = data::DEALINFO::DATE_CLOSE.get(deals);
        // The period includes its first day and excludes the first of the next month: for March, a
        // deal closed on 31 March counts and one closed on 1 April does not. Deals without a close
        // date are passed over.
        if (closed.isNull() || closed < mThisMon1st || !(closed < mNextMon1st)) continue;
        const int t = data::DEALINFO::GAME_TYPE.get(deals);
        // No code stands in two lists, so a deal ticks at most one family; type 12, for example,
        // sets only tb. A code in none of the lists ticks nothing.
        pt = pt || oneOf(t, {1, 10, 11, 18, 21});
        tb = tb || oneOf(t, {2, 12, 20, 22});
        wh = wh || oneOf(t, {3, 13, 23, 30});
        sb = sb || oneOf(t, {40, 41, 42});
        rb = rb || oneOf(t, {50, 51, 52});
    }
    SchedBPbox->setChecked(pt);
    SchedBTbox->setChecked(tb);
    SchedBWbox->setChecked(wh);
    SchedBSbox->setChecked(sb);
    SchedBRBox->setChecked(rb);
}

void TSchedPFrm::Check41() {
    bool found = false;
    dbf::Table& ci = dm_.CheckInfo;
    ci.setFiltered(false);
    dm_.SafeOpenTable(ci);
    // Date order lets the search start at the month's first day and stop at the first check of a
    // later month, or at the first "SC" payment found.
    ci.setIndexName("CHK_DATE");
    ci.findNearest(mThisMon1st);
    for (; !ci.eof() && data::CHECKINF::CHK_DATE.get(ci) < mNextMon1st; ci.next())
        if (data::CHECKINF::ACCT_NUM.get(ci) == "SC") {
            found = true;
            break;
        }
    SchedCDbox->setChecked(found);
    PrintBtn->setFocus();
}

// The colour is put back on failure too. The exception then goes on to the caller, so the forms
// after this one in the batch are not printed.
void TSchedPFrm::printing(QCheckBox* box, const std::function<void()>& print) {
    box->setStyleSheet("color: red");
    box->repaint();
    try {
        print();
    } catch (...) {
        box->setStyleSheet({});
        throw;
    }
    box->setStyleSheet({});
}

void TSchedPFrm::printG1() {
    TSchedGFrm& g = *reg_.SchedGFrm;
    g.mOrgFedID = mOrgFedID;
    g.mOrgTaxID = mOrgTaxID;
    g.mThisMon1st = mThisMon1st;
    g.mNextMon1st = mNextMon1st;
    g.MonthBox->setCurrentIndex(mMonth - 1);
    g.YearBox->setValue(YearBox->value());
    setTextOf(g.Months, "1");
    g.mForMonths = 1;
    g.PrintItem->setChecked(true);
    g.FormActivate();
    // Set again after FormActivate, so the print choice holds whatever the activation did to it.
    g.PrintItem->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called by hand; the other windows
    // driven here get the same treatment.
    g.DisplayBoxClick();
    g.PrintDateBox->setChecked(true);
    g.BeginBtnClick();
}

void TSchedPFrm::printLg100a() {
    TSchedAFrm& a = *reg_.SchedAFrm;
    a.mOrgFedID = mOrgFedID;
    a.mOrgTaxID = mOrgTaxID;
    a.mOrgName = mOrgName;
    a.mFromMainCopy = false;  // no stop question: a print dialog for every site
    a.PrintItem->setChecked(true);
    a.DisplayBoxClick();
    a.ForSiteAll->setChecked(true);
    a.ForSiteBoxClick();
    a.mSiteCount = mSiteCount;
    a.mBingSites = mBingSites;
    a.mExcludeOne = mExcludeOne;
    a.MonthBox->setCurrentIndex(mMonth - 1);
    a.YearBox->setValue(YearBox->value());
    setTextOf(a.Months, "1");
    a.mForMonths = 1;
    a.PrintDateBox->setChecked(true);
    // The window's own callback is kept and put back on both ways out, so later runs from that
    // window do not write into ALab.
    const auto shown = a.showPrintingSite;
    a.showPrintingSite = showingSiteIn(ALab);
    try {
        a.BeginBtnClick();
    } catch (...) {
        a.showPrintingSite = shown;
        showIf(ALab, false);
        throw;
    }
    a.showPrintingSite = shown;
    showIf(ALab, false);
}

void TSchedPFrm::printSchedB2s() {
    TSchedBFrm& b = *reg_.SchedBFrm;
    TSchedB2Frm& b2 = *reg_.SchedB2Frm;
    // One month, plain games, no initials, whatever an earlier run left.
    b.IDbox->setChecked(false);
    b.IDboxClick();
    b.Initials->clear();
    b.mID.clear();
    b.ProgressBox->setChecked(false);
    b.ProgressBoxClick();
    setTextOf(b.Months, "1");
    b.ForSiteAll->setChecked(true);
    b.ForSiteBoxClick();
    setTextOf(b.Site, "000");
    b.mTestSite = "000";
    b.PrintPrint->setChecked(true);
    b.PrintBoxClick();
    b.MonthBox->setCurrentIndex(mMonth - 1);
    b.YearBox->setValue(YearBox->value());
    b.PrintDateBox->setChecked(true);

    // One row for each family: its check box, its index in the game type choice, and how many
    // played-in choices to run, counted from 0.
    struct Family {
        QCheckBox* box;
        int item;
        int operations;  // booth, bar-op and, for pull-tabs, dispensers
    };
    // Pull-tabs run played-in items 0, 1 and 2, the others 0 and 1. With all five boxes ticked
    // that makes 3 + 2 + 2 + 2 + 2 = 11 runs.
    const Family families[] = {{SchedBPbox, 0, 3}, {SchedBTbox, 1, 2}, {SchedBWbox, 2, 2}, {SchedBSbox, 3, 2},
                               {SchedBRBox, 4, 2}};
    const auto shown = b2.showPrintingSite;
    b2.showPrintingSite = showingSiteIn(BLab);
    const auto restore = [&] {
        b2.showPrintingSite = shown;
        showIf(BLab, false);
    };
    try {
        for (const Family& f : families) {
            // The boxes are tested here because PrintBtnClick calls this method without a
            // condition.
            if (!f.box->isChecked()) continue;
            printing(f.box, [&] {
                for (int op = 0; op < f.operations; ++op) {
                    b.setGameTypeItem(f.item);
                    b.setPlayedInItem(op);
                    b.BeginBtnClick();
                    // Called by hand because the B2 window is not shown. It follows Begin, once
                    // the game type and played-in choices of this run are set.
                    b2.FormActivate();
                }
            });
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TSchedPFrm::printLg100c() {
    TSchedCFrm& c = *reg_.SchedCFrm;
    c.MonthBox->setCurrentIndex(mMonth - 1);
    c.YearBox->setValue(YearBox->value());
    c.PrintDateBox->setChecked(true);
    c.AmendedBtn->setChecked(false);
    // This value lives in the shared data module, so it is set for each run instead of relying on
    // what another window left there.
    dm_.mTestType = 1;
    c.PrintBtnClick();
}

void TSchedPFrm::printWorksheetE() {
    TSchedEFrm& e = *reg_.SchedEFrm;
    e.setDisplayItem(1);
    e.MonthBox->setCurrentIndex(mMonth - 1);
    // The year is a text field in this window, not a spin box, so it is passed as a string.
    setTextOf(e.YearBox, std::to_string(YearBox->value()));
    e.PrintDateBox->setChecked(true);
    e.BeginBtnClick();
}

void TSchedPFrm::printLg100f() {
    TSchedFFrm& f = *reg_.SchedFFrm;
    // Activation comes first, so it cannot overwrite the fields set below.
    f.FormActivate();
    f.setDisplayItem(1);
    f.MonthBox->setCurrentIndex(mMonth - 1);
    f.YearBox->setValue(YearBox->value());
    f.PrintDateBox->setChecked(true);
    // The dialog's Begin computes this month from the sources (the batch's own call) and prints it.
    f.BeginBtnClick();
    // mFoundG is read only after Begin has run. When it is false, or there is no SchedF1Frm, the
    // save step is skipped.
    if (!f.mFoundG || !reg_.SchedF1Frm) return;
    reg_.SchedF1Frm->FormActivate();
    reg_.SchedF1Frm->DoSave();
}

void TSchedPFrm::PrintBtnClick() {
    // Worked out again from the fields, so the prints use the month and year now on screen.
    MakeDates();
    if (G1box->isChecked()) printing(G1box, [this] { printG1(); });
    if (SchedAbox->isChecked()) printing(SchedAbox, [this] { printLg100a(); });
    printSchedB2s();
    if (SchedCDbox->isChecked()) printing(SchedCDbox, [this] { printLg100c(); });
    if (SchedEbox->isChecked()) printing(SchedEbox, [this] { printWorksheetE(); });
    if (SchedFbox->isChecked()) printing(SchedFbox, [this] { printLg100f(); });
    msg(kBatchComplete);
}

void TSchedPFrm::CancelBtnClick() { setModalResult(mrCancel); }
