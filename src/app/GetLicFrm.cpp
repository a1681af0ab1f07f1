#include "app/GetLicFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "app/StartupRules.h"

TGetLicFrm::TGetLicFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), reg_(reg) {
    setObjectName("GetLicFrm");
    setCaption(" SELECT THE ORGANIZATION");
    auto* layout = new QVBoxLayout(this);
    LicenseLab = new QLabel("State License Number", this);
    LicenseEdit = new QLineEdit(this);
    LicenseEdit->setObjectName("LicenseEdit");
    LicenseEdit->setMaxLength(5);
    LicenseEdit->setToolTip("Enter the license number...");
    LicenseEdit->setStatusTip("Enter the license number...");
    // Upper case as it is typed.
    connect(LicenseEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int pos = LicenseEdit->cursorPosition();
            LicenseEdit->setText(upper);
            LicenseEdit->setCursorPosition(pos);
        }
    });
    OkBtn = new QPushButton("Use this one", this);
    OkBtn->setObjectName("OkBtn");
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    layout->addWidget(LicenseLab);
    layout->addWidget(LicenseEdit);
    layout->addWidget(OkBtn);
    ui::applyBoldRule(this);
    setMinimumWidth(320);
}

void TGetLicFrm::FormActivate() {
    mPending = reg_.MainFrm ? reg_.MainFrm->mOrgLic : app::kNoOrganization;
    LicenseEdit->show();
    LicenseEdit->clear();
    LicenseEdit->setFocus();
}

void TGetLicFrm::OkBtnClick() {
    mPending = app::trimBlanks(LicenseEdit->text().toStdString());
    const app::LicenceCheck check = app::checkLicence(mPending);
    if (check != app::LicenceCheck::Ok) {
        msg(app::licenceMessage(check), ui::MsgKind::Error);
        return;
    }
    if (reg_.MainFrm) reg_.MainFrm->mOrgLic = mPending;
    setModalResult(ui::mrOk);
}

bool TGetLicFrm::FormCloseQuery() { return QString::fromStdString(mPending).size() == 5; }

void TGetLicFrm::FormClose() {
    if (app::isFiveDigits(mPending) && reg_.MainFrm) reg_.MainFrm->mOrgLic = mPending;
}
