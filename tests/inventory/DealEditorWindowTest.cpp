// The deal editor driven as a person would: finding and paging deals of one serial, editing and
// saving, the explicit rename, the long/short of a closed deal, an unknown game, a save refused with
// nothing stored, and the lists of deals opening it on one deal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

#include "core/NumFormat.h"
#include "data/Records.h"
#include "inventory/DealEditor.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditMovedFrm.h"
#include "inventory/EditRtnedFrm.h"
#include "inventory/FindMovRecFrm.h"
#include "masterdata/SiteFixture.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "session/MainWindow.h"

using namespace sitetest;
using core::Date;

namespace {

class DealEditorWindow : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        edit = reg.EditDealFrm;
        dm->GameInfo.open();
        for (const char* form : {"AB-1", "CD-2", "EF-3"})
            datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", form}, {"GAME_NAME", std::string("GAME ") + form},
                                                  {"GAME_TYPE", "1"}, {"PLAYS_DEAL", "1000"}, {"PRICE_PLAY", "1.00"},
                                                  {"LAST_BUY", "01/15/2024"}});
        dm->GameInfo.close();
        // The serial 100 is held by three deals of three games; 50 and 200 by one each.
        addDeal("     100", "AB-1");
        addDeal("      50", "AB-1");
        addDeal("     100", "CD-2");
        addDeal("     200", "EF-3", {{"DATE_OPEN", "03/02/2024"}, {"DATE_CLOSE", "03/20/2024"},
                                     {"UNSOLD_TIC", "100"}, {"TAX_PRIZES", "700"}, {"AMOUNT_DEP", "150"},
                                     {"DATE_DEPOS", "03/21/2024"}, {"GAME_TYPE", "10"}});
        addDeal("     100", "EF-3");
        addDeal("     300", "ZZ-9", {{"DATE_CLOSE", "03/20/2024"}, {"AMOUNT_DEP", "10"}});
    }
    void addDeal(const char* serial, const char* form, const Record& more = {}) {
        Record r{{"SERIAL_NUM", serial}, {"MANF_FORM", form}, {"SITE", "001"}, {"DIST_LIC", "0012"},
                 {"INVOICE", "A100"}, {"DATE_SITE", "03/01/2024"}, {"GAME_TYPE", "1"}};
        r.insert(r.end(), more.begin(), more.end());  // later fields are set over earlier ones
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, r);
        dm->DealInfo.close();
    }
    // Opens the editor with `drive` inside it. A deal left changed and not saved is given up as the
    // script's end closes the window.
    void run(const std::function<void()>& drive) {
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            drive();
            if (edit->isVisible() && host.allConsumed() && edit->unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return static_cast<int>(ui::mrCancel);
        });
        edit->ShowModal();
        host.verifyAllConsumed();
    }
    void expectDuplicate() { host.expectMessage("THIS IS A DUPLICATE SERIAL #."); }
    void find(const char* typed) {
        edit->SerialNumEnter();
        edit->SerialNum->setText(typed);
        edit->FindBtnClick();
    }
    std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    // The deals on file in serial order, as serial and game.
    std::vector<std::pair<std::string, std::string>> onFile() {
        std::vector<std::pair<std::string, std::string>> out;
        dbf::Table& t = dm->DealInfo;
        if (!t.active()) t.open();
        const auto mark = t.bookmark();
        for (t.first(); !t.eof(); t.next())
            out.emplace_back(data::DEALINFO::SERIAL_NUM.get(t), data::DEALINFO::MANF_FORM.get(t));
        t.gotoBookmark(mark);
        return out;
    }
    data::DealInfoRecord dealOf(const char* serial, const char* form) {
        dbf::Table& t = dm->DealInfo;
        if (!t.active()) t.open();
        const auto mark = t.bookmark();
        data::DealInfoRecord r;
        for (t.first(); !t.eof(); t.next())
            if (data::DEALINFO::SERIAL_NUM.get(t) == serial && data::DEALINFO::MANF_FORM.get(t) == form)
                r = data::DealInfoRecord::read(t);
        t.gotoBookmark(mark);
        return r;
    }

    // The move record of deal 50: moved from 001 to 002 on 03/15, recorded 03/16.
    const Record kMoveOf50{{"SERIAL_NUM", "NEW SITE"}, {"MANF_FORM", "AB-1"},       {"INVOICE", "       50"},
                           {"DIST_LIC", " 002"},       {"SITE", "001"},             {"DATE_SITE", "03/01/2024"},
                           {"DATE_OPEN", "03/16/2024"}, {"DATE_CLOSE", "03/15/2024"}, {"GAME_TYPE", "4"}};
    // The move-record viewer, expected to open on kMoveOf50 and to be closed with OK.
    void expectMovedViewer() {
        host.expectModal("TEditMovedFrm", [&](ui::Form& f) {
            auto& viewer = static_cast<TEditMovedFrm&>(f);
            EXPECT_EQ(viewer.SerialNum->text().toStdString(), "50");
            EXPECT_EQ(viewer.FromSite->text().toStdString(), "001");
            EXPECT_EQ(viewer.ToSite->text().toStdString(), "002");
            EXPECT_EQ(viewer.MovDate->text().toStdString(), "03/15/2024");
            EXPECT_EQ(viewer.RecdDate->text().toStdString(), "03/01/2024");
            EXPECT_EQ(viewer.RecordDate->text().toStdString(), "03/16/2024");
            EXPECT_EQ(viewer.focusWidget(), viewer.OKBtn);  // Space closes it at once
            viewer.OKBtnClick();
            return viewer.modalResult();
        });
    }

    TEditDealFrm* edit = nullptr;
};

TEST_F(DealEditorWindow, FindsAndPagesDealsOfOneSerialInSerialOrder) {
    run([&] {
        expectDuplicate();
        find("100");
        EXPECT_TRUE(edit->mFound);
        EXPECT_EQ(shown(edit->SerialNum), "     100");
        EXPECT_FALSE(edit->DupNote->isHidden());
        EXPECT_FALSE(edit->SaveBtn->isHidden());
        std::set<std::string> games{shown(edit->MfgForm)};
        expectDuplicate();
        edit->DownBtnClick();
        games.insert(shown(edit->MfgForm));
        EXPECT_FALSE(edit->DupNote->isHidden());
        edit->DownBtnClick();
        games.insert(shown(edit->MfgForm));
        EXPECT_EQ(games, (std::set<std::string>{"AB-1", "CD-2", "EF-3"}));
        EXPECT_EQ(shown(edit->SerialNum), "     100");
        EXPECT_TRUE(edit->DupNote->isHidden());  // the last of the three
        edit->DownBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     200");
        edit->DownBtnClick();
        edit->DownBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     300");  // the end: page down stays
        edit->UpBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     200");

        find("top");
        EXPECT_EQ(shown(edit->SerialNum), "      50");
        edit->UpBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "      50");  // the beginning: page up stays
        find("BOTTOM");
        EXPECT_EQ(shown(edit->SerialNum), "     300");
        host.expectMessage("NOT FOUND.  HERE IS THE NEAREST?");
        find("150");
        EXPECT_EQ(shown(edit->SerialNum), "     200");
        host.expectMessage("NEED A NON-BLANK SERIAL #.");
        find("  ");
        EXPECT_FALSE(edit->mFound);
    });
    // No search keyword or page move changed a serial on file.
    EXPECT_EQ(onFile().size(), 6u);
    for (const auto& [serial, form] : onFile()) EXPECT_NE(serial.find_first_of("0123456789"), std::string::npos);
}

TEST_F(DealEditorWindow, ListOrderLeftByTheCallerDoesNotChangeTheEditorsOrder) {
    dm->DealInfo.setIndexName("");
    dm->DealInfo.open();
    dm->DealInfo.last();
    run([&] {
        find("50");
        expectDuplicate();
        edit->DownBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     100");
    });
}

TEST_F(DealEditorWindow, SavesEditedFieldsAndRemindsOfAChangedDepositOnce) {
    run([&] {
        find("200");
        edit->Unsold->setText("40");
        edit->UnsoldExit();
        edit->Prizes->setText("650");
        edit->PrizesExit();
        edit->Deposit->setText("-25.5");
        edit->Deposit->textEdited("-25.5");
        edit->DepositExit();
        EXPECT_EQ(shown(edit->Deposit), "-25.50");
        edit->Box->setText("B7");
        edit->Site->setText("2");
        edit->SiteExit();
        edit->DistLic->setText("34");
        edit->DistLicExit();
        edit->ID->setText(" JK ");
        edit->IDExit();
        edit->Invoice->setText("B200");
        host.expectMessage("REMINDER: IS THE DEPOSIT IN THE CHECK-REGISTER OK?");
        edit->SaveBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        edit->SaveBtnClick();  // no change since: no reminder
    });
    const data::DealInfoRecord d = dealOf("     200", "EF-3");
    EXPECT_EQ(d.UNSOLD_TIC, 40);
    EXPECT_EQ(core::formatFixed(d.TAX_PRIZES, 2), "650.00");
    EXPECT_EQ(core::formatFixed(d.AMOUNT_DEP, 2), "-25.50");
    EXPECT_EQ(d.BOX, "B7");
    EXPECT_EQ(d.SITE, "002");
    EXPECT_EQ(d.DIST_LIC, "0034");
    EXPECT_EQ(d.INITIAL, "JK");
    EXPECT_EQ(d.INVOICE, "B200");
    EXPECT_EQ(d.GAME_TYPE, 10);
}

// A deal posted from a distributor's file holds its amounts to four decimals and may have no deposit
// date; the fields show them to the cent and the null date. Saving, storing it in a box and paging
// on from it write back what nobody changed exactly as it was read; a changed field is stored as typed.
TEST_F(DealEditorWindow, ValuesNobodyChangedAreWrittenBackAsRead) {
    addDeal("     400", "AB-1", {{"GAME_COST", "23.1250"}, {"ADD_PRIZES", "0.1250"}, {"TAX_PRIZES", "700.0050"},
                                 {"AMOUNT_DEP", "-5.3333"}, {"DATE_OPEN", "03/02/2024"}, {"DATE_CLOSE", "03/20/2024"}});
    addDeal("     410", "AB-1", {{"GAME_COST", "23.1250"}, {"ADD_PRIZES", "9.9999"}, {"INITIAL", " JK"}});
    const data::DealInfoRecord was400 = dealOf("     400", "AB-1");
    const data::DealInfoRecord was410 = dealOf("     410", "AB-1");
    ASSERT_EQ(was400.GAME_COST, core::Amount::fromRaw(231250));
    ASSERT_TRUE(was400.DATE_DEPOS.isEmpty());
    run([&] {
        find("400");
        // Each amount shows the deal's own, to the cent.
        EXPECT_EQ(shown(edit->GameCost), "23.13");
        EXPECT_EQ(shown(edit->LastSale), "0.13");
        EXPECT_EQ(shown(edit->Prizes), "700.01");
        EXPECT_EQ(shown(edit->Deposit), "-5.33");
        edit->GameCostExit();  // passing through a field changes nothing either
        edit->SaveBtnClick();
        EXPECT_EQ(dealOf("     400", "AB-1"), was400);
        edit->DownBtnClick();  // paging saves the deal it leaves
        EXPECT_EQ(shown(edit->SerialNum), "     410");
        EXPECT_EQ(shown(edit->LastSale), "10.00");
        EXPECT_EQ(shown(edit->Prizes), "0.00");
        EXPECT_EQ(shown(edit->Deposit), "0.00");
        EXPECT_EQ(dealOf("     400", "AB-1"), was400);
        edit->Box->setText("B9");  // stored in a box
        edit->SaveBtnClick();
        edit->UpBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     400");
        edit->Prizes->setText("700.25");
        edit->PrizesExit();
        edit->SaveBtnClick();
    });
    data::DealInfoRecord want410 = was410;
    want410.BOX = "B9";
    EXPECT_EQ(dealOf("     410", "AB-1"), want410);
    data::DealInfoRecord want400 = was400;
    want400.TAX_PRIZES = core::Amount::fromRaw(7002500);
    EXPECT_EQ(dealOf("     400", "AB-1"), want400);
}

// An amount typed or pasted is taken as typed, to the four decimals a deal keeps: shown to the cent and
// stored to its last decimal, whether the field was left or not; one with more decimals is refused on
// leaving the field and again at Save, saying the most it takes, and nothing is stored.
TEST_F(DealEditorWindow, AnAmountIsStoredAsTypedAndMoreThanFourDecimalsAreRefused) {
    enum class How { TypedAndLeft, PastedAndLeft, TypedAndSaved };
    const struct {
        QLineEdit* TEditDealFrm::*field;
        void (TEditDealFrm::*exit)();
        core::Amount data::DealInfoRecord::*stored;
        How how;
        const char* typed;
        const char* shownAfter;
        std::int64_t storedAfter;  // ten-thousandths; a refusal leaves the deal as it was
        const char* told;          // the refusal, or ""
    } cases[] = {
        {&TEditDealFrm::Prizes, &TEditDealFrm::PrizesExit, &data::DealInfoRecord::TAX_PRIZES, How::TypedAndLeft,
         "650.125", "650.13", 6501250, ""},
        {&TEditDealFrm::Deposit, &TEditDealFrm::DepositExit, &data::DealInfoRecord::AMOUNT_DEP, How::TypedAndLeft,
         "-12.245", "-12.25", -122450, ""},
        {&TEditDealFrm::LastSale, &TEditDealFrm::LastSaleExit, &data::DealInfoRecord::ADD_PRIZES, How::TypedAndLeft,
         "0.125", "0.13", 1250, ""},
        {&TEditDealFrm::GameCost, &TEditDealFrm::GameCostExit, &data::DealInfoRecord::GAME_COST, How::TypedAndLeft,
         "23.125", "23.13", 231250, ""},
        {&TEditDealFrm::GameCost, &TEditDealFrm::GameCostExit, &data::DealInfoRecord::GAME_COST, How::TypedAndLeft,
         "23.12340", "23.12", 231234, ""},
        {&TEditDealFrm::Prizes, &TEditDealFrm::PrizesExit, &data::DealInfoRecord::TAX_PRIZES, How::PastedAndLeft,
         "(1,234.5625)", "-1234.56", -12345625, ""},
        {&TEditDealFrm::Prizes, &TEditDealFrm::PrizesExit, &data::DealInfoRecord::TAX_PRIZES, How::TypedAndSaved,
         "650.125", "650.125", 6501250, ""},
        {&TEditDealFrm::Deposit, &TEditDealFrm::DepositExit, &data::DealInfoRecord::AMOUNT_DEP, How::TypedAndLeft,
         "150.00001", "150.00001", 0, "THE AMOUNT [ 150.00001 ] HAS MORE THAN FOUR DECIMALS."},
        {&TEditDealFrm::Prizes, &TEditDealFrm::PrizesExit, &data::DealInfoRecord::TAX_PRIZES, How::PastedAndLeft,
         "699.99995", "699.99995", 0, "TYPE IT WITH AT MOST FOUR DECIMALS: NOTHING IS ROUNDED."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const data::DealInfoRecord before = dealOf("     200", "EF-3");
        run([&] {
            find("200");
            QLineEdit* field = (*edit).*c.field;
            if (c.how == How::PastedAndLeft) {
                field->selectAll();
                QApplication::clipboard()->setText(c.typed);
                field->paste();
            } else {
                field->setText(c.typed);
            }
            if (*c.told) host.expectMessage(c.told);
            if (c.how != How::TypedAndSaved) ((*edit).*c.exit)();
            EXPECT_EQ(shown(field), c.shownAfter);
            if (*c.told) host.expectMessage("MORE THAN FOUR DECIMALS, AND NOTHING IS ROUNDED");
            edit->SaveBtnClick();
            EXPECT_EQ(edit->SavedLab->isHidden(), *c.told != '\0');
            if (*c.told) host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        });
        data::DealInfoRecord want = before;
        if (!*c.told) want.*c.stored = core::Amount::fromRaw(c.storedAfter);
        EXPECT_EQ(dealOf("     200", "EF-3"), want);
    }
}

// Unsold plays take a whole count of up to five digits, blank being 0: each is shown as taken and
// saved; a longer or a negative count is refused on leaving the field and nothing is saved.
TEST_F(DealEditorWindow, TheUnsoldCountTakesUpToFiveDigits) {
    const struct {
        const char* typed;
        const char* told;  // the refusal, or ""
        const char* shownAfter;
        std::int64_t stored;
    } cases[] = {
        {"", "", "0", 0},
        {"12345", "", "12345", 12345},
        {"99999", "", "99999", 99999},
        {"123456", "'123456' IS NOT A NUMBER.", "123456", 99999},
        {"-3", "'-3' IS NOT A NUMBER.", "-3", 99999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        run([&] {
            find("200");
            edit->Unsold->setText(c.typed);
            if (*c.told) host.expectMessage(c.told);
            edit->UnsoldExit();
            EXPECT_EQ(shown(edit->Unsold), c.shownAfter);
            if (*c.told) {
                host.expectMessage("NOTHING IS SAVED");
                edit->SaveBtnClick();
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            } else {
                edit->SaveBtnClick();
            }
        });
        EXPECT_EQ(dealOf("     200", "EF-3").UNSOLD_TIC, c.stored);
    }
}

TEST_F(DealEditorWindow, SaveRefusesAnInvalidFieldAndStoresNothing) {
    const data::DealInfoRecord before = dealOf("     200", "EF-3");
    run([&] {
        find("200");
        edit->Unsold->setText("12");
        edit->UnsoldExit();
        edit->Prizes->setText("7OO");
        host.expectMessage("7OO");
        edit->PrizesExit();
        EXPECT_EQ(shown(edit->Prizes), "7OO");  // kept as typed
        host.expectMessage("'Prizes Paid Out' READS '7OO'");
        edit->SaveBtnClick();
        EXPECT_TRUE(edit->SavedLab->isHidden());
        // A page move saves first, so it is refused as well and stays on the deal.
        host.expectMessage("'Prizes Paid Out' READS '7OO'");
        edit->DownBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     200");

        edit->Prizes->setText("700");
        edit->PrizesExit();
        ui::setPickerDate(edit->DateRecd, Date::fromYmd(2150, 3, 1));
        host.expectMessage("'Received/To Site' READS '03/01/2150'");
        edit->SaveBtnClick();
    });
    const data::DealInfoRecord after = dealOf("     200", "EF-3");
    EXPECT_EQ(after.UNSOLD_TIC, before.UNSOLD_TIC);
    EXPECT_EQ(after.DATE_SITE, before.DATE_SITE);
}

// A value refused as the person leaves its field or presses a button keeps the focus in the field with
// its text selected, so the corrected value typed next replaces it: a blank search, a rename to a
// serial the game already has, an unsold count or an amount that does not read.
TEST_F(DealEditorWindow, ARefusedValueKeepsTheFocusWithItsTextSelected) {
    const struct {
        QLineEdit* TEditDealFrm::*field;
        const char* typed;
        QPushButton* TEditDealFrm::*pressed;  // nullptr: the person moves on to the storage box
        const char* told;
        const char* selected;
    } cases[] = {
        {&TEditDealFrm::SerialNum, "", &TEditDealFrm::FindBtn, "NEED A NON-BLANK SERIAL #.", ""},
        {&TEditDealFrm::SerialNum, "100", &TEditDealFrm::RenameBtn, "SERIAL # '100' OF THIS GAME IS ALREADY ON FILE.",
         "100"},
        {&TEditDealFrm::Unsold, "12X", nullptr, "12X", "12X"},
        {&TEditDealFrm::Prizes, "7OO", nullptr, "7OO", "7OO"},
        {&TEditDealFrm::LastSale, "1..5", nullptr, "1..5", "1..5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        run([&] {
            find("50");
            QLineEdit* field = (*edit).*c.field;
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, c.typed);
            if (!c.typed[0]) field->clear();
            host.expectMessage(c.told);
            if (c.pressed) {
                QPushButton* button = (*edit).*c.pressed;
                button->setFocus(Qt::MouseFocusReason);
                button->click();
            } else {
                edit->Box->setFocus(Qt::TabFocusReason);
            }
            host.verifyAllConsumed();
            ASSERT_EQ(QApplication::focusWidget(), field);
            EXPECT_EQ(field->selectedText().toStdString(), c.selected);
            QTest::keyClicks(field, "7");
            EXPECT_EQ(shown(field), "7");
        });
    }
}

// The site of a deal is corrected here only for an entry error: going into its box warns that a real
// move belongs in the move window, and leaving it pads the site number.
TEST_F(DealEditorWindow, TheSiteBoxWarnsOnGoingInAndPadsOnLeaving) {
    run([&] {
        find("50");
        host.expectMessage("FOR A REAL MOVE, USING 'MOVE-DEALs' IS USUALLY BEST");
        edit->Site->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        edit->Site->selectAll();
        QTest::keyClicks(edit->Site, "2");
        edit->Box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shown(edit->Site), "002");
        edit->SaveBtnClick();
    });
    EXPECT_EQ(dealOf("      50", "AB-1").SITE, "002");
}

TEST_F(DealEditorWindow, ASerialTypedToSearchNeverRenamesTheShownDeal) {
    run([&] {
        find("50");
        edit->SerialNum->setText("777");
        expectDuplicate();
        edit->DownBtnClick();  // saves the shown deal, as it is on file
        edit->SerialNum->setText("778");
        edit->SaveBtnClick();
    });
    EXPECT_EQ(dealOf("      50", "AB-1").MANF_FORM, "AB-1");
    for (const auto& [serial, form] : onFile()) {
        EXPECT_NE(serial, "     777");
        EXPECT_NE(serial, "     778");
    }
}

TEST_F(DealEditorWindow, RenameIsTestedAndConfirmed) {
    run([&] {
        find("50");
        // A deal of the same game holds 100: refused.
        edit->SerialNum->setText("100");
        host.expectMessage("SERIAL # '100' OF THIS GAME IS ALREADY ON FILE.");
        edit->RenameBtnClick();
        // A new serial, declined: nothing changes.
        host.expectMessage("CHANGE THE SERIAL # OF THIS DEAL FROM '50' TO '55'?", ui::Answer::No);
        edit->SerialNum->setText("55");
        edit->RenameBtnClick();
        // Confirmed: stored, and the deal stays shown.
        host.expectMessage("CHANGE THE SERIAL # OF THIS DEAL FROM '50' TO '55'?", ui::Answer::Yes);
        edit->RenameBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "      55");
        EXPECT_EQ(shown(edit->MfgForm), "AB-1");
        // A later save keeps the new serial.
        edit->SaveBtnClick();
    });
    EXPECT_EQ(dealOf("      55", "AB-1").MANF_FORM, "AB-1");
    EXPECT_TRUE(dealOf("      50", "AB-1").MANF_FORM.empty());
}

TEST_F(DealEditorWindow, LongShortOfAClosedDeal) {
    // Game EF-3: 1000 plays at 1.00; the deal left 100 unsold and paid 700 in prizes: 200 to deposit.
    struct Case {
        const char* deposit;
        const char* note;
        const char* value;
    };
    for (const Case& c : {Case{"150", "Short by", "50.00"}, Case{"200", "Right On", "0.00"},
                          Case{"260.25", "Long by", "60.25"}, Case{"-40", "Short by", "240.00"}}) {
        SCOPED_TRACE(c.deposit);
        run([&] {
            find("200");
            if (std::string(c.deposit) != "150") {
                edit->Deposit->setText(c.deposit);
                edit->DepositExit();
            }
            EXPECT_FALSE(edit->LSValue->isHidden());
            EXPECT_EQ(edit->LSNote->text().toStdString(), c.note);
            EXPECT_EQ(shown(edit->LSValue), c.value);
        });
    }
    // Leaving a deposit date of 01/01/2000 hides the figure.
    run([&] {
        find("200");
        ui::setPickerDate(edit->DateDepos, Date::nullDate());
        edit->DateDeposExit();
        EXPECT_TRUE(edit->LSValue->isHidden());
    });
    // Before a deal is found there is no long/short to show, whatever deposit and date are left.
    run([&] {
        ui::setPickerDate(edit->DateDepos, Date::fromYmd(2024, 3, 21));
        edit->DateDeposExit();
        edit->Deposit->setText("150");
        edit->DepositExit();
        for (QWidget* w : std::initializer_list<QWidget*>{edit->LSLabel, edit->LSNote, edit->LSValue})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    });
}

TEST_F(DealEditorWindow, AnUnknownGameShowsNoLongShortAndSaysWhy) {
    run([&] {
        find("300");
        EXPECT_EQ(shown(edit->GameName), "Game Info. NOT FOUND");
        EXPECT_TRUE(edit->LSValue->isHidden());
        EXPECT_FALSE(edit->LSNote->isHidden());
        EXPECT_EQ(edit->LSNote->text().toStdString(), inventory::kNoLongShortWithoutGame);
        host.expectMessage("MFG-FORM/PART# NOT FOUND.");
        edit->HistoryBtnClick();
    });
}

TEST_F(DealEditorWindow, ListsOpenTheEditorOnTheirDealInServingOrder) {
    using session::DealList;
    struct Case {
        std::vector<session::DealDrillDown> requests;
        const char* serial;
        const char* form;
        bool duplicate = false;
    };
    const Case cases[] = {
        {{{DealList::InvSite, "200", ""}}, "     200", "EF-3"},
        // The later list in serving order decides, whatever order they asked in.
        {{{DealList::NoSite, "50", ""}, {DealList::CompDeals, "     200", ""}}, "      50", "AB-1"},
        // Schedule B2 names the game as well.
        {{{DealList::SchedB2, "     100", "CD-2"}}, "     100", "CD-2", true},
        {{{DealList::SchedB2, "     100", "XX-0"}}, "     100", "AB-1", true},
    };
    for (const Case& c : cases) {
        for (const auto& r : c.requests) reg.dealDrillDowns.hand(r);
        if (c.duplicate) expectDuplicate();
        run([&] {
            EXPECT_TRUE(edit->mFound);
            EXPECT_EQ(shown(edit->SerialNum), c.serial);
            if (*c.form) {
                EXPECT_EQ(shown(edit->MfgForm), c.form);
            }
        });
        for (const auto& r : c.requests) reg.dealDrillDowns.withdraw(r.from);
    }
    // With every request withdrawn the editor opens empty.
    run([&] {
        EXPECT_FALSE(edit->mFound);
        EXPECT_TRUE(shown(edit->SerialNum).empty());
        EXPECT_TRUE(edit->SaveBtn->isHidden());
    });
}

TEST_F(DealEditorWindow, HistoryReportsTheDealsGameAndKeepsTheShownDeal) {
    run([&] {
        find("200");
        host.expectModal("TRptDisplayFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        edit->HistoryBtnClick();
        EXPECT_EQ(reg.ViewGameFrm->mFORM, "EF-3");
        EXPECT_EQ(reg.ViewGameFrm->mViewGameType, 0);
        EXPECT_EQ(reg.ViewGameFrm->mDealCount, 1);
        edit->Box->setText("H1");
        edit->SaveBtnClick();
    });
    EXPECT_EQ(dealOf("     200", "EF-3").BOX, "H1");
}

TEST_F(DealEditorWindow, StorageBoxCommandSendsTheFocusToTheBox) {
    main->mStoreDeals = true;
    run([&] {
        find("50");
        EXPECT_EQ(edit->focusWidget(), edit->Box);
    });
    main->mStoreDeals = false;
    run([&] {
        find("50");
        EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
    });
}

// "MOVED" opens the move-record search; a deal's move record is found by the deal's serial, shown in
// the editor with its own labels, and its viewer opens on it. "Cancel" leaves nothing to save.
TEST_F(DealEditorWindow, MovedFindsTheMoveRecordOfADealAndShowsItInItsViewer) {
    // Deal 50 moved from 001 to 002 on 03/15, recorded 03/16; deal 200 moved twice.
    addDeal("NEW SITE", "EF-3", {{"INVOICE", "      200"}, {"GAME_TYPE", "4"}, {"SITE", "002"}});
    addDeal("NEW SITE", "AB-1", kMoveOf50);
    addDeal("NEW SITE", "EF-3", {{"INVOICE", "      200"}, {"GAME_TYPE", "4"}, {"SITE", "001"}});
    run([&] {
        host.expectModal("TFindMovRecFrm", [&](ui::Form& f) {
            auto& search = static_cast<TFindMovRecFrm&>(f);
            EXPECT_TRUE(search.TheSerial->text().isEmpty());
            EXPECT_EQ(search.focusWidget(), search.TheSerial);
            host.expectMessage("We need a NON-BLANK serial number");
            search.FindBtnClick();
            search.TheSerial->setText("77");
            search.TheSerialExit();
            EXPECT_EQ(search.TheSerial->text().toStdString(), "       77");
            host.expectMessage("Sorry, NO RECORD-OF-A-MOVE found. Try Again?");
            search.FindBtnClick();
            search.TheSerialEnter();
            search.TheSerial->setText("50");
            search.FindBtn->setFocus(Qt::MouseFocusReason);
            search.FindBtn->click();
            EXPECT_EQ(search.modalResult(), ui::mrOk);  // found: the search closes
            expectDuplicate();  // every move record's serial is "NEW SITE"
            expectMovedViewer();
            return search.modalResult();
        });
        find("moved");
        EXPECT_TRUE(edit->mFound);
        EXPECT_EQ(shown(edit->SerialNum), "NEW SITE");
        EXPECT_EQ(shown(edit->Invoice), "       50");
        EXPECT_EQ(shown(edit->DistLic), " 002");
        EXPECT_EQ(edit->SerLab->text().toStdString(), "Move Record");
        EXPECT_EQ(edit->DistLab->text().toStdString(), "To Site");
        EXPECT_FALSE(edit->MovNote->isHidden());

        // The search cancelled: nothing is shown to be saved. Opened again, it starts empty, with the
        // serial box in hand, not on the serial found the time before.
        host.expectModal("TFindMovRecFrm", [&](ui::Form& f) {
            auto& search = static_cast<TFindMovRecFrm&>(f);
            EXPECT_TRUE(search.TheSerial->text().isEmpty());
            EXPECT_EQ(search.focusWidget(), search.TheSerial);
            // On a screen the window is already shown when it is activated, so its showing runs no
            // check of the box: the activation itself empties what the search before left there.
            search.TheSerial->setText("       50");
            search.CancelBtn->setFocus(Qt::MouseFocusReason);
            search.FormActivate();
            EXPECT_TRUE(search.TheSerial->text().isEmpty());
            EXPECT_EQ(search.focusWidget(), search.TheSerial);
            search.CancelBtn->click();
            EXPECT_EQ(search.modalResult(), ui::mrCancel);
            return f.modalResult();
        });
        find("MOVED");
        EXPECT_FALSE(edit->mFound);
        host.expectMessage("FIND A DEAL RECORD FIRST.");
        edit->SaveBtnClick();
    });
    // No keyword was stored, and the move record is as it was.
    EXPECT_EQ(dealOf("NEW SITE", "AB-1").INVOICE, "       50");
    EXPECT_EQ(dealOf("NEW SITE", "AB-1").DIST_LIC, " 002");
}

// The move-record search's serial box takes nine characters, in capitals as typed; a tenth is refused.
// A serial of blanks is a blank serial. Enter on the buttons moves on without pressing them, and coming
// back into the serial box empties it for the next serial.
TEST_F(DealEditorWindow, TheMoveRecordSearchTakesNineCapitalsAndEnterWalksItsButtons) {
    addDeal("NEW SITE", "AB-1", kMoveOf50);
    run([&] {
        host.expectModal("TFindMovRecFrm", [&](ui::Form& f) {
            auto& search = static_cast<TFindMovRecFrm&>(f);
            QTest::keyClicks(search.TheSerial, "ab1234567");
            EXPECT_EQ(shown(search.TheSerial), "AB1234567");
            host.expectMessage("'SERIAL #' TAKES AT MOST 9 CHARACTERS.");
            QTest::keyClicks(search.TheSerial, "x");
            QApplication::processEvents();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(search.TheSerial), "AB1234567");

            // A refused search puts the person back in the serial box, its text selected to be typed over.
            // Find is pressed with the focus still in the box (its exit check not run) or after a click.
            const struct {
                const char* typed;
                bool clicked;
                const char* told;
                const char* selected;
            } refusals[] = {{"   ", false, "We need a NON-BLANK serial number", ""},
                            {"   ", true, "We need a NON-BLANK serial number", ""},
                            {"77", true, "Sorry, NO RECORD-OF-A-MOVE found. Try Again?", "       77"}};
            for (const auto& r : refusals) {
                SCOPED_TRACE(std::string("'") + r.typed + (r.clicked ? "' clicked" : "'"));
                search.TheSerial->setText(r.typed);
                if (r.clicked) search.FindBtn->setFocus(Qt::MouseFocusReason);
                host.expectMessage(r.told);
                search.FindBtnClick();
                host.verifyAllConsumed();
                EXPECT_EQ(search.focusWidget(), search.TheSerial);
                EXPECT_EQ(search.TheSerial->selectedText().toStdString(), r.selected);
                EXPECT_EQ(search.modalResult(), ui::mrNone);
            }

            // Leaving the box shows the serial right-justified in its nine places.
            search.TheSerial->setText("50");
            search.FindBtn->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(shown(search.TheSerial), "       50");
            const struct {
                QWidget* from;
                Qt::Key key;
                QWidget* to;
            } cases[] = {{search.FindBtn, Qt::Key_Return, search.CancelBtn},
                         {search.FindBtn, Qt::Key_Enter, search.CancelBtn},
                         {search.CancelBtn, Qt::Key_Return, search.TheSerial}};
            for (const auto& c : cases) {
                SCOPED_TRACE(c.from->objectName().toStdString() + " key " + std::to_string(c.key));
                c.from->setFocus(Qt::TabFocusReason);
                EXPECT_EQ(search.focusWidget(), c.from);
                QTest::keyClick(c.from, c.key);
                EXPECT_EQ(search.focusWidget(), c.to);
                EXPECT_EQ(search.modalResult(), ui::mrNone);  // neither button was pressed
            }
            EXPECT_TRUE(search.TheSerial->text().isEmpty());  // back in the box: ready for a serial
            search.CancelBtnClick();
            return search.modalResult();
        });
        find("MOVED");
        EXPECT_FALSE(edit->mFound);
    });
}

// The move-record viewer shows each of its values whole: a serial of nine characters, the sites and
// the dates. Enter on "OK" moves on without closing it; the window is wide enough for its caption.
TEST_F(DealEditorWindow, TheMoveRecordViewerShowsItsValuesWholeAndEnterDoesNotCloseIt) {
    Record move = kMoveOf50;
    move.insert(move.end(), {{"INVOICE", "888888888"}, {"SITE", "888"}, {"DIST_LIC", " 888"},
                             {"DATE_SITE", "08/28/2024"}, {"DATE_OPEN", "08/30/2024"}, {"DATE_CLOSE", "08/29/2024"}});
    addDeal("NEW SITE", "AB-1", move);
    run([&] {
        host.expectModal("TEditMovedFrm", [&](ui::Form& f) {
            auto& viewer = static_cast<TEditMovedFrm&>(f);
            viewer.layout()->activate();
            viewer.resize(1, viewer.height());  // narrowed as far as it goes
            EXPECT_GE(viewer.width(), ui::titleBarWidth(&viewer));
            viewer.adjustSize();
            for (QLineEdit* e : {viewer.SerialNum, viewer.FromSite, viewer.ToSite, viewer.MovDate, viewer.RecdDate,
                                 viewer.RecordDate}) {
                SCOPED_TRACE(e->objectName().toStdString());
                EXPECT_GT(e->contentsRect().width(), e->fontMetrics().horizontalAdvance(e->text()));
            }
            EXPECT_EQ(shown(viewer.SerialNum), "888888888");
            QTest::keyClick(viewer.OKBtn, Qt::Key_Return);
            EXPECT_EQ(viewer.focusWidget(), viewer.SerialNum);
            EXPECT_EQ(viewer.modalResult(), ui::mrNone);
            viewer.OKBtn->click();
            EXPECT_EQ(viewer.modalResult(), ui::mrOk);
            return viewer.modalResult();
        });
        find("BOTTOM");
    });
}

// The move records ("NEW SITE") come last in serial order. BOTTOM shows the last one and its viewer
// filled from it (the viewer once came up blank there), and page down on it saves it and shows it
// again, viewer and all.
TEST_F(DealEditorWindow, TheLastRecordAndItsViewerByBottomAndByPagingPastIt) {
    addDeal("NEW SITE", "AB-1", kMoveOf50);
    run([&] {
        expectMovedViewer();
        find("BOTTOM");
        EXPECT_EQ(shown(edit->Invoice), "       50");
        expectMovedViewer();
        edit->DownBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "NEW SITE");
        EXPECT_EQ(shown(edit->Invoice), "       50");
        edit->UpBtnClick();
        EXPECT_EQ(shown(edit->SerialNum), "     300");
    });
    EXPECT_EQ(dealOf("NEW SITE", "AB-1").INVOICE, "       50");
}

TEST_F(DealEditorWindow, AReturnedDealOpensItsViewer) {
    addDeal("     400", "CD-2", {{"GAME_TYPE", "46"}, {"DATE_OPEN", "05/12/2024"}, {"DATE_CLOSE", "05/10/2024"},
                                  {"DATE_DEPOS", "05/10/2024"}, {"UNSOLD_TIC", "1000"}});
    run([&] {
        host.expectModal("TEditRtnedFrm", [&](ui::Form& f) {
            auto& viewer = static_cast<TEditRtnedFrm&>(f);
            EXPECT_EQ(viewer.SerialNum->text().toStdString(), "400");
            EXPECT_EQ(viewer.RecdDate->text().toStdString(), "03/01/2024");
            EXPECT_EQ(viewer.RtnDate->text().toStdString(), "05/10/2024");
            EXPECT_EQ(viewer.RecordDate->text().toStdString(), "05/12/2024");
            // The caption and each value show whole, in short boxes that do not stretch with the window.
            f.layout()->activate();
            EXPECT_GE(f.width(), ui::titleBarWidth(&f));
            const std::vector<QLineEdit*> boxes = {viewer.SerialNum, viewer.RecdDate, viewer.RtnDate, viewer.RecordDate};
            std::vector<int> widths;
            for (QLineEdit* box : boxes) {
                EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text())) << box->objectName().toStdString();
                widths.push_back(box->width());
            }
            f.resize(f.width() + 400, f.height());
            f.layout()->activate();
            for (std::size_t i = 0; i < boxes.size(); ++i)
                EXPECT_EQ(boxes[i]->width(), widths[i]) << boxes[i]->objectName().toStdString();
            // "OK" has the focus; Enter on it moves on without pressing it, and a click closes.
            EXPECT_EQ(viewer.focusWidget(), viewer.OKBtn);
            QTest::keyClick(viewer.OKBtn, Qt::Key_Return);
            EXPECT_NE(viewer.focusWidget(), viewer.OKBtn);
            EXPECT_EQ(viewer.modalResult(), ui::mrNone);
            viewer.OKBtn->click();
            EXPECT_EQ(viewer.modalResult(), ui::mrOk);
            return ui::mrCancel;
        });
        find("400");
        EXPECT_EQ(edit->GameTypeBox->currentText().toStdString(), "Sports Board");
        EXPECT_FALSE(edit->RtnNote->isHidden());
        EXPECT_TRUE(edit->MovNote->isHidden());
    });
}

// DealDrillDown from every list of deals: the list hands its request with the serial in the form
// it holds, the editor opens on that deal, and when the editor closes the list gets the window back
// with its request withdrawn - or still held, for the two lists that hold it until they close.
TEST_F(DealEditorWindow, EveryListOpensTheEditorOnItsDealAndGetsItBack) {
    using session::DealList;
    struct Case {
        DealList list;
        const char* serial;  // as the list holds it
        const char* form;    // Schedule B2's game; the game expected
        bool held = false;
    };
    const Case cases[] = {
        {DealList::CompDeals, "     200", "EF-3", true},
        {DealList::InvSite, "      50", "AB-1"},
        {DealList::InvChgs, "     200", "EF-3"},
        {DealList::SchedB2, "     100", "EF-3"},  // the last of the serial's three deals: no duplicate
        {DealList::UpSites2, "      50", "AB-1"},
        {DealList::InvStatus, "     300", "ZZ-9"},
        {DealList::Partial, "200", "EF-3"},  // the serial last searched there, as typed
        {DealList::Audit2, "50 ", "AB-1"},
        {DealList::UpOpenDep2, "     300", "ZZ-9"},
        {DealList::InBox2, "     200", "EF-3"},
        {DealList::NoSite, "      50", "AB-1", true},
        {DealList::FindMov2, "      200", "EF-3"},  // a move record's INVOICE: a blank and the serial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        std::string serialShown, formShown;
        bool found = false;
        host.expectModal("TEditDealFrm", [&](ui::Form& f) {
            found = edit->mFound;
            serialShown = shown(edit->SerialNum);
            formShown = shown(edit->MfgForm);
            edit->CancelBtnClick();
            return f.modalResult();
        });
        EXPECT_EQ(openDealEditor(reg, {c.list, c.serial, c.list == DealList::SchedB2 ? c.form : ""}, c.held),
                  ui::mrCancel);
        host.verifyAllConsumed();
        EXPECT_TRUE(found);
        EXPECT_EQ(serialShown, inventory::readSerialSearch(c.serial).key);
        EXPECT_EQ(formShown, c.form);
        EXPECT_EQ(reg.dealDrillDowns.pending().size(), c.held ? 1u : 0u);
        if (!c.held) continue;
        // A held request serves every opening until its list withdraws it.
        run([&] { EXPECT_EQ(shown(edit->MfgForm), c.form); });
        reg.dealDrillDowns.withdraw(c.list);
        run([&] { EXPECT_FALSE(edit->mFound); });
    }
}

}  // namespace
