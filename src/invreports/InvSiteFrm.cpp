#include "invreports/InvSiteFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/EntryFields.h"
#include "inventory/EditDealFrm.h"
#include "inventory/InvoiceAudit.h"
#include "invreports/DealListReport.h"
#include "invreports/InventoryFamily.h"
#include "invreports/InventoryWindow.h"
#include "invreports/OnSiteInventory.h"
#include "invreports/ReportSites.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/print/Printer.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/DealDrillDown.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvSiteFrm.h"

using namespace ui;
namespace SI = data::SITEINFO;
namespace WO = data::WAYOUT;

namespace {

constexpr const char* kTitle = " Print Inventory";
constexpr const char* kInPlayNote = "(Deals Closed on this date were in-play at 12:01 am)";
constexpr const char* kReceivedNote = "(Deals received on this date were after 12:01 am)";
constexpr const char* kNoGame = "No Game Info.Found";
constexpr const char* kMsgNoActive = "NO SITES ARE LISTED AS ACTIVE\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE PREMISE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDeals = "NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "No deals of this TYPE were found at this SITE.";
constexpr const char* kMsgAllPrinted = "PRINTER INFORMATION, FOR ALL SITES, COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgOnePrinted = "Information to printer complete.";


}  // namespace

TInvSiteFrm::TInvSiteFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvSiteFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DatePicker = form_->DatePicker;
    Label2 = form_->Label2;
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
    FormBox = form_->FormBox;
    CheckOffItem = form_->CheckOffItem;
    NoBoxesItem = form_->NoBoxesItem;
    StartBtn = form_->StartBtn;
    NextSiteBtn = form_->NextSiteBtn;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    NowSite = form_->NowSite;
    NowName = form_->NowName;
    WayGrid = form_->WayGrid;
    WayNav = form_->WayNav;
    GameName = form_->GameName;
    GamePrice = form_->GamePrice;
    Total = form_->Total;
    Count = form_->Count;

    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("MANF_FORM", " ID-Form/Part#"),
                                            gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                                            gridColumn("DIST_LIC", " Dist.Lic", "", Alignment::Center),
                                            gridColumn("INVOICE", " Invoice #", "", Alignment::Center),
                                            gridColumn("DATE_SITE", " Received", "", Alignment::Center),
                                            gridColumn("GAME_COST", " Cost", "####0.00", Alignment::Center)});
    WayGrid->setDataSource(ds_.get());
    WayNav->setGrid(WayGrid);

    for (QRadioButton* b : {AllSitesItem, OneSiteItem})
        connect(b, &QRadioButton::clicked, this, [this] { ForSiteBoxClick(); });
    for (QGroupBox* g : {GameTypeBox, ListByBox, FormBox})
        for (QRadioButton* b : g->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] { StartBtn->setFocus(); });
    connect(PrintBox, &QCheckBox::clicked, this, [this] { PrintBoxClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(NextSiteBtn, &QPushButton::clicked, this, [this] { NextSiteBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(WayGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { WayGridCellClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { WayGridDblClick(); });
    connect(WayNav, &DBNavigator::clicked, this, [this] { showRowGame(); });
    GameName->installEventFilter(this);
    // The date keys: "+" or "=" a day later, "-" a day earlier, on the picker, the site and the buttons.
    installDateStepKeys(DatePicker);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, StartBtn, CancelBtn})
        installStepKeys(w, [this](int days) { stepDate(days); });
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBox, SiteBtn}) installNextFieldKeys(w);
    FormCreate();
}

TInvSiteFrm::~TInvSiteFrm() = default;

void TInvSiteFrm::FormCreate() {
    applyBoldRule(this);
    mFromSite = false;
    options_ = false;
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    keepPlace(Site);
    keepPlace(SiteBtn);
    sizeToChars(NowSite, 4);
    sizeToChars(NowName, 30);
    sizeToChars(GameName, 26);
    sizeToChars(GamePrice, 8);
    sizeToChars(Total, 12);
    sizeToChars(Count, 6);
    Total->setAlignment(Qt::AlignRight);
    Count->setAlignment(Qt::AlignRight);
    fitTexts(Label2, {kInPlayNote, kReceivedNote});
    keepPartWidths(WayGrid, {4, 8, 9, 8, 7, 8}, 0);
    showResult(false);
}

int TInvSiteFrm::familyCode() const {
    return invreports::inventoryFamilies()[static_cast<std::size_t>(std::max(0, checkedItem(GameTypeBox)))].code;
}

void TInvSiteFrm::stepDate(int days) {
    const core::Date d = pickerDate(DatePicker).addDays(days);
    setPickerDate(DatePicker, d);
}

void TInvSiteFrm::showResult(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{GameName, GamePrice, WayGrid, WayNav, PrintBtn, form_->EndingLab,
                                                      form_->TotalLab, Total, form_->CountLab, Count})
        showIf(w, shown);
}

void TInvSiteFrm::normalPlace() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(main->pos());
    const QSize want(main->width(), main->height() * 35 / 100);
    resize(want.expandedTo(minimumSizeHint()));
}

void TInvSiteFrm::coverMainWindow() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(main->pos());
    resize(main->size().expandedTo(minimumSizeHint()));
}

void TInvSiteFrm::FormActivate() {
    normalPlace();
    if (!options_) {
        setPickerDate(DatePicker, core::Date::today().firstOfMonth());
        Label2->setText(kInPlayNote);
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
    FormBox->show();
    CheckOffItem->setChecked(true);
    FormBox->setEnabled(false);
    NowSite->hide();
    NowName->hide();
    NextSiteBtn->hide();
    StartBtn->show();
    DatePicker->setFocus();
}

void TInvSiteFrm::ForSiteBoxClick() {
    const bool one = OneSiteItem->isChecked();
    Site->setVisible(one);
    SiteBtn->setVisible(one);
    (one ? static_cast<QWidget*>(Site) : StartBtn)->setFocus();
}

void TInvSiteFrm::PrintBoxClick() {
    FormBox->setEnabled(PrintBox->isChecked());
    StartBtn->setFocus();
}

void TInvSiteFrm::SiteExit() { setTextOf(Site, finance::completedSite(textOf(Site))); }

void TInvSiteFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string answer = picker->mTheSite;
        if (!answer.empty()) {
            setTextOf(Site, answer);
            if (answer == "000") {
                AllSitesItem->setChecked(true);
                ForSiteBoxClick();
            }
        }
    }
    StartBtn->setFocus();
}

std::vector<invreports::ReportSite> TInvSiteFrm::readSites() {
    invreports::ReportSites sites = invreports::openReportSites(dm_);
    orgName_ = sites.orgName;
    return std::move(sites.active);
}

void TInvSiteFrm::selectSite(std::size_t index) {
    siteIndex_ = index;
    site_ = sites_[index].site;
    siteName_ = sites_[index].name;
}

void TInvSiteFrm::StartBtnClick() {
    flags_.askDialog = true;
    SiteExit();
    family_ = familyCode();
    checkOff_ = CheckOffItem->isChecked();
    allSites_ = AllSitesItem->isChecked() || textOf(Site) == "000";
    asOf_ = pickerDate(DatePicker);
    print_ = PrintBox->isChecked();
    if (!print_) {
        options_ = false;
        coverMainWindow();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DatePicker, GameTypeBox, ForSiteBox, ListByBox, Site})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBox, FormBox, SiteBtn}) w->hide();
    siteFound_ = true;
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
                invreports::printEverySite(reg_, *this, invreports::DealListMember::OnSite, job_, flags_, sites_.size(),
                                           [&](std::size_t i) {
                                               selectSite(i);
                                               GetInventory();
                                               return PrintSite();
                                           });
            if (!printedAny) return;
            // Said only when a site reached the printer: every dialog cancelled prints nothing.
            if (*printedAny) msg(kMsgAllPrinted);
            selectSite(0);
            setTextOf(NowSite, site_);
            setTextOf(NowName, siteName_);
            CancelBtnClick();
            return;
        }
        StartBtn->hide();
        NextSiteBtn->show();
        GetInventory();
        DisplaySite();
        return;
    }
    // One site.
    site_ = textOf(Site);
    siteName_ = "No-Name Site";
    sites_.clear();
    // Any site on file is found by its number, active or not.
    if (dm_.SiteInfo.locate(SI::SITE.name, site_)) {
        siteName_ = SI::NAME.get(dm_.SiteInfo);
    } else {
        msg(kMsgSiteNotFound);
        siteFound_ = false;
    }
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

void TInvSiteFrm::GetInventory() {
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
    const invreports::OnSiteResult r = invreports::onSiteInventory(deals, {site_, asOf_, family_});
    total_ = r.total;
    count_ = r.count;
    invreports::fillWorkTable(dm_, r.rows, ByGame->isChecked(), *ds_, WayGrid);
}

void TInvSiteFrm::DisplaySite() {
    setTextOf(GameName, "");
    setTextOf(GamePrice, "");
    showResult(true);
    Label2->setText(kReceivedNote);
    setTextOf(Total, core::formatPrecision(total_, 7, 2));
    setTextOf(Count, std::to_string(count_));
    if (count_ == 0) {
        msg(kMsgNoDeals);
        return;
    }
    showRowGame();
}

void TInvSiteFrm::showRowGame() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty() || way.eof()) return;
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    const std::string key = core::upperCase(WO::MANF_FORM.get(way));
    if (games.locate(data::GAMEINFO::MANF_FORM.name, key, {.caseInsensitive = true})) {
        const data::GameInfoRecord g = data::GameInfoRecord::read(games);
        setTextOf(GameName, g.GAME_NAME);
        setTextOf(GamePrice, "$" + core::formatPrecision(g.PRICE_PLAY, 4, 2));
    } else {
        setTextOf(GameName, kNoGame);
        setTextOf(GamePrice, "");
    }
}

void TInvSiteFrm::WayGridCellClick() { showRowGame(); }

void TInvSiteFrm::NextSiteBtnClick() {
    setTextOf(Count, "");
    setTextOf(Total, "");
    setTextOf(NowSite, "");
    setTextOf(NowName, "");
    if (sites_.empty()) sites_ = readSites();
    if (sites_.empty()) return;
    selectSite(siteIndex_ + 1 < sites_.size() ? siteIndex_ + 1 : 0);
    GetInventory();
    if (print_) {
        PrintSite();
        return;
    }
    DisplaySite();
}

void TInvSiteFrm::WayGridDblClick() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty() || way.eof()) return;
    const data::WayOutRecord r = data::WayOutRecord::read(way);
    if (r.SERIAL_NUM != "NEW SITE") {
        mForSerial = r.SERIAL_NUM;
        mFromSite = true;
        openDealEditor(reg_, {session::DealList::InvSite, mForSerial, ""});
        mFromSite = false;
        GetInventory();
        DisplaySite();
        return;
    }
    msg("Serial #" + core::trimmed(r.INVOICE) + " was received at this Site on " + r.DATE_SITE.toString() + "\n" +
        "\r" + "and was moved on " + r.DATE_CLOSE.toString() + " to Site " + r.DIST_LIC.substr(std::min<std::size_t>(1, r.DIST_LIC.size()), 3) +
        ".");
}

void TInvSiteFrm::GameNameDblClick() {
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

bool TInvSiteFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TInvSiteFrm::PrintBtnClick() {
    const Answer a = msg("Should we include Check-Off boxes in the report?", MsgKind::Confirmation, Buttons::YesNoCancel,
                         kTitle);
    if (a == Answer::Cancel) return;
    checkOff_ = a == Answer::Yes;
    flags_.askDialog = true;
    const bool printed = printRun([this] { return PrintSite(); });
    // A listing of one site returns to the options once printed; every site's stays on screen.
    if (printed && !allSites_) {
        msg(kMsgOnePrinted);
        CancelBtnClick();
    }
}

bool TInvSiteFrm::printRun(const std::function<bool()>& listings) {
    return invreports::runListings(reg_, *this, invreports::DealListMember::OnSite, job_, listings);
}

bool TInvSiteFrm::PrintSite() {
    dbf::Table& way = dm_.WayOut;
    if (!way.active() || way.isEmpty()) {
        msg(kMsgNoDealsPrinted);
        return false;
    }
    flags_.accepted = false;
    if (!job_) job_ = std::make_unique<invreports::DealListJob>(reg_, invreports::DealListMember::OnSite);
    invreports::OnSiteListing l;
    l.orgLicence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    l.orgName = orgName_;
    l.site = site_;
    l.siteName = siteName_;
    l.familyCode = family_;
    l.checkOff = checkOff_;
    l.asOf = asOf_;
    l.rows = invreports::workTableRows(dm_);
    const invreports::ListingLookups lookups(dm_);
    l.game = lookups.game();
    l.dealOf = lookups.dealOf();
    flags_.accepted = invreports::printListing(*this, *job_, flags_.askDialog,
                                         [&](app::ReportPageFrame& f) { invreports::printOnSiteListing(f, l); });
    return flags_.accepted;
}

void TInvSiteFrm::CancelBtnClick() {
    Label2->setText(kInPlayNote);
    if (options_ && !print_) {
        setModalResult(mrCancel);
        return;
    }
    mFromSite = false;
    StayOpen();
    FormActivate();
}

void TInvSiteFrm::StayOpen() {
    mFromSite = false;
    StartBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*>{NowSite, NowName, NextSiteBtn}) w->hide();
    showResult(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DatePicker, GameTypeBox, ForSiteBox, ListByBox, Site})
        w->setEnabled(true);
    PrintBox->show();
    FormBox->show();
    invreports::closeInventoryTables(dm_);
    ds_->refresh();
    normalPlace();
    options_ = true;
}

void TInvSiteFrm::FormClose() {
    StayOpen();
    options_ = false;
}
