#pragma once
// What the two activity-form windows that print deals on ruled rows share (TActReportFrm, the site
// activity reporting form; TActLogFrm, the site inventory log, substitute LG847): the choice of the
// family, the source of the deals (an invoice, the deals on site at one or all active sites at the
// end of a chosen day, or a blank form; ActivityDealSource.h), the invoice check, and "&Begin", which
// fills WAYOUT and prints the form (RuledActivityForm.h) once per site.
//
// The invoice is the pair of distributor licence and number: "INVOICE NOT FOUND. PLEASE CHECK IT."
// when no distributor has that number, "... PLEASE CHECK THE DISTRIBUTOR." when only others have it.
// An invoice is accepted until the invoice fields are emptied (opening, a new source) or it turns out
// to have no deals. Every message of a window is in its own text table (ActFormTexts).

#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}

namespace invreports {
enum class RuledMember;
}

// The messages of one window.
struct ActFormTexts {
    const char* noDealsOnInvoice;  // the invoice has no deals at all
    const char* finishedAllSites;
};

class ActFormWindow : public ui::Form {
    Q_OBJECT
public:
    QGroupBox* LabelBox = nullptr;   // "Pulltabs", "Tipboards", "Paddle Tickets", "Sports Boards"
    QGroupBox* SourceBox = nullptr;  // "An Invoice", "Deals On-Site", "Blank form"
    QLineEdit* DistLic = nullptr;
    QLineEdit* Invoice = nullptr;
    QPushButton* GetInvBtn = nullptr;  // "?"
    QGroupBox* SiteBox = nullptr;      // "All Active Sites", "One   Site"
    QLineEdit* Site = nullptr;
    QPushButton* SelSiteBtn = nullptr;  // "?"
    QDateEdit* DatePicker = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void SourceBoxClick();
    void SiteBoxClick();
    void SelSiteBtnClick();
    void SiteExit();
    void DistLicExit();
    void InvoiceExit();
    void GetInvBtnClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // The items chosen (0-based) of the three boxes, and choosing one as a click does.
    int labelItem() const;
    int sourceItem() const;
    int siteItem() const;
    void chooseLabel(int item);
    void chooseSource(int item);
    void chooseSite(int item);

    bool invoiceAccepted() const { return accepted_; }

protected:
    ActFormWindow(session::Registry& reg, invreports::RuledMember member, const ActFormTexts& texts,
                  QWidget* parent);
    // Points the controls at the subclass's designed form (the same names on both), wires them and runs
    // the creation work.
    template <class Designed>
    void bind(Designed& f) {
        LabelBox = f.LabelBox;
        SourceBox = f.SourceBox;
        DistLic = f.DistLic;
        Invoice = f.Invoice;
        GetInvBtn = f.GetInvBtn;
        SiteBox = f.SiteBox;
        Site = f.Site;
        SelSiteBtn = f.SelSiteBtn;
        DatePicker = f.DatePicker;
        BeginBtn = f.BeginBtn;
        CancelBtn = f.CancelBtn;
        FormCreate();
    }
    void FormCreate();

private:
    bool isLog() const;
    void useControl(QWidget* w, bool inUse);
    // Fills WAYOUT for the source; false when nothing is to be printed.
    bool GetInvoiced();
    void GetForSite();
    void GetBlank();
    // Prints the form from WAYOUT; false when the print dialog was cancelled.
    bool PrintForm();

    session::Registry& reg_;
    TdmForm& dm_;
    invreports::RuledMember member_;
    ActFormTexts texts_;
    bool accepted_ = false;
    int family_ = 1;
    int source_ = 2;
    std::string site_, siteName_;
    std::string orgName_, orgLic_;
    core::Date day_;
    std::string invoiceSite_;
    core::Date invoiceDate_;
};
