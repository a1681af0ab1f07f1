/*
 * Audits one deal at a time, starting from the record DEALINFO stands on when the window is shown.
 * showDeal copies that record into held_, looks up its game and resets the entries; leaving an
 * entry box parses its text into a member and CheckDeal works out the result again. Save turns the
 * same inputs into a WayOut row. The table is shared with the editors opened from here, so held_
 * is used to find the deal again before moving or refreshing. The caller learns from mSavedFor
 * whether Save was used.
 */
#include "activity/Audit2Frm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "activity/OpenDealAudit.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/EditGameFrm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_Audit2Frm.h"

using namespace ui;
using activity::OpenDealAuditCalc;
using core::Amount;

namespace {

std::string money(Amount a) { return core::formatFixed(a); }

// The audit row keeps its amounts to four decimals: an entry takes at most these, as typed.
constexpr int kEntryDecimals = 4;

// Gives nothing for a text that is no number or has too many decimals; heldValue takes it as the
// parser for the three amount boxes.
std::optional<Amount> readEntry(const std::string& text) { return core::typedAmount(core::trimmed(text), kEntryDecimals); }

constexpr const char* kNoGame = "No Game Info.Found";
constexpr const char* kNoGameNoSave =
    "THE GAME OF THIS DEAL IS NOT IN THE GAME RECORDS,\n\rSO IT CANNOT BE AUDITED. NOTHING HAS BEEN SAVED.\n\r\r"
    "CLICK 'OK' TO CONTINUE.";

}  // namespace

// The data module is dereferenced here, so reg.dmForm must be set before this window is built.
TAudit2Frm::TAudit2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::Audit2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Serial = form_->Serial;
    MfgForm = form_->MfgForm;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    GameName = form_->GameName;
    Plays = form_->Plays;
    Price = form_->Price;
    StdPrizes = form_->StdPrizes;
    LastSale = form_->LastSale;
    RecPrizes = form_->RecPrizes;
    RecCash = form_->RecCash;
    StartBank = form_->StartBank;
    Unsold = form_->Unsold;
    Prizes = form_->Prizes;
    CashNow = form_->CashNow;
    CashLab = form_->CashLab;
    Result = form_->Result;
    ResultLab = form_->ResultLab;
    OpenClosedLab = form_->OpenClosedLab;
    SaveBtn = form_->SaveBtn;
    SavedLab = form_->SavedLab;
    NextBtn = form_->NextBtn;
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    for (QLineEdit* box : {StartBank, Unsold, Prizes}) onFieldEnter(box, [this, box] { EntryEnter(box); });
    onFieldEnter(CashNow, [this] { CashNowEnter(); });
    onFieldExit(StartBank, [this] { StartBankExit(); }, NextBtn);
    onFieldExit(Unsold, [this] { UnsoldExit(); }, NextBtn);
    onFieldExit(Prizes, [this] { PrizesExit(); }, NextBtn);
    onFieldExit(CashNow, [this] { CashNowExit(); }, NextBtn);
    // A QLineEdit has no double-click signal, so the two boxes that open an editor are watched
    // through eventFilter.
    Serial->installEventFilter(this);
    GameName->installEventFilter(this);
    FormCreate();
}

TAudit2Frm::~TAudit2Frm() = default;

void TAudit2Frm::FormCreate() {
    applyBoldRule(this);
    mClosedDate = core::Date::nullDate();
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    sizeToChars(Serial, 10);
    sizeToChars(MfgForm, 18);
    for (QLineEdit* e : {Plays, Price, StdPrizes, LastSale, RecPrizes, RecCash, StartBank, Unsold, Prizes, CashNow, Result})
        sizeToChars(e, 10);
    // The entries keep four decimals: they take what a stored amount holds (-999999999.9999); the unsold
    // plays are a deal's count, as in the deal editor.
    for (QLineEdit* e : {StartBank, Prizes, CashNow}) limitTyping(e, 15, FieldKind::Amount);
    limitTyping(Unsold, 5, FieldKind::Count);
    fitTexts(CashLab, {"Cash On-Hand", "Add to Deposit"});
    fitTexts(ResultLab, {"Right-On", "Long by", "Short by"});
    fitTexts(OpenClosedLab, {"Closed Game", "Open Game"});
    keepPlace(SavedLab);
    for (QPushButton* b : {UpBtn, DownBtn, SaveBtn, NextBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

bool TAudit2Frm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the double-click, so the line edit does not also select a word under
    // the mouse.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Serial) return SerialDblClick(), true;
        if (watched == GameName) return GameNameDblClick(), true;
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- showing a deal ----

void TAudit2Frm::FormActivate() { showDeal(); }

// Starts the window afresh for the current deal. Hiding SavedLab is what lets the new deal be
// saved, as SaveBtnClick writes nothing while it shows. With the table closed or empty it returns
// early and the boxes keep what they had.
void TAudit2Frm::showDeal() {
    SaveBtn->setEnabled(true);
    showIf(SavedLab, false);
    mFromAudit2 = false;
    dbf::Table& deals = dm_.DealInfo;
    if (!deals.active() || deals.isEmpty()) return;
    held_ = inventory::holdCurrentDeal(deals);
    const data::DealInfoRecord& d = held_.record;
    mSerial = d.SERIAL_NUM;
    setTextOf(Serial, d.SERIAL_NUM);
    setTextOf(MfgForm, core::upperCase(d.MANF_FORM));
    // The game may be missing: game_ is then empty, its boxes are blanked, and both CheckDeal and
    // SaveBtnClick depend on that.
    game_ = inventory::dealGame(dm_.GameInfo, d.MANF_FORM);
    setTextOf(GameName, game_ ? game_->GAME_NAME : std::string(kNoGame));
    setTextOf(Price, game_ ? money(game_->PRICE_PLAY) : std::string());
    setTextOf(Plays, game_ ? std::to_string(game_->PLAYS_DEAL) : std::string());
    setTextOf(StdPrizes, game_ ? money(game_->STD_PRIZES) : std::string());
    mClosedDate = d.DATE_CLOSE;
    // The amounts start at zero for each deal, while the unsold count starts from the one on the
    // deal record until the user types another.
    startBank_ = addedPrizes_ = cashNow_ = Amount();
    unsold_ = d.UNSOLD_TIC;
    for (QLineEdit* e : {StartBank, Prizes, CashNow}) showStored(e, Amount(), "0.00");
    setTextOf(Unsold, std::to_string(unsold_));
    setTextOf(RecPrizes, money(d.TAX_PRIZES));
    setTextOf(RecCash, money(d.AMOUNT_DEP));
    setTextOf(LastSale, money(d.ADD_PRIZES));
    CashLab->setText("Add to Deposit");
    setTextOf(Result, "0.00");
    ResultLab->setText("Right-On");
    CheckDeal();
}

void TAudit2Frm::UpBtnClick() {
    dbf::Table& deals = dm_.DealInfo;
    // The deal is found again first because an editor may have left the table elsewhere. A move of
    // 0 records means this is the first deal, and the entries typed so far then stay as they are.
    if (!inventory::findHeldDeal(deals, held_) || deals.moveBy(-1) == 0) return;
    showDeal();
}

void TAudit2Frm::DownBtnClick() {
    dbf::Table& deals = dm_.DealInfo;
    if (!inventory::findHeldDeal(deals, held_)) return;
    if (deals.moveBy(1) == 0) return;
    showDeal();
}

// ---- the entries ----

void TAudit2Frm::EntryEnter(QLineEdit* box) { entered_ = textOf(box); }

// Shared by the three amount boxes. A good entry goes into the member with all its decimals while
// the box shows cents: 12.3456 is kept as 12.3456, and leaving the box again untouched gives back
// 12.3456 through heldValue, not the shorter text. A bad entry is told, then undone.
void TAudit2Frm::amountExit(QLineEdit* box, Amount& into) {
    const std::string typed = core::trimmed(textOf(box));
    if (const std::optional<Amount> a = heldValue<Amount>(box, readEntry)) {
        into = *a;
    } else {
        // Two messages for two causes: 1.23456 is a number with five decimals, over the four
        // allowed, while 12x is no number.
        msg(core::typedDecimals(typed) > kEntryDecimals
                ? core::tooManyDecimalsMessage(typed, kEntryDecimals)
                : "THE AMOUNT [ " + typed + " ] IS NOT A LEGAL NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
        // The value on entry: the amount the box held, to its last decimal, while its text was the one shown.
        setTextOf(box, entered_);
        // Should the restored text not read either, the amount stays as it was before this exit.
        into = heldValue<Amount>(box, readEntry).value_or(into);
    }
    // Shown to the cent; the audit and its row take the amount as typed.
    showStored(box, into, money(into));
    CheckDeal();
}

void TAudit2Frm::StartBankExit() {
    amountExit(StartBank, startBank_);
    // The caption follows the start bank: at zero the cash counts as an addition to the deposit,
    // otherwise as all the cash on hand.
    CashLab->setText(startBank_.isZero() ? "Add to Deposit" : "Cash On-Hand");
}

void TAudit2Frm::PrizesExit() { amountExit(Prizes, addedPrizes_); }

void TAudit2Frm::CashNowEnter() {
    entered_ = textOf(CashNow);
    // Going back to the cash box also makes Save usable again for the same deal, which then adds a
    // further row.
    showIf(SavedLab, false);
}

void TAudit2Frm::CashNowExit() { amountExit(CashNow, cashNow_); }

void TAudit2Frm::UnsoldExit() {
    const std::string typed = core::trimmed(textOf(Unsold));
    std::int64_t n = 0;
    std::size_t used = 0;
    // std::stoll would accept a sign or leading blanks, so these are refused before it is called.
    bool ok = !typed.empty() && typed.find_first_of(" +-") == std::string::npos;
    try {
        if (ok) n = std::stoll(typed, &used);
    } catch (const std::exception&) {
        ok = false;
    }
    // The whole text must be used up: "12a" converts to 12 with only 2 of 3 characters read and is
    // refused. A number too large for the type throws and ends here too. An accepted "007" is
    // shown as 7.
    if (!ok || used != typed.size()) {
        msg("THE VALUE [ " + typed + " ] IS NOT A COUNT OF UNSOLD PLAYS!\n\r\rCLICK 'OK' TO CONTINUE.");
        setTextOf(Unsold, entered_);
    } else {
        unsold_ = n;
        setTextOf(Unsold, std::to_string(n));
    }
    CheckDeal();
}

// ---- the audit ----

void TAudit2Frm::CheckDeal() {
    // Built from the held copy of the deal and the entry members, not from the boxes, so a caller
    // must update the members first.
    activity::OpenDealAuditInput in{held_.record, game_, startBank_, unsold_, addedPrizes_, cashNow_};
    const std::optional<activity::OpenDealAuditResult> r = OpenDealAuditCalc::compute(in);
    if (r) {
        // The amount is shown without its sign; the label beside it tells the direction. A result
        // of -5.00 appears as 5.00.
        setTextOf(Result, money(r->audit.abs()));
        ResultLab->setText(QString::fromStdString(r->label));
    } else {
        Result->clear();
        ResultLab->setText(kNoGame);
    }
    // An open deal has the null date as its closing date, so any later date means closed. For a
    // closed deal the focus goes straight to Save.
    const bool closed = mClosedDate > core::Date::nullDate();
    OpenClosedLab->setText(closed ? "Closed Game" : "Open Game");
    if (closed) SaveBtn->setFocus();
}

void TAudit2Frm::SaveBtnClick() {
    if (!game_) {
        msg(kNoGameNoSave);
        return;
    }
    // Set only once the game is known to exist; the session window reads it after this one closes,
    // to enable printing.
    mSavedFor = true;
    // A second click while the saved label shows adds no duplicate row.
    if (!SavedLab->isHidden()) return;
    showIf(SavedLab, true);
    // The entries as their boxes hold them now.
    for (auto [box, into] : {std::pair{StartBank, &startBank_}, {Prizes, &addedPrizes_}, {CashNow, &cashNow_}})
        if (const std::optional<Amount> a = heldValue<Amount>(box, readEntry)) *into = *a;
    // A text that cannot be converted leaves the last count in place.
    try {
        unsold_ = std::stoll(core::trimmed(textOf(Unsold)));
    } catch (const std::exception&) {
    }
    // Brings the result on screen in line with the values about to be written.
    CheckDeal();
    activity::OpenDealAuditInput in{held_.record, game_, startBank_, unsold_, addedPrizes_, cashNow_};
    dbf::Table& way = dm_.WayOut;
    way.setFiltered(false);
    if (!way.active()) dm_.SafeOpenTable(way);
    // The row is stamped with today's date and the organization's licence, which is blank when
    // there is no main window.
    data::appendRecord(way, OpenDealAuditCalc::row(in, core::Date::today(),
                                                   reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string()));
}

void TAudit2Frm::NextBtnClick() { Close(); }

// ---- the editors ----

void TAudit2Frm::SerialDblClick() {
    {
        // The flag is true just while the editor is open; the inner block ends it before the deal
        // is shown again.
        ui::FlagGuard open(mFromAudit2);
        openDealEditor(reg_, {session::DealList::Audit2, mSerial, ""});
    }
    // The editor may leave the table in another order or on another record, so serial order is
    // restored and the held deal looked up. If it is no longer found, the window keeps showing the
    // old values.
    inventory::useSerialOrder(dm_.DealInfo);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    if (inventory::findHeldDeal(dm_.DealInfo, held_)) showDeal();
}

void TAudit2Frm::GameNameDblClick() {
    if (!game_) return;
    dm_.GameInfo.setFiltered(false);
    dm_.GameInfo.setIndexName("MANF_FORM");
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    // The index must be chosen before this search, and the key is upper case. The search also puts
    // the table on the game the editor is to open.
    if (!dm_.GameInfo.findKey(core::upperCase(held_.record.MANF_FORM))) return;
    if (reg_.EditGameFrm) reg_.EditGameFrm->ShowModal();
    // The table is opened again in case the editor closed it.
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
}
