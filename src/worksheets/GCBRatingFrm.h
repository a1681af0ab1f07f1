#pragma once
// The launcher of the star rating worksheet ("  GCB RATING WORKSHEET (LG1012) ..."): the year whose
// July starts the fiscal year. Each opening proposes the year (this year, less one from January to
// May); "&Begin" takes a whole number (two digits mean 2000 and up), refuses 2014 and before with
// "SORRY. ONLY 2015 AND LATER." and "2015" in the box, and otherwise opens the worksheet on the year in
// four digits and closes when the worksheet closes. A box that holds no number, or a year after 2100,
// is told and gets back the last year it held.
//
// Created once at start-up and reused.

#include <functional>
#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace session {
struct Registry;
}
namespace Ui {
class GCBRatingFrm;
}

inline constexpr const char* kStarYearNotANumber =
    "THE YEAR MUST BE A NUMBER UP TO 2100, SUCH AS 2016.\n\rTHE YEAR WAS NOT CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.";

class TGCBRatingFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TGCBRatingFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TGCBRatingFrm() override;

    // The year of the worksheet, four digits (set by "&Begin").
    int mYear = 0;
    // Today, for the proposed year (tests set another day).
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QLineEdit* Year = nullptr;     // four characters
    QWidget* UpDown = nullptr;     // the arrows: a year up or down, 2000 to 2100
    QToolButton* YearUp = nullptr;
    QToolButton* YearDn = nullptr;
    QPushButton* BeginBtn = nullptr;   // "&Begin"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    // false when the box holds no number (told; the last year is put back).
    bool YearExit();
    void UpDownClick(int step);
    void BeginBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::GCBRatingFrm> form_;
    session::Registry& reg_;
    std::string lastYear_;
};
