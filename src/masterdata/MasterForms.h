#pragma once
// What the master-data windows share beyond the widget kit (platform/ui/Widgets.h): the result of a
// field's exit check put into its window, the opening of a site window on SITEINFO, and "Delete".

#include "core/Amount.h"
#include "masterdata/SiteRules.h"

class QLineEdit;
class QWidget;
class TdmForm;
namespace dbf {
class Table;
}
namespace ui {
class Form;
}

namespace masterdata {

// Puts the result of a field's exit check into its window: the value held, the field's text, the
// messages in order, and the focus (back to the field, or to the window's Save button).
void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result,
                    core::Amount& value);

// The opening of a site window: SITEINFO opened if it is not, unfiltered, on its first record. An
// engine error is told, the window's opening is cancelled and false comes back.
bool openSitesAtFirst(ui::Form& form, TdmForm& dm);

// "Delete" of a master-data editor: asks "WE SHOULD DELETE THIS RECORD?" (" Please Confirm...", OK and
// Cancel); on OK deletes the current record, packs the table and goes to its first record. Engine
// errors are told. True when the record was deleted.
bool askAndDeleteCurrent(ui::Form& form, TdmForm& dm, dbf::Table& table);

}  // namespace masterdata
