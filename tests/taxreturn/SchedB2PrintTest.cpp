// The printed Schedule B2 on the recording printer: pages, lines, sums, wording by period, and the
// deals marked as fund loss or destroyed only once the form has printed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>
#include <optional>
#include <sstream>

#include "core/Text.h"
#include "platform/ui/Grid.h"
#include "platform_print/RunCommand.h"
#include "support/PrintedPlaces.h"
#include "taxreturn/B2Fixture.h"
#include "taxreturn/SchedB2Frm.h"
#include "taxreturn/SchedBFrm.h"
#include "support/SaveTables.h"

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
                host.expectPrint(std::string(), dialogCopies);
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
    int dialogCopies = 1;  // the copies the print dialog holds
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

TEST_F(B2Print, TheFormGoesOutOnceWhateverCopiesTheDialogHeld) {
    addDeal("1");
    dialogCopies = 3;
    openSite(true, 3, 2024);
    EXPECT_EQ(job().copies(), 1);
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

// The game history of a listed deal looked at before printing (it reads only the deals of that
// game): "Save As Funds Loss" still stores every printed deal, of every game, as fund loss.
TEST_F(B2Print, SaveAsFundLossMarksDealsOfEveryGameAfterAGameHistory) {
    addDeal("101", {{"INITIAL", "AB"}});
    addDeal("102", {{"INITIAL", "AB"}, {"MANF_FORM", "CD-2"}});
    openSite(false, 3, 2024, byInitials, [&](TSchedB2Frm& w) {
        w.SaveAsFundLoss->setChecked(true);
        w.SaveAsFundLossClick();
        dm->WayOut.first();
        host.expectModal("TRptDisplayFrm", [](ui::Form&) { return static_cast<int>(ui::mrOk); });
        w.HistoryBtnClick();
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintThisBtnClick();
    });
    for (const char* s : {"101", "102"}) EXPECT_EQ(gameTypeOf(s), 18) << s;
    EXPECT_NE(rowWith(0, "CD-2"), "");
}

// A printed deal deleted from the deal file behind the list is marked nothing: the other printed deals
// are marked, and a deal that was not printed (here the file's first) keeps its type.
TEST_F(B2Print, APrintedDealGoneFromTheFileMarksNoOtherDeal) {
    addDeal("100", {{"INITIAL", "XY"}});
    addDeals(3, {{"INITIAL", "AB"}});
    addDeal("9", {{"INITIAL", "XY"}});
    openSite(false, 3, 2024, byInitials, [&](TSchedB2Frm& w) {
        w.SaveAsFundLoss->setChecked(true);
        w.SaveAsFundLossClick();
        dbf::Table& t = dm->DealInfo;
        t.setFiltered(false);
        if (!t.active()) t.open();
        bool deleted = false;
        for (t.first(); !t.eof(); t.next())
            if (t.field("SERIAL_NUM").asString() == "101") {
                t.deleteRecord();
                deleted = true;
                break;
            }
        ASSERT_TRUE(deleted);
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintThisBtnClick();
    });
    for (const char* s : {"102", "103"}) EXPECT_EQ(gameTypeOf(s), 18) << s;
    EXPECT_EQ(gameTypeOf("101"), -1);
    for (const char* s : {"100", "9"}) EXPECT_EQ(gameTypeOf(s), 1) << s;
}

// Marking the printed deals as fund loss is one save: on a full disk at any of its changes no deal is
// marked and the person is told so, and a stop of the program at any of them is undone at the next
// start.
TEST_F(B2Print, MarkingThePrintedDealsIsWholeOrNotAtAll) {
    addDeals(3, {{"INITIAL", "AB"}});
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    openSite(false, 3, 2024, byInitials, [&](TSchedB2Frm& w) {
                                        w.SaveAsFundLoss->setChecked(true);
                                        w.SaveAsFundLossClick();
                                        host.expectPrint(std::string());
                                        const test::Saving saving;
                                        w.PrintThisBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE MARKING OF THE PRINTED DEALS AS FUND LOSS WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "Schedule B2 list, printed deals marked as fund loss (3 deals)");
    for (const char* s : {"101", "102", "103"}) EXPECT_EQ(gameTypeOf(s), 18) << s;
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

// All active sites printed from the menu, going on without a stop: the sites with closed deals print
// in one document, each as it is printed told to whoever watches the run; a site without any is told
// to the person; a print dialog cancelled skips its site and the next site asks again. Stopping
// between sites prints each site as its own job, through its own dialog. Afterwards the window shows
// its list with the last site's types in the words of its opening.
TEST_F(B2Print, AllSitesPrintTheSitesWithDealsAndTellTheOthers) {
    struct Case {
        const char* name;
        ui::Answer stop;
        int month;  // each case its own month: the other cases' deals stay off its lists
        bool dealsAt003;
        std::vector<std::optional<std::string>> dialogs;  // the print dialogs in turn, nullopt cancels
        std::vector<std::string> printing;                 // the sites told as they are printed
        std::vector<std::string> jobs;                     // the site name on each job
    };
    const std::optional<std::string> ok = std::string(), cancel = std::nullopt;
    const Case cases[] = {
        {"going on", ui::Answer::No, 3, false, {ok}, {}, {"Corner Bar"}},
        {"stopping", ui::Answer::Yes, 4, true, {ok, ok}, {"001", "003"}, {"Corner Bar", "Legion Post"}},
        {"first dialog cancelled", ui::Answer::No, 5, true, {cancel, ok}, {"001", "003"}, {"Legion Post"}},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string closed = "0" + std::to_string(c.month) + "/10/2024";
        addDeal(std::to_string(++serial), {{"DATE_CLOSE", closed}});
        if (c.dealsAt003) addDeal(std::to_string(++serial), {{"SITE", "003"}, {"DATE_CLOSE", closed}});
        host.jobs.clear();
        std::vector<std::string> printing;
        // Only the standard-forms window shows the site being printed; from the main menu nobody
        // watches, and a site without closed deals is told.
        if (c.dealsAt003)
            reg.SchedB2Frm->showPrintingSite = [&](const std::string& site) { printing.push_back(site); };
        else
            reg.SchedB2Frm->showPrintingSite = nullptr;
        host.expectModal("TSchedBFrm", [&](ui::Form&) {
            TSchedBFrm& d = *reg.SchedBFrm;
            d.MonthBox->setCurrentIndex(c.month - 1);
            d.YearBox->setValue(2024);
            d.PrintPrint->setChecked(true);
            d.PrintBoxClick();
            host.expectMessage("SHOULD WE STOP BETWEEN SITES?", c.stop);
            for (const auto& dialog : c.dialogs) host.expectPrint(dialog);
            if (!c.dealsAt003) host.expectMessage("NO CLOSED PULLTAB DEALS WERE FOUND\n\rFOR SITE (003).");
            host.expectMessage("PRINTER INFORMATION, ALL SITES, COMPLETE.");
            host.expectModal("TSchedB2Frm", [&](ui::Form&) {
                TSchedB2Frm& w = *reg.SchedB2Frm;
                EXPECT_FALSE(w.WayGrid->isHidden());
                EXPECT_FALSE(w.PrintThisBtn->isHidden());
                EXPECT_EQ(w.SiteType->text().toStdString(), "Site Type(s): Dispensers only");
                return static_cast<int>(ui::mrCancel);
            });
            d.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedBClick();
        host.verifyAllConsumed();
        reg.SchedB2Frm->showPrintingSite = nullptr;
        EXPECT_EQ(printing, c.printing);
        ASSERT_EQ(host.jobs.size(), c.jobs.size());
        for (std::size_t i = 0; i < c.jobs.size(); ++i) {
            EXPECT_EQ(host.jobs[i]->pageCount(), 1) << i;
            EXPECT_EQ(host.jobs[i]->documentsEnded(), 1) << i;  // each document goes out whole
            EXPECT_NE(host.jobs[i]->pageText(0).find(c.jobs[i]), std::string::npos) << i;
        }
    }
}

// All sites printed by the initials of deals of which one is already stored as fund loss: the site's
// list goes out as a fund loss report, and once it has printed every deal on it is stored as fund
// loss, as a single site's print stores them. A printer that fails at the end of the document leaves
// every deal as it was and says that nothing was printed.
TEST_F(B2Print, AllSitesByInitialsStoreThePrintedDealsAsFundLossOnceTheyHavePrinted) {
    addDeal("201", {{"INITIAL", "AB"}, {"GAME_TYPE", "18"}});
    addDeal("202", {{"INITIAL", "AB"}, {"MANF_FORM", "CD-2"}});
    addDeal("203", {{"INITIAL", "XY"}});
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the printer fails" : "printed");
        host.jobs.clear();
        host.mode = fails ? b2test::B2Host::Mode::Fail : b2test::B2Host::Mode::Record;
        host.expectModal("TSchedBFrm", [&](ui::Form&) {
            TSchedBFrm& d = *reg.SchedBFrm;
            d.MonthBox->setCurrentIndex(2);
            d.YearBox->setValue(2024);
            byInitials(d);
            d.PrintPrint->setChecked(true);
            d.PrintBoxClick();
            host.expectMessage("SHOULD WE STOP BETWEEN SITES?", ui::Answer::No);
            host.expectPrint(std::string());
            host.expectMessage("NO CLOSED PULLTAB DEALS WERE FOUND\n\rFOR SITE (003).");
            if (fails) host.expectMessage("NOTHING WAS PRINTED.\n\rthe printer stopped: out of paper");
            else host.expectMessage("PRINTER INFORMATION, ALL SITES, COMPLETE.");
            host.expectModal("TSchedB2Frm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
            d.BeginBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuSchedBClick();
        host.verifyAllConsumed();
        host.mode = b2test::B2Host::Mode::Record;
        ASSERT_EQ(host.jobs.size(), 1u);
        EXPECT_NE(job().pageText(0).find("Fund Loss Report"), std::string::npos);
        EXPECT_EQ(gameTypeOf("201"), 18);
        EXPECT_EQ(gameTypeOf("202"), fails ? 1 : 18);
        EXPECT_EQ(gameTypeOf("203"), 1);
    }
}

// The form against the State's Schedule B2, as a person lays a printed page over it: every caption,
// value and amount at its column and height in its face, and the rules of the boxes. At 600 dots an
// inch a line is 100 dots and a column 50; the form starts two lines down and four columns in.
constexpr int kC = 50, kL = 100, kTop = 2 * kL;
constexpr int X(int column) { return 4 * kC + column * kC; }
constexpr int Y(int below) { return kTop + below; }
// An amount whose right edge is column `edge`; a closing parenthesis stands one column out.
testsupport::Placed amountAt(const std::string& text, int edge, int y, const char* font) {
    const int width = static_cast<int>(text.size()) - (text.back() == ')' ? 1 : 0);
    return {text, X(edge) - width * kC, y, font};
}

// The heading of a page of Schedule B2 for pull-tabs of site 001 in March 2024 (any type of
// operation, played, keys rather than names).
std::vector<testsupport::Placed> b2Heading(const std::string& pageOf) {
    constexpr int h = kC / 2;
    std::vector<testsupport::Placed> items = {
        {"MINNESOTA REVENUE", X(0), Y(0), "T12b"},
        {"B2", X(115), Y(0), "A12b"},
        {"Schedule B2 -- Lawful Gambling Report of Barcoded Games", X(0), Y(150), "A15b"},
        {"Federal ID Number", X(91), Y(348), "T9"},
        {"Minnesota Tax ID", X(107), Y(348), "T9"},
        {"Use a separate Schedule B2 for each game type and operation for each site.", X(0), Y(442), "T9"},
        {"41-1234567", X(93), Y(448), "T11"},
        {"7654321", X(109), Y(448), "T11"},
        {"Name of Gambling Site", X(0), Y(582), "T9"},
        {"License Number", X(61), Y(582), "T9"},
        {"Site Permit Number", X(75) - h, Y(582), "T9"},
        {"Month/Year Reported", X(89) + h, Y(582), "T9"},
        {"Page", X(106) + h, Y(582), "T9"},
        {"Corner Bar", X(0), Y(682), "T11"},
        {"12345", X(64), Y(682), "T11"},
        {"001", X(79), Y(682), "T11"},
        {"March/2024", X(90) + h, Y(682), "T11"},
        {pageOf, X(110), Y(682), "T11"},
        {"Type of operation:", X(0), Y(826), "T9"},
        {"[  ] Booth       [  ] Bar-Op      [  ] Pulltab Dispenser(s)", X(12), Y(826), "T10"},
        {"These games were (check one)", X(60), Y(826), "T9"},
        {"[x] Played", X(61), Y(976), "T9"},
        {"[  ] Missing    [  ] Reported as     [  ] Destroyed with      [  ] Fund loss games", X(70), Y(976), "T9"},
        {"                        [  ] Defective ", X(61), Y(1076), "T9"},
        {"fund loss               Revenue approval       Destroyed by Revenue", X(81), Y(1076), "T9"},
        {"Type of games:", X(0), Y(1101), "T9"},
        {"[x] Pulltabs   [  ] Paddletickets   [  ] Tipboards   [  ] Raffle Boards ", X(12), Y(1101), "T10"},
        {"[  ] Sports Boards", X(12), Y(1251), "T10"},
        {"[  ] Progressive Tipboards [  ] Progressive Pulltabs", X(25), Y(1251), "T10"},
        {"A      B", X(2), Y(1451), "A9b"},
        {"C", X(28), Y(1451), "A9b"},
        {"D", X(36), Y(1451), "A9b"},
        {"E", X(45) - h, Y(1451), "A9b"},
        {"F", X(53), Y(1451), "A9b"},
        {"G", X(63) - h, Y(1451), "A9b"},
        {"H", X(73), Y(1451), "A9b"},
        {"I", X(82), Y(1451), "A9b"},
        {"J", X(91), Y(1451), "A9b"},
        {"K", X(100), Y(1451), "A9b"},
        {"L", X(108), Y(1451), "A9b"},
        {"M", X(116), Y(1451), "A9b"},
        {"Manufacturer", X(2), Y(1601), "T10"},
        {"Game", X(26), Y(1601), "T10"},
        {"Date", X(36) - h, Y(1601), "T10"},
        {"Ideal", X(43), Y(1601), "T10"},
        {"Ideal", X(52), Y(1601), "T10"},
        {"Unsold", X(60), Y(1601), "T10"},
        {"Gross", X(71), Y(1601), "T10"},
        {"Prizes", X(81), Y(1601), "T10"},
        {"Net", X(91) - h, Y(1601), "T10"},
        {"Cash", X(99), Y(1601), "T10"},
        {"Long", X(107), Y(1601), "T10"},
        {"Date", X(115), Y(1601), "T10"},
        {"ID   Part#", X(2), Y(1701), "T10"},
        {"Serial #", X(26), Y(1701), "T10"},
        {"In-Play", X(35), Y(1701), "T10"},
        {"Gross", X(43), Y(1701), "T10"},
        {"Prizes", X(52), Y(1701), "T10"},
        {"Value", X(60) + h, Y(1701), "T10"},
        {"Receipts", X(70), Y(1701), "T10"},
        {"Paid", X(81), Y(1701), "T10"},
        {"Receipts", X(89), Y(1701), "T10"},
        {"Deposit", X(98), Y(1701), "T10"},
        {"(Short)", X(107), Y(1701), "T10"},
        {"Removed", X(113) + h, Y(1701), "T10"},
    };
    // The blanks that break the two rules under the letters and under the captions, 10 dots up.
    for (int ruleY : {Y(1551), Y(1801)})
        for (int c : {23, 33, 40, 48, 57, 67, 77, 78, 87, 96, 105, 112}) items.push_back({"   ", X(c), ruleY - 10, "T10"});
    return items;
}

std::vector<testsupport::RuleLine> b2Rules() {
    constexpr int h = kC / 2;
    std::vector<testsupport::RuleLine> rules = {
        {X(88) + h, Y(334), X(120), Y(334)},                  // over the two ids
        {X(88) + h, Y(334), X(88) + h, Y(334) + 2 * kL + 34},
        {X(105) + h, Y(334), X(105) + h, Y(334) + 2 * kL + 34},
        {X(0), Y(572), X(120), Y(572)},                       // over the site line
        {X(0), Y(816), X(120), Y(816)},                       // under it
        {X(0), Y(1401), X(120), Y(1401)},                     // under the types
        {X(60) - h, Y(1401) - 4 * kL - 10, X(60) - h, Y(1401)},
        {X(0), Y(1551), X(120), Y(1551)},
        {X(0), Y(1801), X(120), Y(1801)},
    };
    for (int c : {60, 73, 89, 106}) rules.push_back({X(c) - h, Y(816) - 2 * kL - 34, X(c) - h, Y(816)});
    return rules;
}

// The total line and the mark under it; the eight totals in Times New Roman 11.
std::vector<testsupport::Placed> b2Totals(const std::vector<std::string>& totals) {
    constexpr int h = kC / 2;
    const int y = Y(4201);  // a line and a half under the fifteenth game line
    std::vector<testsupport::Placed> items = {
        {"Columns", X(32) - h, y, "T10"},
        {"E", X(46) - h, y, "A9b"},
        {"F", X(55), y, "A9b"},
        {"G", X(63) + h, y, "A9b"},
        {"H", X(73) + h, y, "A9b"},
        {"I", X(84) - h, y, "A9b"},
        {"J", X(93), y, "A9b"},
        {"K", X(101), y, "A9b"},
        {"L", X(109), y, "A9b"},
        {"16", X(0), y + 150, "A11b"},
        {"Total (to G1/LG100A) or to next page . . . . . . .", X(3), y + 150, "T11"},
        {"Qvd 01/16", X(0), y + 300, "T11"},
    };
    const int edges[] = {49, 58, 67, 77, 87, 96, 105, 113};
    for (int i = 0; i < 8; ++i) items.push_back(amountAt(totals[i], edges[i], y + 150, "T11"));
    return items;
}

// The previous-page line in Times New Roman 10 with the eight carried sums.
std::vector<testsupport::Placed> b2Previous(const std::vector<std::string>& carried) {
    std::vector<testsupport::Placed> items = {{"Total from previous page, if any ...", X(2), Y(1851), "T10"}};
    const int edges[] = {49, 58, 66, 77, 87, 96, 105, 113};
    for (int i = 0; i < 8; ++i) items.push_back(amountAt(carried[i], edges[i], Y(1851), "T10"));
    return items;
}

// Game line n (1 to 15): its number, and when `cells` are given the key, serial, dates and amounts.
std::vector<testsupport::Placed> b2GameLine(int n, const std::vector<std::string>& cells = {}) {
    const int y = Y(1951 + (n - 1) * 150);
    std::vector<testsupport::Placed> items = {{std::to_string(n), n < 10 ? X(0) + kC / 2 : X(0), y, "A10b"}};
    if (cells.empty()) return items;
    items.push_back({cells[0], X(2) + kC / 2, y, "T11"});
    items.push_back(amountAt(cells[1], 33, y, "T11"));
    items.push_back({cells[2], X(35), y, "T11"});
    const int edges[] = {49, 58, 66, 77, 87, 96, 105, 113};
    for (int i = 0; i < 8; ++i) items.push_back(amountAt(cells[3 + i], edges[i], y, "T11"));
    items.push_back({cells[11], X(115), y, "T11"});
    return items;
}

void append(std::vector<testsupport::Placed>& to, const std::vector<testsupport::Placed>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Game AB-1: 2000 plays at 1.00, 1500.00 in prizes. Deal 1 leaves 12 plays and deposits 480.00 (short
// 8.00); deal 2 leaves 1000 plays, pays 500.00 and deposits 550.00 (long 50.00): its unsold value takes
// the blank in front on the game line and, past six characters, on the total line.
TEST_F(B2Print, EveryTextAndRuleWhereTheFormHasIt) {
    addDeal("1");
    addDeal("2", {{"UNSOLD_TIC", "1000"}, {"TAX_PRIZES", "500"}, {"AMOUNT_DEP", "550"}});
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 1);
    std::vector<testsupport::Placed> items = b2Heading("1  of   1");
    append(items, b2Previous({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    append(items, b2GameLine(1, {"AB-1", "1", "03/02", "2000.00", "1500.00", "12.00", "1988.00", "1500.00", "488.00",
                                 "480.00", " (8.00)", "03/10"}));
    append(items, b2GameLine(2, {"AB-1", "2", "03/02", "2000.00", "1500.00", " 1000.00", "1000.00", "500.00", "500.00",
                                 "550.00", "50.00", "03/10"}));
    for (int n = 3; n <= 15; ++n) append(items, b2GameLine(n));
    append(items, b2Totals({"4000.00", "3000.00", " 1012.00", "2988.00", "2000.00", "988.00", "1030.00", "42.00"}));
    testsupport::expectOnlyPlaced(job().pages()[0], items);
    testsupport::expectRules(job().pages()[0], b2Rules());
}

// Sixteen deals: page 2 carries page 1's sums on its previous-page line (wide ones with the blank in
// front), lists the sixteenth deal as its line 1 and ends with the grand totals, where the unsold
// value takes a blank only past six characters.
TEST_F(B2Print, TheSecondPageAtItsPlaces) {
    addDeals(15);
    addDeal("116", {{"DATE_CLOSE", "03/30/2024"}, {"AMOUNT_DEP", "500"}});
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 2);
    std::vector<testsupport::Placed> items = b2Heading("2  of   2");
    append(items, b2Previous({"30000.00", "22500.00", " 180.00", "29820.00", "22500.00", "7320.00", "7200.00",
                              " (120.00)"}));
    append(items, b2GameLine(1, {"AB-1", "116", "03/02", "2000.00", "1500.00", "12.00", "1988.00", "1500.00",
                                 "488.00", "500.00", "12.00", "03/30"}));
    for (int n = 2; n <= 15; ++n) append(items, b2GameLine(n));
    append(items, b2Totals({"32000.00", "24000.00", "192.00", "31808.00", "24000.00", "7808.00", "7700.00",
                            " (108.00)"}));
    testsupport::expectOnlyPlaced(job().pages()[1], items);
    testsupport::expectRules(job().pages()[1], b2Rules());
    // Page 1's numbers of listed deals: below 10 half a column in.
    std::vector<testsupport::Placed> numbers;
    for (int n : {9, 10, 15}) numbers.push_back(b2GameLine(n).front());
    testsupport::expectPlaced(job().pages()[0], numbers);
}

// What the dialog and the window choose, each at its place in the heading, the key column or under
// the totals: the operation and the game family checked, the period or initials beside the title, the
// note and the marks of a "Save As" list, the wording before 07/01/2015, game names cut to 23
// characters, and the printing date.
TEST_F(B2Print, ChoicesPrintAtTheirPlaces) {
    using testsupport::Placed;
    const auto kind = [](int game, int playedIn) {
        return [=](TSchedBFrm& d) {
            d.setGameTypeItem(game);
            d.GameTypeBoxClick();
            d.setPlayedInItem(playedIn);
            d.PlayedInBoxClick();
        };
    };
    const std::string none = "[  ] Booth       [  ] Bar-Op      [  ] Pulltab Dispenser(s)";
    const std::string pulltabs = "[x] Pulltabs   [  ] Paddletickets   [  ] Tipboards   [  ] Raffle Boards ";
    const std::string noGame = "[  ] Pulltabs  [  ] Paddle Tickets  [  ] Tipboards  [  ] Raffle Boards ";
    const std::string noProgressive = "[  ] Progressive Tipboards [  ] Progressive Pulltabs";
    const auto operation = [](const std::string& text) { return Placed{text, X(12), Y(826), "T10"}; };
    const auto games = [](const std::string& text) { return Placed{text, X(12), Y(1101), "T10"}; };
    const auto sports = [](const std::string& text) { return Placed{text, X(12), Y(1251), "T10"}; };
    const auto progressive = [](const std::string& text) { return Placed{text, X(25), Y(1251), "T10"}; };
    const Placed forAB{"For AB", X(73), Y(0), "T11b"};
    const auto marks = [](const std::string& text) {
        return std::vector<Placed>{{"[  ] Played", X(61), Y(976), "T9"}, {text, X(70), Y(976), "T9"}};
    };
    struct Case {
        const char* name;
        int month, year;
        datatest::Record deal;
        std::function<void(TSchedBFrm&)> setup;
        const char* saveAs;  // "fund loss" or "destroyed": checked in the window before printing
        std::vector<Placed> expected;
    };
    const std::vector<Case> cases = {
        {"booth pull-tabs", 3, 2024, {{"GAME_TYPE", "10"}}, kind(0, 0), nullptr,
         {operation("[x] Booth        [  ] Bar-Op      [  ] Pulltab dispenser(s)"), games(pulltabs),
          sports("[  ] Sports Boards"), progressive(noProgressive)}},
        {"bar-op tip boards", 3, 2024, {{"GAME_TYPE", "12"}}, kind(1, 1), nullptr,
         {operation("[  ] Booth      [x] Bar-Op      [  ] Pulltab dispenser(s)"),
          games("[  ] Pulltabs  [  ] Paddletickets   [x] Tipboards   [  ] Raffle Boards "),
          sports("[  ] Sports Boards")}},
        {"pull-tab dispensers", 3, 2024, {{"GAME_TYPE", "21"}}, kind(0, 2), nullptr,
         {operation("[  ] Booth       [  ] Bar-Op      [x] Pulltab Dispenser(s)"), games(pulltabs)}},
        {"paddle tickets", 3, 2024, {{"GAME_TYPE", "3"}}, kind(2, 3), nullptr,
         {operation(none), games("[  ] Pulltabs  [x] Paddle Tickets   [  ] Tipboards  [  ] Raffle Boards  "),
          sports("[  ] Sports Boards")}},
        {"sports boards", 3, 2024, {{"GAME_TYPE", "40"}}, kind(3, 3), nullptr,
         {operation(none), games(noGame), sports("[x] Sports Boards"), progressive(noProgressive)}},
        {"raffle boards", 3, 2024, {{"GAME_TYPE", "50"}}, kind(4, 3), nullptr,
         {games("[  ] Pulltabs  [  ] Paddle Tickets  [  ] Tipboards  [x] Raffle Boards  "),
          sports("[  ] Sports Boards")}},
        {"progressive pull-tabs by initials", 3, 2024, {{"INITIAL", "AB"}},
         [](TSchedBFrm& d) {
             d.ProgressBox->setChecked(true);
             d.ProgressBoxClick();
             d.Initials->setText("AB");
             d.InitialsExit();
         },
         nullptr,
         {forAB, games("[  ] Pulltabs  [  ] Paddletickets   [  ] Tipboards  [  ] Raffle Boards"),
          progressive("[  ] Progressive Tipboards [x] Progressive Pulltabs"), sports("[  ] Sports Boards")}},
        {"three months", 3, 2024, {}, [](TSchedBFrm& d) { d.Months->setText("3"); }, nullptr,
         {{"For 3 months from March 2024", X(73), Y(0), "T11b"}}},
        {"June 2015", 6, 2015, {{"DATE_CLOSE", "06/10/2015"}}, {}, nullptr,
         {{"Attach barcode labels to the Barcode Sheet in the same order as the games are reported on Schedule B2.",
           X(0), Y(328), "T9"},
          {"Use a separate Schedule B2 and Barcode Sheets for each game type and operation for each site.", X(0),
           Y(442), "T9"},
          {"June/2015", X(90) + kC / 2, Y(682), "T11"}}},
        {"names and the printing date", 3, 2024, {{"MANF_FORM", "EF-3"}},
         [](TSchedBFrm& d) {
             d.UseNames->setChecked(true);
             d.PrintDateBox->setChecked(true);
         },
         nullptr,
         {{"Game Name", X(2), Y(1701), "T10"},
          {"BIG BUCKS BONANZA DELUX", X(2) + kC / 2, Y(1951), "T11"},
          {"Qvd 01/16    (Printed " + core::Date::today().toString() + ")", X(0), Y(4501), "T11"}}},
        {"saved as fund loss", 3, 2024, {{"INITIAL", "AB"}}, byInitials, "fund loss", {forAB}},
        {"saved as destroyed", 3, 2024, {{"INITIAL", "AB"}}, byInitials, "destroyed", {forAB}},
    };
    addGame("EF-3", "Big Bucks Bonanza Deluxe Edition", "2000", "1.00", "1500.00");
    int serial = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        datatest::Record deal = c.deal;
        if (c.month != 3) deal.push_back({"DATE_OPEN", "06/02/2015"});
        addDeal(std::to_string(++serial), deal);
        std::vector<Placed> expected = c.expected;
        if (!c.saveAs) {
            openSite(true, c.month, c.year, c.setup);
        } else {
            const bool fundLoss = std::string(c.saveAs) == "fund loss";
            openSite(false, c.month, c.year, c.setup, [&](TSchedB2Frm& w) {
                (fundLoss ? w.SaveAsFundLoss : w.SaveAsDestroyed)->setChecked(true);
                if (fundLoss) w.SaveAsFundLossClick();
                else w.SaveAsDestroyedClick();
                host.expectPrint(std::string());
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
                w.PrintThisBtnClick();
            });
            expected.push_back({fundLoss ? "Fund Loss Report" : "Destroyed/DOR", X(73), Y(150), "T11b"});
            append(expected,
                   marks(fundLoss ? "[  ] Missing    [X] Reported as     [  ] Destroyed with      [  ] Fund loss games"
                                  : "[  ] Missing    [  ] Reported as     [X] Destroyed with      [  ] Fund loss games"));
        }
        testsupport::expectPlaced(job().pages()[0], expected);
        const std::string line2 = gameLine(0, 2);
        EXPECT_EQ(core::trimmed(line2), "2") << line2;  // its own deal alone
        // The deal moves to another site, out of the later cases' lists.
        dbf::Table& t = dm->DealInfo;
        t.setFiltered(false);
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            t.edit();
            t.field("SITE").setString("003");
            t.post();
        }
        t.close();
    }
}

// A listed deal of type 18 or 19 checks its "Save As" box, but without initials the form is a plain
// report of games played: no note and no mark.
TEST_F(B2Print, WithoutInitialsTheHeadingIsUnmarked) {
    for (const char* type : {"18", "19"}) {
        SCOPED_TRACE(type);
        addDeal(std::string("7") + type, {{"GAME_TYPE", type}, {"SITE", "001"}});
        openSite(true, 3, 2024);
        testsupport::expectPlaced(
            job().pages()[0],
            {{"[x] Played", X(61), Y(976), "T9"},
             {"[  ] Missing    [  ] Reported as     [  ] Destroyed with      [  ] Fund loss games", X(70), Y(976), "T9"}});
        EXPECT_FALSE(job().findText("Fund Loss Report"));
        EXPECT_FALSE(job().findText("Destroyed/DOR"));
        EXPECT_FALSE(job().findText("[X]"));
    }
}

// One site with nothing closed in the month still prints its form: page "1  of   1", the fifteen
// numbers and zero totals.
TEST_F(B2Print, AnEmptyListPrintsOnePageOfOne) {
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 1);
    testsupport::expectPlaced(job().pages()[0], {{"1  of   1", X(110), Y(682), "T11"},
                                                 {"15", X(0), Y(1951 + 14 * 150), "A10b"},
                                                 {"0.00", X(49) - 4 * kC, Y(4351), "T11"}});
}

// A site whose name is blank prints neither the licence, the site number nor the month beside it.
TEST_F(B2Print, ASiteWithoutANameLeavesItsLineEmpty) {
    addDeal("1");
    dbf::Table& sites = dm->SiteInfo;
    sites.setFiltered(false);
    sites.open();
    for (sites.first(); !sites.eof(); sites.next()) {
        if (sites.field("SITE").asString() != "001") continue;
        sites.edit();
        sites.field("NAME").setString("");
        sites.post();
    }
    sites.close();
    openSite(true, 3, 2024);
    testsupport::expectPlaced(job().pages()[0], {{"1  of   1", X(110), Y(682), "T11"}});
    for (const print::TextRun& t : job().pages()[0].texts)
        EXPECT_TRUE(t.text != "12345" && t.text != "001" && t.text != "March/2024") << t.text;
}

// A deal stored without a serial number is still listed: its line leaves the serial cell empty and
// prints the rest of the deal as any other.
TEST_F(B2Print, ADealWithoutASerialNumberPrintsItsLineWithTheSerialCellEmpty) {
    addDeal("");
    openSite(true, 3, 2024);
    ASSERT_EQ(job().pageCount(), 1);
    std::vector<testsupport::Placed> items = b2GameLine(1);
    items.push_back({"AB-1", X(2) + kC / 2, Y(1951), "T11"});
    items.push_back({"03/02", X(35), Y(1951), "T11"});
    items.push_back(amountAt("488.00", 96, Y(1951), "T11"));
    items.push_back({"03/10", X(115), Y(1951), "T11"});
    testsupport::expectPlaced(job().pages()[0], items);
    EXPECT_NE(rowWith(0, "16 Total").find("2000.00"), std::string::npos) << rowWith(0, "16 Total");
}

// On a printer of any resolution the totals stand a line and a half under the fifteenth line, where
// the game lines end: at 4800 dots an inch as at 600.
TEST_F(B2Print, TheTotalsFollowTheFifteenthLineAtAnyResolution) {
    addDeal("1");
    for (int dpi : {600, 1200, 4800}) {
        SCOPED_TRACE(dpi);
        host.dpi = dpi;
        openSite(true, 3, 2024);
        const int line = dpi / 6;
        const print::TextRun* fifteen = nullptr;
        for (const print::TextRun& t : job().pages()[0].texts)
            if (t.text == "15") fifteen = &t;
        const print::TextRun* columns = job().findText("Columns", 0);
        const print::TextRun* total = job().findText("Total (to G1/LG100A) or to next page . . . . . . .", 0);
        ASSERT_TRUE(fifteen && columns && total);
        EXPECT_EQ(columns->y - fifteen->y, line + line / 2);
        EXPECT_EQ(total->y - columns->y, line + line / 2);
    }
}

// "&Print This" prints the whole list from its first deal, wherever the person left the grid.
TEST_F(B2Print, PrintThisStartsAtTheFirstDealWhereverTheGridStands) {
    addDeal("1");
    addDeal("2", {{"DATE_CLOSE", "03/12/2024"}});
    addDeal("3", {{"DATE_CLOSE", "03/14/2024"}});
    openSite(false, 3, 2024, {}, [&](TSchedB2Frm& w) {
        dm->WayOut.last();  // the person went to the last row of the grid
        host.expectPrint(std::string());
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.PrintThisBtnClick();
    });
    EXPECT_NE(gameLine(0, 1).find("03/10"), std::string::npos) << gameLine(0, 1);
    EXPECT_NE(gameLine(0, 3).find("03/14"), std::string::npos) << gameLine(0, 3);
}

// Booth pull-tabs chosen by initials: "Save As Destroyed" stores the printed deals as destroyed (19);
// with neither box checked the deals keep their type.
TEST_F(B2Print, PrintedDealsByInitialsTakeTheTypeOfTheCheckedBox) {
    struct Case {
        const char* initials;
        bool destroyed;
        int typeAfter;
    };
    int serial = 800;
    for (const Case& c : {Case{"AB", true, 19}, Case{"CD", false, 10}}) {
        SCOPED_TRACE(c.initials);
        const std::string first = std::to_string(++serial), second = std::to_string(++serial);
        for (const std::string& s : {first, second}) addDeal(s, {{"GAME_TYPE", "10"}, {"INITIAL", c.initials}});
        openSite(
            false, 3, 2024,
            [&](TSchedBFrm& d) {
                d.setGameTypeItem(0);
                d.GameTypeBoxClick();
                d.setPlayedInItem(0);
                d.PlayedInBoxClick();
                d.IDbox->setChecked(true);
                d.IDboxClick();
                d.Initials->setText(c.initials);
                d.InitialsExit();
            },
            [&](TSchedB2Frm& w) {
                EXPECT_FALSE(w.SaveAsDestroyed->isHidden());
                w.SaveAsDestroyed->setChecked(c.destroyed);  // the box keeps its state between openings
                w.SaveAsDestroyedClick();
                host.expectPrint(std::string());
                host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
                w.PrintThisBtnClick();
            });
        EXPECT_NE(rowWith(0, first), "");
        for (const std::string& s : {first, second}) EXPECT_EQ(gameTypeOf(s), c.typeAfter) << s;
    }
}

// All sites listed on screen: "&Print This" prints the site shown and tells it is done.
TEST_F(B2Print, PrintThisWhileListingAllSitesTellsThePrintIsDone) {
    addDeal("1");
    host.expectModal("TSchedBFrm", [&](ui::Form&) {
        TSchedBFrm& d = *reg.SchedBFrm;
        d.MonthBox->setCurrentIndex(2);
        d.YearBox->setValue(2024);
        d.ForSiteAll->setChecked(true);
        d.ForSiteBoxClick();
        d.PrintDisplay->setChecked(true);
        d.PrintBoxClick();
        host.expectModal("TSchedB2Frm", [&](ui::Form&) {
            host.expectPrint(std::string());
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            reg.SchedB2Frm->PrintThisBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        d.BeginBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->MenuSchedBClick();
    host.verifyAllConsumed();
    EXPECT_NE(rowWith(0, "Corner Bar"), "");
}

}  // namespace
