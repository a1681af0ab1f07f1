#pragma once
// The Form G1 display, part 3: lines 21 to 25 (tax due, lawful purpose expenditures, allowable
// expenses, start banks) with the net profit, the unsold tickets and the month-end inventory. Here the
// person corrects the start banks 25a and 25b (line 25 follows), saves the month ("&Save Form G1",
// offered for a single month), writes the G1/B2 audit file of a longer period ("Write Audit File",
// taxreturn/G1AuditFile.h), sees the loss report ("*"), and prints.
//
// Start banks: entering 25a or 25b remembers its text and empties the box; leaving it reads the amount
// (blank: the remembered text returns; not an amount: told, the remembered text returns and nothing
// changes) into TSchedGFrm's m87 or m24B, which the save stores.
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
class SchedG3Frm;
}

class TSchedG3Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedG3Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedG3Frm() override;

    // True while the part closes for navigation. The others are set False by the start-up.
    bool mDoNext = false;
    bool mDoNextPart = false;
    bool mBeenHere = false;

    // --- controls ---
    QLabel *OrgLic = nullptr, *OrgName = nullptr, *SiteCount = nullptr, *MonYear = nullptr, *MonLab = nullptr;
    QLineEdit *Ln21 = nullptr, *Ln22 = nullptr, *Ln23 = nullptr, *Ln24 = nullptr, *Ln25A = nullptr, *Ln25B = nullptr,
              *Ln25 = nullptr, *Ln26 = nullptr, *LnUnsold = nullptr, *LnEndInv = nullptr;
    QLabel *OkSaved = nullptr, *FileComplete = nullptr;
    QPushButton *LossBtn = nullptr;       // "*"
    QPushButton *SaveBtn = nullptr;       // "&Save Form G1"
    QPushButton *WriteCSVBtn = nullptr;   // "Write Audit File"
    QPushButton *PrintBtn = nullptr;      // "&Print Tax Return"
    QPushButton *GoPart1Btn = nullptr, *GoPart1Btn2 = nullptr, *ExitBtn = nullptr, *ExitBtn2 = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void Ln25AEnter();
    void Ln25AExit();
    void Ln25BEnter();
    void Ln25BExit();
    void LossBtnClick();
    void SaveBtnClick();
    void WriteCSVBtnClick();
    void PrintBtnClick();
    void GoPart1BtnClick();
    void ExitBtnClick();
    void FillFromG1();

private:
    // Reads a start-bank box the person left into `value` (a refused text changes nothing).
    void startBankExit(QLineEdit* box, core::Amount& value);
    void showLine25();

    std::unique_ptr<Ui::SchedG3Frm> form_;
    session::Registry& reg_;
    std::string remembered_;  // the start-bank box's text when it was entered
};
