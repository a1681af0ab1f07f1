/*
 * Turns a perpetual-inventory listing into comma-separated text and writes it to disk for an
 * auditor. writeInventoryAuditFile builds the whole text first through inventoryAuditText, which
 * calls dataLine for each row, then makes the folder and hands over the text. The folder and name
 * functions only compose strings, so the caller joins them into the path.
 */
#include "invreports/InventoryAuditFile.h"

#include <filesystem>

#include "core/NumFormat.h"
#include "finance/CheckRegister.h"
#include "invreports/InventoryFamily.h"
#include "platform/shell/Files.h"

namespace invreports {

namespace {

std::string plainDate(core::Date d, char sep) {
    return std::to_string(d.month()) + sep + std::to_string(d.day()) + sep + std::to_string(d.year());
}

// An unknown family code gives an empty word, so the name and title are still built, without it.
std::string word(int familyCode) {
    const InventoryFamily* f = inventoryFamilyOf(familyCode);
    return f ? f->fileWord : "";
}

// The shorter lines shift against the column titles. A move has " MOVED " under COST$ and its date
// under OPENED; a return keeps its cost, with " RETURNED " under OPENED and its date under CLOSED.
std::string dataLine(const data::WayOutRecord& r) {
    using finance::csvField;
    std::string line = csvField(r.DATE_SITE.toString()) + "," + csvField(r.DIST_LIC) + "," + csvField(r.INVOICE) + "," +
                       csvField(r.MANF_FORM) + "," + csvField(r.SERIAL_NUM) + ",";
    const std::string cost = core::formatFixed(r.GAME_COST);
    switch (r.GAME_TYPE) {
        case 4: case 5: case 6: case 43: case 53:
            return line + " MOVED ," + r.DATE_CLOSE.toString() + ", ";
        case 7: case 8: case 9: case 46: case 56:
            return line + cost + ", RETURNED ," + r.DATE_CLOSE.toString() + ", ";
        default:
            return line + cost + "," + r.DATE_OPEN.toString() + "," + r.DATE_CLOSE.toString() + "," +
                   core::formatFixed(r.AMOUNT_DEP) + "," + r.DATE_DEPOS.toString();
    }
}

}  // namespace

std::string inventoryAuditFolder(const std::string& auditPath, const std::string& licence) {
    return auditPath + "INVENTORY-For-" + licence;
}

std::string inventoryAuditFileName(const std::string& site, int familyCode, core::Date from) {
    // Dashes are used because a slash cannot stand in a file name: March 5, 2024 gives "3-5-2024".
    return "INVENTORY (" + site + ")-" + word(familyCode) + "-From-" + plainDate(from, '-') + ".csv";
}

std::string inventoryAuditText(const InventoryAuditInput& in) {
    // The end date is printed as given, so the period [March 1, April 1) of 2024 reads "From
    // 3/1/2024 to 4/1/2024".
    std::string out = "INVENTORY (" + in.site + ") " + in.licence + " From " + plainDate(in.from, '/') + " to " +
                      plainDate(in.to, '/') + ": " + word(in.familyCode) + "\r\n";
    out += "Note: MOVED (SERIAL#:see INVOICE) (TO-SITE:see DIST)\r\n";
    out += "RECEIVED,  DIST,  INVOICE,   FORM-PART#,    SERIAL#,   COST$,   OPENED,    CLOSED,   DEPOSIT$,   DATE\r\n";
    for (const data::WayOutRecord& r : in.rows) out += dataLine(r) + "\r\n";
    return out;
}

void writeInventoryAuditFile(const std::string& path, const InventoryAuditInput& in) {
    const std::string text = inventoryAuditText(in);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // A folder that already exists sets no error, so this stops only on a real failure, before any
    // file is written.
    if (ec) throw files::Error(path, "THE FOLDER OF " + path + " COULD NOT BE MADE: " + ec.message());
    finance::writeAuditFile(path, text);
}

}  // namespace invreports
