// The financial record entry window driven as a person would: a series of new records with remembered
// payees, the hand-offs of the rent and bingo windows, the bar rent shortage, the allocation among the
// sites, the paid-invoice step; stored records edited, stepped through and deleted by their record
// number; and the payee list and the allocation percentages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "Money.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "finance/AllocatePerFrm.h"
#include "finance/EditFinFrm.h"
#include "finance/EditFinShortFrm.h"
#include "finance/EntryFields.h"
#include "finance/GetPrevFrm.h"
#include "inventory/UnPaidInvFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "support/SaveTables.h"

using namespace sitetest;
using core::Date;
using fintest::day;

namespace {

class EditFinWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        w = reg.EditFinFrm;
        ASSERT_NE(w, nullptr);
    }

    // An entry left typed and not saved is given up as the script's end closes the window.
    void givenUpAtTheEnd() {
        if (w->isVisible() && host.allConsumed() && w->unsavedWork())
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
    }
    // Runs the entry window in add mode (as the menu does) with `drive` inside it.
    void runAdd(Date start, const std::function<void()>& drive) {
        w->mDate = start;
        main->mFromMain = true;
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            drive();
            givenUpAtTheEnd();
            return ui::mrCancel;
        });
        w->ShowModal();
        main->mFromMain = false;
    }
    // Runs it in edit mode on the record numbered `recNo`, CHECKINF open on CHK_DATE as the browser
    // leaves it.
    int runEdit(std::int64_t recNo, const std::function<void()>& drive) {
        dbf::Table& t = dm->CheckInfo;
        if (!t.active()) {
            t.setIndexName("CHK_DATE");
            t.open();
        }
        w->mRecNo = recNo;
        main->mFromMain = false;
        host.expectModal("TEditFinFrm", [&](ui::Form&) {
            drive();
            givenUpAtTheEnd();
            return ui::mrCancel;
        });
        return w->ShowModal();
    }

    static void type(QLineEdit* e, const std::string& text) { e->setText(QString::fromStdString(text)); }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    std::string useLine() { return w->UseLine->currentText().toStdString(); }

    // Types a whole record and leaves each field as a person would.
    void typeRecord(const std::string& check, const std::string& payTo, const std::string& amount,
                    const std::string& code, const std::string& site) {
        type(w->CheckNum, check);
        w->CheckNumExit();
        w->PayToEnter();
        type(w->PayTo, payTo);
        w->PayToExit();
        type(w->Amount, amount);
        w->AmountExit();
        w->UseLineEnter();
        w->UseLine->setEditText(QString::fromStdString(code));
        w->UseLineExit();
        type(w->Site, site);
        w->SiteExit();
    }

    // Appends a CHECKINF record; returns its record number.
    std::int64_t addRecord(data::CheckInfoRecord r) {
        dbf::Table& t = dm->CheckInfo;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        if (r.CHAR_LIC.empty()) r.CHAR_LIC = "12345";
        if (r.CLR_BY.isEmpty()) r.CLR_BY = Date::nullDate();
        data::appendRecord(t, r);
        const std::int64_t recNo = t.bookmark();
        if (!wasOpen) t.close();
        return recNo;
    }
    static data::CheckInfoRecord rec(const char* code, Date date, const char* amount, const char* payTo,
                                     std::int64_t number = 0, const char* site = "000") {
        data::CheckInfoRecord r;
        r.ACCT_NUM = code;
        r.CHK_DATE = date;
        r.CHK_AMT = amt(amount);
        r.PAY_TO = payTo;
        r.CHK_NUM = number;
        r.SITE = site;
        return r;
    }
    // Marks a site as a bar operation: its rent check asks for the shortage withheld.
    void makeBarOperation(const std::string& site) {
        dbf::Table& t = siteRecord(site);
        t.edit();
        t.field("BAROP").setBoolean(true);
        t.post();
        dm->SiteInfo.close();
    }
    // Inside runAdd: types check `check`, $500 of rent for the bar site 001 paid to Corner Bar, and saves
    // it; `dialog` works in the shortage dialog the save opens and gives its result.
    void saveBarRentCheck(const char* check, const std::function<int(TEditFinShortFrm&)>& dialog) {
        typeRecord(check, "Corner Bar", "500", "H", "001");
        host.expectModal("TEditFinShortFrm", [&](ui::Form&) { return dialog(*reg.EditFinShortFrm); });
        w->SaveBtnClick();
    }
    // Every CHECKINF record in record-number order (the table is left as it was).
    std::vector<data::CheckInfoRecord> records() {
        dbf::Table t;
        t.setDatabaseName(folder);
        t.setTableName("CHECKINF");
        t.setExclusive(false);
        std::vector<data::CheckInfoRecord> out;
        dbf::Table& dmT = dm->CheckInfo;
        const bool wasOpen = dmT.active();
        const std::int64_t here = wasOpen && !dmT.isEmpty() ? dmT.bookmark() : 0;
        if (wasOpen) dmT.close();
        t.open();
        t.setIndexName("");
        for (t.first(); !t.eof(); t.next()) out.push_back(data::CheckInfoRecord::read(t));
        t.close();
        if (wasOpen) {
            dmT.open();
            if (here > 0 && dmT.bookmarkValid(here)) dmT.gotoBookmark(here);
        }
        return out;
    }
    std::vector<data::Prev_PayRecord> payees() {
        dbf::Table& t = dm->Prev_Pay;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        std::vector<data::Prev_PayRecord> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::Prev_PayRecord::read(t));
        if (!wasOpen) t.close();
        return out;
    }
    void setPercents(const std::vector<std::pair<const char*, int>>& percents) {
        for (const auto& [site, percent] : percents) {
            dbf::Table& t = siteRecord(site);
            t.edit();
            t.field("SITE_TYPE").setInteger(percent);
            t.post();
        }
        dm->SiteInfo.close();
    }

    // A day of this month: saving it brings no question about its year.
    static Date recent(int dayOfMonth) { return Date::today().firstOfMonth().addDays(dayOfMonth - 1); }

    TEditFinFrm* w = nullptr;
};

// ---- add mode ----

TEST_F(EditFinWindows, ASeriesOfChecksRemembersThePayeeAndAdvancesTheNumber) {
    runAdd(recent(15), [&] {
        EXPECT_EQ(w->caption(), " Add to Financial Records");
        EXPECT_EQ(shown(w->CheckNum), "0");
        EXPECT_EQ(shown(w->Amount), "0.00");
        EXPECT_EQ(ui::pickerDate(w->ChkDate), recent(15));
        EXPECT_TRUE(w->SelectBtn->isVisibleTo(w));
        EXPECT_FALSE(w->DeleteBtn->isVisibleTo(w));
        typeRecord("1001", "ACME SUPPLY CO", "125.5", "k", "1");
        EXPECT_EQ(useLine(), " K");
        EXPECT_EQ(shown(w->Site), "001");
        EXPECT_EQ(shown(w->Amount), "125.50");
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->CheckNum), "1002");
        EXPECT_EQ(shown(w->PayTo), "");
        EXPECT_EQ(useLine(), "");
        EXPECT_EQ(ui::pickerDate(w->ChkDate), recent(15));  // the date stays

        // A later name sharing the first ten characters brings the code and site back.
        w->PayToEnter();
        type(w->PayTo, "Acme sup");
        w->PayToChange();
        EXPECT_EQ(shown(w->Shadow), "ACME SUPPLY CO");
        type(w->PayTo, "Acme Supply Inc");
        w->PayToChange();
        EXPECT_EQ(shown(w->Shadow), "Acme Supply Inc");  // no payee begins so: the text itself
        w->PayToExit();
        type(w->Amount, "10");
        w->AmountExit();
        EXPECT_EQ(useLine(), " K");
        EXPECT_EQ(shown(w->Site), "001");
        type(w->Site, "3");
        w->SiteExit();
        w->SaveBtnClick();

        type(w->CheckNum, "0");
        w->CheckNumExit();
        typeRecord("0", "", "5", "", "");
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->CheckNum), "0");  // a number of 0 stays 0
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].CHK_NUM, 1001);
    EXPECT_EQ(r[0].PAY_TO, "ACME SUPPLY CO");
    EXPECT_EQ(r[0].CHK_AMT, amt("125.50"));
    EXPECT_EQ(r[0].ACCT_NUM, " K");
    EXPECT_EQ(r[0].SITE, "001");
    EXPECT_EQ(r[0].CHAR_LIC, "12345");
    EXPECT_EQ(r[0].CHK_DATE, recent(15));
    EXPECT_EQ(r[0].CLR_BY, Date::nullDate());
    EXPECT_EQ(r[1].CHK_NUM, 1002);
    EXPECT_EQ(r[1].SITE, "003");
    // An empty code, site and pay-to are saved as "99", "000" and "Blank".
    EXPECT_EQ(r[2].ACCT_NUM, "99");
    EXPECT_EQ(r[2].SITE, "000");
    EXPECT_EQ(r[2].PAY_TO, "Blank");
    const auto p = payees();
    ASSERT_EQ(p.size(), 2u);  // ACME (updated, not added again) and Blank
    EXPECT_EQ(p[0].PAY_TO, "ACME SUPPLY CO");
    EXPECT_EQ(p[0].SITE, "003");
    EXPECT_EQ(p[0].USELINE, " K");
}

TEST_F(EditFinWindows, TextThatIsNoNumberOrDateIsToldAndNothingIsStored) {
    runAdd(recent(15), [&] {
        type(w->Amount, "12x");
        host.expectMessage("'12x' IS NOT A NUMBER");
        w->AmountExit();
        EXPECT_EQ(shown(w->Amount), "12x");
        host.expectMessage("'12x' IS NOT A NUMBER");
        w->SaveBtnClick();
        type(w->Amount, "1,250.00");  // thousands separators read
        w->AmountExit();
        EXPECT_EQ(shown(w->Amount), "1250.00");

        type(w->CheckNum, "12a");
        host.expectMessage("'12a' IS NOT A NUMBER");
        w->CheckNumExit();
        host.expectMessage("'12a' IS NOT A NUMBER");
        w->SaveBtnClick();
        type(w->CheckNum, "12");

        w->UseCalendar->setChecked(false);
        w->UseCalendarClick();
        type(w->TypedDate, "13/45/24");
        host.expectMessage("IS NOT A DATE");
        w->TypedDateExit();
        host.expectMessage("IS NOT A DATE");
        w->SaveBtnClick();
        // A two-digit year after 80 is of the last century.
        type(w->TypedDate, "01/05/85");
        w->TypedDateExit();
        EXPECT_EQ(ui::pickerDate(w->ChkDate), day(1, 5, 1985));
        host.expectMessage("IF THE YEAR IS NOT CORRECT");
        w->SaveBtnClick();
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_DATE, day(1, 5, 1985));
    EXPECT_EQ(r[0].CHK_AMT, amt("1250"));
    EXPECT_EQ(r[0].CHK_NUM, 12);
}

// What the person types is taken whole or refused: a four-digit year typed into the Item Date is the
// year saved, and the field shows the date it took in full; an amount of a billion or more is refused
// as too large, saying the largest the field takes, and the field shows again what it held.
TEST_F(EditFinWindows, TheTypedDateTakesAFourDigitYearAndTooLargeAnAmountIsRefused) {
    const Date later = Date::today().addDays(40);
    const std::string laterText = later.toString();
    runAdd(recent(15), [&] {
        w->UseCalendar->setChecked(false);
        w->UseCalendarClick();
        for (const auto& [typed, taken] : {std::pair{std::string("1/5/26"), day(1, 5, 2026)},
                                           {laterText, later}}) {
            w->TypedDate->selectAll();
            QTest::keyClicks(w->TypedDate, QString::fromStdString(typed));
            w->TypedDateExit();
            EXPECT_EQ(ui::pickerDate(w->ChkDate), taken) << typed;
            EXPECT_EQ(shown(w->TypedDate), taken.toString()) << typed;
        }
        typeRecord("1001", "ACME SUPPLY CO", "10", "99", "");
        w->Amount->selectAll();
        host.expectMessage("'AMOUNT': THE AMOUNT IS TOO LARGE.\n\rTHE LARGEST AMOUNT IT TAKES IS 999999999.9.");
        QTest::keyClicks(w->Amount, "12345678901");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(shown(w->Amount), "10.00");
        w->Amount->selectAll();
        QTest::keyClicks(w->Amount, "99999999.99");
        w->AmountExit();
        w->SaveBtnClick();
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_DATE, later);
    EXPECT_EQ(r[0].CHK_AMT, amt("99999999.99"));
    for (const auto& m : host.messages()) EXPECT_EQ(m.text.find("IS NOT A NUMBER"), std::string::npos) << m.text;
}

// The typed date field's mask leaves blanks or "_" where nothing was typed; only a whole date reads.
TEST(EntryFields, ATypedDateReadsOnlyWhenMonthDayAndYearAreAllThere) {
    const struct {
        const char* typed;
        std::optional<Date> read;
    } cases[] = {
        {"04/05/23", day(4, 5, 2023)},
        {"4 /5 /23", day(4, 5, 2023)},
        {"4_/5_/23__", day(4, 5, 2023)},  // the mask's places left untyped
        {"012/05/24", std::nullopt},      // a month or a day of three digits, though its number is one
        {"04/012/24", std::nullopt},
        {"4a/05/24", std::nullopt},  // only digits
        {"4./05/24", std::nullopt},
        {"12/31/2024", day(12, 31, 2024)},
        {"01/05/80", day(1, 5, 2080)},
        {"01/05/81", day(1, 5, 1981)},
        {"02/29/24", day(2, 29, 2024)},
        {"02/29/23", std::nullopt},  // no such day
        {"13/01/24", std::nullopt},
        {"__/05/24", std::nullopt},  // a part left blank
        {"04/__/24", std::nullopt},
        {"04/  /24", std::nullopt},
        {"04/05/__", std::nullopt},
        {"04/05/2_", std::nullopt},
        {"104/05/24", std::nullopt},
        {"04/105/24", std::nullopt},
        {"04/05/245", std::nullopt},
        {"04/05/24/1", std::nullopt},
        {"04-05-24", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(finance::readTypedFinDate(c.typed), c.read) << c.typed;
    // A date is shown back in full; no date shows nothing.
    EXPECT_EQ(finance::typedDateText(day(4, 5, 2023)), "04/05/2023");
    EXPECT_EQ(finance::typedDateText(Date()), "");
}

TEST(EntryFields, TheSiteIsCompletedToThreeCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "000"}, {"   ", "000"}, {"4", "004"}, {" 4 ", "004"}, {"12", "012"}, {"r1", "0R1"}, {"r01", "R01"},
        {"997", "997"}};
    for (const auto& [typed, site] : cases) EXPECT_EQ(finance::completedSite(typed), site) << typed;
    // The organization's "000", the accounts beginning "9" (savings, e-games) and the raffle inventories
    // "R.." are no sites of SITEINFO: only the others are checked for being active.
    const std::pair<const char*, bool> checked[] = {{"000", false}, {"997", false}, {"996", false}, {"R01", false},
                                                    {"001", true},  {"010", true},  {"A12", true}};
    for (const auto& [site, mustBeActive] : checked) EXPECT_EQ(finance::siteMustBeActive(site), mustBeActive) << site;
}

// A record saved with a date more than 330 days before today is saved, with a warning to check its
// year; one 330 days back is saved without a word.
TEST_F(EditFinWindows, ARecordDatedMoreThan330DaysBackIsSavedWithTheYearWarning) {
    for (const int daysBack : {330, 331}) {
        SCOPED_TRACE(daysBack);
        const Date date = Date::today().addDays(-daysBack);
        runAdd(date, [&] {
            typeRecord("1001", "ACME SUPPLY CO", "10", "99", "");
            if (daysBack > 330) host.expectMessage(finance::kMsgOldYear);
            w->SaveBtnClick();
            host.verifyAllConsumed();
        });
        const auto r = records();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back().CHK_DATE, date);
        EXPECT_EQ(r.back().CHK_AMT, amt("10.00"));
    }
}

TEST_F(EditFinWindows, ABankingEFileItemTakesItsDateAsItsNumber) {
    runAdd(day(11, 30, 2024), [&] {
        type(w->CheckNum, "#");
        w->CheckNumExit();
        EXPECT_EQ(shown(w->ChkSub), "#");
        EXPECT_EQ(shown(w->CheckNum), "0");
        host.expectMessage("DO YOU WANT TO USE THE 'YEAR-MONTH-DAY'", ui::Answer::Yes);
        w->DateExit();
        EXPECT_EQ(shown(w->CheckNum), "241130");
        EXPECT_EQ(w->mCheck, 241130);
    });
    EXPECT_TRUE(records().empty());
}

TEST_F(EditFinWindows, TheUseLineAndSiteChecksRunWhenTheirFieldsAreLeft) {
    runAdd(recent(2), [&] {
        w->SaveOutstanding->setChecked(true);
        w->SaveOutstandingClick();
        EXPECT_EQ(shown(w->ChkSub), "*");
        EXPECT_FALSE(w->ChkSub->isEnabled());
        host.expectMessage("IF THIS IS A DEPOSIT THEN USE");
        host.expectMessage("NOTE: THIS IS A DEPOSIT IN A SITE ACCOUNT");
        typeRecord("0", "Raffle", "-12.50", "99", "1");
        EXPECT_EQ(useLine(), "90");
        EXPECT_EQ(shown(w->Amount), "12.50");
        EXPECT_EQ(shown(w->Site), "001");
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->ChkSub), "*");  // the next entry is outstanding again

        // A month-end code needs a month's last day.
        ui::setPickerDate(w->ChkDate, recent(1).lastOfMonth());
        host.expectMessage("THIS SITE IS NOT ACTIVE AND");
        typeRecord("0", "Month end", "10", "80", "002");
        EXPECT_EQ(useLine(), "80");
        w->UseLineEnter();
        ui::setPickerDate(w->ChkDate, recent(1).lastOfMonth().addDays(-1));
        host.expectMessage("FOR USE/LINE (80) YOU NEED AN END-OF-MONTH DATE.");
        w->UseLineExit();
        type(w->Site, "O1");
        host.expectMessage("THE LETTER 'O' IN THE SITE IS NOT ALLOWED.");
        w->SiteExit();
        EXPECT_EQ(shown(w->Site), "");
        w->SiteExit();  // left empty: the organization's own
        EXPECT_EQ(shown(w->Site), "000");
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "90");
    EXPECT_EQ(r[0].CHK_SUB, "");  // a site account's deposit keeps no mark
}

TEST_F(EditFinWindows, TheRentHandOffFillsTheCheckAndReportsItWritten) {
    makeBarOperation("001");
    // The rent window's "Write/Enter Check Now", as it will call the entry window.
    w->RentCheckHandOff = {"Corner Bar", "001", amt("500"), "February"};
    w->mFromRent = true;
    w->mBarShort = amt("40");
    runAdd(recent(1), [&] {
        EXPECT_EQ(shown(w->PayTo), "Corner Bar");
        EXPECT_EQ(shown(w->Amount), "500.00");
        EXPECT_EQ(shown(w->Comment), "Based on February results");
        EXPECT_EQ(useLine(), " H");
        EXPECT_EQ(shown(w->Site), "001");
        type(w->CheckNum, "2001");
        w->CheckNumExit();
        host.expectModal("TEditFinShortFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(reg.EditFinShortFrm->ShortAmt), "40.00");
            reg.EditFinShortFrm->SaveBtnClick();
            return ui::mrOk;
        });
        host.expectMessage("THE 'SHORTAGE REPORT' HAS BEEN INCLUDED");
        w->SaveBtnClick();  // closes the window after its one check
        EXPECT_EQ(w->modalResult(), ui::mrOk);
    });
    w->mFromRent = false;
    EXPECT_TRUE(w->RentCheckHandOff.mChkWritten);
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].ACCT_NUM, " H");
    EXPECT_EQ(r[0].CHK_AMT, amt("500"));
    EXPECT_EQ(r[1].ACCT_NUM, " M");
    EXPECT_EQ(r[2].ACCT_NUM, " H");
    for (int i : {1, 2}) {
        EXPECT_EQ(r[std::size_t(i)].PAY_TO, "SHORTAGE (withheld) report");
        EXPECT_EQ(r[std::size_t(i)].CHK_AMT, amt("40"));
        EXPECT_EQ(r[std::size_t(i)].CHK_NUM, 0);
        EXPECT_EQ(r[std::size_t(i)].SITE, "001");
    }
}

TEST_F(EditFinWindows, ABarRentCheckWithNoShortageWritesOnlyTheCheck) {
    makeBarOperation("001");
    runAdd(recent(1), [&] {
        saveBarRentCheck("2002", [&](TEditFinShortFrm& s) {
            s.CancelBtnClick();
            return ui::mrCancel;
        });
    });
    ASSERT_EQ(records().size(), 1u);
}

// The shortage dialog worked as a person does: it opens on the amount, selected, so what is typed
// replaces it; a text that is no amount is told on "&Save" and keeps the dialog open with the text
// selected; an amount is shown with two decimals when the field is left and the focus goes to "&Save";
// Enter on "&Save" moves on without pressing it; "&Save" closes and the shortage pair is written.
TEST_F(EditFinWindows, TheShortageDialogRefusesATextThatIsNoAmountAndSavesTheAmountTyped) {
    makeBarOperation("001");
    runAdd(recent(1), [&] {
        saveBarRentCheck("2002", [&](TEditFinShortFrm& s) {
            EXPECT_EQ(s.focusWidget(), s.ShortAmt);
            EXPECT_EQ(s.ShortAmt->selectedText().toStdString(), "0.00");
            QTest::keyClicks(s.ShortAmt, "4O");  // a letter O for a zero
            host.expectMessage("THE SHORTAGE '4O' IS NOT A NUMBER.");
            s.SaveBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(s.modalResult(), ui::mrNone);
            EXPECT_EQ(s.focusWidget(), s.ShortAmt);
            EXPECT_EQ(s.ShortAmt->selectedText().toStdString(), "4O");
            QTest::keyClicks(s.ShortAmt, "35.5");
            QTest::keyClick(s.ShortAmt, Qt::Key_Return);
            EXPECT_EQ(shown(s.ShortAmt), "35.50");
            EXPECT_EQ(s.focusWidget(), s.SaveBtn);
            QTest::keyClick(s.SaveBtn, Qt::Key_Return);
            EXPECT_EQ(s.focusWidget(), s.CancelBtn);
            EXPECT_EQ(s.modalResult(), ui::mrNone);
            s.SaveBtn->click();
            EXPECT_EQ(s.modalResult(), ui::mrOk);
            host.expectMessage("THE 'SHORTAGE REPORT' HAS BEEN INCLUDED");
            return ui::mrCancel;
        });
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].CHK_AMT, amt("500"));
    EXPECT_EQ(r[1].CHK_AMT, amt("35.50"));
    EXPECT_EQ(r[2].CHK_AMT, amt("35.50"));
}

// "&Cancel" gives up a shortage already read from the field: only the rent check is written.
TEST_F(EditFinWindows, TheShortageDialogsCancelGivesUpTheAmountTyped) {
    makeBarOperation("001");
    runAdd(recent(1), [&] {
        saveBarRentCheck("2002", [&](TEditFinShortFrm& s) {
            QTest::keyClicks(s.ShortAmt, "40");
            QTest::keyClick(s.ShortAmt, Qt::Key_Return);
            EXPECT_EQ(shown(s.ShortAmt), "40.00");
            s.CancelBtn->click();
            EXPECT_EQ(s.modalResult(), ui::mrCancel);
            return ui::mrOk;
        });
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CHK_AMT, amt("500"));
}

// Each opening of the shortage dialog starts on the amount, selected, so that what the person types
// replaces it and is the shortage saved: also after an opening closed by a click on "&Save", which left
// the focus on the button, and also when the field holds the focus already as the window opens (the
// screen's host shows a window before it runs its opening hook, the scripted one after it: the hook is
// run again on the shown window, as the screen runs it).
TEST_F(EditFinWindows, EachOpeningOfTheShortageDialogStartsOnTheAmountSelected) {
    makeBarOperation("001");
    runAdd(recent(1), [&] {
        const auto open = [&](const char* check, const char* amount, bool hookOnShownWindow) {
            SCOPED_TRACE(check);
            saveBarRentCheck(check, [&](TEditFinShortFrm& s) {
                EXPECT_EQ(s.focusWidget(), s.ShortAmt);
                if (hookOnShownWindow) {
                    s.ShortAmt->deselect();
                    s.FormActivate();
                }
                EXPECT_EQ(s.ShortAmt->selectedText().toStdString(), "0.00");
                QTest::keyClicks(s.ShortAmt, amount);
                host.expectMessage("THE 'SHORTAGE REPORT' HAS BEEN INCLUDED");
                QTest::mouseClick(s.SaveBtn, Qt::LeftButton);
                EXPECT_EQ(s.modalResult(), ui::mrOk);
                EXPECT_EQ(s.focusWidget(), s.SaveBtn);
                return ui::mrCancel;
            });
        };
        open("2001", "40", false);
        open("2002", "25", true);
    });
    std::vector<std::pair<std::string, core::Amount>> written;
    for (const auto& r : records()) written.push_back({r.ACCT_NUM, r.CHK_AMT});
    const std::vector<std::pair<std::string, core::Amount>> expected = {
        {" H", amt("500")}, {" M", amt("40")}, {" H", amt("40")},
        {" H", amt("500")}, {" M", amt("25")}, {" H", amt("25")}};
    EXPECT_EQ(written, expected);
}

// The shortage takes eleven characters, as its column holds them: a longer amount is refused whole,
// told, and the field shows again what it held; an amount of eleven characters is taken as typed.
TEST_F(EditFinWindows, TheShortageFieldRefusesAnAmountLongerThanElevenCharactersWhole) {
    makeBarOperation("001");
    runAdd(recent(1), [&] {
        saveBarRentCheck("2002", [&](TEditFinShortFrm& s) {
            host.expectMessage("TAKES AT MOST 11 CHARACTERS.");
            QTest::keyClicks(s.ShortAmt, "123456789.12");
            QApplication::processEvents();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(s.ShortAmt), "0.00");
            s.ShortAmt->selectAll();
            QTest::keyClicks(s.ShortAmt, "99999999.99");
            host.expectMessage("THE 'SHORTAGE REPORT' HAS BEEN INCLUDED");
            s.SaveBtn->click();
            EXPECT_EQ(s.modalResult(), ui::mrOk);
            return ui::mrCancel;
        });
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].CHK_AMT, amt("99999999.99"));
    EXPECT_EQ(r[2].CHK_AMT, amt("99999999.99"));
}

// A bar's rent check with a shortage writes the check, its payee remembered and the shortage pair as
// one save: on a full disk at any of its changes nothing is written and the person is told so, and a
// stop of the program at any of them is undone at the next start.
TEST_F(EditFinWindows, ARentCheckWithItsShortagePairIsWholeOrNotAtAll) {
    makeBarOperation("001");
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runAdd(recent(1), [&] {
                                        typeRecord("2002", "Corner Bar", "500", "H", "001");
                                        host.expectModal("TEditFinShortFrm", [&](ui::Form&) {
                                            ui::setTextOf(reg.EditFinShortFrm->ShortAmt, "40");
                                            reg.EditFinShortFrm->SaveBtnClick();
                                            return ui::mrOk;
                                        });
                                        const test::Saving saving;
                                        w->SaveBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE FINANCIAL ENTRY WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "financial entry, a bar's rent check with its shortage pair");
    const auto r = records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].ACCT_NUM, " M");
    EXPECT_EQ(r[2].ACCT_NUM, " H");
    EXPECT_EQ(r[2].CHK_AMT, amt("40"));
}

TEST_F(EditFinWindows, APrizeCheckOfABingoSessionIsNotRememberedAndTheNextStartsAsOne) {
    // The bingo session window's "&Finished", as it will call the entry window.
    w->PrizeCheckHandOff = {true, true, "003"};
    runAdd(recent(8), [&] {
        EXPECT_EQ(useLine(), "1P");
        EXPECT_EQ(shown(w->Comment), "Bingo Prize");
        EXPECT_EQ(shown(w->Site), "003");
        type(w->CheckNum, "3001");
        w->CheckNumExit();
        type(w->PayTo, "Pat Winner");
        type(w->Amount, "250");
        w->AmountExit();
        w->SaveBtnClick();
        EXPECT_EQ(useLine(), "1P");
        EXPECT_EQ(shown(w->CheckNum), "3002");
    });
    w->PrizeCheckHandOff = {};
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].ACCT_NUM, "1P");
    EXPECT_EQ(r[0].SITE, "003");
    EXPECT_EQ(r[0].COMMENT, "Bingo Prize");
    EXPECT_TRUE(payees().empty());
}

TEST_F(EditFinWindows, AnExpenseIsAllocatedAmongTheSitesExactly) {
    addSites({{{"SITE", "004"}, {"NAME", "Fourth"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}}});
    dm->SiteInfo.close();
    setPercents({{"000", 60}, {"001", 33}, {"003", 33}, {"004", 33}});
    runAdd(recent(20), [&] {
        EXPECT_TRUE(w->AllocateBtn->isVisibleTo(w));
        typeRecord("4001", "NAME", "100.00", "K", "000");
        host.expectMessage("ALLOCATION RATES(%) HAVE NOT BEEN ESTABLISHED");
        w->AllocateBtnClick();
        setPercents({{"004", 34}});  // the organization's own percentage does not count
        w->AllocateBtnClick();
        EXPECT_EQ(shown(w->CheckNum), "4002");
        typeRecord("4002", "NAME", "100.01", "K", "000");
        w->AllocateBtnClick();
        typeRecord("4003", "NAME", "50", "SC", "000");
        host.expectMessage("DO NOT USE 'Allocate' FOR USE/LINE (SC)");
        w->AllocateBtnClick();
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 6u);
    // Each pay-to ends with a blank, which the table's text field does not keep apart from its padding.
    const char* pays[] = {"NAME (100.00)", "NAME (2 of 3)", "NAME (3 of 3)"};
    const char* sites[] = {"001", "003", "004"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].PAY_TO, pays[i]);
        EXPECT_EQ(r[i].SITE, sites[i]);
        EXPECT_EQ(r[i].CHK_NUM, 4001);
        EXPECT_EQ(r[i].ACCT_NUM, " K");
    }
    EXPECT_EQ(r[0].CHK_AMT, amt("33"));
    EXPECT_EQ(r[2].CHK_AMT, amt("34"));
    EXPECT_EQ(r[3].CHK_AMT + r[4].CHK_AMT + r[5].CHK_AMT, amt("100.01"));
    EXPECT_EQ(r[5].CHK_AMT, amt("34.01"));
    EXPECT_TRUE(payees().empty());  // an allocation remembers no payee
}

// The sites table as the window that opened this one left it: closed, or held open on the bingo
// session's site, and the filter mode another window left set. The Allocate button and its shares
// count every active site after the organization's record, a site typed is looked up among all the
// sites, and the table is left open or closed as it was found.
TEST_F(EditFinWindows, TheSitesAreReadWholeAndLeftAsFoundWhateverStateTheyWereIn) {
    struct Case {
        const char* what;
        bool open;
        int filterMode;  // the sites' filter reads it: 2 keeps the bingo sites alone
    };
    const Case cases[] = {
        {"closed", false, 0},
        {"held open on the session's site", true, 0},
        {"closed, another window's filter mode left set", false, 2},
        {"held open, another window's filter mode left set", true, 2},
    };
    setPercents({{"001", 50}, {"003", 50}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.open)
            siteRecord("003");  // open, on the bingo hall
        else
            dm->SiteInfo.close();
        dm->mTestType = c.filterMode;
        const std::size_t before = records().size();
        runAdd(recent(20), [&] {
            EXPECT_TRUE(w->AllocateBtn->isVisibleTo(w));
            EXPECT_EQ(dm->SiteInfo.active(), c.open);
            typeRecord("0", "NAME", "10.00", "K", "1");  // an active site: no note
            EXPECT_EQ(shown(w->Site), "001");
            EXPECT_EQ(dm->SiteInfo.active(), c.open);
            type(w->Site, "000");
            w->SiteExit();
            w->AllocateBtnClick();
        });
        EXPECT_EQ(dm->SiteInfo.active(), c.open);
        const auto r = records();
        ASSERT_EQ(r.size(), before + 2);
        EXPECT_EQ(r[before].SITE, "001");
        EXPECT_EQ(r[before + 1].SITE, "003");
        EXPECT_EQ(r[before].CHK_AMT, amt("5"));
        EXPECT_EQ(r[before + 1].CHK_AMT, amt("5"));
    }
}

TEST_F(EditFinWindows, AnInvoiceCheckMarksTheInvoicesItPays) {
    dbf::Table& inv = dm->Inv_Info;
    inv.open();
    datatest::appendRecord(inv, {{"DIST_LIC", "0012"}, {"INVOICE", "A1"}, {"INV_DATE", "03/01/2025"},
                                 {"GAME_DUE", "100"}, {"SLS_TAX", "6.88"}, {"CHK_NUM", "0"}});
    datatest::appendRecord(inv, {{"DIST_LIC", "0012"}, {"INVOICE", "B2"}, {"INV_DATE", "03/02/2025"},
                                 {"GAME_DUE", "50"}, {"CHK_NUM", "0"}});
    inv.close();
    runAdd(recent(20), [&] {
        type(w->CheckNum, "701");
        w->CheckNumExit();
        type(w->Amount, "106.88");
        w->AmountExit();
        type(w->Site, "003");
        host.expectModal("TUnPaidInvFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.UnPaidInvFrm->mCheck, 701);
            reg.UnPaidInvFrm->MarkBtnClick();  // A1
            return ui::mrCancel;
        });
        host.expectMessage("CONFIRMING:  THIS CHECK AMOUNT DOES EQUAL");
        w->UseLineEnter();
        w->UseLine->setEditText("a");
        w->UseLineExit();
        EXPECT_EQ(useLine(), " A");
        EXPECT_EQ(shown(w->Site), "000");
        EXPECT_EQ(shown(w->Comment), "Inv.#A1");
        w->SaveBtnClick();

        // The second check: the list is shown again; nothing marked.
        type(w->Amount, "50");
        host.expectModal("TUnPaidInvFrm", [](ui::Form&) { return ui::mrCancel; });
        host.expectMessage("DO NOT FORGET TO LATER ENTER THE CHECK #");
        w->UseLineEnter();
        w->UseLine->setEditText("AA");
        w->UseLineExit();
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        w->CancelBtnClick();
    });
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].COMMENT, "Inv.#A1");
    EXPECT_EQ(r[0].CHK_NUM, 701);
}

// ---- edit mode ----

TEST_F(EditFinWindows, OfTwoDepositsOfOneDateTheOneChosenIsEdited) {
    const std::int64_t first = addRecord(rec("00", day(3, 12, 2025), "100", "PT 1001", 0, "001"));
    const std::int64_t second = addRecord(rec("00", day(3, 12, 2025), "200", "PT 1002", 0, "001"));
    runEdit(second, [&] {
        EXPECT_EQ(w->caption(), " Edit Financial Records");
        EXPECT_EQ(shown(w->PayTo), "PT 1002");
        EXPECT_TRUE(w->DeleteBtn->isVisibleTo(w));
        EXPECT_FALSE(w->AllocateBtn->isVisibleTo(w));
        type(w->Amount, "210");
        w->AmountExit();
        host.expectMessage("A QUESTION: DO YOU NEED TO CHANGE THE GAME RECORD PT 1002?");
        w->SaveBtnClick();
    });
    const auto r = records();
    EXPECT_EQ(r[std::size_t(first - 1)].CHK_AMT, amt("100"));
    EXPECT_EQ(r[std::size_t(second - 1)].CHK_AMT, amt("210"));
    runEdit(first, [&] {
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        w->DeleteBtnClick();
    });
    EXPECT_TRUE(w->mDeleted);
    const auto left = records();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].PAY_TO, "PT 1002");
}

// A record's deletion and the pack that takes it out of the file are one save, and so is a payee's
// in the payee list: on a full disk at any of their changes the table keeps the record and the person
// is told so, and a stop of the program at any of them is undone at the next start.
TEST_F(EditFinWindows, ADeletionWithItsPackIsWholeOrNotAtAll) {
    const std::int64_t first = addRecord(rec("00", day(3, 12, 2025), "100", "PT 1001", 0, "001"));
    addRecord(rec("00", day(3, 12, 2025), "200", "PT 1002", 0, "001"));
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runEdit(first, [&] {
                                        const test::Saving saving;
                                        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                                        w->DeleteBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF THE RECORD WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "financial record deletion (delete and pack)");
    ASSERT_EQ(records().size(), 1u);

    dbf::Table& t = dm->Prev_Pay;
    t.open();
    for (const char* name : {"ACME SUPPLY CO", "BINGO KING", "CITY OF X"})
        data::appendRecord(t, data::Prev_PayRecord{name, "12345", " K", "000"});
    dm->closeAll();
    TGetPrevFrm* p = reg.GetPrevFrm;
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    p->mPayTo = "BINGO";
                                    host.expectModal("TGetPrevFrm", [&](ui::Form&) {
                                        const test::Saving saving;
                                        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
                                        p->DeleteBtnClick();
                                        return ui::mrCancel;
                                    });
                                    p->ShowModal();
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF THE PAYEE WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "payee deletion (delete and pack)");
    t.open();
    EXPECT_FALSE(t.locate("PAY_TO", "BINGO KING"));
    t.close();
}

TEST_F(EditFinWindows, AClearedRecordKeepsItsClearingDateUnlessMarkedOutstandingAgain) {
    data::CheckInfoRecord cleared = rec(" K", day(1, 10, 2025), "75", "PRINTER", 880);
    cleared.CLR_BY = day(1, 31, 2025);
    const std::int64_t recNo = addRecord(cleared);
    runEdit(recNo, [&] {
        type(w->Comment, "toner");
        w->SaveBtnClick();
    });
    EXPECT_EQ(records()[0].CLR_BY, day(1, 31, 2025));
    EXPECT_EQ(records()[0].COMMENT, "toner");
    runEdit(recNo, [&] {
        type(w->ChkSub, "*");
        w->SaveBtnClick();
    });
    EXPECT_EQ(records()[0].CLR_BY, Date::nullDate());
    EXPECT_EQ(records()[0].CHK_SUB, "*");
}

TEST_F(EditFinWindows, ShowingAnUndatedRecordWritesNothingAndTheArrowsWriteOnlyAChange) {
    data::CheckInfoRecord undated = rec("99", Date::nullDate(), "5", "OLD");
    undated.CLR_BY = day(1, 31, 2025);
    const std::int64_t a = addRecord(undated);
    data::CheckInfoRecord b = rec("99", day(2, 1, 2025), "6", "NEXT");
    b.CHAR_LIC = "54321";  // another licence: a rewrite would show
    b.CLR_BY = day(2, 28, 2025);
    addRecord(b);
    addRecord(rec("99", day(2, 2, 2025), "7", "LAST"));
    const auto before = records();
    runEdit(a, [&] {
        EXPECT_EQ(ui::pickerDate(w->ChkDate), Date::today());  // shown, not written
        w->DownBtnClick();  // nothing typed: the record passed is not written
        EXPECT_EQ(shown(w->PayTo), "NEXT");
        w->DownBtnClick();
        EXPECT_EQ(shown(w->PayTo), "LAST");
        type(w->Comment, "checked");
        w->DownBtnClick();  // the end: the change is saved, the record stays shown
        EXPECT_EQ(shown(w->PayTo), "LAST");
        w->CancelBtnClick();
    });
    const auto after = records();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].CHK_DATE, Date::nullDate());
    EXPECT_EQ(after[0].CLR_BY, day(1, 31, 2025));
    EXPECT_EQ(after[1].CHAR_LIC, "54321");
    EXPECT_EQ(after[1].CLR_BY, day(2, 28, 2025));
    EXPECT_EQ(after[2].COMMENT, "checked");
}

// A record without a date (blank, or the null date) shows today's; saving it stores the date shown,
// while the rest of the record, left as shown, stays as it was read.
TEST_F(EditFinWindows, SavingAnUndatedRecordStoresTheDateShown) {
    for (const Date stored : {Date::nullDate(), Date()}) {
        data::CheckInfoRecord undated = rec("99", stored, "5", "OLD");
        undated.CHK_AMT = core::Amount::fromRaw(51250);  // 5.1250, shown 5.13
        const std::int64_t recNo = addRecord(undated);
        runEdit(recNo, [&] {
            w->SaveBtnClick();
        });
        const data::CheckInfoRecord after = records()[std::size_t(recNo - 1)];
        EXPECT_EQ(after.CHK_DATE, Date::today()) << stored.isEmpty();
        EXPECT_EQ(after.CHK_AMT, core::Amount::fromRaw(51250));
    }
}

// A stored record with one field changed and saved holds exactly that change: every other field,
// amounts to their last decimal included, stays as it was read. One field at a time, in typed-date and
// in calendar mode.
TEST_F(EditFinWindows, OneFieldChangedIsTheOneChangeStored) {
    struct Case {
        const char* what;
        std::function<void(TEditFinFrm&, bool calendar)> change;
        std::function<void(data::CheckInfoRecord&)> expected;
    };
    const Date stored = recent(5);
    const Case cases[] = {
        {"check number", [](TEditFinFrm& f, bool) { type(f.CheckNum, "881"); f.CheckNumExit(); },
         [](data::CheckInfoRecord& r) { r.CHK_NUM = 881; }},
        {"mark", [](TEditFinFrm& f, bool) { type(f.ChkSub, "*"); },
         [](data::CheckInfoRecord& r) {
             r.CHK_SUB = "*";
             r.CLR_BY = Date::nullDate();  // marked outstanding again: no longer cleared
         }},
        {"date",
         [&](TEditFinFrm& f, bool calendar) {
             if (calendar) {
                 ui::setPickerDate(f.ChkDate, stored.addDays(1));
                 f.DateExit();
             } else {
                 type(f.TypedDate, stored.addDays(1).toString());
                 f.TypedDateExit();
             }
         },
         [&](data::CheckInfoRecord& r) { r.CHK_DATE = stored.addDays(1); }},
        {"pay to", [](TEditFinFrm& f, bool) { f.PayToEnter(); type(f.PayTo, "PRINTER PLUS"); f.PayToExit(); },
         [](data::CheckInfoRecord& r) { r.PAY_TO = "PRINTER PLUS"; }},
        {"amount", [](TEditFinFrm& f, bool) { type(f.Amount, "80.5"); f.AmountExit(); },
         [](data::CheckInfoRecord& r) { r.CHK_AMT = amt("80.50"); }},
        {"use line",
         [](TEditFinFrm& f, bool) {
             f.UseLineEnter();
             f.UseLine->setEditText("99");
             f.UseLineExit();
         },
         [](data::CheckInfoRecord& r) { r.ACCT_NUM = "99"; }},
        {"site", [](TEditFinFrm& f, bool) { type(f.Site, "1"); f.SiteExit(); },
         [](data::CheckInfoRecord& r) { r.SITE = "001"; }},
        {"comment", [](TEditFinFrm& f, bool) { type(f.Comment, "toner"); },
         [](data::CheckInfoRecord& r) { r.COMMENT = "toner"; }},
    };
    for (const bool calendar : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (calendar ? ", calendar" : ", typed date"));
            data::CheckInfoRecord was = rec(" K", stored, "75", "PRINTER", 880);
            was.CHK_AMT = core::Amount::fromRaw(751250);  // 75.1250, shown 75.13
            was.COMMENT = "ink";
            was.CLR_BY = day(1, 31, 2025);
            const std::int64_t recNo = addRecord(was);
            was = records()[std::size_t(recNo - 1)];
            runEdit(recNo, [&] {
                if (w->UseCalendar->isChecked() != calendar) {
                    w->UseCalendar->setChecked(calendar);
                    w->UseCalendarClick();
                }
                c.change(*w, calendar);
                w->SaveBtnClick();
            });
            data::CheckInfoRecord expected = was;
            c.expected(expected);
            EXPECT_EQ(records()[std::size_t(recNo - 1)], expected);
        }
    }
}

TEST_F(EditFinWindows, ARecordNoLongerOnFileIsRefused) {
    const std::int64_t recNo = addRecord(rec("99", day(2, 1, 2025), "6", "GONE"));
    dbf::Table& t = dm->CheckInfo;
    t.open();
    t.gotoBookmark(recNo);
    t.deleteRecord();
    dm->PackTable(t);
    w->mRecNo = recNo;
    main->mFromMain = false;
    host.expectMessage("THIS FINANCIAL RECORD IS NO LONGER ON FILE.");
    EXPECT_EQ(w->ShowModal(), ui::mrCancel);
    EXPECT_TRUE(records().empty());
}

// ---- the payee list and the allocation percentages ----

TEST_F(EditFinWindows, ThePayeeListOpensAtTheNameTypedAndDeletesOne) {
    dbf::Table& t = dm->Prev_Pay;
    t.open();
    for (const char* name : {"ACME SUPPLY CO", "Acme Hall", "BINGO KING", "CITY OF X", "DELTA PRINT"})
        data::appendRecord(t, data::Prev_PayRecord{name, "12345", " K", "000"});
    t.close();
    TGetPrevFrm* p = reg.GetPrevFrm;
    p->mPayTo = " Acm ";
    host.expectModal("TGetPrevFrm", [&](ui::Form&) {
        EXPECT_EQ(data::PREV_PAY::PAY_TO.get(dm->Prev_Pay), "Acme Hall");
        EXPECT_TRUE(dm->Prev_Pay.locate("PAY_TO", "CITY OF X"));
        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
        p->DeleteBtnClick();
        EXPECT_EQ(data::PREV_PAY::PAY_TO.get(dm->Prev_Pay), "DELTA PRINT");
        // A Use/Line typed in place is stored as the entry window stores it; a refused one is not.
        EXPECT_TRUE(p->dataSource().editCell(0, 1, "d"));
        host.expectMessage("THIS IS NOT A 'Use/Line' THAT MAY BE SAVED.");
        EXPECT_FALSE(p->dataSource().editCell(0, 1, "41"));
        p->NavLast->click();
        EXPECT_EQ(data::PREV_PAY::PAY_TO.get(dm->Prev_Pay), "DELTA PRINT");
        p->NavFirst->click();
        p->SelectBtnClick();
        return ui::mrOk;
    });
    p->ShowModal();
    EXPECT_TRUE(p->mSelected);
    EXPECT_EQ(p->mPayTo, "ACME SUPPLY CO");
    EXPECT_FALSE(dm->Prev_Pay.active());
    const auto left = payees();
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[0].USELINE, " D");
}

// Five remembered payees; the list opened with `typed` as the entry window's pay-to, `drive` inside it.
class PayeeList : public EditFinWindows {
protected:
    void SetUp() override {
        EditFinWindows::SetUp();
        p = reg.GetPrevFrm;
        dbf::Table& t = dm->Prev_Pay;
        t.open();
        for (const char* name : {"ACME SUPPLY CO", "Acme Hall", "BINGO KING", "CITY OF X", "DELTA PRINT"})
            data::appendRecord(t, data::Prev_PayRecord{name, "12345", " K", "001"});
        t.close();
    }
    int open(const std::string& typed, const std::function<void()>& drive) {
        p->mPayTo = typed;
        host.expectModal("TGetPrevFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        const int result = p->ShowModal();
        host.verifyAllConsumed();
        return result;
    }
    std::string current() const { return data::PREV_PAY::PAY_TO.get(dm->Prev_Pay); }
    // The names the grid lists, top to bottom.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int row = 0; row < p->dataSource().rowCount(); ++row) names.push_back(p->dataSource().text(row, 0));
        return names;
    }
    // The grid shows the list's current payee as its current row, and has the focus.
    void gridOnCurrent() const {
        ui::DataSource& ds = p->dataSource();
        ASSERT_GE(p->PayGrid->currentIndex().row(), 0);
        EXPECT_EQ(ds.text(p->PayGrid->currentIndex().row(), 0), current());
        EXPECT_EQ(p->focusWidget(), p->PayGrid);
    }
    TGetPrevFrm* p = nullptr;
};

TEST_F(PayeeList, OpensOnTheFirstNameAtOrAfterThePayToTyped) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{" Acm ", "Acme Hall"},  // capitals first: ACME SUPPLY CO, Acme Hall, BINGO KING
                 {"BIN", "BINGO KING"}, {"C", "CITY OF X"},
                 {"bin", "DELTA PRINT"},  // past the last name: the last
                 {"", "ACME SUPPLY CO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(c.typed, [&] {
            EXPECT_EQ(current(), c.shown);
            gridOnCurrent();
            EXPECT_EQ(p->dataSource().rowCount(), 5);
            p->SelectBtnClick();
        });
        EXPECT_TRUE(p->mSelected);
        EXPECT_EQ(p->mPayTo, c.shown);
    }
}

// Every way of choosing takes the highlighted payee into the entry window's pay-to and closes the
// list: the button, a double click, Enter (either key) in the grid or on "&Select" or "&Cancel".
TEST_F(PayeeList, EveryWayOfChoosingTakesTheHighlightedPayee) {
    const auto cell = [&] { return p->PayGrid->visualRect(p->PayGrid->currentIndex()).center(); };
    const struct {
        const char* way;
        std::function<void()> choose;
    } ways[] = {
        {"Select", [&] { p->SelectBtn->click(); }},
        {"double click", [&] { QTest::mouseClick(p->PayGrid->viewport(), Qt::LeftButton, {}, cell()); QTest::mouseDClick(p->PayGrid->viewport(), Qt::LeftButton, {}, cell()); }},
        {"Enter in the grid", [&] { QTest::keyClick(p->PayGrid, Qt::Key_Return); }},
        {"keypad Enter in the grid", [&] { QTest::keyClick(p->PayGrid, Qt::Key_Enter); }},
        {"Enter on Select", [&] { p->SelectBtn->setFocus(); QTest::keyClick(p->SelectBtn, Qt::Key_Return); }},
        {"Enter on Cancel", [&] { p->CancelBtn->setFocus(); QTest::keyClick(p->CancelBtn, Qt::Key_Return); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        p->mSelected = false;
        EXPECT_EQ(open("BIN", [&] {
                      p->NavNext->click();
                      EXPECT_EQ(current(), "CITY OF X");
                      w.choose();
                      EXPECT_EQ(p->modalResult(), ui::mrOk);
                  }),
                  ui::mrOk);
        EXPECT_TRUE(p->mSelected);
        EXPECT_EQ(p->mPayTo, "CITY OF X");
        EXPECT_FALSE(dm->Prev_Pay.active());
    }
    // "&Cancel" chooses nothing, even after an earlier choice; the pay-to typed stays.
    EXPECT_EQ(open("BIN", [&] {
                  p->NavPrior->click();
                  EXPECT_EQ(current(), "Acme Hall");
                  p->CancelBtn->click();
                  EXPECT_EQ(p->modalResult(), ui::mrCancel);
              }),
              ui::mrCancel);
    EXPECT_FALSE(p->mSelected);
    EXPECT_EQ(p->mPayTo, "BIN");
}

TEST_F(PayeeList, DeletingAsksFirstAndStaysOnTheNextName) {
    open("CITY", [&] {
        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Cancel);
        p->DeleteBtn->click();
        EXPECT_EQ(current(), "CITY OF X");
        // A name deleted: the list goes on to the first name at or after its first letter.
        p->NavPrior->click();
        ASSERT_EQ(current(), "BINGO KING");
        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
        p->DeleteBtn->click();
        EXPECT_EQ(current(), "CITY OF X");
        gridOnCurrent();
        EXPECT_EQ(listed(), (std::vector<std::string>{"ACME SUPPLY CO", "Acme Hall", "CITY OF X", "DELTA PRINT"}));
        // The last name deleted: the list stays on the name now last.
        p->NavLast->click();
        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
        p->SelectBtn->setFocus();
        p->DeleteBtn->click();
        EXPECT_EQ(current(), "CITY OF X");
        gridOnCurrent();
        EXPECT_EQ(listed(), (std::vector<std::string>{"ACME SUPPLY CO", "Acme Hall", "CITY OF X"}));
        EXPECT_EQ(p->modalResult(), ui::mrNone);
    });
    const auto& asked = host.messages().back();
    EXPECT_EQ(asked.text, "PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.");
    EXPECT_EQ(asked.title, " Dudarore Vadadod");
    EXPECT_EQ(asked.kind, ui::MsgKind::Confirmation);
    EXPECT_EQ(asked.buttons, ui::Buttons::OkCancel);
    // Opened past the last name, the list stands on the last one, which is deleted as any other.
    open("zz", [&] {
        EXPECT_EQ(current(), "CITY OF X");
        host.expectMessage("PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.", ui::Answer::Ok);
        p->DeleteBtn->click();
        EXPECT_EQ(current(), "Acme Hall");
        EXPECT_EQ(listed(), (std::vector<std::string>{"ACME SUPPLY CO", "Acme Hall"}));
    });
    const auto left = payees();
    ASSERT_EQ(left.size(), 2u);
    for (const auto& r : left)
        EXPECT_TRUE(r.PAY_TO != "DELTA PRINT" && r.PAY_TO != "CITY OF X" && r.PAY_TO != "BINGO KING") << r.PAY_TO;
}

TEST_F(PayeeList, AnEmptyListChoosesAndDeletesNothing) {
    dbf::Table& t = dm->Prev_Pay;
    t.open();
    for (t.first(); !t.eof(); t.first()) t.deleteRecord();
    dm->PackTable(t);
    t.close();
    EXPECT_EQ(open("ACME", [&] {
                  p->DeleteBtn->click();  // no question: nothing to delete
                  p->SelectBtn->click();
              }),
              ui::mrOk);
    EXPECT_FALSE(p->mSelected);
    EXPECT_EQ(p->mPayTo, "ACME");
    EXPECT_TRUE(host.messages().empty());
}

// In place, a site is completed to three characters and one with the letter O is refused and told;
// a blank Use/Line is refused as a wrong one is; Enter in a cell being typed stores it and keeps the
// list open. The name takes the grid's width left by Use (a tenth) and Site (an eighth).
TEST_F(PayeeList, CorrectionsInPlaceAreCheckedAndTheColumnsShareTheWidth) {
    open("ACME S", [&] {
        ui::DataSource& ds = p->dataSource();
        const int row = ds.currentRow();
        EXPECT_TRUE(ds.editCell(row, 2, "7"));
        EXPECT_EQ(ds.text(row, 2), "007");
        host.expectMessage("'O1' IS NOT A SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
        EXPECT_FALSE(ds.editCell(row, 2, "O1"));
        EXPECT_EQ(host.messages().back().text, "'O1' IS NOT A SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
        host.expectMessage("THIS IS NOT A 'Use/Line' THAT MAY BE SAVED.");
        EXPECT_FALSE(ds.editCell(row, 1, "  "));
        EXPECT_EQ(host.messages().back().text,
                  "THIS IS NOT A 'Use/Line' THAT MAY BE SAVED.\n\rPLEASE CHECK THE SUGGESTIONS LISTED.\n\r\rCLICK 'OK' TO CONTINUE.");

        p->PayGrid->editCurrentRow();
        auto* editor = qobject_cast<QLineEdit*>(p->PayGrid->cellEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText("ACME SUPPLY COMPANY");
        QTest::keyPress(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the cell is stored as the key is handled
        // The cell closed, the focus goes back to the grid, where the key is let go: that chooses nothing.
        EXPECT_EQ(p->PayGrid->cellEditor(), nullptr);
        QTest::keyRelease(p->PayGrid, Qt::Key_Return);
        EXPECT_EQ(p->modalResult(), ui::mrNone);
        EXPECT_EQ(current(), "ACME SUPPLY COMPANY");

        const int total = p->PayGrid->viewport()->width();
        EXPECT_GT(total, 400);
        EXPECT_EQ(p->PayGrid->columnWidth(1), total / 10);
        EXPECT_EQ(p->PayGrid->columnWidth(2), total / 8);
        EXPECT_EQ(p->PayGrid->columnWidth(0), total - total / 10 - total / 8);
    });
    bool found = false;
    for (const auto& r : payees())
        if (r.PAY_TO == "ACME SUPPLY COMPANY") {
            found = true;
            EXPECT_EQ(r.SITE, "007");
            EXPECT_EQ(r.USELINE, " K");
        }
    EXPECT_TRUE(found);
}

TEST_F(EditFinWindows, AllocationPercentagesAreWholeNumbersFromZeroTo100) {
    TAllocatePerFrm* a = reg.AllocatePerFrm;
    host.expectModal("TAllocatePerFrm", [&](ui::Form&) {
        ui::DataSource& ds = a->dataSource();
        EXPECT_EQ(ds.rowCount(), 3);  // the active records: 000, 001, 003
        EXPECT_EQ(ds.currentRow(), 1);  // the first site after the organization
        EXPECT_FALSE(ds.isEditable(0));  // SITE is read-only
        EXPECT_TRUE(ds.editCell(1, 1, "50"));
        EXPECT_TRUE(ds.editCell(2, 1, " 50 "));
        for (const char* bad : {"-5", "101", "12.5", "abc"}) {
            host.expectMessage("THE PERCENT MUST BE A WHOLE NUMBER FROM 0 TO 100.");
            EXPECT_FALSE(ds.editCell(2, 1, bad)) << bad;
        }
        EXPECT_EQ(ds.rowCount(), 3);
        a->SaveBtnClick();
        a->ExitBtnClick();
        return ui::mrCancel;
    });
    a->ShowModal();
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_EQ(siteRecord("001").field("SITE_TYPE").asInteger(), 50);
    EXPECT_EQ(siteRecord("003").field("SITE_TYPE").asInteger(), 50);
    EXPECT_EQ(dm->SiteInfo.recordCount(), 4);
}

// The percentages as a person keeps them: the active sites in site order (the Corner Bar renumbered
// 004 comes after 003, though entered before it), the first site after the organization ready to be
// typed in, the site column a quarter of the grid's width and the percent the rest; "Save" and
// "E&xit" clicked. A percentage typed and not stored is asked about as the window closes: Yes stores
// it (a bad one is told and keeps the window open on it), No gives it up, Cancel keeps the window
// open; one left as it shows is not asked about. The window leaves SITEINFO closed and unfiltered.
TEST_F(EditFinWindows, PercentagesAreTypedInSiteOrderAndAskedAboutWhenLeftUnsaved) {
    {
        dbf::Table& t = siteRecord("001");
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        data::SITEINFO::SITE.set(t, "004");
        edit.post();
        t.close();
    }
    TAllocatePerFrm* a = reg.AllocatePerFrm;
    const auto editor = [&] { return qobject_cast<QLineEdit*>(a->PerGrid->cellEditor()); };
    // Types into the percent cell being edited, as the person does.
    const auto type = [&](const char* text) {
        if (QLineEdit* e = editor())
            e->setText(text);
        else
            ADD_FAILURE() << "no cell is being typed in";
    };
    const std::string question = "You have not SAVED the changes to this record.";
    const std::string bad = "THE PERCENT MUST BE A WHOLE NUMBER FROM 0 TO 100.";
    host.expectModal("TAllocatePerFrm", [&](ui::Form& f) {
        ui::DataSource& ds = a->dataSource();
        EXPECT_EQ(ds.rowCount(), 3);
        EXPECT_EQ((std::vector{ds.text(0, 0), ds.text(1, 0), ds.text(2, 0)}),
                  (std::vector<std::string>{"000", "003", "004"}));
        EXPECT_EQ(ds.currentRow(), 1);
        EXPECT_NE(editor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor());
        const int total = a->PerGrid->viewport()->width();
        EXPECT_EQ(a->PerGrid->columnWidth(0), total / 4);
        EXPECT_EQ(a->PerGrid->columnWidth(0) + a->PerGrid->columnWidth(1), total);
        type("60");
        a->SaveBtn->click();
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(ds.text(1, 1), "60");
        EXPECT_EQ(QApplication::focusWidget(), a->PerGrid);
        a->ExitBtn->click();
        EXPECT_EQ(f.modalResult(), ui::mrCancel);
        return ui::mrCancel;
    });
    a->ShowModal();
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_FALSE(dm->SiteInfo.filtered());
    EXPECT_EQ(siteRecord("003").field("SITE_TYPE").asInteger(), 60);
    // SITEINFO left open and unfiltered (as the main window leaves it at start-up): the window lists
    // the active sites all the same and begins on the first site after the organization.

    host.expectModal("TAllocatePerFrm", [&](ui::Form& f) {
        EXPECT_EQ(a->dataSource().rowCount(), 3);
        EXPECT_EQ(a->dataSource().currentRow(), 1);
        type("140");
        host.expectMessage(question, ui::Answer::Yes);
        host.expectMessage(bad);
        EXPECT_FALSE(f.tryClose(ui::mrCancel));
        host.verifyAllConsumed();
        EXPECT_NE(editor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), editor());
        EXPECT_EQ(editor() ? editor()->selectedText().toStdString() : "", "140");
        type("40");
        host.expectMessage(question, ui::Answer::Yes);
        return ui::mrCancel;  // the script's end closes the window
    });
    a->ShowModal();
    host.verifyAllConsumed();
    EXPECT_EQ(siteRecord("003").field("SITE_TYPE").asInteger(), 40);
    dm->SiteInfo.close();

    host.expectModal("TAllocatePerFrm", [&](ui::Form& f) {
        type("45");
        host.expectMessage(question, ui::Answer::Cancel);
        EXPECT_FALSE(f.tryClose(ui::mrCancel));
        host.verifyAllConsumed();
        EXPECT_EQ(editor() ? editor()->text().toStdString() : "", "45");
        host.expectMessage(question, ui::Answer::No);
        EXPECT_TRUE(f.tryClose(ui::mrCancel));
        return ui::mrCancel;
    });
    a->ShowModal();
    host.verifyAllConsumed();
    EXPECT_EQ(siteRecord("003").field("SITE_TYPE").asInteger(), 40);
    dm->SiteInfo.close();

    host.expectModal("TAllocatePerFrm", [&](ui::Form&) {
        type("45");
        type("40");  // typed back as it shows: nothing to ask
        return ui::mrCancel;
    });
    a->ShowModal();
    host.verifyAllConsumed();
    EXPECT_EQ(siteRecord("003").field("SITE_TYPE").asInteger(), 40);
}

}  // namespace
