/*
 * Gathers the unassigned deals of one family on a day, shows them with totals and prints them. A
 * find takes the rows from dealsAtNoSite into rows_ and copies them to WAYOUT, whose current
 * record the grid and the game name share. The screen totals and the refusal to print an empty
 * list use rows_, while the report walks WAYOUT and sums again. Activation either sets today's
 * date or, once a deal has been opened, gathers again. Closing empties WAYOUT and restores the
 * filters and indexes that the gather changed.
 */
#include "inventory/NoSiteFrm.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InvoiceAudit.h"
#include "inventory/NoSiteDeals.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_NoSiteFrm.h"

using namespace ui;
using namespace inventory;

namespace {


// The checked item, the first when none is.
int itemOf(const QGroupBox* group) { return std::max(0, ui::checkedItem(group)); }

}  // namespace

// setupUi must run first, because the public pointers are copied from the widgets it creates. The
// list part starts hidden, and the window's own place and size are noted last, so that
// FormActivate can return to them.
TNoSiteFrm::TNoSiteFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::NoSiteFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DatePicker = form_->DatePicker;
    GameBox = form_->GameBox;
    ShowByBox = form_->ShowByBox;
    FindBtn = form_->FindBtn;
    CancelBtn = form_->CancelBtn;
    PrintBtn = form_->PrintBtn;
    WayGrid = form_->WayGrid;
    WayNav = form_->WayNav;
    GameName = form_->GameName;
    Count = form_->Count;
    Cost = form_->Cost;
    connect(FindBtn, &QPushButton::clicked, this, [this] { GetDealsBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { ShowGameName(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    connect(WayNav, &DBNavigator::clicked, this, [this] { ShowGameName(); });
    // FormCreate
    applyBoldRule(this);
    mFromDeals = false;
    installDateStepKeys(DatePicker);
    sizeToChars(GameName, 26);
    for (QLineEdit* e : {Count, Cost}) sizeToChars(e, 10);
    // The Received column reads DATE_SITE, which in these rows holds the invoice's date and not a
    // day at a site.
    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("MANF_FORM", " ID-Form/Part#"), gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                                            gridColumn("DIST_LIC", " Dist.Lic", "", Alignment::Center),
                                            gridColumn("INVOICE", " Invoice #", "", Alignment::Center),
                                            gridColumn("DATE_SITE", " Received", "", Alignment::Center),
                                            gridColumn("GAME_COST", " Cost", "####0.00", Alignment::Center)});
    WayGrid->setDataSource(ds_.get());
    WayNav->setGrid(WayGrid);
    for (QWidget* w : std::initializer_list<QWidget*>{FindBtn, CancelBtn, PrintBtn}) installNextFieldKeys(w);
    showList(false);
    // Moved by the main window's position at the command; this place and size are its own.
    if (reg_.MainFrm) mainPos_ = QPoint(reg_.MainFrm->mLeft, reg_.MainFrm->mTop);
    adjustSize();
    // The form's own position is an offset from the main window: a form at (40, 30) with the main
    // window at (100, 50) goes to (140, 80). Without a main window mainPos_ stays (0, 0) and the
    // form's position stands.
    ownPos_ = pos() + mainPos_;
    ownSize_ = size();
    move(ownPos_);
}

TNoSiteFrm::~TNoSiteFrm() = default;

// The number indexes noSiteFamilies() directly, so the buttons of "Game Type" must keep that
// vector's order: item 2 is "TipBoards".
int TNoSiteFrm::familyItem() const { return itemOf(GameBox); }

// The list and the find button exclude each other: a shown list hides FindBtn, and hiding the list
// brings it back.
void TNoSiteFrm::showList(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, WayGrid, WayNav, form_->GameLab, GameName,
                                                      form_->CountLab, Count, form_->CostLab, Cost})
        showIf(w, shown);
    showIf(FindBtn, !shown);
}

// mFromDeals decides between a new start and a return from the deal editor. A new start takes back
// the window's own place, size and today's date; a return keeps the chosen day and gathers at
// once.
void TNoSiteFrm::FormActivate() {
    if (!mFromDeals) {
        move(ownPos_);
        resize(ownSize_);
        setPickerDate(DatePicker, core::Date::today());
        return;
    }
    GetDealsBtnClick();
}

// The choices are locked first, so that they keep describing the list on screen. The family and
// the day are read once here, and asOf_ is kept for the report's heading.
bool TNoSiteFrm::gather() {
    for (QWidget* w : std::initializer_list<QWidget*>{GameBox, ShowByBox, DatePicker}) w->setEnabled(false);
    asOf_ = pickerDate(DatePicker);
    const NoSiteFamily& family = noSiteFamilies()[static_cast<std::size_t>(familyItem())];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the normal cursor back on every way out, also when a table raises an
    // error halfway.
    struct Restore {
        ~Restore() { normalCursor(); }
    } restore;
    // The filter must be off: an invoice it hid would count as missing, and a missing invoice
    // counts as invoiced on the null date, which would let its deal into the list.
    dm_.Inv_Info.setFiltered(false);
    dm_.Inv_Info.setIndexName("INVOICE");
    if (!dm_.Inv_Info.active()) dm_.SafeOpenTable(dm_.Inv_Info);
    dm_.DealInfo.setFiltered(false);
    if (!dm_.DealInfo.active()) dm_.SafeOpenTable(dm_.DealInfo);
    // The data module is also passed as the filter parameters: the call writes its mode and day
    // there before it turns the DEALINFO filter on.
    rows_ = dealsAtNoSite(dm_.DealInfo, dm_.Inv_Info, asOf_, family, dm_);
    // The work table holds the list, in invoice-date order or grouped by game.
    dbf::Table& way = dm_.WayOut;
    // WAYOUT is closed while its index is chosen, then emptied, since rows of an earlier gather
    // would otherwise stand beside the new ones. The rows arrive in serial order; the index alone
    // gives the order shown and printed.
    way.close();
    way.setIndexName(itemOf(ShowByBox) == 0 ? "WAYHERE" : "WAYFORM");
    dm_.SafeOpenTable(way);
    way.emptyTable();
    for (const data::WayOutRecord& r : rows_) data::appendRecord(way, r);
    way.first();
    // The table already stands on its first record; refreshing and syncing bring the grid to the
    // same row, which ShowGameName then reads.
    ds_->refresh();
    WayGrid->syncToTable();
    return !rows_.empty();
}

// An empty list ends here with a message and gives the family and the day back for another try.
// Otherwise the totals are filled in before the list is shown, and the game name comes last
// because it needs WAYOUT on a row.
void TNoSiteFrm::GetDealsBtnClick() {
    if (!gather()) {
        msg(kAllDealsOnSite);
        GameBox->setEnabled(true);
        DatePicker->setEnabled(true);
        CancelBtn->setFocus();
        return;
    }
    const NoSiteTotals t = noSiteTotals(rows_);
    setTextOf(Count, std::to_string(t.count));
    setTextOf(Cost, core::formatFixed(t.cost));
    showList(true);
    coverMainWindow();
    ShowGameName();
}

// The size is the larger of the two in each direction: a main window of 640 by 480 and a minimum
// hint of 700 by 450 give 700 by 480. Without a main window nothing moves.
void TNoSiteFrm::coverMainWindow() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(mainPos_);
    resize(main->size().expandedTo(minimumSizeHint()));
}

// Off a row the earlier text stays. The games are read again at each call, so a game changed in
// the deal editor shows its new name.
void TNoSiteFrm::ShowGameName() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) return;
    const GamesByKey games = gamesByKey(dm_.GameInfo);
    const data::GameInfoRecord* g = gameOf(games, data::WAYOUT::MANF_FORM.get(way));
    setTextOf(GameName, g ? g->GAME_NAME : "No Game Info.Found");
}

// The serial is copied out of WAYOUT before the editor opens, because the gather that follows
// empties that table. The flag is set first too, so an activation in between gathers again and
// does not reset the day.
void TNoSiteFrm::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) return;
    mForSerial = data::WAYOUT::SERIAL_NUM.get(way);
    mFromDeals = true;
    // The request is held while this window exists; the list is gathered again afterwards.
    openDealEditor(reg_, {session::DealList::NoSite, mForSerial, ""}, true);
    GetDealsBtnClick();
}

// Prints WAYOUT from its first record to its end and leaves it there; the caller moves it back.
// Positions across are columns, positions down are in the printer's units.
void TNoSiteFrm::printPages(app::ReportPageFrame& f, bool checkOff) {
    print::Printer& p = f.printer();
    const int line = f.L();
    const int foot = f.bottom();
    const GamesByKey games = gamesByKey(dm_.GameInfo);
    const std::string title = noSiteTitle(noSiteFamilies()[static_cast<std::size_t>(familyItem())].baseCode);
    const std::string organization = organizationName(dm_.SiteInfo);
    const auto heading = [&](app::ReportPageFrame& fr) {
        fr.text(0, fr.settings().heading);
        // The title ends at column 86 whatever its width, and the "As of" line below starts where
        // the title starts.
        const int titleX = fr.x(86) - p.textWidth(title);
        fr.textAt(titleX, title);
        fr.lines(1);
        fr.text(0, organization + ": " + reg_.MainFrm->mOrgLic);
        fr.textAt(titleX, "(Substitute LG846)       As of  " + asOf_.toString());
        fr.lines(2);
        for (const auto& [column, head] : {std::pair{0, "ID-Form/Part#"}, {18, "Game Name"}, {38, "($)"},
                                           {43, "Serial #"}, {58, "Cost"}, {65, "Received"}, {74, "Invoice  #"},
                                           {82, "Dist.Lic"}})
            fr.text(column, head);
        if (checkOff) fr.text(52, "ok?");
        fr.down(line - 1);
        for (const auto& [from, to] : {std::pair{0, 17}, {18, 40}, {43, 50}, {57, 62}, {64, 72}, {74, 81}, {82, 88}})
            fr.rule(from, to, 2);
        if (checkOff) fr.rule(52, 55, 2);
        fr.down(line * 3 / 2);
    };
    // The signature and the page foot are drawn at fixed heights and then restore y, so they can
    // be called at any point without moving the rows.
    const auto signature = [&] {
        if (!checkOff) return;
        const int y = f.y();
        f.setY(foot - 2 * line);
        f.text(0, "Signature _______________________________ Date ___________");
        f.setY(y);
    };
    const auto pageFoot = [&] {
        const int y = f.y();
        f.setY(foot);
        f.revisionMark("Qvd 9/99");
        f.text(80, "Page " + std::to_string(f.pageNumber()));
        f.setY(y);
    };
    // With check-off boxes the signature line stands two lines above the foot line: the rows end
    // above it, so no row is printed over by the signature.
    const int lastRowLimit = checkOff ? foot - 2 * line : foot;
    f.setHeadingBlock(heading);
    // The heading block is registered for the pages that follow and run by hand for the first one.
    heading(f);
    // count and cost run through the whole report, so each "Sub-Total" is cumulative: pages of
    // 300.00 and 200.00 show 300.00 and then 500.00. Only onPage starts again at each page, to
    // tell whether the open page holds a row.
    int count = 0;
    int onPage = 0;
    core::Amount cost;
    dbf::Table& way = dm_.WayOut;
    for (way.first(); !way.eof(); way.next()) {
        const data::WayOutRecord r = data::WayOutRecord::read(way);
        const data::GameInfoRecord* g = gameOf(games, r.MANF_FORM);
        f.text(0, r.MANF_FORM);
        f.text(18, g ? g->GAME_NAME : "No Game Info.Found");
        // The price comes from the game record, so it stays blank when the game is not on file.
        if (g) f.text(37, core::formatFixed(g->PRICE_PLAY));
        f.text(43, r.SERIAL_NUM);
        if (checkOff) f.text(52, "[   ]");
        f.text(58, core::formatFixed(r.GAME_COST));
        f.text(64, r.DATE_SITE.toString());
        f.text(74, r.INVOICE);
        f.text(83, r.DIST_LIC);
        ++count;
        ++onPage;
        cost += r.GAME_COST;
        f.lines(2);
        // Tested after a row is printed, so the row that reaches the limit still belongs to this
        // page. With the foot at 1000 and lines of 20, the limit is 1000, or 960 with check-off
        // boxes; the sub-total goes below the foot line, at 1040.
        if (f.y() >= lastRowLimit) {
            const int y = f.y();
            f.setY(foot + 2 * line);
            f.text(45, "Sub-Total:");
            f.text(58, core::formatFixed(cost));
            f.text(67, "Count:");
            f.text(74, std::to_string(count));
            f.setY(y);
            signature();
            pageFoot();
            f.newPage();
            onPage = 0;
        }
    }
    if (onPage > 0) {
        f.text(49, "Total:");
        f.text(58, core::formatFixed(cost));
        f.text(67, "Count:");
        f.text(74, std::to_string(count));
    } else {
        f.setY(foot - 2 * line);
        f.text(49, "Total:");
    }
    signature();
    pageFoot();
}

// Cancel ends the command, while No prints the same report without boxes and signature.
void TNoSiteFrm::PrintBtnClick() {
    const Answer boxes = msg("SHOULD WE INCLUDE CHECK-OFF BOXES IN THE REPORT?", MsgKind::Confirmation,
                             Buttons::YesNoCancel, " Print Inventory");
    if (boxes == Answer::Cancel) return;
    if (rows_.empty()) {
        msg(kAllDealsOnSite);
        return;
    }
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 55;  // the foot line
    // Told only when the pages were printed: a cancelled print dialog says nothing.
    app::ReportPageFrame::run(
        reg_, layout, [&](app::ReportPageFrame& f) { printPages(f, boxes == Answer::Yes); }, {},
        "INFORMATIONTO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
    // Printing runs the table to its end, so it goes back to the first row for the grid.
    dm_.WayOut.first();
    WayGrid->syncToTable();
}

void TNoSiteFrm::CancelBtnClick() { setModalResult(mrCancel); }

// Leaves the window ready for another opening: with the flag off, the next activation starts with
// today's date, and the pending editor request is withdrawn.
void TNoSiteFrm::FormClose() {
    mFromDeals = false;
    reg_.dealDrillDowns.withdraw(session::DealList::NoSite);
    showList(false);
    for (QWidget* w : std::initializer_list<QWidget*>{GameBox, ShowByBox, DatePicker}) w->setEnabled(true);
    dm_.FlagNote.close();
    dbf::Table& way = dm_.WayOut;
    // WAYOUT is closed and opened again so that it can be emptied whether or not a gather had
    // opened it.
    way.close();
    dm_.SafeOpenTable(way);
    way.emptyTable();
    way.close();
    // dealsAtNoSite leaves the DEALINFO filter on, so it is turned off here before other users
    // open the table.
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Inv_Info.setFiltered(false);
    dm_.Inv_Info.close();
    // The gather looked invoices up by "INVOICE"; the index is set back once the table is closed.
    dm_.Inv_Info.setIndexName("INV_DATE");
    dm_.DealInfo.setIndexName("SERIAL_NUM");
}
