// Every record editor closed with a change not saved asks the record question, however it is closed
// (its Exit button, Esc, the close box, the host ending the run): Yes saves the change, No gives it
// up, Cancel keeps the window open with the change; a window left as shown closes without a word.
// So do the windows of typed figures (the bingo session, the cash shortage and star rating
// worksheets) and the Add windows, whose own Cancel gives a typed record up without a word.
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

#include "activity/Bing909Frm.h"
#include "app/MainFrm.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "finance/EditFinFrm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EachDealFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditInvFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "masterdata/AddDistFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/AddSiteFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "support/ScriptedHost.h"
#include "support/ParamNames.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/GCBrate2Frm.h"
#include "worksheets/WorkCash2Frm.h"
#include "worksheets/WorkCashFrm.h"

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

    // One window closed every way (`paths`; nullopt is the host ending the run) with nothing typed and
    // with an entry typed and answered Yes, No and Cancel: the question is asked exactly when something
    // was typed, Yes stores the entry (`stored` shows it on file), No and Cancel store nothing, Cancel
    // keeps the window open with the entry as it was.
    struct Closing {
        std::function<void(const std::function<void(ui::Form&)>&)> open;  // opens it with `drive` inside
        // Types the n-th entry; returns the field whose text tells the entry (the text `stored` shows).
        std::function<QLineEdit*(ui::Form&, int n)> type;
        std::function<QAbstractButton*(ui::Form&)> exit;
        std::vector<std::optional<test::ClosePath>> paths;
        std::function<std::string()> stored;
        std::function<void()> afterSave = [] {};  // what the save tells once it stored
        const char* question = kQuestion;
    };
    void closeEveryWay(const Closing& c) {
        const std::optional<Answer> answers[] = {std::nullopt, Answer::Yes, Answer::No, Answer::Cancel};
        std::string onFile = c.stored();
        int n = 0;
        for (const std::optional<test::ClosePath>& path : c.paths) {
            for (const std::optional<Answer>& answer : answers) {
                if (!path && answer == Answer::Cancel) continue;  // the host's close must end the run
                ++n;
                SCOPED_TRACE(std::string(path ? test::closePathName(*path) : "the host's close") + ", " +
                             (!answer                  ? "left as shown"
                              : *answer == Answer::Yes ? "Yes"
                              : *answer == Answer::No  ? "No"
                                                       : "Cancel"));
                std::size_t asked = 0;  // messages told before the closing (the opening's among them)
                std::string typed;
                c.open([&](ui::Form& w) {
                    asked = host.messages().size();
                    if (answer) {
                        QLineEdit* field = c.type(w, n);
                        typed = field->text().toStdString();
                        host.expectMessage(c.question, *answer);
                        if (answer == Answer::Yes) c.afterSave();
                        if (!path) return;
                        test::closeBy(w, *path, c.exit(w));
                        EXPECT_TRUE(host.allConsumed());
                        const bool stays = answer == Answer::Cancel;
                        EXPECT_EQ(w.isVisible(), stays);
                        if (stays) {
                            EXPECT_EQ(field->text().toStdString(), typed);  // the entry as it was
                            host.expectMessage(c.question, Answer::No);    // the script's end closes it
                        }
                    } else if (path) {
                        test::closeBy(w, *path, c.exit(w));
                        EXPECT_FALSE(w.isVisible());
                    }
                });
                if (answer == Answer::Yes) onFile = core::trimmed(typed);
                EXPECT_EQ(c.stored(), onFile);
                if (answer) {
                    ASSERT_LT(asked, host.messages().size());
                    EXPECT_EQ(host.messages()[asked].text, c.question);
                    EXPECT_EQ(host.messages()[asked].buttons, ui::Buttons::YesNoCancel);
                } else {
                    EXPECT_EQ(host.messages().size(), asked);
                }
            }
        }
    }
    static std::vector<std::optional<test::ClosePath>> everyPath() {
        std::vector<std::optional<test::ClosePath>> paths(std::begin(test::kClosePaths), std::end(test::kClosePaths));
        paths.push_back(std::nullopt);  // the host ending the run
        return paths;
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
    closeEveryWay({[&](const std::function<void(ui::Form&)>& drive) { e.open(*this, drive); },
                   [&](ui::Form& w, int n) {
                       QLineEdit* field = e.field(w);
                       field->setFocus();
                       field->setText(QString::fromStdString("C" + std::to_string(n)));
                       return field;
                   },
                   e.exit, everyPath(), [&] { return storedText(e); }});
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

// ---------------------------------------------------------------- windows of typed figures and Add windows

class EntryClosing : public EditorWindows {
public:
    // The organization and its sites, added once however many windows a test opens.
    void sitesOnce() {
        if (sitesAdded_) return;
        sitesAdded_ = true;
        sites();
        dm->SiteInfo.close();
    }
    bool sitesAdded_ = false;
    // Puts `text` into `field` as typed there: tabbed into (the field left runs its check, the field
    // entered its own), and not yet left.
    static QLineEdit* typeInto(QLineEdit* field, const std::string& text) {
        field->setFocus(Qt::TabFocusReason);
        field->setText(QString::fromStdString(text));
        return field;
    }
    static std::string amount(int n) { return std::to_string(100 + n) + ".00"; }
    // The first FANDWORK amount F01 of a worksheet's month on file ("" when the month is not).
    std::string worksheetMonth(const char* kind, const char* site, core::Date monthEnd) {
        dbf::Table& t = dm->FandWork;
        t.setFiltered(false);
        t.setIndexName("");
        t.open();
        std::string out;
        for (t.first(); !t.eof() && out.empty(); t.next()) {
            const auto r = data::FandWorkRecord::read(t);
            if (r.FORW == kind && core::trimmed(r.SITE) == site && r.MONTHEND == monthEnd) out = r.F01.toString();
        }
        t.close();
        return out;
    }
    // A field of the last record of `table` in record order ("" when the table is empty).
    std::string lastRecord(dbf::Table& t, const char* field) {
        t.setFiltered(false);
        t.setIndexName("");
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        std::string out;
        if (!t.isEmpty()) {
            t.last();
            out = core::trimmed(t.field(field).asString());
        }
        if (!wasOpen) t.close();
        return out;
    }
    template <class W>
    void run(const char* cls, W& w, const std::function<void(ui::Form&)>& drive) {
        host.expectModal(cls, [&](ui::Form& f) {
            drive(f);
            return static_cast<int>(ui::mrCancel);
        });
        w.ShowModal();
        host.verifyAllConsumed();
    }

    // The bingo session from "&ENTER SESSION Results" (site 003 the one bingo site): the floor sales
    // typed; a paper session saved is its gross record ('1A').
    Closing bingoSession() {
        sitesOnce();
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    host.expectModal("TBing909Frm", [&](ui::Form& f) {
                        drive(f);
                        return static_cast<int>(ui::mrCancel);
                    });
                    main->MenuBingoSessionClick();
                    host.verifyAllConsumed();
                },
                [](ui::Form& w, int n) { return typeInto(as<TBing909Frm>(w).FloorSales, amount(n)); },
                [](ui::Form& w) -> QAbstractButton* { return as<TBing909Frm>(w).ExitBtn; }, everyPath(),
                [&] {
                    dbf::Table& t = dm->CheckInfo;
                    t.setFiltered(false);
                    t.setIndexName("");
                    t.open();
                    std::string gross;
                    for (t.first(); !t.eof(); t.next())
                        if (data::CheckInfoRecord::read(t).ACCT_NUM == "1A") gross = t.field("CHK_AMT").asAmount().toString();
                    t.close();
                    return gross;
                },
                [&] {
                    host.expectMessage("WOULD YOU LIKE TO PRINT THE FORM NOW?", Answer::No);
                    host.expectMessage("THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.");
                }};
    }
    // The cash shortage worksheet of site 001 from July 2023: the gross of July typed.
    Closing cashShortage() {
        sitesOnce();
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    TWorkCashFrm launcher(reg);
                    launcher.Site->setText("001");
                    launcher.mThisMonEnd = *core::Date::parse("07/31/2023");
                    TWorkCash2Frm w(reg, launcher);
                    run("TWorkCash2Frm", w, drive);
                },
                [](ui::Form& w, int n) { return typeInto(as<TWorkCash2Frm>(w).A[0], amount(n)); },
                [](ui::Form& w) -> QAbstractButton* { return as<TWorkCash2Frm>(w).CancelBtn; }, everyPath(),
                [&] { return worksheetMonth("C", "001", *core::Date::parse("07/31/2023")); }};
    }
    // The star rating worksheet of the year from July 2023: the gross profit of July typed.
    Closing starRating() {
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    reg.GCBRatingFrm->mYear = 2023;
                    run("TGCBrate2Frm", *reg.GCBrate2Frm, drive);
                },
                [](ui::Form& w, int n) { return typeInto(as<TGCBrate2Frm>(w).A[0], amount(n)); },
                [](ui::Form& w) -> QAbstractButton* { return as<TGCBrate2Frm>(w).CancelBtn; }, everyPath(),
                [&] { return worksheetMonth("R", "000", *core::Date::parse("07/31/2023")); }};
    }

    // The Add windows: Esc, the close box and the host's close ask; their own Cancel does not (below).
    static std::vector<std::optional<test::ClosePath>> notByCancel() {
        return {test::ClosePath::Escape, test::ClosePath::CloseBox, std::nullopt};
    }
    // A pull-tab game added from the main menu, named by the entry.
    Closing addGame() {
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    main->mFromMain = true;
                    main->mGameType = 1;
                    host.expectMessage("AN INVOICE OR THE GAME FLARE IS THE BEST");
                    run("TAddGameFrm", *reg.AddGameFrm, drive);
                    main->mFromMain = false;
                },
                [](ui::Form& f, int n) {
                    auto& w = as<TAddGameFrm>(f);
                    w.MfgID->setText("AB");
                    w.MfgFormEnter();
                    w.MfgForm->setText(QString::fromStdString("F" + std::to_string(n)));
                    w.MfgFormExit();
                    w.mGameNameEnter();
                    w.mGameName->setText(QString::fromStdString("GAME " + std::to_string(n)));
                    w.mNickNameEnter();
                    w.mPlaysEnter();
                    w.mPlays->setText("2000");
                    w.mPlaysExit();
                    w.mPrice->setText("0.25");
                    w.mPriceExit();
                    w.mStdNetEnter();
                    w.mStdNet->setText("100.00");
                    w.mStdNetExit();
                    return w.mGameName;
                },
                [](ui::Form& w) -> QAbstractButton* { return as<TAddGameFrm>(w).CancelBtn; }, notByCancel(),
                [&] { return lastRecord(dm->GameInfo, "GAME_NAME"); }};
    }
    // A distributor added from the main menu.
    Closing addDistributor() {
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    main->mFromMain = true;
                    run("TAddDistFrm", *reg.AddDistFrm, drive);
                    main->mFromMain = false;
                },
                [](ui::Form& f, int n) {
                    auto& w = as<TAddDistFrm>(f);
                    w.mDistLic->setText(QString::number(100 + n));
                    return typeInto(w.mName, "DIST " + std::to_string(n));
                },
                [](ui::Form& w) -> QAbstractButton* { return as<TAddDistFrm>(w).CancelBtn; }, notByCancel(),
                [&] { return lastRecord(dm->DistInfo, "NAME"); }};
    }
    // A site added beside the organization and its sites.
    Closing addSite() {
        sitesOnce();
        return {[&](const std::function<void(ui::Form&)>& drive) { run("TAddSiteFrm", *reg.AddSiteFrm, drive); },
                [](ui::Form& w, int n) { return typeInto(as<TAddSiteFrm>(w).mName, "SITE " + std::to_string(n)); },
                [](ui::Form& w) -> QAbstractButton* { return as<TAddSiteFrm>(w).CancelBtn; }, notByCancel(),
                [&] { return lastRecord(dm->SiteInfo, "NAME"); },
                [&] { host.expectMessage("BE SURE TO REVIEW YOUR 'SITE INFORMATION'"); }};
    }
    // A credit of distributor 0012 (saved without the deal entry an invoice of games goes on to).
    Closing addInvoice() {
        sitesOnce();
        add(dm->DistInfo, {{"DIST_LIC", "0012"}, {"NAME", "North Games"}});
        return {[&](const std::function<void(ui::Form&)>& drive) { run("TAddInvFrm", *reg.AddInvFrm, drive); },
                [](ui::Form& f, int n) {
                    auto& w = as<TAddInvFrm>(f);
                    w.DistLic->setText("0012");
                    w.Product->setText("-25.00");
                    return typeInto(w.Invoice, "CR" + std::to_string(n));
                },
                [](ui::Form& w) -> QAbstractButton* { return as<TAddInvFrm>(w).CancelBtn; }, notByCancel(),
                [&] { return lastRecord(dm->Inv_Info, "INVOICE"); }};
    }
    // A deal keyed on invoice A100 of distributor 0012 at site 001; its own "E&xit/Quit" asks too.
    Closing keyDeal() {
        sitesOnce();
        add(dm->GameInfo, {{"MANF_FORM", "AB-1234"}, {"GAME_NAME", "LUCKY 7"}, {"GAME_TYPE", "1"}});
        return {[&](const std::function<void(ui::Form&)>& drive) {
                    TEnterDealsFrm& setup = *reg.EnterDealsFrm;
                    setup.mDistLic = "0012";
                    setup.mInvoice = "A100";
                    setup.mInvDate = *core::Date::parse("03/05/2024");
                    setup.GetSite->setText("001");
                    TEnterDealsFrm::setItem(setup.GameTypeGroup, 0);
                    run("TEachDealFrm", *reg.EachDealFrm, drive);
                },
                [](ui::Form& f, int n) {
                    auto& w = as<TEachDealFrm>(f);
                    w.MfgID->setText("AB");
                    w.MfgForm->setText("1234");
                    return typeInto(w.SerialNum, std::to_string(700 + n));
                },
                [](ui::Form& w) -> QAbstractButton* { return as<TEachDealFrm>(w).ExitBtn; }, everyPath(),
                [&] { return lastRecord(dm->DealInfo, "SERIAL_NUM"); }};
    }
};

TEST_F(EntryClosing, BingoSessionFiguresNotSavedAreAskedAboutHoweverTheWindowIsClosed) {
    closeEveryWay(bingoSession());
}
TEST_F(EntryClosing, CashShortageAmountsNotSavedAreAskedAboutHoweverTheWorksheetIsClosed) {
    closeEveryWay(cashShortage());
}
TEST_F(EntryClosing, StarRatingAmountsNotSavedAreAskedAboutHoweverTheWorksheetIsClosed) {
    closeEveryWay(starRating());
}
TEST_F(EntryClosing, AGameTypedAndNotAddedIsAskedAboutUnlessCancelled) { closeEveryWay(addGame()); }
TEST_F(EntryClosing, ADistributorTypedAndNotAddedIsAskedAboutUnlessCancelled) { closeEveryWay(addDistributor()); }
TEST_F(EntryClosing, ASiteTypedAndNotAddedIsAskedAboutUnlessCancelled) { closeEveryWay(addSite()); }
TEST_F(EntryClosing, AnInvoiceTypedAndNotSavedIsAskedAboutUnlessLeftByExit) { closeEveryWay(addInvoice()); }
TEST_F(EntryClosing, ADealKeyedAndNotRecordedIsAskedAboutHoweverTheWindowIsClosed) { closeEveryWay(keyDeal()); }

// The Add windows' own Cancel ("E&xit" of the new invoice) is the person's "do not add": what was
// typed is given up without a question and nothing is stored.
TEST_F(EntryClosing, TheAddWindowsOwnCancelGivesTheEntryUpWithoutAQuestion) {
    const std::pair<const char*, Closing (EntryClosing::*)()> windows[] = {
        {"game", &EntryClosing::addGame},
        {"distributor", &EntryClosing::addDistributor},
        {"site", &EntryClosing::addSite},
        {"invoice", &EntryClosing::addInvoice},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const Closing c = (this->*make)();
        const std::string onFile = c.stored();
        c.open([&](ui::Form& w) {
            const std::size_t told = host.messages().size();
            c.type(w, 1);
            c.exit(w)->click();
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(host.messages().size(), told);
        });
        EXPECT_EQ(c.stored(), onFile);
    }
}

// A save that closes the window (an Add window's own Save, a bingo session given up at a gross of
// 0.00) leaves nothing to ask about: the window closes at once.
TEST_F(EntryClosing, ASaveThatClosesTheWindowAsksNothingMore) {
    struct Case {
        const char* name;
        Closing (EntryClosing::*make)();
        // Types an entry and presses the save, expecting what it tells; true when the entry is stored.
        bool (*save)(EntryClosing&, ui::Form&);
    };
    const Case cases[] = {
        {"distributor", &EntryClosing::addDistributor,
         [](EntryClosing&, ui::Form& f) {
             auto& w = as<TAddDistFrm>(f);
             w.mDistLic->setText("0777");
             typeInto(w.mName, "CLOSED");
             w.SaveBtn->click();
             return true;
         }},
        {"site", &EntryClosing::addSite,
         [](EntryClosing& t, ui::Form& f) {
             auto& w = as<TAddSiteFrm>(f);
             typeInto(w.mName, "CLOSED");
             t.scripted().expectMessage("BE SURE TO REVIEW YOUR 'SITE INFORMATION'");
             w.SaveBtn->click();
             return true;
         }},
        {"credit", &EntryClosing::addInvoice,
         [](EntryClosing&, ui::Form& f) {
             auto& w = as<TAddInvFrm>(f);
             w.DistLic->setText("0012");
             w.Product->setText("-10.00");
             typeInto(w.Invoice, "CLOSED");
             w.SaveBtn->click();
             return true;
         }},
        {"bingo session of no gross", &EntryClosing::bingoSession,
         [](EntryClosing& t, ui::Form& f) {
             auto& w = as<TBing909Frm>(f);
             typeInto(w.Attendance, "25");
             t.scripted().expectMessage("GROSS = 0.00, DO YOU WANT TO QUIT THIS SESSION?", Answer::Yes);
             w.FinishedBtn->click();
             return false;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Closing c = (this->*k.make)();
        const std::string onFile = c.stored();
        bool stores = false;
        c.open([&](ui::Form& w) {
            stores = k.save(*this, w);
            EXPECT_TRUE(host.allConsumed());
            EXPECT_FALSE(w.isVisible());
        });
        if (stores)
            EXPECT_EQ(c.stored(), "CLOSED");
        else
            EXPECT_EQ(c.stored(), onFile);
    }
}

// Yes to the question saves as the window's own save does, with its checks: an entry it refuses (or
// that its own question holds back) is told, nothing is stored and the window stays open with it.
TEST_F(EntryClosing, YesToAnEntryTheSaveRefusesKeepsTheWindowOpen) {
    struct Case {
        const char* name;
        Closing (EntryClosing::*make)();
        QLineEdit* (*type)(ui::Form&);  // an entry the save refuses; the field that tells it
        const char* told;
        Answer answer;
    };
    const Case cases[] = {
        {"game without its profit", &EntryClosing::addGame,
         [](ui::Form& f) {
             auto& w = as<TAddGameFrm>(f);
             w.MfgID->setText("AB");
             w.MfgForm->setText("F9");
             return typeInto(w.mGameName, "HALF A GAME");
         },
         "THE GAME INFORMATION IS NOT COMPLETE ENOGH.", Answer::Ok},
        {"distributor without a name", &EntryClosing::addDistributor,
         [](ui::Form& f) { return typeInto(as<TAddDistFrm>(f).mDistLic, "0999"); }, "WE NEED 'NAME' PLEASE.",
         Answer::Ok},
        {"site without a name", &EntryClosing::addSite,
         [](ui::Form& f) { return typeInto(as<TAddSiteFrm>(f).mAddress, "1 MAIN ST"); }, "WE NEED A NAME FIRST.",
         Answer::Ok},
        {"invoice without a distributor", &EntryClosing::addInvoice,
         [](ui::Form& f) { return typeInto(as<TAddInvFrm>(f).Invoice, "NODIST"); },
         "WE NEED A DISTRIBUTOR/INVOICE# FIRST.", Answer::Ok},
        {"deal without its form", &EntryClosing::keyDeal,
         [](ui::Form& f) {
             auto& w = as<TEachDealFrm>(f);
             w.SerialNum->setText("999");
             return w.SerialNum;
         },
         "THE FORM/PART# MUST BE ENTERED FIRST.", Answer::Ok},
        {"deal whose last-sale prize in hand does not read", &EntryClosing::keyDeal,
         [](ui::Form& f) {
             auto& w = as<TEachDealFrm>(f);
             w.SerialNum->setText("999");
             return typeInto(w.LastSale, "12.3x");
         },
         "'12.3x' IS NOT AN AMOUNT.\n\rPLEASE TYPE IT AS 1234.56 (A CREDIT AS -1234.56).\n\r\rCLICK 'OK' TO CONTINUE.",
         Answer::Ok},
        {"bingo session whose merchandise is above its deposit", &EntryClosing::bingoSession,
         [](ui::Form& f) {
             auto& w = as<TBing909Frm>(f);
             w.MerchValue->setText("50.00");
             w.AmountExit(w.MerchValue);
             return typeInto(w.FloorSales, "300.00");
         },
         "MERCHANDISE PRIZE VALUE IS GREATER THAN THE DEPOSIT AMOUNT. IS THIS OK?", Answer::No},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Closing c = (this->*k.make)();
        const std::string onFile = c.stored();
        c.open([&](ui::Form& w) {
            QLineEdit* field = k.type(w);
            const std::string typed = field->text().toStdString();
            host.expectMessage(kQuestion, Answer::Yes);
            host.expectMessage(k.told, k.answer);
            w.close();
            EXPECT_TRUE(host.allConsumed());
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(field->text().toStdString(), typed);
            host.expectMessage(kQuestion, Answer::No);  // the script's end closes it
        });
        EXPECT_EQ(c.stored(), onFile);
    }
}

}  // namespace
