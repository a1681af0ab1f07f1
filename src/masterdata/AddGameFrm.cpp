/*
 * Leads a person field by field through a new game and appends it to GAMEINFO. Enter handlers
 * check that the fields before are filled, exit handlers turn text into the held values, and a
 * refusal moves the focus back. Profit and payout are two views of the ideal gross: either one is
 * worked out from the other. OkBtnClick hands texts and held values to checkAddGameSave, whose
 * answer decides between a message and a stored record. startEntry then clears the window for the
 * next game when it was opened from the main menu.
 */
#include "masterdata/AddGameFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_AddGameFrm.h"

using namespace masterdata;
using namespace ui;

namespace {

constexpr const char* kNickFirst = "NEED THE 'GAME/NICK NAME' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNeedPlaysAndPrice = "NEED PLAYS AND PRICE PER PLAY.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kPayoutNotPositive = "STANDARD PAYOUT MUST BE > 0\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoFamily = "THE KIND OF GAME TO ADD WAS NOT CHOSEN.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TAddGameFrm::TAddGameFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AddGameFrm>()), dm_(*reg.dmForm), main_(*reg.MainFrm) {
    form_->setupUi(this);
    MfgID = form_->MfgID;
    MfgForm = form_->MfgForm;
    mGameName = form_->mGameName;
    mNickName = form_->mNickName;
    mPlays = form_->mPlays;
    mPrice = form_->mPrice;
    mStdNet = form_->mStdNet;
    mGross = form_->mGross;
    mStdPayout = form_->mStdPayout;
    OkBtn = form_->OkBtn;
    CancelBtn = form_->CancelBtn;
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(MfgForm, [this] { MfgFormEnter(); });
    onFieldExit(MfgForm, [this] { MfgFormExit(); }, CancelBtn);
    onFieldEnter(mGameName, [this] { mGameNameEnter(); });
    onFieldEnter(mNickName, [this] { mNickNameEnter(); });
    onFieldEnter(mPlays, [this] { mPlaysEnter(); });
    onFieldExit(mPlays, [this] { mPlaysExit(); }, CancelBtn);
    onFieldExit(mPrice, [this] { mPriceExit(); }, CancelBtn);
    onFieldEnter(mStdNet, [this] { mStdNetEnter(); });
    onFieldExit(mStdNet, [this] { mStdNetExit(); }, CancelBtn);
    onFieldExit(mStdPayout, [this] { mStdPayoutExit(); }, CancelBtn);
    // A game typed and not added is asked about when the window is closed other than by "&Cancel".
    editsFields({MfgID, MfgForm, mGameName, mNickName, mPlays, mPrice, mStdNet, mStdPayout}, [this] {
        // Set for the length of this save, so OkBtnClick ends the window and does not start
        // another entry.
        const ui::FlagGuard closing(savingToClose_);
        OkBtnClick();
    });
    FormCreate();
}

TAddGameFrm::~TAddGameFrm() = default;

void TAddGameFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(mGameName, 26, true);
    for (auto [edit, width] : {std::pair{MfgID, 2}, {MfgForm, 15}, {mNickName, 8}}) {
        setupEdit(edit, width, true);
        sizeToChars(edit, width);
    }
    setupCountEdit(mPlays, 5);
    sizeToChars(mPlays, 5);
    for (auto [edit, width] : {std::pair{mPrice, 5}, {mStdNet, 7}, {mStdPayout, 10}}) {
        setupAmountEdit(edit, width);
        sizeToChars(edit, width);
    }
    setupAmountEdit(mGross, 10);
    sizeToChars(mGross, 10);
    mGross->setFocusPolicy(Qt::NoFocus);
    mStdPayout->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab; the person may click into it
    installNextFieldKeys(OkBtn);
    installNextFieldKeys(CancelBtn);
    resetFields();
}

// Texts and held values go back together. A field set to a blank still counts as empty, because
// the handlers trim before they test.
void TAddGameFrm::resetFields() {
    MfgID->clear();
    setTextOf(MfgForm, " ");
    setTextOf(mGameName, " ");
    setTextOf(mNickName, " ");
    setTextOf(mPlays, " 0000");
    setTextOf(mPrice, " 0.00");
    setTextOf(mStdNet, " 000.00");
    setTextOf(mGross, "   0.00");
    setTextOf(mStdPayout, "   0.00");
    mPlaysValue = 0;
    mPriceValue = mGrossValue = mProfitValue = mPayoutValue = core::Amount();
    mKey.clear();
}

void TAddGameFrm::FormActivate() {
    // The two openings number the games differently, so each has its own conversion; a number that
    // fits no family cancels the window before GameInfo is touched.
    const auto family =
        main_.mFromMain ? familyFromMenuGameType(main_.mGameType) : familyFromGameInfoCode(mFromDealGType);
    if (!family) {
        msg(kNoFamily, ui::MsgKind::Error);
        setModalResult(ui::mrCancel);
        return;
    }
    setCaption(addGameCaption(*family));
    mGameTypeCode = toGameInfoCode(*family);
    dbf::Table& t = dm_.GameInfo;
    t.setFiltered(false);
    t.setIndexName("MANF_FORM");
    if (!t.active()) dm_.SafeOpenTable(t);
    startEntry();
}

// Runs at each opening and, from the main menu, after each save. mComplete goes back to false, so
// a game cannot borrow the accepted profit of the one before.
void TAddGameFrm::startEntry() {
    mLastBuy = core::Date::nullDate();
    mComplete = false;
    resetFields();
    if (main_.mFromMain) {
        msg("AN INVOICE OR THE GAME FLARE IS THE BEST\n\rinformation source recommended.");
        backToField(MfgID);
    } else {
        setTextOf(MfgID, core::upperCase(mFromDealMfgID));
        setTextOf(MfgForm, core::upperCase(mFromDealMfgForm));
        // Entering the name runs mGameNameEnter, so the key made of the two values handed in is
        // checked at once.
        mGameName->setFocus();
    }
    fieldsShown();
}

void TAddGameFrm::FormClose() {
    resetFields();
    dm_.GameInfo.close();
}

// Text that is no number stays in the field for correction. An empty field is read as emptyAs, so
// with "0" it reaches the caller's own test for a positive amount.
std::optional<core::Amount> TAddGameFrm::readAmount(QLineEdit* field, const char* emptyAs) {
    std::string text = trimmed(textOf(field));
    if (text.empty()) text = emptyAs;
    const auto v = parseRate(text);
    if (!v) {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        backToField(field);
    }
    return v;
}

void TAddGameFrm::MfgFormEnter() {
    if (trimmed(textOf(MfgID)).size() < 2) {
        msg(kMakerIdShort);
        backToField(MfgID);
    }
}

// Completed here so that the key built on entering the name has the finished form number.
void TAddGameFrm::MfgFormExit() { setTextOf(MfgForm, withMnSuffix(textOf(MfgForm))); }

// Checks the key as soon as both its parts are there. A duplicate goes back to the maker id, from
// where either part can be changed on the way forward.
void TAddGameFrm::mGameNameEnter() {
    if (trimmed(textOf(MfgForm)).empty()) {
        msg(kFormFirst);
        backToField(MfgID);
        return;
    }
    mKey = buildGameKey(textOf(MfgID), textOf(MfgForm));
    if (gameKeyOnFile(dm_.GameInfo, mKey)) {
        msg(kGameOnFile, ui::MsgKind::Error);
        backToField(MfgID);
    }
}

void TAddGameFrm::mNickNameEnter() {
    const std::string name = trimmed(textOf(mGameName));
    if (name.empty()) {
        msg(kNameFirst);
        backToField(mGameName);
        return;
    }
    // The nickname is worked out anew at each entry to the field, so one changed by hand is
    // replaced when the person comes back to it.
    setTextOf(mNickName, nickNameFor(name));
}

void TAddGameFrm::mPlaysEnter() {
    if (trimmed(textOf(mNickName)).empty()) {
        msg(kNickFirst);
        // Back to the game name and not to the nickname, whose enter handler needs a name to
        // propose one.
        backToField(mGameName);
    }
}

void TAddGameFrm::mPlaysExit() {
    std::string text = trimmed(textOf(mPlays));
    if (text.empty()) text = "0";
    if (const auto v = parseWhole(text)) {
        mPlaysValue = *v;
    } else {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        // Puts back the last number read, so the text and mPlaysValue agree again.
        setTextOf(mPlays, std::to_string(mPlaysValue));
        backToField(mPlays);
        return;
    }
    setTextOf(mPlays, std::to_string(mPlaysValue));
    // The value is already held when it is refused here; a 0 is caught again by mStdNetEnter
    // through the gross.
    if (mPlaysValue <= 0) {
        msg(kPlaysNotPositive);
        backToField(mPlays);
    } else if (mPlaysValue > kMaxPlaysWithoutQuestion) {
        msg(kTooManyPlays);
        backToField(mPlays);
    }
}

void TAddGameFrm::mPriceExit() {
    const auto v = readAmount(mPrice, "0");
    if (!v) return;
    mPriceValue = *v;
    if (mPriceValue <= core::Amount()) {
        msg(kPriceNotPositive);
        backToField(mPlays);
    } else if (addPriceTooHigh(mPriceValue)) {
        msg(kAddPriceTooHigh);
        mPriceValue = core::Amount();
        setTextOf(mPrice, "0.00");
        backToField(mPrice);
        return;
    }
    setTextOf(mPrice, core::formatFixed(mPriceValue, 2));
}

void TAddGameFrm::mStdNetEnter() {
    mGrossValue = idealGross(mPlaysValue, mPriceValue);
    if (mGrossValue <= core::Amount()) {
        msg(kNeedPlaysAndPrice);
        backToField(mPlays);
        return;
    }
    setTextOf(mGross, core::formatFixed(mGrossValue, 2));
}

void TAddGameFrm::mStdNetExit() {
    const auto v = readAmount(mStdNet, "0");
    if (!v) return;
    mProfitValue = *v;
    // Taken afresh from plays and price, so the limit below does not rest on an older gross.
    mGrossValue = idealGross(mPlaysValue, mPriceValue);
    if (mProfitValue <= core::Amount()) {
        msg(kProfitNotPositive);
        backToField(mStdNet);
        return;
    }
    if (mProfitValue > mGrossValue) {
        msg(kProfitAboveGross);
        backToField(mStdNet);
        return;
    }
    setTextOf(mStdNet, core::formatFixed(mProfitValue, 2));
    // With a gross of 1000.00 and a profit of 250.00 the payout is 750.00. Only this path sets
    // mComplete.
    mPayoutValue = mGrossValue - mProfitValue;
    setTextOf(mStdPayout, core::formatFixed(mPayoutValue, 2));
    mComplete = true;
}

// Works the other way round: a payout of 700.00 from a gross of 1000.00 puts 300.00 in the profit
// field. The focus then goes to that field, so leaving it runs the profit checks; a payout of
// 1100.00 gives -100.00 and is refused there.
void TAddGameFrm::mStdPayoutExit() {
    const auto v = readAmount(mStdPayout, "0.00");
    if (!v) return;
    mPayoutValue = *v;
    if (mPayoutValue <= core::Amount()) {
        msg(kPayoutNotPositive);
        mPayoutValue = core::Amount();
    }
    setTextOf(mStdPayout, core::formatFixed(mPayoutValue, 2));
    if (mPayoutValue > core::Amount()) {
        mGrossValue = idealGross(mPlaysValue, mPriceValue);
        mProfitValue = mGrossValue - mPayoutValue;
        setTextOf(mStdNet, core::formatFixed(mProfitValue, 2));
    }
    mStdNet->setFocus();
}

void TAddGameFrm::OkBtnClick() {
    AddGameEntry entry;
    entry.complete = mComplete;
    entry.makerId = textOf(MfgID);
    entry.formNumber = textOf(MfgForm);
    entry.gameName = textOf(mGameName);
    entry.nickName = textOf(mNickName);
    entry.plays = mPlaysValue;
    entry.price = mPriceValue;
    entry.profit = mProfitValue;
    entry.gameTypeCode = mGameTypeCode;
    entry.lastBuy = mLastBuy;
    dbf::Table& t = dm_.GameInfo;
    const AddGameSave save = checkAddGameSave(entry, [&](const std::string& key) { return gameKeyOnFile(t, key); });
    // Written back even when the save is refused, so the person sees the form number and nickname
    // that were checked.
    setTextOf(MfgForm, save.formNumber);
    setTextOf(mNickName, save.nickName);
    if (!save.key.empty()) mKey = save.key;
    if (!save.gross.isZero()) mGrossValue = save.gross;
    if (!save.problem.empty()) {
        msg(save.problem, ui::MsgKind::Error);
        // Position 0 means no field to return to; the order must match the values of save.focus.
        QLineEdit* const focus[] = {nullptr, MfgID, MfgForm, mGameName, mPlays, mPrice, mStdNet};
        if (QLineEdit* f = focus[static_cast<int>(save.focus)]) backToField(f);
        return;
    }
    mPayoutValue = save.game.STD_PRIZES;
    data::appendRecord(t, save.game);
    fieldsShown();  // stored: nothing left to ask about
    if (main_.mFromMain && !savingToClose_) {
        startEntry();
    } else {
        setModalResult(ui::mrOk);
    }
}

void TAddGameFrm::CancelBtnClick() {
    fieldsShown();  // what was typed is given up without a question
    setModalResult(ui::mrCancel);
}
