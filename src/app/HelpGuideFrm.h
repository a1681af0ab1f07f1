#pragma once
// The guide window " USER'S GUIDE CONTENTS": the nineteen subjects of the user's guide as radio
// buttons; "Get Section" opens the chosen subject's section file with the desktop's viewer.
//
// Long-lived. Each opening starts with no subject chosen (and no button shown chosen). A section
// file that is not there gets a message naming it instead of a silent failure.

#include <array>
#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace session {
struct Registry;
}
namespace Ui {
class HelpGuideFrm;
}

class THelpGuideFrm : public ui::Form {
    Q_OBJECT
public:
    explicit THelpGuideFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~THelpGuideFrm() override;

    QLabel* FolderLab1 = nullptr;  // the guide folder at the top
    QLabel* FolderLab2 = nullptr;  // and at the bottom
    // The subjects in screen order (RadioButton1 is the top one).
    std::array<QRadioButton*, 19> RadioButtons{};
    QPushButton* GetGuide1 = nullptr;
    QPushButton* GetGuide2 = nullptr;
    QPushButton* CancelBtn1 = nullptr;  // "Exit"
    QPushButton* CancelBtn2 = nullptr;  // "E&xit"

    // The subject chosen since the activation; -1 none.
    int mSubject = -1;
    // The section file opened last.
    std::string mLastPath;

    void FormCreate();
    void FormActivate() override;
    // Clicking the radio button at screen position `index` (0 = RadioButton1).
    void RadioButtonClick(int index);
    void RadioButton1Click() { RadioButtonClick(0); }
    void RadioButton2Click() { RadioButtonClick(1); }
    void RadioButton3Click() { RadioButtonClick(2); }
    void RadioButton4Click() { RadioButtonClick(3); }
    void RadioButton5Click() { RadioButtonClick(4); }
    void RadioButton6Click() { RadioButtonClick(5); }
    void RadioButton7Click() { RadioButtonClick(6); }
    void RadioButton8Click() { RadioButtonClick(7); }
    void RadioButton9Click() { RadioButtonClick(8); }
    void RadioButton10Click() { RadioButtonClick(9); }
    void RadioButton11Click() { RadioButtonClick(10); }
    void RadioButton12Click() { RadioButtonClick(11); }
    void RadioButton13Click() { RadioButtonClick(12); }
    void RadioButton14Click() { RadioButtonClick(13); }
    void RadioButton15Click() { RadioButtonClick(14); }
    void RadioButton16Click() { RadioButtonClick(15); }
    void RadioButton17Click() { RadioButtonClick(16); }
    void RadioButton18Click() { RadioButtonClick(17); }
    void RadioButton19Click() { RadioButtonClick(18); }
    void GetGuide1Click();
    void GetGuide2Click() { GetGuide1Click(); }
    void CancelBtn1Click();
    void CancelBtn2Click() { CancelBtn1Click(); }

private:
    std::unique_ptr<Ui::HelpGuideFrm> form_;
    std::string folder_;
};
