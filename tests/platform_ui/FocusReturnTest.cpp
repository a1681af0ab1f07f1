// Every message, dialog and window of the real host gives the focus back as it closes: the window it
// was opened over is active again, with the keyboard in the field that had it. A window manager does
// not always do it by itself (it may leave no window active, and Alt+F then opens no menu); here the
// activation goes to an unrelated window as the message or window closes, as such a manager's choice
// would, and the opener must win it back.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/QtHost.h"
#include "WhenModal.h"

namespace {

using uitest::whenModal;

// Lets the activation requests of the last steps arrive.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// A window with two fields; the second holds the keyboard.
class TTwoFieldFrm : public ui::Form {
public:
    explicit TTwoFieldFrm(ui::Host& host, QWidget* parent = nullptr) : ui::Form(host, parent) {
        auto* layout = new QVBoxLayout(this);
        First = new QLineEdit(this);
        Second = new QLineEdit(this);
        layout->addWidget(First);
        layout->addWidget(Second);
    }
    void FormActivate() override {
        Second->setFocus();
        if (onActivate) onActivate();
    }
    QLineEdit* First;
    QLineEdit* Second;
    std::function<void()> onActivate;
};

// The program's main window stand-in: a top-level window with a field holding the keyboard.
struct MainStandIn {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    MainStandIn() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        field->setFocus();
        settle();
    }
};

// A window of another program, which the window manager activates as the message or window closes.
struct Stranger {
    QWidget window;
    Stranger() { window.show(); }
    // Takes the activation as `closing` hides.
    void takeActivationAsItHides(QWidget* closing) {
        struct OnHide : QObject {
            QWidget* stranger;
            explicit OnHide(QWidget* s) : stranger(s) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Hide) stranger->activateWindow();
                return false;
            }
        };
        closing->installEventFilter(new OnHide(&window));
    }
};

std::string describe(QWidget* w) {
    if (!w) return "nothing";
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

// Where the keyboard is: the active window and its field.
struct KeyboardAt {
    QWidget* window;
    QWidget* field;
};

KeyboardAt keyboard() {
    QWidget* active = QApplication::activeWindow();
    return {active, active ? active->focusWidget() : nullptr};
}

class FocusReturn : public ::testing::Test {
protected:
    MainStandIn main;
    Stranger stranger;
    ui::QtHost host{&main.window};

    void SetUp() override {
        main.window.setObjectName("main");
        main.field->setObjectName("mainField");
        stranger.window.setObjectName("stranger");
        main.window.activateWindow();
        settle();
    }

    void expectKeyboardAt(QWidget* window, QWidget* field) {
        settle();
        const KeyboardAt at = keyboard();
        EXPECT_EQ(describe(at.window), describe(window));
        EXPECT_EQ(describe(at.field), describe(field));
    }
};

// Answers the next message box with its default button, the stranger taking the activation as it
// hides.
void answerWithStrangerActive(Stranger& stranger) {
    whenModal([&stranger](QWidget* w) {
        stranger.takeActivationAsItHides(w);
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        box->defaultButton()->click();
    });
}

TEST_F(FocusReturn, AMessageOverTheMainWindow) {
    answerWithStrangerActive(stranger);
    host.message("SAVED.", "", ui::MsgKind::Information, ui::Buttons::Ok);
    expectKeyboardAt(&main.window, main.field);
}

// A message asked while a window is open belongs to that window, and gives it the focus back.
TEST_F(FocusReturn, AMessageOverAModalWindowGoesBackToThatWindow) {
    TTwoFieldFrm form(host, &main.window);
    form.setObjectName("form");
    form.Second->setObjectName("second");
    QWidget* boxParent = nullptr;
    ui::Answer answer = ui::Answer::Cancel;
    form.onActivate = [&] {
        whenModal([&](QWidget* w) {
            boxParent = w->parentWidget();
            stranger.takeActivationAsItHides(w);
            qobject_cast<QMessageBox*>(w)->defaultButton()->click();
        });
        answer = host.message("BE SURE TO REVIEW YOUR 'SITE INFORMATION'", "", ui::MsgKind::Information,
                              ui::Buttons::Ok);
        settle();
        const KeyboardAt at = keyboard();
        EXPECT_EQ(describe(at.window), "form");
        EXPECT_EQ(describe(at.field), "second");
        form.setModalResult(ui::mrOk);
    };
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(answer, ui::Answer::Ok);
    EXPECT_EQ(boxParent, &form) << "the message is centred on the window that asks it";
    // ... and the window closing gives the main window back its focus.
}

// However a window closes (its own result, the close box, Escape, refused while it opens), the window
// it was opened over is active again with the keyboard where it was.
TEST_F(FocusReturn, AWindowClosingGivesItsOpenerTheFocus) {
    struct Case {
        const char* how;
        std::function<void(ui::Form&)> close;  // nullptr: refused in its activation
    };
    const Case cases[] = {
        {"its result", [](ui::Form& f) { f.setModalResult(ui::mrOk); }},
        {"the close box", [](ui::Form& f) { f.close(); }},
        {"Escape", [](ui::Form& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"refused while opening", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        main.window.activateWindow();
        main.field->setFocus();
        settle();
        TTwoFieldFrm form(host, &main.window);
        stranger.takeActivationAsItHides(&form);
        if (c.close) {
            whenModal([&](QWidget* w) { c.close(*static_cast<ui::Form*>(w)); });
        } else {
            form.onActivate = [&] { form.setModalResult(ui::mrCancel); };
        }
        form.ShowModal();
        EXPECT_FALSE(form.isVisible());
        expectKeyboardAt(&main.window, main.field);
    }
}

// A window opened over another window: a message over the inner one, then each closing, gives the
// focus back one level at a time.
TEST_F(FocusReturn, NestedWindowsGiveTheFocusBackOneLevelAtATime) {
    TTwoFieldFrm outer(host, &main.window);
    outer.setObjectName("outer");
    outer.Second->setObjectName("outerSecond");
    TTwoFieldFrm inner(host, &main.window);
    inner.setObjectName("inner");
    inner.First->setObjectName("innerFirst");
    std::string afterMessage, afterInner;
    inner.onActivate = [&] {
        inner.First->setFocus();
        answerWithStrangerActive(stranger);
        host.message("THE CLOSE DATE IS BEFORE THE OPEN DATE", "", ui::MsgKind::Warning, ui::Buttons::Ok);
        settle();
        afterMessage = describe(keyboard().window) + "/" + describe(keyboard().field);
        stranger.takeActivationAsItHides(&inner);
        inner.setModalResult(ui::mrOk);
    };
    outer.onActivate = [&] {
        inner.ShowModal();
        settle();
        afterInner = describe(keyboard().window) + "/" + describe(keyboard().field);
        stranger.takeActivationAsItHides(&outer);
        outer.setModalResult(ui::mrOk);
    };
    outer.ShowModal();
    EXPECT_EQ(afterMessage, "inner/innerFirst");
    EXPECT_EQ(afterInner, "outer/outerSecond");
    expectKeyboardAt(&main.window, main.field);
}

// The small input box, like a message.
TEST_F(FocusReturn, TheInputBox) {
    whenModal([&](QWidget* w) {
        stranger.takeActivationAsItHides(w);
        auto* dialog = qobject_cast<QDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    host.inputText(" NAME", "Name:", "ORG ONE");
    expectKeyboardAt(&main.window, main.field);
}

// A field that was taken away while the message was open (hidden) is not given the focus again; the
// window is still made active.
TEST_F(FocusReturn, AFieldHiddenMeanwhileIsLeftAlone) {
    whenModal([&](QWidget* w) {
        main.field->hide();
        stranger.takeActivationAsItHides(w);
        qobject_cast<QMessageBox*>(w)->defaultButton()->click();
    });
    host.message("TEXT", "", ui::MsgKind::Information, ui::Buttons::Ok);
    settle();
    EXPECT_EQ(describe(QApplication::activeWindow()), "main");
    EXPECT_NE(QApplication::focusWidget(), main.field);
}

}  // namespace
