#pragma once
// The readers of the bank exports: the Quicken reader TQuickQrdFrm and the QuickBooks readers
// TQCheckFrm (checks and payments), TQDepositFrm (deposits) and TQPaycheckFrm (paychecks and
// liability payments), one design with the differences each names.
//
// The staging window (TQuickQinFrm, TQuickinFrm) has read and checked the whole file before a reader
// opens: the reader gets the file's transactions (start) and only walks them, forward. Each one shown
// is translated through the translation table (TranslationTable.h); a name the table lacks is asked
// about with TQuickOKFrm. "&Record This" writes the shown transaction as its boxes stand; "&Skip This"
// goes on without; "To &Automatic" records the shown transaction and every later one, asking only
// about missing names, and writes them together in one pass (all or none), once it has asked whether
// to record again those already on file. Leaving the question dialog with "E&xit" ends automatic mode
// on the transaction it asked about: what was collected before it is written, and that transaction
// stays shown in step mode.
//
// The amount box shows the amount without its sign; the recorded amount takes the direction of the
// transaction and of its Use/Line (QuickImport.h, recordedAmount). Codes and sites typed into the
// boxes are checked by the entry rules. The date recorded is the date box's: the Quicken reader's is
// typed into and checked as a date of the file is (moved by a hundred years into the kept years, or
// refused with the date before it kept); the QuickBooks readers' is stepped a day at a time by "+"
// (or "=") and "-", within the kept years.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "finance/QuickImport.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class QuickReader;
}

namespace finance {

// What sets one reader apart from the others.
struct ReaderKind {
    int fromWhere = 1;          // TQuickOKFrm.mFromWhere
    const char* caption = "";
    const char* categoryLabel = "";
    const char* subAccountLabel = "";
    const char* subAccountHint = "";
    const char* autoCaption = "To &Automatic";
    const char* autoHint = "";
    const char* recordedText = "Recorded. Next?";
    const char* lastRecordMessage = "THAT WAS THE LAST RECORD.\n\r\rCLICK 'OK' TO CONTINUE.";
    const char* defaultUseLine = "";  // empty: by the amount's sign (money out "99", money in "90")
    bool typedDate = false;           // the date box is typed into (else stepped by "+"/"=" and "-")
    core::Date lowerBound = core::Date::fromYmd(kImportLowestYear, 1, 1);  // earlier dates are moved
    bool depositCodes = false;        // a found code other than "x0"/"xA" becomes "00"; the memo the name
    SignRule sign = SignRule::BySign;
};

class QuickReader : public ui::Form {
    Q_OBJECT
public:
    QuickReader(session::Registry& reg, ReaderKind kind, QWidget* parent);
    ~QuickReader() override;

    bool mCancel = false;  // set by the question dialog's "E&xit"
    std::string mCat;      // the category (account) name looked up, trimmed and cut to 32
    std::string mSub;      // the sub-account (class) name looked up

    QLineEdit* CheckNum = nullptr;    // "Check #"
    QLineEdit* Status = nullptr;      // " ", "*" or "#"
    QLineEdit* TheDate = nullptr;     // "Date"
    QLineEdit* PayTo = nullptr;       // "Pay To/Description"
    QLineEdit* Memo = nullptr;        // "Memo/Comment"
    QLineEdit* Amount = nullptr;      // "Amount", without its sign
    QLineEdit* UseLine = nullptr;     // "Use/Line"
    QLineEdit* Site = nullptr;        // "Site"
    QLineEdit* Category = nullptr;    // the category or account of the file
    QLineEdit* SubAccount = nullptr;  // its sub-account or class
    QLineEdit* RecordCount = nullptr; // "Record Count"
    QLabel* DepositLabel = nullptr;   // "Deposit"
    QLabel* RecordedLabel = nullptr;  // "Recorded. Next?"
    QPushButton* AutoBtn = nullptr;   // "To &Automatic"
    QPushButton* CancelBtn = nullptr; // "&Cancel"
    QPushButton* SkipBtn = nullptr;   // "&Skip This" / "&Next"
    QPushButton* RecordBtn = nullptr; // "&Record This"

    // The transactions to walk, from the staging window, before the reader is shown.
    void start(std::vector<ImportTransaction> transactions);
    std::size_t position() const { return pos_; }
    bool automatic() const { return auto_; }

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    // Shows the transaction at the position, translated (asking about missing names).
    void StepMode();
    void RecordBtnClick();
    void SkipBtnClick();
    void AutoBtnClick();
    void CancelBtnClick();
    void UseLineExit();
    void SiteExit();
    void AmountExit();
    void TheDateExit();
    void TheDateStep(int days);
    // The date the shown transaction is recorded with.
    core::Date shownDate() const { return shownDate_; }

private:
    // The record of the boxes as they stand, for the shown transaction.
    data::CheckInfoRecord shownRecord();
    // Writes the records (all or none) after asking about those already on file; the number written,
    // or nullopt when the write failed (told) and nothing was written.
    std::optional<std::size_t> write(std::vector<data::CheckInfoRecord> records, bool ask);
    void showRecorded(bool recorded);

    std::unique_ptr<Ui::QuickReader> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    ReaderKind kind_;
    std::vector<ImportTransaction> transactions_;
    std::vector<std::string> activeSites_;
    std::size_t pos_ = 0;
    bool auto_ = false;
    std::string heldUseLine_;
    core::Date shownDate_;
};

}  // namespace finance

class TQuickQrdFrm : public finance::QuickReader {
    Q_OBJECT
public:
    explicit TQuickQrdFrm(session::Registry& reg, QWidget* parent = nullptr);
};

class TQCheckFrm : public finance::QuickReader {
    Q_OBJECT
public:
    explicit TQCheckFrm(session::Registry& reg, QWidget* parent = nullptr);
};

class TQDepositFrm : public finance::QuickReader {
    Q_OBJECT
public:
    explicit TQDepositFrm(session::Registry& reg, QWidget* parent = nullptr);
};

class TQPaycheckFrm : public finance::QuickReader {
    Q_OBJECT
public:
    explicit TQPaycheckFrm(session::Registry& reg, QWidget* parent = nullptr);
};
