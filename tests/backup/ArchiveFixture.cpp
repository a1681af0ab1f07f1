/*
 * Fills the four tables of an organization with fixed records, reads tables back as rows of text,
 * and supplies a file system that fails at a chosen step. The constructor empties the tables and
 * then appends in a fixed order, which tests rely on when they pick records by position. Rows hold
 * the field texts divided by '|', and keys and serial numbers are cut out of them by place. FailAt
 * and the hooks it hands to the table engine share one counter, so a single n can reach any
 * counted operation of a run.
 */
#include "ArchiveFixture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/Records.h"

namespace fs = std::filesystem;

namespace backuptest {

namespace {

core::Date ymd(int y, int m, int d) { return core::Date::fromYmd(y, m, d); }

// Closes the table only if it was closed on entry, so a test that holds it open still has it open
// after addDeal.
void withTable(dbf::Table& t, const std::function<void(dbf::Table&)>& change) {
    const bool wasActive = t.active();
    t.open();
    change(t);
    if (!wasActive) t.close();
}

}  // namespace

ArchiveFixture::ArchiveFixture() {
    for (const char* name : {"DEALINFO", "CHECKINF", "GAMEINFO", "INV_INFO"}) org.table(name).emptyTable();
    // Serial numbers are padded with blanks to eight characters, and tests compare them blanks
    // included. With the cut-off 01/01/2023 the date selection takes 10001, OPEN-B4, 10005 and
    // 10007; 10004 differs from 10005 in its cost, and stays.
    addDeal("   10001", "AB-1", ymd(2021, 5, 1), "JKL", 1500, "INV1");
    addDeal("OPEN-B4", "AB-1", core::Date::nullDate());
    addDeal("   10003", "AB-1", ymd(2023, 1, 1));
    addDeal("   10004", "AB-1", core::Date::nullDate());
    addDeal("   10005", "AB-1", core::Date::nullDate(), "", 0);
    addDeal("   10006", "AB-1", ymd(2024, 3, 1));
    addDeal("   10007", "AB-1", ymd(2022, 12, 31));

    withTable(org.table("GAMEINFO"), [](dbf::Table& t) {
        struct G {
            const char* key;
            int kind;
        };
        for (const G g : {G{"AB-1", 1}, G{"XX-9", 2}, G{"zz-7", 1}}) {
            t.append();
            data::GAMEINFO::MANF_FORM.set(t, g.key);
            data::GAMEINFO::GAME_NAME.set(t, std::string("GAME ") + g.key);
            data::GAMEINFO::GAME_TYPE.set(t, g.kind);
            data::GAMEINFO::PLAYS_DEAL.set(t, std::int64_t{2000});
            data::GAMEINFO::PRICE_PLAY.set(t, core::Amount::fromCents(100));
            t.post();
        }
    });
    withTable(org.table("CHECKINF"), [](dbf::Table& t) {
        struct C {
            core::Date date;
            std::int64_t num;
            std::int64_t cents;
        };
        // The first three lie before the cut-off, and tests skip them by position. The second and
        // third must stay alike in every value, the payee too, which is "PAYEE 0" for both.
        for (const C c : {C{ymd(2021, 2, 3), 101, 5000}, C{ymd(2022, 6, 30), 0, 12345}, C{ymd(2022, 6, 30), 0, 12345},
                          C{ymd(2023, 1, 1), 102, 700}, C{ymd(2024, 1, 5), 103, 900}}) {
            t.append();
            data::CHECKINF::SITE.set(t, std::string("000"));
            data::CHECKINF::CHK_NUM.set(t, c.num);
            data::CHECKINF::ACCT_NUM.set(t, std::string("5A"));
            data::CHECKINF::CHK_DATE.set(t, c.date);
            data::CHECKINF::CHK_AMT.set(t, core::Amount::fromCents(c.cents));
            data::CHECKINF::PAY_TO.set(t, std::string("PAYEE ") + std::to_string(c.num));
            data::CHECKINF::CLR_BY.set(t, core::Date::nullDate());
            t.post();
        }
    });
    withTable(org.table("INV_INFO"), [](dbf::Table& t) {
        struct I {
            core::Date date;
            const char* invoice;
        };
        for (const I i : {I{ymd(2021, 4, 1), "INV1"}, I{ymd(2021, 4, 2), "INV2"}, I{ymd(2024, 2, 2), "INV3"}}) {
            t.append();
            data::INV_INFO::INV_DATE.set(t, i.date);
            data::INV_INFO::DIST_LIC.set(t, std::string("0042"));
            data::INV_INFO::INVOICE.set(t, std::string(i.invoice));
            data::INV_INFO::GAME_DUE.set(t, core::Amount::fromCents(25000));
            data::INV_INFO::SITE.set(t, std::string("000"));
            t.post();
        }
    });
}

void ArchiveFixture::addDeal(const std::string& serial, const std::string& form, core::Date closed,
                             const std::string& initials, std::int64_t costCents, const std::string& invoice) {
    withTable(org.table("DEALINFO"), [&](dbf::Table& t) {
        t.append();
        data::DEALINFO::MANF_FORM.set(t, form);
        data::DEALINFO::SERIAL_NUM.set(t, serial);
        data::DEALINFO::DIST_LIC.set(t, std::string("0042"));
        // Without an invoice the number comes from the last two characters of the serial: "
        // 10003" gives INV03 and OPEN-B4 gives INVB4, neither of them an invoice in INV_INFO. A
        // serial shorter than two characters makes substr throw.
        data::DEALINFO::INVOICE.set(t, invoice.empty() ? "INV" + serial.substr(serial.size() - 2) : invoice);
        data::DEALINFO::SITE.set(t, std::string("001"));
        data::DEALINFO::DATE_SITE.set(t, ymd(2020, 1, 1));
        data::DEALINFO::DATE_OPEN.set(t, ymd(2020, 1, 2));
        data::DEALINFO::DATE_CLOSE.set(t, closed);
        data::DEALINFO::GAME_COST.set(t, core::Amount::fromCents(costCents));
        data::DEALINFO::GAME_TYPE.set(t, 10);
        data::DEALINFO::UNSOLD_TIC.set(t, std::int64_t{12});
        data::DEALINFO::INITIAL.set(t, initials);
        t.post();
    });
}

std::vector<std::string> ArchiveFixture::serials(const std::string& table) {
    std::vector<std::string> out;
    for (const std::string& row : org.snapshot(table)) {
        const std::size_t a = row.find('|');
        // The second field, between the first two bars: in "AB-1|   10001|" they stand at 4 and
        // 13, so 8 characters are taken from 5, leading blanks kept.
        out.push_back(row.substr(a + 1, row.find('|', a + 1) - a - 1));
    }
    return out;
}

std::vector<std::string> ArchiveFixture::keys(const std::string& table) {
    std::vector<std::string> out;
    for (const std::string& row : org.snapshot(table)) out.push_back(row.substr(0, row.find('|')));
    return out;
}

// Reads through a table object of its own, so the organization's tables keep their state. A
// missing file and a table without records both give an empty result.
Snapshot ArchiveFixture::fileSnapshot(const std::string& path) {
    if (!fs::exists(path)) return {};
    dbf::Table t;
    t.setDatabaseName(fs::path(path).parent_path().string());
    t.setTableName(fs::path(path).filename().string());
    t.setExclusive(false);
    t.openWithoutIndex();
    Snapshot s;
    for (t.first(); !t.eof(); t.next()) {
        std::string row;
        // Each value is followed by a bar, the last one too, so a search for "|TEXT|" matches
        // whole values after the first field.
        for (int i = 0; i < static_cast<int>(t.fieldDefs().size()); ++i) row += t.field(i).asString() + "|";
        s.push_back(row);
    }
    t.close();
    return s;
}

Snapshot sorted(Snapshot s) {
    std::sort(s.begin(), s.end());
    return s;
}

namespace {

// Holds a plain reference to its FailAt, which must therefore outlive every table still using
// these hooks.
struct FailingOps : dbf::Table::FileOps {
    explicit FailingOps(FailAt& owner) : owner(owner) {}
    void rename(const std::string& from, const std::string& to) override {
        owner.hit("rename");
        dbf::Table::FileOps::rename(from, to);
    }
    void writing(const std::string&, std::int64_t, std::size_t) override { owner.hit("write"); }
    FailAt& owner;
};

}  // namespace

FailAt::FailAt(int n) : n_(n), ops_(std::make_shared<FailingOps>(*this)) {}

// Throws at the n-th call only: with n = 3 the first two pass, the third throws, and later ones
// pass again, so the code under test can put things back. An n below 1 never fails.
void FailAt::hit(const std::string& what) {
    if (++count_ != n_) return;
    failed_ = true;
    throw fs::filesystem_error(what, std::make_error_code(std::errc::no_space_on_device));
}

// Counted before the real rename, so a failure leaves both names untouched; the operations below
// keep the same order.
void FailAt::rename(const std::string& from, const std::string& to) {
    hit("rename");
    backup::FileSystem::rename(from, to);
}
void FailAt::copyFile(const std::string& from, const std::string& to) {
    hit("copy");
    backup::FileSystem::copyFile(from, to);
}
void FailAt::remove(const std::string& path) {
    hit("remove");
    backup::FileSystem::remove(path);
}
void FailAt::makeFolder(const std::string& path) {
    hit("make folder");
    backup::FileSystem::makeFolder(path);
}
void FailAt::createTable(const std::string& path, const dbf::TableDef& def) {
    hit("create");
    backup::FileSystem::createTable(path, def);
}

}  // namespace backuptest
