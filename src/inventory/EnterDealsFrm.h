#pragma once
// The deal-entry set-up (" ENTER DEAL INFORMATION"): fixes what the deals about to be recorded belong
// to - the distributor and invoice, the game family, the site - and the method, writes the site into
// the invoice record and opens the keyed entry (TEachDealFrm).
//
// Two callers. The new-invoice window, right after an invoice of games was saved, puts that invoice
// into mNewInvoice and opens this window with TMainFrm.mFromMain False: the invoice is known. The
// main menu opens it with mFromMain True: the person types the distributor and the invoice number or
// picks the invoice in the invoice list, and the invoice found gives mDistLic, mInvoice, mInvDate and
// the site. Either way the window sets mFromMain False while it is open, so the lists it opens act as
// pickers.
//
// The method "Read DiskPost file" opens the deal poster (TPostDealsFrm), which reuses the file the
// invoice reader just accepted.

#include <memory>
#include <string>

#include "core/Date.h"
#include "data/Records.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAddInvDskFrm;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class EnterDealsFrm;
}

class TEnterDealsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEnterDealsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEnterDealsFrm() override;

    // In, from the new-invoice window: the invoice just saved.
    data::Inv_InfoRecord mNewInvoice;

    // Read by the deal windows.
    std::string mDistLic;
    std::string mInvoice;
    core::Date mInvDate;
    std::string mDrive;
    std::string mFileName;
    // Set by the keyed entry when it is left with "E&xit/Quit".
    bool mReadComplete = false;

    QLineEdit* DistLic = nullptr;       // "Distributor", 4
    QLineEdit* Invoice = nullptr;       // "Invoice #", 9 in capitals
    QPushButton* ChkInvBtn = nullptr;   // "Get Invoice #?"
    QLabel* ChkInvLabel = nullptr;      // "Now ENTER the DEAL Records"
    QGroupBox* GameTypeGroup = nullptr; // "Game type ...": the families in family-index order
    QGroupBox* AssignToBox = nullptr;   // "Assign Deals to ...": "Organization (000)", "Site   #"
    QLineEdit* GetSite = nullptr;       // 3
    QPushButton* ChkSiteBtn = nullptr;  // "?"
    QGroupBox* MethodBox = nullptr;     // "Method ...": "Enter manually", "Read DiskPost file"
    QGroupBox* DriveGroup = nullptr;    // "Read from ...": "C:\ Local Disk", "Another Location"
    QPushButton* ReadyBtn = nullptr;
    QPushButton* CancelBtn = nullptr;   // "&Cancel"

    // The item chosen in a radio group (0 the first; -1 none) and choosing one.
    static int itemOf(const QGroupBox* group);
    static void setItem(QGroupBox* group, int item);

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ChkInvBtnClick();
    void InvoiceEnter();
    void InvoiceExit();
    void AssignToBoxClick();
    void GetSiteExit();
    void ChkSiteBtnClick();
    void MethodBoxClick();
    void DriveGroupClick();
    void GameTypeGroupClick();
    void ReadyBtnClick();
    void CancelBtnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the family, site, method and ready controls once the invoice is known.
    void invoiceKnown();
    void showSetupControls(bool shown);
    // The ready button's caption and the poster's start folder for the method and location chosen.
    void applyMethod();
    // The invoice reader, when the invoice was just read from the distributor's file (its file is then
    // reused by the poster); null otherwise.
    const TAddInvDskFrm* fileJustRead() const;

    std::unique_ptr<Ui::EnterDealsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool distKnown_ = false;
    bool invoiceKnown_ = false;
    int activeSites_ = 0;
};
