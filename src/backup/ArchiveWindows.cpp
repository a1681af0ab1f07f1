/*
 * Runs the archive and read-back windows: picking the folder, asking the person, starting the
 * record work and reporting its result. LocationWindow holds the drive choice and the buttons,
 * which must be wired before its other methods use them. ArchiveWindow::runArchive takes a
 * selection through writeArchive and deleteArchived inside one SaveUnit, while
 * ReadBackWindow::runReadBack hands an archive file to addBack. Both keep their folder memory in
 * the main window through KeptLocation and show a failure of the work as a message.
 */
#include "backup/ArchiveWindows.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "backup/Restore.h"
#include "backup/WindowSupport.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/SettingsFolders.h"
#include "data/dmForm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

namespace backup {
namespace {

const char* kAddQuestion = "IS IT OK TO ADD TO THE PREVIOUS ARCHIVE FILE\n\rWE FOUND IN THIS PLACE?";
const char* kAddTitle = " Please Confirm...";
const char* kDeleteQuestion = "IS IT OK TO DELETE THE ARCHIVED RECORDS FROM THE ACTIVE FILE?";
const char* kDeleteTitle = " Please confirm...";
const char* kClickOk = "\n\r\rCLICK 'OK' TO CONTINUE.";
const char* kSafetyQuestion =
    "DO YOU HAVE A GOOD BACKUP OF YOUR CURRENT DATA FILES\n\r\n\rBEFORE YOU ADD/RESTORE OTHER RECORDS?";
const char* kSafetyStop =
    "TO BE SAFE, PLEASE EXIT AND WRITE A SEPARATE BACKUP OF YOUR CURRENT FILES.\n\r\rCLICK 'OK' TO CONTINUE.";

QString q(const std::string& s) { return QString::fromStdString(s); }

// A text with a line of figures put in before its closing "CLICK 'OK' TO CONTINUE.".
std::string withFigures(const std::string& text, const std::string& figures) {
    // Without figures the text keeps its own closing line. Otherwise that line is cut off and
    // added again after the figures, so that it appears once and last.
    if (figures.empty()) return text;
    return withoutClosingOk(text) + "\n\r\r" + figures + kClickOk;
}

// One gives "1 RECORD"; zero takes the plural, "0 RECORDS".
std::string plural(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The counter and last other folder of a window, kept by the main window (they outlive the window):
// read at the start of a run and written back at its end, whatever the end.
class KeptLocation {
public:
    // state is declared first and so is filled before m_ and where_ are set; it must read the
    // parameters, not the members.
    KeptLocation(session::MainWindow& m, const WindowLocation& where)
        : state{m.*where.counter, m.*where.lastOther}, m_(m), where_(where) {}
    // Runs on an early return and on an exception too, so a folder picked in a run that failed is
    // still remembered.
    ~KeptLocation() {
        m_.*where_.counter = state.counter;
        m_.*where_.lastOther = state.lastOther;
    }
    // A copy would write its own, possibly older, state back a second time.
    KeptLocation(const KeptLocation&) = delete;
    KeptLocation& operator=(const KeptLocation&) = delete;
    LocationState state;

private:
    session::MainWindow& m_;
    // Not a copy: the location must outlive this object, as the window's location_ does.
    const WindowLocation& where_;
};

}  // namespace

// --- LocationWindow ---

LocationWindow::LocationWindow(session::Registry& reg, QWidget* parent, WindowLocation location, bool saveDialog)
    : ui::Form(reg.host, parent), reg_(reg), location_(std::move(location)), saveDialog_(saveDialog) {}

void LocationWindow::wire(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QPushButton* run,
                          QPushButton* cancel, const std::function<void()>& driveClick,
                          const std::function<void()>& runClick) {
    DriveGroup = group;
    DriveDefault = item0;
    DriveOther = item1;
    CancelBtn = cancel;
    // The handlers are captured by value, because the references passed in end with this call
    // while the connections last as long as the window.
    connect(item0, &QRadioButton::clicked, this, [driveClick] { driveClick(); });
    connect(item1, &QRadioButton::clicked, this, [driveClick] { driveClick(); });
    connect(run, &QPushButton::clicked, this, [runClick] { runClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    ui::applyBoldRule(this);
}

// Item 0 is also the answer when neither button is checked.
int LocationWindow::driveIndex() const { return DriveOther->isChecked() ? 1 : 0; }

// setChecked does not send the clicked signal, so a caller that wants the hints and captions to
// follow must call DriveGroupClick itself.
void LocationWindow::setDriveIndex(int index) { (index == 1 ? DriveOther : DriveDefault)->setChecked(true); }

void LocationWindow::CancelBtnClick() { Close(); }

TdmForm& LocationWindow::dm() const { return *reg_.dmForm; }
session::MainWindow& LocationWindow::main() const { return *reg_.MainFrm; }
const std::string& LocationWindow::licence() const { return reg_.MainFrm->mOrgLic; }

std::string LocationWindow::defaultItemText(const std::string& windowsText) const {
    return backupRootShown(main().mBackPath, windowsText);
}

LocationConfig LocationWindow::locationConfig() const {
    LocationConfig c;
    c.defaultName = location_.defaultName;
    c.otherNames = location_.otherNames;
    c.saveDialog = saveDialog_;
    c.limitMessage = location_.limitMessage;
    c.limitBeforeDialog = false;
    return c;
}

// Item 1 asks for the other place, item 0 for the default one. An empty result means that no
// folder was attached, and the callers then end without a message.
std::optional<Attachment> LocationWindow::attach(LocationAlias& alias, const std::string& offeredFile) {
    session::MainWindow& m = main();
    return attachFolder(alias, driveIndex() == 1, dm(), m, host(), data::FLAGNOTE::QUICK_DIR.name, offeredFile);
}

// --- ArchiveWindow ---

ArchiveWindow::ArchiveWindow(session::Registry& reg, QWidget* parent, char letter, WindowLocation location)
    : LocationWindow(reg, parent, std::move(location), true), letter_(letter) {}

void ArchiveWindow::wireArchive(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QPushButton* write,
                                QPushButton* cancel, QDateEdit* archBefore, const std::function<void()>& writeClick) {
    WriteBtn = write;
    ArchBefore = archBefore;
    wire(group, item0, item1, write, cancel, [this] { DriveGroupClick(); }, writeClick);
    // A window without a date field passes null for it; activateArchive makes the same test.
    if (ArchBefore) ui::installDateStepKeys(ArchBefore);
    // These are the two captions DriveGroupClick switches between; a change there must be made
    // here too.
    ui::fitTexts(WriteBtn, {"Start Writing", "Write to/Save"});
}

void ArchiveWindow::activateArchive(const std::string& defaultText) {
    DriveDefault->setText(q(defaultItemText(defaultText)));
    // Offers a date kArchiveKeepDays before today at each activation, replacing whatever was
    // entered earlier.
    if (ArchBefore) ui::setPickerDate(ArchBefore, core::Date::today().addDays(-kArchiveKeepDays));
    DriveGroupClick();
}

void ArchiveWindow::DriveGroupClick() {
    if (driveIndex() == 0) {
        const QString hint = q(" will write to " + main().mBackPath + "...");
        DriveGroup->setToolTip(hint);
        WriteBtn->setToolTip(hint);
        WriteBtn->setText("Start Writing");
    } else {
        WriteBtn->setToolTip(" Pick the place ...");
        WriteBtn->setText("Write to/Save");
        // The first two characters of the backup path are its drive: C:\Backup gives C:. An empty
        // path gives an empty text, not an error.
        DriveGroup->setToolTip(q(" for a CD drive write to '" + main().mBackPath.substr(0, 2) +
                                 "' first then copy files to the CD drive..."));
    }
    WriteBtn->setFocus();
}

void ArchiveWindow::runArchive(dbf::Table& live, const std::function<Selection()>& select,
                               const std::function<bool(dbf::Table&)>& removable, const ArchiveTexts& texts,
                               bool selectFirst) {
    TdmForm& d = dm();
    session::MainWindow& m = main();
    // The order of these three matters. alias works on kept.state, so kept must be made first and
    // destroyed last; its destructor then writes back the final counter and folder.
    KeptLocation kept(m, location_);
    LocationAlias alias(locationConfig(), kept.state);
    std::optional<Attachment> attached;
    // Swallows its own errors because it also runs in the catch block, where a second exception
    // would keep the person from seeing the message.
    auto closeLive = [&live] {
        try {
            live.setFiltered(false);
            live.close();
        } catch (...) {
        }
    };
    try {
        Selection chosen;
        // Choosing first spares the person the question for a place when there is nothing to
        // archive. Otherwise the choice waits until a folder is attached.
        if (selectFirst) {
            progressShown(true);
            chosen = select();
            if (chosen.empty()) {
                progressShown(false);
                closeLive();
                msg(texts.noRecords);
                return;
            }
        }
        // The file name offered has no extension: licence 123 and letter R give A123R.
        attached = attach(alias, "A" + licence() + std::string(1, letter_));
        if (!attached) {
            progressShown(false);
            ui::normalCursor();
            closeLive();
            return;
        }
        const std::string folder = attached->folder();
        // writeArchive checks this again. Here it stops the run before the person is asked about
        // adding to a file.
        checkNotDataFolder(folder, live);
        if (!selectFirst) {
            chosen = select();
            if (chosen.empty()) {
                closeLive();
                attached->detach();
                msg(texts.noRecords);
                return;
            }
        }
        progressShown(false);
        const ArchiveTarget target{folder, licence(), letter_};
        if (archiveExists(target)) {
            ui::normalCursor();
            // Nothing has been written yet, so a refusal only has to close the table and detach
            // the folder. An empty declinedAdd means the window says nothing.
            if (host().message(kAddQuestion, kAddTitle, ui::MsgKind::Confirmation, ui::Buttons::YesNo) !=
                ui::Answer::Yes) {
                closeLive();
                attached->detach();
                if (!texts.declinedAdd.empty()) {
                    msg(texts.declinedAdd);
                    CancelBtn->setFocus();
                }
                return;
            }
        }
        // Cancel closes the window, so it is disabled while files are being changed and enabled
        // again for the question in between.
        CancelBtn->setEnabled(false);
        // The archive file, the folder kept and the deletion: one save, whole or rolled back (an
        // archive file the run made then taken away), before any message of its outcome.
        data::SaveUnit save(d, "THE ARCHIVE");
        const ArchiveWritten written = writeArchive(target, live, chosen, d.FromTo, *files_);
        CancelBtn->setEnabled(true);
        ui::normalCursor();
        // Part of the same save, yet its own failure does not undo the archive.
        storeBackDir(folder);

        std::string text = texts.remain;
        std::string figures;
        if (written.alreadyThere > 0)
            figures = plural(written.alreadyThere, "RECORD WAS", "RECORDS WERE") +
                      " IN THE ARCHIVE FILE ALREADY AND WAS NOT ADDED AGAIN.";
        // Any answer but Yes leaves the live table whole; the archive is still committed, and the
        // closing text is then texts.remain.
        if (host().message(kDeleteQuestion, kDeleteTitle, ui::MsgKind::Confirmation, ui::Buttons::YesNo) ==
            ui::Answer::Yes) {
            progressShown(true);
            CancelBtn->setEnabled(false);
            // Works from the same selection that was written, so a record changed while the
            // question stood open is kept and counted, not deleted.
            const ArchiveDeleted deleted = deleteArchived(
                live, chosen, removable, [&d](dbf::Table& t) { d.PackTable(t); }, *files_);
            CancelBtn->setEnabled(true);
            text = texts.complete;
            if (deleted.kept > 0)
                figures += std::string(figures.empty() ? "" : "\n\r") + plural(deleted.kept, "RECORD", "RECORDS") +
                           " STAYED IN THE ACTIVE FILE: CHANGED OR IN USE SINCE IT WAS CHOSEN.";
        }
        if (!written.keptCopy.empty())
            figures += std::string(figures.empty() ? "" : "\n\r") + "THE COPY OF THE ARCHIVE FILE AS IT WAS, " +
                       written.keptCopy + ", COULD NOT BE REMOVED (" + written.keptCopyFault +
                       "). THE ARCHIVE FILE HOLDS EVERY RECORD OF IT: THE COPY MAY BE DELETED.";
        // The last step that may fail the run. The messages before it are questions; the outcome
        // is told only once the save holds.
        save.commit();
        progressShown(false);
        closeLive();
        attached->detach();
        msg(withFigures(text, figures));
        Close();
    } catch (const std::exception& e) {
        // save has been destroyed by now without a commit, as it belongs to the try block, so the
        // message follows the rollback. The button is enabled again because the exception may have
        // come while it was disabled.
        CancelBtn->setEnabled(true);
        progressShown(false);
        ui::normalCursor();
        closeLive();
        msg("THE ARCHIVE WAS NOT COMPLETED.\n\r\r" + withoutClosingOk(e.what()) + kClickOk, ui::MsgKind::Error);
    }
}

void ArchiveWindow::storeBackDir(const std::string& folder) {
    TdmForm& d = dm();
    const std::optional<std::string> text = data::settingsFolderText(folder, paths::driveRoot());
    // A folder that cannot be put as a settings text is not stored, and the earlier entry stays.
    if (!text) return;
    try {
        if (openSettings(d)) {
            data::RecordEdit edit(d.FlagNote, data::RecordEdit::Edit);
            data::FLAGNOTE::BACK_DIR.set(d.FlagNote, *text);
            edit.post();
        }
    } catch (const std::exception&) {
        // Only the folder the next run offers first is lost; the archive is written.
    }
    // Outside the try, so the settings table is closed whether or not the entry was written.
    d.FlagNote.close();
}

// --- ReadBackWindow ---

ReadBackWindow::ReadBackWindow(session::Registry& reg, QWidget* parent, WindowLocation location)
    : LocationWindow(reg, parent, std::move(location), false) {}

void ReadBackWindow::wireReadBack(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QGroupBox* fileType,
                                  QRadioButton* type0, QRadioButton* type1, QPushButton* read, QPushButton* cancel,
                                  const std::function<void()>& readClick) {
    // Set before anything can be clicked, since DriveGroupClick and fileType read these pointers
    // without a test.
    ReadBtn = read;
    FileType = fileType;
    FileType0 = type0;
    FileType1 = type1;
    wire(group, item0, item1, read, cancel, [this] { DriveGroupClick(); }, readClick);
    ui::fitTexts(ReadBtn, {"Start Reading", "Look In/Open"});
    DriveDefault->setText(q(defaultItemText("C:\\Ziriviro")));
}

int ReadBackWindow::fileType() const { return FileType1->isChecked() ? 1 : 0; }

void ReadBackWindow::setFileType(int index) { (index == 1 ? FileType1 : FileType0)->setChecked(true); }

void ReadBackWindow::FormActivate() {
    std::string backDir;
    // Cleared first, so that settings without a date, or unreadable ones, leave it empty. An empty
    // date makes runReadBack ask its safety question.
    mBackDate = core::Date();
    try {
        if (openSettings(dm())) {
            backDir = data::FLAGNOTE::BACK_DIR.get(dm().FlagNote);
            mBackDate = data::FLAGNOTE::BACK_DATE.get(dm().FlagNote);
        }
    } catch (const std::exception&) {
        // Settings that cannot be read: the safety question is asked and the backup folder chosen.
    }
    dm().FlagNote.close();
    // The derived window decides from the saved folder whether to start at the other place.
    // DriveGroupClick then has to be called by hand, because setting the button sends no click.
    setDriveIndex(otherAtActivation(backDir) ? 1 : 0);
    DriveGroupClick();
}

void ReadBackWindow::DriveGroupClick() {
    if (driveIndex() == 0) {
        const QString hint = q(" will write to " + main().mBackPath + "...");
        ReadBtn->setText("Start Reading");
        DriveGroup->setToolTip(hint);
        ReadBtn->setToolTip(hint);
    } else {
        ReadBtn->setText("Look In/Open");
        DriveGroup->setToolTip(" from the location you pick ...");
        ReadBtn->setToolTip(" from the location you pick ...");
    }
    ReadBtn->setFocus();
}

void ReadBackWindow::runReadBack(AddBackKind kind) {
    // Asked unless the recorded backup date lies two or more days after today.
    if (!(core::Date::today() <= mBackDate.addDays(-2)) || mBackDate.isEmpty()) {
        if (host().message(kSafetyQuestion, ui::kAppTitle, ui::MsgKind::Confirmation, ui::Buttons::YesNo) !=
            ui::Answer::Yes) {
            // Without a Yes the run ends here, before a folder is attached or a table touched.
            msg(kSafetyStop);
            CancelBtn->setFocus();
            return;
        }
    }
    TdmForm& d = dm();
    session::MainWindow& m = main();
    KeptLocation kept(m, location_);
    LocationAlias alias(locationConfig(), kept.state);
    const std::string lic = licence();
    struct Kind {
        char letter;
        dbf::Table* live;
        const char* missing;  // the missing-file text before the file name
        const char* done;
    };
    // Settles the letter, table and texts once for the whole run. Deals have no missing text,
    // since their own message names two files; k.missing may be read only for the other kinds.
    const Kind k = [&]() -> Kind {
        switch (kind) {
            case AddBackKind::Deals: return {'R', &d.DealInfo, nullptr, "RESTORING DEAL RECORDS IS COMPLETE."};
            case AddBackKind::FinancialRecords:
                return {'C', &d.CheckInfo, "THE ARCHIVED FINANCIAL RECORDS FILE (",
                        "RESTORING FINANCIAL RECORDS IS COMPLETE."};
            case AddBackKind::Games:
                return {'G', &d.GameInfo, "THE ARCHIVED GAME INFORMATION FILE (",
                        "RESTORING GAME INFORMATION IS COMPLETE."};
            case AddBackKind::Invoices:
                return {'I', &d.Inv_Info, "THE ARCHIVED INVOICE RECORDS FILE (", "RESTORING INVOICES IS COMPLETE."};
        }
        return {};
    }();
    std::optional<Attachment> attached;
    try {
        attached = attach(alias, "A" + lic + std::string(1, k.letter));
        if (!attached) {
            ui::normalCursor();
            return;
        }
        const std::string folder = attached->folder();
        std::string fileName = archiveFileName(lic, k.letter);
        // The archive file wins when both are present. For licence 123, deals look for A123R.dbf
        // and then for B123R.dbf; the other kinds accept only their archive file.
        if (!paths::findFile(folder, fileName)) {
            const std::string setFile = "B" + lic + "R.dbf";
            ui::normalCursor();
            if (kind == AddBackKind::Deals && paths::findFile(folder, setFile)) {
                fileName = setFile;
            } else {
                attached->detach();
                if (kind == AddBackKind::Deals)
                    msg("A DEAL RECORDS FILE OF NEITHER NAME\n\r(A" + lic + "R.dbf) NOR (" + setFile + ")\n\rIS IN THE "
                        "LOCATION '" + folder + "'  TRY AGAIN?" + kClickOk);
                else
                    msg(std::string(k.missing) + fileName + ")\n\rIS NOT IN " + folder + kClickOk);
                return;
            }
        }
        // The name found above goes along with the kind, so addBack reads the set's file when that
        // one was taken.
        const AddBackResult r = addBack(kind, folder, fileName, d.FromTo, *k.live, *files_);
        ui::normalCursor();
        attached->detach();
        std::string figures = plural(r.added, "RECORD WAS", "RECORDS WERE") + " ADDED";
        if (r.skipped > 0) figures += "; " + plural(r.skipped, "WAS", "WERE") + " IN YOUR RECORDS ALREADY AND SKIPPED";
        msg(std::string(k.done) + "\n\r\r" + figures + "." + kClickOk);
        Close();
    } catch (const std::exception& e) {
        ui::normalCursor();
        // The live table is left unfiltered and closed for its next user. Errors here are dropped
        // so that the message below still tells the first cause, and the window stays open for
        // another try.
        try {
            k.live->setFiltered(false);
            k.live->close();
        } catch (...) {
        }
        msg("THE RECORDS WERE NOT ADDED.\n\r\r" + withoutClosingOk(e.what()) + kClickOk, ui::MsgKind::Error);
    }
}

}  // namespace backup
