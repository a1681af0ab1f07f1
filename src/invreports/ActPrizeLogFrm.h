#pragma once
// "MERCHANDISE PRIZES: MONTH-END LOG": one purchase of merchandise prizes (description, purchase date,
// total cost, count, game type, site) printed as the one-page substitute LG830 "Month-End Merchandise
// Log", on which the site keeps by hand how many prizes were awarded and what the rest is worth at
// each month end. With no cost, no count and no game type the page is printed blank. Nothing is
// stored. A cost or count that is not a number is told and the field keeps what it had.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace Ui {
class ActPrizeLogFrm;
}

class TActPrizeLogFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TActPrizeLogFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActPrizeLogFrm() override;

    QLineEdit* PrizeDescrip = nullptr;
    QDateEdit* PurchDate = nullptr;
    QLineEdit* PurchPrice = nullptr;  // "Total Cost"
    QLineEdit* PrizeCnt = nullptr;    // "Count"
    QLineEdit* PrizeValue = nullptr;  // "Value/Prize", read-only
    QGroupBox* GameTypeBox = nullptr; // "Paddle Tickets", "Tipboards", "Raffles", "Bingo", "Pulltabs"
    QLabel* SiteLab = nullptr;        // "Use at Site"
    QLineEdit* Site = nullptr;
    QPushButton* SiteQBtn = nullptr;  // "??"
    QLabel* SiteName = nullptr;
    QPushButton* PrintBtn = nullptr;  // "Print Form"
    QPushButton* CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void PrizeDescripChange();
    void PurchPriceEnter();
    void PurchPriceExit();
    void PrizeCntEnter();
    void PrizeCntExit();
    void GameTypeBoxClick();
    void SiteExit();
    void SiteQBtnClick();
    void PrintBtnClick();
    void CancelBtnClick();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintDashLine(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f);
    void PrintPageEnd(app::ReportPageFrame& f);

    int gameTypeItem() const;  // -1 when none is chosen
    void chooseGameType(int item);
    core::Amount prizeValue() const { return value_; }

private:
    void computeValue();
    bool blankForm() const;

    std::unique_ptr<Ui::ActPrizeLogFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool described_ = false;
    bool filling_ = false;
    core::Amount cost_, value_;
    std::int64_t count_ = 0;
    std::string entered_;
    // The printed heading.
    std::string orgName_, orgLic_, siteName_;
};
