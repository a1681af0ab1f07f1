/*
 * Brings a chosen bank export from disk into the program. pickExport runs the file dialog, passes
 * the path to readImportFile and reports a failure in the window, so its caller gets either path
 * and bytes or nullopt. Once the caller has checked those bytes, acceptExport stages the lines,
 * stores the folder and hands the transactions to the reader. importStartFolder reads back the
 * folder that rememberImportFolder stored, through the FlagNote table that both open on demand.
 */
#include "finance/QuickStaging.h"

#include <filesystem>

#include "core/FileText.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "data/dmForm.h"
#include "inventory/InvoiceFromFile.h"
#include "finance/QuickReader.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Form.h"

namespace finance {

std::string importStartFolder(TdmForm& dm, bool otherLocation) {
    // The local choice returns before FlagNote is touched, so it needs no settings table.
    if (!otherLocation) return paths::driveRoot();
    if (!dm.FlagNote.active()) dm.SafeOpenTable(dm.FlagNote);
    if (dm.FlagNote.isEmpty()) return paths::driveRoot();
    const std::string folder = data::folderFromSettings(data::readSettings(dm.FlagNote).QUICK_DIR, paths::driveRoot());
    return folder.empty() ? paths::driveRoot() : folder;
}

std::optional<std::string> readImportFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "THE FILE " + path + " IS NOT THERE.";
        return std::nullopt;
    }
    // The size is compared before any byte is loaded. A size equal to the limit still passes, and
    // a failed size query is refused here too.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > core::kLargestImportFile) {
        error = "THE FILE " + path + " IS TOO LARGE FOR A BANK EXPORT.";
        return std::nullopt;
    }
    // A file that cannot be opened, or a read that fails part-way, is refused whole: the part read is
    // never taken for the whole export.
    std::optional<std::string> bytes = files::readWhole(path);
    if (!bytes) error = "THE FILE " + path + " CANNOT BE READ.";
    return bytes;
}

void stageLines(TdmForm& dm, const std::vector<std::string>& lines) {
    dbf::Table& t = dm.Way_In;
    // An unposted edit is dropped and the table closed before it is emptied, so the lines of an
    // earlier import do not mix with these.
    data::dropPendingEdit(t);
    t.close();
    t.emptyTable();
    dm.SafeOpenTable(t);
    for (const std::string& line : lines) {
        data::Way_InRecord r;
        r.F1 = line;
        data::appendRecord(t, r);
    }
    t.close();
}

void rememberImportFolder(TdmForm& dm, const std::string& path) {
    if (!dm.FlagNote.active()) dm.SafeOpenTable(dm.FlagNote);
    if (dm.FlagNote.isEmpty()) return;
    if (const auto stored = data::settingsFolderText(inventory::splitPicked(path).folder, paths::driveRoot())) {
        // The whole settings record is read, one field changed and the record written back, so the
        // other fields keep their values.
        data::SettingsRecord settings = data::readSettings(dm.FlagNote);
        settings.QUICK_DIR = *stored;
        data::writeSettings(dm.FlagNote, settings);
    }
}

std::optional<PickedExport> pickExport(ui::Form& window, const std::string& folder, const char* defaultName,
                                       const char* filter) {
    ui::FileDialogOptions options;
    options.folder = folder;
    options.fileName = defaultName;
    options.filter = filter;
    const std::optional<std::string> picked = window.host().openFileName(options);
    // An empty path counts as a cancelled dialog and gives no message.
    if (!picked || picked->empty()) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = readImportFile(*picked, error);
    if (!bytes) {
        window.msg(error, ui::MsgKind::Error);
        return std::nullopt;
    }
    return PickedExport{*picked, std::move(*bytes)};
}

void acceptExport(ui::Form& window, TdmForm& dm, const PickedExport& file, const std::vector<std::string>& lines,
                  const std::string& note, QuickReader* reader, std::vector<ImportTransaction> transactions) {
    stageLines(dm, lines);
    rememberImportFolder(dm, file.path);
    if (!note.empty()) window.msg(note);
    // A null reader or an empty list ends the import after staging. The transactions are handed
    // over before the window is shown.
    if (reader && !transactions.empty()) {
        reader->start(std::move(transactions));
        reader->ShowModal();
    }
}

}  // namespace finance
