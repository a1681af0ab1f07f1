#pragma once
// The invoice summary report (the invoice list's "&Print Summary", " INVOICE SUMMARY REPORT"): for a
// month and year and one to twelve months, the printed "Invoice Summary Report" of the invoices the list
// shows - all, one site's, bingo paper only, or one site's bingo paper (invreports/InvoiceSummary.h,
// invreports/InvoiceSummaryPrint.h). A year outside 2000 to 2100 or a count outside 1 to 12 is told and
// nothing printed. The list's grid is hidden while the report walks the invoices; afterwards the list
// stands on the period's first day.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class InvReportFrm;
}

class TInvReportFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInvReportFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInvReportFrm() override;

    QComboBox* MonthBox = nullptr;   // "January" .. "December"
    QLineEdit* YearBox = nullptr;    // 2000 to 2100
    QWidget* UpDown1 = nullptr;      // the year's arrows
    QToolButton *YearUp = nullptr, *YearDn = nullptr;
    QLineEdit* Months = nullptr;     // 1 to 12
    QWidget* UpDown2 = nullptr;      // the months' arrows
    QToolButton *MonthsUp = nullptr, *MonthsDn = nullptr;
    QCheckBox* ShowSubs = nullptr;   // "Show Site Sub-totals"
    QPushButton* PrintBtn = nullptr; // "&Print"
    QPushButton* CancelBtn = nullptr;

    void FormActivate() override;
    void FormClose() override;
    void PrintBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::InvReportFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool bingoOnly_ = false;
    std::string site_;
};
