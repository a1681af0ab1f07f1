/*
 * Runs the import of a QuickBooks export from the choice of type and folder to the reader window.
 * The two radio groups feed GetFileBtnClick: one gives the transaction kind, the other sets
 * mDrive, the folder where the dialog starts. The file's bytes are parsed in memory, and each kind
 * of refusal returns before acceptExport, the step that writes. FormActivate sets both groups
 * first, so the button has a kind and a folder to work with.
 */
#include "finance/QuickinFrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "finance/QuickBooksReader.h"
#include "finance/QuickReader.h"
#include "finance/QuickStaging.h"
#include "inventory/EnterDealsFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_QuickinFrm.h"

using namespace ui;

TQuickinFrm::TQuickinFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::QuickinFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    TypeGroup = form_->TypeGroup;
    DriveGroup = form_->DriveGroup;
    GetFileBtn = form_->GetFileBtn;
    // Qt emits clicked for a user's click but not for setChecked, so code that needs a handler's
    // effect calls the handler itself, as FormActivate does.
    for (QRadioButton* item : {form_->TypeChecks, form_->TypeDeposits, form_->TypePaychecks})
        connect(item, &QRadioButton::clicked, this, [this] { TypeGroupClick(); });
    for (QRadioButton* item : {form_->DriveLocal, form_->DriveOther})
        connect(item, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
    connect(GetFileBtn, &QPushButton::clicked, this, [this] { GetFileBtnClick(); });
    FormCreate();
}

TQuickinFrm::~TQuickinFrm() = default;

void TQuickinFrm::FormCreate() { applyBoldRule(this); }

void TQuickinFrm::FormActivate() {
    // A type chosen earlier is kept when the window is activated again, while the drive goes back
    // to the local disk and mDrive is worked out anew.
    if (TEnterDealsFrm::itemOf(TypeGroup) < 0) TEnterDealsFrm::setItem(TypeGroup, kChecks);
    TEnterDealsFrm::setItem(DriveGroup, kLocalDisk);
    DriveGroupClick();
}

void TQuickinFrm::TypeGroupClick() { GetFileBtn->setFocus(); }

void TQuickinFrm::DriveGroupClick() {
    const bool other = TEnterDealsFrm::itemOf(DriveGroup) == kOtherLocation;
    mDrive = finance::importStartFolder(dm_, other);
    GetFileBtn->setToolTip(other ? " from the location you pick ..." : " with the diskette ready ...");
    GetFileBtn->setFocus();
}

void TQuickinFrm::FormClose() { dm_.Way_In.close(); }

void TQuickinFrm::GetFileBtnClick() {
    const int item = TEnterDealsFrm::itemOf(TypeGroup);
    // Button positions count from 0 and the kinds from 1, so deposits, position 1, become 2. With
    // no button chosen the value is 1, the same as for checks.
    const auto kind = static_cast<finance::QuickBooksKind>(item < 0 ? 1 : item + 1);
    const auto file = finance::pickExport(*this, mDrive, finance::quickBooksDefaultName(kind),
                                          finance::kQuickBooksDialogFilter);
    // Nothing is said here, because pickExport has already shown any read error and a cancel needs
    // no message.
    if (!file) return;
    const finance::QuickBooksRead read = finance::readQuickBooks(file->bytes, kind);
    if (read.empty) {
        msg(finance::kMsgQuickBooksEmpty);
        return;
    }
    if (read.mismatch) {
        msg(finance::kMsgQuickBooksMismatch);
        return;
    }
    if (!read.ok()) {
        msg(finance::refusalMessage(file->path, read.problems), MsgKind::Error);
        return;
    }
    const finance::QuickBooksColumns& c = read.columns;
    // The column flags change only for an accepted file; a refused one leaves those of the file
    // before.
    mQType = c.type, mQDate = c.date, mQNum = c.num, mQName = c.name, mQMemo = c.memo, mQAccount = c.account,
    mQClass = c.cls, mQClr = c.clr, mQSplit = c.split, mQAmount = c.amount, mQBalance = c.balance;
    finance::QuickReader* reader = nullptr;
    switch (kind) {
        case finance::QuickBooksKind::Checks: reader = reg_.QCheckFrm; break;
        case finance::QuickBooksKind::Deposits: reader = reg_.QDepositFrm; break;
        case finance::QuickBooksKind::Paychecks: reader = reg_.QPaycheckFrm; break;
    }
    // The reader is shown modally inside this call, so this window gets its result only after the
    // reader has closed.
    finance::acceptExport(*this, dm_, *file, read.lines, finance::skippedNote(read), reader, read.transactions);
    setModalResult(mrOk);
}
