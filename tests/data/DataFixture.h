#pragma once
// A data module over a temporary data folder holding fresh base files, and helpers to fill tables.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Schemas.h"
#include "data/dmForm.h"
#include "support/BaseFiles.h"
#include "support/ScriptedHost.h"

namespace datatest {

// Field name and value as text: dates "MM/dd/yyyy", logicals "T"/"F", numbers "12.50".
using Record = std::vector<std::pair<std::string, std::string>>;

// Appends and posts one record, setting each field by its type.
inline void appendRecord(dbf::Table& t, const Record& r) {
    t.append();
    for (const auto& [name, value] : r) {
        dbf::Field f = t.field(name);
        switch (f.def().type) {
            case dbf::FieldType::Date: {
                const auto d = core::Date::parse(value);
                if (!d) throw std::invalid_argument("bad date " + value);
                f.setDate(*d);
                break;
            }
            case dbf::FieldType::Logical: f.setBoolean(value == "T"); break;
            case dbf::FieldType::Numeric:
            case dbf::FieldType::Float: {
                core::Amount a;
                if (!core::Amount::parse(value, a)) throw std::invalid_argument("bad number " + value);
                f.setAmount(a);
                break;
            }
            case dbf::FieldType::Character:
            case dbf::FieldType::Memo: f.setString(value); break;
        }
    }
    t.post();
}

// The physical record numbers of the visible records, in the table's order.
inline std::vector<std::int64_t> visibleRecords(dbf::Table& t) {
    std::vector<std::int64_t> seen;
    for (t.first(); !t.eof(); t.next()) seen.push_back(t.recNo());
    return seen;
}

class DataFixture : public ::testing::Test {
protected:
    DataFixture() : folder(dir_.path().toStdString() + "/data") {}
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        std::filesystem::create_directories(folder);
        test::writeBaseFiles(folder);
        if (!dm) {
            ownDm_ = std::make_unique<TdmForm>(host);
            ownDm_->aliases->add("TAVRINO", folder);
            dm = ownDm_.get();
        }
    }
    void TearDown() override {
        if (dm) dm->closeAll();
        host.verifyAllConsumed();
    }

    // The path of a file of the data folder, found without regard to case.
    std::string dataFile(const std::string& name) const { return dbf::resolveFile(folder, name); }

    QTemporaryDir dir_;
    std::string folder;
    test::PrintingHost host;  // print jobs go to recording printers
    // The fixture's own data module over the folder; a fixture deriving from this one may point it
    // at another's (the program's of a window test) before SetUp.
    TdmForm* dm = nullptr;

    // The program started again on the same folder: the module's tables closed, a new module in its
    // place (the one before goes when the fixture owned it).
    void newSession() {
        dm->closeAll();
        auto next = std::make_unique<TdmForm>(host);
        next->aliases->add("TAVRINO", folder);
        dm = next.get();
        ownDm_ = std::move(next);
    }

private:
    std::unique_ptr<TdmForm> ownDm_;
};

}  // namespace datatest
