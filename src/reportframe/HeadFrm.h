#pragma once
// The report heading window: the heading line printed at the top of the reports (FLAGNOTE.HEADING,
// at most 36 characters). Created, shown modally and destroyed by the FILE menu command
// "SET/Change REPORT HEADING".
//
// On activation the settings record's heading is shown and the record is being edited; "&Save"
// stores the text trimmed of blanks at both ends and closes; "&No Change" or the close box leave the
// heading as it was. A table without the settings record stores nothing and says so.

#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class HeadFrm;
}

class THeadFrm : public ui::Form {
    Q_OBJECT
public:
    explicit THeadFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~THeadFrm() override;

    QLabel* Label1 = nullptr;       // "Your heading text (up to 36 characters)"
    QLineEdit* mHeading = nullptr;  // at most 36 characters
    QPushButton* OkBtn = nullptr;   // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&No Change"

    void FormCreate();
    void FormActivate() override;
    void OkBtnClick();
    void CancelBtnClick();
    void FormClose() override;

private:
    std::unique_ptr<Ui::HeadFrm> form_;
    TdmForm& dm_;
    bool hasRecord_ = false;  // FLAGNOTE has the settings record to store the heading in
};
