#pragma once
// What the two activity-form windows that print deals on ruled rows share (TActReportFrm, the site
// activity reporting form; TActLogFrm, the site inventory log, substitute LG847): the choice of the
// family, the source of the deals (an invoice, the deals on site at one or all active sites at the
// end of a chosen day, or a blank form; ActivityDealSource.h), the invoice check (ActSelectionWindow.h;
// the log refuses a bingo invoice), and "&Begin", which fills WAYOUT and prints the form
// (RuledActivityForm.h) once per site.
//
// Out of use, the invoice and site fields are only shaded; they stay editable.

#include <functional>  // ahead of core/Date.h: Qt's moc fails on <functional> read after <compare>
#include <string>

#include "core/Date.h"
#include "invreports/ActSelectionWindow.h"

namespace invreports {
enum class RuledMember;
}

// The messages of one window.
struct ActFormTexts {
    const char* noDealsOnInvoice;  // the invoice has no deals at all
    const char* finishedAllSites;
};

class ActFormWindow : public ActSelectionWindow {
    Q_OBJECT
public:
    QGroupBox* LabelBox = nullptr;  // "Pulltabs", "Tipboards", "Paddle Tickets", "Sports Boards"

    void FormActivate() override;
    void BeginBtnClick() override;

    // The item chosen (0-based) of the family box, and choosing one.
    int labelItem() const;
    void chooseLabel(int item);

protected:
    ActFormWindow(session::Registry& reg, invreports::RuledMember member, const ActFormTexts& texts, QWidget* parent);
    // Points the controls at the subclass's designed form (the same names on both), wires them and runs
    // the creation work.
    template <class Designed>
    void bind(Designed& f) {
        bindSelection(f);
        LabelBox = f.LabelBox;
        FormCreate();
    }
    void FormCreate();
    bool takeInvoice(const data::Inv_InfoRecord& invoice) override;

private:
    bool isLog() const;
    // Fills WAYOUT for the source; false when nothing is to be printed.
    bool GetInvoiced();
    void GetForSite();
    void GetBlank();
    // Prints the form from WAYOUT; false when the print dialog was cancelled.
    bool PrintForm();

    invreports::RuledMember member_;
    int family_ = 1;
    int source_ = 2;
    std::string site_, siteName_;
    std::string orgName_, orgLic_;
    core::Date day_;
    std::string invoiceSite_;
    core::Date invoiceDate_;
};
