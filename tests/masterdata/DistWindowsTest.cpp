// The distributor list, editor and add window, driven as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "SiteFixture.h"
#include "support/ButtonKeys.h"
#include "data/RecordEdit.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/ViewDistFrm.h"
#include "platform/ui/Grid.h"

using namespace sitetest;

namespace {

class DistWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        view = reg.ViewDistFrm;
        edit = reg.EditDistFrm;
        add = reg.AddDistFrm;
    }

    void addDistributors() {
        dm->DistInfo.open();
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0100"}, {"NAME", "NORTH GAMES"}, {"GAME_PRICE", "1.4"}});
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0200"}, {"NAME", "SOUTH TABS"}, {"GAME_PRICE", "1.2"}});
        datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0300"}, {"NAME", "WEST BOARDS"}, {"GAME_PRICE", "1.1"}});
        dm->DistInfo.close();
    }
    // The DISTINFO records as "licence name", in licence order.
    std::vector<std::string> distributors() {
        dbf::Table& t = dm->DistInfo;
        t.open();
        std::vector<std::string> out;
        for (t.first(); !t.eof(); t.next())
            out.push_back(t.field("DIST_LIC").asString() + " " + t.field("NAME").asString());
        t.close();
        return out;
    }
    core::Amount priceOf(const std::string& licence) {
        dbf::Table& t = dm->DistInfo;
        t.open();
        EXPECT_TRUE(t.locate("DIST_LIC", licence)) << licence;
        const core::Amount a = t.field("GAME_PRICE").asAmount();
        t.close();
        return a;
    }
    static std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    // Opens the add window from the main menu and drives it.
    void runAdd(const std::function<void()>& drive, bool fromMain = true) {
        main->mFromMain = fromMain;
        host.expectModal("TAddDistFrm", [&](ui::Form& f) {
            drive();
            // A distributor left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        add->ShowModal();
        main->mFromMain = false;
    }
    // Opens the list from the main menu; `drive` runs inside it.
    void runList(const std::function<void()>& drive, bool fromMain = true) {
        main->mFromMain = fromMain;
        host.expectModal("TViewDistFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        view->ShowModal();
        main->mFromMain = false;
    }
    // Puts the list's cursor on a licence (as a click on its row would).
    void select(const std::string& licence) {
        ASSERT_TRUE(dm->DistInfo.locate("DIST_LIC", licence)) << licence;
        view->dataSource().syncCurrent();
    }

    TViewDistFrm* view = nullptr;
    TEditDistFrm* edit = nullptr;
    TAddDistFrm* add = nullptr;
};

TEST_F(DistWindows, AddPadsTheLicenceAndKeepsTheDefaultPrice) {
    runAdd([&] {
        EXPECT_EQ(shown(add->mPrice), "1.400");
        EXPECT_EQ(shown(add->mState), "MN");
        add->mDistLic->setText("7");
        add->mDistLicExit();
        EXPECT_EQ(shown(add->mDistLic), "0007");
        add->mName->setText("  LUCKY DISTRIBUTING ");
        add->mCity->setText("DULUTH");
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrOk);
    });
    EXPECT_EQ(distributors(), std::vector<std::string>{"0007 LUCKY DISTRIBUTING"});
    EXPECT_EQ(priceOf("0007"), amt("1.4"));
}

TEST_F(DistWindows, LeavingAFieldWithTheKeyboardRunsItsExitCheck) {
    runAdd([&] {
        add->activateWindow();
        add->mDistLic->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (!add->mDistLic->hasFocus()) GTEST_SKIP() << "no keyboard focus on this platform";
        add->mDistLic->setText("7");
        ui::focusNextField(add->mDistLic);  // what Enter, "+" and Tab do
        EXPECT_EQ(shown(add->mDistLic), "0007");
        // The program moving the focus runs no check.
        add->mDistLic->setFocus(Qt::OtherFocusReason);
        add->mDistLic->setText("8");
        add->mName->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(shown(add->mDistLic), "8");
    });
}

TEST_F(DistWindows, AddRefusesALicenceOnFileAtOnceAndAtSave) {
    addDistributors();
    runAdd([&] {
        host.expectMessage("THIS LICENSE IS ALREADY ON FILE, Check VIEW/EDIT.");
        add->mDistLic->setText("200");
        add->mDistLicExit();
        EXPECT_EQ(shown(add->mDistLic), "");
        // Typed again without leaving the field: Save refuses it too.
        add->mDistLic->setText("0200");
        add->mName->setText("COPY CAT");
        host.expectMessage("THIS LICENSE IS ALREADY ON FILE, Check VIEW/EDIT.");
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrNone);
    });
    EXPECT_EQ(distributors().size(), 3u);
    EXPECT_EQ(host.messages().front().kind, ui::MsgKind::Error);
}

TEST_F(DistWindows, AddRefusesAnEmptyLicenceOrName) {
    runAdd([&] {
        host.expectMessage("NO LICENSE, ARE YOU EXITING?");
        add->mDistLicExit();
        add->mName->setText("NO LICENCE INC");
        host.expectMessage("WE NEED THE 'LICENSE' NUMBER PLEASE.");
        add->SaveBtnClick();
        add->mDistLic->setText("55");
        add->mName->setText("   ");
        host.expectMessage("WE NEED 'NAME' PLEASE.");
        add->SaveBtnClick();
        EXPECT_EQ(add->modalResult(), ui::mrNone);
    });
    EXPECT_TRUE(distributors().empty());
}

TEST_F(DistWindows, AddWarnsOfDollarsButStoresWhatWasTyped) {
    runAdd([&] {
        add->mDistLic->setText("9");
        add->mName->setText("HALF CENT");
        add->mPrice->setText("0.5");
        host.expectMessage("PlEASE USE 'CENTS' PER PLAY, USUALLY GREATER THAN 1.000");
        add->mPriceExit();
        EXPECT_EQ(shown(add->mPrice), "0.5000");
        host.expectMessage("IS NOT A", ui::Answer::Ok);
        add->mPrice->setText("abc");
        add->mPriceExit();
        EXPECT_EQ(shown(add->mPrice), "0.5000");  // the value held before stays
        add->SaveBtnClick();
    });
    EXPECT_EQ(priceOf("0009"), amt("0.5"));
}

// The add window's seven characters reach past what GAME_PRICE holds: a price too large is refused as
// it is left, the price held before kept; the largest of seven characters that fits is stored whole.
TEST_F(DistWindows, AddRefusesAPriceGamePriceCannotHold) {
    runAdd([&] {
        add->mDistLic->setText("9");
        add->mName->setText("BIG PRICE");
        add->mPrice->setText("9999999");
        host.expectMessage("'9999999' IS TOO LARGE FOR THE PRICE.\n\rTHE LARGEST PRICE IT TAKES IS 99999.9999");
        add->mPriceExit();
        host.verifyAllConsumed();
        EXPECT_EQ(host.messages().back().text,
                  "'9999999' IS TOO LARGE FOR THE PRICE.\n\rTHE LARGEST PRICE IT TAKES IS 99999.9999 (-9999.9999 BELOW "
                  "ZERO).\n\r\rCLICK 'OK' TO CONTINUE.");
        EXPECT_EQ(shown(add->mPrice), "1.4000");
        EXPECT_EQ(add->focusWidget(), add->mPrice);
        EXPECT_EQ(add->mPrice->selectedText().toStdString(), "1.4000");  // typing replaces it
        add->mPrice->setText("99999.9");
        add->mPriceExit();
        EXPECT_EQ(shown(add->mPrice), "99999.9000");
        add->SaveBtnClick();
    });
    EXPECT_EQ(priceOf("0009"), amt("99999.9"));
}

TEST_F(DistWindows, AddFromTheInvoiceTakesItsLicence) {
    add->mFromInvLic = "0042";
    runAdd(
        [&] {
            EXPECT_EQ(shown(add->mDistLic), "0042");
            add->mName->setText("FROM INVOICE");
            add->SaveBtnClick();
        },
        false);
    EXPECT_EQ(distributors(), std::vector<std::string>{"0042 FROM INVOICE"});
}

TEST_F(DistWindows, EditorRestoresEmptiedFieldsAndPadsTheLicence) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->NAME), "SOUTH TABS");
            EXPECT_EQ(shown(edit->Price), "1.2000");
            edit->NAMEEnter();
            edit->NAME->setText("  ");
            edit->NAMEExit();
            EXPECT_EQ(shown(edit->NAME), "SOUTH TABS");
            edit->DistLicEnter();
            edit->DistLic->setText("12");
            edit->DistLicExit();
            EXPECT_EQ(shown(edit->DistLic), "0012");
            edit->Comment->setText(" keep blanks ");
            edit->CommentExit();
            edit->Price->setText("1.23456");
            edit->PriceExit();
            EXPECT_EQ(shown(edit->Price), "1.2346");
            edit->ApplyBtnClick();
            EXPECT_EQ(edit->modalResult(), ui::mrNone);  // Save stays in the window
            return ui::mrCancel;
        });
        view->EditBtnClick();
        EXPECT_EQ(view->dataSource().rowCount(), 3);
    });
    EXPECT_EQ(distributors(), (std::vector<std::string>{"0012 SOUTH TABS", "0100 NORTH GAMES", "0300 WEST BOARDS"}));
    EXPECT_EQ(priceOf("0012"), amt("1.2346"));
}

// Each field of a distributor shows what the record holds; one field changed and saved is exactly the
// change stored, the rest staying as it was read, the price to its last decimal included.
TEST_F(DistWindows, EditorStoresTheOneFieldChanged) {
    struct Case {
        QLineEdit* TEditDistFrm::*field;
        const char* typed;
        std::string data::DistInfoRecord::*stored;  // nullptr: the price
        const char* expected;
    };
    const Case cases[] = {
        {&TEditDistFrm::DistLic, "12", &data::DistInfoRecord::DIST_LIC, "0012"},
        {&TEditDistFrm::NAME, "SOUTH TABS INC", &data::DistInfoRecord::NAME, "SOUTH TABS INC"},
        {&TEditDistFrm::Address, "9 ELM ST", &data::DistInfoRecord::ADDRESS, "9 ELM ST"},
        {&TEditDistFrm::City, "DULUTH", &data::DistInfoRecord::CITY, "DULUTH"},
        {&TEditDistFrm::State, "WI", &data::DistInfoRecord::STATE, "WI"},
        {&TEditDistFrm::Zip, "55802", &data::DistInfoRecord::ZIP, "55802"},
        {&TEditDistFrm::Area, "218", &data::DistInfoRecord::AC, "218"},
        {&TEditDistFrm::Phone, "555-0199", &data::DistInfoRecord::PHONE, "555-0199"},
        {&TEditDistFrm::Contact, "ANN", &data::DistInfoRecord::PO_CONTACT, "ANN"},
        {&TEditDistFrm::Alternate, "BOB", &data::DistInfoRecord::INVOICE_CT, "BOB"},
        {&TEditDistFrm::Comment, "net 30", &data::DistInfoRecord::COMMENT, "net 30"},
        {&TEditDistFrm::Price, "1.5", nullptr, "1.5000"},
    };
    dbf::Table& t = dm->DistInfo;
    t.open();
    // The street as an older file holds it, after a blank: left as shown, it is stored as it was read.
    datatest::appendRecord(t, {{"DIST_LIC", "0200"}, {"NAME", "SOUTH TABS"}, {"ADDRESS", " 1 MAIN ST"},
                               {"CITY", "MINNEAPOLIS"}, {"STATE", "MN"}, {"ZIP", "55401"}, {"AC", "612"},
                               {"PHONE", "555-0100"}, {"PO_CONTACT", "JO"}, {"INVOICE_CT", "AL"},
                               {"GAME_PRICE", "1.2345"}, {"COMMENT", " as agreed"}});
    const data::DistInfoRecord was = data::DistInfoRecord::read(t);
    t.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.open();
        t.first();
        data::postRecord(t, was);  // the distributor as it was before the change of the case before
        t.close();
        runList([&] {
            select("0200");
            host.expectModal("TEditDistFrm", [&](ui::Form&) {
                QLineEdit* field = (*edit).*c.field;
                EXPECT_EQ(shown(field), c.stored ? was.*c.stored : std::string("1.2345"));  // as read
                field->setText(c.typed);
                if (c.field == &TEditDistFrm::Price) edit->PriceExit();
                edit->ApplyBtn->click();  // the button itself
                return ui::mrCancel;
            });
            view->EditBtnClick();
        });
        data::DistInfoRecord expected = was;
        if (c.stored)
            expected.*c.stored = c.expected;
        else
            expected.GAME_PRICE = amt(c.expected);
        t.open();
        t.first();
        EXPECT_EQ(data::DistInfoRecord::read(t), expected);
        t.close();
    }
}

// Each field of the editor, entered and left as a person leaves it: emptied, it shows again what it
// held; typed between blanks, it keeps the text without them (the comment keeps its blanks, the
// licence is padded, the price shown to four decimals).
TEST_F(DistWindows, EditorFieldsLeftEmptyShowWhatTheyHeldAndDropTheirBlanks) {
    struct Case {
        QLineEdit* TEditDistFrm::*field;
        const char* held;
        const char* typed;
        const char* left;
    };
    const Case cases[] = {
        {&TEditDistFrm::DistLic, "0200", " 12 ", "0012"},
        {&TEditDistFrm::NAME, "SOUTH TABS", " SOUTH TABS INC ", "SOUTH TABS INC"},
        {&TEditDistFrm::Area, "612", " 218 ", "218"},
        {&TEditDistFrm::Phone, "555-0100", " 555-0199 ", "555-0199"},
        {&TEditDistFrm::Address, "1 MAIN ST", " 9 ELM ST ", "9 ELM ST"},
        {&TEditDistFrm::City, "MINNEAPOLIS", " DULUTH ", "DULUTH"},
        {&TEditDistFrm::State, "MN", " WI ", "WI"},
        {&TEditDistFrm::Zip, "55401", " 55802 ", "55802"},
        {&TEditDistFrm::Contact, "JO", " ANN ", "ANN"},
        {&TEditDistFrm::Alternate, "AL", " BOB ", "BOB"},
        {&TEditDistFrm::Comment, " as agreed", " net 30 ", " net 30 "},
        {&TEditDistFrm::Price, "1.2345", " 1.5 ", "1.5000"},
    };
    dm->DistInfo.open();
    datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0200"}, {"NAME", "SOUTH TABS"}, {"ADDRESS", "1 MAIN ST"},
                                          {"CITY", "MINNEAPOLIS"}, {"STATE", "MN"}, {"ZIP", "55401"}, {"AC", "612"},
                                          {"PHONE", "555-0100"}, {"PO_CONTACT", "JO"}, {"INVOICE_CT", "AL"},
                                          {"GAME_PRICE", "1.2345"}, {"COMMENT", " as agreed"}});
    dm->DistInfo.close();
    // Into the field and out of it again, the focus going with it, as the Tab key goes.
    const auto enterAndLeave = [](QLineEdit* field, const char* text) {
        field->setFocus(Qt::OtherFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &in);
        field->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    };
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            for (const Case& c : cases) {
                QLineEdit* field = (*edit).*c.field;
                SCOPED_TRACE(c.held);
                enterAndLeave(field, "  ");
                EXPECT_EQ(shown(field), c.held);
                enterAndLeave(field, c.typed);
                EXPECT_EQ(shown(field), c.left);
            }
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
}

// Each field of the editor takes as many characters as its part of the record holds, the price the ten
// of GAME_PRICE; one character more is refused with a message, never cut. The state is taken in capitals.
TEST_F(DistWindows, EditorFieldsTakeWhatTheRecordHoldsAndRefuseMore) {
    struct Case {
        QLineEdit* TEditDistFrm::*field;
        int width;
    };
    const Case cases[] = {
        {&TEditDistFrm::DistLic, 4}, {&TEditDistFrm::NAME, 24},    {&TEditDistFrm::Area, 3},
        {&TEditDistFrm::Phone, 8},   {&TEditDistFrm::Address, 24}, {&TEditDistFrm::City, 24},
        {&TEditDistFrm::State, 2},   {&TEditDistFrm::Zip, 10},     {&TEditDistFrm::Contact, 24},
        {&TEditDistFrm::Alternate, 24}, {&TEditDistFrm::Comment, 24}, {&TEditDistFrm::Price, 10},
    };
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            for (const Case& c : cases) {
                QLineEdit* field = (*edit).*c.field;
                SCOPED_TRACE(field->objectName().toStdString());
                const std::string whole(std::size_t(c.width), '1');
                field->clear();
                field->insert(QString::fromStdString(whole));
                EXPECT_EQ(shown(field), whole);
                field->clear();
                host.expectMessage("TAKES AT MOST " + std::to_string(c.width) + " CHARACTERS.");
                field->insert(QString::fromStdString(whole + "1"));
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(field), "");
            }
            edit->State->clear();
            edit->State->insert("wi");
            EXPECT_EQ(shown(edit->State), "WI");
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(priceOf("0200"), amt("1.2"));
}

// The price at the largest GAME_PRICE holds, typed in full, is stored whole and shows again as typed;
// a price past it (too many digits before the point, above or below zero) is refused as it is left,
// naming the largest, with the price held before shown again and the focus back in the field: Save
// then stores the price held, never a cut one, and never fails. A text that is not a number is told,
// and the price held stays.
TEST_F(DistWindows, EditorPriceTakesWhatGamePriceHoldsAndRefusesMore) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            for (const char* typed : {"100000", "999999.99", "123456789", "-10000", "-99999.99"}) {
                SCOPED_TRACE(typed);
                edit->PriceEnter();
                edit->Price->setText(typed);
                edit->NAME->setFocus();
                host.expectMessage(std::string("'") + typed +
                                   "' IS TOO LARGE FOR THE PRICE.\n\rTHE LARGEST PRICE IT TAKES IS 99999.9999");
                edit->PriceExit();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(edit->Price), "1.2000");
                EXPECT_EQ(edit->focusWidget(), edit->Price);
                EXPECT_EQ(edit->Price->selectedText().toStdString(), "1.2000");  // typing replaces it
                edit->ApplyBtnClick();
                EXPECT_EQ(dm->DistInfo.field("GAME_PRICE").asAmount(), amt("1.2"));
            }
            // Not a number: told, and the price held stays.
            for (const char* typed : {"1.2x", "abc"}) {
                SCOPED_TRACE(typed);
                edit->PriceEnter();
                edit->Price->setText(typed);
                host.expectMessage(std::string("'") + typed + "' IS NOT A NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.");
                edit->PriceExit();
                host.verifyAllConsumed();
                EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
                EXPECT_EQ(shown(edit->Price), "1.2000");
                edit->ApplyBtnClick();
                EXPECT_EQ(dm->DistInfo.field("GAME_PRICE").asAmount(), amt("1.2"));
            }
            for (const char* typed : {"99999.9999", "-9999.9999"}) {
                SCOPED_TRACE(typed);
                edit->PriceEnter();
                edit->Price->clear();
                edit->Price->insert(typed);
                edit->PriceExit();
                EXPECT_EQ(shown(edit->Price), typed);
                edit->ApplyBtnClick();
                EXPECT_EQ(dm->DistInfo.field("GAME_PRICE").asString(), typed);
            }
            return ui::mrCancel;
        });
        view->EditBtnClick();
        // Opened again, the editor shows the price stored, whole.
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->Price), "-9999.9999");
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
}

// Where the focus goes: to Cancel when the editor opens, after a save and after Delete (answered
// either way); back to the licence, its text selected, when a save is refused.
TEST_F(DistWindows, EditorSendsTheFocusToCancelAndARefusalToTheLicence) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            edit->NAME->setFocus();
            edit->NAME->setText("SOUTH TABS INC");
            edit->ApplyBtn->click();
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            edit->NAME->setFocus();
            edit->DistLic->setText("100");
            host.expectMessage("THIS LICENSE IS ALREADY ON FILE FOR ANOTHER DISTRIBUTOR");
            edit->ApplyBtn->click();
            EXPECT_EQ(edit->focusWidget(), edit->DistLic);
            EXPECT_EQ(edit->DistLic->selectedText().toStdString(), "0100");
            edit->DistLic->setText("0200");
            edit->NAME->setFocus();
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
            edit->DeleteBtn->click();
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            edit->NAME->setFocus();
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtn->click();
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(distributors(), (std::vector<std::string>{"0100 NORTH GAMES", "0300 WEST BOARDS"}));
}

// Enter or "+" on Save or Cancel moves on to the next control, as in the fields: it neither saves nor
// closes.
TEST_F(DistWindows, EditorEnterOnItsButtonsMovesOn) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            edit->NAME->setText("SOUTH TABS INC");
            test::expectButtonKeysMoveOn(*edit, {edit->ApplyBtn, edit->CancelBtn});
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(distributors()[1], "0200 SOUTH TABS");
}

// Saved more than once in one opening: each save keeps what the saves before it stored, and a field
// changed and then changed back is stored as it was typed the last time. The licence typed and saved
// without leaving its field shows padded, as stored.
TEST_F(DistWindows, EditorSavedAgainKeepsEverySaveOfTheOpening) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            edit->NAME->setText("SOUTH TABS INC");
            edit->DistLic->setText("12");
            edit->ApplyBtnClick();
            EXPECT_EQ(shown(edit->DistLic), "0012");
            edit->City->setText("DULUTH");
            edit->ApplyBtnClick();
            dbf::Table& t = dm->DistInfo;
            EXPECT_EQ(t.field("NAME").asString(), "SOUTH TABS INC");
            EXPECT_EQ(t.field("CITY").asString(), "DULUTH");
            EXPECT_EQ(t.field("DIST_LIC").asString(), "0012");
            edit->NAME->setText("SOUTH TABS");
            edit->ApplyBtnClick();
            EXPECT_EQ(t.field("NAME").asString(), "SOUTH TABS");
            EXPECT_EQ(t.field("CITY").asString(), "DULUTH");
            EXPECT_FALSE(edit->unsavedWork());
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(distributors(), (std::vector<std::string>{"0012 SOUTH TABS", "0100 NORTH GAMES", "0300 WEST BOARDS"}));
}

// The last distributor deleted, the editor shows an empty page; what is typed there and saved makes
// no record (there is none to edit), and the focus goes to Cancel.
TEST_F(DistWindows, EditorWithNoDistributorLeftStoresNothing) {
    dm->DistInfo.open();
    datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", "0100"}, {"NAME", "NORTH GAMES"}, {"GAME_PRICE", "1.4"}});
    dm->DistInfo.close();
    runList([&] {
        select("0100");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtnClick();
            EXPECT_EQ(shown(edit->DistLic), "");
            EXPECT_EQ(shown(edit->NAME), "");
            EXPECT_EQ(shown(edit->Price), "0.0000");
            edit->DistLic->setText("0500");
            edit->NAME->setText("EAST GAMES");
            edit->NAME->setFocus();
            edit->ApplyBtnClick();
            EXPECT_EQ(edit->focusWidget(), edit->CancelBtn);
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_TRUE(distributors().empty());
}

// Opened with the distributors' file closed, the editor opens it and shows the distributor the file
// stands on.
TEST_F(DistWindows, EditorOpensTheDistributorsWhenClosed) {
    addDistributors();
    ASSERT_FALSE(dm->DistInfo.active());
    host.expectModal("TEditDistFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(edit->DistLic), "0100");
        EXPECT_EQ(shown(edit->NAME), "NORTH GAMES");
        EXPECT_EQ(shown(edit->Price), "1.4000");
        return ui::mrCancel;
    });
    edit->ShowModal();
    dm->DistInfo.close();
}

TEST_F(DistWindows, EditorRefusesALicenceAnotherDistributorHas) {
    addDistributors();
    runList([&] {
        select("0200");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            edit->DistLic->setText("100");
            host.expectMessage("THIS LICENSE IS ALREADY ON FILE FOR ANOTHER DISTRIBUTOR");
            edit->ApplyBtnClick();
            edit->DistLic->setText("");
            host.expectMessage("WE NEED THE 'LICENSE' NUMBER PLEASE.");
            edit->ApplyBtnClick();
            // Its own licence is no conflict.
            edit->DistLic->setText("0200");
            edit->NAME->setText("SOUTH TABS INC");
            edit->ApplyBtnClick();
            return ui::mrCancel;
        });
        view->EditBtnClick();
    });
    EXPECT_EQ(distributors(),
              (std::vector<std::string>{"0100 NORTH GAMES", "0200 SOUTH TABS INC", "0300 WEST BOARDS"}));
}

TEST_F(DistWindows, EditorDeleteAsksThenShowsTheFirstDistributor) {
    addDistributors();
    runList([&] {
        select("0300");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
            edit->DeleteBtnClick();
            EXPECT_EQ(shown(edit->NAME), "WEST BOARDS");
            host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
            edit->DeleteBtn->click();
            EXPECT_EQ(shown(edit->DistLic), "0100");
            EXPECT_EQ(shown(edit->NAME), "NORTH GAMES");
            edit->CancelBtn->click();
            EXPECT_EQ(edit->modalResult(), ui::mrCancel);
            return ui::mrCancel;
        });
        view->EditBtnClick();
        EXPECT_EQ(view->dataSource().rowCount(), 2);
    });
    EXPECT_EQ(distributors(), (std::vector<std::string>{"0100 NORTH GAMES", "0200 SOUTH TABS"}));
    EXPECT_EQ(host.messages().front().title, " Please Confirm...");
    dm->DistInfo.open();
    EXPECT_EQ(dm->DistInfo.physicalCount(), 2);  // packed
    dm->DistInfo.close();
}

TEST_F(DistWindows, PickerHandsBackTheHighlightedLicence) {
    addDistributors();
    // Closed with the close box before any choice of the run: nothing is handed back.
    runList([&] { select("0300"); }, false);
    EXPECT_EQ(view->mDistLic, "");
    // Exit (or Select) in picker mode.
    runList(
        [&] {
            select("0200");
            view->ExitBtnClick();
        },
        false);
    EXPECT_EQ(view->mDistLic, "0200");
    // The close box keeps the earlier choice.
    runList([&] { select("0300"); }, false);
    EXPECT_EQ(view->mDistLic, "0200");
    // A double-click selects in picker mode ...
    runList(
        [&] {
            select("0100");
            view->DBGridDblClick();
        },
        false);
    EXPECT_EQ(view->mDistLic, "0100");
    // ... and opens the editor from the main menu.
    runList([&] {
        select("0300");
        host.expectModal("TEditDistFrm", [&](ui::Form&) {
            EXPECT_EQ(shown(edit->NAME), "WEST BOARDS");
            return ui::mrCancel;
        });
        view->DBGridDblClick();
    });
    EXPECT_EQ(view->mDistLic, "0100");
    EXPECT_FALSE(dm->DistInfo.active());  // the list closes DISTINFO
}

}  // namespace
