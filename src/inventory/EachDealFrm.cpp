/*
 * Takes one deal after another through a keyed form and writes each to the deal table together
 * with its game's record. Activation copies the invoice, site and family from the set-up window;
 * leaving a field then normalises or tests what was typed in it. Recording runs those same steps
 * again, so it does not depend on any field having been left, and writes only when all of them
 * pass. Two strings link the steps: prevSerial_, from which the step keys count, and checked_, the
 * serial and game last tested. Amounts are kept with their fields as shown values and read back
 * from there at recording.
 */
#include "inventory/EachDealFrm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/SerialNumber.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "inventory/DealEntry.h"
#include "inventory/DealWindows.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceRules.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_EachDealFrm.h"

using namespace inventory;
using namespace ui;

namespace {

constexpr const char* kTwoCharacters = "THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFormFirst = "THE FORM/PART# MUST BE ENTERED FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kOtherFamily =
    "IT APPEARS THE GAME INFORMATION DOES NOT\n\rMATCH THE GAME-TYPE BEING ENTERED.\n\r\rYOU SHOULD CHECK IT "
    "LATER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kDuplicate = "DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.\n\rClick 'OK' to continue.";
constexpr const char* kOtherGame =
    "JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME IN YOUR RECORDS.\n\rClick 'OK' to continue.";
constexpr const char* kBlankSerial = "NEED A NON-BLANK SERIAL NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";

std::string twoDecimals(core::Amount a) { return amountText(a); }

}  // namespace

// The maker and form fields are watched through textEdited, which Qt sends for typing but not for
// text set by code. So adding "-MN" to the form does not wipe the game name, while a handler that
// puts in another game must clear the name itself. FormCreate comes last because it works on the
// widget pointers assigned here.
TEachDealFrm::TEachDealFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EachDealFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MfgID = form_->MfgID;
    MfgForm = form_->MfgForm;
    ChkGameBtn = form_->ChkGameBtn;
    GameName = form_->GameName;
    SerialNum = form_->SerialNum;
    LastSale = form_->LastSale;
    Cost = form_->Cost;
    RecordBtn = form_->RecordBtn;
    ChageBtn = form_->ChageBtn;
    ExitBtn = form_->ExitBtn;
    Count = form_->Count;
    LastLab = form_->LastLab;
    LastSer = form_->LastSer;
    connect(ChkGameBtn, &QPushButton::clicked, this, [this] { ChkGameBtnClick(); });
    connect(RecordBtn, &QPushButton::clicked, this, [this] { RecordBtnClick(); });
    connect(ChageBtn, &QPushButton::clicked, this, [this] { ChageBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(MfgID, &QLineEdit::textEdited, this, [this] { MfgIDChange(); });
    connect(MfgForm, &QLineEdit::textEdited, this, [this] { MfgIDChange(); });
    onFieldEnter(MfgForm, [this] { MfgFormEnter(); });
    onFieldExit(MfgForm, [this] { MfgFormExit(); }, ExitBtn);
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    onFieldExit(SerialNum, [this] { SerialNumExit(); }, ExitBtn);
    onFieldExit(LastSale, [this] { LastSaleExit(); }, ExitBtn);
    onFieldExit(Cost, [this] { CostExit(); }, ExitBtn);
    // "+" or "=" steps the serial up, "-" down.
    installStepKeys(SerialNum, [this](int step) { SerialNumStep(step); });
    FormCreate();
}

// Defined here and not in the header, because unique_ptr needs the complete Ui::EachDealFrm to
// delete it and the header only declares that class.
TEachDealFrm::~TEachDealFrm() = default;

void TEachDealFrm::FormCreate() {
    applyBoldRule(this);
    for (auto [edit, chars] : {std::pair{MfgID, 2}, {MfgForm, 15}, {SerialNum, 8}}) {
        setupEdit(edit, chars, true);
        sizeToChars(edit, chars);
    }
    // Six characters are typed; the amount shows whole with its two decimals ("1500.00").
    for (QLineEdit* e : {LastSale, Cost}) {
        limitTyping(e, 6, FieldKind::Amount);
        sizeToChars(e, 8);
    }
    sizeToChars(LastSer, 8);
    GameName->setFocusPolicy(Qt::NoFocus);
    LastSer->setFocusPolicy(Qt::NoFocus);
    keepPlace(LastLab);
    keepPlace(LastSer);
    for (QPushButton* b : {ChkGameBtn, RecordBtn, ChageBtn, ExitBtn}) installNextFieldKeys(b);
}

// Starts a fresh run: count, fields and remembered serial are reset, so nothing carries over from
// an earlier invoice. The filter is taken off and the serial index chosen before the table is
// opened.
void TEachDealFrm::FormActivate() {
    session::MainWindow& main = *reg_.MainFrm;
    count_ = 0;
    Count->setText("0");
    showIf(LastLab, false);
    showIf(LastSer, false);
    dbf::Table& deals = dm_.DealInfo;
    deals.setFiltered(false);
    deals.setIndexName("SERIAL_NUM");
    dm_.SafeOpenTable(deals);
    main.mFromMain = false;

    const TEnterDealsFrm& setup = *reg_.EnterDealsFrm;
    invDate_ = setup.mInvDate;
    site_ = textOf(setup.GetSite);
    invoice_ = setup.mInvoice;
    distLic_ = setup.mDistLic;
    orgLic_ = main.mOrgLic;
    showCaption();
    // With no family chosen in the set-up, pull-tabs is taken. The family is then kept as two
    // separate codes, one for the deal record and one for the game record; they are not
    // interchangeable.
    const data::GameFamily family =
        masterdata::familyFromIndex(TEnterDealsFrm::itemOf(setup.GameTypeGroup)).value_or(data::GameFamily::Pulltabs);
    mGameType = data::dealBaseCode(family);
    mGType = masterdata::toGameInfoCode(family);

    for (QLineEdit* e : {MfgID, MfgForm, SerialNum, GameName}) e->clear();
    // Steps count from zero until a serial has been entered.
    prevSerial_ = "0";
    checked_.clear();
    // Both amounts start as stored zeros, not just as text, so a deal recorded without touching
    // them reads back zero.
    showStored(LastSale, core::Amount(), "0.00");
    showCost(core::Amount());
    MfgID->setFocus();
}

void TEachDealFrm::showCaption() { setCaption(" Enter Individual Deals to Site " + site_); }

void TEachDealFrm::FormClose() {
    dm_.DealInfo.close();
    dm_.GameInfo.close();
}

// The name shown belongs to the old maker and form, so typing in either removes it. checked_ can
// stay: it contains the game key, so a changed game no longer matches it and the serial is tested
// again at recording.
void TEachDealFrm::MfgIDChange() { GameName->clear(); }

void TEachDealFrm::MfgFormEnter() {
    if (core::trimmed(textOf(MfgID)).size() < 2) {
        msg(kTwoCharacters);
        backToField(MfgID);
    }
}

void TEachDealFrm::MfgFormExit() {
    const std::string form = masterdata::withMnSuffix(textOf(MfgForm));
    if (form != textOf(MfgForm)) setTextOf(MfgForm, form);
}

// Looks the game up as soon as the serial field is entered. A game of another family only brings a
// note and entry goes on. When the game is on file only with the suffix, "-MN" is put into the
// form field, so that keys built from it later match the record.
void TEachDealFrm::SerialNumEnter() {
    if (core::trimmed(textOf(MfgForm)).empty()) {
        msg(kFormFirst);
        backToField(MfgID);
        return;
    }
    const std::string key = masterdata::buildGameKey(textOf(MfgID), textOf(MfgForm));
    const GameLookup found = findDealGame(dm_.GameInfo, key);
    switch (found.match) {
        case GameMatch::Found:
            setTextOf(GameName, found.game.GAME_NAME);
            if (found.game.GAME_TYPE != mGType) msg(kOtherFamily);
            return;
        case GameMatch::FoundWithMn:
            setTextOf(MfgForm, core::trimmed(textOf(MfgForm)) + "-MN");
            setTextOf(GameName, found.game.GAME_NAME);
            return;
        case GameMatch::NotFound: break;
    }
    if (msg("NEW GAME! ENTER THE INFORMATION NOW?", MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) {
        backToField(MfgID);
        return;
    }
    // The game code is turned back into the family and then into the menu's own code, which is the
    // one the main window holds.
    const auto family = masterdata::familyFromGameInfoCode(mGType).value_or(data::GameFamily::Pulltabs);
    reg_.MainFrm->mGameType = masterdata::toMenuGameType(family);
    TAddGameFrm& adder = *reg_.AddGameFrm;
    adder.mFromDealMfgID = textOf(MfgID);
    adder.mFromDealMfgForm = textOf(MfgForm);
    adder.mFromDealGType = mGType;
    adder.ShowModal();
    // The file is read again after the add window closes, so the name appears only if the game
    // really was added under the key typed here.
    const GameLookup added =
        findDealGame(dm_.GameInfo, masterdata::buildGameKey(textOf(MfgID), textOf(MfgForm)));
    if (added.match == GameMatch::Found) setTextOf(GameName, added.game.GAME_NAME);
    SerialNum->setFocus();
}

void TEachDealFrm::ChkGameBtnClick() {
    reg_.MainFrm->mFromMain = false;
    TViewGameFrm& list = *reg_.ViewGameFrm;
    // Closed with its close box, the list makes no choice (its field still holds the game picked the time
    // before): the entry stays as it was.
    if (list.ShowModal() != ui::mrOk) return;
    const std::string& key = list.mNewForm;
    if (key.empty()) return;
    // The first two characters are the maker, the third is skipped and up to fifteen more are the
    // form: "AB-1234" gives "AB" and "1234". A key of three characters or fewer gives an empty
    // form; without the length test, substr would throw on one shorter than three.
    setTextOf(MfgID, key.substr(0, 2));
    setTextOf(MfgForm, key.size() > 3 ? key.substr(3, 15) : std::string());
    GameName->clear();
    // The serial test to come reads this table, so it is opened again if found closed.
    if (!dm_.DealInfo.active()) dm_.SafeOpenTable(dm_.DealInfo);
    SerialNum->setFocus();
    SerialNumEnter();
}

// The pair is noted as tested before the answer is known, so a note about another game is not
// repeated at recording. A refusal takes that back and also resets the step base, so the next "+"
// does not count from the refused serial.
TEachDealFrm::SerialCheck TEachDealFrm::checkSerial(const std::string& serial, const std::string& key) {
    checked_ = serial + "|" + key;
    switch (serialOnFile(dm_.DealInfo, serial, key)) {
        case SerialMatch::New: return SerialCheck::Accepted;
        case SerialMatch::OtherGame: msg(kOtherGame); return SerialCheck::NoteShown;
        case SerialMatch::SameGame: break;
    }
    QApplication::beep();
    msg(kDuplicate, MsgKind::Error);
    checked_.clear();
    prevSerial_ = "0";
    SerialNum->clear();
    SerialNum->setFocus();
    return SerialCheck::Refused;
}

// A blank serial passes silently here; recording is what insists on one. prevSerial_ is set before
// the test because a refusal resets it to "0"; the other way round, the refused serial would
// remain the step base.
void TEachDealFrm::SerialNumExit() {
    const std::string serial = data::serialKey(textOf(SerialNum));
    if (serial.empty()) return;
    setTextOf(SerialNum, serial);
    prevSerial_ = serial;
    const std::string key = masterdata::buildGameKey(textOf(MfgID), textOf(MfgForm));
    if (checkSerial(serial, key) == SerialCheck::NoteShown) LastSale->setFocus();
}

// Steps from prevSerial_, not from the text in the field: after 1233, "+" gives 1234 and a second
// "+" 1235. The new serial is not tested here but on leaving the field or recording. If the
// previous serial is not a number, the field stays as it was.
void TEachDealFrm::SerialNumStep(int step) {
    const auto next = data::stepSerial(prevSerial_, step);
    if (!next) {
        msg(masterdata::notANumberMessage(core::trimmed(prevSerial_)), MsgKind::Error);
        return;
    }
    setTextOf(SerialNum, *next);
    prevSerial_ = *next;
    SerialNum->setFocus();
}

void TEachDealFrm::LastSaleExit() {
    if (leftAsShown(LastSale)) return;  // nothing typed over the prize shown
    if (const auto v = readDealAmount(*this, LastSale)) showStored(LastSale, *v, twoDecimals(*v));
}

// The worked-out cost is stored as the shown value, so leaving the field again untouched stops at
// the first line and does not convert it twice.
void TEachDealFrm::CostExit() {
    if (leftAsShown(Cost)) return;  // nothing typed over the cost shown
    if (const auto v = readDealAmount(*this, Cost)) showCost(dealCost(*v));
}

void TEachDealFrm::showCost(core::Amount cost) {
    showStored(Cost, cost, twoDecimals(cost));
}

// Every check returns before the save, so a refused deal writes nothing and leaves the count
// alone.
void TEachDealFrm::RecordBtnClick() {
    // The amounts as taken, to their last decimal (the fields show them to the cent). A cost recorded
    // without leaving its field goes through the cents rule all the same, once.
    CostExit();
    const core::Amount* costTaken = storedWhileShown<core::Amount>(Cost);
    if (!costTaken) return;  // a cost that does not read was told
    const core::Amount cost = *costTaken;
    LastSaleExit();
    const core::Amount* lastSaleTaken = storedWhileShown<core::Amount>(LastSale);
    if (!lastSaleTaken) return;
    const core::Amount lastSale = *lastSaleTaken;
    // The serial as stored, whether or not the field was left: trimmed, right-justified, tested.
    const std::string serial = data::serialKey(textOf(SerialNum));
    if (serial.empty()) {
        msg(kBlankSerial);
        backToField(SerialNum);
        return;
    }
    if (core::trimmed(textOf(MfgForm)).empty()) {
        msg(kFormFirst);
        backToField(MfgID);
        return;
    }
    MfgFormExit();  // a form recorded without leaving its field carries "-MN" all the same
    setTextOf(SerialNum, serial);
    prevSerial_ = serial;
    const std::string key = masterdata::buildGameKey(textOf(MfgID), textOf(MfgForm));
    // A serial already tested on this same game is not tested again. If it was tested on one game
    // and the maker or form then changed, the strings differ and the test runs now. A note about
    // another game does not stop the recording.
    if (checked_ != serial + "|" + key && checkSerial(serial, key) == SerialCheck::Refused) return;

    // The deal and its game's last purchase: one save, whole or not at all. A deal not saved stays in
    // the fields, to be recorded again.
    const KeyedSession session{distLic_, invoice_, site_, orgLic_, invDate_, mGameType};
    // An empty result means saved; otherwise it is the message to show.
    const std::string failed = data::saveWhole(dm_, "DEAL #" + core::trimmed(serial), [&] {
        recordKeyedDeal(dm_.DealInfo, dm_.GameInfo, keyedDeal(session, key, serial, lastSale, cost));
    });
    if (!failed.empty()) {
        msg(failed, MsgKind::Error);
        RecordBtn->setFocus();
        return;
    }
    ++count_;
    Count->setText(QString::number(count_));
    showIf(LastLab, true);
    showIf(LastSer, true);
    setTextOf(LastSer, serial);
    // The serial field is emptied but prevSerial_ keeps the serial just recorded, so after 1234 a
    // "+" offers 1235. Clearing checked_ makes the same serial, typed again, go back to the file,
    // where it now stands.
    SerialNum->clear();
    checked_.clear();
    showCost(cost);
    showStored(LastSale, lastSale, twoDecimals(lastSale));
    MfgID->setFocus();
}

// mTheSite carries the present site in and the choice out; an empty one leaves the site unchanged.
// Deals already recorded keep their site, since it is read afresh for each recording.
void TEachDealFrm::ChageBtnClick() {
    TSelSiteNumFrm& picker = *reg_.SelSiteNumFrm;
    picker.mTheSite = site_;
    picker.ShowModal();
    if (!picker.mTheSite.empty()) {
        site_ = picker.mTheSite;
        showCaption();
    }
    RecordBtn->setFocus();
}

void TEachDealFrm::ExitBtnClick() {
    // The entry is complete only when the window does close (a deal typed and not recorded is asked
    // about first, and Cancel keeps the window open).
    if (tryClose(mrOk)) reg_.EnterDealsFrm->mReadComplete = true;
}

std::optional<ui::Form::UnsavedQuestion> TEachDealFrm::unsavedWork() {
    // A deal is typed once its serial is; the game, last sale and cost stay from the deal before.
    if (core::trimmed(textOf(SerialNum)).empty()) return std::nullopt;
    return recordQuestion();
}

bool TEachDealFrm::saveUnsavedWork() {
    // A field typed and not yet left is checked first, as going to "&Record This" checks it.
    if (!leaveFieldInHand(this)) return false;
    // RecordBtnClick returns nothing, so success is read from the count, which rises only after a
    // completed save. A refused serial, an unreadable amount or a failed save all give false.
    const int recorded = count_;
    RecordBtnClick();
    return count_ > recorded;
}
