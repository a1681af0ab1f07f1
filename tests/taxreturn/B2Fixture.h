#pragma once
// The program's windows over fresh base files with an organization, three sites, games and deals to
// list on Schedule B2; the host answers the prompts from the test's script and hands out recording
// printers, a real PDF printer when asked for one, or a printer that fails at the end of the document.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "data/DataFixture.h"
#include "platform/print/Printer.h"
#include "platform_print/PrintFixture.h"

namespace b2test {

using datatest::Record;

// A printer whose document cannot be finished (the spooler went away at the end of the job).
class FailingPrinter : public print::RecordingPrinter {
public:
    void endDoc() override { throw print::Error("the printer stopped: out of paper"); }
};

class B2Host : public test::ScriptedHost, public print::PrinterFactory {
public:
    enum class Mode { Record, Fail, Real };
    Mode mode = Mode::Record;
    int dpi = 600;  // the recording printers' resolution
    std::shared_ptr<print::Printer> makePrinter(const ui::PrintOptions& options) override {
        if (mode == Mode::Real) return std::make_shared<print::QtPrinter>(options, 300);
        auto p = mode == Mode::Fail ? std::make_shared<FailingPrinter>() : std::make_shared<print::RecordingPrinter>(dpi, dpi);
        jobs.push_back(p);
        return p;
    }
    std::vector<std::shared_ptr<print::RecordingPrinter>> jobs;
    // Whether the hourglass stood over each message, in order.
    std::vector<bool> hourglassAtMessage;
    // Run as each message shows, to look at the window behind it.
    std::function<void()> atMessage;
    ui::Answer message(const std::string& text, const std::string& title, ui::MsgKind kind,
                       ui::Buttons buttons) override {
        hourglassAtMessage.push_back(QGuiApplication::overrideCursor() != nullptr);
        if (atMessage) atMessage();
        return ScriptedHost::message(text, title, kind, buttons);
    }
};

class B2Fixture : public printtest::RegistryFixture<B2Host> {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        dm->SiteInfo.open();
        for (const Record& r :
             std::vector<Record>{{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"},
                                  {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}},
                                 {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                                  {"BOOTH", "T"}, {"BAROP", "T"}},
                                 {{"SITE", "002"}, {"NAME", "Closed Tavern"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}},
                                 {{"SITE", "003"}, {"NAME", "Legion Post"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                                  {"MACHINE", "T"}}})
            datatest::appendRecord(dm->SiteInfo, r);
        dm->SiteInfo.close();
        addGame("AB-1", "Lucky Sevens", "2000", "1.00", "1500.00");
        addGame("CD-2", "Cherry Pie", "1000", "0.50", "350.00");
    }
    void addGame(const std::string& form, const std::string& name, const std::string& plays, const std::string& price,
                 const std::string& prizes) {
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", form}, {"GAME_NAME", name}, {"GAME_TYPE", "1"},
                                              {"PLAYS_DEAL", plays}, {"PRICE_PLAY", price}, {"STD_PRIZES", prizes}});
        dm->GameInfo.close();
    }
    // A closed deal of site 001, game AB-1, type 1, closed 03/10/2024 unless `more` says otherwise.
    void addDeal(const std::string& serial, const Record& more = {}) {
        Record r{{"SERIAL_NUM", serial}, {"MANF_FORM", "AB-1"}, {"SITE", "001"}, {"CHAR_LIC", "12345"},
                 {"DIST_LIC", "0012"}, {"INVOICE", "A100"}, {"DATE_SITE", "02/01/2024"}, {"DATE_OPEN", "03/02/2024"},
                 {"DATE_CLOSE", "03/10/2024"}, {"DATE_DEPOS", "03/11/2024"}, {"GAME_TYPE", "1"},
                 {"UNSOLD_TIC", "12"}, {"TAX_PRIZES", "1500"}, {"AMOUNT_DEP", "480"}};
        r.insert(r.end(), more.begin(), more.end());
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, r);
        dm->DealInfo.close();
    }
    int gameTypeOf(const std::string& serial) {
        dbf::Table& t = dm->DealInfo;
        t.setFiltered(false);
        t.open();
        int type = -1;
        for (t.first(); !t.eof(); t.next())
            if (t.field("SERIAL_NUM").asString() == serial) type = static_cast<int>(t.field("GAME_TYPE").asInteger());
        t.close();
        return type;
    }
};

}  // namespace b2test
