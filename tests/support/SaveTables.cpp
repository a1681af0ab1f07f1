#include "support/SaveTables.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/dbf/Journal.h"
#include "support/DiskFaults.h"
#include "support/ScriptedHost.h"

namespace fs = std::filesystem;

namespace test {

namespace {

std::string licenceOf(const std::string& folder) {
    fs::path p = fs::path(folder).lexically_normal();
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().string();
}

// A window's press of its save button, as the Saving made around it saw it: the folder just before
// and just after (the window still open; the clean-close marks of the indexes wiped), and what the
// table does as the press begins and ends.
struct Press {
    std::string folder;
    std::function<void()> begin, end;
    bool made = false;
    Snapshot before, after;
};
Press* press = nullptr;

// Runs a window's save once, watching its press; `begin` and `end` arm and disarm the failing disk or
// the stop at the press. Gives what the person read (or what the save threw: a stop's aftermath).
std::string pressOnce(const SaveUnderTest& s, Press& p) {
    p.folder = s.folder;
    press = &p;
    std::string text;
    try {
        text = s.save();
    } catch (const std::exception& e) {
        text = std::string(e.what()) + " (thrown)";
    }
    press = nullptr;
    EXPECT_TRUE(p.made) << "the window's save made no test::Saving around its press";
    return text;
}

// The two tables for a save made through a window (SaveUnderTest::window): before and after are the
// folder around the press of the save button, not around the whole run of the window.
// The window's save made once on a sound disk, from the folder `start` (as it is now, its tables closed).
Press soundPress(const SaveUnderTest& s, Snapshot& start) {
    s.closeAll();
    start = snapshot(s.folder);
    Press sound;
    EXPECT_EQ(pressOnce(s, sound), "") << "the save must go through on a sound disk";
    s.closeAll();
    EXPECT_NE(differences(sound.before, sound.after), "") << "the whole save must change the folder";
    return sound;
}

// After a stop: the organization opened as at start-up (its journal rolled back); whether every file
// is as before the save or as after the whole save (the clean-close marks of the indexes wiped).
bool undoneAtStart(const std::string& folder, const Snapshot& before, const Snapshot& after) {
    const dbf::journal::Recovery r = dbf::journal::recover(folder, licenceOf(folder));
    EXPECT_TRUE(r.outcome == dbf::journal::Recovery::Outcome::None ||
                r.outcome == dbf::journal::Recovery::Outcome::Undone)
        << r.problem;
    const Snapshot now = snapshot(folder, true);
    const bool held = now == before || now == after;
    EXPECT_TRUE(held) << "between before and after: " << differences(before, now);
    return held;
}

// Tries a save at each failure point in turn, the folder put back to `start` before each, until the
// save makes fewer changes than the point (the failure never struck: the save is whole). `atPoint(n)`
// runs the save once failing at its n-th change and gives whether the failure struck and, if it did,
// whether the folder held.
struct Struck {
    bool held;
};
FailurePoints eachFailurePoint(const SaveUnderTest& s, const Snapshot& start, const std::string& trace,
                               const std::function<std::optional<Struck>(int)>& atPoint) {
    FailurePoints f;
    for (int n = 1; n < 500; ++n) {
        SCOPED_TRACE(trace + " " + std::to_string(n));
        putBack(s.folder, start);
        const std::optional<Struck> struck = atPoint(n);
        if (!struck) break;
        ++f.tried;
        ++(struck->held ? f.held : f.lost);
    }
    return f;
}

FailurePoints windowFullDiskTable(const SaveUnderTest& s) {
    Snapshot start;
    const Press sound = soundPress(s, start);
    return eachFailurePoint(s, start, "the disk fails at change", [&](int n) -> std::optional<Struck> {
        std::optional<FailingDisk> disk;
        bool reached = false;
        Press p;
        p.begin = [&] { disk.emplace(s.folder, n); };
        p.end = [&] {
            if (!disk) return;
            reached = reached || disk->failed();
            disk.reset();
        };
        const std::string text = pressOnce(s, p);
        s.closeAll();
        if (!reached) {  // the save made fewer changes than n: it is whole
            EXPECT_EQ(text, "");
            EXPECT_EQ(differences(sound.after, p.after), "");
            return std::nullopt;
        }
        bool held = true;
        if (text.empty() || p.after == sound.after) {
            // Whole: the engine wrote the index again where the one write failed, or the disk failed
            // only once the save was made (the window closing its tables at the end of the press).
            const std::string d = differences(sound.after, p.after);
            EXPECT_EQ(d, "");
            held = d.empty();
        } else {
            const std::string d = differences(p.before, p.after);
            EXPECT_EQ(d, "");
            EXPECT_NE(text.find(s.notSaved), std::string::npos) << text;
            held = d.empty() && text.find(s.notSaved) != std::string::npos;
        }
        if (s.savedAgain && p.after != sound.after) {
            // Saved again once the disk has room: the same as a first save.
            Press again;
            EXPECT_EQ(pressOnce(s, again), "");
            s.closeAll();
            EXPECT_EQ(differences(sound.after, again.after), "") << "saved again after the failure";
        }
        return Struck{held};
    });
}

FailurePoints windowCrashTable(const SaveUnderTest& s) {
    Snapshot start;
    const Press sound = soundPress(s, start);
    return eachFailurePoint(s, start, "the program stops before change", [&](int n) -> std::optional<Struck> {
        // The stop lasts to the end: the window's closing after it is refused at the disk too.
        std::optional<CrashAt> crash;
        bool stopped = false;  // within the press: a stop only while the window closes is past the save
        Press p;
        p.begin = [&] { crash.emplace(s.folder, n); };
        p.end = [&] { stopped = crash && crash->crashed(); };
        pressOnce(s, p);
        try {
            s.closeAll();
        } catch (const std::exception&) {
        }
        crash.reset();
        if (!stopped) {
            EXPECT_EQ(differences(sound.after, p.after), "");
            return std::nullopt;
        }
        return Struck{undoneAtStart(s.folder, p.before, sound.after)};
    });
}

}  // namespace

Saving::Saving() {
    if (!press) return;
    press->made = true;
    press->before = snapshot(press->folder, true);
    if (press->begin) press->begin();
}

Saving::~Saving() {
    if (!press) return;
    if (press->end) press->end();
    press->after = snapshot(press->folder, true);
}

std::function<std::string()> throughWindow(ScriptedHost& host, std::function<void()> run) {
    return [&host, run = std::move(run)] {
        host.answerAnyMessage(true);
        const std::size_t from = host.messages().size();
        std::string told;
        try {
            run();
        } catch (const std::exception& e) {
            told = std::string(e.what()) + " (thrown)";
        }
        for (std::size_t i = from; i < host.messages().size(); ++i)
            if (host.messages()[i].kind == ui::MsgKind::Error) told += (told.empty() ? "" : "\n") + host.messages()[i].text;
        host.answerAnyMessage(false);
        return told;
    };
}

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
    if (s.window) return windowFullDiskTable(s);
    s.closeAll();
    const Snapshot before = snapshot(s.folder);
    EXPECT_EQ(s.save(), "") << "the save must go through on a sound disk";
    s.closeAll();
    const Snapshot after = snapshot(s.folder, true);
    EXPECT_NE(differences(snapshot(s.folder), before), "") << "the save must change the folder";
    return eachFailurePoint(s, before, "the disk fails at change", [&](int n) -> std::optional<Struck> {
        std::string text;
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
            return std::nullopt;
        }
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
        if (s.savedAgain) {
            // Saved again once the disk has room: the same as a first save.
            EXPECT_EQ(s.save(), "");
            s.closeAll();
            EXPECT_EQ(differences(after, snapshot(s.folder, true)), "") << "saved again after the failure";
        }
        return Struck{held};
    });
}

FailurePoints crashTable(const SaveUnderTest& s) {
    if (s.window) return windowCrashTable(s);
    s.closeAll();
    const Snapshot before = snapshot(s.folder);
    const Snapshot beforeMarks = snapshot(s.folder, true);
    EXPECT_EQ(s.save(), "") << "the save must go through on a sound disk";
    s.closeAll();
    const Snapshot after = snapshot(s.folder, true);
    EXPECT_NE(differences(beforeMarks, after), "") << "the whole save must change the folder";
    return eachFailurePoint(s, before, "the program stops before change", [&](int n) -> std::optional<Struck> {
        const Stop stop = stopAt(s.folder, n, [&] {
            if (!s.save().empty()) throw std::runtime_error("the save failed");
        });
        s.closeAll();
        EXPECT_NE(stop, Stop::Crashed);
        if (stop != Stop::Stopped) {
            EXPECT_EQ(differences(after, snapshot(s.folder, true)), "");
            return std::nullopt;
        }
        return Struck{undoneAtStart(s.folder, beforeMarks, after)};
    });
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
