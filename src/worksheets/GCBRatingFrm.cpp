/*
 * Takes a year, checks it and opens the star rating worksheet on it. lastYear_ holds the text to
 * put back after a refused entry, so activation, the arrows, the exit check and "&Begin" each keep
 * it up to date. The worksheet gets its year from mYear, not from the box.
 */
#include "worksheets/GCBRatingFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

#include "core/Text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_GCBRatingFrm.h"
#include "worksheets/GCBrate2Frm.h"
#include "worksheets/StarRating.h"

using namespace ui;

namespace {
constexpr int kLowestYear = 2000, kHighestYear = worksheets::kLastStarRatingYear;  // the arrows' range
}

TGCBRatingFrm::TGCBRatingFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::GCBRatingFrm>()), reg_(reg) {
    form_->setupUi(this);
    Year = form_->Year;
    UpDown = form_->UpDown;
    YearUp = form_->YearUp;
    YearDn = form_->YearDn;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    onArrowClick(YearUp, YearDn, this, [this](int by) { UpDownClick(by); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Year, [this] { YearExit(); }, CancelBtn);
    FormCreate();
}

TGCBRatingFrm::~TGCBRatingFrm() = default;

void TGCBRatingFrm::FormCreate() {
    applyBoldRule(this);
    setupCountEdit(Year, 4);
    sizeToChars(Year, 5);
    // Without focus of their own the arrows leave the cursor in the year box, so a click on them
    // does not set off its exit check.
    YearUp->setFocusPolicy(Qt::NoFocus);
    YearDn->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{Year, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    installStepKeys(Year, [this](int step) { UpDownClick(step); });
    fitTitle(this);
}

void TGCBRatingFrm::FormActivate() {
    lastYear_ = std::to_string(worksheets::starRatingDefaultYear(clock()));
    setTextOf(Year, lastYear_);
    CancelBtn->setFocus();
}

bool TGCBRatingFrm::YearExit() {
    if (worksheets::starRatingYear(textOf(Year))) {
        lastYear_ = core::trimmed(textOf(Year));
        return true;
    }
    msg(kStarYearNotANumber, MsgKind::Warning);
    setTextOf(Year, lastYear_);
    backToField(Year);
    return false;
}

void TGCBRatingFrm::UpDownClick(int step) {
    const int next = stepWholeNumber(Year, step, {kLowestYear, kHighestYear, worksheets::starRatingYear,
                                                  [this](int by) { return worksheets::starRatingDefaultYear(clock()) + by; }});
    lastYear_ = std::to_string(next);
}

void TGCBRatingFrm::BeginBtnClick() {
    if (!YearExit()) return;
    // The optional is dereferenced unchecked, which holds only because YearExit has just accepted
    // the same text.
    const int year = *worksheets::starRatingYear(textOf(Year));
    // The arrows go down to 2000 and YearExit lets such years pass, so the first rated year is
    // enforced here.
    if (year < worksheets::kFirstStarRatingYear) {
        msg(worksheets::kOnly2015On);
        lastYear_ = "2015";
        setTextOf(Year, lastYear_);
        return;
    }
    // Must be set before ShowModal, since the worksheet reads mYear as it activates. A typed "16"
    // becomes 2016 here and in the box.
    mYear = year;
    lastYear_ = std::to_string(year);
    setTextOf(Year, lastYear_);
    if (reg_.GCBrate2Frm) reg_.GCBrate2Frm->ShowModal();
    Close();
}

void TGCBRatingFrm::CancelBtnClick() { Close(); }
