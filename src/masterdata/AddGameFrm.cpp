#include "masterdata/AddGameFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_AddGameFrm.h"

using namespace masterdata;
using namespace ui;

namespace {

constexpr const char* kMakerIdShort =
    "THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFormFirst = "THE FORM/PART# MUST BE ENTERED FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNameFirst = "NEED THE 'GAME NAME' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNickFirst = "NEED THE 'GAME/NICK NAME' FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNeedPlaysAndPrice = "NEED PLAYS AND PRICE PER PLAY.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kProfitNotPositive = "STANDARD PROFIT MUST BE MORE THAN $0.00\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kProfitAboveGross = "PROFIT GREATER THAN GROSS? UNLIKELY?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kPayoutNotPositive = "STANDARD PAYOUT MUST BE > 0\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNotComplete = "THE GAME INFORMATION IS NOT COMPLETE ENOGH.";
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
    onFieldFocus(
        MfgForm, [this] { MfgFormEnter(); }, [this] { MfgFormExit(); });
    onFieldFocus(
        mGameName, [this] { mGameNameEnter(); }, nullptr);
    onFieldFocus(
        mNickName, [this] { mNickNameEnter(); }, nullptr);
    onFieldFocus(
        mPlays, [this] { mPlaysEnter(); }, [this] { mPlaysExit(); });
    onFieldFocus(mPrice, nullptr, [this] { mPriceExit(); });
    onFieldFocus(
        mStdNet, [this] { mStdNetEnter(); }, [this] { mStdNetExit(); });
    onFieldFocus(mStdPayout, nullptr, [this] { mStdPayoutExit(); });
    FormCreate();
}

TAddGameFrm::~TAddGameFrm() = default;

void TAddGameFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(mGameName, 26, true);
    for (auto [edit, width] : {std::pair{MfgID, 2},
                               {MfgForm, 15},
                               {mNickName, 8},
                               {mPlays, 5},
                               {mPrice, 5},
                               {mStdNet, 7},
                               {mStdPayout, 10}}) {
        setupEdit(edit, width, true);
        fitField(edit, width);
    }
    setupEdit(mGross, 10);
    fitField(mGross, 10);
    mGross->setFocusPolicy(Qt::NoFocus);
    mStdPayout->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab; the person may click into it
    installNextFieldKeys(OkBtn);
    installNextFieldKeys(CancelBtn);
    resetFields();
}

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
    try {
        t.setFiltered(false);
        t.setIndexName("MANF_FORM");
        if (!t.active()) dm_.SafeOpenTable(t);
    } catch (const dbf::Error& e) {
        msg(e.what(), ui::MsgKind::Error);
        setModalResult(ui::mrCancel);
        return;
    }
    startEntry();
}

void TAddGameFrm::startEntry() {
    mLastBuy = core::Date::nullDate();
    mComplete = false;
    resetFields();
    if (main_.mFromMain) {
        msg("AN INVOICE OR THE GAME FLARE IS THE BEST\n\rinformation source recommended.");
        MfgID->setFocus();
    } else {
        setTextOf(MfgID, core::upperCase(mFromDealMfgID));
        setTextOf(MfgForm, core::upperCase(mFromDealMfgForm));
        mGameName->setFocus();
    }
}

void TAddGameFrm::FormClose() {
    resetFields();
    dbf::Table& t = dm_.GameInfo;
    dropPendingEdit(t);
    t.close();
}

std::optional<core::Amount> TAddGameFrm::readAmount(QLineEdit* field, const char* emptyAs) {
    std::string text = trimmed(textOf(field));
    if (text.empty()) text = emptyAs;
    const auto v = parseRate(text);
    if (!v) {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        field->setFocus();
    }
    return v;
}

void TAddGameFrm::MfgFormEnter() {
    if (trimmed(textOf(MfgID)).size() < 2) {
        msg(kMakerIdShort);
        MfgID->setFocus();
    }
}

void TAddGameFrm::MfgFormExit() { setTextOf(MfgForm, withMnSuffix(textOf(MfgForm))); }

void TAddGameFrm::mGameNameEnter() {
    if (trimmed(textOf(MfgForm)).empty()) {
        msg(kFormFirst);
        MfgID->setFocus();
        return;
    }
    mKey = buildGameKey(textOf(MfgID), textOf(MfgForm));
    if (gameKeyOnFile(dm_.GameInfo, mKey)) {
        msg(kGameOnFile, ui::MsgKind::Error);
        MfgID->setFocus();
    }
}

void TAddGameFrm::mNickNameEnter() {
    const std::string name = trimmed(textOf(mGameName));
    if (name.empty()) {
        msg(kNameFirst);
        mGameName->setFocus();
        return;
    }
    setTextOf(mNickName, nickNameFor(name));
}

void TAddGameFrm::mPlaysEnter() {
    if (trimmed(textOf(mNickName)).empty()) {
        msg(kNickFirst);
        mGameName->setFocus();
    }
}

void TAddGameFrm::mPlaysExit() {
    std::string text = trimmed(textOf(mPlays));
    if (text.empty()) text = "0";
    if (const auto v = parseWhole(text)) {
        mPlaysValue = *v;
    } else {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        setTextOf(mPlays, std::to_string(mPlaysValue));
        mPlays->setFocus();
        return;
    }
    if (mPlaysValue <= 0) {
        msg(kPlaysNotPositive);
        mPlays->setFocus();
    } else if (mPlaysValue > kMaxPlaysWithoutQuestion) {
        msg(kTooManyPlays);
        mPlays->setFocus();
    }
    setTextOf(mPlays, std::to_string(mPlaysValue));
}

void TAddGameFrm::mPriceExit() {
    const auto v = readAmount(mPrice, "0");
    if (!v) return;
    mPriceValue = *v;
    if (mPriceValue <= core::Amount()) {
        msg(kPriceNotPositive);
        mPlays->setFocus();
    } else if (addPriceTooHigh(mPriceValue)) {
        msg(kAddPriceTooHigh);
        mPriceValue = core::Amount();
        setTextOf(mPrice, "0.00");
        mPrice->setFocus();
        return;
    }
    setTextOf(mPrice, core::formatFixed(mPriceValue, 2));
}

void TAddGameFrm::mStdNetEnter() {
    mGrossValue = idealGross(mPlaysValue, mPriceValue);
    if (mGrossValue <= core::Amount()) {
        msg(kNeedPlaysAndPrice);
        mPlays->setFocus();
        return;
    }
    setTextOf(mGross, core::formatFixed(mGrossValue, 2));
}

void TAddGameFrm::mStdNetExit() {
    const auto v = readAmount(mStdNet, "0");
    if (!v) return;
    mProfitValue = *v;
    mGrossValue = idealGross(mPlaysValue, mPriceValue);
    if (mProfitValue <= core::Amount()) {
        msg(kProfitNotPositive);
        mStdNet->setFocus();
        return;
    }
    if (mProfitValue > mGrossValue) {
        msg(kProfitAboveGross);
        mStdNet->setFocus();
        return;
    }
    setTextOf(mStdNet, core::formatFixed(mProfitValue, 2));
    mPayoutValue = mGrossValue - mProfitValue;
    setTextOf(mStdPayout, core::formatFixed(mPayoutValue, 2));
    mComplete = true;
}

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
    if (!mComplete) {
        msg(kNotComplete, ui::MsgKind::Error);
        mPlays->setFocus();
        return;
    }
    // The key is built from the fields as they stand now, and tested here.
    if (trimmed(textOf(MfgID)).size() < 2) {
        msg(kMakerIdShort, ui::MsgKind::Error);
        MfgID->setFocus();
        return;
    }
    setTextOf(MfgForm, withMnSuffix(textOf(MfgForm)));
    if (trimmed(textOf(MfgForm)).empty()) {
        msg(kFormFirst, ui::MsgKind::Error);
        MfgForm->setFocus();
        return;
    }
    mKey = buildGameKey(textOf(MfgID), textOf(MfgForm));
    dbf::Table& t = dm_.GameInfo;
    if (gameKeyOnFile(t, mKey)) {
        msg(kGameOnFile, ui::MsgKind::Error);
        MfgID->setFocus();
        return;
    }
    const std::string name = trimmed(textOf(mGameName));
    if (name.empty()) {
        msg(kNameFirst, ui::MsgKind::Error);
        mGameName->setFocus();
        return;
    }
    if (trimmed(textOf(mNickName)).empty()) setTextOf(mNickName, nickNameFor(name));
    const auto problem = checkAddSave({mPlaysValue, mPriceValue, {}, mProfitValue});
    if (problem != GameSaveProblem::None) {
        msg(problem == GameSaveProblem::PriceTooHigh ? std::string(kAddPriceTooHigh) : gameSaveMessage(problem),
            ui::MsgKind::Error);
        (problem == GameSaveProblem::PlaysNotPositive ? mPlays : mPrice)->setFocus();
        return;
    }
    // Plays or price may have changed since the profit was accepted: the prizes are what is left of
    // the gross as it stands, so the stored record always balances.
    mGrossValue = idealGross(mPlaysValue, mPriceValue);
    if (mProfitValue <= core::Amount() || mProfitValue > mGrossValue) {
        msg(mProfitValue <= core::Amount() ? kProfitNotPositive : kProfitAboveGross, ui::MsgKind::Error);
        mStdNet->setFocus();
        return;
    }
    mPayoutValue = mGrossValue - mProfitValue;
    try {
        t.append();
        t.field("MANF_FORM").setString(mKey);
        t.field("GAME_NAME").setString(name);
        t.field("NICK_NAME").setString(trimmed(textOf(mNickName)));
        t.field("GAME_TYPE").setInteger(mGameTypeCode);
        t.field("PLAYS_DEAL").setInteger(mPlaysValue);
        t.field("PRICE_PLAY").setAmount(mPriceValue);
        t.field("STD_PRIZES").setAmount(mPayoutValue);
        t.field("STD_NET").setAmount(mProfitValue);
        t.field("LAST_BUY").setDate(mLastBuy);
        t.post();
    } catch (const dbf::Error& e) {
        dropPendingEdit(t);
        msg(e.what(), ui::MsgKind::Error);
        return;
    }
    if (main_.mFromMain) {
        startEntry();
    } else {
        setModalResult(ui::mrOk);
    }
}

void TAddGameFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }
