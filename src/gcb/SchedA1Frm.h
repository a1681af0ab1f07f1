#pragma once
// The LG100A display, part 1: one site's lines 1 to 11 (gross receipts, prizes and net receipts of each
// game family, interest and other income, totals) with the deal counts, the site's types of operation
// and lease. Shown only through the LG100A window's display in parts (platform/ui/PartDisplay.h): it
// fills itself from TSchedAFrm whenever it becomes active; "&Go to Part 2" shows part 2 from here,
// "E&xit" (or the close box) ends the display, "Next Site" ends it and moves an all-sites display on.
// The amount boxes are read only; the bingo lines point to the financial records.
//
// Created once at program start and alive for the run.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gcb {
// The site's types of operation as part 1 shows them (booth, bar operation, dispensing machines).
std::string operationTypes(bool booth, bool barOp, bool machine);
}  // namespace gcb

namespace session {
struct Registry;
}
namespace Ui {
class SchedA1Frm;
}

class TSchedA1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedA1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedA1Frm() override;

    // True while the part closes or waits behind part 2 for navigation. The others are set False by
    // the start-up.
    bool mDoNextPart = false;
    bool mDoNext = false;
    bool mBeenHere = false;

    // --- controls ---
    QLabel *Month = nullptr, *Year = nullptr, *Site = nullptr, *SiteName = nullptr, *OpTypesLab = nullptr,
           *LeasedLab = nullptr, *NoteLab = nullptr, *ExemptLab = nullptr;
    QLineEdit *Ln08A = nullptr, *Ln08B = nullptr, *Ln08C = nullptr, *Ln09A = nullptr, *Ln09B = nullptr,
              *Ln09C = nullptr, *Ln01A = nullptr, *Ln01B = nullptr, *Ln01C = nullptr, *Ln06A = nullptr,
              *Ln06B = nullptr, *Ln06C = nullptr, *Ln03A = nullptr, *Ln03B = nullptr, *Ln03C = nullptr,
              *Ln04A = nullptr, *Ln04B = nullptr, *Ln04C = nullptr, *Ln02A = nullptr, *Ln02B = nullptr,
              *Ln02C = nullptr, *Ln07A = nullptr, *Ln07B = nullptr, *Ln07C = nullptr, *LnSBA = nullptr,
              *LnSBB = nullptr, *LnSBC = nullptr, *Ln05A = nullptr, *Ln05C = nullptr, *Ln10A = nullptr,
              *Ln10B = nullptr, *Ln10C = nullptr;
    // Deal counts beside the lines, shown when not 0 (raffles when 1 or more).
    QLabel *Pulls = nullptr, *Pads = nullptr, *WTPads = nullptr, *Raffs = nullptr, *Tips = nullptr,
           *Sports = nullptr;
    QPushButton *GoPart2Btn = nullptr, *GoPart2Btn2 = nullptr, *NextSiteBtn = nullptr, *ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void GoPart2BtnClick();
    void ExitBtnClick();
    void NextSiteBtnClick();
    void BingoEnter();
    // The part's fields from the LG100A window.
    void FillFromA();

private:
    std::unique_ptr<Ui::SchedA1Frm> form_;
    session::Registry& reg_;
};
