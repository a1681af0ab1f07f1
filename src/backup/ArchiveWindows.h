#pragma once
// What the four archive windows and the two read-back windows share: the location choice (the
// default backup folder or "Another Location", through the file-location alias with the window's
// own names, its counter and last other folder kept by the main window), the buttons, and the run.
//
// An archive run (ArchiveWindow::runArchive): location (never the organization's data folder), the
// records chosen, the add question when the folder holds the archive file already, the archive file
// written and read back (Archive.h), the folder kept in FLAGNOTE.BACK_DIR, the delete question, the
// deletion and the pack, the closing message; any failure is told and leaves the live table as it
// was and the window open for another try.
//
// A read-back run (ReadBackWindow::runReadBack): the safety question, location, the file, the
// records added all or nothing (AddBack.h), the closing message with how many were added and how
// many were already there.

#include <array>
#include <functional>
#include <string>

#include "backup/AddBack.h"
#include "backup/Archive.h"
#include "backup/FileSystem.h"
#include "backup/LocationAlias.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace session {
struct Registry;
class MainWindow;
}  // namespace session

namespace backup {

// The folder limit message of the archive and read-back windows (the game window's has its own
// spelling).
inline constexpr const char* kArchiveLimitMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY\n\rAND RE-ENTER TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
// The dated archive windows offer the day about three and a half years before today.
inline constexpr int kArchiveKeepDays = 1278;

// The location names of a window and where the main window keeps its counter and last other folder.
struct WindowLocation {
    const char* defaultName;
    std::array<std::string, 4> otherNames;
    int session::MainWindow::*counter;
    std::string session::MainWindow::*lastOther;
    const char* limitMessage;
};

class LocationWindow : public ui::Form {
public:
    QGroupBox* DriveGroup = nullptr;
    QRadioButton* DriveDefault = nullptr;  // the backup folder
    QRadioButton* DriveOther = nullptr;    // "Another Location"
    QPushButton* CancelBtn = nullptr;

    int driveIndex() const;
    void setDriveIndex(int index);
    void CancelBtnClick();

    // For the tests: a file system that fails on purpose.
    void setFileSystem(FileSystem* files) { files_ = files ? files : &realFiles_; }

protected:
    LocationWindow(session::Registry& reg, QWidget* parent, WindowLocation location, bool saveDialog);
    // Points the common members at the form's controls and wires them; `run` is the start button.
    void wire(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QPushButton* run, QPushButton* cancel,
              const std::function<void()>& driveClick, const std::function<void()>& runClick);
    // The location step: FromTo attached to the chosen folder, or nullopt when the run is over.
    std::optional<Attachment> attach(LocationAlias& alias, const std::string& offeredFile);
    LocationConfig locationConfig() const;
    TdmForm& dm() const;
    session::MainWindow& main() const;
    const std::string& licence() const;
    // The backup folder as the first location item names it.
    std::string defaultItemText(const std::string& windowsText) const;

    session::Registry& reg_;
    WindowLocation location_;
    bool saveDialog_;
    FileSystem realFiles_;
    FileSystem* files_ = &realFiles_;
};

// The texts of one archive window.
struct ArchiveTexts {
    std::string noRecords;
    std::string remain;
    std::string complete;
    std::string declinedAdd;  // empty: the declined add question ends the run without a message
};

class ArchiveWindow : public LocationWindow {
public:
    QPushButton* WriteBtn = nullptr;
    QDateEdit* ArchBefore = nullptr;  // the dated windows: records before this day
    void DriveGroupClick();

protected:
    ArchiveWindow(session::Registry& reg, QWidget* parent, char letter, WindowLocation location);
    // The common controls (`archBefore` may be null) and their handlers.
    void wireArchive(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QPushButton* write,
                     QPushButton* cancel, QDateEdit* archBefore, const std::function<void()>& writeClick);
    // The activation: the backup folder item named, the date (if any) today - 1278 days, the hints.
    void activateArchive(const std::string& defaultText = "C:\\Ziriviro");
    // One run (see the header). `select` chooses the records of `live`, which it opens; `removable` is
    // asked of each record just before it is deleted (empty: every one is). With `selectFirst` the
    // records are chosen before the location is asked for.
    void runArchive(dbf::Table& live, const std::function<Selection()>& select,
                    const std::function<bool(dbf::Table&)>& removable, const ArchiveTexts& texts,
                    bool selectFirst = false);
    // Hooks of the game window's progress bar: shown while the records are chosen and deleted.
    virtual void progressShown(bool shown) { (void)shown; }
    // FLAGNOTE.BACK_DIR := the folder of the archive just written (left as it was when the folder's
    // text does not fit the field; the archive is written all the same).
    void storeBackDir(const std::string& folder);

    char letter_;
};

class ReadBackWindow : public LocationWindow {
public:
    QPushButton* ReadBtn = nullptr;
    QGroupBox* FileType = nullptr;  // " Add back in ..."
    QRadioButton* FileType0 = nullptr;
    QRadioButton* FileType1 = nullptr;
    int fileType() const;
    void setFileType(int index);
    void DriveGroupClick();
    void FormActivate() override;
    // The date of the last backup, read at activation, for the safety question.
    core::Date mBackDate;

protected:
    ReadBackWindow(session::Registry& reg, QWidget* parent, WindowLocation location);
    void wireReadBack(QGroupBox* group, QRadioButton* item0, QRadioButton* item1, QGroupBox* fileType,
                      QRadioButton* type0, QRadioButton* type1, QPushButton* read, QPushButton* cancel,
                      const std::function<void()>& readClick);
    // One run for the file kind `kind` (see the header).
    void runReadBack(AddBackKind kind);
    // The first location item at activation: "Another Location" when the last archive or backup
    // folder (FLAGNOTE.BACK_DIR) begins with "A" (TArchReadFrm), else the backup folder.
    virtual bool otherAtActivation(const std::string& backDir) const = 0;
};

}  // namespace backup
