#pragma once
// The general ledger (" GENERAL LEDGER", FINANCIAL > "&GENERAL LEDGER"): the checking account's records
// of one to twelve months sorted into twelve categories. TUpLedgerFrm chooses the first month, the
// number of months and "Display Summary" (the checking calculator's totals in TUpLedger1Frm,
// finance/UpLedger1Frm.h) or "Print  the Details" (every record of the period under its category, with
// category totals and the invoices an invoice check paid), all categories or a selection made in
// TUpLedger2Frm (finance/UpLedger2Frm.h).
//
// The categories are finance/Ledger.h; the totals the checking calculator (finance/CheckingTotals.h).
// A months count that is no number, or outside 1 to 12, is told and nothing runs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <QRadioButton>

#include "finance/CheckingTotals.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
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
namespace Ui {
class UpLedgerFrm;
}  // namespace Ui

class TUpLedgerFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpLedgerFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpLedgerFrm() override;

    std::string StrYear;            // the year of the period's end
    std::uint16_t mForMonths = 1;   // months of the period
    std::array<bool, 16> mCat{};    // mCat[1] to mCat[15]: the categories chosen
    // The period and the checking calculator's totals of the last "&Begin".
    finance::MonthPeriod mPeriod;
    finance::CheckRegisterResult mTotals;

    QComboBox* MonthBox = nullptr;   // "From the 1st of ..."
    QSpinBox* YearBox = nullptr;     // 1998 to 2100
    QLineEdit* Months = nullptr;     // "For" .. "Month(s)", 2
    QGroupBox* DisplayBox = nullptr;
    QRadioButton* DisplaySummary = nullptr;  // "Display Summary"
    QRadioButton* PrintDetails = nullptr;    // "Print  the Details"
    QGroupBox* UseLineBox = nullptr;         // "Accounts/Categories"
    QRadioButton* AllCats = nullptr;         // "All  Categories"
    QRadioButton* SelectCats = nullptr;      // "Select  Catergories"
    QPushButton* BeginBtn = nullptr;         // "&Begin"
    QPushButton* ExitBtn = nullptr;          // "E&xit"

    void FormActivate() override;
    void FormClose() override;
    void DisplayBoxClick();
    void UseLineBoxClick();
    void MonthsExit();
    void BeginBtnClick();
    void ExitBtnClick();
    void PrintLedger();

    bool allCategories() const { return AllCats->isChecked(); }
    // "March/2025", followed by " and next 2" for three months.
    std::string periodText(const char* separator) const;

private:
    void setAllCategories(bool on);
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLine(app::ReportPageFrame& f, int category);
    void PrintSum(app::ReportPageFrame& f);
    void newPage(app::ReportPageFrame& f);

    std::unique_ptr<Ui::UpLedgerFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    // The print run.
    int page_ = 0;
    core::Amount catTotal_;
    core::Amount invProduct_, invOther_, invSalesTax_, invGameTax_;
    std::string orgName_, bankName_, orgLic_;
};
