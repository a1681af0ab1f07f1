// The report heading window and the printer spacing window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "platform_print/PrintFixture.h"
#include "reportframe/HeadFrm.h"
#include "reportframe/PrtSpaceFrm.h"

namespace {

using WindowFixture = printtest::RegistryFixture<test::ScriptedHost>;

class HeadFrmTest : public WindowFixture {
protected:
    // Opens the heading window; `drive` acts in it and returns the modal result.
    int openHeading(const std::function<int(THeadFrm&)>& drive) {
        // The handler has to be in place before ShowModal, which hands control to it. It holds
        // `drive` by reference, which is sound because the modal call ends before openHeading
        // returns. The cast relies on the form name given here matching THeadFrm.
        host.expectModal("THeadFrm", [&](ui::Form& f) { return drive(static_cast<THeadFrm&>(f)); });
        // Each call builds a new window, so a text seen on a second opening comes from the stored
        // settings and not from a leftover edit box.
        THeadFrm w(reg);
        return w.ShowModal();
    }
};

TEST_F(HeadFrmTest, ShowsTheHeadingAndStoresItTrimmed) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Only the outer blanks go: the blanks between words stay, and a text of blanks alone is
    // stored as an empty heading. The order matters, since the last case leaves "ONE TWO" stored
    // for the reopening below.
    for (const Case& c : {Case{"  Lake Bingo Club   ", "Lake Bingo Club"}, Case{"   ", ""},
                          Case{"ONE TWO", "ONE TWO"}}) {
        openHeading([&](THeadFrm& w) {
            w.mHeading->setText(QString::fromUtf8(c.typed));
            w.OkBtnClick();
            return ui::mrOk;
        });
        EXPECT_EQ(settings().HEADING, c.stored) << c.typed;
        EXPECT_FALSE(dm->FlagNote.active());
    }
    // The heading shown on opening is the one stored last time.
    std::string shown;
    openHeading([&](THeadFrm& w) {
        // The text is copied out because the window and its edit box are gone once openHeading
        // returns.
        shown = w.mHeading->text().toStdString();
        w.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(shown, "ONE TWO");
}

// The heading takes 36 characters: typing on past them is told, and what fits is kept.
TEST_F(HeadFrmTest, TheHeadingTakes36CharactersAndSaysSo) {
    openHeading([&](THeadFrm& w) {
        w.mHeading->clear();
        host.expectMessage("TAKES AT MOST 36 CHARACTERS.");
        // The characters go in one at a time, as in typing: 36 fit and the last four are refused.
        // The message is expected before the first of them is inserted.
        for (int i = 0; i < 40; ++i) w.mHeading->insert(QStringLiteral("H"));
        // Pending events run first, so a message that was queued rather than shown at once still
        // counts in the check that follows.
        QApplication::processEvents();
        host.verifyAllConsumed();
        w.OkBtnClick();
        return ui::mrOk;
    });
    EXPECT_EQ(settings().HEADING, std::string(36, 'H'));
}

TEST_F(HeadFrmTest, NoChangeAndTheCloseBoxKeepTheHeading) {
    const int noChange = openHeading([](THeadFrm& w) {
        w.mHeading->setText("SOMETHING ELSE");
        w.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(noChange, ui::mrCancel);
    // This is the heading the fixture starts with, as the test stores none of its own.
    EXPECT_EQ(settings().HEADING, "BINGO HALL OF FAME");
    openHeading([](THeadFrm& w) {
        w.mHeading->setText("TYPED, NOT SAVED");
        return ui::mrCancel;  // the close box
    });
    EXPECT_EQ(settings().HEADING, "BINGO HALL OF FAME");
    EXPECT_FALSE(dm->FlagNote.active());
}

TEST_F(HeadFrmTest, CaptionAndTexts) {
    openHeading([](THeadFrm& w) {
        EXPECT_EQ(w.caption(), " HEADING FOR PRINTED REPORTS");
        EXPECT_EQ(w.Label1->text().toStdString(), "Your heading text (up to 36 characters)");
        return ui::mrCancel;
    });
}

class PrtSpaceFrmTest : public WindowFixture {
protected:
    // Opens the spacing window; `drive` acts in it; `message`: a message expected while it is open.
    int openSpacing(const std::function<int(TPrtSpaceFrm&)>& drive, const char* message = nullptr) {
        // The window's handler and the optional message are both registered before ShowModal,
        // because the message comes up while the window is still open.
        host.expectModal("TPrtSpaceFrm", [&](ui::Form& f) { return drive(static_cast<TPrtSpaceFrm&>(f)); });
        if (message) host.expectMessage(message);
        TPrtSpaceFrm w(reg);
        return w.ShowModal();
    }
};

TEST_F(PrtSpaceFrmTest, ShowsTheOffsetsAndSavesThem) {
    // The offsets are stored before the window is built, since it takes its texts from the
    // settings. Differing values with differing signs would show up a swap of the two boxes.
    setSettings([](data::SettingsRecord& r) {
        r.PRT_UPDN = -3;
        r.PRT_LTRT = 7;
    });
    openSpacing([](TPrtSpaceFrm& w) {
        EXPECT_EQ(w.caption(), " PRINTER SPACING");
        EXPECT_EQ(w.UpDnEdit->text(), "-3");
        EXPECT_EQ(w.LtRtEdit->text(), "7");
        EXPECT_FALSE(w.OkSaved->isVisible());
        w.UpDnEdit->setText("4");
        // The blanks around the number are accepted, and -2 is what gets stored.
        w.LtRtEdit->setText(" -2 ");
        w.SaveBtnClick();
        EXPECT_TRUE(w.OkSaved->isVisible());
        EXPECT_TRUE(w.isVisible());  // the window stays open
        w.CancelBtnClick();
        return ui::mrCancel;
    });
    const data::SettingsRecord r = settings();
    EXPECT_EQ(r.PRT_UPDN, 4);
    EXPECT_EQ(r.PRT_LTRT, -2);
    // Saving the offsets must leave the rest of the settings record as it was, the heading
    // included.
    EXPECT_EQ(r.HEADING, "BINGO HALL OF FAME");
}

TEST_F(PrtSpaceFrmTest, OkSavedShowsAfterEachSaveAndHidesOnAStep) {
    openSpacing([](TPrtSpaceFrm& w) {
        w.SaveBtnClick();
        EXPECT_TRUE(w.OkSaved->isVisible());
        w.SaveBtnClick();
        EXPECT_TRUE(w.OkSaved->isVisible());
        // The handler is called directly with the box and the step: 0 + 1 gives 1. The step makes
        // the box differ from what was saved, so the saved mark has to go.
        w.UpDnBtnChanging(w.UpDnEdit, +1);
        EXPECT_FALSE(w.OkSaved->isVisible());
        EXPECT_EQ(w.UpDnEdit->text(), "1");
        w.SaveBtnClick();
        EXPECT_TRUE(w.OkSaved->isVisible());
        w.LtRtDown->click();  // the button itself
        EXPECT_FALSE(w.OkSaved->isVisible());
        EXPECT_EQ(w.LtRtEdit->text(), "-1");
        return ui::mrCancel;
    });
    // Opening again hides it.
    openSpacing([](TPrtSpaceFrm& w) {
        EXPECT_FALSE(w.OkSaved->isVisible());
        // The up/down step was followed by a save, so its 1 comes back.
        EXPECT_EQ(w.UpDnEdit->text(), "1");
        EXPECT_EQ(w.LtRtEdit->text(), "0");  // the last step was not saved
        return ui::mrCancel;
    });
    EXPECT_FALSE(dm->FlagNote.active());
}

TEST(PrinterOffsets, StepsStayWithinTwelve) {
    struct Case {
        const char* text;
        int step, expected;
    };
    // The text is held to the range before the step is added, and the result is held again: "30"
    // becomes 12, then 12 - 1 = 11, while "12" plus 1 stays at 12. A text that is no number counts
    // as 0, so "abc" steps up to 1.
    const Case cases[] = {{"0", 1, 1}, {"12", 1, 12}, {"-12", -1, -12}, {"11", 1, 12},
                          {"30", -1, 11}, {"abc", 1, 1}, {"", -1, -1}, {" 5 ", -1, 4}};
    for (const Case& c : cases) EXPECT_EQ(app::stepOffset(c.text, c.step), c.expected) << c.text;
}

TEST(PrinterOffsets, OnlyWholeNumbersFromMinusToPlusTwelve) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Unlike a step, parsing refuses a value beyond the range instead of pulling it back: "13"
    // gives no value, not 12. Blanks around the number and a plus sign are allowed, but a blank
    // between sign and digit is not.
    const Case cases[] = {{"0", 0},         {"12", 12},          {"-12", -12},       {"+3", 3},
                          {" 7 ", 7},       {"13", std::nullopt}, {"-13", std::nullopt},
                          {"99999", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt},
                          {"abc", std::nullopt}, {"4x", std::nullopt}, {"- 4", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(app::parseOffset(c.text), c.expected) << c.text;
}

// An offset outside -12..12 could move every report off the paper and overflow the stored small
// integer: the window refuses it, names the box, and stores neither value.
TEST_F(PrtSpaceFrmTest, AValueOutsideTheRangeIsRefusedAndNothingStored) {
    // The stored values differ from every number typed below, so a save of either box would be
    // noticed.
    setSettings([](data::SettingsRecord& r) {
        r.PRT_UPDN = 2;
        r.PRT_LTRT = 1;
    });
    struct Case {
        const char* upDown;
        const char* leftRight;
        const char* named;
    };
    // In each case one box is wrong and the other holds a valid number. With "5" and an empty box,
    // the 5 must not be stored either: PRT_UPDN stays 2.
    for (const Case& c : {Case{"13", "0", "Up(-)/Down (+)"}, Case{"0", "-40", "Left(-)/Right(+)"},
                          Case{"abc", "0", "Up(-)/Down (+)"}, Case{"5", "", "Left(-)/Right(+)"},
                          Case{"70000", "3", "Up(-)/Down (+)"}}) {
        openSpacing(
            [&](TPrtSpaceFrm& w) {
                w.UpDnEdit->setText(c.upDown);
                w.LtRtEdit->setText(c.leftRight);
                w.SaveBtnClick();
                EXPECT_FALSE(w.OkSaved->isVisible());
                return ui::mrCancel;
            },
            "NOTHING WAS SAVED");
        // An assertion that ends the test is needed here, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(host.messages().empty());
        // The host is shared by all the cases and its messages add up, so the last one belongs to
        // the current case.
        const std::string& text = host.messages().back().text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        EXPECT_NE(text.find("WHOLE NUMBER FROM -12 TO 12"), std::string::npos) << text;
        const data::SettingsRecord r = settings();
        EXPECT_EQ(r.PRT_UPDN, 2) << c.upDown;
        EXPECT_EQ(r.PRT_LTRT, 1) << c.leftRight;
    }
}

}  // namespace
