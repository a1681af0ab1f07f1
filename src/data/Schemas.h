#pragma once
// The tables of an organization database, declared once.
//
// Each table has its dBase layout (fields with type, width and decimals; the tags of its production
// index with their key expressions) and the way grids and data-aware controls show its fields
// (label, display format, edit mask, alignment, width). The build makes the empty base files of a new
// organization from these declarations (src/data/tools/MakeBaseFiles.cpp), and the typed record structs
// of data/Records.h (src/data/tools/MakeRecords.cpp), so the base files, the schemas and the code that
// reads and writes the records cannot disagree.
//
// Number fields are wide enough and carry enough decimals that every value the program writes reads
// back unchanged: amounts with four decimals (the amount convention), percentages with four (6.875),
// counts, check numbers and codes with none.
//
// Field names are compared without regard to case (the files store them in capitals; `SPREADER`
// declares both `M23B` and `m23A`).

#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace data {

enum class Align { Left, Right, Center };

// How a grid column or data-aware control shows one field.
struct ColumnDisplay {
    std::string field;
    std::string label;          // grid title; the field name when none is declared
    std::string displayFormat;  // number pattern ("####0.00"); "" shows the value as stored
    std::string editMask;       // edit mask ("0000;1;_"); "" none
    Align alignment = Align::Left;
    int displayWidth = 0;       // characters; the field width (numbers: 10) when none is declared
    bool visible = true;
    double maxValue = 0;        // largest value an editor accepts; 0 no limit
};

struct TableSchema {
    std::string name;        // "DEALINFO"
    std::string moduleName;  // the data module's table object ("DealInfo"); names the table's record struct
    dbf::TableDef def;
    std::vector<ColumnDisplay> columns;  // one per field, in field order
    // What each field holds, one per field in field order ("" where the name says it). A field whose
    // meaning depends on the kind of record says so here, once; the record structs carry it as a comment.
    std::vector<std::string> notes;

    const ColumnDisplay* column(std::string_view field) const;  // without regard to case; null when absent
};

// The 18 tables, in the order of the data module.
const std::vector<TableSchema>& allSchemas();
// One table by name ("DEALINFO", without regard to case); throws std::out_of_range for an unknown name.
const TableSchema& schema(std::string_view tableName);
const dbf::TableDef& tableDef(std::string_view tableName);

// The base files copied whole for a new organization, in copy order, spelled as they are copied.
const std::vector<std::string>& baseFileNames();
// The one further file of the base folder: the index of the work table WAYOUT, copied only when missing.
inline constexpr const char* kWayOutIndexFile = "WayOut.mdx";
// Every file of the base folder: the base files and kWayOutIndexFile.
std::vector<std::string> baseFolderFiles();
// The table a base data file holds ("DealInfo.dbf" -> "DEALINFO"); "" for an index file or an unknown name.
std::string tableOfBaseFile(std::string_view fileName);
// The schema of the table a data file name designates, with or without ".dbf" ("SPREADER",
// "DISKPOST.DBF"); null for a file of no declared table.
const TableSchema* schemaOfFile(std::string_view fileName);

// The name of the base folder inside the drive root and inside the build folder.
inline constexpr const char* kBaseFolderName = "Tavrino-BaseFiles";

// Writes the empty tables of the base set, with their index files, into `folder` (which must exist),
// replacing files of the same names.
void writeBaseFiles(const std::string& folder);

}  // namespace data
