// One month's Form G1 on a ten-year organization (100,000 deals, 200,000 financial records), beside a
// full scan of those two tables reading every record in the same run. The month should cost no more
// than two such scans: its period walks seek the date index, only the deal walks read DEALINFO whole.
// Likewise the LG100A of every site of a month, beside a full scan of DEALINFO: each site should cost no
// more than three such scans (two deal filters, the month's records by their date index).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Schemas.h"
#include "data/dmForm.h"
#include "gcb/Lg100aCalculator.h"
#include "platform/ui/Host.h"
#include "taxreturn/FormG1Calculator.h"

namespace {

namespace fs = std::filesystem;
using core::Amount;
using core::Date;

// A host that answers nothing: the calculator's messages are returned, not shown.
class SilentHost : public ui::Host {
public:
    ui::Answer message(const std::string&, const std::string&, ui::MsgKind, ui::Buttons) override { return ui::Answer::Ok; }
    int runModal(ui::Form&) override { return 0; }
    std::optional<std::string> openFileName(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> folderName(const ui::FileDialogOptions&) override { return std::nullopt; }
    bool printDialog(ui::PrintOptions&) override { return false; }
    bool openDocument(const std::string&) override { return false; }
    std::optional<std::string> inputText(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

constexpr int kDeals = 100000;
constexpr int kRecords = 200000;
const Date kFirst = Date::fromYmd(2014, 7, 1);  // ten years of history
constexpr int kDays = 3652;

// The organization's folder, made once per run.
struct Organization {
    std::string folder;
    SilentHost host;
    std::unique_ptr<TdmForm> dm;

    Organization() {
        folder = (fs::temp_directory_path() / "tavrino-g1-bench").string();
        fs::remove_all(folder);
        fs::create_directories(folder);
        data::writeBaseFiles(folder);
        dm = std::make_unique<TdmForm>(host);
        dm->aliases->add("TAVRINO", folder);
        std::mt19937 rng(7);
        dbf::Table& games = dm->GameInfo;
        games.open();
        for (int g = 0; g < 200; ++g) {
            data::GameInfoRecord r;
            r.MANF_FORM = "AB-" + std::to_string(g);
            r.GAME_NAME = "Game " + std::to_string(g);
            r.GAME_TYPE = 1;
            r.PLAYS_DEAL = 2000;
            r.PRICE_PLAY = Amount::fromCents(100);
            r.STD_PRIZES = Amount::fromDollars(1500);
            data::appendRecord(games, r);
        }
        games.close();
        static const int kTypes[] = {1, 10, 11, 2, 20, 3, 40, 50, 7, 4};
        dbf::Table& deals = dm->DealInfo;
        deals.open();
        for (int i = 0; i < kDeals; ++i) {
            data::DealInfoRecord d;
            const int day = static_cast<int>(static_cast<long>(i) * kDays / kDeals);
            d.MANF_FORM = "AB-" + std::to_string(rng() % 200);
            const std::string s = std::to_string(100000 + i);
            d.SERIAL_NUM = std::string(8 - s.size(), ' ') + s;
            d.DIST_LIC = "0012";
            d.INVOICE = "I" + std::to_string(i / 20);
            d.SITE = "00" + std::to_string(1 + i % 5);
            d.DATE_SITE = kFirst.addDays(day);
            d.DATE_OPEN = kFirst.addDays(day + 2);
            d.DATE_CLOSE = i % 100 == 0 ? Date::nullDate() : kFirst.addDays(day + 12);
            d.DATE_DEPOS = d.DATE_CLOSE;
            d.UNSOLD_TIC = rng() % 50;
            d.TAX_PRIZES = Amount::fromDollars(1400 + rng() % 200);
            d.AMOUNT_DEP = Amount::fromDollars(400 + rng() % 100);
            d.GAME_COST = Amount::fromDollars(60);
            d.GAME_TYPE = kTypes[i % 10];
            data::appendRecord(deals, d);
        }
        deals.close();
        static const char* const kCodes[] = {" B", " C", "1A", "1B", "1C", "00", "6A", "6B", "6C", "9A", "9B", "9C", "87"};
        dbf::Table& ci = dm->CheckInfo;
        ci.open();
        for (int i = 0; i < kRecords; ++i) {
            data::CheckInfoRecord c;
            c.ACCT_NUM = kCodes[i % 13];
            c.SITE = "00" + std::to_string(1 + i % 5);
            c.CHK_DATE = kFirst.addDays(static_cast<int>(static_cast<long>(i) * kDays / kRecords));
            c.CHK_AMT = Amount::fromCents(1000 + rng() % 100000);
            c.PAY_TO = "Payee";
            c.CHAR_LIC = "12345";
            data::appendRecord(ci, c);
        }
        ci.close();
    }
};

Organization& organization() {
    static Organization org;
    return org;
}

void BM_FormG1Month(benchmark::State& state) {
    TdmForm& dm = *organization().dm;
    taxreturn::FormG1Input in;
    in.thisMon1st = Date::fromYmd(2019, 3, 1);
    in.prevMonEnd = in.thisMon1st.addDays(-1);
    in.nextMon1st = Date::fromYmd(2019, 4, 1);
    in.thisMonEnd = in.nextMon1st.addDays(-1);
    for (auto _ : state) {
        taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm).compute(in);
        benchmark::DoNotOptimize(r.m20);
        dm.closeAll();
    }
}
BENCHMARK(BM_FormG1Month)->Unit(benchmark::kMillisecond);

// The engine's full scan of both tables, every record read whole.
void BM_FullScanDealsAndRecords(benchmark::State& state) {
    TdmForm& dm = *organization().dm;
    for (auto _ : state) {
        std::int64_t n = 0;
        dm.DealInfo.open();
        for (dm.DealInfo.first(); !dm.DealInfo.eof(); dm.DealInfo.next())
            n += data::DealInfoRecord::read(dm.DealInfo).GAME_TYPE;
        dm.CheckInfo.open();
        for (dm.CheckInfo.first(); !dm.CheckInfo.eof(); dm.CheckInfo.next())
            n += data::CheckInfoRecord::read(dm.CheckInfo).CHK_NUM;
        benchmark::DoNotOptimize(n);
        dm.closeAll();
    }
}
BENCHMARK(BM_FullScanDealsAndRecords)->Unit(benchmark::kMillisecond);

// The LG100A of each of the five sites for one month.
void BM_LG100AAllSitesOfAMonth(benchmark::State& state) {
    TdmForm& dm = *organization().dm;
    gcb::Lg100aInput in;
    in.thisMon1st = Date::fromYmd(2019, 3, 1);
    in.prevMonEnd = in.thisMon1st.addDays(-1);
    in.nextMon1st = Date::fromYmd(2019, 4, 1);
    in.thisMonEnd = in.nextMon1st.addDays(-1);
    in.siteCount = 5;
    for (auto _ : state) {
        for (int site = 1; site <= 5; ++site) {
            in.testSite = "00" + std::to_string(site);
            gcb::Lg100aResult r = gcb::Lg100aCalculator(dm).compute(in);
            benchmark::DoNotOptimize(r.m26);
        }
        dm.closeAll();
    }
    state.counters["sites"] = 5;
}
BENCHMARK(BM_LG100AAllSitesOfAMonth)->Unit(benchmark::kMillisecond);

// The engine's full scan of the deal table, every record read whole.
void BM_FullScanDeals(benchmark::State& state) {
    TdmForm& dm = *organization().dm;
    for (auto _ : state) {
        std::int64_t n = 0;
        dm.DealInfo.open();
        for (dm.DealInfo.first(); !dm.DealInfo.eof(); dm.DealInfo.next())
            n += data::DealInfoRecord::read(dm.DealInfo).GAME_TYPE;
        benchmark::DoNotOptimize(n);
        dm.closeAll();
    }
}
BENCHMARK(BM_FullScanDeals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
