/*
 * Leads one deal through find, show and act. FindBtnClick or paging places the deal table,
 * DisplayDeal copies that record into held_ and shows the buttons its state allows, and the action
 * handlers work from held_ instead of from the table's current position. A return takes two
 * clicks: DoRtnBtnClick reveals the date, RecRtnBtnClick checks again and saves. A successful save
 * ends in reset, so the next action needs a new search.
 */
#include "inventory/ReturnDealFrm.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "core/Text.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealWindows.h"
#include "inventory/EditMovedFrm.h"
#include "inventory/EditRtnedFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_ReturnDealFrm.h"

using namespace inventory;
using namespace ui;

TReturnDealFrm::TReturnDealFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ReturnDealFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    SerialNum = form_->SerialNum;
    FindBtn = form_->FindBtn;
    UpBtn = form_->UpBtn;
    DnBtn = form_->DnBtn;
    DupNote = form_->DupNote;
    MfgForm = form_->MfgForm;
    GameName = form_->GameName;
    GameTypeBox = form_->GameTypeBox;
    AssignedLab = form_->AssignedLab;
    MovNote = form_->MovNote;
    Site = form_->Site;
    DistLic = form_->DistLic;
    Invoice = form_->Invoice;
    DateRecd = form_->DateRecd;
    RtnNote = form_->RtnNote;
    DateRtn = form_->DateRtn;
    DoRtnBtn = form_->DoRtnBtn;
    RecRtnBtn = form_->RecRtnBtn;
    CancelBtn = form_->CancelBtn;
    UnDoRtnBtn = form_->UnDoRtnBtn;
    OutBtn = form_->OutBtn;

    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DnBtn, &QPushButton::clicked, this, [this] { DnBtnClick(); });
    connect(DoRtnBtn, &QPushButton::clicked, this, [this] { DoRtnBtnClick(); });
    connect(RecRtnBtn, &QPushButton::clicked, this, [this] { RecRtnBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(UnDoRtnBtn, &QPushButton::clicked, this, [this] { UnDoRtnBtnClick(); });
    connect(OutBtn, &QPushButton::clicked, this, [this] { OutBtnClick(); });
    // Qt gives no calendar when the date box has no calendar popup, hence the test before
    // connecting.
    if (QCalendarWidget* calendar = DateRtn->calendarWidget())
        connect(calendar, &QCalendarWidget::clicked, this, [this] { DateRtnCloseUp(); });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    // Has to come last, since it works on the widget pointers filled in above.
    FormCreate();
}

TReturnDealFrm::~TReturnDealFrm() = default;

// Sets up what stays the same for the life of the window; what changes with each opening belongs
// in FormActivate.
void TReturnDealFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(SerialNum, 8, true);
    sizeToChars(SerialNum, 9);
    installDateStepKeys(DateRtn);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DnBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The boxes that show the deal take the focus by a click but are passed over by Tab, so the
    // keyboard goes between the serial number and the buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{MfgForm, GameName, GameTypeBox, Site, DistLic, Invoice, DateRecd})
        w->setFocusPolicy(Qt::ClickFocus);
    for (QPushButton* b : {FindBtn, UpBtn, DnBtn, DoRtnBtn, RecRtnBtn, CancelBtn, UnDoRtnBtn, OutBtn})
        installNextFieldKeys(b);
    // These are the same widgets that reset hides. A widget that is newly shown and hidden by
    // state belongs in both lists.
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, UpBtn, DnBtn, AssignedLab, MovNote, RtnNote, DateRtn,
                                                      DoRtnBtn, RecRtnBtn, CancelBtn, UnDoRtnBtn})
        keepPlace(w);
    fitTitle(this);
}

// Forgets the held deal and its plays together, because the plays are meaningful just for that
// deal. With the action buttons hidden as well, the window is back at the point where a serial
// number is awaited.
void TReturnDealFrm::reset() {
    held_.reset();
    playsPerDeal_.reset();
    for (QLineEdit* e : {SerialNum, MfgForm, GameName, GameTypeBox, Site, DistLic, Invoice, DateRecd}) e->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{DupNote, UpBtn, DnBtn, RtnNote, DateRtn, RecRtnBtn, CancelBtn,
                                                      MovNote, AssignedLab, DoRtnBtn, UnDoRtnBtn})
        showIf(w, false);
    SerialNum->setFocus();
}

// The game table is opened here because DisplayDeal looks up the deal's game in it for the name
// and the plays per deal.
void TReturnDealFrm::FormActivate() {
    useSerialOrder(dm_.DealInfo);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    reset();
}

void TReturnDealFrm::FormClose() {
    held_.reset();
    closeDealTables(dm_);
}

// Runs when the field gets the focus, so typing starts from a text without blanks around it.
void TReturnDealFrm::SerialNumEnter() { setTextOf(SerialNum, core::trimmed(textOf(SerialNum))); }

// Sorts the typed text into three cases: blank is refused, Top goes to the first deal in serial
// order, and the rest is looked up as a key. The field is rewritten with the key that was really
// searched for.
void TReturnDealFrm::FindBtnClick() {
    const SerialSearch search = readSerialSearch(textOf(SerialNum));
    if (search.kind == SerialSearchKind::Blank) {
        msg("Need a NON-BLANK Serial #. Please try again.");
        backToField(SerialNum);
        return;
    }
    setTextOf(SerialNum, search.key);
    dbf::Table& deals = dm_.DealInfo;
    useSerialOrder(deals);
    if (search.kind == SerialSearchKind::Top) {
        // With no deals on file there is nothing to show, and the paging buttons stay as they are.
        if (deals.isEmpty()) return;
        deals.first();
    } else if (!deals.findKey(search.key) || data::DEALINFO::SERIAL_NUM.get(deals) != search.key) {
        msg("Not found. Please try again?");
        backToField(SerialNum);
        return;
    }
    showIf(UpBtn, true);
    showIf(DnBtn, true);
    DisplayDeal();
}

// The up button is shown by a successful search and hidden by reset, so its visibility serves as
// the sign that there is a deal to page from. When pageDeal reports no move, the display is left
// alone.
void TReturnDealFrm::page(int step) {
    if (!UpBtn->isVisibleTo(this) || !pageDeal(dm_.DealInfo, step)) return;
    DisplayDeal();
}

void TReturnDealFrm::UpBtnClick() { page(-1); }
void TReturnDealFrm::DnBtnClick() { page(+1); }

// Every newly shown deal passes through here, from a search or from paging. The held copy is
// replaced and the plays are emptied before they are filled, so a deal whose game is not on file
// cannot inherit the plays of the deal shown before it.
void TReturnDealFrm::DisplayDeal() {
    const DealView v = viewCurrentDeal(dm_.DealInfo, dm_.GameInfo, "No Game Info.Found");
    held_ = holdCurrentDeal(dm_.DealInfo);
    playsPerDeal_.reset();
    if (v.game) playsPerDeal_ = v.game->PLAYS_DEAL;
    showDealLines({SerialNum, DupNote, MfgForm, GameName, GameTypeBox, Site, DistLic, Invoice, DateRecd}, v);
    // For a returned deal this is the date shown beside the returned note; for one being returned,
    // DoRtnBtnClick replaces it with today.
    setPickerDate(DateRtn, v.record.DATE_DEPOS);
    // All state-dependent widgets are hidden first, so each case below has to show just its own.
    for (QWidget* w : std::initializer_list<QWidget*>{MovNote, RtnNote, DateRtn, UnDoRtnBtn, RecRtnBtn, CancelBtn,
                                                      AssignedLab, DoRtnBtn})
        showIf(w, false);
    if (!v.state) return;  // a code outside the set: shown, with no action offered
    switch (*v.state) {
    case data::DealState::Move:
        showIf(MovNote, true);
        // The window is modal: the lines after it run once it is closed.
        if (reg_.EditMovedFrm) reg_.EditMovedFrm->ShowModal();
        break;
    case data::DealState::Returned:
        showIf(RtnNote, true);
        showIf(DateRtn, true);
        showIf(UnDoRtnBtn, true);
        // The undo button is made visible before this window opens, and gets the focus after it
        // closes.
        if (reg_.EditRtnedFrm) reg_.EditRtnedFrm->ShowModal();
        UnDoRtnBtn->setFocus();
        break;
    default:
        showIf(AssignedLab, true);
        showIf(DoRtnBtn, true);
        DoRtnBtn->setFocus();
        break;
    }
}

// First half of a return, which writes nothing. The check here uses the held copy to refuse a
// played deal early; RecRtnBtnClick repeats it on the record as it then stands.
void TReturnDealFrm::DoRtnBtnClick() {
    if (!held_) return;
    if (returnRefusal(held_->record) == ReturnRefusal::Played) {
        msg(kPlayedNotReturned, MsgKind::Warning);
        return;
    }
    setPickerDate(DateRtn, core::Date::today());
    showIf(RtnNote, true);
    showIf(DateRtn, true);
    showIf(RecRtnBtn, true);
    showIf(CancelBtn, true);
    showIf(DoRtnBtn, false);
    DateRtn->setFocus();
}

// A warning and no more: the chosen date stays and can still be recorded.
void TReturnDealFrm::DateRtnCloseUp() {
    if (held_ && pickerDate(DateRtn) < held_->record.DATE_SITE) msg("Returned before Received?");
}

// Takes back what DoRtnBtnClick showed. Nothing was saved at that point, so the deal stays held
// and the return can be started again.
void TReturnDealFrm::CancelBtnClick() {
    for (QWidget* w : std::initializer_list<QWidget*>{RtnNote, DateRtn, RecRtnBtn, CancelBtn}) showIf(w, false);
    showIf(DoRtnBtn, held_.has_value());
}

// The checks go from the cheapest to the one that needs the table: a held deal, known plays per
// deal, the deal still on file, and still unplayed. Each failure leaves before the save begins.
void TReturnDealFrm::RecRtnBtnClick() {
    if (!held_) {
        msg(kDealGone, MsgKind::Error);
        return;
    }
    // The whole deal goes back unsold: that needs the game's plays per deal.
    if (!playsPerDeal_) {
        msg("THE GAME " + core::upperCase(held_->record.MANF_FORM) +
                " IS NOT ON FILE, SO ITS PLAYS PER DEAL ARE NOT KNOWN.\n\rNOTHING IS RECORDED. PLEASE ADD THE GAME "
                "FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
        return;
    }
    // The table may have moved since the deal was shown. This search puts it on the held deal
    // again, which the read below depends on.
    if (!findHeldDeal(dm_.DealInfo, *held_)) {
        reset();
        msg(kDealGone, MsgKind::Error);
        return;
    }
    if (returnRefusal(data::DealInfoRecord::read(dm_.DealInfo)) != ReturnRefusal::None) {
        msg(kPlayedNotReturned, MsgKind::Warning);
        return;
    }
    // The deal's record and its index entries: one save, whole or not at all.
    const std::string what = "THE RETURN OF DEAL #" + core::trimmed(held_->record.SERIAL_NUM);
    // An empty text from saveWhole means success. On failure the window is not reset, so the deal
    // and the chosen date are still there for another try.
    if (const std::string failed = data::saveWhole(dm_, what, [&] {
            recordReturn(dm_.DealInfo, *held_, pickerDate(DateRtn), core::Date::today(), *playsPerDeal_);
        });
        !failed.empty()) {
        msg(failed, MsgKind::Error);
        return;
    }
    msg("The return has been RECORDED.");
    reset();
}

void TReturnDealFrm::UnDoRtnBtnClick() {
    if (!held_) {
        reset();
        msg(kDealGone, MsgKind::Error);
        return;
    }
    // The deal's record and its index entries: one save, whole or not at all.
    const std::string what = "THE UNDOING OF THE RETURN OF DEAL #" + core::trimmed(held_->record.SERIAL_NUM);
    // Set inside the save and read after it, because two things can go wrong: the save itself,
    // told by its text, or the deal not being there to undo, told by this flag.
    bool undone = false;
    if (const std::string failed = data::saveWhole(dm_, what, [&] { undone = undoReturn(dm_.DealInfo, *held_); });
        !failed.empty()) {
        msg(failed, MsgKind::Error);
        return;
    }
    // The save reported no failure but undoReturn did not do its work, so the deal shown is out of
    // date and is dropped.
    if (!undone) {
        reset();
        msg(kDealGone, MsgKind::Error);
        return;
    }
    msg("The RETURN has been UNDONE.");
    reset();
}

void TReturnDealFrm::OutBtnClick() { setModalResult(mrCancel); }
