// Records that leave the live tables and come back: archived, deleted and added back; backed up and
// restored; read back from a backup set's deal file. Every record comes back byte for byte, the
// records counted as a multiset (two records alike in every byte are two records).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "backup/AddBack.h"
#include "backup/Archive.h"
#include "backup/BackupSet.h"
#include "backup/Restore.h"
#include "backup/SetFiles.h"
#include "data/RecordEdit.h"
#include "data/Records.h"

namespace fs = std::filesystem;
using namespace backuptest;

namespace {

// The live records of a .dbf file as their stored bytes (without the deletion flag), sorted: the
// records as a multiset, whatever their order in the file (or in the file's order).
std::vector<std::string> recordBytes(const std::string& path, bool asMultiset = true) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_GE(bytes.size(), 32u) << path;
    if (bytes.size() < 32) return {};
    const auto u = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t count = u(4, 4), header = u(8, 2), width = u(10, 2);
    std::vector<std::string> out;
    for (std::uint32_t r = 0; r < count; ++r) {
        const std::size_t at = header + static_cast<std::size_t>(r) * width;
        EXPECT_LE(at + width, bytes.size()) << path;
        if (at + width > bytes.size()) break;
        if (bytes[at] == '*') continue;  // deleted
        out.push_back(bytes.substr(at + 1, width - 1));
    }
    if (asMultiset) std::sort(out.begin(), out.end());
    return out;
}

core::Date ymd(int y, int m, int d) { return core::Date::fromYmd(y, m, d); }

class RoundTrip : public ::testing::Test {
public:
    ArchiveFixture f;
    backup::FileSystem files;

    RoundTrip() {
        // Beside the fixture's deals: two move records of one game (a deal moved twice), one of them
        // twice alike in every value, and two deals sharing a serial number and a game at two sites.
        for (const auto& [site, date] : {std::pair{"002", ymd(2021, 6, 1)}, std::pair{"003", ymd(2021, 7, 1)},
                                         std::pair{"003", ymd(2021, 7, 1)}})
            addMove(site, date);
        f.addDeal("   20002", "AB-1", ymd(2021, 8, 1));
        f.addDeal("   20002", "AB-1", ymd(2021, 9, 1));
        dbf::Table& deals = f.org.table("DEALINFO");
        deals.open();
        deals.last();
        data::RecordEdit edit(deals, data::RecordEdit::Edit);
        data::DEALINFO::SITE.set(deals, std::string("002"));
        edit.post();
        deals.close();
        // A payee holding a NUL byte inside its text (a record from a file of elsewhere): the text runs
        // on past it, and comes back with it.
        dbf::Table& checks = f.org.table("CHECKINF");
        checks.open();
        checks.first();
        checks.edit();
        checks.field("PAY_TO").setString(std::string("HALL\0RENT", 9));
        checks.post();
        checks.close();
    }

    void addMove(const char* site, core::Date date) {
        dbf::Table& t = f.org.table("DEALINFO");
        t.open();
        t.append();
        data::DEALINFO::SERIAL_NUM.set(t, std::string("NEW SITE"));
        data::DEALINFO::MANF_FORM.set(t, std::string("AB-1"));
        data::DEALINFO::INVOICE.set(t, std::string("    10001"));
        data::DEALINFO::DIST_LIC.set(t, std::string(" ") + site);
        data::DEALINFO::SITE.set(t, std::string("001"));
        data::DEALINFO::DATE_CLOSE.set(t, date);
        data::DEALINFO::GAME_TYPE.set(t, 4);
        t.post();
        t.close();
    }

    std::string path(const char* table) { return f.org.table(table).filePath(); }

    backup::AddBackResult addBack(backup::AddBackKind kind, const std::string& folder, const std::string& file,
                                  const char* table) {
        return backup::addBack(kind, folder, file, f.org.FromTo, f.org.table(table), files);
    }
};

TEST_F(RoundTrip, ArchivedDeletedAndAddedBackEveryRecordComesBackByteForByteOnce) {
    const std::string archives = f.org.folder("Archives");
    f.org.attach(archives);
    struct Case {
        const char* table;
        char letter;
        backup::AddBackKind kind;
    };
    for (const Case c : {Case{"DEALINFO", 'R', backup::AddBackKind::Deals},
                         Case{"CHECKINF", 'C', backup::AddBackKind::FinancialRecords},
                         Case{"GAMEINFO", 'G', backup::AddBackKind::Games},
                         Case{"INV_INFO", 'I', backup::AddBackKind::Invoices}}) {
        SCOPED_TRACE(c.table);
        const std::vector<std::string> before = recordBytes(path(c.table));
        dbf::Table& live = f.org.table(c.table);
        live.open();
        const backup::Selection all = backup::selectRecords(live);
        backup::writeArchive({archives, kLicence, c.letter}, live, all, f.org.FromTo, files);
        backup::deleteArchived(live, all, {}, [](dbf::Table& t) { t.pack(); }, files);
        ASSERT_TRUE(recordBytes(path(c.table)).empty());
        const std::string file = backup::archiveFileName(kLicence, c.letter);
        EXPECT_EQ(recordBytes(archives + file), before) << "the archive holds every record as it was";

        const backup::AddBackResult back = addBack(c.kind, archives, file, c.table);
        EXPECT_EQ(back.added, static_cast<std::int64_t>(before.size()));
        EXPECT_EQ(back.skipped, 0);
        EXPECT_EQ(recordBytes(path(c.table)), before);
        // Read again: nothing more.
        const backup::AddBackResult again = addBack(c.kind, archives, file, c.table);
        EXPECT_EQ(again.added, 0);
        EXPECT_EQ(again.skipped, static_cast<std::int64_t>(before.size()));
        EXPECT_EQ(recordBytes(path(c.table)), before);
    }
}

TEST_F(RoundTrip, ABackupSetRestoredGivesBackEveryRecordOfEveryTable) {
    f.org.attach(f.org.backFolder);
    std::map<std::string, std::vector<std::string>> backedUp;
    for (const backup::SetFile& s : backup::setFiles()) backedUp[s.table] = recordBytes(path(s.table));
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
    backup::writeBackupSet({f.org.backFolder, kLicence, false, false, ymd(2026, 12, 12)}, f.org.FromTo, f.org.live(),
                           prompts, files);
    // The set's files hold the records as the tables held them (the settings record takes this backup).
    for (const backup::SetFile& s : backup::setFiles())
        if (s.letter != 'Z')
            EXPECT_EQ(recordBytes(f.org.backFolder + backup::setFileName(kLicence, s.letter)), backedUp[s.table])
                << s.table;

    f.org.changeEverything();
    const std::string letters = "SDIRGCXLEWPQ";
    for (char letter : letters)
        backup::checkSetFile(f.org.FromTo, f.org.backFolder, backup::setFileName(kLicence, letter),
                             f.org.table(backup::setFile(letter).table), false);
    backup::RestoreRequest r{f.org.backFolder, kLicence, {letters.begin(), letters.end()}, f.org.backFolder,
                             "stamp", false, true};
    backup::applyRestore(r, f.org.FromTo, f.org.live(), files);
    for (const backup::SetFile& s : backup::setFiles())
        if (s.letter != 'Z') EXPECT_EQ(recordBytes(path(s.table)), backedUp[s.table]) << s.table;
}

TEST_F(RoundTrip, ABackupSetsDealFileGivesBackTheDealsLostSinceAndDoublesNone) {
    f.org.attach(f.org.backFolder);
    backup::BackupPrompts prompts;
    prompts.confirmOverwrite = [](const backup::SetFile&) { return true; };
    backup::writeBackupSet({f.org.backFolder, kLicence, false, false, ymd(2026, 12, 12)}, f.org.FromTo, f.org.live(),
                           prompts, files);
    // Since the backup: the move records and the deal of serial 20002 at site 001 were lost, deals
    // 10004 and 20002 at site 002 were closed, deal 30001 was added and moved.
    dbf::Table& deals = f.org.table("DEALINFO");
    deals.open();
    deals.setIndexName("");
    std::vector<dbf::Table::Bookmark> lost;
    for (deals.first(); !deals.eof(); deals.next()) {
        const std::string serial = data::DEALINFO::SERIAL_NUM.get(deals);
        const std::string site = data::DEALINFO::SITE.get(deals);
        if (serial == "NEW SITE" || (serial == "   20002" && site == "001")) lost.push_back(deals.bookmark());
        if (serial == "   10004" || (serial == "   20002" && site == "002")) {
            data::RecordEdit edit(deals, data::RecordEdit::Edit);
            data::DEALINFO::DATE_CLOSE.set(deals, ymd(2026, 12, 13));
            edit.post();
        }
    }
    for (const auto mark : lost) {
        deals.gotoBookmark(mark);
        deals.deleteRecord();
    }
    deals.pack();
    deals.close();
    f.addDeal("   30001", "AB-1", core::Date::nullDate());
    addMove("004", ymd(2026, 12, 13));
    const std::vector<std::string> now = recordBytes(path("DEALINFO"));
    ASSERT_EQ(now.size(), 10u);

    const std::string setFile = backup::setFileName(kLicence, 'R');
    const std::vector<std::string> inSet = recordBytes(f.org.backFolder + setFile, false);
    const backup::AddBackResult back = addBack(backup::AddBackKind::Deals, f.org.backFolder, setFile, "DEALINFO");
    EXPECT_EQ(back.added, 4);    // the three move records and 20002 at site 001
    EXPECT_EQ(back.skipped, 8);  // six as they were, and 10004's and 20002's states at the backup
    // Appended in the set's order.
    std::vector<std::string> added;
    std::copy_if(inSet.begin(), inSet.end(), std::back_inserter(added), [](const std::string& r) {
        return r.find("NEW SITE") != std::string::npos || r.find("20210801") != std::string::npos;  // 20002 at 001
    });
    ASSERT_EQ(added.size(), 4u);
    const std::vector<std::string> after = recordBytes(path("DEALINFO"), false);
    ASSERT_EQ(after.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(after.begin() + 10, after.end()), added);
    std::vector<std::string> expected = now;
    expected.insert(expected.end(), added.begin(), added.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(recordBytes(path("DEALINFO")), expected);
    EXPECT_EQ(addBack(backup::AddBackKind::Deals, f.org.backFolder, setFile, "DEALINFO").added, 0);
}

}  // namespace
