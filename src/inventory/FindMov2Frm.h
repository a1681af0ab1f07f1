#pragma once
// "  MOVED OR RETUERNED DEALS": browses the DEALINFO records the search window (TFindMovedFrm)
// selected, one at a time, telling a regular deal, a move record and a returned deal apart; a
// double-click on the serial opens the deal in the deal editor (DealDrillDown) - for a move record
// the deal that was moved - and the browser closes after the editor.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class FindMov2Frm;
}

class TFindMov2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TFindMov2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TFindMov2Frm() override;

    // DealDrillDown: the browser has the deal editor open, on the serial shown.
    bool mFromMov2 = false;
    std::string mForSerial;

    QLabel* DCost = nullptr;        // "Found " + count (+ " @ $" + cost)
    QLabel* GameTypeLab = nullptr;  // the record's kind
    QLineEdit* SerialNum = nullptr;
    QLineEdit* MfgForm = nullptr;
    QLineEdit* RecdDate = nullptr;
    QLabel* RecordLab = nullptr;
    QLineEdit* RecordDate = nullptr;
    QLabel* MovRtnLab = nullptr;
    QLineEdit* RtnDate = nullptr;
    QLabel* FromLab = nullptr;
    QLineEdit* FromSite = nullptr;
    QLabel* ToLab = nullptr;
    QLineEdit* ToSite = nullptr;
    QLabel* CostLab = nullptr;
    QLineEdit* RCost = nullptr;
    QWidget* DBNavDeals = nullptr;  // prior and next over the records found
    QPushButton* PriorBtn = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void DisplayDeal();
    // The navigator moved one record forward (`forward`) or back.
    void DBNavDealsClick(bool forward);
    void SerialNumDblClick();
    void CancelBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::FindMov2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
