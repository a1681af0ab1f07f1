#include "backup/BackupSet.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "backup/LiveView.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SettingsFolders.h"
#include "platform/dbf/Dbf.h"
#include "platform/shell/Paths.h"

namespace backup {
namespace {

std::string tempName(const std::string& licence, char letter) {
    return "B" + licence + std::string(1, letter) + ".new.dbf";
}
std::string asideName(const std::string& licence, char letter) {
    return "B" + licence + std::string(1, letter) + ".old.dbf";
}

// The settings of this backup, on the current record of a FLAGNOTE table in Edit or Insert state.
// `folderText` is the folder as the settings record keeps it (relative to the drive root).
void stampSettings(dbf::Table& t, const BackupRequest& request, const std::string& folderText) {
    namespace F = data::FLAGNOTE;
    F::BACK_DATE.set(t, request.today);
    F::FLAG_3.set(t, true);
    (request.otherLocation ? F::OTHERDIR : F::BACK_DIR).set(t, folderText);
    F::FLAG_1.set(t, request.stopBetween);
    // Fields nothing reads; reset by every backup where the layout has them.
    if (F::FLAG_4.in(t)) F::FLAG_4.set(t, false);
    if (F::NUMBER.in(t)) F::NUMBER.set(t, 0);
    if (F::TRUEFALSE.in(t)) F::TRUEFALSE.set(t, false);
}

std::string describe(const std::exception& e) {
    if (auto* d = dynamic_cast<const dbf::Error*>(&e)) return d->what();
    if (auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return f->code().message();
    return e.what();
}

// One file written under its temporary name, waiting to be renamed into place.
struct Pending {
    char letter;
    std::string temp;    // full path of the temporary file
    std::string final;   // full path of the set file
    std::optional<std::string> old;  // the file of the previous set it replaces, as found
    std::string aside;   // where that old file waits while the new one is renamed in
};

class Writer {
public:
    Writer(const BackupRequest& r, dbf::Table& fromTo, const LiveTables& live, const BackupPrompts& p,
           FileSystem& files)
        : req_(r), fromTo_(fromTo), live_(live), prompts_(p), files_(files) {}

    ~Writer() {
        // Temporary files of a run that did not complete.
        for (const Pending& p : pending_)
            if (!committed_) tryRemove(p.temp);
    }

    BackupResult run() {
        // The folder must fit the settings record before anything is written; it is never cut.
        const std::optional<std::string> folderText = data::settingsFolderText(req_.folder, paths::driveRoot());
        if (!folderText) throw BackupError(req_.folder, data::folderTooLongMessage(req_.folder));
        folderText_ = *folderText;
        checkNothingInTheWay();
        if (const SetFile* first = firstExistingFile(req_.folder, req_.licence)) {
            if (prompts_.confirmOverwrite && !prompts_.confirmOverwrite(*first)) return {BackupOutcome::Cancelled, {}};
        }
        BackupResult result;
        for (const SetFile& f : setFiles()) {
            if (f.writeQuestion && prompts_.writeFile && !prompts_.writeFile(f)) continue;
            writeTemp(f);
            result.written.push_back(f.letter);
        }
        commit();
        stampLiveSettings();
        result.outcome = BackupOutcome::Written;
        return result;
    }

private:
    std::string inFolder(const std::string& name) const { return paths::join(req_.folder, name); }

    void step(const SetFile& f, bool copied) {
        if (prompts_.step) prompts_.step(f, copied);
    }

    void tryRemove(const std::string& path) noexcept {
        try {
            files_.remove(path);
        } catch (...) {
        }
    }

    // A folder (or anything but a file) standing where a set file must go would be moved aside and
    // lost by the renames; refuse before writing anything.
    void checkNothingInTheWay() const {
        if (!paths::folderExists(req_.folder))
            throw BackupError(req_.folder, "THE FOLDER " + req_.folder + " DOES NOT EXIST.");
        for (const SetFile& f : setFiles()) {
            for (const std::string& name : {setFileName(req_.licence, f.letter), tempName(req_.licence, f.letter),
                                            asideName(req_.licence, f.letter)}) {
                std::optional<std::string> found = paths::findFile(req_.folder, name);
                if (found && !files_.isFile(*found))
                    throw BackupError(*found, "THE NAME " + name + " IS TAKEN BY A FOLDER OR DEVICE IN " + req_.folder + ".");
            }
        }
    }

    void writeTemp(const SetFile& f) {
        const std::string name = tempName(req_.licence, f.letter);
        Pending p{f.letter, inFolder(name), inFolder(setFileName(req_.licence, f.letter)), std::nullopt,
                  inFolder(asideName(req_.licence, f.letter))};
        pending_.push_back(p);
        try {
            dbf::Table& table = live_(f.table);
            LiveView view(table);
            step(f, false);
            // The set file has the live table's fields and no index.
            dbf::createTable(p.temp, dbf::TableDef{table.fieldDefs(), {}});
            fromTo_.close();
            fromTo_.setTableName(name);
            fromTo_.open();
            fromTo_.appendFrom(table);
            if (f.letter == 'Z') {
                fromTo_.first();
                if (fromTo_.isEmpty())
                    fromTo_.append();
                else
                    fromTo_.edit();
                stampSettings(fromTo_, req_, folderText_);
                fromTo_.post();
            }
            const std::int64_t written = fromTo_.recordCount();
            const std::int64_t expected = table.recordCount();
            // On the disk before it can replace a file of the previous set (a drive pulled or the
            // power lost right after the renames must not leave an empty file under the set's name).
            fromTo_.flush();
            fromTo_.close();
            if (written != expected && !(f.letter == 'Z' && expected == 0))
                throw BackupError(p.final, "THE FILE " + setFileName(req_.licence, f.letter) + " RECEIVED " +
                                               std::to_string(written) + " OF " + std::to_string(expected) +
                                               " RECORDS.");
            step(f, true);
        } catch (const BackupError&) {
            closeQuietly();
            throw;
        } catch (const std::exception& e) {
            closeQuietly();
            throw BackupError(p.final, "WRITING " + setFileName(req_.licence, f.letter) + " (" + f.table +
                                           ") FAILED: " + describe(e));
        }
    }

    void closeQuietly() noexcept {
        try {
            fromTo_.close();
        } catch (...) {
        }
    }

    // Moves every old file aside, then every new file into place; on any failure puts it all back.
    void commit() {
        std::vector<Pending*> asideDone, placed;
        try {
            for (Pending& p : pending_) {
                p.old = paths::findFile(req_.folder, setFileName(req_.licence, p.letter));
                if (p.old) {
                    // The rename replaces a file left under that name by a run that stopped; removed
                    // first, it would be lost when this run then fails.
                    files_.rename(*p.old, p.aside);
                    asideDone.push_back(&p);
                }
            }
            for (Pending& p : pending_) {
                files_.rename(p.temp, p.final);
                placed.push_back(&p);
            }
        } catch (const std::exception& e) {
            for (Pending* p : placed) {
                try {
                    files_.rename(p->final, p->temp);
                } catch (...) {
                }
            }
            std::string lost;
            for (Pending* p : asideDone) {
                try {
                    files_.rename(p->aside, *p->old);
                } catch (...) {
                    lost += "\n\r" + p->aside;
                }
            }
            std::string text = "THE NEW BACKUP FILES COULD NOT BE PUT IN PLACE: " + describe(e);
            if (!lost.empty()) text += "\n\rTHESE FILES OF THE PREVIOUS BACKUP KEEP A TEMPORARY NAME:" + lost;
            throw BackupError(req_.folder, text);
        }
        committed_ = true;
        for (Pending* p : asideDone) tryRemove(p->aside);
    }

    void stampLiveSettings() {
        dbf::Table& flagNote = live_("FLAGNOTE");
        const bool wasActive = flagNote.active();
        try {
            if (!wasActive) flagNote.open();
            flagNote.first();
            if (!flagNote.isEmpty()) {
                flagNote.edit();
                stampSettings(flagNote, req_, folderText_);
                flagNote.post();
            }
            if (!wasActive) flagNote.close();
        } catch (const std::exception& e) {
            throw BackupError(flagNote.filePath(), "THE BACKUP FILES ARE WRITTEN, BUT THE DATE OF THIS BACKUP "
                                                   "COULD NOT BE KEPT IN YOUR SETTINGS: " + describe(e), true);
        }
    }

    const BackupRequest& req_;
    dbf::Table& fromTo_;
    const LiveTables& live_;
    const BackupPrompts& prompts_;
    FileSystem& files_;
    std::vector<Pending> pending_;
    std::string folderText_;  // the folder as the settings record keeps it
    bool committed_ = false;
};

}  // namespace

const SetFile* firstExistingFile(const std::string& folder, const std::string& licence) {
    for (const SetFile& f : setFiles())
        if (paths::findFile(folder, setFileName(licence, f.letter))) return &f;
    return nullptr;
}

BackupResult writeBackupSet(const BackupRequest& request, dbf::Table& fromTo, const LiveTables& live,
                            const BackupPrompts& prompts, FileSystem& files) {
    Writer writer(request, fromTo, live, prompts, files);
    return writer.run();
}

void markBackupStarted(dbf::Table& flagNote) {
    const bool wasActive = flagNote.active();
    if (!wasActive) flagNote.open();
    flagNote.first();
    if (!flagNote.isEmpty() && data::FLAGNOTE::TRUEFALSE.in(flagNote)) {
        data::RecordEdit edit(flagNote, data::RecordEdit::Edit);
        data::FLAGNOTE::TRUEFALSE.set(flagNote, false);
        edit.post();
    }
    if (!wasActive) flagNote.close();
}

}  // namespace backup
