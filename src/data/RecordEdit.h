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

// Appends `records` in order, all or none: when a write fails, the records this call appended are
// deleted again, newest first, and the error passes on. The table is left on the last record written.
// For a group of records that readers take together (an import, a bingo session).
template <class Record>
void appendAllOrNone(dbf::Table& table, const std::vector<Record>& records) {
    std::vector<dbf::Table::Bookmark> written;
    try {
        for (const Record& r : records) {
            appendRecord(table, r);
            written.push_back(table.bookmark());
        }
    } catch (...) {
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            try {
                table.gotoBookmark(*it);
                table.deleteRecord();
            } catch (...) {
            }
        }
        throw;
    }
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
