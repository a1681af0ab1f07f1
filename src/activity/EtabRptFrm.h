#pragma once
// "REPORT E-PULLTAB ACTIVITY": once for each electronics site and report date the user enters the
// provider system's total sales and prizes and the cash actually deposited; the window shows the
// ideal net and the long/short, saves the three e-pulltab records ("9A", "9B", "9C",
// EpullActivity.h) and prints the one-page "Electronic Pulltabs Activity" report. "Get Previous "
// brings back a saved set for printing.
//
// The long or short is questioned once per opening: the first time the deposits differ from the
// ideal net they are set back to it, and a difference typed again stays. A site and date that
// already have e-pulltab records are saved again only when the user confirms (default No): every
// reader counts each set.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace Ui {
class EtabRptFrm;
}

class TEtabRptFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEtabRptFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEtabRptFrm() override;

    QDateEdit* ReportDate = nullptr;
    QLineEdit* Site = nullptr;        // read-only
    QLabel* SiteName = nullptr;
    QPushButton* SiteBtn = nullptr;   // "?"
    QPushButton* NextBtn = nullptr;   // "Next Site"
    QLineEdit* Gross = nullptr;       // "Total Sales"
    QLineEdit* Prizes = nullptr;
    QLineEdit* IdealNet = nullptr;    // disabled
    QLineEdit* TotalDep = nullptr;    // "Net to be Reported *"
    QLineEdit* LongShort = nullptr;   // disabled
    QPushButton* SaveBtn = nullptr;
    QLabel* SavedLab = nullptr;       // "Records Saved"
    QPushButton* PrintBtn = nullptr;  // "Print Report"
    QPushButton* GetPrevBtn = nullptr;
    QPushButton* CancelBtn = nullptr; // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void CancelBtnClick();
    void SiteBtnClick();
    void NextBtnClick();
    void SiteEnter();
    void ReportDateEnter() {}
    void GrossEnter();
    void GrossExit();
    void PrizesEnter();
    void PrizesExit();
    void TotalDepEnter();
    void TotalDepExit();
    void SaveBtnClick();
    void GetPrevBtnClick();
    void PrintBtnClick();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintBody(app::ReportPageFrame& f);
    void PrintBottom(app::ReportPageFrame& f);

    // The window shows a saved set (Get Previous): only printing is possible.
    bool previousShown() const { return previous_; }

private:
    void clearEntry();
    void showAmounts();
    // Empties an amount field below 0.10 as it is entered, remembering its amount.
    void amountEnter(QLineEdit* box, core::Amount now);
    // The field's amount as left: an emptied field gets its amount back; a text that is no number is
    // told and the amount it had stays.
    core::Amount amountExit(QLineEdit* box, core::Amount before);
    void takeSite(const std::string& site, const std::string& name);

    std::unique_ptr<Ui::EtabRptFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string site_ = "000";
    std::string siteName_;
    core::Amount gross_, prizes_, idealNet_, deposits_, longShort_;
    core::Amount entered_;  // the amount of the field being edited, as it was entered
    bool grossEntered_ = false;
    bool warnArmed_ = true;
    bool previous_ = false;
};
