#pragma once
// The rollback journal: a save that writes several records or tables is one unit of work, whole or
// not at all, after a failure and after a crash.
//
// While a unit is open, every change to a file directly in its folder (the organization's tables and
// their indexes) passes the journal first (the gates of platform/shell/Files.h): before a file is
// first changed the journal keeps its length; before bytes the file held are overwritten, or cut
// away, the journal keeps them; before a file is replaced, renamed or removed, the journal keeps the
// whole file (or that there was none). What the journal keeps is forced to the disk before the change
// is made. When the unit is complete the changed files are forced to the disk and the journal is
// removed: that removal is the moment the save is made. The removal reaches the disk with the next
// change of any file (forced before it), with the next unit's journal, or when the session ends
// (endSession()), not at once: a crash before then may bring the journal back, and the next start rolls that save back, whole, and says so; no
// later change is ever rolled back with it. A unit that ends without completing is rolled
// back from the journal: every file as it was, the files it made removed, the tables open on them
// read again; then the journal is removed.
//
// A journal found when the organization is opened belongs to a save that a crash (or a stop of the
// program) cut short: recover() rolls it back before any table is used. A journal that cannot be
// trusted (cut short, damaged, another organization's, naming a file that is not there) is never
// applied: it is kept aside under another name and reported.
//
// The journal file ("SAVE.JNL" in the folder) is ours; the .dbf and .mdx files stay exactly as other
// xBase programs expect them. One unit at a time: a unit begun inside another joins it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dbf::journal {

// The journal's file name in the organization's folder.
inline constexpr const char* kFileName = "SAVE.JNL";

// One unit of work over the tables of `folder`, owned by the organization `owner` (its licence),
// for the save named `name` (told to the person when a crash leaves it unfinished). Leaving the
// scope without commit() rolls the unit back (and never throws; a rollback that cannot be made leaves
// the journal for the next start, see rolledBack()).
class Unit {
public:
    // `writes`: files of the folder the save will change in place (a table's data file; its index goes
    // with it). What puts them back (their lengths and their ends: the header, the last records and keys)
    // is kept with the journal's first entries, in its first wait for the disk, instead of a wait of
    // their own at their first change. A file not named is kept at its own first change; one named and
    // not changed costs the reading of its ends and is left as it is.
    Unit(const std::string& folder, const std::string& owner, const std::string& name,
         const std::vector<std::string>& writes = {});
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // The save is whole: the changed files are forced to the disk and the journal removed. Throws
    // dbf::Error (Io) when that fails, after rolling the unit back. Inside another unit it only
    // marks this part done; the outer unit completes the save.
    void commit();
    // Rolls the unit back now (the same as leaving it uncommitted). True when every file is as it
    // was; false when the rollback could not be made (the journal stays for the next start).
    bool rollBack() noexcept;
    // A file or folder this save makes outside the tables (a work folder, an archive): removed when
    // the unit is rolled back, now or at the next start after a crash. Within the folder's parent.
    void removeOnUndo(const std::string& path);
    // A work file removeOnUndo named that the save keeps after all (it holds what the person must still
    // have): it stays when the unit is rolled back, now or at the next start.
    void keepOnUndo(const std::string& path);

private:
    bool outer_ = false;
    bool done_ = false;
};

// True while a unit is open.
bool open();
// True when the last unit that was rolled back could not be rolled back whole: its journal stays in
// the folder, to be rolled back when the organization is next opened.
bool undoFailed();
// The session's end: the organization's tables are closed for good (the program ends, or leaves the
// organization). A made save's removal of its journal, still waiting for the next change, is forced to
// the disk now, in one wait for the folder's names: a crash after the program ends no longer brings the
// journal back to undo that save at the next start. Throws dbf::Error (Io) when the system could not
// force the names; the removal then still waits (forced before the next change, tried again at the
// next end), and the save may be undone at the next start.
void endSession();

// What recover() found and did.
struct Recovery {
    enum class Outcome {
        None,     // no journal
        Undone,   // an unfinished save was rolled back
        Kept,     // a journal that cannot be trusted: kept aside (keptAs), nothing changed
        Left,     // the folder or a file cannot be written: nothing changed, the journal left to undo later
        Failed,   // the rollback began and could not be finished: the journal left to undo later
    };
    Outcome outcome = Outcome::None;
    std::string saveName;  // the save the journal belongs to (when it could be read)
    std::string keptAs;    // Kept, Left, Failed: where the journal now is
    std::string problem;   // Kept, Left, Failed: what is wrong
};

// Rolls back a journal left in `folder` by a save that did not complete; for the organization
// `owner`. Run before any table of the folder is opened.
Recovery recover(const std::string& folder, const std::string& owner);

}  // namespace dbf::journal
