#pragma once
// The game statistics display (" AVERAGE RESULTS OF DEALS CLOSED"): shows the result fields of
// TViewGameFrm's last ReportGame with its mFORM and mNAME; it holds nothing of its own and is filled
// afresh at each activation (masterdata::gameStatsDisplay). A percentage whose ideal value is 0 is
// left blank.

#include <memory>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class RptDisplayFrm;
}

class TRptDisplayFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TRptDisplayFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRptDisplayFrm() override;

    QLineEdit *Count = nullptr, *MfgForm = nullptr, *Name = nullptr;
    QLineEdit *DaysOpen = nullptr, *OpenMin = nullptr, *OpenMax = nullptr, *FromDate = nullptr, *ToDate = nullptr;
    QLineEdit *LastDeal = nullptr, *GameCost = nullptr;
    QLineEdit *UnsoldMin = nullptr, *UnsoldMax = nullptr, *PrizesMin = nullptr, *PrizesMax = nullptr;
    QLineEdit *ProfitMin = nullptr, *ProfitMax = nullptr;
    QLineEdit *Unsold = nullptr, *Prizes = nullptr, *Profit = nullptr;  // hidden averages
    QLineEdit *PerUnsold = nullptr, *PerPrizes = nullptr, *PerProfit = nullptr;
    QLineEdit *StdPlays = nullptr, *PerPlay = nullptr, *StdPrizes = nullptr, *LastSale = nullptr, *StdProfit = nullptr;
    QLineEdit *GrossAvg = nullptr, *PrizesAvg = nullptr, *PerGross = nullptr, *ProfitAvg = nullptr;
    QLineEdit *ProfitAct = nullptr, *LongShort = nullptr;
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override {}
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::RptDisplayFrm> form_;
    session::Registry& reg_;
};
