/*
 * Runs the choice of an invoice or of sites and passes the resulting deals or sites to the derived
 * window's printing. The controls must be bound before createSelection wires them; openSelection
 * then resets them for a new choice. Leaving the invoice field looks the invoice up and sets
 * accepted_, which invoiceToWayOut demands before it reads deals and which a new source clears.
 * runSites calls the given print function for one site or for each active one. FormClose releases
 * the tables used on the way.
 */
#include "invreports/ActSelectionWindow.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/ActivityDealSource.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace ui;
using invreports::ActivityDealSource;

// The selection is copied, but its texts are plain pointers, so those strings must outlive the
// window, as literals do. dm_ is bound from reg.dmForm, which must therefore be set before
// construction.
ActSelectionWindow::ActSelectionWindow(session::Registry& reg, const ActSelection& selection, QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), dm_(*reg.dmForm), selection_(selection) {}

void ActSelectionWindow::createSelection(const std::function<void()>& sizeRest) {
    onRadioClick(SourceBox, this, [this] { SourceBoxClick(); });
    onRadioClick(SiteBox, this, [this] { SiteBoxClick(); });
    connect(GetInvBtn, &QPushButton::clicked, this, [this] { GetInvBtnClick(); });
    connect(SelSiteBtn, &QPushButton::clicked, this, [this] { SelSiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Without padSite the number stays as typed, so leaving Site needs no handler.
    if (selection_.padSite) onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    applyBoldRule(this);
    setupEdit(DistLic, selection_.distLicLength, selection_.invoiceInCapitals);
    setupEdit(Invoice, selection_.invoiceLength, selection_.invoiceInCapitals);
    setupEdit(Site, 3);
    sizeToChars(DistLic, 5);
    sizeToChars(Invoice, 10);
    sizeToChars(Site, 4);
    DatePicker->setMaximumWidth(editWidthFor(DatePicker, 12) + 24);
    keepPlace(Site);
    keepPlace(SelSiteBtn);
    for (QPushButton* b : {GetInvBtn, SelSiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    if (sizeRest) sizeRest();
    fitTitle(this);
}

int ActSelectionWindow::sourceItem() const { return checkedItem(SourceBox); }
int ActSelectionWindow::siteItem() const { return checkedItem(SiteBox); }
// Calls the click handler itself so that the fields follow a choice made by code. The call is
// virtual, so a derived window's additions run too.
void ActSelectionWindow::chooseSource(int item) {
    checkItem(SourceBox, item);
    SourceBoxClick();
}
void ActSelectionWindow::chooseSite(int item) {
    checkItem(SiteBox, item);
    SiteBoxClick();
}

// In use: enabled. Out of use: disabled, but where the window only shades idle fields, an edit field
// is shaded and stays editable.
void ActSelectionWindow::useControl(QWidget* w, bool inUse) {
    // Only line edits are shaded: the cast gives null for buttons, group boxes and the date edit,
    // which are disabled in either mode. A shaded edit returns before setEnabled, so its enabled
    // state stays untouched.
    if (selection_.shadeIdleFields)
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setStyleSheet(inUse ? QString() : QStringLiteral("QLineEdit { background: #d4d0c8; }"));
            return;
        }
    w->setEnabled(inUse);
}

// ---- opening and closing ----

void ActSelectionWindow::openSelection(int source) {
    DistLic->clear();
    Invoice->clear();
    accepted_ = false;
    setPickerDate(DatePicker, core::Date::today().firstOfMonth());
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    setTextOf(Site, active.empty() ? std::string("000") : active.front().SITE);
    chooseSite(0);
    chooseSource(source);
    // Comes last because choosing the invoice source moves the focus to GetInvBtn.
    BeginBtn->setFocus();
}

void ActSelectionWindow::FormClose() { ActivityDealSource::releaseTables(dm_); }

void ActSelectionWindow::CancelBtnClick() { Close(); }

// ---- the choices ----

void ActSelectionWindow::SourceBoxClick() {
    DistLic->clear();
    Invoice->clear();
    // Goes with the emptied fields: left true, it would let invoiceToWayOut read deals for an
    // empty invoice.
    accepted_ = false;
    // Radio items count from 0 and the sources from 1, so item 0 is source 1.
    const int source = sourceItem() + 1;
    const bool invoice = source == ActivityDealSource::FromInvoice;
    const bool onSite = source == ActivityDealSource::OnSite;
    for (QWidget* w : std::initializer_list<QWidget*>{DistLic, Invoice, GetInvBtn}) useControl(w, invoice);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBox, Site, SelSiteBtn, DatePicker}) useControl(w, onSite);
    // Going back to item 0 also hides Site and its button, through SiteBoxClick.
    if (!onSite) chooseSite(0);
    if (invoice) GetInvBtn->setFocus();
}

void ActSelectionWindow::SiteBoxClick() {
    const bool one = siteItem() == 1;
    showIf(Site, one);
    showIf(SelSiteBtn, one);
    if (one) SelSiteBtn->setFocus();
}

void ActSelectionWindow::SelSiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        // mTheSite carries the current site in and the answer out, so it is read again once the
        // modal picker has closed.
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) setTextOf(Site, chosen);
        // Either answer means no single site, so the box returns to item 0. After an empty answer
        // Site keeps its old number; "000" has already been written to it.
        if (chosen.empty() || chosen == "000") chooseSite(0);
    }
    BeginBtn->setFocus();
}

// With a width of 3, "7" becomes "007".
void ActSelectionWindow::SiteExit() { setTextOf(Site, ActivityDealSource::padNumber(textOf(Site), 3)); }

void ActSelectionWindow::DistLicExit() { setTextOf(DistLic, ActivityDealSource::padNumber(textOf(DistLic), 4)); }

// The invoice is found by its pair (distributor, number), however many distributors use the number.
void ActSelectionWindow::InvoiceExit() {
    const std::string number = core::trimmed(textOf(Invoice));
    setTextOf(Invoice, number);
    // Dropped before the lookup, so an empty number or a failed lookup leaves the invoice
    // unaccepted.
    accepted_ = false;
    if (number.empty()) return;
    // The licence is padded for the lookup itself, so "12" is sought as "0012" even if DistLicExit
    // has not rewritten the field.
    const inventory::InvoiceLookup found =
        ActivityDealSource::lookUpInvoice(dm_, ActivityDealSource::padNumber(textOf(DistLic), 4), number);
    if (found.match != inventory::InvoiceMatch::Found) {
        msg(found.match == inventory::InvoiceMatch::NotFound ? ActivityDealSource::kInvoiceNotFound
                                                             : ActivityDealSource::kInvoiceOtherDistributor,
            MsgKind::Information, Buttons::Ok, kAppTitle);
        GetInvBtn->setFocus();
        return;
    }
    // An override of takeInvoice that returns false keeps the invoice unaccepted although it was
    // found.
    accepted_ = takeInvoice(found.record);
}

bool ActSelectionWindow::takeInvoice(const data::Inv_InfoRecord&) { return true; }

void ActSelectionWindow::GetInvBtnClick() {
    if (TViewInvFrm* picker = reg_.ViewInvFrm) {
        if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
        picker->ShowModal();
        setTextOf(DistLic, picker->mDist);
        setTextOf(Invoice, picker->mInvoice);
        // Setting text by code is not leaving a field, so both exit steps are called by hand. The
        // licence goes first because the invoice lookup reads it.
        DistLicExit();
        InvoiceExit();
    }
    BeginBtn->setFocus();
}

// ---- the deals ----

bool ActSelectionWindow::invoiceToWayOut(int family, std::vector<data::WayOutRecord>& rows) {
    if (!accepted_) {
        msg(selection_.texts.needInvoice);
        return false;
    }
    bool anyDeal = false;
    // rows is for the chosen family, while anyDeal tells whether the invoice has deals of any
    // family. An invoice with deals only in other families thus returns true with rows empty.
    rows = ActivityDealSource::invoiceDeals(dm_, textOf(DistLic), textOf(Invoice), family, anyDeal);
    ActivityDealSource::fillWayOut(dm_, rows);
    if (!anyDeal) {
        accepted_ = false;
        msg(selection_.texts.noDealsOnInvoice, MsgKind::Confirmation, Buttons::Ok, kAppTitle);
        return false;
    }
    return true;
}

void ActSelectionWindow::runSites(const std::function<void(const data::SiteInfoRecord&, bool)>& print) {
    // Read once into a separate list, so the loop does not depend on where print leaves the
    // SiteInfo table. With no active site the run ends here, even when one site is chosen.
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    if (active.empty()) {
        msg(selection_.texts.noActiveSite, MsgKind::Warning, Buttons::Ok, kAppTitle);
        return;
    }
    if (siteItem() != 1) {
        // The site being printed stands in Site while its print dialog is up, so that the person
        // knows which site a dialog is for (cancelling it skips that site only); hidden again after.
        showIf(Site, true);
        for (const data::SiteInfoRecord& s : active) {
            setTextOf(Site, s.SITE);
            print(s, false);
        }
        chooseSite(0);
        msg(selection_.texts.finishedAllSites);
        return;
    }
    // Padded again in case Begin runs without the field having been left, since the key lookup
    // below needs the full number.
    if (selection_.padSite) SiteExit();
    const std::string site = textOf(Site);
    dbf::Table& sites = dm_.SiteInfo;
    if (!sites.active()) dm_.SafeOpenTable(sites);
    // A number used as typed must be a whole site number, not the first digits of one.
    if (site.empty() || !sites.findKey(site) || data::SITEINFO::SITE.get(sites) != site) {
        msg(selection_.siteNotFound);
        return;
    }
    // Reads the record findKey stopped on, so nothing may move the table in between.
    print(data::SiteInfoRecord::read(sites), true);
}
