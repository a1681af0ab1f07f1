#pragma once
// The LG100C window (" LG100 C:   Lawful Purpose Expenditures/Donations "): the month's review, which
// copies the month's lawful-purpose and tax payments into the LG100C items (gcb/Lg100cItems.h), the
// list of the month's items with the item editor (TEditRptCFrm), and the printed LG100C.
//
// Two states: the month choice (month and year boxes, "&Review") and the item list (after a review
// that found items: the list over the main window, "&Edit Record", the count and the total). After a
// review started from the menu, the first "E&xit" returns to the month choice; otherwise "E&xit"
// closes the window. With mFrom41 set (by the offer after a payment, TEditFin41Frm) the window takes
// the offer's month and reviews it at once, without the "NEW ITEM(s)" message.
//
// Printing (PrintBtnClick, also for the batch printing of the month's forms): the items of the month
// in the table's current order - check-number order once a review has run in this run of the
// program, date order otherwise - 17 to a page, the tax items ("a( 8)t") all in their own section of
// page 1. Afterwards the month and year boxes show the month before today's again.
//
// Created once at start-up and alive for the run.

#include <QRect>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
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
class SchedCFrm;
}

class TSchedCFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedCFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedCFrm() override;

    bool mFrom41 = false;       // the offer after a payment shows the window: review its month at once
    core::Date mThisMon1st;     // first day of the chosen month
    core::Date mNextMon1st;     // first day of the following month
    core::Amount mDeletedAmt;   // amount of the item the item editor has just deleted

    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QPushButton* BeginBtn = nullptr;  // "&Review"
    QPushButton* EditBtn = nullptr;   // "&Edit Record"
    QPushButton* PrintBtn = nullptr;  // "Print "
    QPushButton* ExitBtn = nullptr;   // "E&xit"
    QCheckBox* AmendedBtn = nullptr;    // "Check Amended "
    QCheckBox* PrintDateBox = nullptr;  // "include date printed"
    ui::DBGrid* RptGrid = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QLabel* CountLab = nullptr;  // "Item Count"
    QLineEdit* Count = nullptr;
    QLabel* TotalLab = nullptr;  // "Total"
    QLineEdit* Total = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MakeDates();
    void BeginBtnClick();
    void EditBtnClick();
    void ExitBtnClick();
    void PrintBtnClick();

    // The print run and its parts (called in this order by PrintSchedCD only).
    void PrintSchedCD();
    void PrintPage1(app::ReportPageFrame& f);
    void PrintCline(app::ReportPageFrame& f);
    void PrintHead(app::ReportPageFrame& f);

    // What the list shows: the month's item count and total.
    int itemCount() const { return count_; }
    core::Amount itemTotal() const { return total_; }
    bool listShown() const { return listShown_; }

private:
    void showChoice();
    void showList();
    void showCountAndTotal();
    // The month before today's into the month and year boxes.
    void proposeLastMonth();
    // Opens REPORT_C filtered to the chosen month (filter mode 1).
    void openMonthItems();
    void printPageFoot(app::ReportPageFrame& f);
    int bodyTop(const app::ReportPageFrame& f) const;

    std::unique_ptr<Ui::SchedCFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    QRect choiceGeometry_;
    int count_ = 0;
    core::Amount total_;
    bool listShown_ = false;
    bool menuReview_ = false;  // a review started from the menu is on show
    bool reviewed_ = false;    // a review has run in this run of the program (REPORT_C in CHK_NUM order)
    // The print run's state.
    int pages_ = 1;
    int page_ = 1;
    int footerY_ = 0;
    int headRuleY_ = 0;
    core::Amount pageTotal_;
    std::string orgName_;
};
