/*
 * Fills the work table WAYOUT with one site's open deals that have a deposit, shows them in a grid
 * with totals, and prints them. The site comes from the record SITEINFO stands on, so whoever
 * opens the window must position that table first. Activation, the next-site button and the return
 * from the deal editor all end in the same pair of calls: takeCurrentSite() reads the site, then
 * GetDeals() rebuilds the rows and totals. Printing reads the rows back from WAYOUT and takes the
 * totals GetDeals() kept, so paper and screen show the same listing.
 */
#include "activity/UpOpenDep2Frm.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "activity/OpenDepositList.h"
#include "activity/UpOpenDepFrm.h"
#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealLists.h"
#include "inventory/EditDealFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpOpenDep2Frm.h"

using namespace ui;
using activity::OpenDepositList;
using core::Amount;

namespace {

namespace SITEINFO = data::SITEINFO;

std::string money(Amount a) { return core::formatFixed(a); }

// Printed four line heights below the page bottom, by PrintLines() ahead of a page break and by
// PrintSum() on the last page.
constexpr const char* kRevision = "Qvd  07/01";

}  // namespace

TUpOpenDep2Frm::TUpOpenDep2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpOpenDep2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    WayGrid = form_->WayGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    NowSite = form_->NowSite;
    NowName = form_->NowName;
    RptDate = form_->RptDate;
    GameName = form_->GameName;
    Count = form_->Count;
    PrizeTotal = form_->PrizeTotal;
    DepTotal = form_->DepTotal;
    NextSiteBtn = form_->NextSiteBtn;
    PrintThisBtn = form_->PrintThisBtn;
    CancelBtn = form_->CancelBtn;
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this] { WayGridCellClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this] { WayGridDblClick(); });
    FormCreate();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types to
// delete them.
TUpOpenDep2Frm::~TUpOpenDep2Frm() = default;

void TUpOpenDep2Frm::FormCreate() {
    applyBoldRule(this);
    // The form owns the data source and the grid gets a plain pointer to it, so ds_ has to exist
    // before setDataSource().
    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("MANF_FORM", "Mfg-Form/Part#"),
                                            gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                                            gridColumn("DATE_OPEN", "Date Opened", "", Alignment::Center),
                                            gridColumn("TAX_PRIZES", "Prizes", "####0.00", Alignment::Right),
                                            gridColumn("AMOUNT_DEP", "Deposit", "####0.00", Alignment::Right)});
    WayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    WayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WayGrid->setDataSource(ds_.get());
    setupNavigator(NavFirst, NavPrior, NavNext, NavLast, WayGrid);
    for (QPushButton* b : {NavFirst, NavPrior, NavNext, NavLast})
        connect(b, &QPushButton::clicked, this, [this] { WayNavClick(); });
    // A quarter, an eighth, a sixth, an eighth and an eighth of the grid's width.
    keepPartWidths(WayGrid, {4, 8, 6, 8, 8}, 0);
    sizeToChars(NowSite, 4);
    fitChars(NowName, 30);
    fitChars(GameName, 30);
    sizeToChars(Count, 6);
    for (QLineEdit* e : {PrizeTotal, DepTotal}) sizeToChars(e, 12);
    RptDate->setMaximumWidth(editWidthFor(RptDate, 12) + 24);
    keepPlace(NextSiteBtn);
    for (QPushButton* b : {NextSiteBtn, PrintThisBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

// ---- the site listed ----

void TUpOpenDep2Frm::FormActivate() {
    // The launcher's choices are copied at each activation. takeCurrentSite() below then sets
    // mTestSite again from the current SITEINFO record, so it is the table position the launcher
    // left that decides which site is listed.
    if (const TUpOpenDepFrm* launcher = reg_.UpOpenDepFrm) {
        mTestSite = launcher->mTestSite;
        theOrg_ = launcher->mTheOrg;
        allSites_ = launcher->mAllSites;
    }
    takeCurrentSite();
    setPickerDate(RptDate, OpenDepositList::reportDate(core::Date::today()));
    showIf(NextSiteBtn, allSites_);
    GetDeals();
}

// With SITEINFO closed or empty, both fields and mTestSite become empty. Otherwise mTestSite is
// read back from the field, so the number shown and the number searched for agree.
void TUpOpenDep2Frm::takeCurrentSite() {
    dbf::Table& sites = dm_.SiteInfo;
    const bool on = sites.active() && !sites.isEmpty();
    setTextOf(NowSite, on ? SITEINFO::SITE.get(sites) : std::string());
    setTextOf(NowName, on ? SITEINFO::NAME.get(sites) : std::string());
    mTestSite = textOf(NowSite);
}

void TUpOpenDep2Frm::FormClose() {
    dm_.DealInfo.setFiltered(false);
    mFromUpOpen = false;
}

// Rebuilds WAYOUT from scratch: the old rows are removed before the new ones are appended, so
// listing the same site twice does not double them. The totals come from the listing and are kept
// in prizes_ and deposits_ for PrintSum().
void TUpOpenDep2Frm::GetDeals() {
    const activity::OpenDepositListing listing =
        OpenDepositList::list(activity::openDealsAtSite(dm_, mTestSite));
    dbf::Table& way = dm_.WayOut;
    way.close();
    way.setFiltered(false);
    dm_.SafeOpenTable(way);
    way.emptyTable();
    for (const data::WayOutRecord& r : listing.rows) data::appendRecord(way, r);
    // The order is chosen before first(), so the current record is the top row of the sorted list,
    // and showCurrentGame() below shows that row's game.
    way.setIndexName("WAYFORM");
    way.first();
    prizes_ = listing.prizeTotal;
    deposits_ = listing.depositTotal;
    // A filter left on GAMEINFO could hide a game from the lookup in showCurrentGame().
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    ds_->refresh();
    WayGrid->syncToTable();
    showCurrentGame();
    setTextOf(DepTotal, money(deposits_));
    setTextOf(PrizeTotal, money(prizes_));
    setTextOf(Count, std::to_string(listing.count));
    // Comes after the fields are filled, so the person sees zero totals behind the message. The
    // window stays open and the next site can still be chosen.
    if (listing.rows.empty()) msg("NO OPEN DEALS WITH DEPOSITS WERE FOUND.\n\r\rCLICK 'OK' TO CONTINUE.");
}

// Works from the current record of WAYOUT, not from the grid's selection, so the table must
// already stand on the wanted row.
void TUpOpenDep2Frm::showCurrentGame() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty()) {
        GameName->clear();
        return;
    }
    const std::optional<data::GameInfoRecord> game =
        inventory::dealGame(dm_.GameInfo, data::WAYOUT::MANF_FORM.get(way));
    setTextOf(GameName, game ? game->GAME_NAME : std::string("No Game Info.Found"));
}

void TUpOpenDep2Frm::WayNavClick() { showCurrentGame(); }
void TUpOpenDep2Frm::WayGridCellClick() { showCurrentGame(); }

void TUpOpenDep2Frm::NextSiteBtnClick() {
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    // From the site listed now, whatever another window did to the table meanwhile.
    sites.findNearest(mTestSite);
    // Steps on only when the record found is the listed site itself. If that site is gone, the
    // search has landed on another record, which must be tested and not skipped. Example: with 002
    // listed, 003 inactive and 005 active, the step reaches 003 and the loop below moves on to
    // 005.
    if (!sites.eof() && SITEINFO::SITE.get(sites) == mTestSite) sites.next();
    while (!sites.eof() && !SITEINFO::SITE_ACT.get(sites)) sites.next();
    if (sites.eof()) {
        msg("THIS IS THE LAST ACTIVE SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
        Close();
        return;
    }
    setTextOf(Count, "0");
    setTextOf(DepTotal, "0.00");
    takeCurrentSite();
    GetDeals();
}

// DealDrillDown: the deal in the editor; afterwards the site is listed again, as at activation.
void TUpOpenDep2Frm::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty()) return;
    // The serial is copied out before the editor opens, so it no longer depends on where WAYOUT
    // stands.
    mForSerial = data::WAYOUT::SERIAL_NUM.get(way);
    {
        // The inner block limits the guard to the editor call, so the flag is not held while the
        // site is listed again.
        ui::FlagGuard open(mFromUpOpen);
        openDealEditor(reg_, {session::DealList::UpOpenDep2, mForSerial, ""});
    }
    // The editor may have left SITEINFO filtered, in another order or on another record.
    // takeCurrentSite() accepts whatever record is current, so the listed site has to be found
    // again first.
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.findNearest(mTestSite);
    takeCurrentSite();
    // Puts the computed report date back, replacing a date the person picked before the
    // double-click.
    setPickerDate(RptDate, OpenDepositList::reportDate(core::Date::today()));
    GetDeals();
}

void TUpOpenDep2Frm::CancelBtnClick() { Close(); }

// ---- the printed list ----

void TUpOpenDep2Frm::PrintThisBtnClick() {
    // Read before the frame runs, because PrintHeading() needs the organization's name and
    // licence. The rows and the site total are printed in one pass, so the total follows directly
    // after the last row.
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 5;
    layout.pageLines = 48;
    app::ReportPageFrame::run(
        reg_, layout,
        [this](app::ReportPageFrame& f) {
            PrintLines(f);
            PrintSum(f);
        },
        [this](app::ReportPageFrame& f) { PrintHeading(f); });
}

void TUpOpenDep2Frm::PrintHeading(app::ReportPageFrame& f) {
    const std::string title = "Open Deals with Deposits";
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(75, title);
    // The left edge of the right-aligned title: if column 75 lies at 750 and the title is 200
    // wide, this is 550. The licence and date lines start there too.
    titleX_ = f.x(75) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(titleX_, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    // The picked date changes this heading alone; GetDeals() does not use it to select deals.
    f.textAt(titleX_, "Not closed as of " + pickerDate(RptDate).toString());
    f.lines(1);
    f.text(0, "Site Name: " + textOf(NowName) + "  (" + textOf(NowSite) + ")");
    f.lines(2);
    f.text(8, "Game");
    f.text(21, "Deal");
    f.text(34, "Date");
    f.lines(1);
    f.text(8, "Name");
    f.text(21, "Serial #");
    f.text(34, "Opened");
    f.text(46, " Prizes ");
    f.text(57, " Profit");
    f.lines(1);
    f.rule(8, 62);
    f.down(f.L() / 2 - 4);
}

// Copies the rows into memory first and then returns WAYOUT to its bookmark, so printing does not
// move the person's place in the grid. A mark of -1 means the table was empty and there is no
// place to return to. With WAYOUT closed no rows are printed.
void TUpOpenDep2Frm::PrintLines(app::ReportPageFrame& f) {
    std::vector<data::WayOutRecord> rows;
    dbf::Table& way = dm_.WayOut;
    if (way.active()) {
        const dbf::Table::Bookmark mark = way.isEmpty() ? -1 : way.bookmark();
        for (way.first(); !way.eof(); way.next()) rows.push_back(data::WayOutRecord::read(way));
        if (mark >= 0) way.gotoBookmark(mark);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const data::WayOutRecord& r = rows[i];
        const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm_.GameInfo, r.MANF_FORM);
        f.text(8, game ? game->NICK_NAME : std::string("No Game"));
        f.textRight(30, r.SERIAL_NUM);
        f.text(32, r.DATE_OPEN.toString());
        f.textRight(52, money(r.TAX_PRIZES));
        f.textRight(63, money(r.AMOUNT_DEP));
        f.text(65, OpenDepositList::familyText(r.GAME_TYPE));
        // The gross goes one line lower, then the position moves back up, so a paddle row takes
        // the same two lines as the others. Prizes of 300.00 and a deposit of 100.00 give a gross
        // of 400.00.
        if (OpenDepositList::isPaddle(r.GAME_TYPE)) {
            f.lines(1);
            f.text(65, "Gross  $ " + money(r.TAX_PRIZES + r.AMOUNT_DEP));
            f.lines(-1);
        }
        f.lines(2);
        // No page break after the last row, so the site total stays on the page with it: with
        // three rows, i = 2 gives 3 < 3, which is false.
        if (f.pastBottom() && i + 1 < rows.size()) {
            // The position is saved around the footer, so newPage() starts from where the rows
            // ended.
            const int y = f.y();
            f.setY(f.bottom() + 4 * f.L());
            f.text(0, kRevision);
            f.setY(y);
            f.newPage();
        }
    }
}

// Uses the same right edges, 52 and 63, as the prize and deposit columns of the rows. It also
// prints the last page's footer, which PrintLines() leaves out.
void TUpOpenDep2Frm::PrintSum(app::ReportPageFrame& f) {
    f.text(33, "Site Total");
    f.textRight(52, money(prizes_));
    f.textRight(63, money(deposits_));
    f.setY(f.bottom() + 4 * f.L());
    f.text(0, kRevision);
}
