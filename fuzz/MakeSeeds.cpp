// Writes the first inputs of the fuzz targets: small tables with and without an index, made by the
// engine (usage: make_seeds FOLDER [write|diskpost]); "diskpost": distributors' invoice files, whole
// bytes of the table alone.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzInput.h"
#include "inventory/DiskPostFiles.h"

namespace fs = std::filesystem;

static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Scripts of the writing target (operation = byte % 9: 0 and 1 append, 2 edit, 3 delete, 4 pack,
// 5 move, 6 close and reopen, 7 change of tag, 8 flush; the next byte is the operation's value).
const std::string kScripts[] = {
    std::string("\x00\x11\x00\x22\x03\x05\x04\x06\x02\x33", 10),
    std::string("\x07\x05\x03\x01\x40\x08\x06\x03\x04\x00\x7f\x06", 12),
    std::string("\x06\x04\x06", 3),
};

// Invoice files of a few deals: good ones, one with a deleted record and refusals, one without fields.
static void diskPostSeeds(const fs::path& out, const fs::path& work) {
    using namespace diskposttest;
    Row other = goodRow();
    other["SERNO"] = "B7";
    other["GTYPE"] = "7";
    other["PLNOS"] = "0";
    other["PLCOST"] = "0.05";
    Row bad = goodRow();
    bad["SERNO"] = "";
    bad["DPURCH"] = "";
    const std::vector<std::vector<Row>> files = {{goodRow()}, {goodRow(), other, goodRow()}, {bad, goodRow()}};
    int seed = 0;
    for (const auto& rows : files) {
        writeDiskPost(work.string(), "FUZZ.dbf", rows, diskPostFields(), {2});
        std::ofstream(out / ("diskpost" + std::to_string(seed++)), std::ios::binary) << slurp(work / "FUZZ.dbf");
    }
    auto fields = diskPostFields();
    fields.resize(5);
    writeDiskPost(work.string(), "FUZZ.dbf", {goodRow()}, fields);
    std::ofstream(out / ("diskpost" + std::to_string(seed++)), std::ios::binary) << slurp(work / "FUZZ.dbf");
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (argc > 2 && std::string(argv[2]) == "diskpost") {
        const fs::path work = fs::temp_directory_path() / "tavrino-fuzz-seeds";
        fs::create_directories(argv[1]);
        fs::create_directories(work);
        diskPostSeeds(argv[1], work);
        fs::remove_all(work);
        return 0;
    }
    // "write": the inputs of the writing target, each table with every script before it.
    const bool writeScripts = argc > 2 && std::string(argv[2]) == "write";
    const fs::path out = argv[1];
    fs::create_directories(out);
    const fs::path work = fs::temp_directory_path() / "tavrino-fuzz-seeds";
    fs::create_directories(work);
    using dbf::FieldType;
    const dbf::TableDef defs[] = {
        {{{"SERIAL_NUM", FieldType::Character, 8, 0}, {"COST", FieldType::Numeric, 8, 2},
          {"CLOSED", FieldType::Date, 8, 0}, {"OK", FieldType::Logical, 1, 0}, {"RATE", FieldType::Float, 6, 3}},
         {{"SERIAL_NUM", "SERIAL_NUM"}, {"COST", "COST"}, {"CLOSED", "CLOSED"}, {"UP", "UPPER(SERIAL_NUM)+SERIAL_NUM"}}},
        {{{"NAME", FieldType::Character, 20, 0}, {"N", FieldType::Numeric, 4, 0}}, {}},
    };
    int seed = 0;
    for (const auto& def : defs) {
        for (int records : {0, 3, 60}) {
            const fs::path dbfPath = work / "FUZZ.dbf";
            dbf::createTable(dbfPath.string(), def);
            dbf::Table t;
            t.setDatabaseName(work.string());
            t.setTableName("FUZZ");
            t.open();
            for (int i = 0; i < records; ++i) {
                t.append();
                t.field(0).setString(std::to_string(i * 37 % 11) + "x\xC3\xA9");
                t.field(1).setInteger(i % 7 - 3);
                if (t.fieldDefs().size() > 2) {
                    t.field(2).setDate(i % 3 ? core::Date::fromYmd(2020, 1 + i % 12, 1) : core::Date());
                    t.field(3).setBoolean(i % 2);
                }
                t.post();
                if (i % 5 == 0) t.deleteRecord();
            }
            t.close();
            const fs::path mdxPath = work / "FUZZ.mdx";
            const std::string mdx = fs::exists(mdxPath) ? slurp(mdxPath) : std::string();
            const std::string table = fuzzinput::join(slurp(dbfPath), mdx);
            if (!writeScripts) {
                std::ofstream(out / ("seed" + std::to_string(seed++)), std::ios::binary) << table;
                continue;
            }
            for (const std::string& script : kScripts)
                std::ofstream(out / ("seed" + std::to_string(seed++)), std::ios::binary)
                    << static_cast<char>(script.size()) << script << table;
        }
    }
    fs::remove_all(work);
    return 0;
}
