/*
 * Prints a summary of the invoices in the invoice list over a period of whole months.
 * FormActivate() takes the starting month and the bingo and site choices from the list window.
 * PrintBtnClick() checks the two numbers, then reads invoices, checks and sites inside the print
 * callback and passes them to invoiceSummary() and the printing routine. The window shares the
 * Inv_Info table and its filter with the list, and it changes the index of the check register,
 * which FormClose() sets back.
 */
#include "invreports/InvReportFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/InvoiceSummary.h"
#include "invreports/InvoiceSummaryPrint.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvReportFrm.h"

using namespace ui;
namespace II = data::INV_INFO;

namespace {

constexpr const char* kDone = "INFORMATIONTO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBadYear = "THE YEAR MUST BE FROM 2000 TO 2100.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBadMonths = "THE NUMBER OF MONTHS MUST BE FROM 1 TO 12.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TInvReportFrm::TInvReportFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InvReportFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Months = form_->Months;
    UpDown1 = form_->UpDown1;
    YearUp = form_->YearUp;
    YearDn = form_->YearDn;
    UpDown2 = form_->UpDown2;
    MonthsUp = form_->MonthsUp;
    MonthsDn = form_->MonthsDn;
    ShowSubs = form_->ShowSubs;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    applyBoldRule(this);
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    setupCountEdit(YearBox, 4);
    setupCountEdit(Months, 2);
    sizeToChars(YearBox, 5);
    sizeToChars(Months, 3);
    keepPlace(ShowSubs);
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox, Months}) installNextFieldKeys(w);
    // The arrows step the number a whole one within its range; a text that is no number in the range
    // starts again from the range's nearest end.
    const auto stepper = [](QLineEdit* box, int low, int high) {
        // The limits are captured by value because the stepper's parameters are gone when an arrow
        // is clicked. Example for Months: with "abc" in the box, an up click falls back on 1 and a
        // down click on 12.
        return [box, low, high](int by) {
            stepWholeNumber(box, by, {low, high, [low, high](const std::string& t) { return core::wholeNumberIn(t, low, high); },
                                      [low, high](int by) { return by > 0 ? low : high; }});
        };
    };
    onArrowClick(YearUp, YearDn, this, stepper(YearBox, 2000, 2100));
    onArrowClick(MonthsUp, MonthsDn, this, stepper(Months, 1, 12));
    // The invoice list opens this report through the registry.
    reg_.showInvoiceSummary = [this] { ShowModal(); };
}

// The function registered in the constructor captures this window, so it must not outlive it.
TInvReportFrm::~TInvReportFrm() { reg_.showInvoiceSummary = nullptr; }

void TInvReportFrm::FormActivate() {
    ShowSubs->setChecked(true);
    TViewInvFrm* list = reg_.ViewInvFrm;
    // Without a list window the report starts in the current month. The month box counts from 0,
    // so March goes in as index 2.
    const core::Date at = list ? pickerDate(list->mDatePicker) : core::Date::today();
    MonthBox->setCurrentIndex(at.month() - 1);
    setTextOf(YearBox, std::to_string(at.year()));
    setTextOf(Months, "1");
    bingoOnly_ = list && list->prodItem() != 0;
    // An empty site means no restriction to one site, and ShowSubs is offered just then. Hidden
    // for a single site, it stays checked from above, so showSubs goes into the report as true.
    site_ = list && list->siteItem() != 0 ? textOf(list->Site) : std::string();
    showIf(ShowSubs, site_.empty());
    PrintBtn->setFocus();
}

void TInvReportFrm::PrintBtnClick() {
    // Both numbers are checked before a table is touched, so a wrong entry leaves the list and its
    // cursor as they were.
    const std::optional<int> year = core::wholeNumberIn(textOf(YearBox), 2000, 2100);
    if (!year) {
        msg(kBadYear);
        backToField(YearBox);
        return;
    }
    const std::optional<int> months = core::wholeNumberIn(textOf(Months), 1, 12);
    if (!months) {
        msg(kBadMonths);
        backToField(Months);
        return;
    }
    invreports::InvoiceSummaryReport report;
    report.period = invreports::summaryPeriod(MonthBox->currentIndex() + 1, *year, *months);
    report.bingoOnly = bingoOnly_;
    report.site = site_;
    report.showSubs = ShowSubs->isChecked();
    report.orgLicence = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    TViewInvFrm* list = reg_.ViewInvFrm;
    dbf::Table& inv = dm_.Inv_Info;
    const bool printed = app::ReportPageFrame::run(
        reg_, invreports::invoiceSummaryLayout(),
        [&](app::ReportPageFrame& f) {
            if (list) list->DBGrid->hide();
            // The invoices as the list filters them, in date order.
            if (!inv.active()) dm_.SafeOpenTable(inv);
            // The filter stays as the list set it, unlike for the two tables below, where a
            // leftover filter would hide checks or sites from the summary.
            inv.setIndexName(II::INV_DATE.name);
            for (inv.first(); !inv.eof(); inv.next()) report.invoices.push_back(data::Inv_InfoRecord::read(inv));
            // The checks by number: the first of each number in the register.
            std::map<std::int64_t, core::Date> checks;
            dbf::Table& chk = dm_.CheckInfo;
            chk.setFiltered(false);
            chk.setIndexName(data::CHECKINF::CHK_NUM.name);
            dm_.SafeOpenTable(chk);
            // emplace() leaves a number already present alone, which is what keeps the first check
            // when numbers repeat.
            for (chk.first(); !chk.eof(); chk.next())
                checks.emplace(data::CHECKINF::CHK_NUM.get(chk), data::CHECKINF::CHK_DATE.get(chk));
            // The organization record, then every active site.
            dbf::Table& sites = dm_.SiteInfo;
            sites.setFiltered(false);
            sites.setIndexName(data::SITEINFO::SITE.name);
            dm_.SafeOpenTable(sites);
            std::vector<std::pair<std::string, std::string>> siteList;
            sites.first();
            // The first record in site order is taken as the organization without a look at
            // SITE_ACT; the loop below applies that test to the others. An empty table leaves the
            // name and the list of sites empty.
            if (!sites.eof()) {
                report.orgName = data::SITEINFO::NAME.get(sites);
                siteList.emplace_back(data::SITEINFO::SITE.get(sites), report.orgName);
                for (sites.next(); !sites.eof(); sites.next())
                    if (data::SITEINFO::SITE_ACT.get(sites))
                        siteList.emplace_back(data::SITEINFO::SITE.get(sites), data::SITEINFO::NAME.get(sites));
            }
            invreports::SummaryInput in;
            in.invoices = report.invoices;
            // The nullopt tells the summary that a check number is not in the register. The
            // function refers to the local map, so it can be called just while this callback runs.
            in.checkDate = [&](std::int64_t number) -> std::optional<core::Date> {
                const auto found = checks.find(number);
                if (found == checks.end()) return std::nullopt;
                return found->second;
            };
            in.period = report.period;
            in.bingoOnly = report.bingoOnly;
            in.site = report.site;
            in.sites = siteList;
            report.result = invreports::invoiceSummary(in);
            invreports::printInvoiceSummary(f, report);
            // The list stands on the period's first day.
            for (inv.first(); !inv.eof() && II::INV_DATE.get(inv) < report.period.first;) inv.next();
            if (list) list->DBGrid->show();
        },
        {}, kDone);
    // Repeated here for a run that returns without having gone through the callback to its end;
    // the grid would otherwise stay hidden.
    if (list) list->DBGrid->show();
    (void)printed;
    CancelBtn->setFocus();
}

void TInvReportFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TInvReportFrm::FormClose() {
    dbf::Table& sites = dm_.SiteInfo;
    if (sites.active()) sites.first();
    sites.close();
    dbf::Table& chk = dm_.CheckInfo;
    chk.close();
    // PrintBtnClick() switched the register to check number order; without this line the next user
    // of the table would find it in that order.
    chk.setIndexName(data::CHECKINF::CHK_DATE.name);
}
