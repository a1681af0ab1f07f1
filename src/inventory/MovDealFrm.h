#pragma once
// " MOVE DEALS": moves one deal to another site (or back to the organization's inventory "000") on a
// date, leaving a move record at the site it left (inventory/DealMoves.h). Opened from the main menu
// without a deal, or by deal closing with the deal and the closing site handed over
// (session/ClosingMoveHandOff.h).
//
// "&Get Deal" finds the deal by serial; the arrow beside "(Not Unique)" reaches the other deals of
// the serial. Both ways refuse the same records: a move record, a returned deal, a closed deal and a
// record of an unknown code are never held for a move. Touching the serial releases the deal held.
// "Yes/Now" checks the date and destination and writes the move, both records or neither.

#include <memory>
#include <optional>
#include <string>

#include "core/Date.h"
#include "inventory/DealMoves.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class MovDealFrm;
}

class TMovDealFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TMovDealFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TMovDealFrm() override;

    QLineEdit* SerialNum = nullptr;  // 8, capitals
    QPushButton* GetDealBtn = nullptr;
    QLabel* NotLab = nullptr;        // "(Not Unique)"
    QPushButton* DownBtn = nullptr;
    QLabel* NowLab = nullptr;
    QLineEdit* NowSite = nullptr;    // the deal's present site
    QLabel* RecLab = nullptr;
    QLineEdit* RecDate = nullptr;    // the day it was received there
    QLineEdit* GameName = nullptr;
    QLineEdit* Site = nullptr;       // "Move To Site"
    QPushButton* ChkSiteBtn = nullptr;
    QLineEdit* ManDate = nullptr;    // the move date typed: month/day/two-digit year
    QDateEdit* MovDate = nullptr;    // the move date from the calendar
    QCheckBox* UseCalendar = nullptr;
    QPushButton* DoMoveBtn = nullptr;  // "Yes/Now"
    QPushButton* ExitBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SerialNumEnter();
    void GetDealBtnClick();
    void DownBtnClick();
    void SiteExit();
    void ChkSiteBtnClick();
    void UseCalendarClick();
    void MovDateExit();
    void ManDateExit();
    // The date step keys in the typed date: "+" or "=" a day later, "-" a day earlier (the typed date
    // shows the new day), Enter to the next field; the key is swallowed. False for any other key.
    bool ManDateKeyPress(int key);
    void MovDateCloseUp();
    void DoMoveBtnClick();
    void ExitBtnClick();

    // Whether a deal is held for the move.
    bool dealHeld() const { return held_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the current DEALINFO record and holds it when it may be moved; else tells why.
    void takeCurrent(bool closesWhenClosed);
    void showDuplicate();
    void release();
    void dateWarnings(bool typed);
    std::optional<core::Date> moveDate();

    std::unique_ptr<Ui::MovDealFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::optional<inventory::HeldDeal> held_;
    std::optional<std::int64_t> playsPerDeal_;  // of the held deal's game, when on file
};
