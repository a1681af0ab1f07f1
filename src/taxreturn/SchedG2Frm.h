#pragma once
// The Form G1 display, part 2: lines 12 to 21 (taxes, credits, the regulatory fee and the total tax due
// or refund). Shown only through the Form G1 window's display in parts: "Go to Part 3" shows part 3
// from here, "&Back to 1" returns to part 1, "E&xit" (or the close box) ends the display. The tax credits
// are entered as financial records, which the credit boxes point to.
//
// Created once at program start and alive for the run.

#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class SchedG2Frm;
}

class TSchedG2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedG2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedG2Frm() override;

    bool mDoNext = false;  // true while the part closes or waits behind part 3 for navigation

    // --- controls ---
    QLabel *OrgLic = nullptr, *OrgName = nullptr, *SiteCount = nullptr, *MonYear = nullptr, *MonLab = nullptr;
    // Ln11 .. Ln20: Form G1 lines 12 to 21 (m11 .. m20).
    QLineEdit *Ln11 = nullptr, *Ln12 = nullptr, *Ln13 = nullptr, *Ln14 = nullptr, *Ln15 = nullptr, *Ln16 = nullptr,
              *Ln17 = nullptr, *Ln18 = nullptr, *Ln19 = nullptr, *Ln20 = nullptr;
    QLabel* Lab20 = nullptr;  // the label of the regulatory fee (line 20)
    QPushButton *GoPart3Btn = nullptr, *GoPart3Btn2 = nullptr, *BackBtn = nullptr, *ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void GoPart3BtnClick();
    void BackBtnClick();
    void ExitBtnClick();
    void CreditEnter();
    void FillFromG1();

private:
    std::unique_ptr<Ui::SchedG2Frm> form_;
    session::Registry& reg_;
};
