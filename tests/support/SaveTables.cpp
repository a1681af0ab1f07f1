#include "support/SaveTables.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;

namespace test {

namespace {

std::string licenceOf(const std::string& folder) {
    fs::path p = fs::path(folder).lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().string();
}

}  // namespace

std::function<std::string()> throwing(std::function<void()> save) {
    return [save = std::move(save)] {
        try {
            save();
            return std::string();
        } catch (const std::exception& e) {
            return std::string(e.what()) + " (thrown)";
        }
    };
}

FailurePoints fullDiskTable(const SaveUnderTest& s) {
    s.closeAll();
    const Snapshot before = snapshot(s.folder);
    std::string text = s.save();
    EXPECT_EQ(text, "") << "the save must go through on a sound disk";
    s.closeAll();
    const Snapshot after = snapshot(s.folder, true);
    EXPECT_NE(differences(snapshot(s.folder), before), "") << "the save must change the folder";
    FailurePoints f;
    for (int n = 1; n < 500; ++n) {
        SCOPED_TRACE("the disk fails at change " + std::to_string(n));
        putBack(s.folder, before);
        bool reached = false;
        {
            FailingDisk disk(s.folder, n);
            text = s.save();
            reached = disk.failed();
        }
        s.closeAll();
        if (!reached) {  // the save made fewer changes than n: it is whole
            EXPECT_EQ(text, "");
            EXPECT_EQ(differences(after, snapshot(s.folder, true)), "");
            break;
        }
        ++f.tried;
        bool held = true;
        if (text.empty()) {  // the engine wrote the index again where the one write failed: whole
            const std::string d = differences(after, snapshot(s.folder, true));
            EXPECT_EQ(d, "");
            held = d.empty();
        } else {
            const std::string d = differences(before, snapshot(s.folder));
            EXPECT_EQ(d, "");
            EXPECT_NE(text.find(s.notSaved), std::string::npos) << text;
            held = d.empty() && text.find(s.notSaved) != std::string::npos;
        }
        ++(held ? f.held : f.lost);
        if (!s.savedAgain) continue;
        // Saved again once the disk has room: the same as a first save.
        EXPECT_EQ(s.save(), "");
        s.closeAll();
        EXPECT_EQ(differences(after, snapshot(s.folder, true)), "") << "saved again after the failure";
    }
    return f;
}

FailurePoints crashTable(const SaveUnderTest& s) {
    s.closeAll();
    const Snapshot before = snapshot(s.folder);
    const Snapshot beforeMarks = snapshot(s.folder, true);
    EXPECT_EQ(s.save(), "") << "the save must go through on a sound disk";
    s.closeAll();
    const Snapshot after = snapshot(s.folder, true);
    EXPECT_NE(differences(beforeMarks, after), "") << "the whole save must change the folder";
    FailurePoints f;
    for (int n = 1; n < 500; ++n) {
        SCOPED_TRACE("the program stops before change " + std::to_string(n));
        putBack(s.folder, before);
        const Stop stop = stopAt(s.folder, n, [&] {
            if (!s.save().empty()) throw std::runtime_error("the save failed");
        });
        s.closeAll();
        EXPECT_NE(stop, Stop::Crashed);
        if (stop != Stop::Stopped) {
            EXPECT_EQ(differences(after, snapshot(s.folder, true)), "");
            break;
        }
        ++f.tried;
        const dbf::journal::Recovery r = dbf::journal::recover(s.folder, licenceOf(s.folder));
        EXPECT_TRUE(r.outcome == dbf::journal::Recovery::Outcome::None ||
                    r.outcome == dbf::journal::Recovery::Outcome::Undone)
            << r.problem;
        const Snapshot now = snapshot(s.folder, true);
        const bool held = now == beforeMarks || now == after;
        EXPECT_TRUE(held) << "between before and after: " << differences(beforeMarks, now);
        ++(held ? f.held : f.lost);
    }
    return f;
}

void expectWholeOrNothing(const SaveUnderTest& s, const std::string& name) {
    s.closeAll();
    const Snapshot before = snapshot(s.folder);
    const FailurePoints disk = fullDiskTable(s);
    putBack(s.folder, before);
    const FailurePoints crash = crashTable(s);
    EXPECT_EQ(disk.lost, 0);
    EXPECT_EQ(crash.lost, 0);
    EXPECT_GT(disk.tried, 0);
    EXPECT_GT(crash.tried, 0);
    std::cout << "[whole or nothing] " << name << ": full disk " << disk.tried << " tried, " << disk.held << " held, "
              << disk.lost << " lost; crash " << crash.tried << " tried, " << crash.held << " held, " << crash.lost
              << " lost\n";
}

}  // namespace test
