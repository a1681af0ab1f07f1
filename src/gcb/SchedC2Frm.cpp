/*
 * Lists the items of Report_C for a run of months, narrowed to one purpose code or one site if
 * wished, and lets the person edit or print them. The window has two states, the choice and the
 * result, kept in resultShown_ and switched by showChoice and showResult. BeginBtnClick puts the
 * dates and the criterion into the shared data module, opens the table filtered and shows the
 * result only when something was found. The grid, the navigator and the editing all work on that
 * one open table, which stays open until the next search or FormClose.
 */
#include "gcb/SchedC2Frm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/ItemEditing.h"
#include "gcb/Lg100cItems.h"
#include "inventory/DealLists.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SchedC2Frm.h"

using namespace ui;

namespace {

constexpr const char* kMsgNoneFound =
    "NONE FOUND. PLEASE CHECK THE DATES OR THE CRITERIA.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgMonths =
    "THE NUMBER OF MONTHS MUST BE 1 TO 12.\n\rPLEASE CORRECT IT.\n\r\rCLICK 'OK' TO CONTINUE.";

// The values are positions in CodeBox, so they must follow the order of its entries. The search
// type given to the data module is always one higher: 1, 2 and 3.
enum Criteria { AllCodes = 0, OneCode = 1, OneSite = 2 };

}  // namespace

TSchedC2Frm::TSchedC2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedC2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Months = form_->Months;
    MonthsUp = form_->MonthsUp;
    MonthsDn = form_->MonthsDn;
    CodeBox = form_->CodeBox;
    OneCodeBox = form_->OneCodeBox;
    TheSite = form_->TheSite;
    DisplayBox = form_->DisplayBox;
    DisplayShow = form_->DisplayShow;
    DisplayPrint = form_->DisplayPrint;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    PrintBtn = form_->PrintBtn;
    EditBtn = form_->EditBtn;
    RptGrid = form_->RptGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    CodeLab = form_->CodeLab;
    CountLab = form_->CountLab;
    Count = form_->Count;
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(RptGrid, &QAbstractItemView::doubleClicked, this, [this] { EditBtnClick(); });
    connect(CodeBox, &QComboBox::activated, this, [this] { CodeBoxClick(); });
    connect(MonthsUp, &QToolButton::clicked, this, [this] { MonthsUpClick(); });
    connect(MonthsDn, &QToolButton::clicked, this, [this] { MonthsDnClick(); });
    onFieldExit(TheSite, [this] { TheSiteExit(); }, CancelBtn);
    onFieldExit(Months, [this] { MonthsExit(); }, CancelBtn);
    // Enter and "+" move on from the choices and the two buttons as from the edit boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, CodeBox, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    // Runs last because it works on the control pointers assigned above.
    FormCreate();
}

TSchedC2Frm::~TSchedC2Frm() = default;

void TSchedC2Frm::FormCreate() {
    applyBoldRule(this);
    setupEdit(TheSite, 3, true);
    setupEdit(Months, 2);
    setupEdit(OneCodeBox->lineEdit(), 5);
    ds_ = std::make_unique<ui::DataSource>(
        dm_.Report_C, std::vector<ColumnInfo>{gridColumn("CHK_DATE", "Date"), gridColumn("CHK_NUM", "Check"),
                                              gridColumn("PAY_TO", "Description"),
                                              gridColumn("CHK_AMT", "Amount", core::kMoneyPattern),
                                              gridColumn("STATE_CODE", "Code"), gridColumn("OK_DATE", "Approved")});
    // The grid is handed a plain pointer, so ds_ has to stay alive as long as the grid uses it.
    RptGrid->setDataSource(ds_.get());
    RptGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    setupNavigator(NavFirst, NavPrior, NavNext, NavLast, RptGrid);
    keepPartWidths(RptGrid, {6, 10, 4, 8, 12, 6}, 2);
    showChoice();
}

void TSchedC2Frm::showChoice() {
    // CancelBtnClick goes by this flag, not by the button's text, to choose between closing the
    // window and returning to the choice.
    resultShown_ = false;
    CancelBtn->setText(QStringLiteral("Cancel"));
    for (QWidget* w : std::initializer_list<QWidget*>{DisplayBox, BeginBtn, CodeBox}) w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast,
                                                      CodeLab, CountLab, Count})
        w->hide();
    // showResult locks the period while a list is on display, so the boxes go on naming the months
    // that were searched. They open again here.
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Months, MonthsUp, MonthsDn}) w->setEnabled(true);
    adjustSize();
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) move(main->geometry().topLeft());
}

void TSchedC2Frm::showResult() {
    resultShown_ = true;
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) setGeometry(main->geometry());
    for (QWidget* w : std::initializer_list<QWidget*>{DisplayBox, BeginBtn, CodeBox, OneCodeBox, TheSite}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Months, MonthsUp, MonthsDn})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast,
                                                      CodeLab, CountLab, Count})
        w->show();
}

void TSchedC2Frm::showCount() { Count->setText(QString::fromStdString("  " + std::to_string(count_))); }

void TSchedC2Frm::FormActivate() {
    showChoice();
    // setCurrentIndex does not send activated, so CodeBoxClick does not run and the two boxes that
    // belong to the other criteria are hidden here.
    CodeBox->setCurrentIndex(AllCodes);
    OneCodeBox->hide();
    TheSite->hide();
    // Proposes last month. This also happens on the way back from a result, so the earlier choices
    // are not kept.
    const core::Date last = gcb::monthBefore(core::Date::today());
    MonthBox->setCurrentIndex(last.month() - 1);
    YearBox->setValue(last.year());
    months_ = 1;
    setTextOf(Months, "1");
    dm_.mTestType = 1;
    MonthBox->setFocus();
}

void TSchedC2Frm::FormClose() {
    for (QWidget* w : std::initializer_list<QWidget*>{EditBtn, RptGrid, NavFirst, NavPrior, NavNext, NavLast, CodeLab,
                                                      CountLab, Count})
        w->hide();
    resultShown_ = false;
    dm_.FlagNote.close();
    dm_.SiteInfo.close();
    // An edit still open on the current record is dropped before the filter comes off and the
    // table closes.
    data::dropPendingEdit(dm_.Report_C);
    dm_.Report_C.setFiltered(false);
    dm_.Report_C.close();
}

void TSchedC2Frm::CancelBtnClick() {
    if (!resultShown_) {
        setModalResult(mrCancel);
        return;
    }
    // From a result the button does not close the window; a second press, back at the choice,
    // does.
    FormActivate();
}

void TSchedC2Frm::CodeBoxClick() {
    switch (CodeBox->currentIndex()) {
        case OneCode:
            TheSite->hide();
            OneCodeBox->show();
            OneCodeBox->setFocus();
            break;
        case OneSite:
            OneCodeBox->hide();
            TheSite->show();
            TheSite->setFocus();
            break;
        default:
            TheSite->hide();
            OneCodeBox->hide();
            BeginBtn->setFocus();
    }
}

// Pads with zeros on the left: "7" becomes "007" and a blank box becomes "000".
void TSchedC2Frm::TheSiteExit() {
    std::string site = core::trimmed(textOf(TheSite));
    while (site.size() < 3) site.insert(site.begin(), '0');
    setTextOf(TheSite, site);
}

// Returns 0 for anything but one or two digits, such as a blank, "-1" or "1.5", so stoi only ever
// sees digits and cannot throw. "13" comes back as 13, and the callers check the range.
int TSchedC2Frm::monthsCount() const {
    const std::string text = core::trimmed(textOf(Months));
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(text);
}

void TSchedC2Frm::MonthsExit() {
    const int n = monthsCount();
    if (n < 1 || n > 12) {
        msg(kMsgMonths);
        // months_ holds the last accepted number, so after 3 and then "15" the box shows 3 again
        // and gets the focus back.
        setTextOf(Months, std::to_string(months_));
        backToField(Months);
        return;
    }
    months_ = n;
    setTextOf(Months, std::to_string(n));
}

void TSchedC2Frm::MonthsUpClick() {
    // Counts from months_, not from the text in the box, and stays at 12 once there; the other
    // arrow stops at 1.
    months_ = std::min(12, months_ + 1);
    setTextOf(Months, std::to_string(months_));
}

void TSchedC2Frm::MonthsDnClick() {
    months_ = std::max(1, months_ - 1);
    setTextOf(Months, std::to_string(months_));
}

void TSchedC2Frm::BeginBtnClick() {
    const int n = monthsCount();
    if (n < 1 || n > 12) {
        // MonthsExit makes the same test again, and it is the one that shows the message and
        // restores the old number.
        MonthsExit();
        return;
    }
    months_ = n;
    CancelBtn->setText(QStringLiteral("E&xit"));
    const int month = MonthBox->currentIndex() + 1;
    const int year = YearBox->value();
    start_ = gcb::monthFirst(month, year);
    end_ = *gcb::runEnd(month, year, n);

    dbf::Table& t = dm_.Report_C;
    // The table is closed and unfiltered while the dates and the criterion change. The filter goes
    // on only when all of them stand, just before the table is opened.
    t.close();
    t.setFiltered(false);
    dm_.mFromDate = start_;
    dm_.mToDate = end_;
    switch (CodeBox->currentIndex()) {
        case OneCode: {
            // The code is trimmed and put in lower case, so "AB " is searched as "ab", and the
            // label shows it in that form.
            const std::string code = core::lowerCase(core::trimmed(OneCodeBox->currentText().toStdString()));
            dm_.mSTATECODE = code;
            dm_.mTestType = 2;
            CodeLab->setText(QString::fromStdString("Purpose Code: " + code));
            break;
        }
        case OneSite:
            // Pads the number here as well, so the search gets three digits even if the box was
            // not left in the usual way.
            TheSiteExit();
            dm_.mSITE = textOf(TheSite);
            dm_.mTestType = 3;
            CodeLab->setText(QString::fromStdString("Program/Site:  " + dm_.mSITE));
            break;
        default:
            dm_.mTestType = 1;
            CodeLab->setText(QStringLiteral("All Purpose Codes"));
    }
    t.setFiltered(true);
    dm_.SafeOpenTable(t);
    count_ = gcb::countItems(t).count;
    showCount();
    // Nothing found leaves the choice on screen with its entries intact, ready for another try.
    // resultShown_ is still false, so the cancel button closes the window.
    if (count_ == 0) {
        msg(kMsgNoneFound);
        return;
    }
    // The grid is brought into line with the newly opened table before it becomes visible.
    ds_->refresh();
    RptGrid->syncToTable();
    showResult();
    // The print choice still shows the list first, so it remains on screen after printing.
    if (DisplayPrint->isChecked()) SetUpPrintReport();
}

void TSchedC2Frm::EditBtnClick() {
    // True means the list has become one item shorter, and the count follows without going through
    // the table again. The grid is refreshed either way, as an edited item that stays may show new
    // values.
    if (gcb::editCurrentItem(reg_)) {
        --count_;
        showCount();
    }
    ds_->refresh();
    RptGrid->syncToTable();
}

void TSchedC2Frm::PrintBtnClick() { SetUpPrintReport(); }
