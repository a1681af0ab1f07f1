/*
 * Lets the user pick a Quicken export, reads it whole and passes it to the Quicken reader only
 * when the checks are passed. The choice of drive sets mDrive, the folder the file dialog starts
 * in, so FormActivate runs that handler before a file can be picked. GetFileBtnClick does the rest
 * in one go: pick, read, refuse or accept, close.
 */
#include "finance/QuickQinFrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "finance/QifReader.h"
#include "finance/QuickReader.h"
#include "finance/QuickStaging.h"
#include "inventory/EnterDealsFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_QuickQinFrm.h"

using namespace ui;

TQuickQinFrm::TQuickQinFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::QuickQinFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DriveGroup = form_->DriveGroup;
    GetFileBtn = form_->GetFileBtn;
    for (QRadioButton* item : {form_->DriveLocal, form_->DriveOther})
        connect(item, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
    connect(GetFileBtn, &QPushButton::clicked, this, [this] { GetFileBtnClick(); });
    FormCreate();
}

TQuickQinFrm::~TQuickQinFrm() = default;

void TQuickQinFrm::FormCreate() { applyBoldRule(this); }

void TQuickQinFrm::FormActivate() {
    GetFileBtn->show();
    TEnterDealsFrm::setItem(DriveGroup, kLocalDisk);
    // Called directly, so that mDrive, the hints and the focus are set without waiting for a click
    // on a radio button.
    DriveGroupClick();
}

void TQuickQinFrm::DriveGroupClick() {
    const bool other = TEnterDealsFrm::itemOf(DriveGroup) == kOtherLocation;
    mDrive = finance::importStartFolder(dm_, other);
    GetFileBtn->setToolTip(other ? " from the location you pick ..." : " with the diskette ready ...");
    DriveGroup->setToolTip(other ? "  from the location you pick ..." : " with the diskette ready ...");
    GetFileBtn->setFocus();
}

void TQuickQinFrm::FormClose() {
    GetFileBtn->show();
    dm_.Way_In.close();
}

void TQuickQinFrm::GetFileBtnClick() {
    const auto file = finance::pickExport(*this, mDrive, finance::kQifDefaultName, finance::kQifDialogFilter);
    if (!file) return;
    const finance::QifRead read = finance::readQif(file->bytes);
    if (read.empty) {
        msg(finance::kMsgQifEmpty);
        return;
    }
    if (read.notBank) {
        msg(finance::kMsgQifNotBank);
        return;
    }
    if (!read.ok()) {
        msg(finance::refusalMessage(file->path, read.problems), MsgKind::Error);
        return;
    }
    // A file can pass the checks above and still hold no transaction; stopping here keeps the
    // reader from opening with an empty list, for which its StepMode fills no box.
    if (read.transactions.empty()) {
        msg("THE FILE HOLDS NO BANK TRANSACTION.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    // Stays hidden until FormClose or the next FormActivate shows it again. The refusals above
    // return before this, so the button remains for another try.
    GetFileBtn->hide();
    finance::acceptExport(*this, dm_, *file, read.lines, finance::otherSectionNote(read), reg_.QuickQrdFrm,
                          read.transactions);
    setModalResult(mrOk);
}
