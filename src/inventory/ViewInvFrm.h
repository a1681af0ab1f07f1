#pragma once
// The invoice list ("VIEW/EDIT INVOICES"): the INV_INFO records in date order, a page of 13 rows at a
// time, all of them or one site's, all products or bingo paper only.
//
// Opened from the main menu (TMainFrm.mFromMain True) it is the invoice editor's front door: a
// double-click, like "&Edit   Invoice", opens the editor on the highlighted invoice. Opened by another
// window (mFromMain False) it is the invoice picker: a double-click, like "&Select", hands the
// highlighted invoice back in mDist and mInvoice and closes. Both fields are emptied when the window
// opens, so a picker closed with its close box hands back no invoice (both empty) and its caller
// goes on without one.
//
// The list is positioned by date (the first invoice dated on or after the date picker's day), by a
// number ("Locate Invoice #": the first whose number begins with the text, ignoring case) or by the
// check that paid it ("Find Paid-By"). The window opens INV_INFO when it activates and closes it,
// unfiltered and in date order, when it closes.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class ViewInvFrm;
}

class TViewInvFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TViewInvFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TViewInvFrm() override;

    // Out: the distributor and number of the invoice chosen; both empty when none was.
    std::string mDist;
    std::string mInvoice;

    ui::DBGrid* DBGrid = nullptr;
    QDateEdit* mDatePicker = nullptr;  // "Go to Invoices" "dated or after "
    QPushButton* UpBtn = nullptr;      // "Page&Up"
    QPushButton* DownBtn = nullptr;    // "Page&Dn"
    QGroupBox* ProdGroup = nullptr;    // "Invoices for...": ProdAll "All products", ProdBingo "Bingo Only"
    QRadioButton* ProdAll = nullptr;
    QRadioButton* ProdBingo = nullptr;
    QGroupBox* SiteGroup = nullptr;    // "Invoices for ...": SiteAll "All Sites", SiteOne "Site  ###"
    QRadioButton* SiteAll = nullptr;
    QRadioButton* SiteOne = nullptr;
    QLineEdit* Site = nullptr;         // 3, shown with "Site  ###"
    QPushButton* SiteQBtn = nullptr;   // "?"
    QPushButton* EditBtn = nullptr;    // "&Edit   Invoice"
    QPushButton* ExitBtn = nullptr;    // "E&xit" (editor) or "&Select" (picker)
    QPushButton* AuditBtn = nullptr;   // "&Audit Invoice", editor only
    QPushButton* PrintBtn = nullptr;   // "&Print Summary"
    QPushButton* FindInvBtn = nullptr; // "Locate Invoice #"
    QLineEdit* InvNumber = nullptr;    // 9 in capitals, hidden until used
    QPushButton* FindPaidByBtn = nullptr;  // "Find Paid-By"
    QLineEdit* PaidBy = nullptr;       // 6, hidden until used

    // The selections as item numbers (0 the first item): what the invoice summary report reads.
    int prodItem() const;
    int siteItem() const;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void GoBtnClick();
    void DownBtnClick();
    void UpBtnClick();
    void DBGridCellClick();
    void SiteGroupClick();
    void ProdGroupClick();
    void SiteExit();
    void SiteQBtnClick();
    void FindInvBtnClick();
    void InvNumberExit();
    void FindPaidByBtnClick();
    void PaidByExit();
    void ExitBtnClick();
    void EditBtnClick();
    void AuditBtnClick();
    void PrintBtnClick();
    void DBGridDblClick();

    ui::DataSource& dataSource() { return *ds_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool editorMode() const;
    // Shows the table's current record in the grid and gives the date picker its date; `reread` when
    // the records shown changed (a filter went on or off), not when only the cursor moved.
    void showCurrent(bool reread = false);
    // The list at the first invoice dated on or after the date picker's day (the last when none is).
    void positionAtPicker();
    // The first invoice of the current selection whose number begins with `number`, ignoring case.
    bool locateNumber(const std::string& number);
    void page(int rows);

    std::unique_ptr<Ui::ViewInvFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
