#pragma once
// " MOVED DEAL RECORD": shows the move record that is DEALINFO's current record, read-only - the
// serial of the deal that was moved, the site it left, where it went and when, the day it had been
// received at the site it left and the day the move was recorded. Opened by the windows that show
// deal records (the deal editor, the return and delete windows) when the record shown is a move
// record; "OK" closes it.

#include <memory>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditMovedFrm;
}

class TEditMovedFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditMovedFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditMovedFrm() override;

    QLineEdit* SerialNum = nullptr;   // "Serial #": the moved deal's serial (INVOICE)
    QLineEdit* FromSite = nullptr;    // "Was moved from" SITE
    QLineEdit* ToSite = nullptr;      // "to" DIST_LIC
    QLineEdit* MovDate = nullptr;     // "on" DATE_CLOSE
    QLineEdit* RecdDate = nullptr;    // "Received on" DATE_SITE
    QLineEdit* RecordDate = nullptr;  // "Move recorded on" DATE_OPEN
    QPushButton* OKBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void OKBtnClick();

private:
    std::unique_ptr<Ui::EditMovedFrm> form_;
    TdmForm& dm_;
};
