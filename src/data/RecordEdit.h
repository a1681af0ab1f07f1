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

// Writes `record` over the current record of `table` and posts it; on an error the record stays as it
// was in the file and the error passes on.
template <class Record>
void postRecord(dbf::Table& table, const Record& record) {
    RecordEdit edit(table, RecordEdit::Edit);
    record.write(table);
    edit.post();
}

// Drops an edit or append not yet posted (nothing when the table is closed or browsing): for a window
// that closes its tables whatever state an earlier error left them in.
void dropPendingEdit(dbf::Table& table);

}  // namespace data
