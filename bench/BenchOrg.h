#pragma once
// What the benchmarks share: a host that answers nothing, and the generated organization of a number
// of years of history (historyorg/HistoryOrg.h) opened in a data module, made once per run and per
// length of history (the generated folder is cached on disk between runs; each run works on a copy).

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "data/dmForm.h"
#include "historyorg/HistoryOrg.h"
#include "platform/ui/Host.h"

namespace bench {

// A host that answers nothing: the calculators' messages are returned, not shown.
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

// The benchmark shape: ten years hold 100,000 deals, 300,000 financial records and 5,000 invoices.
inline historyorg::HistoryShape shapeOf(int years) {
    historyorg::HistoryShape s;
    s.years = years;
    return s;
}

struct Organization {
    historyorg::HistoryOrg org;
    SilentHost host;
    std::unique_ptr<TdmForm> dm;
    bool ownFolder = false;

    Organization() = default;
    Organization(const Organization&) = delete;
    Organization& operator=(const Organization&) = delete;
    ~Organization() {
        dm.reset();
        std::error_code ec;
        if (ownFolder) std::filesystem::remove_all(org.folder, ec);
    }
};

// A copy of the cached organization of `years` for this process alone (the tables are opened
// exclusively, and other benchmark runs may be using the cached folder), taken away at the end.
inline historyorg::HistoryOrg ownCopy(int years, const std::string& what) {
    const historyorg::HistoryOrg cached = historyorg::cachedHistoryOrg(shapeOf(years));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tavrino-bench-" + what + "-" + std::to_string(years) + "y-" +
                                          std::to_string(static_cast<long>(::getpid())));
    return historyorg::copyHistoryOrg(cached, folder.string());
}

// Opens every table of the module once and closes it again, as the program's first windows do, so
// that the timed runs measure the month's work and not the first open of a copied table (whose index
// carries no mark naming the copy and is checked against every record once). The copy's files are
// first left to settle: the engine remembers that check only for files not changed within the last
// two seconds.
inline void openedOnce(TdmForm& dm) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (dbf::Table* t : dm.allTables()) {
        try {
            t->open();
        } catch (const dbf::Error&) {
            // a table the organization lacks: the work that needs it says so
        }
    }
    dm.closeAll();
}

// The organization of `years` of history, its data module on it (tables closed).
inline Organization& organization(int years) {
    static std::map<int, std::unique_ptr<Organization>> made;
    std::unique_ptr<Organization>& o = made[years];
    if (!o) {
        o = std::make_unique<Organization>();
        o->org = ownCopy(years, "org");
        o->ownFolder = true;
        o->dm = std::make_unique<TdmForm>(o->host);
        o->dm->aliases->add("TAVRINO", o->org.folder);
        openedOnce(*o->dm);
    }
    return *o;
}

}  // namespace bench
