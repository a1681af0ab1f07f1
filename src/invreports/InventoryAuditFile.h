#pragma once
// The inventory audit file: a comma-separated copy of a perpetual-inventory listing (one site, one game
// family, one period [F, E)) kept for an auditor. Nothing in the program reads it back.
//
// Where: the audit folder + "INVENTORY-For-" + licence; the file "INVENTORY (" + site + ")-" + the family
// word + "-From-" + F as month-day-year without leading zeros + ".csv" (two periods starting on one day
// share the name).
// Lines: the title "INVENTORY (site) licence From M/D/YYYY to M/D/YYYY: WORD", the note on move records,
// the column titles, then one line per row in the listing's order: received date, distributor, invoice,
// game key, serial as stored (right-justified, its leading blanks kept), then by the raw GAME_TYPE - a
// move record (4, 5, 6, 43, 53): " MOVED " and the move date, the line ending with ", "; a returned deal
// (7, 8, 9, 46, 56): the cost, " RETURNED ", the return date, ending with ", "; any other: the cost, the
// opened and closed dates, the deposit and its date. Dates "MM/dd/yyyy" (an unset date reads 01/01/2000),
// amounts with two decimals and a leading "-".
// Format: Windows-1252, CR LF. Fields are standard CSV: one holding a comma, a quote or a line break is
// quoted with its quotes doubled, so a game key or an invoice number with a comma stays one field.
// Writing: the whole text goes to a new file in the folder, renamed over the old one only when written
// completely; a failure leaves the old file as it was (files::Error naming the file and the cause).

#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"

namespace invreports {

struct InventoryAuditInput {
    std::vector<data::WayOutRecord> rows;  // the listing, in its order
    std::string site;
    std::string licence;                   // the organization's
    int familyCode = 1;                    // T
    core::Date from, to;                   // F and E
};

// The folder (audit folder, ending with a separator, + "INVENTORY-For-" + licence) and the file's name.
std::string inventoryAuditFolder(const std::string& auditPath, const std::string& licence);
std::string inventoryAuditFileName(const std::string& site, int familyCode, core::Date from);

// The file's text (UTF-8, CR LF).
std::string inventoryAuditText(const InventoryAuditInput& in);

// Makes the folder with its parents when missing and writes the file at `path` (see the header comment).
void writeInventoryAuditFile(const std::string& path, const InventoryAuditInput& in);

}  // namespace invreports
