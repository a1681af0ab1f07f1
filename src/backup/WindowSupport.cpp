/*
 * Connects the set's windows to the data module and the main window: it finds live tables by name,
 * reads the settings record and attaches the folder a run will use. attachChosen only fills in the
 * settings field and offered file name for attachFolder, which takes the backup folder directly or
 * works out a starting folder for the dialog. The last two functions only prepare text for
 * display.
 */
#include "backup/WindowSupport.h"

#include "data/Records.h"
#include "data/SettingsFolders.h"
#include "platform/shell/Paths.h"

#include <stdexcept>

#include "session/MainWindow.h"
#include "data/dmForm.h"
#include "platform/ui/Widgets.h"

namespace backup {

LiveTables liveTablesOf(TdmForm& dm) {
    // The data module is captured by reference, so it must outlive the returned function. The
    // names must match the table names in setFiles; one added there without a line here ends in
    // the throw.
    return [&dm](const std::string& name) -> dbf::Table& {
        if (name == "SITEINFO") return dm.SiteInfo;
        if (name == "DISTINFO") return dm.DistInfo;
        if (name == "INV_INFO") return dm.Inv_Info;
        if (name == "DEALINFO") return dm.DealInfo;
        if (name == "GAMEINFO") return dm.GameInfo;
        if (name == "CHECKINF") return dm.CheckInfo;
        if (name == "SPREADER") return dm.Spreader;
        if (name == "REPORT_C") return dm.Report_C;
        if (name == "USERID") return dm.UserID;
        if (name == "FANDWORK") return dm.FandWork;
        if (name == "PREV_PAY") return dm.Prev_Pay;
        if (name == "QUICKCAT") return dm.QuickCat;
        if (name == "FLAGNOTE") return dm.FlagNote;
        throw std::invalid_argument("no table " + name + " in the backup set");
    };
}

bool openSettings(TdmForm& dm) {
    dm.FlagNote.open();
    dm.FlagNote.first();
    return !dm.FlagNote.isEmpty();
}

void showNetShare(session::MainWindow* main, const std::string& folder) {
    if (main) main->showNetShare(folder.find("Dropbox") != std::string::npos);
}

std::optional<Attachment> attachChosen(LocationAlias& location, bool otherLocation, TdmForm& dm, session::MainWindow& main,
                                       ui::Host& host) {
    return attachFolder(location, otherLocation, dm, main, host, data::FLAGNOTE::OTHERDIR.name,
                        "B" + main.mOrgLic + "S");
}

std::optional<Attachment> attachFolder(LocationAlias& location, bool otherLocation, TdmForm& dm,
                                       session::MainWindow& main, ui::Host& host, const char* initialField,
                                       const std::string& offeredFile) {
    // The backup folder needs neither settings nor dialog, so this path works even when the
    // settings table cannot be opened.
    if (!otherLocation) return location.attachDefault(dm.FromTo, *dm.aliases, main.mBackPath);
    std::string initial = main.mBackPath;
    try {
        // The order matters: the field is looked up only after the table is open and known to hold
        // a record. An empty table, a missing field or a blank value gives an empty string, and
        // the dialog starts at the backup folder.
        const std::string other =
            openSettings(dm) && dm.FlagNote.hasField(initialField) ? dm.FlagNote.field(initialField).asString() : std::string();
        if (!other.empty()) initial = data::folderFromSettings(other, paths::driveRoot());
    } catch (const std::exception&) {
        // Settings that cannot be read (the table missing or damaged, which a restore mends): the dialog
        // opens at the backup folder.
        dm.FlagNote.close();
    }
    std::optional<Attachment> attached =
        location.attachOther(host, dm.FromTo, *dm.aliases, initial, offeredFile);
    // The run ends here without a folder, so the cursor is put back; after a successful attach it
    // is left alone.
    if (!attached) ui::normalCursor();
    return attached;
}

std::string backupRootShown(const std::string& backPath, const std::string& windowsText) {
#ifdef _WIN32
    (void)backPath;
    return windowsText;
#else
    std::string folder = backPath;
    while (folder.size() > 1 && folder.back() == paths::separator()) folder.pop_back();
    // Trailing separators are gone by now, so this cut drops the last folder: "/home/org/Backup/"
    // gives "/home/org".
    const std::size_t cut = folder.rfind(paths::separator());
    if (cut == std::string::npos) return windowsText;
    // For "/Backup" the cut is at 0 and the result must be "/", not an empty string.
    return cut == 0 ? folder.substr(0, 1) : folder.substr(0, cut);
#endif
}

std::string withoutClosingOk(std::string text) {
    // The longer ending comes first because the shorter one is its tail; tried the other way
    // round, the line breaks would stay behind. At most one ending is removed.
    for (const std::string tail : {"\n\r\rCLICK 'OK' TO CONTINUE.", "CLICK 'OK' TO CONTINUE."}) {
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
            text.erase(text.size() - tail.size());
            break;
        }
    }
    return text;
}

}  // namespace backup
