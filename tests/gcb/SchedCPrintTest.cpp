// The printed LG100C on the recording printer: pages of 17 items, the tax section of page 1, the
// item line's columns, the totals and the closing messages; one form printed to a PDF file and read
// back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "GcbFixture.h"
#include "core/NumFormat.h"
#include "data/dmForm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/Lg100cItems.h"
#include "gcb/SchedCFrm.h"
#include "platform/ui/Grid.h"
#include "platform_print/RunCommand.h"
#include "support/PrintedPlaces.h"

using namespace gcbtest;

namespace {

constexpr const char* kComplete = "INFORMATION TO PRINTER COMPLETE.";

class SchedCPrint : public GcbFixture {
protected:
    void SetUp() override {
        GcbFixture::SetUp();
        w = reg.SchedCFrm;
        ASSERT_NE(w, nullptr);
    }
    // Prints `month` of 2024 from the window opened from the menu; `before` runs before the print
    // (it may expect the messages); the job is printed on a recording printer.
    void print(int month, const std::function<void()>& before = {}, bool expectComplete = true) {
        host.expectModal("TSchedCFrm", [&](ui::Form&) {
            w->MonthBox->setCurrentIndex(month - 1);
            w->YearBox->setValue(year);
            if (before) before();
            else host.expectPrint(std::string());
            if (expectComplete) host.expectMessage(kComplete);
            w->PrintBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        main->ReviewCurrentitems1Click();
        host.verifyAllConsumed();
    }
    print::RecordingPrinter& job() { return *host.jobs.back(); }
    std::vector<std::string> rows(int page) { return printtest::pageRows(job(), page); }
    std::string rowWith(int page, const std::string& part) { return printtest::rowWith(job(), page, part); }
    int rowsWith(int page, const std::string& part) {
        int n = 0;
        for (const std::string& r : rows(page)) n += r.find(part) != std::string::npos;
        return n;
    }
    // `n` lawful-purpose items of `month`, numbered from 101, one a day, $10 each.
    void addItems(int month, int n, int from = 1) {
        for (int i = from; i < from + n; ++i) addItem(day(month, 1 + (i - 1) % 28), 100 + i, "10.00", "a( 1)");
    }
    // The text printed on the line of the first run holding `label` on page `page`, right of it.
    std::string besides(int page, const std::string& label) {
        const print::TextRun* at = job().findText(label, page);
        if (!at) return "<no " + label + ">";
        std::string out;
        for (const print::TextRun& r : job().pages()[page].texts)
            if (r.y == at->y && r.x > at->x) out += r.text;
        return out;
    }
    // Whether page 1 has the text `text` at pixel x.
    bool printedAt(const std::string& text, int x) {
        for (const print::TextRun& r : job().pages()[0].texts)
            if (r.text == text && r.x == x) return true;
        return false;
    }
    // The left pixel of form column k (the margin counted twice) on the recording printer's grid.
    static int columnX(int k) { return 2 * 6 * 50 + k * 50; }

    // The heading block every page has, down to the rule under the column titles, with the page's
    // "Page n  of  m" text.
    static std::vector<testsupport::Placed> pageHeading(const std::string& pageOf) {
        const auto X = [](int cell) { return 300 + cell * 50; };  // from the margin
        const auto Col = [](int k) { return columnX(k); };         // a form column
        return {
            {"MINNESOTA GAMBLING CONTROL BOARD", X(0), 200, "T13"},
            {"LG100C", X(104), 200, "A14b"},
            {pageOf, X(104), 350, "T11b"},
            {"Lawful Purpose Expenditures", X(0), 350, "A16b"},
            {"Organization Name", X(0), 570, "T10"},
            {"License Number", X(86), 570, "T10"},
            {"Month/Year Reported", X(99), 570, "T10"},
            {"Lakeside Lions", X(0), 690, "T11"},
            {"12345", X(88), 690, "T11"},
            {"March 2024", X(100), 690, "T11"},
            {"Membership", X(0), 870, "T9"},
            {"Check    (or EFT Payment)", Col(6), 870, "T9"},
            {"GCB Approval", Col(78), 870, "T9"},
            {"Approval Date", X(0), 970, "T9"},
            {"Date", Col(6), 970, "T9"},
            {"Number", Col(17), 970, "T9"},
            {"Payment to", Col(23), 970, "T9"},
            {"Description (Purpose)", Col(50), 970, "T9"},
            {"Date (if any)", Col(78), 970, "T9"},
            {"Code", Col(89), 970, "T9"},
            {"Amount", Col(109) - 7 * 50, 970, "T9"},
            {"  ", Col(6) - 50, 1066, "T10"},
            {"  ", Col(23) - 50, 1066, "T10"},
            {"  ", Col(50) - 50, 1066, "T10"},
            {"  ", Col(78) - 50, 1066, "T10"},
            {"  ", Col(89) - 50, 1066, "T10"},
            {"    ", Col(89) + 6 * 50, 1066, "T10"},
        };
    }

    TSchedCFrm* w = nullptr;
    int year = 2024;  // the year print() chooses
};

TEST_F(SchedCPrint, SeventeenItemsAPage) {
    struct Case {
        int month, items, pages;
    } cases[] = {{1, 17, 1}, {2, 18, 2}, {3, 34, 2}, {4, 35, 3}};
    for (const Case& c : cases) addItems(c.month, c.items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        print(c.month);
        ASSERT_EQ(job().pageCount(), c.pages);
        EXPECT_NE(rowWith(0, "Page 1  of  " + std::to_string(c.pages)), "");
        EXPECT_NE(rowWith(c.pages - 1, "Page " + std::to_string(c.pages) + "  of  " + std::to_string(c.pages)), "");
        int lines = 0;
        for (int p = 0; p < c.pages; ++p) lines += rowsWith(p, "PAYEE ");
        EXPECT_EQ(lines, c.items);
        EXPECT_EQ(rowsWith(0, "PAYEE "), std::min(c.items, 17));
        // The month's total on page 1, a page total on every page.
        const std::string total = core::formatNumber(amt("10") * c.items, core::kMoneyPattern);
        EXPECT_EQ(besides(0, "Total all LG100C items  $"), "  " + total);
        EXPECT_EQ(besides(0, "This page total  $"), "170.00");
        EXPECT_NE(rowWith(c.pages - 1, "Keep this for your records. Do not mail to the GCB or Minnesota Revenue."), "");
        EXPECT_NE(rowWith(0, "Qvd 07/15"), "");
    }
}

TEST_F(SchedCPrint, TaxItemsAreOnPageOneWhereverTheyStand) {
    addItems(3, 18);
    addItem(day(3, 28), 900, "55.00", "a( 8)t", [](data::Report_CRecord& r) { r.PAY_TO = "MN REVENUE"; });
    addItem(day(3, 28), 901, "1.00", "a( 2)", [](data::Report_CRecord& r) { r.PAY_TO = "LAST ONE"; });
    print(3);
    ASSERT_EQ(job().pageCount(), 2);
    const std::vector<std::string> page1 = rows(0);
    std::size_t tax = 0, others = 0;
    for (std::size_t i = 0; i < page1.size(); ++i) {
        if (page1[i].find("MN REVENUE") != std::string::npos) tax = i;
        if (page1[i].find("All Other Lawful Purposes") != std::string::npos) others = i;
    }
    EXPECT_GT(tax, 0u);
    EXPECT_LT(tax, others);  // in the tax section
    EXPECT_NE(rowWith(0, "a( 8)t"), "");
    EXPECT_EQ(rowsWith(0, "PAYEE "), 17);
    // Page 2 takes the 18th, the tax item (already printed) and the last: two lines.
    EXPECT_EQ(rowWith(1, "MN REVENUE"), "");
    EXPECT_EQ(rowsWith(1, "PAYEE ") + rowsWith(1, "LAST ONE"), 2);
    EXPECT_EQ(besides(1, "This page total  $"), "11.00");
    EXPECT_EQ(rowWith(0, "State Gambling Tax").find("No Gambling Tax"), std::string::npos);
}

TEST_F(SchedCPrint, AMonthWithOnlyATaxItem) {
    addItem(day(3, 5), 900, "55.00", "a( 8)t", [](data::Report_CRecord& r) { r.PAY_TO = "MN REVENUE"; });
    print(3);
    ASSERT_EQ(job().pageCount(), 1);
    const std::vector<std::string> page = rows(0);
    std::size_t tax = 0, others = 0, foot = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i].find("MN REVENUE") != std::string::npos) tax = i;
        if (page[i].find("All Other Lawful Purposes") != std::string::npos) others = i;
        if (page[i].find("Keep this for your records") != std::string::npos) foot = i;
    }
    EXPECT_LT(tax, others);
    for (std::size_t i = others + 1; i < foot; ++i) EXPECT_EQ(page[i].find_first_not_of(' '), std::string::npos) << page[i];
    EXPECT_EQ(besides(0, "This page total  $"), "55.00");
}

TEST_F(SchedCPrint, TheItemLineColumns) {
    addItem(day(3, 2), 123, "10.00", "a( 1)");
    addItem(day(3, 3), 0, "20.00", "a( 7)", [](data::Report_CRecord& r) {
        r.CHK_SUB = "#";
        r.M_OR_F = "F";
        r.PAY_TO = "EFT ITEM";
    });
    addItem(day(3, 4), 22001, "30.00", "a(22)", [](data::Report_CRecord& r) { r.PAY_TO = "BOARD SAME"; });
    addItem(day(3, 5), 22002, "30.00", "a(22)", [](data::Report_CRecord& r) {
        r.PAY_TO = "BOARD LATER";
        r.STATE_DATE = day(3, 20);
    });
    addItem(day(3, 6), 22003, "30.00", "a(22)", [](data::Report_CRecord& r) {
        r.PAY_TO = "BOARD NULL";
        r.STATE_DATE = core::Date::nullDate();
        r.OK_DATE = core::Date::nullDate();
    });
    addItem(day(3, 7), 22004, "-5.00", "a( 0)", [](data::Report_CRecord& r) { r.PAY_TO = "REFUND"; });
    print(3);
    EXPECT_NE(job().findText("   123"), nullptr);
    EXPECT_TRUE(printedAt("22001", columnX(17)));  // five characters: no leading blanks
    const print::TextRun* eft = job().findText("    EFT");
    ASSERT_NE(eft, nullptr);
    EXPECT_EQ(eft->x, columnX(17));
    EXPECT_NE(rowWith(0, "EFT ITEM").find("a(7F)"), std::string::npos);
    EXPECT_TRUE(printedAt("03/04/2024", columnX(78)));  // the Board's date equal to the membership's
    EXPECT_FALSE(printedAt("03/05/2024", columnX(78)));
    EXPECT_EQ(rowWith(0, "BOARD LATER").find("03/20/2024"), std::string::npos);
    EXPECT_TRUE(printedAt("03/05/2024", columnX(6)));
    EXPECT_TRUE(printedAt("Not Required", columnX(78)));
    EXPECT_EQ(job().findText("01/01/2000"), nullptr);  // no membership date either
    // "a( 0)" prints as no code; a negative amount in parentheses one cell to the right.
    const std::string refund = rowWith(0, "REFUND");
    EXPECT_EQ(refund.find("a( 0)"), std::string::npos);
    const print::TextRun* negative = job().findText("(5.00)");
    const print::TextRun* positive = job().findText("10.00");
    ASSERT_NE(negative, nullptr);
    ASSERT_NE(positive, nullptr);
    EXPECT_EQ(positive->x, columnX(109) - 5 * 50);
    EXPECT_EQ(negative->x, columnX(109) - 6 * 50 + 50);
}

// The Board's approval date belongs to the codes "a(20)" to "a(25)" only: the same date on an item of
// any other code leaves the column empty.
TEST_F(SchedCPrint, TheBoardsDateOnlyForCodes20To25) {
    const struct Case {
        const char* code;
        int day;
        bool printed;
    } cases[] = {{"a(19)", 10, false}, {"a(20)", 11, true}, {"a(23)", 12, true},
                 {"a(25)", 13, true},  {"a(26)", 14, false}, {"a( 1)", 15, false}};
    for (const Case& c : cases) addItem(day(3, c.day), 300 + c.day, "10.00", c.code);
    print(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(printedAt(day(3, c.day).toString(), columnX(78)), c.printed);
        EXPECT_TRUE(printedAt(day(3, c.day).toString(), columnX(6)));
    }
}

// Page 1 laid over the form, on the recording printer (a line 100 dots, a cell 50, landscape): the
// margin L is 6 cells and the top T two lines; a form column k stands at 2L + k cells; the footer line
// F is T + 41 lines. Each text at its place in its face, the rules of the heading with the boxes'
// upright sides, the month's total (underlined) one cell right of the item amounts, and an amount of
// exactly zero half a cell further left than the others.
TEST_F(SchedCPrint, EveryTextOfPageOneWhereTheFormHasIt) {
    addItem(day(3, 2), 101, "10.00", "a( 1)");
    addItem(day(3, 3), 102, "0.00", "a( 2)");
    addItem(day(3, 28), 900, "55.00", "a( 8)t", [](data::Report_CRecord& r) { r.PAY_TO = "MN REVENUE"; });
    print(3);
    ASSERT_EQ(job().pageCount(), 1);
    const auto X = [](int cell) { return 300 + cell * 50; };  // from the margin
    const auto Col = [](int k) { return columnX(k); };         // a form column
    std::vector<testsupport::Placed> items = pageHeading("Page 1  of  1");
    const std::vector<testsupport::Placed> rest = {
        {"Total all LG100C items  $ ", Col(78), 4300, "T11b"},
        {"Qvd 07/15", X(0), 4500, "T10"},
        // The body from T + 9.5 lines: the tax section, then the others, an item every line and a half.
        {"State Gambling Tax and Regulatory Fee", X(10), 1150, "T10b"},
        {"MN REVENUE", Col(23), 1250, "T10"},
        {"a( 8)t", Col(89), 1250, "T10"},
        {"55.00", Col(109) - 5 * 50, 1250, "T11"},
        {"All Other Lawful Purposes", X(10), 1400, "T10b"},
        {"03/02/2024", X(0), 1500, "T10"},
        {"03/02/2024", Col(6), 1500, "T10"},
        {"   101", Col(17), 1500, "T10"},
        {"PAYEE 101", Col(23), 1500, "T10"},
        {"Purpose 101", Col(50), 1500, "T10"},
        {"a( 1)", Col(89), 1500, "T10"},
        {"10.00", Col(109) - 5 * 50, 1500, "T11"},
        {"PAYEE 102", Col(23), 1650, "T10"},
        {"0.00", Col(109) - 4 * 50 - 25, 1650, "T11"},
        // The foot on F - 2 lines.
        {"Keep this for your records. Do not mail to the GCB or Minnesota Revenue.", X(0), 4100, "T10"},
        {"This page total  $", X(93), 4100, "T10"},
        {"65.00", Col(109) - 5 * 50, 4100, "T11"},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    testsupport::expectPlaced(job().pages()[0], items);
    const print::TextRun* total = job().findText("  65.00", 0);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, Col(109) + 50 - 7 * 50);
    EXPECT_EQ(total->y, 4300);
    EXPECT_EQ(total->font, (print::Font{"Times New Roman", 11, print::fsUnderline}));
    EXPECT_EQ(rowsWith(0, "No Gambling Tax"), 0);
    testsupport::expectRules(job().pages()[0], {{X(0), 550, X(115), 550},
                                                {X(0), 820, X(115), 820},
                                                {X(85), 560, X(85), 820},
                                                {X(98), 560, X(98), 820},
                                                {X(0), 1070, X(115), 1070}});
}

// A later page laid over the form: the same heading with its page number, no month's total, the items
// again from T + 9.5 lines a line and a half apart, and the page's own foot; nothing else.
TEST_F(SchedCPrint, EveryTextOfALaterPageWhereTheFormHasIt) {
    addItems(3, 19);
    print(3);
    ASSERT_EQ(job().pageCount(), 2);
    const auto X = [](int cell) { return 300 + cell * 50; };
    const auto Col = [](int k) { return columnX(k); };
    std::vector<testsupport::Placed> items = pageHeading("Page 2  of  2");
    const std::vector<testsupport::Placed> rest = {
        {"Qvd 07/15", X(0), 4500, "T10"},
        {"Keep this for your records. Do not mail to the GCB or Minnesota Revenue.", X(0), 4100, "T10"},
        {"This page total  $", X(93), 4100, "T10"},
        {"20.00", Col(109) - 5 * 50, 4100, "T11"},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    for (int n : {118, 119}) {
        const int y = n == 118 ? 1150 : 1300;
        const std::string date = "03/" + std::to_string(n - 100) + "/2024";
        const std::string number = std::to_string(n);
        items.push_back({date, X(0), y, "T10"});
        items.push_back({date, Col(6), y, "T10"});
        items.push_back({"   " + number, Col(17), y, "T10"});
        items.push_back({"PAYEE " + number, Col(23), y, "T10"});
        items.push_back({"Purpose " + number, Col(50), y, "T10"});
        items.push_back({"a( 1)", Col(89), y, "T10"});
        items.push_back({"10.00", Col(109) - 5 * 50, y, "T11"});
    }
    testsupport::expectOnlyPlaced(job().pages()[1], items);
    testsupport::expectRules(job().pages()[1], {{X(0), 550, X(115), 550},
                                                {X(0), 820, X(115), 820},
                                                {X(85), 560, X(85), 820},
                                                {X(98), 560, X(98), 820},
                                                {X(0), 1070, X(115), 1070}});
}

// On a coarse printer (300 dots an inch) the heading's steps of a few dots bring the rule under the
// column titles below T + 9.5 lines: the items then start half a line under that rule, on every page,
// and never print over it.
TEST_F(SchedCPrint, OnACoarsePrinterTheItemsStartBelowTheColumnTitles) {
    host.recordingDpi = 300;
    addItems(3, 18);
    print(3);
    ASSERT_EQ(job().pageCount(), 2);
    const int line = 50, titlesRule = 595;  // T (2 lines) + 1.5 + 2 + 1 + 1 + 1 lines + 120 dots
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page + 1);
        const auto& rules = job().pages()[page].rules;
        ASSERT_FALSE(rules.empty());
        EXPECT_EQ(std::max_element(rules.begin(), rules.end(),
                                   [](const print::Rule& a, const print::Rule& b) { return a.y1 < b.y1; })
                      ->y1,
                  titlesRule);
        const char* first = page == 0 ? "State Gambling Tax and Regulatory Fee" : "PAYEE 118";
        const print::TextRun* at = job().findText(first, page);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->y, titlesRule + line / 2);
    }
}

TEST_F(SchedCPrint, PrintDateAmendedMessageAndTheBoxesAfterwards) {
    addItems(3, 2);
    print(
        3,
        [&] {
            w->PrintDateBox->setChecked(true);
            w->AmendedBtn->setChecked(true);
            host.expectPrint(std::string());
            host.expectMessage("YOU HAVE PRINTED AN AMENDED FORM LG100C,");
        },
        false);
    EXPECT_NE(rowWith(0, "Qvd 07/15    (printed " + core::Date::today().toString() + ")"), "");
    const core::Date last = gcb::monthBefore(core::Date::today());
    EXPECT_EQ(w->MonthBox->currentIndex(), last.month() - 1);
    EXPECT_EQ(w->YearBox->value(), last.year());
    EXPECT_NE(rowWith(0, "Lakeside Lions").find("March 2024"), std::string::npos);
    EXPECT_NE(rowWith(0, "Lakeside Lions").find("12345"), std::string::npos);
}

// Printing from the list leaves the items on their first one, and the list stands where Edit acts: after a
// print from the list, on which the person had picked the third item, the list shows its first item again,
// the one "&Edit Record" opens.
// Until a review has run in this run of the program the month's items print in date order; after
// one, in check-number order, also once the window was closed and opened again and another report
// (the star rating's or the LG100 summary's sums of the purposes) has read the items in date order.
TEST_F(SchedCPrint, ItemsPrintByDateUntilAReviewPutsThemInCheckNumberOrder) {
    addItem(day(3, 2), 7702, "10.00", "a( 1)");
    addItem(day(3, 5), 7701, "10.00", "a( 1)");
    const auto printedFirst = [&] {
        const print::TextRun* a = job().findText("7701", 0);
        const print::TextRun* b = job().findText("7702", 0);
        if (!a || !b) return std::string("<not printed>");
        return std::string(a->y < b->y ? "7701" : "7702");
    };
    print(3);
    EXPECT_EQ(printedFirst(), "7702");
    host.expectModal("TSchedCFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(2);
        w->YearBox->setValue(year);
        w->BeginBtnClick();
        EXPECT_TRUE(w->listShown());
        w->ExitBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->ReviewCurrentitems1Click();
    host.verifyAllConsumed();
    print(3);
    EXPECT_EQ(printedFirst(), "7701");
    gcb::purposeGroupSums(*dm, day(3, 1), day(4, 1));
    dm->Report_C.close();
    print(3);
    EXPECT_EQ(printedFirst(), "7701");
}

TEST_F(SchedCPrint, AfterThePrintTheListShowsTheItemThatEditOpens) {
    addItems(3, 3);
    host.expectModal("TSchedCFrm", [&](ui::Form&) {
        w->MonthBox->setCurrentIndex(2);
        w->YearBox->setValue(2024);
        w->BeginBtnClick();
        EXPECT_TRUE(w->listShown());
        w->RptGrid->setCurrentIndex(w->RptGrid->model()->index(2, 0));
        host.expectPrint(std::string());
        host.expectMessage(kComplete);
        w->PrintBtnClick();
        EXPECT_EQ(w->RptGrid->currentIndex().row(), 0);
        host.expectModal("TEditRptCFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.EditRptCFrm->ChkNum->text().toStdString(), "101");
            return static_cast<int>(ui::mrCancel);
        });
        w->EditBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->ReviewCurrentitems1Click();
    host.verifyAllConsumed();
}

// An organization without a name: the heading's licence and month boxes stay blank to be filled in.
TEST_F(SchedCPrint, WithoutAnOrganizationNameTheLicenceAndMonthStayBlank) {
    dm->SiteInfo.open();
    dm->SiteInfo.first();
    {
        data::RecordEdit edit(dm->SiteInfo, data::RecordEdit::Edit);
        data::SITEINFO::NAME.set(dm->SiteInfo, "");
        edit.post();
    }
    dm->SiteInfo.close();
    addItems(3, 1);
    print(3);
    EXPECT_EQ(job().findText("12345", 0), nullptr);
    EXPECT_EQ(job().findText("March 2024", 0), nullptr);
    EXPECT_NE(job().findText("License Number", 0), nullptr);
    EXPECT_NE(job().findText("PAYEE 101", 0), nullptr);
}

TEST_F(SchedCPrint, AnEmptyMonthPrintsOnlyWhenConfirmed) {
    print(
        5,
        [&] { host.expectMessage("THERE ARE NO LG100C '(SC)' OR '(TX)' ITEMS READY TO PRINT.", ui::Answer::Cancel); },
        false);
    EXPECT_TRUE(host.jobs.empty());
    print(5, [&] {
        host.expectMessage("THERE ARE NO LG100C '(SC)' OR '(TX)' ITEMS READY TO PRINT.");
        host.expectPrint(std::string());
    });
    ASSERT_EQ(job().pageCount(), 1);
    EXPECT_NE(rowWith(0, "NONE THIS MONTH"), "");
    EXPECT_NE(rowWith(0, "No Gambling Tax paid this month."), "");
    EXPECT_NE(rowWith(0, "Total all LG100C items  $ ____________"), "");
    // A cancelled print dialog: nothing printed, nothing told.
    addItems(6, 1);
    print(6, [&] { host.expectPrint(std::nullopt); }, false);
    EXPECT_EQ(host.jobs.size(), 1u);
}

// An empty month laid over the form: "NONE THIS MONTH" in the middle of the page, the tax section's
// sentence of the month's time (the sentence changed with July 2015), the total's line left to be
// filled in, and a page total of zero.
TEST_F(SchedCPrint, AnEmptyMonthLaidOverTheForm) {
    struct Case {
        int year, month;
        const char* noTax;
    } cases[] = {{2015, 6, "No Gambling Tax to be reported this month"}, {2015, 7, "No Gambling Tax paid this month."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noTax);
        year = c.year;
        print(c.month, [&] {
            host.expectMessage("THERE ARE NO LG100C '(SC)' OR '(TX)' ITEMS READY TO PRINT.");
            host.expectPrint(std::string());
        });
        ASSERT_EQ(job().pageCount(), 1);
        const auto X = [](int cell) { return 300 + cell * 50; };
        testsupport::expectPlaced(job().pages()[0],
                                  {
                                      {"NONE THIS MONTH", X(44), 2200, "T14"},
                                      {"State Gambling Tax and Regulatory Fee", X(10), 1150, "T10b"},
                                      {c.noTax, X(10), 1250, "T10"},
                                      {"All Other Lawful Purposes", X(10), 1400, "T10b"},
                                      {"Total all LG100C items  $ ____________", columnX(78), 4300, "T11b"},
                                      {"This page total  $", X(93), 4100, "T10"},
                                      {"0.00", columnX(109) - 4 * 50 - 25, 4100, "T11"},
                                  });
        EXPECT_EQ(job().findText("  0.00", 0), nullptr);  // no month's total beside the blank line
    }
}

// One landscape copy, whatever number of copies the print dialog held.
TEST_F(SchedCPrint, OneLandscapeCopyWhateverTheDialogSaid) {
    addItems(3, 2);
    print(3, [&] { host.expectPrint(std::string(), 3); });
    EXPECT_EQ(job().copies(), 1);
    EXPECT_EQ(job().orientation(), print::Orientation::Landscape);
}

TEST_F(SchedCPrint, ToAPdfFileReadBack) {
    addItems(3, 3);
    addItem(day(3, 28), 900, "55.00", "a( 8)t", [](data::Report_CRecord& r) { r.PAY_TO = "MN REVENUE"; });
    host.realPdf = true;
    const std::string pdf = folder + "/lg100c.pdf";
    print(3, [&] { host.expectPrint(pdf); });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"MINNESOTA GAMBLING CONTROL BOARD", "LG100C", "Lawful Purpose Expenditures",
                             "State Gambling Tax and Regulatory Fee", "MN REVENUE", "PAYEE 101", "85.00"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "'").find("792 x 612"), std::string::npos);  // landscape
}

}  // namespace
