#pragma once
// What the LG100C lists and the two item editors share: opening the LG100C item editor on a list's
// current item, and deleting an editor's current item after the user confirms.

#include <optional>

#include "core/Amount.h"

class TdmForm;
namespace dbf {
class Table;
}
namespace session {
struct Registry;
}
namespace ui {
class Form;
}

namespace gcb {

// Opens TEditRptCFrm modally on the current item of the open REPORT_C table; true when the editor
// deleted it (REPORT_C is then on its first item). Nothing happens while no item is current.
bool editCurrentItem(session::Registry& reg);

// Asks `confirm` (OK/Cancel, question icon, titled " Dudarore Vadadod"); on OK deletes the current
// record of `t`, packs the table, tells `done` and returns the deleted record's CHK_AMT. Cancel, or no
// current record, changes nothing and returns nullopt.
std::optional<core::Amount> deleteCurrentItem(ui::Form& form, TdmForm& dm, dbf::Table& t, const char* confirm,
                                              const char* done);

}  // namespace gcb
