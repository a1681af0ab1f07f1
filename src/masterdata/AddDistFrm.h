#pragma once
// The add-a-distributor window (" ADD A NEW DISTRIBUTOR"): appends one DISTINFO record.
//
// From the main menu (TMainFrm.mFromMain True) the person types the licence. From the new-invoice
// window the caller puts the licence it could not find, already padded, into mFromInvLic before
// ShowModal; the licence field's checks then run only if the person goes back into that field.
// Save refuses a record without a name, without a licence, or with a licence already on file.
// "&Cancel" gives up what was typed; any other closing with something typed asks whether to save it.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;
namespace session {
class MainWindow;
struct Registry;
}  // namespace session
namespace Ui {
class AddDistFrm;
}

class TAddDistFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAddDistFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAddDistFrm() override;

    QLineEdit* mDistLic = nullptr;  // "License", 4
    QLineEdit* mName = nullptr;     // "Distributor Name", 24
    QLineEdit* mArea = nullptr;     // "(xxx)  xxx - xxxx" above area code and phone
    QLineEdit* mPhone = nullptr;
    QLineEdit* mAddress = nullptr;  // "Street"
    QLineEdit* mCity = nullptr;
    QLineEdit* mState = nullptr;  // 2 in capitals, kept between openings
    QLineEdit* mZip = nullptr;
    QLineEdit* mContact = nullptr;     // "Usual Contact Person"
    QLineEdit* mAlternate = nullptr;   // "Alternative Contact"
    QLineEdit* mComment = nullptr;     // "Notes or Comment"
    QLineEdit* mPrice = nullptr;       // "Standard Price in CENTS per play.", 7
    QPushButton* SaveBtn = nullptr;    // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"

    // In: the licence of the new-invoice window (TAddInvFrm.DistLic) when opened from there.
    std::string mFromInvLic;
    core::Amount mGamePrice;  // the price value, cents per play
    bool mNameFlag = false;   // a name has been typed

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SaveBtnClick();
    void CancelBtnClick();
    void mDistLicExit();
    void mNameExit();
    void mPriceExit();

private:
    std::unique_ptr<Ui::AddDistFrm> form_;
    TdmForm& dm_;
    session::MainWindow& main_;
};
