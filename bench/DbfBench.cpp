// The table engine on a 100,000-record deal table: open with the index, a full scan reading every
// field (beside shapelib's DBF reader on the same file), key search, append and post, pack.
#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRecords = 100000;

dbf::TableDef dealInfo() {
    using dbf::FieldType;
    dbf::TableDef def;
    def.fields = {
        {"MANF_FORM", FieldType::Character, 18, 0}, {"SERIAL_NUM", FieldType::Character, 8, 0},
        {"DIST_LIC", FieldType::Character, 4, 0},   {"INVOICE", FieldType::Character, 9, 0},
        {"ADD_PRIZES", FieldType::Numeric, 10, 2},  {"CHAR_LIC", FieldType::Character, 5, 0},
        {"SITE", FieldType::Character, 3, 0},       {"DATE_SITE", FieldType::Date, 8, 0},
        {"DATE_OPEN", FieldType::Date, 8, 0},       {"DATE_CLOSE", FieldType::Date, 8, 0},
        {"TAX_PRIZES", FieldType::Numeric, 10, 2},  {"UNSOLD_TIC", FieldType::Numeric, 8, 0},
        {"DATE_DEPOS", FieldType::Date, 8, 0},      {"AMOUNT_DEP", FieldType::Numeric, 10, 2},
        {"GAME_COST", FieldType::Numeric, 10, 2},   {"GAME_TYPE", FieldType::Numeric, 6, 0},
        {"BOX", FieldType::Character, 5, 0},        {"INITIAL", FieldType::Character, 5, 0},
    };
    def.tags = {{"SERIAL_NUM", "SERIAL_NUM"},
                {"MANF_FORM", "MANF_FORM"},
                {"INVOICE", "DIST_LIC+INVOICE"},
                {"DATE_CLOSE", "DATE_CLOSE"}};
    return def;
}

std::string serial(int i) {
    std::string s = std::to_string((i * 7919L) % 9999991);
    return std::string(8 - s.size(), ' ') + s;
}

std::string numbered(const char* prefix, long n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

void fill(dbf::Table& t, int i) {
    const core::Date base = core::Date::fromYmd(2015, 1, 1);
    t.field(0).setString(numbered("AB-", i % 977));
    t.field(1).setString(serial(i));
    t.field(2).setString(std::to_string(1000 + i % 40));
    t.field(3).setString(numbered("INV", i / 20));
    t.field(4).setAmount(core::Amount::fromCents(i % 5000));
    t.field(5).setString("01234");
    t.field(6).setString(numbered("00", i % 9));
    t.field(7).setDate(base.addDays(i % 3000));
    t.field(8).setDate(base.addDays(i % 3000 + 5));
    t.field(9).setDate(i % 4 ? base.addDays(i % 3000 + 30) : core::Date::nullDate());
    t.field(10).setAmount(core::Amount::fromCents(100000 + i % 77777));
    t.field(11).setInteger(i % 300);
    t.field(12).setDate(base.addDays(i % 3000 + 31));
    t.field(13).setAmount(core::Amount::fromCents(25000 + i % 9999));
    t.field(14).setAmount(core::Amount::fromCents(4500 + i % 900));
    t.field(15).setInteger(i % 60);
    t.field(16).setString(numbered("B", i % 100));
    t.field(17).setString("JQP");
}

// The 100,000-record table, made once per run in a temporary folder.
struct Fixture {
    fs::path dir;
    std::string dbfPath() const { return (dir / "DEALINFO.dbf").string(); }
    Fixture() {
        dir = fs::temp_directory_path() / ("tavrino-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        dbf::createTable(dbfPath(), dealInfo());
        dbf::Table t;
        t.setDatabaseName(dir.string());
        t.setTableName("DEALINFO");
        t.open();
        for (int i = 0; i < kRecords; ++i) {
            t.append();
            fill(t, i);
            t.post();
        }
        t.close();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void openTable(dbf::Table& t, const std::string& folder, const std::string& name, const std::string& tag) {
    t.setDatabaseName(folder);
    t.setTableName(name);
    t.setIndexName(tag);
    t.open();
}

void BM_OpenWithIndex(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        dbf::Table t;
        openTable(t, f.dir.string(), "DEALINFO", "SERIAL_NUM");
        benchmark::DoNotOptimize(t.recordCount());
        t.close();
    }
}
BENCHMARK(BM_OpenWithIndex)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ScanEveryField(benchmark::State& state) {
    Fixture& f = fixture();
    dbf::Table t;
    openTable(t, f.dir.string(), "DEALINFO", "");
    const auto& defs = t.fieldDefs();
    for (auto _ : state) {
        std::size_t n = 0;
        double sum = 0;
        for (t.first(); !t.eof(); t.next()) {
            for (int i = 0; i < static_cast<int>(defs.size()); ++i) {
                dbf::Field fld = t.field(i);
                switch (defs[static_cast<std::size_t>(i)].type) {
                    case dbf::FieldType::Numeric:
                    case dbf::FieldType::Float: sum += fld.asFloat(); break;
                    case dbf::FieldType::Date: sum += static_cast<double>(fld.asDate().serial()); break;
                    default: n += fld.asString().size(); break;
                }
            }
        }
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ScanEveryField)->Unit(benchmark::kMillisecond);

void BM_ScanEveryFieldShapelib(benchmark::State& state) {
    Fixture& f = fixture();
    DBFHandle h = DBFOpen(f.dbfPath().c_str(), "rb");
    if (!h) {
        state.SkipWithError("shapelib cannot open the table");
        return;
    }
    const int fields = DBFGetFieldCount(h);
    std::vector<DBFFieldType> types;
    for (int i = 0; i < fields; ++i) types.push_back(DBFGetFieldInfo(h, i, nullptr, nullptr, nullptr));
    for (auto _ : state) {
        std::size_t n = 0;
        double sum = 0;
        const int count = DBFGetRecordCount(h);
        for (int r = 0; r < count; ++r) {
            if (DBFIsRecordDeleted(h, r)) continue;
            for (int i = 0; i < fields; ++i) {
                if (types[static_cast<std::size_t>(i)] == FTDouble || types[static_cast<std::size_t>(i)] == FTInteger)
                    sum += DBFReadDoubleAttribute(h, r, i);
                else
                    n += std::string(DBFReadStringAttribute(h, r, i)).size();
            }
        }
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(sum);
    }
    DBFClose(h);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ScanEveryFieldShapelib)->Unit(benchmark::kMillisecond);

void BM_FindKey(benchmark::State& state) {
    Fixture& f = fixture();
    dbf::Table t;
    openTable(t, f.dir.string(), "DEALINFO", "SERIAL_NUM");
    std::mt19937 rng(7);
    std::vector<std::string> keys;
    for (int i = 0; i < 4096; ++i) keys.push_back(serial(static_cast<int>(rng() % kRecords)));
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.findKey(keys[k++ & 4095]));
    }
}
BENCHMARK(BM_FindKey)->Unit(benchmark::kMicrosecond);

void BM_AppendPost(benchmark::State& state) {
    Fixture& f = fixture();
    const fs::path copy = f.dir / "APPEND.dbf";
    dbf::copyTable(f.dbfPath(), copy.string());
    dbf::Table t;
    openTable(t, f.dir.string(), "APPEND", "SERIAL_NUM");
    int i = kRecords;
    for (auto _ : state) {
        t.append();
        fill(t, i++);
        t.post();
    }
    t.close();
}
BENCHMARK(BM_AppendPost)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_Pack(benchmark::State& state) {
    Fixture& f = fixture();
    const fs::path copy = f.dir / "PACK.dbf";
    for (auto _ : state) {
        state.PauseTiming();
        dbf::copyTable(f.dbfPath(), copy.string());
        dbf::Table t;
        openTable(t, f.dir.string(), "PACK", "SERIAL_NUM");
        t.setIndexName("");
        for (t.first(); !t.eof(); t.moveBy(10)) t.deleteRecord();  // a tenth of the deals
        state.ResumeTiming();
        t.pack();
        state.PauseTiming();
        t.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Pack)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
