#pragma once
// The Form G1 display, part 1: lines 1 to 11 (gross receipts, prizes and net receipts of each kind of
// gambling) with the counts of the deals closed. Shown only through the Form G1 window's display in
// parts (platform/ui/PartDisplay.h): it fills itself from TSchedGFrm whenever it becomes active, "Go to
// Part 2" shows part 2 from here, "E&xit" (or the close box) ends the display. The amount boxes are read
// only; the bingo lines point to the financial records.
//
// Created once at program start and alive for the run.

#include <memory>
#include <vector>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class SchedG1Frm;
}

class TSchedG1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedG1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedG1Frm() override;

    // True while the part closes or waits behind part 2 for navigation. The others are set False by
    // the start-up.
    bool mDoNext = false;
    bool mDoNextPart = false;
    bool mBeenHere = false;

    // --- controls ---
    QLabel *OrgLic = nullptr, *OrgName = nullptr, *SiteCount = nullptr, *MonYear = nullptr, *MonLab = nullptr,
           *GameCount = nullptr;
    QLineEdit *Ln01A = nullptr, *Ln01B = nullptr, *Ln01C = nullptr, *Ln02A = nullptr, *Ln02B = nullptr,
              *Ln02C = nullptr, *Ln03A = nullptr, *Ln03B = nullptr, *Ln03C = nullptr, *Ln04A = nullptr,
              *Ln04B = nullptr, *Ln04C = nullptr, *Ln05A = nullptr, *Ln05C = nullptr, *Ln06A = nullptr,
              *Ln06B = nullptr, *Ln06C = nullptr, *Ln07A = nullptr, *Ln07B = nullptr, *Ln07C = nullptr,
              *Ln08A = nullptr, *Ln08B = nullptr, *Ln08C = nullptr, *Ln09A = nullptr, *Ln09B = nullptr,
              *Ln09C = nullptr, *LnSBA = nullptr, *LnSBB = nullptr, *LnSBC = nullptr, *Ln10A = nullptr,
              *Ln10B = nullptr, *Ln10C = nullptr;
    // Deal counts beside the lines (shown when not 0) and the exempt raffle mark.
    QLabel *SBs = nullptr, *Tips = nullptr, *Sports = nullptr, *Pulls = nullptr, *Pads = nullptr, *PadsWT = nullptr,
           *PadsLab = nullptr, *ExemptLab = nullptr;
    QPushButton *GoPart2Btn = nullptr, *GoPart2Btn2 = nullptr, *GoPart2Btn3 = nullptr, *ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void GoPart2BtnClick();
    void ExitBtnClick();
    void BingoEnter();
    // The part's fields from the Form G1 window.
    void FillFromG1();

private:
    std::unique_ptr<Ui::SchedG1Frm> form_;
    session::Registry& reg_;
};
