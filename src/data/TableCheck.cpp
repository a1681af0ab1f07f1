/*
 * Ties each table file to its declared schema before it is opened. openChecked() looks the schema
 * up by table name, refuses a closed table whose stored field types cannot be used, and only then
 * hands it to the engine's repair with the declared tags. The report it returns tells the caller
 * what was corrected.
 */
#include "data/TableCheck.h"

#include "core/Text.h"
#include "data/Schemas.h"
#include "platform/dbf/File.h"

namespace data {

std::vector<dbf::TagDef> declaredTags(const std::string& fileName) {
    const TableSchema* s = schemaOfFile(fileName);
    return s ? s->def.tags : std::vector<dbf::TagDef>{};
}

dbf::RepairReport openChecked(dbf::Table& table) {
    const TableSchema* s = schemaOfFile(table.tableName());
    if (!s) {
        table.open();
        // The empty report means nothing was repaired, so callers need no special case for foreign
        // files.
        return {};
    }
    // A field the program reads that another program made a memo field would be read as nothing:
    // such a table is refused before the repair touches it.
    if (!table.active()) {
        const std::string path = table.filePath();
        // A missing file has no header to read, so the check is skipped and openRepaired() deals
        // with it.
        if (dbf::io::exists(path)) {
            // Only the field definitions are read here, so the refusal comes while the table is
            // still closed.
            const std::vector<dbf::FieldDef> stored = dbf::readFieldDefs(path);
            for (const dbf::FieldDef& declared : s->def.fields)
                for (const dbf::FieldDef& f : stored)
                    if (f.type == dbf::FieldType::Memo && core::upperCase(f.name) == core::upperCase(declared.name))
                        throw dbf::Error(dbf::ErrorKind::MemoField, path,
                                         "The field " + f.name + " of " + path +
                                             " is a memo, binary or general field; the program needs it as a value.");
        }
    }
    return dbf::openRepaired(table, s->def.tags);
}

// Gives both counts and the place of the untouched copy, so the person can compare the last
// records.
std::string countCorrectedText(const std::string& file, const dbf::RecordCountMismatch& count,
                               const std::string& asideCopy) {
    return "THE TABLE " + file + "\n\rSAID IT HELD " + std::to_string(count.inHeader) + " RECORDS, BUT " +
           std::to_string(count.inFile) + " WHOLE RECORDS WERE FOUND IN IT.\n\r\rEVERY WHOLE RECORD WAS KEPT AND "
           "THE COUNT CORRECTED. A COPY OF THE FILE AS IT WAS IS IN\n\r" + asideCopy +
           "\n\r\rPLEASE CHECK THE LAST RECORDS OF THIS TABLE.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace data
