// The widget kit: the field-exit rule (the person leaving a field runs its check, the program moving
// the focus does not) and fields narrower for typing than for showing.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/Amount.h"
#include "core/Text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"

namespace {

// A window with a checked field, another field and the button that leaves without storing.
struct ExitProbe {
    QWidget window;
    QLineEdit* checked = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QPushButton* cancel = new QPushButton("Exit", &window);
    int exits = 0;
    int enters = 0;

    ExitProbe() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(checked);
        layout->addWidget(other);
        layout->addWidget(cancel);
        ui::onFieldExit(checked, [this] { ++exits; }, cancel);
        ui::onFieldEnter(checked, [this] { ++enters; });
    }
    // True when the platform gives the window the keyboard focus.
    bool focused() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        other->setFocus(Qt::OtherFocusReason);
        return other->hasFocus();
    }
};

struct FocusCase {
    const char* name;
    Qt::FocusReason reason;
    bool runs;  // whether leaving (and entering) the field that way runs its check
};

class FieldExitRule : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FieldExitRule, OnlyThePersonMovingTheFocusRunsTheChecks) {
    const FocusCase c = GetParam();
    ExitProbe p;
    if (!p.focused()) GTEST_SKIP() << "no keyboard focus on this platform";
    p.checked->setFocus(c.reason);
    ASSERT_TRUE(p.checked->hasFocus());
    EXPECT_EQ(p.enters, c.runs ? 1 : 0);
    p.other->setFocus(c.reason);
    EXPECT_EQ(p.exits, c.runs ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reasons, FieldExitRule,
                         ::testing::Values(FocusCase{"Tab", Qt::TabFocusReason, true},
                                           FocusCase{"Backtab", Qt::BacktabFocusReason, true},
                                           FocusCase{"Click", Qt::MouseFocusReason, true},
                                           FocusCase{"Shortcut", Qt::ShortcutFocusReason, true},
                                           FocusCase{"Program", Qt::OtherFocusReason, false},
                                           FocusCase{"Popup", Qt::PopupFocusReason, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldExit, EnterAndPlusMoveOnAsThePersonAndRunTheCheck) {
    ExitProbe p;
    if (!p.focused()) GTEST_SKIP() << "no keyboard focus on this platform";
    p.checked->setFocus(Qt::TabFocusReason);
    ui::focusNextField(p.checked);  // what Enter and "+" do
    EXPECT_TRUE(p.other->hasFocus());
    EXPECT_EQ(p.exits, 1);
}

TEST(FieldExit, LeavingForTheExitButtonRunsNoCheck) {
    ExitProbe p;
    if (!p.focused()) GTEST_SKIP() << "no keyboard focus on this platform";
    p.checked->setFocus(Qt::TabFocusReason);
    p.cancel->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(p.exits, 0);
    p.checked->setFocus(Qt::TabFocusReason);
    p.other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(p.exits, 1);
}

// A refusal is told in a message box, which takes the activation from the window while it is open
// (a window manager gives the keyboard to it). The check puts the focus back in the refused field
// while the window is still inactive; when the window is active again the field has the focus with
// its text selected, so the corrected value typed next replaces the refused one.
TEST(FieldExit, ARefusedFieldKeepsItsSelectionWhenAMessageTookTheActivation) {
    QWidget window;
    auto* date = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(date);
    layout->addWidget(next);
    bool boxActive = false;
    ui::onFieldExit(date, [&] {
        QWidget box;  // the message, answered at once
        box.show();
        box.activateWindow();
        boxActive = QTest::qWaitForWindowActive(&box);
        box.hide();
        ui::backToField(date);
    }, nullptr);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) GTEST_SKIP() << "no keyboard focus on this platform";
    date->setFocus(Qt::TabFocusReason);
    date->setText("02/30/23");
    next->setFocus(Qt::TabFocusReason);  // Tab out of the field: the check refuses the date
    if (!boxActive) GTEST_SKIP() << "the message did not take the activation on this platform";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->selectedText().toStdString(), "02/30/23");
    QTest::keyClicks(QApplication::focusWidget(), "11/28/26");
    EXPECT_EQ(date->text().toStdString(), "11/28/26");
    EXPECT_EQ(next->text().toStdString(), "");
}

TEST(TypingLimit, TypingStopsAtTheLimitWhileTheWindowsTextShowsWhole) {
    QLineEdit edit;
    ui::limitTyping(&edit, 3);
    QTest::keyClicks(&edit, "12345");
    EXPECT_EQ(ui::textOf(&edit), "123");
    ui::setTextOf(&edit, "10.00");
    EXPECT_EQ(ui::textOf(&edit), "10.00");
    QTest::keyClick(&edit, Qt::Key_Backspace);  // a shown value can still be shortened
    EXPECT_EQ(ui::textOf(&edit), "10.0");
    QTest::keyClicks(&edit, "9");  // but not lengthened past the limit
    EXPECT_EQ(ui::textOf(&edit), "10.0");
}

// A stored value shown in a field: what the person does to the text, and what the field holds then.
struct StoredCase {
    const char* name;
    std::function<void(QLineEdit&)> act;
    std::optional<core::Amount> holds;  // nullopt: the text read is refused
    bool asShown;
};

class StoredAmount : public ::testing::TestWithParam<StoredCase> {};

// 23.1250 shown as the window formats it, to two decimals.
TEST_P(StoredAmount, LeftAsShownIsTheStoredValueToItsLastDecimalAndTypedIsWhatWasTyped) {
    const StoredCase c = GetParam();
    QLineEdit edit;
    ui::setupAmountEdit(&edit, 10);
    ui::showStored(&edit, core::Amount::fromRaw(231250), "23.13");
    c.act(edit);
    EXPECT_EQ(ui::heldValue<core::Amount>(&edit, core::Amount::fromTyped), c.holds);
    EXPECT_EQ(ui::leftAsShown(&edit), c.asShown);
}

void retype(QLineEdit& edit, const char* text) {
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

INSTANTIATE_TEST_SUITE_P(
    Field, StoredAmount,
    ::testing::Values(
        StoredCase{"Left", [](QLineEdit&) {}, core::Amount::fromRaw(231250), true},
        StoredCase{"Typed", [](QLineEdit& e) { retype(e, "25"); }, core::Amount::fromRaw(250000), false},
        StoredCase{"TypedTheSameFiguresOtherwise", [](QLineEdit& e) { retype(e, "23.130"); },
                   core::Amount::fromRaw(231300), false},
        // The person sees no difference: the stored value stays.
        StoredCase{"ChangedAndBack", [](QLineEdit& e) { retype(e, "9"); retype(e, "23.13"); },
                   core::Amount::fromRaw(231250), true},
        StoredCase{"BlanksAtTheEndsAside", [](QLineEdit& e) { QTest::keyClicks(&e, " "); },
                   core::Amount::fromRaw(231250), true},
        StoredCase{"Emptied", [](QLineEdit& e) { e.selectAll(); QTest::keyClick(&e, Qt::Key_Delete); },
                   core::Amount(), false},
        StoredCase{"Refused", [](QLineEdit& e) { retype(e, "12a"); }, std::nullopt, false},
        StoredCase{"RefusedAndShownAgain", [](QLineEdit& e) { retype(e, "12a"); ui::showStoredAgain(&e); },
                   core::Amount::fromRaw(231250), true},
        // A figure the window computes and puts in is read as typed; the text shown again is as shown.
        StoredCase{"PutInByTheWindow", [](QLineEdit& e) { ui::setTextOf(&e, "40.00"); },
                   core::Amount::fromRaw(400000), false},
        StoredCase{"PutBackByTheWindow", [](QLineEdit& e) { retype(e, "40"); ui::setTextOf(&e, "23.13"); },
                   core::Amount::fromRaw(231250), true},
        // Shown again with another value: that value is the stored one.
        StoredCase{"ShownAgain", [](QLineEdit& e) { ui::showStored(&e, core::Amount::fromRaw(55555), "5.56"); },
                   core::Amount::fromRaw(55555), true},
        // Shown once as a text: shown again as an amount, blanks at its ends count for nothing.
        StoredCase{"ShownAgainAsAnAmountAfterAText",
                   [](QLineEdit& e) {
                       ui::showStored(&e, std::string("TEXT"), "TEXT");
                       ui::showStored(&e, core::Amount::fromRaw(55555), "5.56");
                       QTest::keyClicks(&e, " ");
                   },
                   core::Amount::fromRaw(55555), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredValue, ATextCountsAsShownOnlyCharacterForCharacter) {
    QLineEdit edit;
    const std::string heading = "   ST. MARY'S LODGE";
    ui::showStored(&edit, heading, heading);
    const auto trimmed = [](const std::string& t) { return std::optional<std::string>(core::trimmed(t)); };
    EXPECT_EQ(ui::heldValue<std::string>(&edit, trimmed), heading);
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Delete);  // one of the blanks taken away
    EXPECT_FALSE(ui::leftAsShown(&edit));
    EXPECT_EQ(ui::heldValue<std::string>(&edit, trimmed), "ST. MARY'S LODGE");
}

TEST(StoredValue, AFieldGivenNoStoredValueIsReadAsTyped) {
    QLineEdit edit;
    ui::setTextOf(&edit, "23.13");
    EXPECT_FALSE(ui::leftAsShown(&edit));
    EXPECT_EQ(ui::storedWhileShown<core::Amount>(&edit), nullptr);
    EXPECT_EQ(ui::heldValue<core::Amount>(&edit, core::Amount::fromTyped), core::Amount::fromRaw(231300));
}

// Pages of a window not yet shown, whose fields got their widths after the layout was built (as a
// designer form's window does in FormCreate): the stack takes the size of the largest page as it now
// is, so nothing on it is cut and the window keeps one size whatever page shows.
TEST(PageSize, TheStackHoldsItsLargestPageWithTheWidthsGivenLate) {
    QWidget window;
    auto* pages = new QStackedWidget(&window);
    auto* small = new QWidget;
    (new QVBoxLayout(small))->addWidget(new QLabel("Short"));
    auto* large = new QWidget;
    auto* group = new QGroupBox(large);
    auto* grid = new QGridLayout(group);
    auto* field = new QLineEdit(group);
    grid->addWidget(new QLabel("Name"), 0, 0);
    grid->addWidget(field, 0, 1);
    grid->addWidget(new QLabel("Firm"), 1, 0);
    grid->addWidget(new QLineEdit(group), 1, 1);
    (new QVBoxLayout(large))->addWidget(group);
    pages->addWidget(small);
    pages->addWidget(large);
    (void)large->sizeHint();  // a size is computed and kept before the field is widened
    field->setMinimumWidth(600);
    ui::holdPageSize(pages);
    EXPECT_GE(pages->minimumWidth(), 600);
    EXPECT_GE(pages->minimumHeight(), large->minimumSizeHint().height());
    EXPECT_GE(pages->minimumWidth(), large->minimumSizeHint().width());
}

// The caption columns of several groups take the widest caption, so their fields line up.
TEST(Captions, TheFieldsOfSeveralGroupsLineUp) {
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    QGridLayout* grids[2];
    QLineEdit* fields[2];
    const char* captions[2] = {"City", "Organization Gambling Manager"};
    for (int i = 0; i < 2; ++i) {
        auto* group = new QGroupBox(&window);
        grids[i] = new QGridLayout(group);
        grids[i]->addWidget(new QLabel(captions[i]), 0, 0);
        grids[i]->addWidget(fields[i] = new QLineEdit, 0, 1);
        outer->addWidget(group);
    }
    ui::lineUpCaptions({grids[0], grids[1]});
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(fields[0]->x(), fields[1]->x());
    EXPECT_GT(fields[0]->x(), QLabel(captions[1]).sizeHint().width());
}

TEST(Captions, ASmallWindowIsWideEnoughForItsTitleAndKeepsAWiderMinimum) {
    // Windows of a fixed size (the layout's) as well as resizable ones, in either kind of layout.
    const struct {
        const char* name;
        QLayout::SizeConstraint constraint;
        bool grid;
    } cases[] = {{"resizable, column", QLayout::SetDefaultConstraint, false},
                 {"fixed size, column", QLayout::SetFixedSize, false},
                 {"fixed size, grid", QLayout::SetFixedSize, true}};
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowTitle(" SELECT FORMS TO PRINT");
        QLayout* layout = nullptr;
        if (c.grid) {
            auto* grid = new QGridLayout(&window);
            grid->addWidget(new QLabel("Year"), 0, 0);
            grid->addWidget(new QLabel("2026"), 0, 1);
            layout = grid;
        } else {
            layout = new QVBoxLayout(&window);
            layout->addWidget(new QLabel("Year"));
        }
        layout->setSizeConstraint(c.constraint);
        ui::fitTitle(&window);
        window.show();
        QApplication::processEvents();
        QFont bold = window.font();
        bold.setBold(true);
        EXPECT_GT(window.width(), QFontMetrics(bold).horizontalAdvance(window.windowTitle()) +
                                      4 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight))
            << c.name;
    }

    QWidget wide;
    wide.setWindowTitle("A");
    wide.setMinimumWidth(900);
    ui::fitTitle(&wide);
    EXPECT_EQ(wide.minimumWidth(), 900);
}

// A resizable window whose contents are wider than its title needs cannot be narrowed past its contents:
// the room for the title leaves the layout in charge of the window's least width.
TEST(Captions, ARoomierLayoutKeepsItsOwnLeastWidthAfterTheTitle) {
    for (bool grid : {false, true}) {
        QWidget window;
        window.setWindowTitle(" FIND");
        auto* wideLabel = new QLabel("Was returned to the Distributor on 12/31/2026, and then moved");
        QLayout* layout = nullptr;
        if (grid) {
            auto* g = new QGridLayout(&window);
            g->addWidget(wideLabel, 0, 0);
            layout = g;
        } else {
            layout = new QVBoxLayout(&window);
            layout->addWidget(wideLabel);
        }
        ui::fitTitle(&window);
        window.show();
        QApplication::processEvents();
        EXPECT_GE(window.minimumWidth(), layout->minimumSize().width()) << (grid ? "grid" : "column");
        EXPECT_GT(layout->minimumSize().width(), ui::titleBarWidth(&window)) << "the contents are the wider";
        window.resize(10, window.height());
        QApplication::processEvents();
        EXPECT_GE(wideLabel->width(), wideLabel->minimumSizeHint().width()) << "nothing cut";
    }
}

// A long run under the wait cursor: the normal arrow is back however the run ends, a wait cursor set
// before the run included.
TEST(WaitCursor, TheNormalArrowComesBackHoweverTheRunEnds) {
    bool ran = false;
    ui::withWaitCursor([&] {
        ran = true;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_THROW(ui::withWaitCursor([] { throw std::runtime_error("the disk is full"); }), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
