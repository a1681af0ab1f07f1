#pragma once
// The program's windows over a data module on fresh base files with a settings record, for the
// master-data windows.

#include <memory>
#include <string>

#include "data/DataFixture.h"
#include "data/Settings.h"
#include "support/TestProgram.h"

namespace sitetest {

using datatest::Record;

// A disk that cannot take index blocks: writing into a table's .mdx, or replacing it, fails, so its
// index stays to be written and closing the table reports it.
struct FullDiskForIndexes : dbf::Table::FileOps {
    static bool isIndex(const std::string& path) { return path.size() > 4 && path.substr(path.size() - 4) == ".mdx"; }
    void rename(const std::string& from, const std::string& to) override {
        if (isIndex(to)) throw dbf::Error(dbf::ErrorKind::Io, to, "disk full");
        dbf::Table::FileOps::rename(from, to);
    }
    void writing(const std::string& path, std::int64_t, std::size_t) override {
        if (isIndex(path)) throw dbf::Error(dbf::ErrorKind::Io, path, "disk full");
    }
};

class SiteFixture : public datatest::DataFixture {
protected:
    SiteFixture() : program(host, folder), reg(program.registry()), main(&program.mainFrm()) {
        dm = &program.dmForm();
    }
    void SetUp() override {
        DataFixture::SetUp();
        data::SettingsRecord s = data::firstSettings("12345", "/backup/", core::Date::today());
        s.PREPBY = "Pat Preparer";
        s.PREPFIRM = "Pat & Co";
        s.PREPTITLE = "612-555-0000";
        s.PREPPHONE = "651-555-1111";
        data::createSettingsRecord(dm->FlagNote, s);
    }

    // Appends SITEINFO records (the table is opened when closed and left open).
    void addSites(const std::vector<Record>& records) {
        dm->SiteInfo.open();
        for (const auto& r : records) datatest::appendRecord(dm->SiteInfo, r);
    }
    // The organization record and three sites: 001 active, 002 inactive, 003 active bingo.
    void addStandardSites(bool orgActive = true) {
        addSites({{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"},
                   {"SITE_ACT", orgActive ? "T" : "F"}, {"FED_ID", "lions@example.org"},
                   {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}, {"CITYSLSTAX", "6.875"}},
                  {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}},
                  {{"SITE", "002"}, {"NAME", "Closed Tavern"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "F"}},
                  {{"SITE", "003"}, {"NAME", "Bingo Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"SITE_BINGO", "T"}}});
    }
    // The SITEINFO record of a site, read afresh (the table is left open on it).
    dbf::Table& siteRecord(const std::string& site) {
        dbf::Table& t = dm->SiteInfo;
        t.setFiltered(false);
        t.open();
        EXPECT_TRUE(t.locate("SITE", site)) << site;
        return t;
    }
    // Another program holding SITEINFO open: the windows cannot open it while the table lives.
    std::unique_ptr<dbf::Table> holdSiteInfo() {
        dm->SiteInfo.close();
        auto other = std::make_unique<dbf::Table>();
        other->setDatabaseName(folder);
        other->setTableName("SITEINFO.dbf");
        other->open();
        return other;
    }
    std::string text(const std::string& site, const char* field) { return siteRecord(site).field(field).asString(); }
    core::Amount amount(const std::string& site, const char* field) {
        return siteRecord(site).field(field).asAmount();
    }
    bool flag(const std::string& site, const char* field) { return siteRecord(site).field(field).asBoolean(); }

    test::TestProgram program;  // the main window, the data module and every window, as the program makes them
    session::Registry& reg;
    TMainFrm* main;
};

inline core::Amount amt(const char* text) {
    core::Amount a;
    EXPECT_TRUE(core::Amount::parse(text, a)) << text;
    return a;
}

}  // namespace sitetest
