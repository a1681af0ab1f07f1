#pragma once
// " CALCULATE THE BINGO GOODS USED": for one bingo site and one month, the bingo paper used, from the
// inventory at the start of the month, the paper bought, the use already recorded and the ending
// inventory counted on the State's LG903; "&Record This" writes the goods-used record "22" and the
// site's month-end inventory "89" (BingoGoodsCalc.h). Created at program start; "Inventory / &GOODS
// USED" opens it.
//
// The bingo sites are those marked for bingo other than the organization record "000" (which never
// holds bingo paper of its own: its invoices and "22" records are shared among the others). The arrows
// step between them and stop at the first and the last; a typed site must be one of them. With none,
// the window says so, computes nothing and "&Record This" stays disabled.

#include <memory>
#include <string>
#include <vector>

#include "activity/BingoGoodsCalc.h"
#include "data/BingoInventory.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class BingGoodsFrm;
}

class TBingGoodsFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TBingGoodsFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TBingGoodsFrm() override;

    // --- controls ---
    QLineEdit* Site = nullptr;
    QLabel* SiteName = nullptr;
    QToolButton* UpBtn = nullptr;
    QToolButton* DownBtn = nullptr;
    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;
    QPushButton* BeginBtn = nullptr;  // "&Get Inventory"
    QLineEdit* BegInv = nullptr;
    QLineEdit* Added = nullptr;
    QLineEdit* Used = nullptr;
    QLineEdit* Avail = nullptr;
    QLabel* EndLab = nullptr;   // "From LG903"
    QLineEdit* EndInv = nullptr;
    QLabel* EndNote = nullptr;  // "Ending Inventory (rounded)"
    QLabel* MeansLab = nullptr; // "means"
    QLineEdit* Goods = nullptr;
    QLabel* SavedLab = nullptr;
    QLabel* NoneLab = nullptr;  // "No additional 'goods used' recorded."
    QPushButton* SaveBtn = nullptr;  // "&Record This"
    QPushButton* ExitBtn = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void FormClose() override;
    void DisplaySite();  // the current bingo site shown, the amounts cleared
    void UpBtnClick();
    void DownBtnClick();
    void SiteEnter();
    void SiteExit();
    void BeginBtnClick();
    void EndInvEnter();
    void EndInvExit();
    void GoodsExit();
    void SaveBtnClick();
    void ExitBtnClick();

    // What the window holds (for the tests).
    const activity::BingoGoods& goods() const { return goods_; }
    core::Amount ending() const { return ending_; }
    core::Amount goodsUsed() const { return goodsUsed_; }

private:
    activity::BingoGoodsInput input() const;
    void showAmount(QLineEdit* field, core::Amount a);
    bool readAmount(QLineEdit* field, core::Amount& held);

    std::unique_ptr<Ui::BingGoodsFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::vector<data::BingoSite> sites_;  // the bingo sites other than "000", in site order
    std::size_t current_ = 0;
    std::size_t remembered_ = 0;    // the site when Site was entered
    activity::BingoGoods goods_;
    core::Amount ending_, goodsUsed_;
};
