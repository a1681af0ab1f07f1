// The table engine on deal tables of 10,000, 100,000 and 1,000,000 records (each benchmark's argument
// is the record count): open with the index, a full scan reading every field (beside shapelib's DBF
// reader on the same file), key search, a close after one appended record, pack, and the resident
// memory of a fresh process that has opened the table.
#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace {

namespace fs = std::filesystem;

// The order of the fields is a contract with fill(), which writes them by position 0 to 17 and not
// by name, so a field moved or inserted here must be moved there too. The widths also bound what
// fill() may write, such as the 8 characters that serial() pads to.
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
    return def;
}

// Each pair is a tag's name and its key expression. The INVOICE tag joins two fields, so its key
// is 4 + 9 = 13 characters wide, and the 20 deals that share an invoice number fall under it.
const std::vector<dbf::TagDef> kTags = {{"SERIAL_NUM", "SERIAL_NUM"},
                                        {"MANF_FORM", "MANF_FORM"},
                                        {"INVOICE", "DIST_LIC+INVOICE"},
                                        {"DATE_CLOSE", "DATE_CLOSE"}};

// Scatters consecutive record numbers over the key range, so that record order is not key order.
// 7919 and the modulus share no factor, so numbers below the modulus never give the same serial
// twice. The remainder has at most 8 digits and is right-aligned with blanks: 1 gives "    7919",
// and 12628 gives 100001132 - 99999989 = "    1143".
std::string serial(long i) {
    std::string s = std::to_string((i * 7919L) % 99999989);
    return std::string(8 - s.size(), ' ') + s;
}

std::string numbered(const char* prefix, long n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// Fills the current record from its number alone, so the same number gives the same deal in every
// table and run. The caller appends before and posts after. Record 41, for example, gets form
// AB-41, licence 1001, invoice INV2 (41 / 20 rounded down) and site 005 (41 % 9 = 5).
void fill(dbf::Table& t, long i) {
    const core::Date base = core::Date::fromYmd(2015, 1, 1);
    t.field(0).setString(numbered("AB-", i % 977));
    t.field(1).setString(serial(i));
    t.field(2).setString(std::to_string(1000 + i % 40));
    t.field(3).setString(numbered("INV", i / 20));
    t.field(4).setAmount(core::Amount::fromCents(i % 5000));
    t.field(5).setString("01234");
    t.field(6).setString(numbered("00", i % 9));
    t.field(7).setDate(base.addDays(static_cast<int>(i % 3000)));
    t.field(8).setDate(base.addDays(static_cast<int>(i % 3000 + 5)));
    // Every fourth deal, starting with record 0, has no closing date, so the DATE_CLOSE tag is
    // also built over null dates.
    t.field(9).setDate(i % 4 ? base.addDays(static_cast<int>(i % 3000 + 30)) : core::Date::nullDate());
    t.field(10).setAmount(core::Amount::fromCents(100000 + i % 77777));
    t.field(11).setInteger(i % 300);
    t.field(12).setDate(base.addDays(static_cast<int>(i % 3000 + 31)));
    t.field(13).setAmount(core::Amount::fromCents(25000 + i % 9999));
    t.field(14).setAmount(core::Amount::fromCents(4500 + i % 900));
    t.field(15).setInteger(i % 60);
    t.field(16).setString(numbered("B", i % 100));
    t.field(17).setString("JQP");
}

// The folder, file and tag are set while the table is still closed; open() then acts on all three.
void openTable(dbf::Table& t, const std::string& folder, const std::string& name, const std::string& tag) {
    t.setDatabaseName(folder);
    t.setTableName(name);
    t.setIndexName(tag);
    t.open();
}

// A deal table of `records` records with its four tags, made once per run in a temporary folder and
// closed cleanly.
struct Fixture {
    fs::path dir;
    long records;
    std::string dbfPath() const { return (dir / "DEALINFO.dbf").string(); }
    explicit Fixture(long n) : records(n) {
        // The random number keeps runs going on at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("tavrino-bench-" + std::to_string(n) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        dbf::createTable(dbfPath(), dealInfo());
        dbf::Table t;
        openTable(t, dir.string(), "DEALINFO", "");
        for (long i = 0; i < n; ++i) {
            t.append();
            fill(t, i);
            t.post();
        }
        // The tags are defined only after the last record is posted, so the load does not keep
        // four indexes up to date on each post.
        t.defineTags(kTags);
        // The benchmarks reach this file by its path, to copy it or to read it with shapelib, so
        // the writing table must have let go of it first.
        t.close();
    }
    ~Fixture() {
        // Taking an error code keeps a failed removal from throwing out of the destructor. The
        // folder also holds the APPEND, CLOSE and PACK copies, which go with it.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The library may call a benchmark function several times while it settles the number of
// iterations, and several benchmarks use the same size, so each size is built once and kept until
// the program ends. Callers fetch it before their timed loop, which leaves the building out of the
// figures. The shared table must stay unchanged: a benchmark that writes works on a copy.
Fixture& fixture(long n) {
    static std::map<long, std::unique_ptr<Fixture>> made;
    auto& f = made[n];
    if (!f) f = std::make_unique<Fixture>(n);
    return *f;
}

void Open(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        dbf::Table t;
        openTable(t, f.dir.string(), "DEALINFO", "SERIAL_NUM");
        benchmark::DoNotOptimize(t.field(1).asString());  // the first deal in serial order, as a window shows it
        t.close();
    }
}
BENCHMARK(Open)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void ScanEveryField(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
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
        // Handing both totals to the library keeps the compiler from dropping the reads whose
        // results nothing else uses.
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(sum);
    }
    // Turns the time into records per second: 3 iterations over 10,000 records count as 30,000
    // items.
    state.SetItemsProcessed(state.iterations() * f.records);
}
BENCHMARK(ScanEveryField)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void ScanEveryFieldShapelib(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    DBFHandle h = DBFOpen(f.dbfPath().c_str(), "rb");
    if (!h) {
        state.SkipWithError("shapelib cannot open the table");
        // Leaves before the handle is used, since the calls below need an open one.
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
                // Dates are not among the two numeric types, so they are read as text here, while
                // ScanEveryField converts them to day serials. The text is copied into a
                // std::string because shapelib returns a pointer into a buffer of its own.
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
    state.SetItemsProcessed(state.iterations() * f.records);
}
BENCHMARK(ScanEveryFieldShapelib)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void FindKey(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    dbf::Table t;
    openTable(t, f.dir.string(), "DEALINFO", "SERIAL_NUM");
    std::mt19937 rng(7);
    std::vector<std::string> keys;
    // The keys are made before the timing and from record numbers below the table's count, so each
    // search looks for a serial that exists. The fixed seed repeats the same sequence in every
    // run.
    for (int i = 0; i < 4096; ++i) keys.push_back(serial(static_cast<long>(rng() % static_cast<unsigned>(f.records))));
    std::size_t k = 0;
    for (auto _ : state) {
        // The mask wraps the counter without a division and works because 4096 is a power of two:
        // after key 4095 comes key 0.
        benchmark::DoNotOptimize(t.findKey(keys[k++ & 4095]));
    }
}
BENCHMARK(FindKey)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void AppendPost(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    const fs::path copy = f.dir / "APPEND.dbf";
    dbf::copyTable(f.dbfPath(), copy.string());
    dbf::Table t;
    openTable(t, f.dir.string(), "APPEND", "SERIAL_NUM");
    // Numbering goes on after the fixture's last record (0 to records - 1), so the appended
    // serials are new to the table.
    long i = f.records;
    for (auto _ : state) {
        t.append();
        fill(t, i++);
        t.post();
    }
    t.close();
}
// The table grows as it is timed, and the fixed count bounds that: the smallest goes from 10,000
// to 15,000 records, the largest gains only 0.5 percent.
BENCHMARK(AppendPost)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The close after a window added one deal (the copy's first open checks it once, outside the timing).
void CloseAfterAppend(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    const fs::path copy = f.dir / "CLOSE.dbf";
    dbf::copyTable(f.dbfPath(), copy.string());
    {
        dbf::Table t;
        openTable(t, f.dir.string(), "CLOSE", "SERIAL_NUM");
        t.append();
        fill(t, f.records);
        t.post();
    }
    // The block above has already used the number f.records. The copy keeps what each iteration
    // appends, so it is 21 records longer after 20 iterations.
    long i = f.records + 1;
    for (auto _ : state) {
        state.PauseTiming();
        dbf::Table t;
        openTable(t, f.dir.string(), "CLOSE", "SERIAL_NUM");
        t.append();
        fill(t, i++);
        t.post();
        state.ResumeTiming();
        t.close();
    }
}
BENCHMARK(CloseAfterAppend)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(20)->Unit(benchmark::kMillisecond);

void Pack(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    const fs::path copy = f.dir / "PACK.dbf";
    for (auto _ : state) {
        state.PauseTiming();
        // A pack removes the deleted records for good, so each iteration needs a new copy with its
        // deletions made again, all outside the timing.
        dbf::copyTable(f.dbfPath(), copy.string());
        dbf::Table t;
        openTable(t, f.dir.string(), "PACK", "");
        for (t.first(); !t.eof(); t.moveBy(10)) t.deleteRecord();  // a tenth of the deals
        state.ResumeTiming();
        t.pack();
        state.PauseTiming();
        t.close();
        // The timer must be running again when the iteration ends, because the library stops it
        // itself after the last one.
        state.ResumeTiming();
    }
}
// The table's index is in step, so the pack takes each tag's entries from it; an index that is not
// is built from the records, its tags sorted on threads of their own from 1,000 records on: the CPU
// time counts every thread.
BENCHMARK(Pack)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Resident memory (and its peak) of a fresh process that opened the table with its index and read
// the first deal: this program run again with --open-and-measure.
long residentKb(const char* field) {
    std::ifstream in("/proc/self/status");
    // Looks for the line that starts with the field's name, colon included. In "VmRSS:   1234 kB"
    // the number conversion skips the blanks and stops at the unit, giving 1234. Without such a
    // line the result is -1.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

int openAndMeasure(const std::string& folder) {
    dbf::Table t;
    openTable(t, folder, "DEALINFO", "SERIAL_NUM");
    const std::string first = t.field(1).asString();
    // Printed while the table is still open, so that its memory is counted. The two numbers and
    // their order are what ResidentAfterOpen scans from the pipe.
    std::printf("%ld %ld\n", residentKb("VmRSS:"), residentKb("VmHWM:"));
    return first.empty() ? 1 : 0;
}

void ResidentAfterOpen(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    long rss = -1, peak = -1;
    for (auto _ : state) {
        // The link is resolved here, in this process, since inside the shell that popen starts it
        // would name the shell. A separate process is needed because this one's memory also
        // carries what earlier benchmarks left behind.
        FILE* p = popen(("'" + fs::read_symlink("/proc/self/exe").string() + "' --open-and-measure '" + f.dir.string() + "'").c_str(), "r");
        if (!p || std::fscanf(p, "%ld %ld", &rss, &peak) != 2) state.SkipWithError("the measuring process failed");
        if (p) pclose(p);
    }
    state.counters["rss_MB"] = static_cast<double>(rss) / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    std::fprintf(stderr, "Resident memory after opening the %ld-record table: %.1f MB (peak %.1f MB)\n", f.records,
                 static_cast<double>(rss) / 1024.0, static_cast<double>(peak) / 1024.0);
}
BENCHMARK(ResidentAfterOpen)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Checked before the library sees the arguments, since it would report this option as
    // unrecognized and end the child without a measurement.
    if (argc == 3 && std::string(argv[1]) == "--open-and-measure") return openAndMeasure(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
