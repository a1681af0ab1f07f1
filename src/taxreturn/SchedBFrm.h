#pragma once
// The Schedule B2 dialog (" SCHEDULE-B2   BARCODED GAMES"): the month and the number of months, one
// site or all active sites, the game type and the type of operation, initials, Display or Print.
// "&Begin" turns the choices into one DEALINFO.GAME_TYPE, positions SITEINFO on the site to start
// with and opens the list window TSchedB2Frm, which reads this dialog's public fields and controls.
//
// Batch form printing drives the dialog without showing it: it sets the controls, calls
// BeginBtnClick (with TMainFrm.mFromMain False nothing is shown) and then TSchedB2Frm::FormActivate.
//
// Created once at start-up; fields and controls keep their values between openings except what the
// activation resets.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedBFrm;
}

class TSchedBFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedBFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedBFrm() override;

    // --- public fields read by the list window ---
    std::string mTestSite = "000";
    std::string mTheOrg;    // the organization's name
    std::string mID;        // the initials
    std::string mFedID;     // organization MINN_ID, printed as "Federal ID Number"
    std::string mMNtaxID;   // organization BANK_ACCT, printed as "Minnesota Tax ID"
    int mGameType = 1;
    int mPlayedIn = 3;      // the type-of-operation item
    bool mAllSites = true;
    bool mPrint = false;
    bool mCheckPrint = false;  // stop between sites: the print dialog for every site
    bool mUseNames = false;
    bool mFromMain = false;

    // --- controls ---
    QComboBox* MonthBox = nullptr;     // "January" .. "December"
    QSpinBox* YearBox = nullptr;       // 1995 to 2100, with its up-down
    QGroupBox* ForSiteBox = nullptr;   // "For which Site(s)"
    QRadioButton* ForSiteAll = nullptr;  // "All Active Sites"
    QRadioButton* ForSiteOne = nullptr;  // "  One  Site"
    QLineEdit* Site = nullptr;         // 3 characters
    QPushButton* SiteBtn = nullptr;    // "?"
    QGroupBox* GameTypeBox = nullptr;  // "Game Type "
    std::vector<QRadioButton*> GameTypeItems;  // "Pulltabs", "TipBoards", "Paddle Tickets", "Sports Boards", "Raffle Boards"
    QGroupBox* PlayedInBox = nullptr;  // "For ... "
    std::vector<QRadioButton*> PlayedInItems;  // "Booth only", "Bar-Op only", "Dispenser only", "Find Any !!"
    QGroupBox* PrintBox = nullptr;     // "Display/Print"
    QRadioButton* PrintDisplay = nullptr;
    QRadioButton* PrintPrint = nullptr;
    QCheckBox* PrintDateBox = nullptr;  // "include date printed"
    QCheckBox* UseNames = nullptr;      // "use Names  (else Mfg-Part#)"
    QCheckBox* IDbox = nullptr;         // "Use Initials"
    QLineEdit* Initials = nullptr;      // 5 characters
    QLineEdit* Months = nullptr;        // 1 to 12
    QWidget* MonthsUpDn = nullptr;
    QToolButton* MonthsUp = nullptr;
    QToolButton* MonthsDn = nullptr;
    QCheckBox* ProgressBox = nullptr;   // "Progressive Games"
    QPushButton* BeginBtn = nullptr;    // "&Begin"
    QPushButton* CancelBtn = nullptr;   // "E&xit"

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SiteExit();
    void SiteBtnClick();
    void ForSiteBoxClick();
    void GameTypeBoxClick();
    void PlayedInBoxClick();
    void PrintBoxClick();
    void IDboxClick();
    void InitialsExit();
    // false when the text is not a number of months from 1 to 12 (told; the focus stays in the box).
    bool MonthsExit();
    void ProgressBoxClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // The radio groups' items (0-based).
    int gameTypeItem() const;
    void setGameTypeItem(int item);
    int playedInItem() const;
    void setPlayedInItem(int item);
    // The number of months the box holds (1 when it does not read).
    int monthsCount() const;
    // The chosen month (1..12) and year.
    int month() const;
    int year() const;

private:
    std::unique_ptr<Ui::SchedBFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
