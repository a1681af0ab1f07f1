#pragma once
// Archiving old records: the records of one live table chosen by the archive window are copied into
// the archive file of that table in a folder outside the organization's data folder and then, only
// when the person agrees, deleted from the live table, which is packed.
//
// Archive files: "A" + licence + letter + ".dbf", letter R deals (DEALINFO), C financial records
// (CHECKINF), G games (GAMEINFO), I invoices (INV_INFO); a dBase table with the live table's fields and
// no index. The first run into a folder makes the file; later runs add to it; nothing is ever taken
// out of an archive file. A record equal in every value to one the file already holds is not added
// a second time (it is safe there already), so running the same archive twice does not double it.
//
// Call order for one run:
//  1. selectRecords() walks the live table as the window filtered it and notes the chosen records.
//  2. writeArchive(): an archive file already in the folder is checked first like any file from
//     outside (its fields those of the live table by name and type, every value readable); then the
//     whole new archive (the records the file held and the chosen ones) is written as a new file
//     beside it, flushed, read back and compared, renamed over the old file, and read back and
//     compared again. Any failure leaves the folder's archive file as it was (or absent) and throws
//     ArchiveError; the live table is only read.
//  3. The person is asked whether to delete.
//  4. deleteArchived(), one unit of work of the rollback journal (platform/dbf/Journal.h): each
//     chosen record that is still what was archived (and still removable, for games: no deal uses
//     it) is deleted; the table is packed (TdmForm.PackTable) and its record count checked. Any
//     failure rolls the table back whole as it was and throws ArchiveError saying so; a crash is
//     rolled back when the organization is next opened.
// The window runs steps 2 to 4 as one unit: an archive file the run makes is taken away when the
// unit is rolled back.

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backup/FileSystem.h"
#include "backup/TableRows.h"

namespace backup {

inline constexpr char kDealArchive = 'R';
inline constexpr char kFinancialArchive = 'C';
inline constexpr char kGameArchive = 'G';
inline constexpr char kInvoiceArchive = 'I';

// "A" + licence + letter + ".dbf".
std::string archiveFileName(const std::string& licence, char letter);

class ArchiveError : public std::runtime_error {
public:
    ArchiveError(std::string file, const std::string& message)
        : std::runtime_error(message), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// The records chosen for the archive: their record numbers in the live table and their values.
struct Selection {
    std::vector<std::int64_t> records;
    std::vector<PackedRow> rows;
    bool empty() const { return records.empty(); }
    std::size_t size() const { return records.size(); }
};

// The visible records of the open table, in its current order, that `accepts` takes (all when it
// is empty).
Selection selectRecords(dbf::Table& live, const std::function<bool(dbf::Table&)>& accepts = {});

// The game keys (MANF_FORM) the deals of the open DEALINFO table use, whatever its filter.
std::set<std::string> gameKeysInUse(dbf::Table& deals);

// The games of the open GAMEINFO table that no deal uses (their key in capitals found in no deal).
// `eachGame`, when given, is called after each game is looked at (the window steps its bar).
Selection unusedGames(dbf::Table& games, dbf::Table& deals, const std::function<void()>& eachGame = {});

struct ArchiveTarget {
    std::string folder;   // ends with a separator
    std::string licence;
    char letter = kDealArchive;
};

struct ArchiveWritten {
    std::int64_t added = 0;         // records added to the archive file
    std::int64_t alreadyThere = 0;  // chosen records the file already held
    std::int64_t inFile = 0;        // records in the archive file now
    // The copy of the archive file as it was, kept beside it while the new one took its place, when it
    // could not be taken away afterwards (empty: none is left), and why. The archive file holds every
    // record of it.
    std::string keptCopy;
    std::string keptCopyFault;
};

// True when the target's archive file is in the folder (found without regard to case).
bool archiveExists(const ArchiveTarget& target);

// Writes the chosen records of `live` (open) into the archive (see the header). `fromTo` is the
// spare table attached to the folder; it is closed afterwards.
ArchiveWritten writeArchive(const ArchiveTarget& target, dbf::Table& live, const Selection& chosen,
                            dbf::Table& fromTo, FileSystem& files);

struct ArchiveDeleted {
    std::int64_t deleted = 0;
    std::int64_t kept = 0;  // chosen records not deleted: changed since, or no longer removable
};

// Deletes the chosen records from `live` (see the header) and packs it with `pack`. `stillRemovable`
// is asked of each record just before it is deleted (empty: every record is). The table is closed
// afterwards.
ArchiveDeleted deleteArchived(dbf::Table& live, const Selection& chosen,
                              const std::function<bool(dbf::Table&)>& stillRemovable,
                              const std::function<void(dbf::Table&)>& pack, FileSystem& files);

// Throws ArchiveError when `folder` is the folder of the live table: an archive file is never
// written among the organization's own tables.
void checkNotDataFolder(const std::string& folder, dbf::Table& live);

// Whether two folders are the same folder on the disk (either may lack its closing separator).
bool sameFolder(const std::string& a, const std::string& b);

}  // namespace backup
