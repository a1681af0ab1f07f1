#pragma once
// The two tables every save that must be whole or not at all is tried against, over the organization's
// data folder:
//   - the full disk: the disk fails at each change of the save in turn; after each failure every file
//     is byte for byte as before the save, and the person is told that nothing was saved; the same save
//     made again on a sound disk then gives what a first save gives;
//   - the crash: the program stops just before each change of the save in turn, the organization is
//     then opened as at start-up (the journal rolled back); every file is as before the save or as after
//     the whole save, never between, and nothing of the save is left in the folder.
// Each table counts the failure points it tried, those that held and those that lost (left the folder
// between before and after, or said nothing of the failure).

#include <functional>
#include <string>

namespace test {

class ScriptedHost;

struct FailurePoints {
    int tried = 0, held = 0, lost = 0;
};

struct SaveUnderTest {
    std::string folder;  // the organization's data folder (its name is the licence the journal is for)
    // Runs the save once, as the person's one action; returns what the person read when it failed ("" when
    // the save went through).
    std::function<std::string()> save;
    // Closes every table the save may have opened (before the folder is read or put back).
    std::function<void()> closeAll;
    // What the person must read after a failure (data::notSavedText of the save, without the cause).
    std::string notSaved;
    // Whether the full-disk table saves again after each failure (with a sound disk) and compares.
    bool savedAgain = true;
    // A save made through a window: `save` runs the window, and makes a test::Saving around the press
    // of its save button. The tables then look at the folder just before and just after that press
    // (the window still open), and the disk fails, or the program stops, only from the press on: what
    // the window writes as it opens, or as it closes after the press, is no part of the save. A full
    // disk ends with the press; a stop lasts to the end, the window's closing refused at the disk too.
    // The stop is made in this process (CrashAt) instead of in a child process, which must not paint a
    // window; what the program does after the stop is seen by nobody (throughWindow answers every
    // message no script expects).
    bool window = false;
};

// A save that tells its failure by throwing (its window shows the error): returns the error's text.
std::function<std::string()> throwing(std::function<void()> save);

// A save made through a window, as `save`: runs `run` (which opens the window, fills it and presses
// its button, scripting the host's prompts) and gives the errors the person read meanwhile, each
// message of kind Error, one after another ("" when none came). Every message no script expects is
// answered as Esc would answer it. An error thrown out of the window is given as thrown.
std::function<std::string()> throughWindow(ScriptedHost& host, std::function<void()> run);

// Made by a window's `save` around the press of its save button (see SaveUnderTest::window); nothing
// outside the tables.
class Saving {
public:
    Saving();
    ~Saving();
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;
};

// The full-disk table. The folder is put back as it was before each try; left as after the whole save.
FailurePoints fullDiskTable(const SaveUnderTest& s);
// The crash table. The folder is put back as it was before each try; left as after the whole save.
FailurePoints crashTable(const SaveUnderTest& s);

// Both tables, checked (no failure point lost, some tried) and their figures printed for the record.
void expectWholeOrNothing(const SaveUnderTest& s, const std::string& name);

}  // namespace test
