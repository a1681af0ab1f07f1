#pragma once
// The launcher of the cash shortage worksheet (" CASH SHORTAGE WORKSHEET-CS"): the year and the site.
// "&Begin" builds the start month's dates and opens the worksheet of the site (TWorkCash2Frm), made
// for that one use; site "000" is refused. The launcher itself is made by its menu command for one use.
//
// The year box is a spin box from 2000 to 2100 (its arrows are the up-down control), so it always
// holds a year; each change of it sets the start month: July from 2004 on, August before.
//
// Activation proposes the year (cashShortageDefaultYear of `clock`), puts "000" into Site and, when
// exactly one site is active, that site. Returning from the picker or the worksheet runs nothing again.

#include <functional>
#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class WorkCashFrm;
}

inline constexpr const char* kMustIndicateSite = "YOU MUST INDICATE A SITE! SELECT ONE.\n\r\rCLICK 'OK' TO CONTINUE.";

class TWorkCashFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TWorkCashFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TWorkCashFrm() override;

    // --- set by "&Begin" ---
    core::Date mThisMon1st, mPrevMonEnd, mNextMon1st, mThisMonEnd;
    bool mDoSite = false;
    // --- the launcher's state ---
    int mStartMonth = 7;   // 7 July, 8 August
    int mSiteCount = 0;    // active sites, the organization record not counted
    // Today, for the proposed year (tests set another day).
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QSpinBox* YearBox = nullptr;   // with its arrows (UpDown1), 2000 to 2100
    QLineEdit* TheMonth = nullptr; // "July" or "August", read-only
    QLineEdit* Site = nullptr;     // three characters
    QPushButton* SiteBtn = nullptr;   // "?"
    QPushButton* BeginBtn = nullptr;  // "&Begin"
    QPushButton* CancelBtn = nullptr; // "E&xit"

    // The site of the worksheet: the Site text.
    std::string site() const;
    int year() const;

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void YearBoxChange();
    void SiteExit();
    void SiteBtnClick();
    void BeginBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::WorkCashFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
