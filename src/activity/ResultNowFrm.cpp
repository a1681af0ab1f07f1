/*
 * Closes deals one after another: a deal is found, shown, completed field by field, and saved
 * together with its deposit. held_ is the deal in hand, set by the find and step methods and
 * emptied after a save; game_ supplies its plays and price. The exit handlers check a field and
 * propose the next one, but SaveBtnClick reads everything again and trusts no earlier check.
 * writer_ decides which deposit records a deal causes, daily_ keeps the running day's total, and
 * both live from FormActivate to FormClose. last_ carries dates from one deal to the next.
 */
#include "activity/ResultNowFrm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "activity/ResultClsFrm.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealWindows.h"
#include "inventory/MovDealFrm.h"
#include "masterdata/EditGameFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ResultNowFrm.h"

using namespace activity;
using namespace ui;
using core::Amount;
using core::Date;

namespace {

namespace DEALINFO = data::DEALINFO;

constexpr int kListMode = 15;  // DEALINFO filter: the deals of a site not yet closed

const char* const kFamilyCaption[] = {"", " PULLTABS", " SPORTS BOARDS", " TIPBOARDS", " RAFFLE BOARDS",
                                      " PADDLE TICKETS"};

// Used both to build the list and to pick among records with the same serial, so the two agree on
// what belongs to a family. A code named under no family is listed nowhere.
bool listedFor(ClosingFamily family, int code) {
    auto in = [code](std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    switch (family) {
        case ClosingFamily::Pulltabs: return in({1, 10, 11, 21, 18, 19});
        case ClosingFamily::TipBoards: return in({2, 20, 12, 22});
        case ClosingFamily::PaddleTickets: return in({3, 30, 13, 23});
        case ClosingFamily::SportsBoards: return in({40, 41, 42, 43});
        case ClosingFamily::RaffleBoards: return in({50, 51, 52, 53});
    }
    return false;
}

std::string money(Amount a) { return core::formatNumber(a, "0.00"); }

// A typed date shows the date it took in full (MM/dd/yyyy).
std::string typedText(Date d) { return d.toString(); }

// Right-justified in three: one character after two blanks, two after one.
std::string boxText(const std::string& typed) {
    const std::string t = core::trimmed(typed);
    return t.size() == 1 ? "  " + t : t.size() == 2 ? " " + t : t;
}

constexpr const char* kNotClosedFamily[] = {"", "This is NOT a PULLTAB record.", "This is NOT a SPORTS BOARD record.",
                                            "This is NOT a TIPBOARD record.", "This is NOT a RAFFLE BOARD record.",
                                            "This is NOT a PADDLE TICKETS record."};

}  // namespace

TResultNowFrm::TResultNowFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ResultNowFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerialLab = form_->SerialLab;
    SerialNum = form_->SerialNum;
    SerialNumBox = form_->SerialNumBox;
    OnSiteLab = form_->OnSiteLab;
    TheCount = form_->TheCount;
    FindBtn = form_->FindBtn;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    DupNote = form_->DupNote;
    GameName = form_->GameName;
    Price = form_->Price;
    PickOpen = form_->PickOpen;
    PickClose = form_->PickClose;
    PickDeposit = form_->PickDeposit;
    OpenDate = form_->OpenDate;
    ClosedDate = form_->ClosedDate;
    DepositDate = form_->DepositDate;
    Unsold = form_->Unsold;
    PaidOut = form_->PaidOut;
    PdLab = form_->PdLab;
    DepAmt = form_->DepAmt;
    DepLab = form_->DepLab;
    Box = form_->Box;
    ID = form_->ID;
    PlayedIn = form_->PlayedIn;
    MerchBox = form_->MerchBox;
    UseCalendar = form_->UseCalendar;
    LSNote = form_->LSNote;
    LSValue = form_->LSValue;
    SaveBtn = form_->SaveBtn;
    ResetBtn = form_->ResetBtn;
    ExitBtn = form_->ExitBtn;
    SaveLab = form_->SaveLab;
    SaveSer = form_->SaveSer;

    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { UseCalendarClick(); });
    connect(MerchBox, &QCheckBox::clicked, this, [this] { MerchBoxClick(); });
    connect(PlayedIn, &QComboBox::activated, this, [this] { PlayedInClick(); });
    connect(SerialNumBox, &QComboBox::activated, this, [this] { SerialNumBoxChange(); });
    // Clicking a day moves the focus on in the order of entry: opened, closed, unsold plays; the
    // deposit date leads to the storage box. calendarWidget can be null when a picker has no
    // popup, so it is tested first.
    const std::pair<QDateEdit*, QWidget*> closeUps[] = {{PickOpen, PickClose}, {PickClose, Unsold}, {PickDeposit, Box}};
    for (auto [pick, next] : closeUps)
        if (QCalendarWidget* calendar = pick->calendarWidget())
            connect(calendar, &QCalendarWidget::clicked, this, [next] { next->setFocus(); });
    // A second connection on the same signal: a new opening date makes the long/short figure on
    // show out of date.
    if (QCalendarWidget* calendar = PickOpen->calendarWidget())
        connect(calendar, &QCalendarWidget::clicked, this, [this] { hideLongShort(); });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    onFieldExit(SerialNum, [this] { SerialNumExit(); }, ExitBtn);
    onFieldEnter(PickOpen, [this] { OpenDateEnter(); });
    onFieldEnter(OpenDate, [this] { OpenDateEnter(); });
    onFieldEnter(PickClose, [this] { CloseDateEnter(); });
    onFieldEnter(ClosedDate, [this] { CloseDateEnter(); });
    onFieldEnter(PickDeposit, [this] { DepositDateEnter(); });
    onFieldEnter(DepositDate, [this] { DepositDateEnter(); });
    // The pointer is captured by value, since the handler outlives the loop variable.
    for (QDateEdit* p : {PickOpen, PickClose, PickDeposit}) onFieldExit(p, [this, p] { PickExit(p); }, ExitBtn);
    for (QLineEdit* t : {OpenDate, ClosedDate, DepositDate})
        onFieldExit(t, [this, t] { TypedDateExit(t); }, ExitBtn);
    onFieldExit(Unsold, [this] { UnsoldExit(); }, ExitBtn);
    onFieldExit(PaidOut, [this] { PaidOutExit(); }, ExitBtn);
    onFieldExit(DepAmt, [this] { DepAmtExit(); }, ExitBtn);
    onFieldExit(Box, [this] { BoxExit(); }, ExitBtn);
    onFieldExit(ID, [this] { IDExit(); }, ExitBtn);
    FormCreate();
}

TResultNowFrm::~TResultNowFrm() = default;

// Both names are references into the registry's closingMove, so that assigning to them here is
// already the hand-over to the move window.
std::string& TResultNowFrm::mSerial() { return reg_.closingMove.mSerial; }
std::string& TResultNowFrm::mSITE() { return reg_.closingMove.mSITE; }

void TResultNowFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(SerialNum, 8, true);
    sizeToChars(SerialNum, 9);
    setupCountEdit(Unsold, 5);
    setupAmountEdit(PaidOut, 7);
    setupAmountEdit(DepAmt, 8);
    DepAmt->setPlaceholderText("Or PROFIT AMOUNT");
    setupEdit(Box, 5, true);
    setupEdit(ID, 5, true);
    for (QLineEdit* e : {Unsold, PaidOut, DepAmt, Box, ID, Price, LSValue, SaveSer}) sizeToChars(e, 10);
    for (QLineEdit* e : {OpenDate, ClosedDate, DepositDate}) {
        setupTypedDate(e);
        sizeToChars(e, 11);
    }
    for (QDateEdit* p : {PickOpen, PickClose, PickDeposit}) installDateStepKeys(p);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    fitTexts(PdLab, {" Prize(s)", "Paid-Out"});
    fitTexts(DepLab, {" Profit         Deposit Date", "Amount && Deposit Date"});
    fitTexts(LSNote, {"Short by", "Long by", "Right On"});
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, SerialNumBox, OnSiteLab, TheCount, FindBtn, PickOpen,
                                                      PickClose, PickDeposit, OpenDate, ClosedDate, DepositDate, LSNote,
                                                      LSValue, ResetBtn, SaveLab, SaveSer})
        keepPlace(w);
    // The filter serves two purposes: the double click on the game name, and the plus and minus
    // keys in the serial and date fields below.
    GameName->installEventFilter(this);
    for (QLineEdit* w : {SerialNum, OpenDate, ClosedDate, DepositDate}) w->installEventFilter(this);
    for (QPushButton* b : {FindBtn, UpBtn, DownBtn, SaveBtn, ResetBtn, ExitBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

// Returning true swallows the event, so a plus or minus used for stepping is not typed into the
// field as well. Whatever is not handled goes on to the base form.
bool TResultNowFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GameName && event->type() == QEvent::MouseButtonDblClick) {
        GameNameDblClick();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return ui::Form::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Stepping the typed serial has no use in list mode, where the box is read-only. The equals
    // key counts as plus, which saves the Shift key on many keyboards.
    if (watched == SerialNum && !getAll_) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) return SeqUpBtnClick(), true;
        if (key == Qt::Key_Minus) return SeqDnBtnClick(), true;
    }
    // Finds which typed date the key went to; its picker is moved along with it so that the two
    // stay equal.
    for (auto [typed, pick] : {std::pair{OpenDate, PickOpen}, {ClosedDate, PickClose}, {DepositDate, PickDeposit}}) {
        if (watched != typed) continue;
        // Plus on 03/31/2026 gives 04/01/2026, and minus brings it back. Other keys leave the loop
        // and are handled as usual.
        const int step = (key == Qt::Key_Plus || key == Qt::Key_Equal) ? 1 : key == Qt::Key_Minus ? -1 : 0;
        if (step == 0) break;
        Date d;
        if (CheckDate(typed, d)) {
            setPickerDate(pick, d.addDays(step));
            setTextOf(typed, typedText(d.addDays(step)));
        }
        // The key is consumed even when the text was no date: CheckDate has told the user, and the
        // text stays for correction.
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// ---- activation ----

void TResultNowFrm::openTables() {
    // Also called after the move and game windows return, since those work on the same tables and
    // may leave them closed, filtered or in another order.
    inventory::useSerialOrder(dm_.DealInfo);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    dm_.CheckInfo.setFiltered(false);
    if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
}

// Takes over the choices of the set-up window, which must exist. The order matters: site name,
// family and the two deposit flags have to be known before the writer is made from them, and the
// tables have to be open before the first deal is looked up.
void TResultNowFrm::FormActivate() {
    TResultClsFrm& setup = *reg_.ResultClsFrm;
    reg_.closingMove.mFromCloseNow = false;
    setTextOf(SaveSer, "0");
    held_.reset();
    game_.reset();
    unsaved_ = false;
    insist_ = false;
    UseCalendar->setChecked(setup.UseCalendar->isChecked());
    outstanding_ = setup.OutBox->isChecked();
    subtractLoss_ = setup.LossBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{SaveLab, SaveSer, ResetBtn, DupNote}) showIf(w, false);
    hideLongShort();
    // Dates are carried from deal to deal within one opening; null dates make the first deal start
    // without any.
    last_ = {Date::nullDate(), Date::nullDate(), Date::nullDate()};

    openTables();
    mSITE() = setup.mSITE;
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    if (!sites.active()) dm_.SafeOpenTable(sites);
    bool booth = false, barOp = false, machine = false;
    siteName_.clear();
    if (sites.locate("SITE", mSITE())) {
        const data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
        siteName_ = s.NAME;
        booth = s.BOOTH;
        barOp = s.BAROP;
        machine = s.MACHINE;
    }
    // A site with exactly one of the three kinds preselects it. With none, or with more than one,
    // item 3 is shown in red, and playedChosen_ stays false until the user picks something.
    const int place = (booth && !barOp && !machine) ? 0 : (barOp && !booth && !machine) ? 1
                      : (machine && !booth && !barOp) ? 2 : 3;
    PlayedIn->setCurrentIndex(place);
    PlayedIn->setStyleSheet(place == 3 ? "color: red;" : "");
    playedChosen_ = false;

    // family_ serves as an index into caption and message tables of six entries, so a value
    // outside 1 to 5 must not get through.
    family_ = static_cast<ClosingFamily>(std::clamp<int>(setup.mGameType, 1, 5));
    setCaption(" Enter Deal Results for " + siteName_ + " (" + mSITE() + ")" + kFamilyCaption[static_cast<int>(family_)]);
    MerchBox->setChecked(setup.mDepMerch);
    showMerchLabels();

    ClosingChoices c;
    // The set-up window gives the mode as two flags; when both are false the deposits stay in the
    // deal record.
    c.mode = setup.mDepBoth ? DepositMode::DailyTotal : setup.mDepChking ? DepositMode::Individually
                                                                          : DepositMode::SiteOnly;
    c.outstanding = outstanding_;
    c.subtractLoss = subtractLoss_;
    c.merchandise = setup.mDepMerch;
    c.family = family_;
    c.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    c.site = mSITE();
    c.siteName = siteName_;
    // A new writer and an empty daily total for each opening, so that deposits of an earlier run,
    // perhaps at another site, are not added to this one.
    writer_.emplace(c);
    daily_ = {};

    getAll_ = setup.mGetAll;
    UseCalendarClick();
    showIf(UpBtn, true);
    showIf(DownBtn, true);
    showIf(FindBtn, !getAll_);
    showIf(SerialNumBox, getAll_);
    showIf(TheCount, getAll_);
    showIf(OnSiteLab, getAll_);
    SerialLab->setText(getAll_ ? "Working on" : "Serial #");
    SerialNum->setReadOnly(getAll_);
    SerialNum->setStyleSheet(getAll_ ? "background: lightgray;" : "");
    SerialNum->setToolTip(getAll_ ? "Also find by Serial #..." : "Exit to list all Deals on Site ...");
    if (getAll_) {
        GetInventory();
        // Selecting an entry in code does not send activated, so the first deal has to be shown by
        // this call.
        if (SerialNumBox->count() > 0) {
            SerialNumBoxChange();
        } else {
            clearFields();
            msg("No deals were found to close?\n\rPlease check the TYPE or SITE #?");
            ExitBtn->setFocus();
        }
    } else {
        dm_.DealInfo.setFiltered(false);
        clearFields();
        SerialNum->setFocus();
    }
}

void TResultNowFrm::clearFields() {
    SerialNum->clear();
    // The serial is shared with the move window, so it is emptied together with the field.
    mSerial().clear();
    GameName->clear();
    Price->clear();
    setTextOf(Unsold, "0");
    showStored(PaidOut, Amount(), "0.00");
    showStored(DepAmt, Amount(), "0.00");
    Box->clear();
    ID->clear();
    const Date today = Date::today();
    setDates({today, today, today});
    hideLongShort();
}

void TResultNowFrm::GetInventory() {
    dbf::Table& deals = dm_.DealInfo;
    inventory::useSerialOrder(deals);
    // The filter takes its site and mode from these two fields, so they are set before it is
    // switched on.
    dm_.mSITE = mSITE();
    dm_.mTestType = kListMode;
    deals.setFiltered(true);
    SerialNumBox->clear();
    int count = 0;
    std::string previous;
    for (deals.first(); !deals.eof(); deals.next()) {
        if (!listedFor(family_, static_cast<int>(DEALINFO::GAME_TYPE.get(deals)))) continue;
        ++count;
        const std::string serial = DEALINFO::SERIAL_NUM.get(deals);
        // Serial order puts equal serials side by side, so comparing with the previous one is
        // enough to list each once. Three deals with serials A, A and B give two entries, while
        // TheCount says 3. The test for the first record lets even an empty serial in.
        if (count == 1 || serial != previous) SerialNumBox->addItem(QString::fromStdString(serial));
        previous = serial;
    }
    // Off again, because the searches that follow must be able to reach deals of other sites and
    // closed ones.
    deals.setFiltered(false);
    TheCount->setText(QString::number(count));
    if (SerialNumBox->count() > 0) SerialNumBox->setCurrentIndex(0);
}

// ---- finding ----

void TResultNowFrm::SerialNumBoxChange() {
    setTextOf(SerialNum, SerialNumBox->currentText().toStdString());
    mSerial() = textOf(SerialNum);
    // Tells FindBtnClick to finish with FindOnGetAll, which holds to the closing site's open deal,
    // instead of FindOnGetSerial, which offers a move.
    fromList_ = true;
    FindBtnClick();
}

void TResultNowFrm::SerialNumEnter() {
    // The read-only box takes no entry in list mode, so the focus goes to the list and the deal
    // shown is left alone.
    if (getAll_) {
        SerialNumBox->setFocus();
        return;
    }
    clearFields();
}

void TResultNowFrm::SerialNumExit() {
    if (getAll_) return;
    // Leaving the box starts the search by itself; the button repeats it.
    fromList_ = false;
    FindBtnClick();
}

void TResultNowFrm::FindBtnClick() {
    insist_ = false;
    std::string serial = core::trimmed(textOf(SerialNum));
    mSerial() = serial;
    showIf(DupNote, false);
    // Dropped before anything is looked up: if the search fails or the box is empty, no earlier
    // deal can be saved under the new serial.
    held_.reset();
    if (serial.empty()) return;
    serial = data::serialKey(serial);
    setTextOf(SerialNum, serial);
    mSerial() = serial;
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    inventory::useSerialOrder(deals);
    bool located = false;
    // Compared after serialKey, so the literal is in the form of a key, filled with blanks on the
    // left. It asks for the first deal in serial order.
    if (serial == "     TOP") {
        deals.first();
        located = !deals.eof();
    } else {
        // The second test accepts nothing but the same serial in full, whatever record the search
        // stopped at.
        located = deals.findKey(serial) && DEALINFO::SERIAL_NUM.get(deals) == serial;
    }
    // Clears the figures of the deal shown before, so that they cannot be taken for those of the
    // serial just typed.
    if (!located) {
        GameName->clear();
        const Date today = Date::today();
        setDates({today, today, today});
        setTextOf(Unsold, "0");
        showStored(PaidOut, Amount(), "0.00");
        showStored(DepAmt, Amount(), "0.00");
        msg("Not found. Please try again?");
    } else {
        takeCurrent();
    }
    if (fromList_) FindOnGetAll();
    else FindOnGetSerial();
}

void TResultNowFrm::takeCurrent() {
    // The table must stand on a deal here. The field and the shared serial take the stored form of
    // the number, which may differ from what was typed or searched.
    held_ = inventory::holdCurrentDeal(dm_.DealInfo);
    mSerial() = held_->record.SERIAL_NUM;
    setTextOf(SerialNum, mSerial());
}

void TResultNowFrm::FindOnGetAll() {
    if (held_) {
        // Of the records of this serial, the one open at the closing site (a list shows only those).
        dbf::Table& deals = dm_.DealInfo;
        const std::string serial = held_->record.SERIAL_NUM;
        std::optional<inventory::HeldDeal> open;
        // Walks on from the first record with this serial until the serial changes or the table
        // ends. The tests on site, closing date and family pick the deal that put the serial into
        // the list.
        for (bool on = deals.findKey(serial); on && !deals.eof() && DEALINFO::SERIAL_NUM.get(deals) == serial;
             deals.next()) {
            const data::DealInfoRecord r = data::DealInfoRecord::read(deals);
            if (r.SITE == mSITE() && !datePresent(r.DATE_CLOSE) && listedFor(family_, static_cast<int>(r.GAME_TYPE))) {
                open = inventory::holdCurrentDeal(deals);
                break;
            }
        }
        // When no record passes the tests, the one found first stays in hand.
        if (open) held_ = open;
        // The walk has moved the table, so it is set back to the deal in hand; if that fails,
        // there is nothing to show or save.
        if (!inventory::findHeldDeal(deals, *held_)) held_.reset();
    }
    if (held_) {
        ChkDuplicate();
        DisplayDeal();
    }
    if (UseCalendar->isChecked()) PickOpen->setFocus();
    else OpenDate->setFocus();
}

void TResultNowFrm::FindOnGetSerial() {
    // Shows the deal before asking about its site, so that the user sees what the question is
    // about.
    if (held_) {
        DisplayDeal();
        ChkDuplicate();
        if (held_->record.SITE != mSITE()) ResolveSite();
    }
    // Tested again because ResolveSite may have given the deal up.
    if (held_) {
        if (UseCalendar->isChecked()) PickOpen->setFocus();
        else OpenDate->setFocus();
    } else if (!getAll_) {
        FindBtn->setFocus();
    }
}

// Compares the deal with the record after it in serial order. Showing the note is done here;
// hiding it is left to the find and step methods before they take another deal.
void TResultNowFrm::ChkDuplicate() {
    if (!held_) return;
    dbf::Table& deals = dm_.DealInfo;
    inventory::findHeldDeal(deals, *held_);
    // The look ahead moves the table, and the bookmark brings it back to the deal in hand.
    const auto mark = deals.bookmark();
    deals.next();
    const bool duplicate = !deals.eof() && DEALINFO::SERIAL_NUM.get(deals) == held_->record.SERIAL_NUM;
    deals.gotoBookmark(mark);
    if (duplicate) {
        showIf(DupNote, true);
        msg("This is a DUPLICATE serial #.\n\rCheck GAME NAME for the correct deal.\n\rUse up/down arrow?");
    }
}

void TResultNowFrm::UpBtnClick() { stepSerial(-1); }
void TResultNowFrm::DownBtnClick() { stepSerial(1); }

// The up and down arrows: the previous or next DEALINFO record in serial order, any site or family.
void TResultNowFrm::stepSerial(int step) {
    insist_ = false;
    showIf(DupNote, false);
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    inventory::useSerialOrder(deals);
    // The step starts from the deal in hand, else from the place where the last serial stands or
    // would stand, else from the first record.
    if (held_) inventory::findHeldDeal(deals, *held_);
    else if (!mSerial().empty()) deals.findNearest(mSerial());
    else deals.first();
    if (step > 0) deals.next();
    else deals.prior();
    // At either end of the table the deal on show stays in hand.
    if (deals.eof() || deals.bof()) return;
    takeCurrent();
    DisplayDeal();
    ChkDuplicate();
    if (held_ && held_->record.SITE != mSITE()) ResolveSite();
}

void TResultNowFrm::ResolveSite() {
    // A copy, not a reference: held_ is emptied below while these values are still needed.
    const data::DealInfoRecord r = held_->record;
    const std::string site = core::trimmed(r.SITE);
    // A deal of another site is given up at once, so a closed one, or a "No" to the question,
    // leaves nothing to save here. An unassigned deal ("000") stays in hand even after "No", and
    // SaveBtnClick accepts that site.
    if (site != "000") {
        held_.reset();
        if (datePresent(r.DATE_CLOSE)) {
            msg("This was at Site # " + site + " and is already closed.");
            reg_.closingMove.mFromCloseNow = false;
            return;
        }
        if (msg("This deal is assigned to a DIFFERENT SITE.\n\rDo you want to move it?", MsgKind::Confirmation,
                Buttons::YesNo) != Answer::Yes) {
            reg_.closingMove.mFromCloseNow = false;
            return;
        }
    } else if (msg("This deal is NOT ASSIGNED to a site.\n\rDo you want to move it?", MsgKind::Confirmation,
                   Buttons::YesNo) != Answer::Yes) {
        reg_.closingMove.mFromCloseNow = false;
        return;
    }
    // ClosingMoveHandOff: the move window takes the serial and the closing site.
    mSerial() = r.SERIAL_NUM;
    // Set just for the time the move window is open, so that a move started elsewhere is not taken
    // for one handed over from here. The site travels in the same structure, where FormActivate
    // put it.
    reg_.closingMove.mFromCloseNow = true;
    if (reg_.MovDealFrm) reg_.MovDealFrm->ShowModal();
    reg_.closingMove.mFromCloseNow = false;
    openTables();
    // The deal handed over, found again by its serial and game: shown at its new site when moved.
    inventory::HeldDeal handed;
    // Built by hand from the copy, because held_ may be empty by now.
    handed.record = r;
    if (inventory::findHeldDeal(dm_.DealInfo, handed)) {
        takeCurrent();
        DisplayDeal();
        // If the deal still belongs to some other site, it was not moved here and is given up
        // after being shown.
        if (held_->record.SITE != mSITE() && core::trimmed(held_->record.SITE) != "000") held_.reset();
    } else {
        held_.reset();
    }
}

// ---- showing ----

void TResultNowFrm::DisplayDeal() {
    if (!held_) return;
    const data::DealInfoRecord& r = held_->record;
    setTextOf(SerialNum, r.SERIAL_NUM);
    mSerial() = r.SERIAL_NUM;
    // Without a game the window still works: the price shows as zero and the plays count as 0, in
    // which case the message about unsold plays names no range.
    game_ = inventory::dealGame(dm_.GameInfo, r.MANF_FORM);
    setTextOf(GameName, game_ ? game_->GAME_NAME : std::string("Game Info. NOT FOUND"));
    setTextOf(Price, money(game_ ? game_->PRICE_PLAY : Amount()));
    setTextOf(Unsold, std::to_string(r.UNSOLD_TIC));
    // Shown to cents; a figure left as shown keeps the deal's stored amount, to its last decimal.
    showStored(PaidOut, r.TAX_PRIZES, money(r.TAX_PRIZES));
    showStored(DepAmt, r.AMOUNT_DEP, money(r.AMOUNT_DEP));
    // Dates the deal holds and those carried over in last_ both go into the choice, which also
    // depends on the family.
    const DealDates shown = DealResultCalc::shownDates({r.DATE_OPEN, r.DATE_CLOSE, r.DATE_DEPOS}, last_,
                                                       Date::today(), family_);
    setDates(shown);
    // With no closing date stored or shown there is no result yet to compare, so the reset button
    // appears in place of the long/short figure.
    if (!datePresent(shown.close) && !datePresent(r.DATE_CLOSE)) {
        hideLongShort();
        showIf(ResetBtn, true);
    } else {
        showLongShort();
        showIf(ResetBtn, false);
    }
    // Taken after the fields are filled, so that unsavedWork compares with what the program put
    // there. Taken earlier, the filling itself would count as the user's work.
    shownEntries_ = entries();
    const int code = static_cast<int>(r.GAME_TYPE);
    // This is a notice and no refusal: the deal stays in hand, and SaveBtnClick makes its own
    // checks on the code.
    if (DealResultCalc::dealFamily(code) != DealResultCalc::familyCode(family_)) {
        if (data::isReturnedCode(code)) msg("This deal is marked as RETURNED to the distributor.");
        else msg(kNotClosedFamily[static_cast<int>(family_)]);
    }
    if (datePresent(r.DATE_CLOSE)) msg("Please note: this deal is already\n\rCLOSED! or RETURNED!");
}

// Fills pickers and typed fields alike, whichever are visible, so that switching "Use Calendars"
// needs no conversion.
void TResultNowFrm::setDates(const DealDates& d) {
    const std::pair<QDateEdit*, QLineEdit*> fields[] = {{PickOpen, OpenDate}, {PickClose, ClosedDate},
                                                        {PickDeposit, DepositDate}};
    const Date dates[] = {d.open, d.close, d.deposit};
    for (int i = 0; i < 3; ++i) {
        setPickerDate(fields[i].first, dates[i]);
        setTextOf(fields[i].second, typedText(dates[i]));
    }
}

// The pickers hold the dates in both modes, since the typed fields copy theirs over when left or
// saved.
DealDates TResultNowFrm::shownDates() const {
    return {pickerDate(PickOpen), pickerDate(PickClose), pickerDate(PickDeposit)};
}

// Reads the fields leniently for figures shown along the way: text that cannot be read counts as
// zero and raises no message. The deal's own additional prizes join the game's standard ones, so
// 300.00 and 50.00 give 350.00. For storing, readFields puts strictly read values in place of
// these.
DealFigures TResultNowFrm::figures() const {
    DealFigures f;
    if (game_) {
        f.playsPerDeal = game_->PLAYS_DEAL;
        f.pricePerPlay = game_->PRICE_PLAY;
        f.idealPrizes = game_->STD_PRIZES;
    }
    if (held_) f.idealPrizes += held_->record.ADD_PRIZES;
    f.unsold = DealResultCalc::readUnsold(textOf(Unsold), 0).value_or(0);
    f.prizes = DealResultCalc::readMoney(textOf(PaidOut)).value_or(Amount());
    f.deposit = DealResultCalc::readMoney(textOf(DepAmt)).value_or(Amount());
    return f;
}

void TResultNowFrm::showLongShort() {
    const LongShort ls = DealResultCalc::longShort(figures());
    LSNote->setText(QString::fromStdString(ls.note));
    setTextOf(LSValue, money(ls.shown));
    showIf(LSNote, true);
    showIf(LSValue, true);
}

void TResultNowFrm::hideLongShort() {
    showIf(LSNote, false);
    showIf(LSValue, false);
}

void TResultNowFrm::showMerchLabels() {
    const bool merch = MerchBox->isChecked();
    PdLab->setText(merch ? " Prize(s)" : "Paid-Out");
    setLabelCaption(DepLab, merch ? " Profit         Deposit Date" : "Amount && Deposit Date");
}

void TResultNowFrm::GameNameDblClick() {
    if (!held_) return;
    dm_.GameInfo.setFiltered(false);
    dm_.GameInfo.setIndexName("MANF_FORM");
    // Sets the game table on this deal's game before the edit window opens; a game not on file
    // opens nothing.
    if (!dm_.GameInfo.findKey(core::upperCase(held_->record.MANF_FORM))) return;
    if (reg_.EditGameFrm) reg_.EditGameFrm->ShowModal();
    openTables();
    // The game is read again, so that a price or play count edited just now enters the next
    // calculation.
    game_ = inventory::dealGame(dm_.GameInfo, held_->record.MANF_FORM);
}

// ---- entering ----

void TResultNowFrm::UseCalendarClick() {
    const bool cal = UseCalendar->isChecked();
    // Written back so that the set-up window can show the same choice when this one closes.
    if (reg_.ResultClsFrm) reg_.ResultClsFrm->mUseCalendar = cal;
    for (QWidget* w : std::initializer_list<QWidget*>{PickOpen, PickClose, PickDeposit}) showIf(w, cal);
    for (QWidget* w : std::initializer_list<QWidget*>{OpenDate, ClosedDate, DepositDate}) showIf(w, !cal);
    if (cal) PickOpen->setFocus();
    else OpenDate->setFocus();
}

void TResultNowFrm::MerchBoxClick() {
    const bool merch = MerchBox->isChecked();
    if (reg_.ResultClsFrm) reg_.ResultClsFrm->mDepMerch = merch;
    // The writer is told at once: deals saved from now on follow the new choice, and the set-up
    // window gets it through mDepMerch.
    if (writer_) writer_->setMerchandise(merch);
    showMerchLabels();
    if (UseCalendar->isChecked()) PickOpen->setFocus();
    else OpenDate->setFocus();
}

void TResultNowFrm::PlayedInClick() {
    PlayedIn->setStyleSheet("");
    // From here on the place counts as the user's own choice, even when a refusal below puts it
    // back to item 0. SaveBtnClick asks for this before it keeps an old game code.
    playedChosen_ = true;
    static const char* const kNoDispenser[] = {"", "", "DISPENSER NOT allowed for Sports Boards.",
                                               "DISPENSER NOT allowed for TipBoards.",
                                               "DISPENSER NOT allowed for Raffle Boards.",
                                               "DISPENSER NOT allowed for Paddle Wheel."};
    const int item = PlayedIn->currentIndex();
    // The dispenser is for pull-tabs alone. The message table is reached with families 2 to 5, so
    // its first two entries are never shown. Setting the index in code does not send activated,
    // and the handler does not run again.
    if (item == static_cast<int>(PlayedThru::Dispenser) && family_ != ClosingFamily::Pulltabs) {
        msg(kNoDispenser[static_cast<int>(family_)]);
        PlayedIn->setCurrentIndex(0);
    } else if (item == static_cast<int>(PlayedThru::YouPickIt)) {
        msg("NOT SPECIFIC is not allowed.");
        PlayedIn->setCurrentIndex(0);
    }
    SaveBtn->setFocus();
}

void TResultNowFrm::OpenDateEnter() {
    // Reaching the opening date counts as a fresh start on the entries. Changes already made are
    // still noticed by unsavedWork, which also compares the entries with those first shown.
    hideLongShort();
    unsaved_ = false;
}

void TResultNowFrm::CloseDateEnter() {
    // A closing date already stored is never replaced by a proposal.
    if (!held_ || datePresent(held_->record.DATE_CLOSE)) return;
    if (const std::optional<Date> d = DealResultCalc::proposedClose(pickerDate(PickOpen), last_.close, family_)) {
        setPickerDate(PickClose, *d);
        setTextOf(ClosedDate, typedText(*d));
    }
}

void TResultNowFrm::DepositDateEnter() {
    // Likewise for the deposit date. The proposal starts from the closing picker, which must be up
    // to date by now.
    if (!held_ || datePresent(held_->record.DATE_DEPOS)) return;
    const Date d = DealResultCalc::proposedDeposit(pickerDate(PickClose), last_.deposit, Date::today());
    setPickerDate(PickDeposit, d);
    setTextOf(DepositDate, typedText(d));
}

// Keeps the date in last_ for the deals that follow and copies it into the typed twin.
void TResultNowFrm::PickExit(QDateEdit* pick) {
    const Date d = pickerDate(pick);
    QLineEdit* typed = pick == PickOpen ? OpenDate : pick == PickClose ? ClosedDate : DepositDate;
    (pick == PickOpen ? last_.open : pick == PickClose ? last_.close : last_.deposit) = d;
    setTextOf(typed, typedText(d));
}

// Leaves out untouched on failure, after telling the user; callers must not use it then.
bool TResultNowFrm::CheckDate(QLineEdit* typed, Date& out) {
    const std::string text = typed->text().toStdString();
    const std::optional<Date> d = DealResultCalc::readTypedDate(text);
    if (!d) {
        msg("'" + core::trimmed(text) + "' IS NOT A DATE (MM/DD/YY).\n\rPLEASE CORRECT IT.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        return false;
    }
    out = *d;
    return true;
}

void TResultNowFrm::TypedDateExit(QLineEdit* typed) {
    Date d;
    if (!CheckDate(typed, d)) {
        backToField(typed);
        return;
    }
    // A future date draws a notice but is accepted.
    if (DealResultCalc::futureDate(d, Date::today())) msg("Please note, are you using a FUTURE date. (?)");
    QDateEdit* pick = typed == OpenDate ? PickOpen : typed == ClosedDate ? PickClose : PickDeposit;
    (typed == OpenDate ? last_.open : typed == ClosedDate ? last_.close : last_.deposit) = d;
    // The picker has to be set before DepositDateEnter runs below, because that method reads the
    // closing date from it.
    setPickerDate(pick, d);
    setTextOf(typed, typedText(d));
    if (typed == ClosedDate) {
        // A sports board with its closing date given and no unsold plays entered starts from the
        // full deal: at 100 plays a deal, 0 becomes 100. Text that cannot be read is not equal to
        // 0 and is left for UnsoldExit to report.
        if (family_ == ClosingFamily::SportsBoards && game_ &&
            DealResultCalc::readUnsold(textOf(Unsold), 0) == std::optional<std::int64_t>(0))
            setTextOf(Unsold, std::to_string(game_->PLAYS_DEAL));
        // Proposes the deposit date as soon as the closing date is known, without waiting for its
        // field to be entered.
        DepositDateEnter();
    }
}

void TResultNowFrm::UnsoldExit() {
    const std::int64_t plays = game_ ? game_->PLAYS_DEAL : 0;
    // The game's play count sets the upper limit, so 101 on a deal of 100 plays is sent back with
    // the range named.
    const std::optional<std::int64_t> n = DealResultCalc::readUnsold(textOf(Unsold), plays);
    if (!n) {
        msg("'" + core::trimmed(textOf(Unsold)) + "' IS NOT A NUMBER OF UNSOLD PLAYS" +
                (plays > 0 ? " (0 TO " + std::to_string(plays) + ")" : std::string()) +
                ".\n\rPLEASE CORRECT IT.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        backToField(Unsold);
        return;
    }
    setTextOf(Unsold, std::to_string(*n));
    // The proposal replaces what the prizes field holds. When there is none for this family or
    // these figures, the field keeps its content.
    if (const std::optional<Amount> p = DealResultCalc::proposedPrizes(figures(), family_)) setTextOf(PaidOut, money(*p));
}

void TResultNowFrm::PaidOutExit() {
    // Leaving the field is enough to count as work, even with the amount unchanged.
    unsaved_ = true;
    const std::optional<Amount> a = DealResultCalc::readMoney(textOf(PaidOut));
    if (!a) {
        msg("'" + core::trimmed(textOf(PaidOut)) + "' IS NOT AN AMOUNT IN DOLLARS AND CENTS.\n\rPLEASE CORRECT IT.\n\r\r"
                                                   "CLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        backToField(PaidOut);
        return;
    }
    setTextOf(PaidOut, money(*a));
    // Uses the prizes just read, together with the plays sold and the price. Whether a closing
    // date is given takes part in the decision; with no proposal the deposit stays.
    if (const std::optional<Amount> dep = DealResultCalc::proposedDeposit(figures(), datePresent(pickerDate(PickClose))))
        setTextOf(DepAmt, money(*dep));
}

void TResultNowFrm::DepAmtExit() {
    unsaved_ = true;
    const std::optional<Amount> a = DealResultCalc::readMoney(textOf(DepAmt));
    if (!a) {
        msg("'" + core::trimmed(textOf(DepAmt)) + "' IS NOT AN AMOUNT IN DOLLARS AND CENTS.\n\rPLEASE CORRECT IT.\n\r\r"
                                                  "CLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        backToField(DepAmt);
        return;
    }
    setTextOf(DepAmt, money(*a));
    // An open deal has no final result, so neither the long/short figure nor the notice about a
    // loss applies to it.
    if (!datePresent(pickerDate(PickClose))) return;
    showLongShort();
    // A negative deposit is a loss. The wording follows the set-up choice of taking losses out of
    // the deposits total; sports boards get no such notice.
    if (a->isNegative() && family_ != ClosingFamily::SportsBoards) {
        if (!subtractLoss_)
            msg("To report a loss there must be a reimbursement check.\n\rTo make YOUR JOB EASIER,\n\rmake the "
                "'Deposit Date' here the same as the check date.\n\r\rNo check then no loss!\n\rClick OK to continue.");
        else
            msg("To report a loss there must be\n\ra reimbursement check or money taken from another deposit.\n\rWhen "
                "you save this, the amount will be SUBTRACTED from the deposit(s) total.\n\r\rNo check or no money "
                "borrowed then no loss!\n\rClick OK to continue.");
    }
}

void TResultNowFrm::BoxExit() { setTextOf(Box, boxText(textOf(Box))); }

void TResultNowFrm::IDExit() {
    setTextOf(ID, boxText(textOf(ID)));
    // The initials are the last entry, so the next key can save.
    SaveBtn->setFocus();
}

void TResultNowFrm::SeqUpBtnClick() { stepTyped(1); }
void TResultNowFrm::SeqDnBtnClick() { stepTyped(-1); }

// The serial in the box (or the one saved last) one up or down.
void TResultNowFrm::stepTyped(int step) {
    std::string from = core::trimmed(textOf(SerialNum));
    // After a save the box is empty, so stepping goes on from the deal saved last: with 1234
    // saved, plus asks for the serial after it. Just the text changes here; the search starts when
    // the box is left.
    if (from.empty()) from = core::trimmed(textOf(SaveSer));
    const std::optional<std::string> next = data::stepSerial(from, step);
    if (!next) {
        msg("'" + from + "' is not a valid serial number to step.", MsgKind::Error);
        return;
    }
    setTextOf(SerialNum, *next);
}

// ---- saving ----

// Reads every figure and date as shown; false (after telling which) when one cannot be stored.
bool TResultNowFrm::readFields(DealFigures& f, DealDates& d) {
    const std::int64_t plays = game_ ? game_->PLAYS_DEAL : 0;
    const std::optional<std::int64_t> unsold = DealResultCalc::readUnsold(textOf(Unsold), plays);
    // Reads through heldValue, so an amount the user did not touch keeps decimals that the two
    // places shown would cut off.
    const std::optional<Amount> prizes = heldValue<Amount>(PaidOut, DealResultCalc::readMoney);
    const std::optional<Amount> deposit = heldValue<Amount>(DepAmt, DealResultCalc::readMoney);
    // The first bad field in the order of entry is named and gets the focus; the others come up on
    // the next try.
    QLineEdit* bad = !unsold ? Unsold : !prizes ? PaidOut : !deposit ? DepAmt : nullptr;
    if (bad) {
        msg("THE FIGURE SHOWN IN THIS FIELD CANNOT BE STORED: '" + core::trimmed(textOf(bad)) +
                "'.\n\rNOTHING HAS BEEN SAVED. PLEASE CORRECT IT.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        backToField(bad);
        return false;
    }
    // figures() brings the plays, the price and the ideal prizes. Its lenient readings of the
    // three entries are then replaced, so an unreadable amount can never be stored as zero.
    f = figures();
    f.unsold = *unsold;
    f.prizes = *prizes;
    f.deposit = *deposit;
    // Pickers hold real dates and need no check. Typed dates are checked one by one below, since a
    // save may come before a field was properly left.
    if (UseCalendar->isChecked()) {
        d = shownDates();
        return true;
    }
    Date dates[3];
    QLineEdit* typed[] = {OpenDate, ClosedDate, DepositDate};
    QDateEdit* picks[] = {PickOpen, PickClose, PickDeposit};
    for (int i = 0; i < 3; ++i) {
        if (!CheckDate(typed[i], dates[i])) {
            typed[i]->setFocus();
            return false;
        }
        setPickerDate(picks[i], dates[i]);
    }
    d = {dates[0], dates[1], dates[2]};
    return true;
}

// Returns false when a check, a question or an error stopped the save and the entries should stay.
// It returns true after a save, and also when no deal is in hand, since there is nothing left to
// finish; saveUnsavedWork passes this on.
bool TResultNowFrm::SaveBtnClick() {
    DealFigures f;
    DealDates d;
    if (!readFields(f, d)) return false;
    // Zero unsold and zero prizes look like a deal not filled in. The first click is refused and
    // remembered in insist_, the second goes through. Finding or stepping to a deal clears the
    // flag, so insisting on one deal does not carry over to the next.
    if (f.unsold == 0 && f.prizes.isZero() && !insist_) {
        setTextOf(PaidOut, "0.00");
        msg("Unsold Plays = 0 and Paid-Out = 0.00\n\rSo NOTHING has been saved.\n\r\rClick 'Save This' again if you "
            "INSIST!");
        insist_ = true;
        ExitBtn->setFocus();
        return false;
    }
    insist_ = false;
    unsaved_ = false;
    // Whether a deposit date is required depends on the writer: it is asked if this deal would
    // cause a deposit record.
    if (held_ && DealResultCalc::depositDateMissing(d.deposit, f.deposit,
                                                    writer_ && writer_->recordsDeal({held_->record.SERIAL_NUM, 0,
                                                                                     d.deposit, f.deposit, f.prizes}))) {
        // The proposed date is filled in but not saved; the user sees it and has to save again.
        const Date proposed = DealResultCalc::proposedDeposit(d.close, last_.deposit, Date::today());
        setPickerDate(PickDeposit, proposed);
        setTextOf(DepositDate, typedText(proposed));
        msg(DealResultCalc::depositDateMissingMessage(proposed), MsgKind::Warning);
        // The flag was cleared a few lines above, so it is set again for each way back to the
        // fields.
        unsaved_ = true;
        (UseCalendar->isChecked() ? static_cast<QWidget*>(PickDeposit) : DepositDate)->setFocus();
        return false;
    }
    if (held_) {
        const bool closeGiven = datePresent(d.close);
        // One question at most: the order of opening and closing is asked about first, and the
        // deposit date when that order is in place. With "No" the dates are saved as entered.
        const char* question = nullptr;
        if (d.open > d.close && closeGiven)
            question = "The CLOSE date is before the OPEN date.\n\rYour E-FILE will not be accepted by REVENUE.\n\r"
                       "CORRECT IT now?";
        else if (d.close > d.deposit)
            question = UseCalendar->isChecked()
                           ? "The DEPOSIT date is before the CLOSE date.\n\rThis may be confusing in your banking "
                             "records.\n\rCORRECT IT now?"
                           : "The DEPOSIT date is before the CLOSE date.\n\rYour E-FILE will not be accepted by "
                             "REVENUE.\n\rCORRECT IT now?";
        if (question && msg(question, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
            unsaved_ = true;
            // What is typed next corrects the date the question named.
            const bool closeDate = d.open > d.close && closeGiven;
            const bool calendar = UseCalendar->isChecked();
            backToField(closeDate ? (calendar ? static_cast<QWidget*>(PickClose) : ClosedDate)
                                  : (calendar ? static_cast<QWidget*>(PickDeposit) : DepositDate));
            return false;
        }
    }
    const PlayedThru place = static_cast<PlayedThru>(PlayedIn->currentIndex());
    if (!held_) {
        if (!core::trimmed(textOf(SerialNum)).empty())
            msg("Not saved, this deal is not at Site " + mSITE() + " ?!?");
        else
            msg("Save what? Find a deal first.");
        return true;
    }
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    inventory::useSerialOrder(deals);
    // The deal is looked up again, since other windows and steps may have moved the table. If it
    // is gone, it is dropped from hand and nothing is written.
    if (!inventory::findHeldDeal(deals, *held_)) {
        msg(inventory::kDealGone, MsgKind::Error);
        held_.reset();
        return false;
    }
    // Starts from the record as it stands in the table now, not from the copy in held_, so fields
    // this window does not show are written back with their current values.
    data::DealInfoRecord r = data::DealInfoRecord::read(deals);
    const int code = static_cast<int>(r.GAME_TYPE);
    if (data::isMoveCode(code) || r.SERIAL_NUM == "NEW SITE") {
        msg("THIS IS A MOVE RECORD (NEW SITE), NOT A DEAL: IT CANNOT BE CLOSED.\n\rNOTHING HAS BEEN SAVED.\n\r\r"
            "CLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        return false;
    }
    if (data::isReturnedCode(code)) {
        msg("THIS DEAL WAS RETURNED TO THE DISTRIBUTOR: IT CANNOT BE CLOSED.\n\rTO PUT IT BACK, UNDO THE RETURN IN "
            "'RETURN DEALS' FIRST.\n\rNOTHING HAS BEEN SAVED.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Warning);
        return false;
    }
    // The site is tested on the fresh record, as the deal may have been moved since it was shown.
    // An unassigned deal passes.
    if (r.SITE != mSITE() && core::trimmed(r.SITE) != "000") {
        msg("Not saved, this deal is not at Site " + mSITE() + " ?!?");
        return false;
    }
    // A second closing would bring a second deposit for the same money, so it needs an explicit
    // "Yes".
    if (datePresent(r.DATE_CLOSE) && msg("THIS DEAL WAS CLOSED BEFORE; ITS DEPOSIT MAY ALREADY BE RECORDED.\n\r"
                                         "SAVE IT AGAIN, WITH ANOTHER DEPOSIT RECORD?",
                                         MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    r.UNSOLD_TIC = f.unsold;
    r.TAX_PRIZES = f.prizes;
    r.AMOUNT_DEP = f.deposit;
    r.DATE_OPEN = d.open;
    r.DATE_CLOSE = d.close;
    r.DATE_DEPOS = d.deposit;
    // A storage box or initials left blank keep what the deal holds; "You Pick It" left as the window
    // opened says nothing of where the deal was played, so a deal closed before keeps its place.
    if (const std::string box = boxText(textOf(Box)); !box.empty()) r.BOX = box;
    if (const std::string id = boxText(textOf(ID)); !id.empty()) r.INITIAL = id;
    const int composed = DealResultCalc::composedCode(code, place, family_);
    const bool placeUnsaid = !playedChosen_ && place == PlayedThru::YouPickIt;
    r.GAME_TYPE = placeUnsaid && DealResultCalc::dealFamily(code) == composed ? code : composed;
    // The deal and its deposit (its own record, or its day's total) are one save, whole or not at all.
    const activity::DepositRecordWriter writerBefore = *writer_;
    // The save unit covers the tables, not these two objects in memory. They change while the
    // deposit is worked out, so copies are kept to put back if the save fails.
    const activity::DailyTotalInChecking dailyBefore = daily_;
    try {
        // Declared inside the try block: when a call throws before commit, the unit ends
        // uncommitted and the handler below runs after that.
        data::SaveUnit save(dm_, "THE CLOSING OF DEAL #" + core::trimmed(r.SERIAL_NUM));
        data::postRecord(deals, r);
        const std::vector<data::CheckInfoRecord> records =
            writer_->dealSaved({r.SERIAL_NUM, static_cast<int>(r.GAME_TYPE), r.DATE_DEPOS, r.AMOUNT_DEP, r.TAX_PRIZES});
        // With a daily total, the day's record in CHECKINF is brought up to date with each deal,
        // so it is there even before the window closes. Otherwise the deal's own records are
        // appended.
        if (writer_->dailyTotal())
            daily_.dealSaved(dm_.CheckInfo, records, writer_->pendingDay());
        else
            appendDepositRecords(dm_.CheckInfo, records);
        save.commit();
    } catch (const dbf::Error& e) {
        *writer_ = writerBefore;
        // Without this the next save would count the failed deal's deposit in the day's total.
        daily_ = dailyBefore;
        unsaved_ = true;
        msg(data::notSavedText("THE CLOSING OF DEAL #" + core::trimmed(r.SERIAL_NUM), e.what()), MsgKind::Error);
        SaveBtn->setFocus();
        return false;
    }
    showIf(SaveLab, true);
    showIf(SaveSer, true);
    setTextOf(SaveSer, r.SERIAL_NUM);
    // The deal is finished: unsavedWork has nothing to compare any more, and another click on save
    // finds no deal in hand.
    held_.reset();

    if (getAll_) {
        // The list is built anew from the table. A deal that now has a closing date drops out of
        // it, and the first one remaining is shown.
        GetInventory();
        if (SerialNumBox->count() == 0) {
            SerialNum->clear();
            mSerial().clear();
            GameName->clear();
            msg("All deals of this type are now CLOSED for this Site!");
            ExitBtn->setFocus();
        } else {
            SerialNumBoxChange();
        }
    } else {
        // Entering the serial box clears the fields through SerialNumEnter, ready for the next
        // deal.
        SerialNum->setFocus();
    }
    return true;
}

void TResultNowFrm::ResetBtnClick() {
    // Forgets the dates carried over, then reads the deal from the table again, so what was typed
    // is replaced by the stored values.
    last_ = {Date::nullDate(), Date::nullDate(), Date::nullDate()};
    hideLongShort();
    if (held_ && inventory::findHeldDeal(dm_.DealInfo, *held_)) {
        held_ = inventory::holdCurrentDeal(dm_.DealInfo);
        DisplayDeal();
    }
}

void TResultNowFrm::ExitBtnClick() { Close(); }

// Results are unsaved once the prizes or the deposit were left, and whenever the deal in hand shows
// entries other than those it was shown with.
std::optional<ui::Form::UnsavedQuestion> TResultNowFrm::unsavedWork() {
    if (!unsaved_ && !(held_ && shownEntries_ && entries() != *shownEntries_)) return std::nullopt;
    return UnsavedQuestion{"You have not SAVED these results.\n\rShould we SAVE these results NOW?"};
}

// The save stopped at one of its checks or questions: the entries stay for the user to finish.
bool TResultNowFrm::saveUnsavedWork() { return SaveBtnClick(); }

// Kept as text, so an entry that cannot be read still counts as a change. Typed dates and pickers
// are both included, whichever of them is on show.
TResultNowFrm::Entries TResultNowFrm::entries() const {
    return {{textOf(Unsold), textOf(PaidOut), textOf(DepAmt), textOf(OpenDate), textOf(ClosedDate),
             textOf(DepositDate), pickerDate(PickOpen).toString(), pickerDate(PickClose).toString(),
             pickerDate(PickDeposit).toString(), textOf(Box), textOf(ID)},
            PlayedIn->currentIndex()};
}

void TResultNowFrm::FormClose() {
    if (writer_) {
        // The day's total stands in CHECKINF since its last deal was saved; the closing writes it in
        // its final form.
        const bool daily = writer_->dailyTotal();
        // closing() is asked once and the writer is dropped right after it, so closing the window
        // again does not write the total a second time. The mode is read beforehand, while the
        // writer still exists.
        const std::optional<data::CheckInfoRecord> r = writer_->closing();
        writer_.reset();
        if (daily) {
            // The day's total must be written before CHECKINF is closed further down.
            if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
            daily_.closing(dm_.CheckInfo, r);
        }
    }
    dm_.CheckInfo.setFiltered(false);
    dm_.CheckInfo.close();
    dm_.SiteInfo.setFiltered(false);
    inventory::closeDealTables(dm_);
    SerialNumBox->clear();
    SerialNum->clear();
    // The window lives on between openings, so the shared serial is emptied as well as the fields.
    mSerial().clear();
    Box->clear();
    ID->clear();
    held_.reset();
    showIf(SaveLab, false);
    showIf(SaveSer, false);
}
