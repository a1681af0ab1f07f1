/*
 * Runs the window that corrects one DEALINFO record at a time. A search, or a request handed over
 * by a list, positions the table; showFound then sets mFound, and DisplayDeal copies the record
 * into shown_, into working values such as gameType_ and unsold_, and into the fields. Exit
 * handlers tidy a field and refresh its working value, while enteredTexts gathers the present
 * state for comparison with shownTexts_. SaveDeal checks that state, returns to shownMark_ and
 * posts; paging saves first and moves afterwards. The tables are shared with other windows, so
 * serial order and bookmark are set again before a write. openDealEditor wraps the window for
 * lists and withdraws their request afterwards.
 */
#include "inventory/EditDealFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <tuple>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/DealGameType.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealEntry.h"
#include "inventory/DealWindows.h"
#include "inventory/EditMovedFrm.h"
#include "inventory/EditRtnedFrm.h"
#include "inventory/FindMovRecFrm.h"
#include "inventory/GameTypeBoxes.h"
#include "inventory/InvoiceRules.h"
#include "masterdata/DistRules.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/GameFamily.h"
#include "masterdata/RptDisplayFrm.h"
#include "masterdata/SiteRules.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_EditDealFrm.h"

using namespace inventory;
using namespace ui;

namespace {

namespace DEALINFO = data::DEALINFO;

constexpr const char* kFindFirst = "FIND A DEAL RECORD FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSiteWarning =
    "FOR A REAL MOVE, USING 'MOVE-DEALs' IS USUALLY BEST\n\rBUT YOU MAY CORRECT AN ENTRY ERROR HERE NOW.\n\r\rCLICK "
    "'OK' TO CONTINUE.";
constexpr const char* kFundLoss =
    "THIS DEAL HAS BEEN REPORTED AS\n\rPART OF 'FUNDS LOST' FOR AN LG250.\n\r\rKEEP 'Played In' AS 'Not "
    "Specific'.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kDestroyed =
    "THIS DEAL HAS BEEN REPORTED AS\n\rDESTROYED WITH DOR APPROVAL.\n\r\rKEEP 'Played In' AS 'Not "
    "Specific'.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kGameMissing =
    "MFG-FORM/PART# NOT FOUND.\n\rYOU ARE MISSING GAME INFORMATION.\n\r\n\rUNDER 'File' GO TO 'Manufacturer Game "
    "Information' AND\n\rADD A 'NEW' GAME.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSerialUnchanged = "THE SERIAL # TYPED IS THIS DEAL'S OWN.\n\r\rCLICK 'OK' TO CONTINUE.";

const core::Date kLatestDate = core::Date::fromYmd(2100, 1, 1);

// A date counts as present once it is later than the day after the null date.
bool present(core::Date d) { return d > core::Date::nullDate().addDays(1); }

std::string dateText(const QDateEdit* picker) { return pickerDate(picker).toString(); }

}  // namespace

// Widgets exist once setupUi has run, so the member pointers are filled next, the handlers
// connected after that, and FormCreate comes last because it works through those pointers.
TEditDealFrm::TEditDealFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditDealFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerLab = form_->SerLab;
    SerialNum = form_->SerialNum;
    FindBtn = form_->FindBtn;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    DupNote = form_->DupNote;
    RenameBtn = form_->RenameBtn;
    HistoryBtn = form_->HistoryBtn;
    SaveBtn = form_->SaveBtn;
    SavedLab = form_->SavedLab;
    CancelBtn = form_->CancelBtn;
    MfgForm = form_->MfgForm;
    GameName = form_->GameName;
    Site = form_->Site;
    ID = form_->ID;
    GameTypeBox = form_->GameTypeBox;
    DistLab = form_->DistLab;
    DistLic = form_->DistLic;
    InvLab = form_->InvLab;
    Invoice = form_->Invoice;
    DateRecd = form_->DateRecd;
    GameCost = form_->GameCost;
    Price = form_->Price;
    DateOpen = form_->DateOpen;
    DateClosed = form_->DateClosed;
    PlayedIn = form_->PlayedIn;
    Unsold = form_->Unsold;
    Prizes = form_->Prizes;
    LastSale = form_->LastSale;
    Deposit = form_->Deposit;
    DateDepos = form_->DateDepos;
    Box = form_->Box;
    LSLabel = form_->LSLabel;
    LSNote = form_->LSNote;
    LSValue = form_->LSValue;
    MovNote = form_->MovNote;
    RtnNote = form_->RtnNote;
    RecordNote = form_->RecordNote;

    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(RenameBtn, &QPushButton::clicked, this, [this] { RenameBtnClick(); });
    connect(HistoryBtn, &QPushButton::clicked, this, [this] { HistoryBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // activated fires on a user's choice and not on setCurrentIndex, so DisplayDeal can set both
    // boxes without recoding gameType_.
    connect(GameTypeBox, &QComboBox::activated, this, [this] { GameTypeBoxChange(); });
    connect(PlayedIn, &QComboBox::activated, this, [this] { PlayedInClick(); });
    // textEdited is silent when the program sets the text, so this needs no showing_ test.
    // dateChanged below fires for both, which is why that handler checks showing_ first.
    connect(Deposit, &QLineEdit::textEdited, this, [this] { depositChanged_ = true; });
    connect(DateDepos, &QDateEdit::dateChanged, this, [this] {
        if (!showing_) depositChanged_ = true;
    });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    onFieldEnter(Site, [this] { SiteEnter(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldExit(Unsold, [this] { UnsoldExit(); }, CancelBtn);
    onFieldExit(Prizes, [this] { PrizesExit(); }, CancelBtn);
    onFieldExit(Deposit, [this] { DepositExit(); }, CancelBtn);
    onFieldExit(LastSale, [this] { LastSaleExit(); }, CancelBtn);
    onFieldExit(GameCost, [this] { GameCostExit(); }, CancelBtn);
    onFieldExit(DateDepos, [this] { DateDeposExit(); }, CancelBtn);
    onFieldExit(DateClosed, [this] { DateClosedExit(); }, CancelBtn);
    onFieldExit(ID, [this] { IDExit(); }, CancelBtn);
    onFieldEnter(GameTypeBox, [this] { GameTypeBoxEnter(); });
    onFieldEnter(PlayedIn, [this] { PlayedInEnter(); });
    FormCreate();
}

// Defined here because the header merely forward-declares Ui::EditDealFrm, and unique_ptr needs
// the complete type to delete it.
TEditDealFrm::~TEditDealFrm() = default;

void TEditDealFrm::FormCreate() {
    applyBoldRule(this);
    // Each tuple gives the field, its character limit and whether it takes capitals. The width is
    // one character more than the limit: SerialNum takes 8 and is sized for 9.
    for (auto [edit, chars, upper] : {std::tuple{SerialNum, 8, true}, {Site, 3, false}, {ID, 5, true},
                                      {DistLic, 4, true}, {Invoice, 9, true}, {Box, 5, true}}) {
        setupEdit(edit, chars, upper);
        sizeToChars(edit, chars + 1);
    }
    setupCountEdit(Unsold, 5);
    sizeToChars(Unsold, 6);
    setupAmountEdit(LastSale, 8);
    sizeToChars(LastSale, 9);
    setupEdit(MfgForm, 0, true);
    limitTyping(GameCost, 6, FieldKind::Amount);
    for (QLineEdit* e : {GameCost, Prizes, Deposit, Price, LSValue}) sizeToChars(e, 10);
    // A deal's amounts keep four decimals: they take what a stored amount holds (-999999999.9999).
    for (QLineEdit* e : {Prizes, Deposit}) limitTyping(e, 15, FieldKind::Amount);
    // All four pickers share format, popup and step keys, but the kLatestDate limit below leaves
    // out DateRecd.
    for (QDateEdit* d : {DateRecd, DateOpen, DateClosed, DateDepos}) {
        d->setDisplayFormat(kShortDateFormat);
        d->setCalendarPopup(true);
        installDateStepKeys(d);
    }
    for (QDateEdit* d : {DateOpen, DateClosed, DateDepos}) d->setMaximumDate(toQDate(kLatestDate));
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Reached with the mouse only.
    for (QWidget* w : std::initializer_list<QWidget*>{CancelBtn, MfgForm, GameName, Site, GameTypeBox, DistLic,
                                                      Invoice, DateRecd, GameCost, Price, LastSale, RenameBtn})
        w->setFocusPolicy(Qt::ClickFocus);
    // Tab order is chained pairwise, so a control added to this array falls into place by position
    // alone. The click-focus controls above are not Tab stops and are left out of it.
    QWidget* order[] = {SerialNum, FindBtn, DateOpen, DateClosed, Unsold, Prizes, Deposit,
                        DateDepos, Box, SaveBtn, ID, PlayedIn, HistoryBtn};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    for (QPushButton* b : {FindBtn, UpBtn, DownBtn, RenameBtn, HistoryBtn, SaveBtn, CancelBtn}) installNextFieldKeys(b);
    // The page keys act in every control; the game opens on a double-click on its key or name.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, SavedLab, LSLabel, LSNote, LSValue, MovNote, RtnNote, RecordNote, PlayedIn, SaveBtn,
                       UpBtn, DownBtn})
        keepPlace(w);
}

// Installed on every child widget by FormCreate. Returning true consumes the event, so an arrow
// key pages the deals instead of also changing the value of a combo box or date that has the
// focus. Since paging goes through page(), the arrow keys save the shown deal as well.
bool TEditDealFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && (watched == MfgForm || watched == GameName)) {
        GameNameDblClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_PageDown || k == Qt::Key_Down) {
            DownBtnClick();
            return true;
        }
        if (k == Qt::Key_PageUp || k == Qt::Key_Up) {
            UpBtnClick();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Puts the window in its no-deal state: blank fields, null dates, zero amounts and shownMark_ at
// -1, which HistoryBtnClick reads as no record. showing_ is raised while the pickers are reset so
// that clearing DateDepos does not count as a deposit change.
void TEditDealFrm::clearFields() {
    showing_ = true;
    for (QLineEdit* e : {SerialNum, MfgForm, GameName, Site, ID, Box, DistLic, Invoice, Price, LSValue}) e->clear();
    GameTypeBox->setCurrentIndex(-1);
    // The zeros go through showStored, as real amounts do, so that storedWhileShown has a held
    // amount to find for these fields.
    for (QLineEdit* e : {GameCost, LastSale, Prizes, Deposit}) showStored(e, core::Amount(), "0.00");
    setTextOf(Unsold, "0");
    for (QDateEdit* d : {DateRecd, DateOpen, DateClosed, DateDepos}) setPickerDate(d, core::Date::nullDate());
    showing_ = false;
    shown_ = {};
    shownTexts_ = {};
    game_.reset();
    shownMark_ = -1;
    gameType_ = 1;
    unsold_ = 0;
    prizes_ = deposit_ = lastSale_ = gameCost_ = core::Amount();
}

// Each opening starts from an empty window in serial order, and a list's pending request is served
// after that. The order matters: clearFields would wipe a deal that had already been displayed.
void TEditDealFrm::FormActivate() {
    for (QWidget* w : std::initializer_list<QWidget*>{MovNote, RtnNote, RecordNote, LSLabel, LSNote, LSValue, DupNote, SavedLab, SaveBtn, UpBtn,
                       DownBtn, PlayedIn})
        showIf(w, false);
    firstFamilyEntry_ = true;
    useSerialOrder(dm_.DealInfo);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    clearFields();
    depositChanged_ = false;
    mFound = false;

    const std::vector<session::DealDrillDown> pending = reg_.dealDrillDowns.pending();
    if (const auto served = serveDrillDowns(dm_.DealInfo, pending)) {
        // The box first gets the key of the last pending request. If a deal is found, DisplayDeal
        // replaces it with that deal's own serial; if none is, the key stays in the box as the one
        // searched for.
        setTextOf(SerialNum, readSerialSearch(pending.back().serial).key);
        if (*served == DealFound::Nearest) msg(kSerialNotFound);
        if (*served != DealFound::None) showFound();
    }
}

// Restores the three captions that DisplayDeal changes for a move record and leaves the focus on
// the search box for the next opening.
void TEditDealFrm::FormClose() {
    SerLab->setText("Serial #");
    DistLab->setText("Dist.");
    InvLab->setText("Invoice #");
    showIf(SavedLab, false);
    SerialNum->setFocus();
}

// Undoes what a successful save left behind, the Saved label and the shorter Exit hint, as soon as
// the user returns to the search box.
void TEditDealFrm::SerialNumEnter() {
    showIf(SavedLab, false);
    CancelBtn->setToolTip("Exit without saving changes...");
    setTextOf(SerialNum, core::trimmed(textOf(SerialNum)));
}

// The caller must already have DEALINFO on the wanted record, because DisplayDeal reads whatever
// record is current.
void TEditDealFrm::showFound() {
    mFound = true;
    for (QWidget* w : std::initializer_list<QWidget*>{SaveBtn, UpBtn, DownBtn}) showIf(w, true);
    DisplayDeal();
}

// mFound drops before anything is looked up and comes back only on success. After a blank, failed
// or abandoned search, saving, paging, renaming and history therefore answer with kFindFirst, even
// if an earlier deal's fields are still on screen.
void TEditDealFrm::FindBtnClick() {
    mFound = false;
    const SerialSearch search = readSerialSearch(textOf(SerialNum));
    if (search.kind == SerialSearchKind::Blank) {
        SerialNum->clear();
        msg(kBlankSerialSearch);
        backToField(SerialNum);
        return;
    }
    setTextOf(SerialNum, search.key);
    if (search.kind == SerialSearchKind::Moved) {
        // The search leaves DEALINFO on the move record and says so in mFound.
        useSerialOrder(dm_.DealInfo);
        if (reg_.FindMovRecFrm) reg_.FindMovRecFrm->ShowModal();
        if (!mFound) return;
    } else {
        const DealFound found = findDeal(dm_.DealInfo, search);
        if (found == DealFound::None) return;
        if (found == DealFound::Nearest) msg(kSerialNotFound);
    }
    showFound();
    // Must follow showFound, since DisplayDeal ends by giving the focus to CancelBtn and would
    // take it away from Box again.
    if (reg_.MainFrm && reg_.MainFrm->mStoreDeals) backToField(Box);
}

// Tests the code as filed, not gameType_, so a choice in the family box does not change how
// DistLicExit reads its field.
bool TEditDealFrm::moveRecordShown() const { return data::isMoveCode(shown_.GAME_TYPE); }

// Refreshes game_ from the manufacturer's form of the shown deal. With no game on file, game_ is
// empty, the name box says so and the price is blank; HistoryBtnClick and GameNameDblClick then
// refuse to go on.
void TEditDealFrm::showGame() {
    game_ = dealGame(dm_.GameInfo, shown_.MANF_FORM);
    setTextOf(GameName, game_ ? game_->GAME_NAME : std::string(kGameInfoNotFound));
    setTextOf(Price, game_ ? core::formatFixed(game_->PRICE_PLAY, 2) : std::string());
}

// Fills the window from the current DEALINFO record. All state, shownTexts_ included, is complete
// before the messages and the modal move or return window at the end, because those hold up this
// method until they are closed.
void TEditDealFrm::DisplayDeal() {
    dbf::Table& deals = dm_.DealInfo;
    for (QWidget* w : std::initializer_list<QWidget*>{MovNote, RtnNote, RecordNote, PlayedIn, DupNote}) showIf(w, false);
    SerLab->setText("Serial #");
    DistLab->setText("Dist.");
    InvLab->setText("Invoice #");

    // Record and bookmark are taken together, so shownMark_ always points at the record that
    // shown_ was read from. SaveDeal relies on that pairing when it writes back.
    shown_ = data::DealInfoRecord::read(deals);
    shownMark_ = deals.bookmark();
    // Working copies, which the exit handlers change while shown_ keeps the filed values. The
    // last-sale amount is stored in ADD_PRIZES and the prizes in TAX_PRIZES.
    gameType_ = shown_.GAME_TYPE;
    unsold_ = shown_.UNSOLD_TIC;
    gameCost_ = shown_.GAME_COST;
    lastSale_ = shown_.ADD_PRIZES;
    prizes_ = shown_.TAX_PRIZES;
    deposit_ = shown_.AMOUNT_DEP;
    showing_ = true;
    setTextOf(SerialNum, shown_.SERIAL_NUM);
    setTextOf(MfgForm, core::upperCase(shown_.MANF_FORM));
    setTextOf(DistLic, shown_.DIST_LIC);
    setTextOf(Invoice, shown_.INVOICE);
    setTextOf(Site, shown_.SITE);
    setTextOf(ID, shown_.INITIAL);
    setTextOf(Box, shown_.BOX);
    setPickerDate(DateRecd, shown_.DATE_SITE);
    setPickerDate(DateOpen, shown_.DATE_OPEN);
    setPickerDate(DateClosed, shown_.DATE_CLOSE);
    setPickerDate(DateDepos, shown_.DATE_DEPOS);
    setTextOf(Unsold, std::to_string(unsold_));
    showStored(GameCost, gameCost_, amountText(gameCost_));
    showStored(LastSale, lastSale_, amountText(lastSale_));
    showStored(Prizes, prizes_, amountText(prizes_));
    showStored(Deposit, deposit_, amountText(deposit_));
    showing_ = false;
    // Showing a deal is no deposit change, so a deposit edit noted for an earlier deal does not
    // trigger the reminder on this one.
    depositChanged_ = false;

    showGame();
    if (const auto type = data::decodeDealGameType(gameType_)) {
        GameTypeBox->setCurrentIndex(masterdata::toFamilyIndex(type->family));
        if (playedInShown(gameType_, shown_.DATE_OPEN, shown_.DATE_CLOSE)) {
            PlayedIn->setCurrentIndex(static_cast<int>(type->place));
            showIf(PlayedIn, true);
        }
    }
    showLongShort(shown_.DATE_CLOSE > core::Date::nullDate());
    // The baseline for unsavedWork and checkDealSave. It is taken once the fields and gameType_
    // are final; taken earlier, an untouched deal would look edited.
    shownTexts_ = enteredTexts();

    // Looks on from the table's current position, so it has to run while DEALINFO is still on the
    // shown deal, before another window can move it.
    if (duplicateSerialFollows(deals)) {
        showIf(DupNote, true);
        msg(kDuplicateSerial);
    }

    // A code with no known state is treated as an ordinary deal and gets no note. On a move record
    // the same boxes carry other data, so the captions change: DistLic holds the receiving site
    // and Invoice a serial.
    switch (data::stateOfDealCode(gameType_).value_or(data::DealState::Deal)) {
    case data::DealState::Move:
        showIf(MovNote, true);
        showIf(RecordNote, true);
        SerLab->setText("Move Record");
        DistLab->setText("To Site");
        InvLab->setText("Serial #");
        if (reg_.EditMovedFrm) reg_.EditMovedFrm->ShowModal();
        break;
    case data::DealState::Returned:
        showIf(RtnNote, true);
        showIf(RecordNote, true);
        if (reg_.EditRtnedFrm) reg_.EditRtnedFrm->ShowModal();
        break;
    case data::DealState::FundLoss: msg(kFundLoss); break;
    case data::DealState::Destroyed: msg(kDestroyed); break;
    case data::DealState::Deal: break;
    }
    CancelBtn->setFocus();
}

// Hides the three long/short controls together, or works the result out afresh. When dealLongShort
// gives no figure, the note shows its reason and the value box is hidden. It computes from
// unsold_, prizes_ and deposit_, not from the field texts, so a figure typed but not yet left is
// not counted.
void TEditDealFrm::showLongShort(bool shown) {
    if (!shown) {
        for (QWidget* w : std::initializer_list<QWidget*>{LSLabel, LSNote, LSValue}) showIf(w, false);
        return;
    }
    const LongShort ls = dealLongShort(game_, unsold_, prizes_, deposit_);
    showIf(LSLabel, true);
    showIf(LSNote, true);
    showIf(LSValue, ls.shown);
    LSNote->setText(QString::fromStdString(ls.shown ? ls.note : ls.why));
    setTextOf(LSValue, ls.shown ? ls.value : std::string());
}

void TEditDealFrm::SiteEnter() { msg(kSiteWarning); }

// A site that pads to nothing is written as 000, so the field is not left blank.
void TEditDealFrm::SiteExit() {
    const std::string site = masterdata::padSiteNumber(textOf(Site));
    setTextOf(Site, site.empty() ? "000" : site);
}

// On a move record the field holds a site number behind a leading space, so a blank one becomes a
// space followed by 00?, which fills the four characters. On other records it is a licence, and a
// blank one becomes 0001.
void TEditDealFrm::DistLicExit() {
    if (moveRecordShown()) {
        const std::string to = core::trimmed(textOf(DistLic));
        setTextOf(DistLic, " " + (to.empty() ? std::string("00?") : masterdata::padSiteNumber(to)));
        return;
    }
    const std::string licence = masterdata::padLicence(textOf(DistLic));
    setTextOf(DistLic, licence.empty() ? "0001" : licence);
}

// Reads the count into unsold_ and writes it back in plain form, so 007 becomes 7. With 12 held,
// typing -3 is refused, the text stays and unsold_ remains 12. The limit of five digits keeps the
// value at 99999 or below, so stoll cannot overflow.
void TEditDealFrm::UnsoldExit() {
    std::string text = core::trimmed(textOf(Unsold));
    // A count left as shown stays as it is, one stored below 0 included; a typed one is a whole number.
    if (text != std::to_string(unsold_)) {
        if (text.empty()) text = "0";
        if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
            msg(masterdata::notANumberMessage(text), MsgKind::Error);
            backToField(Unsold);
            return;
        }
        unsold_ = std::stoll(text);
    }
    setTextOf(Unsold, std::to_string(unsold_));
}

// Changes into only when the field reads; otherwise it returns nullopt and the working amount
// keeps its last good value.
std::optional<core::Amount> TEditDealFrm::readAmountField(QLineEdit* field, core::Amount& into) {
    // Left as shown: the amount stays as it is held, to its last decimal.
    if (const core::Amount* held = storedWhileShown<core::Amount>(field)) return into = *held;
    const auto value = readDealAmount(*this, field);
    if (!value) return std::nullopt;
    // Taken as typed and shown to the cent; a save writes the amount taken, not the text shown.
    into = *value;
    showStored(field, into, amountText(into));
    return into;
}

void TEditDealFrm::PrizesExit() { readAmountField(Prizes, prizes_); }
void TEditDealFrm::LastSaleExit() { readAmountField(LastSale, lastSale_); }
void TEditDealFrm::GameCostExit() { readAmountField(GameCost, gameCost_); }

void TEditDealFrm::DepositExit() {
    if (readAmountField(Deposit, deposit_) && mFound) showLongShort(present(pickerDate(DateDepos)));
}

void TEditDealFrm::DateDeposExit() {
    if (mFound) showLongShort(present(pickerDate(DateDepos)));
}

void TEditDealFrm::IDExit() { setTextOf(ID, core::trimmed(textOf(ID))); }

// The first warning after the window opens moves the focus to CancelBtn; later ones leave it in
// the box so that the family can be changed. firstFamilyEntry_ is set again in FormActivate, so
// this counts per opening, not per deal.
void TEditDealFrm::GameTypeBoxEnter() {
    if (const auto warning = familyBoxWarning(gameType_)) {
        msg(*warning);
        if (firstFamilyEntry_) CancelBtn->setFocus();
        firstFamilyEntry_ = false;
    }
}

// Derives the new code from the old one and the two boxes. A hidden PlayedIn box may still hold an
// earlier deal's choice, so its visibility is passed along with its index. With no family chosen,
// gameType_ stays as it is.
void TEditDealFrm::GameTypeBoxChange() {
    const auto family = masterdata::familyFromIndex(GameTypeBox->currentIndex());
    if (!family) return;
    std::optional<data::PlayedIn> place;
    if (PlayedIn->currentIndex() >= 0) place = static_cast<data::PlayedIn>(PlayedIn->currentIndex());
    gameType_ = data::recodeFromBoxes(gameType_, *family, PlayedIn->isVisibleTo(this), place);
}

// Unlike the family box, this sends the focus away every time a warning applies.
void TEditDealFrm::PlayedInEnter() {
    if (const auto warning = playedInWarning(gameType_)) {
        msg(*warning);
        CancelBtn->setFocus();
    }
}

// A refused dispenser choice is put back to NotSpecific before GameTypeBoxChange runs, so the
// refused place never reaches gameType_.
void TEditDealFrm::PlayedInClick() {
    const auto family = masterdata::familyFromIndex(GameTypeBox->currentIndex());
    if (family && PlayedIn->currentIndex() == static_cast<int>(data::PlayedIn::Dispenser)) {
        if (const auto refusal = dispenserRefusal(*family)) {
            msg(*refusal);
            PlayedIn->setCurrentIndex(static_cast<int>(data::PlayedIn::NotSpecific));
        }
    }
    GameTypeBoxChange();
    SaveBtn->setFocus();
}

// With the closing date blank, the code is recoded as not closed for the chosen family. A date
// that is present leaves gameType_ alone.
void TEditDealFrm::DateClosedExit() {
    if (present(pickerDate(DateClosed))) return;
    if (const auto family = masterdata::familyFromIndex(GameTypeBox->currentIndex()))
        gameType_ = data::recodeNotClosed(gameType_, *family);
}

// Gives the state used for saving and for spotting changes. The game type comes from gameType_,
// not from the boxes, so a recode by DateClosedExit also counts as a change. An untouched amount
// of 12.3456, shown to the cent, is compared at its stored precision and does not look edited.
DealEntryTexts TEditDealFrm::enteredTexts() const {
    DealEntryTexts texts;
    texts.site = textOf(Site);
    texts.initials = textOf(ID);
    texts.distLic = textOf(DistLic);
    texts.invoice = textOf(Invoice);
    texts.box = textOf(Box);
    texts.unsold = textOf(Unsold);
    // An amount field left as shown stands for the amount it holds, to its last decimal.
    const auto amountEntered = [](const QLineEdit* field) {
        const core::Amount* held = storedWhileShown<core::Amount>(field);
        return held ? core::formatFixed(*held, kDealAmountDecimals) : textOf(field);
    };
    texts.prizes = amountEntered(Prizes);
    texts.deposit = amountEntered(Deposit);
    texts.lastSale = amountEntered(LastSale);
    texts.gameCost = amountEntered(GameCost);
    texts.dateRecd = dateText(DateRecd);
    texts.dateOpen = dateText(DateOpen);
    texts.dateClosed = dateText(DateClosed);
    texts.dateDepos = dateText(DateDepos);
    texts.gameType = gameType_;
    return texts;
}

// Checks everything before touching the table, so a problem in one field stores nothing. On
// success shown_ and shownTexts_ move up to the saved state, which is how unsavedWork knows there
// is nothing left to save.
bool TEditDealFrm::SaveDeal() {
    const DealEntryTexts texts = enteredTexts();
    const DealSaveCheck check = checkDealSave(shown_, shownTexts_, texts);
    if (!check.problem.empty()) {
        msg(check.problem, MsgKind::Error);
        // Indexed by the numeric value of check.focus, so the order here must match that
        // enumeration, with CancelBtn at 0. A new field has to be added at the same position in
        // both.
        QWidget* focus[] = {CancelBtn, Site,   DistLic,  Invoice,  ID,       Box,        Unsold,   Prizes,
                            Deposit,   LastSale, GameCost, DateRecd, DateOpen, DateClosed, DateDepos};
        focus[static_cast<int>(check.focus)]->setFocus();
        return false;
    }
    dbf::Table& deals = dm_.DealInfo;
    // History, searches and other windows can leave DEALINFO in another order or on another
    // record. Without the return to shownMark_, the post could overwrite a different deal.
    useSerialOrder(deals);
    deals.gotoBookmark(shownMark_);
    data::postRecord(deals, check.record);
    shown_ = check.record;
    shownTexts_ = texts;
    // The reminder comes after the post, so it appears only for a deposit change that was really
    // stored, and once per such save.
    if (depositChanged_) msg(kDepositReminder);
    depositChanged_ = false;
    return true;
}

void TEditDealFrm::SaveBtnClick() {
    if (!mFound) {
        msg(kFindFirst);
        return;
    }
    if (!SaveDeal()) return;
    showIf(SavedLab, true);
    CancelBtn->setToolTip("Exit...");
    CancelBtn->setFocus();
}

// A deal that fails its check stays on screen and no paging takes place. SaveDeal also leaves the
// table on the shown record, which is the starting point pageDeal moves from.
void TEditDealFrm::page(int step) {
    if (!mFound) {
        msg(kFindFirst);
        return;
    }
    if (!SaveDeal()) return;
    showIf(SavedLab, false);
    pageDeal(dm_.DealInfo, step);
    DisplayDeal();
}

void TEditDealFrm::UpBtnClick() { page(-1); }
void TEditDealFrm::DownBtnClick() { page(+1); }

// Gives the shown deal the serial typed in the search box. Other edited fields are not saved here;
// they stay in the window until the next save.
void TEditDealFrm::RenameBtnClick() {
    if (!mFound) {
        msg(kFindFirst);
        return;
    }
    dbf::Table& deals = dm_.DealInfo;
    const SerialRenameCheck check = checkSerialRename(deals, shown_, textOf(SerialNum));
    switch (check.result) {
    case SerialRename::Unchanged: msg(kSerialUnchanged); return;
    case SerialRename::Blank:
    case SerialRename::NotASerial:
    case SerialRename::MoveRecord:
    case SerialRename::SameGame:
        msg(check.message, MsgKind::Error);
        backToField(SerialNum);
        return;
    // A serial that other games already use is allowed, as is a free one, but both still need the
    // confirmation below.
    case SerialRename::OtherGames:
    case SerialRename::Free: break;
    }
    if (msg(check.message, MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) return;
    useSerialOrder(deals);
    deals.gotoBookmark(shownMark_);
    renameDeal(deals, check.key);
    // checkDealSave is given shown_ at the next save, so it must carry the new serial.
    shown_.SERIAL_NUM = check.key;
    setTextOf(SerialNum, check.key);
    // The new serial may be unique or shared, so the note is worked out again with the table on
    // the renamed record.
    showIf(DupNote, duplicateSerialFollows(deals));
}

void TEditDealFrm::HistoryBtnClick() {
    if (!mFound) {
        msg(kFindFirst);
        return;
    }
    if (!game_) {
        msg(kGameMissing);
        return;
    }
    TViewGameFrm& games = *reg_.ViewGameFrm;
    games.mFORM = textOf(MfgForm);
    if (const auto family = data::familyOfDealCode(gameType_)) games.mViewGameType = masterdata::toFamilyIndex(*family);
    // The statistics walk the game's deals on their own filter; the shown deal is found again after.
    dm_.GameInfo.setFiltered(false);
    dm_.GameInfo.setIndexName("MANF_FORM");
    dm_.SafeOpenTable(dm_.GameInfo);
    dm_.GameInfo.findNearest(game_->MANF_FORM);
    games.ReportGame();
    games.mNAME = textOf(GameName);
    useSerialOrder(dm_.DealInfo);
    // The mark is tested first because it may be -1 or no longer valid in the table.
    if (shownMark_ >= 0 && dm_.DealInfo.bookmarkValid(shownMark_)) dm_.DealInfo.gotoBookmark(shownMark_);
    if (reg_.RptDisplayFrm) reg_.RptDisplayFrm->ShowModal();
}

// Opens the game's own window on the shown deal's game. The same unfiltered MANF_FORM set-up as in
// HistoryBtnClick positions GameInfo before that window appears.
void TEditDealFrm::GameNameDblClick() {
    if (!mFound || !game_) {
        msg(kGameMissing);
        return;
    }
    dm_.GameInfo.setFiltered(false);
    dm_.GameInfo.setIndexName("MANF_FORM");
    dm_.SafeOpenTable(dm_.GameInfo);
    dm_.GameInfo.findNearest(game_->MANF_FORM);
    if (reg_.EditGameFrm) reg_.EditGameFrm->ShowModal();
    // The game may have been corrected: its name, price and the long/short follow.
    showGame();
    // Recalculates only where a result was already on display, since a changed game can alter the
    // figure.
    if (LSLabel->isVisibleTo(this)) showLongShort(true);
}

void TEditDealFrm::CancelBtnClick() { setModalResult(mrCancel); }

// A deal shown whose fields differ from what they showed or last saved is asked about however the
// window is closed.
std::optional<ui::Form::UnsavedQuestion> TEditDealFrm::unsavedWork() {
    // mFound is tested first because a cleared window still reads as zero amounts, which differ
    // from the empty shownTexts_ and would count as unsaved work.
    if (!mFound || enteredTexts() == shownTexts_) return std::nullopt;
    return recordQuestion();
}

// SaveBtnClick returns nothing, so success is read from the texts: SaveDeal brings shownTexts_
// level with the fields only after it has posted. A refused save leaves them different and gives
// false.
bool TEditDealFrm::saveUnsavedWork() {
    if (!ui::leaveFieldInHand(this)) return false;
    SaveBtnClick();
    return enteredTexts() == shownTexts_;
}

int openDealEditor(session::Registry& reg, const session::DealDrillDown& request, bool holdUntilListCloses) {
    // Leaves before the request is handed over, so nothing stays pending when there is no editor.
    if (!reg.EditDealFrm) return mrCancel;
    const session::DealList from = request.from;
    reg.dealDrillDowns.hand(request);
    // However the editor ends, a list that does not hold its request withdraws it.
    struct Withdraw {
        session::Registry& reg;
        session::DealList from;
        bool hold;
        ~Withdraw() {
            if (!hold) reg.dealDrillDowns.withdraw(from);
        }
    } withdraw{reg, from, holdUntilListCloses};
    return reg.EditDealFrm->ShowModal();
}
