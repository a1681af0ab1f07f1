#include "invreports/DealTrackingWindow.h"

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/ReportPageFrame.h"
#include "core/Text.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealLists.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/ActivityDealSource.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

using namespace ui;
using invreports::ActivityDealSource;
using invreports::TrackingBody;
using invreports::TrackingHead;

namespace {

constexpr int kPulltabs = 1;  // the family of every tracking form

constexpr const char* kNoLicence = "PLEASE ENTER LICENSE INFORMATION FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSiteNotFound = "SITE NOT FOUND. PLEASE CHECK THE 'Premise Number'.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSerialNotFound = "NOT FOUND. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

DealTrackingWindow::DealTrackingWindow(session::Registry& reg, const DealTrackingMember& member, QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), dm_(*reg.dmForm), member_(member) {}

void DealTrackingWindow::FormCreate() {
    onRadioClick(SourceBox, this, [this] { SourceBoxClick(); });
    if (FormBox) onRadioClick(FormBox, this, [this] { FormBoxClick(); });
    onRadioClick(SiteBox, this, [this] { SiteBoxClick(); });
    connect(GetInvBtn, &QPushButton::clicked, this, [this] { GetInvBtnClick(); });
    connect(SelSiteBtn, &QPushButton::clicked, this, [this] { SelSiteBtnClick(); });
    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    if (member_.padSite) onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(DistLic, [this] { DistLicExit(); }, CancelBtn);
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    // A serial typed anew withdraws the deal found before.
    connect(SerialNum, &QLineEdit::textEdited, this, [this] {
        if (found_) forgetDeal();
    });
    applyBoldRule(this);
    setupEdit(Site, 3);
    setupEdit(SerialNum, member_.serialWidth, true);
    sizeToChars(DistLic, 5);
    sizeToChars(Invoice, 10);
    sizeToChars(Site, 4);
    sizeToChars(SerialNum, 10);
    GameName->setReadOnly(true);
    GameName->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {GetInvBtn, SelSiteBtn}) b->setMaximumWidth(editWidthFor(b, 4));
    DatePicker->setDateRange(QDate(member_.firstYear, 1, 1), QDate(2100, 1, 1));
    DatePicker->setMaximumWidth(editWidthFor(DatePicker, 12) + 24);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, SelSiteBtn, NextBtn, GameName}) keepPlace(w);
    for (QPushButton* b : {GetInvBtn, SelSiteBtn, FindBtn, NextBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

int DealTrackingWindow::sourceItem() const { return checkedItem(SourceBox); }
int DealTrackingWindow::siteItem() const { return checkedItem(SiteBox); }
int DealTrackingWindow::kindItem() const { return FormBox ? std::max(0, checkedItem(FormBox)) : 0; }
void DealTrackingWindow::chooseSource(int item) {
    checkItem(SourceBox, item);
    SourceBoxClick();
}
void DealTrackingWindow::chooseSite(int item) {
    checkItem(SiteBox, item);
    SiteBoxClick();
}
void DealTrackingWindow::chooseKind(int item) {
    if (!FormBox) return;
    checkItem(FormBox, item);
    FormBoxClick();
}

TrackingBody DealTrackingWindow::body() const {
    return member_.body ? *member_.body : invreports::lg861Body(kindItem());
}

// ---- opening and closing ----

void DealTrackingWindow::FormActivate() {
    for (QLineEdit* e : {DistLic, Invoice, SerialNum}) e->clear();
    accepted_ = false;
    forgetDeal();
    setPickerDate(DatePicker, core::Date::today().firstOfMonth());
    if (FormBox) checkItem(FormBox, 0);
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    setTextOf(Site, active.empty() ? std::string("000") : active.front().SITE);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    chooseSource(FromInvoice - 1);
    BeginBtn->setFocus();
}

void DealTrackingWindow::FormClose() { ActivityDealSource::releaseTables(dm_); }

void DealTrackingWindow::CancelBtnClick() { Close(); }

// ---- the choices ----

void DealTrackingWindow::SourceBoxClick() {
    showIf(NextBtn, false);
    showIf(GameName, false);
    for (QLineEdit* e : {SerialNum, DistLic, Invoice}) e->clear();
    accepted_ = false;
    forgetDeal();
    const int source = sourceItem() + 1;
    const bool invoice = source == FromInvoice, onSite = source == OnSite, oneDeal = source == OneDeal;
    for (QWidget* w : std::initializer_list<QWidget*>{DistLic, Invoice, GetInvBtn}) w->setEnabled(invoice);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteBox, Site, SelSiteBtn, DatePicker}) w->setEnabled(onSite);
    for (QWidget* w : std::initializer_list<QWidget*>{SerialNum, FindBtn}) w->setEnabled(oneDeal);
    if (!onSite) chooseSite(0);
    enablePrint();
    if (invoice) GetInvBtn->setFocus();
    if (oneDeal) SerialNum->setFocus();
}

void DealTrackingWindow::FormBoxClick() { BeginBtn->setFocus(); }

void DealTrackingWindow::SiteBoxClick() {
    const bool one = siteItem() == 1;
    showIf(Site, one);
    showIf(SelSiteBtn, one);
    if (one) SelSiteBtn->setFocus();
}

void DealTrackingWindow::SelSiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) setTextOf(Site, chosen);
        if (chosen.empty() || chosen == "000") chooseSite(0);
    }
    BeginBtn->setFocus();
}

void DealTrackingWindow::SiteExit() { setTextOf(Site, ActivityDealSource::padNumber(textOf(Site), 3)); }

void DealTrackingWindow::DistLicExit() { setTextOf(DistLic, ActivityDealSource::padNumber(textOf(DistLic), 4)); }

void DealTrackingWindow::InvoiceExit() {
    const std::string number = core::trimmed(textOf(Invoice));
    setTextOf(Invoice, number);
    accepted_ = false;
    if (number.empty()) return;
    const inventory::InvoiceLookup found =
        ActivityDealSource::lookUpInvoice(dm_, ActivityDealSource::padNumber(textOf(DistLic), 4), number);
    if (found.match != inventory::InvoiceMatch::Found) {
        msg(found.match == inventory::InvoiceMatch::NotFound ? ActivityDealSource::kInvoiceNotFound
                                                             : ActivityDealSource::kInvoiceOtherDistributor,
            MsgKind::Information, Buttons::Ok, kAppTitle);
        GetInvBtn->setFocus();
        return;
    }
    accepted_ = true;
}

void DealTrackingWindow::GetInvBtnClick() {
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

// ---- the serial search ----

void DealTrackingWindow::enablePrint() { BeginBtn->setEnabled(sourceItem() + 1 != OneDeal || found_.has_value()); }

void DealTrackingWindow::forgetDeal() {
    found_.reset();
    bySerial_.clear();
    enablePrint();
}

void DealTrackingWindow::showDeal() {
    const data::DealInfoRecord& d = bySerial_[*found_];
    const std::optional<data::GameInfoRecord> game = inventory::dealGame(dm_.GameInfo, d.MANF_FORM);
    setTextOf(GameName, game ? game->GAME_NAME : std::string(invreports::kNoGameInfo));
    showIf(GameName, true);
}

void DealTrackingWindow::SerialNumEnter() {
    SerialNum->clear();
    showIf(NextBtn, false);
    showIf(GameName, false);
    forgetDeal();
}

void DealTrackingWindow::FindBtnClick() {
    forgetDeal();
    showIf(NextBtn, false);
    showIf(GameName, false);
    const std::string typed = core::trimmed(textOf(SerialNum));
    if (typed.empty()) {
        msg(member_.texts.emptySerial);
        SerialNum->setFocus();
        return;
    }
    const std::string serial = data::serialKey(typed);
    setTextOf(SerialNum, serial);
    bySerial_ = ActivityDealSource::dealsBySerial(dm_);
    for (std::size_t i = 0; i < bySerial_.size(); ++i)
        if (bySerial_[i].SERIAL_NUM == serial) {
            found_ = i;
            break;
        }
    if (!found_) {
        bySerial_.clear();
        msg(kSerialNotFound);
        SerialNum->setFocus();
        return;
    }
    showDeal();
    enablePrint();
    const std::size_t next = *found_ + 1;
    if (next < bySerial_.size() && bySerial_[next].SERIAL_NUM == serial) {
        msg(member_.texts.duplicateSerial);
        showIf(NextBtn, true);
    }
    BeginBtn->setFocus();
}

// The following deal in serial order, whatever its serial; on the last deal, Next goes away.
void DealTrackingWindow::NextBtnClick() {
    if (!found_) return;
    if (*found_ + 1 >= bySerial_.size()) {
        showIf(NextBtn, false);
        return;
    }
    ++*found_;
    setTextOf(SerialNum, bySerial_[*found_].SERIAL_NUM);
    showDeal();
}

// ---- the deals and the print ----

std::optional<std::vector<data::WayOutRecord>> DealTrackingWindow::GetInvoiced() {
    if (!accepted_) {
        msg(member_.texts.needInvoice);
        return std::nullopt;
    }
    bool anyDeal = false;
    std::vector<data::WayOutRecord> rows =
        ActivityDealSource::invoiceDeals(dm_, textOf(DistLic), textOf(Invoice), kPulltabs, anyDeal);
    ActivityDealSource::fillWayOut(dm_, rows);
    if (!anyDeal) {
        accepted_ = false;
        msg(member_.texts.noDealsOnInvoice, MsgKind::Confirmation, Buttons::Ok, kAppTitle);
        return std::nullopt;
    }
    if (rows.empty()) {
        msg(ActivityDealSource::reportNoDeals(kPulltabs, ""));
        return std::nullopt;
    }
    return ActivityDealSource::wayOutRows(dm_);
}

std::optional<std::vector<data::WayOutRecord>> DealTrackingWindow::GetForSite(const std::string& site) {
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::siteDeals(dm_, site, day_, kPulltabs);
    ActivityDealSource::fillWayOut(dm_, rows);
    if (rows.empty()) {
        msg(ActivityDealSource::reportNoDeals(kPulltabs, site));
        return std::nullopt;
    }
    return ActivityDealSource::wayOutRows(dm_);
}

bool DealTrackingWindow::PrintYes(const std::function<void(app::ReportPageFrame&)>& pages, bool tell) {
    return app::ReportPageFrame::run(
        reg_, invreports::trackingLayout(),
        [&](app::ReportPageFrame& f) {
            grid_ = invreports::trackingGrid(f.metrics(), f.settings());
            f.printer().setOrientation(print::Orientation::Portrait);
            f.printer().setFontSize(11);
            f.printer().setFontStyle(print::fsBold);
            pages(f);
        },
        {}, tell ? app::kPrintComplete : "");
}

void DealTrackingWindow::PrintBody(app::ReportPageFrame& f, int top, const std::optional<long long>& playsPerDeal) {
    invreports::TrackingBodyValues values;
    if (body() == TrackingBody::TrackShifts) values.playsPerDeal = playsPerDeal;
    invreports::drawTrackingBody(f, body(), grid_, values, top);
}

void DealTrackingWindow::printRows(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                                   TrackingHead head) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) f.newPage();
        const invreports::TrackedDeal deal =
            invreports::trackedDeal(dm_, rows[i].MANF_FORM, rows[i].SERIAL_NUM, rows[i].SITE);
        PrintBody(f, invreports::printDealHeader(f, grid_, body(), head, org_, deal), deal.playsPerDeal);
    }
}

void DealTrackingWindow::BeginBtnClick() {
    if (!BeginBtn->isEnabled()) return;
    const int source = sourceItem() + 1;
    day_ = pickerDate(DatePicker);
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    org_ = {org.NAME, org.CHAR_LIC};
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    switch (source) {
        case FromInvoice:
            if (const auto rows = GetInvoiced()) {
                PrintYes([&](app::ReportPageFrame& f) { printRows(f, *rows, TrackingHead::Invoice); }, true);
                CancelBtn->setFocus();
            }
            return;
        case OnSite:
            printSites();
            return;
        case Blank:
            PrintYes([&](app::ReportPageFrame& f) { PrintBody(f, invreports::printBlankHeader(f, grid_, body(), org_), {}); },
                     true);
            CancelBtn->setFocus();
            return;
        case OneDeal: {
            if (!found_) return;
            const data::DealInfoRecord& d = bySerial_[*found_];
            PrintYes(
                [&](app::ReportPageFrame& f) {
                    const invreports::TrackedDeal deal = invreports::trackedDeal(dm_, d.MANF_FORM, d.SERIAL_NUM, d.SITE);
                    PrintBody(f, invreports::printDealHeader(f, grid_, body(), TrackingHead::OneDeal, org_, deal),
                              deal.playsPerDeal);
                },
                true);
            CancelBtn->setFocus();
            return;
        }
        default:
            return;
    }
}

void DealTrackingWindow::printSites() {
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.first();
    if (sites.eof()) {
        msg(kNoLicence);
        return;
    }
    const std::vector<data::SiteInfoRecord> active = ActivityDealSource::activeSites(dm_);
    if (active.empty()) {
        msg(member_.texts.noActiveSite, MsgKind::Warning, Buttons::Ok, kAppTitle);
        return;
    }
    const auto printSite = [&](const std::string& site, bool tell) {
        if (const auto rows = GetForSite(site))
            PrintYes([&](app::ReportPageFrame& f) { printRows(f, *rows, TrackingHead::OnSite); }, tell);
    };
    if (siteItem() != 1) {
        for (const data::SiteInfoRecord& s : active) {
            setTextOf(Site, s.SITE);
            printSite(s.SITE, false);
        }
        chooseSite(0);
        msg(member_.texts.finishedAllSites);
        return;
    }
    if (member_.padSite) SiteExit();
    const std::string site = textOf(Site);
    if (!sites.active()) dm_.SafeOpenTable(sites);
    if (site.empty() || !sites.findKey(site) || data::SITEINFO::SITE.get(sites) != site) {
        msg(kSiteNotFound);
        return;
    }
    printSite(site, true);
    chooseSite(0);
    CancelBtn->setFocus();
}
