// The star rating worksheet: the purpose groups, the year-to-date rules, the launcher's year, the
// saved rows and the month fetched from the saved Form G1 record and the LG100C items.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <sstream>

#include "reportframe/ReportPageFrame.h"
#include "platform_print/RunCommand.h"

#include "data/Records.h"
#include "gcb/PurposeCodes.h"
#include "support/ButtonKeys.h"
#include "worksheets/WorksheetFixture.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/GCBrate2Frm.h"
#include "worksheets/StarRating.h"
#include "worksheets/WorksheetCells.h"

using core::Amount;
using core::Date;
using gcb::LawfulPurposeGroup;

namespace {

Amount usd(const char* text) { return *Amount::fromTyped(text); }

TEST(LawfulPurposeGroups, TheCodeAsStoredDecidesTheGroup) {
    const struct {
        const char* code;
        LawfulPurposeGroup group;
    } cases[] = {{"a( 8)t", LawfulPurposeGroup::TaxesAndFees}, {"a(18)", LawfulPurposeGroup::TaxesAndFees},
                 {"a( 8)", LawfulPurposeGroup::TaxesAndFees},  {"a(10)r", LawfulPurposeGroup::Charitable},
                 {"a(7F)", LawfulPurposeGroup::Charitable},    {"a( 1)", LawfulPurposeGroup::Charitable},
                 {"a(19)", LawfulPurposeGroup::Charitable},    {"a( 9)", LawfulPurposeGroup::Other},
                 {"a(26)", LawfulPurposeGroup::Other},         {"a(20)", LawfulPurposeGroup::Other},
                 {"", LawfulPurposeGroup::Incomplete},         {"    ", LawfulPurposeGroup::Incomplete},
                 {"a( 0)", LawfulPurposeGroup::Incomplete},    {"A( 8)T", LawfulPurposeGroup::None},
                 {"a(8)", LawfulPurposeGroup::None},           {"a(99)", LawfulPurposeGroup::None},
                 {"a( 8)x", LawfulPurposeGroup::None}};
    for (const auto& c : cases) EXPECT_EQ(gcb::lawfulPurposeGroup(c.code), c.group) << "'" << c.code << "'";
}

TEST(StarRatingRules, YearToDateColumnsAndThePercentage) {
    std::array<worksheets::StarRatingEntry, 12> m{};
    // July and August without gross profit or spending, September with gross profit, October the
    // first spending.
    m[2] = {usd("1000"), {}, {}, {}};
    m[3] = {usd("3000"), usd("100"), usd("250"), usd("50")};
    m[4] = {usd("-500"), {}, usd("25"), {}};
    auto l = worksheets::starRatingChain(m);
    EXPECT_FALSE(l[0].hasH);
    EXPECT_EQ(l[0].G, Amount());
    EXPECT_EQ(l[2].C, usd("1000"));
    EXPECT_TRUE(l[2].hasH);
    EXPECT_EQ(l[2].H, Amount());
    EXPECT_EQ(l[3].F, usd("400"));
    EXPECT_EQ(l[3].C, usd("4000"));
    EXPECT_EQ(l[3].G, usd("400"));
    EXPECT_EQ(l[3].H, usd("10"));
    EXPECT_EQ(l[4].C, usd("3500"));
    EXPECT_EQ(l[4].G, usd("425"));
    EXPECT_EQ(l[4].H, usd("12.14"));  // 425 / 3500 x 100 = 12.1429, as its cell shows it
    // The months after the last filled one repeat its C, G and H.
    EXPECT_EQ(l[11].C, usd("3500"));
    EXPECT_EQ(l[11].G, usd("425"));
    EXPECT_EQ(l[11].H, usd("12.14"));

    // A month with no gross profit to date and no spending starts G again from 0.
    std::array<worksheets::StarRatingEntry, 12> z{};
    z[0] = {usd("100"), usd("30"), {}, {}};
    z[1] = {usd("-100"), {}, {}, {}};
    z[2] = {{}, usd("5"), {}, {}};
    l = worksheets::starRatingChain(z);
    EXPECT_EQ(l[0].G, usd("30"));
    EXPECT_EQ(l[1].C, Amount());
    EXPECT_EQ(l[1].G, Amount());
    EXPECT_FALSE(l[1].hasH);
    EXPECT_EQ(l[2].G, usd("5"));
}

// H is G / C x 100 kept to the nearest ten-thousandth, an exact half away from zero; the cell shows two
// decimals of what is kept, so 12.34495 is kept as 12.3450 and shown as 12.35.
TEST(StarRatingRules, ThePercentageIsKeptToFourDecimals) {
    const struct {
        const char *g, *c, *h, *shown;
    } cases[] = {
        {"425", "3500", "12.1429", "12.14"},       // 12.142857: up
        {"1", "3", "33.3333", "33.33"},            // 33.333333: down
        {"1", "128", "0.7813", "0.78"},            // 0.78125: an exact half, up
        {"-1", "128", "-0.7813", "-0.78"},         // spending credited back: the half away from zero
        {"1", "-128", "-0.7813", "-0.78"},         // a loss to date
        {"1", "-3", "-33.3333", "-33.33"},         // a loss to date, less than half: down
        {"-1", "3", "-33.3333", "-33.33"},
        {"2468.99", "20000", "12.3450", "12.35"},  // 12.34495: shown as 12.35, not 12.34
        {"-2468.99", "20000", "-12.3450", "-12.35"},
        {"300", "5000", "6", "6.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worksheets::lpePercent(usd(c.g), usd(c.c)), usd(c.h)) << c.g << " / " << c.c;
        // The worksheet's H is the number its cell shows.
        std::array<worksheets::StarRatingEntry, 12> m{};
        m[0] = {usd(c.c), usd(c.g), {}, {}};
        const worksheets::StarRatingLine l = worksheets::starRatingChain(m)[0];
        EXPECT_EQ(l.H, usd(c.shown)) << c.g << " / " << c.c;
        EXPECT_EQ(worksheets::cellText(l.H), c.shown) << c.g << " / " << c.c;
    }
    // No gross profit to date: no percentage, 0.
    EXPECT_EQ(worksheets::lpePercent(usd("5"), Amount()), Amount());
}

TEST(StarRatingRules, TheYearProposedAndTyped) {
    EXPECT_EQ(worksheets::starRatingDefaultYear(Date::fromYmd(2016, 5, 31)), 2015);
    EXPECT_EQ(worksheets::starRatingDefaultYear(Date::fromYmd(2016, 6, 1)), 2016);
    EXPECT_EQ(worksheets::starRatingYear("15"), 2015);
    EXPECT_EQ(worksheets::starRatingYear("0"), 2000);  // a number: the launcher answers "ONLY 2015 AND LATER"
    EXPECT_EQ(worksheets::starRatingYear(" 2016 "), 2016);
    EXPECT_EQ(worksheets::starRatingYear("2100"), 2100);
    EXPECT_EQ(worksheets::starRatingYear("2101"), std::nullopt);
    EXPECT_EQ(worksheets::starRatingYear("02016"), std::nullopt);  // five characters, though the number is a year
    EXPECT_EQ(worksheets::starRatingYear("2x16"), std::nullopt);
    EXPECT_EQ(worksheets::starRatingYear("-15"), std::nullopt);
    EXPECT_EQ(worksheets::starRatingYear(""), std::nullopt);
}

class StarRatingWindows : public worksheettest::WorksheetFixture {
protected:
    // The launcher from its menu command on `today`, with `drive` inside it.
    void launcher(Date today, const std::function<void(TGCBRatingFrm&)>& drive) {
        reg.GCBRatingFrm->clock = [today] { return today; };
        host.expectModal("TGCBRatingFrm", [&](ui::Form&) {
            drive(*reg.GCBRatingFrm);
            return static_cast<int>(ui::mrCancel);
        });
        main->GCBRatingClick();
        host.verifyAllConsumed();
    }
    // The worksheet of the fiscal year from July of `year`, with `drive` inside it.
    void worksheet(const char* year, const std::function<void(TGCBrate2Frm&)>& drive) {
        launcher(Date::fromYmd(2024, 9, 1), [&](TGCBRatingFrm& l) {
            l.Year->setText(year);
            host.expectModal("TGCBrate2Frm", [&](ui::Form& f) {
                drive(*reg.GCBrate2Frm);
                // Amounts left typed and not saved are given up as the script's end closes the worksheet.
                if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                    host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
                return static_cast<int>(ui::mrCancel);
            });
            l.BeginBtnClick();
        });
    }
    static bool type(TGCBrate2Frm& w, char column, int n, const std::string& text) {
        QLineEdit* cell = (column == 'A' ? w.A : column == 'D' ? w.D : column == 'E' ? w.E : w.B)[n - 1];
        w.CellEnter(cell, n);
        cell->setText(QString::fromStdString(text));
        return column == 'A' ? w.AExit(n) : column == 'D' ? w.DExit(n) : column == 'E' ? w.EExit(n) : w.BExit(n);
    }
    static std::string row(const TGCBrate2Frm& w, int n) {
        std::string s;
        for (const auto* col : {&w.M, &w.A, &w.C, &w.D, &w.E, &w.B, &w.F, &w.G, &w.H})
            s += (s.empty() ? "" : " ") + (*col)[n - 1]->text().toStdString();
        return s;
    }
    void addSaved(Date monthEnd, const char* m10c, const char* m47) {
        data::SpreaderRecord r;
        r.CHAR_LIC = "12345";
        r.MONTH = monthEnd;
        r.M10C = usd(m10c);
        r.M34 = usd(m10c);
        r.M47 = usd(m47);
        dm->Spreader.open();
        data::appendRecord(dm->Spreader, r);
        dm->Spreader.close();
    }
    void addItem(Date date, const char* amount, const std::string& code) {
        data::Report_CRecord r;
        r.CHAR_LIC = "12345";
        r.SITE = "000";
        r.CHK_DATE = date;
        r.CHK_AMT = usd(amount);
        r.STATE_CODE = code;
        r.PAY_TO = "PAYEE";
        dm->Report_C.open();
        data::appendRecord(dm->Report_C, r);
        dm->Report_C.close();
    }
    void addRow(Date monthEnd, const char* a, const std::string& kind = "R") {
        WorksheetFixture::addRow(kind, "000", monthEnd, [&](data::FandWorkRecord& r) {
            r.F01 = usd(a);
            r.F02 = usd(a);
            r.F10 = usd("12.3456");
        });
    }
};

TEST_F(StarRatingWindows, TheLauncherProposesAndChecksTheYear) {
    launcher(Date::fromYmd(2016, 5, 31), [&](TGCBRatingFrm& l) {
        EXPECT_EQ(l.caption(), "  GCB RATING WORKSHEET (LG1012) ...");
        EXPECT_EQ(l.Year->text().toStdString(), "2015");
    });
    launcher(Date::fromYmd(2016, 6, 1), [&](TGCBRatingFrm& l) {
        EXPECT_EQ(l.Year->text().toStdString(), "2016");
        // Only a number below 100 is read as 2000 and more: "100" is the year 100.
        for (const char* refused : {"2014", "14", "100"}) {
            l.Year->setText(refused);
            host.expectMessage(worksheets::kOnly2015On);
            l.BeginBtnClick();
            EXPECT_EQ(l.Year->text().toStdString(), "2015");
            EXPECT_EQ(l.modalResult(), ui::mrNone);  // the launcher stays
        }
        l.Year->setText("20x5");
        host.expectMessage(kStarYearNotANumber);
        EXPECT_FALSE(l.YearExit());
        EXPECT_EQ(l.Year->text().toStdString(), "2015");
        l.UpDownClick(1);
        EXPECT_EQ(l.Year->text().toStdString(), "2016");
        l.Year->setText("15");
        host.expectModal("TGCBrate2Frm", [&](ui::Form&) {
            TGCBrate2Frm& w = *reg.GCBrate2Frm;
            EXPECT_EQ(w.caption(), "  GCB: STAR RATING WORKSHEET");
            EXPECT_EQ(w.M[0]->text().toStdString(), "07/2015");
            EXPECT_EQ(w.M[11]->text().toStdString(), "06/2016");
            EXPECT_EQ(w.monthEnd(8), Date::fromYmd(2016, 2, 29));
            return static_cast<int>(ui::mrCancel);
        });
        l.BeginBtnClick();
        EXPECT_EQ(l.mYear, 2015);
        EXPECT_EQ(l.Year->text().toStdString(), "2015");
        EXPECT_EQ(l.modalResult(), ui::mrCancel);  // the worksheet closed, the launcher closes
    });
}

// The year box takes four characters. The arrows step it between 2000 and 2100, and from an empty box
// start at the year proposed; "+" and "-" in the box step it as they do. The arrows take no focus:
// Tab goes from the year to "&Begin". Leaving the box without a number tells so and puts back the
// last year it held, the one an arrow gave included, unless the person goes to "&Cancel"; "&Begin"
// on such a box opens nothing. Enter and "+" on the buttons move on without pressing them.
TEST_F(StarRatingWindows, TheLaunchersYearBoxItsArrowsAndItsKeys) {
    launcher(Date::fromYmd(2016, 6, 1), [&](TGCBRatingFrm& l) {
        EXPECT_EQ(l.focusWidget(), l.CancelBtn);
        l.Year->clear();
        QTest::keyClicks(l.Year, "20167");
        EXPECT_EQ(l.Year->text().toStdString(), "2016");

        const struct {
            const char* before;
            QToolButton* arrow;
            const char* after;
        } steps[] = {{"2001", l.YearDn, "2000"}, {"2000", l.YearDn, "2000"}, {"2099", l.YearUp, "2100"},
                     {"2100", l.YearUp, "2100"}, {"", l.YearUp, "2017"},     {"", l.YearDn, "2015"}};
        for (const auto& s : steps) {
            l.Year->setText(s.before);
            s.arrow->click();
            EXPECT_EQ(l.Year->text().toStdString(), s.after) << "'" << s.before << "'";
        }
        l.Year->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l.Year, Qt::Key_Plus);
        EXPECT_EQ(l.Year->text().toStdString(), "2016");
        QTest::keyClick(l.Year, Qt::Key_Minus);
        QTest::keyClick(l.Year, Qt::Key_Minus);
        EXPECT_EQ(l.Year->text().toStdString(), "2014");
        EXPECT_EQ(l.focusWidget(), l.Year);

        // The year an arrow gave is the one put back.
        l.YearUp->click();
        EXPECT_EQ(l.Year->text().toStdString(), "2015");
        EXPECT_EQ(l.YearUp->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(l.YearDn->focusPolicy(), Qt::NoFocus);
        l.Year->setText("2o16");
        host.expectMessage(kStarYearNotANumber);
        QTest::keyClick(l.Year, Qt::Key_Tab);
        EXPECT_EQ(l.Year->text().toStdString(), "2015");
        EXPECT_EQ(l.focusWidget(), l.Year);
        host.verifyAllConsumed();
        QTest::keyClick(l.Year, Qt::Key_Tab);
        EXPECT_EQ(l.focusWidget(), l.BeginBtn);
        // A year typed and left is the one put back.
        l.Year->setFocus(Qt::TabFocusReason);
        l.Year->setText("2019");
        QTest::keyClick(l.Year, Qt::Key_Tab);
        l.Year->setFocus(Qt::TabFocusReason);
        l.Year->setText("2o16");
        host.expectMessage(kStarYearNotANumber);
        QTest::keyClick(l.Year, Qt::Key_Tab);
        EXPECT_EQ(l.Year->text().toStdString(), "2019");
        host.verifyAllConsumed();

        // To "&Cancel": nothing told.
        l.Year->setFocus(Qt::TabFocusReason);
        l.Year->setText("2o16");
        l.CancelBtn->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(host.messages().size(), 2u);

        host.expectMessage(kStarYearNotANumber);
        l.BeginBtn->click();
        EXPECT_EQ(l.Year->text().toStdString(), "2019");
        EXPECT_EQ(l.modalResult(), ui::mrNone);  // no worksheet was opened

        test::expectButtonKeysMoveOn(l, {l.BeginBtn, l.CancelBtn});
        l.CancelBtn->click();
        EXPECT_EQ(l.modalResult(), ui::mrCancel);
    });
}

TEST_F(StarRatingWindows, AnEmptyYearShowsZerosAndSavesNothing) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        EXPECT_EQ(row(w, 1), "07/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
        EXPECT_EQ(row(w, 12), "06/2024 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
        EXPECT_EQ(w.SaveBtn->text().toStdString(), "Save");
        EXPECT_EQ(w.A[0]->toolTip().toStdString(), "Double Click Month/Year");
        w.SaveBtnClick();
        EXPECT_EQ(w.SaveBtn->text().toStdString(), "Saved");
    });
    EXPECT_TRUE(rows().empty());
}

TEST_F(StarRatingWindows, EditingWorksTheYearAgain) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        type(w, 'A', 1, "0");
        type(w, 'A', 3, "1000");
        type(w, 'A', 4, "3000");
        // Spending from October on: every month from October has its percentage.
        type(w, 'D', 4, "100");
        EXPECT_EQ(row(w, 4), "10/2023 3000.00 4000.00 100.00 0.00 0.00 100.00 100.00 2.50");
        type(w, 'E', 4, "250");
        type(w, 'B', 4, "50");
        EXPECT_EQ(row(w, 1), "07/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
        EXPECT_EQ(row(w, 3), "09/2023 1000.00 1000.00 0.00 0.00 0.00 0.00 0.00 0.00");
        EXPECT_EQ(row(w, 4), "10/2023 3000.00 4000.00 100.00 250.00 50.00 400.00 400.00 10.00");
        EXPECT_EQ(row(w, 12), "06/2024 0.00 4000.00 0.00 0.00 0.00 0.00 400.00 10.00");
        // D changed and B not passed: F follows at once.
        type(w, 'D', 4, "200");
        EXPECT_EQ(row(w, 4), "10/2023 3000.00 4000.00 200.00 250.00 50.00 500.00 500.00 12.50");
        host.expectMessage("\"1o0\" IS NOT AN AMOUNT.");
        EXPECT_FALSE(type(w, 'E', 5, "1o0"));
        EXPECT_EQ(w.E[4]->text().toStdString(), "0.00");
        EXPECT_TRUE(w.saveMark(1));
        EXPECT_TRUE(w.saveMark(5));
        EXPECT_FALSE(w.saveMark(6));
    });
}

// A figure typed while its check did not run (the person went to Cancel and stayed), then the cell
// entered again and left: the figure is taken, not mistaken for the text the cell was shown with.
TEST_F(StarRatingWindows, AFigureTypedBeforeTheCellIsEnteredAgainIsTaken) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        w.A[2]->setText("1000");
        w.CellEnter(w.A[2], 3);
        EXPECT_TRUE(w.AExit(3));
        EXPECT_EQ(w.lines()[2].A, usd("1000"));
        EXPECT_EQ(w.lines()[11].C, usd("1000"));
    });
}

TEST_F(StarRatingWindows, SavedMonthsAreShownAsSavedAndSaveEditsThem) {
    addRow(Date::fromYmd(2023, 7, 31), "100");
    addRow(Date::fromYmd(2023, 8, 31), "200");
    addRow(Date::fromYmd(2023, 10, 31), "400");
    addRow(Date::fromYmd(2023, 6, 30), "999");      // the year before
    addRow(Date::fromYmd(2023, 9, 30), "7", "F");  // another kind
    worksheet("2023", [&](TGCBrate2Frm& w) {
        EXPECT_EQ(row(w, 1), "07/2023 100.00 100.00 0.00 0.00 0.00 0.00 0.00 12.35");
        EXPECT_EQ(row(w, 2), "08/2023 200.00 200.00 0.00 0.00 0.00 0.00 0.00 12.35");
        EXPECT_EQ(row(w, 3), "09/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
        EXPECT_EQ(row(w, 4), "10/2023 400.00 400.00 0.00 0.00 0.00 0.00 0.00 12.35");
        EXPECT_TRUE(w.saveMark(4));
        EXPECT_FALSE(w.saveMark(3));
        w.SaveBtnClick();
        w.SaveBtnClick();
    });
    auto all = rows();
    ASSERT_EQ(all.size(), 5u);  // nothing added
    EXPECT_EQ(all[0].F10, usd("12.3456"));
    EXPECT_EQ(all[3].F01, usd("999"));
    EXPECT_EQ(all[4].F01, usd("7"));

    // No July, later months saved: those are shown.
    worksheet("2023", [&](TGCBrate2Frm& w) {
        type(w, 'A', 2, "250");
        w.SaveBtnClick();
    });
    all = rows();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[1].F01, usd("250"));
    EXPECT_EQ(all[1].F02, usd("350"));  // the year worked again from July's 100
    EXPECT_EQ(all[2].F02, usd("750"));
}

// A year never saved: Save appends one row per month typed in, July included, each with the
// organization's licence, kind "R", site "000" and its month end; opened again, every cell of a saved
// month shows what was saved.
TEST_F(StarRatingWindows, SaveAppendsTheMonthsTypedAndTheyComeBackWhole) {
    main->mOrgLic = "12345";
    worksheet("2023", [&](TGCBrate2Frm& w) {
        type(w, 'A', 1, "100");
        type(w, 'D', 1, "10");
        type(w, 'E', 1, "20");
        type(w, 'B', 1, "30");
        type(w, 'A', 3, "1000");
        w.SaveBtnClick();
    });
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    const struct {
        Date monthEnd;
        const char *a, *c, *f, *g;
    } expected[] = {{Date::fromYmd(2023, 7, 31), "100", "100", "60", "60"},
                    {Date::fromYmd(2023, 9, 30), "1000", "1100", "0", "60"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].CHAR_LIC, "12345");
        EXPECT_EQ(all[i].FORW, "R");
        EXPECT_EQ(all[i].SITE, "000");
        EXPECT_EQ(all[i].MONTHEND, expected[i].monthEnd);
        EXPECT_EQ(all[i].F01, usd(expected[i].a));
        EXPECT_EQ(all[i].F02, usd(expected[i].c));
        EXPECT_EQ(all[i].F08, usd(expected[i].f));
        EXPECT_EQ(all[i].F09, usd(expected[i].g));
    }
    // H as its cell reads: 60 / 1100 x 100 = 5.4545 shows 5.45, and 5.45 is stored.
    EXPECT_EQ(all[0].F10, usd("60"));
    EXPECT_EQ(all[1].F10, usd("5.45"));
    worksheet("2023", [&](TGCBrate2Frm& w) {
        EXPECT_EQ(row(w, 1), "07/2023 100.00 100.00 10.00 20.00 30.00 60.00 60.00 60.00");
        EXPECT_EQ(row(w, 3), "09/2023 1000.00 1100.00 0.00 0.00 0.00 0.00 60.00 5.45");
    });
}

TEST_F(StarRatingWindows, AFetchGroupsTheMonthsItemsAndChecksThem) {
    const Date oct = Date::fromYmd(2023, 10, 31);
    addSaved(oct, "5000", "1000");
    addItem(Date::fromYmd(2023, 10, 1), "100", "a( 8)t");
    addItem(Date::fromYmd(2023, 10, 5), "50", "a(18)");
    addItem(Date::fromYmd(2023, 10, 6), "200", "a(10)r");
    addItem(Date::fromYmd(2023, 10, 7), "300", "a(7F)");
    addItem(Date::fromYmd(2023, 10, 8), "150", "a( 9)");
    addItem(Date::fromYmd(2023, 10, 31), "200", "a(26)");  // the last day counts
    addItem(Date::fromYmd(2023, 11, 1), "999", "a(26)");   // the next first day does not
    addItem(Date::fromYmd(2023, 9, 30), "999", "a(26)");
    worksheet("2023", [&](TGCBrate2Frm& w) {
        w.MDblClick(4);  // groups summing to M47: no message
        EXPECT_EQ(row(w, 4), "10/2023 5000.00 5000.00 150.00 500.00 350.00 1000.00 1000.00 20.00");
        EXPECT_TRUE(w.saveMark(4));
        EXPECT_EQ(w.SaveBtn->text().toStdString(), "Save");
        w.SaveBtnClick();
    });
    auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].FORW, "R");
    EXPECT_EQ(all[0].SITE, "000");
    EXPECT_EQ(all[0].MONTHEND, oct);
    EXPECT_EQ(all[0].F04, usd("150"));
    EXPECT_EQ(all[0].F06, usd("500"));
    EXPECT_EQ(all[0].F06A, usd("350"));
    EXPECT_EQ(all[0].F08, usd("1000"));
    EXPECT_EQ(all[0].F09, usd("1000"));
    EXPECT_EQ(all[0].F10, usd("20"));

    // An item not coded yet counts in no group and is told; the total still matches.
    addItem(Date::fromYmd(2023, 10, 9), "40", "");
    worksheet("2023", [&](TGCBrate2Frm& w) {
        host.expectMessage(worksheets::kIncompleteCodes);
        w.MDblClick(4);
        EXPECT_EQ(row(w, 4), "10/2023 5000.00 5000.00 150.00 500.00 350.00 1000.00 1000.00 20.00");
        // No saved Form G1 for November: only that is told, the month stays as it was.
        host.expectMessage("NO FORM-G1 FOUND FOR 11/2023");
        w.MDblClick(5);
        EXPECT_EQ(row(w, 5), "11/2023 0.00 5000.00 0.00 0.00 0.00 0.00 1000.00 20.00");
        EXPECT_FALSE(w.saveMark(5));
        w.SaveBtnClick();
    });
    EXPECT_EQ(rows().size(), 1u);

    // A code in capitals counts in no group: the total differs, and only that is told.
    addSaved(Date::fromYmd(2023, 12, 31), "800", "10");
    addItem(Date::fromYmd(2023, 12, 9), "10", "A( 8)T");
    worksheet("2023", [&](TGCBrate2Frm& w) {
        host.expectMessage(worksheets::kLg100cDiffers);
        w.MDblClick(6);
        EXPECT_EQ(row(w, 6), "12/2023 800.00 5800.00 0.00 0.00 0.00 0.00 1000.00 17.24");
    });
    // Closed without Save: only the saved rows come back.
    worksheet("2023", [&](TGCBrate2Frm& w) {
        EXPECT_EQ(row(w, 6), "12/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
    });
}

// A month without a saved Form G1 reads no LG100C item: only that is told, even when the items table
// cannot be opened.
TEST_F(StarRatingWindows, AMonthWithoutAFormG1ReadsNoItem) {
    addSaved(Date::fromYmd(2023, 10, 31), "5000", "1000");
    ASSERT_TRUE(std::filesystem::remove(dm->Report_C.filePath()));
    worksheet("2023", [&](TGCBrate2Frm& w) {
        host.expectMessage("NO FORM-G1 FOUND FOR 11/2023");
        w.MDblClick(5);
        EXPECT_EQ(row(w, 5), "11/2023 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0");
        EXPECT_FALSE(w.saveMark(5));
    });
}

// The printed star rating worksheet, from the cells as they stand.
class StarRatingPrint : public StarRatingWindows {
protected:
    print::RecordingPrinter& job() { return *host.jobs.back(); }
    // The page's grid counted from the left margin of six cells.
    std::string rowWith(const std::string& part) {
        print::GridOptions grid;
        grid.originX = 6 * 50;
        return worksheettest::gridRowWith(job(), grid, part);
    }
    void print(TGCBrate2Frm& w) {
        host.expectPrint(std::string());
        host.expectMessage(app::kPrintComplete);
        w.PrintBtnClick();
    }
};

TEST_F(StarRatingPrint, TheMonthsMarkedFromJulyAndTheirTotals) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        for (int n = 1; n <= 5; ++n) {
            type(w, 'A', n, std::to_string(1000 * n));
            type(w, 'D', n, std::to_string(10 * n));
            type(w, 'E', n, "20");
            type(w, 'B', n, n == 2 ? "-30" : "5");
        }
        type(w, 'A', 7, "500");  // marked, but after a month without its mark
        type(w, 'D', 7, "999");
        print(w);
    });
    ASSERT_EQ(job().pageCount(), 1);
    EXPECT_EQ(job().orientation(), print::Orientation::Landscape);
    EXPECT_NE(rowWith("STAR RATING WORKSHEET"), "");
    const std::string org = rowWith("Lakeside Lions");
    EXPECT_EQ(org.find("2023"), 53u);
    EXPECT_EQ(org.find("12345"), 104u);
    for (const char* month : {"07/2023", "08/2023", "09/2023", "10/2023", "11/2023"})
        EXPECT_NE(rowWith(month), "") << month;
    for (const char* month : {"12/2023", "01/2024"}) EXPECT_EQ(rowWith(month), "") << month;
    const std::string july = rowWith("07/2023");
    EXPECT_EQ(july.find("07/2023"), 1u);
    for (auto [edge, text] : std::vector<std::pair<int, std::string>>{{21, "1000.00"}, {34, "1000.00"}, {49, "10.00"},
                                                                       {64, "20.00"}, {76, "5.00"}, {88, "35.00"},
                                                                       {104, "35.00"}, {113, "3.50%"}})
        EXPECT_TRUE(worksheettest::endsAt(july, edge, text)) << edge << " in " << july;
    // The year-to-date columns and their heads print bold; the others not.
    int boldAmounts = 0;
    for (const print::TextRun& r : job().pages()[0].texts) {
        if (r.text == "1000.00" && r.font.bold()) ++boldAmounts;
        if (r.text == "Lawful Purpose" || r.text == " Year-to-Date") {
            EXPECT_TRUE(r.font.bold()) << r.text;
        }
        if (r.text == "Total LG100C" || r.text == " Gross Profit This") {
            EXPECT_FALSE(r.font.bold()) << r.text;
        }
    }
    EXPECT_EQ(boldAmounts, 1);  // July's C; its A is not bold
    // The totals of the printed lines; negative in parentheses.
    const std::string totals = rowWith("Year-to-Date Totals");
    for (auto [edge, text] : std::vector<std::pair<int, std::string>>{
             {49, "150.00"}, {64, "100.00"}, {76, "(10.00)"}, {88, "240.00"}})
        EXPECT_TRUE(worksheettest::endsAt(totals, edge, text)) << edge << " in " << totals;
    EXPECT_NE(rowWith("Report to Members."), "");
    EXPECT_TRUE(rows().empty());  // printing saves nothing
}

// The organization's name comes from its own site record, whatever filter another window left on the
// sites (here the active sites only, which the organization's record is not).
TEST_F(StarRatingPrint, TheOrganizationIsNamedWhateverFilterIsLeftOnTheSites) {
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    worksheet("2023", [&](TGCBrate2Frm& w) {
        type(w, 'A', 1, "100");
        print(w);
    });
    EXPECT_EQ(rowWith("Lakeside Lions").find("2023"), 53u);
    EXPECT_EQ(rowWith("Corner Bar"), "");
}

TEST_F(StarRatingPrint, NoJulyMarkPrintsNoMonthAndZeroTotals) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        type(w, 'A', 2, "100");
        print(w);
        host.expectPrint(std::nullopt);  // cancelled: nothing printed, nothing told
        w.PrintBtnClick();
    });
    EXPECT_EQ(host.jobs.size(), 1u);
    EXPECT_EQ(rowWith("08/2023"), "");
    const std::string totals = rowWith("Year-to-Date Totals");
    for (int edge : {49, 64, 76, 88}) EXPECT_TRUE(worksheettest::endsAt(totals, edge, "0.00")) << totals;
}

TEST_F(StarRatingPrint, ADownwardOffsetKeepsJuneClearOfTheTotals) {
    setSettings([](data::SettingsRecord& r) { r.PRT_UPDN = 12; });
    worksheet("2023", [&](TGCBrate2Frm& w) {
        for (int n = 1; n <= 12; ++n) type(w, 'A', n, "100");
        print(w);
    });
    const print::TextRun* june = job().findText("06/2024");
    const print::TextRun* rule = job().findText("__________");
    const print::TextRun* totals = job().findText("Year-to-Date Totals");
    ASSERT_NE(june, nullptr);
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(totals, nullptr);
    // As without an offset: the rule under June's line, the totals more than a line below it.
    EXPECT_EQ(rule->y - june->y, 80);
    EXPECT_GT(totals->y - june->y, 100);
    EXPECT_EQ(job().findText("MINNESOTA LAWFUL GAMBLING")->y, 200 + 25 * 12);
}

TEST_F(StarRatingPrint, ToAPdfFileReadBack) {
    addSaved(Date::fromYmd(2023, 7, 31), "5000", "300");
    addItem(Date::fromYmd(2023, 7, 3), "300", "a( 8)t");
    host.mode = b2test::B2Host::Mode::Real;
    const std::string pdf = folder + "/star.pdf";
    worksheet("2023", [&](TGCBrate2Frm& w) {
        w.MDblClick(1);
        type(w, 'E', 2, "50");
        host.expectPrint(pdf);
        host.expectMessage(app::kPrintComplete);
        w.PrintBtnClick();
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* part : {"STAR RATING WORKSHEET", "GAMBLING CONTROL BOARD", "Lakeside Lions", "Year-to-Date Totals",
                             "Report to Members."})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    std::istringstream in(text);
    std::string july, august;
    for (std::string line; std::getline(in, line);) {
        if (line.find("07/2023") != std::string::npos) july = line;
        if (line.find("08/2023") != std::string::npos) august = line;
    }
    for (const char* part : {"5000.00", "300.00", "6.00%"}) EXPECT_NE(july.find(part), std::string::npos) << july;
    for (const char* part : {"50.00", "350.00", "7.00%"}) EXPECT_NE(august.find(part), std::string::npos) << august;
    EXPECT_NE(printtest::runCommand("pdfinfo '" + pdf + "'").find("792 x 612"), std::string::npos);  // landscape
}

// The keyboard: Tab goes through the gross profit and the three groups of each month in turn, then the
// buttons, and from the last button back to the first gross profit; the month boxes and the worked
// columns are never reached.
TEST_F(StarRatingWindows, TabGoesThroughTheTypedCellsMonthByMonthThenTheButtons) {
    worksheet("2023", [&](TGCBrate2Frm& w) {
        std::vector<std::string> ring = worksheettest::cellsThenButtons("ADEB", {"PrintBtn", "SaveBtn", "CancelBtn"});
        ring.push_back("A1");
        EXPECT_EQ(worksheettest::tabStops(w.A[0], 51), ring);
    });
}

// The month boxes in the button-face colour show July and the months loaded or fetched; a double-click
// on a box fetches its month, a single press or a double-click elsewhere nothing.
TEST_F(StarRatingWindows, TheMonthBoxesShowTheMonthsLoadedOrFetched) {
    addRow(Date::fromYmd(2023, 9, 30), "1000");
    addSaved(Date::fromYmd(2024, 6, 30), "5000", "300");
    addItem(Date::fromYmd(2024, 6, 3), "300", "a( 8)t");
    worksheet("2023", [&](TGCBrate2Frm& w) {
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(worksheets::monthBoxIsButtonFace(w.M[n - 1]), n == 1 || n == 3) << n;
        worksheettest::click(w.M[11], QEvent::MouseButtonPress);
        worksheettest::click(w.A[11]);
        EXPECT_EQ(w.A[11]->text().toStdString(), "0.00");
        worksheettest::click(w.M[11]);
        EXPECT_EQ(w.A[11]->text().toStdString(), "5000.00");
        EXPECT_TRUE(worksheets::monthBoxIsButtonFace(w.M[11]));
        // No saved Form G1 record for November: told, and its box stays in the window colour.
        host.expectMessage(worksheets::noFormG1Message("11/2023"));
        worksheettest::click(w.M[4]);
        EXPECT_FALSE(worksheets::monthBoxIsButtonFace(w.M[4]));
    });
}

}  // namespace
