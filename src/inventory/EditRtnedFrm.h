#pragma once
// " RETURNED DEAL RECORD": shows the returned deal that is DEALINFO's current record, read-only - its
// serial, the day it was received, the day it went back to the distributor and the day the return
// was recorded. Opened by the windows that show deal records (the deal editor, the return and delete
// windows) when the record shown is a returned deal; "OK" closes it.

#include <memory>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditRtnedFrm;
}

class TEditRtnedFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditRtnedFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditRtnedFrm() override;

    QLineEdit* SerialNum = nullptr;   // "Serial #" SERIAL_NUM
    QLineEdit* RecdDate = nullptr;    // "Received on" DATE_SITE
    QLineEdit* RtnDate = nullptr;     // "Was returned to the Distributor on" DATE_CLOSE
    QLineEdit* RecordDate = nullptr;  // "Return recorded on" DATE_OPEN
    QPushButton* OKBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void OKBtnClick();

private:
    std::unique_ptr<Ui::EditRtnedFrm> form_;
    TdmForm& dm_;
};
