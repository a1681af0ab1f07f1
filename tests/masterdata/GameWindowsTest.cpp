// The game list, editor, add window and the statistics display, driven as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "SiteFixture.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/GameRules.h"
#include "masterdata/RptDisplayFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"

using namespace sitetest;
using datatest::Record;

namespace {

// The add window shows this text as it opens from the main menu and again after each game saved
// there. Tests must queue it once for each of these.
constexpr const char* kInfoBox = "AN INVOICE OR THE GAME FLARE IS THE BEST";

// Base for the window tests. A test fills the tables through the helpers, queues on host what it
// expects in the way of windows and messages, and then opens a window, whose script runs inside
// ShowModal. Scripts mostly set a field's text and call its enter and exit handlers themselves,
// because setting text does not move the focus.
class GameWindows : public SiteFixture {
protected:
    // The base set-up runs before the windows are read from reg. The pointers are borrowed: this
    // class never deletes them.
    void SetUp() override {
        SiteFixture::SetUp();
        view = reg.ViewGameFrm;
        edit = reg.EditGameFrm;
        add = reg.AddGameFrm;
        display = reg.RptDisplayFrm;
    }

    // Opens and closes GameInfo itself, so it belongs before a test opens the table. Afterwards
    // the table is closed and a test must open it and find its record again.
    void addGames(const std::vector<Record>& games) {
        dm->GameInfo.open();
        for (const auto& g : games) datatest::appendRecord(dm->GameInfo, g);
        dm->GameInfo.close();
    }
    // The numbers are passed as text, in the order price, plays, prizes, profit. Every game gets
    // the nick name NICK; a test that needs another one adds a second NICK_NAME entry behind it.
    static Record game(const char* key, const char* name, int type, const char* price, const char* plays,
                       const char* prizes, const char* net) {
        return {{"MANF_FORM", key},    {"GAME_NAME", name},   {"GAME_TYPE", std::to_string(type)},
                {"PRICE_PLAY", price}, {"PLAYS_DEAL", plays}, {"STD_PRIZES", prizes},
                {"STD_NET", net},      {"NICK_NAME", "NICK"}, {"LAST_BUY", "01/01/2000"}};
    }
    void addDeals(const std::vector<Record>& deals) {
        dm->DealInfo.open();
        for (const auto& d : deals) datatest::appendRecord(dm->DealInfo, d);
        dm->DealInfo.close();
    }
    // Dates are month/day/year text, and a closing date of 01/01/2000 stands for a deal still
    // open. The deposit goes into AMOUNT_DEP, which the statistics read as the deal's profit, and
    // the last-sale prize goes into ADD_PRIZES.
    static Record deal(const char* serial, const char* key, int type, const char* open, const char* close,
                       const char* unsold, const char* prizes, const char* deposit, const char* cost,
                       const char* lastSale = "0") {
        return {{"SERIAL_NUM", serial},   {"MANF_FORM", key},      {"GAME_TYPE", std::to_string(type)},
                {"DATE_OPEN", open},      {"DATE_CLOSE", close},   {"UNSOLD_TIC", unsold},
                {"TAX_PRIZES", prizes},   {"AMOUNT_DEP", deposit}, {"GAME_COST", cost},
                {"ADD_PRIZES", lastSale}, {"SITE", "001"},         {"CHAR_LIC", "12345"}};
    }
    // A GAMEINFO record by key, read afresh; nullopt-like empty map when missing.
    std::map<std::string, std::string> gameRecord(const std::string& key) {
        dbf::Table& t = dm->GameInfo;
        // A filter left on by a window could hide the record, and the test would then report it as
        // missing.
        t.setFiltered(false);
        t.open();
        std::map<std::string, std::string> out;
        // Money fields go through Amount, so tests can compare them with text such as "0.25" and
        // "456.20". For a key that is not found the map stays empty and at() throws, which is why
        // some tests assert that it is not empty first.
        if (t.locate("MANF_FORM", key))
            for (const char* f : {"MANF_FORM", "GAME_NAME", "NICK_NAME", "GAME_TYPE", "PLAYS_DEAL", "PRICE_PLAY",
                                  "STD_PRIZES", "STD_NET", "LAST_BUY"})
                out[f] = f == std::string("PRICE_PLAY") || f == std::string("STD_PRIZES") || f == std::string("STD_NET")
                             ? t.field(f).asAmount().toString()
                             : t.field(f).asString();
        t.close();
        return out;
    }
    // Counts without a filter and leaves the table closed, like gameRecord. Call it only after a
    // test has finished with GameInfo.
    int gameCount() {
        dm->GameInfo.setFiltered(false);
        dm->GameInfo.open();
        const int n = static_cast<int>(dm->GameInfo.recordCount());
        dm->GameInfo.close();
        return n;
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    // Opens the game list and runs `drive` inside it.
    void runList(const std::function<void()>& drive, bool fromMain = true) {
        // True opens the list as the main menu does. False opens it as a picker, where a double
        // click hands the chosen form back in mNewForm.
        main->mFromMain = fromMain;
        // This only queues the script; ShowModal below runs it. The mrCancel it returns closes the
        // list, so drive need not do so.
        host.expectModal("TViewGameFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        view->ShowModal();
        main->mFromMain = false;
    }
    // Opens the add window from the main menu for a family (TMainFrm.mGameType) and drives it.
    void runAddFromMenu(int gameType, const std::function<void()>& drive) {
        main->mFromMain = true;
        // This is the number of the menu entry, 1 to 5, and not the type code stored with the
        // game: entry 4 stores code 8 and entry 5 stores code 7.
        main->mGameType = gameType;
        // It must be queued before ShowModal, because the message comes up before the script gets
        // control.
        host.expectMessage(kInfoBox);  // shown as the window opens
        // The question about unsaved work is queued only after drive has run, and only if the
        // window is still up, nothing else is outstanding and something typed is unsaved. Queued
        // without those conditions, it would stay unanswered in tests that saved or cancelled.
        host.expectModal("TAddGameFrm", [&](ui::Form& f) {
            drive();
            // A game left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        add->ShowModal();
        main->mFromMain = false;
    }
    // Types a whole game into the add window through the field handlers, in the window's order.
    void typeGame(const char* maker, const char* form, const char* name, const char* plays, const char* price,
                  const char* profit) {
        add->MfgID->setText(maker);
        // Entering the form field is where the maker is checked for two characters, so the maker
        // must be set before this call.
        add->MfgFormEnter();
        add->MfgForm->setText(form);
        add->MfgFormExit();
        // Entering the name looks up the key made of maker and form. Both must be in place by now,
        // and a key on file brings up a message here.
        add->mGameNameEnter();
        add->mGameName->setText(name);
        // No nick name is typed. The window makes it from the game name, so the name has to be set
        // first.
        add->mNickNameEnter();
        add->mPlaysEnter();
        add->mPlays->setText(plays);
        add->mPlaysExit();
        add->mPrice->setText(price);
        add->mPriceExit();
        add->mStdNetEnter();
        add->mStdNet->setText(profit);
        // Leaving the profit field works out the payout from the gross, so plays and price must
        // have been entered before it. After this call a valid game is complete and can be saved.
        add->mStdNetExit();
    }

    TViewGameFrm* view = nullptr;
    TEditGameFrm* edit = nullptr;
    TAddGameFrm* add = nullptr;
    TRptDisplayFrm* display = nullptr;
};

// ---------------------------------------------------------------- add window

TEST_F(GameWindows, AddFromTheMenuStoresTheGameAndStartsAgain) {
    runAddFromMenu(1, [&] {
        EXPECT_EQ(add->caption(), " Add a new PULLTAB game");
        EXPECT_EQ(shown(add->mPlays), " 0000");
        typeGame("ab", "1234mn", "TIC TAC TOE PROGRESSIVE", "2280", "0.25", "113.80");
        // The form typed as 1234mn is put in capitals and gets a hyphen between its digits and its
        // letters. The stored key is the maker, a hyphen and this form: AB-1234-MN.
        EXPECT_EQ(shown(add->MfgForm), "1234-MN");
        EXPECT_EQ(shown(add->mNickName), "T.TAC TO");
        // 2280 plays at 0.25 gross 570.00, and taking off the profit of 113.80 leaves a payout of
        // 456.20.
        EXPECT_EQ(shown(add->mGross), "570.00");
        EXPECT_EQ(shown(add->mStdPayout), "456.20");
        EXPECT_TRUE(add->mComplete);
        host.expectMessage(kInfoBox);  // ready for the next game of the family
        add->OkBtnClick();
        EXPECT_FALSE(add->mComplete);
        EXPECT_EQ(shown(add->MfgID), "");
        // No modal result is set: a save from the menu empties the window and keeps it open for
        // another game.
        EXPECT_EQ(add->modalResult(), ui::mrNone);
    });
    const auto g = gameRecord("AB-1234-MN");
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g.at("GAME_NAME"), "TIC TAC TOE PROGRESSIVE");
    EXPECT_EQ(g.at("NICK_NAME"), "T.TAC TO");
    EXPECT_EQ(g.at("GAME_TYPE"), "1");
    EXPECT_EQ(g.at("PLAYS_DEAL"), "2280");
    EXPECT_EQ(g.at("PRICE_PLAY"), "0.25");
    EXPECT_EQ(g.at("STD_PRIZES"), "456.20");
    EXPECT_EQ(g.at("STD_NET"), "113.80");
    // Nothing was entered for this field, so the save itself fills in 01/01/2000, the same date
    // that marks a deal as not closed.
    EXPECT_EQ(g.at("LAST_BUY"), "01/01/2000");
}

// The first three menu entries store their own number, but sports boards store 8 and raffle boards
// 7. A change to the menu numbers must not leak into the stored codes.
TEST_F(GameWindows, AddCaptionAndCodeFollowTheFamily) {
    struct Case {
        int menuType;
        const char* caption;
        const char* code;
    };
    const Case cases[] = {{1, " Add a new PULLTAB game", "1"},
                          {2, " Add a new TIPBOARD game", "2"},
                          {3, " Add a new PADDLE TICKET game", "3"},
                          {4, " Add a new SPORTS BOARD game", "8"},
                          {5, " Add a new RAFFLE BOARD game", "7"}};
    for (const auto& c : cases) {
        // Each family gets its own form, F1 to F5, so that no save is refused for a key already on
        // file.
        const std::string form = "F" + std::to_string(c.menuType);
        runAddFromMenu(c.menuType, [&] {
            EXPECT_EQ(add->caption(), c.caption);
            typeGame("XY", form.c_str(), "GAME", "100", "1.00", "20");
            host.expectMessage(kInfoBox);
            add->OkBtnClick();
        });
        EXPECT_EQ(gameRecord("XY-" + form).at("GAME_TYPE"), c.code) << c.caption;
    }
}

TEST_F(GameWindows, AddFromDealEntryUsesItsKeyAndFamilyAndCloses) {
    main->mFromMain = false;
    // Deal entry hands over maker, form and family through these three members before the window
    // opens. The family is the stored code, 7 for a raffle board, and not the menu number 5. The
    // window opens without the flare message, so none is queued.
    add->mFromDealMfgID = "rb";
    add->mFromDealMfgForm = "77a";
    add->mFromDealGType = 7;
    host.expectModal("TAddGameFrm", [&](ui::Form&) {
        EXPECT_EQ(add->caption(), " Add a new RAFFLE BOARD game");
        EXPECT_EQ(shown(add->MfgID), "RB");
        EXPECT_EQ(shown(add->MfgForm), "77A");
        add->mGameNameEnter();
        add->mGameName->setText("RAFFLE");
        add->mNickNameEnter();
        add->mPlays->setText("500");
        add->mPlaysExit();
        add->mPrice->setText("2");
        add->mPriceExit();
        add->mStdNetEnter();
        add->mStdNet->setText("400");
        add->mStdNetExit();
        add->OkBtnClick();
        return ui::mrCancel;
    });
    // The script returns mrCancel, yet the result is mrOk: the save has already closed the window
    // with its own result, which tells the deal entry that the game now exists.
    EXPECT_EQ(add->ShowModal(), ui::mrOk);
    // The key is built here from the same lower-case text that was handed over, so the window and
    // buildGameKey must agree on how a key is formed.
    EXPECT_EQ(gameRecord(masterdata::buildGameKey("rb", "77a")).at("GAME_TYPE"), "7");
    EXPECT_FALSE(dm->GameInfo.active());
}

TEST_F(GameWindows, AddBuildsTheKeyAtSaveAndTestsItThere) {
    addGames({game("AB-100", "OLD GAME", 1, "1.00", "100", "80", "20")});
    runAddFromMenu(1, [&] {
        typeGame("AB", "999", "NEW GAME", "100", "1.00", "20");
        // The key is changed after the name was entered: the one on screen is stored ...
        add->MfgForm->setText("555");
        host.expectMessage(kInfoBox);
        add->OkBtnClick();
        // ... and one already on file is refused at Save, whenever it was typed.
        typeGame("AB", "998", "COPY GAME", "100", "1.00", "20");
        add->MfgForm->setText("100");
        host.expectMessage(masterdata::kGameOnFile);
        add->OkBtnClick();
        // The refused game stays complete in the window, so the person can correct the key and
        // save without typing the rest again.
        EXPECT_TRUE(add->mComplete);
    });
    EXPECT_FALSE(gameRecord("AB-555").empty());
    EXPECT_TRUE(gameRecord("AB-999").empty());
    EXPECT_EQ(gameRecord("AB-100").at("GAME_NAME"), "OLD GAME");
    // AB-100 and AB-555. Neither the abandoned key AB-999 nor the refused copy left a record.
    EXPECT_EQ(gameCount(), 2);
}

// The early check spares the person typing a whole game that cannot be stored. The maker is typed
// as ab and still matches AB-100, so the lookup works on the key in capitals.
TEST_F(GameWindows, AddRefusesAKeyOnFileWhenTheNameIsEntered) {
    addGames({game("AB-100", "OLD GAME", 1, "1.00", "100", "80", "20")});
    runAddFromMenu(1, [&] {
        add->MfgID->setText("ab");
        add->MfgForm->setText("100");
        host.expectMessage("THE GAME INFORMATION IS ON-FILE. USE VIEW/EDIT TO CHECK?");
        add->mGameNameEnter();
        // One letter is too short for a maker, and the message comes on entering the form field.
        add->MfgID->setText("A");
        host.expectMessage("THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.");
        add->MfgFormEnter();
    });
}

// Leaving the window is never blocked by a field's check: a click on Cancel from a field holding a
// value its check refuses closes the window without a word.
TEST_F(GameWindows, CancelLeavesTheAddWindowFromAFieldItsCheckWouldRefuse) {
    // Pointers to members let one loop go through the four fields. Each is paired with a text that
    // its own exit check would refuse, so a check that did run would bring up a message.
    const std::pair<QLineEdit* TAddGameFrm::*, const char*> fields[] = {
        {&TAddGameFrm::mPlays, "0"},
        {&TAddGameFrm::mPrice, "0"},
        {&TAddGameFrm::mStdNet, "0"},
        {&TAddGameFrm::mStdPayout, "x"},
    };
    for (const auto& [member, refused] : fields) {
        SCOPED_TRACE(refused);
        // The two names come from a structured binding, which a lambda cannot capture by reference
        // in C++17. They are copied into captures of the same name instead.
        runAddFromMenu(1, [&, member = member, refused = refused] {
            QLineEdit* field = (*add).*member;
            // The field must hold the focus, or the click on Cancel would not be leaving it and
            // its check would have no reason to run.
            field->setFocus();
            field->setText(refused);
            const std::size_t told = host.messages().size();
            // A real mouse click is used here instead of the handler, because the movement of the
            // focus that goes with it is the thing under test.
            QTest::mouseClick(add->CancelBtn, Qt::LeftButton);
            EXPECT_EQ(add->modalResult(), ui::mrCancel);
            EXPECT_EQ(host.messages().size(), told);  // no check ran
        });
        // Each pass must use up all it queued, so that nothing carries over to the next field.
        host.verifyAllConsumed();
    }
}

TEST_F(GameWindows, AddFieldChecksAndPriceLimit) {
    runAddFromMenu(2, [&] {
        add->mPlays->setText("0");
        host.expectMessage("NUMBER OF PLAYS MUST BE > 0");
        add->mPlaysExit();
        // Above 21,000 plays the window only questions the number. Unlike a zero, it is taken over
        // as typed.
        add->mPlays->setText("25000");
        host.expectMessage("MORE THAN TWENTY-ONE THOUSAND PLAYS?");
        add->mPlaysExit();
        EXPECT_EQ(add->mPlaysValue, 25000);  // the number is kept
        add->mPlays->setText("2500");
        add->mPlaysExit();
        // The limit of 10.00 is itself allowed. One cent more is refused and the field goes back
        // to 0.00, so the price has to be entered again.
        add->mPrice->setText("10.01");
        host.expectMessage("PRICE PER PLAY 'NOT ALLOWED' GREATER THAN $10.00");
        add->mPriceExit();
        EXPECT_EQ(shown(add->mPrice), "0.00");
        add->mPrice->setText("10.00");
        add->mPriceExit();
        EXPECT_EQ(shown(add->mPrice), "10.00");
        // 2500 plays at 10.00 gross 25000.00, so a profit of 25001 exceeds the gross by one
        // dollar. The game stays incomplete, and the save that follows is refused for that reason.
        add->mStdNet->setText("25001");
        host.expectMessage("PROFIT GREATER THAN GROSS? UNLIKELY?");
        add->mStdNetExit();
        EXPECT_FALSE(add->mComplete);
        host.expectMessage("THE GAME INFORMATION IS NOT COMPLETE ENOGH.");
        add->OkBtnClick();
        // The payout typed in gives the profit.
        add->mStdNet->setText("5000");
        add->mStdNetExit();
        EXPECT_EQ(shown(add->mStdPayout), "20000.00");
        // Payout and profit are worked out from each other against the gross of 25000.00: a profit
        // of 5000 gives a payout of 20000.00, and a payout of 19000 gives a profit of 6000.00.
        add->mStdPayout->setText("19000");
        add->mStdPayoutExit();
        EXPECT_EQ(shown(add->mStdNet), "6000.00");
    });
}

// The game is already complete when plays or price is set to zero, so completeness alone would let
// it through. Save therefore tests both values again, and each message is expected twice, once on
// leaving the field and once at Save.
TEST_F(GameWindows, AddRefusesPlaysOrPriceOfZeroAtSave) {
    runAddFromMenu(1, [&] {
        typeGame("CD", "1", "ZERO", "100", "1.00", "20");
        ASSERT_TRUE(add->mComplete);
        add->mPlays->setText("0");
        host.expectMessage("NUMBER OF PLAYS MUST BE > 0");
        add->mPlaysExit();
        host.expectMessage("NUMBER OF PLAYS MUST BE > 0");
        add->OkBtnClick();
        add->mPlays->setText("100");
        add->mPlaysExit();
        add->mPrice->setText("0");
        host.expectMessage("PRICE PER PLAY MUST BE GREATER THAN $0.00");
        add->mPriceExit();
        host.expectMessage("PRICE PER PLAY MUST BE GREATER THAN $0.00");
        add->OkBtnClick();
        // Plays raised after the profit was accepted: the stored prizes follow the new gross.
        add->mPrice->setText("1.00");
        add->mPriceExit();
        add->mPlays->setText("200");
        add->mPlaysExit();
        host.expectMessage(kInfoBox);
        add->OkBtnClick();
    });
    const auto g = gameRecord("CD-1");
    EXPECT_EQ(g.at("STD_NET"), "20.00");
    // 200 plays at 1.00 less the accepted profit of 20.00. The 80.00 worked out for 100 plays must
    // not be stored.
    EXPECT_EQ(g.at("STD_PRIZES"), "180.00");
}

// ---------------------------------------------------------------- editor

TEST_F(GameWindows, EditorProfitCheck) {
    addGames({game("AB-1", "LUCKY", 1, "0.50", "3000", "1000", "500")});
    dm->GameInfo.open();
    // The editor shows the record GameInfo stands on, so the table must be open and on the right
    // game before ShowModal.
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-1"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(edit->mGross), "1500.00");
        EXPECT_TRUE(edit->SavedLab->isHidden());
        // The gross is 3000 * 0.50 = 1500.00, so prizes of 1050 turn the profit into 450.00 and
        // the first save balances.
        edit->StdPrizes->setText("1050");
        edit->StdPrizesExit();
        EXPECT_EQ(shown(edit->StdNet), "450.00");
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        // The gross rises to 4000 * 0.50 = 2000.00, while prizes and profit still add up to
        // 1500.00. The save is refused until the profit becomes 950. The saved label goes out as
        // soon as the plays change.
        edit->Plays->setText("4000");
        edit->PlaysExit();
        EXPECT_TRUE(edit->SavedLab->isHidden());
        host.expectMessage("THE (PRICE * PLAYS - PRIZES) DOES NOT EQUAL PROFIT.");
        edit->ApplyBtnClick();
        edit->StdNet->setText("950");
        edit->StdNetExit();
        EXPECT_EQ(shown(edit->StdPrizes), "1050.00");
        edit->ApplyBtnClick();
        // 2280 plays at 0.25 less 456.20 is exactly 113.80.
        edit->Plays->setText("2280");
        edit->PlaysExit();
        edit->Price->setText("0.25");
        edit->PriceExit();
        edit->StdPrizes->setText("456.20");
        edit->StdPrizesExit();
        edit->StdNet->setText("113.80");
        edit->StdNetExit();
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    const auto g = gameRecord("AB-1");
    EXPECT_EQ(g.at("PLAYS_DEAL"), "2280");
    EXPECT_EQ(g.at("STD_NET"), "113.80");
    // The mismatch was the only message in the whole test, so the other saves went through without
    // a word.
    EXPECT_EQ(host.messages().size(), 1u);
}

// A Save the disk refuses: the error passes on to the program's edge, which tells it; nothing of the
// change stays pending in the table, so moving on later does not store it behind the person's back.
TEST_F(GameWindows, EditorSaveThatTheDiskRefusesLeavesNothingPending) {
    // Stands in for a full disk by throwing on each write the table attempts. Only writing is
    // replaced.
    struct FullDisk : dbf::Table::FileOps {
        void writing(const std::string& path, std::int64_t, std::size_t) override {
            throw dbf::Error(dbf::ErrorKind::Io, path, "disk full");
        }
    };
    addGames({game("AB-1", "LUCKY", 1, "0.50", "3000", "1000", "500"),
              game("AB-2", "OTHER", 1, "0.50", "3000", "1000", "500")});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-1"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        edit->GAMENAME->setText("HALF SAVED");
        // The fault is put in after the table is open and the name is typed, so that it hits the
        // save and nothing before it.
        dm->GameInfo.setFileOps(std::make_shared<FullDisk>());
        EXPECT_THROW(edit->ApplyBtnClick(), dbf::Error);
        dm->GameInfo.setFileOps(nullptr);
        // Browse means that the table has dropped the failed edit.
        EXPECT_EQ(dm->GameInfo.state(), dbf::State::Browse);
        EXPECT_TRUE(edit->SavedLab->isHidden());
        // Writing works again by now. If the edit were still pending, moving off the record and
        // back could store HALF SAVED, and the last check would find it in the file.
        dm->GameInfo.next();
        dm->GameInfo.first();
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);  // the change given up
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameRecord("AB-1").at("GAME_NAME"), "LUCKY");
}

TEST_F(GameWindows, EditorRefusesPricesAndPlaysOutOfBounds) {
    addGames({game("AB-1", "LUCKY", 8, "1.00", "100", "80", "20")});
    // There is one game in the file, so opening the table is enough to stand on it.
    dm->GameInfo.open();
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        EXPECT_EQ(edit->GameTypeBox->currentText().toStdString(), "Sports Boards");
        edit->Price->setText("10.01");
        host.expectMessage("PRICE PER PLAY LIMIT IS $10.00.");
        // The editor leaves the refused price in the field, unlike the add window, so Save has to
        // refuse it a second time.
        edit->PriceExit();
        host.expectMessage("PRICE PER PLAY LIMIT IS $10.00.");
        edit->ApplyBtnClick();
        edit->Price->setText("10.00");
        edit->PriceExit();
        EXPECT_EQ(shown(edit->mGross), "1000.00");
        // Plays and prizes of 0 or less balance, and are still refused.
        edit->Plays->setText("-10");
        edit->PlaysExit();
        edit->StdPrizes->setText("-120");
        edit->StdPrizesExit();
        EXPECT_EQ(shown(edit->StdNet), "20.00");
        host.expectMessage("NUMBER OF PLAYS MUST BE > 0");
        edit->ApplyBtnClick();
        // The box counts positions and the record holds codes: position 4 is the raffle board,
        // stored as 7. The choice must be translated and not stored as it stands.
        edit->GameTypeBox->setCurrentIndex(4);
        edit->GameTypeBoxChange();
        EXPECT_EQ(edit->mGameType, 7);
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);  // the change given up
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameRecord("AB-1").at("PRICE_PLAY"), "1.00");
}

TEST_F(GameWindows, EditorSaveKeepsALongKeyAndAnEightCharacterNickName) {
    // The add window makes nick names of 8 characters and keys of up to 18; the editor's narrower
    // fields must still write them back whole.
    Record g = game("AB-123456789012345", "TIC TAC TOE PROGRESSIVE", 1, "0.25", "2280", "456.20", "113.80");
    g.push_back({"NICK_NAME", "T.TAC TO"});  // set after the default one
    addGames({g});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-123456789012345"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(edit->MANFFORM), "AB-123456789012345");
        EXPECT_EQ(shown(edit->NICKNAME), "T.TAC TO");
        // Nothing was changed, but Save writes the fields back all the same. A key cut short here
        // would make the lookup after closing fail.
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    const auto stored = gameRecord("AB-123456789012345");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.at("NICK_NAME"), "T.TAC TO");
    // The save replaced the record it came from and did not add a second one under another key.
    EXPECT_EQ(gameCount(), 1);
}

TEST_F(GameWindows, EditorNameTakesWhatTheGameRecordHolds) {
    // GAME_NAME holds 26 characters: a name of 26 is typed and saved whole, a 27th is refused and told.
    addGames({game("AB-1", "OLD NAME", 1, "0.25", "2280", "456.20", "113.80")});
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-1"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        edit->GAMENAME->setFocus();
        // The old name is selected so that the typing replaces it. Otherwise its 8 characters
        // would use up part of the 26.
        edit->GAMENAME->selectAll();
        // Real key strokes are needed: setText goes past the keyboard, and the refusal of a
        // character too many applies to typing.
        QTest::keyClicks(edit->GAMENAME, QString::fromStdString(name));
        EXPECT_EQ(shown(edit->GAMENAME), name);
        // The expected text is built by the same functions that serve the input fields, so a
        // change of wording or caption does not break this test.
        host.expectMessage(ui::refusedTypingMessage(ui::fieldCaption(edit->GAMENAME), 26, ui::FieldKind::Text, false));
        QTest::keyClicks(edit->GAMENAME, "Z");
        // Pending events are run first, so that a message held back until the next turn has
        // arrived before the check.
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(shown(edit->GAMENAME), name);
        edit->GAMENAMEExit();
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameRecord("AB-1").at("GAME_NAME"), name);
}

// A hidden label takes no room in a Qt layout by default, so showing it could push Cancel aside
// under the person's mouse.
TEST_F(GameWindows, EditorCancelKeepsItsPlaceWhenSavedShows) {
    addGames({game("AB-1", "LUCKY", 1, "0.50", "3000", "1000", "500")});
    dm->GameInfo.open();
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        // Positions mean something only once the window is shown and laid out, so this comes
        // before the first measurement.
        edit->show();
        QApplication::processEvents();  // the layout is redone on the next turn
        const QRect cancel = edit->CancelBtn->geometry();
        edit->ApplyBtnClick();
        EXPECT_FALSE(edit->SavedLab->isHidden());
        QApplication::processEvents();
        EXPECT_EQ(edit->CancelBtn->geometry(), cancel);
        // The label has to end to the left of Cancel, so the two do not overlap.
        EXPECT_LT(edit->SavedLab->geometry().right(), cancel.left());
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
}

TEST_F(GameWindows, EditorRefusesAPriceOfZeroAtSave) {
    addGames({game("AB-1", "LUCKY", 1, "1.00", "100", "80", "20")});
    dm->GameInfo.open();
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        // Prizes and profit balance at a price of 0, and the price is still refused.
        edit->Price->clear();
        // Leaving an emptied price field reads it as zero and shows 0.00.
        edit->PriceExit();
        EXPECT_EQ(shown(edit->Price), "0.00");
        // 100 plays at 0.00 less prizes of 80 is -80, so the balance test passes and the separate
        // test on the price is what refuses the save.
        edit->StdNet->setText("-80");
        edit->StdNetExit();
        host.expectMessage("PRICE PER PLAY MUST BE GREATER THAN $0.00");
        edit->ApplyBtnClick();
        EXPECT_TRUE(edit->SavedLab->isHidden());
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);  // the change given up
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameRecord("AB-1").at("PRICE_PLAY"), "1.00");
}

// The last game is deleted on purpose: the record shown afterwards is the first of the file, not
// the nearest neighbour.
TEST_F(GameWindows, EditorDeleteShowsTheFirstGame) {
    addGames({game("AA-1", "FIRST", 1, "1.00", "100", "80", "20"), game("ZZ-9", "LAST", 1, "1.00", "100", "80", "20")});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "ZZ-9"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(edit->MANFFORM), "ZZ-9");
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        edit->DeleteBtnClick();
        EXPECT_EQ(shown(edit->MANFFORM), "AA-1");
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameCount(), 1);
}

// The editor's deletion and the pack that takes the game out of the file are one save: on a full disk
// at any of their changes the game stays and the person is told so, and a stop of the program at any of
// them is undone at the next start.
TEST_F(GameWindows, EditorDeleteIsWholeOrNotAtAll) {
    addGames({game("AA-1", "FIRST", 1, "1.00", "100", "80", "20"), game("ZZ-9", "LAST", 1, "1.00", "100", "80", "20")});
    // The games are on disk and the tables closed before the trial starts, so it begins from files
    // and not from an open table.
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    // The step opens the table and finds ZZ-9 by itself, so it can
                                    // run again after the clean-up action has closed everything.
                                    dm->GameInfo.open();
                                    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "ZZ-9"));
                                    host.expectModal("TEditGameFrm", [&](ui::Form&) {
                                        // It is created before the confirmation is answered and
                                        // lives until the script returns, so it spans the whole
                                        // deletion.
                                        const test::Saving saving;
                                        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
                                        edit->DeleteBtnClick();
                                        return ui::mrCancel;
                                    });
                                    edit->ShowModal();
                                }),
                                [&] { dm->closeAll(); }, "THE DELETION OF THE RECORD WAS NOT SAVED, AND NOTHING WAS CHANGED",
                                true, true},
                               "master data deletion, a game (delete and pack)");
    EXPECT_EQ(gameCount(), 1);
}

// A deletion the disk refused leaves the editor as it was: the game shown, with what was typed in it
// and not yet saved.
TEST_F(GameWindows, EditorDeleteRefusedByTheDiskLeavesTheEditorAsItWas) {
    addGames({game("AA-1", "FIRST", 1, "1.00", "100", "80", "20"), game("ZZ-9", "LAST", 1, "1.00", "100", "80", "20")});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "ZZ-9"));
    host.expectModal("TEditGameFrm", [&](ui::Form&) {
        edit->GAMENAME->setText("LAST EDITION");
        // The failing disk comes after the name is typed and goes away when the script returns, so
        // closing the window and the final count use a working disk.
        test::FailingDisk disk(folder, 1);
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        host.expectMessage("THE DELETION OF THE RECORD WAS NOT SAVED, AND NOTHING WAS CHANGED");
        edit->DeleteBtnClick();
        // Confirms that the deletion really reached the failing disk. Without it, a refusal for
        // some other reason could pass for this one.
        EXPECT_TRUE(disk.failed());
        EXPECT_EQ(shown(edit->MANFFORM), "ZZ-9");
        EXPECT_EQ(shown(edit->GAMENAME), "LAST EDITION");
        // The typed name is still unsaved after the failed deletion, so closing the editor must
        // ask about it.
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);  // the change given up
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->GameInfo.close();
    EXPECT_EQ(gameCount(), 2);
}

// ---------------------------------------------------------------- list

TEST_F(GameWindows, ListSelectsByFamilyAndPriceClass) {
    addGames({game("AB-1", "ONE DOLLAR", 1, "1.00", "100", "80", "20"),
              game("AB-2", "ONE FIFTY", 1, "1.50", "100", "120", "30"),
              game("AB-3", "TWO DOLLAR", 1, "2.00", "100", "160", "40"),
              game("AB-4", "QUARTER PADDLE", 3, "0.25", "100", "20", "5"),
              game("AB-5", "ANOTHER ONE", 1, "1.00", "100", "80", "20")});
    // The list opens on the first family and the price class 1.00, which only AB-1 and AB-5 match.
    // It is sorted by name, so ANOTHER ONE comes first although its form is the higher one.
    runList([&] {
        EXPECT_EQ(view->mViewGameType, 0);
        EXPECT_EQ(view->dataSource().rowCount(), 2);  // by name: ANOTHER ONE, ONE DOLLAR
        EXPECT_EQ(view->mFORM, "AB-5");
        EXPECT_EQ(view->mNAME, "ANOTHER ONE");
        // The game priced 1.50 is in no price class.
        int seen = 0;
        // Each class is chosen once and the rows are added up: two games at 1.00 and one at 2.00
        // make the 3 expected below. The paddle game belongs to another family and the one at 1.50
        // appears nowhere.
        for (int price = 0; price < masterdata::kPriceClassCount; ++price) {
            view->PriceBox->setCurrentIndex(price);
            if (price == 0 || price == 1) {
                view->PriceBoxClick();
            } else {
                // Queued before the click, because the message comes up while the click is
                // handled.
                host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");
                view->PriceBoxClick();
            }
            for (int r = 0; r < view->dataSource().rowCount(); ++r, ++seen)
                EXPECT_NE(view->dataSource().text(r, 4), "AB-2");
        }
        EXPECT_EQ(seen, 3);
        // The box holds positions and not type codes: position 4 selects the paddle tickets, whose
        // games are stored as type 3. Price position 3 holds the quarter game.
        view->GameBox->setCurrentIndex(4);
        view->PriceBox->setCurrentIndex(3);
        view->GameBoxClick();
        EXPECT_EQ(view->mViewGameType, 4);
        ASSERT_EQ(view->dataSource().rowCount(), 1);
        EXPECT_EQ(view->dataSource().text(0, 0), "QUARTER PADDLE");
    });
    EXPECT_FALSE(dm->GameInfo.active());
    EXPECT_EQ(dm->GameInfo.indexName(), "MANF_FORM");  // as the other windows expect it
    // The family is kept, the price class starts again at "1.00".
    host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");
    // The family is still the paddle tickets but the price is back at 1.00, and the only paddle
    // game costs 0.25. That is why the list opens with the message queued above.
    runList([&] {
        EXPECT_EQ(view->GameBox->currentIndex(), 4);
        EXPECT_EQ(view->PriceBox->currentIndex(), 0);
    });
}

TEST_F(GameWindows, PageDownToTheLastGameThenEditIt) {
    std::vector<Record> games;
    for (int i = 1; i <= 15; ++i) {
        char key[8];
        // The numbers have two digits so that text order matches number order, and key and name
        // are the same, so sorting by either gives the same list.
        std::snprintf(key, sizeof key, "AB-%02d", i);
        games.push_back(game(key, key, 1, "1.00", "100", "80", "20"));
    }
    addGames(games);
    runList([&] {
        view->ListBox->setCurrentIndex(1);
        view->GameBoxClick();
        // A page moves 11 records: from 1 to 12. The next one would pass the end and stops at 15.
        // Going up leads from 15 to 4 and then stops at 1.
        view->DownBtnClick();
        EXPECT_EQ(dm->GameInfo.field("MANF_FORM").asString(), "AB-12");
        view->DownBtnClick();
        EXPECT_EQ(dm->GameInfo.field("MANF_FORM").asString(), "AB-15");
        view->UpBtnClick();
        view->UpBtnClick();
        EXPECT_EQ(dm->GameInfo.field("MANF_FORM").asString(), "AB-01");
        view->DownBtnClick();
        view->DownBtnClick();
        // Queued before the edit button is pressed. The editor must open on the game reached by
        // paging, not on the one the list started with.
        host.expectModal("TEditGameFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->MANFFORM), "AB-15");
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
}

TEST_F(GameWindows, PickerReturnsTheHighlightedGame) {
    addGames({game("AB-1", "ALPHA", 1, "1.00", "100", "80", "20"), game("AB-2", "BETA", 1, "1.00", "100", "80", "20")});
    runList(
        [&] {
            dm->GameInfo.last();
            // Moving the table does not tell the window anything. The cell click copies the
            // current game into mFORM and mNAME, as a click in the grid does.
            view->DBGridCellClick();
            EXPECT_EQ(view->mNAME, "BETA");
            view->DBGridDblClick();
        },
        false);
    EXPECT_EQ(view->mNewForm, "AB-2");
    // The picker is opened again and closed without a choice. The earlier pick must survive, so a
    // caller cannot tell a cancelled picker from mNewForm alone.
    runList([&] {}, false);
    EXPECT_EQ(view->mNewForm, "AB-2");
}

// The table is empty, so the first message comes as the list opens and the second when the edit
// button finds no game to open.
TEST_F(GameWindows, EditWithNoGameShownSaysSo) {
    host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");
    runList([&] {
        host.expectMessage("NO GAME AVAILABLE TO EDIT.");
        view->EditBtnClick();
    });
}

// ---------------------------------------------------------------- statistics

class GameStatistics : public GameWindows {
protected:
    // Only deals 101 and 102 count for PT-100. Deal 103 has type 7, 104 is still open, NEW SITE is
    // a move record and 201 belongs to another form. The one game costs 0.25, so the list does not
    // show it under its opening price of 1.00.
    void SetUp() override {
        GameWindows::SetUp();
        addGames({game("PT-100", "LUCKY SEVENS", 1, "0.25", "2280", "456.20", "113.80")});
        addDeals({deal("     101", "PT-100", 1, "03/01/2024", "03/05/2024", "100", "450", "80", "40", "5"),
                  deal("     102", "PT-100", 10, "03/10/2024", "03/12/2024", "60", "470", "95", "42.50", "5"),
                  deal("     103", "PT-100", 7, "03/11/2024", "03/12/2024", "2280", "0", "0", "41"),
                  deal("     104", "PT-100", 1, "03/15/2024", "01/01/2000", "0", "0", "0", "41"),
                  deal("NEW SITE", "PT-100", 4, "03/01/2024", "03/03/2024", "0", "0", "0", "0"),
                  deal("     201", "OT-200", 1, "03/20/2024", "03/21/2024", "0", "1", "1", "1")});
    }
};

TEST_F(GameStatistics, ReportGameRunsWithoutTheListShown) {
    // As the deal editor calls it: GAMEINFO on the game, key and family set.
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "PT-100"));
    view->mFORM = "PT-100";
    view->mViewGameType = 0;
    view->ReportGame();
    EXPECT_EQ(view->mDealCount, 2);
    EXPECT_EQ(view->mDaysMin, 3);
    EXPECT_EQ(view->mDaysMax, 5);
    EXPECT_DOUBLE_EQ(view->mAvgDaysOpen, 4.0);
    EXPECT_EQ(view->mSoonest.toString(), "03/01/2024");
    EXPECT_EQ(view->mLatest.toString(), "03/10/2024");
    EXPECT_EQ(view->mLastSERIAL, "     102");
    EXPECT_EQ(view->mGameCost, amt("42.50"));
    EXPECT_EQ(view->mAvgProfit, amt("87.50"));
    // The first deal in serial order has a last-sale prize of 5.00, which gives ideals of 456.20 +
    // 5.00 = 461.20 and 113.80 - 5.00 = 108.80.
    EXPECT_EQ(view->mIdealPrizes, amt("461.20"));
    EXPECT_EQ(view->mIdealProfit, amt("108.80"));
    // ReportGame leaves the deals open, filtered and at their end. Whoever calls it directly has
    // to take the filter off, as this test does when it finishes.
    EXPECT_TRUE(dm->DealInfo.active());
    EXPECT_TRUE(dm->DealInfo.filtered());
    EXPECT_TRUE(dm->DealInfo.eof());
    EXPECT_EQ(dm->mTestType, 12);
    // Sports boards chosen for a pull-tab form count nothing.
    view->mViewGameType = 1;
    view->ReportGame();
    EXPECT_EQ(view->mDealCount, 0);
    dm->DealInfo.setFiltered(false);
}

TEST_F(GameStatistics, ActivityHistoryShowsTheDisplay) {
    host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");  // none at 1.00
    runList([&] {
        view->PriceBox->setCurrentIndex(static_cast<int>(masterdata::PriceClass::UnderOne));
        view->PriceBoxClick();
        // Choosing the price fills the list, and the cell click then takes the game in. The report
        // goes by mFORM, hence the assertion before it is asked for.
        view->DBGridCellClick();
        ASSERT_EQ(view->mFORM, "PT-100");
        host.expectModal("TRptDisplayFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(display->Count), " 2");
            EXPECT_EQ(shown(display->MfgForm), "PT-100");
            EXPECT_EQ(shown(display->Name), "LUCKY SEVENS");
            EXPECT_EQ(shown(display->DaysOpen), "4.0");
            EXPECT_EQ(shown(display->LastDeal), "     102");
            EXPECT_EQ(shown(display->ProfitMax), "95.00");
            EXPECT_EQ(shown(display->StdPrizes), "461.20");
            // The average of 80 unsold leaves 2200 plays sold at 0.25.
            EXPECT_EQ(shown(display->GrossAvg), "550.00");
            EXPECT_TRUE(display->Profit->isHidden());
            return ui::mrCancel;
        });
        view->DisplayReport();
    });
    // Run from the list, the report does not leave the deals open once the list is closed, unlike
    // a direct call of ReportGame.
    EXPECT_FALSE(dm->DealInfo.active());
}

// The test leaves mFORM alone. With no list on screen, the report takes the form from the record
// GameInfo stands on.
TEST_F(GameStatistics, DisplayReportWorksWithoutTheList) {
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "PT-100"));
    view->mViewGameType = 0;
    host.expectModal("TRptDisplayFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(display->Count), " 2");
        EXPECT_EQ(shown(display->Name), "LUCKY SEVENS");
        return ui::mrCancel;
    });
    view->DisplayReport();
    EXPECT_EQ(view->mFORM, "PT-100");
    dm->DealInfo.setFiltered(false);
}

TEST_F(GameStatistics, TheWalkIsInSerialOrderWhateverIndexWasLeft) {
    // Two deals opened the same day, the higher serial entered first: the later serial is the last deal.
    addDeals({deal("     902", "PT-900", 1, "05/01/2024", "05/03/2024", "0", "1", "1", "92"),
              deal("     901", "PT-900", 1, "05/01/2024", "05/02/2024", "0", "1", "1", "91")});
    addGames({game("PT-900", "SAME DAY", 1, "1.00", "100", "80", "20")});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "PT-900"));
    dm->DealInfo.setIndexName("");  // another window left the deals in record order
    view->mFORM = "PT-900";
    view->mViewGameType = 0;
    view->ReportGame();
    EXPECT_EQ(view->mDealCount, 2);
    // In record order 901 would come last and win the tie, with a cost of 91. Serial order makes
    // it 902 with 92, so the report must choose the index itself.
    EXPECT_EQ(view->mLastSERIAL, "     902");
    EXPECT_EQ(view->mGameCost, amt("92"));
    dm->DealInfo.setFiltered(false);
}

TEST_F(GameStatistics, AKeyWithAnAccentedLetterFindsItsDeals) {
    // The key asked for and the deals' keys are put in capitals by the same rule, accents included.
    addGames({game("p\xC3\xA9-7", "CAF\xC3\x89", 1, "1.00", "100", "80", "20")});
    // The deal carries the same small letters as the game. If one side capitalised only plain
    // letters and the other the accented one too, the keys would differ and the count would be 0.
    addDeals({deal("     701", "p\xC3\xA9-7", 1, "05/01/2024", "05/03/2024", "0", "1", "1", "70")});
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "p\xC3\xA9-7"));
    view->mFORM = "p\xC3\xA9-7";
    view->mViewGameType = 0;
    view->ReportGame();
    EXPECT_EQ(view->mDealCount, 1);
    EXPECT_EQ(view->mLastSERIAL, "     701");
    dm->DealInfo.setFiltered(false);
}

TEST_F(GameStatistics, ActivityHistoryWithNoGameShownReportsNothing) {
    host.expectMessage("NO GAMES OF THIS TYPE WERE FOUND.");
    runList([&] {
        // The game of an earlier report is not reported again for an empty list.
        view->mFORM = "PT-100";
        host.expectMessage("NONE FOUND. DEALS PROBABLY ARCHIVED/REMOVED?");
        view->DisplayReport();
        EXPECT_EQ(view->mFORM, "");
    });
}

TEST_F(GameStatistics, NoCountedDealSaysNoneFound) {
    // A pull-tab game whose only deal is still open.
    addGames({game("PT-300", "NEVER CLOSED", 1, "1.00", "100", "80", "20")});
    addDeals({deal("     301", "PT-300", 1, "03/01/2024", "01/01/2000", "0", "0", "0", "10")});
    runList([&] {
        // The game costs 1.00, so it is listed and taken in as the window opens, without a click.
        ASSERT_EQ(view->mFORM, "PT-300");
        // The message replaces the display: no statistics window is queued, because none may open
        // when no deal counts.
        host.expectMessage("NONE FOUND. DEALS PROBABLY ARCHIVED/REMOVED?");
        view->DisplayReport();
    });
}

}  // namespace
