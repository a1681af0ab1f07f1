// The program's start-up to the main window and the opening of the deal, financial record and invoice
// browsers, on an organization of one and of ten years of history (historyorg/HistoryOrg.h), headless:
// a host answers the licence window with the organization's licence and closes every other window as
// soon as it is shown; messages are answered OK.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "BenchOrg.h"
#include "app/GetLicFrm.h"
#include "app/MainFrm.h"
#include "app/Program.h"
#include "data/Schemas.h"
#include "finance/ViewFinFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/ViewInvFrm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Form.h"
#include "session/Registry.h"

namespace {

namespace fs = std::filesystem;

class WindowHost : public bench::SilentHost {
public:
    std::string licence;
    int runModal(ui::Form& form) override {
        if (auto* lic = dynamic_cast<TGetLicFrm*>(&form)) {
            lic->LicenseEdit->setText(QString::fromStdString(licence));
            lic->OkBtnClick();
            return ui::mrOk;
        }
        // Shown, as on a screen, then closed.
        form.show();
        QCoreApplication::processEvents();
        form.tryClose(ui::mrCancel);
        form.hide();
        return ui::mrCancel;
    }
};

// A drive root holding the base files and the organization of `years` of history in its data folder
// (a copy, as the start-up writes to it), made once per run.
struct Drive {
    std::string root;
    historyorg::HistoryOrg org;
};

std::map<int, Drive>& drives() {
    static std::map<int, Drive> made;
    return made;
}

void startedOnce(int years);

Drive& driveOf(int years) {
    std::map<int, Drive>& drives = ::drives();
    auto it = drives.find(years);
    if (it != drives.end()) return it->second;
    Drive d;
    d.root = (fs::temp_directory_path() /
              ("tavrino-bench-drive-" + std::to_string(years) + "y-" + std::to_string(static_cast<long>(::getpid()))))
                 .string();
    fs::remove_all(d.root);
    fs::create_directories(fs::path(d.root) / "Tavrino-BaseFiles");
    data::writeBaseFiles((fs::path(d.root) / "Tavrino-BaseFiles").string());
    const historyorg::HistoryOrg cached = historyorg::cachedHistoryOrg(bench::shapeOf(years));
    d.org = historyorg::copyHistoryOrg(cached, (fs::path(d.root) / "ZIRIVIRO" / cached.orgLic).string());
    Drive& made = drives.emplace(years, std::move(d)).first->second;
    startedOnce(years);
    return made;
}

// A started program on the drive of `years`.
struct Started {
    WindowHost host;
    std::unique_ptr<app::Program> program;

    explicit Started(int years) {
        const Drive& d = driveOf(years);
        paths::setDriveRoot(d.root);
        host.licence = d.org.orgLic;
        program = std::make_unique<app::Program>(host);
        program->mainFrm().FormActivate();
    }
    ~Started() {
        program->mainFrm().close();
        program.reset();
    }
};

// The copy's first start, untimed: the copied tables carry no clean-close mark naming the copy, so
// their first opens check every index against every record, and the start-up writes the month's
// records. A program that has run on its folder before starts on tables it closed itself, and that
// start is the one measured. (The copy's files are first left to settle, as bench::openedOnce does.)
void startedOnce(int years) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    Started s(years);
}

void Startup(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    driveOf(years);
    for (auto _ : state) {
        auto s = std::make_unique<Started>(years);
        if (!s->program->mainFrm().startupDone()) state.SkipWithError("the start-up did not finish");
        state.PauseTiming();  // the shut-down is not the start-up
        s.reset();
        state.ResumeTiming();
    }
}
// Each iteration a fresh program; ten of them, so that one start's noise does not make the figure.
BENCHMARK(Startup)->Arg(1)->Arg(10)->Iterations(10)->Unit(benchmark::kMillisecond);

// Opens a browser from the main window (as its menu item does) and closes it again.
template <class Window>
void openBrowser(benchmark::State& state, Window* session::Registry::*window) {
    Started s(static_cast<int>(state.range(0)));
    session::Registry& reg = s.program->registry();
    if (!(reg.*window)) {
        state.SkipWithError("no such window");
        return;
    }
    for (auto _ : state) {
        const int r = s.program->mainFrm().openFromMain(*(reg.*window));
        benchmark::DoNotOptimize(r);
    }
}

void DealBrowserOpen(benchmark::State& state) { openBrowser(state, &session::Registry::EditDealFrm); }
BENCHMARK(DealBrowserOpen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void FinBrowserOpen(benchmark::State& state) { openBrowser(state, &session::Registry::ViewFinFrm); }
BENCHMARK(FinBrowserOpen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void InvoiceBrowserOpen(benchmark::State& state) { openBrowser(state, &session::Registry::ViewInvFrm); }
BENCHMARK(InvoiceBrowserOpen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    for (const auto& [years, d] : drives()) fs::remove_all(d.root, ec);
    return 0;
}
