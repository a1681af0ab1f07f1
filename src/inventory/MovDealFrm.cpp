/*
 * Moves a deal to another site in two stages: a serial number is looked up and its deal taken in
 * hand, then the move is checked and saved. GetDealBtnClick and DownBtnClick find a record and
 * pass it to takeCurrent, which fills held_ only when the deal may be moved; DoMoveBtnClick does
 * nothing without it. The move date lives in the picker MovDate and as text in ManDate, and the
 * handlers keep the two in step. release() empties the hand whenever the serial is about to change
 * or the move is done.
 */
#include "inventory/MovDealFrm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/Text.h"
#include "data/SaveUnit.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealWindows.h"
#include "inventory/DealEntry.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_MovDealFrm.h"

using namespace inventory;
using namespace ui;

namespace {

namespace DEALINFO = data::DEALINFO;

// The typed move date shows the date it took in full (MM/dd/yyyy).
std::string typedDateText(core::Date d) { return d.toString(); }

}  // namespace

TMovDealFrm::TMovDealFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::MovDealFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerialNum = form_->SerialNum;
    GetDealBtn = form_->GetDealBtn;
    NotLab = form_->NotLab;
    DownBtn = form_->DownBtn;
    NowLab = form_->NowLab;
    NowSite = form_->NowSite;
    RecLab = form_->RecLab;
    RecDate = form_->RecDate;
    GameName = form_->GameName;
    Site = form_->Site;
    ChkSiteBtn = form_->ChkSiteBtn;
    ManDate = form_->ManDate;
    MovDate = form_->MovDate;
    UseCalendar = form_->UseCalendar;
    DoMoveBtn = form_->DoMoveBtn;
    ExitBtn = form_->ExitBtn;

    connect(GetDealBtn, &QPushButton::clicked, this, [this] { GetDealBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    connect(ChkSiteBtn, &QPushButton::clicked, this, [this] { ChkSiteBtnClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { UseCalendarClick(); });
    connect(DoMoveBtn, &QPushButton::clicked, this, [this] { DoMoveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    // The calendar widget can be null, as Qt gives one only when the date field has its calendar
    // popup switched on.
    if (QCalendarWidget* calendar = MovDate->calendarWidget())
        connect(calendar, &QCalendarWidget::clicked, this, [this] { MovDateCloseUp(); });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    onFieldExit(MovDate, [this] { MovDateExit(); }, ExitBtn);
    onFieldExit(ManDate, [this] { ManDateExit(); }, ExitBtn);
    // Has to come last, since it sets up the widgets through the members assigned above.
    FormCreate();
}

// Defined here because the unique_ptr needs the complete Ui::MovDealFrm to delete it, and that
// type comes from the ui header included above.
TMovDealFrm::~TMovDealFrm() = default;

void TMovDealFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(SerialNum, 8, true);
    sizeToChars(SerialNum, 9);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    sizeToChars(NowSite, 4);
    sizeToChars(RecDate, 11);
    setupTypedDate(ManDate);
    sizeToChars(ManDate, 11);
    installDateStepKeys(MovDate);
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Click focus leaves the game name and the site look-up button reachable by mouse but out of
    // the Tab sequence.
    GameName->setFocusPolicy(Qt::ClickFocus);
    ChkSiteBtn->setFocusPolicy(Qt::ClickFocus);
    QWidget* order[] = {SerialNum, GetDealBtn, Site, MovDate, ManDate, DoMoveBtn, ExitBtn};
    // Each widget is chained to the one before it, so the array is the Tab sequence itself.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    for (QPushButton* b : {GetDealBtn, DownBtn, ChkSiteBtn, DoMoveBtn, ExitBtn}) installNextFieldKeys(b);
    for (QWidget* w : std::initializer_list<QWidget*>{NotLab, DownBtn, NowLab, NowSite, RecLab, RecDate, MovDate, ManDate})
        keepPlace(w);
    fitTitle(this);
}

// The two are dropped together because the plays per deal belong to the deal held; a leftover
// count would go into the record of another deal's move.
void TMovDealFrm::release() {
    held_.reset();
    playsPerDeal_.reset();
}

// Starts each opening from a clean state: serial index active, no deal held, both date fields on
// today. A deal handed over by the closing of a game is then looked up at once, as if its serial
// had been typed.
void TMovDealFrm::FormActivate() {
    useSerialOrder(dm_.DealInfo);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    SerialNum->clear();
    GameName->clear();
    release();
    for (QWidget* w : std::initializer_list<QWidget*>{NotLab, DownBtn, NowLab, NowSite, RecLab, RecDate}) showIf(w, false);
    const core::Date today = core::Date::today();
    setPickerDate(MovDate, today);
    setTextOf(ManDate, typedDateText(today));
    // Called directly so that the date field on view matches the check box, whatever state it was
    // left in.
    UseCalendarClick();
    // Installed at each opening, after the window's own next-field keys, so the typed date's keys
    // are its date step keys.
    ManDate->installEventFilter(this);
    const session::ClosingMoveHandOff& handed = reg_.closingMove;
    if (!handed.mSerial.empty()) {
        setTextOf(SerialNum, handed.mSerial);
        setTextOf(Site, handed.mSITE);
        GetDealBtnClick();
        // The look-up may already have ended the window, as takeCurrent does for a closed deal;
        // the focus is moved only if it is still open.
        if (isShowingModal()) ChkSiteBtn->setFocus();
        return;
    }
    SerialNum->setFocus();
}

void TMovDealFrm::FormClose() {
    for (QWidget* w : std::initializer_list<QWidget*>{NotLab, DownBtn, NowLab, NowSite, RecLab, RecDate}) showIf(w, false);
    release();
    closeDealTables(dm_);
}

// Entering the serial field gives up the deal in hand, so a move cannot be made for a deal whose
// serial is being retyped.
void TMovDealFrm::SerialNumEnter() {
    GameName->clear();
    showIf(NowSite, false);
    showIf(NowLab, false);
    release();
}

void TMovDealFrm::showDuplicate() {
    const bool duplicate = duplicateSerialFollows(dm_.DealInfo);
    showIf(NotLab, duplicate);
    showIf(DownBtn, duplicate);
}

// Shows the deal at the table's current record and holds it if it may be moved. The site, date and
// game are shown even for a refused deal, so the person sees which one the message is about. The
// flag is true for a look-up by serial and false for the arrow, and matters only for a closed
// deal.
void TMovDealFrm::takeCurrent(bool closesWhenClosed) {
    release();
    const data::DealInfoRecord r = data::DealInfoRecord::read(dm_.DealInfo);
    setTextOf(NowSite, r.SITE);
    setTextOf(RecDate, r.DATE_SITE.toString());
    for (QWidget* w : std::initializer_list<QWidget*>{NowLab, NowSite, RecLab, RecDate}) showIf(w, true);
    const auto game = dealGame(dm_.GameInfo, r.MANF_FORM);
    setTextOf(GameName, game ? game->GAME_NAME : std::string("No Game Info.Found"));
    // Must run before the tests of NotLab below, which use the label as the sign that another deal
    // with this serial follows.
    showDuplicate();
    const MoveRefusal refusal = moveRefusal(r);
    if (refusal == MoveRefusal::None) {
        held_ = holdCurrentDeal(dm_.DealInfo);
        // Without a game record the count stays empty but the deal is still held; DoMoveBtnClick
        // decides whether the count is needed.
        if (game) playsPerDeal_ = game->PLAYS_DEAL;
        if (!NotLab->isHidden()) msg("DUPLICATE SERIAL#, CHECK THE GAME NAME. ARROW DOWN?\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    // A closed deal reached by the arrow is told in short: the window stays open for the next one.
    const bool byArrow = refusal == MoveRefusal::Closed && !closesWhenClosed;
    msg(byArrow ? kClosedOnArrow : moveRefusalMessage(refusal, static_cast<int>(r.GAME_TYPE)), MsgKind::Warning);
    // A closed deal found by its serial ends the window, unless another deal of the serial follows.
    if (refusal == MoveRefusal::Closed && closesWhenClosed && NotLab->isHidden()) {
        setModalResult(mrCancel);
        return;
    }
    // When another deal follows, the focus is not sent to the serial field, because entering it
    // clears the game name that tells the duplicates apart.
    if (NotLab->isHidden()) SerialNum->setFocus();
}

// Lets go of the previous deal before searching, so a failed look-up leaves nothing to move.
void TMovDealFrm::GetDealBtnClick() {
    release();
    showIf(NotLab, false);
    showIf(DownBtn, false);
    const std::string typed = core::trimmed(textOf(SerialNum));
    if (typed.empty()) {
        msg("WE NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    const std::string key = data::serialKey(core::upperCase(typed));
    setTextOf(SerialNum, key);
    dbf::Table& deals = dm_.DealInfo;
    useSerialOrder(deals);
    // The serial is read back and compared with the whole key, so landing on a different serial
    // counts as not found.
    if (!deals.findKey(key) || DEALINFO::SERIAL_NUM.get(deals) != key) {
        msg("NOT FOUND. PLEASE TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    takeCurrent(true);
}

void TMovDealFrm::DownBtnClick() {
    showIf(NotLab, false);
    showIf(DownBtn, false);
    // With no further deal to page to, the deal already in hand stays held and only the arrow and
    // its label disappear.
    if (!pageDeal(dm_.DealInfo, +1)) return;
    takeCurrent(false);
    // A refused deal is not held, so the focus goes on to the site only when there is something to
    // move.
    if (held_) Site->setFocus();
}

// Brings the site to its three-character form, "7" to "007" and empty to "000". DoMoveBtnClick
// calls it too, because it compares and looks up the site in that form.
void TMovDealFrm::SiteExit() {
    const std::string site = masterdata::padSiteNumber(textOf(Site));
    setTextOf(Site, site.empty() ? "000" : site);
}

void TMovDealFrm::ChkSiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        // The picker starts from the site in the field and answers in the same member; an empty
        // answer leaves the field as it was.
        if (!picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    }
    Site->setFocus();
}

void TMovDealFrm::UseCalendarClick() {
    showIf(MovDate, UseCalendar->isChecked());
    showIf(ManDate, !UseCalendar->isChecked());
}

// Only advises and blocks nothing. It reads the date from the picker, so a typed date must have
// been copied there first, as moveDate does. The warning about an earlier month appears only when
// the window serves the closing of a game.
void TMovDealFrm::dateWarnings(bool typed) {
    const core::Date d = pickerDate(MovDate);
    const core::Date today = core::Date::today();
    if (reg_.closingMove.mFromCloseNow && beforeLastMonth(d, today))
        msg(typed ? "You should use the month you are working on\n\rnot an earlier a month!\n\rClick OK to continue."
                  : "YOU SHOULD USE THE MONTH YOU ARE WORKING ON\n\rNOT AN EARLIER MONTH!\n\r\rCLICK 'OK' TO CONTINUE.");
    if (unlikelyMoveDate(d, today)) msg("PLEASE CHECK THE DATE (OR YOUR COMPUTER DATE).");
}

void TMovDealFrm::MovDateCloseUp() { DoMoveBtn->setFocus(); }

void TMovDealFrm::MovDateExit() {
    setTextOf(ManDate, typedDateText(pickerDate(MovDate)));
    dateWarnings(false);
}

// Gives the date of whichever field is in use. A readable typed date is copied to the picker,
// which thereby holds the last good date; an unreadable one is reported and replaced by that date,
// and nullopt tells the caller to stop.
std::optional<core::Date> TMovDealFrm::moveDate() {
    if (UseCalendar->isChecked()) return pickerDate(MovDate);
    const auto d = readMoveDate(textOf(ManDate));
    if (!d) {
        msg("'" + core::trimmed(ManDate->displayText().toStdString()) +
                "' IS NOT A DATE (MONTH/DAY/YEAR).\n\rTHE MOVE DATE STAYS " + pickerDate(MovDate).toString() +
                ".\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
        setTextOf(ManDate, typedDateText(pickerDate(MovDate)));
        return std::nullopt;
    }
    setPickerDate(MovDate, *d);
    setTextOf(ManDate, typedDateText(*d));
    return d;
}

// Returns true when the key has been dealt with and must not reach the field as text. The equals
// key counts as plus because the two share a key on many keyboards, which saves pressing Shift.
bool TMovDealFrm::ManDateKeyPress(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextField(ManDate);
        return true;
    }
    const int step = key == Qt::Key_Plus || key == Qt::Key_Equal ? 1 : key == Qt::Key_Minus ? -1 : 0;
    if (step == 0) return false;
    const auto typedDate = readMoveDate(textOf(ManDate));
    // Steps from the typed date or, if that cannot be read, from the picker's date: plus on
    // 02/28/2025 gives 03/01/2025.
    const core::Date day = (typedDate ? *typedDate : pickerDate(MovDate)).addDays(step);
    setPickerDate(MovDate, day);
    setTextOf(ManDate, typedDateText(day));
    return true;
}

bool TMovDealFrm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, so a plus or minus steps the date and is not typed into
    // it.
    if (watched == ManDate && event->type() == QEvent::KeyPress &&
        ManDateKeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return ui::Form::eventFilter(watched, event);
}

void TMovDealFrm::ManDateExit() {
    // After an unreadable date the person has already had a message, so the warnings are skipped.
    if (moveDate()) dateWarnings(true);
}

// Checks the deal, the date, the site and the game's plays in that order, and writes nothing until
// all have passed. Each refusal leaves the deal held, so the person can correct one field and
// press the button again.
void TMovDealFrm::DoMoveBtnClick() {
    if (!held_) {
        msg("WE NEED A SERIAL NUMBER FIRST!\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(SerialNum);
        return;
    }
    const auto date = moveDate();
    if (!date) return;
    const data::DealInfoRecord& deal = held_->record;
    // A move on the day the deal was received is allowed; only an earlier date is refused.
    if (*date < deal.DATE_SITE) {
        msg("THE MOVE DATE IS BEFORE THE RECEIVED DATE. PLEASE CHECK THIS OUT.\n\r\rCLICK 'OK' TO CONTINUE.");
        ExitBtn->setFocus();
        return;
    }
    const core::Date today = core::Date::today();
    if (*date > today &&
        msg("IS THE 'MOVED ON DATE' OF TODAY OK?", MsgKind::Confirmation, Buttons::YesNo, "Check the date") != Answer::Yes) {
        ExitBtn->setFocus();
        return;
    }
    // Done again here so that "7" is compared with the deal's site as "007", even if the field has
    // not been left since it was typed.
    SiteExit();
    const std::string to = textOf(Site);
    if (to == deal.SITE) {
        msg("'TO' SAME AS 'FROM' NOT ALLOWED.\n\r\rCLICK 'OK' TO CONTINUE.");
        setTextOf(Site, "000");
        return;
    }
    // Site "000" is the organization itself, so it is confirmed by a question and not looked up
    // among the sites.
    if (to == "000") {
        if (msg("BACK TO THE ORGANIZATION INVENTORY?  (Site '000')", MsgKind::Confirmation, Buttons::OkCancel) !=
            Answer::Ok) {
            backToField(Site);
            return;
        }
    } else if (!siteOnFile(dm_.SiteInfo, to)) {
        msg("SITE NUMBER NOT FOUND. PLEASE CHECK IT?\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(Site);
        return;
    }
    // The move record keeps the whole deal unsold at the site it left: that needs the game's plays.
    if (deal.SITE != "000" && !playsPerDeal_) {
        msg("THE GAME " + core::upperCase(deal.MANF_FORM) +
                " IS NOT ON FILE, SO ITS PLAYS PER DEAL\n\rFOR THE RECORD OF THE MOVE ARE NOT KNOWN. NOTHING IS "
                "MOVED.\n\rPLEASE ADD THE GAME FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
        return;
    }
    // The move record and the deal at its new site: one save, whole or not at all.
    const std::string what = "THE MOVE OF DEAL #" + core::trimmed(deal.SERIAL_NUM);
    // Kept apart from exceptions: false means moveDeal did not move the deal, while a failed save
    // goes to the catch block.
    bool moved = false;
    try {
        data::SaveUnit save(dm_, what);
        // The fallback 0 can be reached only for a deal leaving "000", as any other without a play
        // count was refused above.
        moved = moveDeal(dm_.DealInfo, *held_, to, *date, today, playsPerDeal_.value_or(0));
        save.commit();
    } catch (const std::exception& e) {
        // The deal stays held after a failed save, so the move can be tried again from the button.
        msg(data::notSavedText(what, e.what()), MsgKind::Error);
        DoMoveBtn->setFocus();
        return;
    }
    if (!moved) {
        // The held copy no longer serves for a move, so it is dropped and the deal has to be
        // looked up afresh.
        release();
        msg(kDealGone, MsgKind::Error);
        backToField(SerialNum);
        return;
    }
    // Dropped before the message, so a second press cannot record the same move twice.
    release();
    msg("THE MOVE HAS BEEN RECORDED.\n\r\rCLICK 'OK' TO CONTINUE.");
    SerialNum->clear();
    backToField(SerialNum);
}

void TMovDealFrm::ExitBtnClick() { setModalResult(mrCancel); }
