/*
 * Shows one site's account for a month, with its deposited deals and its balances, or prints it
 * for one site or for a run of active sites. FormActivate takes the choices from the launcher
 * form, showSite copies SiteInfo's current record to the screen, and GetDeals then reads the site
 * back from there, so that order matters. GetDeals fills the WayOut work table and mAccount, which
 * the grid, the balance boxes and the printing steps all share. Moving to another site means
 * moving SiteInfo's current record and running the same two steps again.
 */
#include "finance/UpSites2Frm.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/UpSitesFrm.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/EditGameFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/DealDrillDown.h"
#include "session/Registry.h"
#include "ui_UpSites2Frm.h"

using namespace ui;
namespace SI = data::SITEINFO;
namespace WO = data::WAYOUT;

namespace {

constexpr const char* kRevision = "Qvd 07/01";
// Doubles as a marker: GameNameDblClick compares the box's text with it to tell that no game is
// shown, so both places must use this same constant.
constexpr const char* kNoGame = "No Game Found";
constexpr const char* kMsgNoDealsShown = "NO DEPOSITED DEALS WERE FOUND.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "NO DEPOSITED DEALS FOUND.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgLastSite = "THIS IS THE LAST OF THE ACTIVE SITES.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

// Binds the widgets, the grid's data source and the signals. The widget pointers are aliases of
// what setupUi creates, so nothing may use them before that call. No data is read here; that waits
// for FormActivate.
TUpSites2Frm::TUpSites2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpSites2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    NowSite = form_->NowSite;
    NowName = form_->NowName;
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Count = form_->Count;
    Results = form_->Results;
    BegBal = form_->BegBal;
    Bingo = form_->Bingo;
    Other = form_->Other;
    SubTotal = form_->SubTotal;
    Deposits = form_->Deposits;
    EndBal = form_->EndBal;
    WayGrid = form_->WayGrid;
    WayNav = form_->WayNav;
    GameName = form_->GameName;
    PrintThisBtn = form_->PrintThisBtn;
    NextSiteBtn = form_->NextSiteBtn;
    CancelBtn = form_->CancelBtn;
    applyBoldRule(this);
    sizeToChars(NowSite, 4);
    sizeToChars(NowName, 24);
    sizeToChars(MonthBox, 10);
    sizeToChars(YearBox, 5);
    sizeToChars(GameName, 26);
    for (QLineEdit* e : {Count, Results, BegBal, Bingo, Other, SubTotal, Deposits, EndBal}) {
        sizeToChars(e, 11);
        e->setAlignment(Qt::AlignRight);
    }
    // The grid is a view of the WayOut table, so its contents change only when GetDeals refills
    // that table and refreshes this source.
    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("MANF_FORM", " ID-Form/Part#"),
                                            gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                                            gridColumn("DATE_CLOSE", "Date Closed", "", Alignment::Center),
                                            gridColumn("DATE_DEPOS", "Deposit Date", "", Alignment::Center),
                                            gridColumn("AMOUNT_DEP", "Deposit", "####0.00", Alignment::Right)});
    WayGrid->setDataSource(ds_.get());
    keepPartWidths(WayGrid, {4, 7, 5, 5, 7}, 0);
    WayNav->setGrid(WayGrid);
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { ShowGameName(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    connect(WayNav, &DBNavigator::clicked, this, [this] { ShowGameName(); });
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // A line edit has no double-click signal, so the form watches the box's events and eventFilter
    // picks the double click out.
    GameName->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintThisBtn, NextSiteBtn, CancelBtn}) installNextFieldKeys(w);
}

// Defined here, where ui_UpSites2Frm.h has made the type held by form_ complete, which its
// deletion needs.
TUpSites2Frm::~TUpSites2Frm() = default;

// Must run before GetDeals whenever SiteInfo has moved, because GetDeals takes its site from the
// NowSite box and not from the table.
void TUpSites2Frm::showSite() {
    dbf::Table& t = dm_.SiteInfo;
    setTextOf(NowSite, SI::SITE.get(t));
    setTextOf(NowName, SI::NAME.get(t));
}

// Reads the launcher's choices afresh on each call, so it also serves as the reload after an
// editor closes. In display mode it loads the site and leaves the form to the user; in print mode
// it loads and prints at once. Without a launcher it stops before touching period or site.
void TUpSites2Frm::FormActivate() {
    mFromAcct = false;
    TUpSitesFrm* launcher = reg_.UpSitesFrm;
    if (!launcher) return;
    print_ = launcher->mPrint;
    allSites_ = launcher->mAllSites;
    lic_ = launcher->mTheLic;
    // Stepping by hand makes sense only on screen with all sites chosen; when printing, the loop
    // below does the stepping.
    NextSiteBtn->setVisible(allSites_ && !print_);
    MonthBox->setText(launcher->MonthBox->currentText());
    YearBox->setText(QString::number(launcher->YearBox->value()));
    period_ = launcher->period();
    showSite();
    const bool display = !print_;
    for (QWidget* w : std::initializer_list<QWidget*>{WayGrid, WayNav, form_->GameLab, GameName}) showIf(w, display);
    PrintThisBtn->show();
    if (display) {
        GetDeals();
        return;
    }
    // A single site is printed even when it has no deals, since its balances can still matter.
    if (!allSites_) {
        GetDeals();
        printAccount(true);
        return;
    }
    // The run starts at SiteInfo's current record, which is handled before the first step forward.
    // A site without deals gets a message in place of a page, and the run goes on.
    for (;;) {
        showSite();
        GetDeals();
        if (dm_.WayOut.isEmpty()) {
            msg(kMsgNoDealsPrinted);
        } else {
            // The completion message is held back for each site so that it does not interrupt the
            // run.
            printAccount(false);
        }
        if (!nextActiveSite()) {
            msg(kMsgLastSite);
            break;
        }
    }
}

// Steps forward before testing, so the current site is never returned again: from A, with B
// inactive and C active, it stops on C. On false the table is left at its end, with no current
// site to show.
bool TUpSites2Frm::nextActiveSite() {
    dbf::Table& t = dm_.SiteInfo;
    for (t.next(); !t.eof(); t.next())
        if (SI::SITE_ACT.get(t)) return true;
    return false;
}

// Rebuilds the work table for the site and month, then works out the account from it. The deals
// are gathered in memory first, then written to WayOut and summed, and that sum goes to
// siteAccount as the deal results. With no deals the sum is zero and the balances are still
// calculated and shown.
void TUpSites2Frm::GetDeals() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on every way out, including an exception from a table operation.
    struct Restore {
        ~Restore() { normalCursor(); }
    } restore;
    const std::string site = textOf(NowSite);
    // The site's deals deposited in the month, in serial order.
    std::vector<data::WayOutRecord> rows;
    {
        dbf::Table& deals = dm_.DealInfo;
        deals.setFiltered(false);
        deals.close();
        deals.setIndexName(data::DEALINFO::SERIAL_NUM.name);
        dm_.SafeOpenTable(deals);
        dm_.mUseClose = false;
        // The selection is passed to the filter through these dm_ members, so they are set before
        // the filter is switched on. The two dates are the first of the chosen month and the first
        // of the next.
        dm_.mSITE = site;
        dm_.mBegDate = period_.thisMon1st;
        dm_.mEndDate = period_.nextMon1st;
        dm_.mTestType = 1;
        deals.setFiltered(true);
        for (deals.first(); !deals.eof(); deals.next()) {
            const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
            data::WayOutRecord w;
            w.MANF_FORM = d.MANF_FORM;
            w.SERIAL_NUM = d.SERIAL_NUM;
            w.DIST_LIC = d.DIST_LIC;
            w.INVOICE = d.INVOICE;
            w.CHAR_LIC = d.CHAR_LIC;
            w.SITE = d.SITE;
            w.DATE_OPEN = d.DATE_OPEN;
            w.DATE_CLOSE = d.DATE_CLOSE;
            w.DATE_SITE = d.DATE_CLOSE;
            w.TAX_PRIZES = d.TAX_PRIZES;
            w.UNSOLD_TIC = d.UNSOLD_TIC;
            w.DATE_DEPOS = d.DATE_DEPOS;
            w.AMOUNT_DEP = d.AMOUNT_DEP;
            w.GAME_COST = d.GAME_COST;
            w.GAME_TYPE = d.GAME_TYPE;
            w.BOX = d.BOX;
            rows.push_back(w);
        }
        // DealInfo is shared through dm_, so the filter is taken off again once the rows are
        // copied.
        deals.setFiltered(false);
    }
    dbf::Table& way = dm_.WayOut;
    way.close();
    // Rows are added with no index selected; WAYHERE is chosen after loading and gives the order
    // that both the grid and the printed list follow.
    way.setIndexName("");
    dm_.SafeOpenTable(way);
    // Clears the previous site's or month's deals, which would otherwise be listed and printed
    // with the new ones.
    way.emptyTable();
    core::Amount results;
    for (const data::WayOutRecord& r : rows) {
        data::appendRecord(way, r);
        results += r.AMOUNT_DEP;
    }
    way.setIndexName("WAYHERE");
    way.first();
    ds_->refresh();
    WayGrid->syncToTable();
    mCount = static_cast<int>(rows.size());
    ShowGameName();
    mAccount = finance::siteAccount(dm_.CheckInfo, period_, site, results, finance::BeginningRecord::First);
    // For example, a beginning balance of 100.00, results of 250.00, bingo of 40.00 and other of
    // 10.00 give 400.00. Deposits are not part of it; they appear below it.
    mSubTotal = mAccount.begBal + mAccount.results + mAccount.bingo + mAccount.other;
    setTextOf(Results, core::formatFixed(mAccount.results));
    setTextOf(Count, std::to_string(mCount));
    setTextOf(BegBal, core::formatFixed(mAccount.begBal));
    setTextOf(Bingo, core::formatFixed(mAccount.bingo));
    setTextOf(Other, core::formatFixed(mAccount.other));
    setTextOf(SubTotal, core::formatFixed(mSubTotal));
    setTextOf(Deposits, core::formatFixed(mAccount.deposits));
    setTextOf(EndBal, core::formatFixed(mAccount.endBal));
    // Restored before the message, so that the user does not answer it under a wait cursor.
    normalCursor();
    if (rows.empty() && !print_) msg(kMsgNoDealsShown);
}

// Looks up the game of WayOut's current row. GameInfo's filter is taken off first, as a
// filtered-out game would not be found.
void TUpSites2Frm::ShowGameName() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) {
        setTextOf(GameName, kNoGame);
        return;
    }
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    const std::string key = core::upperCase(WO::MANF_FORM.get(way));
    const bool found = games.locate(data::GAMEINFO::MANF_FORM.name, key, {.caseInsensitive = true});
    setTextOf(GameName, found ? data::GAMEINFO::GAME_NAME.get(games) : kNoGame);
}

// The serial number is copied before the editor opens, and the following FormActivate rebuilds the
// list with any changes. It also resets mFromAcct, which is therefore true only while the editor
// is open.
void TUpSites2Frm::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) return;
    mForSerial = WO::SERIAL_NUM.get(way);
    mFromAcct = true;
    openDealEditor(reg_, {session::DealList::UpSites2, mForSerial, ""});
    FormActivate();
}

void TUpSites2Frm::GameNameDblClick() {
    if (!reg_.EditGameFrm || textOf(GameName) == kNoGame) return;
    reg_.EditGameFrm->ShowModal();
    FormActivate();
}

void TUpSites2Frm::mouseDoubleClickEvent(QMouseEvent* event) {
    WayGridDblClick();
    ui::Form::mouseDoubleClickEvent(event);
}

// Returning true keeps the double click from the line edit, which would otherwise select text with
// it.
bool TUpSites2Frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// When no active site is left the form closes, since SiteInfo then has no current record to work
// from.
void TUpSites2Frm::NextSiteBtnClick() {
    if (!nextActiveSite()) {
        msg(kMsgLastSite);
        setModalResult(mrCancel);
        return;
    }
    showSite();
    GetDeals();
}

void TUpSites2Frm::CancelBtnClick() { setModalResult(mrCancel); }

// Hides the widgets whose visibility depends on the mode; the next FormActivate decides again
// which to show.
void TUpSites2Frm::FormClose() {
    for (QWidget* w : std::initializer_list<QWidget*>{WayGrid, WayNav, GameName, PrintThisBtn, NextSiteBtn}) w->hide();
}

// ---- printing ----

void TUpSites2Frm::PrintThisBtnClick() { printAccount(true); }

// Prints what GetDeals last loaded, without reading the deals again, so GetDeals must have run for
// the site that SiteInfo is on.
bool TUpSites2Frm::printAccount(bool tellComplete) {
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 5;
    layout.pageLines = 51;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    return app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            // The page number is a member and keeps its value between reports, so each report sets
            // it back before the first heading prints it.
            page_ = 1;
            PrintHeading(f);
            PrintLines(f);
            PrintSum(f);
        },
        {}, tellComplete ? app::kPrintComplete : "");
}

// Finishes the page with the revision mark at its foot. The number goes up before PrintHeading,
// which prints it.
void TUpSites2Frm::newPage(app::ReportPageFrame& f) {
    f.setY(f.bottom() + 4 * f.L());
    f.text(0, kRevision);
    f.newPage();
    ++page_;
    PrintHeading(f);
}

void TUpSites2Frm::PrintHeading(app::ReportPageFrame& f) {
    f.setY(f.top());
    dbf::Table& site = dm_.SiteInfo;
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(80, "Site Account");
    // The left edge of the right-set title; the licence line starts at the same place, and the
    // month and page lines a little further left.
    int X = f.x(80) - f.printer().textWidth("Site Account");
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(X, "for " + lic_);
    f.lines(2);
    f.text(0, SI::NAME.get(site) + "  (" + SI::SITE.get(site) + ")");
    X -= 7 * f.C();
    f.textAt(X, MonthBox->text().toStdString() + " " + YearBox->text().toStdString());
    f.lines(1);
    f.text(0, SI::BANK_NAME.get(site));
    f.textAt(X, "Page " + std::to_string(page_));
    f.lines(2);
    f.text(0, "Game");
    f.text(11, "Open");
    f.text(22, "Closed");
    f.text(33, "Deposit");
    f.lines(1);
    f.text(0, "Name");
    for (int cell : {11, 23, 34}) f.text(cell, "Date");
    f.text(45, "Deposit");
    f.text(54, "Serial #");
    f.lines(1);
    f.rule(0, 61);
    f.down(-4 + f.L() / 2);
}

// Walks WayOut in its current order, then returns to the row the user was on so that the grid's
// selection survives printing.
void TUpSites2Frm::PrintLines(app::ReportPageFrame& f) {
    dbf::Table& way = dm_.WayOut;
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    // Zero stands for no current row, in which case nothing is restored at the end.
    const dbf::Table::Bookmark here = onRow(way) ? way.bookmark() : 0;
    for (way.first(); !way.eof();) {
        const data::WayOutRecord r = data::WayOutRecord::read(way);
        // A deal whose game is not on file shows its own game key.
        const bool known = games.locate(data::GAMEINFO::MANF_FORM.name, core::upperCase(r.MANF_FORM), {.caseInsensitive = true});
        f.text(0, known ? data::GAMEINFO::NICK_NAME.get(games) : r.MANF_FORM);
        f.text(10, r.DATE_OPEN.toString());
        f.text(21, r.DATE_CLOSE.toString());
        f.text(32, r.DATE_DEPOS.toString());
        f.textRight(52, core::formatFixed(r.AMOUNT_DEP));
        f.textRight(63, r.SERIAL_NUM);
        // A negative amount takes precedence over the game type, so a type 2 deal of -5.00 shows
        // the checking note and not "Tip".
        if (r.AMOUNT_DEP.isNegative()) f.text(65, "* see Checking");
        else if (r.GAME_TYPE == 2) f.text(65, "Tip");
        else if (r.GAME_TYPE == 3) f.text(65, "Pad");
        f.lines(2);
        way.next();
        // Tested only when another row follows, so a list that just fills the page does not start
        // a new one for nothing.
        if (!way.eof() && f.pastBottom()) newPage(f);
    }
    if (here > 0 && way.bookmarkValid(here)) way.gotoBookmark(here);
}

void TUpSites2Frm::PrintSum(app::ReportPageFrame& f) {
    f.lines(1);
    // Checked before the title is printed, so that it is not parted from the figures; they share
    // its first line.
    if (f.y() > f.bottom() - 5 * f.L()) newPage(f);
    f.text(12, "Account Summary");
    // Raffles, interest and bank charges are printed as fixed zeros, so the rows above the
    // sub-total still add up to mSubTotal.
    const std::pair<const char*, core::Amount> rows[] = {
        {"Beginning", mAccount.begBal},
        {"+ Deal Results", mAccount.results},
        {"+ Bingo", mAccount.bingo},
        {"+ Raffles", core::Amount()},
        {"+ Other deposit", mAccount.other},
        {"+ Interest", core::Amount()},
        {"- Bank Charges", core::Amount()},
        {"Sub-Total", mSubTotal},
        {"- In Checking", mAccount.deposits},
        {"Ending Balance", mAccount.endBal},
    };
    bool first = true;
    for (const auto& [label, amount] : rows) {
        if (!first) f.lines(1);
        first = false;
        f.text(28, label);
        f.textRight(52, core::formatFixed(amount));
    }
    // The last page does not pass through newPage, so its revision mark is printed here.
    f.setY(f.bottom() + 4 * f.L());
    f.text(0, kRevision);
}
