/*
 * Runs the selection window of the tracking forms and prints a page for each deal chosen, or a
 * blank one. BeginBtnClick sets day_ and org_, gathers WAYOUT rows or takes the deal found by
 * serial, and gives PrintYes a function that draws the pages; PrintYes sets grid_ before calling
 * it, since headers and bodies are placed by that grid. The serial search keeps its list in
 * bySerial_ and its place in found_, an index into that list, so forgetDeal drops the two
 * together. Print is switched by enablePrint, which reads the source and found_.
 */
#include "invreports/DealTrackingWindow.h"

#include <algorithm>

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/SerialNumber.h"
#include "data/dmForm.h"
#include "inventory/DealEditor.h"
#include "inventory/DealLists.h"
#include "invreports/ActivityDealSource.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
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

ActSelection selectionOf(const DealTrackingMember& m) {
    ActSelection s;
    s.padSite = m.padSite;
    s.texts = m.texts;
    s.siteNotFound = kSiteNotFound;
    return s;
}

}  // namespace

// The base is built first, so it is given the parameter and not member_, which does not exist yet.
// The serial messages are plain pointers, so their strings must live as long as the window.
DealTrackingWindow::DealTrackingWindow(session::Registry& reg, const DealTrackingMember& member, QWidget* parent)
    : ActSelectionWindow(reg, selectionOf(member), parent), member_(member) {}

// Runs from bind once the control pointers are set, since the connections below use them. FormBox
// is null on a form with no choice of kind.
void DealTrackingWindow::FormCreate() {
    if (FormBox) onRadioClick(FormBox, this, [this] { FormBoxClick(); });
    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    onFieldEnter(SerialNum, [this] { SerialNumEnter(); });
    // A serial typed anew withdraws the deal found before.
    connect(SerialNum, &QLineEdit::textEdited, this, [this] {
        // Qt sends textEdited for the user's typing and not for text set by the program, so a
        // serial written by the search or by Next keeps its deal.
        if (found_) forgetDeal();
    });
    createSelection([this] {
        setupEdit(SerialNum, member_.serialWidth, true);
        sizeToChars(SerialNum, 10);
        GameName->setReadOnly(true);
        GameName->setFocusPolicy(Qt::NoFocus);
        for (QPushButton* b : {GetInvBtn, SelSiteBtn}) b->setMaximumWidth(editWidthFor(b, 4));
        DatePicker->setDateRange(QDate(member_.firstYear, 1, 1), QDate(2100, 1, 1));
        for (QWidget* w : std::initializer_list<QWidget*>{NextBtn, GameName}) keepPlace(w);
        for (QPushButton* b : {FindBtn, NextBtn}) installNextFieldKeys(b);
    });
}

int DealTrackingWindow::kindItem() const { return FormBox ? std::max(0, checkedItem(FormBox)) : 0; }
void DealTrackingWindow::chooseKind(int item) {
    if (!FormBox) return;
    checkItem(FormBox, item);
    FormBoxClick();
}

TrackingBody DealTrackingWindow::body() const {
    // A body fixed by the member wins; otherwise the box is read at each call, so no copy of the
    // choice has to be kept up to date.
    return member_.body ? *member_.body : invreports::lg861Body(kindItem());
}

// ---- opening ----

void DealTrackingWindow::FormActivate() {
    SerialNum->clear();
    forgetDeal();
    if (FormBox) checkItem(FormBox, 0);
    dm_.GameInfo.setFiltered(false);
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    // Source counts from one and the items of the box from zero, hence the minus one here and the
    // plus one where sourceItem is compared with a Source.
    openSelection(FromInvoice - 1);
}

// ---- the choices ----

// Besides the invoice and site fields, the serial search is put in use for "One Deal" only, and the
// deal found before is withdrawn.
void DealTrackingWindow::SourceBoxClick() {
    ActSelectionWindow::SourceBoxClick();
    showIf(NextBtn, false);
    showIf(GameName, false);
    SerialNum->clear();
    // Ends in enablePrint, which reads the new source: with found_ empty, Print goes off for One
    // Deal and on for the others.
    forgetDeal();
    const bool oneDeal = sourceItem() + 1 == OneDeal;
    for (QWidget* w : std::initializer_list<QWidget*>{SerialNum, FindBtn}) w->setEnabled(oneDeal);
    if (oneDeal) SerialNum->setFocus();
}

void DealTrackingWindow::FormBoxClick() { BeginBtn->setFocus(); }

// ---- the serial search ----

void DealTrackingWindow::enablePrint() { BeginBtn->setEnabled(sourceItem() + 1 != OneDeal || found_.has_value()); }

void DealTrackingWindow::forgetDeal() {
    found_.reset();
    bySerial_.clear();
    enablePrint();
}

// Needs found_ set and within bySerial_; both callers see to that. A game not on file shows the
// same text as the printed header.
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
    // Dropped before the checks, so a search that fails on an empty or unknown serial leaves Print
    // disabled under One Deal.
    forgetDeal();
    showIf(NextBtn, false);
    showIf(GameName, false);
    const std::string typed = core::trimmed(textOf(SerialNum));
    if (typed.empty()) {
        msg(member_.texts.emptySerial);
        backToField(SerialNum);
        return;
    }
    // Stored serials are padded, so the typed one is brought to the same form before comparing,
    // "1234" becoming four blanks and "1234".
    const std::string serial = data::serialKey(typed);
    setTextOf(SerialNum, serial);
    // The whole list is kept, not just the matches, because Next walks on past the serial searched
    // for.
    bySerial_ = ActivityDealSource::dealsBySerial(dm_);
    const auto sameSerial = [&serial](const data::DealInfoRecord& d) { return d.SERIAL_NUM == serial; };
    const auto first = std::find_if(bySerial_.begin(), bySerial_.end(), sameSerial);
    if (first == bySerial_.end()) {
        bySerial_.clear();
        msg(kSerialNotFound);
        backToField(SerialNum);
        return;
    }
    found_ = static_cast<std::size_t>(first - bySerial_.begin());
    showDeal();
    enablePrint();
    // In serial order the deals of one serial stand together: a second one is a duplicate.
    if (std::count_if(first, bySerial_.end(), sameSerial) > 1) {
        msg(member_.texts.duplicateSerial);
        showIf(NextBtn, true);
    }
    BeginBtn->setFocus();
}

// The following deal in serial order, whatever its serial; on the last deal, Next goes away.
void DealTrackingWindow::NextBtnClick() {
    if (!found_) return;
    // With three deals, a click at index 1 moves to 2 and Next still shows; the click after that
    // finds 2 + 1 >= 3 and hides it. The deal stays found, so it can still be printed.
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
    std::vector<data::WayOutRecord> rows;
    if (!invoiceToWayOut(kPulltabs, rows)) return std::nullopt;
    if (rows.empty()) {
        msg(ActivityDealSource::reportNoDeals(kPulltabs, ""));
        return std::nullopt;
    }
    // The rows returned are read back through the data module; the local list served to tell
    // whether there were any.
    return ActivityDealSource::wayOutRows(dm_);
}

std::optional<std::vector<data::WayOutRecord>> DealTrackingWindow::GetForSite(const std::string& site) {
    // Uses day_, which BeginBtnClick must have set.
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
            // The grid depends on the metrics and settings of the job's frame and must be set
            // before pages draws with it.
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
    // The other bodies get no play count; a blank page or a game not on file has none to give.
    if (body() == TrackingBody::TrackShifts) values.playsPerDeal = playsPerDeal;
    invreports::drawTrackingBody(f, body(), grid_, values, top);
}

void DealTrackingWindow::printRows(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                                   TrackingHead head) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A break before each row but the first: three deals make two breaks and no empty page at
        // the end.
        if (i > 0) f.newPage();
        const invreports::TrackedDeal deal =
            invreports::trackedDeal(dm_, rows[i].MANF_FORM, rows[i].SERIAL_NUM, rows[i].SITE);
        // The header is drawn while the arguments are evaluated, and the height it returns is
        // where the body starts.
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
            // A reference into bySerial_, which must stay unchanged until the job is done.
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
    runSites([&](const data::SiteInfoRecord& s, bool oneSite) {
        // oneSite also decides on the completion message: in a run over several sites the single
        // jobs do not ask for it. A site without rows opens no print job.
        if (const auto rows = GetForSite(s.SITE))
            PrintYes([&](app::ReportPageFrame& f) { printRows(f, *rows, TrackingHead::OnSite); }, oneSite);
        if (oneSite) {
            chooseSite(0);
            CancelBtn->setFocus();
        }
    });
}
