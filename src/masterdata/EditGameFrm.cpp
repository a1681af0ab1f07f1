/*
 * Loads the current GAMEINFO record into fields and held numbers, keeps the two in step as fields
 * are left, and writes the record back on request. FormActivate fills the window through
 * fillFromRecord; the exit handlers of the number fields parse them into mPlays, mPrice, mPrizes
 * and mProfit. ApplyBtnClick checks and stores those held numbers, not the texts, so a typed
 * number has to pass its exit handler before a save can see it.
 */
#include "masterdata/EditGameFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/EntryText.h"
#include "masterdata/GameFamily.h"
#include "masterdata/GameRules.h"
#include "masterdata/MasterForms.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_EditGameFrm.h"

using namespace masterdata;
using namespace ui;

TEditGameFrm::TEditGameFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EditGameFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    GAMENAME = form_->GAMENAME;
    NICKNAME = form_->NICKNAME;
    MANFFORM = form_->MANFFORM;
    GameTypeBox = form_->GameTypeBox;
    Plays = form_->Plays;
    Price = form_->Price;
    StdPrizes = form_->StdPrizes;
    StdNet = form_->StdNet;
    mGross = form_->mGross;
    SavedLab = form_->SavedLab;
    ApplyBtn = form_->ApplyBtn;
    CancelBtn = form_->CancelBtn;
    DeleteBtn = form_->DeleteBtn;
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    // The activated signal comes only from a pick by the person, so setCurrentIndex in
    // fillFromRecord does not run GameTypeBoxChange and cannot replace the stored code.
    connect(GameTypeBox, qOverload<int>(&QComboBox::activated), this, [this](int) { GameTypeBoxChange(); });
    onFieldExit(GAMENAME, [this] { GAMENAMEExit(); }, CancelBtn);
    onFieldExit(NICKNAME, [this] { NICKNAMEExit(); }, CancelBtn);
    onFieldExit(Plays, [this] { PlaysExit(); }, CancelBtn);
    onFieldExit(Price, [this] { PriceExit(); }, CancelBtn);
    onFieldExit(StdPrizes, [this] { StdPrizesExit(); }, CancelBtn);
    onFieldExit(StdNet, [this] { StdNetExit(); }, CancelBtn);
    onFieldEnter(MANFFORM, [this] { MANFFORMEnter(); });
    onFieldEnter(mGross, [this] { mGrossEnter(); });
    // Every key typed in a field hides "Saved".
    for (QLineEdit* e : {GAMENAME, NICKNAME, Plays, Price, StdPrizes, StdNet})
        connect(e, &QLineEdit::textEdited, this, [this] { GAMENAMEKeyPress(); });
    editsFields({GAMENAME, NICKNAME, GameTypeBox, Plays, Price, StdPrizes, StdNet}, [this] { ApplyBtnClick(); });
    FormCreate();
}

TEditGameFrm::~TEditGameFrm() = default;

void TEditGameFrm::FormCreate() {
    applyBoldRule(this);
    // The name takes what GAME_NAME holds: a longer one would be cut when the game is saved.
    setupEdit(GAMENAME, 26);
    // Seven characters are typed here, while the add window makes nick names of eight: a stored one is
    // shown, and saved, whole.
    limitTyping(NICKNAME, 7);
    sizeToChars(NICKNAME, 8);
    // Shown whole (a key is up to 18 characters) so that Save writes back the key it read.
    setupEdit(MANFFORM, 18, true);
    // The items must go in by position, because toEditorBoxItem and familyFromEditorBoxItem take
    // the position in the box as the family's number.
    for (int item = 0; item < kFamilyCount; ++item)
        GameTypeBox->addItem(QString::fromStdString(gameEditorItem(*familyFromEditorBoxItem(item))));
    setupCountEdit(Plays, 6);
    sizeToChars(Plays, 6);
    for (auto [edit, width] : {std::pair{Price, 6}, {StdPrizes, 9}, {StdNet, 9}, {mGross, 10}}) {
        setupAmountEdit(edit, width);
        sizeToChars(edit, width);
    }
    // The key and the ideal gross cannot be changed here: Tab passes over them (a click into either
    // still tells why).
    MANFFORM->setFocusPolicy(Qt::ClickFocus);
    mGross->setFocusPolicy(Qt::ClickFocus);
    // "Saved" shows in a place of its own between Save and Cancel, so that Cancel never moves.
    form_->SavedSlot->setMinimumSize(SavedLab->sizeHint());
    SavedLab->hide();
    installNextFieldKeys(ApplyBtn);
    installNextFieldKeys(CancelBtn);
}

void TEditGameFrm::FormActivate() {
    fillFromRecord();
    SavedLab->hide();
    CancelBtn->setFocus();
}

void TEditGameFrm::fillFromRecord() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active() || t.isEmpty()) {
        for (QLineEdit* e : {GAMENAME, NICKNAME, MANFFORM, Plays, mGross}) e->clear();
        // With no record the held numbers are zeroed along with the fields, so no figure of an
        // earlier game is left for an exit handler to compute with.
        mPlays = 0;
        mPrice = mPrizes = mProfit = core::Amount();
        for (QLineEdit* e : {Price, StdPrizes, StdNet}) ui::showStored(e, core::Amount(), "");
        fieldsShown();
        return;
    }
    const auto game = data::GameInfoRecord::read(t);
    setTextOf(GAMENAME, game.GAME_NAME);
    setTextOf(NICKNAME, game.NICK_NAME);
    setTextOf(MANFFORM, game.MANF_FORM);
    mGameType = game.GAME_TYPE;
    // A code of no family (0: about to be archived) leaves the box as it was and is kept.
    if (const auto family = familyFromGameInfoCode(mGameType)) GameTypeBox->setCurrentIndex(toEditorBoxItem(*family));
    mPlays = game.PLAYS_DEAL;
    mPrice = game.PRICE_PLAY;
    mPrizes = game.STD_PRIZES;
    mProfit = game.STD_NET;
    setTextOf(Plays, std::to_string(mPlays));
    showAmount(Price, mPrice);
    showAmount(StdPrizes, mPrizes);
    showAmount(StdNet, mProfit);
    showGross();
    fieldsShown();
}

// Computed from the held plays and price: 2400 plays at 0.50 show 1200.00.
void TEditGameFrm::showGross() { setTextOf(mGross, core::formatFixed(idealGross(mPlays, mPrice), 2)); }

void TEditGameFrm::FormClose() {
    // The list owns GAMEINFO and closes it.
}

// An amount shown to cents, remembered to its last decimal: left as shown, it stays as stored.
void TEditGameFrm::showAmount(QLineEdit* field, core::Amount amount) {
    ui::showStored(field, amount, core::formatFixed(amount, 2));
}

// Turns a field into its held number and tells the caller whether to go on. The early return
// matters for values finer than a cent: a price stored as 0.125 is shown with two decimals, and
// parsing that text would lose the third.
bool TEditGameFrm::readAmount(QLineEdit* field, core::Amount& held) {
    if (ui::leftAsShown(field)) return true;
    std::string text = trimmed(textOf(field));
    if (text.empty()) text = "0.00";
    const auto v = parseRate(text);
    if (!v) {
        msg(notANumberMessage(text), ui::MsgKind::Error);
        showAmount(field, held);
        return false;
    }
    held = *v;
    showAmount(field, held);
    return true;
}

void TEditGameFrm::GAMENAMEExit() { SavedLab->hide(); }
void TEditGameFrm::NICKNAMEExit() { SavedLab->hide(); }

// A text that parseWhole refuses is told and the earlier count put back. Prizes and profit are not
// recomputed here: going from 2400 to 2500 plays at 0.50 raises the gross from 1200.00 to 1250.00,
// so prizes of 900.00 and a profit of 300.00 no longer balance until one of them is changed.
void TEditGameFrm::PlaysExit() {
    SavedLab->hide();
    std::string text = trimmed(textOf(Plays));
    if (text.empty()) text = "0";
    if (const auto v = parseWhole(text)) {
        mPlays = *v;
    } else {
        msg(notANumberMessage(text), ui::MsgKind::Error);
    }
    setTextOf(Plays, std::to_string(mPlays));
    showGross();
}

void TEditGameFrm::PriceExit() {
    SavedLab->hide();
    if (!readAmount(Price, mPrice)) return;
    // mPrice already holds the refused price here. The gross is not redrawn, and ApplyBtnClick
    // tests the same limit again, so the price cannot be saved.
    if (editorPriceTooHigh(mPrice)) {
        msg(kEditorPriceTooHigh, ui::MsgKind::Error);
        backToField(Price);
        return;
    }
    showGross();
}

// The comparison with the earlier value lets the person pass through the field without touching a
// stored profit, even one that does not balance. A real change derives the other side: a gross of
// 1200.00 with prizes of 900.00 gives a profit of 300.00.
void TEditGameFrm::StdPrizesExit() {
    SavedLab->hide();
    const core::Amount before = mPrizes;
    if (!readAmount(StdPrizes, mPrizes) || mPrizes == before) return;
    mProfit = idealGross(mPlays, mPrice) - mPrizes;
    showAmount(StdNet, mProfit);
}

// Mirror of StdPrizesExit: with a gross of 1200.00, a profit changed to 250.00 sets the prizes to
// 950.00.
void TEditGameFrm::StdNetExit() {
    SavedLab->hide();
    const core::Amount before = mProfit;
    if (!readAmount(StdNet, mProfit) || mProfit == before) return;
    mPrizes = idealGross(mPlays, mPrice) - mProfit;
    showAmount(StdPrizes, mPrizes);
}

void TEditGameFrm::GameTypeBoxChange() {
    SavedLab->hide();
    // An index without a family, such as -1 for no selection, keeps the code held before.
    if (const auto family = familyFromEditorBoxItem(GameTypeBox->currentIndex())) mGameType = toGameInfoCode(*family);
    ApplyBtn->setFocus();
}

void TEditGameFrm::MANFFORMEnter() {
    msg("THE MANUFACTURER/FORM-PART# MAY NOT BE CHANGED.\n\rClick 'OK' to continue.");
    CancelBtn->setFocus();
}

void TEditGameFrm::mGrossEnter() {
    msg("TO CHSANGE THE GROSS\n\rCHANGE THE PLAYS PLAYS OR CHANGE THE PRICE.\n\r\rCLICK 'OK' TO CONTINUE.");
    CancelBtn->setFocus();
}

void TEditGameFrm::GAMENAMEKeyPress() { SavedLab->hide(); }

void TEditGameFrm::ApplyBtnClick() {
    dbf::Table& t = dm_.GameInfo;
    if (!t.active() || t.isEmpty()) return;
    // An empty problem text means the numbers may be stored. A profit that does not balance names
    // no field, so the focus then stays where it is.
    const GameEditorSave check = checkGameEditorSave({mPlays, mPrice, mPrizes, mProfit});
    if (!check.problem.empty()) {
        msg(check.problem, ui::MsgKind::Error);
        if (check.focus == GameField::Plays) backToField(Plays);
        if (check.focus == GameField::Price) Price->setFocus();
        return;
    }
    // The record is read again and then overwritten member by member, so whatever is not assigned
    // below is posted with the value it has on file.
    auto game = data::GameInfoRecord::read(t);
    game.MANF_FORM = core::upperCase(textOf(MANFFORM));
    game.GAME_NAME = textOf(GAMENAME);
    game.NICK_NAME = textOf(NICKNAME);
    game.PRICE_PLAY = mPrice;
    game.PLAYS_DEAL = mPlays;
    game.STD_PRIZES = mPrizes;
    game.STD_NET = mProfit;
    game.GAME_TYPE = mGameType;
    data::postRecord(t, game);
    fieldsShown();
    SavedLab->show();
}

void TEditGameFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

// After a delete the cursor is on the table's first record and the refill shows that game, or
// blank fields if the table is now empty. A refused question leaves the fields as they are.
void TEditGameFrm::DeleteBtnClick() {
    if (askAndDeleteCurrent(*this, dm_, dm_.GameInfo)) fillFromRecord();
    CancelBtn->setFocus();
}
