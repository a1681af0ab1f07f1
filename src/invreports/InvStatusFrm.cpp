/*
 * Looks up one distributor invoice and lists its deals in a grid or on paper. InvoiceExit checks
 * the licence and number and keeps the outcome in confirmed_, check_ and invoiceDate_;
 * BeginBtnClick refuses to go on without that confirmation, then narrows the DealInfo table of the
 * data module to the invoice. The grid, showGame and GoPrint all work on that one filtered table
 * and its current row, so moving its cursor or changing its filter affects each of them. After a
 * deal has been edited, FormActivate runs BeginBtnClick again with the fields as they stand.
 */
#include "invreports/InvStatusFrm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/InventoryWindow.h"
#include "invreports/InvoiceHistory.h"
#include "invreports/InvoiceHistoryPrint.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/DealDrillDown.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvStatusFrm.h"

using namespace ui;
namespace DI = data::DEALINFO;

namespace {

constexpr const char* kTitle = " Dudarore Vadadod";
constexpr const char* kMsgNeedInvoice = "WE NEED A DIST/INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNotFound = "INVOICE NOT FOUND. PLEASE CHECK IT.";
constexpr const char* kMsgOtherDist = "INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.";
constexpr const char* kMsgNoDeals = "INVOICE OK BUT NO DEALS FOUND. BINGO? ENTER DEALS?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgPrinted = "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TInvStatusFrm::TInvStatusFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvStatusFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    WhichLab = form_->WhichLab;
    DistLic = form_->DistLic;
    Invoice = form_->Invoice;
    SeeInvBtn = form_->SeeInvBtn;
    DisplayBox = form_->DisplayBox;
    DisplayItem = form_->DisplayItem;
    PrintItem = form_->PrintItem;
    BeginBtn = form_->BeginBtn;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    InvDate = form_->InvDate;
    ChkNum = form_->ChkNum;
    DealGrid = form_->DealGrid;
    DealNav = form_->DealNav;
    GameName = form_->GameName;
    // The grid reads the DealInfo table itself and holds no copy of the deals. The seven columns
    // match the seven widths given to keepPartWidths below, in the same order.
    ds_ = std::make_unique<DataSource>(
        dm_.DealInfo, std::vector<ColumnInfo>{gridColumn("MANF_FORM", "ID-Form/Part#"),
                                              gridColumn("SERIAL_NUM", "Serial #", "", Alignment::Center),
                                              gridColumn("SITE", "Site", "", Alignment::Center),
                                              gridColumn("DATE_SITE", "Date to Site", "", Alignment::Center),
                                              gridColumn("DATE_DEPOS", "Deposit Date", "", Alignment::Center),
                                              gridColumn("AMOUNT_DEP", "Amount", "####0.00", Alignment::Right),
                                              gridColumn("BOX", "Box", "", Alignment::Center)});
    DealGrid->setDataSource(ds_.get());
    DealNav->setGrid(DealGrid);
    // FormCreate
    mFromStatus = false;
    applyBoldRule(this);
    setupEdit(DistLic, 4);
    setupEdit(Invoice, 9);
    sizeToChars(DistLic, 4);
    sizeToChars(Invoice, 9);
    sizeToChars(InvDate, 10);
    sizeToChars(ChkNum, 8);
    sizeToChars(GameName, 26);
    // The button changes its caption between these two texts, in FormActivate and BeginBtnClick,
    // so it is fitted to both.
    fitTexts(CancelBtn, {"&Cancel", "E&xit"});
    keepPartWidths(DealGrid, {5, 9, 16, 6, 6, 9, 12}, 0);
    onFieldEnter(DistLic, [this] { DistLicEnter(); });
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    connect(SeeInvBtn, &QPushButton::clicked, this, [this] { SeeInvBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QRadioButton* b : {DisplayItem, PrintItem})
        connect(b, &QRadioButton::clicked, this, [this] { BeginBtn->setFocus(); });
    connect(DealGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DealGridCellClick(); });
    connect(DealGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DealGridDblClick(); });
    connect(DealNav, &DBNavigator::clicked, this, [this] { showGame(); });
    for (QWidget* w : std::initializer_list<QWidget*>{DistLic, Invoice, BeginBtn, CancelBtn, PrintBtn, GameName, DealGrid})
        installNextFieldKeys(w);
}

TInvStatusFrm::~TInvStatusFrm() = default;

// Options size: 70 percent of the main window's width and 30 percent of its height, but at least
// the minimum size. A main window of 1000 by 800 gives 700 by 240.
void TInvStatusFrm::normalPlace() {
    QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr;
    if (!main) return;
    move(main->pos());
    resize(QSize(main->width() * 70 / 100, main->height() * 30 / 100).expandedTo(minimumSizeHint()));
}

// Switches between the two screen states: the first group belongs to the result, the second to the
// options, and one is shown exactly when the other is hidden. The licence and number fields and
// the cancel button are in neither group and so remain in both states.
void TInvStatusFrm::showResult(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, form_->GameLab, GameName, DealGrid, DealNav, ChkNum,
                                                      InvDate, form_->ChkNumLab, form_->InvDateLab})
        showIf(w, shown);
    for (QWidget* w : std::initializer_list<QWidget*>{WhichLab, SeeInvBtn, DisplayBox, BeginBtn}) showIf(w, !shown);
}

// Has two ways in. With mFromStatus set it is a return from the deal editor: the flag is cleared
// at once so that the next activation is an ordinary one, and the confirmed invoice is kept
// because BeginBtnClick needs it. Otherwise the window starts afresh with empty fields and no
// confirmed invoice.
void TInvStatusFrm::FormActivate() {
    if (mFromStatus) {
        // Back from the deal editor: the deals again, as edited.
        mFromStatus = false;
        reg_.dealDrillDowns.withdraw(session::DealList::InvStatus);
        normalPlace();
        BeginBtnClick();
        return;
    }
    confirmed_ = false;
    CancelBtn->setText("&Cancel");
    normalPlace();
    showResult(false);
    setTextOf(DistLic, "");
    setTextOf(Invoice, "");
    DisplayItem->setChecked(true);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    sites.first();
    SeeInvBtn->setFocus();
}

// Entering the licence field withdraws the confirmation, since the pair may now change and has to
// be looked up again. It also brings back the pick button, which InvoiceExit may have hidden.
void TInvStatusFrm::DistLicEnter() {
    SeeInvBtn->show();
    confirmed_ = false;
}

// Brings a short licence to four characters with leading zeros, so "42" becomes "0042". An empty
// field stays empty and longer text is only trimmed.
void TInvStatusFrm::DistLicExit() {
    std::string d = core::trimmed(textOf(DistLic));
    if (!d.empty() && d.size() < 4) d.insert(0, 4 - d.size(), '0');
    setTextOf(DistLic, d);
}

void TInvStatusFrm::InvoiceExit() {
    // Cleared before anything is checked, so each early return below leaves the invoice
    // unconfirmed and BeginBtnClick will refuse it.
    confirmed_ = false;
    const std::string number = core::trimmed(textOf(Invoice));
    setTextOf(Invoice, number);
    if (number.empty()) {
        msg(kMsgNeedInvoice);
        return;
    }
    dbf::Table& inv = dm_.Inv_Info;
    dm_.SafeOpenTable(inv);
    // The search takes the licence as the field shows it, so DistLicExit must already have padded
    // it.
    const invreports::InvoiceFound f = invreports::findInvoice(inv, textOf(DistLic), number);
    switch (f.result) {
        case invreports::InvoiceCheck::NotFound:
            msg(kMsgNotFound, MsgKind::Information, Buttons::Ok, kTitle);
            SeeInvBtn->setFocus();
            return;
        case invreports::InvoiceCheck::OtherDistributor:
            msg(kMsgOtherDist, MsgKind::Information, Buttons::Ok, kTitle);
            SeeInvBtn->setFocus();
            return;
        case invreports::InvoiceCheck::Found: break;
    }
    // Reached only when the licence and number were found together. The check number and date are
    // kept here because the display and the printout use them later without searching the invoice
    // table again.
    confirmed_ = true;
    check_ = f.check;
    invoiceDate_ = f.date;
    setTextOf(ChkNum, std::to_string(check_));
    if (f.afterOthers) SeeInvBtn->hide();
}

void TInvStatusFrm::SeeInvBtnClick() {
    TViewInvFrm* list = reg_.ViewInvFrm;
    if (!list) return;
    list->ShowModal();
    // Closed without a choice, the list hands back nothing: the fields stay as they are.
    if (!list->mDist.empty() || !list->mInvoice.empty()) {
        setTextOf(DistLic, list->mDist);
        setTextOf(Invoice, list->mInvoice);
    }
    // Filling the fields from code does not move the focus through them, so their exit steps are
    // called by hand. The licence goes first, because InvoiceExit searches with its padded form.
    DistLicExit();
    InvoiceExit();
    BeginBtn->setFocus();
}

void TInvStatusFrm::BeginBtnClick() {
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    CancelBtn->setText("E&xit");
    const bool print = PrintItem->isChecked();
    if (!confirmed_) {
        msg(kMsgNeedInvoice);
        return;
    }
    dbf::Table& deals = dm_.DealInfo;
    // The table is closed and put in storage order before the new choice is made. The filter mode,
    // licence and number are set before the filter is switched on, so that it never runs with the
    // values of an earlier invoice.
    deals.close();
    deals.setIndexName("");
    deals.setFiltered(false);
    dm_.mTestType = 4;
    dm_.mDISTLIC = textOf(DistLic);
    dm_.mINVOICE = textOf(Invoice);
    deals.setFiltered(true);
    dm_.SafeOpenTable(deals);
    deals.first();
    ds_->refresh();
    // The invoice itself was found, but no deal passes the filter: the user is told and neither
    // the grid nor the report is started.
    if (deals.eof()) {
        msg(kMsgNoDeals);
        return;
    }
    // A print request leaves before the result state is shown, so the options stay on the screen
    // for another invoice.
    if (print) {
        GoPrint();
        return;
    }
    showResult(true);
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) {
        move(main->pos());
        resize(main->size().expandedTo(minimumSizeHint()));
    }
    setTextOf(InvDate, invoiceDate_.toString());
    setTextOf(ChkNum, std::to_string(check_));
    // The grid is brought to the table's current row first, so that the game name fetched next
    // belongs to the row the user sees selected.
    DealGrid->syncToTable();
    showGame();
}

void TInvStatusFrm::showGame() {
    dbf::Table& deals = dm_.DealInfo;
    // Without a current deal there is no form number to look up, and the name shown stays as it
    // is.
    if (!onRow(deals)) return;
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    dm_.SafeOpenTable(games);
    const std::string key = core::upperCase(DI::MANF_FORM.get(deals));
    // The games are searched from an unfiltered table without regard to case, so "ab12" in a deal
    // finds "AB12" among the games. A miss is shown as text and is not treated as an error.
    const bool found = games.locate(data::GAMEINFO::MANF_FORM.name, key, {.caseInsensitive = true});
    setTextOf(GameName, found ? data::GAMEINFO::GAME_NAME.get(games) : "No Game Info.Found");
}

void TInvStatusFrm::DealGridCellClick() { showGame(); }

void TInvStatusFrm::DealGridDblClick() {
    dbf::Table& deals = dm_.DealInfo;
    if (!onRow(deals)) return;
    mForSerial = DI::SERIAL_NUM.get(deals);
    // The flag has to be set before the editor opens, because the FormActivate call below relies
    // on it to gather the deals again; without it the fields would be emptied and the window would
    // fall back to its options.
    mFromStatus = true;
    openDealEditor(reg_, {session::DealList::InvStatus, mForSerial, ""});
    // The activation step once the editor has closed: the deals again.
    FormActivate();
}

void TInvStatusFrm::PrintBtnClick() { GoPrint(); }

// Prints from a copy of the filtered deals, read from first to last, and puts the table back on
// its first row. A table that is not open ends the call without a message; an open one without
// deals is told.
void TInvStatusFrm::GoPrint() {
    dbf::Table& deals = dm_.DealInfo;
    if (!deals.active()) return;
    invreports::InvoiceHistoryListing l;
    for (deals.first(); !deals.eof(); deals.next()) l.deals.push_back(data::DealInfoRecord::read(deals));
    deals.first();
    if (l.deals.empty()) {
        msg(kMsgNoDealsPrinted);
        return;
    }
    l.heading = app::readFrameSettings(dm_).heading;
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    dm_.SafeOpenTable(sites);
    sites.first();
    // The organization's name is taken from the first site record; with no site on file it is left
    // empty.
    l.orgName = sites.eof() ? std::string() : data::SITEINFO::NAME.get(sites);
    l.orgLicence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    l.distLic = textOf(DistLic);
    l.invoice = textOf(Invoice);
    l.invoiceDate = invoiceDate_;
    l.check = check_;
    const inventory::GamesByKey games = inventory::gamesByKey(dm_.GameInfo);
    // Looks up a deal's game among those loaded above and gives back a copy, or nothing for an
    // unknown form. It captures by reference the local list of games, so the listing must not be
    // kept beyond this call.
    l.game = [&](const std::string& form) -> std::optional<data::GameInfoRecord> {
        const data::GameInfoRecord* g = inventory::gameOf(games, form);
        if (!g) return std::nullopt;
        return *g;
    };
    app::ReportPageFrame::run(reg_, invreports::dealListLayout(invreports::DealListMember::InvoiceHistory),
                              [&](app::ReportPageFrame& f) { invreports::printInvoiceHistory(f, l); }, {}, kMsgPrinted);
}

void TInvStatusFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TInvStatusFrm::FormClose() {
    showResult(false);
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.DealInfo, &dm_.SiteInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
    // BeginBtnClick had cleared this index to get storage order; the serial number order is set
    // again here, and the invoice table is likewise left unfiltered and in date order.
    dm_.DealInfo.setIndexName(DI::SERIAL_NUM.name);
    dbf::Table& inv = dm_.Inv_Info;
    inv.setFiltered(false);
    inv.close();
    inv.setIndexName(data::INV_INFO::INV_DATE.name);
}
