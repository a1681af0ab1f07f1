/*
 * Walks the person through one invoice's rows of a file, writing a deal for each row accepted.
 * FormActivate copies the set-up's choices into session_, family_, mDrive and mFileName, then
 * calls StartBtnClick, which reads and checks the file and fills rows_. From there pos_ marks the
 * current row: showRow loads it into the boxes and held values, writeShownDeal saves from those
 * held values, and advance moves on. The flags shown_, mayRecord_ and ended_ decide what a button
 * press may do, and Place puts position and boxes back when a save fails.
 */
#include "inventory/PostDealsFrm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/DealWindows.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceRules.h"
#include "inventory/PostDeals.h"
#include "masterdata/GameFamily.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_PostDealsFrm.h"

using namespace ui;
using namespace inventory;

// The widgets belong to this window through setupUi; the members set here are plain pointers to
// them, and form_ owns just the struct that names them. FormCreate runs last because it sizes and
// limits the boxes through these pointers.
TPostDealsFrm::TPostDealsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::PostDealsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MfgID = form_->MfgID;
    MfgForm = form_->MfgForm;
    GameName = form_->GameName;
    SerialNum = form_->SerialNum;
    LastSale = form_->LastSale;
    Cost = form_->Cost;
    NewGame = form_->NewGame;
    Count = form_->Count;
    StartBtn = form_->StartBtn;
    RecordBtn = form_->RecordBtn;
    SkipBtn = form_->SkipBtn;
    RecordAllBtn = form_->RecordAllBtn;
    ChangeBtn = form_->ChangeBtn;
    ExitBtn = form_->ExitBtn;
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(RecordBtn, &QPushButton::clicked, this, [this] { RecordBtnClick(); });
    connect(SkipBtn, &QPushButton::clicked, this, [this] { SkipBtnClick(); });
    connect(RecordAllBtn, &QPushButton::clicked, this, [this] { RecordAllBtnClick(); });
    connect(ChangeBtn, &QPushButton::clicked, this, [this] { ChangeBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    onFieldExit(SerialNum, [this] { SerialNumExit(); }, ExitBtn);
    onFieldExit(LastSale, [this] { LastSaleExit(); }, ExitBtn);
    onFieldExit(Cost, [this] { CostExit(); }, ExitBtn);
    FormCreate();
}

// Defined here rather than in the header because unique_ptr needs the full Ui::PostDealsFrm type
// to delete it, and the header merely declares that type.
TPostDealsFrm::~TPostDealsFrm() = default;

void TPostDealsFrm::FormCreate() {
    applyBoldRule(this);
    for (auto [edit, chars] : {std::pair{MfgID, 2}, {MfgForm, 15}, {SerialNum, 8}}) {
        setupEdit(edit, chars, true);
        sizeToChars(edit, chars);
    }
    sizeToChars(GameName, 30);
    // The boxes are 12 characters wide but take 15: a sign, nine digits, the point and four
    // decimals make 1 + 9 + 1 + 4 = 15, so the longest amount scrolls within its box.
    for (QLineEdit* e : {LastSale, Cost}) {
        sizeToChars(e, 12);
        // A deal's amounts keep four decimals: they take what a stored amount holds (-999999999.9999).
        limitTyping(e, 15, FieldKind::Amount);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{SerialNum, StartBtn, RecordBtn, SkipBtn, RecordAllBtn,
                                                      ChangeBtn, ExitBtn})
        installNextFieldKeys(w);
}

void TPostDealsFrm::showCaption() { setCaption(" Read from File (DiskPost) to Site " + session_.site); }

// Closing DealInfo first matters: dealsBySerial sets its index and filter just when it finds the
// table closed. StartBtnClick must stay the last step, since it reads the family, session, folder
// and file name set above it.
void TPostDealsFrm::FormActivate() {
    dm_.DealInfo.close();
    dm_.GameInfo.close();
    TEnterDealsFrm& setup = *reg_.EnterDealsFrm;
    setup.mReadComplete = false;
    NewGame->hide();
    count_ = 0;
    Count->setText("0");
    RecordBtn->setEnabled(true);
    StartBtn->show();
    // A type choice that maps to no family falls back to Pulltabs, so family_ always holds a value
    // to match rows against.
    family_ = masterdata::familyFromIndex(TEnterDealsFrm::itemOf(setup.GameTypeGroup)).value_or(data::GameFamily::Pulltabs);
    // A working copy for this opening of the window. ChangeBtnClick alters its site later without
    // touching the set-up's GetSite box.
    session_ = KeyedSession{setup.mDistLic, setup.mInvoice, textOf(setup.GetSite), reg_.MainFrm->mOrgLic,
                            setup.mInvDate, data::dealBaseCode(family_)};
    mDrive = setup.mDrive;
    mFileName = setup.mFileName.empty() ? std::string(kDiskPostDefaultName) : setup.mFileName;
    showCaption();
    for (QLineEdit* e : {MfgID, MfgForm, GameName, SerialNum}) e->clear();
    cost_ = lastSale_ = core::Amount();
    showAmounts();
    StartBtnClick();
}

void TPostDealsFrm::FormClose() {
    dm_.DealInfo.close();
    dm_.GameInfo.close();
}

// Runs its checks from the cheapest on and returns at the first that fails. The state is cleared
// before any check, so after an early return shown_ is false and RecordBtnClick does nothing.
// mReadOk without mFileOk means that the invoice was found but a row belongs to another
// distributor or organization.
void TPostDealsFrm::StartBtnClick() {
    rows_.clear();
    shown_ = mayRecord_ = passedOther_ = ended_ = false;
    mReadOk = mFileOk = false;
    if (folders_.exhausted()) {
        msg(kPosterTooManyFoldersMessage);
        return;
    }
    std::string folder, fileName;
    const TAddInvDskFrm* reader = reg_.AddInvDskFrm;
    if (reader && reader->mReadInvoice) {
        // The file the invoice was just read from, as the set-up handed it on: no dialog, and no
        // folder of this window used.
        folder = mDrive;
        fileName = mFileName;
    } else {
        FileDialogOptions options;
        options.folder = mDrive;
        options.fileName = mFileName;
        options.filter = kDiskPostDialogFilter;
        const std::optional<std::string> picked = host().openFileName(options);
        // A cancelled dialog leaves StartBtn on show with the focus, so the file can be chosen
        // again without reopening the window.
        if (!picked || picked->empty()) {
            StartBtn->setFocus();
            return;
        }
        mTDrive = *picked;
        const PickedFile split = splitPicked(*picked);
        folder = split.folder;
        fileName = split.fileName;
        folders_.use(folder);
    }
    mDrive = folder;
    mFileName = fileName;
    // With the error_code form a folder that cannot be reached gives false instead of throwing,
    // and is told as a missing file.
    if (std::error_code ec; !std::filesystem::is_regular_file(std::filesystem::path(folder) / fileName, ec)) {
        msg(posterFileMissingMessage(fileName, folder));
        return;
    }
    const DiskPostRead read = readDiskPost(folder, fileName);
    if (!read.ok()) {
        msg(fileRefusedMessage(folder, fileName, read), MsgKind::Error);
        return;
    }
    try {
        fillDiskPost(dm_.DiskPost, read.rows, [this](dbf::Table& t) { dm_.SafeOpenTable(t); });
    } catch (const dbf::Error& e) {
        msg(e.what(), MsgKind::Error);
        return;
    }
    dm_.mINVOICE = session_.invoice;
    dm_.DiskPost.setFiltered(true);
    // The posting works from these rows held in memory, not from the DiskPost table filled above.
    std::vector<DiskPostRow> rows = rowsOfInvoice(read.rows, session_.invoice);
    if (rows.empty()) {
        // The message also gets the invoice number of the file's first row; a file with no rows
        // gives an empty text, because front() on an empty vector is undefined.
        msg(posterInvoiceMissingMessage(session_.invoice, folder, read.rows.empty() ? "" : read.rows.front().invoice));
        ExitBtn->setFocus();
        return;
    }
    mReadOk = true;
    // Every row of the invoice must be the distributor's and this organization's.
    if (const auto fault = ownerFault(rows, session_.orgLic, session_.distLic)) {
        msg(fault->distributor ? posterOtherDistributorMessage(session_.invoice, fault->licence)
                               : posterOtherOrganizationMessage(fault->licence));
        setModalResult(mrCancel);
        return;
    }
    mFileOk = true;
    // Rows are kept only after the owner check, so a file of another owner leaves rows_ empty.
    // Rows of other families stay in rows_; the position steps over them.
    rows_ = std::move(rows);
    pos_ = 0;
    while (pos_ < rows_.size() && rows_[pos_].family != family_) ++pos_;
    if (pos_ == rows_.size()) {
        msg(kNoGamesOfTypeMessage);
        return;
    }
    // Needs pos_ on the first row of the family, as the check runs from there to the end.
    if (everyDealOnFile()) {
        msg(kEveryDealOnFileMessage, MsgKind::Warning);
        ExitBtn->setFocus();
        return;
    }
    // The button is enabled before it gets the focus, since Qt gives no focus to a disabled
    // widget. showRow comes last because it may disable the button again for a serial already on
    // file.
    RecordBtn->setEnabled(true);
    StartBtn->hide();
    RecordBtn->setFocus();
    showRow();
}

// Needs pos_ inside rows_. The serial and amounts go into serial_, cost_ and lastSale_ as well as
// the boxes, because checkSerial and writeShownDeal use the held values and not the box texts.
void TPostDealsFrm::showRow() {
    const DiskPostRow& r = rows_[pos_];
    shown_ = true;
    setTextOf(MfgID, r.makerId);
    setTextOf(MfgForm, r.formNumber);
    serial_ = data::serialKey(r.serial);
    setTextOf(SerialNum, serial_);
    cost_ = r.cost;
    lastSale_ = postedLastSale(r.lastSale);
    showAmounts();
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    const GameLookup game = findDealGame(dm_.GameInfo, r.gameKey());
    const bool known = game.match == GameMatch::Found;
    // A game not on file is added when its row is recorded.
    setTextOf(GameName, known ? game.game.GAME_NAME : r.gameName);
    NewGame->setVisible(!known);
    // The row is checked as it is shown, so mayRecord_ and the button agree before the person can
    // press anything.
    mayRecord_ = checkSerial(false);
    RecordBtn->setEnabled(mayRecord_);
}

// Index and filter are set before the open and left alone on a table already open. FormActivate
// and FormClose close it, so an order or filter left by another window does not stay in force
// here.
dbf::Table& TPostDealsFrm::dealsBySerial() {
    dbf::Table& deals = dm_.DealInfo;
    if (!deals.active()) {
        deals.setFiltered(false);
        deals.setIndexName("SERIAL_NUM");
        dm_.SafeOpenTable(deals);
    }
    return deals;
}

// Just a serial on file for the same game stops the row. The same serial under another game is
// told and allowed, during Record All too. A refusal is told in one of three ways: an error for a
// typed serial, a silent count during Record All, a warning for a row just shown.
bool TPostDealsFrm::checkSerial(bool typed) {
    dbf::Table& deals = dealsBySerial();
    switch (serialOnFile(deals, serial_, rows_[pos_].gameKey())) {
        case SerialMatch::New: return true;
        case SerialMatch::OtherGame:
            msg(typed ? kSerialAlsoOnOtherGameNote : kSerialOnOtherGameMessage);
            return true;
        case SerialMatch::SameGame: break;
    }
    if (typed) {
        QApplication::beep();
        msg(kDuplicateSerialMessage, MsgKind::Error);
    } else if (recordingAll_) {
        ++onFileSkipped_;
    } else {
        msg(kDealOnFileMessage, MsgKind::Warning);
    }
    return false;
}

// Stops at the first row that could still be recorded. A serial on file under another game counts
// as recordable, in step with checkSerial.
bool TPostDealsFrm::everyDealOnFile() {
    dbf::Table& deals = dealsBySerial();
    for (std::size_t i = pos_; i < rows_.size(); ++i) {
        const DiskPostRow& r = rows_[i];
        if (r.family == family_ && serialOnFile(deals, data::serialKey(r.serial), r.gameKey()) != SerialMatch::SameGame)
            return false;
    }
    return true;
}

// With families A, B, A and pos_ at 0, the first call passes row 1, sets passedOther_ and stops at
// 2; the next call leaves pos_ at 3, the size of rows_, and returns false. rows_[pos_] must not be
// read after that.
bool TPostDealsFrm::nextRow() {
    for (++pos_; pos_ < rows_.size(); ++pos_) {
        if (rows_[pos_].family == family_) return true;
        passedOther_ = true;
    }
    return false;
}

// Must be called inside a SaveUnit, which holds the game, the deal and the purchase together. It
// relies on checkSerial having opened DealInfo for the shown row.
void TPostDealsFrm::writeShownDeal() {
    const DiskPostRow& r = rows_[pos_];
    const std::string key = r.gameKey();
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    // A new game is added before the deal, because recordKeyedDeal works on the game table for the
    // same key.
    if (findDealGame(dm_.GameInfo, key).match != GameMatch::Found)
        data::appendRecord(dm_.GameInfo, gameFromFile(r, masterdata::toGameInfoCode(family_), session_.invDate));
    recordKeyedDeal(dm_.DealInfo, dm_.GameInfo, keyedDeal(session_, key, serial_, lastSale_, cost_));
    Count->setText(QString::number(++count_));
    // Once written, the row cannot be written a second time until a new check allows it.
    mayRecord_ = false;
}

// At the end shown_ goes false because pos_ no longer points at a row, and the set-up window
// learns through mReadComplete that the invoice was gone through. Record All passes false to hold
// the closing messages back.
void TPostDealsFrm::advance(bool tellEnd) {
    if (!nextRow()) {
        reg_.EnterDealsFrm->mReadComplete = true;
        ended_ = true;
        shown_ = false;
        if (tellEnd) tellEndOfInvoice();
        return;
    }
    showRow();
}

void TPostDealsFrm::tellEndOfInvoice() {
    if (onFileSkipped_ > 0) msg(dealsOnFileSkippedMessage(onFileSkipped_), MsgKind::Warning);
    onFileSkipped_ = 0;
    if (passedOther_) msg(kNoMoreGamesOfTypeMessage);
    msg(kEndOfInvoiceMessage);
}

// The initializers follow the order in which Place declares its fields, so a field added there
// must be added here at the same spot. onFileSkipped_ is not kept; RecordAllBtnClick resets it
// itself.
TPostDealsFrm::Place TPostDealsFrm::place() const {
    Place p{pos_, shown_, mayRecord_, passedOther_, ended_, reg_.EnterDealsFrm->mReadComplete, count_, serial_,
            cost_, lastSale_, {}, NewGame->isVisibleTo(this), RecordBtn->isEnabled()};
    for (const QLineEdit* e : {MfgID, MfgForm, GameName, SerialNum, LastSale, Cost}) p.texts.push_back(e->text());
    p.texts.push_back(Count->text());
    return p;
}

void TPostDealsFrm::putPlace(const Place& p) {
    pos_ = p.pos;
    shown_ = p.shown;
    mayRecord_ = p.mayRecord;
    passedOther_ = p.passedOther;
    ended_ = p.ended;
    reg_.EnterDealsFrm->mReadComplete = p.readComplete;
    count_ = p.count;
    serial_ = p.serial;
    cost_ = p.cost;
    lastSale_ = p.lastSale;
    showAmounts();  // the texts put back below are read against the amounts as shown
    // The texts come back in the order place() stored them: indexes 0 to 5 are the six boxes,
    // which leaves i at 6 for Count.
    std::size_t i = 0;
    for (QLineEdit* e : {MfgID, MfgForm, GameName, SerialNum, LastSale, Cost}) e->setText(p.texts[i++]);
    Count->setText(p.texts[i]);
    NewGame->setVisible(p.newGame);
    RecordBtn->setEnabled(p.recordEnabled);
}

void TPostDealsFrm::RecordBtnClick() {
    if (!shown_ || ended_) return;
    if (mayRecord_) {
        // The deal, its game when new and the game's last purchase: one save, whole or not at all.
        const std::string what = "DEAL #" + core::trimmed(serial_);
        // Taken before the write, which changes count_ and mayRecord_. Putting it back makes
        // mayRecord_ true again, so the same row can be saved with another press.
        const Place before = place();
        try {
            data::SaveUnit save(dm_, what);
            writeShownDeal();
            save.commit();
        } catch (const std::exception& e) {
            putPlace(before);
            msg(data::notSavedText(what, e.what()), MsgKind::Error);
            RecordBtn->setFocus();
            return;
        }
    } else {
        // showRow may have disabled the button for this row, and after the last row no further
        // showRow would enable it.
        RecordBtn->setEnabled(true);
    }
    // Moves on only after the commit, outside the try, so trouble in showing the next row is not
    // reported as a deal not saved.
    advance(true);
}

// Clearing mayRecord_ sends RecordBtnClick down its branch that writes nothing and just moves on.
void TPostDealsFrm::SkipBtnClick() {
    mayRecord_ = false;
    RecordBtnClick();
}

// One save spans the loop. If Count stood at 2 and the fourth write fails after three, Count
// returns from 5 to 2 and the row shown at the press comes back.
void TPostDealsFrm::RecordAllBtnClick() {
    // Every deal of the invoice recorded here, with their games: one save, whole or not at all.
    const std::string what = "THE POSTING OF INVOICE " + core::trimmed(session_.invoice);
    const Place before = place();
    // The row already on show was checked before the press and had its own message, so it is not
    // counted. If it and two later rows are on file, the total told is 2.
    onFileSkipped_ = 0;
    try {
        data::SaveUnit save(dm_, what);
        const ui::FlagGuard all(recordingAll_);
        // Ends because every turn calls advance, which moves pos_ forward and clears shown_ after
        // the last row.
        while (shown_ && !ended_) {
            if (mayRecord_)
                writeShownDeal();
            else
                RecordBtn->setEnabled(true);
            advance(false);
        }
        save.commit();
    } catch (const std::exception& e) {
        putPlace(before);
        onFileSkipped_ = 0;
        msg(data::notSavedText(what, e.what()), MsgKind::Error);
        RecordAllBtn->setFocus();
        return;
    }
    // The end of the invoice told once its deals are saved.
    if (ended_) tellEndOfInvoice();
    setModalResult(mrOk);
}

// The typed serial replaces the row's for the deal to be written, and the box shows it in its key
// form. An empty box changes nothing: serial_ and mayRecord_ keep their last values.
void TPostDealsFrm::SerialNumExit() {
    if (!shown_) return;
    const std::string serial = data::serialKey(textOf(SerialNum));
    if (serial.empty()) return;
    serial_ = serial;
    setTextOf(SerialNum, serial_);
    mayRecord_ = checkSerial(true);
    RecordBtn->setEnabled(true);
    if (!mayRecord_) {
        SerialNum->clear();
        backToField(SerialNum);
    } else {
        LastSale->setFocus();
    }
}

void TPostDealsFrm::showAmounts() {
    // Shown to the cent, held as the file gave them (23.1250 shown as 23.13; 400.00 is no cost typed in
    // cents): a box left as shown keeps its amount.
    showStored(Cost, cost_, amountText(cost_));
    showStored(LastSale, lastSale_, amountText(lastSale_));
}

std::optional<core::Amount> TPostDealsFrm::readAmount(QLineEdit* field) {
    if (leftAsShown(field)) return std::nullopt;  // the amount held stays
    return readDealAmount(*this, field);
}

// A typed cost passes through dealCost; the file's cost is held as it came. Showing the result
// again makes it the new "as shown" text, so leaving the box untouched later keeps cost_.
void TPostDealsFrm::CostExit() {
    if (const auto typed = readAmount(Cost)) {
        cost_ = dealCost(*typed);
        showStored(Cost, cost_, amountText(cost_));
    }
}

void TPostDealsFrm::LastSaleExit() {
    if (const auto typed = readAmount(LastSale)) {
        lastSale_ = *typed;
        showStored(LastSale, lastSale_, amountText(lastSale_));
    }
}

// The new site counts for deals written from now on; those already recorded keep theirs. An empty
// answer from the picker keeps the current site.
void TPostDealsFrm::ChangeBtnClick() {
    TSelSiteNumFrm& picker = *reg_.SelSiteNumFrm;
    picker.mTheSite = session_.site;
    picker.ShowModal();
    if (!picker.mTheSite.empty()) {
        session_.site = picker.mTheSite;
        showCaption();
    }
    RecordBtn->setFocus();
}

// Leaving before the last row keeps mReadComplete false, as FormActivate set it, so the set-up
// window can tell an unfinished invoice.
void TPostDealsFrm::ExitBtnClick() { setModalResult(mrOk); }
