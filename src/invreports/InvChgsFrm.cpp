#include "invreports/InvChgsFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/EntryFields.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InvoiceAudit.h"
#include "invreports/DealListReport.h"
#include "invreports/InventoryAuditFile.h"
#include "invreports/InventoryFamily.h"
#include "invreports/InventoryWindow.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/print/Printer.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/DealDrillDown.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvChgsFrm.h"

using namespace ui;
namespace SI = data::SITEINFO;
namespace WO = data::WAYOUT;
using invreports::Category;

namespace {

constexpr const char* kNoGame = "No Game Info.Found";
constexpr const char* kMsgNoActive = "NO SITES ARE LISTED AS ACTIVE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgAllPrinted = "PRINTER INFORMATION, FOR ALL SITES, COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgOnePrinted = "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFileComplete = "File Complete";
constexpr const char* kNoneWritten = "None Written";
constexpr const char* kFileExists =
    "AN INVENTORY FILE FOR THIS MONTH\n\r(For this Site & Game-Type) ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW FILE?";

}  // namespace

TInvChgsFrm::TInvChgsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvChgsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DatePicker = form_->DatePicker;
    EndPicker = form_->EndPicker;
    GameTypeBox = form_->GameTypeBox;
    ForSiteBox = form_->ForSiteBox;
    AllSitesItem = form_->AllSitesItem;
    OneSiteItem = form_->OneSiteItem;
    Site = form_->Site;
    SiteBtn = form_->SiteBtn;
    ListByBox = form_->ListByBox;
    ByDate = form_->ByDate;
    ByGame = form_->ByGame;
    PrintBox = form_->PrintBox;
    WriteAuditBtn = form_->WriteAuditBtn;
    CompleteLab = form_->CompleteLab;
    StartBtn = form_->StartBtn;
    NextSiteBtn = form_->NextSiteBtn;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    NowSite = form_->NowSite;
    NowName = form_->NowName;
    WayGrid = form_->WayGrid;
    WayNav = form_->WayNav;
    GameName = form_->GameName;
    BegTotal = form_->BegTotal;
    Added = form_->Added;
    Used = form_->Used;
    Moved = form_->Moved;
    Returned = form_->Returned;
    Total = form_->Total;
    BegCnt = form_->BegCnt;
    AddCnt = form_->AddCnt;
    UsedCnt = form_->UsedCnt;
    MovCnt = form_->MovCnt;
    RtnCnt = form_->RtnCnt;
    EndCnt = form_->EndCnt;

    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("MANF_FORM", " ID-Form/Part#"),
                                            gridColumn("SERIAL_NUM", "Serial #", "", Alignment::Center),
                                            gridColumn("DIST_LIC", "Dist.Lic", "", Alignment::Center),
                                            gridColumn("INVOICE", "Invoice", "", Alignment::Center),
                                            gridColumn("DATE_SITE", "Received", "", Alignment::Center),
                                            gridColumn("DATE_CLOSE", "Date Closed", "", Alignment::Center),
                                            gridColumn("AMOUNT_DEP", "Deposit", "####0.00", Alignment::Center),
                                            gridColumn("GAME_COST", " Cost", "####0.00", Alignment::Center)});
    WayGrid->setDataSource(ds_.get());
    WayNav->setGrid(WayGrid);

    for (QRadioButton* b : {AllSitesItem, OneSiteItem})
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QGroupBox* g : {GameTypeBox, ListByBox})
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { StartBtn->setFocus(); });
    connect(PrintBox, &QCheckBox::clicked, this, [this] { StartBtn->setFocus(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(WriteAuditBtn, &QPushButton::clicked, this, [this] { WriteAuditBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { WayGridCellClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    connect(WayNav, &DBNavigator::clicked, this, [this] { showRowGame(); });
    GameName->installEventFilter(this);
    installDateStepKeys(DatePicker);
    installDateStepKeys(EndPicker);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, StartBtn, CancelBtn, PrintBox, SiteBtn}) installNextFieldKeys(w);
    FormCreate();
}

TInvChgsFrm::~TInvChgsFrm() = default;

void TInvChgsFrm::FormCreate() {
    applyBoldRule(this);
    options_ = false;
    mFromSite = false;
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    keepPlace(Site);
    keepPlace(SiteBtn);
    keepPlace(CompleteLab);
    fitTexts(CompleteLab, {kFileComplete, kNoneWritten});
    sizeToChars(NowSite, 4);
    sizeToChars(NowName, 30);
    sizeToChars(GameName, 26);
    for (QLineEdit* e : {BegTotal, Added, Used, Moved, Returned, Total, BegCnt, AddCnt, UsedCnt, MovCnt, RtnCnt, EndCnt}) {
        sizeToChars(e, 10);
        e->setAlignment(Qt::AlignRight);
    }
    keepPartWidths(WayGrid, {6, 10, 11, 11, 7, 7, 9, 11}, 0);
    showResult(false);
}

int TInvChgsFrm::familyCode() const {
    return invreports::inventoryFamilies()[static_cast<std::size_t>(std::max(0, checkedItem(GameTypeBox)))].code;
}

core::Date TInvChgsFrm::wholeDate(const QDateEdit* picker) { return pickerDate(picker); }

void TInvChgsFrm::showResult(bool shown) {
    std::vector<QWidget*> result = {GameName, WayGrid, WayNav, PrintBtn, form_->CountLab};
    for (QWidget* w : std::initializer_list<QWidget*>{form_->BegLab, form_->AddLab, form_->UsedLab, form_->MovLab,
                                                      form_->RtnLab, form_->EndLab2, BegTotal, Added, Used, Moved,
                                                      Returned, Total, BegCnt, AddCnt, UsedCnt, MovCnt, RtnCnt, EndCnt})
        result.push_back(w);
    for (QWidget* w : result) showIf(w, shown);
}

void TInvChgsFrm::FormActivate() {
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) move(pos().x(), main->y());
    WriteAuditBtn->hide();
    CompleteLab->hide();
    changes_ = reg_.MainFrm && reg_.MainFrm->mChgsType;
    setCaption(changes_ ? std::string(" Activity/Changes in") + " Inventory Report"
                        : std::string(" Perpetual") + " Inventory Report");
    if (!options_) {
        const invreports::ProposedPeriod p = invreports::proposedPeriod(core::Date::today());
        setPickerDate(DatePicker, p.from);
        setPickerDate(EndPicker, p.to);
        options_ = true;
    }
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

void TInvChgsFrm::ForSiteBoxClick() {
    const bool one = OneSiteItem->isChecked();
    Site->setVisible(one);
    SiteBtn->setVisible(one);
    (one ? static_cast<QWidget*>(Site) : StartBtn)->setFocus();
}

void TInvChgsFrm::SiteExit() { setTextOf(Site, finance::completedSite(textOf(Site))); }

void TInvChgsFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        if (!picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    }
    StartBtn->setFocus();
}

std::vector<invreports::ReportSite> TInvChgsFrm::readSites() {
    invreports::ReportSites sites = invreports::openReportSites(dm_);
    orgName_ = sites.orgName;
    return std::move(sites.active);
}

void TInvChgsFrm::selectSite(std::size_t index) {
    siteIndex_ = index;
    site_ = sites_[index].site;
    siteName_ = sites_[index].name;
}

void TInvChgsFrm::StartBtnClick() {
    WriteAuditBtn->show();
    CompleteLab->hide();
    flags_.askDialog = true;
    SiteExit();
    allSites_ = AllSitesItem->isChecked() || textOf(Site) == "000";
    family_ = familyCode();
    from_ = wholeDate(DatePicker);
    to_ = wholeDate(EndPicker);
    print_ = PrintBox->isChecked();
    if (!print_) {
        options_ = false;
        if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) {
            move(pos().x(), main->y());
            resize(width(), std::max(main->height(), minimumSizeHint().height()));
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DatePicker, EndPicker, GameTypeBox, ForSiteBox, ListByBox, Site})
        w->setEnabled(false);
    SiteBtn->hide();
    flags_.stop = true;
    flags_.accepted = false;
    const std::vector<invreports::ReportSite> active = readSites();
    if (allSites_) {
        if (active.empty()) {
            options_ = false;
            msg(kMsgNoActive);
            return;
        }
        sites_ = active;
        selectSite(0);
        if (print_) {
            options_ = false;
            const std::optional<bool> printedAny =
                invreports::printEverySite(reg_, *this, invreports::DealListMember::Changes, job_, flags_, sites_.size(),
                                           [&](std::size_t i) {
                                               selectSite(i);
                                               GetInventory();
                                               return PrintSite();
                                           });
            if (!printedAny) return;
            // Said only when a site reached the printer: every dialog cancelled prints nothing.
            if (*printedAny) msg(kMsgAllPrinted);
            CancelBtnClick();
            return;
        }
        StartBtn->hide();
        NextSiteBtn->show();
        GetInventory();
        DisplaySite();
        return;
    }
    site_ = textOf(Site);
    sites_.clear();
    if (!dm_.SiteInfo.locate(SI::SITE.name, site_)) {
        options_ = false;
        msg(kMsgSiteNotFound);
        return;
    }
    siteName_ = SI::NAME.get(dm_.SiteInfo);
    StartBtn->hide();
    GetInventory();
    if (print_) {
        options_ = false;
        if (printRun([this] { return PrintSite(); })) msg(kMsgOnePrinted);
        CancelBtnClick();
        return;
    }
    DisplaySite();
}

void TInvChgsFrm::GetInventory() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { normalCursor(); }
    } restore;
    setTextOf(NowSite, site_);
    setTextOf(NowName, siteName_);
    showIf(NowSite, !print_);
    showIf(NowName, !print_);
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    dm_.SafeOpenTable(deals);
    result_ = invreports::inventoryChanges(deals, {site_, from_, to_, family_});
    std::vector<data::WayOutRecord> rows;
    for (const invreports::ChangesRow& r : result_.rows) rows.push_back(r.row);
    invreports::fillWorkTable(dm_, rows, ByGame->isChecked(), *ds_, WayGrid);
}

void TInvChgsFrm::DisplaySite() {
    showResult(true);
    PrintBox->hide();
    const std::pair<QLineEdit*, QLineEdit*> fields[] = {{BegTotal, BegCnt}, {Added, AddCnt}, {Used, UsedCnt},
                                                        {Moved, MovCnt},    {Returned, RtnCnt}, {Total, EndCnt}};
    const Category order[] = {Category::Beginning, Category::Added, Category::Used,
                              Category::Moved,     Category::Returned, Category::Ending};
    for (int i = 0; i < invreports::kCategoryCount; ++i) {
        const invreports::CategoryTotal& t = result_.total(order[i]);
        setTextOf(fields[i].first, core::formatPrecision(t.amount, 7, 2));
        setTextOf(fields[i].second, "  " + std::to_string(t.count));
    }
    if (result_.rows.empty()) {
        setTextOf(GameName, "");
        msg("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE (" + site_ + ")." + "\n" + "\r" + "\r" +
            "CLICK 'OK' TO CONTINUE.");
        return;
    }
    showRowGame();
}

void TInvChgsFrm::showRowGame() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty() || way.eof()) return;
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    const std::string key = core::upperCase(WO::MANF_FORM.get(way));
    const bool found = games.locate(data::GAMEINFO::MANF_FORM.name, key, {.caseInsensitive = true});
    setTextOf(GameName, found ? data::GAMEINFO::GAME_NAME.get(games) : kNoGame);
}

void TInvChgsFrm::WayGridCellClick() { showRowGame(); }

void TInvChgsFrm::NextSiteBtnClick() {
    CompleteLab->hide();
    if (sites_.empty()) sites_ = readSites();
    if (sites_.empty()) return;
    selectSite(siteIndex_ + 1 < sites_.size() ? siteIndex_ + 1 : 0);
    GetInventory();
    if (print_) {
        printRun([this] { return PrintSite(); });
        return;
    }
    DisplaySite();
}

void TInvChgsFrm::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty() || way.eof()) return;
    const data::WayOutRecord r = data::WayOutRecord::read(way);
    if (r.SERIAL_NUM != "NEW SITE") {
        mForSerial = r.SERIAL_NUM;
        mFromSite = true;
        openDealEditor(reg_, {session::DealList::InvChgs, mForSerial, ""});
        mFromSite = false;
        GetInventory();
        DisplaySite();
        return;
    }
    msg("SERIAL #" + core::trimmed(r.INVOICE) + " WAS RECEIVED AT THIS SITE ON " + r.DATE_SITE.toString() + "\n" + "\r" +
        "AND WAS MOVED TO SITE " + r.DIST_LIC.substr(std::min<std::size_t>(1, r.DIST_LIC.size()), 3) + " ON " +
        r.DATE_CLOSE.toString() + "." + "\n" + "\r" + "\r" + "THE MOVE WAS RECORDED ON " + r.DATE_OPEN.toString() +
        "." + "\n" + "\r" + "\r" + "CLICK 'OK' TO CONTINUE.");
}

void TInvChgsFrm::GameNameDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty() || way.eof() || !reg_.EditGameFrm) return;
    mForSerial = WO::SERIAL_NUM.get(way);
    mFromSite = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{mFromSite};
    reg_.EditGameFrm->ShowModal();
    GetInventory();
    DisplaySite();
}

bool TInvChgsFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TInvChgsFrm::PrintBtnClick() {
    flags_.askDialog = true;
    const bool printed = printRun([this] { return PrintSite(); });
    // A listing of one site returns to the options once printed; every site's stays on screen.
    if (printed && !allSites_) {
        msg(kMsgOnePrinted);
        CancelBtnClick();
    }
}

bool TInvChgsFrm::printRun(const std::function<bool()>& listings) {
    return invreports::runListings(reg_, *this, invreports::DealListMember::Changes, job_, listings);
}

bool TInvChgsFrm::PrintSite() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty()) {
        msg(kMsgNoDealsPrinted);
        return false;
    }
    flags_.accepted = false;
    if (!job_) job_ = std::make_unique<invreports::DealListJob>(reg_, invreports::DealListMember::Changes);
    invreports::ChangesListing l;
    l.orgLicence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    l.orgName = orgName_;
    l.site = site_;
    l.siteName = siteName_;
    l.familyCode = family_;
    l.changes = changes_;
    l.from = from_;
    l.to = to_;
    l.totals = result_.totals;
    l.rows = invreports::workTableRows(dm_);
    const invreports::ListingLookups lookups(dm_);
    l.game = lookups.game();
    l.dealOf = lookups.dealOf();
    flags_.accepted = invreports::printListing(*this, *job_, flags_.askDialog,
                                         [&](app::ReportPageFrame& f) { invreports::printChangesListing(f, l); });
    return flags_.accepted;
}

void TInvChgsFrm::WriteAuditBtnClick() {
    CompleteLab->setText(kFileComplete);
    CompleteLab->hide();
    const std::string licence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    const std::string auditPath = reg_.MainFrm ? reg_.MainFrm->mAUDITPath : std::string();
    const std::filesystem::path file = std::filesystem::path(invreports::inventoryAuditFolder(auditPath, licence)) /
                                       invreports::inventoryAuditFileName(site_, family_, from_);
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && msg(kFileExists, MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) {
        CompleteLab->setText(kNoneWritten);
        CompleteLab->show();
        return;
    }
    invreports::InventoryAuditInput in;
    in.site = site_;
    in.licence = licence;
    in.familyCode = family_;
    in.from = from_;
    in.to = to_;
    dbf::Table& way = dm_.WayOut;
    if (way.active()) {
        const bool any = !way.isEmpty() && !way.eof();
        const dbf::Table::Bookmark here = any ? way.bookmark() : 0;
        for (way.first(); !way.eof(); way.next()) in.rows.push_back(data::WayOutRecord::read(way));
        if (any && way.bookmarkValid(here)) way.gotoBookmark(here);
    }
    try {
        invreports::writeInventoryAuditFile(file.string(), in);
    } catch (const std::exception& e) {
        // The old file, if any, stays as it was; nothing is claimed.
        msg(e.what(), MsgKind::Error);
        return;
    }
    CompleteLab->show();
}

void TInvChgsFrm::CancelBtnClick() {
    if (options_ && !print_) {
        setModalResult(mrCancel);
        return;
    }
    mFromSite = false;
    StayOpen();
    FormActivate();
}

void TInvChgsFrm::StayOpen() {
    options_ = true;
    StartBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*>{DatePicker, EndPicker, GameTypeBox, ForSiteBox, ListByBox, Site})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{NowSite, NowName, NextSiteBtn}) w->hide();
    showResult(false);
    PrintBox->show();
    invreports::closeInventoryTables(dm_);
    ds_->refresh();
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr)
        resize(width(), std::max(main->height() * 40 / 100, minimumSizeHint().height()));
}

// Closing keeps the options flag set: a later opening in the run keeps the dates last used.
void TInvChgsFrm::FormClose() {
    mFromSite = false;
    StayOpen();
}
