/*
 * Checks the guard that runs a piece of work and turns an escaping exception into one error
 * message. The guard returns true when the work finished and false when it threw, and the scripted
 * host records what was shown. The last test raises a second error from inside the first one's
 * message box.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "app/Application.h"
#include "platform/dbf/Dbf.h"
#include "support/ScriptedHost.h"

namespace {

TEST(ErrorGuard, AnEscapingErrorIsShownWithItsFileAndCauseAndTheProgramGoesOn) {
    struct Case {
        std::function<void()> work;
        std::vector<std::string> shown;  // pieces of the message
    };
    // One case for each way an error can arrive: the table error gives file and cause, a standard
    // exception gives its own text, and a thrown int, which carries no text, gives the general
    // wording.
    const Case cases[] = {
        {[] { throw dbf::Error(dbf::ErrorKind::InUse, "/drive/ZIRIVIRO/12345/DealInfo.dbf", "locked"); },
         {"/drive/ZIRIVIRO/12345/DealInfo.dbf", "IN USE BY ANOTHER PROGRAM", "CLICK 'OK' TO CONTINUE."}},
        {[] { throw std::runtime_error("No space left on device"); }, {"No space left on device"}},
        {[] { throw 42; }, {"AN UNKNOWN ERROR."}},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the count of one message below tied to that case.
        test::ScriptedHost host;
        host.expectMessage("THE PROGRAM MET AN ERROR");
        EXPECT_FALSE(app::runReportingErrors(host, c.work));
        host.verifyAllConsumed();
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0].kind, ui::MsgKind::Error);
        for (const std::string& piece : c.shown) EXPECT_NE(host.messages()[0].text.find(piece), std::string::npos) << piece;
    }
}

TEST(ErrorGuard, WorkThatSucceedsShowsNothing) {
    test::ScriptedHost host;
    int runs = 0;
    EXPECT_TRUE(app::runReportingErrors(host, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(host.messages().empty());
}

TEST(ErrorGuard, AnErrorWhileOneIsShownIsOnlyLogged) {
    // The message box of the first error runs the event loop; an error that repeats with every event
    // meanwhile must not open a box of its own.
    class NestingHost : public test::ScriptedHost {
    public:
        ui::Answer message(const std::string& text, const std::string& title, ui::MsgKind kind,
                           ui::Buttons buttons) override {
            if (!nested_) {
                // Set before the nested call, so a box opened by the second error would be
                // recorded by the base class instead of nesting again.
                nested_ = true;
                EXPECT_FALSE(app::runReportingErrors(*this, [] { throw std::runtime_error("again"); }));
            }
            return test::ScriptedHost::message(text, title, kind, buttons);
        }
        bool nested_ = false;
    } host;
    host.expectMessage("first");
    EXPECT_FALSE(app::runReportingErrors(host, [] { throw std::runtime_error("first"); }));
    host.verifyAllConsumed();
    EXPECT_EQ(host.messages().size(), 1u);
}

}  // namespace
