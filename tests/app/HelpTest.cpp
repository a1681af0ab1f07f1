/*
 * Tests the user's guide window, the table linking its subjects to section files, and the prompt
 * for a report date. The window tests put small section files on the temporary drive, press the
 * window's buttons from inside a scripted modal run, and then read which documents the host was
 * asked to open. Choices are made within that run because closing the window clears them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "AppFixture.h"
#include "app/HelpGuide.h"
#include "app/HelpGuideFrm.h"
#include "session/Registry.h"
#include "app/RptDateFrm.h"
#include "platform/shell/Paths.h"

namespace {

using apptest::AppFixture;

class HelpTest : public AppFixture {
protected:
    THelpGuideFrm& guide() { return *program().registry().HelpGuideFrm; }
    // Opens the guide window and runs `drive` inside it, expecting a message that holds `message`.
    void openGuide(const std::function<void(THelpGuideFrm&)>& drive, const std::string& message = "") {
        // The parameter hides the fixture's temporary drive of the same name inside this method.
        // It is captured by value, so the handler holds its own copy.
        host.expectModal("THelpGuideFrm", [drive](ui::Form& f) {
            drive(static_cast<THelpGuideFrm&>(f));
            return ui::mrCancel;
        });
        // Queued before ShowModal, since the message comes up while the window is open. An empty
        // text means that no message is expected.
        if (!message.empty()) host.expectMessage(message);
        guide().ShowModal();
    }
    std::string installSection(const std::string& file) {
        // A bare header line is enough, because the tests look at the path that was opened and not
        // at the contents.
        return drive.writeFile("ZerureroDizaz/" + file, "%PDF-1.4\n");
    }
};

TEST(GuideSubjects, SubjectsOpenTheirSections) {
    const auto& subjects = app::guideSubjects();
    ASSERT_EQ(subjects.size(), 19u);
    // Sets drop duplicates, so 19 distinct numbers with lowest 0 and highest 18 leave no gap. The
    // same counting gives 12 files, which means that some subjects share a section.
    std::set<int> numbers;
    std::set<std::string> files;
    for (const auto& s : subjects) {
        numbers.insert(s.subject);
        files.insert(s.file);
    }
    EXPECT_EQ(numbers.size(), 19u);  // 0 to 18, each once
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), 18);
    EXPECT_EQ(files.size(), 12u);
    for (int s : {1, 2, 3}) EXPECT_EQ(app::sectionFileOf(s), "Section-3-Inventory.pdf");
    for (int s : {0, 7, 8, 9}) EXPECT_EQ(app::sectionFileOf(s), "Section-2-Financial.pdf");
    EXPECT_EQ(app::sectionFileOf(16), "Section-1-Getting Started.pdf");
    EXPECT_EQ(subjects.front().subject, 16);  // the top button
    EXPECT_EQ(app::sectionFileOf(15), "Section-12 Internet-Cloud.pdf");
    // The first number past the table: an unknown subject gives an empty name.
    EXPECT_EQ(app::sectionFileOf(19), "");
}

TEST_F(HelpTest, GetSectionWithoutASubjectAsksForOne) {
    openGuide([](THelpGuideFrm& g) { g.GetGuide1Click(); }, "PICK A SUBJECT FIRST, PLEASE.");
    host.verifyAllConsumed();
    EXPECT_TRUE(host.openedDocuments().empty());
}

TEST_F(HelpTest, TheChoiceDoesNotSurviveClosing) {
    const std::string path = installSection("Section-3-Inventory.pdf");
    openGuide([](THelpGuideFrm& g) {
        // The handlers are numbered from 1 and the RadioButtons list from 0, so this is the button
        // at index 3 that is checked after reopening.
        g.RadioButton4Click();  // "Return or Move a Deal": subject 3
        g.GetGuide2Click();
    });
    EXPECT_EQ(host.openedDocuments(), std::vector<std::string>{path});
    EXPECT_EQ(guide().mLastPath, path);

    openGuide(
        [](THelpGuideFrm& g) {
            EXPECT_FALSE(g.RadioButtons[3]->isChecked());  // nothing is shown chosen either
            g.GetGuide1Click();
        },
        "PICK A SUBJECT FIRST, PLEASE.");
    host.verifyAllConsumed();
    // Still the one document from the first opening; the second run added none.
    EXPECT_EQ(host.openedDocuments().size(), 1u);
}

TEST_F(HelpTest, RadioButtonsMapToTheirSectionFiles) {
    // The first value is a button's position, not its subject: button 0, at the top, stands for
    // subject 16 and opens Section-1.
    for (const auto& [button, file] : std::vector<std::pair<int, std::string>>{
             {0, "Section-1-Getting Started.pdf"}, {1, "Section-2-Financial.pdf"}, {2, "Section-3-Inventory.pdf"},
             {12, "Section-11- e-Bingo Reporting.pdf"}, {18, "Section-6-Management.pdf"}}) {
        installSection(file);
        // The copy gets a name of its own because a structured binding cannot be captured directly
        // before C++20.
        openGuide([button = button](THelpGuideFrm& g) {
            g.RadioButtonClick(button);
            g.GetGuide1Click();
        });
        ASSERT_FALSE(host.openedDocuments().empty());
        // Opened documents add up over the loop, so the last one belongs to this button.
        EXPECT_EQ(std::filesystem::path(host.openedDocuments().back()).filename().string(), file);
    }
}

TEST_F(HelpTest, MissingSectionFileIsNamed) {
    openGuide(
        [](THelpGuideFrm& g) {
            // No section file was written for this test, so the lookup fails and the message has
            // to give both the file and the guide folder.
            g.RadioButton18Click();  // "Tests: Checks/Invoices": subject 17
            g.GetGuide1Click();
        },
        "Section-7-Tests.pdf");
    host.verifyAllConsumed();
    EXPECT_NE(host.messages().back().text.find(app::guideFolder(paths::driveRoot())), std::string::npos);
    EXPECT_TRUE(host.openedDocuments().empty());
}

TEST_F(HelpTest, GuideWindowShowsTheRealFolder) {
    EXPECT_EQ(guide().FolderLab2->text().toStdString(), app::guideFolderShown(paths::driveRoot()));
    EXPECT_EQ(guide().RadioButtons[0]->text().toStdString(), "Getting Started Section       (P.1-1  etc.)");
    EXPECT_EQ(guide().CancelBtn2->text(), "E&xit");
}

TEST_F(HelpTest, DatePromptStartsAYearBackAndCancelSaysSo) {
    TRptDateFrm& w = *program().registry().RptDateFrm;
    host.expectModal("TRptDateFrm", [](ui::Form& f) {
        // Continue is pressed without touching the date, so the date read afterwards is the
        // prompt's starting value.
        static_cast<TRptDateFrm&>(f).ContinueBtnClick();
        return ui::mrOk;
    });
    w.ShowModal();
    EXPECT_TRUE(w.mContinue);
    // The step is 365 days, not a calendar year: from 1 March 2025 it gives 1 March 2024, but from
    // 1 March 2024, after a leap day, it gives 2 March 2023.
    EXPECT_EQ(w.mUseDate, core::Date::today().addDays(-365));

    // The same window is shown again with mContinue still true from the first run, so finding it
    // false shows that Cancel resets it.
    host.expectModal("TRptDateFrm", [](ui::Form& f) {
        static_cast<TRptDateFrm&>(f).CancelBtnClick();
        return ui::mrCancel;
    });
    w.ShowModal();
    EXPECT_FALSE(w.mContinue);
}

}  // namespace
