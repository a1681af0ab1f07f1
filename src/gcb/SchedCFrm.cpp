/*
 * Runs one window through two states, swapping them by hiding and showing widgets. A review turns
 * the month and year boxes into two dates, lets gcb::reviewMonth bring the items up to date, then
 * reopens Report_C filtered to those dates and counts what it finds. The two dates, the count and
 * the total are members, which the printing code also sets and reads. MakeDates must therefore run
 * before openMonthItems, which copies the dates into the data module where the filter's settings
 * are kept. Closing the window drops pending edits and closes the tables, so the next review opens
 * them again.
 */
#include "gcb/SchedCFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "gcb/EditFin41Frm.h"
#include "gcb/ItemEditing.h"
#include "gcb/Lg100cItems.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SchedCFrm.h"

using namespace ui;

namespace {

constexpr const char* kMsgNoItems =
    "THERE ARE NO LG100C (USE/LINE 'SC' OR 'TX') ITEMS\n\rIN THE FINANCIAL RECORDS FOR THIS MONTH.\n\r\rCLICK 'OK' TO "
    "CONTINUE.";

std::string newItemsMessage(int count) {
    return "USE EDIT RECORD FOR THE " + std::to_string(count) + " NEW ITEM(s) TO ENTER THE PROPER" + "\n\r" +
           "PURPOSE-CODE AND DATE-APPROVED FOR EACH ITEM." + "\n\r\r" + "CLICK 'OK' TO CONTINUE.";
}

}  // namespace

// reg.dmForm is dereferenced here, so the data module must exist before this window is built. The
// public widget pointers are copies of those set up by form_, and FormCreate comes last because it
// uses them.
TSchedCFrm::TSchedCFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedCFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    BeginBtn = form_->BeginBtn;
    EditBtn = form_->EditBtn;
    PrintBtn = form_->PrintBtn;
    ExitBtn = form_->ExitBtn;
    AmendedBtn = form_->AmendedBtn;
    PrintDateBox = form_->PrintDateBox;
    RptGrid = form_->RptGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    CountLab = form_->CountLab;
    Count = form_->Count;
    TotalLab = form_->TotalLab;
    Total = form_->Total;
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(RptGrid, &QAbstractItemView::doubleClicked, this, [this] { EditBtnClick(); });
    installNextFieldKeys(MonthBox);
    FormCreate();
}

TSchedCFrm::~TSchedCFrm() = default;

void TSchedCFrm::FormCreate() {
    applyBoldRule(this);
    mFrom41 = false;
    ds_ = std::make_unique<ui::DataSource>(
        dm_.Report_C, std::vector<ColumnInfo>{gridColumn("CHK_DATE", "Date"), gridColumn("CHK_NUM", "Check"),
                                              gridColumn("PAY_TO", " Check to"),
                                              gridColumn("CHK_AMT", "Amount", core::kMoneyPattern),
                                              gridColumn("STATE_CODE", "Code"), gridColumn("OK_DATE", "Approved")});
    RptGrid->setDataSource(ds_.get());
    setupNavigator(NavFirst, NavPrior, NavNext, NavLast, RptGrid);
    // One sixth, one tenth, one quarter, one eighth, one twelfth and one sixth of the list's width.
    keepPartWidths(RptGrid, {6, 10, 4, 8, 12, 6}, 2);
    // The month choice: 70 % of the main window's width and 30 % of its height.
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) {
        // Whole-number percentages: a main window of 1000 by 800 at (0, 0) gives a choice window
        // of 700 by 240 at (150, 280), which is centred. Without a main window the rectangle stays
        // invalid and showChoice leaves size and place alone.
        const QRect m = main->geometry();
        choiceGeometry_ = QRect(m.left() + m.width() * 15 / 100, m.top() + m.height() * 35 / 100, m.width() * 70 / 100,
                                m.height() * 30 / 100);
    }
    showChoice();
}

void TSchedCFrm::showChoice() {
    listShown_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast, CountLab,
                                                      Count, TotalLab, Total})
        w->hide();
    BeginBtn->show();
    MonthBox->setEnabled(true);
    YearBox->setEnabled(true);
    AmendedBtn->setChecked(false);
    if (choiceGeometry_.isValid()) {
        // The minimum size hint wins over the 30 % height, so a small main window cannot squeeze
        // the controls.
        resize(choiceGeometry_.size().expandedTo(minimumSizeHint()));
        move(choiceGeometry_.topLeft());
    }
}

void TSchedCFrm::showList() {
    listShown_ = true;
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) setGeometry(main->geometry());
    BeginBtn->hide();
    MonthBox->setEnabled(false);
    YearBox->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast, CountLab,
                                                      Count, TotalLab, Total})
        w->show();
    showCountAndTotal();
}

void TSchedCFrm::showCountAndTotal() {
    setTextOf(Count, std::to_string(count_));
    setTextOf(Total, core::formatNumber(total_, core::kMoneyPattern));
}

// Month and year come from the same date, so in January the boxes show December (index 11) of the
// year before.
void TSchedCFrm::proposeLastMonth() {
    const core::Date last = gcb::monthBefore(core::Date::today());
    MonthBox->setCurrentIndex(last.month() - 1);
    YearBox->setValue(last.year());
}

// menuReview_ is cleared first, so a review started here for mFrom41 leaves it false and the exit
// button then closes the window at once.
void TSchedCFrm::FormActivate() {
    menuReview_ = false;
    showChoice();
    if (mFrom41 && reg_.EditFin41Frm) {
        MonthBox->setCurrentIndex(reg_.EditFin41Frm->mMonth - 1);
        YearBox->setValue(reg_.EditFin41Frm->mYear);
    } else {
        proposeLastMonth();
    }
    dm_.mTestType = 1;
    if (mFrom41) BeginBtnClick();
    else BeginBtn->setFocus();
}

// Pending edits are dropped before the filter is lifted and the table closed, so a half-finished
// change is not carried into either step.
void TSchedCFrm::FormClose() {
    listShown_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast, CountLab,
                                                      Count, TotalLab, Total})
        w->hide();
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.CheckInfo, &dm_.Report_C}) {
        data::dropPendingEdit(*t);
        t->setFiltered(false);
        t->close();
    }
}

// The box index counts from 0: index 11 with year 2024 gives 1 December 2024 and 1 January 2025.
void TSchedCFrm::MakeDates() {
    const int month = MonthBox->currentIndex() + 1;
    const int year = YearBox->value();
    mThisMon1st = gcb::monthFirst(month, year);
    mNextMon1st = gcb::nextMonthFirst(month, year);
}

void TSchedCFrm::openMonthItems() {
    dbf::Table& t = dm_.Report_C;
    // The filter is off while its mode and dates change and goes on again once all three are set,
    // so no record is tested against a mix of old and new bounds.
    t.setFiltered(false);
    if (!t.active()) dm_.SafeOpenTable(t);
    if (reviewed_) t.setIndexName("CHK_NUM");
    dm_.mTestType = 1;
    dm_.mFromDate = mThisMon1st;
    dm_.mToDate = mNextMon1st;
    t.setFiltered(true);
    t.first();
}

void TSchedCFrm::BeginBtnClick() {
    if (!mFrom41) menuReview_ = true;
    MakeDates();
    const std::string orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    gcb::ReviewResult review;
    try {
        review = gcb::reviewMonth(dm_, mThisMon1st, mNextMon1st, orgLic);
    } catch (const std::exception& e) {
        msg(data::notSavedText(gcb::kReviewSaveName, e.what()), MsgKind::Error);
        return;
    }
    // Set only after a review that did not throw, and before openMonthItems, which then already
    // picks the check-number order for this first list.
    reviewed_ = true;
    openMonthItems();
    if (dm_.Report_C.isEmpty()) {
        // With no items the list is not shown, and zeroing both figures keeps those of an earlier
        // month from lingering.
        count_ = 0;
        total_ = core::Amount();
        msg(kMsgNoItems);
        return;
    }
    const gcb::ItemTotals totals = gcb::countItems(dm_.Report_C);
    count_ = totals.count;
    total_ = totals.total;
    ds_->refresh();
    RptGrid->syncToTable();
    showList();
    if (review.newLawful > 0 && !mFrom41) msg(newItemsMessage(review.newLawful));
    EditBtn->setFocus();
}

void TSchedCFrm::EditBtnClick() {
    // True means the editor deleted the item and left its amount in mDeletedAmt. The figures are
    // adjusted without a recount: 5 items totalling 500.00 less one of 120.00 become 4 and 380.00.
    if (gcb::editCurrentItem(reg_)) {
        --count_;
        total_ -= mDeletedAmt;
        showCountAndTotal();
    }
    ds_->refresh();
    RptGrid->syncToTable();
}

void TSchedCFrm::ExitBtnClick() {
    if (menuReview_) {
        menuReview_ = false;
        showChoice();
        BeginBtn->setFocus();
        return;
    }
    setModalResult(mrCancel);
}
