/*
 * Shows the worksheet that the dialog in reg_.SchedEFrm computed last; it adds up one subtotal and
 * stores nothing itself. Every activation copies month, organization and lines from the dialog
 * into the boxes. The buttons work back through the same dialog: saving calls its DoSave6E, while
 * printing only sets its mPrint and closes, leaving the rest to BeginBtnClick, which opened this
 * window with ShowModal.
 */
#include "taxreturn/SchedE1Frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Date.h"
#include "core/NumFormat.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "taxreturn/SchedEFrm.h"
#include "ui_SchedE1Frm.h"

using namespace ui;

namespace {

constexpr const char* kForNextMonth = "For Next Month";
constexpr const char* kSaved = "   OK, Saved";

}  // namespace

TSchedE1Frm::TSchedE1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedE1Frm>()), reg_(reg) {
    form_->setupUi(this);
    MonthYear = form_->MonthYear;
    OrgLic = form_->OrgLic;
    OrgName = form_->OrgName;
    Lines = {form_->Line1, form_->Line2, form_->Line3, form_->Line4,  form_->Line5, form_->Line6,
             form_->Line7, form_->Line8, form_->Line9, form_->Line10, form_->Line11};
    SavedLab = form_->SavedLab;
    PrintThisBtn = form_->PrintThisBtn;
    SaveBtn = form_->SaveBtn;
    ExitBtn = form_->ExitBtn;
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    FormCreate();
}

TSchedE1Frm::~TSchedE1Frm() = default;

void TSchedE1Frm::FormCreate() {
    applyBoldRule(this);
    for (QLineEdit* e : Lines) sizeToChars(e, 12);
    fitTexts(SavedLab, {kForNextMonth, kSaved});
    fitTitle(this);
}

void TSchedE1Frm::FormActivate() {
    // Reset ahead of the null test, so the saved text of an earlier opening does not linger.
    SavedLab->setText(kForNextMonth);
    TSchedEFrm* d = reg_.SchedEFrm;
    if (!d) return;
    MonthYear->setText(QString::fromStdString(core::Date::monthName(d->mMonth) + "/" + std::to_string(d->mYear)));
    OrgLic->setText(QString::fromStdString(d->mOrgLic));
    OrgName->setText(QString::fromStdString(d->mOrgName));
    const taxreturn::WorksheetEResult r = d->lines();
    core::Amount subTotal;
    for (int n = 1; n <= 11; ++n) {
        if (n <= 5) subTotal += r.line(n);
        setTextOf(line(n), core::formatFixed(n == 6 ? subTotal : r.line(n), 2));
    }
    ExitBtn->setFocus();
}

void TSchedE1Frm::PrintThisBtnClick() {
    // BeginBtnClick tests this flag when ShowModal returns, so it has to be set before the window
    // closes.
    if (reg_.SchedEFrm) reg_.SchedEFrm->mPrint = true;
    setModalResult(mrOk);
}

void TSchedE1Frm::SaveBtnClick() {
    if (!reg_.SchedEFrm) return;
    // DoSave6E tells its own failure; the label then keeps its text.
    if (!reg_.SchedEFrm->DoSave6E()) return;
    SavedLab->setText(kSaved);
}

void TSchedE1Frm::ExitBtnClick() { setModalResult(mrCancel); }
