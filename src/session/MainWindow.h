#pragma once
// What every window shares with the main window: the values the windows read and set while the
// program runs (SharedState, the main window's public fields of those names), and the few things a
// window may ask of the main window (MainWindow). TMainFrm (app/MainFrm.h) is both; a window reaches
// it through Registry::MainFrm and never includes app/, so the window libraries sit below the program.
//
// No Qt here: the state is plain values, the requests are plain calls that TMainFrm carries out on
// its picture, labels and menu.

#include <cstdint>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

class QWidget;
namespace print {
class Printer;
}

namespace session {

// The main window's public fields that other windows read or set.
struct SharedState {
    std::string mOrgLic = "00000";  // the organization's licence; "00000" no organization
    bool mFromMain = false;         // a window runs as opened from its main-menu command
    int mGameType = 0;              // kind of game to add: 1 pull-tabs, 2 tip boards, 3 paddle, 4 sports, 5 raffle
    bool mChgsType = false;         // inventory-change report: True all changes and activity, False perpetual (LG844)
    bool mStoreDeals = false;       // the storage-box command has the deal editor open
    std::int32_t mTop = 0;          // the main window's position, saved by the commands that create
    std::int32_t mLeft = 0;         //   their window on demand and at shut-down
    int mScreenWidth = 0;
    int mScreenHeight = 0;
    int mPixelsPerInch = 0;         // screen pixels per inch
    std::uint16_t mMonitor = 0;     // the same value, under the name some windows use
    int mMainHeight = 0;            // the main window's height at creation (resize rule)

    std::string mLocalDisk;  // the data root: drive root + "ZIRIVIRO" + separator
    std::string mSessPath;   // the organization's data folder (no closing separator)
    std::string mSessName;   // the run-time alias of the data folder, "TAVRINO"
    std::string mBasePath;   // the base files folder
    std::string mBackPath;   // the default backup folder (closing separator)
    std::string mDORPath, mGCBPath, mAUDITPath;  // e-file and audit folders (closing separator)
    // Last other folders of the archive windows and their file-location alias counters.
    std::string mOtherDriveR, mOtherDriveC, mOtherDriveG, mOtherDriveI, mOtherDriveRL, mOtherDriveRL2;
    std::int32_t mPassR = 1, mPassC = 1, mPassG = 1, mPassI = 1, mPassRL = 0, mPassRL2 = 0;
    bool mAcctgUser1 = false, mAcctgUser2 = false;  // the restore window's two optional read choices
    core::Amount mBanks;  // bank-statement total from the reconciliation to the LG100F
    // Printer metrics, set by SetPrinter.
    std::uint16_t Line6 = 0, Line8 = 0, CharW = 0, OneInch = 0, PageWidth = 0;
    bool mOneTime = true;  // True until the start-up has prepared the organization's data
};

// The main window as the other windows see it.
class MainWindow : public SharedState {
public:
    // Caption from the organization record and the allocation item from the active sites; used by
    // the start-up and again by the commands (and the restore window) that change them, and by the
    // windows that save the organization record, at once. SITEINFO stays on the record it was on.
    virtual void RefreshCaption() = 0;
    virtual void RefreshAllocationItem() = 0;
    // Prepares a printer for a report and sets the printer metrics above from it.
    virtual void SetPrinter(print::Printer& printer) = 0;

    // Shows or hides "Internet Sharing Available".
    virtual void showNetShare(bool shown) = 0;
    // Shows or hides "Multi-Site ALLOCATION %" with the separator above it.
    virtual void showAllocation(bool shown) = 0;
    // Sets the status-bar hint of a menu item by its component name (nothing when there is none).
    virtual void setMenuHint(const std::string& item, const std::string& hint) = 0;
    // The main window itself, for placing a window over it.
    virtual QWidget* mainWidget() = 0;
    // The prize checks of a bingo session (the session window's m1P set meanwhile): opens the financial
    // entry window in add mode, where every new record starts as a "1P" "Bingo Prize" dated the session
    // date, at `site` while the session window is on screen, and returns when the person closes it.
    virtual void enterPrizeChecks(const std::string& site, core::Date sessionDate, bool sessionVisible) = 0;

protected:
    MainWindow() = default;
    ~MainWindow() = default;
};

}  // namespace session
