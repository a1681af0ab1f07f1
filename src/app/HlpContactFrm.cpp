#include "app/HlpContactFrm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/HelpGuide.h"
#include "session/Registry.h"

THlpContactFrm::THlpContactFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) {
    setObjectName("HlpContactFrm");
    setCaption("  CONTACT US AT  ...");
    auto* layout = new QVBoxLayout(this);
    ContactLab = new QLabel(QString("%1\n\nTelephone:  %2\nE-mail:  %3\n\nCall or write with your licence number at hand.")
                                .arg(app::kMakerName, app::kMakerPhone, app::kMakerEmail),
                            this);
    layout->addWidget(ContactLab);
    ui::applyBoldRule(this);
}
