#pragma once
// What the windows that find and act on one deal (move, return, delete) share: the read-only lines
// that show a DEALINFO record, and closing their tables; and what the windows that key or edit a deal
// share: reading an amount typed into one of its amount fields.

#include <optional>

#include "core/Amount.h"
#include "inventory/DealMoves.h"

class QLabel;
class QLineEdit;
class TdmForm;

namespace ui {
class Form;
}

namespace inventory {

// The lines of a deal in a window: the serial, the "(Not Unique)" note, the game key and name, the
// family, the site, the distributor licence, the invoice and the received date.
struct DealLines {
    QLineEdit* serial;
    QLabel* duplicate;
    QLineEdit* form;
    QLineEdit* gameName;
    QLineEdit* family;
    QLineEdit* site;
    QLineEdit* distLic;
    QLineEdit* invoice;
    QLineEdit* received;
};
void showDealLines(const DealLines& lines, const DealView& view);

// Closes GAMEINFO and DEALINFO with their filters off, dropping an edit an error left pending.
void closeDealTables(TdmForm& dm);

// The amount typed into one of a deal's amount fields of `form` (blank is 0), to its last decimal; a
// text that does not read, or needs more decimals than a deal keeps, is refused: the form tells why
// and the focus stays in the field (nullopt).
std::optional<core::Amount> readDealAmount(ui::Form& form, QLineEdit* field);

}  // namespace inventory
