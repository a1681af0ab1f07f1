#pragma once
// The LG100 activity summary window ("PRINT THE YTD SUMMARY (LG100) ...", MANAGEMENT > "Print: LG100
// SUMMARY    (Month && GCB Fiscal YTD)"): a month and its year; "&Begin" gathers the month and the
// Gambling Control Board's fiscal year to date (management/Lg100Summary.h) and prints the one page
// (management/Lg100SummaryPrint.h).
//
// Each opening proposes this month up to the 20th, else the month before. The label "From July 2015
// to" follows every change of the month or the year, however it is made. A year box that holds no
// number is told at "&Begin" and nothing runs; a month before July 2015 is refused. A run keeps the
// month, year and fiscal-year start it began with in its run record (mRun), which the page prints.
// Created at start-up; lives for the run of the program.

#include <functional>
#include <memory>
#include <string>

#include "core/Date.h"
#include "management/Lg100Summary.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TdmForm;

namespace Ui {
class LG100AGFrm;
}
namespace session {
struct Registry;
}

class TLG100AGFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TLG100AGFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TLG100AGFrm() override;

    // The year to date of the last run is not available: a month of it has no combined-tax
    // carry-over record.
    bool mNoYTD = false;
    // The fiscal-year start the boxes show.
    int mFiscalYearStart = management::kLg100FirstYear;
    // The last run's figures, as printed.
    management::Lg100SummaryRun mRun;
    // Today, for the proposed month (tests set another day).
    std::function<core::Date()> clock = [] { return core::Date::today(); };

    // --- controls ---
    QLabel* LabFrom = nullptr;
    QComboBox* MonthBox = nullptr;
    QLineEdit* YearBox = nullptr;  // digits only
    QWidget* UpDown2 = nullptr;    // the arrows: a year up or down, 2015 to 2024
    QToolButton* YearUp = nullptr;
    QToolButton* YearDn = nullptr;
    QPushButton* BeginBtn = nullptr;   // "&Begin"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // --- handlers ---
    void FormActivate() override;
    // The fiscal-year rule: the label and the fiscal-year start from the month and the year (a year
    // box without a number leaves them).
    void MonthBoxCloseUp();
    void UpDown2Click(int step);
    void BeginBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::LG100AGFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
