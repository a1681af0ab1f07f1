#pragma once
// The invoice editor ("INVOICE DETAILS"): corrects the date, site, amounts, paid-by check, comment and
// bingo mark of the INV_INFO record the caller's cursor stands on, deletes it, or steps to the
// previous or next invoice of the caller's order and selection.
//
// Caller protocol: position INV_INFO (open) on the invoice, ShowModal(), then read mDeleted. Opened
// by the invoice list and by the unpaid-invoice list (without the arrow buttons then).
//
// The distributor and the invoice number are shown and never written back: an invoice is the pair,
// so it is changed only by deleting it and entering it again. The record is written by "&Save", by a
// step to another invoice (unless just saved) and by a paid-by check found in the check register;
// every typed amount and check number is read before anything is written, and a text that is not a
// value is refused with a message and nothing stored. "&Cancel" leaves the record as it was stored.

#include <memory>
#include <optional>
#include <string>

#include "data/Records.h"
#include "inventory/InvoiceRules.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditInvFrm;
}

class TEditInvFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditInvFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditInvFrm() override;

    // Out: the invoice shown was deleted (cleared at every activation).
    bool mDeleted = false;

    QLineEdit* DistLic = nullptr;    // "Distributor", 4 (not changeable)
    QLineEdit* Invoice = nullptr;    // "Invoice", 9 (not changeable)
    QDateEdit* mInvDate = nullptr;   // "Invoice Date"
    QLineEdit* Site = nullptr;       // "Site" "(000, Divided among active)", 3
    QLineEdit* Product = nullptr;    // "Product Total" "(added on 'Received' date)"
    QLineEdit* SlsTax = nullptr;     // "Sales Tax" "(100A, line 12 on paid date)"
    QLineEdit* Other = nullptr;      // "Other Costs" "(100A, line 12 when paid)"
    QLabel* TotalLab = nullptr;      // "Invoice Total": a click toggles the bingo mark
    QLineEdit* Total = nullptr;
    QLabel* BingoLab = nullptr;      // "Bingo Items"
    QLineEdit* Check = nullptr;      // "Paid-By Check#"
    QLineEdit* Comment = nullptr;    // "Remark or Comment", 30
    QLabel* SavedLab = nullptr;      // "Saved"
    QPushButton* PageUpBtn = nullptr;
    QPushButton* PageDnBtn = nullptr;
    QPushButton* ApplyBtn = nullptr;   // "&Save"
    QPushButton* CancelBtn = nullptr;  // "&Cancel", "E&xit" after a save
    QPushButton* DeleteBtn = nullptr;  // "Delete Invoice"

    void FormCreate();
    void FormActivate() override;
    void DistLicEnter();
    void InvoiceEnter();
    void DistLicExit();
    void InvoiceExit();
    void SiteExit();
    void ProductExit();
    void SlsTaxExit();
    void OtherExit();
    void CheckEnter();
    void CheckExit();
    void TotalLabClick();
    void ApplyBtnClick();
    void CancelBtnClick();
    void DeleteBtnClick();
    void PageUpBtnClick();
    void PageDnBtnClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads an amount field; a bad text is told and false returned (the field keeps its text).
    bool amountExit(QLineEdit* field, core::Amount& held);
    void showTotal();
    void showSaved(bool shown);
    // Writes the fields into the current record. False when a field's text is refused (told).
    bool store();
    // The editor's values as the fields read now.
    inventory::InvoiceEdit enteredEdit() const;
    inventory::InvoiceEdit shownEdit_;  // as the invoice was shown (or last saved)
    void page(bool forward);

    std::unique_ptr<Ui::EditInvFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    core::Date dateAtActivation_;
    core::Amount product_, slsTax_, other_;  // the amounts held, to four decimals
    bool bingo_ = false;
    bool saved_ = false;       // "Saved" is showing
    bool secondNote_ = false;  // the next note is the second of its pair
    std::string enteredText_;  // the distributor's or invoice number's text when entered
    std::string checkAtEnter_;
};
