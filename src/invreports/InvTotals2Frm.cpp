/*
 * Shows and prints the month-end inventory amounts by game type, for one site at a time above the
 * organization's totals. FormActivate copies the period, the options and the totals from
 * InvTotalsFrm, reads the site list and builds month_, from which showSite and GetSite fetch each
 * site's amounts. The report takes its lines from the same edit fields as the window, so printing
 * steps through the sites with showSite and finally returns to the first active one. The
 * organization's totals must be in place before a site is printed, because they also decide which
 * optional columns appear.
 */
#include "invreports/InvTotals2Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "invreports/InvTotalsFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_InvTotals2Frm.h"

using namespace ui;
namespace SI = data::SITEINFO;

namespace {

constexpr const char* kLastSite = "THIS WAS THE LAST SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kUnshared =
    "NO SITE IS MARKED AS AN ACTIVE SITE, SO THE ORGANIZATION'S BINGO PAPER\n\rWAS NOT SHARED AMONG THE "
    "SITES: IT IS IN NO SITE'S AMOUNTS.\n\r\rCLICK 'OK' TO CONTINUE.";

// The printed report.
constexpr const char* kTitle = "Game-Type Inventory Report";
constexpr const char* kWarning = "The total of the ACTIVE Sites does not equal the Organization total.";
constexpr const char* kMark = "Qvd 07/17";
constexpr const char* kInactiveHead = "In-Active Site (xxx) Name";
constexpr int kTitleEnd = 85;   // the title ends at this column
constexpr int kMarkLines = 56;  // the revision mark, in lines below the top
constexpr int kNameChars = 32;
// Lines reach no lower than the line before the revision mark; a report with more sites goes on over
// further pages.
app::FrameLayout reportLayout() {
    app::FrameLayout l;
    l.topHalfLines = 4;
    l.leftColumns = 3;
    l.pageLines = kMarkLines - 1;
    l.copies = 1;
    l.orientation = print::Orientation::Portrait;
    return l;
}

std::string money(core::Amount a) { return core::formatNumber(a, core::kMoneyPattern); }

// The printed columns: where the amounts end (position + 6) and the heads.
struct PrintColumn {
    int position;
    const char* head1;
    int head1At;
    const char* head2;
    int head2At;
    // An optional column is printed only when the organization's total for it is above 0; the
    // others are printed whatever their amounts.
    bool optional;
};
// The order is fixed: the cell arrays of the site and total lines follow it, and the three
// optional columns must stay last, because their totals are reached by column number less 4. A
// position gives the right edge of the amounts, so Pulltab at 28 ends at column 34.
constexpr PrintColumn kColumns[] = {
    {28, "", 0, "Pulltab", 28, false},       {36, "", 0, "Tipboard", 35, false},
    {43, "Paddle", 43, "Tickets", 43, false}, {50, "Bingo", 50, "Paper", 51, false},
    {57, "Sports", 57, "Boards", 57, true},   {67, "Raffle", 67, "Boards", 67, true},
    {74, "Raffle", 74, "Tickets", 74, true},
};
constexpr int kTotalEnd = 84 + 5;

}  // namespace

TInvTotals2Frm::TInvTotals2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvTotals2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::InvTotals2Frm& f = *form_;
    MonYear = f.MonYear, AllLabel = f.AllLabel;
    SBhead1 = f.SBhead1, SBhead2 = f.SBhead2, RBhead1 = f.RBhead1, RBhead2 = f.RBhead2, Rhead1 = f.Rhead1,
    Rhead2 = f.Rhead2;
    SiteName1 = f.SiteName1, PTvalue1 = f.PTvalue1, TBvalue1 = f.TBvalue1, PDvalue1 = f.PDvalue1, Bvalue1 = f.Bvalue1;
    SBvalue1 = f.SBvalue1, RBvalue1 = f.RBvalue1, Rvalue1 = f.Rvalue1, SiteTotal1 = f.SiteTotal1;
    OrgName = f.OrgName, PTtotal = f.PTtotal, TBtotal = f.TBtotal, PDtotal = f.PDtotal, Btotal = f.Btotal;
    SBtotal = f.SBtotal, RBtotal = f.RBtotal, Rtotal = f.Rtotal, G1total = f.G1total;
    NextBtn = f.NextBtn, PrintBtn = f.PrintBtn, CancelBtn = f.CancelBtn;

    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    applyBoldRule(this);
    fitChars(SiteName1, 36);
    fitChars(OrgName, 36);
    for (QLineEdit* e : {PTvalue1, TBvalue1, PDvalue1, Bvalue1, SBvalue1, RBvalue1, Rvalue1, SiteTotal1, PTtotal,
                         TBtotal, PDtotal, Btotal, SBtotal, RBtotal, Rtotal, G1total})
        sizeToChars(e, 11);
    fitTexts(AllLabel, {" For all Sites", " For this Site"});
    // These are the widgets FormActivate may hide: the three optional columns with heads, site
    // value and total, and the next-site button.
    for (QWidget* w : std::initializer_list<QWidget*>{SBhead1, SBhead2, SBvalue1, SBtotal, RBhead1, RBhead2,
                                                      RBvalue1, RBtotal, Rhead1, Rhead2, Rvalue1, Rtotal, NextBtn})
        keepPlace(w);
    fitTitle(this);
}

TInvTotals2Frm::~TInvTotals2Frm() = default;

// Reads the sites in order of site number and passes over the first record, which is not listed as
// a site: records 000, 001 and 002 give the list 001, 002. Inactive sites are kept too, since the
// report may have to list them. A table with one record or none gives an empty list.
void TInvTotals2Frm::readSites() {
    sites_.clear();
    dbf::Table& t = dm_.SiteInfo;
    t.setFiltered(false);
    dm_.SafeOpenTable(t);
    t.setIndexName(SI::SITE.name);
    t.first();
    if (t.eof()) return;
    for (t.next(); !t.eof(); t.next())
        sites_.push_back({SI::SITE.get(t), core::trimmed(SI::NAME.get(t)), SI::SITE_ACT.get(t)});
}

// Gives a position in sites_, not a site number, and -1 when no site is active; callers test for
// that before showing a site.
int TInvTotals2Frm::firstActive() const {
    for (std::size_t i = 0; i < sites_.size(); ++i)
        if (sites_[i].active) return static_cast<int>(i);
    return -1;
}

// Takes everything it needs from InvTotalsFrm, so that window must have worked out its totals
// first; if it does not exist, nothing is changed here.
void TInvTotals2Frm::FormActivate() {
    TInvTotalsFrm* o = reg_.InvTotalsFrm;
    if (!o) return;
    period_ = data::MonthPeriod{o->mPrevMonEnd, o->mThisMon1st, o->mThisMonEnd, o->mNextMon1st};
    allSites_ = o->mAllSites;
    siteCount_ = o->mSiteCount;
    orgName_ = o->mOrgName;
    orgLic_ = o->mOrgLic;
    totals_ = {o->mPTtotal, o->mTBtotal, o->mPDtotal, o->mBtotal, o->mSBtotal, o->mRBtotal, o->mRtotal};
    g1total_ = o->mG1total;
    typedSite_ = textOf(o->Site);
    bool unshared = o->mUnshared;

    // The inventory stands as of the first day of the following month: for July the line names the
    // first of August and then "the end of July".
    MonYear->setText(QString::fromStdString("As of " + period_.nextMon1st.toString() + ", the end of " +
                                            period_.thisMon1st.monthName()));
    ClearAll();
    // Stepping needs more than one site. With all sites chosen but a count of one, the window
    // reads "For this Site", hides the next button and puts the focus on printing.
    const bool stepping = allSites_ && siteCount_ > 1;
    AllLabel->setText(stepping ? " For all Sites" : " For this Site");
    showIf(NextBtn, stepping);

    setTextOf(OrgName, "(" + orgLic_ + ") Organization Total");
    const std::pair<QLineEdit*, core::Amount> org[] = {
        {PTtotal, totals_.pullTabs},      {TBtotal, totals_.tipBoards},    {PDtotal, totals_.paddleTickets},
        {Btotal, totals_.bingoPaper},     {SBtotal, totals_.sportsBoards}, {RBtotal, totals_.raffleBoards},
        {Rtotal, totals_.raffleTickets},  {G1total, g1total_}};
    for (const auto& [cell, amount] : org) setTextOf(cell, money(amount));
    // The optional columns: hidden only while the organization holds none of them.
    const auto column = [](std::initializer_list<QWidget*> widgets, core::Amount total) {
        for (QWidget* w : widgets) showIf(w, !total.isZero());
    };
    column({SBhead1, SBhead2, SBvalue1, SBtotal}, totals_.sportsBoards);
    column({RBhead1, RBhead2, RBvalue1, RBtotal}, totals_.raffleBoards);
    column({Rhead1, Rhead2, Rvalue1, Rtotal}, totals_.raffleTickets);

    readSites();
    // Must exist before the first showSite below, because GetSite reads the amounts through it and
    // shows zeros without it.
    month_ = std::make_unique<invreports::GameTypeMonth>(dm_, period_);
    if (allSites_) {
        // With no active site, the site line stays as ClearAll left it, "(000) Name" with zero
        // amounts.
        if (firstActive() >= 0) showSite(firstActive());
    } else {
        int found = -1;
        for (std::size_t i = 0; i < sites_.size(); ++i)
            if (sites_[i].site == typedSite_) found = static_cast<int>(i);
        // A typed site that is not in the list leaves -1 here, and showSite then shows the number
        // as typed, without a name.
        showSite(found);
    }
    // The second test is made only if the earlier window has not already reported unshared bingo
    // paper, so the message appears once at most.
    unshared = unshared || month_->totals(site_, false, siteCount_).unshared;
    if (unshared) msg(kUnshared);
    (stepping ? NextBtn : PrintBtn)->setFocus();
}

void TInvTotals2Frm::ClearAll() {
    setTextOf(SiteName1, "(000) Name");
    for (QLineEdit* e : {PTvalue1, TBvalue1, PDvalue1, Bvalue1, SBvalue1, RBvalue1, Rvalue1, SiteTotal1})
        setTextOf(e, "0.00");
}

// Makes a site current: its list position, its number and its amounts change together. A position
// of -1 stands for the typed site that is not on file; any other value must lie within sites_, as
// it is not checked.
void TInvTotals2Frm::showSite(int i) {
    shown_ = i;
    if (i >= 0) {
        site_ = sites_[i].site;
        setTextOf(SiteName1, "(" + site_ + ") " + sites_[i].name);
    } else {
        site_ = typedSite_;
        setTextOf(SiteName1, "(" + site_ + ") ");
    }
    GetSite();
}

void TInvTotals2Frm::GetSite() {
    // A site that is not on file counts as inactive. The order of the two tests matters, because
    // -1 must never be used to reach into the list.
    const bool active = shown_ >= 0 && sites_[shown_].active;
    // Kept in values_ as well as shown, since the report adds up the active sites from it after
    // each showSite.
    values_ = month_ ? month_->totals(site_, active, siteCount_).amounts : invreports::GameTypeAmounts{};
    const std::pair<QLineEdit*, core::Amount> row[] = {
        {PTvalue1, values_.pullTabs},     {TBvalue1, values_.tipBoards},    {PDvalue1, values_.paddleTickets},
        {Bvalue1, values_.bingoPaper},    {SBvalue1, values_.sportsBoards}, {RBvalue1, values_.raffleBoards},
        {Rvalue1, values_.raffleTickets}, {SiteTotal1, values_.total()}};
    for (const auto& [cell, amount] : row) setTextOf(cell, money(amount));
}

// Goes to the next active site after the one shown and skips inactive ones. With sites 0 and 2
// active, it goes from 0 to 2; from 2 it tells that this was the last site and returns to 0.
void TInvTotals2Frm::NextBtnClick() {
    for (int i = shown_ + 1; i < static_cast<int>(sites_.size()); ++i)
        if (sites_[i].active) {
            showSite(i);
            return;
        }
    msg(kLastSite);
    if (firstActive() >= 0) showSite(firstActive());
}

void TInvTotals2Frm::CancelBtnClick() { setModalResult(mrCancel); }

// ---- the printed report ----

void TInvTotals2Frm::PrintHeading(app::ReportPageFrame& f) {
    const int l = f.L();
    // Starts the title so that it ends at its fixed column. The month-end line below uses the same
    // start, so the two are aligned on the left.
    const int titleAt = f.x(kTitleEnd) - f.printer().textWidth(kTitle);
    f.text(0, core::trimmed(f.settings().heading));
    f.textAt(titleAt, kTitle);
    f.down(l);
    f.text(0, orgName_ + " ( " + orgLic_ + " )");
    f.textAt(titleAt, "Month-end " + period_.thisMon1st.monthName() + " " + std::to_string(period_.thisMon1st.year()));
    f.down(2 * l);
    const core::Amount optional[] = {totals_.sportsBoards, totals_.raffleBoards, totals_.raffleTickets};
    // Only columns 4 to 6 are optional, which gives places 0 to 2 among the totals. The first test
    // keeps the lower columns from reaching that array with a negative place.
    const auto printed = [&](int c) { return !kColumns[c].optional || optional[c - 4] > core::Amount(); };
    for (int c = 0; c < 7; ++c)
        if (printed(c) && *kColumns[c].head1) f.text(kColumns[c].head1At, kColumns[c].head1);
    f.text(82, "Inventory");
    f.down(l);
    f.text(0, "Active Site (xxx) Name");
    for (int c = 0; c < 7; ++c)
        if (printed(c)) f.text(kColumns[c].head2At, kColumns[c].head2);
    f.text(84, "Total");
    f.down(l + l / 2);
}

namespace {
// One line of amounts: the seven cells at their columns (the optional ones only when the organization
// holds more than 0 of them) and the total.
void amountLine(app::ReportPageFrame& f, const QLineEdit* const cells[7], const QLineEdit* total,
                const core::Amount optional[3]) {
    for (int c = 0; c < 7; ++c) {
        // Skips by the organization's totals and not by the line's own amount, so each line leaves
        // out the same columns as the heads, and a site with 0.00 in a printed column still shows
        // it.
        if (kColumns[c].optional && !(optional[c - 4] > core::Amount())) continue;
        f.textRight(kColumns[c].position + 6, textOf(cells[c]));
    }
    f.textRight(kTotalEnd, textOf(total));
}
}  // namespace

// Prints what the window's fields hold at that moment, so showSite must have been called for the
// site beforehand. The name is cut to 32 characters.
void TInvTotals2Frm::PrtSiteLine(app::ReportPageFrame& f) {
    f.text(0, core::leadingChars(textOf(SiteName1), kNameChars));
    const QLineEdit* const cells[7] = {PTvalue1, TBvalue1, PDvalue1, Bvalue1, SBvalue1, RBvalue1, Rvalue1};
    const core::Amount optional[3] = {totals_.sportsBoards, totals_.raffleBoards, totals_.raffleTickets};
    amountLine(f, cells, SiteTotal1, optional);
}

void TInvTotals2Frm::PrtTotalLine(app::ReportPageFrame& f) {
    f.text(0, "Organization Inventory Total");
    const QLineEdit* const cells[7] = {PTtotal, TBtotal, PDtotal, Btotal, SBtotal, RBtotal, Rtotal};
    const core::Amount optional[3] = {totals_.sportsBoards, totals_.raffleBoards, totals_.raffleTickets};
    amountLine(f, cells, G1total, optional);
}

// The mark has a fixed place, 56 lines below the top, wherever the text has got to. The position
// is put back afterwards, so the caller can go on from where it was.
void TInvTotals2Frm::revisionMark(app::ReportPageFrame& f) {
    const int y = f.y();
    f.setY(f.top() + kMarkLines * f.L());
    f.revisionMark(kMark);
    f.setY(y);
}

// Called after moving down and before writing a line. If the position is past the bottom, the old
// page gets its revision mark before the new one begins, and true tells the caller that it is now
// on a fresh page.
bool TInvTotals2Frm::roomForLine(app::ReportPageFrame& f) {
    if (!f.pastBottom()) return false;
    revisionMark(f);
    f.newPage();
    return true;
}

void TInvTotals2Frm::PrintBtnClick() {
    const auto body = [&](app::ReportPageFrame& f) {
        const int l = f.L();
        // For a single site the line is printed straight from the fields as they stand, with no
        // total line and no comparison.
        if (!allSites_) {
            PrtSiteLine(f);
            revisionMark(f);
            return;
        }
        core::Amount running;
        bool first = true;
        bool inactiveList = false;
        const auto siteLine = [&](int i) {
            // The gap comes before a line and not after it. The first line needs none, because the
            // heading already leaves a line and a half below itself.
            if (!first) f.down(l + l / 2);
            first = false;
            // The heads of a new page name active sites: a list of inactive sites going on over it
            // gets its own head again first.
            if (roomForLine(f) && inactiveList) {
                f.text(0, kInactiveHead);
                f.down(l + l / 2);
            }
            // Fills the fields and values_ for this site; PrtSiteLine would otherwise print the
            // site before it again.
            showSite(i);
            PrtSiteLine(f);
        };
        for (std::size_t i = 0; i < sites_.size(); ++i)
            if (sites_[i].active) {
                siteLine(static_cast<int>(i));
                // Relies on siteLine having just made this site current, so that values_ holds its
                // amounts.
                running += values_.total();
            }
        // Leaves two and a half lines between the last site and the total. With no active site
        // printed, the total goes directly under the heading.
        f.down(first ? 0 : 2 * l + l / 2);
        roomForLine(f);
        PrtTotalLine(f);
        // The organization total is every site's, inactive ones included: any difference is theirs,
        // above or below the active sites' (bingo paper and raffle tickets may stand below 0).
        if (g1total_ != running) {
            f.down(2 * l);
            roomForLine(f);
            // The font is saved before the warning is set in bold and restored right after, so the
            // lines below print in the normal weight.
            const print::Font plain = f.printer().font();
            f.printer().setFontStyle(plain.style | print::fsBold);
            f.text(0, kWarning);
            f.printer().setFont(plain);
            f.down(2 * l);
            roomForLine(f);
            f.text(0, kInactiveHead);
            // Makes the first inactive site step down from its head even when no active site was
            // printed; otherwise it would be written over that head.
            first = false;
            inactiveList = true;
            for (std::size_t i = 0; i < sites_.size(); ++i)
                if (!sites_[i].active) siteLine(static_cast<int>(i));
        }
        // The window goes back to the first active site, as "&Next Site" past the last does.
        if (firstActive() >= 0) showSite(firstActive());
        revisionMark(f);
    };
    // The heading is handed to the frame separately from the body, so the body starts directly
    // with the site lines.
    app::ReportPageFrame::run(reg_, reportLayout(), body, [this](app::ReportPageFrame& f) { PrintHeading(f); });
    CancelBtn->setFocus();
}
