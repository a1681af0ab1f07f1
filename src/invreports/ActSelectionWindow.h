#pragma once
// What every window that prints a form for a selection of deals shares (ActFormWindow: the site
// activity reporting form and the site inventory log; DealTrackingWindow: the tracking and audit
// forms): the source box (an invoice, the deals on site at the end of a chosen day, a blank form, ...),
// the invoice fields with "?" to pick one, the site box ("All Active Sites" or one site typed or
// picked with "?"), the as-of date, Begin (Print) and Cancel, and the run over the active sites.
//
// The invoice is the pair of distributor licence and number: "INVOICE NOT FOUND. PLEASE CHECK IT."
// when no distributor has that number, "... PLEASE CHECK THE DISTRIBUTOR." when only others have it.
// An invoice is accepted until the invoice fields are emptied (opening, a new source) or it turns out
// to have no deals. Where the windows differ (typing limits, the site number padded or used as
// typed, fields out of use shaded or disabled, the texts of the messages) is told by data
// (ActSelection).

#include <functional>
#include <vector>

#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace data {
struct Inv_InfoRecord;
struct SiteInfoRecord;
struct WayOutRecord;
}  // namespace data
namespace session {
struct Registry;
}

// The messages that read differently from one window to the next.
struct ActSelectionTexts {
    const char* needInvoice;       // Begin with no invoice accepted
    const char* noDealsOnInvoice;  // the invoice has no deals at all
    const char* noActiveSite;
    const char* finishedAllSites;
};

// What sets one window's selection apart.
struct ActSelection {
    bool padSite = true;           // the site number padded with "0" to three on leaving it
    bool shadeIdleFields = false;  // fields out of use only shaded (still editable), not disabled
    int distLicLength = 0;         // typing limits of the licence and the invoice number (0: none)
    int invoiceLength = 0;
    bool invoiceInCapitals = false;  // the licence and the invoice number typed in capitals
    ActSelectionTexts texts{};
    const char* siteNotFound = "";  // the one site typed is not on file
};

class ActSelectionWindow : public ui::Form {
    Q_OBJECT
public:
    // What each window adds to the source box's click, and its run.
    virtual void SourceBoxClick();
    virtual void BeginBtnClick() = 0;

    QGroupBox* SourceBox = nullptr;
    QLineEdit* DistLic = nullptr;
    QLineEdit* Invoice = nullptr;
    QPushButton* GetInvBtn = nullptr;  // "?"
    QGroupBox* SiteBox = nullptr;      // "All Active Sites", one site
    QLineEdit* Site = nullptr;
    QPushButton* SelSiteBtn = nullptr;  // "?"
    QDateEdit* DatePicker = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormClose() override;
    void SiteBoxClick();
    void SelSiteBtnClick();
    void SiteExit();
    void DistLicExit();
    void InvoiceExit();
    void GetInvBtnClick();
    void CancelBtnClick();

    // The items chosen (0-based) of the two boxes, and choosing one as a click does.
    int sourceItem() const;
    int siteItem() const;
    void chooseSource(int item);
    void chooseSite(int item);

    bool invoiceAccepted() const { return accepted_; }

protected:
    ActSelectionWindow(session::Registry& reg, const ActSelection& selection, QWidget* parent);

    // Points the shared controls at the subclass's designed form (the same names on every window).
    template <class Designed>
    void bindSelection(Designed& f) {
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
    }
    // Wires the shared controls and sizes them (the window's font rule first); `sizeRest` sizes the
    // window's own controls before the window is fitted to its caption.
    void createSelection(const std::function<void()>& sizeRest);
    // The opening: invoice fields emptied, the date the first of this month, the first active site
    // (or "000") in Site, "All Active Sites", then source item `source` chosen and the focus on Begin.
    void openSelection(int source);
    // An invoice found is accepted unless the window refuses it (told there); the default takes it.
    virtual bool takeInvoice(const data::Inv_InfoRecord& invoice);

    // Fills WAYOUT with the deals of `family` on the accepted invoice; false when no invoice is
    // accepted or it has no deals of any family (told, and the invoice no longer accepted).
    bool invoiceToWayOut(int family, std::vector<data::WayOutRecord>& rows);
    // The on-site run: `print` for every active site in turn (the site shown in Site), then the end
    // of the run told; with one site chosen, `print` for that site once it is found on file. Told
    // instead: no active site, the site not found.
    void runSites(const std::function<void(const data::SiteInfoRecord& site, bool oneSite)>& print);

    void useControl(QWidget* w, bool inUse);

    session::Registry& reg_;
    TdmForm& dm_;
    ActSelection selection_;
    bool accepted_ = false;
};
