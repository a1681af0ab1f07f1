// Every record editor closed with a change not saved asks the record question, however it is closed
// (its Exit button, Esc, the close box, the host ending the run): Yes saves the change, No gives it
// up, Cancel keeps the window open with the change; a window left as shown closes without a word.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/MainFrm.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "finance/EditFinFrm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditInvFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "support/ScriptedHost.h"
#include "support/ParamNames.h"

using datatest::Record;
using ui::Answer;

namespace {

const char* const kQuestion = "You have not SAVED the changes to this record.\n\rShould we SAVE them NOW?";

class EditorWindows;

// One editor: the record it is opened on, how it is opened, the text field changed and where that
// field is stored.
struct Editor {
    const char* name;
    const char* cls;
    void (*fixture)(EditorWindows&);
    // Opens the window on its record with `drive` inside it.
    void (*open)(EditorWindows&, const std::function<void(ui::Form&)>& drive);
    QLineEdit* (*field)(ui::Form&);
    QAbstractButton* (*exit)(ui::Form&);
    dbf::Table& (*table)(EditorWindows&);
    const char* stored;  // the field of the record that the text field is stored in
};

class EditorWindows : public sitetest::SiteFixture {
public:
    void add(dbf::Table& t, const Record& r) {
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        datatest::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // A table open on its first record, for a window that edits the current record.
    dbf::Table& onFirst(dbf::Table& t, const char* index = "") {
        t.setIndexName(index);
        t.open();
        t.first();
        return t;
    }
    void inWindow(const char* cls, const std::function<void()>& open, const std::function<void(ui::Form&)>& drive) {
        host.expectModal(cls, [&](ui::Form& f) {
            drive(f);
            return static_cast<int>(ui::mrCancel);
        });
        open();
        host.verifyAllConsumed();
    }
    std::string storedText(const Editor& e) {
        dbf::Table& t = e.table(*this);
        t.setFiltered(false);
        if (!t.active()) t.open();
        t.first();
        return core::trimmed(t.field(e.stored).asString());
    }

    void sites() { addStandardSites(); }
    TdmForm& data() { return *dm; }
    session::Registry& registry() { return reg; }
    TMainFrm& mainWindow() { return *main; }
    test::ScriptedHost& scripted() { return host; }
};

class EditorClosing : public EditorWindows, public ::testing::WithParamInterface<Editor> {};

template <class W>
W& as(ui::Form& f) {
    return static_cast<W&>(f);
}

void addGame(EditorWindows& t) {
    t.add(t.data().GameInfo, {{"MANF_FORM", "AB-1"}, {"GAME_NAME", "LUCKY"}, {"GAME_TYPE", "1"}, {"PLAYS_DEAL", "2280"},
                              {"PRICE_PLAY", "0.25"}, {"STD_PRIZES", "456.00"}, {"STD_NET", "114.00"}});
}

const Editor kEditors[] = {
    {"game", "TEditGameFrm", addGame,
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         t.onFirst(t.data().GameInfo);
         t.inWindow("TEditGameFrm", [&] { t.registry().EditGameFrm->ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditGameFrm>(f).GAMENAME; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditGameFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().GameInfo; }, "GAME_NAME"},
    {"distributor", "TEditDistFrm",
     [](EditorWindows& t) { t.add(t.data().DistInfo, {{"DIST_LIC", "0012"}, {"NAME", "North Games"}}); },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         t.onFirst(t.data().DistInfo);
         t.inWindow("TEditDistFrm", [&] { t.registry().EditDistFrm->ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditDistFrm>(f).NAME; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditDistFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().DistInfo; }, "NAME"},
    {"invoice", "TEditInvFrm",
     [](EditorWindows& t) {
         t.sites();
         t.add(t.data().Inv_Info, {{"INV_DATE", "03/05/2024"}, {"DIST_LIC", "0012"}, {"INVOICE", "G1"},
                                   {"CHAR_LIC", "12345"}, {"GAME_DUE", "231.25"}, {"COMMENT", "first"}, {"SITE", "001"}});
     },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         t.onFirst(t.data().Inv_Info);
         t.inWindow("TEditInvFrm", [&] { t.registry().EditInvFrm->ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditInvFrm>(f).Comment; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditInvFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().Inv_Info; }, "COMMENT"},
    {"deal", "TEditDealFrm",
     [](EditorWindows& t) {
         t.sites();
         addGame(t);
         t.add(t.data().DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", "     777"}, {"DIST_LIC", "0012"},
                                   {"INVOICE", "A100"}, {"CHAR_LIC", "12345"}, {"SITE", "001"},
                                   {"DATE_SITE", "03/01/2024"}, {"GAME_COST", "23.00"}, {"GAME_TYPE", "1"},
                                   {"BOX", "A1"}});
     },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         TEditDealFrm& w = *t.registry().EditDealFrm;
         t.inWindow("TEditDealFrm", [&] { w.ShowModal(); }, [&](ui::Form& f) {
             w.SerialNum->setText("777");
             w.FindBtnClick();
             drive(f);
         });
     },
     [](ui::Form& f) { return as<TEditDealFrm>(f).Box; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditDealFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().DealInfo; }, "BOX"},
    {"financial record", "TEditFinFrm",
     [](EditorWindows& t) {
         t.sites();
         t.add(t.data().CheckInfo, {{"SITE", "000"}, {"CHK_NUM", "1001"}, {"ACCT_NUM", "12"}, {"CHK_DATE", "03/05/2024"},
                                    {"CHK_AMT", "23.00"}, {"PAY_TO", "printer supply"}, {"COMMENT", "toner"},
                                    {"CHAR_LIC", "12345"}});
     },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         TEditFinFrm& w = *t.registry().EditFinFrm;
         w.mRecNo = t.onFirst(t.data().CheckInfo, "CHK_DATE").recNo();
         t.mainWindow().mFromMain = false;
         t.inWindow("TEditFinFrm", [&] { w.ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditFinFrm>(f).Comment; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditFinFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().CheckInfo; }, "COMMENT"},
    {"LG100C item", "TEditRptCFrm",
     [](EditorWindows& t) {
         t.add(t.data().Report_C, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", "03/09/2024"},
                                   {"CHK_NUM", "501"}, {"CHK_AMT", "100.00"}, {"STATE_CODE", "a(12)"},
                                   {"PAY_TO", "youth club"}, {"COMMENT1", "jerseys"}, {"OK_DATE", "03/01/2024"}});
     },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         t.onFirst(t.data().Report_C);
         t.inWindow("TEditRptCFrm", [&] { t.registry().EditRptCFrm->ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditRptCFrm>(f).PayTo; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditRptCFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().Report_C; }, "PAY_TO"},
    {"Schedule D item", "TEditRptDFrm",
     [](EditorWindows& t) {
         t.add(t.data().Report_D, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", "03/09/2024"},
                                   {"CHK_NUM", "502"}, {"CHK_AMT", "250.00"}, {"STATE_CODE", "b3-a7"},
                                   {"PAY_TO", "roofer"}, {"COMMENT1", "roof"}, {"OK_DATE", "03/01/2024"}});
     },
     [](EditorWindows& t, const std::function<void(ui::Form&)>& drive) {
         t.onFirst(t.data().Report_D);
         t.inWindow("TEditRptDFrm", [&] { t.registry().EditRptDFrm->ShowModal(); }, drive);
     },
     [](ui::Form& f) { return as<TEditRptDFrm>(f).PayTo; },
     [](ui::Form& f) -> QAbstractButton* { return as<TEditRptDFrm>(f).CancelBtn; },
     [](EditorWindows& t) -> dbf::Table& { return t.data().Report_D; }, "PAY_TO"},
};

TEST_P(EditorClosing, AChangeNotSavedIsAskedAboutHoweverTheWindowIsClosed) {
    const Editor& e = GetParam();
    e.fixture(*this);
    std::vector<std::optional<test::ClosePath>> paths(std::begin(test::kClosePaths), std::end(test::kClosePaths));
    paths.push_back(std::nullopt);  // the host ending the run
    const std::optional<Answer> answers[] = {std::nullopt, Answer::Yes, Answer::No, Answer::Cancel};
    std::string onFile = storedText(e);
    int n = 0;
    for (const std::optional<test::ClosePath>& path : paths) {
        for (const std::optional<Answer>& answer : answers) {
            if (!path && answer == Answer::Cancel) continue;  // the host's close must end the run
            const std::string typed = "C" + std::to_string(++n);
            SCOPED_TRACE(std::string(path ? test::closePathName(*path) : "the host's close") + ", " +
                         (!answer ? "left as shown" : *answer == Answer::Yes ? "Yes" : *answer == Answer::No ? "No" : "Cancel"));
            const std::size_t asked = host.messages().size();
            e.open(*this, [&](ui::Form& w) {
                QLineEdit* field = e.field(w);
                field->setFocus();
                if (answer) {
                    field->setText(QString::fromStdString(typed));
                    host.expectMessage(kQuestion, *answer);
                }
                if (!path) return;
                test::closeBy(w, *path, e.exit(w));
                EXPECT_TRUE(host.allConsumed());
                const bool stays = answer == Answer::Cancel;
                EXPECT_EQ(w.isVisible(), stays);
                if (stays) {
                    EXPECT_EQ(field->text().toStdString(), typed);  // the change as it was
                    host.expectMessage(kQuestion, Answer::No);     // the script's end closes it
                }
            });
            if (answer == Answer::Yes) onFile = typed;
            EXPECT_EQ(storedText(e), onFile);
            if (answer) {
                ASSERT_LT(asked, host.messages().size());
                EXPECT_EQ(host.messages()[asked].buttons, ui::Buttons::YesNoCancel);
            } else {
                EXPECT_EQ(host.messages().size(), asked);
            }
        }
    }
}

// A value typed and not yet left is checked on Yes as leaving it toward Save would, whether the
// person is still in the field or left it only for the Exit button: a value the check takes is saved,
// one it refuses keeps the window open with nothing saved.
TEST_F(EditorWindows, YesChecksAValueTypedAndNotLeftBeforeSaving) {
    struct Case {
        const char* what;
        QLineEdit* TEditGameFrm::*field;
        const char* typed;
        bool toExitButton;  // the person clicked into Exit (its check skipped), else still in the field
        const char* told;   // the check's refusal, or ""
        const char* prizes;  // the standard prizes on file afterwards
    };
    const Case cases[] = {
        {"still in the field, taken", &TEditGameFrm::StdPrizes, "400.00", false, "", "400.00"},
        {"left for Exit, taken", &TEditGameFrm::StdPrizes, "450.00", true, "", "450.00"},
        {"still in the field, refused", &TEditGameFrm::Price, "11.00", false, "PRICE PER PLAY LIMIT IS $10.00.",
         "450.00"},
        {"left for Exit, refused", &TEditGameFrm::Price, "12.00", true, "PRICE PER PLAY LIMIT IS $10.00.", "450.00"},
    };
    addGame(*this);
    TEditGameFrm& w = *reg.EditGameFrm;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onFirst(dm->GameInfo);
        inWindow("TEditGameFrm", [&] { w.ShowModal(); }, [&](ui::Form&) {
            QLineEdit* field = w.*c.field;
            field->setFocus();
            field->setText(c.typed);
            host.expectMessage(kQuestion, Answer::Yes);
            if (*c.told) host.expectMessage(c.told);
            if (c.toExitButton) {
                w.CancelBtn->setFocus(Qt::MouseFocusReason);
                w.CancelBtn->click();
            } else {
                w.close();
            }
            EXPECT_TRUE(host.allConsumed());
            EXPECT_EQ(w.isVisible(), *c.told != '\0');
            if (*c.told) host.expectMessage(kQuestion, Answer::No);  // the script's end closes it
        });
        dbf::Table& t = onFirst(dm->GameInfo);
        EXPECT_EQ(core::formatFixed(t.field("STD_PRIZES").asAmount(), 2), c.prizes);
        EXPECT_EQ(core::formatFixed(t.field("PRICE_PLAY").asAmount(), 2), "0.25");
    }
}

// The deal editor closed, however it is closed, with Yes to the question: the field the person is still
// in is checked as leaving it toward Save would. A value the check refuses is told once, in the check's
// words, and keeps the window open with nothing saved; a value it takes is saved as the check takes
// it (a close date cleared gives the deal back its open code).
TEST_F(EditorWindows, TheDealEditorChecksTheFieldInHandOnYes) {
    struct Case {
        const char* what;
        QWidget* (*type)(TEditDealFrm&);  // types the value and gives the field
        const char* told;                 // the refusal, or ""
        const char* prizes;               // what the deal holds afterwards
        const char* unsold;
        const char* closed;
        const char* gameType;
    };
    const Case cases[] = {
        {"prizes that do not read",
         [](TEditDealFrm& w) -> QWidget* {
             w.Prizes->setText("12x");
             return w.Prizes;
         },
         "'12x' IS NOT AN AMOUNT.", "150.00", "10", "03/20/2024", "10"},
        {"a negative unsold count",
         [](TEditDealFrm& w) -> QWidget* {
             w.Unsold->setText("-3");
             return w.Unsold;
         },
         "'-3' IS NOT A NUMBER.", "150.00", "10", "03/20/2024", "10"},
        {"the close date cleared",
         [](TEditDealFrm& w) -> QWidget* {
             ui::setPickerDate(w.DateClosed, core::Date::nullDate());
             return w.DateClosed;
         },
         "", "150.00", "10", "01/01/2000", "1"},
    };
    sites();
    addGame(*this);
    int serial = 700;
    for (test::ClosePath path : test::kClosePaths)
        for (std::size_t i = 0; i < std::size(cases); ++i)
            add(dm->DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", "     " + std::to_string(++serial)},
                               {"DIST_LIC", "0012"}, {"INVOICE", "A100"}, {"CHAR_LIC", "12345"}, {"SITE", "001"},
                               {"DATE_SITE", "03/01/2024"}, {"DATE_OPEN", "03/02/2024"}, {"DATE_CLOSE", "03/20/2024"},
                               {"UNSOLD_TIC", "10"}, {"TAX_PRIZES", "150.00"}, {"GAME_COST", "23.00"},
                               {"GAME_TYPE", "10"}});
    TEditDealFrm& w = *reg.EditDealFrm;
    serial = 700;
    for (test::ClosePath path : test::kClosePaths) {
        for (const Case& c : cases) {
            const std::string key = std::to_string(++serial);
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", " + c.what);
            inWindow("TEditDealFrm", [&] { w.ShowModal(); }, [&](ui::Form& f) {
                w.SerialNum->setText(QString::fromStdString(key));
                w.FindBtnClick();
                c.type(w)->setFocus();
                host.expectMessage(kQuestion, Answer::Yes);
                if (*c.told) host.expectMessage(c.told);
                test::closeBy(f, path, w.CancelBtn);
                EXPECT_TRUE(host.allConsumed());
                EXPECT_EQ(w.isVisible(), *c.told != '\0');
                if (*c.told) host.expectMessage(kQuestion, Answer::No);  // the script's end closes it
            });
            dbf::Table& t = dm->DealInfo;
            t.setFiltered(false);
            t.setIndexName("SERIAL_NUM");
            if (!t.active()) t.open();
            t.findNearest("     " + key);
            ASSERT_EQ(core::trimmed(t.field("SERIAL_NUM").asString()), key);
            EXPECT_EQ(core::formatFixed(t.field("TAX_PRIZES").asAmount(), 2), c.prizes);
            EXPECT_EQ(core::trimmed(t.field("UNSOLD_TIC").asString()), c.unsold);
            EXPECT_EQ(t.field("DATE_CLOSE").asString(), c.closed);
            EXPECT_EQ(core::trimmed(t.field("GAME_TYPE").asString()), c.gameType);
        }
    }
}

// The deal editor with no deal found has nothing to save: however it is closed, it closes without a
// word, a serial typed in the search box or not.
TEST_F(EditorWindows, TheDealEditorWithNoDealFoundClosesWithoutAWord) {
    sites();
    addGame(*this);
    TEditDealFrm& w = *reg.EditDealFrm;
    for (test::ClosePath path : test::kClosePaths) {
        for (const char* typed : {"", "777"}) {
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", '" + typed + "'");
            const std::size_t told = host.messages().size();
            inWindow("TEditDealFrm", [&] { w.ShowModal(); }, [&](ui::Form& f) {
                w.SerialNum->setFocus();
                w.SerialNum->setText(typed);
                test::closeBy(f, path, w.CancelBtn);
                EXPECT_FALSE(w.isVisible());
            });
            EXPECT_EQ(host.messages().size(), told);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorClosing, ::testing::ValuesIn(kEditors), test::letterAndDigitName<Editor>);

}  // namespace
