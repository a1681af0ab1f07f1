/*
 * Runs the window that audits one invoice. A distributor and number reach the two edits by typing,
 * from the picker list or from the opening window; checkInvoice then looks the pair up and keeps
 * the record in invoice_ with accepted_ set. StartBtnClick refuses to go on without accepted_,
 * then has gatherDeals fill deals_, games_ and totals_, which the grid, the sums, the warnings and
 * the printed report all draw on. The tables belong to the shared dm_, so filters and index orders
 * changed here are put back in FormClose.
 */
#include "inventory/CompDealsFrm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/dmForm.h"
#include "inventory/DealEntry.h"
#include "inventory/DealLists.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceAuditReport.h"
#include "inventory/InvoiceRules.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/DistRules.h"
#include "masterdata/EditGameFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_CompDealsFrm.h"

using namespace ui;
using namespace inventory;

namespace {

// The filter mode of an invoice's deals (DEALINFO.DIST_LIC and INVOICE).
constexpr int kInvoiceDealsMode = 4;

}  // namespace

// The widget pointers are copied from form_ only after setupUi has created the widgets, and every
// connection, the data source and showIdle depend on those pointers. Both invoice fields share
// DistLicEnter, while EditInfoBtn and a double click on GameName lead to the same handler.
TCompDealsFrm::TCompDealsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::CompDealsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DistLic = form_->DistLic;
    Invoice = form_->Invoice;
    SeeInvBtn = form_->SeeInvBtn;
    StartBtn = form_->StartBtn;
    CancelBtn = form_->CancelBtn;
    PrintThisBtn = form_->PrintThisBtn;
    InvDate = form_->InvDate;
    SumInvProd = form_->SumInvProd;
    SumRecProd = form_->SumRecProd;
    SumGross = form_->SumGross;
    SumCount = form_->SumCount;
    SumOdds = form_->SumOdds;
    DealGrid = form_->DealGrid;
    DealNav = form_->DealNav;
    GameName = form_->GameName;
    GameGross = form_->GameGross;
    EditInfoBtn = form_->EditInfoBtn;
    connect(SeeInvBtn, &QPushButton::clicked, this, [this] { SeeInvBtnClick(); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(EditInfoBtn, &QPushButton::clicked, this, [this] { GameNameDblClick(); });
    connect(DealGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { GetGameName(); });
    connect(DealGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DealGridDblClick(); });
    connect(DealNav, &DBNavigator::clicked, this, [this] { GetGameName(); });
    onFieldEnter(DistLic, [this] { DistLicEnter(); });
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldEnter(Invoice, [this] { DistLicEnter(); });
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    // A line edit has no double-click signal, so the event filter catches that event for GameName.
    GameName->installEventFilter(this);
    // FormCreate
    applyBoldRule(this);
    mFromAudit = mFromEnter = false;
    setupEdit(DistLic, 4, true);
    setupEdit(Invoice, 9, true);
    sizeToChars(DistLic, 4);
    sizeToChars(Invoice, 9);
    for (QLineEdit* e : {InvDate, SumInvProd, SumRecProd, SumGross, SumCount, SumOdds, GameGross}) sizeToChars(e, 12);
    sizeToChars(GameName, 26);
    ds_ = std::make_unique<DataSource>(
        dm_.DealInfo, std::vector<ColumnInfo>{gridColumn("MANF_FORM", "ID-Form/Part#"), gridColumn("SERIAL_NUM", "Serial #"),
                                              gridColumn("ADD_PRIZES", "Last Sale", core::kMoneyPattern),
                                              gridColumn("GAME_COST", "Game Cost", core::kMoneyPattern),
                                              gridColumn("DATE_SITE", "  To Site", "", Alignment::Center)});
    DealGrid->setDataSource(ds_.get());
    DealNav->setGrid(DealGrid);
    // Five numbers for the five columns of ds_, in the same order; a column added above needs a
    // number here as well.
    keepPartWidths(DealGrid, {4, 6, 7, 6, 5}, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{SeeInvBtn, StartBtn, CancelBtn, PrintThisBtn, EditInfoBtn})
        installNextFieldKeys(w);
    showIdle();
}

// Defined here because the header only forward-declares Ui::CompDealsFrm and ui::DataSource, and
// the unique_ptr members need the complete types to delete them.
TCompDealsFrm::~TCompDealsFrm() = default;

// Returning true consumes the double click, so the edit does not also select a word; every other
// event goes on to the base class.
bool TCompDealsFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// Puts the window in its state before an audit: results hidden, both invoice fields and the two
// start buttons usable again after StartBtnClick locked or hid them. It changes visibility and
// enabling only; texts, accepted_ and the gathered deals are left alone.
void TCompDealsFrm::showIdle() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             form_->SumLab5, form_->InvHead, form_->InvHead2, form_->DealHead, form_->DealHead2, form_->ProdLab,
             form_->GrossLab, form_->CountLab, form_->OddsLab, SumInvProd, SumRecProd, SumGross, SumCount, SumOdds,
             DealGrid, DealNav, form_->NavLab, form_->GameLab, GameName, form_->GameGrossLab, GameGross, EditInfoBtn,
             PrintThisBtn, InvDate, form_->InvDateLab})
        showIf(w, false);
    for (QWidget* w : std::initializer_list<QWidget*>{SeeInvBtn, DistLic, Invoice}) w->setEnabled(true);
    showIf(StartBtn, true);
    showIf(SeeInvBtn, true);
}

// Each activation starts without an accepted invoice. With neither flag set it stops at the empty
// distributor field; otherwise it fills the pair from the opening window and goes straight into
// the audit.
void TCompDealsFrm::FormActivate() {
    accepted_ = false;
    DistLic->clear();
    Invoice->clear();
    showIdle();
    if (!mFromAudit && !mFromEnter) {
        DistLic->setFocus();
        return;
    }
    // mFromEnter wins when both flags are set. If the window it names does not exist, the pair is
    // taken from the invoice list instead.
    if (mFromEnter && reg_.EnterDealsFrm) {
        setTextOf(DistLic, textOf(reg_.EnterDealsFrm->DistLic));
        setTextOf(Invoice, textOf(reg_.EnterDealsFrm->Invoice));
    } else if (reg_.ViewInvFrm) {
        setTextOf(DistLic, reg_.ViewInvFrm->mDist);
        setTextOf(Invoice, reg_.ViewInvFrm->mInvoice);
    }
    // The result needs no test here, since StartBtnClick looks at accepted_ itself. The button is
    // hidden afterwards because checkInvoice shows it again.
    checkInvoice();
    showIf(SeeInvBtn, false);
    StartBtnClick();
}

void TCompDealsFrm::DistLicEnter() {
    showIf(SeeInvBtn, true);
    showIf(InvDate, false);
    showIf(form_->InvDateLab, false);
}

// An empty field stays empty instead of being padded into a licence.
void TCompDealsFrm::DistLicExit() {
    const std::string typed = core::trimmed(textOf(DistLic));
    setTextOf(DistLic, typed.empty() ? typed : masterdata::padLicence(typed));
}

void TCompDealsFrm::InvoiceExit() { checkInvoice(); }

// accepted_ is cleared before the first test, so each early return leaves the audit blocked, and
// invoice_ is replaced only on success. An empty number fails without a message, so passing
// through the empty field does not disturb the user.
bool TCompDealsFrm::checkInvoice() {
    showIf(SeeInvBtn, true);
    showIf(InvDate, false);
    showIf(form_->InvDateLab, false);
    accepted_ = false;
    const std::string number = core::trimmed(textOf(Invoice));
    if (number.empty()) return false;
    if (!dm_.Inv_Info.active()) dm_.SafeOpenTable(dm_.Inv_Info);
    // The invoice is the pair of distributor and number: every invoice of the number is looked at.
    const InvoiceLookup found = findInvoice(dm_.Inv_Info, textOf(DistLic), number);
    if (found.match == InvoiceMatch::NotFound) {
        msg("INOICE NOT FOUND. PLEASE CHECK IT.");
        backToField(Invoice);
        return false;
    }
    if (found.match == InvoiceMatch::OtherDistributor) {
        msg("INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.");
        SeeInvBtn->setFocus();
        return false;
    }
    // The invoice exists but may still be barred from an audit; a non-empty text is the reason
    // shown to the user.
    if (const std::string refusal = auditRefusal(found.record); !refusal.empty()) {
        msg(refusal);
        return false;
    }
    invoice_ = found.record;
    accepted_ = true;
    return true;
}

void TCompDealsFrm::SeeInvBtnClick() {
    if (!reg_.ViewInvFrm) return;
    // Set before ShowModal, which does not return until the list is closed.
    reg_.MainFrm->mFromMain = false;
    // Closed with its close box, the list makes no choice (its fields still hold the invoice picked the
    // time before): what was typed stays, and the list is offered again.
    if (reg_.ViewInvFrm->ShowModal() != ui::mrOk) {
        SeeInvBtn->setFocus();
        return;
    }
    setTextOf(DistLic, reg_.ViewInvFrm->mDist);
    setTextOf(Invoice, reg_.ViewInvFrm->mInvoice);
    // A picked invoice goes through the same check as a typed one. When it is refused both edits
    // are emptied, so the refused pair does not stay on screen.
    if (checkInvoice()) {
        showIf(SeeInvBtn, false);
        StartBtn->setFocus();
    } else {
        DistLic->clear();
        Invoice->clear();
        SeeInvBtn->setFocus();
    }
}

// Reloads everything the audit works on from the tables, so it can be repeated after a deal was
// edited. It relies on invoice_ having been set by checkInvoice.
void TCompDealsFrm::gatherDeals() {
    dbf::Table& deals = dm_.DealInfo;
    deals.close();
    deals.setIndexName("");  // the deals in the order they were recorded
    deals.setFiltered(false);
    // The mode and the invoice's pair are set while the filter is off, so it is switched on with
    // the new values already in place.
    dm_.mTestType = kInvoiceDealsMode;
    dm_.mDISTLIC = invoice_.DIST_LIC;
    dm_.mINVOICE = invoice_.INVOICE;
    deals.setFiltered(true);
    dm_.SafeOpenTable(deals);
    games_ = gamesByKey(dm_.GameInfo);
    deals_.clear();
    // The loop leaves the table at its end; first() and syncToTable below bring table and grid
    // back to the first deal together.
    for (deals.first(); !deals.eof(); deals.next()) deals_.push_back(data::DealInfoRecord::read(deals));
    totals_ = auditTotals(deals_, games_);
    deals.first();
    ds_->refresh();
    DealGrid->syncToTable();
}

// Runs for the button, for an opening with a flag set and again after the deal editor closes. It
// reads invoice_ rather than the edits, and locks the edits so that what they show cannot be
// changed during the audit.
void TCompDealsFrm::StartBtnClick() {
    if (!accepted_) {
        msg("WE NEED A DIST.LIC && INVOICE # FIRST.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    showIf(SeeInvBtn, false);
    setTextOf(InvDate, invoice_.INV_DATE.toString());
    showIf(InvDate, true);
    showIf(form_->InvDateLab, true);
    for (QWidget* w : std::initializer_list<QWidget*>{InvDate, DistLic, Invoice}) w->setEnabled(false);
    showIf(StartBtn, false);
    showIf(PrintThisBtn, true);
    gatherDeals();
    GetGameName();
    // SumRecProd is the cost summed over the recorded deals and SumInvProd the amount on the
    // invoice itself; these are the two figures costMismatch compares below.
    setTextOf(SumRecProd, core::formatFixed(totals_.cost));
    setTextOf(SumInvProd, core::formatFixed(invoice_.GAME_DUE));
    setTextOf(SumGross, core::formatFixed(totals_.idealGross));
    setTextOf(SumCount, std::to_string(totals_.count));
    setTextOf(SumOdds, std::to_string(totals_.oddPlays));
    for (QWidget* w : std::initializer_list<QWidget*>{form_->SumLab5, form_->InvHead, form_->InvHead2, form_->DealHead,
                                                      form_->DealHead2, form_->ProdLab, form_->GrossLab,
                                                      form_->CountLab, SumInvProd, SumRecProd, SumGross, SumCount})
        showIf(w, true);
    showIf(SumOdds, totals_.oddPlays > 0);
    showIf(form_->OddsLab, totals_.oddPlays > 0);
    // Without deals there is nothing to audit: the window ends with mrCancel, and the grid and
    // game fields are never shown.
    if (deals_.empty()) {
        msg(kNoDealsOfInvoice);
        setModalResult(mrCancel);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DealGrid, DealNav, form_->NavLab, form_->GameLab, GameName,
                                                      form_->GameGrossLab, GameGross, EditInfoBtn})
        showIf(w, true);
    // Unlike the empty case, these two warnings leave the audit open, with the grid and totals
    // already visible.
    if (costMismatch(totals_.cost, invoice_.GAME_DUE)) msg(kCostMismatch, MsgKind::Confirmation, Buttons::Ok, kCostMismatchTitle);
    if (totals_.zeroPrizes) msg(kZeroPrizesAtGathering);
}

// Looks the current deal's game up in games_, the copy made at the last gathering, not in
// GAMEINFO. With no current row or no such game it shows a placeholder and 0.00.
void TCompDealsFrm::GetGameName() {
    dbf::Table& deals = dm_.DealInfo;
    const data::GameInfoRecord* game =
        onRow(deals) ? gameOf(games_, data::DEALINFO::MANF_FORM.get(deals)) : nullptr;
    if (!game) {
        setTextOf(GameName, "No Game Info.Found");
        setTextOf(GameGross, "0.00");
        return;
    }
    setTextOf(GameName, game->GAME_NAME);
    setTextOf(GameGross, core::formatFixed(idealGross(*game)));
    // Anything under 0.01 counts as no prizes, so the message returns each time such a deal is
    // selected.
    if (game->STD_PRIZES < core::Amount::fromCents(1)) msg(kZeroPrizesOfGame);
}

void TCompDealsFrm::DealGridDblClick() {
    dbf::Table& deals = dm_.DealInfo;
    if (!onRow(deals)) return;
    mAuditSerial = data::DEALINFO::SERIAL_NUM.get(deals);
    mFromAudit = true;
    // The request is held until this window closes; the deals are gathered again afterwards.
    openDealEditor(reg_, {session::DealList::CompDeals, mAuditSerial, ""}, true);
    StartBtnClick();
}

// GAMEINFO is unfiltered and placed on the deal's game before the editor opens; if the game is not
// on file the editor is not opened.
void TCompDealsFrm::GameNameDblClick() {
    dbf::Table& deals = dm_.DealInfo;
    if (!onRow(deals)) return;
    mAuditSerial = data::DEALINFO::SERIAL_NUM.get(deals);
    mFromAudit = true;
    const std::string key = core::upperCase(data::DEALINFO::MANF_FORM.get(deals));
    dbf::Table& games = dm_.GameInfo;
    games.setFiltered(false);
    games.setIndexName("MANF_FORM");
    if (!games.active()) dm_.SafeOpenTable(games);
    if (!games.locate(data::GAMEINFO::MANF_FORM.name, key)) {
        msg("MFG-FORM/PART# NOT FOUND.\n\rYOU ARE MISSING: GAME INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    if (reg_.EditGameFrm) reg_.EditGameFrm->ShowModal();
    // games_ is a copy, so it is read again for GetGameName and the report to see what was edited.
    games_ = gamesByKey(games);
}

// Prints what the last gathering holds in memory, without reading the deals again.
void TCompDealsFrm::PrintThisBtnClick() {
    if (deals_.empty()) {
        msg("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    AuditReport report;
    report.organization = organizationName(dm_.SiteInfo);
    report.orgLicence = reg_.MainFrm->mOrgLic;
    {
        // The inner block ends keep's lifetime, so DISTINFO is put back before the report is
        // printed. If the distributor is not on file its name stays at the report's default.
        data::KeepTable keep(dm_.DistInfo);
        dm_.DistInfo.setFiltered(false);
        if (!dm_.DistInfo.active()) dm_.SafeOpenTable(dm_.DistInfo);
        if (dm_.DistInfo.locate(data::DISTINFO::DIST_LIC.name, invoice_.DIST_LIC))
            report.distributorName = data::DISTINFO::NAME.get(dm_.DistInfo);
    }
    report.invoice = invoice_;
    report.totals = totals_;
    printInvoiceAudit(reg_, report, deals_, games_);
    dm_.DealInfo.first();
    DealGrid->syncToTable();
}

void TCompDealsFrm::CancelBtnClick() { setModalResult(mrCancel); }

// Besides hiding the results, this releases the shared tables. DEALINFO gets its SERIAL_NUM order
// back because gatherDeals had removed the index.
void TCompDealsFrm::FormClose() {
    showIdle();
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.GameInfo, &dm_.SiteInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Inv_Info.setFiltered(false);
    dm_.Inv_Info.setIndexName("INV_DATE");
    dm_.Inv_Info.close();
    dm_.DealInfo.setFiltered(false);
    dm_.DealInfo.close();
    dm_.DealInfo.setIndexName("SERIAL_NUM");
    // Opening a deal or game from here also sets mFromAudit; left set, the next plain opening
    // would take its invoice from the list window instead of waiting for input.
    mFromEnter = mFromAudit = false;
    reg_.dealDrillDowns.withdraw(session::DealList::CompDeals);
}
