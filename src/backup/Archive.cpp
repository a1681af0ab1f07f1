/*
 * Copies chosen records of a live table into an archive file and later deletes them from the
 * table, comparing whole packed rows on the way. A Selection pairs record numbers with the values
 * read at choosing time: writeArchive copies by number and verifies by value, and deleteArchived
 * deletes a number only while its row still has that value. Both put their changes under a journal
 * unit and turn a failure inside it into an ArchiveError with a text for the person. The record
 * numbers hold only until the table is packed, so writing comes before deleting.
 */
#include "backup/Archive.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "backup/Restore.h"
#include "core/Text.h"
#include "data/Records.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace backup {
namespace {

std::string baseName(const std::string& path) { return fs::path(path).filename().string(); }
std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// For clean-up while another error is being handled: an exception from close must not take the
// place of the first one.
void closeQuietly(dbf::Table& t) noexcept {
    try {
        t.close();
    } catch (...) {
    }
}

// Also serves for files that may not be there, since a failed removal is ignored.
void removeQuietly(FileSystem& files, const std::string& path) noexcept {
    try {
        files.remove(path);
    } catch (...) {
    }
}

// Reads the table file at `path` whole and compares it with the records it must hold, in order:
// `expected` of them, the i-th being `expectedAt(i)`.
void verifyFile(const std::string& path, const std::vector<dbf::FieldDef>& fields, std::size_t expected,
                const std::function<const PackedRow&(std::size_t)>& expectedAt, const std::string& shownName) {
    // A table object of its own opens the file afresh, so the comparison does not lean on the
    // state of the table that wrote it.
    dbf::Table t;
    t.setDatabaseName(folderOf(path));
    t.setTableName(baseName(path));
    t.setExclusive(false);
    try {
        t.openWithoutIndex();
        if (t.recordCountMismatch())
            throw ArchiveError(path, "THE ARCHIVE FILE " + shownName + " DID NOT READ BACK AS WRITTEN: ITS HEADER "
                                                                      "DOES NOT COUNT ITS RECORDS.");
        const std::vector<int> map = fieldMap(t, fields);
        std::size_t n = 0;
        std::optional<std::size_t> differs;
        PackedRow row;
        for (t.first(); !t.eof(); t.next(), ++n) {
            // The loop still steps and counts after this. With 7 expected and 9 in the file, the
            // last two are not compared but n ends at 9, and the count is reported ahead of any
            // difference. A difference at index 3 is shown as record 4.
            if (n >= expected || differs) continue;  // counted on to tell how many the file holds
            readPackedRow(t, map, row);
            if (row != expectedAt(n)) differs = n;
        }
        t.close();
        if (n != expected)
            throw ArchiveError(path, "THE ARCHIVE FILE " + shownName + " DID NOT READ BACK AS WRITTEN: IT HOLDS " +
                                         std::to_string(n) + " RECORDS, NOT " + std::to_string(expected) + ".");
        if (differs)
            throw ArchiveError(path, "THE ARCHIVE FILE " + shownName + " DID NOT READ BACK AS WRITTEN: RECORD " +
                                         std::to_string(*differs + 1) + " DIFFERS.");
    } catch (const ArchiveError&) {
        // The texts thrown above are complete already and pass unchanged; other exceptions are
        // wrapped below with the file's name.
        closeQuietly(t);
        throw;
    } catch (const std::exception& e) {
        closeQuietly(t);
        throw ArchiveError(path, "THE ARCHIVE FILE " + shownName + " COULD NOT BE READ BACK: " + describeError(e));
    }
}

// Clears the engine's file operations of a table on the way out.
struct OpsGuard {
    // A reference, so the table must outlive the guard.
    dbf::Table& t;
    ~OpsGuard() { t.setFileOps(nullptr); }
};

}  // namespace

// Licence 123 and letter R give A123R.dbf. writeArchive builds the stem of its .new.dbf and
// .old.dbf files by the same rule, so the two must change together.
std::string archiveFileName(const std::string& licence, char letter) {
    return "A" + licence + std::string(1, letter) + ".dbf";
}

Selection selectRecords(dbf::Table& live, const std::function<bool(dbf::Table&)>& accepts) {
    Selection s;
    const std::vector<int> map = fieldMap(live, live.fieldDefs());
    for (live.first(); !live.eof(); live.next()) {
        if (accepts && !accepts(live)) continue;
        // The two lists grow in step: rows[i] holds the values of record number records[i].
        // Everything that uses a Selection relies on this pairing.
        s.records.push_back(live.recNo());
        readPackedRow(live, map, s.rows.emplace_back());
    }
    return s;
}

std::set<std::string> gameKeysInUse(dbf::Table& deals) {
    const bool wasFiltered = deals.filtered();
    // A filter would hide deals and make their games look unused. The earlier setting is put back
    // on the normal path and on an exception alike.
    deals.setFiltered(false);
    std::set<std::string> keys;
    try {
        for (deals.first(); !deals.eof(); deals.next()) keys.insert(data::DEALINFO::MANF_FORM.get(deals));
    } catch (...) {
        deals.setFiltered(wasFiltered);
        throw;
    }
    deals.setFiltered(wasFiltered);
    return keys;
}

Selection unusedGames(dbf::Table& games, dbf::Table& deals, const std::function<void()>& eachGame) {
    const std::set<std::string> used = gameKeysInUse(deals);
    return selectRecords(games, [&used, &eachGame](dbf::Table& g) {
        // A game keyed abc is looked up as ABC among the deals' keys.
        const bool unused = used.count(core::upperCase(data::GAMEINFO::MANF_FORM.get(g))) == 0;
        // Called for games in use as well, so a progress bar moves once for each game visited.
        if (eachGame) eachGame();
        return unused;
    });
}

bool archiveExists(const ArchiveTarget& target) {
    return paths::findFile(target.folder, archiveFileName(target.licence, target.letter)).has_value();
}

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Asks the file system first, which sees through different spellings and links. When it cannot
    // tell, for instance because a folder does not exist, the resolved path texts are compared
    // instead.
    if (fs::equivalent(fs::path(a), fs::path(b), ec)) return true;
    const fs::path ca = fs::weakly_canonical(fs::path(a), ec);
    const fs::path cb = fs::weakly_canonical(fs::path(b), ec);
    auto trimmed = [](std::string s) {
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
        // Closing separators are dropped so that a folder matches itself with or without one; a
        // path of a single character is left whole, which keeps the root "/".
        return s;
    };
    return trimmed(ca.string()) == trimmed(cb.string());
}

void checkNotDataFolder(const std::string& folder, dbf::Table& live) {
    if (sameFolder(folder, folderOf(live.filePath())))
        throw ArchiveError(folder, "AN ARCHIVE FILE IS NEVER WRITTEN INTO YOUR DATA FOLDER " + folder +
                                       ".\n\rPLEASE PICK ANOTHER PLACE.");
}

ArchiveWritten writeArchive(const ArchiveTarget& target, dbf::Table& live, const Selection& chosen,
                            dbf::Table& fromTo, FileSystem& files) {
    const std::string name = archiveFileName(target.licence, target.letter);
    checkNotDataFolder(target.folder, live);
    const std::optional<std::string> found = paths::findFile(target.folder, name);
    // A file found keeps its name as spelled on the disk, so the new archive takes the place of
    // that very file even when the letter case differs.
    const std::string finalPath = found ? *found : paths::join(target.folder, name);
    const std::string shownName = baseName(finalPath);
    const std::vector<dbf::FieldDef> fields = live.fieldDefs();

    // What the folder's archive file holds now: a file from outside, checked before it is read.
    std::vector<PackedRow> held;
    if (found) {
        if (!files.isFile(*found))
            throw ArchiveError(*found, "THE NAME " + shownName + " IS TAKEN BY A FOLDER OR DEVICE IN " + target.folder + ".");
        try {
            // The spare table does the checking here and is pointed at the new file further down.
            // A refusal is passed on as an ArchiveError, the type this function's callers are told
            // to expect.
            checkSetFile(fromTo, target.folder, shownName, live);
        } catch (const RestoreError& e) {
            throw ArchiveError(*found, std::string("THE ARCHIVE FILE IN THIS PLACE CANNOT BE ADDED TO.\n\r") + e.what());
        }
        dbf::Table old;
        old.setDatabaseName(folderOf(*found));
        old.setTableName(shownName);
        old.setExclusive(false);
        try {
            old.openWithoutIndex();
            const std::vector<int> map = fieldMap(old, fields);
            for (old.first(); !old.eof(); old.next()) readPackedRow(old, map, held.emplace_back());
            old.close();
        } catch (const std::exception& e) {
            closeQuietly(old);
            throw ArchiveError(*found, "THE ARCHIVE FILE " + shownName + " COULD NOT BE READ: " + describeError(e));
        }
    }

    // A chosen record the file already holds (equal in every value) is safe there already.
    ArchiveWritten result;
    // Counts are kept, not just presence, so that duplicates pair off one to one. If the file
    // holds a row once and it was chosen twice, the first counts as already there and the second
    // is added. The keys are views into the rows of held, which must not change while this map is
    // in use.
    std::unordered_map<std::string_view, int> inFile;
    inFile.reserve(held.size());
    for (const PackedRow& r : held) ++inFile[r];
    std::vector<std::size_t> toAdd;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const auto it = inFile.find(chosen.rows[i]);
        if (it != inFile.end() && it->second > 0) {
            --it->second;
            ++result.alreadyThere;
        } else {
            toAdd.push_back(i);
        }
    }
    result.added = static_cast<std::int64_t>(toAdd.size());
    result.inFile = static_cast<std::int64_t>(held.size() + toAdd.size());
    // Returns before a unit is opened or a file touched, so repeating an archive run leaves the
    // file as it is.
    if (toAdd.empty()) return result;

    // The new file holds the file's records, then the ones added.
    const std::size_t expected = held.size() + toAdd.size();
    // With 5 rows held and 2 to add, index 4 is held[4] and index 5 is chosen.rows[toAdd[0]]. The
    // writing below must keep this order, old records first and then the additions, or verifyFile
    // reports a difference.
    const auto expectedAt = [&](std::size_t i) -> const PackedRow& {
        return i < held.size() ? held[i] : chosen.rows[toAdd[i - held.size()]];
    };

    const std::string stem = "A" + target.licence + std::string(1, target.letter);
    const std::string newPath = paths::join(target.folder, stem + ".new.dbf");
    const std::string keptPath = paths::join(target.folder, stem + ".old.dbf");
    // Part of the archive run's unit of work (the window's, which the deletion joins): the files it
    // makes are taken away when the run is rolled back, now or after a crash; so is an archive file
    // the run made, which would otherwise hold records the table still holds.
    const std::string dataFolder = folderOf(live.filePath());
    dbf::journal::Unit unit(dataFolder, licenceOf(live), "THE ARCHIVE");
    bool renamed = false;
    try {
        // Each name is noted before its file is made, so that a crash in between cannot leave a
        // file the journal does not know of. The temporary names used while creating and copying
        // are noted as well.
        removeOnUndo(unit, dataFolder, newPath);
        removeOnUndo(unit, dataFolder, files::newFileFor(newPath));
        removeOnUndo(unit, dataFolder, keptPath);
        removeOnUndo(unit, dataFolder, copyNewFile(keptPath));
        // Only an archive file made by this run may vanish with a rollback; one that was there
        // before must stay.
        if (!found) removeOnUndo(unit, dataFolder, finalPath);
        // Clears a file left under this name by an earlier run before the table is created.
        removeQuietly(files, newPath);
        files.createTable(newPath, dbf::TableDef{fields, {}});
        fromTo.close();
        fromTo.setTableName(baseName(newPath));
        {
            // The block ends before verifyFile opens the same path, and the guard takes the file
            // operations off the spare table even when a step in the block throws.
            OpsGuard ops{fromTo};
            fromTo.setFileOps(files.tableFileOps());
            fromTo.open();
            if (found) {
                dbf::Table old;
                old.setDatabaseName(folderOf(*found));
                old.setTableName(shownName);
                old.setExclusive(false);
                old.openWithoutIndex();
                fromTo.appendFrom(old);
                old.close();
            }
            for (const std::size_t i : toAdd) {
                // The record is copied from the live table, while verifyFile compares against
                // chosen.rows. A record changed since it was chosen therefore shows up as a
                // difference, and the run fails instead of archiving other values than those
                // chosen.
                live.gotoBookmark(chosen.records[i]);
                fromTo.append();
                copyRecord(live, fromTo);
                fromTo.post();
            }
            // On the disk before it can take the place of the archive file.
            fromTo.flush();
            fromTo.close();
        }
        // Compared while the old archive file still has its place, so a bad copy costs no more
        // than the new file.
        verifyFile(newPath, fields, expected, expectedAt, shownName);
        // The archive file as it was stays beside it until the new one has read back in its place.
        if (found) files.copyFile(*found, keptPath);
        files.rename(newPath, finalPath);
        // Decides the clean-up below. Until the rename the archive file is untouched and removing
        // the helper files is enough; after it the old file has to be put back.
        renamed = true;
        verifyFile(finalPath, fields, expected, expectedAt, shownName);
        if (found) {
            try {
                // The new archive has been verified by now, so a copy that cannot be removed is
                // reported in the result and does not fail the run.
                files.remove(keptPath);
            } catch (const std::exception& e) {
                result.keptCopy = keptPath;
                result.keptCopyFault = describeError(e);
            }
        }
        unit.commit();
    } catch (const std::exception& e) {
        // Closed first, so that the file is not held open when it is removed.
        closeQuietly(fromTo);
        removeQuietly(files, newPath);
        std::string lost;
        if (renamed) {
            // With an earlier archive the kept copy is renamed back over the new file. Without one
            // the new file is removed, and the folder again holds none.
            try {
                if (found)
                    files.rename(keptPath, finalPath);
                else
                    files.remove(finalPath);
            } catch (const std::exception& back) {
                // The copy is then the only one of the records the archive file held: the rollback of
                // the run must not take it away. When it cannot be told so, the copy goes with the
                // rollback, and the message says that instead.
                std::string copy = found ? "; IT IS KEPT AS " + keptPath + "." : ".";
                if (found) {
                    try {
                        keepOnUndo(unit, dataFolder, keptPath);
                    } catch (const std::exception& keep) {
                        copy = "; ITS COPY " + keptPath + " COULD NOT BE KEPT (" + describeError(keep) + ").";
                    }
                }
                lost = "\n\rTHE ARCHIVE FILE AS IT WAS COULD NOT BE PUT BACK (" + describeError(back) + ")" + copy;
            }
        } else if (found) {
            removeQuietly(files, keptPath);
        }
        // An ArchiveError already carries a text for the person; other exceptions go through
        // describeError.
        const std::string why = dynamic_cast<const ArchiveError*>(&e) ? std::string(e.what()) : describeError(e);
        throw ArchiveError(finalPath, "WRITING THE ARCHIVE FILE " + shownName + " FAILED: " + why + lost);
    }
    return result;
}

ArchiveDeleted deleteArchived(dbf::Table& live, const Selection& chosen,
                              const std::function<bool(dbf::Table&)>& stillRemovable,
                              const std::function<void(dbf::Table&)>& pack, FileSystem& files) {
    const std::string table = std::filesystem::path(live.tableName()).stem().string();
    // An unfinished edit or insert is dropped here, before the table is closed and reopened for
    // the deletion.
    if (live.state() == dbf::State::Edit || live.state() == dbf::State::Insert) live.cancel();
    live.setFiltered(false);
    live.close();
    // The deletion and the pack are one unit of work: every chosen record deleted, or none. Within the
    // archive run's unit (the window's), that unit rolls the table back.
    const bool withinRun = dbf::journal::open();
    dbf::journal::Unit unit(folderOf(live.filePath()), licenceOf(live), "THE ARCHIVE");
    ArchiveDeleted result;
    try {
        // Lives inside the try, so the file operations are taken off before the catch block closes
        // the table and rolls back.
        OpsGuard ops{live};
        live.setFileOps(files.tableFileOps());
        live.open();
        // The yardstick for the check after the pack. With 500 records and 12 chosen, of which 2
        // have changed, 10 are deleted, 2 are kept and 490 must remain.
        const std::int64_t before = live.recordCount();
        const std::vector<int> map = fieldMap(live, live.fieldDefs());
        PackedRow row;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const std::int64_t rec = chosen.records[i];
            // Only a record that is still what the archive holds is deleted.
            if (!live.bookmarkValid(rec)) {
                ++result.kept;
                continue;
            }
            live.gotoBookmark(rec);
            readPackedRow(live, map, row);
            if (row != chosen.rows[i] || (stillRemovable && !stillRemovable(live))) {
                ++result.kept;
                continue;
            }
            // In a dBase table this only marks the record, so the numbers of the remaining chosen
            // records stay valid through the loop.
            live.deleteRecord();
            ++result.deleted;
        }
        // Must wait until the loop is done: packing takes the marked records out and renumbers
        // those behind them.
        pack(live);
        if (live.recordCount() != before - result.deleted)
            throw ArchiveError(live.filePath(), "THE TABLE HOLDS " + std::to_string(live.recordCount()) +
                                                    " RECORDS AFTER THE DELETION, NOT " +
                                                    std::to_string(before - result.deleted) + ".");
        live.flush();
        live.close();
        unit.commit();
    } catch (const std::exception& e) {
        closeQuietly(live);
        // rollBack stands first so that it is called in either case. Within a larger run the table
        // counts as restored even when it returns false, since the outer unit undoes the work.
        const bool back = unit.rollBack() || withinRun;
        const std::string why = dynamic_cast<const ArchiveError*>(&e) ? std::string(e.what()) : describeError(e);
        std::string text = "DELETING THE ARCHIVED RECORDS FROM " + table + " FAILED: " + why + "\n\r";
        if (back)
            text += "NONE WAS DELETED: YOUR TABLE " + table + " IS AS IT WAS.";
        else
            text += notPutBackYet(table);
        throw ArchiveError(live.filePath(), text);
    }
    return result;
}

}  // namespace backup
