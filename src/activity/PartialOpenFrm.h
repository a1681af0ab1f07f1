#pragma once
// The two date dialogs of the partial-results window (TPartialFrm): " RECORD OPEN DATE"
// (TPartialOpenFrm, the first-played date) and " RECORD CLOSED DATE" (TPartialClsFrm).
//
// The caller sets TPartialFrm::mAns to 6 and opens the dialog modally. The dialog starts on the
// partial window's entry date; "&Save" copies the date chosen into the partial window's summary date
// and closes with mAns still 6; "&Cancel" sets mAns to 7, tells its message and closes; a dialog
// closed any other way counts as "&Cancel" without the message. The caller then reads the summary
// date when mAns is 6.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QDateEdit;
class QPushButton;
class TPartialFrm;

namespace session {
struct Registry;
}
namespace Ui {
class PartialOpenFrm;
class PartialClsFrm;
}

// What the two dialogs share.
class PartialDateDialog : public ui::Form {
    Q_OBJECT
public:
    QDateEdit* DatePicker = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void SaveBtnClick();
    void CancelBtnClick();

protected:
    PartialDateDialog(session::Registry& reg, QWidget* parent);
    // Wires the controls the form made; the texts told on "&Save" ("" for none) and "&Cancel".
    void setUp(QDateEdit* picker, QPushButton* save, QPushButton* cancel, std::string savedText,
               std::string cancelledText);
    // What "&Save" does besides (the closed-date dialog empties the partial window's serial box).
    virtual void saved(TPartialFrm&) {}

    session::Registry& reg_;

private:
    std::string savedText_;
    std::string cancelledText_;
    bool answered_ = false;
};

class TPartialOpenFrm : public PartialDateDialog {
    Q_OBJECT
public:
    explicit TPartialOpenFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TPartialOpenFrm() override;

private:
    std::unique_ptr<Ui::PartialOpenFrm> form_;
};
