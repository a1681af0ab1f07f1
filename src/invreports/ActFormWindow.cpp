#include "invreports/ActFormWindow.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealEntry.h"
#include "inventory/DealLists.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/ActivityDealSource.h"
#include "invreports/RuledActivityForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace ui;
using invreports::ActivityDealSource;

namespace {

namespace SITEINFO = data::SITEINFO;


std::string padLeft(const std::string& typed, std::size_t width) { return ActivityDealSource::padNumber(typed, width); }

constexpr const char* kBingoInvoice = "SORRY.  THIS IS A BINGO INVOICE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNeedInvoice = "WE NEED TO SPECIFY THE INVOICE FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoActiveSite = "NO SITEs ARE LISTED AS 'ACTIVE'.";
constexpr const char* kSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE 'PREMISE NUMBER'.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

ActFormWindow::ActFormWindow(session::Registry& reg, invreports::RuledMember member, const ActFormTexts& texts,
                             QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), dm_(*reg.dmForm), member_(member), texts_(texts) {}

bool ActFormWindow::isLog() const { return member_ == invreports::RuledMember::Log; }

void ActFormWindow::FormCreate() {
    onRadioClick(SourceBox, this, [this] { SourceBoxClick(); });
    onRadioClick(SiteBox, this, [this] { SiteBoxClick(); });
    connect(GetInvBtn, &QPushButton::clicked, this, [this] { GetInvBtnClick(); });
    connect(SelSiteBtn, &QPushButton::clicked, this, [this] { SelSiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    applyBoldRule(this);
    if (isLog()) {
        setupEdit(DistLic, 0, true);
        setupEdit(Invoice, 0, true);
    } else {
        setupEdit(DistLic, 4, true);
        setupEdit(Invoice, 9, true);
    }
    setupEdit(Site, 3);
    sizeToChars(DistLic, 5);
    sizeToChars(Invoice, 10);
    sizeToChars(Site, 4);
    DatePicker->setMaximumWidth(editWidthFor(DatePicker, 12) + 24);
    keepPlace(Site);
    keepPlace(SelSiteBtn);
    checkItem(LabelBox, 0);
    for (QPushButton* b : {GetInvBtn, SelSiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

int ActFormWindow::labelItem() const { return checkedItem(LabelBox); }
int ActFormWindow::sourceItem() const { return checkedItem(SourceBox); }
int ActFormWindow::siteItem() const { return checkedItem(SiteBox); }
void ActFormWindow::chooseLabel(int item) { checkItem(LabelBox, item); }
void ActFormWindow::chooseSource(int item) {
    checkItem(SourceBox, item);
    SourceBoxClick();
}
void ActFormWindow::chooseSite(int item) {
    checkItem(SiteBox, item);
    SiteBoxClick();
}

// In use: white and enabled. Out of use, the edit fields are only shaded (they stay editable);
// buttons, boxes and the date are disabled.
void ActFormWindow::useControl(QWidget* w, bool inUse) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setStyleSheet(inUse ? QString() : QStringLiteral("QLineEdit { background: #d4d0c8; }"));
        return;
    }
    w->setEnabled(inUse);
}

// ---- opening and closing ----

void ActFormWindow::FormActivate() {
    DistLic->clear();
    Invoice->clear();
    accepted_ = false;
    setPickerDate(DatePicker, core::Date::today().firstOfMonth());
    GetInvBtn->setEnabled(true);
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    setTextOf(Site, active.empty() ? std::string("000") : active.front().SITE);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBox, SelSiteBtn, DatePicker}) useControl(w, false);
    checkItem(SiteBox, 0);
    SiteBoxClick();
    chooseSource(isLog() ? 0 : 1);
    BeginBtn->setFocus();
}

void ActFormWindow::FormClose() { ActivityDealSource::releaseTables(dm_); }

void ActFormWindow::CancelBtnClick() { Close(); }

// ---- the choices ----

void ActFormWindow::SourceBoxClick() {
    DistLic->clear();
    Invoice->clear();
    accepted_ = false;
    const int source = sourceItem() + 1;
    const bool invoice = source == ActivityDealSource::FromInvoice;
    const bool onSite = source == ActivityDealSource::OnSite;
    for (QWidget* w : std::initializer_list<QWidget*>{DistLic, Invoice, GetInvBtn}) useControl(w, invoice);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBox, Site, SelSiteBtn, DatePicker}) useControl(w, onSite);
    if (!onSite) {
        checkItem(SiteBox, 0);
        SiteBoxClick();
    }
    if (invoice) GetInvBtn->setFocus();
}

void ActFormWindow::SiteBoxClick() {
    const bool one = siteItem() == 1;
    showIf(Site, one);
    showIf(SelSiteBtn, one);
    if (one) SelSiteBtn->setFocus();
}

void ActFormWindow::SelSiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) setTextOf(Site, chosen);
        if (chosen.empty() || chosen == "000") chooseSite(0);
    }
    BeginBtn->setFocus();
}

void ActFormWindow::SiteExit() { setTextOf(Site, padLeft(textOf(Site), 3)); }

void ActFormWindow::DistLicExit() { setTextOf(DistLic, padLeft(textOf(DistLic), 4)); }

// The invoice is found by its pair (distributor, number), however many distributors use the number.
void ActFormWindow::InvoiceExit() {
    const std::string number = core::trimmed(textOf(Invoice));
    setTextOf(Invoice, number);
    accepted_ = false;
    if (number.empty()) return;
    const std::string dist = padLeft(textOf(DistLic), 4);
    const inventory::InvoiceLookup found = ActivityDealSource::lookUpInvoice(dm_, dist, number);
    if (found.match != inventory::InvoiceMatch::Found) {
        msg(found.match == inventory::InvoiceMatch::NotFound ? ActivityDealSource::kInvoiceNotFound
                                                             : ActivityDealSource::kInvoiceOtherDistributor,
            MsgKind::Information, Buttons::Ok, kAppTitle);
        GetInvBtn->setFocus();
        return;
    }
    if (isLog()) {
        if (found.record.BING_INV) {
            msg(kBingoInvoice);
            return;
        }
        invoiceDate_ = found.record.INV_DATE;
        invoiceSite_ = found.record.SITE;
    }
    accepted_ = true;
}

void ActFormWindow::GetInvBtnClick() {
    if (TViewInvFrm* picker = reg_.ViewInvFrm) {
        if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
        picker->ShowModal();
        setTextOf(DistLic, picker->mDist);
        setTextOf(Invoice, picker->mInvoice);
        DistLicExit();
        InvoiceExit();
    }
    BeginBtn->setFocus();
}

// ---- the deals and the print ----

void ActFormWindow::BeginBtnClick() {
    day_ = pickerDate(DatePicker);
    family_ = invreports::kFamilyBases[std::max(0, labelItem())];
    source_ = sourceItem() + 1;
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    if (source_ == ActivityDealSource::FromInvoice) {
        if (GetInvoiced() && PrintForm()) app::ReportPageFrame::tellComplete(reg_.host);
        return;
    }
    if (source_ == ActivityDealSource::Blank) {
        GetBlank();
        if (PrintForm()) app::ReportPageFrame::tellComplete(reg_.host);
        return;
    }
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    dbf::Table& sites = dm_.SiteInfo;
    if (active.empty()) {
        msg(kNoActiveSite, MsgKind::Warning, Buttons::Ok, kAppTitle);
        return;
    }
    if (siteItem() != 1) {
        for (const data::SiteInfoRecord& s : active) {
            site_ = s.SITE;
            siteName_ = s.NAME;
            setTextOf(Site, site_);
            GetForSite();
            PrintForm();
        }
        showIf(Site, false);
        msg(texts_.finishedAllSites);
        return;
    }
    SiteExit();
    if (!sites.active()) dm_.SafeOpenTable(sites);
    if (!sites.findKey(textOf(Site))) {
        msg(kSiteNotFound);
        return;
    }
    site_ = SITEINFO::SITE.get(sites);
    siteName_ = SITEINFO::NAME.get(sites);
    GetForSite();
    if (PrintForm()) app::ReportPageFrame::tellComplete(reg_.host);
}

bool ActFormWindow::GetInvoiced() {
    site_.clear();
    siteName_.clear();
    if (!accepted_) {
        msg(kNeedInvoice);
        return false;
    }
    bool anyDeal = false;
    const std::vector<data::WayOutRecord> rows =
        ActivityDealSource::invoiceDeals(dm_, textOf(DistLic), textOf(Invoice), family_, anyDeal);
    ActivityDealSource::fillWayOut(dm_, rows);
    if (!anyDeal) {
        accepted_ = false;
        msg(texts_.noDealsOnInvoice, MsgKind::Confirmation, Buttons::Ok, kAppTitle);
        return false;
    }
    if (rows.empty()) msg(isLog() ? ActivityDealSource::kLogNoDeals : ActivityDealSource::reportNoDeals(family_, ""));
    return true;
}

void ActFormWindow::GetForSite() {
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::siteDeals(dm_, site_, day_, family_);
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
        sites.setIndexName("SITE");
        if (!sites.active()) dm_.SafeOpenTable(sites);
        if (sites.findKey(invoiceSite_)) t.invoiceSiteName = SITEINFO::NAME.get(sites);
    }
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::wayOutRows(dm_);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    return app::ReportPageFrame::run(
        reg_, invreports::ruledLayout(),
        [&](app::ReportPageFrame& f) { invreports::printRuledForm(f, member_, t, rows, dm_.GameInfo); }, {}, "");
}
