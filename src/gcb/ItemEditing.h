#pragma once
// What the LG100C lists and the two item editors share: opening the LG100C item editor on a list's
// current item, the item's check shown, the M/F mark taken from its box, the fields an editor stores,
// and deleting an editor's current item after the user confirms. REPORT_C and REPORT_D share one
// layout.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

class QComboBox;
class QLineEdit;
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

// The lines of the item's check, which an editor shows and never changes.
struct ItemCheckLines {
    QLineEdit* date;
    QLineEdit* number;
    QLineEdit* sub;
    QLineEdit* amount;
};
// Shows the check: its date, number, sub-number and amount to the cent.
void showItemCheck(const ItemCheckLines& lines, core::Date date, std::int64_t number, const std::string& sub,
                   core::Amount amount);
template <class Item>
void showItemCheck(const ItemCheckLines& lines, const Item& item) {
    showItemCheck(lines, item.CHK_DATE, item.CHK_NUM, item.CHK_SUB, item.CHK_AMT);
}

// The entries of the M/F box, in its order: male, female, both.
inline constexpr const char* kItemMarks[] = {"M", "F", "B"};
// The mark of the entry the box shows into `mark`; no entry leaves `mark` as it is.
void takeMark(const QComboBox* box, std::string& mark);
// The entry of a stored mark in the M/F box: -1 when it is none of the three (empty, blank or other).
int markEntry(const std::string& mark);

// What an editor stores into the current item.
struct ItemEdits {
    std::string payTo;
    std::string purpose;
    core::Date approved;  // by the organization
    core::Date board;     // by the Board
    std::string code;     // as stored
    std::string mark;     // M_OR_F as stored
    bool refund = false;  // the unsold-ticket-refund mark
};
// Sets the item's fields inside the caller's record edit of `t`, which posts it.
void setItemFields(dbf::Table& t, const ItemEdits& edits);

// Asks `confirm` (OK/Cancel, question icon, titled " Dudarore Vadadod"); on OK deletes the current
// record of `t`, packs the table, tells `done` and returns the deleted record's CHK_AMT. Cancel, or no
// current record, changes nothing and returns nullopt. The deletion and the pack are one save: when
// either fails the table is as it was, the failure is told and nullopt returned.
inline constexpr const char* kItemDeletionName = "THE DELETION OF THE ITEM";
std::optional<core::Amount> deleteCurrentItem(ui::Form& form, TdmForm& dm, dbf::Table& t, const char* confirm,
                                              const char* done);

}  // namespace gcb
