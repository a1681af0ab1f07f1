/*
 * Keeps a month-count box within 1 to 12, whether stepped or typed. Both functions update the
 * caller's string, which holds the last accepted text and is what a rejected entry falls back to.
 */
#include "taxreturn/MonthsBox.h"

#include <QLineEdit>
#include <QToolButton>

#include "core/Text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "taxreturn/SchedB2Deals.h"

namespace taxreturn {

void connectMonthsArrows(ui::Form& form, QLineEdit* months, QToolButton* up, QToolButton* down, std::string& kept) {
    // Captured by reference, so kept must outlive the arrows' connection.
    ui::onArrowClick(up, down, &form, [months, &kept](int by) {
        ui::stepWholeNumber(months, by, {1, 12, readMonths, [](int by) { return 1 + by; }});
        kept = ui::textOf(months);
    });
}

bool leaveMonthsBox(ui::Form& form, QLineEdit* months, std::string& kept) {
    if (readMonths(ui::textOf(months))) {
        kept = core::trimmed(ui::textOf(months));
        ui::setTextOf(months, kept);
        return true;
    }
    form.msg(kMonthsRange);
    ui::setTextOf(months, kept);
    ui::backToField(months);
    return false;
}

}  // namespace taxreturn
