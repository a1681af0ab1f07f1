/*
 * Carries an inventory listing from its options to the screen or the printer. StartBtnClick fixes
 * the options in members and picks the site, GetInventory gathers that site's rows from taken_ and
 * writes them to WAYOUT, and PrintSite reads them back from there. A site must therefore be
 * selected before GetInventory, and GetInventory must run before DisplaySite or PrintSite. The
 * deals in taken_ serve one site after another and are dropped once an editor has been open or a
 * run starts or ends. The flag options_ decides whether Cancel closes the window or returns to the
 * options.
 */
#include "invreports/InventoryListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/EntryFields.h"
#include "inventory/EditDealFrm.h"
#include "invreports/DealListReport.h"
#include "invreports/InventoryFamily.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace ui;
namespace SI = data::SITEINFO;
namespace WO = data::WAYOUT;

namespace invreports {

namespace {

constexpr const char* kMsgSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgAllPrinted = "PRINTER INFORMATION, FOR ALL SITES, COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

InventoryListWindow::InventoryListWindow(session::Registry& reg, QWidget* parent, DealListMember member,
                                         session::DealList dealList, Texts texts)
    : ui::Form(reg.host, parent), reg_(reg), dm_(*reg.dmForm), member_(member), dealList_(dealList), texts_(texts) {}

InventoryListWindow::~InventoryListWindow() = default;

void InventoryListWindow::connectControls(std::vector<ColumnInfo> columns,
                                          std::initializer_list<QGroupBox*> focusStartGroups) {
    // GetInventory and StayOpen dereference ds_, so this wiring has to be done before either can
    // run. The control pointers must already be set by takeControls.
    ds_ = std::make_unique<DataSource>(dm_.WayOut, std::move(columns));
    WayGrid->setDataSource(ds_.get());
    WayNav->setGrid(WayGrid);

    // Qt emits clicked for the user's click but not for setChecked, so code that checks one of
    // these buttons has to update the site fields itself, as resetOptions and SiteBtnClick do.
    for (QRadioButton* b : {AllSitesItem, OneSiteItem})
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QGroupBox* g : focusStartGroups)
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { StartBtn->setFocus(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { WayGridCellClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    connect(WayNav, &DBNavigator::clicked, this, [this] { showRowGame(); });
    // QLineEdit has no double-click signal, so eventFilter catches the event instead.
    GameName->installEventFilter(this);
}

std::string InventoryListWindow::organizationLicence() const {
    return reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
}

void InventoryListWindow::formCreateCommon() {
    applyBoldRule(this);
    options_ = false;
    mFromSite = false;
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    keepPlace(Site);
    keepPlace(SiteBtn);
    sizeToChars(NowSite, 4);
    sizeToChars(NowName, 30);
    sizeToChars(GameName, 26);
}

void InventoryListWindow::resetOptions() {
    AllSitesItem->setChecked(true);
    Site->hide();
    SiteBtn->hide();
    setTextOf(Site, "000");
    checkItem(GameTypeBox, 0);
    checkItem(ListByBox, 0);
    PrintBox->setChecked(false);
    print_ = false;
    NowSite->hide();
    NowName->hide();
    NextSiteBtn->hide();
    StartBtn->show();
    DatePicker->setFocus();
}

int InventoryListWindow::familyCode() const {
    // The checked position is the index into inventoryFamilies(), so the box must list the
    // families in the same order: position 3 gives code 50 and position 4 gives 40. A negative
    // position falls back to the first family.
    return inventoryFamilies()[static_cast<std::size_t>(std::max(0, checkedItem(GameTypeBox)))].code;
}

void InventoryListWindow::showResult(bool shown) {
    for (QWidget* w : resultWidgets_) showIf(w, shown);
}

void InventoryListWindow::ForSiteBoxClick() {
    const bool one = OneSiteItem->isChecked();
    Site->setVisible(one);
    SiteBtn->setVisible(one);
    (one ? static_cast<QWidget*>(Site) : StartBtn)->setFocus();
}

void InventoryListWindow::SiteExit() { setTextOf(Site, finance::completedSite(textOf(Site))); }

void InventoryListWindow::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string answer = picker->mTheSite;
        // An empty answer leaves the typed site as it was.
        if (!answer.empty()) {
            setTextOf(Site, answer);
            if (pickerAllSites_ && answer == "000") {
                AllSitesItem->setChecked(true);
                ForSiteBoxClick();
            }
        }
    }
    StartBtn->setFocus();
}

std::vector<ReportSite> InventoryListWindow::readSites() {
    ReportSites sites = openReportSites(dm_);
    // The name is kept as a side effect, for fillListing to put in the heading; a one-site run
    // calls readSites for this too.
    orgName_ = sites.orgName;
    return std::move(sites.active);
}

// The index is not checked here: callers make sure that sites_ is not empty and that the index
// lies inside it.
void InventoryListWindow::selectSite(std::size_t index) {
    siteIndex_ = index;
    site_ = sites_[index].site;
    siteName_ = sites_[index].name;
}

void InventoryListWindow::StartBtnClick() {
    flags_.askDialog = true;
    // The site number is completed before it is compared with "000" below, and before it is used
    // as the search key in a one-site run.
    SiteExit();
    family_ = familyCode();
    allSites_ = AllSitesItem->isChecked() || textOf(Site) == "000";
    print_ = PrintBox->isChecked();
    takeOptions();
    if (!print_) {
        options_ = false;
        coverMainWindow();
    }
    for (QWidget* w : optionControls_) w->setEnabled(false);
    for (QWidget* w : hiddenInRun_) w->hide();
    // Every run starts out stopping at each site; only the answer No in printEverySite clears
    // this.
    flags_.stop = true;
    flags_.accepted = false;
    // A new run reads the deals afresh, even for the same date as the last one.
    taken_.reset();
    const std::vector<ReportSite> active = readSites();
    if (allSites_) {
        if (active.empty()) {
            // The option controls are still locked at this point. With options_ false, Cancel goes
            // through StayOpen, which unlocks them, instead of closing the window.
            options_ = false;
            msg(texts_.noActive);
            return;
        }
        sites_ = active;
        selectSite(0);
        if (print_) {
            options_ = false;
            const std::optional<bool> printedAny =
                printEverySite(reg_, *this, member_, job_, flags_, sites_.size(), [&](std::size_t i) {
                    // The order matters: GetInventory gathers for the site_ set by selectSite, and
                    // PrintSite prints whatever rows WAYOUT holds at that moment.
                    selectSite(i);
                    GetInventory();
                    return PrintSite();
                });
            // No value means that the question about stopping was answered with Cancel, so no site
            // was gathered. The window stays in its run state until Cancel brings the options
            // back.
            if (!printedAny) return;
            // Said only when a site reached the printer: every dialog cancelled prints nothing.
            if (*printedAny) msg(kMsgAllPrinted);
            afterEverySitePrinted();
            CancelBtnClick();
            return;
        }
        StartBtn->hide();
        NextSiteBtn->show();
        GetInventory();
        DisplaySite();
        return;
    }
    // One site: any site on file is found by its number, active or not.
    site_ = textOf(Site);
    sites_.clear();
    // The search relies on readSites above, which left SITEINFO open, unfiltered and indexed by
    // site.
    if (dm_.SiteInfo.locate(SI::SITE.name, site_)) {
        siteName_ = SI::NAME.get(dm_.SiteInfo);
    } else {
        // The hook is asked before the message appears, but the message is shown whichever way it
        // answers.
        const bool goOn = goOnWithoutSite();
        msg(kMsgSiteNotFound);
        if (!goOn) return;
    }
    StartBtn->hide();
    GetInventory();
    if (print_) {
        options_ = false;
        if (printRun([this] { return PrintSite(); })) msg(texts_.onePrinted);
        CancelBtnClick();
        return;
    }
    DisplaySite();
}

void InventoryListWindow::GetInventory() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives the normal cursor back on every way out, including an exception from a
    // table or from gather.
    struct Restore {
        ~Restore() { normalCursor(); }
    } restore;
    setTextOf(NowSite, site_);
    setTextOf(NowName, siteName_);
    showIf(NowSite, !print_);
    showIf(NowName, !print_);
    dbf::Table& deals = dm_.DealInfo;
    // A filter left on DEALINFO would hide deals from the read below.
    deals.setFiltered(false);
    dm_.SafeOpenTable(deals);
    // The deals are read once and reused while the first day stays the same: a run over 12 sites
    // reads them for the first site and only gathers for the other 11.
    if (!taken_ || taken_->since() != takenSince()) taken_.emplace(dm_, takenSince());
    const std::vector<data::WayOutRecord> rows = gather(*taken_);
    fillWorkTable(dm_, rows, ByGame->isChecked(), *ds_, WayGrid);
}

void InventoryListWindow::showRowGame() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) return;
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    const std::string key = core::upperCase(WO::MANF_FORM.get(way));
    const bool found = games.locate(data::GAMEINFO::MANF_FORM.name, key, {.caseInsensitive = true});
    // A null tells the listing that the form is not on file, so that it can replace the game shown
    // for the previous row.
    showGame(found ? &games : nullptr);
}

void InventoryListWindow::WayGridCellClick() { showRowGame(); }

void InventoryListWindow::NextSiteBtnClick() {
    // This comes first, while the members still describe the site being left.
    leaveSite();
    if (sites_.empty()) sites_ = readSites();
    if (sites_.empty()) return;
    // After the last site the run starts over: with three sites, index 2 is followed by 0.
    selectSite(siteIndex_ + 1 < sites_.size() ? siteIndex_ + 1 : 0);
    GetInventory();
    if (print_) {
        printNextSite();
        return;
    }
    DisplaySite();
}

void InventoryListWindow::printNextSite() {
    printRun([this] { return PrintSite(); });
}

void InventoryListWindow::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way)) return;
    // The whole record is copied out, because the GetInventory below empties and refills WAYOUT.
    const data::WayOutRecord r = data::WayOutRecord::read(way);
    // "NEW SITE" in the serial column marks a move record, which has no deal to open under that
    // serial; it is answered with a message instead.
    if (r.SERIAL_NUM != "NEW SITE") {
        mForSerial = r.SERIAL_NUM;
        mFromSite = true;
        openDealEditor(reg_, {dealList_, mForSerial, ""});
        mFromSite = false;
        // The editor may have changed the deal, so the deals are read again before the site is
        // shown.
        taken_.reset();
        GetInventory();
        DisplaySite();
        return;
    }
    msg(moveMessage(r));
}

void InventoryListWindow::GameNameDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!onRow(way) || !reg_.EditGameFrm) return;
    mForSerial = WO::SERIAL_NUM.get(way);
    mFromSite = true;
    // The flag is lowered when the method ends, also by an exception, so it is still true while
    // GetInventory and DisplaySite run below.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{mFromSite};
    reg_.EditGameFrm->ShowModal();
    taken_.reset();
    GetInventory();
    DisplaySite();
}

bool InventoryListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        // Returning true stops the event here, so the edit field does not also select a word.
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void InventoryListWindow::PrintBtnClick() {
    if (!beforePrint()) return;
    // The dialog is asked for again, since an earlier run may have turned it off.
    flags_.askDialog = true;
    const bool printed = printRun([this] { return PrintSite(); });
    // A listing of one site returns to the options once printed; every site's stays on screen.
    if (printed && !allSites_) {
        msg(texts_.onePrinted);
        CancelBtnClick();
    }
}

bool InventoryListWindow::printRun(const std::function<bool()>& listings) {
    return runListings(reg_, *this, member_, job_, listings);
}

bool InventoryListWindow::PrintSite() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty()) {
        msg(texts_.noDealsPrinted);
        return false;
    }
    // Cleared first, so that an exception during printing does not leave the previous site's
    // success standing.
    flags_.accepted = false;
    // Within printRun the job already exists and its document is shared by the sites of the run;
    // one is made here only for a call outside such a run.
    if (!job_) job_ = std::make_unique<DealListJob>(reg_, member_);
    const std::vector<data::WayOutRecord> rows = workTableRows(dm_);
    // The look-up functions handed to the listing point back to this object, so it has to live
    // until printListing returns.
    const ListingLookups lookups(dm_);
    flags_.accepted = printListing(*this, *job_, flags_.askDialog,
                                   [&](app::ReportPageFrame& f) { printSiteListing(f, rows, lookups); });
    return flags_.accepted;
}

void InventoryListWindow::CancelBtnClick() {
    // Only with the options on screen and no print run under way does Cancel close the window.
    // Otherwise it clears the result and activates the form again with its options.
    if (options_ && !print_) {
        setModalResult(mrCancel);
        return;
    }
    mFromSite = false;
    StayOpen();
    FormActivate();
}

void InventoryListWindow::StayOpen() {
    mFromSite = false;
    taken_.reset();
    StartBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*>{NowSite, NowName, NextSiteBtn}) w->hide();
    showResult(false);
    for (QWidget* w : optionControls_) w->setEnabled(true);
    for (QWidget* w : shownAtOptions_) w->show();
    closeInventoryTables(dm_);
    // Refreshed after the tables are closed, so that the grid does not go on showing rows of the
    // finished run.
    ds_->refresh();
    normalPlace();
    options_ = true;
}

}  // namespace invreports
