#pragma once
// What the windows that find and act on one deal (move, return, delete) share: the read-only lines
// that show a DEALINFO record, and closing their tables.

#include "inventory/DealMoves.h"

class QLabel;
class QLineEdit;
class TdmForm;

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

}  // namespace inventory
