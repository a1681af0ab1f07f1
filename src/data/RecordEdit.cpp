#include "data/RecordEdit.h"

#include <filesystem>

#include "platform/dbf/Journal.h"

namespace data {

RecordEdit::RecordEdit(dbf::Table& table, Mode mode) : table_(table) {
    if (mode == Append) table_.append();
    else table_.edit();
}

RecordEdit::~RecordEdit() {
    if (posted_) return;
    try {
        dropPendingEdit(table_);
    } catch (const dbf::Error&) {
        // A destructor must not throw; the error that left the change unposted is the one to report.
    }
}

void RecordEdit::post() {
    table_.post();
    posted_ = true;
}

void inOneUnit(dbf::Table& table, const std::string& what, const std::function<void()>& write) {
    std::filesystem::path folder = std::filesystem::path(table.filePath()).parent_path();
    dbf::journal::Unit unit(folder.string(), folder.filename().string(), what);
    write();
    unit.commit();
}

void dropPendingEdit(dbf::Table& t) {
    if (t.active() && t.state() != dbf::State::Browse) t.cancel();
}

}  // namespace data
