#pragma once
// What the two six-month summary windows share: the first month's month box (a list, no typing) and
// year box (1995 to 2100), the month they propose once per opening (six months back, so the six months
// end with last month), the organization's name and licence for the heading, "Begin" and "Exit".
// Each window has its own Designer form and hands its controls to wire(); "Begin" is its own.

#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}

namespace management {

class SixMonthForm : public ui::Form {
    Q_OBJECT
public:
    SixMonthForm(session::Registry& reg, QWidget* parent);

    std::string mOrgName, mOrgLic;

    QLabel* Label1 = nullptr;  // "6 Months from .."
    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormActivate() override;
    void MonthBoxChange();
    virtual void BeginBtnClick() = 0;
    void CancelBtnClick();
    // The first day of the month the boxes hold.
    core::Date firstMonth() const;

protected:
    // Points the controls at the window's form, connects them and does the creation work.
    void wire(QLabel* label, QComboBox* monthBox, QSpinBox* yearBox, QPushButton* beginBtn, QPushButton* cancelBtn);

    session::Registry& reg_;
    TdmForm& dm_;
};

}  // namespace management
