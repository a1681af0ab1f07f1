#pragma once
// The program's windows over fresh base files with the organization record and three sites (001 and
// 003 active, 002 not), and helpers to add deals and games, for the inventory reports.

#include <string>

#include <QLineEdit>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "masterdata/SiteFixture.h"

namespace invtest {

using core::Date;
using sitetest::amt;

inline Date d(int m, int day, int y = 2025) { return Date::fromYmd(y, m, day); }

class InvFixture : public sitetest::SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
    }

    // A deal record; the serial is right-justified to eight characters as DEALINFO keeps it.
    data::DealInfoRecord deal(const std::string& site, const std::string& serial, int gameType, Date received,
                              Date closed = Date::nullDate(), const std::string& cost = "100.00",
                              const std::string& form = "PT-100") {
        data::DealInfoRecord r;
        r.SITE = site;
        r.SERIAL_NUM = serial.size() < 8 ? std::string(8 - serial.size(), ' ') + serial : serial;
        r.MANF_FORM = form;
        r.GAME_TYPE = gameType;
        r.DATE_SITE = received;
        r.DATE_OPEN = Date::nullDate();
        r.DATE_CLOSE = closed;
        r.DATE_DEPOS = Date::nullDate();
        r.GAME_COST = amt(cost.c_str());
        r.DIST_LIC = "0012";
        r.INVOICE = "INV-" + serial;
        r.CHAR_LIC = "12345";
        return r;
    }
    void add(const data::DealInfoRecord& r) {
        dbf::Table& t = dm->DealInfo;
        t.setFiltered(false);
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        data::appendRecord(t, r);
        if (!wasOpen) t.close();
    }
    // A deal moved from `from` to `to` on `moved`: the move record left at the old site and the deal at
    // the new one, as the move window writes them.
    void addMoved(data::DealInfoRecord r, const std::string& to, Date moved, int moveCode) {
        data::DealInfoRecord m = r;
        m.SERIAL_NUM = "NEW SITE";
        m.DIST_LIC = " " + to;
        m.INVOICE = " " + core::trimmed(r.SERIAL_NUM);
        m.DATE_OPEN = moved;
        m.DATE_CLOSE = moved;
        m.DATE_DEPOS = moved;
        m.GAME_TYPE = moveCode;
        add(m);
        r.SITE = to;
        r.DATE_SITE = moved;
        add(r);
    }
    // An active site of the organization.
    void addSite(const char* site, const char* name) {
        dm->SiteInfo.open();
        datatest::appendRecord(dm->SiteInfo, {{"SITE", site}, {"NAME", name}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        dm->SiteInfo.close();
    }
    void addGame(const std::string& form, const std::string& name, const std::string& price,
                 const std::string& nick = "") {
        dbf::Table& t = dm->GameInfo;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        data::GameInfoRecord g;
        g.MANF_FORM = form;
        g.GAME_NAME = name;
        g.NICK_NAME = nick;
        g.PRICE_PLAY = amt(price.c_str());
        data::appendRecord(t, g);
        if (!wasOpen) t.close();
    }
};

// A listing on screen shows its site's number, the site's name and the game's name whole in their boxes,
// the names as given.
template <class Window>
void expectListingShownWhole(Window& w, const std::string& siteName, const std::string& gameName) {
    for (QLineEdit* e : {w.NowSite, w.NowName, w.GameName}) {
        ASSERT_TRUE(e->isVisible()) << e->objectName().toStdString();
        EXPECT_GE(e->width() - 8, e->fontMetrics().horizontalAdvance(e->text()))
            << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\"";
    }
    EXPECT_EQ(w.NowName->text().toStdString(), siteName);
    EXPECT_EQ(w.GameName->text().toStdString(), gameName);
}

}  // namespace invtest
