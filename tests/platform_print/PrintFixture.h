#pragma once
// The program's windows (the main window for the printer set-up, the data module) over a temporary
// data folder with fresh base files and a settings record. The host is the scripted host,
// which can also hand out recording printers (PrintHost).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Schemas.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "platform/print/Printer.h"
#include "support/BaseFiles.h"
#include "support/ScriptedHost.h"
#include "support/TestProgram.h"

namespace printtest {

// The scripted host; its print dialog's jobs are printed on recording printers.
using PrintHost = test::PrintingHost;

// The rows of a recorded page's character grid, and the first row holding `part` ("" when none).
inline std::vector<std::string> pageRows(const print::RecordingPrinter& job, int page) {
    std::vector<std::string> out;
    std::istringstream in(job.pageText(page));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}
inline std::string rowWith(const print::RecordingPrinter& job, int page, const std::string& part) {
    for (const std::string& r : pageRows(job, page))
        if (r.find(part) != std::string::npos) return r;
    return "";
}

template <class Host>
class RegistryFixture : public ::testing::Test {
protected:
    RegistryFixture()
        : folder(dir_.path().toStdString() + "/data"),
          program(host, folder),
          reg(program.registry()),
          dm(&program.dmForm()),
          main(&program.mainFrm()) {}
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        std::filesystem::create_directories(folder);
        test::writeBaseFiles(folder);
        data::SettingsRecord first = data::firstSettings("12345", folder + "/", core::Date::fromYmd(2024, 5, 17));
        first.HEADING = "BINGO HALL OF FAME";
        data::createSettingsRecord(dm->FlagNote, first);
        dm->FlagNote.close();
    }
    void TearDown() override {
        dm->closeAll();
        host.verifyAllConsumed();
    }

    data::SettingsRecord settings() {
        const data::SettingsRecord r = data::readSettings(dm->FlagNote);
        dm->FlagNote.close();
        return r;
    }
    void setSettings(const std::function<void(data::SettingsRecord&)>& change) {
        data::SettingsRecord r = data::readSettings(dm->FlagNote);
        change(r);
        data::writeSettings(dm->FlagNote, r);
        dm->FlagNote.close();
    }

    QTemporaryDir dir_;
    std::string folder;
    Host host;
    test::TestProgram program;  // the main window, the data module and every window, as the program makes them
    session::Registry& reg;
    TdmForm* dm;
    TMainFrm* main;
};

}  // namespace printtest
