#include "app/HelpGuideFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/HelpGuide.h"
#include "session/Registry.h"
#include "platform/shell/Paths.h"

THelpGuideFrm::THelpGuideFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) {
    setObjectName("HelpGuideFrm");
    setCaption(" USER'S GUIDE CONTENTS");
    const std::string root = paths::driveRoot();
    folder_ = app::guideFolder(root);
    const QString shown = QString::fromStdString(app::guideFolderShown(root));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FolderLab1 = new QLabel(" " + shown + " ", this);
    GetGuide1 = new QPushButton("Get Section", this);
    CancelBtn1 = new QPushButton("Exit", this);
    top->addWidget(FolderLab1, 1);
    top->addWidget(GetGuide1);
    top->addWidget(CancelBtn1);
    layout->addLayout(top);

    const auto& subjects = app::guideSubjects();
    for (std::size_t i = 0; i < RadioButtons.size(); ++i) {
        auto* b = new QRadioButton(QString::fromStdString(subjects[i].caption), this);
        b->setObjectName(QString("RadioButton%1").arg(i + 1));
        connect(b, &QRadioButton::clicked, this, [this, i] { RadioButtonClick(static_cast<int>(i)); });
        RadioButtons[i] = b;
        layout->addWidget(b);
    }

    auto* bottom = new QHBoxLayout;
    FolderLab2 = new QLabel(shown, this);
    GetGuide2 = new QPushButton("Get Section", this);
    CancelBtn2 = new QPushButton("E&xit", this);
    bottom->addWidget(FolderLab2, 1);
    bottom->addWidget(GetGuide2);
    bottom->addWidget(CancelBtn2);
    layout->addLayout(bottom);

    connect(GetGuide1, &QPushButton::clicked, this, [this] { GetGuide1Click(); });
    connect(GetGuide2, &QPushButton::clicked, this, [this] { GetGuide2Click(); });
    connect(CancelBtn1, &QPushButton::clicked, this, [this] { CancelBtn1Click(); });
    connect(CancelBtn2, &QPushButton::clicked, this, [this] { CancelBtn2Click(); });
    ui::applyBoldRule(this);
}

void THelpGuideFrm::FormActivate() {
    mSubject = -1;
    // No button is shown chosen either, so the screen agrees with the choice.
    for (QRadioButton* b : RadioButtons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void THelpGuideFrm::RadioButtonClick(int index) {
    const auto& subjects = app::guideSubjects();
    if (index < 0 || index >= static_cast<int>(subjects.size())) return;
    mSubject = subjects[index].subject;
    RadioButtons[index]->setChecked(true);
}

void THelpGuideFrm::GetGuide1Click() {
    if (mSubject < 0) {
        msg(app::kPickSubjectText);
        return;
    }
    const std::string file = app::sectionFileOf(mSubject);
    const auto found = paths::findFile(folder_, file);
    mLastPath = found ? *found : folder_ + file;
    if (!found || !paths::fileExists(*found)) {
        msg(app::sectionMissingText(mLastPath), ui::MsgKind::Warning);
        return;
    }
    if (!host().openDocument(mLastPath)) msg(app::sectionNotOpenedText(mLastPath), ui::MsgKind::Warning);
}

void THelpGuideFrm::CancelBtn1Click() {
    // The desktop's viewer keeps the section open on its own; the guide window just closes.
    setModalResult(ui::mrCancel);
}
