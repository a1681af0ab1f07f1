#pragma once
// The financial record entry window ("       FINANCIAL RECORDS"): the one window in which a person adds
// or changes a financial record (CHECKINF) - a check, a deposit, a transfer or a stored value under its
// Use/Line code.
//
// Two modes, fixed at each activation by TMainFrm.mFromMain:
// - add mode (mFromMain true): a series of new records, one after another, with remembered payees, the
//   paid-invoice step for invoice checks, the multi-site allocation, the bar rent shortage pair and the
//   hand-offs below. Opened so by FINANCIAL > "&ADD/CREATE New Records", the browser's "Add/New", the
//   bingo session window (prize check) and the rent calculation (rent check).
// - edit mode (mFromMain false): one stored record, shown, changed, stepped up and down, or deleted.
//   The caller names the record itself in mRecNo (its record number in CHECKINF, open with the caller's
//   order and filter); the record is never looked up again by date and check number, since two deposits
//   of one date both carry number 0. A record that is no longer on file is refused with a message and
//   the window closes at once.
//
// The Use/Line, site and save rules are finance/UseLine.h; the record a save writes finance/FinRecord.h
// (a stored record keeps its clearing date unless it is marked outstanding again). Every typed number
// and date is read when its field is left and again before a save; a text that is no number or date is
// told with a clear message, the field keeps the focus and nothing is written.
//
// Hand-offs: the bingo session window fills PrizeCheckHandOff and the rent calculation
// RentCheckHandOff before they open this window in add mode, and read back what it reports there.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "finance/UseLine.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EditFinFrm;
}

// The bingo session's prize check: while `active`, every new record starts as a "1P" "Bingo Prize"
// and, while the session window is on screen, at its site; the checks are not remembered as payees.
// The session window sets it (with TMainFrm.mFromMain true and TEditFinFrm.mDate the session date),
// opens the entry window and clears it afterwards.
namespace finance {

struct PrizeCheck {
    bool active = false;          // TBing909Frm.m1P
    bool sessionVisible = false;  // the session window is on screen
    std::string site;             // TBing909Frm.Site
};

// The rent calculation's rent check: the entry window starts with the site's net rent under " H" and
// closes after the one check; `mChkWritten` tells the rent window that the check was saved. The rent
// window sets the inputs (with TMainFrm.mFromMain true, TEditFinFrm.mFromRent true, mDate the first
// of the month after the activity month and mBarShort the shortage withheld), opens the entry window,
// then reads mChkWritten and clears mFromRent.
struct RentCheck {
    std::string siteName;    // TRentSite1Frm.SiteName
    std::string site;        // TRentSite1Frm.Site
    core::Amount netRent;    // TRentSite1Frm.mNetRent
    std::string monthName;   // TRentSiteFrm.MonthBox: the activity month's name
    bool mChkWritten = false;  // out: the rent check was saved
};

}  // namespace finance

class TEditFinFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEditFinFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEditFinFrm() override;

    // --- public fields ---
    bool mDeleted = false;       // out: the shown record was deleted (the window then closed)
    core::Date mDate;            // in: add mode the first date; edit mode the record's date
    std::int32_t mCheck = 0;     // in: edit mode the record's number; out: the check number last typed
    std::int64_t mRecNo = 0;     // in: edit mode the record to show (its record number in CHECKINF)
    core::Amount mBarShort;      // the shortage withheld from a bar operation's rent
    bool mFromRent = false;      // true only while the rent calculation's hand-off shows the window
    finance::PrizeCheck PrizeCheckHandOff;
    finance::RentCheck RentCheckHandOff;

    // --- controls ---
    QLineEdit* CheckNum = nullptr;   // "Check" "Number", 6
    QLineEdit* ChkSub = nullptr;     // the mark, 1, skipped by Tab
    QDateEdit* ChkDate = nullptr;    // "Item Date": the calendar
    QLineEdit* TypedDate = nullptr;  // the typed date, m/d/yy or m/d/yyyy
    QLineEdit* Shadow = nullptr;     // the remembered payee matching what is typed
    QLineEdit* PayTo = nullptr;      // "Pay-To / Description", 30
    QLineEdit* Amount = nullptr;     // "Amount", 11
    QComboBox* UseLine = nullptr;    // "Use/Line", 2
    QLineEdit* Site = nullptr;       // "Site", 3
    QLineEdit* Comment = nullptr;    // "Note / Comment", 30
    QCheckBox* UseCalendar = nullptr;      // "Use Calendar"
    QCheckBox* SaveOutstanding = nullptr;  // "Save as 'OutStanding'"
    QPushButton* SaveBtn = nullptr;        // "&Save"
    QPushButton* AllocateBtn = nullptr;    // "&Allocate/Save"
    QPushButton* CancelBtn = nullptr;      // "&Cancel" (edit mode) or "E&xit" (add mode)
    QPushButton* DeleteBtn = nullptr;      // "Delete Record"
    QPushButton* UpBtn = nullptr;          // "Will save & move up"
    QPushButton* DownBtn = nullptr;        // "Will save & move down"
    QPushButton* SelectBtn = nullptr;      // "(!)  Select": remembered payees
    QPushButton* SiteBtn = nullptr;        // "(!)": the site picker
    QPushButton* RepeatBtn = nullptr;      // "(!) Repeat ": the last comment saved
    QLabel* LeftLegend = nullptr;
    QLabel* RightLegend = nullptr;
    QLabel* FootLab = nullptr;

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void CheckNumExit();
    void DateExit();       // the calendar or the typed date is left
    void TypedDateExit();
    void PayToEnter();
    void PayToChange();    // a key released in the pay-to: the shadow line follows
    void PayToExit();
    void ShadowClick();
    void AmountExit();
    void UseLineEnter();
    void UseLineExit();
    void SiteEnter();
    void SiteExit();
    void SelectBtnClick();
    void SiteBtnClick();
    void RepeatBtnClick();
    void UseCalendarClick();
    void SaveOutstandingClick();
    void SaveBtnClick();
    void AllocateBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void DeleteBtnClick();
    void CancelBtnClick();

    // --- operations ---
    // Shows the current CHECKINF record (edit mode). A record without a date shows today; nothing is
    // written until the record is saved.
    void DisplayCheck();
    // Writes the fields into the record: the current one in edit mode, a new one in add mode. False,
    // with nothing written, when a field does not read or the edited record is no longer on file.
    bool SaveCheck();
    // Remembers the payee with the Use/Line and site (add mode; not for a prize check).
    void SavePayTo();
    // Appends the bar rent shortage pair " M" and " H".
    void SaveShort();
    // The paid-invoice step of an invoice check (" A", "AA") in add mode.
    void PaidInvoices();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields as a save takes them; false (told, focus set) when a number or date does not read.
    bool readEntry(finance::FinEntry& e);
    void showEntry(const finance::FinEntry& e);
    core::Date shownDate() const;
    void setShownDate(core::Date d);
    void showDateControl();
    void focusField(finance::FinField f);
    void showMessages(const std::vector<std::string>& messages);
    void markFromOption();
    void readyForNext();
    void offerLg100cReview(core::Date checkDate);
    void step(bool forward);
    std::string useLineText() const;
    void setUseLineText(const std::string& code);
    bool addMode() const { return addMode_; }
    int activeSitesAfterOrganization();

    std::unique_ptr<Ui::EditFinFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool addMode_ = false;
    std::string lastComment_;      // the comment of the last save, for "Repeat"
    std::string heldUseLine_;      // what the Use/Line field held when it was entered
    std::optional<finance::FinEntry> displayed_;  // edit mode: the record as shown
    bool shortageShown_ = false;   // the shortage dialog has been shown for this save
    bool allocating_ = false;      // an allocation is being saved: the payee is not remembered
    bool offerReview_ = false;     // the record just stored is a new "SC" or "TX": the LG100C offer follows
    bool pickingPayee_ = false;    // the payee picker is open from a "!" typed in the pay-to
};
