/*
 * Shows the financial records of the CheckInfo table in a grid, lets the user narrow, search,
 * mark, edit and add them, and prints a listing from the highlighted record. Site, use line and
 * show-from date meet in applyView, which rebuilds the filter, seeks the date, refreshes the grid
 * and reports an empty result. Amount, text and EFT searches put their own test type in the shared
 * form data instead, and last until applyView runs again. The table's index, filter and position
 * are shared state, so a method that changes one must leave the grid in step through showCurrent.
 * FormActivate must run before the view is used, because it opens the table and resets the fields.
 */
#include "finance/ViewFinFrm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/CheckRegister.h"
#include "finance/EditFinFrm.h"
#include "finance/EntryFields.h"
#include "finance/FinBrowser.h"
#include "finance/UpChkRegFrm.h"
#include "finance/UseLine.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ViewFinFrm.h"

using namespace ui;
namespace CI = data::CHECKINF;

namespace {

constexpr int kPageRows = 13;
// Tool tip set on the grid by an amount or text search. Picking a show-from date or activating the
// form removes it.
constexpr const char* kGridHint = "use 'Show from date' for all records...";
// Placeholder that setMark writes into a blank pay-to. The same text is compared when the mark is
// cleared, so changing it would leave existing placeholders in the records.
constexpr const char* kOutstandingPayTo = "Outstanding";

std::string twoDecimals(core::Amount a) { return core::formatFixed(a, 2); }

}  // namespace

TViewFinFrm::TViewFinFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ViewFinFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    ShowFrom = form_->ShowFrom;
    UpBtn = form_->UpBtn;
    DownBtn = form_->DownBtn;
    ShowSite = form_->ShowSite;
    AllSites = form_->AllSites;
    OneSite = form_->OneSite;
    SiteNum = form_->SiteNum;
    SiteBtn = form_->SiteBtn;
    ShowUse = form_->ShowUse;
    AllUses = form_->AllUses;
    OneUse = form_->OneUse;
    UseNum = form_->UseNum;
    FindBy = form_->FindBy;
    FindPayTo = form_->FindPayTo;
    FindNote = form_->FindNote;
    FindAmount = form_->FindAmount;
    FindCheck = form_->FindCheck;
    TextBox = form_->TextBox;
    AmountBox = form_->AmountBox;
    CheckNum = form_->CheckNum;
    DBGrid = form_->DBGrid;
    EditBtn = form_->EditBtn;
    AddBtn = form_->AddBtn;
    AddStarBtn = form_->AddStarBtn;
    ClearStarBtn = form_->ClearStarBtn;
    EftBox = form_->EftBox;
    PrintChoice = form_->PrintChoice;
    PrintPage = form_->PrintPage;
    PrintMonth = form_->PrintMonth;
    PrintBtn = form_->PrintBtn;
    ExitBtn = form_->ExitBtn;

    connect(UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
    for (QRadioButton* b : {AllSites, OneSite}) connect(b, &QRadioButton::clicked, this, [this] { ShowSiteClick(); });
    for (QRadioButton* b : {AllUses, OneUse}) connect(b, &QRadioButton::clicked, this, [this] { ShowUseClick(); });
    for (QRadioButton* b : {FindPayTo, FindNote, FindAmount, FindCheck})
        connect(b, &QRadioButton::clicked, this, [this] { FindByClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(EftBox, &QCheckBox::clicked, this, [this] { EftBoxClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(AddBtn, &QPushButton::clicked, this, [this] { AddBtnClick(); });
    connect(AddStarBtn, &QPushButton::clicked, this, [this] { AddStarBtnClick(); });
    connect(ClearStarBtn, &QPushButton::clicked, this, [this] { ClearStarBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(DBGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGridCellClick(); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DBGridDblClick(); });
    // Queued, so ShowFromCloseUp runs from the event loop after the calendar has finished with the
    // click and the date control holds the new day.
    connect(ShowFrom->calendarWidget(), &QCalendarWidget::clicked, this, [this] { ShowFromCloseUp(); },
            Qt::QueuedConnection);
    // A day typed and left counts as chosen; leaving the control unchanged keeps the view as it is.
    onFieldExit(ShowFrom, [this] { if (pickerDate(ShowFrom) != mShowFrom) ShowFromCloseUp(); }, ExitBtn);
    onFieldEnter(SiteNum, [this] { SiteNumEnter(); });
    onFieldExit(SiteNum, [this] { SiteNumExit(); }, ExitBtn);
    onFieldEnter(UseNum, [this] { UseNumEnter(); });
    onFieldExit(UseNum, [this] { UseNumExit(); }, ExitBtn);
    onFieldEnter(CheckNum, [this] { CheckNumEnter(); });
    onFieldExit(CheckNum, [this] { CheckNumExit(); }, ExitBtn);
    onFieldEnter(AmountBox, [this] { AmountBoxEnter(); });
    onFieldExit(AmountBox, [this] { AmountBoxExit(); }, ExitBtn);
    onFieldEnter(TextBox, [this] { TextBoxEnter(); });
    onFieldExit(TextBox, [this] { TextBoxExit(); }, ExitBtn);
    // Runs last because it works on the widget pointers assigned above.
    FormCreate();
}

TViewFinFrm::~TViewFinFrm() = default;

void TViewFinFrm::FormCreate() {
    applyBoldRule(this);
    installDateStepKeys(ShowFrom);
    ShowFrom->setDateRange(QDate(1990, 1, 1), QDate(2100, 12, 31));
    setupEdit(SiteNum, 3, true);
    setupEdit(UseNum, 2, true);
    setupEdit(TextBox, 10);
    setupAmountEdit(AmountBox, 9);
    setupCountEdit(CheckNum, 6);
    // The numbers repeat those given to the setup calls above, so change both together.
    for (auto [edit, chars] : {std::pair{SiteNum, 3}, {UseNum, 2}, {TextBox, 10}, {AmountBox, 9}, {CheckNum, 6}})
        sizeToChars(edit, chars);
    ds_ = std::make_unique<ui::DataSource>(
        dm_.CheckInfo, std::vector<ui::ColumnInfo>{
                           gridColumn("CHK_DATE", "Date", "", Alignment::Center),
                           gridColumn("CHK_NUM", "Check", "", Alignment::Right),
                           gridColumn("CHK_SUB", " ", "", Alignment::Center),
                           gridColumn("ACCT_NUM", "Use", "", Alignment::Center),
                           gridColumn("SITE", "Site", "", Alignment::Center),
                           gridColumn("PAY_TO", "Pay-To/Description"),
                           gridColumn("CHK_AMT", "Amount", "####0.00", Alignment::Right),
                       });
    // Years of records: the grid reads the rows around the highlighted one, and more as it scrolls.
    ds_->setWindowed(true);
    DBGrid->setDataSource(ds_.get());
    keepPartWidths(DBGrid, {6, 11, 28, 16, 16, 3, 7}, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{UpBtn, DownBtn, SiteBtn, EditBtn, AddBtn, AddStarBtn,
                                                      ClearStarBtn, PrintBtn, ExitBtn, DBGrid})
        installNextFieldKeys(w);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteNum, UseNum, TextBox, AmountBox, CheckNum})
        installNextFieldKeys(w);
    fitTexts(ExitBtn, {"E&xit", "To &CheckBook"});
    // The grid and the date control would otherwise handle Page Up and Page Down themselves;
    // through the filter, eventFilter sees the keys first.
    DBGrid->installEventFilter(this);
    ShowFrom->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteNum, SiteBtn, UseNum, PrintChoice, PrintBtn}) keepPlace(w);
}

// isHidden reads the button's own hidden state, so the answer does not depend on whether the form
// itself is on screen, as isVisible would.
bool TViewFinFrm::printControlsShown() const { return !PrintBtn->isHidden(); }

void TViewFinFrm::showPrintControls(bool shown) {
    PrintChoice->setVisible(shown);
    PrintBtn->setVisible(shown);
}

bool TViewFinFrm::hasCurrent() const {
    return onRow(dm_.CheckInfo);
}

// ---- activation and closing ----

void TViewFinFrm::FormActivate() {
    // Zero means there is no check to go back to; only an open check register fills it in below.
    mPosNum = 0;
    showPrintControls(false);
    ExitBtn->setText("E&xit");
    // The flag works once: when set, the date restarts from today's browser start date and the
    // flag is cleared. Otherwise the date already in the picker is kept, which AddBtnClick relies
    // on.
    if (reg_.MainFrm && reg_.MainFrm->mFromMain) {
        setPickerDate(ShowFrom, finance::browserStartDate(core::Date::today()));
        reg_.MainFrm->mFromMain = false;
    }
    takeShowFrom();
    dbf::Table& t = dm_.CheckInfo;
    // The table may come from another window with its own filter and index, so it is closed and
    // reopened in date order before anything is positioned.
    t.setFiltered(false);
    t.close();
    t.setIndexName(CI::CHK_DATE.name);
    dm_.SafeOpenTable(t);
    // Hidden quietly, since a plain hide could move the focus and start SiteNumExit or UseNumExit
    // in the middle of the reset.
    for (QWidget* w : std::initializer_list<QWidget*>{SiteNum, UseNum, SiteBtn}) showQuietly(w, false);
    setTextOf(SiteNum, "000");
    UseNum->clear();
    // setChecked does not emit clicked, so none of the radio button handlers run here; the find
    // fields and the filter are therefore brought up to date by direct calls below.
    AllSites->setChecked(true);
    AllUses->setChecked(true);
    EftBox->setChecked(false);
    DBGrid->setToolTip(QString());
    FindCheck->setChecked(true);
    CheckNum->clear();
    TextBox->clear();
    AmountBox->clear();
    showFindField();
    setViewFilter();

    TUpChkRegFrm* reg = reg_.UpChkRegFrm;
    const bool fromRegister = reg && reg->isVisible();
    if (fromRegister) {
        setPickerDate(ShowFrom, reg->mTheDate);
        takeShowFrom();
        mPosNum = reg->mCHKNUM;
        // The number also goes into the field because searchCheckNumber, the fallback of
        // PositionOnRecord, reads it from there.
        setTextOf(CheckNum, std::to_string(mPosNum));
        ExitBtn->setText("To &CheckBook");
    }
    // The whole table, at the show-from date.
    t.setFiltered(false);
    goToShowFrom();
    showCurrent(true);
    // A register row without a check number cannot be looked up this way, so the view just stays
    // at the register's date.
    if (mPosNum != 0 && fromRegister) {
        PositionOnRecord(mPosNum, reg->mAmount, reg->mTheDate);
    } else {
        DownBtn->setFocus();
    }
}

void TViewFinFrm::FormClose() {
    dbf::Table& t = dm_.CheckInfo;
    // Leaves the table closed, unfiltered and set to date order for whichever window opens it
    // next.
    t.setFiltered(false);
    t.close();
    t.setIndexName(CI::CHK_DATE.name);
    // Emptied first: hiding a field that has the focus runs no exit check, and none is wanted.
    for (QLineEdit* e : {CheckNum, AmountBox, TextBox}) e->clear();
}

// ---- the view ----

void TViewFinFrm::takeShowFrom() { mShowFrom = pickerDate(ShowFrom); }

// Rebuilds the filter from the site and use choices alone, which drops an amount, text or EFT
// search. The filter is off while the criteria change and comes on once they are all in place.
void TViewFinFrm::setViewFilter() {
    dbf::Table& t = dm_.CheckInfo;
    t.setFiltered(false);
    const bool oneSite = OneSite->isChecked();
    // The use line counts only while One Use is chosen; otherwise an empty code is passed,
    // whatever the field still holds.
    const std::string code = OneUse->isChecked() ? textOf(UseNum) : std::string();
    dm_.mSITE = textOf(SiteNum);
    dm_.mACCTNUM = code;
    dm_.mTestType = finance::browserFilterMode(oneSite, code);
    if (!t.active()) {
        t.setIndexName(CI::CHK_DATE.name);
        dm_.SafeOpenTable(t);
    }
    t.setIndexName(CI::CHK_DATE.name);
    // With nothing to narrow by, the table stays unfiltered.
    t.setFiltered(dm_.mTestType != finance::kAllRecords);
}

// The key is a date, so the date index must be current before the search; searchCheckNumber, for
// one, switches to the check number index.
void TViewFinFrm::goToShowFrom() {
    dbf::Table& t = dm_.CheckInfo;
    t.setIndexName(CI::CHK_DATE.name);
    t.findNearest(mShowFrom);
}

// Pass true when the set of rows or their contents may have changed. False is enough when only the
// table's position moved, and spares rereading the rows.
void TViewFinFrm::showCurrent(bool reread) {
    if (reread) ds_->refresh();
    DBGrid->syncToTable();
}

void TViewFinFrm::applyView() {
    setViewFilter();
    goToShowFrom();
    normalCursor();
    // Taken right after the search, before the grid is refreshed, so that it describes the search.
    // End of table counts as nothing even when the filter holds records elsewhere.
    const bool nothing = dm_.CheckInfo.eof() || dm_.CheckInfo.isEmpty();
    showCurrent(true);
    if (!nothing) return;
    // With both a use line and a site chosen, only the use line message appears. With neither, an
    // empty view stays silent.
    if (OneUse->isChecked() && !textOf(UseNum).empty()) {
        msg(finance::kMsgNoUseLineRecords);
    } else if (OneSite->isChecked()) {
        msg(finance::kMsgNoSiteRecords);
    }
}

// Choosing one site only opens the input; the view changes once SiteNumExit or SiteBtnClick has a
// number. Choosing all sites takes effect at once.
void TViewFinFrm::ShowSiteClick() {
    if (OneSite->isChecked()) {
        setTextOf(SiteNum, "000");
        SiteNum->show();
        SiteBtn->show();
        SiteBtn->setFocus();
        return;
    }
    setTextOf(SiteNum, "000");
    showQuietly(SiteNum, false);
    SiteBtn->hide();
    // The print controls stay while a use line still narrows the view; ShowUseClick applies the
    // same rule the other way round.
    if (AllUses->isChecked()) showPrintControls(false);
    applyView();
}

void TViewFinFrm::SiteNumEnter() { SiteNum->clear(); }

// Leaving the field completes the typed number and applies it. Hiding the field also moves the
// focus, and the hiding_ test keeps that from counting as an entry.
void TViewFinFrm::SiteNumExit() {
    if (hiding_) return;
    setTextOf(SiteNum, finance::completedSite(textOf(SiteNum)));
    showPrintControls(true);
    applyView();
}

void TViewFinFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite.clear();
        // Cancelling, or confirming without a site, keeps the number already in the field.
        if (picker->ShowModal() == ui::mrOk && !picker->mTheSite.empty()) {
            setTextOf(SiteNum, picker->mTheSite);
            showPrintControls(true);
        }
    }
    // "000" stands for no site chosen. Example: One Site is clicked, the field becomes "000", the
    // picker is cancelled; the choice then falls back to All Sites and the input is hidden again.
    if (textOf(SiteNum) == "000") {
        AllSites->setChecked(true);
        showQuietly(SiteNum, false);
        SiteBtn->hide();
    }
    applyView();
}

void TViewFinFrm::ShowUseClick() {
    if (OneUse->isChecked()) {
        if (textOf(UseNum) == "00") UseNum->clear();
        UseNum->show();
        UseNum->setFocus();
        return;
    }
    UseNum->clear();
    showQuietly(UseNum, false);
    if (AllSites->isChecked()) showPrintControls(false);
    applyView();
}

void TViewFinFrm::UseNumEnter() { UseNum->clear(); }

void TViewFinFrm::UseNumExit() {
    if (hiding_) return;
    const std::string code = finance::normalizedUseLine(textOf(UseNum));
    // UseNumEnter clears the field, so passing through without typing ends here and leaves the
    // view as it was.
    if (code.empty()) return;
    setTextOf(UseNum, code);
    showPrintControls(true);
    applyView();
}

// The EFT test type takes the place of the site and use filter instead of adding to it. Clearing
// the box goes through applyView, which builds that filter again from the controls.
void TViewFinFrm::EftBoxClick() {
    dbf::Table& t = dm_.CheckInfo;
    if (EftBox->isChecked()) {
        t.setFiltered(false);
        dm_.mTestType = finance::kEftItems;
        t.setFiltered(true);
        showPrintControls(true);
        goToShowFrom();
        showCurrent(true);
    } else {
        t.setFiltered(false);
        showPrintControls(false);
        applyView();
    }
    DownBtn->setFocus();
}

void TViewFinFrm::showFindField() {
    // Pay-to and note searches share one text box; TextBoxExit looks at FindNote to tell them
    // apart.
    showQuietly(TextBox, FindPayTo->isChecked() || FindNote->isChecked());
    showQuietly(AmountBox, FindAmount->isChecked());
    showQuietly(CheckNum, FindCheck->isChecked());
}

void TViewFinFrm::showQuietly(QWidget* field, bool shown) {
    // Hiding the field that has the focus moves the focus on; that is no person leaving it.
    const bool was = hiding_;
    hiding_ = true;
    field->setVisible(shown);
    // Put back to its earlier value, not to false, so a call made inside another does not end the
    // outer guard early.
    hiding_ = was;
}

void TViewFinFrm::FindByClick() {
    showFindField();
    if (FindAmount->isChecked()) {
        AmountBox->setFocus();
    } else if (FindCheck->isChecked()) {
        CheckNum->setFocus();
    } else {
        TextBox->setFocus();
    }
    // Changing the kind of search ends an earlier amount or text search and returns to the site
    // and use view.
    applyView();
}

// applyView replaces the test type of an amount or text search, so picking a date brings the other
// records back; the grid hint pointing here is removed with it.
void TViewFinFrm::ShowFromCloseUp() {
    DBGrid->setToolTip(QString());
    takeShowFrom();
    applyView();
}

// The clicked row's date becomes the show-from date, so the next applyView starts at that day and
// not at the old one.
void TViewFinFrm::DBGridCellClick() {
    if (!hasCurrent()) return;
    setPickerDate(ShowFrom, CI::CHK_DATE.get(dm_.CheckInfo));
    takeShowFrom();
}

void TViewFinFrm::DBGridDblClick() { EditBtnClick(); }

void TViewFinFrm::page(int rows) {
    dbf::Table& t = dm_.CheckInfo;
    if (!t.active() || t.isEmpty()) return;
    t.moveBy(rows);
    // Running into either end leaves the date as it was; otherwise it follows the row reached.
    // Only the position changed, so the rows are not read again.
    if (!t.eof() && !t.bof()) setPickerDate(ShowFrom, CI::CHK_DATE.get(t));
    takeShowFrom();
    showCurrent(false);
}

void TViewFinFrm::UpBtnClick() { page(-kPageRows); }
void TViewFinFrm::DownBtnClick() { page(kPageRows); }

// Shared by keyPressEvent and eventFilter. A true result means the key was used and must go no
// further.
bool TViewFinFrm::pageKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        DownBtnClick();
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        UpBtnClick();
        return true;
    }
    return false;
}

void TViewFinFrm::keyPressEvent(QKeyEvent* event) {
    if (!pageKey(event)) ui::Form::keyPressEvent(event);
}

bool TViewFinFrm::eventFilter(QObject* watched, QEvent* event) {
    // The grid and the date control have page keys of their own; here they page the view.
    if (event->type() == QEvent::KeyPress && pageKey(static_cast<QKeyEvent*>(event))) return true;
    return ui::Form::eventFilter(watched, event);
}

void TViewFinFrm::mouseDoubleClickEvent(QMouseEvent* event) {
    FormDblClick();
    ui::Form::mouseDoubleClickEvent(event);
}

// Brings up the print controls without a site, use line or search having been chosen.
void TViewFinFrm::FormDblClick() { showPrintControls(true); }

// ---- finding ----

void TViewFinFrm::CheckNumEnter() {
    showPrintControls(false);
    CheckNum->clear();
}

void TViewFinFrm::CheckNumExit() {
    if (hiding_) return;
    if (core::trimmed(textOf(CheckNum)).empty()) return;
    searchCheckNumber();
}

// Works in two passes. The check number index first gives a date for the number, under whatever
// filter is on; applyView then returns to the site and use filter in date order, and locate looks
// for the number there. The second pass may land on a different date, so the picker is set again.
void TViewFinFrm::searchCheckNumber() {
    const std::string text = textOf(CheckNum);
    const std::optional<std::int64_t> number = finance::browserCheckNumber(text);
    if (!number) {
        msg(finance::notANumberMessage("CHECK NUMBER", core::trimmed(text)), ui::MsgKind::Error);
        backToField(CheckNum);
        return;
    }
    // Zero is no check number to look for, so the view stays unchanged.
    if (*number == 0) return;
    dbf::Table& t = dm_.CheckInfo;
    t.setIndexName(CI::CHK_NUM.name);
    const bool found = t.findKey(static_cast<double>(*number));
    if (found) {
        setPickerDate(ShowFrom, CI::CHK_DATE.get(t));
        takeShowFrom();
    }
    applyView();
    if (!found) {
        msg(finance::kMsgCheckNotFound);
        return;
    }
    // The first record in date order with that number.
    if (t.locate(CI::CHK_NUM.name, std::to_string(*number))) {
        setPickerDate(ShowFrom, CI::CHK_DATE.get(t));
        takeShowFrom();
    }
    showCurrent(false);
}

void TViewFinFrm::AmountBoxEnter() {
    showPrintControls(false);
    AmountBox->clear();
}

void TViewFinFrm::AmountBoxExit() {
    if (hiding_) return;
    const std::string text = core::trimmed(textOf(AmountBox));
    // An emptied field ends the search and restores the site and use view.
    if (text.empty()) {
        applyView();
        return;
    }
    const std::optional<core::Amount> amount = finance::readTypedAmount(text);
    if (!amount) {
        msg(finance::notANumberMessage("AMOUNT", text), ui::MsgKind::Error);
        backToField(AmountBox);
        return;
    }
    // The amount is shown the way it was read, with two decimals: 12.5 becomes 12.50.
    setTextOf(AmountBox, twoDecimals(*amount));
    dbf::Table& t = dm_.CheckInfo;
    // The filter goes off, takes the new amount and test type, and comes on again, so it never
    // runs with a new type and an old amount.
    t.setFiltered(false);
    dm_.mAMTNUM = *amount;
    dm_.mTestType = finance::kByAmount;
    t.setFiltered(true);
    goToShowFrom();
    DBGrid->setToolTip(QString::fromUtf8(kGridHint));
    if (t.eof() || t.isEmpty()) {
        // The empty grid is shown behind the message; applyView then puts the ordinary view back.
        showCurrent(true);
        msg(finance::kMsgNoAmount);
        applyView();
        return;
    }
    showCurrent(true);
}

void TViewFinFrm::TextBoxEnter() { TextBox->clear(); }

void TViewFinFrm::TextBoxExit() {
    if (hiding_) return;
    const std::string text = core::trimmed(textOf(TextBox));
    if (text.empty()) {
        applyView();
        return;
    }
    const bool note = FindNote->isChecked();
    dbf::Table& t = dm_.CheckInfo;
    t.setFiltered(false);
    dm_.mPAYNUM = text;
    dm_.mTestType = note ? finance::kByNote : finance::kByPayTo;
    t.setFiltered(true);
    goToShowFrom();
    DBGrid->setToolTip(QString::fromUtf8(kGridHint));
    // Only an empty result counts as not found here, whereas the amount search also takes end of
    // table as a miss.
    if (t.isEmpty()) {
        showPrintControls(false);
        showCurrent(true);
        msg(note ? finance::kMsgNoNote : finance::kMsgNoPayTo);
        applyView();
        return;
    }
    showPrintControls(true);
    showCurrent(true);
}

// Finds the register's row by walking the records of vDate in date order and comparing number and
// amount, since a number alone may occur more than once. If no row of that day matches, the number
// in the CheckNum field is searched for instead.
void TViewFinFrm::PositionOnRecord(std::int64_t vNum, core::Amount vAmt, core::Date vDate) {
    applyView();
    dbf::Table& t = dm_.CheckInfo;
    t.setIndexName(CI::CHK_DATE.name);
    t.findNearest(vDate);
    for (; !t.eof() && CI::CHK_DATE.get(t) == vDate; t.next()) {
        if (finance::isRegisterRow(data::CheckInfoRecord::read(t), vNum, vAmt)) {
            showCurrent(false);
            return;
        }
    }
    searchCheckNumber();
}

// ---- editing and adding ----

void TViewFinFrm::EditBtnClick() {
    TEditFinFrm* entry = reg_.EditFinFrm;
    if (!entry || !hasCurrent()) return;
    dbf::Table& t = dm_.CheckInfo;
    const core::Date date = CI::CHK_DATE.get(t);
    // Dates before 2 January 2000 are not carried into the picker: 1 January 2000 gives today, 2
    // January stays. The entry window still gets the record's real date. After a deletion the view
    // restarts from this picker date.
    setPickerDate(ShowFrom, date < core::Date::fromYmd(2000, 1, 2) ? core::Date::today() : date);
    takeShowFrom();
    entry->mDate = date;
    entry->mCheck = static_cast<std::int32_t>(CI::CHK_NUM.get(t));
    entry->mRecNo = t.bookmark();
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
    entry->ShowModal();
    // The bookmark's record is gone, so the table is reopened and positioned by date instead.
    if (entry->mDeleted) {
        t.setFiltered(false);
        t.close();
        t.setIndexName(CI::CHK_DATE.name);
        dm_.SafeOpenTable(t);
        applyView();
        return;
    }
    setPickerDate(ShowFrom, pickerDate(entry->ChkDate));
    takeShowFrom();
    // Back to the record the entry window showed last, when the view still holds it.
    applyView();
    // The record may have been filtered out or moved by the edit; a negative result from
    // showRecord leaves the view at the show-from date.
    if (t.bookmarkValid(entry->mRecNo) && ds_->showRecord(entry->mRecNo) >= 0) showCurrent(false);
    DownBtn->setFocus();
}

void TViewFinFrm::AddBtnClick() {
    TEditFinFrm* entry = reg_.EditFinFrm;
    if (!entry) return;
    // The entry window appends in its own order; the view is set again afterwards.
    dbf::Table& t = dm_.CheckInfo;
    t.setFiltered(false);
    t.close();
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = true;
    entry->mDate = pickerDate(ShowFrom);
    entry->ShowModal();
    // Must be cleared before FormActivate, which would otherwise replace the date of the new entry
    // with the browser's start date.
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
    setPickerDate(ShowFrom, pickerDate(entry->ChkDate));
    // Reopens the table closed above and resets site, use line and search fields.
    FormActivate();
}

// ---- outstanding marks ----

void TViewFinFrm::setMark(bool outstanding) {
    if (!hasCurrent()) return;
    dbf::Table& t = dm_.CheckInfo;
    // Refreshing the data source may lose the place, so the marked record is found again by its
    // bookmark.
    const dbf::Table::Bookmark here = t.bookmark();
    {
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        // CHK_SUB holds a single mark: setting or clearing the star also replaces a "#", which the
        // listing prints as e-File.
        CI::CHK_SUB.set(t, outstanding ? "*" : "");
        const std::string payTo = CI::PAY_TO.get(t);
        // A blank pay-to becomes "Outstanding" and goes back to blank when the mark is cleared. A
        // real payee is left alone both ways.
        if (outstanding && core::trimmed(payTo).empty()) CI::PAY_TO.set(t, kOutstandingPayTo);
        if (!outstanding && payTo == kOutstandingPayTo) CI::PAY_TO.set(t, "");
        edit.post();
    }
    ds_->refresh();
    ds_->showRecord(here);
    showCurrent(false);
}

void TViewFinFrm::AddStarBtnClick() { setMark(true); }
void TViewFinFrm::ClearStarBtnClick() { setMark(false); }

void TViewFinFrm::ExitBtnClick() { setModalResult(mrCancel); }

// ---- the listing ----

void TViewFinFrm::listingHeading(app::ReportPageFrame& f) {
    // PrintBtnClick sets the counter to zero, so the first heading prints Page 1.
    ++mPage;
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(80, "Financial Records");
    f.lines(1);
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    f.text(0, "Dudarore Vadadod and Reports for " + lic);
    const std::string code = textOf(UseNum);
    f.titleRight(79, "Use/Line  (" + (code.empty() ? std::string("All") : code) + ")");
    f.lines(2);
    f.text(3, "Date");
    f.text(11, "Check#");
    f.text(19, "Site");
    f.text(24, "Acct");
    f.text(32, "Check");
    f.text(41, "Deposit");
    f.text(49, "Pay-To/Remark");
    f.textAt(74 * f.C(), "Page " + std::to_string(mPage));
    f.lines(1);
    f.rule(0, 81);
    // Blank cells over the rule break it into the columns' segments.
    const int ruleY = f.y();
    // Moves back up so the blanks fall on the rule just drawn; afterwards the position is set half
    // a line lower for the first record.
    f.setY(ruleY - 4);
    for (int cell : {10, 18, 22}) f.text(cell, "  ");
    for (int cell : {23, 28, 38, 48}) f.textAt(f.x(cell) - 3, "  ");
    f.setY(ruleY - 4 + f.L() / 2);
}

// Prints one record on two lines, the comment on the second, and adds it to the running totals. A
// record that belongs to neither side prints nothing and adds nothing.
void TViewFinFrm::listingLine(app::ReportPageFrame& f) {
    const data::CheckInfoRecord r = data::CheckInfoRecord::read(dm_.CheckInfo);
    const finance::RegisterSide side = finance::registerSide(finance::RegisterList::Listing, r.ACCT_NUM, r.SITE, r.CHK_AMT);
    if (side == finance::RegisterSide::None) return;
    const bool check = side == finance::RegisterSide::Check;
    const bool outstanding = r.CHK_SUB == "*";
    const int y = f.y();
    f.text(1, r.CHK_DATE.toString());
    if (r.CHK_NUM != 0) {
        const std::string number = std::to_string(r.CHK_NUM);
        f.textRight(16, number);
        if (outstanding) f.text(16, " *");
    } else if (outstanding) {
        f.text(16, "*");
    }
    if (r.CHK_SUB == "#") {
        // The check number ends at column 16 and e-File starts at 12, so on a numbered check the
        // text drops to the second line. The position is then put back for the rest of the first
        // line.
        if (check && r.CHK_NUM != 0) {
            f.setY(y + f.L());
            f.text(12, "e-File");
            f.setY(y);
        } else {
            f.text(12, "e-File");
        }
    }
    f.text(19, r.SITE);
    f.text(25, r.ACCT_NUM);
    // The column tells checks from deposits, so the sign is dropped. totalsAt uses the same
    // columns, 38 and 47, and must move with them.
    f.textRight(check ? 38 : 47, twoDecimals(r.CHK_AMT.abs()));
    f.text(49, r.PAY_TO);
    f.setY(y + f.L());
    f.text(51, r.COMMENT);
    f.setY(y + 2 * f.L());
    finance::ListingTotals totals{mChecks, mDeposits};
    totals.add(r.ACCT_NUM, side, r.CHK_AMT);
    mChecks = totals.checks;
    mDeposits = totals.deposits;
}

void TViewFinFrm::PrintBtnClick() {
    dbf::Table& t = dm_.CheckInfo;
    // The listing starts at the highlighted record, so there must be one.
    if (!hasCurrent()) return;
    const dbf::Table::Bookmark start = t.bookmark();
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 8;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    const bool byMonth = PrintMonth->isChecked();
    app::ReportPageFrame::run(reg_, layout, [&](app::ReportPageFrame& f) {
        // Reset inside the callback, so each run of it starts with page one and zero totals.
        mPage = 0;
        mLineCount = 0;
        mChecks = mDeposits = core::Amount();
        const auto totalsAt = [&] {
            if (!mChecks.isZero()) f.textRight(38, twoDecimals(mChecks));
            if (!mDeposits.isZero()) f.textRight(47, twoDecimals(mDeposits));
        };
        listingHeading(f);
        t.gotoBookmark(start);
        // Example: a start on 17 March gives 1 March, then 1 April. The month listing runs from
        // the highlighted record and stops at the first one dated 1 April or later.
        const core::Date monthAfter = CI::CHK_DATE.get(t).firstOfMonth().addMonths(1);
        for (; !t.eof(); t.next()) {
            if (byMonth && !(CI::CHK_DATE.get(t) < monthAfter)) break;
            if (mLineCount == finance::kListingPageRecords) {
                // A page listing ends when the page is full. A month listing prints totals and
                // goes on to a new page; the sums are not reset, so each sub-total covers
                // everything printed so far.
                if (!byMonth) break;
                f.lines(2);
                totalsAt();
                f.text(20, "Sub-Total(s)");
                f.newPage();
                listingHeading(f);
                mLineCount = 0;
            }
            listingLine(f);
            ++mLineCount;
        }
        f.lines(2);
        const std::string code = textOf(UseNum);
        if (code == "9X" || code == "6X") f.text(10, "Gross & Net");
        totalsAt();
        // Signature lines are printed only while the EFT box is checked.
        if (EftBox->isChecked()) {
            f.lines(2);
            f.text(0, "Reviewed By:");
            f.lines(1);
            f.text(12, "_____________________________");
            f.text(42, "_____________________________");
        }
    });
    // Printing walked the table forward, so the highlighted record is made current again.
    if (t.active() && t.bookmarkValid(start)) t.gotoBookmark(start);
    showCurrent(false);
}
