#pragma once
// An organization for the archive tests: a few deals, financial records, games and invoices, some
// older than the cut-off date 01/01/2023 and some newer, and a file system that fails at its n-th
// operation.

#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "backup/FileSystem.h"

namespace backuptest {

// Deals (serial, game, closed): 10001 AB-1 05/01/2021 (initials JKL), OPEN-B4 (open), 10003 closed on
// the cut-off day, 10004 open, 10005 open without cost, 10006 closed 03/01/2024, 10007 closed
// 12/31/2022. Games AB-1 (used), XX-9 (tip boards, unused), zz-7 (unused, a key in small letters).
// Financial records: three before the cut-off (two alike in every value), two after. Invoices: two
// before the cut-off (one with deals), one after.
class ArchiveFixture {
public:
    ArchiveFixture();

    Organization org;

    void addDeal(const std::string& serial, const std::string& form, core::Date closed,
                 const std::string& initials = "", std::int64_t costCents = 1500, const std::string& invoice = "");
    // The serial numbers (DEALINFO) in record order; the game keys (GAMEINFO) in record order.
    std::vector<std::string> serials(const std::string& table);
    std::vector<std::string> keys(const std::string& table);
    // Every record of a table file outside the data folder; empty when there is no such file.
    Snapshot fileSnapshot(const std::string& path);
};

Snapshot sorted(Snapshot s);

// Fails its n-th file operation (a file system call or a write or rename of the table engine) once,
// as a full disk would.
class FailAt : public backup::FileSystem {
public:
    explicit FailAt(int n);
    bool failed() const { return failed_; }
    void hit(const std::string& what);

    void rename(const std::string& from, const std::string& to) override;
    void copyFile(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    void makeFolder(const std::string& path) override;
    void createTable(const std::string& path, const dbf::TableDef& def) override;
    std::shared_ptr<dbf::Table::FileOps> tableFileOps() override { return ops_; }

private:
    int n_;
    int count_ = 0;
    bool failed_ = false;
    std::shared_ptr<dbf::Table::FileOps> ops_;
};

}  // namespace backuptest
