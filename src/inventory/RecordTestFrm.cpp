/*
 * Drives a record test from a window: the base class owns the date, bar and buttons, and each
 * subclass supplies the table scan and the closing message. A click on Start opens the shared
 * tables, then passes runTest two callbacks: one tells a problem and answers whether to go on, the
 * other moves the bar. The scan runs inside the click, so the window changes through those
 * callbacks until it returns. Closing leaves both tables unfiltered, in date order and closed.
 */
#include "inventory/RecordTestFrm.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "data/dmForm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_RecordTestFrm.h"

using namespace inventory;

TRecordTestFrm::TRecordTestFrm(session::Registry& reg, QWidget* parent, const char* caption, const char* testLabel,
                               int barStart, int barStep)
    : ui::Form(reg.host, parent),
      form_(std::make_unique<Ui::RecordTestFrm>()),
      dm_(*reg.dmForm),
      barStart_(barStart),
      barStep_(barStep) {
    form_->setupUi(this);
    TestLab = form_->TestLab;
    StartFrom = form_->StartFrom;
    ProgBar = form_->ProgBar;
    StartBtn = form_->StartBtn;
    CancelBtn = form_->CancelBtn;
    setCaption(caption);
    TestLab->setText(testLabel);
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    ui::applyBoldRule(this);
    StartFrom->setMinimumDate(QDate(1999, 1, 1));
    ui::installDateStepKeys(StartFrom);
    // The day-step keys on both buttons as in the date box; Enter moves on.
    for (QWidget* w : std::initializer_list<QWidget*>{StartBtn, CancelBtn})
        installStepKeys(w, [this](int days) { StartFrom->setDate(StartFrom->date().addDays(days)); });
    ProgBar->setRange(0, 100);
}

TRecordTestFrm::~TRecordTestFrm() = default;

void TRecordTestFrm::FormActivate() {
    ProgBar->hide();
    ui::setPickerDate(StartFrom, recordTestStart(core::Date::today()));
}

// Undoes what a run leaves behind in the shared data module. The check number test puts CheckInfo
// in CHK_NUM order, so the date order has to be set again here.
void TRecordTestFrm::FormClose() {
    ProgBar->hide();
    dbf::Table& inv = dm_.Inv_Info;
    inv.setFiltered(false);
    inv.setIndexName("INV_DATE");
    inv.close();
    dm_.CheckInfo.setFiltered(false);
    dm_.CheckInfo.setIndexName("CHK_DATE");
    dm_.CheckInfo.close();
}

// The number of records is not counted beforehand, so the bar wraps instead of measuring. With
// start 1 and step 2 it goes 1, 3 and so on to 99; the next value, 101, is over 100 and becomes 1
// again.
void TRecordTestFrm::stepBar() {
    const int next = ProgBar->value() + barStep_;
    ProgBar->setValue(next > ProgBar->maximum() ? barStart_ : next);
}

// Without a question the answer is true, so such a problem cannot end the test. The bar comes back
// just when the test goes on.
bool TRecordTestFrm::tellProblem(const std::string& message, bool ask) {
    ProgBar->hide();
    ui::normalCursor();
    msg(message);
    const bool goOn = !ask || msg(kContinueTest, ui::MsgKind::Confirmation, ui::Buttons::OkCancel) == ui::Answer::Ok;
    if (goOn) {
        ProgBar->show();
        stepBar();
    }
    return goOn;
}

void TRecordTestFrm::StartBtnClick() {
    ProgBar->setValue(barStart_);
    ProgBar->show();
    stepBar();
    dm_.CheckInfo.setFiltered(false);
    dm_.Inv_Info.setFiltered(false);
    if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
    if (!dm_.Inv_Info.active()) dm_.SafeOpenTable(dm_.Inv_Info);
    int problems = 0;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor puts the cursor back when the block is left, also by an exception, and
        // before the closing message appears.
        struct Restore {
            ~Restore() { ui::normalCursor(); }
        } restore;
        problems = runTest({[this](const std::string& m, bool ask) { return tellProblem(m, ask); },
                            [this] { stepBar(); }});
    }
    ProgBar->hide();
    // An empty text means there is nothing to say.
    if (const std::string end = endMessage(problems); !end.empty()) msg(end);
    CancelBtn->setFocus();
}

void TRecordTestFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }

// ---- the check numbers of the invoices ----

TTest1Frm::TTest1Frm(session::Registry& reg, QWidget* parent)
    : TRecordTestFrm(reg, parent, " TEST RECORDS: VALID CHECK NUMBERS", "Test invoices ", 1, 2) {}

int TTest1Frm::runTest(const RecordTestCalls& calls) {
    return testInvoiceCheckNumbers(dm().Inv_Info, dm().CheckInfo, ui::pickerDate(StartFrom), calls);
}

// Said only when the test found nothing: every problem was told on its own.
std::string TTest1Frm::endMessage(int problems) const { return problems == 0 ? kRecordsTestComplete : ""; }

// ---- the amounts of the checks ----

TTest2Frm::TTest2Frm(session::Registry& reg, QWidget* parent)
    : TRecordTestFrm(reg, parent, " TEST: CHECK AMOUNTS VS INVOICE TOTALS", "Test checks", 5, 5) {}

int TTest2Frm::runTest(const RecordTestCalls& calls) {
    return testCheckAmounts(dm().CheckInfo, dm().Inv_Info, ui::pickerDate(StartFrom), calls);
}

// The count is ignored, so this message also follows a run that told problems.
std::string TTest2Frm::endMessage(int) const { return kRecordsTestComplete; }
