/*
 * Keeps a window over two shared tables: the selection fills WAYOUT for the site SITEINFO stands
 * on, and the grid, the navigation buttons and the double-click handlers work on WAYOUT's current
 * row. Activation copies the dialog's choices into fields first, because GetDeals reads only those
 * fields. From there it either shows the list or goes straight to printing. A return from the deal
 * or game editor runs the activation again, so the choices are reread and the rows rebuilt for the
 * same site. The row's game is looked up in GAMEINFO each time it is needed, since other steps
 * move that table too.
 */
#include "taxreturn/SchedB2Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/RptDisplayFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/SchedBFrm.h"
#include "ui_SchedB2Frm.h"

using namespace ui;
using namespace taxreturn;
namespace SITEINFO = data::SITEINFO;
namespace WAYOUT = data::WAYOUT;

namespace {

constexpr const char* kNoDeals = "NO DEALS OF THIS TYPE & OPERATION WERE FOUND.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kLastSite = "THIS IS THE LAST OF THE ACTIVE SITES.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

// The control pointers are copied out of form_ before any connection uses them, and FormCreate
// runs last because it formats those controls and ties WayGrid to its data source.
TSchedB2Frm::TSchedB2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedB2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    NowSite = form_->NowSite;
    NowName = form_->NowName;
    SiteType = form_->SiteType;
    IDLab = form_->IDLab;
    ID = form_->ID;
    WayGrid = form_->WayGrid;
    WayNav = form_->WayNav;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    GameNameLab = form_->GameNameLab;
    GameName = form_->GameName;
    TotalsBox = form_->TotalsBox;
    UnTotal = form_->UnTotal;
    GrossTotal = form_->GrossTotal;
    PrizeTotal = form_->PrizeTotal;
    NetTotal = form_->NetTotal;
    DepTotal = form_->DepTotal;
    LSTotal = form_->LSTotal;
    Count = form_->Count;
    NextSiteBtn = form_->NextSiteBtn;
    PrintThisBtn = form_->PrintThisBtn;
    HistoryBtn = form_->HistoryBtn;
    CancelBtn = form_->CancelBtn;
    OnPrintNote = form_->OnPrintNote;
    SaveAsFundLoss = form_->SaveAsFundLoss;
    SaveAsDestroyed = form_->SaveAsDestroyed;
    B2NOTE = form_->B2NOTE;

    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(HistoryBtn, &QPushButton::clicked, this, [this] { HistoryBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // clicked fires for the user's clicks but not for setChecked, so code that sets one of these
    // boxes has to call its handler itself, as GetDeals does.
    connect(SaveAsFundLoss, &QCheckBox::clicked, this, [this] { SaveAsFundLossClick(); });
    connect(SaveAsDestroyed, &QCheckBox::clicked, this, [this] { SaveAsDestroyedClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { WayGridCellClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    // The buttons move the table, not the grid's selection, so the grid is synchronized
    // afterwards. No click signal follows such a move, so the handler that refreshes the game name
    // is called by hand. With WAYOUT closed a button does nothing.
    const auto nav = [this](void (dbf::Table::*move)()) {
        dbf::Table& t = dm_.WayOut;
        if (!t.active()) return;
        (t.*move)();
        WayGrid->syncToTable();
        WayGridCellClick();
    };
    connect(NavFirst, &QPushButton::clicked, this, [nav] { nav(&dbf::Table::first); });
    connect(NavPrior, &QPushButton::clicked, this, [nav] { nav(&dbf::Table::prior); });
    connect(NavNext, &QPushButton::clicked, this, [nav] { nav(&dbf::Table::next); });
    connect(NavLast, &QPushButton::clicked, this, [nav] { nav(&dbf::Table::last); });
    // A line edit has no double-click signal, so eventFilter catches the event for GameName.
    GameName->installEventFilter(this);
    FormCreate();
}

// Defined here and not in the header, because destroying form_ needs the complete Ui::SchedB2Frm,
// which the header only declares.
TSchedB2Frm::~TSchedB2Frm() = default;

void TSchedB2Frm::FormCreate() {
    applyBoldRule(this);
    // The "+/-" column reads GAME_COST, which in WAYOUT carries the long/short figure.
    ds_ = std::make_unique<ui::DataSource>(
        dm_.WayOut, std::vector<ui::ColumnInfo>{
                        gridColumn("MANF_FORM", " ID-Form/Part#"),
                        gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                        gridColumn("UNSOLD_TIC", "UnSold", "####0", Alignment::Center),
                        gridColumn("TAX_PRIZES", " Prizes", "####0.00", Alignment::Right),
                        gridColumn("DATE_CLOSE", "Date Closed", "", Alignment::Center),
                        gridColumn("AMOUNT_DEP", "Deposit", "####0.00", Alignment::Right),
                        gridColumn("GAME_COST", "+/-", "####0.00", Alignment::Right),
                    });
    WaySource = ds_.get();
    WayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    WayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WayGrid->setDataSource(ds_.get());
    keepPartWidths(WayGrid, {4, 9, 12, 8, 6, 10, 11}, 0);
    for (QLineEdit* e : {NowSite, ID, YearBox}) sizeToChars(e, 5);
    sizeToChars(MonthBox, 10);
    fitChars(NowName, 30);
    fitChars(GameName, 26);
    fitChars(B2NOTE, 16);
    for (QWidget* w : std::initializer_list<QWidget*>{NextSiteBtn, PrintThisBtn, HistoryBtn, CancelBtn})
        installNextFieldKeys(w);
    for (QWidget* w : std::initializer_list<QWidget*>{WayGrid, WayNav, GameName, GameNameLab, PrintThisBtn,
                                                      NextSiteBtn, OnPrintNote, SaveAsFundLoss, SaveAsDestroyed,
                                                      B2NOTE, IDLab, ID})
        keepPlace(w);
    // Nothing is listed until buildList or PrintAllSites has run the selection, so the list
    // controls start hidden.
    showListControls(false);
    showIf(NextSiteBtn, false);
}

// Returning true ends the event here, so the line edit does not also select a word of the game
// name.
bool TSchedB2Frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

bool TSchedB2Frm::listByInitials() const { return mUseID; }
bool TSchedB2Frm::saveAsCounts() const { return taxreturn::saveAsCounts(listByInitials(), mGameType); }

void TSchedB2Frm::clearHeadingMarks() { markReported_ = markDestroyed_ = false; }

// NextSiteBtn is left out on purpose: it depends on the all-sites choice, not on a list being
// there.
void TSchedB2Frm::showListControls(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{WayGrid, WayNav, GameName, GameNameLab, PrintThisBtn})
        showIf(w, shown);
}

void TSchedB2Frm::showTotals() {
    const B2Totals& t = result_.totals;
    for (auto [box, value] : {std::pair{UnTotal, t.unsold}, {GrossTotal, t.gross}, {PrizeTotal, t.prizes},
                              {NetTotal, t.net}, {DepTotal, t.deposits}, {LSTotal, t.longShort}})
        setTextOf(box, core::formatFixed(value, 2));
    setTextOf(Count, std::to_string(result_.count));
}

// Hands the window's fields to the selection and shows what comes back. The period, the site, the
// initials and the family flags must be set before the call; FormActivate and setSiteFromRecord do
// that.
void TSchedB2Frm::GetDeals() {
    B2SelectionInput in;
    in.thisMon1st = mThisMon1st;
    in.nextMon1st = mNextMon1st;
    in.testSite = mTestSite;
    in.useID = mUseID;
    in.id = mID;
    in.idLen = idLen_;
    in.gameType = mGameType;
    in.families = {mForAllPT, mForAllTB, mForAllWH, mForAllSB, mForAllRB,
                   mForSomePT, mForSomeTB, mForSomeWH, mForSomeSB, mForSomeRB};
    result_ = selectB2Deals(dm_, in);
    for (const std::string& m : result_.messages) msg(m);
    // The type of the last listed row replaces the chosen code, while the family flags stay as
    // activation set them. A list of all pull-tabs (code 1) whose last row is a fund loss leaves
    // 18 here, and the next site is still searched for every pull-tab. Initials marks, the heading
    // and the history use this new value.
    mGameType = result_.gameType;
    // When a list holds both types, the destroyed step runs second and its handler unchecks the
    // fund-loss box, so destroyed wins.
    if (result_.fundLoss) {
        SaveAsFundLoss->setChecked(true);
        SaveAsFundLossClick();
    }
    if (result_.destroyed) {
        SaveAsDestroyed->setChecked(true);
        SaveAsDestroyedClick();
    }
    setTextOf(GameName, result_.gameName);
    ds_->refresh();
    WayGrid->syncToTable();
    // The totals and the empty-list flag are updated only when the main window's mFromMain is set.
    // While printing, the flag stays down so that no empty-list message is raised from it.
    if (reg_.MainFrm && reg_.MainFrm->mFromMain) {
        showTotals();
        if (result_.empty() && !print_) emptyList_ = true;
    }
}

// Also sets mTestSite, the site GetDeals searches, so it must run after every move of SITEINFO and
// before the next selection. fromNextSite changes only the wording of the site type.
void TSchedB2Frm::setSiteFromRecord(bool fromNextSite) {
    dbf::Table& s = dm_.SiteInfo;
    setTextOf(NowSite, SITEINFO::SITE.get(s));
    setTextOf(NowName, SITEINFO::NAME.get(s));
    mTestSite = SITEINFO::SITE.get(s);
    setLabelCaption(SiteType,
                    siteTypeText(SITEINFO::BOOTH.get(s), SITEINFO::BAROP.get(s), SITEINFO::MACHINE.get(s), fromNextSite));
}

// Override cursors stack in Qt, so each one set needs exactly one restore, also when the selection
// throws. The cursor is restored before the message, so the user does not answer it under the wait
// cursor.
void TSchedB2Frm::buildList(bool tellEmpty) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        GetDeals();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    showListControls(true);
    if (tellEmpty && emptyList_) {
        emptyList_ = false;
        msg(kNoDeals);
    }
}

// Runs at each opening and again after an editor closes. Everything taken from the dialog is
// copied anew, which also undoes the game type GetDeals left in mGameType. The site comes from
// SITEINFO's current record, so a return from an editor stays on the site reached with the
// next-site button.
void TSchedB2Frm::FormActivate() {
    showIf(OnPrintNote, false);
    showIf(SaveAsFundLoss, false);
    showIf(SaveAsDestroyed, false);
    B2NOTE->clear();
    showIf(B2NOTE, false);
    printDialog_ = true;
    mFromB2 = false;
    reg_.dealDrillDowns.withdraw(session::DealList::SchedB2);
    emptyList_ = false;

    TSchedBFrm& d = *reg_.SchedBFrm;
    print_ = d.mPrint;
    checkPrint_ = d.mCheckPrint;
    useNames_ = d.mUseNames;
    allSites_ = d.mAllSites;
    progressive_ = d.ProgressBox->isChecked();
    printDate_ = d.PrintDateBox->isChecked();
    mTheOrg = d.mTheOrg;
    fedID_ = d.mFedID;
    mnTaxID_ = d.mMNtaxID;
    mGameType = d.mGameType;
    mPlayedIn = d.mPlayedIn;
    mID = d.mID;
    idLen_ = static_cast<std::uint16_t>(mID.empty() ? 1 : mID.size());
    mUseID = d.IDbox->isChecked();
    showIf(IDLab, mUseID);
    showIf(ID, mUseID);
    if (mUseID) {
        setTextOf(ID, mID);
        showIf(OnPrintNote, true);
        showIf(SaveAsFundLoss, true);
        showIf(SaveAsDestroyed, true);
        // The boxes' own state still holds: their note shows again with them.
        if (SaveAsFundLoss->isChecked()) SaveAsFundLossClick();
        else if (SaveAsDestroyed->isChecked()) SaveAsDestroyedClick();
    }
    mForMonths = d.monthsCount();
    month_ = d.month();
    year_ = d.year();
    setTextOf(MonthBox, core::Date::monthName(month_));
    setTextOf(YearBox, std::to_string(year_));

    setCaption(b2Caption(mPlayedIn, mGameType, progressive_, mForMonths, month_, year_));

    // The flags are worked out from the dialog's own code, before GetDeals can replace mGameType
    // with the type of a row.
    const B2Families f = familiesForGameType(mGameType);
    mForAllPT = f.allPT;
    mForAllTB = f.allTB;
    mForAllWH = f.allWH;
    mForAllSB = f.allSB;
    mForAllRB = f.allRB;
    mForSomePT = f.somePT;
    mForSomeTB = f.someTB;
    mForSomeWH = f.someWH;
    mForSomeSB = f.someSB;
    mForSomeRB = f.someRB;

    showIf(NextSiteBtn, allSites_ && !print_);

    // The second date is exclusive: three months from November 2015 run from 1 November 2015 up
    // to, but not including, 1 February 2016.
    const B2Period p = b2Period(month_, year_, mForMonths);
    mThisMon1st = p.thisMon1st;
    mNextMon1st = p.nextMon1st;
    mThisMonEnd = p.thisMonEnd;

    setSiteFromRecord(false);
    dm_.DealInfo.setIndexName("SERIAL_NUM");

    // Three ways on from here: show the list and wait for the user, print every site, or build one
    // site's list and print it at once.
    if (!print_) {
        buildList(d.mFromMain);
        return;
    }
    if (allSites_) {
        PrintAllSites();
        if (d.mFromMain) CancelBtn->setFocus();
        return;
    }
    buildList(false);
    PrintThisBtnClick();
}

// Hides the list controls again, so the next opening shows them only after its own list is built.
void TSchedB2Frm::FormClose() {
    dm_.FlagNote.close();
    showListControls(false);
    showIf(NextSiteBtn, false);
    mFromB2 = false;
    reg_.dealDrillDowns.withdraw(session::DealList::SchedB2);
}

// Moves off the current site before testing, and steps over sites that are not active. When none
// is left the window closes with mrOk. The message for an empty site tests the result itself,
// because emptyList_ is raised only under the main window's mFromMain.
void TSchedB2Frm::NextSiteBtnClick() {
    dbf::Table& s = dm_.SiteInfo;
    emptyList_ = false;
    bool found = false;
    if (s.active()) {
        for (s.next(); !s.eof(); s.next())
            if (SITEINFO::SITE_ACT.get(s)) {
                found = true;
                break;
            }
    }
    if (!found) {
        msg(kLastSite);
        setModalResult(mrOk);
        return;
    }
    setSiteFromRecord(true);
    buildList(false);
    if (result_.empty()) {
        emptyList_ = false;
        msg(kNoDeals);
    }
}

// Looks the game up afresh for WAYOUT's current row, which also moves GAMEINFO to it. With no
// current row, or a game not on file, the fixed text is shown instead of a stale name.
void TSchedB2Frm::showCurrentGame() {
    dbf::Table& w = dm_.WayOut;
    std::string name = kNoGameInfoFound;
    if (onRow(w)) {
        if (const auto game = locateGame(dm_.GameInfo, WAYOUT::MANF_FORM.get(w))) name = core::upperCase(game->GAME_NAME);
    }
    setTextOf(GameName, name);
}

void TSchedB2Frm::WayGridCellClick() { showCurrentGame(); }

void TSchedB2Frm::WayGridDblClick() {
    dbf::Table& w = dm_.WayOut;
    if (!onRow(w) || !reg_.EditDealFrm) return;
    // The serial and form are copied first, because the activation after the editor empties and
    // refills WAYOUT. That activation also resets mFromB2.
    mForSerial = WAYOUT::SERIAL_NUM.get(w);
    mForForm = WAYOUT::MANF_FORM.get(w);
    mFromB2 = true;
    openDealEditor(reg_, {session::DealList::SchedB2, mForSerial, mForForm});
    FormActivate();
}

void TSchedB2Frm::GameNameDblClick() {
    dbf::Table& w = dm_.WayOut;
    if (!onRow(w) || !reg_.EditGameFrm) return;
    // The lookup does more than test: it puts GAMEINFO on the row's game before the editor opens.
    // Without a match the editor is not opened.
    if (!locateGame(dm_.GameInfo, WAYOUT::MANF_FORM.get(w))) {
        msg(missingGameMessage(WAYOUT::SERIAL_NUM.get(w)));
        return;
    }
    reg_.EditGameFrm->ShowModal();
    FormActivate();
}

void TSchedB2Frm::HistoryBtnClick() {
    dbf::Table& w = dm_.WayOut;
    if (!onRow(w) || !reg_.ViewGameFrm) return;
    // The statistics read the GAMEINFO record they are positioned on: the row's own game.
    if (!locateGame(dm_.GameInfo, WAYOUT::MANF_FORM.get(w))) {
        msg(missingGameMessage(WAYOUT::SERIAL_NUM.get(w)));
        return;
    }
    TViewGameFrm& games = *reg_.ViewGameFrm;
    // The form key and family index are set before ReportGame runs, and the name is taken from the
    // box on screen afterwards.
    games.mFORM = core::upperCase(WAYOUT::MANF_FORM.get(w));
    games.mViewGameType = historyFamilyIndex(mGameType);
    games.ReportGame();
    games.mNAME = textOf(GameName);
    if (reg_.RptDisplayFrm) reg_.RptDisplayFrm->ShowModal();
}

// The two boxes exclude each other. Unchecking the other one by setChecked does not run its
// handler, which would wipe the note just written, so its mark is cleared here as well. The note's
// text is set even when it stays hidden; it is visible only for a list by initials.
void TSchedB2Frm::SaveAsFundLossClick() {
    if (SaveAsFundLoss->isChecked()) {
        SaveAsDestroyed->setChecked(false);
        setTextOf(B2NOTE, "Fund Loss Report");
        showIf(B2NOTE, listByInitials());
        markReported_ = true;
        markDestroyed_ = false;
        return;
    }
    B2NOTE->clear();
    showIf(B2NOTE, false);
    markReported_ = false;
}

// The mirror of SaveAsFundLossClick. Unchecking needs to clear only its own mark, since checking
// had already cleared the other.
void TSchedB2Frm::SaveAsDestroyedClick() {
    if (SaveAsDestroyed->isChecked()) {
        SaveAsFundLoss->setChecked(false);
        setTextOf(B2NOTE, "Destroyed/DOR");
        showIf(B2NOTE, listByInitials());
        markDestroyed_ = true;
        markReported_ = false;
        return;
    }
    B2NOTE->clear();
    showIf(B2NOTE, false);
    markDestroyed_ = false;
}

void TSchedB2Frm::CancelBtnClick() { setModalResult(mrCancel); }
