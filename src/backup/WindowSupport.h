#pragma once
// What the backup and restore windows share: the live tables of the data module by name, the first
// record of the settings table, and the main window's "Internet Sharing Available" label.

#include <string>

#include "backup/BackupSet.h"

class TdmForm;
class TMainFrm;

namespace backup {

LiveTables liveTablesOf(TdmForm& dm);

// Opens the settings table on its first record (it stays open); false when it holds none.
bool openSettings(TdmForm& dm);

// The label shows when the folder's path holds "Dropbox" (letter case counts), else it is hidden.
void showNetShare(TMainFrm* main, const std::string& folder);

// Sets the mouse cursor back to the normal arrow (a run may have set the wait cursor).
void normalCursor();

}  // namespace backup
