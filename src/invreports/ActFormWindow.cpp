/*
 * Carries the chosen family and deal source through to a printed form, once for an invoice or a
 * blank form and once for each site that runSites hands over. BeginBtnClick first copies the date,
 * family, source and organization into members. One of the Get methods then fills WAYOUT, and
 * PrintForm reads WAYOUT back and prints it under a heading made from those members, so a Get call
 * has to come before each PrintForm. The log and the report share this path and part only where
 * isLog() is asked.
 */
#include "invreports/ActFormWindow.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "invreports/ActivityDealSource.h"
#include "invreports/RuledActivityForm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"

using namespace ui;
using invreports::ActivityDealSource;

namespace {

constexpr const char* kBingoInvoice = "SORRY.  THIS IS A BINGO INVOICE.\n\r\rCLICK 'OK' TO CONTINUE.";

ActSelection selectionOf(invreports::RuledMember member, const ActFormTexts& texts) {
    const bool log = member == invreports::RuledMember::Log;
    ActSelection s;
    s.padSite = true;
    s.shadeIdleFields = true;
    s.distLicLength = log ? 0 : 4;
    s.invoiceLength = log ? 0 : 9;
    s.invoiceInCapitals = true;
    s.texts = {"WE NEED TO SPECIFY THE INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.", texts.noDealsOnInvoice,
               "NO SITEs ARE LISTED AS 'ACTIVE'.", texts.finishedAllSites};
    s.siteNotFound = "SITE NOT FOUND. PLEASE CHECK THE 'PREMISE NUMBER'.\n\r\rCLICK 'OK' TO CONTINUE.";
    return s;
}

}  // namespace

ActFormWindow::ActFormWindow(session::Registry& reg, invreports::RuledMember member, const ActFormTexts& texts,
                             QWidget* parent)
    : ActSelectionWindow(reg, selectionOf(member, texts), parent), member_(member) {}

bool ActFormWindow::isLog() const { return member_ == invreports::RuledMember::Log; }

void ActFormWindow::FormCreate() {
    createSelection([this] { checkItem(LabelBox, 0); });
}

int ActFormWindow::labelItem() const { return checkedItem(LabelBox); }
void ActFormWindow::chooseLabel(int item) { checkItem(LabelBox, item); }

// The log opens on an invoice, the report on the deals on site.
void ActFormWindow::FormActivate() { openSelection(isLog() ? 0 : 1); }

// The log is kept for pull-tab invoices: a bingo invoice is refused; the site and date of the
// invoice accepted go into its heading.
bool ActFormWindow::takeInvoice(const data::Inv_InfoRecord& invoice) {
    // The report takes any invoice and keeps nothing of it, since PrintForm passes the invoice's
    // site and date on for the log only.
    if (!isLog()) return true;
    if (invoice.BING_INV) {
        msg(kBingoInvoice);
        return false;
    }
    invoiceDate_ = invoice.INV_DATE;
    invoiceSite_ = invoice.SITE;
    return true;
}

// ---- the deals and the print ----

void ActFormWindow::BeginBtnClick() {
    day_ = pickerDate(DatePicker);
    // With no family chosen the item is -1, and std::max turns that into 0, the first family, so
    // the index never falls below the table.
    family_ = invreports::kFamilyBases[std::max(0, labelItem())];
    // The items count from 0 and the source codes from 1: item 1, the deals on site, becomes
    // source 2.
    source_ = sourceItem() + 1;
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    if (source_ == ActivityDealSource::FromInvoice) {
        // The order of the two calls matters: a refused invoice stops before anything prints, and
        // a cancelled print gives no completion message.
        if (GetInvoiced() && PrintForm()) app::ReportPageFrame::tellComplete(reg_.host);
        return;
    }
    if (source_ == ActivityDealSource::Blank) {
        GetBlank();
        if (PrintForm()) app::ReportPageFrame::tellComplete(reg_.host);
        return;
    }
    runSites([&](const data::SiteInfoRecord& s, bool oneSite) {
        site_ = s.SITE;
        siteName_ = s.NAME;
        GetForSite();
        // Only a run for a single site reports completion here; otherwise the message would come
        // up after every site.
        if (PrintForm() && oneSite) app::ReportPageFrame::tellComplete(reg_.host);
    });
}

// Clears the site left by an earlier run so that it cannot reach this heading. A false result
// means invoiceToWayOut failed; an invoice without deals of this family gives a message and still
// returns true, so the form prints without rows.
bool ActFormWindow::GetInvoiced() {
    site_.clear();
    siteName_.clear();
    std::vector<data::WayOutRecord> rows;
    if (!invoiceToWayOut(family_, rows)) return false;
    if (rows.empty()) msg(isLog() ? ActivityDealSource::kLogNoDeals : ActivityDealSource::reportNoDeals(family_, ""));
    return true;
}

void ActFormWindow::GetForSite() {
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::siteDeals(dm_, site_, day_, family_);
    // Written even when the list is empty, because PrintForm takes its rows from WAYOUT and would
    // otherwise show those of the site before.
    ActivityDealSource::fillWayOut(dm_, rows);
    if (rows.empty()) msg(isLog() ? ActivityDealSource::kLogNoDeals : ActivityDealSource::reportNoDeals(family_, site_));
}

void ActFormWindow::GetBlank() {
    site_.clear();
    siteName_.clear();
    ActivityDealSource::fillWayOut(dm_, {});
}

bool ActFormWindow::PrintForm() {
    invreports::RuledFormTexts t;
    t.orgName = orgName_;
    t.orgLic = orgLic_;
    t.familyBase = family_;
    t.source = source_;
    t.distLic = textOf(DistLic);
    t.invoice = textOf(Invoice);
    t.site = site_;
    t.siteName = siteName_;
    t.day = day_;
    if (source_ == ActivityDealSource::FromInvoice && isLog()) {
        t.invoiceSite = invoiceSite_;
        t.invoiceDate = invoiceDate_;
        dbf::Table& sites = dm_.SiteInfo;
        sites.setFiltered(false);
        // findKey searches by the current index, so the SITE order has to be set first, and a
        // filter left on could hide the site. When the site isn't found, invoiceSiteName stays
        // unset and the form prints without it.
        sites.setIndexName("SITE");
        if (!sites.active()) dm_.SafeOpenTable(sites);
        if (sites.findKey(invoiceSite_)) t.invoiceSiteName = data::SITEINFO::NAME.get(sites);
    }
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::wayOutRows(dm_);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    return app::ReportPageFrame::run(
        reg_, invreports::ruledLayout(),
        [&](app::ReportPageFrame& f) { invreports::printRuledForm(f, member_, t, rows, dm_.GameInfo); }, {}, "");
}
