#pragma once
// Form G1 of one month worked on its window as a person works it before "Save": the month and year
// chosen, one month long, its dates made, the return worked, and `sites` active sites counted.

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "taxreturn/SchedGFrm.h"

namespace test {

inline void workFormG1Month(TSchedGFrm& g, int year, int month, int sites = 2) {
    g.MonthBox->setCurrentIndex(month - 1);
    g.YearBox->setValue(year);
    g.Months->setText("1");
    g.MakeDates();
    g.DoTaxReturn();
    g.mSiteCount = sites;
}

}  // namespace test
