#pragma once
// A change of one record of one table, scoped: made, the table's current record goes into Edit (or a
// blank record is appended); post() writes it through to the file; leaving the scope without a post
// (an error, an early return) cancels the change, so no half-set record is left pending in the
// table's buffer for the next move to post.
//
// Errors are the engine's and pass on: a failed edit or append leaves nothing to cancel; a failed post
// leaves the record in the file as it was (the engine puts it back) and the guard cancels the change.
//
//     data::RecordEdit edit(dm.GameInfo, data::RecordEdit::Append);
//     game.write(dm.GameInfo);
//     edit.post();

#include <functional>
#include <string>
#include <vector>
#include "data/RecordIO.h"
#include "platform/dbf/Dbf.h"

namespace data {

class RecordEdit {
public:
    enum Mode { Append, Edit };

    RecordEdit(dbf::Table& table, Mode mode);
    ~RecordEdit();
    RecordEdit(const RecordEdit&) = delete;
    RecordEdit& operator=(const RecordEdit&) = delete;

    // Writes the record to the file. Once posted, the guard has nothing left to cancel.
    void post();

private:
    dbf::Table& table_;
    bool posted_ = false;
};

// Appends `record` (a struct of data/Records.h) as a new record of `table` and posts it; on an error
// nothing is added and the error passes on.
template <class Record>
void appendRecord(dbf::Table& table, const Record& record) {
    RecordEdit edit(table, RecordEdit::Append);
    record.write(table);
    edit.post();
}

// Runs `write` as one unit of work over the tables of `table`'s folder (the organization's): whole
// or not at all, after a failure and after a crash (platform/dbf/Journal.h); `what` names the save.
void inOneUnit(dbf::Table& table, const std::string& what, const std::function<void()>& write);

// Appends `records` in order, all or none, as one unit of work: when a write fails, or the program
// stops in the middle, none of them is in the table. The table is left on the last record written.
// For a group of records that readers take together (an import, a bingo session).
template <class Record>
void appendAllOrNone(dbf::Table& table, const std::vector<Record>& records, const std::string& what = "THE RECORDS") {
    inOneUnit(table, what, [&] {
        for (const Record& r : records) appendRecord(table, r);
    });
}

// Writes `record` over the current record of `table` and posts it; on an error the record stays as it
// was in the file and the error passes on. A field whose value the record does not change keeps its
// bytes as they were.
template <class Record>
void postRecord(dbf::Table& table, const Record& record) {
    RecordEdit edit(table, RecordEdit::Edit);
    writeChangedFields(table, record);
    edit.post();
}

// Drops an edit or append not yet posted (nothing when the table is closed or browsing): for a window
// that closes its tables whatever state an earlier error left them in.
void dropPendingEdit(dbf::Table& table);

}  // namespace data
