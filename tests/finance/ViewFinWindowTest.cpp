// The financial record browser driven as a person would: a month of checks and deposits shown by site,
// code and group, found by check number, amount, pay-to and note, marked and unmarked outstanding,
// edited and added through the entry window, and printed on the recording printer; and the two windows
// that open it, the check register's grid and the reconciliation.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTest>

#include "FinRecords.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "finance/EditFinFrm.h"
#include "finance/FinBrowser.h"
#include "finance/UpCheckFrm.h"
#include "finance/UpChkRegFrm.h"
#include "finance/UpOutstandFrm.h"
#include "finance/ViewFinFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

using namespace sitetest;
using core::Date;

namespace {

Date d(int m, int day, int y = 2025) { return Date::fromYmd(y, m, day); }

TEST(FinBrowserRules, ViewsStartDateAndSearchFields) {
    using namespace finance;
    const struct {
        bool oneSite;
        const char* code;
        int mode;
    } views[] = {
        {false, "", kAllRecords}, {true, "", kBySite},          {false, " B", kByUseLine},
        {true, " B", kBySiteAndUseLine},                         {false, "1P", kByUseLine},  // "1P" only itself
        {false, "1X", kBingo},    {false, "1C", kBingo},         {true, "1A", kBingoOfSite},
        {false, "9B", kEPulltabs}, {true, "9X", kEPulltabsOfSite}, {false, "6C", kEBingo},
        {true, "6X", kEBingoOfSite}, {false, "6E", kByUseLine},  {false, "9D", kByUseLine},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(std::string(v.code) + (v.oneSite ? " one site" : " all sites"));
        EXPECT_EQ(browserFilterMode(v.oneSite, v.code), v.mode);
    }
    EXPECT_EQ(browserStartDate(d(1, 15)), d(12, 1, 2024));
    EXPECT_EQ(browserStartDate(d(3, 31)), d(2, 1));

    EXPECT_EQ(browserCheckNumber(""), 0);
    EXPECT_EQ(browserCheckNumber(" 1003 "), 1003);
    EXPECT_EQ(browserCheckNumber("1234567"), 123456);  // cut to six characters
    EXPECT_EQ(browserCheckNumber("9090"), 9090);       // every digit, the nine too
    EXPECT_EQ(browserCheckNumber("12a"), std::nullopt);

    data::CheckInfoRecord r;
    r.CHK_NUM = 1002;
    r.CHK_AMT = amt("-25.00");
    EXPECT_TRUE(isRegisterRow(r, 1002, amt("25.00")));  // the register shows it without its sign
    EXPECT_TRUE(isRegisterRow(r, 1002, amt("-25.004")));
    EXPECT_FALSE(isRegisterRow(r, 1002, amt("25.01")));
    EXPECT_FALSE(isRegisterRow(r, 1003, amt("25.00")));
    r.CHK_AMT = amt("25.00");  // a check stored as it is shown: a cent off is another check
    EXPECT_TRUE(isRegisterRow(r, 1002, amt("25.00")));
    EXPECT_FALSE(isRegisterRow(r, 1002, amt("25.01")));
    EXPECT_FALSE(isRegisterRow(r, 1002, amt("24.99")));

    ListingTotals totals;
    totals.add("9A", RegisterSide::Check, amt("800"));
    totals.add("9B", RegisterSide::Check, amt("600"));  // printed, not added
    totals.add("6B", RegisterSide::Check, amt("60"));
    totals.add(" D", RegisterSide::Deposit, amt("-25"));
    EXPECT_EQ(totals.checks, amt("800"));
    EXPECT_EQ(totals.deposits, amt("25"));
}

class ViewFin : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        main->mOrgLic = "12345";
        w = reg.ViewFinFrm;
        ASSERT_NE(w, nullptr);
        old = add(" K", "000", d(1, 15, 2019), "5.00", 1001, "Old checkbook");
        smith = add(" B", "000", d(3, 3), "250.00", 1001, "Smith, John", "", "payroll");
        ptDeposit = add("00", "001", d(3, 4), "500.00", 0, "PT deposit");
        bingoDeposit = add("00", "003", d(3, 4), "300.00", 0, "Bingo deposit");
        add(" D", "000", d(3, 5), "-25.00", 1002, "Refund");
        north = add("AA", "000", d(3, 6), "100.00", 1003, "NORTH GAMES", "", "Inv.#A1");
        add(" J", "003", d(3, 7), "99.75", 1004, "Acme Bingo Co");
        add("99", "000", d(3, 8), "100.26", 1005, "acme supply", "*");
        add("9A", "001", d(3, 9), "800.00", 0, "E-Pulltab Gross");
        add("9B", "001", d(3, 9), "600.00", 0, "E-Pulltab Prizes");
        add("9C", "001", d(3, 9), "200.00", 0, "E-Pulltab Actual Net");
        add("1P", "003", d(3, 10), "150.00", 1006, "Bingo winner");
        add("1A", "003", d(3, 10), "900.00", 0, "BINGO Gross Admissions");
        add("99", "000", d(3, 11), "40.00", 250311, "Bank fee", "#");
        unnamed = add("00", "000", d(3, 12), "100.25", 0, "", "#", "card batch", d(3, 31));
        add(" B", "000", d(4, 2), "10.00", 1007, "Next month");
    }

    std::int64_t add(const char* code, const char* site, Date date, const char* amount, std::int64_t number,
                     const char* payTo, const char* sub = "", const char* comment = "",
                     Date cleared = Date::nullDate()) {
        return fintest::addCheckInfo(dm->CheckInfo, code, site, date, amount, number, payTo, sub, comment, cleared);
    }
    data::CheckInfoRecord record(std::int64_t recNo) {
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        t.setFiltered(false);
        t.open();
        t.gotoBookmark(recNo);
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
        if (!wasOpen) t.close();
        return r;
    }

    // Opens the browser from the menu and runs `inside` while it is open.
    void browse(const std::function<void()>& inside) {
        host.expectModal("TViewFinFrm", [&](ui::Form&) {
            inside();
            return ui::mrCancel;
        });
        main->menuItem("MenuEditFin")->trigger();
        host.verifyAllConsumed();
    }
    void showFrom(Date date) {
        ui::setPickerDate(w->ShowFrom, date);
        w->ShowFromCloseUp();
    }
    void oneSite(const char* site) {
        w->OneSite->setChecked(true);
        w->ShowSiteClick();
        w->SiteNumEnter();
        w->SiteNum->setText(site);
        w->SiteNumExit();
    }
    void oneUse(const char* code) {
        w->OneUse->setChecked(true);
        w->ShowUseClick();
        w->UseNumEnter();
        w->UseNum->setText(code);
        w->UseNumExit();
    }
    void allSites() {
        w->AllSites->setChecked(true);
        w->ShowSiteClick();
    }
    void allUses() {
        w->AllUses->setChecked(true);
        w->ShowUseClick();
    }
    void find(QRadioButton* by, QLineEdit* field, const char* text) {
        by->setChecked(true);
        w->FindByClick();
        field->setText(text);
        if (field == w->CheckNum) w->CheckNumExit();
        if (field == w->AmountBox) w->AmountBoxExit();
        if (field == w->TextBox) w->TextBoxExit();
    }
    // The pay-tos of the rows in view, and that of the highlighted row.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        ui::DataSource& ds = w->dataSource();
        for (int r = 0; r < ds.rowCount(); ++r) out.push_back(ds.text(r, 5));
        return out;
    }
    std::string current() {
        ui::DataSource& ds = w->dataSource();
        const int row = ds.currentRow();
        return row < 0 ? std::string("(none)") : ds.text(row, 5);
    }
    void select(const std::string& payTo) {
        ui::DataSource& ds = w->dataSource();
        for (int r = 0; r < ds.rowCount(); ++r)
            if (ds.text(r, 5) == payTo) {
                ds.moveToRow(r);
                w->DBGrid->syncToTable();
                w->DBGridCellClick();
                return;
            }
        ADD_FAILURE() << payTo << " not in view";
    }

    TViewFinFrm* w = nullptr;
    std::int64_t old = 0, smith = 0, ptDeposit = 0, bingoDeposit = 0, north = 0, unnamed = 0;
};

using Strings = std::vector<std::string>;

TEST_F(ViewFin, OpensAtTheMonthBeforeTodayAndNarrowsBySiteCodeAndGroup) {
    EXPECT_TRUE(main->menuItem("MenuEditFin")->isEnabled());
    browse([&] {
        EXPECT_EQ(w->caption(), " VIEW/EDIT FINANCIAL RECORDS");
        EXPECT_EQ(w->mShowFrom, finance::browserStartDate(Date::today()));
        EXPECT_FALSE(main->mFromMain) << "taken as it activated";
        EXPECT_EQ(w->ExitBtn->text().toStdString(), "E&xit");
        EXPECT_FALSE(w->printControlsShown());
        EXPECT_TRUE(w->FindCheck->isChecked());
        EXPECT_EQ(w->dataSource().rowCount(), 16);
        // The first record on or after the show-from date is highlighted.
        showFrom(d(3, 5));
        EXPECT_EQ(current(), "Refund");
        EXPECT_EQ(w->dataSource().text(w->dataSource().currentRow(), 6), "-25.00");

        oneSite("1");
        EXPECT_EQ(w->SiteNum->text().toStdString(), "001");
        EXPECT_TRUE(w->printControlsShown());
        EXPECT_EQ(rows(), (Strings{"PT deposit", "E-Pulltab Gross", "E-Pulltab Prizes", "E-Pulltab Actual Net"}));
        oneUse("9b");  // one of the group shows the whole group
        EXPECT_EQ(w->UseNum->text().toStdString(), "9B");
        EXPECT_EQ(rows(), (Strings{"E-Pulltab Gross", "E-Pulltab Prizes", "E-Pulltab Actual Net"}));
        allSites();
        oneUse("1P");
        EXPECT_EQ(rows(), (Strings{"Bingo winner"}));
        oneUse("1X");
        EXPECT_EQ(rows(), (Strings{"Bingo winner", "BINGO Gross Admissions"}));
        oneUse("b");
        EXPECT_EQ(w->UseNum->text().toStdString(), " B");
        EXPECT_EQ(rows(), (Strings{"Smith, John", "Next month"}));
        allUses();
        EXPECT_FALSE(w->printControlsShown()) << "all sites and all codes";
        EXPECT_EQ(w->dataSource().rowCount(), 16);

        host.expectMessage(finance::kMsgNoSiteRecords);
        oneSite("7");
        EXPECT_TRUE(rows().empty()) << "the view stays as chosen";
        allSites();
        host.expectMessage(finance::kMsgNoUseLineRecords);
        oneUse("ZZ");
        allUses();

        w->EftBox->setChecked(true);
        w->EftBoxClick();
        EXPECT_EQ(rows(), (Strings{"Bank fee", ""}));
        EXPECT_TRUE(w->printControlsShown());
        w->EftBox->setChecked(false);
        w->EftBoxClick();
        EXPECT_EQ(w->dataSource().rowCount(), 16);
    });
    EXPECT_FALSE(dm->CheckInfo.active());
    EXPECT_FALSE(dm->CheckInfo.filtered());
}

TEST_F(ViewFin, FindsByCheckNumberAmountPayToAndNote) {
    browse([&] {
        showFrom(d(3, 1));
        find(w->FindCheck, w->CheckNum, "1003");
        EXPECT_EQ(current(), "NORTH GAMES");
        EXPECT_EQ(w->mShowFrom, d(3, 6));
        // A number used twice: the first in date order.
        find(w->FindCheck, w->CheckNum, "1001");
        EXPECT_EQ(current(), "Old checkbook");
        EXPECT_EQ(w->mShowFrom, d(1, 15, 2019));
        find(w->FindCheck, w->CheckNum, "0");  // nothing, and nothing said
        EXPECT_EQ(current(), "Old checkbook");
        host.expectMessage(finance::kMsgCheckNotFound);
        find(w->FindCheck, w->CheckNum, "9999");
        host.expectMessage("CHECK NUMBER");
        find(w->FindCheck, w->CheckNum, "12a");
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);

        showFrom(d(3, 1));
        find(w->FindAmount, w->AmountBox, "100");
        EXPECT_EQ(w->AmountBox->text().toStdString(), "100.00");
        EXPECT_EQ(rows(), (Strings{"NORTH GAMES", "Acme Bingo Co", ""})) << "99.75 to 100.25, not 100.26";
        EXPECT_EQ(w->DBGrid->toolTip().toStdString(), "use 'Show from date' for all records...");
        host.expectMessage(finance::kMsgNoAmount);
        find(w->FindAmount, w->AmountBox, "5000");
        EXPECT_EQ(w->dataSource().rowCount(), 16) << "back to the view";

        find(w->FindPayTo, w->TextBox, "acme");
        EXPECT_EQ(rows(), (Strings{"Acme Bingo Co", "acme supply"}));
        EXPECT_TRUE(w->printControlsShown());
        find(w->FindNote, w->TextBox, "inv.");
        EXPECT_EQ(rows(), (Strings{"NORTH GAMES"}));
        host.expectMessage(finance::kMsgNoPayTo);
        find(w->FindPayTo, w->TextBox, "zzz");
        EXPECT_FALSE(w->printControlsShown());
        EXPECT_EQ(w->dataSource().rowCount(), 16);
        // Choosing the date control's day takes the hint off.
        showFrom(d(3, 1));
        EXPECT_TRUE(w->DBGrid->toolTip().isEmpty());
    });
}

TEST_F(ViewFin, OutstandingMarksComeAndGoWithTheirPayTo) {
    browse([&] {
        showFrom(d(3, 12));
        ASSERT_EQ(current(), "");
        w->AddStarBtnClick();
        EXPECT_EQ(current(), "Outstanding");
        select("NORTH GAMES");
        w->AddStarBtnClick();
        EXPECT_EQ(current(), "NORTH GAMES");
    });
    EXPECT_EQ(record(unnamed).CHK_SUB, "*");
    EXPECT_EQ(record(unnamed).PAY_TO, "Outstanding");
    EXPECT_EQ(record(north).CHK_SUB, "*");
    browse([&] {
        showFrom(d(3, 12));
        w->ClearStarBtnClick();
        select("NORTH GAMES");
        w->ClearStarBtnClick();
    });
    const data::CheckInfoRecord cleared = record(unnamed);
    EXPECT_EQ(cleared.CHK_SUB, "");
    EXPECT_EQ(cleared.PAY_TO, "");
    EXPECT_EQ(cleared.CLR_BY, d(3, 31)) << "neither mark touches the clearing date";
    EXPECT_EQ(record(north).CHK_SUB, "");
    EXPECT_EQ(record(north).PAY_TO, "NORTH GAMES");
}

TEST_F(ViewFin, TheEntryWindowEditsTheHighlightedRecordItself) {
    browse([&] {
        showFrom(d(3, 1));
        // Two deposits of one date, both without a number: the one highlighted is edited.
        select("Bingo deposit");
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            EXPECT_FALSE(main->mFromMain) << "edit mode";
            EXPECT_EQ(reg.EditFinFrm->mRecNo, bingoDeposit);
            EXPECT_EQ(reg.EditFinFrm->PayTo->text().toStdString(), "Bingo deposit");
            reg.EditFinFrm->Comment->setText("counted twice");
            reg.EditFinFrm->SaveBtnClick();
            return ui::mrOk;
        });
        w->DBGridDblClick();
        EXPECT_EQ(current(), "Bingo deposit") << "back on the record edited";
        EXPECT_EQ(w->mShowFrom, d(3, 4));

        select("Refund");
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            reg.EditFinFrm->DeleteBtnClick();
            return ui::mrOk;
        });
        w->EditBtnClick();
        EXPECT_EQ(w->dataSource().rowCount(), 15);
        EXPECT_EQ(current(), "NORTH GAMES") << "the view read afresh at the record's date";
    });
    EXPECT_EQ(record(bingoDeposit).COMMENT, "counted twice");
    EXPECT_EQ(record(ptDeposit).COMMENT, "");
}

// "Page&Dn" running into the end leaves the last record highlighted: the marks and the entry window act
// on it like on any record.
TEST_F(ViewFin, PagedDownToTheEndTheLastRecordIsMarkedAndEdited) {
    browse([&] {
        showFrom(d(3, 12));
        w->DownBtnClick();
        ASSERT_EQ(current(), "Next month");
        EXPECT_EQ(w->mShowFrom, d(3, 12)) << "the end reached: the date stays";
        w->AddStarBtnClick();
        w->DownBtnClick();
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.EditFinFrm->PayTo->text().toStdString(), "Next month");
            return ui::mrCancel;
        });
        w->EditBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(w->mShowFrom, d(4, 2));
    });
    dbf::Table& t = dm->CheckInfo;
    t.open();
    ASSERT_TRUE(t.locate("PAY_TO", "Next month"));
    EXPECT_EQ(data::CheckInfoRecord::read(t).CHK_SUB, "*");
    t.close();
}

TEST_F(ViewFin, AddNewOpensTheEntryWindowAtTheShownDateAndStartsAfresh) {
    browse([&] {
        showFrom(d(3, 1));
        oneSite("001");
        ui::setPickerDate(w->ShowFrom, d(3, 20));
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            EXPECT_TRUE(main->mFromMain) << "add mode";
            EXPECT_EQ(reg.EditFinFrm->mDate, d(3, 20));
            return ui::mrCancel;
        });
        w->AddBtnClick();
        EXPECT_FALSE(main->mFromMain);
        EXPECT_TRUE(w->AllSites->isChecked()) << "the choices are reset";
        EXPECT_EQ(w->mShowFrom, d(3, 20));
        EXPECT_EQ(w->dataSource().rowCount(), 16);
        EXPECT_TRUE(dm->CheckInfo.active());
    });
}

// ---- the listing ----

class ViewFinListing : public ViewFin {
protected:
    // The page as a character grid whose columns are the listing's cells and whose rows its lines.
    std::string page(int index) {
        print::RecordingPrinter* job = host.lastJob();
        if (!job || index >= job->pageCount()) return {};
        return job->pageText(index, print::GridOptions{50, 100, 8 * 50, 2 * 100, false});
    }
    void print(bool byMonth) {
        (byMonth ? w->PrintMonth : w->PrintPage)->setChecked(true);
        host.expectPrint(std::string("listing.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w->PrintBtnClick();
    }
};

TEST_F(ViewFinListing, AMonthOfChecksAndDepositsInTheirColumns) {
    browse([&] {
        showFrom(d(3, 1));
        w->FormDblClick();
        ASSERT_TRUE(w->printControlsShown());
        print(true);
        EXPECT_EQ(current(), "Smith, John") << "the grid stays where the listing began";
    });
    ASSERT_EQ(host.lastJob()->pageCount(), 1);
    const std::string p = page(0);
    for (const char* line : {
             "CHARITABLE GAMBLING RECORDS",
             "Dudarore Vadadod and Reports for 12345",
             "   Date    Check#  Site Acct    Check    Deposit Pay-To/Remark",
             // A check: the date at cell 1, the number ending at 16, the site at 19, the code at 25, the
             // amount ending at 38, the pay-to at 49 and the comment one line down at 51.
             " 03/03/2025 1001   000    B     250.00           Smith, John\n"
             "                                                   payroll",
             // A deposit: the amount ends at 47.
             " 03/04/2025        001   00              500.00  PT deposit",
             // A negative " D" is a deposit line, an "AA" invoice check and a positive " J" check lines.
             " 03/05/2025 1002   000    D               25.00  Refund",
             " 03/06/2025 1003   000   AA     100.00           NORTH GAMES",
             " 03/07/2025 1004   003    J      99.75           Acme Bingo Co",
             // Outstanding: " *" after the number.
             " 03/08/2025 1005 * 000   99     100.26           acme supply",
             " 03/09/2025        001   9B     600.00           E-Pulltab Prizes",
             // A banking e-file check with a number: "e-File" on the next line; a deposit without one on
             // the same line.
             "250311   000   99      40.00           Bank fee\n"
             "            e-File",
             " 03/12/2025 e-File 000   00              100.25",
         })
        EXPECT_NE(p.find(line), std::string::npos) << line << "\n" << p;
    EXPECT_EQ(p.find("Next month"), std::string::npos) << "April is not listed";
    EXPECT_EQ(p.find("Old checkbook"), std::string::npos);
    EXPECT_EQ(p.find("Qvd"), std::string::npos) << "the listing ends with its totals";
    EXPECT_NE(host.lastJob()->findText("Financial Records"), nullptr);
    EXPECT_NE(host.lastJob()->findText("Use/Line  (All)"), nullptr);
    EXPECT_NE(host.lastJob()->findText("Page 1"), nullptr);
    // Checks: 250 + 100 + 99.75 + 100.26 + 800 (9A) + 150 (1P) + 40; the prizes "9B" are not added.
    // Deposits: 500 + 300 + 25 + 200 (9C) + 900 (1A) + 100.25.
    EXPECT_NE(p.find("\n                               1540.01  2025.25"), std::string::npos) << p;
}

TEST_F(ViewFinListing, TheEPulltabGroupEndsWithGrossAndNetAndEftItemsWithAReviewLine) {
    browse([&] {
        showFrom(d(3, 1));
        oneUse("9X");
        print(false);
    });
    std::string p = page(0);
    EXPECT_NE(host.lastJob()->findText("Use/Line  (9X)"), nullptr);
    EXPECT_NE(p.find("E-Pulltab Prizes"), std::string::npos) << "printed, not added";
    EXPECT_NE(p.find("          Gross & Net           800.00   200.00"), std::string::npos) << p;
    browse([&] {
        showFrom(d(3, 1));
        w->EftBox->setChecked(true);
        w->EftBoxClick();
        print(false);
    });
    p = page(0);
    EXPECT_NE(p.find("Reviewed By:"), std::string::npos) << p;
    EXPECT_NE(p.find("            _____________________________ "), std::string::npos) << p;
    EXPECT_NE(p.find("40.00   100.25"), std::string::npos) << p;
}

TEST_F(ViewFinListing, AMonthBeyondAPageHasSubTotalsAndPageModeStopsAt24) {
    for (int i = 0; i < 30; ++i) add(" K", "000", d(3, 28 + i / 8), "1.00", 2000 + i, "Supply");
    add(" K", "000", d(4, 1), "1.00", 2100, "April supply");
    browse([&] {
        showFrom(d(3, 28));
        w->FormDblClick();
        print(true);
    });
    ASSERT_EQ(host.lastJob()->pageCount(), 2);
    const std::string first = page(0);
    EXPECT_NE(first.find("                    Sub-Total(s) 24.00"), std::string::npos) << first;
    EXPECT_EQ(first.find("2024 "), std::string::npos) << "the 25th check goes on page 2";
    const std::string second = page(1);
    EXPECT_NE(host.lastJob()->findText("Page 2", 1), nullptr);
    EXPECT_NE(second.find("2029"), std::string::npos);
    EXPECT_EQ(second.find("April supply"), std::string::npos) << "stops before the next month";
    EXPECT_NE(second.find("30.00"), std::string::npos) << second;

    browse([&] {
        showFrom(d(3, 28));
        w->FormDblClick();
        print(false);
    });
    ASSERT_EQ(host.lastJob()->pageCount(), 1);
    EXPECT_EQ(page(0).find("Sub-Total"), std::string::npos);
    EXPECT_NE(page(0).find("24.00"), std::string::npos);

    // A cancelled print dialog prints and tells nothing.
    browse([&] {
        showFrom(d(3, 28));
        w->FormDblClick();
        host.expectPrint(std::nullopt);
        w->PrintBtnClick();
    });
}

// ---- years of records ----

// Years of records before the month shown: the grid holds the rows around the highlighted one and
// reads on as it is paged or scrolled, so what a person reaches is still every record in date order.
class ViewFinYears : public ViewFin {
protected:
    void SetUp() override {
        ViewFin::SetUp();
        // Two records a day through a third of 2024, written last day first, and a busy day of 150.
        for (int day = 120; day >= 1; --day) {
            const Date date = d(1, 1, 2024).addDays(day);
            for (int k = 0; k < 2; ++k)
                add(" B", "000", date, "10.00", 5000 + day * 2 + k, ("Day " + std::to_string(day) + "." + std::to_string(k)).c_str());
        }
        for (int k = 0; k < 150; ++k)
            lastOfBusyDay = add(" K", "000", d(12, 2, 2024), "1.00", 0, ("Busy " + std::to_string(k)).c_str());
    }
    // The pay-tos of the whole view in date order, as a grid reading every row shows them.
    std::vector<std::string> wholeView() {
        ui::DataSource whole(dm->CheckInfo, w->dataSource().columns());
        whole.refresh();
        std::vector<std::string> out;
        for (int r = 0; r < whole.rowCount(); ++r) out.push_back(whole.text(r, 5));
        return out;
    }
    // The grid scrolled to its bottom and then its top until it holds every row.
    void scrollThrough() {
        QScrollBar* bar = w->DBGrid->verticalScrollBar();
        for (int i = 0; i < 40 && (w->dataSource().canReadAfter() || w->dataSource().canReadBefore()); ++i) {
            bar->setValue(w->dataSource().canReadAfter() ? bar->maximum() : bar->minimum());
            QCoreApplication::processEvents();
        }
    }
    std::int64_t lastOfBusyDay = 0;
};

TEST_F(ViewFinYears, PagingAndScrollingReachEveryRecordInDateOrder) {
    browse([&] {
        w->DBGrid->resize(600, 300);
        showFrom(d(3, 1));
        EXPECT_EQ(current(), "Smith, John") << "the first record on or after the show-from date";
        const std::vector<std::string> all = wholeView();
        ASSERT_EQ(all.size(), 16u + 240u + 150u);

        // Paging moves 13 rows of the view at a time, up to the first record and down to the last.
        const auto at = [&] { return static_cast<long>(std::find(all.begin(), all.end(), current()) - all.begin()); };
        for (long was = at(), i = 0; was > 0 && i < 100; ++i) {
            w->UpBtnClick();
            ASSERT_EQ(at(), std::max(was - 13, 0L)) << "paged up from row " << was;
            was = at();
        }
        EXPECT_EQ(current(), "Old checkbook");
        const long last = static_cast<long>(all.size()) - 1;
        for (long was = at(), i = 0; was < last && i < 100; ++i) {
            w->DownBtnClick();
            ASSERT_EQ(at(), std::min(was + 13, last)) << "paged down from row " << was;
            was = at();
        }
        EXPECT_EQ(current(), "Next month");

        showFrom(d(3, 1, 2024));
        EXPECT_EQ(current(), "Day 60.0") << "a show-from date changed reads the rows around its date";
        scrollThrough();
        std::vector<std::string> shown = rows();
        EXPECT_EQ(shown, all);
        EXPECT_EQ(current(), "Day 60.0") << "scrolling moves no cursor";
    });
}

TEST_F(ViewFinYears, BackOnTheRecordEditedOrOnTheDateOfOneDeleted) {
    browse([&] {
        showFrom(d(12, 2, 2024));
        EXPECT_EQ(current(), "Busy 0");
        // The last of 150 records of one day: far below the first row of that date.
        ASSERT_GE(w->dataSource().showRecord(lastOfBusyDay), 0);
        w->DBGrid->syncToTable();
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.EditFinFrm->mRecNo, lastOfBusyDay);
            reg.EditFinFrm->Comment->setText("counted");
            reg.EditFinFrm->SaveBtnClick();
            return ui::mrOk;
        });
        w->EditBtnClick();
        EXPECT_EQ(current(), "Busy 149") << "back on the record edited";

        std::vector<std::string> before = wholeView();
        select("Busy 120");
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            reg.EditFinFrm->DeleteBtnClick();
            return ui::mrOk;
        });
        w->EditBtnClick();
        EXPECT_EQ(current(), "Busy 0") << "the view read afresh at the record's date";
        scrollThrough();
        before.erase(std::find(before.begin(), before.end(), "Busy 120"));
        EXPECT_EQ(rows(), before);
    });
    // The deletion packed the table: the record edited is found by its pay-to.
    dbf::Table& t = dm->CheckInfo;
    t.open();
    ASSERT_TRUE(t.locate("PAY_TO", "Busy 149"));
    EXPECT_EQ(data::CheckInfoRecord::read(t).COMMENT, "counted");
    EXPECT_FALSE(t.locate("PAY_TO", "Busy 120"));
    t.close();
}

// ---- the windows that open the browser ----

class RegisterGrid : public ViewFin {
protected:
    // The check register of March 2025, its grid opened by "Display Detail", `inside` while it is open.
    void openGrid(const std::function<void(TUpChkRegFrm&, ui::DataSource&)>& inside) {
        TUpCheckFrm* check = reg.UpCheckFrm;
        host.expectModal("TUpCheckFrm", [&](ui::Form&) {
            check->MonthBox->setCurrentIndex(2);
            check->YearBox->setValue(2025);
            check->BeginBtnClick();
            host.expectModal("TUpChkRegFrm", [&](ui::Form&) {
                inside(*reg.UpChkRegFrm, reg.UpChkRegFrm->dataSource());
                return int(ui::mrCancel);
            });
            check->DisplayBtnClick();
            return ui::mrCancel;
        });
        main->MenuRegisterClick();
        host.verifyAllConsumed();
    }
    // The grid row whose description is `what`, -1 when none.
    static int rowOf(ui::DataSource& ds, const std::string& what) {
        for (int r = 0; r < ds.rowCount(); ++r)
            if (ds.text(r, 7) == what) return r;
        return -1;
    }
    // The description of the row the grid highlights.
    // Where a person clicks the row.
    static QPoint cell(TUpChkRegFrm& grid, int row) {
        const QModelIndex at = grid.RegGrid->model()->index(row, 7);
        grid.RegGrid->scrollTo(at);
        return grid.RegGrid->visualRect(at).center();
    }
    static std::string highlighted(TUpChkRegFrm& grid) {
        const int row = grid.RegGrid->currentIndex().row();
        return row < 0 ? std::string("(none)") : grid.dataSource().text(row, 7);
    }
};

TEST_F(RegisterGrid, OpensTheBrowserOnItsRowAndShowsTheRowAgain) {
    openGrid([&](TUpChkRegFrm& grid, ui::DataSource& ds) {
        // The columns share the grid's width by the parts of the register, the description the rest;
        // widened, the window's grid shares its new width.
        for (int wide : {0, 1300}) {
            if (wide > 0) {
                grid.resize(wide, grid.height());
                QCoreApplication::processEvents();
            }
            const int total = grid.RegGrid->viewport()->width();
            const int parts[] = {7, 11, 30, 20, 18, 9, 9};
            int used = 0;
            for (int c = 0; c < 7; ++c) {
                if (c != 2 || wide > 0)  // "*" is held at its title's width in the narrower window
                    EXPECT_EQ(grid.RegGrid->columnWidth(c), total / parts[c]) << "column " << c << " of " << total;
                used += grid.RegGrid->columnWidth(c);
            }
            EXPECT_GE(grid.RegGrid->columnWidth(7), total - used) << "the description takes the rest";
            EXPECT_GE(grid.RegGrid->columnWidth(7), total / 3);
            if (wide > 0) EXPECT_GT(total, 1200);
        }

        const int row = rowOf(ds, "Refund");
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid.mTheDate, d(3, 3)) << "the first row's, as the grid opened";
        QTest::mouseClick(grid.RegGrid->viewport(), Qt::LeftButton, {}, cell(grid, row));
        EXPECT_EQ(grid.mTheDate, d(3, 5)) << "the row clicked";
        host.expectModal("TViewFinFrm", [&](ui::Form&) {
            EXPECT_EQ(w->ExitBtn->text().toStdString(), "To &CheckBook");
            EXPECT_EQ(w->mShowFrom, d(3, 5));
            EXPECT_EQ(w->CheckNum->text().toStdString(), "1002");
            EXPECT_EQ(current(), "Refund") << "the row's record, stored negative";
            w->AddStarBtnClick();
            return ui::mrCancel;
        });
        grid.EditBtn->click();
        EXPECT_EQ(grid.mCHKNUM, 1002);
        EXPECT_EQ(grid.mAmount, amt("25.00"));
        const int now = ds.currentRow();
        EXPECT_GE(now, 0);
        if (now >= 0) {
            EXPECT_EQ(ds.text(now, 7), "Refund") << "the same row highlighted again";
            EXPECT_EQ(ds.text(now, 2), "*") << "the month's rows filled afresh";
        }
        // A double click on a row edits it too.
        const int smith = rowOf(ds, "Smith, John");
        host.expectModal("TViewFinFrm", [&](ui::Form&) {
            EXPECT_EQ(current(), "Smith, John");
            return ui::mrCancel;
        });
        const QPoint at = cell(grid, smith);
        QTest::mouseClick(grid.RegGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.RegGrid->viewport(), Qt::LeftButton, {}, at);
        host.verifyAllConsumed();
        EXPECT_EQ(highlighted(grid), "Smith, John");
        grid.ExitBtn->click();
        EXPECT_EQ(grid.modalResult(), ui::mrCancel);
    });
}

// After the browser the grid is filled afresh and the row edited is found by its date, its number
// and its amount to the cent, among rows that share two of the three; a row whose record was deleted
// leaves the grid on its last row. The row is reached by the keys alone (no click), and the grid has
// the focus again.
TEST_F(RegisterGrid, TheRowEditedIsFoundByItsDateNumberAndAmount) {
    add(" B", "000", d(3, 3), "250.00", 1008, "Jones");                // Smith's day and amount
    add("00", "001", d(3, 4), "299.99", 0, "Change fund");             // a cent under the Bingo deposit
    add("00", "003", d(3, 13), "300.00", 0, "Late deposit");           // the Bingo deposit, a later day
    const struct {
        const char* row;
        Date date;
        const char* opensOn;  // a deposit without a number: the day's first record
        bool deleted;
        const char* after;
    } cases[] = {
        {"Jones", d(3, 3), "Jones", false, "Jones"},
        {"Bingo deposit", d(3, 4), "PT deposit", false, "Bingo deposit"},
        {"Change fund", d(3, 4), "PT deposit", false, "Change fund"},
        {"Late deposit", d(3, 13), "Late deposit", false, "Late deposit"},
        {"Refund", d(3, 5), "Refund", true, "Late deposit"},
    };
    openGrid([&](TUpChkRegFrm& grid, ui::DataSource& ds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row);
            const int row = rowOf(ds, c.row);
            ASSERT_GE(row, 0);
            ds.moveToRow(row);
            grid.RegGrid->syncToTable();
            grid.EditBtn->setFocus();
            host.expectModal("TViewFinFrm", [&](ui::Form&) {
                EXPECT_EQ(w->mShowFrom, c.date);
                EXPECT_EQ(current(), c.opensOn);
                if (c.deleted) {
                    host.expectModal("TEditFinFrm", [&](ui::Form&) {
                        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                        reg.EditFinFrm->DeleteBtnClick();
                        return ui::mrOk;
                    });
                    w->EditBtnClick();
                }
                return ui::mrCancel;
            });
            grid.EditBtnClick();
            EXPECT_EQ(grid.mTheDate, c.date);
            EXPECT_EQ(highlighted(grid), c.after);
            EXPECT_EQ(ds.currentRow(), rowOf(ds, c.after));
            EXPECT_EQ(grid.focusWidget(), grid.RegGrid);
        }
        EXPECT_EQ(rowOf(ds, "Refund"), -1);
        // The last row, highlighted after the deletion, is edited as it stands.
        host.expectModal("TViewFinFrm", [&](ui::Form&) {
            EXPECT_EQ(current(), "Late deposit");
            return ui::mrCancel;
        });
        grid.EditBtnClick();
        EXPECT_EQ(highlighted(grid), "Late deposit");
    });
}

TEST_F(ViewFin, TheReconciliationOpensTheBrowserAndReadsItsListAgain) {
    add("80", "000", d(3, 31), "1000.00", 0, "CHECKING Account Balance");
    TUpOutstandFrm* rec = reg.UpOutstandFrm;
    host.expectModal("TUpOutstandFrm", [&](ui::Form&) {
        rec->MonthBox->setCurrentIndex(2);
        rec->YearBox->setValue(2025);
        rec->MonthBoxCloseUp();
        rec->BeginBtnClick();
        EXPECT_TRUE(rec->GoFinBtn->isEnabled());
        EXPECT_EQ(rec->Checks->text().toStdString(), "100.26");
        host.expectModal("TViewFinFrm", [&](ui::Form&) {
            EXPECT_EQ(w->mShowFrom, finance::browserStartDate(Date::today())) << "opened as from the menu";
            EXPECT_FALSE(main->mFromMain);
            showFrom(d(3, 1));
            select("NORTH GAMES");
            w->AddStarBtnClick();
            return ui::mrCancel;
        });
        rec->GoFinBtnClick();
        EXPECT_FALSE(main->mFromMain);
        EXPECT_EQ(rec->Checks->text().toStdString(), "200.26");
        EXPECT_EQ(rec->DBGrid->dataSource()->rowCount(), 2);
        return ui::mrCancel;
    });
    main->MenuOutstandingClick();
    host.verifyAllConsumed();
}

}  // namespace
