#pragma once
// The on-screen bingo summary of one month (" BINGO SUMMARY REPORT  (LG911)"): two occasions at a
// time ("Show 1st Occasion", "Show Next Occasion"), the month's totals, the e-bingo prize payout due
// (the records of the next month's first two days) and the bingo paper inventory. It reads what the
// launcher chose (TBingSumFrm) and is made for one showing.

#include <memory>
#include <vector>

#include "activity/BingoOccasionWalker.h"
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TBingSumFrm;

namespace session {
struct Registry;
}
namespace Ui {
class BingSum2Frm;
}

class TBingSum2Frm : public ui::Form {
    Q_OBJECT
public:
    TBingSum2Frm(session::Registry& reg, TBingSumFrm& launcher, QWidget* parent = nullptr);
    ~TBingSum2Frm() override;

    // --- controls ---
    QLabel *EbingoLab = nullptr, *AllLab = nullptr, *Site = nullptr, *SiteName = nullptr, *MonthLab = nullptr;
    QLabel *BankorLink1 = nullptr, *BankorLink2 = nullptr, *CashorPro1 = nullptr, *CashorPro2 = nullptr;
    QLabel *Label18 = nullptr, *Label25 = nullptr, *Label19 = nullptr, *Label9 = nullptr;
    QLabel *PrizeLab = nullptr, *OwedUs = nullptr, *WeOwe = nullptr;
    QLabel *Date1 = nullptr, *DTA1 = nullptr, *Gross1 = nullptr, *Prizes1 = nullptr, *Net1 = nullptr, *Dep1 = nullptr,
           *LS1 = nullptr, *Chk1 = nullptr, *ByChk1 = nullptr, *Merch1 = nullptr;
    QLabel *Date2 = nullptr, *DTA2 = nullptr, *Gross2 = nullptr, *Prizes2 = nullptr, *Net2 = nullptr, *Dep2 = nullptr,
           *LS2 = nullptr, *Chk2 = nullptr, *ByChk2 = nullptr, *Merch2 = nullptr;
    QLabel *GrossTot = nullptr, *PrizesTot = nullptr, *NetTot = nullptr, *DepTot = nullptr, *LSTot = nullptr;
    QLabel *TotLinked = nullptr, *LinkedLab = nullptr;
    QLabel *BegInv = nullptr, *PurchAdd = nullptr, *GoodsUsed = nullptr, *EndInv = nullptr;
    QPushButton *Show1stBtn = nullptr, *ShowNextBtn = nullptr, *CancelBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void Show1stBtnClick();
    void ShowNextBtnClick();
    void CancelBtnClick();

private:
    struct Row {
        QLabel *date, *dta, *gross, *prizes, *net, *dep, *ls, *chk, *merch;
    };
    void showRow(const Row& row, const activity::BingoOccasion* o);

    std::unique_ptr<Ui::BingSum2Frm> form_;
    session::Registry& reg_;
    TBingSumFrm& launcher_;
    std::vector<activity::BingoOccasion> occasions_;
    std::size_t first_ = 0;  // the occasion in row 1
    bool multiSite_ = false;
};
