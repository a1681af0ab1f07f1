/*
 * Takes the choice of month, site and paper or e-bingo, then shows that month on screen or prints
 * one or more months. BeginBtnClick turns the controls into the month dates, mAllSites and site_,
 * has GetBingoInv add up the paper inventory, and only then calls DisplaySum or PrintRpt. Both get
 * their occasions from AllSiteSess, which reads the CheckInfo records between those dates. The
 * dates, site and inventory sums are members shared with the summary window and the print methods,
 * so they must be set before either runs.
 */
#include "activity/BingSumFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "activity/BingSum2Frm.h"
#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/BingoInventory.h"
#include "data/KeepTable.h"
#include "data/MonthEnd.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_BingSumFrm.h"

using namespace ui;
using activity::BingoMonth;
using activity::BingoOccasion;
using activity::BingoOccasionWalker;
using core::Amount;
using core::Date;

namespace {

constexpr const char* kNoBingoSite = "NO SITE IS MARKED AS A BINGO SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMark = "Qvd 07/20";

std::string noSiteMessage(const std::string& site) {
    return "THERE IS NO SITE ( " + site + " ) ON FILE.\n\rTHE REPORT STAYS ON THE SITE BEFORE.\n\r\rCLICK 'OK' TO CONTINUE.";
}

// Brings a site number to its three-character form: "7" becomes "007" and a blank field becomes
// "000", which BeginBtnClick takes as all sites. Longer text is only trimmed.
std::string padded(std::string t) {
    t = core::trimmed(t);
    while (t.size() < 3) t = "0" + t;
    return t;
}

}  // namespace

TBingSumFrm::TBingSumFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::BingSumFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::BingSumFrm& f = *form_;
    MonthBox = f.MonthBox;
    YearBox = f.YearBox;
    ForSiteBox = f.ForSiteBox;
    Site = f.Site;
    SiteBtn = f.SiteBtn;
    EbingoBox = f.EbingoBox;
    PrintBox = f.PrintBox;
    ForLab = f.ForLab;
    MonthCount = f.MonthCount;
    MonthsLab = f.MonthsLab;
    BeginBtn = f.BeginBtn;
    CancelBtn = f.CancelBtn;

    // FormCreate
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 3);
    // The months go in calendar order, so the item index plus one is the month number; MakeDates
    // and the year change in PrintRpt depend on that.
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(Date::monthName(m)));
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, MonthCount, EbingoBox}) installNextFieldKeys(w);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, SiteBtn, ForLab, MonthCount, MonthsLab, ForSiteBox}) keepPlace(w);
    for (QRadioButton* b : ForSiteBox->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QRadioButton* b : PrintBox->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, [this] { PrintBoxClick(); });
    // Qt sends clicked for the user's clicks but not for setChecked, so the reset in FormActivate
    // does not run EbingoBoxClick and move the focus.
    connect(EbingoBox, &QCheckBox::clicked, this, [this] { EbingoBoxClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    for (QPushButton* b : {SiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    SiteBtn->setMaximumWidth(SiteBtn->fontMetrics().horizontalAdvance(QStringLiteral("WW?WW")));
    fitTitle(this);
}

TBingSumFrm::~TBingSumFrm() = default;

bool TBingSumFrm::eBingo() const { return EbingoBox->isChecked(); }

std::string TBingSumFrm::monthText() const {
    return MonthBox->currentText().toStdString() + " " + std::to_string(YearBox->value());
}

// ---- opening ----

void TBingSumFrm::FormActivate() {
    BeginBtn->setEnabled(true);
    EbingoBox->setChecked(false);
    checkItem(ForSiteBox, 0);
    checkItem(PrintBox, 0);
    mAllSites = true;
    // The month before this one.
    const Date lastMonth = Date::today().firstOfMonth().addDays(-1);
    {
        const QSignalBlocker a(MonthBox), b(YearBox);
        // lastMonth is the last day of the month before today's. Opened in January it falls in
        // December, giving index 11 and the previous year.
        MonthBox->setCurrentIndex(lastMonth.month() - 1);
        YearBox->setValue(lastMonth.year());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ForLab, MonthsLab, MonthCount}) w->hide();
    MonthCount->setValue(1);

    // Kept for the second heading line of the printed report.
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    // The bingo sites: marked for bingo, other than the organization's record.
    if (!dm_.SiteInfo.active()) dm_.SafeOpenTable(dm_.SiteInfo);
    const std::vector<data::BingoSite> sites = data::bingoSitesOf(dm_.SiteInfo);
    bingoSites_.clear();
    for (const data::BingoSite& s : sites) bingoSites_.push_back(s.site);
    // Counts every bingo site, not just the chosen one. It decides whether site numbers appear
    // beside the occasions and whether the heading says "All Sites".
    mSiteCount = static_cast<int>(bingoSites_.size());
    // With no bingo site the choice is shown but disabled and "Begin" cannot be pressed, so no
    // summary can be started.
    if (bingoSites_.empty()) {
        ForSiteBox->show();
        ForSiteBox->setEnabled(false);
        Site->hide();
        SiteBtn->hide();
        setTextOf(Site, "000");
        site_ = "000";
        BeginBtn->setEnabled(false);
        msg(kNoBingoSite);
    } else {
        ForSiteBox->setEnabled(true);
        setTextOf(Site, bingoSites_.front());
        site_ = bingoSites_.front();
        siteName_ = sites.front().name;
        // With a single bingo site there is nothing to choose, so the box stays hidden and
        // mAllSites stays true; PrintHeading allows for that and names the site.
        showIf(ForSiteBox, mSiteCount > 1);
        Site->hide();
        SiteBtn->hide();
    }
    CancelBtn->setFocus();
}

void TBingSumFrm::FormClose() {
    // The filter is dropped before closing, so that none set during this window's work is left on
    // tables that belong to the data module.
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.CheckInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.FlagNote.close();
    for (QWidget* w : std::initializer_list<QWidget*>{ForSiteBox, Site, SiteBtn}) w->hide();
}

// ---- choices ----

void TBingSumFrm::ForSiteBoxClick() {
    // Item 0 is all sites and item 1 is one site; only the latter needs the number field and its
    // picker button.
    const bool one = checkedItem(ForSiteBox) == 1;
    showIf(Site, one);
    showIf(SiteBtn, one);
    if (one)
        Site->setFocus();
    else
        BeginBtn->setFocus();
}

// Looks the site up by its number, clearing the table's filter and changing its index and current
// record on the way. When the site is not found, name is left as it was.
bool TBingSumFrm::siteOnFile(const std::string& site, std::string* name) {
    dbf::Table& t = dm_.SiteInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.setFiltered(false);
    t.setIndexName(data::SITEINFO::SITE.name);
    if (!t.locate(data::SITEINFO::SITE.name, site)) return false;
    if (name) *name = data::SITEINFO::NAME.get(t);
    return true;
}

void TBingSumFrm::SiteExit() {
    const std::string t = padded(textOf(Site));
    // "000" passes without a lookup, since it stands for all sites here.
    if (t != "000" && !siteOnFile(t)) {
        // A site with no record has no records either: refused, the site before stays.
        msg(noSiteMessage(t));
        // site_ still holds the last accepted number, so the field and the member agree again
        // after a refusal.
        setTextOf(Site, site_);
        return;
    }
    setTextOf(Site, t);
    // Only the number is kept here; BeginBtnClick fetches the matching name into siteName_.
    site_ = t;
}

void TBingSumFrm::SiteBtnClick() {
    TSelSiteNumFrm* picker = reg_.SelSiteNumFrm;
    if (picker) {
        // mTheSite carries the present site into the picker and the chosen one back out. A blank
        // result leaves the field and site_ unchanged.
        picker->mTheSite = padded(textOf(Site));
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) {
            setTextOf(Site, chosen);
            site_ = chosen;
        }
    }
    if (padded(textOf(Site)) == "000") checkItem(ForSiteBox, 0);
    BeginBtn->setFocus();
}

void TBingSumFrm::EbingoBoxClick() { BeginBtn->setFocus(); }

void TBingSumFrm::PrintBoxClick() {
    const bool print = checkedItem(PrintBox) == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{ForLab, MonthCount, MonthsLab}) showIf(w, print);
    // The month count applies to printing alone and goes back to 1 on each click of either choice.
    MonthCount->setValue(1);
}

void TBingSumFrm::CancelBtnClick() { setModalResult(mrCancel); }

// ---- the period and the inventory ----

void TBingSumFrm::MakeDates() {
    const data::MonthPeriod p = data::MonthPeriod::of(YearBox->value(), MonthBox->currentIndex() + 1);
    mThisMon1st = p.thisMon1st;
    mNextMon1st = p.nextMon1st;
    mPrevMonEnd = p.prevMonEnd;
}

void TBingSumFrm::GetBingoInv() {
    // Cleared first because the loop adds to them, and PrintRpt calls this once for each further
    // month.
    mBegBal = mGoodsAdded = mGoodsUsed = mEndBal = Amount();
    data::MonthPeriod p;
    p.prevMonEnd = mPrevMonEnd;
    p.thisMon1st = mThisMon1st;
    p.nextMon1st = mNextMon1st;
    // The month's last day is not kept as a member, so it is taken as the day before the next
    // month's first.
    p.thisMonEnd = mNextMon1st.addDays(-1);
    dbf::Table& checkInf = dm_.CheckInfo;
    dbf::Table& invInfo = dm_.Inv_Info;
    if (!checkInf.active()) dm_.SafeOpenTable(checkInf);
    if (!invInfo.active()) dm_.SafeOpenTable(invInfo);
    for (std::size_t i = 0; i < bingoSites_.size(); ++i) {
        // With one site chosen, the others are passed over. A chosen site that is not in
        // bingoSites_ matches nothing, and the four sums stay zero.
        if (!mAllSites && bingoSites_[i] != site_) continue;
        // The last value is true only for the first site of the whole list, not for the first one
        // handled. With sites 005 and 009 on the list and 009 chosen, it is false.
        const data::InventoryResult r =
            data::bingoInventory(checkInf, invInfo, {p, bingoSites_[i], mSiteCount, i == 0});
        // A message is shown but does not stop the work; the amounts returned with it are still
        // added.
        if (!r.message.empty()) msg(r.message);
        mBegBal += r.begBal;
        mGoodsAdded += r.goodsAdded;
        mGoodsUsed += r.goodsUsed;
        mEndBal += r.endBal;
    }
}

// ---- the occasions ----

activity::BingoWalkInput TBingSumFrm::walkInput(bool display) const {
    activity::BingoWalkInput in;
    in.eBingo = eBingo();
    in.allSites = mAllSites;
    in.site = site_;
    // Set only when the walk is for the screen and covers all sites; the printed report and the
    // payout pass false.
    in.allSitesDisplay = display && mAllSites;
    return in;
}

std::vector<data::CheckInfoRecord> TBingSumFrm::monthRecords(Date from, Date to) {
    std::vector<data::CheckInfoRecord> out;
    dbf::Table& t = dm_.CheckInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    data::walkDates(t, from, to, [&](dbf::Table& c) {
        // The records are copied out first, so the walker works on plain values and does not
        // depend on the table's current record.
        out.push_back(data::CheckInfoRecord::read(c));
        return true;
    });
    return out;
}

BingoMonth TBingSumFrm::AllSiteSess(bool display) {
    return BingoOccasionWalker::walk(monthRecords(mThisMon1st, mNextMon1st), walkInput(display));
}

// The narrowing to one site comes from mAllSites and site_ in walkInput, not from this method.
BingoMonth TBingSumFrm::OneSiteSess() { return AllSiteSess(false); }

// Reads from the following month, because the payout due for a month is worked out from records
// dated after it. For January and 2 days, the bounds passed are the 1st and the 3rd of February.
Amount TBingSumFrm::PrizePayoutDue(int days) {
    return BingoOccasionWalker::due(monthRecords(mNextMon1st, mNextMon1st.addDays(days)), mNextMon1st, days,
                                    walkInput(false));
}

// ---- begin ----

void TBingSumFrm::BeginBtnClick() {
    const bool print = checkedItem(PrintBox) == 1;
    MakeDates();
    // A field reading "000" overrides the one-site choice, so this has to come before mAllSites is
    // taken from the box.
    if (padded(textOf(Site)) == "000") checkItem(ForSiteBox, 0);
    mAllSites = checkedItem(ForSiteBox) != 1;
    if (mAllSites) {
        setTextOf(Site, "000");
        site_ = "000";
    } else {
        site_ = padded(textOf(Site));
        // A typed or picked site has changed only site_ so far; this brings siteName_ into line
        // for the headings.
        siteOnFile(site_, &siteName_);
    }
    // Needs the dates from MakeDates as well as mAllSites and site_, so it cannot move further up.
    GetBingoInv();
    if (print)
        PrintRpt();
    else
        DisplaySum();
}

void TBingSumFrm::DisplaySum() {
    // A record that does not read stops the summary before anything is shown.
    const BingoMonth month = AllSiteSess(true);
    if (!month.problem.empty()) {
        msg(month.problem, MsgKind::Error);
        return;
    }
    TBingSum2Frm display(reg_, *this, this);
    display.ShowModal();
}

// ---- the printed report ----

namespace {

// One month's results, held until printing. The inventory amounts are copied because GetBingoInv
// overwrites the members for the next month.
struct MonthSheet {
    std::string monthText;
    BingoMonth month;
    Amount due, begBal, added, used, endBal;
};

}  // namespace

void TBingSumFrm::PrintRpt() {
    const int count = MonthCount->value();
    // The loop below steps the month and year boxes forward, so the user's choice is saved here
    // for putBack.
    const int monthItem = MonthBox->currentIndex();
    const int year = YearBox->value();
    if (!mAllSites) siteOnFile(site_, &siteName_);

    // Every month first: a record that does not read stops the report before anything is printed.
    std::vector<MonthSheet> sheets;
    std::string problem;
    for (int i = 0; i < count && problem.empty(); ++i) {
        // The first month was prepared by BeginBtnClick, so only the later ones need new dates and
        // inventory.
        if (i > 0) {
            // The next month, with its own inventory.
            if (MonthBox->currentIndex() == 11) {
                // December wraps to January of the next year: three months from November give
                // November, December and then January.
                MonthBox->setCurrentIndex(0);
                YearBox->setValue(YearBox->value() + 1);
            } else {
                MonthBox->setCurrentIndex(MonthBox->currentIndex() + 1);
            }
            MakeDates();
            GetBingoInv();
        }
        MonthSheet s;
        // Taken now, while the boxes stand on this month; by the time the pages are drawn they
        // stand on the last one.
        s.monthText = monthText();
        s.month = mAllSites ? AllSiteSess() : OneSiteSess();
        problem = s.month.problem;
        // Stays zero for paper bingo, where PrintSum prints the bank deposit in that column
        // instead.
        if (eBingo()) s.due = PrizePayoutDue(3);
        s.begBal = mBegBal;
        s.added = mGoodsAdded;
        s.used = mGoodsUsed;
        s.endBal = mEndBal;
        sheets.push_back(std::move(s));
    }
    // Used on both ways out. It restores the boxes and the dates but not the inventory sums, which
    // BeginBtnClick works out again before their next use.
    auto putBack = [&] {
        const QSignalBlocker a(MonthBox), b(YearBox);
        MonthBox->setCurrentIndex(monthItem);
        YearBox->setValue(year);
        MakeDates();
    };
    if (!problem.empty()) {
        putBack();
        msg(problem, MsgKind::Error);
        return;
    }

    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 5;
    layout.pageLines = 50;
    std::string shownMonth;
    const bool printed = app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                const MonthSheet& s = sheets[i];
                if (i > 0) {
                    // Set before newPage, so that the new page's heading carries this month and
                    // not the one just finished.
                    shownMonth = s.monthText;
                    f.newPage();
                }
                for (const BingoOccasion& o : s.month.occasions) PrintSess(f, o);
                // PrintSum reads the inventory from the members, which still hold the last month
                // gathered, so each sheet's own amounts are put back first.
                mBegBal = s.begBal;
                mGoodsAdded = s.added;
                mGoodsUsed = s.used;
                mEndBal = s.endBal;
                PrintSum(f, s.month.totals, s.due);
            }
        },
        [&](app::ReportPageFrame& f) {
            // Each page's heading names the month being printed.
            const std::string shown = shownMonth.empty() ? sheets.front().monthText : shownMonth;
            printMonth_ = shown;
            PrintHeading(f);
        },
        "");
    putBack();
    // PrintHeading falls back to the boxes when this is empty, so no month of a finished report
    // lingers.
    printMonth_.clear();
    if (printed) app::ReportPageFrame::tellComplete(reg_.host);
}

void TBingSumFrm::PrintHeading(app::ReportPageFrame& f) {
    print::Printer& p = f.printer();
    p.setFont(print::Font{"Times New Roman", 11, print::fsBold});
    f.text(0, "Minnesota Lawful Gambling");
    p.setFontStyle(print::fsNone);
    const std::string title = eBingo() ? "E-Bingo Activity Summary" : "Bingo Activity Summary";
    f.titleRight(80, title);
    // The x position where the right-aligned title begins. The month is printed from there further
    // down, so the two line up on the left. The width is measured after the bold style is taken
    // off, as the title is printed.
    headRight_ = f.x(80) - p.textWidth(title);
    f.lines(1);
    f.text(0, orgName_ + " ( " + orgLic_ + " )");
    f.lines(1);
    if (mAllSites && mSiteCount > 1) {
        f.text(0, "All Sites");
    } else {
        std::string site = site_, name = siteName_;
        // All sites with only one bingo site: site_ is "000" here, so the heading looks up and
        // names the single site.
        if (mAllSites && !bingoSites_.empty()) {
            site = bingoSites_.front();
            siteOnFile(site, &name);
        }
        f.text(0, "Site: " + name + " ( " + site + " )");
    }
    f.textAt(headRight_, printMonth_.empty() ? monthText() : printMonth_);
    f.lines(2);
    p.setFontSize(10);
    const bool e = eBingo();
    if (e) {
        // Steps back into the blank line left above, prints the extra head over the payout column
        // and returns, so the other heads stand at the same height for both kinds of bingo.
        f.lines(-1);
        f.text(45, "On Prize Payout");
        f.lines(1);
    }
    f.text(0, "Occasion");
    f.text(18, "Gross");
    f.text(28, "Prizes");
    f.text(37, "Taxable");
    if (e) f.text(45, "Due");
    f.text(49, e ? " - To Us" : "  Bank");
    f.text(58, e ? "Provider" : "Cash");
    f.lines(1);
    f.text(0, "Date/Time/Attend");
    f.text(18, "Paid-in");
    f.text(28, "Paid-out");
    f.text(39, "Net");
    f.text(48, e ? "+ From Us" : "Deposit");
    f.text(58, e ? "Fee" : "+/-");
    if (!e) f.text(63, "Non-Cash Prize");
    f.lines(1);
    f.rule(0, 81, 3);
    p.setFontSize(11);
    f.down(f.L() - 4);
}

// Each occasion takes two lines and half a line of space: date and amounts first, then the time or
// site.
void TBingSumFrm::PrintSess(app::ReportPageFrame& f, const BingoOccasion& o) {
    const bool e = eBingo();
    // An occasion made only of prizes or net records has no date of its own.
    std::string date = o.date.isEmpty() ? std::string("No Gross Record") : o.date.toString();
    if (!e && !o.date.isEmpty()) date += "   " + BingoOccasionWalker::shortWeekday(o.date);
    // The star marks bar bingo; PrintSum prints its meaning under the totals for paper bingo.
    if (o.bar) date += "*";
    f.text(0, date);
    f.textRight(25, o.gross.toString());
    f.textRight(35, o.prizes.toString());
    f.textRight(45, o.net.toString());
    // E-bingo leaves this column blank for each occasion, because the payout due is a single
    // figure printed with the totals.
    if (!e) f.textRight(55, o.deposit.toString());
    f.textRight(63, (e ? o.fee : o.longShort).toString());
    // Checks and merchandise share one column. Merchandise goes on the first line when no checks
    // were counted, and otherwise moves to the second line below.
    if (o.checksCounted)
        f.text(63, (e ? std::string("Check(s) for $  ") : std::string("Check(s) for $ ")) + o.checks.toString());
    else if (!o.merchandise.isZero())
        f.text(63, "Merch. of $ " + o.merchandise.toString());
    f.lines(1);
    if (e)
        f.text(0, "   " + o.site);
    else
        f.text(0, o.timeText + (mAllSites && mSiteCount > 1 ? "   " + o.site : std::string()));
    if (o.checksCounted && !o.merchandise.isZero()) f.text(63, "Merch. of $ " + o.merchandise.toString());
    f.lines(1);
    f.down(f.L() / 2);
    if (f.reachedBottom()) {
        // The mark goes six lines below the bottom limit, after which the position is put back
        // before the page is changed.
        const int y = f.y();
        f.setY(f.bottom() + 6 * f.L());
        f.revisionMark(kMark);
        f.setY(y);
        f.newPage();
    }
}

void TBingSumFrm::PrintSum(app::ReportPageFrame& f, const activity::BingoMonthTotals& t, Amount due) {
    const bool e = eBingo();
    auto mark = [&] {
        const int y = f.y();
        f.setY(f.bottom() + 6 * f.L());
        f.revisionMark(kMark);
        f.setY(y);
    };
    // The block: the totals line, and for paper bingo the inventory, and the linked-pool line.
    const int block = f.L() + (e ? 0 : 3 * f.L() + 3 * (f.L() + f.L() / 2)) + (t.linked.isZero() ? 0 : 2 * f.L());
    // If the block would pass the bottom limit it moves whole to a new page, so the totals and the
    // inventory are not split. The page being left gets its mark first.
    if (f.y() + block > f.bottom()) {
        mark();
        f.newPage();
    }
    f.rule(16, 62, 3);
    f.down(f.L() - 4);
    f.text(5, "Totals");
    f.textRight(25, t.gross.toString());
    f.textRight(35, t.prizes.toString());
    f.textRight(45, t.net.toString());
    f.textRight(55, (e ? due : t.deposit).toString());
    f.textRight(63, (e ? t.fee : t.longShort).toString());
    // The word follows the sign: -5.00 prints "Short", 0.00 "Right-On" and 5.00 "Long".
    if (!e) f.text(63, t.longShort.isNegative() ? "Short" : t.longShort.isZero() ? "Right-On" : "Long");
    if (!e) {
        f.lines(3);
        f.text(5, "* means Bar Bingo");
        const std::pair<const char*, Amount> lines[] = {{"Bingo Paper Inventory  $", mBegBal},
                                                         {"Purchased Additions", mGoodsAdded},
                                                         {"Goods Used Reported", mGoodsUsed},
                                                         {"Ending Inventory     $", mEndBal}};
        for (std::size_t i = 0; i < 4; ++i) {
            // The first inventory line does not move down, so it shares its row with the bar bingo
            // note; the others each follow one and a half lines lower.
            if (i > 0) {
                f.lines(1);
                f.down(f.L() / 2);
            }
            f.text(43, lines[i].first);
            f.textRight(68, lines[i].second.toString());
        }
    }
    if (!t.linked.isZero()) {
        f.lines(2);
        f.text(0, "Linked-Bingo Pool total = $ " + t.linked.toString());
    }
    // Marks the month's last page; the pages before it were marked when they were left.
    mark();
}
