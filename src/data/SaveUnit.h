#pragma once
// One save of the person's, whole or not at all, however many records and tables it writes.
//
//     data::SaveUnit save(dm, "THE DEAL RESULTS");
//     ... every record of the save written ...
//     save.commit();
//
// While the unit is open the organization's tables are changed under the rollback journal
// (platform/dbf/Journal.h). Leaving the scope without commit() (an error, an early return) rolls every
// table back as it was before the unit, with the cursors open on them read again; the error goes on
// to the window, which tells the person what was not saved (notSavedText) and that nothing changed.
// A crash in the middle is rolled back when the organization is next opened, and the person told which
// save was undone. A unit begun inside another joins it.

#include <initializer_list>
#include <string>

#include "platform/dbf/Journal.h"

class TdmForm;
namespace dbf {
class Table;
}

namespace data {

class SaveUnit {
public:
    // `what`: the save as the person knows it, in capitals ("THE DEAL RESULTS"). `writes`: the tables the
    // save changes in place, kept with the journal's first entries (one wait for the disk for them all,
    // not one at each table's first change; see dbf::journal::Unit).
    SaveUnit(TdmForm& dm, const std::string& what, std::initializer_list<const dbf::Table*> writes = {});
    SaveUnit(const SaveUnit&) = delete;
    SaveUnit& operator=(const SaveUnit&) = delete;

    // The save is whole. Throws dbf::Error when the last step fails (everything rolled back then).
    void commit() { unit_.commit(); }
    // A work file or folder the save makes beside the tables (in the organization's drive folder):
    // removed when the save is rolled back, now or after a crash.
    void removeOnUndo(const std::string& path) { unit_.removeOnUndo(path); }

private:
    dbf::journal::Unit unit_;
};

// The organization's data folder (the "TAVRINO" alias) and its licence (the folder's name).
std::string dataFolder(const TdmForm& dm);

// What the person reads when a save failed: what was not saved, that nothing changed, and the cause.
std::string notSavedText(const std::string& what, const std::string& cause);

// What the person reads at start-up about a save a crash left unfinished (nothing when none).
std::string recoveryText(const dbf::journal::Recovery& r);

}  // namespace data
