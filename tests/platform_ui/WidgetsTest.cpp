// The widget kit: the field-exit rule (the person leaving a field runs its check, the program moving
// the focus does not) and fields narrower for typing than for showing.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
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

}  // namespace
