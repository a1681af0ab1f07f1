#include "data/TableCheck.h"

#include "data/Schemas.h"

namespace data {

std::vector<dbf::TagDef> declaredTags(const std::string& fileName) {
    const TableSchema* s = schemaOfFile(fileName);
    return s ? s->def.tags : std::vector<dbf::TagDef>{};
}

dbf::RepairReport openChecked(dbf::Table& table) {
    const TableSchema* s = schemaOfFile(table.tableName());
    if (!s) {
        table.open();
        return {};
    }
    dbf::RepairReport report = dbf::openRepaired(table, s->def.tags);
    // A field the program reads that another program made a memo field would be read as nothing.
    for (const dbf::FieldDef& declared : s->def.fields) {
        const int i = table.fieldIndex(declared.name);
        if (i >= 0 && table.fieldDefs()[static_cast<std::size_t>(i)].type == dbf::FieldType::Memo) {
            const std::string path = table.filePath();
            table.close();
            throw dbf::Error(dbf::ErrorKind::MemoField, path,
                             "The field " + declared.name + " of " + path +
                                 " is a memo, binary or general field; the program needs it as a value.");
        }
    }
    return report;
}

std::string countCorrectedText(const std::string& file, const dbf::RecordCountMismatch& count,
                               const std::string& asideCopy) {
    return "THE TABLE " + file + "\n\rSAID IT HELD " + std::to_string(count.inHeader) + " RECORDS, BUT " +
           std::to_string(count.inFile) + " WHOLE RECORDS WERE FOUND IN IT.\n\r\rEVERY WHOLE RECORD WAS KEPT AND "
           "THE COUNT CORRECTED. A COPY OF THE FILE AS IT WAS IS IN\n\r" + asideCopy +
           "\n\r\rPLEASE CHECK THE LAST RECORDS OF THIS TABLE.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace data
