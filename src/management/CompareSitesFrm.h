#pragma once
// The site comparison window ("PRINT SITEs COMPARISON REPORT", MANAGEMENT > "SITE  COMPARISONS  Report
// (Month with All Sites)"): a month and "Begin", which prints the organization's Total column from
// the month's saved Form G1 beside every active site's column, five sites a page
// (management/CompareSitesPrint.h). A month without its saved Form G1 is told and nothing is printed.
//
// Created for each opening by the menu command.

#include <memory>

#include "management/SixMonthForm.h"

namespace Ui {
class CompareSitesFrm;
}

class TCompareSitesFrm : public management::SixMonthForm {
    Q_OBJECT
public:
    explicit TCompareSitesFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TCompareSitesFrm() override;

    QLabel* Label3 = nullptr;

    void FormActivate() override;
    void BeginBtnClick() override;
    // Puts the month before `today` in the boxes: the month a comparison is most often printed for.
    void proposeMonth(core::Date today);

private:
    std::unique_ptr<Ui::CompareSitesFrm> form_;
};
