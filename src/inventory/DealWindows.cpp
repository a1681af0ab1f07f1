/*
 * Fills a window's deal lines from a DealView, releases the two deal tables and reads a typed
 * amount. No state is kept here: callers pass in their own widgets, form and tables.
 */
#include "inventory/DealWindows.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"
#include "inventory/DealEntry.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"

namespace inventory {

void showDealLines(const DealLines& lines, const DealView& v) {
    ui::setTextOf(lines.serial, v.record.SERIAL_NUM);
    ui::showIf(lines.duplicate, v.duplicate);
    ui::setTextOf(lines.form, core::upperCase(v.record.MANF_FORM));
    ui::setTextOf(lines.gameName, v.gameName);
    ui::setTextOf(lines.family, v.family);
    ui::setTextOf(lines.site, v.record.SITE);
    ui::setTextOf(lines.distLic, v.record.DIST_LIC);
    ui::setTextOf(lines.invoice, v.record.INVOICE);
    ui::setTextOf(lines.received, v.record.DATE_SITE.toString());
}

void closeDealTables(TdmForm& dm) {
    for (dbf::Table* t : {&dm.GameInfo, &dm.DealInfo}) {
        // A pending edit is dropped first, so that neither the filter change nor the close meets a
        // half-made record.
        data::dropPendingEdit(*t);
        t->setFiltered(false);
        t->close();
    }
}

std::optional<core::Amount> readDealAmount(ui::Form& form, QLineEdit* field) {
    const std::string text = core::trimmed(ui::textOf(field));
    const auto value = core::typedAmount(text, kDealAmountDecimals);
    // A refused text leaves `value` empty, so callers must stop on nullopt; a 0 is a real value.
    if (!value) {
        form.msg(dealAmountRefusal(text), ui::MsgKind::Error);
        ui::backToField(field);
    }
    return value;
}

}  // namespace inventory
