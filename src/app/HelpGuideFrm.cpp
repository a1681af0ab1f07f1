/*
 * Lets the user choose a subject by radio button and opens its section of the guide. The
 * constructor ties each button to its screen index; RadioButtonClick turns the index into the
 * subject number in mSubject, and GetGuide1Click turns that number into a file in folder_. The
 * choice is dropped at each activation, so a subject must be picked again before a section can be
 * opened.
 */
#include "app/HelpGuideFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/HelpGuide.h"
#include "session/Registry.h"
#include "platform/shell/Paths.h"
#include "ui_HelpGuideFrm.h"

THelpGuideFrm::THelpGuideFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::HelpGuideFrm>()) {
    form_->setupUi(this);
    FolderLab1 = form_->FolderLab1;
    FolderLab2 = form_->FolderLab2;
    GetGuide1 = form_->GetGuide1;
    GetGuide2 = form_->GetGuide2;
    CancelBtn1 = form_->CancelBtn1;
    CancelBtn2 = form_->CancelBtn2;
    // The order must follow guideSubjects(), because the index in this array selects both the
    // caption and the subject.
    RadioButtons = {form_->RadioButton1,  form_->RadioButton2,  form_->RadioButton3,  form_->RadioButton4,
                    form_->RadioButton5,  form_->RadioButton6,  form_->RadioButton7,  form_->RadioButton8,
                    form_->RadioButton9,  form_->RadioButton10, form_->RadioButton11, form_->RadioButton12,
                    form_->RadioButton13, form_->RadioButton14, form_->RadioButton15, form_->RadioButton16,
                    form_->RadioButton17, form_->RadioButton18, form_->RadioButton19};
    for (std::size_t i = 0; i < RadioButtons.size(); ++i)
        connect(RadioButtons[i], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(static_cast<int>(i)); });
    connect(GetGuide1, &QPushButton::clicked, this, [this] { GetGuide1Click(); });
    connect(GetGuide2, &QPushButton::clicked, this, [this] { GetGuide2Click(); });
    connect(CancelBtn1, &QPushButton::clicked, this, [this] { CancelBtn1Click(); });
    connect(CancelBtn2, &QPushButton::clicked, this, [this] { CancelBtn2Click(); });
    FormCreate();
}

THelpGuideFrm::~THelpGuideFrm() = default;

void THelpGuideFrm::FormCreate() {
    // The guide's folder on the program's drive, and the subjects' captions from the guide's table.
    const std::string root = paths::driveRoot();
    folder_ = app::guideFolder(root);
    const QString shown = QString::fromStdString(app::guideFolderShown(root));
    FolderLab1->setText(" " + shown + " ");
    FolderLab2->setText(shown);
    const auto& subjects = app::guideSubjects();
    // The table is indexed without a check, so it needs a row for each button.
    for (std::size_t i = 0; i < RadioButtons.size(); ++i)
        RadioButtons[i]->setText(QString::fromStdString(subjects[i].caption));
    ui::applyBoldRule(this);
}

void THelpGuideFrm::FormActivate() {
    // -1 rather than 0 stands for no choice, since 0 is a real subject number.
    mSubject = -1;
    // No button is shown chosen either, so the screen agrees with the choice.
    for (QRadioButton* b : RadioButtons) {
        // Exclusive buttons do not let the checked one be unchecked, so the rule is lifted for a
        // moment and then restored.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// Index and subject number differ: index 0 chooses subject 16 and index 3 chooses subject 2. An
// index outside the table leaves the earlier choice as it was.
void THelpGuideFrm::RadioButtonClick(int index) {
    const auto& subjects = app::guideSubjects();
    if (index < 0 || index >= static_cast<int>(subjects.size())) return;
    mSubject = subjects[index].subject;
    // Needed when the method is called from code instead of by a click; setChecked does not emit
    // clicked, so it does not come back here.
    RadioButtons[index]->setChecked(true);
}

void THelpGuideFrm::GetGuide1Click() {
    if (mSubject < 0) {
        msg(app::kPickSubjectText);
        return;
    }
    const std::string file = app::sectionFileOf(mSubject);
    const auto found = paths::findFile(folder_, file);
    // Set before the checks so that the messages can name the path, which means it also changes
    // when the section is missing or does not open.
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
