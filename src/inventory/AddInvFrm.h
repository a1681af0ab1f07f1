#pragma once
// The new-invoice window ("(ONLY for INVENTORY with a SERIAL NUMBER)  NEW INVOICE  "): appends one
// distributor invoice to INV_INFO. Opened from the main menu; nothing is set before or read after.
//
// Every activation (and "ENTER ANOTHER INVOICE NOW?" Yes) starts a new invoice: today's date, no
// distributor or number, amounts 0.00, paid-by check 0, the site of the organization's first site.
// Leaving a field tidies it (licence padded to four characters, number trimmed, amounts shown with two
// decimals, the sub-total and total product + sales tax + other costs) and warns of an invoice of the
// same distributor already on file and of a date more than 330 days old. Save checks the whole entry
// first (inventory::checkNewInvoice): a text that is not a date, amount or check number, a missing
// distributor or number, a zero product total or an invoice already on file stores nothing. A
// negative product total is a credit. After an invoice of games the window offers the next invoice;
// a bingo invoice or a credit closes it. "E&xit" gives up what was typed; any other closing with
// something typed asks whether to save it (a save so asked for closes the window after the deal entry).
//
// "Read from file?" takes the invoice from the distributor's file instead (TAddInvDskFrm) and saves
// it at once; the file read stays noted (TAddInvDskFrm.mReadInvoice) until this window closes.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class AddInvFrm;
}

class TAddInvFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAddInvFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAddInvFrm() override;

    // The amounts as last read from their fields.
    core::Amount mProduct, mSlsTax, mOther, mSubTotal, mTotal;

    QLineEdit* DistLic = nullptr;       // "Distributor", 4
    QPushButton* ChkDistBtn = nullptr;  // "?"
    QLineEdit* Invoice = nullptr;       // "Invoice", 9 in capitals
    QPushButton* ReadDiskBtn = nullptr; // "Read from file?"
    QLineEdit* TheDate = nullptr;       // "Invoice Date", typed month/day/two-digit year
    QDateEdit* DatePicker = nullptr;    // the same date, picked (shown with "Use Calendar")
    QCheckBox* UseCalendar = nullptr;   // "Use Calendar", kept between openings
    QLineEdit* Product = nullptr;       // "Product Total" "(from Invoice lower right)"
    QLineEdit* SlsTax = nullptr;        // "Sales Tax"
    QLineEdit* Other = nullptr;         // "Other Costs"
    QLineEdit* SubTotal = nullptr;      // "Sub-Total", read-only
    QLineEdit* Total = nullptr;         // "Invoice Total", read-only
    QCheckBox* BingoBox = nullptr;      // "BINGO ITEMS"
    QLabel* SiteLabel = nullptr;        // "Site (000 all)"
    QLineEdit* Site = nullptr;          // 3, shown for bingo items
    QPushButton* SiteQBtn = nullptr;    // "?"
    QLineEdit* Check = nullptr;         // "Paid-By Check#", 6
    QLineEdit* Comment = nullptr;       // "Remark or Comment", 30
    QPushButton* SaveBtn = nullptr;     // "&Save"
    QPushButton* CancelBtn = nullptr;   // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DistLicEnter();
    void DistLicExit();
    void ChkDistBtnClick();
    void InvoiceEnter();
    void InvoiceExit();
    void TheDateExit();
    void DatePickerExit();
    void UseCalendarClick();
    // Warns of an invoice date more than 330 days before today (the picker's date).
    void CheckDate();
    void ProductExit();
    void SlsTaxExit();
    void OtherExit();
    void CheckExit();
    void BingoBoxClick();
    void SiteExit();
    void SiteQBtnClick();
    // Reads the invoice from a distributor's file (TAddInvDskFrm) and saves it at once.
    void ReadDiskBtnClick();
    void SaveBtnClick();
    void CancelBtnClick();

private:
    void resetForNewInvoice();
    // Reads an amount field into `value`; a bad text is told, the field keeps it and false is returned.
    bool amountExit(QLineEdit* field, core::Amount& value);
    void showTotals();
    // Tells the already-on-file note and sends the focus to "E&xit" when the distributor's invoice is on file.
    bool warnIfOnFile();

    bool savingToClose_ = false;  // the save asked for by the window's closing: no next invoice is offered
    std::unique_ptr<Ui::AddInvFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
