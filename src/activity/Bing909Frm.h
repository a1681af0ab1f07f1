#pragma once
// " BINGO SESSION RESULTS (LG909, LG920 or LG811)": the results of one bingo session (occasion) at
// one bingo site on one date and time: paper bingo (Standard, Bar) or electronic linked bingo (EGS,
// Pilot Games). The figures are BingoSessionCalc's; "&Finished" saves the session as the bingo session
// records (BingoSessionRecords.h), all or none, and for paper bingo with prize checks hands the
// checks to the financial entry window (the main window's enterPrizeChecks, with m1P set).
//
// The menu commands "&ENTER SESSION Results" and "REPORT e-&BINGO    Activity" make a fresh window
// for each use in new-session mode (mNew909 true); "Print &PREVIOUS LG909/920" makes one in find mode
// (mNew909 false): "Find Records" reads a saved paper session back (BingoSessionReader.h) so that
// "&Print This" prints its form again; a found session is never saved again from the window. A
// long-lived window exists for the registry.
//
// Printed forms (BingoFormLines.h on the report page frame): the substitute LG909/920 of a paper
// session ("&Print This", and the question after a paper save) and the e-bingo activity report
// ("Print e-Report", shown once the e-bingo prizes paid by the site are entered and after a save).
//
// Checks beyond the form's own: a site typed must be a bingo site on file (else it is refused and the
// previous site stays); the site's sales tax rate is taken whenever the site changes; the time of the
// session is kept in FED_ID of a bingo site other than "000" only; the duplicate warning compares the
// whole time and AM/PM; a number that does not read is told and not used; entering an amount selects
// its text. Changing to a paper type clears the e-bingo prize balance and fee. Closing (Exit, Esc, the
// close box) with figures typed and not saved asks whether to save them ("&Finished") first.

#include <memory>
#include <optional>
#include <string>

#include "activity/BingoSessionCalc.h"
#include "activity/BingoSessionReader.h"
#include "activity/BingoSessionRecords.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace app {
class ReportPageFrame;
}
namespace Ui {
class Bing909Frm;
}

class TBing909Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TBing909Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TBing909Frm() override;

    // --- public fields ---
    bool mNew909 = true;     // in: new-session mode; false: find mode (a successful find sets it)
    bool mQuit = false;      // the last "&Finished" saved nothing, or a find met no net record
    bool mFound = false;     // the last duplicate test or find found a session
    bool mFoundDate = false; // the last find saw a paper session of the site on the date
    bool m1P = false;        // true only while the session's prize checks are being entered

    // --- controls ---
    QGroupBox* BingoType = nullptr;  // "Standard Bingo", "Bar Bingo", "E-Bingo/ EGS", "E-Bingo/ Pilot Games"
    QLabel* SiteLab = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;  // "?"
    QCheckBox* UseCalendar = nullptr;
    QDateEdit* DateSess = nullptr;
    QLineEdit* SessDate = nullptr;
    QLineEdit* Hour = nullptr;
    QLineEdit* AmPm = nullptr;
    QLabel* AttendLab = nullptr;
    QLineEdit* Attendance = nullptr;
    QLabel* AdmLab = nullptr;
    QLineEdit* Admission = nullptr;
    QLabel* CouponLab = nullptr;
    QLineEdit* Coupon = nullptr;
    QLabel* FloorLab = nullptr;
    QLineEdit* FloorSales = nullptr;
    QLineEdit* NetSales = nullptr;
    QLabel* PrizeLab = nullptr;
    QLineEdit* InCash = nullptr;
    QLabel* PrizeChkLab = nullptr;
    QLineEdit* ByCheck = nullptr;
    QLabel* LinkPoolLab = nullptr;
    QLineEdit* ByLink = nullptr;
    QLabel* ByLinkNote = nullptr;
    QLabel* MerchLab = nullptr;
    QLineEdit* MerchValue = nullptr;
    QLabel* NetPrizesLab = nullptr;
    QLineEdit* TotalPrizes = nullptr;
    QLabel* NetProfitLab = nullptr;
    QLineEdit* Profit = nullptr;
    QLabel* DepLossLabel = nullptr;
    QLineEdit* TheDeposit = nullptr;
    QDateEdit* DateDep = nullptr;
    QLineEdit* DepDate = nullptr;
    QLabel* UseNegLab = nullptr;
    QLabel* ChkLab = nullptr;   // "Check #"
    QLineEdit* ChkNum = nullptr;
    QLabel* ChkNote = nullptr;  // "0 = 'No Check Now'"
    QLabel* LSnote = nullptr;   // "Long(-Short)"
    QLineEdit* LSnum = nullptr;
    QGroupBox* DoBothBox = nullptr;  // "in Checking && the Site", "for the Site only"
    QCheckBox* OutBox = nullptr;     // "Save as Outstanding"
    QPushButton* FinishedBtn = nullptr;
    QPushButton* FindBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* PrintRecordBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void Prepare();  // the window made ready (opening, "Clear All")
    void BingoTypeClick(int item);
    void SiteEnter();
    void SiteExit();
    void SiteBtnClick();
    void HourExit();
    void AmPmExit();
    void UseCalendarClick();
    void DateSessChange();  // the session-date calendar closed or changed
    void SessDateExit();
    void DepDateExit();
    void DateDepChange();
    // Leaving an amount field (Admission, Coupon, FloorSales, InCash, ByCheck, MerchValue, ByLink).
    void AmountExit(QLineEdit* field);
    void AttendanceExit();
    void ChkNumExit();
    void InCashEnter();
    void AdmissionEnter();
    void TheDepositExit();
    void DoBothBoxClick();
    void FinishedBtnClick();
    void FindBtnClick();
    // The substitute LG909/920 of a paper session.
    void PrintBtnClick();
    void PrintHeading(app::ReportPageFrame& f, const activity::BingoSession& s);
    void PrintBody(app::ReportPageFrame& f, const activity::BingoSession& s);
    void PrintBottom(app::ReportPageFrame& f);
    // The e-bingo activity report.
    void PrintRecordBtnClick();
    void PrintHeading2(app::ReportPageFrame& f, const activity::BingoSession& s);
    void PrintBody2(app::ReportPageFrame& f, const activity::BingoSession& s);
    void PrintBottom2(app::ReportPageFrame& f);
    void ClearBtnClick();
    void ExitBtnClick();

    // What the window holds (for the tests).
    activity::BingoType bingoType() const { return entries_.type; }
    const activity::BingoEntries& entries() const { return entries_; }
    activity::BingoFigures figures() const { return activity::BingoSessionCalc::figures(entries_); }
    core::Date sessionDate() const { return sessionDate_; }
    core::Date depositDate() const { return depositDate_; }

    // The session as the window holds it (what a save writes and a print shows).
    activity::BingoSession currentSession() const;

    // Figures typed and not saved are asked about however the window is closed; Yes is "&Finished".
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

private:
    core::Amount* heldFor(QLineEdit* field);
    // Leaving a whole-number field: 0 to `most` is held, anything else told and not used.
    void countExit(QLineEdit* field, long most, long& held);
    void showFigures();
    void takeSite(const std::string& site);  // the site's record: name, tax rate, last session time
    void storeSessionTime();
    void setSessionDate(core::Date d);
    void setDepositDate(core::Date d);
    bool duplicateSession();
    void readyForNextSession();
    void enterPrizeChecks();
    void showFound(const activity::FoundSession& found);
    void readOrganization();
    // The session's typed figures as their fields show them, and as they showed when the window was
    // made ready or the session saved.
    std::string entryTexts() const;
    void entryShown() { shownEntry_ = entryTexts(); }

    std::unique_ptr<Ui::Bing909Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    activity::BingoEntries entries_;
    std::string site_ = "000";
    std::string siteName_;
    std::string heading_;
    std::string orgName_, orgLic_;  // the organization record's, for the printed forms
    core::Date sessionDate_;
    core::Date depositDate_;
    long attendance_ = 0;
    long lossCheck_ = 0;
    int bingoSites_ = 0;
    int saves_ = 0;
    bool preparing_ = false;
    bool findWindow_ = false;  // opened to find a saved session: nothing of it is ever written
    std::string shownEntry_;
};
