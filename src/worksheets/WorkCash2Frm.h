#pragma once
// The cash shortage worksheet of one site (" Cash Shortage Worksheet (" + site + ")"): twelve months
// from the launcher's start month, in the columns M (month), A gross receipts, B shortage limit,
// C cash short or long, D reimbursement, E adjusted shortage, F excess or credit, G balance carried
// in and H balance carried forward (the rule of worksheets/CashShortage.h).
//
// Only A, C and D take typing (tab order A, C, D of each month, then the buttons); a double-click on
// a month box fills the month from the site's LG100A. Leaving a cell reads it as an amount (D made
// negative); a text that is not an amount is told and the cell gets back the text it had on entering.
// After the load, each cell left and each fetch, every month is worked again from month 1, so the
// balances on the screen, the rows Save writes and the printed page are one chain.
//
// The cells are the arrays M, A, B, C, D, E, F, G, H: index n - 1 is the control of month n (A[0] is
// A1). A month counts as changed once one of its cells was left with another amount or with an A or
// C that is not 0, or once it was fetched; Save writes the changed months and every month already
// stored (see saveCashShortageRows). Closing (Exit, Esc, the close box) with an amount typed or
// fetched and not saved asks whether to save it first.
//
// Made by the launcher's "&Begin" for one use.

#include <array>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"
#include "worksheets/CashShortage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;
class TWorkCashFrm;

namespace session {
struct Registry;
}
namespace Ui {
class WorkCash2Frm;
}

class TWorkCash2Frm : public ui::Form {
    Q_OBJECT
public:
    TWorkCash2Frm(session::Registry& reg, TWorkCashFrm& launcher, QWidget* parent = nullptr);
    ~TWorkCash2Frm() override;

    using Cells = std::array<QLineEdit*, worksheets::kMonths>;
    // --- controls ---
    Cells M, A, B, C, D, E, F, G, H;
    QLabel* GHead2 = nullptr;  // "Status"
    QLabel* HHead1 = nullptr;  // "Carry"
    QLabel* SavLab = nullptr;  // "ok Saved"
    QPushButton* PrintThisBtn = nullptr;  // "&Print This"
    QPushButton* SaveBtn = nullptr;       // "&Save"
    QPushButton* CancelBtn = nullptr;     // "&Exit"

    // --- the worksheet's state ---
    const std::string& site() const { return site_; }
    core::Date monthEnd(int n) const { return monthEnds_[n - 1]; }
    bool changed(int n) const { return changed_[n - 1]; }
    // The twelve months as the cells show them, worked by the rule.
    std::array<worksheets::CashShortageLine, worksheets::kMonths> lines() const;

    // --- handlers (n is the month, 1 to 12) ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    // Leaving an A, C or D cell of month n: false when its text was not an amount (told, put back).
    bool AExit(int n);
    bool CExit(int n);
    bool DExit(int n);
    // The month fetch of month n from the site's LG100A.
    void MDblClick(int n);
    void SaveBtnClick();
    void CancelBtnClick();
    // The printed worksheet (WORKSHEET CS) of the cells as they stand; a cancelled dialog prints nothing.
    void PrintThisBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cellExit(QLineEdit* cell, int n, bool negative);
    void CalcAll();
    void showLine(int n, const worksheets::CashShortageLine& l);
    void setMonthColour(int n, bool fetching);

    std::unique_ptr<Ui::WorkCash2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    TWorkCashFrm& launcher_;
    std::string site_;
    std::array<core::Date, worksheets::kMonths> monthEnds_{};
    std::array<worksheets::CashShortageEntry, worksheets::kMonths> entries_{};
    std::array<bool, worksheets::kMonths> changed_{};
};
