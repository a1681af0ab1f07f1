#pragma once
// The historical LG100C report (" REPORT HISTORICAL LG100C ITEMS"): the LG100C items of a run of one to
// twelve whole months - all of them, those of one purpose code, or those of one "Own ID" - listed over
// the main window, opened one at a time in the item editor (TEditRptCFrm), and printed as the
// "Lawful Expenditures Report (C)" with a subtotal at each page break and the total at the end.
//
// Two states: the choice (month, year, months, criteria, Display/Print; "Cancel" closes) and the
// result (the list; "E&xit" returns to the choice). The count of months is checked when it is left:
// 1 to 12, else it is told and keeps its value. The printed total is the sum of the lines printed;
// the State gambling tax items print like the others.
//
// Created once at start-up and alive for the run.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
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
class SchedC2Frm;
}

class TSchedC2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedC2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedC2Frm() override;

    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QLineEdit* Months = nullptr;
    QToolButton *MonthsUp = nullptr, *MonthsDn = nullptr;
    QComboBox* CodeBox = nullptr;     // "All  Purpose Codes", "One  Purpose   Code", "One  'Own ID'/Site"
    QComboBox* OneCodeBox = nullptr;  // the purpose codes
    QLineEdit* TheSite = nullptr;
    QGroupBox* DisplayBox = nullptr;  // "Display/Print..."
    QRadioButton *DisplayShow = nullptr, *DisplayPrint = nullptr;
    QPushButton* BeginBtn = nullptr;   // "&Begin"
    QPushButton* CancelBtn = nullptr;  // "Cancel" while choosing, "E&xit" with a result
    QPushButton* PrintBtn = nullptr;   // "Print"
    QPushButton* EditBtn = nullptr;    // "Edit Record"
    ui::DBGrid* RptGrid = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QLabel* CodeLab = nullptr;
    QLabel* CountLab = nullptr;  // "Count"
    QLabel* Count = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void CodeBoxClick();
    void TheSiteExit();
    void MonthsExit();
    void MonthsUpClick();
    void MonthsDnClick();
    void BeginBtnClick();
    void CancelBtnClick();
    void EditBtnClick();
    void PrintBtnClick();

    // The print run and its parts.
    void SetUpPrintReport();
    void PrintReport(app::ReportPageFrame& f);
    void PrintHeader(app::ReportPageFrame& f);
    void PrintLine(app::ReportPageFrame& f);
    void PrintSum(app::ReportPageFrame& f, bool last);

    // The selection's period and item count.
    core::Date periodStart() const { return start_; }
    core::Date periodEnd() const { return end_; }
    int itemCount() const { return count_; }
    bool resultShown() const { return resultShown_; }

private:
    void showChoice();
    void showResult();
    void showCount();
    int monthsCount() const;

    std::unique_ptr<Ui::SchedC2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
    core::Date start_, end_;
    int count_ = 0;
    bool resultShown_ = false;
    int months_ = 1;  // the last accepted count of months
    // The print run.
    int page_ = 1;
    core::Amount running_;
    int titleX_ = 0;
    std::string orgName_, heading_;
};
