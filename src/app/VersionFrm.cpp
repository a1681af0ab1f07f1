#include "app/VersionFrm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/HelpGuide.h"
#include "session/Registry.h"
#include "platform/shell/Paths.h"

TVersionFrm::TVersionFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) {
    setObjectName("VersionFrm");
    setCaption(" TAVRINO PROGRAM");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QString::fromStdString("The USER's GUIDE is located in " +
                                               app::guideFolderShown(paths::driveRoot())),
                        this);
    Label2 = new QLabel(" on the hard-drive/local-disk of this computer.", this);
    Label3 = new QLabel(" Each section of the guide is a PDF file, for example \"Section-1-Getting Started.pdf\".", this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    ui::applyBoldRule(this);
}
