/*
 * Fills one label with the maker's details from HelpGuide.h when the window is built.
 */
#include "app/HlpContactFrm.h"

#include <QLabel>

#include "app/HelpGuide.h"
#include "session/Registry.h"
#include "ui_HlpContactFrm.h"

THlpContactFrm::THlpContactFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::HlpContactFrm>()) {
    form_->setupUi(this);
    ContactLab = form_->ContactLab;
    FormCreate();
}

THlpContactFrm::~THlpContactFrm() = default;

void THlpContactFrm::FormCreate() {
    // The three values go in through one arg() call, so a percent sign inside a value is not taken
    // for a place marker.
    ContactLab->setText(QString("%1\n\nTelephone:  %2\nE-mail:  %3\n\nCall or write with your licence number at hand.")
                            .arg(app::kMakerName, app::kMakerPhone, app::kMakerEmail));
    ui::applyBoldRule(this);
}
