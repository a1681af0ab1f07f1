#pragma once
// The bar rent shortage dialog ("  BAR OPERATION RENT - SHORTAGE  ???"): asks how much of a bar
// operation's rent was withheld for its cash shortage, for the rent check being saved in the entry
// window.
//
// Caller protocol: set mBarShort (the shortage known so far), ShowModal(), then read mBarShort: the
// amount typed on "&Save", 0 on "&Cancel". A text that is no amount is told and keeps the focus; the
// dialog closes on "&Save" only with an amount that reads (the pair is written only for one above 0).

#include <memory>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class EditFinShortFrm;
}

class TEditFinShortFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditFinShortFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditFinShortFrm() override;

    core::Amount mBarShort;  // in and out: the shortage withheld

    QLineEdit* ShortAmt = nullptr;
    QPushButton* SaveBtn = nullptr;    // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"

    void FormCreate();
    void FormActivate() override;
    // Reads the field; false (told, focus kept) when it is no amount.
    bool ShortAmtExit();
    void SaveBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::EditFinShortFrm> form_;
};
