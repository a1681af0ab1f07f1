#pragma once
// "  ON OR AFTER DATE": asks for the date from which deals opened are reported. Long-lived and kept
// ready; no command opens it. The caller reads mContinue (False after "Cancel") and mUseDate.

#ifndef Q_MOC_RUN  // moc cannot parse the C++20 library headers these pull in
#include "core/Date.h"
#endif
#include <memory>

#include "platform/ui/Form.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class RptDateFrm;
}

class TRptDateFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TRptDateFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRptDateFrm() override;

    QLabel* PromptLab = nullptr;       // "For all deals opened on or after ..."
    QDateEdit* DatePicker = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    core::Date mUseDate;
    bool mContinue = true;

    void FormCreate();
    void FormActivate() override;
    void DatePickerCloseUp();
    void ContinueBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::RptDateFrm> form_;
};
