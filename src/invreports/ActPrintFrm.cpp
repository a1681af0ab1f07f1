/*
 * Opens one of seven form windows according to the radio button checked. The item number links the
 * parts: choose checks a button by it, chosenItem reads it back, and BeginBtnClick turns it into a
 * window through runOnce. The enum Item therefore has to keep the order of the buttons in
 * ActionBox.
 */
#include "invreports/ActPrintFrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "invreports/ActLogFrm.h"
#include "invreports/ActPrizeLogFrm.h"
#include "invreports/ActReportFrm.h"
#include "invreports/ActTrack2Frm.h"
#include "invreports/ActTrack4Frm.h"
#include "invreports/ActTrackFrm.h"
#include "invreports/ElecTrkFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_ActPrintFrm.h"

namespace {

// Shows a window made for this one use and frees it when it closes.
template <class Window>
void runOnce(session::Registry& reg, QWidget* parent) {
    // The window lives on the stack and ShowModal returns only once it closes, so each use starts
    // from a newly built window and nothing typed earlier carries over.
    Window w(reg, parent);
    w.ShowModal();
}

}  // namespace

TActPrintFrm::TActPrintFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ActPrintFrm>()), reg_(reg) {
    form_->setupUi(this);
    ActionBox = form_->ActionBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    ui::onRadioClick(ActionBox, this, [this] { ActionBoxClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TActPrintFrm::~TActPrintFrm() = default;

void TActPrintFrm::FormCreate() {
    ui::applyBoldRule(this);
    for (QPushButton* b : {BeginBtn, CancelBtn}) installNextFieldKeys(b);
    ui::fitTitle(this);
}

void TActPrintFrm::FormActivate() { choose(ECashBank); }

int TActPrintFrm::chosenItem() const { return ui::checkedItem(ActionBox); }

void TActPrintFrm::choose(int item) { ui::checkItem(ActionBox, item); }

bool TActPrintFrm::itemEnabled(int item) const {
    // Direct children come in the order they were created in the designed form, and that order
    // gives the item numbers. An item of -1, or one past the last button, counts as not enabled.
    const auto items = ActionBox->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return item >= 0 && item < items.size() && items[item]->isEnabled();
}

void TActPrintFrm::ActionBoxClick() { BeginBtn->setFocus(); }

void TActPrintFrm::BeginBtnClick() {
    const int item = chosenItem();
    // Begin does nothing when no item is chosen or when the checked item is disabled, as a
    // disabled button can still be checked.
    if (!itemEnabled(item)) return;
    switch (item) {
        case SiteReport: runOnce<TActReportFrm>(reg_, this); break;
        case InventoryLog: runOnce<TActLogFrm>(reg_, this); break;
        case PulltabTracking: runOnce<TActTrackFrm>(reg_, this); break;
        case DispenserTracking: runOnce<TActTrack2Frm>(reg_, this); break;
        case ProgressiveTracking: runOnce<TActTrack4Frm>(reg_, this); break;
        case PrizeLog: runOnce<TActPrizeLogFrm>(reg_, this); break;
        case ECashBank: runOnce<TElecTrkFrm>(reg_, this); break;
        default: break;
    }
}

void TActPrintFrm::CancelBtnClick() { Close(); }
