// Message texts, the message shorthands and the scripted host of the tests.
#include <ostream>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/Host.h"
#include "support/ScriptedHost.h"

namespace {

// Checks that every mix of CR and LF in a message becomes plain line breaks, that the message
// shorthands hand a host the right title, kind and buttons, and that the scripted host holds its
// callers to a script. Tests of the host queue their expectations first, make the calls, then read
// back what it recorded. Where the script is broken on purpose, the call sits inside
// EXPECT_NONFATAL_FAILURE, so the failure the host reports is what lets the test pass. Each test
// has its own host, so no expectation carries over.
struct LineBreakCase {
    const char* name;
    std::string in;
    std::string out;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineBreakCase. A failing case is then printed by its name.
void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaks, EachSeparatorIsOneLineBreak) { EXPECT_EQ(ui::normalizeLineBreaks(GetParam().in), GetParam().out); }

// Pairs alone do not explain the results: "\r\r\n" is one break, though read as "\r" and then
// "\r\n" it would be two, while "\n\r\r" does count as two. The case names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, LineBreaks,
    ::testing::Values(
        LineBreakCase{"LfCr", "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT.",
                      "LICENSE MAY NOT BE BLANK,\nENTER '00000' TO QUIT."},
        LineBreakCase{"CrLf", "A\r\nB", "A\nB"},
        LineBreakCase{"CrCrLf", "A\r\r\nB", "A\nB"},
        LineBreakCase{"LoneCr", "A\rB", "A\nB"},
        LineBreakCase{"LoneLf", "A\nB", "A\nB"},
        // "\n\r" then a lone "\r": the blank line before "CLICK 'OK' TO CONTINUE."
        LineBreakCase{"PrintComplete", "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.",
                      "INFORMATION TO PRINTER COMPLETE.\n\nCLICK 'OK' TO CONTINUE."},
        LineBreakCase{"TwoLfCr", "A\n\r\n\rB", "A\n\nB"},
        LineBreakCase{"TwoCrLf", "A\r\n\r\nB", "A\n\nB"},
        LineBreakCase{"TrailingBreak", "DONE.\n\r", "DONE.\n"},
        LineBreakCase{"NoBreaks", "WE NEED 'NAME' PLEASE.", "WE NEED 'NAME' PLEASE."},
        LineBreakCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Shorthands, AskAndShowPassTitleKindAndButtons) {
    test::ScriptedHost host;
    host.expectMessage("ENTER ANOTHER INVOICE NOW?", ui::Answer::Yes);
    host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
    host.expectMessage("SAVED");
    // Only the affirmative button gives true: the scripted Yes does here, the scripted Cancel
    // below gives false.
    EXPECT_TRUE(ui::askYesNo(host, "ENTER ANOTHER INVOICE NOW?"));
    EXPECT_FALSE(ui::askOkCancel(host, "WE SHOULD DELETE THIS RECORD?", " Please Confirm..."));
    ui::showMessage(host, "SAVED", "", ui::MsgKind::Warning);
    host.verifyAllConsumed();

    const auto& m = host.messages();
    // Fatal, because the lines below index into the list and would read past its end if a message
    // were absent.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].title, " Dudarore Vadadod");
    EXPECT_EQ(m[0].kind, ui::MsgKind::Confirmation);
    EXPECT_EQ(m[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(m[1].title, " Please Confirm...");
    EXPECT_EQ(m[1].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(m[2].title, " Dudarore Vadadod");  // an empty title is the program's
    EXPECT_EQ(m[2].kind, ui::MsgKind::Warning);
    EXPECT_EQ(m[2].buttons, ui::Buttons::Ok);
}

// The same text is shown twice and meets both expectations: one written with the raw "\n\r", one
// with a plain "\n". Both are only a part of the message, so a script need not quote it whole.
TEST(ScriptedHostTest, MatchesMessagesByTextAsGivenOrWithPlainLineBreaks) {
    test::ScriptedHost host;
    host.expectMessage("BLANK,\n\rENTER");
    host.expectMessage("BLANK,\nENTER");
    ui::showMessage(host, "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT.");
    ui::showMessage(host, "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT.");
    EXPECT_TRUE(host.allConsumed());
}

TEST(ScriptedHostTest, UnexpectedPromptsFailAndAnswerCancel) {
    test::ScriptedHost host;
    // Starts as the opposite of what is expected, so the Cancel checked below can only have come
    // from the host.
    ui::Answer answer = ui::Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = host.message("SURPRISE", "", ui::MsgKind::Confirmation, ui::Buttons::OkCancel),
                            "Unexpected message box \"SURPRISE\"");
    EXPECT_EQ(answer, ui::Answer::Cancel);
    EXPECT_NONFATAL_FAILURE(answer = host.message("SURE?", "", ui::MsgKind::Confirmation, ui::Buttons::YesNo),
                            "Unexpected");
    EXPECT_EQ(answer, ui::Answer::No);  // a Yes/No box has no Cancel
    ASSERT_EQ(host.messages().size(), 2u);  // recorded all the same

    // Starts filled, so that finding it empty shows the dialog returned no file.
    std::optional<std::string> file = "x";
    EXPECT_NONFATAL_FAILURE(file = host.openFileName({"Open Diskpost", "", "Diskpost.dbf", "", ""}),
                            "Unexpected open-file dialog");
    EXPECT_FALSE(file);
}

TEST(ScriptedHostTest, WrongMessageOrWrongKindFails) {
    test::ScriptedHost host;
    host.expectMessage("SAVED");
    EXPECT_NONFATAL_FAILURE(ui::showMessage(host, "CANCELLED"), "the script expected the message box \"SAVED\"");
    // The mismatch took nothing: the expectation still waits for its message.
    EXPECT_FALSE(host.allConsumed());
    // Also needed for the end of the test: an expectation left over would be reported as a failure
    // when the host is destroyed.
    ui::showMessage(host, "SAVED");
    EXPECT_TRUE(host.allConsumed());
}

TEST(ScriptedHostTest, AnswerNotOfferedByTheBoxFails) {
    test::ScriptedHost host;
    // The text matches, but Yes is not among the buttons of an OK/Cancel box, so the scripted
    // answer could not be given by a person either.
    host.expectMessage("DELETE", ui::Answer::Yes);
    EXPECT_NONFATAL_FAILURE(ui::askOkCancel(host, "WE SHOULD DELETE THIS RECORD?"), "has no such button");
}

TEST(ScriptedHostTest, LeftoverExpectationsFail) {
    // The host is built inside the macro's block because leftovers are reported by its destructor,
    // which must run while the failure is being caught.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedHost host;
            host.expectMessage("NEVER SHOWN");
        },
        "Expected but never shown: message box \"NEVER SHOWN\"");
}

// A path in the script stands for a choice and std::nullopt for a cancelled dialog. The two print
// expectations are used in the order queued: the first print is accepted, the second cancelled.
TEST(ScriptedHostTest, DialogsAnswerFromTheScriptInOrder) {
    test::ScriptedHost host;
    host.expectOpenFile(std::string("/tmp/Diskpost.dbf"));
    host.expectSaveFile(std::nullopt);
    host.expectFolder(std::string("/tmp/backup"));
    host.expectPrint(std::string("/tmp/out.pdf"));
    host.expectPrint(std::nullopt);
    host.expectInput(std::string("12345"));

    EXPECT_EQ(host.openFileName({"Open", "/tmp", "Diskpost.dbf", "*.dbf", "dbf"}), "/tmp/Diskpost.dbf");
    EXPECT_EQ(host.saveFileName({"Save", "", "", "", ""}), std::nullopt);
    EXPECT_EQ(host.folderName({"Backup folder", "", "", "", ""}), "/tmp/backup");
    ui::PrintOptions print;
    print.title = "Tavrino Print";
    EXPECT_TRUE(host.printDialog(print));
    // An accepted print dialog writes the scripted path into the options it was given.
    EXPECT_EQ(print.pdfPath, "/tmp/out.pdf");
    ui::PrintOptions cancelled;
    EXPECT_FALSE(host.printDialog(cancelled));
    EXPECT_EQ(host.inputText("Licence", "Enter the licence", ""), "12345");
    // Opening a document needs no expectation; the host just records the path.
    EXPECT_TRUE(host.openDocument("/guide/section1.pdf"));

    EXPECT_EQ(host.openedDocuments(), std::vector<std::string>{"/guide/section1.pdf"});
    // Open, save and folder requests share one list, in call order.
    ASSERT_EQ(host.fileDialogs().size(), 3u);
    EXPECT_EQ(host.fileDialogs()[0].fileName, "Diskpost.dbf");
    // The cancelled print is recorded as well.
    ASSERT_EQ(host.printJobs().size(), 2u);
    EXPECT_EQ(host.printJobs()[0].title, "Tavrino Print");
}

}  // namespace
