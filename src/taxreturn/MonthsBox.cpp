#include "taxreturn/MonthsBox.h"

#include <QLineEdit>
#include <QToolButton>

#include "core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "taxreturn/SchedB2Deals.h"

namespace taxreturn {

void connectMonthsArrows(ui::Form& form, QLineEdit* months, QToolButton* up, QToolButton* down, std::string& kept) {
    const auto step = [months, &kept](int by) {
        const int m = readMonths(ui::textOf(months)).value_or(1) + by;
        ui::setTextOf(months, std::to_string(m < 1 ? 1 : m > 12 ? 12 : m));
        kept = ui::textOf(months);
    };
    QObject::connect(up, &QToolButton::clicked, &form, [step] { step(1); });
    QObject::connect(down, &QToolButton::clicked, &form, [step] { step(-1); });
}

bool leaveMonthsBox(ui::Form& form, QLineEdit* months, std::string& kept) {
    if (readMonths(ui::textOf(months))) {
        kept = core::trimmed(ui::textOf(months));
        ui::setTextOf(months, kept);
        return true;
    }
    form.msg(kMonthsRange);
    ui::setTextOf(months, kept);
    months->setFocus();
    return false;
}

}  // namespace taxreturn
