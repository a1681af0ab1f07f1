#pragma once
// What the backup and restore windows share: the live tables of the data module by name, the first
// record of the settings table, and the main window's "Internet Sharing Available" label.

#include <optional>
#include <string>

#include "backup/BackupSet.h"
#include "backup/LocationAlias.h"

class TdmForm;
namespace session {
class MainWindow;
}

namespace backup {

LiveTables liveTablesOf(TdmForm& dm);

// Opens the settings table on its first record (it stays open); false when it holds none.
bool openSettings(TdmForm& dm);

// The label shows when the folder's path holds "Dropbox" (letter case counts), else it is hidden.
void showNetShare(session::MainWindow* main, const std::string& folder);

// Attaches FromTo to the backup folder or, for another location, to the folder picked in the
// window's dialog (opened on FLAGNOTE.OTHERDIR); nullopt when the run is over (see LocationAlias).
std::optional<Attachment> attachChosen(LocationAlias& location, bool otherLocation, TdmForm& dm, session::MainWindow& main,
                                       ui::Host& host);

// The same with the dialog opened on the folder of the settings field `initialField` ("QUICK_DIR")
// and offering `offeredFile`.
std::optional<Attachment> attachFolder(LocationAlias& location, bool otherLocation, TdmForm& dm,
                                       session::MainWindow& main, ui::Host& host, const char* initialField,
                                       const std::string& offeredFile);

// The folder that holds the backup folder, as the location choice and the mail note name it. On
// Windows that is the window's own spelling of the drive's Ziriviro folder (`windowsText`, such as
// "C:\Ziriviro"); other systems have no drive letter, so the real folder above `backPath` is named.
std::string backupRootShown(const std::string& backPath, const std::string& windowsText);

// The text of a failure without its own closing "CLICK 'OK' TO CONTINUE." (the window's box adds
// that line once, after what it says about the files).
std::string withoutClosingOk(std::string text);

}  // namespace backup
