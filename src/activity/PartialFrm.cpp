/*
 * Records partial results of open deals one entry at a time and prints their summary. A serial
 * number is looked up and the deal found is held as a copy; before a write the deal is found again
 * in the table, so a moved cursor can't send the change to another record. A save adds a row to
 * the WAYOUT log and updates the deal, with a deposit record when the entry calls for one.
 * Printing reads the whole log, records the summary's deposits together with the mark that they
 * are recorded, and prints the totals last. The log outlives the window and may be continued at
 * the next activation.
 */
#include "activity/PartialFrm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "activity/DealResultCalc.h"
#include "activity/DepositRecordWriter.h"
#include "activity/PartialClsFrm.h"
#include "activity/PartialOpenFrm.h"
#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/WholeSave.h"
#include "data/SerialNumber.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealLists.h"
#include "inventory/DealWindows.h"
#include "inventory/EditDealFrm.h"
#include "masterdata/EditGameFrm.h"
#include "platform/print/Printer.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_PartialFrm.h"

using namespace activity;
using namespace ui;
using core::Amount;
using core::Date;

namespace {

namespace DEALINFO = data::DEALINFO;

// Positions of the radio buttons in ModeBox. The third position, 2, has no name here: it is the
// mode in which only the deposit is entered.
constexpr int kModePaidIn = 0, kModePrizes = 1;
constexpr const char* kTitle = " Open Deal Results";
constexpr const char* kSummarySaveName = "THE RECORDING OF THE SUMMARY'S DEPOSITS";
constexpr const char* kRecordTitle = "Dudarore Vadadod";

std::string money(Amount a) { return core::formatNumber(a, "0.00"); }

// Direct children only, in the order they were added to the box. That order gives the buttons
// their numbers, which are stored in the settings and cast to PartialDeposit, so moving a button
// in the form changes what a stored number selects.
QList<QRadioButton*> itemsOf(const QGroupBox* g) { return g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly); }
// Returns 0, the first choice, when no button is checked.
int itemOf(const QGroupBox* g) {
    const auto items = itemsOf(g);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    return 0;
}
// A number outside the box's buttons is ignored and the current choice stays.
void setItem(QGroupBox* g, int i) {
    const auto items = itemsOf(g);
    if (i >= 0 && i < items.size()) items[i]->setChecked(true);
}

}  // namespace

TPartialFrm::TPartialFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::PartialFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    ModeBox = form_->ModeBox;
    DepositBox = form_->DepositBox;
    OutBox = form_->OutBox;
    SerialNum = form_->SerialNum;
    GetBtn = form_->GetBtn;
    DupBtn = form_->DupBtn;
    DupNote = form_->DupNote;
    GameName = form_->GameName;
    PricePlay = form_->PricePlay;
    MerchBox = form_->MerchBox;
    PaidIn = form_->PaidIn;
    PaidOut = form_->PaidOut;
    Deposit = form_->Deposit;
    DepositLab = form_->DepositLab;
    AllOut = form_->AllOut;
    AllDeposit = form_->AllDeposit;
    PartLab = form_->PartLab;
    Spins = form_->Spins;
    SpinsLab = form_->SpinsLab;
    MadeLab = form_->MadeLab;
    Chips = form_->Chips;
    ChipsLab1 = form_->ChipsLab1;
    ChipsLab2 = form_->ChipsLab2;
    UseDateBox = form_->UseDateBox;
    RptDate = form_->RptDate;
    DateLab = form_->DateLab;
    SumDate = form_->SumDate;
    Count = form_->Count;
    TotalDeps = form_->TotalDeps;
    SaveBtn = form_->SaveBtn;
    PrintBtn = form_->PrintBtn;
    DisplyBtn = form_->DisplyBtn;
    EndDisplayBtn = form_->EndDisplayBtn;
    Cancel = form_->Cancel;
    WayGrid = form_->WayGrid;

    // The clicked signal comes from the user's action and not from setChecked. Code that sets a
    // box or button itself must therefore call the matching handler, as FormActivate and
    // DisplayDeal do.
    for (QRadioButton* item : itemsOf(ModeBox)) connect(item, &QRadioButton::clicked, this, [this] { ModeBoxClick(); });
    for (QRadioButton* item : itemsOf(DepositBox))
        connect(item, &QRadioButton::clicked, this, [this] { DepositBoxClick(); });
    connect(OutBox, &QCheckBox::clicked, this, [this] { focusFirstAmount(); });
    connect(MerchBox, &QCheckBox::clicked, this, [this] { MerchBoxClick(); });
    connect(UseDateBox, &QCheckBox::clicked, this, [this] { UseDateBoxClick(); });
    connect(GetBtn, &QPushButton::clicked, this, [this] { GetBtnClick(); });
    connect(DupBtn, &QPushButton::clicked, this, [this] { DupBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(DisplyBtn, &QPushButton::clicked, this, [this] { DisplyBtnClick(); });
    connect(EndDisplayBtn, &QPushButton::clicked, this, [this] { EndDisplayBtnClick(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(WayGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { EndDisplayBtnClick(); });
    // The calendar pointer can be null when the picker has no popup, hence the test.
    if (QCalendarWidget* c = RptDate->calendarWidget())
        connect(c, &QCalendarWidget::clicked, this, [this] { SaveBtn->setFocus(); });
    if (QCalendarWidget* c = SumDate->calendarWidget())
        connect(c, &QCalendarWidget::clicked, this, [this] { PrintBtn->setFocus(); });
    onFieldExit(SerialNum, [this] { SerialNumExit(); }, Cancel);
    for (QLineEdit* box : {PaidIn, PaidOut, Deposit}) {
        onFieldEnter(box, [this, box] { AmountEnter(box); });
        onFieldExit(box, [this, box] { AmountExit(box); }, Cancel);
    }
    onFieldExit(Spins, [this] { SpinsExit(); }, Cancel);
    onFieldExit(Chips, [this] { ChipsExit(); }, Cancel);
    onFieldExit(RptDate, [this] { SaveBtn->setFocus(); }, Cancel);
    FormCreate();
}

TPartialFrm::~TPartialFrm() = default;

void TPartialFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(SerialNum, 8, true);
    sizeToChars(SerialNum, 9);
    for (QLineEdit* e : {PaidIn, PaidOut, Deposit, AllOut, AllDeposit, PricePlay, TotalDeps}) sizeToChars(e, 10);
    for (QLineEdit* e : {Spins, Chips, Count}) sizeToChars(e, 6);
    for (QLineEdit* e : {PaidIn, PaidOut, Deposit}) limitTyping(e, 12, FieldKind::Amount);
    for (QLineEdit* e : {Spins, Chips}) limitTyping(e, 6, FieldKind::Count);
    fitTexts(DepositLab, {"Deposit $", "Profit"});
    fitTexts(PartLab, {"(Gross = Prizes+Profit)"});
    fitTexts(SpinsLab, {"Wheel Spins", "Page/Sheets"});
    fitTexts(MadeLab, {"made", "used"});
    // The log uses WAYOUT's columns in its own way: TAX_PRIZES holds the paid-in, AMOUNT_DEP the
    // prizes paid and ADD_PRIZES the deposit or profit. The grid titles here and the columns in
    // PrintLines depend on this.
    ds_ = std::make_unique<DataSource>(
        dm_.WayOut, std::vector<ColumnInfo>{gridColumn("SERIAL_NUM", " Serial #", "", Alignment::Center),
                                            gridColumn("AMOUNT_DEP", "Paid Out", "####0.00", Alignment::Right),
                                            gridColumn("ADD_PRIZES", "Profit", "####0.00", Alignment::Right),
                                            gridColumn("DATE_DEPOS", "Date", "", Alignment::Center)});
    WayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    WayGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WayGrid->setDataSource(ds_.get());
    keepPartWidths(WayGrid, {4, 4, 4, 4}, 3);
    for (QDateEdit* d : {RptDate, SumDate}) d->setMaximumWidth(editWidthFor(d, 12) + 24);
    for (QWidget* w : std::initializer_list<QWidget*>{DupBtn, DupNote, Spins, SpinsLab, MadeLab, Chips, ChipsLab1,
                                                      ChipsLab2, WayGrid, EndDisplayBtn})
        keepPlace(w);
    // A line edit has no double-click signal, so the two fields are watched through eventFilter.
    SerialNum->installEventFilter(this);
    GameName->installEventFilter(this);
    for (QPushButton* b : {GetBtn, DupBtn, SaveBtn, PrintBtn, DisplyBtn, EndDisplayBtn, Cancel}) installNextFieldKeys(b);
    fitTitle(this);
}

bool TPartialFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The comma runs the handler first and then returns true, which ends the event here; other
        // events go on to the base class.
        if (watched == SerialNum) return SerialNumDblClick(), true;
        if (watched == GameName) return GameNameDblClick(), true;
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- activation and closing ----

void TPartialFrm::FormActivate() {
    showIf(WayGrid, false);
    showIf(EndDisplayBtn, false);
    mForSerial.clear();
    mFromPartial = false;
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    // The settings table is opened just long enough to read the four choices of the last session;
    // FormClose writes them back.
    const data::SettingsRecord s = data::readSettings(dm_.FlagNote);
    // The stored mode is brought into 0 to 2, so an odd value still selects a button.
    setItem(ModeBox, std::clamp(s.PARTMODE, 0, 2));
    setItem(DepositBox, s.PARTDEP ? 1 : 0);
    OutBox->setChecked(s.PARTOUT);
    UseDateBox->setChecked(s.PARTDATE);
    dm_.FlagNote.close();

    MerchBox->setChecked(false);
    MerchBox->setEnabled(false);
    // Called by hand because setChecked doesn't trigger it; it puts the labels back to the wording
    // without merchandise.
    MerchBoxClick();
    showIf(DupNote, false);
    showIf(DupBtn, false);
    for (QLineEdit* e : {SerialNum, GameName, PricePlay}) e->clear();
    for (QLineEdit* e : {PaidIn, PaidOut, Deposit, AllOut, AllDeposit, TotalDeps}) setTextOf(e, "0.00");
    setTextOf(Count, "0");
    setPickerDate(RptDate, Date::today());
    setPickerDate(SumDate, Date::today());
    RptDate->setEnabled(UseDateBox->isChecked());
    DateLab->setEnabled(UseDateBox->isChecked());

    inventory::useSerialOrder(dm_.DealInfo);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    dm_.WayOut.setFiltered(false);
    if (!dm_.WayOut.active()) dm_.SafeOpenTable(dm_.WayOut);
    held_.reset();
    total_ = Amount();

    bool own = false;
    // readLog also reports through `own` whether the rows belong to this log. It is read before
    // anything is emptied, since the rows are needed to continue.
    const std::vector<data::WayOutRecord> rows = readLog(dm_.WayOut, own);
    bool continuing = false;
    if (!rows.empty()) {
        // Rows another window left are never taken as entries of this log.
        if (own && msg("IS THIS A CONTINUATION SESSION?", MsgKind::Confirmation, Buttons::YesNo, kTitle) == Answer::Yes) {
            continuing = true;
            // The running total isn't stored anywhere, so a continued session adds it up from the
            // deposits of its rows: rows of 150.00 and 75.00 start it at 225.00.
            for (const data::WayOutRecord& r : rows) total_ += r.ADD_PRIZES;
            setTextOf(SerialNum, rows.back().SERIAL_NUM);
        } else {
            // Reached when the rows are not this log's own, in which case no question is asked, or
            // when the user doesn't answer Yes. The former rows are gone after this.
            dm_.WayOut.emptyTable();
        }
    }
    setTextOf(TotalDeps, money(total_));
    for (QLineEdit* e : {Spins, Chips}) setTextOf(e, "0");
    for (QWidget* w : std::initializer_list<QWidget*>{Spins, SpinsLab, MadeLab, Chips, ChipsLab1, ChipsLab2})
        showIf(w, false);
    rowCount_ = continuing ? static_cast<int>(rows.size()) : 0;
    setTextOf(Count, std::to_string(rowCount_));
    ds_->refresh();
    // A continued session brings back the deal of its last row by way of the serial number set
    // above; a new one starts with the cursor in the empty serial field.
    if (continuing) GetBtnClick();
    else ModeBoxClick();
}

void TPartialFrm::FormClose() {
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    // The record is read again and only four fields are changed, so the other settings are written
    // back as they are on file.
    data::SettingsRecord s = data::readSettings(dm_.FlagNote);
    s.PARTMODE = itemOf(ModeBox);
    s.PARTDEP = itemOf(DepositBox) != 0;
    s.PARTOUT = OutBox->isChecked();
    s.PARTDATE = UseDateBox->isChecked();
    data::writeSettings(dm_.FlagNote, s);
    dm_.FlagNote.close();
    inventory::closeDealTables(dm_);
    dm_.CheckInfo.setFiltered(false);
    dm_.CheckInfo.close();
    held_.reset();
}

// ---- finding a deal ----

void TPartialFrm::SerialNumExit() {
    const std::string t = core::trimmed(textOf(SerialNum));
    if (t.empty()) {
        SerialNum->clear();
        Cancel->setFocus();
        return;
    }
    // Brings the typed number into the key form in which the deals are searched and compared.
    // GetBtnClick does the same for itself, since it can also run without this exit.
    setTextOf(SerialNum, data::serialKey(t));
}

void TPartialFrm::SerialNumDblClick() {
    mForSerial = data::serialKey(core::trimmed(textOf(SerialNum)));
    // True only while the editor is open; mForSerial tells which deal it was opened for.
    mFromPartial = true;
    openDealEditor(reg_, {session::DealList::Partial, mForSerial, ""});
    mFromPartial = false;
    // The editor works on the same tables, so the serial order and the open game table that this
    // window relies on are set up again.
    inventory::useSerialOrder(dm_.DealInfo);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    // The deal may have changed in the editor: shown again from its record.
    if (held_ && inventory::findHeldDeal(dm_.DealInfo, *held_)) {
        takeCurrent();
        setTextOf(AllOut, money(held_->record.TAX_PRIZES));
        setTextOf(AllDeposit, money(held_->record.AMOUNT_DEP));
    }
}

void TPartialFrm::GameNameDblClick() {
    dm_.GameInfo.setFiltered(false);
    // With a deal in hand the game window opens on that deal's game, and doesn't open at all when
    // the game isn't on file. Without a deal it opens wherever the table stands.
    if (held_) {
        dm_.GameInfo.setIndexName("MANF_FORM");
        if (!dm_.GameInfo.findKey(core::upperCase(held_->record.MANF_FORM))) return;
    }
    if (reg_.EditGameFrm) reg_.EditGameFrm->ShowModal();
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
}

// Copies the record the deal table stands on, so the caller must have positioned the table first.
void TPartialFrm::takeCurrent() { held_ = inventory::holdCurrentDeal(dm_.DealInfo); }

// The held deal is dropped before the search, so a failed look-up leaves nothing that Save could
// write to. On success the order is: hold the record, check for a duplicate, then display.
void TPartialFrm::GetBtnClick() {
    setTextOf(GameName, "No Game");
    held_.reset();
    const std::string serial = data::serialKey(core::trimmed(textOf(SerialNum)));
    if (core::trimmed(serial).empty()) {
        SerialNum->setFocus();
        return;
    }
    setTextOf(SerialNum, serial);
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    inventory::useSerialOrder(deals);
    // Typing TOP takes the first deal in serial order; an empty table ends the search. For other
    // input the serial found is compared with the one asked for, so only an exact match is
    // accepted.
    if (serial == "     TOP") {
        deals.first();
        if (deals.eof()) return;
    } else if (!deals.findKey(serial) || DEALINFO::SERIAL_NUM.get(deals) != serial) {
        msg("NOT FOUND. PLEASE TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    takeCurrent();
    ChkDuplicate();
    DisplayDeal();
    if (held_ && isPaddleCode(static_cast<int>(held_->record.GAME_TYPE)))
        msg("AS OF NOW, THERE ARE " + std::to_string(PartialEntryCalc::spinsAvailable(held_->record)) +
            " UNSOLD SPINS AVAILABLE.\n\r\rCLICK 'OK' TO CONTINUE.");
}

// Looks just one record ahead, which is enough because equal serials stand next to each other in
// serial order. Of two deals with the same number the first shows the note and button, while the
// second, once reached, no longer does. The bookmark brings the table back to the deal in hand.
void TPartialFrm::ChkDuplicate() {
    dbf::Table& deals = dm_.DealInfo;
    const auto mark = deals.bookmark();
    const std::string serial = DEALINFO::SERIAL_NUM.get(deals);
    deals.next();
    const bool duplicate = !deals.eof() && DEALINFO::SERIAL_NUM.get(deals) == serial;
    deals.gotoBookmark(mark);
    showIf(DupNote, duplicate);
    showIf(DupBtn, duplicate);
    if (duplicate) msg("DUPLICATE SERIAL#, CHECK THE GAME NAME, ARROW DOWN?\n\r\rCLICK 'OK' TO CONTINUE.");
}

void TPartialFrm::DupBtnClick() {
    dbf::Table& deals = dm_.DealInfo;
    // Goes back to the held deal first, as the table may have been moved since; the step to the
    // next record has to start there.
    if (held_) inventory::findHeldDeal(deals, *held_);
    deals.next();
    if (deals.eof()) return;
    takeCurrent();
    setTextOf(SerialNum, held_->record.SERIAL_NUM);
    ChkDuplicate();
    DisplayDeal();
}

// Sets the window up for the kind of deal, loads its game and totals, and offers to record the
// first played date if there is none. Besides showing the deal it can write to it, so it needs the
// deal tables open.
void TPartialFrm::DisplayDeal() {
    if (!held_) return;
    // A reference into held_, so changes to r change the held copy; the table gets them only
    // through the post further down.
    data::DealInfoRecord& r = held_->record;
    const int code = static_cast<int>(r.GAME_TYPE);
    if (isPaddleCode(code)) {
        const bool tri = isTriWheel(r.MANF_FORM);
        SpinsLab->setText(tri ? "Page/Sheets" : "Wheel Spins");
        MadeLab->setText(tri ? "used" : "made");
        if (tri) {
            MerchBox->setChecked(false);
            MerchBox->setEnabled(false);
        } else {
            // Must run before the two lines that follow: with the "deal only" choice it unchecks
            // and disables the merchandise box, which an ordinary wheel then has enabled and
            // checked again.
            DepositBoxClick();
            MerchBox->setEnabled(true);
            MerchBox->setChecked(true);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{Chips, ChipsLab1, ChipsLab2}) showIf(w, tri);
        for (QWidget* w : std::initializer_list<QWidget*>{Spins, SpinsLab, MadeLab}) showIf(w, true);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{Spins, SpinsLab, MadeLab, Chips, ChipsLab1, ChipsLab2})
            showIf(w, false);
        MerchBox->setChecked(false);
        MerchBox->setEnabled(false);
    }
    if (isTipCode(code)) {
        MerchBox->setEnabled(true);
        MerchBox->setChecked(true);
    }
    MerchBoxClick();
    const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm_.GameInfo, r.MANF_FORM);
    setTextOf(GameName, game ? game->GAME_NAME : std::string("No Game Info.Found"));
    // Without a game record both plays and price become zero and the window goes on, rather than
    // keeping the figures of the deal shown before.
    playsPerDeal_ = game ? game->PLAYS_DEAL : 0;
    pricePerPlay_ = game ? game->PRICE_PLAY : Amount();
    SaveBtn->setEnabled(true);
    setTextOf(PricePlay, money(pricePerPlay_));
    setTextOf(AllOut, money(r.TAX_PRIZES));
    setTextOf(AllDeposit, money(r.AMOUNT_DEP));
    const bool sports = isSportsCode(code);
    // Sports boards go on from the unsold count in the record. If the deal has no opened date yet,
    // the count is replaced below by the full number of plays.
    if (sports) remainingPlays_ = r.UNSOLD_TIC;
    if (!datePresent(r.DATE_OPEN)) {
        if (sports) remainingPlays_ = playsPerDeal_;
        // Fills the unsold count only when it is zero and the game is known; a count already
        // recorded is kept.
        if (r.UNSOLD_TIC == 0 && game) r.UNSOLD_TIC = playsPerDeal_;
        if (msg("NO 'OPENED DATE' YET. SHALL WE RECORD A 'FIRST PLAYED DATE' NOW?", MsgKind::Confirmation,
                Buttons::YesNo, kRecordTitle) == Answer::Yes) {
            if (const std::optional<Date> d = askDate(reg_.PartialOpenFrm)) {
                r.DATE_OPEN = *d;
                setPickerDate(RptDate, *d);
            }
        }
        dbf::Table& deals = dm_.DealInfo;
        // Runs whether or not a date was given, so a filled-in unsold count is stored even after
        // No. The record is read fresh and only two fields are replaced, leaving the rest as on
        // file.
        if (inventory::findHeldDeal(deals, *held_)) {
            data::DealInfoRecord now = data::DealInfoRecord::read(deals);
            now.UNSOLD_TIC = r.UNSOLD_TIC;
            now.DATE_OPEN = r.DATE_OPEN;
            data::postRecord(deals, now);
            takeCurrent();
        }
    }
    // Sports boards always begin in the paid-in mode with the deposit kept to the deal. The
    // handlers are called after both choices are set, so enabling and labels follow them.
    if (sports) {
        setItem(ModeBox, kModePaidIn);
        setItem(DepositBox, static_cast<int>(PartialDeposit::DealOnly));
        ModeBoxClick();
        DepositBoxClick();
    }
    focusFirstAmount();
    if (datePresent(held_->record.DATE_CLOSE)) msg("PLEASE NOTE: THERE IS A CLOSED DATE.\n\r\rCLICK 'OK' TO CONTINUE.");
}

// The reply comes back through this window: mAns starts at 6, and any other value after the dialog
// means no date. The date is then read from SumDate, the summary's own picker. Without a dialog
// the result is also empty.
std::optional<Date> TPartialFrm::askDate(ui::Form* dialog) {
    if (!dialog) return std::nullopt;
    mAns = 6;
    dialog->ShowModal();
    if (mAns != 6) return std::nullopt;
    return pickerDate(SumDate);
}

// ---- the choices ----

void TPartialFrm::ModeBoxClick() {
    const int mode = itemOf(ModeBox);
    // Mode 0 opens all three amounts, mode 1 the prizes and the deposit, mode 2 only the deposit.
    PaidIn->setEnabled(mode == kModePaidIn);
    PaidOut->setEnabled(mode <= kModePrizes);
    Deposit->setEnabled(true);
    SerialNum->setFocus();
}

void TPartialFrm::focusFirstAmount() {
    const int mode = itemOf(ModeBox);
    (mode == kModePaidIn ? PaidIn : mode == kModePrizes ? PaidOut : Deposit)->setFocus();
}

void TPartialFrm::focusAfterAmounts() {
    if (UseDateBox->isChecked()) RptDate->setFocus();
    else SaveBtn->setFocus();
}

// With "deal only" neither merchandise nor outstanding can be chosen, so both are unchecked as
// well as disabled; a disabled box left checked would still be read by the save.
void TPartialFrm::DepositBoxClick() {
    if (depositChoice() == PartialDeposit::DealOnly) {
        MerchBox->setChecked(false);
        MerchBox->setEnabled(false);
        OutBox->setChecked(false);
        OutBox->setEnabled(false);
    } else {
        OutBox->setEnabled(true);
        // Merchandise prizes stay possible for the games that pay them: tip boards and ordinary wheels.
        if (held_) {
            const int code = static_cast<int>(held_->record.GAME_TYPE);
            MerchBox->setEnabled(isTipCode(code) || (isPaddleCode(code) && !isTriWheel(held_->record.MANF_FORM)));
        }
    }
    MerchBoxClick();
    focusFirstAmount();
}

// Changes wording only; the amounts stay. With merchandise the third amount is the profit, and
// gross is prizes plus profit.
void TPartialFrm::MerchBoxClick() {
    const bool merch = MerchBox->isChecked();
    DepositBox->setTitle(merch ? "Gross in checking ..." : "Record in checking ...");
    DepositLab->setText(merch ? "Profit" : "Deposit $");
    PartLab->setText(merch ? "(Gross = Prizes+Profit)" : "");
}

void TPartialFrm::UseDateBoxClick() {
    RptDate->setEnabled(UseDateBox->isChecked());
    DateLab->setEnabled(UseDateBox->isChecked());
    SaveBtn->setFocus();
}

// The button's position is cast straight to the enum, so the order of the buttons and of the enum
// values must agree.
PartialDeposit TPartialFrm::depositChoice() const { return static_cast<PartialDeposit>(itemOf(DepositBox)); }

bool TPartialFrm::triWheelInHand() const {
    return held_ && isPaddleCode(static_cast<int>(held_->record.GAME_TYPE)) && isTriWheel(held_->record.MANF_FORM);
}

// ---- the amounts ----

void TPartialFrm::AmountEnter(QLineEdit* box) { remembered_ = textOf(box); }

// Unreadable text falls back to what the field held on entry, or to zero if that can't be read
// either. The amount is then written back in the standard format.
void TPartialFrm::AmountExit(QLineEdit* box) {
    std::optional<Amount> a = DealResultCalc::readMoney(textOf(box));
    if (!a) {
        const std::string typed = textOf(box);
        a = DealResultCalc::readMoney(remembered_).value_or(Amount());
        msg("THE AMOUNT [ " + typed + " ] IS NOT A LEGAL NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
    }
    setTextOf(box, money(*a));
    remembered_ = textOf(box);
    const Amount paidIn = DealResultCalc::readMoney(textOf(PaidIn)).value_or(Amount());
    const Amount prizes = DealResultCalc::readMoney(textOf(PaidOut)).value_or(Amount());
    // Paid-in 500.00 less prizes of 350.00 proposes a deposit of 150.00. A deposit typed by hand
    // stays until one of the other two fields is left again; in the prizes mode the deposit isn't
    // touched.
    if (box == PaidIn || (box == PaidOut && itemOf(ModeBox) == kModePaidIn)) setTextOf(Deposit, money(paidIn - prizes));
    // While the spins field is shown the focus isn't moved here; SpinsExit moves it on once the
    // spins are in.
    if (box == Deposit && Spins->isHidden()) focusAfterAmounts();
}

// Returns the number and rewrites the field with it, so "007" becomes "7"; blank counts as 0. An
// empty result means the user has been told and the caller must stop.
std::optional<std::int64_t> TPartialFrm::readWhole(QLineEdit* box, const char* what, bool negativeAllowed) {
    const std::string t = core::trimmed(textOf(box));
    if (t.empty()) {
        setTextOf(box, "0");
        return 0;
    }
    std::int64_t n = 0;
    std::size_t used = 0;
    bool ok = true;
    try {
        n = std::stoll(t, &used);
    } catch (const std::exception&) {
        ok = false;
    }
    // stoll stops at the first character it can't use: for "12x" it reads 12 and uses 2 of 3
    // characters, so the text is refused. A leading plus sign would be accepted by stoll and is
    // refused here. Numbers too large for the type throw and arrive as not ok.
    if (!ok || used != t.size() || (!negativeAllowed && n < 0) || t.find_first_of(" +") != std::string::npos) {
        msg("THE " + std::string(what) + " [ " + t + " ] IS NOT A WHOLE NUMBER" +
                (negativeAllowed ? "" : " OF 0 OR MORE") + ".\n\rNOTHING HAS BEEN SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        return std::nullopt;
    }
    setTextOf(box, std::to_string(n));
    return n;
}

void TPartialFrm::SpinsExit() {
    // Tests whether there is a number, not its value: 0 spins also moves the focus on.
    if (readWhole(Spins, "SPINS", false)) focusAfterAmounts();
}

void TPartialFrm::ChipsExit() { readWhole(Chips, "CHIPS CHANGE", true); }

// ---- saving an entry ----

void TPartialFrm::clearEntry() {
    SerialNum->clear();
    GameName->clear();
    for (QLineEdit* e : {PaidIn, PaidOut, Deposit, AllOut, AllDeposit}) setTextOf(e, "0.00");
    showIf(DupNote, false);
}

// Checks everything first, then writes, then updates the window. Each return before the save
// leaves tables and totals as they were, and the typed entry stays for another try.
void TPartialFrm::SaveBtnClick() {
    if (!held_) {
        msg("NONE TO SAVE YET.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    PartialEntryInput in;
    // The three texts are read again instead of relying on AmountExit; the first unreadable one
    // ends the save.
    for (auto [box, into] : {std::pair{PaidIn, &in.paidIn}, {PaidOut, &in.prizes}, {Deposit, &in.deposit}}) {
        const std::optional<Amount> a = DealResultCalc::readMoney(textOf(box));
        if (!a) {
            msg("THE AMOUNT [ " + textOf(box) + " ] IS NOT A LEGAL NUMBER.\n\rNOTHING HAS BEEN SAVED.\n\r\r"
                "CLICK 'OK' TO CONTINUE.");
            backToField(box);
            return;
        }
        *into = *a;
    }
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    inventory::useSerialOrder(deals);
    // The deal is located and read again, so the new totals build on what is on file now and not
    // on the copy made when it was displayed. A deal that has gone is dropped from the window.
    if (!inventory::findHeldDeal(deals, *held_)) {
        msg(inventory::kDealGone, MsgKind::Error);
        held_.reset();
        return;
    }
    takeCurrent();
    const int code = static_cast<int>(held_->record.GAME_TYPE);
    if (isPaddleCode(code)) {
        const std::optional<std::int64_t> spins = readWhole(Spins, "SPINS", false);
        if (!spins) {
            Spins->setFocus();
            return;
        }
        in.spinsMade = *spins;
    }
    // Only a check here: the chips change isn't part of the entry, it is used when the summary is
    // printed.
    if (triWheelInHand() && !readWhole(Chips, "CHIPS CHANGE", true)) {
        Chips->setFocus();
        return;
    }
    // Taken from RptDate whether or not the date box is checked; the box decides only if the date
    // can be edited, gets the focus and is printed.
    in.entryDate = pickerDate(RptDate);
    in.merchandise = MerchBox->isChecked();
    in.outstanding = OutBox->isChecked();
    in.choice = depositChoice();
    in.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    PartialDeal deal{held_->record, playsPerDeal_, pricePerPlay_, remainingPlays_};
    const PartialEntryResult r = PartialEntryCalc::enter(deal, in);
    // A refused entry comes back with its text and nothing has been written; the cursor goes to
    // the spins when they are the cause.
    if (!r.refusal.empty()) {
        msg(r.refusal);
        if (r.refusedSpins) backToField(Spins);
        return;
    }
    // The entry's log row, its deposit record and the deal's new totals are one save.
    data::DealInfoRecord now = r.deal;
    try {
        data::SaveUnit save(dm_, "THE ENTRY FOR DEAL #" + core::trimmed(held_->record.SERIAL_NUM));
        data::appendRecord(dm_.WayOut, r.logRow);
        if (r.depositRecord) {
            dm_.CheckInfo.setFiltered(false);
            if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
            appendDepositRecords(dm_.CheckInfo, {*r.depositRecord});
        }
        // The table has to stand on the deal before the post. If the deal is gone, the error leads
        // to the same handler as a failed write, and commit is not reached.
        if (!inventory::findHeldDeal(deals, *held_))
            throw dbf::Error(dbf::ErrorKind::NoRecord, deals.filePath(), inventory::kDealGone);
        data::postRecord(deals, now);
        save.commit();
    } catch (const dbf::Error& e) {
        msg(data::notSavedText("THE ENTRY FOR DEAL #" + core::trimmed(held_->record.SERIAL_NUM), e.what()),
            MsgKind::Error);
        SaveBtn->setFocus();
        return;
    }
    // The window's total and row count change only after the commit, so a failed save leaves them
    // matching the log.
    total_ += r.addedToTotal;
    setTextOf(TotalDeps, money(total_));
    takeCurrent();
    remainingPlays_ = now.UNSOLD_TIC;  // the next entry of this board sells from what is left now
    setTextOf(AllOut, money(now.TAX_PRIZES));
    setTextOf(AllDeposit, money(now.AMOUNT_DEP));
    if (isPaddleCode(code)) {
        if (r.nothingUnsold && msg("DO YOU WANT TO ENTER A CLOSED DATE? (The unsold is zero.)", MsgKind::Confirmation,
                                   Buttons::YesNo, kTitle) == Answer::Yes) {
            if (const std::optional<Date> d = askDate(reg_.PartialClsFrm)) {
                // The closed date is a second write, after the entry is already stored, so
                // declining it loses nothing. The record is read again so that the totals just
                // posted are kept.
                inventory::findHeldDeal(deals, *held_);
                now = data::DealInfoRecord::read(deals);
                // The closed date goes into DATE_DEPOS too; FormCloseQuery sets the same pair.
                now.DATE_CLOSE = *d;
                now.DATE_DEPOS = *d;
                data::postRecord(deals, now);
                takeCurrent();
                setPickerDate(RptDate, *d);
            }
        }
        setTextOf(Spins, "0");
    }
    ++rowCount_;
    setTextOf(Count, std::to_string(rowCount_));
    ds_->refresh();
    // Code 1 and the sports boards get empty fields after each entry; for other deals the amounts
    // stay on the screen.
    if (code == 1 || isSportsCode(code)) clearEntry();
    SerialNum->setFocus();
}

// ---- the summary shown and printed ----

void TPartialFrm::DisplyBtnClick() {
    // The table is moved to its first row before the grid is matched to it, so the list opens at
    // the top.
    dm_.WayOut.first();
    ds_->refresh();
    WayGrid->syncToTable();
    showIf(WayGrid, true);
    showIf(EndDisplayBtn, true);
}

void TPartialFrm::EndDisplayBtnClick() {
    showIf(WayGrid, false);
    showIf(EndDisplayBtn, false);
}

void TPartialFrm::CancelClick() { Close(); }

// The order of the tests matters: findHeldDeal puts the table on the deal, and only then can its
// DATE_CLOSE be read. The date comes from the table because the held copy may be older.
bool TPartialFrm::closedDateOffered() {
    return held_ && !isSportsCode(static_cast<int>(held_->record.GAME_TYPE)) &&
           inventory::findHeldDeal(dm_.DealInfo, *held_) &&
           !datePresent(data::DealInfoRecord::read(dm_.DealInfo).DATE_CLOSE);
}

// Every way of closing offers the closed date of the deal in hand, as Exit does; the window closes
// whatever the answer.
bool TPartialFrm::FormCloseQuery() {
    if (!isShowingModal() || !closedDateOffered() ||
        msg("DO YOU WANT TO ENTER A CLOSED DATE NOW?, finished?", MsgKind::Confirmation, Buttons::YesNo, kTitle) !=
            Answer::Yes)
        return true;
    // Without a date nothing is written. The table stood on the deal for the test, but the dialog
    // has been open since, so the deal is located again.
    if (const std::optional<Date> d = askDate(reg_.PartialClsFrm)) {
        inventory::findHeldDeal(dm_.DealInfo, *held_);
        data::DealInfoRecord r = data::DealInfoRecord::read(dm_.DealInfo);
        r.DATE_CLOSE = *d;
        r.DATE_DEPOS = *d;
        data::postRecord(dm_.DealInfo, r);
        setPickerDate(RptDate, *d);
    }
    return true;
}

// Builds the summary from the whole log, not just the deal on the screen. The deal in hand matters
// only for the chips: a tri-wheel adds its chips change and site.
void TPartialFrm::PrintBtnClick() {
    bool own = false;
    const std::vector<data::WayOutRecord> rows = readLog(dm_.WayOut, own);
    if (rows.empty()) {
        msg("NONE TO PRINT.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    // Deals other than a tri-wheel count as 0 chips without reading the field; an unreadable field
    // ends the print before anything is recorded.
    std::optional<std::int64_t> chips = triWheelInHand() ? readWhole(Chips, "CHIPS CHANGE", true) : 0;
    if (!chips) return;
    PartialSummaryInput in;
    in.rows = rows;
    in.merchandise = MerchBox->isChecked();
    in.outstanding = OutBox->isChecked();
    in.recordTotal = depositChoice() == PartialDeposit::TotalOfDeposits;
    in.summaryDate = pickerDate(SumDate);
    in.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    if (triWheelInHand()) in.triWheelSite = held_->record.SITE;
    in.chipsChange = *chips;
    PartialSummary s = PartialSummaryCalc::summarize(in);
    // Every entry already has its deposit in checking. Only a Yes builds the summary again with
    // recordAgain set; any other answer goes on with the first one.
    if (s.allRecordedBefore) {
        const Answer again = msg("THE DEPOSITS OF THESE ENTRIES WERE RECORDED IN CHECKING BY AN EARLIER PRINT.\n\r"
                                 "RECORD THEM AGAIN, AS ANOTHER DEPOSIT?",
                                 MsgKind::Confirmation, Buttons::YesNo, kTitle);
        if (again == Answer::Yes) {
            in.recordAgain = true;
            s = PartialSummaryCalc::summarize(in);
        }
    }
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    // Kept in members because PrintHeading also runs later, when a new page is started.
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    const bool triWheel = triWheelInHand();
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 53;
    // The lambda captures by reference, so it works with this method's own summary, rows and input
    // and must not be kept beyond the call.
    app::ReportPageFrame::run(reg_, layout, [&](app::ReportPageFrame& f) {
        // The block serves the pages that PrintLines starts; the first page's heading is printed
        // by the direct call that follows.
        f.setHeadingBlock([this](app::ReportPageFrame& g) { PrintHeading(g); });
        PrintHeading(f);
        PrintLines(f, rows);
        // The records go with the totals, once the page is being printed.
        Amount citTotal;
        // Skipped when there is neither a deposit nor a chips change to record; the totals are
        // then printed without a write.
        if (!s.totalRecords.empty() || !s.chipsChange.isZero()) {
            // The deposits, the chips in transit and the log's mark that they are recorded: one save,
            // whole or not at all. A summary whose records were not saved is not printed.
            const std::string failed = data::saveWhole(dm_, kSummarySaveName, [&] {
                dm_.CheckInfo.setFiltered(false);
                if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
                appendDepositRecords(dm_.CheckInfo, s.totalRecords);
                if (!s.chipsChange.isZero())
                    citTotal = recordChipsInTransit(dm_.CheckInfo, in.summaryDate, s.chipsChange, in.orgLic);
                // Part of the same save as the deposits, so the log can't be marked without them
                // or left unmarked after them. A later print finds the mark and asks before
                // recording again.
                markLogRecorded(dm_.WayOut);
            });
            if (!failed.empty()) {
                msg(failed, MsgKind::Error);
                // Leaves the print job before the totals. The chips field isn't reset either, so
                // the same summary can be tried again.
                throw print::Error("THE SUMMARY'S DEPOSITS WERE NOT RECORDED.");
            }
        }
        PrintSum(f, s, citTotal, triWheel);
        // The change has been recorded by now; left in the field, it would be added again by the
        // next print.
        setTextOf(Chips, "0");
    });
    ds_->refresh();
}

void TPartialFrm::PrintHeading(app::ReportPageFrame& f) {
    f.headingLine(0);
    const std::string title = "Open/Partial Deal Results";
    f.titleRight(81, title);
    // The left edge of the right-aligned title, found from the width of its text. The lines
    // printed at headRight_ below start exactly under it.
    headRight_ = f.x(81) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(headRight_, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    f.textAt(headRight_, "Report Date");
    f.lines(1);
    const Date d = pickerDate(SumDate);
    f.textAt(headRight_, reportDateInWords(d));
    f.lines(2);
    const bool paidIn = itemOf(ModeBox) == kModePaidIn;
    const bool dated = UseDateBox->isChecked();
    f.text(0, "Game");
    // Heading, rule and amounts of the paid-in column all depend on the mode, and those of the
    // date on the date box. PrintLines and PrintSum test the same choices, which keeps the columns
    // in step.
    if (paidIn) f.text(29, "Paid-In");
    f.text(40, " Prizes ");
    f.text(50, MerchBox->isChecked() ? " Profit" : "Deposit");
    if (dated) f.text(60, "Date");
    f.down(f.L() - 1);
    f.rule(0, 20);
    if (paidIn) f.rule(28, 36);
    f.rule(39, 47);
    f.rule(49, 57);
    if (dated) f.rule(59, 64);
    f.down(1);
    f.lines(1);
}

// Prints two lines per entry: serial and amounts, then the game's name. Zero amounts are left
// blank. On paddle rows UNSOLD_TIC is the count used in the entry, while INVOICE is printed as
// what remains.
void TPartialFrm::PrintLines(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows) {
    const bool paidIn = itemOf(ModeBox) == kModePaidIn;
    const bool dated = UseDateBox->isChecked();
    const bool merch = MerchBox->isChecked();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const data::WayOutRecord& r = rows[i];
        const bool paddle = isPaddleCode(r.GAME_TYPE);
        const bool tri = paddle && isTriWheel(r.MANF_FORM);
        f.text(0, "# " + r.SERIAL_NUM + "  (" + core::trimmed(r.MANF_FORM) + ")");
        if (paidIn && !r.TAX_PRIZES.isZero()) f.textRight(36, money(r.TAX_PRIZES));
        if (!r.AMOUNT_DEP.isZero()) f.textRight(47, money(r.AMOUNT_DEP));
        if (!r.ADD_PRIZES.isZero()) f.textRight(57, money(r.ADD_PRIZES));
        // The first five characters of the date fit the narrow column ruled from 59 to 64.
        if (dated) f.text(59, r.DATE_DEPOS.toString().substr(0, 5));
        if (paddle)
            f.text(64, "(" + std::to_string(r.UNSOLD_TIC) + (tri ? " Wheel tickets)" : " Wheel ticket sets)"));
        f.lines(1);
        const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm_.GameInfo, r.MANF_FORM);
        std::string name = game ? game->GAME_NAME : std::string("No Game Info.Found");
        if (paddle) name += "  (" + core::trimmed(r.INVOICE) + (tri ? " tickets remain.)" : " sets remain.)");
        f.text(0, name);
        // Prizes of 350.00 and a profit of 150.00 print as a gross of 500.00.
        if (merch) f.text(64, "Gross = $ " + money(r.AMOUNT_DEP + r.ADD_PRIZES));
        f.lines(2);
        // A new page is started only if another entry follows, so the last entry doesn't send the
        // totals to a page of their own.
        if (f.pastBottom() && i + 1 < rows.size()) f.newPage();
    }
}

void TPartialFrm::PrintSum(app::ReportPageFrame& f, const PartialSummary& s, Amount citTotal, bool triWheel) {
    const bool paidIn = itemOf(ModeBox) == kModePaidIn;
    // Moves back up over the blank line left after the last entry, so the rules stand directly
    // under the columns.
    f.lines(-1);
    if (paidIn) f.rule(28, 36);
    f.rule(39, 47);
    f.rule(49, 57);
    f.lines(1);
    // Only a tri-wheel prints this line: the change of this summary, with the total that
    // recordChipsInTransit returned beside it. If the change was zero nothing was recorded and
    // that total prints as 0.00.
    if (triWheel) {
        f.text(18, "Chips In-Transit");
        f.textRight(57, money(s.chipsChange));
        f.text(63, "(CIT total: " + money(citTotal) + ")");
        f.lines(2);
    }
    f.text(18, "Totals");
    // Totals of zero are left blank for paid-in and prizes, but the deposit total is always
    // printed.
    if (paidIn && !s.paidIn.isZero()) f.textRight(36, money(s.paidIn));
    if (!s.prizes.isZero()) f.textRight(47, money(s.prizes));
    f.textRight(57, money(s.deposits));
    if (MerchBox->isChecked()) f.text(64, "Gross = $ " + money(s.prizes + s.deposits));
}
