/*
 * Takes a licence number from the edit box, checks it and hands it to the main window. mPending
 * carries the entry through the window's life: FormActivate loads the current licence into it,
 * OkBtnClick replaces it with what was typed, and FormCloseQuery and FormClose judge it when the
 * window closes.
 */
#include "app/GetLicFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "app/StartupRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "core/Text.h"
#include "ui_GetLicFrm.h"

TGetLicFrm::TGetLicFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::GetLicFrm>()), reg_(reg) {
    form_->setupUi(this);
    LicenseLab = form_->LicenseLab;
    LicenseEdit = form_->LicenseEdit;
    OkBtn = form_->OkBtn;
    // Upper case as it is typed.
    connect(LicenseEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = QString::fromStdString(core::upperCase(text.toStdString()));
        // setText moves the cursor to the end, so its place is put back for someone typing in the
        // middle. It does not emit textEdited, so this handler does not call itself.
        if (upper != text) {
            const int pos = LicenseEdit->cursorPosition();
            LicenseEdit->setText(upper);
            LicenseEdit->setCursorPosition(pos);
        }
    });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    // Enter in the box takes the number, as "Use this one" does.
    ui::enterPresses(LicenseEdit, OkBtn);
    FormCreate();
}

TGetLicFrm::~TGetLicFrm() = default;

void TGetLicFrm::FormCreate() {
    ui::applyBoldRule(this);
    ui::setupEdit(LicenseEdit, 5);
}

void TGetLicFrm::FormActivate() {
    mPending = reg_.MainFrm ? reg_.MainFrm->mOrgLic : app::kNoOrganization;
    LicenseEdit->show();
    LicenseEdit->clear();
    LicenseEdit->setFocus();
}

void TGetLicFrm::OkBtnClick() {
    // Stored before the check, so a refused entry also decides about the close box: "12A45" lets
    // the window close but is not taken as the licence, while "123" keeps it open.
    mPending = core::trimmed(LicenseEdit->text().toStdString());
    const app::LicenceCheck check = app::checkLicence(mPending);
    if (check != app::LicenceCheck::Ok) {
        msg(app::licenceMessage(check), ui::MsgKind::Error);
        // The number refused stays in the box, selected, so the corrected one typed next replaces it.
        ui::backToField(LicenseEdit);
        return;
    }
    if (reg_.MainFrm) reg_.MainFrm->mOrgLic = mPending;
    setModalResult(ui::mrOk);
}

bool TGetLicFrm::FormCloseQuery() { return QString::fromStdString(mPending).size() == 5; }

void TGetLicFrm::FormClose() {
    if (app::isFiveDigits(mPending) && reg_.MainFrm) reg_.MainFrm->mOrgLic = mPending;
}
