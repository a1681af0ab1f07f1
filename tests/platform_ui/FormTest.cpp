// The window base: modal runs through the host, the activation and close hooks, the keys of edit
// fields and date pickers, and the bold font rule.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/dbf/Dbf.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "support/ScriptedHost.h"

// A small window of the program's shape: two edit fields, a date picker and an OK button.
class TProbeFrm : public ui::Form {
public:
    explicit TProbeFrm(ui::Host& host) : ui::Form(host) {
        auto* layout = new QVBoxLayout(this);
        First = new QLineEdit(this);
        Second = new QLineEdit(this);
        Count = new QSpinBox(this);
        Day = makeDateEdit(this);
        OkBtn = new QPushButton("&OK", this);
        FirstLab = new QLabel("&First && Last", this);
        FirstLab->setBuddy(First);
        Note = new QLabel("Amount && Deposit Date", this);
        for (QWidget* w : {static_cast<QWidget*>(FirstLab), static_cast<QWidget*>(First), static_cast<QWidget*>(Second),
                           static_cast<QWidget*>(Count), static_cast<QWidget*>(Day), static_cast<QWidget*>(OkBtn),
                           static_cast<QWidget*>(Note)})
            layout->addWidget(w);
        setWindowTitle(" ON-SITE && IN-PLAY INVENTORY");
    }

    void FormShow() override { log += "show;"; }
    void FormActivate() override {
        ++activations;
        log += "activate;";
        First->setText(QString::fromStdString(mStart));
        if (mOpenFails) mOpenFails();
        if (mRefuseOnOpen) {
            msg("NOTHING TO SHOW.");
            Close();
        }
    }
    bool FormCloseQuery() override {
        log += "query;";
        return mMayClose;
    }
    void FormClose() override {
        log += "close;";
        if (mCloseFails) {
            mCloseFails = false;
            throw std::runtime_error("DISK FULL");
        }
    }

    void OkBtnClick() {
        mResult = First->text().toStdString();
        setModalResult(ui::mrOk);
    }
    void AskBtnClick() {
        if (msg("ENTER ANOTHER INVOICE NOW?", ui::MsgKind::Confirmation, ui::Buttons::YesNo) == ui::Answer::Yes)
            mAnother = true;
    }

    QLineEdit* First;
    QLineEdit* Second;
    QSpinBox* Count;
    QDateEdit* Day;
    QPushButton* OkBtn;
    QLabel* FirstLab;  // the first field's buddy
    QLabel* Note;      // a plain label

    std::string mStart;
    std::string mResult;
    bool mAnother = false;
    bool mMayClose = true;
    bool mRefuseOnOpen = false;
    std::function<void()> mOpenFails;  // run by FormActivate: a table that cannot be opened
    bool mCloseFails = false;  // the next FormClose throws
    int activations = 0;
    std::string log;
};

namespace {

TEST(FormModal, ScriptDrivesTheWindowAndActivationRunsOncePerOpening) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    form.mStart = "00123";

    host.expectModal("TProbeFrm", [](ui::Form& f) {
        auto& w = dynamic_cast<TProbeFrm&>(f);
        EXPECT_EQ(w.First->text(), "00123");  // FormActivate ran before the script
        EXPECT_TRUE(w.isShowingModal());
        w.First->setText("04567");
        w.AskBtnClick();  // a question inside the window does not activate it again
        w.OkBtnClick();
        return ui::mrOk;
    });
    host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::Yes);
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(form.mResult, "04567");
    EXPECT_TRUE(form.mAnother);
    EXPECT_EQ(form.activations, 1);
    EXPECT_EQ(form.log, "show;activate;query;close;");
    EXPECT_FALSE(form.isShowingModal());

    // A second opening activates again; a script that leaves the window open closes it like the
    // close box, with its close hooks.
    host.expectModal("TProbeFrm", [](ui::Form&) { return ui::mrCancel; });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(form.log, "show;activate;query;close;show;activate;query;close;");
    EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TProbeFrm", "TProbeFrm"}));
}

TEST(FormModal, CloseQueryCanKeepTheWindowOpen) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    host.expectModal("TProbeFrm", [](ui::Form& f) {
        auto& w = dynamic_cast<TProbeFrm&>(f);
        w.mMayClose = false;
        w.Close();
        EXPECT_EQ(w.modalResult(), ui::mrNone);  // still open
        EXPECT_TRUE(w.isVisible());
        w.mMayClose = true;
        w.setModalResult(ui::mrYes);
        return ui::mrYes;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrYes);
    EXPECT_EQ(form.log, "show;activate;query;query;close;");
}

TEST(FormModal, CloseBoxAndRejectGiveCancelThroughTheHooks) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    host.expectModal("TProbeFrm", [](ui::Form& f) {
        f.close();  // the close box
        return ui::mrOk;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(form.log, "show;activate;query;close;");

    host.expectModal("TProbeFrm", [](ui::Form& f) {
        f.accept();
        return ui::mrNone;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
}

// A close hook that throws (a table that cannot be written back) leaves the window able to close:
// the next Close, the close box and setModalResult all still work.
TEST(FormModal, CloseHookThatThrowsDoesNotBlockLaterCloses) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    host.expectModal("TProbeFrm", [](ui::Form& f) {
        auto& w = dynamic_cast<TProbeFrm&>(f);
        w.mCloseFails = true;
        EXPECT_THROW(w.Close(), std::runtime_error);
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        w.setModalResult(ui::mrOk);
        EXPECT_EQ(w.modalResult(), ui::mrOk);
        return ui::mrOk;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(form.log, "show;activate;query;close;query;close;");

    // The same when the failure escapes the whole modal run: the window is no longer showing, and
    // the next opening closes normally by the close box.
    form.mCloseFails = true;
    host.expectModal("TProbeFrm", [](ui::Form& f) {
        f.Close();
        return ui::mrNone;
    });
    EXPECT_THROW(form.ShowModal(), std::runtime_error);
    EXPECT_FALSE(form.isShowingModal());
    form.hide();
    host.expectModal("TProbeFrm", [](ui::Form& f) {
        f.close();
        EXPECT_EQ(f.modalResult(), ui::mrCancel);
        return ui::mrNone;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
}

TEST(FormModal, WindowThatClosesWhileActivatingIsNotRun) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    form.mRefuseOnOpen = true;
    host.expectMessage("NOTHING TO SHOW.");
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_TRUE(host.modalWindows().empty());
    EXPECT_EQ(form.log, "show;activate;query;close;");
}

TEST(FormModal, TableThatCannotBeOpenedRefusesTheOpeningAndOtherErrorsPassOn) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    form.mOpenFails = [] {
        throw dbf::Error(dbf::ErrorKind::InUse, "/data/SiteInfo.dbf", "/data/SiteInfo.dbf is in use");
    };
    host.expectMessage("/data/SiteInfo.dbf is in use");
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    EXPECT_TRUE(host.modalWindows().empty()) << "the window is not run";
    EXPECT_EQ(form.log, "show;activate;query;close;");

    // Not a table's error: no answer of the window's, so it reaches the program's edge.
    form.log.clear();
    form.mOpenFails = [] { throw std::logic_error("a fault"); };
    EXPECT_THROW(form.ShowModal(), std::logic_error);
    EXPECT_FALSE(form.isShowingModal());
}

TEST(FormModal, UnexpectedWindowFailsTheTestAndCancels) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    int result = ui::mrOk;
    EXPECT_NONFATAL_FAILURE(result = form.ShowModal(), "Unexpected modal window TProbeFrm");
    EXPECT_EQ(result, ui::mrCancel);

    host.expectModal("TOtherFrm", [](ui::Form&) { return ui::mrOk; });
    EXPECT_NONFATAL_FAILURE(result = form.ShowModal(), "expected the modal window \"TOtherFrm\"");
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_NONFATAL_FAILURE(host.verifyAllConsumed(), "never shown");
}

// A window holding an entry: its one field changed from what it was shown with is unsaved work, and
// its Exit button closes it.
class TEntryFrm : public TProbeFrm {
public:
    explicit TEntryFrm(ui::Host& host) : TProbeFrm(host) {
        ExitBtn = new QPushButton("&Exit", this);
        layout()->addWidget(ExitBtn);
        connect(ExitBtn, &QPushButton::clicked, this, [this] { Close(); });
    }
    std::optional<UnsavedQuestion> unsavedWork() override {
        if (First->text().toStdString() == mStart) return std::nullopt;
        return UnsavedQuestion{"THIS ENTRY IS NOT SAVED.\n\rSAVE IT NOW?", " Entry"};
    }
    bool saveUnsavedWork() override {
        log += "save;";
        if (!mSaveCompletes) return false;
        mStart = First->text().toStdString();
        return true;
    }
    QPushButton* ExitBtn;
    bool mSaveCompletes = true;
};

// Every way of closing asks the window's question while it holds unsaved work: Yes saves and closes
// (or stays open when the save did not complete), No closes without saving, Cancel keeps the window
// open with the entry; with nothing changed nothing is asked.
TEST(UnsavedWork, EveryWayOfClosingAsksTheWindowsQuestion) {
    struct Case {
        const char* what;
        const char* typed;  // "" leaves the field as shown
        std::optional<ui::Answer> answer;  // nullopt: no question
        bool saveCompletes;
        bool closes;
        const char* log;  // after "show;activate;"
    };
    const Case cases[] = {
        {"nothing changed", "", std::nullopt, true, true, "query;close;"},
        {"Yes, saved", "00999", ui::Answer::Yes, true, true, "save;query;close;"},
        {"Yes, the save did not complete", "00999", ui::Answer::Yes, false, false, "save;"},
        {"No", "00999", ui::Answer::No, true, true, "query;close;"},
        {"Cancel", "00999", ui::Answer::Cancel, true, false, ""},
    };
    for (const test::ClosePath path : test::kClosePaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", " + c.what);
            test::ScriptedHost host;
            TEntryFrm form(host);
            form.mStart = "00123";
            form.mSaveCompletes = c.saveCompletes;
            host.expectModal("TEntryFrm", [&](ui::Form& f) {
                auto& w = dynamic_cast<TEntryFrm&>(f);
                w.First->setFocus();
                if (*c.typed) w.First->setText(c.typed);
                w.log.clear();
                if (c.answer) host.expectMessage("THIS ENTRY IS NOT SAVED.", *c.answer);
                test::closeBy(w, path, w.ExitBtn);
                EXPECT_TRUE(host.allConsumed());
                EXPECT_EQ(w.log, c.log);
                EXPECT_EQ(w.isVisible(), !c.closes);
                EXPECT_EQ(w.modalResult(), c.closes ? ui::mrCancel : ui::mrNone);
                if (!c.closes) {
                    EXPECT_EQ(w.First->text().toStdString(), c.typed);  // the entry as it was
                    EXPECT_EQ(w.focusWidget(), w.First);
                    // Left open, it closes on No.
                    host.expectMessage("THIS ENTRY IS NOT SAVED.", ui::Answer::No);
                }
                return ui::mrCancel;
            });
            EXPECT_EQ(form.ShowModal(), ui::mrCancel);
            host.verifyAllConsumed();
            if (c.answer) {
                ASSERT_FALSE(host.messages().empty());
                const auto& asked = host.messages().front();
                EXPECT_EQ(asked.title, " Entry");
                EXPECT_EQ(asked.kind, ui::MsgKind::Confirmation);
                EXPECT_EQ(asked.buttons, ui::Buttons::YesNoCancel);
            } else {
                EXPECT_TRUE(host.messages().empty());
            }
        }
    }
}

// A handler's result and the test host's closing at the end of a script ask as well.
TEST(UnsavedWork, AResultSetByAHandlerAndTheHostsClosingAsk) {
    test::ScriptedHost host;
    TEntryFrm form(host);
    form.mStart = "00123";
    host.expectModal("TEntryFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TEntryFrm&>(f);
        w.First->setText("00999");
        host.expectMessage("THIS ENTRY IS NOT SAVED.", ui::Answer::Cancel);
        w.setModalResult(ui::mrOk);
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        host.expectMessage("THIS ENTRY IS NOT SAVED.", ui::Answer::Yes);
        return ui::mrCancel;
    });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(form.mStart, "00999");  // saved on Yes
    host.verifyAllConsumed();
}

TEST(FormMessages, TitleIsTheProgramsUnlessGiven) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    form.setCaption("Enter Invoice");
    host.expectMessage("A");
    host.expectMessage("B");
    host.expectMessage("C");
    form.msg("A");
    form.msg("B", ui::MsgKind::Error, ui::Buttons::Ok, " Please confirm...");
    form.msg("C", ui::MsgKind::Error, ui::Buttons::Ok, "");  // empty: the window's own caption
    ASSERT_EQ(host.messages().size(), 3u);
    EXPECT_EQ(host.messages()[0].title, " Dudarore Vadadod");
    EXPECT_EQ(host.messages()[1].title, " Please confirm...");
    EXPECT_EQ(host.messages()[2].title, "Enter Invoice");
}

// Runs `check` inside a modal opening of the probe window, with the window shown offscreen.
void insideProbe(const std::function<void(TProbeFrm&)>& check) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    host.expectModal("TProbeFrm", [&](ui::Form& f) {
        check(dynamic_cast<TProbeFrm&>(f));
        return ui::mrCancel;
    });
    form.ShowModal();
}

TEST(NextFieldKeys, EnterAndPlusMoveOnAndAreSwallowed) {
    struct Case {
        Qt::Key key;
        const char* name;
    };
    for (const Case c : {Case{Qt::Key_Return, "Return"}, Case{Qt::Key_Enter, "Enter"}, Case{Qt::Key_Plus, "Plus"}}) {
        SCOPED_TRACE(c.name);
        insideProbe([&](TProbeFrm& w) {
            w.First->setFocus();
            w.First->setText("12");
            QTest::keyClick(w.First, c.key);
            EXPECT_EQ(w.First->text(), "12");  // no "+" typed
            EXPECT_EQ(w.focusWidget(), w.Second);
            QTest::keyClick(w.Second, c.key);
            EXPECT_EQ(w.focusWidget(), w.Count);
            EXPECT_EQ(w.modalResult(), ui::mrNone);  // Enter does not close the window
        });
    }
}

// Esc leaves every window, wherever the focus is; the window's close hooks run and the result is
// Cancel.
TEST(WindowKeys, EscClosesTheWindowWhereverTheFocusIs) {
    const std::pair<const char*, QWidget* (*)(TProbeFrm&)> places[] = {
        {"an edit field", [](TProbeFrm& w) -> QWidget* { return w.First; }},
        {"a spin box", [](TProbeFrm& w) -> QWidget* { return w.Count; }},
        {"a date picker", [](TProbeFrm& w) -> QWidget* { return w.Day; }},
        {"a button", [](TProbeFrm& w) -> QWidget* { return w.OkBtn; }},
    };
    for (const auto& [where, place] : places) {
        SCOPED_TRACE(where);
        test::ScriptedHost host;
        TProbeFrm form(host);
        host.expectModal("TProbeFrm", [&](ui::Form& f) {
            auto& w = dynamic_cast<TProbeFrm&>(f);
            QWidget* field = place(w);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Escape);
            EXPECT_EQ(w.modalResult(), ui::mrCancel);
            return ui::mrOk;  // not used: the window closed itself
        });
        EXPECT_EQ(form.ShowModal(), ui::mrCancel);
        EXPECT_EQ(form.log, "show;activate;query;close;");
    }
}

// A small window whose one field's Enter presses its button (the field takes what was typed).
TEST(WindowKeys, EnterInAFieldCanPressTheWindowsButton) {
    insideProbe([&](TProbeFrm& w) {
        QObject::connect(w.OkBtn, &QPushButton::clicked, &w, [&w] { w.OkBtnClick(); });
        ui::enterPresses(w.First, w.OkBtn);
        w.First->setFocus();
        QTest::keyClicks(w.First, "12345");
        QTest::keyClick(w.First, Qt::Key_Return);
        EXPECT_EQ(w.mResult, "12345");
        EXPECT_EQ(w.modalResult(), ui::mrOk);
    });
}

// Captions are written as buttons read them, "&&" for one "&": titles and labels that are no field's
// buddy show one "&" too, whether set in the form, by the window's caption or later by a handler.
TEST(Captions, TitlesAndPlainLabelsShowOneAmpersandWhereTheCaptionWritesTwo) {
    insideProbe([&](TProbeFrm& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), " ON-SITE & IN-PLAY INVENTORY");
        EXPECT_EQ(w.Note->text().toStdString(), "Amount & Deposit Date");
        EXPECT_EQ(w.FirstLab->text().toStdString(), "&First && Last");  // Qt itself shows "First & Last"
        ui::setLabelCaption(w.Note, "Prizes && Merchandise");
        EXPECT_EQ(w.Note->text().toStdString(), "Prizes & Merchandise");
        ui::setLabelCaption(w.Note, "Tax & Fee");  // a single "&" stays
        EXPECT_EQ(w.Note->text().toStdString(), "Tax & Fee");
        w.setCaption(" Compensation && Payroll");
        EXPECT_EQ(w.caption(), " Compensation & Payroll");
    });
}

TEST(NextFieldKeys, OtherKeysAreTyped) {
    insideProbe([](TProbeFrm& w) {
        w.First->setFocus();
        QTest::keyClicks(w.First, "A-1=");
        EXPECT_EQ(w.First->text(), "A-1=");
        EXPECT_EQ(w.focusWidget(), w.First);
    });
}

TEST(NextFieldKeys, DisabledAndHiddenFieldsAreSkipped) {
    insideProbe([](TProbeFrm& w) {
        w.Second->setEnabled(false);
        w.Count->hide();
        w.First->setFocus();
        QTest::keyClick(w.First, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.Day);
    });
}

TEST(NextFieldKeys, SpinBoxMovesOn) {
    insideProbe([](TProbeFrm& w) {
        w.Count->setFocus();
        w.Count->setValue(5);
        QTest::keyClick(w.Count, Qt::Key_Plus);
        EXPECT_EQ(w.Count->value(), 5);
        EXPECT_EQ(w.focusWidget(), w.Day);
    });
}

// A window that makes its fields when it first activates (fields depending on the caller's mode).
class TLateFrm : public ui::Form {
public:
    explicit TLateFrm(ui::Host& host) : ui::Form(host) { new QVBoxLayout(this); }
    void FormActivate() override {
        if (Name) return;
        Name = new QLineEdit(this);
        Amount = new QLineEdit(this);
        Opened = new QDateEdit(this);  // a plain picker, not made by makeDateEdit
        layout()->addWidget(Name);
        layout()->addWidget(Amount);
        layout()->addWidget(Opened);
    }
    QLineEdit* Name = nullptr;
    QLineEdit* Amount = nullptr;
    QDateEdit* Opened = nullptr;
};

TEST(NextFieldKeys, FieldsAndPickersMadeWhileOpeningTakeTheKeys) {
    test::ScriptedHost host;
    TLateFrm form(host);
    host.expectModal("TLateFrm", [](ui::Form& f) {
        auto& w = dynamic_cast<TLateFrm&>(f);
        w.Name->setFocus();
        QTest::keyClick(w.Name, Qt::Key_Plus);
        EXPECT_EQ(w.Name->text(), "");
        EXPECT_EQ(w.focusWidget(), w.Amount);
        ui::setPickerDate(w.Opened, core::Date::fromYmd(2016, 2, 28));
        w.Opened->setFocus();
        QTest::keyClick(w.Opened, Qt::Key_Plus);
        EXPECT_EQ(ui::pickerDate(w.Opened), core::Date::fromYmd(2016, 2, 29));
        EXPECT_EQ(w.focusWidget(), w.Opened);
        return ui::mrCancel;
    });
    form.ShowModal();
}

struct DateKeyCase {
    Qt::Key key;
    const char* start;
    const char* expected;
};

TEST(DateStepKeys, PlusEqualsAndMinusStepADay) {
    const DateKeyCase cases[] = {
        {Qt::Key_Plus, "02/28/2024", "02/29/2024"},   // leap day
        {Qt::Key_Equal, "12/31/2014", "01/01/2015"},  // year end
        {Qt::Key_Minus, "03/01/2023", "02/28/2023"},
        {Qt::Key_Minus, "01/02/2000", "01/01/2000"},
    };
    insideProbe([&](TProbeFrm& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.start);
            ui::setPickerDate(w.Day, *core::Date::parse(c.start));
            w.Day->setFocus();
            QTest::keyClick(w.Day, c.key);
            EXPECT_EQ(ui::pickerDate(w.Day).toString(), c.expected);
            EXPECT_EQ(w.Day->text().toStdString(), c.expected);  // shown as MM/dd/yyyy
            EXPECT_EQ(w.focusWidget(), w.Day);
        }
        // Enter moves on from the picker.
        QTest::keyClick(w.Day, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.OkBtn);
    });
}

TEST(DateStepKeys, KeysReachingTheInnerEditorStepToo) {
    insideProbe([](TProbeFrm& w) {
        ui::setPickerDate(w.Day, core::Date::fromYmd(2015, 7, 1));
        w.Day->setFocus();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Plus);
        QTest::keyClick(focused, Qt::Key_Plus);
        EXPECT_EQ(ui::pickerDate(w.Day), core::Date::fromYmd(2015, 7, 3));
    });
}

TEST(DatePicker, ConvertsCoreDates) {
    EXPECT_EQ(ui::fromQDate(ui::toQDate(core::Date::nullDate())), core::Date::nullDate());
    EXPECT_FALSE(ui::toQDate(core::Date()).isValid());
    EXPECT_TRUE(ui::fromQDate(QDate()).isEmpty());
    // The picker shows a day exactly as the program writes it.
    const core::Date days[] = {core::Date::nullDate(), core::Date::fromYmd(2024, 2, 29),
                               core::Date::fromYmd(2015, 12, 31)};
    for (const core::Date d : days)
        EXPECT_EQ(ui::toQDate(d).toString(QString::fromLatin1(ui::kShortDateFormat)).toStdString(), d.toString());
}

struct BoldCase {
    int width;
    int ppi;
    bool bold;
};

TEST(BoldFontRule, WideScreensOrLowResolutionGetBold) {
    const BoldCase cases[] = {
        {800, 96, true},     // not wider than 800, but under 120 pixels per inch
        {800, 120, false},   // neither
        {801, 120, true},    // wider than 800
        {640, 144, false},
        {1920, 144, true},
        {1024, 96, true},
        {800, 119, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::useBoldFont(c.width, c.ppi), c.bold) << c.width << " px, " << c.ppi << " ppi";
    }
}

TEST(BoldFontRule, WindowsFollowTheScreen) {
    test::ScriptedHost host;
    TProbeFrm form(host);
    EXPECT_EQ(form.font().bold(), ui::screenWantsBoldFont());
    EXPECT_EQ(form.First->font().bold(), ui::screenWantsBoldFont());
}

}  // namespace
