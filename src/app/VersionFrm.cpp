/*
 * Builds a small label window whose first label is filled in at construction with the guide's
 * folder on the program's drive, so the text stays as it was then for the life of the window.
 */
#include "app/VersionFrm.h"

#include <QLabel>

#include "app/HelpGuide.h"
#include "session/Registry.h"
#include "platform/shell/Paths.h"
#include "ui_VersionFrm.h"

TVersionFrm::TVersionFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::VersionFrm>()) {
    form_->setupUi(this);
    Label1 = form_->Label1;
    Label2 = form_->Label2;
    Label3 = form_->Label3;
    FormCreate();
}

TVersionFrm::~TVersionFrm() = default;

void TVersionFrm::FormCreate() {
    // The guide's folder as this system spells it on the program's drive.
    Label1->setText(QString::fromStdString("The USER's GUIDE is located in " + app::guideFolderShown(paths::driveRoot())));
    ui::applyBoldRule(this);
}
