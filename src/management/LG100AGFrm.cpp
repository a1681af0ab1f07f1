#include "management/LG100AGFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <optional>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/dmForm.h"
#include "management/Lg100SummaryPrint.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_LG100AGFrm.h"

using namespace ui;

namespace {

// The arrows' range: from the first fiscal year the summary covers to the last year any report dialog
// takes, so that this year and the next can always be stepped to.
constexpr int kLowestArrowYear = 2015, kHighestArrowYear = 2100;

// The year the box holds (digits only, at most four); nullopt for an empty box.
std::optional<int> yearOf(const std::string& text) { return core::wholeNumberIn(text, 0, 9999); }

}  // namespace

TLG100AGFrm::TLG100AGFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::LG100AGFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::LG100AGFrm& f = *form_;
    LabFrom = f.LabFrom, MonthBox = f.MonthBox, YearBox = f.YearBox, UpDown2 = f.UpDown2;
    YearUp = f.YearUp, YearDn = f.YearDn, BeginBtn = f.BeginBtn, CancelBtn = f.CancelBtn;

    // The rule follows every change of the month (from the list or the keyboard) and of the year.
    connect(MonthBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { MonthBoxCloseUp(); });
    connect(YearBox, &QLineEdit::textChanged, this, [this] { MonthBoxCloseUp(); });
    onArrowClick(YearUp, YearDn, this, [this](int by) { UpDown2Click(by); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    applyBoldRule(this);
    setupDigitsEdit(YearBox, 4);
    sizeToChars(YearBox, 5);
    YearUp->setFocusPolicy(Qt::NoFocus);
    YearDn->setFocusPolicy(Qt::NoFocus);
    installNextFieldKeys(MonthBox);
    installStepKeys(YearBox, [this](int step) { UpDown2Click(step); });
    fitTexts(LabFrom, {"From July 2015 to"});
    fitTitle(this);
}

TLG100AGFrm::~TLG100AGFrm() = default;

void TLG100AGFrm::FormActivate() {
    mNoYTD = false;
    const core::Date month = management::lg100DefaultMonth(clock());
    {
        const QSignalBlocker quiet(MonthBox);
        MonthBox->setCurrentIndex(month.month() - 1);
    }
    setTextOf(YearBox, std::to_string(month.year()));
    MonthBoxCloseUp();
    MonthBox->setFocus();
}

void TLG100AGFrm::MonthBoxCloseUp() {
    const std::optional<int> year = yearOf(textOf(YearBox));
    if (!year) return;
    mFiscalYearStart = management::lg100FiscalYearStart(MonthBox->currentIndex() + 1, *year);
    LabFrom->setText(QString::fromStdString(management::lg100FromLabel(mFiscalYearStart)));
}

void TLG100AGFrm::UpDown2Click(int step) {
    stepWholeNumber(YearBox, step,
                    {kLowestArrowYear, kHighestArrowYear, yearOf, [this](int by) { return clock().year() + by; }});
}

void TLG100AGFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TLG100AGFrm::BeginBtnClick() {
    mNoYTD = false;
    const std::optional<int> year = yearOf(textOf(YearBox));
    if (!year) {
        msg(management::kLg100NoYear);
        backToField(YearBox);
        return;
    }
    MonthBoxCloseUp();
    const management::Lg100Period period = management::lg100Period(MonthBox->currentIndex() + 1, *year);
    if (!period.refusal.empty()) {
        msg(period.refusal);
        return;
    }
    // The texts the run began with: later boxes (after a message) never change its page.
    const management::Lg100SummaryOutcome outcome =
        management::gatherLg100Summary(dm_, period, MonthBox->currentText().toStdString(),
                                       core::trimmed(textOf(YearBox)), reg_.MainFrm ? reg_.MainFrm->mOrgLic : "");
    mRun = outcome.run;
    mNoYTD = mRun.noYTD;
    for (const std::string& m : outcome.messages) msg(m);
    if (!outcome.stop.empty()) {
        msg(outcome.stop);
        return;
    }
    const management::Lg100SummaryRun run = mRun;
    app::ReportPageFrame::run(
        reg_, management::lg100SummaryLayout(), [&](app::ReportPageFrame& f) { management::drawLg100Summary(f, run); },
        {}, management::kLg100Complete);
}
