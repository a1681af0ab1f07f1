/*
 * Offers six archive tasks as radio buttons and opens the window of the chosen one. Clicking a
 * radio button moves the focus to BeginBtn, whose click turns the checked button's position into a
 * window type, builds that window, shows it and destroys it on return. The choice then goes back
 * to the first button.
 */
#include "backup/RemoveFrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "backup/ArchDealsFrm.h"
#include "backup/ArchFinFrm.h"
#include "backup/ArchGameFrm.h"
#include "backup/ArchInvoiceFrm.h"
#include "backup/ArchRead2Frm.h"
#include "backup/ArchReadFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_RemoveFrm.h"

TRemoveFrm::TRemoveFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::RemoveFrm>()), reg_(reg) {
    form_->setupUi(this);
    ActionBox = form_->ActionBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    // The position in this list is the action index that BeginBtnClick switches on, so the two
    // orders must change together.
    items_ = {form_->Action0, form_->Action1, form_->Action2, form_->Action3, form_->Action4, form_->Action5};
    for (QRadioButton* item : items_) connect(item, &QRadioButton::clicked, this, [this] { ActionBoxClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    ui::applyBoldRule(this);
}

TRemoveFrm::~TRemoveFrm() = default;

int TRemoveFrm::actionIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// An index outside the list, negative included, throws from at(). Checking a button from code
// emits no clicked signal, so ActionBoxClick does not run and the focus stays.
void TRemoveFrm::setActionIndex(int index) { items_.at(static_cast<std::size_t>(index))->setChecked(true); }

void TRemoveFrm::FormActivate() { setActionIndex(0); }

void TRemoveFrm::ActionBoxClick() { BeginBtn->setFocus(); }

void TRemoveFrm::CancelBtnClick() { Close(); }

namespace {

template <class W>
void openWindow(session::Registry& reg, QWidget* parent, backup::FileSystem* files, int fileType = -1) {
    W window(reg, parent);
    window.setFileSystem(files);
    // Compiled for TArchRead2Frm alone, so the other window types need no setFileType; the default
    // of -1 skips the call.
    if constexpr (std::is_same_v<W, TArchRead2Frm>) {
        if (fileType >= 0) window.setFileType(fileType);
    }
    window.ShowModal();
}

}  // namespace

void TRemoveFrm::BeginBtnClick() {
    switch (actionIndex()) {
        case 0: openWindow<TArchDealsFrm>(reg_, this, files_); break;
        case 1: openWindow<TArchFinFrm>(reg_, this, files_); break;
        case 2: openWindow<TArchReadFrm>(reg_, this, files_); break;
        case 3: openWindow<TArchGameFrm>(reg_, this, files_); break;
        case 4: openWindow<TArchInvoiceFrm>(reg_, this, files_); break;
        case 5: openWindow<TArchRead2Frm>(reg_, this, files_, 1); break;
    }
    // Back over this window: it is activated again.
    FormActivate();
}
