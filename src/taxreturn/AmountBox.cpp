/*
 * Runs the two halves of retyping an amount: the caller holds the kept text between them, so
 * leaving a box relies on the same string that entering it filled.
 */
#include "taxreturn/AmountBox.h"

#include <QLineEdit>

#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "taxreturn/ExemptRaffle.h"

namespace taxreturn {

void enterAmountBox(QLineEdit* box, std::string& kept) {
    kept = ui::textOf(box);
    box->clear();
}

TypedAmount leaveAmountBox(ui::Form& form, QLineEdit* box, const std::string& kept) {
    bool blank = false;
    const std::string typed = ui::textOf(box);
    const std::optional<core::Amount> read = typedAmount(typed, blank);
    if (blank) {
        ui::setTextOf(box, kept);
        return {TypedAmount::Blank, {}};
    }
    if (!read) {
        // Shown while the box still holds the refused text.
        form.msg(notAnAmountMessage(typed));
        ui::setTextOf(box, kept);
        return {TypedAmount::Refused, {}};
    }
    return {TypedAmount::Read, *read};
}

}  // namespace taxreturn
