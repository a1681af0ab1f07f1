#pragma once
// The star rating worksheet ("  GCB: STAR RATING WORKSHEET"): the twelve months of the launcher's
// fiscal year, July to June, in the columns M (month), A gross profit, C its year to date, D taxes
// and fees, E charitable, B other lawful purposes, F their sum, G its year to date and H the
// percentage G / C (worksheets/StarRating.h).
//
// Activation shows the saved months as they were saved (nothing is worked again) with their save
// marks on. Typing goes into A, D, E and B; entering one of them sets its month's save mark. Leaving
// one reads it as an amount (a text that is not one is told and the cell gets its text back), makes
// F of the month D + E + B and works C, G and H of every month again. A double-click on a month box
// (the boxes take no typing) fills the month from its saved Form G1 record and LG100C items, marks it,
// works the year again and tells the two LG100C checks. Save writes the marked months. Closing (Exit,
// Esc, the close box) with an amount typed or fetched and not saved asks whether to save it first.
//
// The cells are the arrays M, A, C, D, E, B, F, G, H: index n - 1 is the control of month n.
//
// Created once at start-up and reused; everything is rebuilt at each activation.

#include <array>
#include <memory>
#include <string>

#include "core/Date.h"
#include "platform/ui/Form.h"
#include "worksheets/StarRating.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class GCBrate2Frm;
}

class TGCBrate2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TGCBrate2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TGCBrate2Frm() override;

    using Cells = std::array<QLineEdit*, worksheets::kStarMonths>;
    // --- controls ---
    Cells M, A, C, D, E, B, F, G, H;
    QLabel* RateLab = nullptr;
    QLabel* GCBpercent = nullptr;
    QLabel* LPEtotal = nullptr;
    QPushButton* PrintBtn = nullptr;   // "&Print This"
    QPushButton* SaveBtn = nullptr;    // "&Save" / "Saved"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // --- the worksheet's state ---
    int year() const { return year_; }
    core::Date monthEnd(int n) const { return monthEnds_[n - 1]; }
    bool saveMark(int n) const { return marks_[n - 1]; }
    // The months as the worksheet holds them (what the cells show, H to four decimals).
    const std::array<worksheets::StarRatingLine, worksheets::kStarMonths>& lines() const { return lines_; }

    // --- handlers (n is the month, 1 to 12) ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void CellEnter(QLineEdit* cell, int n);
    // Leaving an A, D, E or B cell of month n: false when its text was not an amount (told, put back).
    bool AExit(int n);
    bool DExit(int n);
    bool EExit(int n);
    bool BExit(int n);
    void MDblClick(int n);
    void SaveBtnClick();
    void CancelBtnClick();
    // The printed worksheet of the cells as they stand; a cancelled dialog prints nothing.
    void PrintBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cellExit(QLineEdit* cell, int n);
    void recompute();
    void showLine(int n);
    void setMonthColour(int n, bool buttonFace);

    std::unique_ptr<Ui::GCBrate2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    int year_ = 0;
    std::array<core::Date, worksheets::kStarMonths> monthEnds_{};
    std::array<bool, worksheets::kStarMonths> marks_{};
    std::array<worksheets::StarRatingLine, worksheets::kStarMonths> lines_{};
};
