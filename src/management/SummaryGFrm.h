#pragma once
// The six-month Form G1 summary window (" PRINT ACTIVITY REPORT (BASED ON FORM-G1)", MANAGEMENT >
// "Print: TAX RETURN-G1  (6 MONTHS in Columns)"): the first of six months and "Begin", which prints
// "Gambling Monthly Summary" (management/SummaryGPrint.h) from the six months' saved Form G1 records.
// A first month without its saved Form G1 is told and nothing is printed; a later month without one
// prints zeros.
//
// Created for each opening by the menu command.

#include <memory>

#include "management/SixMonthForm.h"

namespace Ui {
class SummaryGFrm;
}

class TSummaryGFrm : public management::SixMonthForm {
    Q_OBJECT
public:
    explicit TSummaryGFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSummaryGFrm() override;

    void BeginBtnClick() override;

private:
    std::unique_ptr<Ui::SummaryGFrm> form_;
};
