#pragma once
// The six-month funds summary window (" PRINT FUNDS REPORT (BASED ON LG100F)", MANAGEMENT > "Print: LG100 F
// (6 MONTHS in Columns)"): the first of six months and "&Begin", which computes the six months with the
// LG100F calculator from what was saved and prints "Gambling Funds Reconciliation Summary"
// (management/SummaryFPrint.h). The first month needs its saved Form G1 and its saved LG100F row (each
// told, nothing printed); a later month without its Form G1 is told by the calculator before the print
// begins and prints zeros, one without its row prints zeros on the lines a person types.
//
// Created for each opening by the menu command.

#include <memory>

#include "management/SixMonthForm.h"

namespace Ui {
class SummaryFFrm;
}

class TSummaryFFrm : public management::SixMonthForm {
    Q_OBJECT
public:
    explicit TSummaryFFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSummaryFFrm() override;

    void BeginBtnClick() override;
    void FormClose() override;

private:
    std::unique_ptr<Ui::SummaryFFrm> form_;
};
