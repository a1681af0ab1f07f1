/*
 * Collects one of three kinds of search, passes its parameters to the data module and filters
 * DEALINFO by them, then opens the browser on the result. The radio choice decides which inputs
 * are usable, and the three search buttons all end in search(), which differs only by filter mode,
 * parameters and whether the browser shows the cost. The parameters live in the shared data
 * module, so they must be in place before the filter is switched on. Closing the window removes
 * the filter and closes the table.
 */
#include "inventory/FindMovedFrm.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/FindMov2Frm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_FindMovedFrm.h"

using namespace ui;

TFindMovedFrm::TFindMovedFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::FindMovedFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DealCost = form_->DealCost;
    ByCostBtn = form_->ByCostBtn;
    DatePicker = form_->DatePicker;
    EndPicker = form_->EndPicker;
    ByDateBtn = form_->ByDateBtn;
    FindTypeBox = form_->FindTypeBox;
    TypeMoved = form_->TypeMoved;
    TypeAny = form_->TypeAny;
    TypeForm = form_->TypeForm;
    TheForm = form_->TheForm;
    ByFormBtn = form_->ByFormBtn;
    FoundLab = form_->FoundLab;
    CancelBtn = form_->CancelBtn;
    // The button ids are the FindType values, so the checked id is the search kind itself.
    types_ = new QButtonGroup(this);
    types_->addButton(TypeMoved, MovedOrReturned);
    types_->addButton(TypeAny, AnyGameType);
    types_->addButton(TypeForm, MfgForm);

    // idClicked fires for user clicks only, not for setChecked, which is why setFindType and
    // FormActivate call FindTypeBoxClick themselves.
    connect(types_, &QButtonGroup::idClicked, this, [this] { FindTypeBoxClick(); });
    connect(ByCostBtn, &QPushButton::clicked, this, [this] { ByCostBtnClick(); });
    connect(ByDateBtn, &QPushButton::clicked, this, [this] { ByDateBtnClick(); });
    connect(ByFormBtn, &QPushButton::clicked, this, [this] { ByFormBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Qt returns a calendar only when the date edit has its calendar popup enabled.
    if (QCalendarWidget* calendar = DatePicker->calendarWidget())
        connect(calendar, &QCalendarWidget::clicked, this, [this] { DatePickerCloseUp(); });
    onFieldEnter(DealCost, [this] { DealCostEnter(); });
    onFieldExit(DealCost, [this] { DealCostExit(); }, CancelBtn);
    onFieldExit(TheForm, [this] { TheFormExit(); }, CancelBtn);
    FormCreate();
}

TFindMovedFrm::~TFindMovedFrm() = default;

void TFindMovedFrm::FormCreate() {
    applyBoldRule(this);
    sizeToChars(DealCost, 10);
    setupEdit(TheForm, 0, true);
    for (QDateEdit* d : {DatePicker, EndPicker}) installDateStepKeys(d);
    for (QPushButton* b : {ByCostBtn, ByDateBtn, ByFormBtn, CancelBtn}) installNextFieldKeys(b);
    fitTexts(FoundLab, {"None Found"});
    for (QWidget* w : std::initializer_list<QWidget*>{TheForm, ByFormBtn}) keepPlace(w);
    fitTitle(this);
}

// checkedId is -1 when no button is checked; that is read as MovedOrReturned.
int TFindMovedFrm::findType() const { return std::max(types_->checkedId(), 0); }

void TFindMovedFrm::setFindType(int type) {
    if (QAbstractButton* b = types_->button(type)) b->setChecked(true);
    FindTypeBoxClick();
}

void TFindMovedFrm::FormActivate() {
    setTextOf(DealCost, "0.00");
    mDealCost = core::Amount();
    TypeMoved->setChecked(true);
    FoundLab->clear();
    const core::Date today = core::Date::today();
    // The range starts a day either side of today: on the 10th it runs from the 9th to the 11th.
    setPickerDate(DatePicker, today.addDays(-1));
    setPickerDate(EndPicker, today.addDays(1));
    showIf(TheForm, false);
    showIf(ByFormBtn, false);
    FindTypeBoxClick();
}

void TFindMovedFrm::FormClose() {
    // A half-made edit is dropped first, while the table is still open and on its row.
    data::dropPendingEdit(dm_.DealInfo);
    dm_.DealInfo.setFiltered(false);
    dm_.DealInfo.close();
}

void TFindMovedFrm::FindTypeBoxClick() {
    const int type = findType();
    const bool moved = type == MovedOrReturned, byForm = type == MfgForm;
    // Enabling comes before the focus calls below, because a disabled widget cannot take the
    // focus. Dates serve only the moved or returned search, while the cost serves both kinds
    // except the search by game.
    for (QWidget* w : std::initializer_list<QWidget*>{DatePicker, EndPicker, ByDateBtn}) w->setEnabled(moved);
    for (QWidget* w : std::initializer_list<QWidget*>{DealCost, ByCostBtn}) w->setEnabled(!byForm);
    showIf(TheForm, byForm);
    showIf(ByFormBtn, byForm);
    FoundLab->clear();
    if (moved) ByDateBtn->setFocus();
    if (type == AnyGameType) ByCostBtn->setFocus();
    if (byForm) {
        // The cost box is disabled for this kind, so its old amount is cleared along with the last
        // game searched.
        setTextOf(DealCost, "0.00");
        mDealCost = core::Amount();
        TheForm->clear();
        formSearched_.clear();
        TheForm->setFocus();
    }
}

void TFindMovedFrm::DealCostEnter() {
    DealCost->clear();
    FoundLab->clear();
}

// A blank box counts as 0.00. Text that does not parse leaves mDealCost at its previous value, and
// the false result lets ByCostBtnClick stop. A good amount is written back with two decimals, so
// "5" becomes "5.00".
bool TFindMovedFrm::DealCostExit() {
    std::string text = core::trimmed(textOf(DealCost));
    if (text.empty()) text = "0.00";
    core::Amount cost;
    if (!core::Amount::parse(text, cost)) {
        msg("'" + text + "' IS NOT A COST. PLEASE TRY AGAIN.\n\r\rCLICK 'OK' TO CONTINUE.", MsgKind::Error);
        backToField(DealCost);
        return false;
    }
    mDealCost = cost;
    setTextOf(DealCost, core::formatFixed(cost, 2));
    ByCostBtn->setFocus();
    return true;
}

// Picking a start date turns the user towards a date search, so the cost is reset and the focus
// goes to the date button.
void TFindMovedFrm::DatePickerCloseUp() {
    setTextOf(DealCost, "0.00");
    mDealCost = core::Amount();
    FoundLab->clear();
    ByDateBtn->setFocus();
}

void TFindMovedFrm::TheFormExit() {
    formSearched_ = core::trimmed(textOf(TheForm));
    ByFormBtn->setFocus();
}

// The order matters: setParameters and mTestType feed the filter, so they are set before it is
// switched on, and the cursor is rewound afterwards to land on the first matching row. mShowCost
// is set before the browser opens because the browser reads it on activation. ShowModal returns
// only when the browser has closed, so callers can reset their inputs after this call.
void TFindMovedFrm::search(int mode, bool byCost, const std::function<void()>& setParameters) {
    dbf::Table& deals = dm_.DealInfo;
    inventory::useSerialOrder(deals);
    deals.first();
    mShowCost = byCost;
    setParameters();
    dm_.mTestType = mode;
    deals.setFiltered(true);
    deals.first();
    if (deals.isEmpty()) {
        FoundLab->setText("None Found");
    } else if (reg_.FindMov2Frm) {
        reg_.FindMov2Frm->ShowModal();
    }
    CancelBtn->setFocus();
}

void TFindMovedFrm::ByCostBtnClick() {
    // A cost refused is mended first: searching would find the deals of the cost read before.
    if (!DealCostExit()) return;
    // The game type separates the two cost searches; the search by game never gets here from the
    // button, which is disabled for it.
    const int gameType = findType() == MovedOrReturned ? 3 : 0;
    search(13, true, [&] {
        dm_.mGameCost = mDealCost;
        dm_.mGameType = gameType;
    });
    const core::Date today = core::Date::today();
    setPickerDate(DatePicker, today);
    setPickerDate(EndPicker, today);
}

void TFindMovedFrm::ByDateBtnClick() {
    // The pickers are read inside search(), so the dates are those standing when the button is
    // pressed.
    search(14, false, [&] {
        dm_.mFromDate = pickerDate(DatePicker);
        dm_.mToDate = pickerDate(EndPicker);
    });
}

void TFindMovedFrm::ByFormBtnClick() {
    // Refreshes formSearched_ from the box, so the search uses the text now shown even if the exit
    // handler has not run.
    TheFormExit();
    search(12, false, [&] { dm_.mFORM = core::upperCase(formSearched_); });
    const core::Date today = core::Date::today();
    setPickerDate(DatePicker, today);
    setPickerDate(EndPicker, today);
}

void TFindMovedFrm::CancelBtnClick() { setModalResult(mrCancel); }
