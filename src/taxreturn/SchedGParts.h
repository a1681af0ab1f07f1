#pragma once
// What the three part windows of the Form G1 share: the header (licence, name, active sites, month
// and year, the months of a longer period) and the caption, filled from the Form G1 window, and the
// amount format of their boxes.

#include <string>

#include "core/Amount.h"

class QLabel;
class QLineEdit;
class TSchedGFrm;

namespace ui {
class Form;
}

namespace taxreturn {

struct G1PartHeader {
    QLabel* OrgLic = nullptr;
    QLabel* OrgName = nullptr;
    QLabel* SiteCount = nullptr;
    QLabel* MonYear = nullptr;
    QLabel* MonLab = nullptr;
};

// The caption, the header and the "For n Months." label of a part.
void fillG1Part(ui::Form& part, const G1PartHeader& header, const TSchedGFrm& g1);

// An amount box's text: "######0.00;(######0.00)".
void showG1Amount(QLineEdit* box, core::Amount value);

}  // namespace taxreturn
