/*
 * Copies what the Form G1 window holds at the moment of the call into a part's labels; nothing is
 * kept or refreshed later.
 */
#include "taxreturn/SchedGParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/NumFormat.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "taxreturn/SchedGFrm.h"

namespace taxreturn {

void fillG1Part(ui::Form& part, const G1PartHeader& h, const TSchedGFrm& g1) {
    part.setCaption(g1.partCaption());
    h.OrgLic->setText(QString::fromStdString(g1.mOrgLicence));
    h.OrgName->setText(QString::fromStdString(g1.mOrgName));
    h.SiteCount->setText(QString::number(g1.mSiteCount));
    // A month outside 1 to 12, such as the 0 before a computation, shows as January, so the index
    // stays within the box.
    const int month = g1.mMonth >= 1 && g1.mMonth <= 12 ? g1.mMonth : 1;
    h.MonYear->setText(g1.MonthBox->itemText(month - 1) + "/" + QString::number(g1.mYear));
    h.MonLab->setText(QString::fromStdString("For " + std::to_string(g1.mForMonths) + " Months."));
    ui::showIf(h.MonLab, g1.mForMonths > 1);
}

void showG1Amount(QLineEdit* box, core::Amount value) { ui::setTextOf(box, core::formatNumber(value, core::kMoneyPattern)); }

}  // namespace taxreturn
