#pragma once
// The program's windows over a data module with sites, games and deals, for the activity windows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Records.h"
#include "data/SerialNumber.h"
#include "data/Settings.h"
#include "masterdata/SiteFixture.h"

namespace activitytest {

using namespace sitetest;

inline const char* const kNoDate = "01/01/2000";

inline core::Date d(const char* text) { return *core::Date::parse(text); }

// Sites 001 (active, no place of play), 002 (inactive), 003 (bingo), 004 (a booth), 005 (dispensers);
// games PT-1, PT-2 (pull-tabs, 1000 plays at 1.00), TB-1 (tip board, 240 at 1.00), PD-1 (paddle
// wheel, 90 at 2.00), GT-1TW1-A (tri-wheel, 90 at 1.00), SB-1 (sports board, 100 at 5.00).
class ActivityFixture : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        addSites({{{"SITE", "004"}, {"NAME", "Booth Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}, {"BOOTH", "T"}},
                  {{"SITE", "005"}, {"NAME", "Machine Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"MACHINE", "T"}}});
        dm->SiteInfo.close();
        dm->GameInfo.open();
        const char* games[][6] = {{"PT-1", "PULL ONE", "1", "1000", "1.00", "700.00"},
                                  {"PT-2", "PULL TWO", "1", "1000", "1.00", "700.00"},
                                  {"TB-1", "TIP ONE", "2", "240", "1.00", "180.00"},
                                  {"PD-1", "WHEEL ONE", "3", "90", "2.00", "120.00"},
                                  {"GT-1TW1-A", "TRI WHEEL", "3", "90", "1.00", "60.00"},
                                  {"SB-1", "SPORTS ONE", "8", "100", "5.00", "400.00"}};
        for (const auto& g : games)
            datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", g[0]}, {"GAME_NAME", g[1]}, {"GAME_TYPE", g[2]},
                                                  {"PLAYS_DEAL", g[3]}, {"PRICE_PLAY", g[4]}, {"STD_PRIZES", g[5]},
                                                  {"LAST_BUY", "01/15/2026"}});
        dm->GameInfo.close();
    }

    // A deal received on 02/01/2026; `more` sets further fields over these.
    void addDeal(const char* serial, const char* form, const char* site, int code, const Record& more = {}) {
        Record r{{"SERIAL_NUM", data::serialKey(serial)}, {"MANF_FORM", form}, {"SITE", site},
                 {"DIST_LIC", "0012"}, {"INVOICE", "A100"}, {"DATE_SITE", "02/01/2026"},
                 {"GAME_TYPE", std::to_string(code)}, {"GAME_COST", "45.00"}, {"CHAR_LIC", "12345"},
                 {"DATE_OPEN", kNoDate}, {"DATE_CLOSE", kNoDate}, {"DATE_DEPOS", kNoDate}};
        r.insert(r.end(), more.begin(), more.end());
        dbf::Table& t = dm->DealInfo;
        const bool wasOpen = t.active();
        t.open();
        datatest::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // Every record of a table in its order (left open when it was).
    template <typename Rec>
    static std::vector<Rec> every(dbf::Table& t) {
        const bool wasOpen = t.active();
        t.setFiltered(false);
        t.open();
        std::vector<Rec> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(Rec::read(t));
        if (!wasOpen) t.close();
        return out;
    }
    std::vector<data::DealInfoRecord> deals() { return every<data::DealInfoRecord>(dm->DealInfo); }
    // The records of a serial, in table order.
    std::vector<data::DealInfoRecord> deals(const char* serial) {
        std::vector<data::DealInfoRecord> out;
        for (const auto& r : deals())
            if (r.SERIAL_NUM == data::serialKey(serial)) out.push_back(r);
        return out;
    }
    data::DealInfoRecord deal(const char* serial) {
        const auto all = deals(serial);
        EXPECT_EQ(all.size(), 1u) << serial;
        return all.empty() ? data::DealInfoRecord{} : all.front();
    }
    std::vector<data::CheckInfoRecord> deposits() { return every<data::CheckInfoRecord>(dm->CheckInfo); }
    data::SettingsRecord settings() {
        dm->FlagNote.open();
        const data::SettingsRecord s = data::readSettings(dm->FlagNote);
        dm->FlagNote.close();
        return s;
    }
    void changeSettings(const std::function<void(data::SettingsRecord&)>& change) {
        dm->FlagNote.open();
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        change(s);
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
    }

};

}  // namespace activitytest
