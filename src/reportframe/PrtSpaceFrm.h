#pragma once
// The printer spacing window: the two offsets that move every printed report on the paper,
// FLAGNOTE.PRT_UPDN (quarter lines, positive downwards) and FLAGNOTE.PRT_LTRT (half characters,
// positive to the right). Created, shown modally and destroyed by the FILE menu command
// "PRINTER Page &Alignment".
//
// Each value box takes a whole number from -12 to 12 and has an up-down button stepping it by one
// within that range; a step hides "ok Saved". "&Save" checks both boxes first: a box holding anything
// else is named in a message and nothing is stored; otherwise both offsets are stored, "ok Saved"
// shows, and the window stays open. "E&xit" or the close box close the window and the table.

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TdmForm;

namespace Ui {
class PrtSpaceFrm;
}

namespace session {
struct Registry;
}

namespace app {

// The offset typed in a value box: a whole number from -12 to 12, blanks around it allowed.
std::optional<int> parseOffset(const std::string& text);
// The value after one step of an up-down button (`step` +1 or -1) from what the box holds: held
// within -12 to 12; a box that holds no whole number steps from 0.
int stepOffset(const std::string& text, int step);
}  // namespace app

class TPrtSpaceFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TPrtSpaceFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TPrtSpaceFrm() override;

    QLineEdit* UpDnEdit = nullptr;   // PRT_UPDN, "Up(-)/Down (+)", "by quarter lines"
    QLineEdit* LtRtEdit = nullptr;   // PRT_LTRT, "Left(-)/Right(+)", "by half characters"
    // The up-down buttons of the two boxes.
    QToolButton* UpDnUp = nullptr;
    QToolButton* UpDnDown = nullptr;
    QToolButton* LtRtUp = nullptr;
    QToolButton* LtRtDown = nullptr;
    QPushButton* ExitBtn = nullptr;  // "E&xit"
    QPushButton* SaveBtn = nullptr;  // "&Save"
    QLabel* OkSaved = nullptr;       // "ok Saved"

    void FormCreate();
    void FormActivate() override;
    void SaveBtnClick();
    void CancelBtnClick();  // "E&xit"
    // An up-down button of `box` pressed: `step` +1 (up) or -1 (down).
    void UpDnBtnChanging(QLineEdit* box, int step);
    void FormClose() override;

private:
    std::unique_ptr<Ui::PrtSpaceFrm> form_;
    TdmForm& dm_;
};
