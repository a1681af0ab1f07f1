#pragma once
// " AUDIT REPORT LABEL": the date and hour printed on the open-deal audit results. The date is today
// at each opening; the hour and AM/PM keep their last values.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;

namespace session {
struct Registry;
}
namespace Ui {
class Audit1Frm;
}

class TAudit1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TAudit1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAudit1Frm() override;

    QDateEdit* RptDate = nullptr;
    QSpinBox* Hour = nullptr;     // 1 to 12
    QComboBox* AmPm = nullptr;    // "AM", "PM"
    QPushButton* OkBtn = nullptr; // "&OK"

    void FormCreate();
    void FormActivate() override;
    void OkBtnClick();

private:
    std::unique_ptr<Ui::Audit1Frm> form_;
};
