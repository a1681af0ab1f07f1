#pragma once
// The offer after a lawful-purpose ("SC") or tax ("TX") payment was added (" EDIT LG100C ITEM ..."):
// "Yes, Now" reviews the payment's month in the LG100C window at once (TSchedCFrm with mFrom41),
// "No, Later" leaves it for later.
//
// The financial record entry reaches it through Registry::lg100cOffer (session/Lg100cOffer.h), which
// this window fills when it is created: the entry window sets nothing else and finds CHECKINF open
// again when the offer has closed. Created once at start-up and alive for the run.

#include <cstdint>
#include <memory>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditFin41Frm;
}

class TEditFin41Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditFin41Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditFin41Frm() override;

    core::Date mCheckDate;  // set by the caller: the payment's date
    std::uint16_t mYear = 0, mMonth = 0, mDay = 0;  // the parts of mCheckDate ("Yes, Now")

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QPushButton* YesBtn = nullptr;  // "Yes, Now"
    QPushButton* NoBtn = nullptr;   // "No, Later"

    void FormCreate();
    void YesBtnClick();
    void NoBtnClick();

private:
    std::unique_ptr<Ui::EditFin41Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
