#pragma once
// A data module over a temporary data folder with fresh base files and a settings record, a main
// window for the printer set-up, and a registry pointing at both. The host is the scripted host,
// which can also hand out recording printers (PrintHost).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MainFrm.h"
#include "session/Registry.h"
#include "core/Date.h"
#include "data/Schemas.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "platform/print/Printer.h"
#include "support/ScriptedHost.h"

namespace printtest {

// The scripted host; its print dialog's jobs are printed on recording printers.
class PrintHost : public test::ScriptedHost, public print::RecordingFactory {};

template <class Host>
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder = dir_.path().toStdString() + "/data";
        std::filesystem::create_directories(folder);
        data::writeBaseFiles(folder);
        dm = std::make_unique<TdmForm>(host);
        dm->aliases->add("TAVRINO", folder);
        data::SettingsRecord first = data::firstSettings("12345", folder + "/", core::Date::fromYmd(2024, 5, 17));
        first.HEADING = "BINGO HALL OF FAME";
        data::createSettingsRecord(dm->FlagNote, first);
        dm->FlagNote.close();
        reg.dmForm = dm.get();
        main = std::make_unique<TMainFrm>(reg);
        reg.MainFrm = main.get();
    }
    void TearDown() override {
        if (dm) dm->closeAll();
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
    session::Registry reg{host};
    std::unique_ptr<TdmForm> dm;
    std::unique_ptr<TMainFrm> main;
};

}  // namespace printtest
