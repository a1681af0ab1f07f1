#pragma once
// "Summary Invoice (Annual)": exports the organization's active sites to a workbook named for a
// year (invreports/SiteListExport.h). Opened modally by the MANAGEMENT menu command "SITE INVOICE
// SUMMARY (Annual)"; created once at start-up.
//
// The year list holds 2000 to the current year, the current year selected. Choosing a year, the one
// shown included, runs the export: the site file is looked for and read, the rows made, a save
// dialog proposes "InvoiceSummary" + year + ".xlsx" and asks before replacing a file, and the
// workbook is written there whole (an old file of that name stays until the new one is complete).
// Every outcome is told in a message; nothing is written anywhere else.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;

namespace session {
struct Registry;
}
namespace Ui {
class SummaryInvAnnualFrm;
}

class TSummaryInvAnnualFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSummaryInvAnnualFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSummaryInvAnnualFrm() override;

    QLabel* Label1 = nullptr;              // "Select the year"
    QComboBox* CB_YearSelection = nullptr;  // choice only

    // Fills the year list: 2000 to `currentYear`, the last selected.
    void FormCreate(int currentYear);
    // Runs the export for the selected year; nothing while no year is selected.
    void CB_YearSelectionChange();

private:
    std::unique_ptr<Ui::SummaryInvAnnualFrm> form_;
    session::Registry& reg_;
};
