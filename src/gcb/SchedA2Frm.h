#pragma once
// The LG100A display, part 2: one site's lines 12 to 29 (allowable expenses, start banks, ending
// inventory, net profit after the site's share of the month's tax). Shown only through the LG100A
// window's display in parts (platform/ui/PartDisplay.h).
//
// Here the person enters line 25 (the site's starting cash banks) and line 26 (the amount reimbursed
// after month end). Entering either box remembers its text and empties it; leaving it reads the amount
// (blank: the remembered text returns; not an amount: told, the remembered text returns and nothing is
// written). Line 25 is then written as the site's start-bank record "87" of the month's last day,
// changed or not; line 26 (never below 0) only by "Save 26", as the record "86" of the next month's
// first day. Either record, when on file, keeps its texts and takes the amount (data/MonthEnd.h).
//
// Without the month's saved Form G1 the net profit cannot be completed: the person is told, line 29's
// label turns red and "Print LG100A" is disabled.
//
// Created once at program start and alive for the run.

#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class SchedA2Frm;
}

class TSchedA2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedA2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedA2Frm() override;

    // True while the part closes for navigation. The others are set False by the start-up.
    bool mDoNextPart = false;
    bool mDoNext = false;
    bool mBeenHere = false;

    // --- controls ---
    QLabel *Month = nullptr, *Year = nullptr, *Site = nullptr, *SiteName = nullptr, *Line29Lab = nullptr,
           *SavedLab = nullptr;
    QLineEdit *LnA = nullptr, *LnB = nullptr, *LnC = nullptr, *LnE = nullptr, *LnF = nullptr, *LnG = nullptr,
              *LnH = nullptr, *LnI = nullptr, *LnJ = nullptr, *LnK = nullptr, *LnL = nullptr, *LnM = nullptr,
              *Ln24 = nullptr, *Ln25A = nullptr, *Ln25B = nullptr, *Ln25 = nullptr, *LnEndInv = nullptr,
              *Ln26 = nullptr;
    QPushButton *LossBtn = nullptr;      // "*"
    QPushButton *LSDetailBtn = nullptr;  // "LS-Detail"
    QPushButton *PrtLSbutton = nullptr;  // "Print-LS"
    QPushButton *Save26Btn = nullptr;    // "Save 26"
    QPushButton *PrintBtn = nullptr;     // "Print LG100A"
    QPushButton *GoPart1Btn = nullptr, *NextSiteBtn = nullptr, *ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void Ln25AEnter();
    void Ln25AExit();
    void Ln25BEnter();
    void Ln25BExit();
    void Save26BtnClick();
    void LossBtnClick();
    void LSDetailBtnClick();
    void PrtLSbuttonClick();
    void PrintBtnClick();
    void GoPart1BtnClick();
    void ExitBtnClick();
    void NextSiteBtnClick();
    void FillFromA();

private:
    void showLine27();

    std::unique_ptr<Ui::SchedA2Frm> form_;
    session::Registry& reg_;
    std::string remembered_;  // the box's text when it was entered
};
