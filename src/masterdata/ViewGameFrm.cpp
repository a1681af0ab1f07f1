/*
 * Lists the games of one family and price class in a chosen order, and starts the editor or a
 * statistics report for the current one. The three boxes feed applySelection, which sets index and
 * filter on the shared GAMEINFO table; the buttons then move that table's current record and the
 * grid follows it. ReportGame gathers the game and its deals, has the figures computed and keeps
 * them in the form's fields, from which statsFields rebuilds the result. Because the tables are
 * shared with other windows, FormClose has to undo the filter and the index order.
 */
#include "masterdata/ViewGameFrm.h"

#include <QComboBox>
#include <QPushButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/RptDisplayFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ViewGameFrm.h"

using namespace masterdata;
using namespace ui;

namespace {
// How many records the Up and Down buttons move at a time.
constexpr int kPageRows = 11;
}

TViewGameFrm::TViewGameFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ViewGameFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    GameBox = form_->GameBox;
    PriceBox = form_->PriceBox;
    ListBox = form_->ListBox;
    DBGrid = form_->DBGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    EditBtn = form_->EditBtn;
    ReportBtn = form_->ReportBtn;
    ExitBtn = form_->ExitBtn;
    // activated is emitted only when the person picks an entry, so the setCurrentIndex call in
    // FormActivate does not run the selection a second time.
    connect(GameBox, qOverload<int>(&QComboBox::activated), this, [this](int) { GameBoxClick(); });
    connect(ListBox, qOverload<int>(&QComboBox::activated), this, [this](int) { GameBoxClick(); });
    connect(PriceBox, qOverload<int>(&QComboBox::activated), this, [this](int) { PriceBoxClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(ReportBtn, &QPushButton::clicked, this, [this] { DisplayReport(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    // The navigation buttons move the table itself and then let afterMove bring the grid along.
    // They leave mFORM and mNAME alone, which is why DisplayReport reads the two again.
    connect(NavFirst, &QPushButton::clicked, this, [this] {
        if (dm_.GameInfo.active()) {
            dm_.GameInfo.first();
            afterMove();
        }
    });
    connect(NavPrior, &QPushButton::clicked, this, [this] {
        if (dm_.GameInfo.active()) {
            dm_.GameInfo.prior();
            afterMove();
        }
    });
    connect(NavNext, &QPushButton::clicked, this, [this] {
        if (dm_.GameInfo.active()) {
            dm_.GameInfo.next();
            afterMove();
        }
    });
    connect(NavLast, &QPushButton::clicked, this, [this] {
        if (dm_.GameInfo.active()) {
            dm_.GameInfo.last();
            afterMove();
        }
    });
    connect(DBGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGridCellClick(); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DBGridDblClick(); });
    FormCreate();
}

// Placed here because destroying the unique_ptr members needs types the header does not have to
// define.
TViewGameFrm::~TViewGameFrm() = default;

void TViewGameFrm::FormCreate() {
    applyBoldRule(this);
    // The entries go in by index because applySelection passes the box's index straight to
    // gameListFilter. Each index below kFamilyCount must name a family, as the result is
    // dereferenced without a test.
    for (int i = 0; i < kFamilyCount; ++i) GameBox->addItem(QString::fromStdString(gameListItem(*familyFromIndex(i))));
    // Entry i stands for the PriceClass of value i, and applySelection casts the index back, so
    // the order here must stay that of the enum.
    for (int i = 0; i < kPriceClassCount; ++i)
        PriceBox->addItem(QString::fromStdString(priceClassItem(static_cast<PriceClass>(i))));
    // The order matters: applySelection takes entry 1 as the manufacturer order and everything
    // else as the name order.
    ListBox->addItem(QStringLiteral("Game Name"));
    ListBox->addItem(QStringLiteral("Manufacturer"));

    ds_ = std::make_unique<ui::DataSource>(dm_.GameInfo, std::vector<ui::ColumnInfo>{
                                                             gridColumn("GAME_NAME", "Game Name"),
                                                             gridColumn("PRICE_PLAY", "Per Play", "###0.00"),
                                                             gridColumn("PLAYS_DEAL", "Plays", "####0"),
                                                             gridColumn("STD_NET", "Std. Net", "###0.00"),
                                                             gridColumn("MANF_FORM", " ID Form/Part#"),
                                                             gridColumn("LAST_BUY", "Last Buy"),
                                                         });
    DBGrid->setDataSource(ds_.get());
    // Column widths as parts of the grid's width: 1/4, 1/10, 1/11, 1/9, 1/5, 1/6; the rest to the game name.
    keepPartWidths(DBGrid, {4, 10, 11, 9, 5, 6}, 0);
    for (QPushButton* b : {UpBtn, DownBtn, EditBtn, ReportBtn, ExitBtn}) installNextFieldKeys(b);
}

// The table is opened before applySelection, which returns without doing anything on a closed one.
// The price class goes back to One at each activation, while the family and the order stay as last
// chosen. If the list comes out empty, mFORM and mNAME keep their earlier values.
void TViewGameFrm::FormActivate() {
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    PriceBox->setCurrentIndex(static_cast<int>(PriceClass::One));
    applySelection();
    dbf::Table& t = dm_.GameInfo;
    if (!t.isEmpty()) {
        mFORM = data::GAMEINFO::MANF_FORM.get(t);
        mNAME = data::GAMEINFO::GAME_NAME.get(t);
    }
    DBGrid->setFocus();
}

// Rebuilds the list from the three boxes. Index and filter are set before first(), so that the
// table stands on the first matching game in the new order; only then are the data source and the
// grid brought up to date.
void TViewGameFrm::applySelection() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active()) return;
    t.setIndexName(ListBox->currentIndex() == 1 ? "MANF_FORM" : "Game_Name");
    t.setFilter(gameListFilter(GameBox->currentIndex(), static_cast<PriceClass>(PriceBox->currentIndex())));
    t.setFiltered(true);
    t.first();
    ds_->refresh();
    DBGrid->syncToTable();
    // Remembered for ReportGame, which passes it on as the family index of the statistics.
    mViewGameType = GameBox->currentIndex();
    if (t.isEmpty()) msg("NO GAMES OF THIS TYPE WERE FOUND.");
}

void TViewGameFrm::PriceBoxClick() { applySelection(); }
void TViewGameFrm::GameBoxClick() { applySelection(); }

// Enough after a plain move, where the set of rows is unchanged; applySelection and EditBtnClick,
// where it may change, use refresh instead.
void TViewGameFrm::afterMove() {
    ds_->syncCurrent();
    DBGrid->syncToTable();
}

void TViewGameFrm::UpBtnClick() {
    if (!dm_.GameInfo.active()) return;
    dm_.GameInfo.moveBy(-kPageRows);
    afterMove();
}

void TViewGameFrm::DownBtnClick() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active()) return;
    t.moveBy(kPageRows);  // stops at the last game
    afterMove();
}

// Notes the clicked game for a later report; on a closed or empty table the earlier one is kept.
void TViewGameFrm::DBGridCellClick() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active() || t.isEmpty()) return;
    mFORM = data::GAMEINFO::MANF_FORM.get(t);
    mNAME = data::GAMEINFO::GAME_NAME.get(t);
}

void TViewGameFrm::EditBtnClick() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active() || t.isEmpty()) {
        msg("NO GAME AVAILABLE TO EDIT.");
        return;
    }
    if (!reg_.EditGameFrm) return;
    reg_.EditGameFrm->ShowModal();
    // The editor works while this list is open, so the rows are read again when it returns.
    ds_->refresh();
    DBGrid->syncToTable();
}

void TViewGameFrm::ExitBtnClick() {
    dbf::Table& t = dm_.GameInfo;
    // Taken before the form closes, because FormClose closes the table. With no game to choose the
    // result is an empty string.
    mNewForm = t.active() && !t.isEmpty() ? data::GAMEINFO::MANF_FORM.get(t) : std::string();
    setModalResult(ui::mrOk);
}

void TViewGameFrm::DBGridDblClick() {
    if (reg_.MainFrm && reg_.MainFrm->mFromMain) {
        EditBtnClick();
    } else {
        ExitBtnClick();
    }
}

void TViewGameFrm::FormClose() {
    // ReportGame opens DEALINFO and does not close it after reading, so it is closed here together
    // with the game table.
    for (dbf::Table* t : {&dm_.GameInfo, &dm_.DealInfo}) {
        t->setFiltered(false);
        t->close();
    }
    // The other windows find games by key: leave GAMEINFO in key order with no filter text.
    dm_.GameInfo.setFilter("");
    dm_.GameInfo.setIndexName("MANF_FORM");
}

// Works in three steps: collect the input from the current game and its deals, compute the
// statistics, and copy them into the fields. The caller sets mFORM first, as DisplayReport does,
// because it is handed to dm_ before the deals are read.
void TViewGameFrm::ReportGame() {
    GameStatsInput in;
    in.familyIndex = mViewGameType;
    in.today = core::Date::today();
    dbf::Table& g = dm_.GameInfo;
    // Without a current game the price and prize inputs simply keep the defaults of
    // GameStatsInput.
    if (g.active() && !g.isEmpty()) {
        const auto game = data::GameInfoRecord::read(g);
        in.playsDeal = game.PLAYS_DEAL;
        in.pricePlay = game.PRICE_PLAY;
        in.stdNet = game.STD_NET;
        in.stdPrizes = game.STD_PRIZES;
    }
    // Only the copy given to dm_ is in capitals; the form's own mFORM stays as it was read.
    dm_.mFORM = core::upperCase(mFORM);
    dm_.mTestType = 12;
    dbf::Table& d = dm_.DealInfo;
    try {
        // Closed first in case an earlier report left it open, so that index and filter are in
        // place before the table is opened and walked again.
        d.close();
        // The walk is in serial order: the last deal met is the latest serial.
        d.setIndexName("SERIAL_NUM");
        d.setFiltered(true);
        dm_.SafeOpenTable(d);
        in.deals = readStatsDeals(d);
    } catch (const dbf::Error& e) {
        // The statistics go on without deals: the person is told the file and the cause, and then that
        // none were found.
        tellError(e);
    }
    // back() on an empty vector is undefined, so the details of the latest deal are taken only
    // when there is one.
    if (!in.deals.empty()) {
        const GameStatsDeal& d = in.deals.back();
        mTestSerial = d.serial;
        mGameType = d.gameType;
        // Both end days count: a deal opened on the 1st and closed on the 10th gives 9 + 1 = 10
        // days, and one opened and closed on the same day gives 1. If either date is missing the
        // figure is 0.
        mDaysOpen = d.dateOpen.isEmpty() || d.dateClose.isEmpty() ? 0 : d.dateClose.daysSince(d.dateOpen) + 1;
        mUnsold = d.unsold;
        mPrizes = d.prizes;
        mProfit = d.profit;
    }
    const GameStatsResult r = computeGameStats(in);
    // statsFields copies the same members the other way, so a figure added here has to be added
    // there as well.
    mDealCount = r.dealCount;
    mSoonest = r.soonest;
    mLatest = r.latest;
    mLastSERIAL = r.lastSerial;
    mGameCost = r.gameCost;
    mDaysMin = r.daysMin;
    mDaysMax = r.daysMax;
    mAvgDaysOpen = r.avgDaysOpen;
    mUnsoldMin = r.unsoldMin;
    mUnsoldMax = r.unsoldMax;
    mAvgUnsold = r.avgUnsold;
    mPrizesMin = r.prizesMin;
    mPrizesMax = r.prizesMax;
    mAvgPrizes = r.avgPrizes;
    mProfitMin = r.profitMin;
    mProfitMax = r.profitMax;
    mAvgProfit = r.avgProfit;
    mIdealPlays = r.idealPlays;
    mPricePlay = r.pricePlay;
    mIdealPrizes = r.idealPrizes;
    mIdealProfit = r.idealProfit;
    mLastSale = r.lastSale;
}

// Rebuilds the result from the fields without touching a table, so it gives the figures of the
// last ReportGame run.
GameStatsResult TViewGameFrm::statsFields() const {
    GameStatsResult r;
    r.dealCount = mDealCount;
    r.soonest = mSoonest;
    r.latest = mLatest;
    r.lastSerial = mLastSERIAL;
    r.gameCost = mGameCost;
    r.daysMin = mDaysMin;
    r.daysMax = mDaysMax;
    r.avgDaysOpen = mAvgDaysOpen;
    r.unsoldMin = mUnsoldMin;
    r.unsoldMax = mUnsoldMax;
    r.avgUnsold = mAvgUnsold;
    r.prizesMin = mPrizesMin;
    r.prizesMax = mPrizesMax;
    r.avgPrizes = mAvgPrizes;
    r.profitMin = mProfitMin;
    r.profitMax = mProfitMax;
    r.avgProfit = mAvgProfit;
    r.idealPlays = mIdealPlays;
    r.pricePlay = mPricePlay;
    r.idealPrizes = mIdealPrizes;
    r.idealProfit = mIdealProfit;
    r.lastSale = mLastSale;
    return r;
}

// Reports on the record the table stands on now, not on the one last clicked. An empty list ends
// at once; with a closed table mFORM and mNAME stay as they are and the report goes on with them.
void TViewGameFrm::DisplayReport() {
    constexpr const char* kNoneFound = "NONE FOUND. DEALS PROBABLY ARCHIVED/REMOVED?\n\r\rCLICK 'OK' TO CONTINUE.";
    dbf::Table& g = dm_.GameInfo;
    if (g.active() && g.isEmpty()) {
        // No game is shown: nothing to report, and not the game reported last.
        mFORM.clear();
        mNAME.clear();
        msg(kNoneFound);
        return;
    }
    if (g.active()) {
        mFORM = data::GAMEINFO::MANF_FORM.get(g);
        mNAME = data::GAMEINFO::GAME_NAME.get(g);
    }
    ReportGame();
    // The report form opens only when there are deals to show. A failure to read the deals also
    // ends here, because ReportGame then computes with an empty list.
    if (mDealCount == 0) {
        msg(kNoneFound);
        return;
    }
    if (reg_.RptDisplayFrm) reg_.RptDisplayFrm->ShowModal();
}
