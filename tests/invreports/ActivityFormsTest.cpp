// The activity forms: the chooser (TActPrintFrm), the deals of a form (ActivityDealSource), the site
// activity report and the inventory log (TActReportFrm, TActLogFrm) printed on ruled rows, the
// merchandise prize log (TActPrizeLogFrm) and the electronic cash bank form (TElecTrkFrm).
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "ActFormsFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "inventory/ViewInvFrm.h"
#include "invreports/ActLogFrm.h"
#include "invreports/ActPrintFrm.h"
#include "invreports/ActPrizeLog.h"
#include "invreports/ActPrizeLogFrm.h"
#include "invreports/ActReportFrm.h"
#include "invreports/ActivityDealSource.h"
#include "invreports/ElecTrkFrm.h"
#include "invreports/RuledActivityForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "support/Command.h"
#include "support/PrintedPlaces.h"

using namespace activitytest;
using invreports::ActivityDealSource;
using ui::Answer;

namespace {

constexpr int kPulltabs = 0, kTipboards = 1, kSports = 3;  // items of "Form label"
constexpr int kInvoice = 0, kOnSite = 1, kBlank = 2;         // items of "Source..."

class ActivityForms : public ActFormsFixture {
protected:
    void SetUp() override {
        ActFormsFixture::SetUp();
        dm->Inv_Info.open();
        for (const auto& [dist, inv, bingo] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"0012", "A100", "F"}, {"0034", "A100", "F"}, {"0056", "A100", "F"}, {"0012", "B7", "T"},
                 {"0012", "SB9", "F"}, {"0012", "EMPTY", "F"}})
            datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", inv}, {"INV_DATE", "02/01/2026"},
                                                  {"SITE", "001"}, {"BING_INV", bingo}, {"CHK_NUM", "0"}});
        dm->Inv_Info.close();
    }
    void checkChooser(TActPrintFrm& chooser, int) override {
        EXPECT_EQ(chooser.chosenItem(), TActPrintFrm::ECashBank);
    }
    std::vector<std::string> serials(const core::Date& day, const char* site, int base) {
        std::vector<std::string> out;
        for (const auto& r : ActivityDealSource::siteDeals(*dm, site, day, base)) out.push_back(core::trimmed(r.SERIAL_NUM));
        return out;
    }
    print::RecordingPrinter& job() { return *host.lastJob(); }
    // "Begin" pressed with the form going to the printer as `file` and the closing message told.
    template <class Window>
    void beginPrinting(Window& w, const std::string& file) {
        host.expectPrint(file);
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    }
};

TEST(ActivityDealFamilies, CodesOfEachForm) {
    struct Case {
        int code;
        int base;  // the form that takes it; 0 none
    } cases[] = {{1, 1},   {10, 1},  {11, 1},  {21, 1},  {4, 1},   {7, 1},  {2, 2},   {12, 2},  {20, 2},
                 {22, 2},  {5, 2},   {8, 2},   {3, 3},   {13, 3},  {23, 3}, {30, 3},  {6, 3},   {9, 3},
                 {40, 40}, {41, 40}, {42, 40}, {43, 40}, {46, 40}, {18, 0}, {19, 0},  {50, 0},  {53, 0}};
    for (const Case& c : cases)
        for (int base : invreports::kFamilyBases)
            EXPECT_EQ(ActivityDealSource::inFamily(c.code, base), base == c.base) << c.code << " on " << base;
}

// The family's label printed on the site activity report and the inventory log, and named by the
// report's no-deals message.
TEST(ActivityDealFamilies, LabelsOfEachForm) {
    struct Case {
        int base;
        const char* report;
        const char* log;
    } cases[] = {{1, "PULLTABs", "PULLTABs"},
                 {2, "TIPBOARDs", "TIPBOARDs"},
                 {3, "PADDLE TICKETs", "PADDLE TICKETs"},
                 {40, "SPORTS BOARDs", "SPORTSBOARDs"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityDealSource::reportLabel(c.base), c.report);
        EXPECT_EQ(ActivityDealSource::logLabel(c.base), c.log);
        EXPECT_EQ(ActivityDealSource::reportNoDeals(c.base, "004"),
                  std::string("NO ") + c.report + " DEALS WERE FOUND AT (004).\n\rCHECK THE GAME-TYPE?\n\r\rCLICK 'OK' TO CONTINUE.");
    }
}

// The chooser worked by its own controls: an item clicked sends the focus to "Begin"; Enter and "+" on
// a button move on without pressing it; "Begin" opens the window of the item chosen and "Cancel/Exit"
// closes the chooser.
TEST_F(ActivityForms, TheChooserIsWorkedByItsButtonsAndEnterWalksThemWithoutPressing) {
    host.expectModal("TActPrintFrm", [&](ui::Form& f) -> int {
        auto& chooser = static_cast<TActPrintFrm&>(f);
        const auto items = chooser.ActionBox->findChildren<QRadioButton*>();
        EXPECT_EQ(items.size(), 7);
        if (items.size() != 7) return ui::mrCancel;
        items[TActPrintFrm::PrizeLog]->click();
        EXPECT_EQ(chooser.chosenItem(), TActPrintFrm::PrizeLog);
        EXPECT_EQ(chooser.focusWidget(), chooser.BeginBtn);
        const struct {
            QPushButton* from;
            Qt::Key key;
            QWidget* to;
        } keys[] = {{chooser.BeginBtn, Qt::Key_Return, chooser.CancelBtn},
                    {chooser.BeginBtn, Qt::Key_Plus, chooser.CancelBtn},
                    {chooser.CancelBtn, Qt::Key_Enter, items[TActPrintFrm::SiteReport]}};  // round to the list
        for (const auto& k : keys) {
            SCOPED_TRACE(k.from->text().toStdString() + " key " + std::to_string(k.key));
            k.from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(k.from, k.key);
            EXPECT_EQ(chooser.focusWidget(), k.to);
            EXPECT_EQ(chooser.modalResult(), ui::mrNone);  // "Cancel/Exit" was not pressed
        }
        EXPECT_EQ(host.modalWindows().size(), 1u);  // "Begin" was not pressed
        host.expectModal("TActPrizeLogFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        chooser.BeginBtn->click();
        EXPECT_EQ(chooser.modalResult(), ui::mrNone);
        chooser.CancelBtn->click();
        EXPECT_EQ(chooser.modalResult(), ui::mrCancel);
        return static_cast<int>(ui::mrOk);
    });
    main->PrintActivityForms1Click();
    host.verifyAllConsumed();
    EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TActPrintFrm", "TActPrizeLogFrm"}));
}

TEST_F(ActivityForms, TheDealsOnSiteAtTheEndOfTheDay) {
    const core::Date day = d("03/10/2026");
    addDeal("1", "PT-1", "001", 1, {{"DATE_SITE", "03/10/2026"}});                           // placed on D
    addDeal("2", "PT-1", "001", 1, {{"DATE_SITE", "03/01/2026"}, {"DATE_CLOSE", "03/10/2026"}});  // closed on D
    addDeal("3", "PT-1", "001", 1, {{"DATE_SITE", "03/01/2026"}});                           // never closed
    addDeal("4", "PT-1", "001", 1, {{"DATE_SITE", "03/11/2026"}});                           // after D
    addDeal("5", "PT-1", "001", 1, {{"DATE_SITE", "03/01/2026"}, {"DATE_CLOSE", "03/11/2026"}});  // closed after D
    // Deal 6 moved from 001 to 002 after D: its move record stays at 001.
    addDeal("6", "PT-2", "002", 1, {{"DATE_SITE", "03/12/2026"}});
    addDeal("NEW SITE", "PT-2", "001", 4,
            {{"INVOICE", "       6"}, {"DIST_LIC", " 002"}, {"DATE_SITE", "03/01/2026"}, {"DATE_CLOSE", "03/12/2026"}});
    addDeal("7", "TB-1", "001", 20, {{"DATE_SITE", "03/01/2026"}});
    addDeal("8", "PT-1", "001", 18, {{"DATE_SITE", "03/01/2026"}});
    addDeal("9", "PT-1", "001", 19, {{"DATE_SITE", "03/01/2026"}});
    EXPECT_EQ(serials(day, "001", 1), (std::vector<std::string>{"1", "3", "5", "NEW SITE"}));
    EXPECT_TRUE(serials(day, "002", 1).empty());
    EXPECT_EQ(serials(day, "001", 2), (std::vector<std::string>{"7"}));
    EXPECT_TRUE(serials(day, "001", 40).empty());
}

// A filter that another window left on the deal table (here: tip boards only) hides no deal from the
// selections of the forms or from the serial search.
TEST_F(ActivityForms, AFilterLeftOnTheDealTableHidesNoDeal) {
    const core::Date day = d("03/10/2026");
    addDeal("1", "PT-1", "001", 1, {{"DATE_SITE", "03/01/2026"}});
    addDeal("2", "TB-1", "001", 2, {{"DATE_SITE", "03/01/2026"}});
    dm->DealInfo.setFilter("GAME_TYPE = 2");
    dm->DealInfo.setFiltered(true);
    EXPECT_EQ(serials(day, "001", 1), (std::vector<std::string>{"1"}));
    dm->DealInfo.setFiltered(true);
    bool anyDeal = false;
    const std::vector<data::WayOutRecord> invoiced = ActivityDealSource::invoiceDeals(*dm, "0012", "A100", 1, anyDeal);
    EXPECT_TRUE(anyDeal);
    ASSERT_EQ(invoiced.size(), 1u);
    EXPECT_EQ(core::trimmed(invoiced[0].SERIAL_NUM), "1");
    dm->DealInfo.setFiltered(true);
    EXPECT_EQ(ActivityDealSource::dealsBySerial(*dm).size(), 2u);
}

// The deals of an invoice are taken in the order they were entered, whatever index another window left
// on the deal table; deals of one form keep that order in the work table the forms print from.
TEST_F(ActivityForms, TheDealsOfAnInvoiceInTheOrderEntered) {
    for (const char* serial : {"30", "10", "20"}) addDeal(serial, "PT-1", "001", 1);
    dm->DealInfo.setIndexName("SERIAL_NUM");
    bool anyDeal = false;
    const std::vector<data::WayOutRecord> rows = ActivityDealSource::invoiceDeals(*dm, "0012", "A100", 1, anyDeal);
    ActivityDealSource::fillWayOut(*dm, rows);
    std::vector<std::string> order;
    for (const data::WayOutRecord& r : ActivityDealSource::wayOutRows(*dm)) order.push_back(core::trimmed(r.SERIAL_NUM));
    EXPECT_EQ(order, (std::vector<std::string>{"30", "10", "20"}));
}

// The serial search's deals are in serial order, the deals of one serial in the order they were
// entered, whatever index another window left on the deal table.
TEST_F(ActivityForms, TheSerialSearchKeepsTheDealsOfOneSerialInTheOrderEntered) {
    addDeal("20", "PT-9", "001", 1);
    addDeal("10", "PT-1", "001", 1);
    addDeal("20", "PT-5", "001", 1);
    addDeal("20", "PT-2", "001", 1);
    dm->DealInfo.setIndexName("SERIAL_NUM");
    std::vector<std::string> order;
    for (const data::DealInfoRecord& d : ActivityDealSource::dealsBySerial(*dm))
        order.push_back(core::trimmed(d.SERIAL_NUM) + " " + d.MANF_FORM);
    EXPECT_EQ(order, (std::vector<std::string>{"10 PT-1", "20 PT-9", "20 PT-5", "20 PT-2"}));
}

// Distributors may number their invoices alike: an invoice's deals are those of its distributor and
// its number.
TEST_F(ActivityForms, TheDealsOfAnInvoiceAreThoseOfItsDistributorAndNumber) {
    addDeal("1", "PT-1", "001", 1);
    addDeal("2", "PT-1", "001", 1, {{"DIST_LIC", "0056"}});
    addDeal("3", "PT-1", "001", 1, {{"INVOICE", "A101"}});
    const struct {
        const char* dist;
        const char* invoice;
        std::vector<std::string> serials;
    } cases[] = {{"0012", "A100", {"1"}}, {"0056", "A100", {"2"}}, {"0012", "A101", {"3"}}, {"0034", "A100", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dist) + "/" + c.invoice);
        bool anyDeal = false;
        std::vector<std::string> serials;
        for (const data::WayOutRecord& r : ActivityDealSource::invoiceDeals(*dm, c.dist, c.invoice, 1, anyDeal))
            serials.push_back(core::trimmed(r.SERIAL_NUM));
        EXPECT_EQ(serials, c.serials);
        EXPECT_EQ(anyDeal, !c.serials.empty());
    }
}

TEST_F(ActivityForms, AnInvoiceIsFoundByItsDistributorAndNumber) {
    addDeal("11", "PT-1", "001", 1, {{"DIST_LIC", "0056"}, {"INVOICE", "A100"}});
    addDeal("12", "SB-1", "001", 41, {{"INVOICE", "SB9"}});
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        EXPECT_EQ(w.sourceItem(), kOnSite);
        w.chooseSource(kInvoice);
        // A third distributor's invoice of a shared number is found.
        typeInvoice(w, "56", "A100");
        EXPECT_EQ(w.DistLic->text().toStdString(), "0056");
        EXPECT_TRUE(w.invoiceAccepted());
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.");
        typeInvoice(w, "0099", "A100");
        EXPECT_FALSE(w.invoiceAccepted());
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK IT.");
        typeInvoice(w, "0012", "ZZZ");
        // An invoice of sports boards only, with "Pulltabs": the no-deals message, then blank rows.
        typeInvoice(w, "0012", "SB9");
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT ().");
        beginPrinting(w, "sb.pdf");
        EXPECT_EQ(job().pageText(0).find("SB-1"), std::string::npos);
        EXPECT_NE(job().pageText(0).find("Invoice: 0012/SB9"), std::string::npos);
        // An invoice with no deals at all: nothing printed, the invoice must be given again.
        typeInvoice(w, "0012", "EMPTY");
        host.expectMessage("INVOICE 'OK' BUT NO DEALs FOUND. CHECK GAME-TYPE?");
        w.BeginBtnClick();
        host.expectMessage("WE NEED TO SPECIFY THE INVOICE FIRST.");
        w.BeginBtnClick();
        // A new source drops the invoice.
        typeInvoice(w, "0056", "A100");
        w.chooseSource(kBlank);
        w.chooseSource(kInvoice);
        host.expectMessage("WE NEED TO SPECIFY THE INVOICE FIRST.");
        w.BeginBtnClick();
    });
    EXPECT_EQ(host.printJobs().size(), 1u);
}

TEST_F(ActivityForms, TheLogRefusesABingoInvoiceAndTheReportPrintsNothingForIt) {
    open<TActLogFrm>(TActPrintFrm::InventoryLog, "TActLogFrm", [&](TActLogFrm& w) {
        EXPECT_EQ(w.sourceItem(), kInvoice);
        host.expectMessage("SORRY.  THIS IS A BINGO INVOICE.");
        typeInvoice(w, "0012", "B7");
        EXPECT_FALSE(w.invoiceAccepted());
    });
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.chooseSource(kInvoice);
        typeInvoice(w, "0012", "B7");
        EXPECT_TRUE(w.invoiceAccepted());
        host.expectMessage("INVOICE 'OK' BUT NO DEALs FOUND.");
        w.BeginBtnClick();
    });
    // Opened again, no invoice is accepted.
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.chooseSource(kInvoice);
        host.expectMessage("WE NEED TO SPECIFY THE INVOICE FIRST.");
        w.BeginBtnClick();
    });
    EXPECT_TRUE(host.printJobs().empty());
}

// Closing a form's window leaves no filter on and no table open for the next window, and the work
// table empty: also the filters and the rows another window left when nothing was printed.
TEST_F(ActivityForms, ClosingTheWindowLeavesTheTablesClosedUnfilteredAndTheWorkTableEmpty) {
    const auto workTableEmpty = [&] {
        EXPECT_FALSE(dm->WayOut.active());
        dm->WayOut.open();
        const bool empty = dm->WayOut.isEmpty();
        dm->WayOut.close();
        return empty;
    };
    addDeal("1", "PT-1", "001", 1);
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "    9999"}, {"MANF_FORM", "PT-9"}});
    dm->WayOut.close();
    for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info, &dm->GameInfo}) t->setFiltered(true);
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm&) {});
    for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info, &dm->GameInfo})
        EXPECT_FALSE(t->filtered()) << t->filePath();
    EXPECT_TRUE(workTableEmpty());
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.chooseSource(kInvoice);
        typeInvoice(w, "0012", "A100");
        beginPrinting(w, "a100.pdf");
        EXPECT_NE(job().pageText(0).find("       1"), std::string::npos);
    });
    for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info, &dm->GameInfo, &dm->FlagNote, &dm->WayOut})
        EXPECT_FALSE(t->active()) << t->filePath();
    for (dbf::Table* t : {&dm->SiteInfo, &dm->DealInfo, &dm->Inv_Info, &dm->GameInfo})
        EXPECT_FALSE(t->filtered()) << t->filePath();
    EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    EXPECT_TRUE(workTableEmpty());
}

// Letting the tables go puts the invoice table back on its date index whatever index another window
// left on it (the LG100 summary leaves the invoice-number index), and empties the work table even when
// its index file is gone: the table is opened the safe way, which rebuilds the index, not failed on.
TEST_F(ActivityForms, LettingTheTablesGoRestoresTheInvoiceOrderAndEmptiesTheWorkTableWithoutItsIndexFile) {
    dm->Inv_Info.setIndexName("INVOICE");
    dm->WayOut.open();
    datatest::appendRecord(dm->WayOut, {{"SERIAL_NUM", "    9999"}, {"MANF_FORM", "PT-9"}});
    dm->WayOut.close();
    const std::string dbfPath = dm->WayOut.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx"));

    host.expectMessage("Found Database Error, Fixed.  Please try again.");
    ASSERT_NO_THROW(ActivityDealSource::releaseTables(*dm));

    EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    EXPECT_FALSE(dm->WayOut.active());
    dm->WayOut.open();
    EXPECT_TRUE(dm->WayOut.isEmpty());
    dm->WayOut.close();
}

// The sites of an all-sites run: the active ones after the organization record in site-number order,
// whatever filter (bingo sites only) or record order another window left on the site table.
TEST_F(ActivityForms, TheActiveSitesInSiteOrderWhateverTheSiteTableWasLeftOn) {
    addSites({{{"SITE", "010"}, {"NAME", "Late Entry"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}},
              {{"SITE", "007"}, {"NAME", "Lake Lodge"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}}});
    dm->SiteInfo.close();
    dm->mTestType = 2;
    dm->SiteInfo.setIndexName("");
    dm->SiteInfo.setFiltered(true);
    std::vector<std::string> sites;
    for (const data::SiteInfoRecord& r : ActivityDealSource::activeSites(*dm)) sites.push_back(r.SITE);
    EXPECT_EQ(sites, (std::vector<std::string>{"001", "003", "004", "005", "007", "010"}));
}

TEST_F(ActivityForms, AllActiveSitesOneSiteAndNone) {
    addDeal("21", "PT-1", "003", 1, {{"DATE_SITE", "01/01/2026"}});
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        // Active sites 001, 003, 004, 005: a dialog each, the second cancelled; one message at the end.
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT (001).");
        host.expectPrint(std::string("s1.pdf"));
        host.expectPrint(std::nullopt);
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT (004).");
        host.expectPrint(std::string("s4.pdf"));
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT (005).");
        host.expectPrint(std::string("s5.pdf"));
        host.expectMessage("FINISHED WITH ALL SITEs");
        w.BeginBtnClick();
        EXPECT_EQ(host.printJobs().size(), 4u);
        // One site: "000" is the organization's own form; a number not on file prints nothing.
        w.chooseSite(1);
        w.Site->setText("000");
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT (000).");
        beginPrinting(w, "org.pdf");
        EXPECT_NE(job().pageText(0).find("Lakeside Lions  (000)"), std::string::npos) << job().pageText(0);
        w.Site->setText("9");
        host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE 'PREMISE NUMBER'.");
        w.BeginBtnClick();
        w.Site->setText("3");
        beginPrinting(w, "s3.pdf");
        EXPECT_NE(job().pageText(0).find("     21"), std::string::npos) << job().pageText(0);
        EXPECT_NE(job().pageText(0).find("March 2026"), std::string::npos) << job().pageText(0);
    });
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next()) {
        data::SiteInfoRecord r = data::SiteInfoRecord::read(dm->SiteInfo);
        if (r.SITE == "000") continue;
        r.SITE_ACT = false;
        data::postRecord(dm->SiteInfo, r);
    }
    dm->SiteInfo.close();
    open<TActLogFrm>(TActPrintFrm::InventoryLog, "TActLogFrm", [&](TActLogFrm& w) {
        w.chooseSource(kOnSite);
        host.expectMessage("NO SITEs ARE LISTED AS 'ACTIVE'.");
        w.BeginBtnClick();
    });
}

// The inventory log of an invoice names the invoice's site and date; a family without deals on it
// is told and printed with blank rows; the log of a site on a day names the day, and the blank log
// leaves the site to be written, as the report of an invoice after a site's does. The invoice fields take any length on the log, 4 and 9 characters
// on the report, in capitals on both.
TEST_F(ActivityForms, TheLogOfAnInvoiceOfASiteOnADayAndBlank) {
    addDeal("31", "PT-1", "001", 1);
    addDeal("32", "SB-1", "001", 41);
    // Typed in, each in capitals.
    const auto typed = [](QLineEdit* edit, const char* keys) {
        edit->clear();
        QTest::keyClicks(edit, keys);
        const std::string text = edit->text().toStdString();
        edit->clear();
        return text;
    };
    const auto printed = [&](const std::string& text) {
        for (const print::TextRun& r : job().pages()[0].texts)
            if (r.text == text) return true;
        return false;
    };
    // The report of an invoice after that of a site names no site.
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        // Out of use, the invoice fields are only shaded; in use, they are white.
        EXPECT_TRUE(w.DistLic->isEnabled());
        EXPECT_TRUE(w.Invoice->isEnabled());
        EXPECT_FALSE(w.DistLic->styleSheet().isEmpty());
        EXPECT_FALSE(w.GetInvBtn->isEnabled());
        // A site number left short is made three digits.
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        w.chooseSite(1);
        w.Site->setFocus(Qt::TabFocusReason);
        w.Site->setText("4");
        w.BeginBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.Site->text().toStdString(), "004");
        w.hide();
        w.Site->setText("001");
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        beginPrinting(w, "report-001.pdf");
        EXPECT_TRUE(printed("Corner Bar  (001)"));
        w.chooseSource(kInvoice);
        EXPECT_EQ(typed(w.DistLic, "123456"), "1234");
        EXPECT_EQ(typed(w.Invoice, "abcdefghijk"), "ABCDEFGHI");
        EXPECT_EQ(typed(w.Site, "12345"), "123");
        typeInvoice(w, "12", "A100");
        beginPrinting(w, "report-a100.pdf");
        EXPECT_TRUE(printed("Invoice: 0012/A100"));
        EXPECT_TRUE(printed("Premise Name ____________________  Month/Year ______________"));
        EXPECT_FALSE(job().findText("Corner Bar", 0));
    });
    open<TActLogFrm>(TActPrintFrm::InventoryLog, "TActLogFrm", [&](TActLogFrm& w) {
        EXPECT_EQ(typed(w.DistLic, "123456"), "123456");
        EXPECT_EQ(typed(w.Invoice, "abcdefghijk"), "ABCDEFGHIJK");
        EXPECT_EQ(w.labelItem(), kPulltabs);
        EXPECT_EQ(w.sourceItem(), kInvoice);
        typeInvoice(w, "12", "A100");
        ASSERT_TRUE(w.invoiceAccepted());
        beginPrinting(w, "log.pdf");
        EXPECT_TRUE(printed("Site: Corner Bar ( 001 )"));
        EXPECT_TRUE(printed("For Invoice: 0012/A100    Date: 02/01/2026"));
        EXPECT_TRUE(printed("Lakeside Lions ( 12345 )"));
        EXPECT_TRUE(printed("PULLTABs"));
        EXPECT_TRUE(job().findText("31", 0));
        EXPECT_FALSE(job().findText("32", 0));
        // The sports boards of the same invoice.
        w.chooseLabel(kSports);
        beginPrinting(w, "log-sb.pdf");
        EXPECT_TRUE(printed("SPORTSBOARDs"));
        EXPECT_TRUE(job().findText("32", 0));
        EXPECT_FALSE(job().findText("31", 0));
        // No tipboards on it: told, and a form of blank rows.
        w.chooseLabel(kTipboards);
        host.expectMessage("NO DEALS WERE FOUND. CHECK THE GAME-TYPE?\n\r\rCLICK 'OK' TO CONTINUE.");
        beginPrinting(w, "log-tb.pdf");
        EXPECT_TRUE(printed("TIPBOARDs"));
        EXPECT_TRUE(printed("Site: Corner Bar ( 001 )"));
        EXPECT_FALSE(job().findText("31", 0) || job().findText("32", 0));
        // One site on a day.
        w.chooseLabel(kPulltabs);
        w.chooseSource(kOnSite);
        w.chooseSite(1);
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        w.Site->setText("002");
        host.expectMessage("NO DEALS WERE FOUND. CHECK THE GAME-TYPE?\n\r\rCLICK 'OK' TO CONTINUE.");
        beginPrinting(w, "log-002.pdf");
        EXPECT_TRUE(printed("Site: Closed Tavern ( 002 ) as of 03/10/2026"));
        w.Site->setText("001");
        beginPrinting(w, "log-001.pdf");
        EXPECT_TRUE(printed("Site: Corner Bar ( 001 ) as of 03/10/2026"));
        EXPECT_TRUE(job().findText("31", 0));
        // Blank: no site and none of the last form's deals.
        w.chooseSource(kBlank);
        beginPrinting(w, "log-blank.pdf");
        EXPECT_TRUE(printed("Site Name ______________________"));
        EXPECT_FALSE(job().findText("31", 0));
    });
    EXPECT_EQ(host.printJobs().size(), 8u);
}

// The source and site boxes worked by clicks on their own buttons. The window opens on "All Active
// Sites" with the site and its "?" hidden and the focus on "Begin". "An Invoice" puts the invoice
// fields in use with the focus on "?"; "One   Site" shows the site and its "?" with the focus on that
// "?", "All Active Sites" hides them again. One site stays chosen while the deals on site are chosen
// again; another source goes back to all active sites.
TEST_F(ActivityForms, TheSourceAndSiteBoxesAreWorkedByTheirButtons) {
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        const auto sources = w.SourceBox->findChildren<QRadioButton*>();
        ASSERT_EQ(sources.size(), 3);
        const auto sites = w.SiteBox->findChildren<QRadioButton*>();
        ASSERT_EQ(sites.size(), 2);
        const auto oneSiteShown = [&](bool shown) {
            EXPECT_EQ(w.siteItem(), shown ? 1 : 0);
            EXPECT_EQ(sites[1]->isChecked(), shown);
            EXPECT_EQ(w.Site->isHidden(), !shown);
            EXPECT_EQ(w.SelSiteBtn->isHidden(), !shown);
        };
        oneSiteShown(false);
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        const auto clickOn = [](QRadioButton* item) {
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        };
        clickOn(sources[kInvoice]);
        EXPECT_EQ(w.sourceItem(), kInvoice);
        EXPECT_TRUE(w.GetInvBtn->isEnabled());
        EXPECT_FALSE(w.DatePicker->isEnabled());
        EXPECT_EQ(w.focusWidget(), w.GetInvBtn);
        clickOn(sources[kOnSite]);
        EXPECT_TRUE(w.DatePicker->isEnabled());
        EXPECT_EQ(w.focusWidget(), sources[kOnSite]);
        clickOn(sites[1]);
        oneSiteShown(true);
        EXPECT_EQ(w.focusWidget(), w.SelSiteBtn);
        clickOn(sites[0]);
        oneSiteShown(false);
        EXPECT_EQ(w.focusWidget(), sites[0]);
        clickOn(sites[1]);
        clickOn(sources[kOnSite]);
        oneSiteShown(true);
        clickOn(sources[kBlank]);
        oneSiteShown(false);
        w.hide();
    });
}

// The site's "?" pressed: the picker starts on the number in Site; a site picked replaces it, with the
// focus on "Begin"; nothing picked, or the organization's "000", goes back to all active sites, nothing
// picked leaving the number as it was.
TEST_F(ActivityForms, TheSitePickerIsOpenedByItsButton) {
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.chooseSite(1);
        const struct {
            const char* startsOn;
            const char* picked;
            const char* site;  // shown in Site afterwards
            int siteItem;
        } cases[] = {{"001", "004", "004", 1}, {"004", "", "004", 0}, {"004", "000", "000", 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("picked '") + c.picked + "'");
            w.chooseSite(1);
            w.CancelBtn->setFocus();
            host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
                auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
                EXPECT_EQ(picker.mTheSite, c.startsOn);
                picker.mTheSite = c.picked;
                return static_cast<int>(ui::mrOk);
            });
            QTest::mouseClick(w.SelSiteBtn, Qt::LeftButton);
            host.verifyAllConsumed();
            EXPECT_EQ(w.Site->text().toStdString(), c.site);
            EXPECT_EQ(w.siteItem(), c.siteItem);
            EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        }
    });
}

// The invoice fields left as a person leaves them (Tab): the licence padded to four digits, the number
// trimmed and checked (nothing said of an empty one; one not on file told, with the focus on "?").
// The invoice's "?" opens the invoice list as the picker and takes the invoice picked there; another
// source empties both fields; "Begin" prints and "E&xit" closes.
TEST_F(ActivityForms, TheInvoiceFieldsAndButtonsWorkedAsAPersonDoes) {
    addDeal("31", "PT-1", "001", 1);
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        w.chooseSource(kInvoice);
        const auto typeAndLeave = [](QLineEdit* field, const char* text, Qt::Key key = Qt::Key_Tab) {
            field->setFocus(Qt::TabFocusReason);
            field->setText(text);
            QTest::keyClick(field, key);
        };
        typeAndLeave(w.DistLic, "12");
        EXPECT_EQ(w.DistLic->text().toStdString(), "0012");
        typeAndLeave(w.Invoice, " A100 ");
        EXPECT_EQ(w.Invoice->text().toStdString(), "A100");
        EXPECT_TRUE(w.invoiceAccepted());
        typeAndLeave(w.Invoice, "   ");  // no message
        EXPECT_EQ(w.Invoice->text().toStdString(), "");
        EXPECT_FALSE(w.invoiceAccepted());
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK IT.");
        typeAndLeave(w.Invoice, "ZZZ", Qt::Key_Backtab);
        EXPECT_FALSE(w.invoiceAccepted());
        EXPECT_EQ(w.focusWidget(), w.GetInvBtn);
        host.expectModal("TViewInvFrm", [&](ui::Form&) {
            // The invoice list opens as the picker, not as the invoice editor.
            EXPECT_EQ(reg.ViewInvFrm->ExitBtn->text().toStdString(), "&Select");
            EXPECT_TRUE(reg.ViewInvFrm->AuditBtn->isHidden());
            reg.ViewInvFrm->mDist = "56";
            reg.ViewInvFrm->mInvoice = "A100 ";
            return static_cast<int>(ui::mrOk);
        });
        QTest::mouseClick(w.GetInvBtn, Qt::LeftButton);
        host.verifyAllConsumed();
        w.activateWindow();  // back from the list
        QApplication::processEvents();
        EXPECT_EQ(w.DistLic->text().toStdString(), "0056");
        EXPECT_EQ(w.Invoice->text().toStdString(), "A100");
        EXPECT_TRUE(w.invoiceAccepted());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.chooseSource(kOnSite);
        EXPECT_EQ(w.DistLic->text().toStdString(), "");
        EXPECT_EQ(w.Invoice->text().toStdString(), "");
        w.chooseSource(kInvoice);
        typeAndLeave(w.DistLic, "12");
        typeAndLeave(w.Invoice, "A100");
        host.expectPrint(std::string("a100.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        QTest::mouseClick(w.BeginBtn, Qt::LeftButton);
        ASSERT_EQ(host.printJobs().size(), 1u);
        EXPECT_TRUE(job().findText("Invoice: 0012/A100", 0));
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
        w.hide();
    });
}

// The site picker closes the site table as it goes, leaving it to list the active sites only: the log
// of an invoice printed after it still names the invoice's site, also a site no longer active.
TEST_F(ActivityForms, TheLogOfAnInvoiceAfterTheSitePickerNamesItsSite) {
    addDeal("31", "PT-1", "001", 1);
    addDeal("41", "PT-1", "002", 1, {{"INVOICE", "C5"}});
    dm->Inv_Info.open();
    datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", "C5"}, {"INV_DATE", "01/20/2026"},
                                          {"SITE", "002"}, {"BING_INV", "F"}, {"CHK_NUM", "0"}});
    dm->Inv_Info.close();
    open<TActLogFrm>(TActPrintFrm::InventoryLog, "TActLogFrm", [&](TActLogFrm& w) {
        w.chooseSource(kOnSite);
        w.chooseSite(1);
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "004";
            return static_cast<int>(ui::mrOk);
        });
        w.SelSiteBtnClick();
        EXPECT_EQ(w.Site->text().toStdString(), "004");
        EXPECT_FALSE(dm->SiteInfo.active());
        w.chooseSource(kInvoice);
        typeInvoice(w, "0012", "A100");
        beginPrinting(w, "log.pdf");
        EXPECT_TRUE(job().findText("Site: Corner Bar ( 001 )", 0));
        typeInvoice(w, "0012", "C5");
        beginPrinting(w, "log-c5.pdf");
        EXPECT_TRUE(job().findText("Site: Closed Tavern ( 002 )", 0)) << job().pageText(0);
    });
}

// A game table whose index file is gone is mended as the form is printed (the person is told), and
// the games' prices are printed.
TEST_F(ActivityForms, AGameTableWithoutItsIndexFileIsMendedForThePrint) {
    addDeal("31", "PT-1", "001", 1);
    dm->GameInfo.close();
    const std::string dbfPath = dm->GameInfo.filePath();
    ASSERT_TRUE(std::filesystem::remove(dbfPath.substr(0, dbfPath.size() - 4) + ".mdx"));
    open<TActLogFrm>(TActPrintFrm::InventoryLog, "TActLogFrm", [&](TActLogFrm& w) {
        typeInvoice(w, "0012", "A100");
        host.expectMessage("Found Database Error, Fixed.  Please try again.");
        beginPrinting(w, "log.pdf");
        EXPECT_TRUE(job().findText("$1.00", 0));
    });
}

// ---- the ruled forms on the recording printer ----

struct Sheet {
    explicit Sheet(int dpi, app::FrameSettings settings = {})
        : printer(dpi, dpi),
          frame((app::preparePrinter(printer), printer), app::printerMetrics(printer), settings,
                invreports::ruledLayout()) {
        frame.begin();
    }
    print::RecordingPrinter printer;
    app::ReportPageFrame frame;
};

std::vector<data::WayOutRecord> pulltabRows(int n) {
    std::vector<data::WayOutRecord> rows;
    for (int i = 0; i < n; ++i) {
        data::WayOutRecord r;
        r.SERIAL_NUM = data::serialKey(std::to_string(1000 + i));
        r.MANF_FORM = "pt-1";
        r.DATE_SITE = d("02/07/2026");
        r.GAME_COST = amt("1234.5");
        rows.push_back(r);
    }
    return rows;
}

int rowsOn(const print::RecordingPrinter& p, int page) {
    int n = 0;
    for (const print::TextRun& t : p.pages()[page].texts)
        if (t.text.find("     10") == 0 || t.text.find("    10") == 0) ++n;
    return n;
}

TEST_F(ActivityForms, RowsAPageFollowTheResolution) {
    struct Case {
        int dpi;
        invreports::RuledMember member;
        int rows;
    } cases[] = {{600, invreports::RuledMember::Report, 15}, {600, invreports::RuledMember::Log, 16},
                 {300, invreports::RuledMember::Report, 16}, {300, invreports::RuledMember::Log, 16}};
    dm->GameInfo.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        invreports::RuledFormTexts t;
        t.site = "001";
        t.siteName = "Corner Bar";
        {
            Sheet s(c.dpi);
            invreports::printRuledForm(s.frame, c.member, t, pulltabRows(c.rows), dm->GameInfo);
            s.frame.end();
            EXPECT_EQ(s.printer.pageCount(), 1);  // a page's worth: one page
            EXPECT_EQ(rowsOn(s.printer, 0), c.rows);
        }
        Sheet s(c.dpi);
        invreports::printRuledForm(s.frame, c.member, t, pulltabRows(c.rows + 1), dm->GameInfo);
        s.frame.end();
        ASSERT_EQ(s.printer.pageCount(), 2);  // one more deal: page 2 with its heading
        EXPECT_EQ(rowsOn(s.printer, 1), 1);
        EXPECT_TRUE(s.printer.findText(c.member == invreports::RuledMember::Report ? "Site Activity Report"
                                                                                  : "SITE INVENTORY LOG",
                                       1));
        if (c.member == invreports::RuledMember::Report) {
            EXPECT_TRUE(s.printer.findText("Page  2  of", 1));
        }
    }
}

TEST_F(ActivityForms, TheRowsTextsAndPlaces) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "HP-5"}, {"GAME_NAME", "HALF"}, {"NICK_NAME", "HALFBUCK"},
                                          {"PRICE_PLAY", "0.50"}, {"PLAYS_DEAL", "100"}});
    std::vector<data::WayOutRecord> rows = pulltabRows(1);
    rows[0].MANF_FORM = "hp-5";
    invreports::RuledFormTexts t;
    t.source = ActivityDealSource::FromInvoice;
    t.distLic = "0012";
    t.invoice = "A100";
    t.orgName = "Lakeside Lions";
    t.orgLic = "12345";
    for (const auto& [updn, ltrt] : std::vector<std::pair<int, int>>{{0, 0}, {4, -2}}) {
        SCOPED_TRACE(updn);
        app::FrameSettings settings;
        settings.upDown = updn;
        settings.leftRight = ltrt;
        Sheet s(600, settings);
        invreports::printRuledForm(s.frame, invreports::RuledMember::Report, t, rows, dm->GameInfo);
        s.frame.end();
        const print::GridOptions grid{50, 100, 4 * 50 + ltrt * 25, 2 * 100 + updn * 25};
        const std::string page = s.printer.pageText(0, grid);
        const auto line = [&](const std::string& part) {
            const auto at = page.find(part);
            return at == std::string::npos ? -1 : static_cast<int>(std::count(page.begin(), page.begin() + at, '\n'));
        };
        EXPECT_EQ(line("Invoice: 0012/A100"), 4) << page;  // the fifth line from the top
        EXPECT_NE(page.find("Premise Name ____________________  Month/Year ______________"), std::string::npos);
        EXPECT_NE(page.find("$0.50"), std::string::npos) << page;
        EXPECT_NE(page.find("HP-5"), std::string::npos);
        EXPECT_NE(page.find("02/07"), std::string::npos);
        EXPECT_NE(page.find("HALFBUCK"), std::string::npos);
        // The cost ends at column 30, counted from the form's own margin: the offsets move the whole page.
        const print::TextRun* cost = s.printer.findText("1234.50");
        ASSERT_NE(cost, nullptr);
        EXPECT_EQ(cost->x + 7 * 50, 4 * 50 + ltrt * 25 + 30 * 50);
        const print::TextRun* title = s.printer.findText("Site Activity Report");
        EXPECT_EQ(title->y, 2 * 100 + updn * 25);
    }
}

// A deal whose game is not in the game table is still printed, its row without the price per play and
// the short name; the next deal's game is found as usual.
TEST_F(ActivityForms, ADealWhoseGameIsNotOnFileIsPrintedWithoutPriceAndShortName) {
    constexpr int L = 100;  // a line at 600 dots an inch
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "HP-5"}, {"GAME_NAME", "HALF"}, {"NICK_NAME", "HALFBUCK"},
                                          {"PRICE_PLAY", "0.50"}, {"PLAYS_DEAL", "100"}});
    std::vector<data::WayOutRecord> rows = pulltabRows(2);
    rows[0].MANF_FORM = "zz-9";
    rows[1].MANF_FORM = "hp-5";
    for (invreports::RuledMember m : {invreports::RuledMember::Report, invreports::RuledMember::Log}) {
        const bool report = m == invreports::RuledMember::Report;
        SCOPED_TRACE(report ? "report" : "log");
        Sheet s(600);
        invreports::printRuledForm(s.frame, m, {}, rows, dm->GameInfo);
        s.frame.end();
        // Each deal's two lines, as the texts printed on them in column order.
        const auto textsOn = [&](int y) {
            std::vector<std::pair<int, std::string>> at;
            for (const print::TextRun& r : s.printer.pages()[0].texts)
                if (r.y == y) at.emplace_back(r.x, r.text);
            std::sort(at.begin(), at.end());
            std::vector<std::string> out;
            for (const auto& [x, text] : at) out.push_back(text);
            return out;
        };
        using Texts = std::vector<std::string>;
        const print::TextRun* missing = s.printer.findText("ZZ-9", 0);
        const print::TextRun* found = s.printer.findText("HP-5", 0);
        ASSERT_NE(missing, nullptr);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(textsOn(missing->y), Texts{"ZZ-9"});
        const Texts cost = report ? Texts{"1234.50"} : Texts{};  // the log prints no cost
        const auto with = [](Texts texts, const Texts& more) {
            texts.insert(texts.end(), more.begin(), more.end());
            return texts;
        };
        EXPECT_EQ(textsOn(missing->y + L), with({"02/07", "    1000"}, cost));
        EXPECT_EQ(textsOn(found->y), (Texts{"$0.50", "HP-5"}));
        EXPECT_EQ(textsOn(found->y + L), with({"02/07", "HALFBUCK", "    1001"}, cost));
    }
}

// After the last deal the page is filled with blank rows, each as tall as a deal's (two writing lines
// above its rule): as many rows as a page of deals holds, the rules evenly apart.
TEST_F(ActivityForms, BlankRowsAreAsTallAsTheDealRows) {
    constexpr int L = 100;  // a line at 600 dots an inch
    dm->GameInfo.open();
    const std::pair<invreports::RuledMember, std::size_t> cases[] = {{invreports::RuledMember::Report, 15},
                                                                     {invreports::RuledMember::Log, 16}};
    for (const auto& [member, rowsAPage] : cases) {
        SCOPED_TRACE(member == invreports::RuledMember::Report ? "report" : "log");
        Sheet s(600);
        invreports::printRuledForm(s.frame, member, {}, pulltabRows(2), dm->GameInfo);
        s.frame.end();
        ASSERT_EQ(s.printer.pageCount(), 1);
        std::vector<int> ruled;  // the heights of the rules across, the heading's first
        for (const print::Rule& r : s.printer.pages()[0].rules)
            if (r.y1 == r.y2 && (ruled.empty() || ruled.back() != r.y1)) ruled.push_back(r.y1);
        ASSERT_EQ(ruled.size(), 1 + rowsAPage);
        for (std::size_t i = 1; i < ruled.size(); ++i) EXPECT_EQ(ruled[i] - ruled[i - 1], 3 * L - 4) << i;
    }
}

TEST_F(ActivityForms, AnEmptyListPrintsOnePageOfBlankRows) {
    open<TActReportFrm>(TActPrintFrm::SiteReport, "TActReportFrm", [&](TActReportFrm& w) {
        w.chooseSource(kBlank);
        beginPrinting(w, "blank.pdf");
    });
    ASSERT_EQ(job().pageCount(), 1);
    const std::string page = job().pageText(0);
    EXPECT_NE(page.find("Premise Name ____________________  Month/Year ______________"), std::string::npos) << page;
    EXPECT_NE(page.find("Qvd  01/13"), std::string::npos);
    EXPECT_NE(page.find("Page  1  of"), std::string::npos);
    EXPECT_EQ(job().pages()[0].rules.size() > 15, true);
}

// Every text of the heading, of the first deal's row and of the page end, at its column (or inch) and
// line below the top, for the activity report of a site on a day and of an invoice, and for the
// inventory log of an invoice, of a site and of no site; the family label of sports boards differs
// between them. Everything is printed in bold.
TEST_F(ActivityForms, TheHeadingRowAndPageEndOfEachMember) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "HP-5"}, {"GAME_NAME", "HALF"}, {"NICK_NAME", "HALFBUCK"},
                                          {"PRICE_PLAY", "0.50"}, {"PLAYS_DEAL", "100"}});
    std::vector<data::WayOutRecord> rows = pulltabRows(1);
    rows[0].MANF_FORM = "hp-5";
    constexpr int L = 100, C = 50, P = 600, M = 4 * C, Top = 2 * L;  // 600 dots an inch
    constexpr int kRight = -1;  // ends at the column given, by its printed width
    struct At {
        const char* text;
        int x;   // dots right of the margin, or the column of its end for kRight
        int y;   // dots below the top
        int align = 0;
    };
    const auto col = [](int n) { return n * C; };
    const std::vector<At> reportHeads = {
        {"Rec'd", col(0), 6 * L},  {"Game", col(6), 6 * L},    {"Mfg-Part#", col(16), 6 * L},
        {"  Date", col(31), 6 * L}, {"  Date", col(41), 6 * L}, {"Unsold", col(50), 6 * L},
        {"Actual", col(58), 6 * L}, {"Amount", col(68), 6 * L}, {"Date of", col(78), 6 * L},
        {"Date", col(0), 7 * L},   {"Name", col(6), 7 * L},    {"Serial #       Cost", col(16), 7 * L},
        {"Opened", col(31), 7 * L}, {"Closed", col(41), 7 * L}, {"Plays", col(50), 7 * L},
        {"Prizes", col(58), 7 * L}, {"Deposit", col(68), 7 * L}, {"Deposit", col(78), 7 * L}};
    // The deal's row: two lines under the heading's rule (which moves down a line less 4 dots).
    const std::vector<At> reportRow = {{"$0.50", col(11), 9 * L - 4},  {"HP-5", col(17), 9 * L - 4},
                                       {"02/07", col(0), 10 * L - 4},  {"HALFBUCK", col(6), 10 * L - 4},
                                       {"    1000", col(16), 10 * L - 4},
                                       {"1234.50", col(30 - 7), 10 * L - 4}};  // seven characters ending at 30
    struct Case {
        const char* name;
        invreports::RuledMember member;
        int source;
        std::vector<At> texts;
    };
    std::vector<Case> cases;
    {
        Case c{"report of a site", invreports::RuledMember::Report, ActivityDealSource::OnSite,
               {{"LAKESIDE LIONS GAMBLING", col(0), 0},
                {"Site Activity Report", col(81), 0, kRight},
                {"Dudarore Vadadod and Reports", col(0), L},
                {"SPORTS BOARDs", col(40), L},
                {"Lakeside Lions", col(0), 3 * L},
                {"Corner Bar  (001)", col(30), 4 * L},
                {"Qvd  01/13", col(0), 57 * L},
                {"Report by ________________  Date __________        Page  1  of", col(30), 57 * L}}};
        c.texts.insert(c.texts.end(), reportHeads.begin(), reportHeads.end());
        c.texts.insert(c.texts.end(), reportRow.begin(), reportRow.end());
        cases.push_back(c);
        c.name = "report of an invoice";
        c.source = ActivityDealSource::FromInvoice;
        c.texts[5] = {"Premise Name ____________________  Month/Year ______________", col(30), 4 * L};
        c.texts.push_back({"Invoice: 0012/A100", col(0), 4 * L});
        cases.push_back(c);
    }
    const std::vector<At> logHeads = {
        {"Rec'd", col(0), 0}, {"Game", col(6), 0}, {"Mfg-Part#", col(16), 0}, {"  Date", col(31), 0},
        {"  Date", col(41), 0}, {"From Site or To Audit", col(68), 0},
        {"Date", col(0), L}, {"Name", col(6), L}, {"Serial #       ", col(16), L}, {"Opened", col(31), L},
        {"Closed", col(41), L}, {"    By", col(68), L}, {" Date", col(78), L}};
    const auto logCase = [&](const char* name, int source, std::vector<At> texts, int headsAt) {
        Case c{name, invreports::RuledMember::Log, source,
               {{"LAKESIDE LIONS GAMBLING", col(0), 0},
                {"SITE INVENTORY LOG", 5 * P + P / 2, 0},
                {"Minnesota Lawful Gambling", col(0), L},
                {"SPORTSBOARDs", 3 * P + P / 4, L},
                {"(Substitute LG 847)", 5 * P + P / 2, L + 4},
                {"Lakeside Lions ( 12345 )", col(0), 2 * L + L / 2},
                {"Qvd  01/13", col(0), 57 * L}}};
        c.texts.insert(c.texts.end(), texts.begin(), texts.end());
        for (At a : logHeads) c.texts.push_back({a.text, a.x, a.y + headsAt});
        // The row under the rule: no cost on the log.
        for (At a : reportRow)
            if (std::string(a.text) != "1234.50") c.texts.push_back({a.text, a.x, a.y - 6 * L + headsAt});
        cases.push_back(c);
    };
    logCase("log of an invoice", ActivityDealSource::FromInvoice,
            {{"Site: Corner Bar ( 001 )", 3 * P + P / 4, 2 * L + L / 2},
             {"For Invoice: 0012/A100    Date: 02/01/2026", col(0), 3 * L + L / 2}},
            5 * L + L / 2);
    logCase("log of a site", ActivityDealSource::OnSite,
            {{"Site: Corner Bar ( 001 ) as of 03/10/2026", 3 * P + P / 4, 2 * L + L / 2}}, 4 * L + L / 2);
    logCase("blank log", ActivityDealSource::Blank,
            {{"Site Name ______________________", 3 * P + P / 4, 2 * L + L / 2}}, 4 * L + L / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        invreports::RuledFormTexts t;
        t.orgName = "Lakeside Lions";
        t.orgLic = "12345";
        t.familyBase = 40;
        t.source = c.source;
        if (c.source == ActivityDealSource::FromInvoice) {
            t.distLic = "0012";
            t.invoice = "A100";
            t.invoiceSite = "001";
            t.invoiceSiteName = "Corner Bar";
            t.invoiceDate = d("02/01/2026");
        } else if (c.source == ActivityDealSource::OnSite) {
            t.site = "001";
            t.siteName = "Corner Bar";
            t.day = d("03/10/2026");
        }
        app::FrameSettings settings;
        settings.heading = "  LAKESIDE LIONS GAMBLING ";
        Sheet s(600, settings);
        invreports::printRuledForm(s.frame, c.member, t, rows, dm->GameInfo);
        s.frame.end();
        ASSERT_EQ(s.printer.pageCount(), 1);
        std::vector<std::string> expected, printed;
        const print::TextRun* title = nullptr;
        for (const print::TextRun& r : s.printer.pages()[0].texts) {
            if (r.text == "Site Activity Report") title = &r;
            EXPECT_TRUE(r.font.bold() && r.font.size == 11) << r.text;  // the whole form in bold at 11 points
            printed.push_back(r.text + " @" + std::to_string(r.x - M) + "," + std::to_string(r.y - Top));
        }
        for (const At& a : c.texts) {
            const print::TextRun* run = s.printer.findText(a.text, 0);
            const int width = run ? run->width : 0;
            const int x = a.align == kRight ? a.x - width : a.x;
            expected.push_back(std::string(a.text) + " @" + std::to_string(x) + "," + std::to_string(a.y));
        }
        // The report names the month of the day, or the organization's licence, at the title's start.
        if (c.member == invreports::RuledMember::Report) {
            ASSERT_NE(title, nullptr);
            expected.push_back("for 12345 @" + std::to_string(title->x - M) + "," + std::to_string(L));
            if (c.source == ActivityDealSource::OnSite)
                expected.push_back("March 2026 @" + std::to_string(title->x - M) + "," + std::to_string(4 * L));
        }
        std::sort(expected.begin(), expected.end());
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, expected);
    }
}

// The rule under the headings and under each row: 4 dots wide, from the margin to column 86 on the
// report and over columns 0 to 49 and 68 to 86 on the log, opened by a two-blank gap at columns 5, 15,
// 29, 39, 48, 56, 66 and 76 where they fall inside it.
TEST_F(ActivityForms, TheRuleOfEachMemberAndItsGaps) {
    dm->GameInfo.open();
    constexpr int C = 50, M = 4 * C;
    for (invreports::RuledMember m : {invreports::RuledMember::Report, invreports::RuledMember::Log}) {
        SCOPED_TRACE(m == invreports::RuledMember::Report ? "report" : "log");
        Sheet s(600);
        invreports::printRuledForm(s.frame, m, {}, {}, dm->GameInfo);
        s.frame.end();
        s.printer.setFontStyle(print::fsBold);
        const int gap = s.printer.textWidth("  ");
        ASSERT_GT(gap, 0);
        const auto& rules = s.printer.pages()[0].rules;
        ASSERT_FALSE(rules.empty());
        const int y = rules.front().y1;
        std::vector<std::pair<int, int>> pieces;
        for (const print::Rule& r : rules) {
            EXPECT_EQ(r.penWidth, 4);
            EXPECT_EQ(r.y1, r.y2);
            if (r.y1 == y) pieces.emplace_back(r.x1 - M, r.x2 - M);
        }
        const auto after = [&](int column) { return column * C + gap; };
        const std::vector<std::pair<int, int>> expected =
            m == invreports::RuledMember::Report
                ? std::vector<std::pair<int, int>>{{0, 5 * C},          {after(5), 15 * C},  {after(15), 29 * C},
                                                   {after(29), 39 * C}, {after(39), 48 * C}, {after(48), 56 * C},
                                                   {after(56), 66 * C}, {after(66), 76 * C}, {after(76), 86 * C}}
                : std::vector<std::pair<int, int>>{{0, 5 * C},          {after(5), 15 * C},  {after(15), 29 * C},
                                                   {after(29), 39 * C}, {after(39), 48 * C}, {after(48), 49 * C},
                                                   {68 * C, 76 * C},    {after(76), 86 * C}};
        EXPECT_EQ(pieces, expected);
    }
}

// The two blanks of a gap open the rule wherever they fall: at the very start of a span, and, in a font
// whose two blanks are wider than a cell, across the end of the span, where nothing is ruled past or
// back over them. (Pieces without length draw nothing and are left out.)
TEST_F(ActivityForms, AGapOpensTheRuleAtTheStartOfASpanAndAcrossItsEnd) {
    constexpr int C = 50, M = 4 * C;
    struct Piece {
        int fromColumn;
        bool afterGap;  // starts two blanks right of the column
        int toColumn;
    };
    struct Case {
        const char* name;
        int fontSize;
        std::vector<std::pair<int, int>> spans;
        std::vector<int> gaps;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"gap at a span's start", 11, {{10, 30}}, {10, 20}, {{10, true, 20}, {20, true, 30}}},
        {"blanks past a span's end", 14, {{0, 10}, {20, 30}}, {9, 25},
         {{0, false, 9}, {20, false, 25}, {25, true, 30}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(600);
        s.printer.setFontStyle(print::fsBold);
        s.printer.setFontSize(c.fontSize);
        const int gap = s.printer.textWidth("  ");
        if (c.fontSize > 11) {
            ASSERT_GT(gap, C);
        }
        invreports::ruledLine(s.frame, c.spans, c.gaps, 100);
        std::vector<std::pair<int, int>> drawn, expected;
        for (const print::Rule& r : s.printer.pages()[0].rules)
            if (r.x1 != r.x2) drawn.emplace_back(r.x1 - M, r.x2 - M);
        for (const Piece& p : c.pieces)
            expected.emplace_back(p.fromColumn * C + (p.afterGap ? gap : 0), p.toColumn * C);
        EXPECT_EQ(drawn, expected);
    }
}

// The site activity report through the real printer backend into a PDF, read back with pdftotext.
TEST_F(ActivityForms, AReportFormAsAPdf) {
    const std::string pdf = folder + "/report.pdf";
    ui::PrintOptions options;
    options.pdfPath = pdf;
    {
        print::QtPrinter printer(options, 300);
        app::preparePrinter(printer);
        app::FrameSettings settings;
        settings.heading = "LAKESIDE LIONS GAMBLING";
        app::ReportPageFrame frame(printer, app::printerMetrics(printer), settings, invreports::ruledLayout());
        frame.begin();
        invreports::RuledFormTexts t;
        t.orgName = "Lakeside Lions";
        t.orgLic = "12345";
        t.site = "001";
        t.siteName = "Corner Bar";
        t.day = d("03/10/2026");
        dm->GameInfo.open();
        invreports::printRuledForm(frame, invreports::RuledMember::Report, t, pulltabRows(2), dm->GameInfo);
        frame.end();
    }
    const test::CommandResult text = test::runCommand("pdftotext -layout '" + pdf + "' -");
    ASSERT_EQ(text.status, 0) << text.out;
    for (const char* part : {"LAKESIDE LIONS GAMBLING", "Site Activity Report", "Corner Bar (001)", "March 2026",
                             "1000", "1001", "1234.50", "Qvd 01/13", "Page 1 of"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
}

// ---- the merchandise prize log ----

TEST(PrizeValue, TotalOverCountToTheTenThousandthHalvesToEven) {
    struct Case {
        const char* total;
        std::int64_t count;
        const char* each;
    } cases[] = {
        {"100.00", 3, "33.3333"},   // a third of a ten-thousandth: down
        {"200.00", 3, "66.6667"},   // two thirds: up
        {"0.0001", 2, "0.0000"},    // half: to the even 0
        {"0.0003", 2, "0.0002"},    // half: to the even 2
        {"0.0005", 2, "0.0002"},    // half: 2 is even already
        {"0.0007", 2, "0.0004"},    // half: 3 goes to the even 4
        {"-200.00", 3, "-66.6667"}, // a credit rounds the same way, away from zero past the half
        {"-100.00", 3, "-33.3333"},
        {"-0.0003", 2, "-0.0002"},
        {"-0.0001", 2, "0"},
        {"50.00", 0, "0"},          // no count: no value
        {"50.00", -2, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invreports::prizeValue(amt(c.total), c.count), amt(c.each)) << c.total << " / " << c.count;
}

class PrizeLog : public ActivityForms {
protected:
    // A message the window tells as it opens, before the test drives it.
    const char* openingMessage = nullptr;
    void checkChooser(TActPrintFrm& chooser, int item) override {
        ActivityForms::checkChooser(chooser, item);
        if (openingMessage) host.expectMessage(openingMessage);
    }
    void run(const std::function<void(TActPrizeLogFrm&)>& drive) {
        open<TActPrizeLogFrm>(TActPrintFrm::PrizeLog, "TActPrizeLogFrm", drive);
    }
    static void cost(TActPrizeLogFrm& w, const char* text) {
        w.PurchPriceEnter();
        w.PurchPrice->setText(text);
        w.PurchPriceExit();
    }
    static void count(TActPrizeLogFrm& w, const char* text) {
        w.PrizeCntEnter();
        w.PrizeCnt->setText(text);
        w.PrizeCntExit();
    }
};

TEST_F(PrizeLog, TheValueOfAPrizeAndTheRefusals) {
    run([&](TActPrizeLogFrm& w) {
        EXPECT_FALSE(w.Site->isHidden());  // several sites: the site can be chosen
        host.expectMessage("COUNT = 0? PLEASE CHECK.");
        cost(w, "50");
        host.expectMessage("THE PRIZE COUNT SHOULD NOT BE ZERO.");
        w.PrintBtnClick();
        w.PrintBtn->setFocus();  // the count left for Print
        host.expectMessage("THE COUNT [ x3 ] IS NOT A WHOLE NUMBER.");
        count(w, "x3");
        EXPECT_EQ(w.PrizeCnt->text().toStdString(), "0");
        EXPECT_EQ(w.focusWidget(), w.PrizeCnt);  // back in the count, typing replaces it
        EXPECT_EQ(w.PrizeCnt->selectedText().toStdString(), "0");
        host.expectMessage("THE TOTAL COST [ 1o0 ] IS NOT A NUMBER.");
        cost(w, "1o0");
        EXPECT_EQ(w.PurchPrice->text().toStdString(), "50.00");
        EXPECT_EQ(w.focusWidget(), w.PurchPrice);  // back in the cost, typing replaces it
        EXPECT_EQ(w.PurchPrice->selectedText().toStdString(), "50.00");
        cost(w, "0");
        count(w, "1");  // a single prize needs its cost as well
        host.expectMessage("THE TOTAL COST SHOULD NOT BE ZERO.");
        w.PrintBtnClick();
        count(w, "3");
        cost(w, "100");
        EXPECT_EQ(w.prizeValue(), amt("33.3333"));
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "33.33");
        host.expectMessage("PLEASE INDICATE THE GAME_TYPE FOR THE PRIZES.");
        w.PrintBtnClick();
        w.chooseGameType(0);  // the first game type is a choice like the others
        ui::setPickerDate(w.PurchDate, d("03/05/2026"));
        host.expectPrint(std::string("log.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    const std::string page = job().pageText(0);
    for (const char* part : {"Month-End Merchandise Log", "For PADDLE TICKETs", "(Substitute LG 830)",
                             "Purchase Date: 3/5/2026", "Total Cost:      $100.00", "Prize Count:         3",
                             "Prize Cost Each:  $33.33", "Lakeside Lions ( 12345 )", "Qvd  01/13"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    EXPECT_EQ(page.find("PRIZE DESCRIPTION HERE"), std::string::npos) << page;
}

// The entries as the window opens, and where the focus goes as they are left: the count first leaves
// it where it is until there is a cost; a cost with no count sends it to the count; a game type, a
// site picked and a print (confirmed or cancelled) send it on. Emptied entries read as zero.
TEST_F(PrizeLog, TheEntriesAsTheWindowOpensAndTheFocusAsTheyAreLeft) {
    run([&](TActPrizeLogFrm& w) {
        EXPECT_EQ(w.PrizeDescrip->text().toStdString(), "PRIZE DESCRIPTION HERE");
        EXPECT_EQ(ui::pickerDate(w.PurchDate), core::Date::today().addDays(-30));
        for (const auto& [field, text] : std::vector<std::pair<QLineEdit*, const char*>>{
                 {w.PurchPrice, "0.00"}, {w.PrizeCnt, "0"}, {w.PrizeValue, "0.00"}, {w.Site, "000"}})
            EXPECT_EQ(field->text().toStdString(), text) << field->objectName().toStdString();
        EXPECT_EQ(w.gameTypeItem(), -1);
        EXPECT_TRUE(w.SiteName->text().isEmpty());
        for (QWidget* c : std::initializer_list<QWidget*>{w.SiteLab, w.Site, w.SiteQBtn}) EXPECT_FALSE(c->isHidden());
        EXPECT_EQ(w.focusWidget(), w.PrizeDescrip);
        EXPECT_EQ(w.PrizeDescrip->selectedText().toStdString(), "PRIZE DESCRIPTION HERE");  // typing replaces it

        count(w, "4");
        EXPECT_EQ(w.focusWidget(), w.PrizeDescrip);  // no cost yet: no value, the focus stays
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "0.00");
        cost(w, "10");
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "2.50");
        EXPECT_EQ(w.focusWidget(), w.PrintBtn);
        count(w, "");
        EXPECT_EQ(w.PrizeCnt->text().toStdString(), "0");
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "2.50");  // a count of 0 leaves the value as it was
        cost(w, " ");
        EXPECT_EQ(w.PurchPrice->text().toStdString(), "0.00");
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "2.50");  // nor does a cost with no count
        count(w, "1");
        cost(w, "7");
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "7.00");
        count(w, "0");
        w.CancelBtn->setFocus();
        host.expectMessage("COUNT = 0? PLEASE CHECK.");
        cost(w, "12");
        EXPECT_EQ(w.focusWidget(), w.PrizeCnt);
        count(w, "3");
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "4.00");
        EXPECT_EQ(w.focusWidget(), w.PrintBtn);

        w.CancelBtn->setFocus();
        const auto types = w.GameTypeBox->findChildren<QRadioButton*>();
        types[4]->click();
        types[2]->click();
        EXPECT_EQ(w.gameTypeItem(), 2);
        EXPECT_FALSE(types[4]->isChecked());  // one game type at a time
        EXPECT_EQ(w.focusWidget(), w.PrintBtn);
        w.CancelBtn->setFocus();
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            EXPECT_EQ(picker.mTheSite, "000");  // the picker starts on the site shown
            picker.mTheSite = "004";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteQBtn->click();
        EXPECT_EQ(w.Site->text().toStdString(), "004");
        EXPECT_EQ(w.focusWidget(), w.PrintBtn);
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = " ";
            return static_cast<int>(ui::mrCancel);
        });
        w.SiteQBtnClick();
        EXPECT_EQ(w.Site->text().toStdString(), "004");  // nothing picked: the site stays

        for (const bool confirmed : {false, true}) {
            w.PrintBtn->setFocus();
            host.expectPrint(confirmed ? std::optional<std::string>("log.pdf") : std::nullopt);
            if (confirmed) host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            w.PrintBtn->click();
            EXPECT_EQ(w.focusWidget(), w.CancelBtn) << confirmed;
            EXPECT_EQ(w.modalResult(), ui::mrNone);  // the window stays for another form
        }
        EXPECT_TRUE(job().findText("For RAFFLEs", 0));
        EXPECT_TRUE(job().findText("Site:  Booth Hall ( 004 )", 0));
        // A site typed, no longer active, is named all the same; a number not on file has no name.
        for (const auto& [typed, line] : std::vector<std::pair<const char*, const char*>>{
                 {"2", "Site:  Closed Tavern ( 002 )"}, {"9", "Site:   ( 009 )"}}) {
            w.Site->setText(typed);
            w.SiteExit();
            host.expectPrint(std::string("log.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            w.PrintBtnClick();
            EXPECT_TRUE(job().findText(line, 0)) << job().pageText(0);
        }
        w.CancelBtn->click();
        EXPECT_NE(w.modalResult(), ui::mrNone);
    });
}

// The entries typed as a person types them and left by moving on: the description in capitals, the
// count three characters, the site three characters padded on leaving it; the count and the cost are
// worked out as they are left.
TEST_F(PrizeLog, TheEntriesTypedAndLeft) {
    run([&](TActPrizeLogFrm& w) {
        const auto typeInto = [](QLineEdit* edit, const char* keys) {
            edit->setFocus(Qt::TabFocusReason);
            edit->clear();
            QTest::keyClicks(edit, keys);
            return edit->text().toStdString();
        };
        EXPECT_EQ(typeInto(w.PrizeDescrip, "teddy bears"), "TEDDY BEARS");
        EXPECT_EQ(typeInto(w.PrizeCnt, "12345"), "123");
        EXPECT_EQ(typeInto(w.Site, "1234"), "123");

        typeInto(w.Site, "4");
        w.PrizeCnt->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.Site->text().toStdString(), "004");
        w.PrizeCnt->clear();
        w.PurchPrice->setFocus(Qt::TabFocusReason);  // the count left empty reads 0
        EXPECT_EQ(w.PrizeCnt->text().toStdString(), "0");
        typeInto(w.PurchPrice, "10");
        host.expectMessage("COUNT = 0? PLEASE CHECK.");
        w.PrizeCnt->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.PurchPrice->text().toStdString(), "10.00");
        EXPECT_EQ(w.focusWidget(), w.PrizeCnt);
        typeInto(w.PrizeCnt, "4");
        w.PurchPrice->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.PrizeValue->text().toStdString(), "2.50");
        EXPECT_EQ(w.focusWidget(), w.PrintBtn);
    });
}

// The caption shows whole in the title bar; the purchase date shows whole beside its calendar button
// and stays a short box when the window is made wider; the entries show whole: thirty characters of
// description, eleven of an amount, the three of the count and of the site.
TEST_F(PrizeLog, TheCaptionDateAndEntriesShowWhole) {
    run([&](TActPrizeLogFrm& w) {
        ui::setPickerDate(w.PurchDate, d("12/28/2026"));
        w.PrizeDescrip->setText("STUFFED BEARS, LARGE AND SMALL");
        w.PurchPrice->setText("12345678.90");
        w.PrizeValue->setText("12345678.90");
        w.PrizeCnt->setText("888");
        w.Site->setText("888");
        w.layout()->activate();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));
        QStyleOptionSpinBox box;
        box.initFrom(w.PurchDate);
        const QRect text =
            w.PurchDate->style()->subControlRect(QStyle::CC_SpinBox, &box, QStyle::SC_SpinBoxEditField, w.PurchDate);
        EXPECT_GE(text.width(), w.PurchDate->fontMetrics().horizontalAdvance("12/28/2026"));
        for (QLineEdit* e : {w.PrizeDescrip, w.PurchPrice, w.PrizeValue, w.PrizeCnt, w.Site})
            EXPECT_GE(e->contentsRect().width(), e->fontMetrics().horizontalAdvance(e->text()))
                << e->objectName().toStdString();
        const int width = w.PurchDate->width();
        w.resize(w.width() + 400, w.height());
        w.layout()->activate();
        EXPECT_LT(w.PurchDate->width(), width + 100);
    });
}

// On printers of 200 and 144 dots an inch the rows go on while they start short of the bottom, 47
// lines below the top, as at any resolution: at 144 a row would start on the bottom itself.
TEST_F(PrizeLog, TheRowsStopAtTheBottomAtOtherResolutions) {
    for (const int dpi : {200, 144}) {
        SCOPED_TRACE(dpi);
        static_cast<print::RecordingFactory&>(host) = print::RecordingFactory(dpi, dpi);
        run([&](TActPrizeLogFrm& w) {
            host.expectPrint(std::string("log.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            w.PrintBtnClick();
        });
        const int L = dpi / 6, top = 2 * L, row = 2 * L + L / 2 - 4;
        int last = 0;
        for (const print::Rule& r : job().pages()[0].rules) last = std::max(last, r.y1);
        EXPECT_LT(last, top + 47 * L);
        EXPECT_GE(last + row, top + 47 * L);
    }
}

// With the organization alone on file there is no site to print for: the person is sent to enter one.
TEST_F(PrizeLog, NoSiteOnFileSendsThePersonToEnterOne) {
    dm->SiteInfo.open();
    while (dm->SiteInfo.recordCount() > 1) {
        dm->SiteInfo.last();
        dm->SiteInfo.deleteRecord();
    }
    dm->SiteInfo.close();
    openingMessage = "PLEAS EXIT AND ENTER 'SITE' INFORMATION UNDER 'FILE'.\n\r\rCLICK 'OK' TO CONTINUE.";
    run([&](TActPrizeLogFrm& w) {
        EXPECT_EQ(w.Site->text().toStdString(), "000");
        EXPECT_TRUE(w.SiteName->text().isEmpty());
        for (QWidget* c : std::initializer_list<QWidget*>{w.SiteLab, w.Site, w.SiteQBtn}) EXPECT_TRUE(c->isHidden());
        EXPECT_EQ(w.focusWidget(), w.CancelBtn);
    });
}

TEST_F(PrizeLog, BlankAndZeroForms) {
    run([&](TActPrizeLogFrm& w) {
        host.expectPrint(std::string("blank.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
        const std::string blank = job().pageText(0);
        EXPECT_NE(blank.find("Merchandise Prizes"), std::string::npos) << blank;
        EXPECT_NE(blank.find("Prize Cost Each:\n"), std::string::npos) << blank;
        EXPECT_EQ(blank.find("0.00"), std::string::npos) << blank;
        w.chooseGameType(0);
        w.PrizeDescrip->setText("TEDDY BEARS");
        host.expectPrint(std::string("zero.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    const std::string page = job().pageText(0);
    for (const char* part : {"For PADDLE TICKETs", "Total Cost:      $0.00", "Prize Count:         0", "TEDDY BEARS"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

// The organization and one site, no longer active: that site is the form's, named in the window, with
// the site table left open on its record and the filter mode on the active sites, as the site picker
// leaves it.
TEST_F(PrizeLog, TheOnlySiteIsPrintedWithoutAChoice) {
    dm->SiteInfo.open();
    while (dm->SiteInfo.recordCount() > 2) {
        dm->SiteInfo.last();
        dm->SiteInfo.deleteRecord();
    }
    dm->SiteInfo.last();
    data::SiteInfoRecord site = data::SiteInfoRecord::read(dm->SiteInfo);
    site.SITE_ACT = false;
    data::postRecord(dm->SiteInfo, site);
    dm->mTestType = 1;
    run([&](TActPrizeLogFrm& w) {
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_EQ(w.Site->text().toStdString(), "001");
        EXPECT_EQ(w.SiteName->text().toStdString(), "Corner Bar");
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    EXPECT_NE(job().pageText(0).find("Site:  Corner Bar ( 001 )"), std::string::npos) << job().pageText(0);
}

// The whole page at 600 dots an inch (L 100 dots, C 50), moved down a line by PRT_UPDN 4, for a purchase
// (a typed site padded to "002", an inactive one) and for the blank form: every text at its column and
// line, and the rules: the full one under the heading, then the prize log's rule opened at columns 10,
// 20, 28, 29 and 45, under the captions and under every row (two and a half lines less 4 dots high)
// down to the bottom 47 lines below the top; the notes follow the last row.
TEST_F(PrizeLog, ThePageTextsAndRulesInPlace) {
    changeSettings([](data::SettingsRecord& s) {
        s.HEADING = "  Lakeside Lions Gambling ";
        s.PRT_UPDN = 4;
    });
    constexpr int L = 100, C = 50, M = 4 * C, T = 3 * L, B = T + 47 * L;
    const auto at = [](int column) { return M + column * C; };
    for (const bool blank : {false, true}) {
        SCOPED_TRACE(blank ? "blank" : "a purchase");
        run([&](TActPrizeLogFrm& w) {
            if (!blank) {
                w.PrizeDescrip->setText("TEDDY BEARS");
                ui::setPickerDate(w.PurchDate, d("03/05/2026"));
                count(w, "3");
                cost(w, "100");
                w.chooseGameType(1);
                w.Site->setText(" 2");
                w.SiteExit();
            }
            host.expectPrint(std::string("log.pdf"));
            host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
            w.PrintBtnClick();
        });
        ASSERT_EQ(job().pageCount(), 1);
        const print::RecordedPage& page = job().pages()[0];
        std::vector<testsupport::Placed> texts = {
            {"Lakeside Lions Gambling", M, T, "T11b"},
            {"Month-End Merchandise Log", at(33), T, "T11b"},
            {blank ? "Merchandise Prizes" : "For TIPBOARDs", at(65), T, "T11b"},
            {"Minnesota Lawful Gambling", M, T + L, "T11b"},
            {"(Substitute LG 830)", at(37), T + L + 4, "T11b"},
            {"Lakeside Lions ( 12345 )", M, T + 5 * L / 2, "T11b"},
            {blank ? "Purchase Date:" : "Purchase Date: 3/5/2026", at(65), T + 5 * L / 2, "T11b"},
            {blank ? "Total Cost:" : "Total Cost:      $100.00", at(65), T + 7 * L / 2, "T11b"},
            {blank ? "Prize Count:" : "Prize Count:         3", at(65), T + 9 * L / 2, "T11b"},
            {blank ? "Prize Cost Each:" : "Prize Cost Each:  $33.33", at(65), T + 11 * L / 2, "T11b"}};
        if (!blank) {
            texts.push_back({"TEDDY BEARS", at(65), T + L, "T11b"});
            texts.push_back({"Site:  Closed Tavern ( 002 )", M, T + 7 * L / 2, "T11b"});
            texts.push_back({"3", at(4), T + 10 * L + 12, "T11b"});  // the prizes available in the first row
        }
        const std::pair<int, const char*> heads1[] = {{0, "  Available"}, {10, "  Awarded"},   {20, "  Awarded"},
                                                      {30, "Game Serial #"}, {45, "   Remaining"},
                                                      {63, "Month-End  *see note below"}};
        const std::pair<int, const char*> heads2[] = {{0, "Prize Count"},    {10, "      Date"},
                                                      {20, "   Count"},      {30, "   ( if any )"},
                                                      {45, "   Prize Count"}, {63, "Prize Value    (Month/Year)"}};
        for (const auto& [c, s] : heads1) texts.push_back({s, at(c), T + 7 * L + 6, "T11b"});
        for (const auto& [c, s] : heads2) texts.push_back({s, at(c), T + 8 * L + 10, "T11b"});
        // Rows from a line and a half below the first rule's half line, while short of the bottom.
        std::vector<int> rows;
        for (int y = T + 9 * L + 16 + (L / 2 - 4) + 2 * L; y < B; y += 2 * L + L / 2 - 4) rows.push_back(y);
        const int end = rows.back() + 2 * L + L / 2 - 4;
        texts.push_back({"At end of every month, if there are any un-awarded prizes then", M, end, "T11b"});
        texts.push_back({"           multiply the 'Prize Cost Each' amount by the 'Remaining Prize Count' for the "
                         "'Month-End Prize Value'.",
                         M, end + L + 4, "T11b"});
        texts.push_back({"           Enter (or add) the 'Month-End Prize Value' amount on LG100F line 10.", M,
                         end + 2 * L + 8, "T11b"});
        texts.push_back({"Qvd  01/13", M, end + 4 * L + 8, "T11b"});
        testsupport::expectOnlyPlaced(page, texts);

        job().setFontStyle(print::fsBold);
        const int gap = job().textWidth("  ");
        std::vector<std::tuple<int, int, int, int, int>> expected, drawn;  // pen, x1, y1, x2, y2
        expected.emplace_back(4, M, T + 7 * L, at(86), T + 7 * L);
        rows.insert(rows.begin(), T + 9 * L + 16);
        for (int y : rows) {
            int x = M;
            for (int g : {10, 20, 28, 29, 45}) {
                expected.emplace_back(4, x, y, at(g), y);
                x = at(g) + gap;
            }
            expected.emplace_back(4, x, y, at(56), y);
            expected.emplace_back(4, at(63), y, at(86), y);
        }
        for (const print::Rule& r : page.rules) drawn.emplace_back(r.penWidth, r.x1, r.y1, r.x2, r.y2);
        EXPECT_EQ(drawn, expected);
    }
}

// ---- the electronic cash bank form ----

TEST_F(ActivityForms, TheCashBankFormHasSixteenWritingRows) {
    open<TElecTrkFrm>(TActPrintFrm::ECashBank, "TElecTrkFrm", [&](TElecTrkFrm& w) {
        host.expectPrint(std::nullopt);
        w.PrintBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);  // cancelled: the window stays
        host.expectPrint(std::string("ecash.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
        EXPECT_NE(w.modalResult(), ui::mrNone);  // printed: closed
    });
    const print::RecordedPage& page = job().pages()[0];
    int across = 0, down = 0;
    for (const print::Rule& r : page.rules) (r.y1 == r.y2 ? across : down)++;
    EXPECT_EQ(across, 18);  // the two around the headings and 16 writing rows
    EXPECT_EQ(down, 11);
    // The left margin is five cells at PRT_LTRT 0: every rule across starts there.
    for (const print::Rule& r : page.rules)
        if (r.y1 == r.y2) {
            EXPECT_EQ(r.x1, 5 * 50);
        }
    for (const char* part : {"Electronic CASH BANK Tracking", "Page ___ of  2", "(D + B - C) - A", "Qvd  07/18",
                             "Report by ___________________  Date __________", "Generally, it is easier"})
        EXPECT_TRUE(job().findText(part, 0)) << part;
}

// The window worked by its own buttons: Enter and "+" on a button move on without pressing it, "E&xit"
// closes without printing, "Print Form" prints; its caption shows whole in the title bar.
TEST_F(ActivityForms, TheCashBankWindowIsWorkedByItsButtons) {
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "printed" : "left");
        open<TElecTrkFrm>(TActPrintFrm::ECashBank, "TElecTrkFrm", [&](TElecTrkFrm& w) {
            EXPECT_EQ(w.windowTitle().toStdString(), "Electronic CASH BANK Tracking (Substitute LG861E)");
            EXPECT_EQ(w.PrintBtn->text().toStdString(), "Print Form");
            EXPECT_EQ(w.CancelBtn->text().toStdString(), "E&xit");
            w.show();
            QApplication::processEvents();
            EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
            const struct {
                QPushButton* from;
                Qt::Key key;
                QWidget* to;
            } keys[] = {{w.PrintBtn, Qt::Key_Return, w.CancelBtn}, {w.PrintBtn, Qt::Key_Plus, w.CancelBtn},
                        {w.CancelBtn, Qt::Key_Enter, w.PrintBtn}};
            for (const auto& k : keys) {
                k.from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(k.from, k.key);
                EXPECT_EQ(w.focusWidget(), k.to) << k.from->text().toStdString() << " key " << k.key;
                EXPECT_EQ(w.modalResult(), ui::mrNone);  // neither printed nor closed
            }
            if (print) {
                host.expectPrint(std::string("ecash.pdf"));
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
                w.PrintBtn->click();
            } else {
                w.CancelBtn->click();
            }
            EXPECT_NE(w.modalResult(), ui::mrNone);
            w.hide();
        });
        EXPECT_EQ(host.lastJob() != nullptr, print);
    }
}

// The whole page at 600 dots an inch (L 100 dots, C 50), moved down a line by PRT_UPDN 4: every text at
// its column and line, the 18 rules across (4 dots wide) and the 11 down (3 dots wide), in drawing order.
TEST_F(ActivityForms, TheCashBankFormsTextsAndRulesInPlace) {
    changeSettings([](data::SettingsRecord& s) {
        s.HEADING = "  Lakeside Lions Gambling ";
        s.PRT_UPDN = 4;
    });
    open<TElecTrkFrm>(TActPrintFrm::ECashBank, "TElecTrkFrm", [&](TElecTrkFrm& w) {
        host.expectPrint(std::string("ecash.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintBtnClick();
    });
    ASSERT_EQ(job().pageCount(), 1);
    const print::RecordedPage& page = job().pages()[0];
    constexpr int L = 100, C = 50, M = 5 * C, T = 3 * L, B = T + 53 * L;
    const auto at = [](int column) { return M + column * C; };
    const print::TextRun* title = job().findText("Electronic CASH BANK Tracking", 0);
    ASSERT_NE(title, nullptr);
    const int titleX = at(81) - title->width;  // the title ends at column 81
    std::vector<testsupport::Placed> texts = {
        {"Lakeside Lions Gambling", M, T, "T11b"},
        {"Electronic CASH BANK Tracking", titleX, T, "T11b"},
        {"Dudarore Vadadod and Reports", M, T + L, "T11b"},
        {"for 12345", titleX, T + L, "T11b"},
        {"Lakeside Lions", M, T + 3 * L, "T11b"},
        {"Site Name ________________________   Month/Year _____/_____   Start-Bank $____________     Page ___ of  2",
         M, T + 5 * L, "T11b"}};
    const std::pair<int, const char*> heads1[] = {{0, " "},         {6, "Start  (A)"}, {20, "Removed(B)"},
                                                  {34, "Cash  (C)"}, {47, "Ending (D)"}, {61, "Day's Net  (E)"},
                                                  {74, "Net (F)    Long(Short)"}};
    const std::pair<int, const char*> heads2[] = {{0, "Date"},        {6, "Cash Count"},  {16, " By"},
                                                  {20, "For Deposit"}, {30, " By"},        {34, "Added"},
                                                  {43, " By"},         {47, "Cash Count"}, {57, " By"},
                                                  {61, "(D + B - C) - A"}, {74, "by POS*      (E - F)"}};
    for (const auto& [c, s] : heads1) texts.push_back({s, at(c), T + 8 * L, "T11b"});
    for (const auto& [c, s] : heads2) texts.push_back({s, at(c), T + 9 * L, "T11b"});
    // The notes from ten lines above the bottom down to it: the first at the margin, the rest a cell in.
    const std::pair<int, const char*> notes[] = {
        {-10, "* 'Net by POS' (above) refers to the 'Daily net from POS report' (totaled for e-Bingo and e-Pulltabs) "
              "which may"},
        {-9, "also be named the 'Combined Net' or the ' Total Net' on your POS (point of sale) system(s)."},
        {-7, "It is recommended that deposits be identified such as 'E-Deposit' (with the Use/Line '00') and any "
             "check written"},
        {-6, "to add cash (because of large prize payouts) be identified, such as 'E-Cash Added' (with the Use/Line "
             "'99')."},
        {-4, "At the end-of-the-month, if the amount in column 'D' (Cash Count) is less than the standard "
             "'Start-Bank' then"},
        {-3, "correct Form-G1 line 25 or use line 26 (or also in LG100A line 25 or 26) to report the difference."},
        {-1, "A 'month-end' amount in excess of the 'Start-Bank' is to be reported on line 6 of the LG100F."},
        {0, " Generally, it is easier to let future play 're-fill' the Start-Bank when it is down."}};
    for (const auto& [line, s] : notes) texts.push_back({s, line == -10 ? M : at(1), B + line * L, "T11b"});
    texts.push_back({"Qvd  07/18", at(1), B + 5 * L, "T11b"});
    texts.push_back({"Report by ___________________  Date __________    ", at(30), B + 5 * L, "T11b"});
    testsupport::expectOnlyPlaced(page, texts);

    std::vector<std::tuple<int, int, int, int, int>> expected, drawn;  // pen, x1, y1, x2, y2
    for (int i = 0, y = T + 8 * L - 25; i < 18; ++i, y += i == 1 ? 3 * L - 25 : 2 * L)
        expected.emplace_back(4, M, y, at(91), y);
    for (int x : {6 * C - 20, 15 * C + 35, 20 * C - 20, 30 * C, 35 * C - 62, 43 * C, 47 * C - 15, 57 * C, 61 * C - 15,
                  73 * C, 81 * C + 10})
        expected.emplace_back(3, M + x, T + 8 * L - 15, M + x, T + 42 * L + 25);
    for (const print::Rule& r : page.rules) drawn.emplace_back(r.penWidth, r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(drawn, expected);  // across top to bottom, then down left to right
}

}  // namespace
