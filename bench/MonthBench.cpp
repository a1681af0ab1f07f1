// A month's work on an organization of one and of ten years of history (the month's own records equal
// in both: historyorg/HistoryOrg.h), each benchmark named by the work with the years of history as its
// argument, beside one full scan of DEALINFO at ten years. Each calls what the work's window calls.
// The month's works a person runs first in a session are measured twice: warm, run again and again on
// one data module (`FormG1Month`), and as the first work of a session, each run on a data module made
// afresh (`FormG1MonthFirst`). scripts/bench prints the ratios of the figures.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "BenchOrg.h"
#include "backup/Archive.h"
#include "backup/BackupSet.h"
#include "backup/FileSystem.h"
#include "core/Text.h"
#include "data/MonthEnd.h"
#include "data/Records.h"
#include "finance/MonthEndUpdate.h"
#include "gcb/GcbEfile.h"
#include "gcb/Lg100aCalculator.h"
#include "gcb/Lg100fCalculator.h"
#include "invreports/GameTypeTotals.h"
#include "invreports/InventoryChanges.h"
#include "invreports/OnSiteInventory.h"
#include "management/CompareSites.h"
#include "management/Lg100Summary.h"
#include "management/SitePerform.h"
#include "management/SiteRent.h"
#include "management/SixMonths.h"
#include "platform/dbf/Journal.h"
#include "platform/shell/Files.h"
#include "taxreturn/FormG1Calculator.h"
#include "taxreturn/FormG1Save.h"

namespace {

namespace fs = std::filesystem;
using bench::organization;
using bench::Organization;

int yearsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

data::MonthPeriod periodOf(const Organization& o) {
    return {o.org.prevMonEnd, o.org.thisMon1st, o.org.thisMonEnd, o.org.nextMon1st};
}

// Every benchmark at one and at ten years of history.
#define MONTH_BENCHMARK(name) BENCHMARK(name)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)

// A month's work, as its window runs it on a data module: made once for an organization (what the
// window's fields hold before the run: the month, the sites), then run on a module whose tables are
// closed.
using Work = std::function<void(TdmForm&)>;
using MakeWork = Work (*)(Organization&);

// The work run again and again on the organization's module: its tables are opened anew each time,
// but what the module keeps in memory between openings (its month index) is kept.
void runWarm(benchmark::State& state, Organization& o, MakeWork make) {
    const Work work = make(o);
    for (auto _ : state) {
        work(*o.dm);
        o.dm->closeAll();
    }
}

// The work as the first month work of a session: each run on a data module made afresh (as at the
// program's start), outside the timing, so that everything the module builds at its first question is
// timed.
void runFirst(benchmark::State& state, Organization& o, MakeWork make) {
    const Work work = make(o);
    for (auto _ : state) {
        state.PauseTiming();
        auto dm = std::make_unique<TdmForm>(o.host);
        dm->aliases->add("TAVRINO", o.org.folder);
        state.ResumeTiming();
        work(*dm);
        state.PauseTiming();
        dm->closeAll();
        dm.reset();
        state.ResumeTiming();
    }
}

// A work measured warm (`name`) and as a session's first work (`name`First), on the organization of
// the argument's years.
#define MONTH_WORK(name, make)                                                                       \
    void name(benchmark::State& state) { runWarm(state, organization(yearsOf(state)), make); }       \
    MONTH_BENCHMARK(name);                                                                           \
    void name##First(benchmark::State& state) { runFirst(state, organization(yearsOf(state)), make); } \
    MONTH_BENCHMARK(name##First)

Work formG1Month(Organization& o) {
    taxreturn::FormG1Input in;
    in.thisMon1st = o.org.thisMon1st;
    in.prevMonEnd = o.org.prevMonEnd;
    in.nextMon1st = o.org.nextMon1st;
    in.thisMonEnd = o.org.thisMonEnd;
    return [in](TdmForm& dm) {
        taxreturn::FormG1Result r = taxreturn::FormG1Calculator(dm).compute(in);
        benchmark::DoNotOptimize(r.m20);
    };
}
MONTH_WORK(FormG1Month, formG1Month);

gcb::Lg100aInput lg100aInput(Organization& o) {
    const gcb::SiteCounts counts = gcb::countLg100aSites(*o.dm);
    gcb::Lg100aInput in;
    in.thisMon1st = o.org.thisMon1st;
    in.prevMonEnd = o.org.prevMonEnd;
    in.nextMon1st = o.org.nextMon1st;
    in.thisMonEnd = o.org.thisMonEnd;
    in.siteCount = counts.siteCount;
    in.bingSites = counts.bingSites;
    o.dm->closeAll();
    return in;
}

// The LG100A of every site of the month, as the each-site run computes it: the month read once, then
// every site from it.
Work lg100aAllSites(Organization& o) {
    return [&o, in = lg100aInput(o)](TdmForm& dm) mutable {
        gcb::Lg100aCalculator calc(dm);
        const gcb::Lg100aMonth month = gcb::Lg100aMonth::read(dm, in);
        for (const std::string& site : o.org.sites) {
            in.testSite = site;
            gcb::Lg100aResult r = calc.compute(in, month);
            benchmark::DoNotOptimize(r.m26);
        }
    };
}
MONTH_WORK(LG100AAllSites, lg100aAllSites);

// The pull-tab deals on site (LG846) at the month's end, every site.
Work onSiteInventoryAllSites(Organization& o) {
    return [&o](TdmForm& dm) {
        dm.DealInfo.open();
        const invreports::DealsSince taken(dm, o.org.nextMon1st);
        for (const std::string& site : o.org.sites) {
            invreports::OnSiteResult r = invreports::onSiteInventory(taken, {site, o.org.nextMon1st, 1});
            benchmark::DoNotOptimize(r.total);
        }
    };
}
MONTH_WORK(OnSiteInventoryAllSites, onSiteInventoryAllSites);

// The perpetual inventory (changes) of pull-tabs over the year that ends with the month, every site.
Work perpetualInventoryYearAllSites(Organization& o) {
    return [&o](TdmForm& dm) {
        const core::Date from = o.org.nextMon1st.addMonths(-12);
        dm.DealInfo.open();
        const invreports::DealsSince taken(dm, from);
        for (const std::string& site : o.org.sites) {
            invreports::ChangesResult r = invreports::inventoryChanges(taken, {site, from, o.org.nextMon1st, 1});
            benchmark::DoNotOptimize(r.totals);
        }
    };
}
MONTH_WORK(PerpetualInventoryYearAllSites, perpetualInventoryYearAllSites);

// The game-type inventory of the month: the month read once, then every site's totals.
Work gameTypeInventory(Organization& o) {
    return [&o](TdmForm& dm) {
        const int sites = static_cast<int>(o.org.sites.size());
        const invreports::GameTypeMonth month(dm, periodOf(o));
        invreports::GameTypeAmounts all;
        for (const std::string& site : o.org.sites) all += month.totals(site, true, sites).amounts;
        benchmark::DoNotOptimize(all);
    };
}
MONTH_WORK(GameTypeInventory, gameTypeInventory);

// The LG100 activity summary of the month and the fiscal year to date.
Work lg100SummaryYtd(Organization& o) {
    return [&o](TdmForm& dm) {
        const core::Date m = o.org.thisMon1st;
        const management::Lg100Period period = management::lg100Period(m.month(), m.year());
        management::Lg100SummaryOutcome r = management::gatherLg100Summary(
            dm, period, core::Date::monthName(m.month()), std::to_string(m.year()), o.org.orgLic);
        benchmark::DoNotOptimize(r.run.ytd.m10C);
    };
}
MONTH_WORK(Lg100SummaryYtd, lg100SummaryYtd);

// The site performance report of twelve months, every active site.
void SitePerformance12MonthsAllSites(benchmark::State& state) {
    Organization& o = organization(yearsOf(state));
    TdmForm& dm = *o.dm;
    const core::Date m = o.org.thisMon1st, from = m.addMonths(-11);
    const management::PerformancePeriod period =
        management::performancePeriod(m.month(), m.year(), from.month(), from.year());
    const int siteCount = gcb::countLg100aSites(dm).siteCount;
    dm.closeAll();
    if (!period.refusal.empty()) state.SkipWithError(period.refusal.c_str());
    std::vector<management::PerformanceSite> sites;
    for (const std::string& site : o.org.sites) sites.push_back({site, false});
    for (auto _ : state) {
        for (const management::PerformanceFigures& f : management::sitesPerformance(dm, period, sites, siteCount))
            benchmark::DoNotOptimize(f.ytd.NetProfit);
        dm.closeAll();
    }
}
MONTH_BENCHMARK(SitePerformance12MonthsAllSites);

// The comparison of the sites of the month.
Work siteComparison(Organization& o) {
    return [&o](TdmForm& dm) {
        const management::G1Month g1 = management::g1Month(dm, o.org.thisMonEnd);
        std::vector<std::string> messages;
        std::vector<management::CompareSite> sites = management::compareSites(dm, o.org.thisMon1st, g1.saved, messages);
        benchmark::DoNotOptimize(sites.data());
    };
}
MONTH_WORK(SiteComparison, siteComparison);

// The rent of every active site for the month, as the each-site run computes it: the month read once,
// then every site from it.
Work siteRentAllSites(Organization& o) {
    return [&o](TdmForm& dm) {
        const management::RentPeriod period{o.org.thisMon1st, o.org.prevMonEnd, o.org.thisMonEnd, o.org.nextMon1st, 1};
        const management::RentSiteCounts counts = management::countRentSites(dm);
        management::RentRun run(dm);
        for (const data::SiteInfoRecord& site : management::activeRentSites(dm)) {
            const gcb::Lg100aInput in = management::rentLg100aInput(period, site, counts.siteCount, counts.bingSites);
            const gcb::Lg100aResult r = run.lg100a(in);
            management::RentInput rent;
            rent.site = management::rentSite(site);
            rent.figures = management::rentFigures(r);
            rent.barBingo = management::barBingoOf(dm, in.testSite, in.thisMon1st, in.nextMon1st);
            management::RentResult result = management::computeRent(rent);
            benchmark::DoNotOptimize(result.netRent);
        }
    };
}
MONTH_WORK(SiteRentAllSites, siteRentAllSites);

// The GCB e-file of the month: every site's LG100A lines, the saved LG100F row and the month's LG100C
// items, assembled into the file's bytes as the e-file window assembles them (not written).
Work gcbEfile(Organization& o) {
    return [&o](TdmForm& dm) {
        const gcb::EfileMonth m = gcb::efileMonth(o.org.thisMon1st.month(), o.org.thisMon1st.year());
        std::vector<std::string> messages;
        const std::optional<data::FandWorkRecord> row = gcb::savedLg100fRow(dm, m.end);
        const std::vector<gcb::GcbSite> sites = gcb::gcbSiteResults(dm, m, messages);
        const std::vector<data::Report_CRecord> items = gcb::monthItems(dm, m);
        const gcb::GcbEfileWriter writer(o.org.orgLic, m);
        std::vector<std::string> lines;
        for (const gcb::GcbSite& s : sites) lines.push_back(writer.aRecord(s));
        lines.push_back(row ? writer.fRecord(*row) : std::string());
        if (items.empty()) lines.push_back(writer.noExpendituresRecord());
        for (const data::Report_CRecord& item : items) lines.push_back(writer.cRecord(item));
        const std::string bytes = gcb::efileBytes(lines);
        benchmark::DoNotOptimize(bytes.data());
    };
}
MONTH_WORK(GcbEfile, gcbEfile);

// The month-end update of the month, on a copy of the organization of its own (it writes the
// month-end records; a rerun replaces their amounts).
Organization& monthEndCopy(int years) {
    static std::map<int, std::unique_ptr<Organization>> copies;
    std::unique_ptr<Organization>& c = copies[years];
    if (!c) {
        c = std::make_unique<Organization>();
        c->org = bench::ownCopy(years, "monthend");
        c->ownFolder = true;
        c->dm = std::make_unique<TdmForm>(c->host);
        c->dm->aliases->add("TAVRINO", c->org.folder);
        bench::openedOnce(*c->dm);
    }
    return *c;
}

Work monthEndUpdate(Organization& o) {
    return [&o](TdmForm& dm) {
        finance::MonthEndUpdateResult r =
            finance::monthEndUpdate({dm.CheckInfo, dm.SiteInfo, dm.DealInfo, dm.Inv_Info, &dm.monthIndex}, periodOf(o),
                                    o.org.orgLic, {[] {}, [](const std::string&) {}});
        benchmark::DoNotOptimize(r.savingsBal);
    };
}
void MonthEndUpdate(benchmark::State& state) { runWarm(state, monthEndCopy(yearsOf(state)), monthEndUpdate); }
MONTH_BENCHMARK(MonthEndUpdate);
void MonthEndUpdateFirst(benchmark::State& state) { runFirst(state, monthEndCopy(yearsOf(state)), monthEndUpdate); }
MONTH_BENCHMARK(MonthEndUpdateFirst);

// The LG100F of the month from its saved row and the month's records.
void LG100F(benchmark::State& state) {
    Organization& o = organization(yearsOf(state));
    TdmForm& dm = *o.dm;
    const gcb::Lg100fInput in = gcb::Lg100fInput::forMonth(o.org.thisMon1st);
    for (auto _ : state) {
        gcb::Lg100fResult r = gcb::Lg100fCalculator(dm).compute(in);
        benchmark::DoNotOptimize(r.mLn28);
        dm.closeAll();
    }
}
MONTH_BENCHMARK(LG100F);

// The six-month summaries ending with the month: the Form G1 summary and the funds (LG100F) summary.
void SixMonthSummaries(benchmark::State& state) {
    Organization& o = organization(yearsOf(state));
    TdmForm& dm = *o.dm;
    const std::array<core::Date, 6> months = management::sixMonths(o.org.thisMon1st.addMonths(-5));
    for (auto _ : state) {
        for (const core::Date m : months) {
            management::G1Month g = management::g1Month(dm, m.lastOfMonth());
            management::FundsMonth f = management::fundsMonth(dm, m);
            benchmark::DoNotOptimize(g.netProfit);
            benchmark::DoNotOptimize(f.lines.mLn1);
        }
        dm.closeAll();
    }
}
MONTH_BENCHMARK(SixMonthSummaries);

// A backup set of the organization's tables written to a folder of its own.
void Backup(benchmark::State& state) {
    Organization& o = organization(yearsOf(state));
    TdmForm& dm = *o.dm;
    const std::string folder = (fs::temp_directory_path() / ("tavrino-bench-backup-" + std::to_string(yearsOf(state)) +
                                                             "y-" + std::to_string(static_cast<long>(::getpid()))))
                                   .string() +
                               "/";
    fs::remove_all(folder);
    fs::create_directories(folder);
    dm.aliases->remove("BENCHSET");
    dm.aliases->add("BENCHSET", folder);
    backup::FileSystem files;
    // The module's table of each name the set asks for (the backup window's own map).
    const backup::LiveTables liveTables = [&dm](const std::string& name) -> dbf::Table& {
        for (dbf::Table* t : dm.allTables())
            if (t != &dm.FromTo && core::upperCase(fs::path(t->tableName()).stem().string()) == name) return *t;
        throw std::invalid_argument("no table " + name);
    };
    for (auto _ : state) {
        dm.FromTo.close();
        dm.FromTo.setDatabaseName("BENCHSET");
        backup::BackupRequest r;
        r.folder = folder;
        r.licence = o.org.orgLic;
        r.today = o.org.nextMon1st;
        backup::BackupPrompts prompts;
        prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
        backup::BackupResult result = backup::writeBackupSet(r, dm.FromTo, liveTables, prompts, files);
        benchmark::DoNotOptimize(result.written.data());
        dm.closeAll();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(Backup)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The deal archive at the close of the last month: every deal closed before it goes into the
// archive file, which already holds the deals archived a year before (those closed before the last
// year; none at one year), and is then deleted from DEALINFO, which is packed. Each iteration works on a fresh copy of
// the table and of that archive file, made outside the timing.
void ArchiveOldDeals(benchmark::State& state) {
    Organization& o = organization(yearsOf(state));
    const fs::path work = fs::temp_directory_path() / ("tavrino-bench-archive-" + std::to_string(yearsOf(state)) +
                                                       "y-" + std::to_string(static_cast<long>(::getpid())));
    const std::string liveFolder = (work / "live").string();
    const std::string heldFolder = (work / "held").string() + "/";
    const std::string archiveFolder = (work / "archive").string() + "/";
    fs::remove_all(work);
    fs::create_directories(liveFolder);
    fs::create_directories(heldFolder);
    backup::FileSystem files;
    const auto closedBefore = [](core::Date cut) {
        return [cut](dbf::Table& t) {
            const core::Date closed = t.field("DATE_CLOSE").asDate();
            return closed.isSet() && closed < cut;
        };
    };
    const backup::ArchiveTarget held{heldFolder, o.org.orgLic, backup::kDealArchive};
    const backup::ArchiveTarget target{archiveFolder, o.org.orgLic, backup::kDealArchive};
    const auto openLive = [&](dbf::Table& live) {
        dbf::copyTable(dbf::resolveFile(o.org.folder, "DEALINFO.dbf"), liveFolder + "/DEALINFO.dbf");
        live.setDatabaseName(liveFolder);
        live.setTableName("DEALINFO");
        live.open();
    };
    {  // the archive file of a year before
        dbf::Table live, fromTo;
        openLive(live);
        fromTo.setDatabaseName(heldFolder);
        backup::writeArchive(held, live, backup::selectRecords(live, closedBefore(o.org.thisMon1st.addMonths(-12))),
                             fromTo, files);
    }
    std::int64_t archived = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(archiveFolder);
        fs::create_directories(archiveFolder);
        const std::string heldFile = heldFolder + backup::archiveFileName(o.org.orgLic, backup::kDealArchive);
        if (fs::exists(heldFile))  // none at one year: no deal closed a year before
            fs::copy_file(heldFile, archiveFolder + backup::archiveFileName(o.org.orgLic, backup::kDealArchive));
        dbf::Table live, fromTo;
        openLive(live);
        fromTo.setDatabaseName(archiveFolder);
        state.ResumeTiming();
        const backup::Selection chosen = backup::selectRecords(live, closedBefore(o.org.thisMon1st));
        const backup::ArchiveWritten written = backup::writeArchive(target, live, chosen, fromTo, files);
        const backup::ArchiveDeleted deleted = backup::deleteArchived(
            live, chosen, {}, [](dbf::Table& t) { t.pack(); }, files);
        archived = written.inFile;
        benchmark::DoNotOptimize(deleted.deleted);
    }
    state.counters["archived"] = static_cast<double>(archived);
    std::error_code ec;
    fs::remove_all(work, ec);
}
BENCHMARK(ArchiveOldDeals)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// ---- What the journal costs: a save as one unit of work against the same records written without one.
//
// Each run is the month's first save: the tables the save writes are put back as they were before it
// (the same bytes and times, forced to the disk, so that neither side pays for the put-back's writes)
// and opened, as the save's window holds them, outside the timing. The unit forces what it keeps to
// the disk before each change and the changed files at its end: the time is the time the person
// waits (wall clock), on the disk the organization lives on (the temp folder; scripts/bench prints
// the ratios, run it with TMPDIR on the disk to measure).

// The organization of a year of history, copied for the saves, with the files the saves write kept
// aside as they were before any save.
struct SaveBench {
    Organization o;
    fs::path kept;
    std::vector<std::string> written;  // the data and index files the saves write

    explicit SaveBench(int years) {
        o.org = bench::ownCopy(years, "saves");
        o.ownFolder = true;
        o.dm = std::make_unique<TdmForm>(o.host);
        o.dm->aliases->add("TAVRINO", o.org.folder);
        bench::openedOnce(*o.dm);
        kept = fs::path(o.org.folder).parent_path() / (fs::path(o.org.folder).filename().string() + "-kept");
        fs::remove_all(kept);
        fs::create_directories(kept);
        for (dbf::Table* t : {&o.dm->CheckInfo, &o.dm->Spreader}) {
            const fs::path data = t->filePath();
            for (const fs::path& file : {data, data.parent_path() / (data.stem().string() + ".mdx"),
                                         data.parent_path() / (data.stem().string() + ".MDX")}) {
                if (!fs::exists(file)) continue;
                fs::copy_file(file, kept / file.filename());
                fs::last_write_time(kept / file.filename(), fs::last_write_time(file));
                written.push_back(file.filename().string());
            }
        }
    }
    ~SaveBench() {
        std::error_code ec;
        fs::remove_all(kept, ec);
    }

    // The written files as before any save, on the disk, and the save's tables open.
    void putBack() {
        TdmForm& dm = *o.dm;
        dm.closeAll();
        for (const std::string& name : written) {
            const fs::path to = fs::path(o.org.folder) / name;
            // A change of a file as the program makes it: a made save's journal removal still pending
            // is forced here, outside the timing, not by the next save's first write.
            const std::string target = to.string();
            if (files::anyGate()) files::beforeChange(files::Change{files::ChangeKind::Write, target});
            fs::copy_file(kept / name, to, fs::copy_options::overwrite_existing);
            fs::last_write_time(to, fs::last_write_time(kept / name));
            const int fd = ::open(to.c_str(), O_RDONLY);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
        std::error_code ec;
        fs::remove(fs::path(o.org.folder) / dbf::journal::kFileName, ec);
        for (dbf::Table* t : {&dm.CheckInfo, &dm.Spreader, &dm.SiteInfo, &dm.Inv_Info, &dm.DealInfo}) t->open();
    }
};

SaveBench& saveBench() {
    static SaveBench b(1);
    return b;
}

// The Form G1 of the month, computed once.
struct FormG1ToSave {
    taxreturn::FormG1Result g1;
    taxreturn::FormG1SaveInput in;
};
const FormG1ToSave& formG1ToSave() {
    static const FormG1ToSave made = [] {
        Organization& o = saveBench().o;
        taxreturn::FormG1Input c;
        c.thisMon1st = o.org.thisMon1st;
        c.prevMonEnd = o.org.prevMonEnd;
        c.nextMon1st = o.org.nextMon1st;
        c.thisMonEnd = o.org.thisMonEnd;
        FormG1ToSave s;
        s.g1 = taxreturn::FormG1Calculator(*o.dm).compute(c);
        s.in.prevMonEnd = o.org.prevMonEnd;
        s.in.thisMon1st = o.org.thisMon1st;
        s.in.thisMonEnd = o.org.thisMonEnd;
        s.in.nextMon1st = o.org.nextMon1st;
        s.in.orgLic = o.org.orgLic;
        s.in.siteCount = static_cast<int>(o.org.sites.size());
        s.in.today = o.org.nextMon1st;
        o.dm->closeAll();
        return s;
    }();
    return made;
}

// A save as one unit of work timed against its records written without one, in pairs: before each of
// the two the tables are put back and opened, and the pairs alternate which of the two goes first, so
// that the disk's slower and quicker spells over the run fall on both sides alike. The figures are the
// median of each side (wall clock, from the first write to the save's end) and their ratio.
using Save = std::function<void(TdmForm&)>;
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
void timeSaves(benchmark::State& state, const Save& withUnit, const Save& withoutUnit) {
    SaveBench& b = saveBench();
    const int pairs = static_cast<int>(state.range(0));
    std::vector<double> with, without;
    const auto timed = [&b](const Save& save) {
        b.putBack();
        const auto from = std::chrono::steady_clock::now();
        save(*b.o.dm);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    };
    for (auto _ : state) {
        for (int i = 0; i < pairs; ++i) {
            if (i % 2 == 0) {
                with.push_back(timed(withUnit));
                without.push_back(timed(withoutUnit));
            } else {
                without.push_back(timed(withoutUnit));
                with.push_back(timed(withUnit));
            }
        }
    }
    b.putBack();
    b.o.dm->closeAll();
    const double w = median(with), wo = median(without);
    state.counters["with_ms"] = w;
    state.counters["without_ms"] = wo;
    state.counters["ratio"] = wo > 0 ? w / wo : 0.0;
    state.counters["pairs"] = static_cast<double>(with.size());
    state.SetLabel(b.o.org.folder);
}

// The Form G1 save as the window makes it (one unit of work), against its records written without one.
void FormG1SaveJournal(benchmark::State& state) {
    const FormG1ToSave& s = formG1ToSave();
    timeSaves(
        state,
        [&s, &state](TdmForm& dm) {
            const taxreturn::FormG1SaveOutcome out = taxreturn::saveFormG1(dm, s.g1, s.in);
            if (!out.saved) state.SkipWithError("the Form G1 was not saved");
        },
        [&s](TdmForm& dm) { taxreturn::writeFormG1Records(dm, s.g1, s.in); });
}

// The month-end update as its window saves it (one unit of work), against the same update without one.
void MonthEndSaveJournal(benchmark::State& state) {
    const Organization& o = saveBench().o;
    timeSaves(
        state,
        [&o](TdmForm& dm) { finance::saveMonthEnd(dm, periodOf(o), o.org.orgLic, {[] {}, [](const std::string&) {}}); },
        [&o](TdmForm& dm) {
            finance::monthEndUpdate({dm.CheckInfo, dm.SiteInfo, dm.DealInfo, dm.Inv_Info, &dm.monthIndex}, periodOf(o),
                                    o.org.orgLic, {[] {}, [](const std::string&) {}});
        });
}
// 31 pairs in one run: each side's median is taken over its 31 saves.
#define SAVE_BENCHMARK(name) BENCHMARK(name)->Arg(31)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()
SAVE_BENCHMARK(FormG1SaveJournal);
SAVE_BENCHMARK(MonthEndSaveJournal);

// One full scan of DEALINFO, every record read whole.
void FullScanDeals(benchmark::State& state) {
    TdmForm& dm = *organization(yearsOf(state)).dm;
    for (auto _ : state) {
        std::int64_t n = 0;
        dm.DealInfo.open();
        for (dm.DealInfo.first(); !dm.DealInfo.eof(); dm.DealInfo.next())
            n += data::DealInfoRecord::read(dm.DealInfo).GAME_TYPE;
        benchmark::DoNotOptimize(n);
        dm.closeAll();
    }
}
BENCHMARK(FullScanDeals)->Arg(10)->Unit(benchmark::kMillisecond);

// One full scan of CHECKINF, every record read whole.
void FullScanRecords(benchmark::State& state) {
    TdmForm& dm = *organization(yearsOf(state)).dm;
    for (auto _ : state) {
        std::int64_t n = 0;
        dm.CheckInfo.open();
        for (dm.CheckInfo.first(); !dm.CheckInfo.eof(); dm.CheckInfo.next())
            n += data::CheckInfoRecord::read(dm.CheckInfo).CHK_NUM;
        benchmark::DoNotOptimize(n);
        dm.closeAll();
    }
}
BENCHMARK(FullScanRecords)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
