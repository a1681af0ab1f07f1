#pragma once
// The financial record browser (" VIEW/EDIT FINANCIAL RECORDS", FINANCIAL > "&VIEW/EDIT Records"): the
// CHECKINF records in date order in a read-only grid, narrowed to one site, one Use/Line code or group
// ("1X", "9X", "6X") or the banking e-file items; finding by check number, amount, pay-to or note;
// marking and unmarking outstanding items; the entry window TEditFinFrm to edit the highlighted record
// or add new ones; and the printed listing of the records in view.
//
// Opened from the menu or the reconciliation (TMainFrm.mFromMain true) it starts at the first day of
// the month before today's. Opened by the check register's grid window while that window is on screen,
// it starts at the register row's date and makes the row's record current (PositionOnRecord), and its
// exit button reads "To &CheckBook".
//
// Editing hands the entry window the highlighted record itself (TEditFinFrm.mRecNo, its record number),
// never a date and check number that two records may share; afterwards the browser comes back to the
// record the entry window last showed, or, when that record left the view, to its date.
//
// The views are the CHECKINF filter modes of the data module (finance/FinBrowser.h). CHECKINF stays
// open while the window is; closing switches the filter off and closes it.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class ViewFinFrm;
}

class TViewFinFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TViewFinFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TViewFinFrm() override;

    // --- window state ---
    core::Date mShowFrom;      // the show-from date: the date control's value when last taken
    std::int64_t mPosNum = 0;  // the check number to find on opening (the register row's)

    // --- controls ---
    QDateEdit* ShowFrom = nullptr;      // "Show all from"
    QPushButton* UpBtn = nullptr;       // "Page&Up"
    QPushButton* DownBtn = nullptr;     // "Page&Dn"
    QGroupBox* ShowSite = nullptr;      // "Show ..."
    QRadioButton* AllSites = nullptr;   // " All Sites "
    QRadioButton* OneSite = nullptr;    // " One   Site"
    QLineEdit* SiteNum = nullptr;       // 3
    QPushButton* SiteBtn = nullptr;     // "?": the site picker
    QGroupBox* ShowUse = nullptr;       // "Show ..."
    QRadioButton* AllUses = nullptr;    // " All Use/Lines"
    QRadioButton* OneUse = nullptr;     // " One Use/Line"
    QLineEdit* UseNum = nullptr;        // 2, capitals
    QGroupBox* FindBy = nullptr;        // "Find by ..."
    QRadioButton* FindPayTo = nullptr;  // "Pay-To"
    QRadioButton* FindNote = nullptr;   // "Note"
    QRadioButton* FindAmount = nullptr; // "Amount"
    QRadioButton* FindCheck = nullptr;  // "Check #"
    QLineEdit* TextBox = nullptr;       // pay-to or note, 10
    QLineEdit* AmountBox = nullptr;     // 9
    QLineEdit* CheckNum = nullptr;      // 6
    ui::DBGrid* DBGrid = nullptr;
    QPushButton* EditBtn = nullptr;       // "&Edit Record"
    QPushButton* AddBtn = nullptr;        // "Add/New"
    QPushButton* AddStarBtn = nullptr;    // "Add '*'"
    QPushButton* ClearStarBtn = nullptr;  // "Clear '*'"
    QCheckBox* EftBox = nullptr;          // "Show all EFT's"
    QGroupBox* PrintChoice = nullptr;
    QRadioButton* PrintPage = nullptr;    // "Page"
    QRadioButton* PrintMonth = nullptr;   // "Month"
    QPushButton* PrintBtn = nullptr;      // "Print"
    QPushButton* ExitBtn = nullptr;       // "E&xit" or "To &CheckBook"

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ShowSiteClick();   // " All Sites " or " One   Site" chosen
    void ShowUseClick();    // " All Use/Lines" or " One Use/Line" chosen
    void SiteNumEnter();
    void SiteNumExit();
    void SiteBtnClick();
    void UseNumEnter();
    void UseNumExit();
    void EftBoxClick();
    void FindByClick();
    void ShowFromCloseUp();  // a day chosen in the date control's drop-down (or typed and left)
    void DBGridCellClick();
    void DBGridDblClick();
    void UpBtnClick();
    void DownBtnClick();
    void CheckNumEnter();
    void CheckNumExit();
    void AmountBoxEnter();
    void AmountBoxExit();
    void TextBoxEnter();
    void TextBoxExit();
    void EditBtnClick();
    void AddBtnClick();
    void AddStarBtnClick();
    void ClearStarBtnClick();
    void PrintBtnClick();
    void FormDblClick();  // a double click on the window's background: the print controls
    void ExitBtnClick();

    // Applies the view and makes current the record of that date whose check number is `vNum` and
    // whose amount lies within a cent of `vAmt`; without one, the check number search runs with what
    // the check number field holds.
    void PositionOnRecord(std::int64_t vNum, core::Amount vAmt, core::Date vDate);

    ui::DataSource& dataSource() { return *ds_; }
    bool printControlsShown() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The site and Use/Line view on CHK_DATE at the first record on or after the show-from date; says so
    // when nothing is in view from that date on.
    void applyView();
    // Sets the filter of the view without moving or telling anything.
    void setViewFilter();
    // Shows the records read afresh (reread) or only the moved cursor, and selects its row.
    void showCurrent(bool reread);
    void goToShowFrom();
    void takeShowFrom();
    void showPrintControls(bool shown);
    void showFindField();
    void showQuietly(QWidget* field, bool shown);
    void searchCheckNumber();
    void page(int rows);
    bool pageKey(QKeyEvent* event);
    bool hasCurrent() const;
    void setMark(bool outstanding);
    // The listing.
    void listingHeading(app::ReportPageFrame& f);
    void listingLine(app::ReportPageFrame& f);

    std::unique_ptr<Ui::ViewFinFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    bool hiding_ = false;  // a field is being hidden: its exit check does not run
    // The print run.
    int mPage = 0;
    int mLineCount = 0;
    core::Amount mChecks, mDeposits;
};
