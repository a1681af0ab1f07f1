// The printed Schedule B2 on the recording printer: pages, lines, sums, wording by period, and the
// deals marked as fund loss or destroyed only once the form has printed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>
#include <optional>
#include <sstream>

#include "core/Text.h"
#include "platform_print/RunCommand.h"
#include "taxreturn/B2Fixture.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"

using b2test::B2Fixture;

namespace {

class B2Print : public B2Fixture {
protected:
    // Opens site 001's pull-tabs of `month`/`year` from the menu. Printing: the activation prints
    // (the print dialog answered `pdf`, nullopt cancels). `setup` may change the dialog, `inWindow`
    // runs in the list window afterwards.
    void openSite(bool print, int month, int year, const std::function<void(TSchedBFrm&)>& setup = {},
                  const std::function<void(TSchedB2Frm&)>& inWindow = {}) {
        host.expectModal("TSchedBFrm", [&](ui::Form&) {
            TSchedBFrm& d = *reg.SchedBFrm;
            d.MonthBox->setCurrentIndex(month - 1);
            d.YearBox->setValue(year);
            d.ForSiteOne->setChecked(true);
            d.ForSiteBoxClick();
            d.Site->setText("001");
            d.SiteExit();
            (print ? d.PrintPrint : d.PrintDisplay)->setChecked(true);
            d.PrintBoxClick();
            if (setup) setup(d);
            if (print) {
                host.expectPrint(std::string());
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            }
            host.expectModal("TSchedB2Frm", [&](ui::Form&) {
                if (inWindow) inWindow(*reg.SchedB2Frm);
                return static_cast<int>(ui::mrCancel);
            });
            d.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedBClick();
        host.verifyAllConsumed();
    }
    void addDeals(int n, const datatest::Record& more = {}) {
        for (int i = 1; i <= n; ++i) addDeal(std::to_string(100 + i), more);
    }
    static void byInitials(TSchedBFrm& d) {
        d.IDbox->setChecked(true);
        d.IDboxClick();
        d.Initials->setText("AB");
        d.InitialsExit();
    }
    print::RecordingPrinter& job() { return *host.jobs.back(); }
    // The rows of a page's character grid.
    std::vector<std::string> rows(int page) {
        std::vector<std::string> out;
        std::istringstream in(job().pageText(page));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // The row of a page holding `part`, "" when none.
    std::string rowWith(int page, const std::string& part) {
        for (const std::string& r : rows(page))
            if (r.find(part) != std::string::npos) return r;
        return "";
    }
    // Game line n of a page: its row begins with the number.
    std::string gameLine(int page, int n) {
        const std::string number = (n < 10 ? "     " : "    ") + std::to_string(n);
        for (const std::string& r : rows(page))
            if (r.rfind(number, 0) == 0 && (r.size() == number.size() || r[number.size()] == ' ')) return r;
        return "<none>";
    }
};

TEST_F(B2Print, FifteenDealsFillOnePageAndTheSixteenthStartsAnother) {
    addDeals(15);
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 1);
    EXPECT_NE(rowWith(0, "1  of   1"), "");
    EXPECT_NE(gameLine(0, 15).find("AB-1"), std::string::npos);
    EXPECT_NE(rowWith(0, "16 Total").find("30000.00"), std::string::npos);  // 15 x 2000.00 ideal gross

    addDeal("116", {{"DATE_CLOSE", "03/30/2024"}, {"AMOUNT_DEP", "500"}});
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 2);
    EXPECT_NE(rowWith(0, "1  of   2"), "");
    EXPECT_NE(rowWith(1, "2  of   2"), "");
    // Page 2 opens with page 1's sums and ends with the grand totals.
    const std::string previous = rowWith(1, "Total from previous page");
    EXPECT_NE(previous.find("30000.00"), std::string::npos) << previous;
    EXPECT_NE(previous.find("7200.00"), std::string::npos) << previous;    // 15 x 480.00 deposits
    EXPECT_NE(previous.find("(120.00)"), std::string::npos) << previous;   // 15 x (8.00)
    const std::string total = rowWith(1, "16 Total");
    EXPECT_NE(total.find("32000.00"), std::string::npos) << total;
    EXPECT_NE(total.find("7700.00"), std::string::npos) << total;
    EXPECT_NE(total.find("(108.00)"), std::string::npos) << total;          // -120 + 12
    EXPECT_NE(gameLine(1, 1).find("116"), std::string::npos);
    EXPECT_EQ(gameLine(1, 2).find("AB-1"), std::string::npos);
}

TEST_F(B2Print, ShortListNumbersEveryLineAndNegativesStandOut) {
    addDeal("1");
    addDeal("2", {{"AMOUNT_DEP", "475.50"}, {"TAX_PRIZES", "2000.50"}, {"DATE_CLOSE", "03/12/2024"}});
    addDeal("3", {{"DATE_CLOSE", "03/14/2024"}});
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 1);
    EXPECT_NE(gameLine(0, 3).find("03/14"), std::string::npos);
    for (int n = 4; n <= 15; ++n) EXPECT_EQ(core::trimmed(gameLine(0, n)), std::to_string(n)) << n;
    // Net receipts -12.50 in parentheses starts where 488.00 does: its ")" stands one column out.
    const print::TextRun* negative = job().findText("(12.50)", 0);
    const print::TextRun* positive = job().findText("488.00", 0);
    ASSERT_TRUE(negative && positive);
    EXPECT_EQ(negative->x, positive->x);
    EXPECT_EQ(job().pages()[0].texts.front().text, "MINNESOTA REVENUE");
    EXPECT_EQ(job().orientation(), print::Orientation::Landscape);
    // The totals stand below the fifteenth line, never over it.
    const print::TextRun* fifteen = nullptr;
    for (const print::TextRun& t : job().pages()[0].texts)
        if (t.text == "15") fifteen = &t;
    const print::TextRun* total = job().findText("Total (to G1/LG100A)", 0);
    ASSERT_TRUE(fifteen && total);
    EXPECT_GT(total->y, fifteen->y);
    EXPECT_GE(total->y - fifteen->y, main->Line6);
}

TEST_F(B2Print, WordingFollowsThePeriodsFirstDay) {
    addDeal("1", {{"DATE_CLOSE", "06/10/2015"}});
    addDeal("2", {{"DATE_CLOSE", "07/10/2015"}});
    openSite(true, 6, 2015);
    EXPECT_TRUE(job().findText("Attach barcode labels to the Barcode Sheet"));
    EXPECT_TRUE(job().findText("Use a separate Schedule B2 and Barcode Sheets for each game type"));
    openSite(true, 7, 2015);
    EXPECT_FALSE(job().findText("Attach barcode labels"));
    EXPECT_TRUE(job().findText("Use a separate Schedule B2 for each game type and operation for each site."));
    EXPECT_NE(rowWith(0, "July/2015"), "");
}

TEST_F(B2Print, SaveAsFundLossMarksThePrintedDealsOnlyOnceTheFormHasPrinted) {
    addDeals(3, {{"INITIAL", "AB"}});
    addDeal("9", {{"INITIAL", "XY"}});
    const auto printMarked = [&](b2test::B2Host::Mode mode, std::optional<std::string> dialog,
                                 const char* after) {
        openSite(false, 3, 2024, byInitials, [&](TSchedB2Frm& w) {
            EXPECT_FALSE(w.SaveAsFundLoss->isHidden());
            w.SaveAsFundLoss->setChecked(true);
            w.SaveAsFundLossClick();
            EXPECT_EQ(w.B2NOTE->text().toStdString(), "Fund Loss Report");
            host.mode = mode;
            host.expectPrint(dialog);
            if (after) host.expectMessage(after);
            w.PrintThisBtnClick();
            host.mode = b2test::B2Host::Mode::Record;
        });
    };
    printMarked(b2test::B2Host::Mode::Record, std::nullopt, nullptr);  // dialog cancelled
    for (const char* s : {"101", "102", "103"}) EXPECT_EQ(gameTypeOf(s), 1) << s;
    printMarked(b2test::B2Host::Mode::Fail, std::string(), "NOTHING WAS PRINTED.");
    for (const char* s : {"101", "102", "103"}) EXPECT_EQ(gameTypeOf(s), 1) << s;
    printMarked(b2test::B2Host::Mode::Record, std::string(), "INFORMATION TO PRINTER COMPLETE.");
    for (const char* s : {"101", "102", "103"}) EXPECT_EQ(gameTypeOf(s), 18) << s;
    EXPECT_EQ(gameTypeOf("9"), 1);
    EXPECT_TRUE(job().findText("For AB"));
    EXPECT_TRUE(job().findText("Fund Loss Report"));
    EXPECT_TRUE(job().findText("[  ] Played"));
    EXPECT_TRUE(job().findText("[X] Reported as"));
}

TEST_F(B2Print, AListWithoutInitialsNeverChangesADeal) {
    addDeal("1", {{"GAME_TYPE", "18"}});
    addDeal("2");
    openSite(false, 3, 2024, {}, [&](TSchedB2Frm& w) {
        EXPECT_TRUE(w.SaveAsFundLoss->isHidden());
        EXPECT_TRUE(w.SaveAsFundLoss->isChecked());  // the listed type-18 deal checks it
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintThisBtnClick();
    });
    EXPECT_EQ(gameTypeOf("1"), 18);
    EXPECT_EQ(gameTypeOf("2"), 1);
    EXPECT_TRUE(job().findText("[x] Played"));
    EXPECT_FALSE(job().findText("Fund Loss Report"));
}

TEST_F(B2Print, AllSitesAsOnePdf) {
    addDeal("1");
    addDeal("2", {{"SITE", "003"}, {"MANF_FORM", "CD-2"}});
    host.mode = b2test::B2Host::Mode::Real;
    const std::string pdf = folder + "/b2.pdf";
    host.expectModal("TSchedBFrm", [&](ui::Form&) {
        TSchedBFrm& d = *reg.SchedBFrm;
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.PrintPrint->setChecked(true);
        d.PrintBoxClick();
        host.expectMessage("SHOULD WE STOP BETWEEN SITES?", ui::Answer::No);
        host.expectPrint(pdf);
        host.expectMessage("PRINTER INFORMATION, ALL SITES, COMPLETE.");
        host.expectModal("TSchedB2Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSchedBClick();
    host.verifyAllConsumed();
    // One document, each site's form from its own page 1.
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    ASSERT_NE(text.find("Schedule B2 -- Lawful Gambling Report of Barcoded Games"), std::string::npos) << text;
    const auto corner = text.find("Corner Bar"), legion = text.find("Legion Post");
    ASSERT_NE(corner, std::string::npos);
    ASSERT_NE(legion, std::string::npos);
    EXPECT_LT(corner, legion);
    EXPECT_NE(text.find("\f"), std::string::npos);  // a page break between the sites
    EXPECT_NE(text.find("CD-2"), std::string::npos);
    const std::string pages = printtest::runCommand("pdfinfo '" + pdf + "' | grep '^Pages:'");
    EXPECT_EQ(core::trimmed(pages.substr(pages.find(':') + 1)), "2") << pages;
}

}  // namespace
