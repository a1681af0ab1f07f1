#pragma once
// The distributor editor (" DISTRIBUTOR DETAILS"): edits or deletes the DISTINFO record the cursor
// stands on. Opened only by the distributor list, which leaves the cursor on the distributor.
//
// Fields are written into the record only by "&Save", which stays in the window. A field that was
// emptied gets its earlier text back when it is left; texts are trimmed (the comment is not), the
// licence padded with "0" to four characters, the price (cents per play) held to four decimals.
// Save refuses an empty licence and one another distributor already has: invoices are matched to
// their distributor by it. Delete asks first, is physical and packs the table; no other table is
// touched.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "data/Records.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditDistFrm;
}

class TEditDistFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditDistFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditDistFrm() override;

    QLineEdit* DistLic = nullptr;      // "License", 4
    QLineEdit* NAME = nullptr;         // "Distributor Name", 24
    QLineEdit* Area = nullptr;         // area code, 3
    QLineEdit* Phone = nullptr;        // "Phone   Number", 8
    QLineEdit* Address = nullptr;      // 24
    QLineEdit* City = nullptr;         // "City", 24
    QLineEdit* State = nullptr;        // "State", 2 in capitals
    QLineEdit* Zip = nullptr;          // "Zip Code", 10
    QLineEdit* Contact = nullptr;      // "Usual Contact Person", 24
    QLineEdit* Alternate = nullptr;    // "Alternative Contact ", 24
    QLineEdit* Comment = nullptr;      // "Note or Comment", 24
    QLineEdit* Price = nullptr;        // "Standard Price in CENTS  per play."
    QPushButton* ApplyBtn = nullptr;   // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"
    QPushButton* DeleteBtn = nullptr;  // "Delete Record"

    core::Amount mPrice;   // the price held, cents per play
    std::string mOldText;  // the text of the field last entered

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ApplyBtnClick();
    void CancelBtnClick();
    void DeleteBtnClick();

    void DistLicEnter();
    void DistLicExit();
    void NAMEEnter();
    void NAMEExit();
    void AreaEnter();
    void AreaExit();
    void PhoneEnter();
    void PhoneExit();
    void AddressEnter();
    void AddressExit();
    void CityEnter();
    void CityExit();
    void StateEnter();
    void StateExit();
    void ZipEnter();
    void ZipExit();
    void ContactEnter();
    void ContactExit();
    void AlternateEnter();
    void AlternateExit();
    void CommentEnter();
    void CommentExit();
    void PriceEnter();
    void PriceExit();

private:
    void fillFromRecord();
    // The record the fields would store as they read now.
    data::DistInfoRecord enteredRecord() const;
    data::DistInfoRecord asRead_;     // the record shown, as read (or as last saved)
    data::DistInfoRecord fromShown_;  // what its fields stored as first shown
    void rememberText(QLineEdit* field);
    void restoreIfEmptied(QLineEdit* field, bool trim);

    std::unique_ptr<Ui::EditDistFrm> form_;
    TdmForm& dm_;
};
