#pragma once
// The dBase table engine: .dbf data files with dBase IV .mdx production indexes.
//
// One `Table` object is one cursor over one table file, in the manner of a data-aware table
// component: it is configured (folder or alias, file name, active tag, exclusive), opened, moved and
// edited, and closed. It keeps one current-record buffer with a changed flag; a pending edit is posted
// when the cursor moves and discarded when the table closes.
//
// Safety: Post writes the record and then the header's record count straight to the file, and then
// the index blocks its keys change, so nothing posted is lost if the program stops. A Post that fails
// changes nothing: the file is put back as it was (as far as the disk allows), the record stays in
// Edit or Insert, and a retry posts it once. Pack, Empty and every rewrite of a whole file write a
// new file beside the old one and rename it over it. Every failure is an `dbf::Error` with a kind and
// a message naming the file; nothing here shows a window or uses Qt.
//
// Speed: an open table reads its records from the file as they are visited (through a bounded
// cache) and its index a block at a time. A close after changes marks the index as closed cleanly
// for this very data file; an open that finds the mark reads only the headers, and any other open
// (a program that stopped, a data file changed by another program or copied in) checks every tag
// against the records first.
//
// Text is stored in the code page the header's language byte names (Windows-1252 for the tables this
// engine creates; DOS 437 and 850 are read and written too) and handled as UTF-8. Values longer than
// a text field are cut to the field's width in characters; a number that does not fit its field is an
// error (ValueDoesNotFit). Memo, binary and general fields are never read or written (MemoField).
//
// A header is taken only when it agrees with itself (see format::parse); the records are those the
// file holds, and a header count that says otherwise is reported by recordCountMismatch(). The new
// files a rewrite left behind ("<file>.new") are removed when the table is opened for writing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

namespace dbf {

// Memo stands for every field whose bytes in the record are no value of their own: memo, binary and
// general fields (M, B, G: a block number in another file) and the other kinds some xBase programs
// write. Such a field is never read or written as text; FieldDef::type is Memo and the raw type letter
// is kept by the table.
enum class FieldType : char { Character = 'C', Numeric = 'N', Float = 'F', Logical = 'L', Date = 'D', Memo = 'M' };

struct FieldDef {
    std::string name;  // up to 10 characters, stored in capitals
    FieldType type = FieldType::Character;
    int width = 1;
    int decimals = 0;
};

// A tag of the production index: its name and key expression: a field name, UPPER(field), or
// text fields joined with '+'. The key type (C, N or D) follows from the expression.
struct TagDef {
    std::string name;
    std::string expression;
};

struct TableDef {
    std::vector<FieldDef> fields;
    std::vector<TagDef> tags;  // empty: no .mdx file
};

enum class ErrorKind {
    NotFound,          // the data file (or folder) does not exist
    InUse,             // another program (or cursor) holds the table exclusively
    NotDbf,            // not a dBase file, or its header does not fit its size
    IndexMissing,      // the table says it has a production index but the .mdx is absent
    IndexDamaged,      // the .mdx cannot be read
    IndexOutOfDate,    // the .mdx does not match the records (left by a program that stopped)
    UnknownTag,        // no tag of that name
    UnknownField,      // no field of that name
    ValueDoesNotFit,   // a number wider than its field, a bad date
    NotOpen,           // an operation on a closed table
    NoRecord,          // a field read or edit with no current record
    WrongState,        // Post without Edit/Append, Edit of a deleted record, ...
    Io,                // a read, write or rename failed
    BadFilter,         // a filter text that cannot be read
    BadDefinition,     // a table definition that cannot be written (field width, key expression)
    MemoField,         // a memo, binary or general field read, written or searched as a value
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, std::string file, const std::string& message)
        : std::runtime_error(message), kind_(kind), file_(std::move(file)) {}
    ErrorKind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    // A missing, damaged or out-of-date production index: the errors an index repair cures.
    bool isIndexError() const {
        return kind_ == ErrorKind::IndexMissing || kind_ == ErrorKind::IndexDamaged ||
               kind_ == ErrorKind::IndexOutOfDate;
    }

private:
    ErrorKind kind_;
    std::string file_;
};

// Run-time aliases: names for folders, registered for the run (the organization's data folder
// "TAVRINO", the folders the backup and distributor-file windows choose). Owned by the caller and
// shared by the tables that use it.
class Aliases {
public:
    void add(const std::string& name, const std::string& folder);
    void remove(const std::string& name);
    bool has(const std::string& name) const;
    // The folder of an alias (names compared without regard to case); nullopt when unknown.
    std::optional<std::string> folder(const std::string& name) const;

private:
    std::map<std::string, std::string> map_;  // upper-cased name -> folder
};

// Files are found in their folder without regard to case ("FLAGNOTE.DBF" finds "FlagNote.dbf").
// Returns the path of the file as it exists, or the joined path when none exists.
std::string resolveFile(const std::string& folder, const std::string& fileName);

// Creates an empty table (and its .mdx when def.tags is not empty), replacing any file of that name.
void createTable(const std::string& dbfPath, const TableDef& def);
// Copies a table's data file (and its .mdx, if any) to a new path, through a new file and a rename.
void copyTable(const std::string& fromDbfPath, const std::string& toDbfPath);
// The field list of a table file, read from its header.
std::vector<FieldDef> readFieldDefs(const std::string& dbfPath);

class Table;

namespace detail {
// For the rollback journal (platform/dbf/Journal.h): the cursors open on the tables of `folder` let go
// of them without writing anything (an edit not posted is dropped); once `paths` are put back, they
// open again on the record they stood on (or their first) and tell their listener Reloaded.
void dropOpenTables(const std::string& folder, const std::vector<std::string>& paths);
void reloadOpenTables();
}  // namespace detail

struct RecordCountMismatch {
    std::int64_t inHeader = 0;
    std::int64_t inFile = 0;
};

// The value of one field of the current record, read and written by type.
class Field {
public:
    Field(Table& t, int index) : t_(&t), i_(index) {}
    const FieldDef& def() const;
    const std::string& name() const { return def().name; }

    // Text without trailing blanks; numbers as stored (without the leading blanks); dates
    // "MM/dd/yyyy" ("" when empty); logicals "True" / "False" ("" when empty).
    std::string asString() const;
    std::int64_t asInteger() const;     // empty -> 0
    double asFloat() const;             // empty -> 0
    core::Amount asAmount() const;      // rounded to the nearest ten-thousandth
    core::Date asDate() const;          // empty -> the empty date
    bool asBoolean() const;             // empty -> false
    bool isNull() const;                // the field is all blanks

    void setString(const std::string& v);  // cut to the width (text); parsed for numbers, dates, logicals
    void setInteger(std::int64_t v);
    void setFloat(double v);
    void setAmount(core::Amount v);
    void setDate(core::Date v);
    void setBoolean(bool v);
    void clear();                       // blanks

private:
    Table* t_;
    int i_;
};

enum class State { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // the value matches as a prefix of the field
};

class Table {
public:
    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- configuration (only while closed) ---
    // The database: an alias registered in `aliases`, or else a folder path.
    void setDatabaseName(const std::string& aliasOrFolder);
    const std::string& databaseName() const;
    void setAliases(std::shared_ptr<const Aliases> aliases);
    void setTableName(const std::string& fileName);  // "DEALINFO.dbf"; ".dbf" is added when missing
    const std::string& tableName() const;
    // The active tag; "" for record order. May also be changed while open (the position is kept).
    void setIndexName(const std::string& tag);
    const std::string& indexName() const;
    void setExclusive(bool exclusive);  // default true
    bool exclusive() const;
    // The path of the data file the configuration designates (found without regard to case).
    std::string filePath() const;

    // --- opening ---
    void open();               // does nothing when already open
    void openWithoutIndex();   // opens ignoring the .mdx (for the index repair)
    void close();              // marks the index closed cleanly; discards an unposted edit
    bool active() const;
    void flush();              // posts a pending edit; forces the data file and the index file to disk

    // --- structure ---
    const std::vector<FieldDef>& fieldDefs() const;
    int fieldIndex(const std::string& name) const;  // -1 when absent; names without regard to case
    int fieldIndex(const char* name) const;
    int fieldIndex(std::string_view name) const;
    // A number that names this opening of the table: a new one at every open of any table, 0 while
    // closed. Field positions found by name hold for as long as it stays the same.
    std::uint64_t openingId() const;
    bool hasField(const std::string& name) const { return fieldIndex(name) >= 0; }
    Field field(const std::string& name);           // UnknownField when absent
    Field field(int index);
    const std::vector<TagDef>& tags() const;

    // --- moving (over the records the filter lets through, in the active tag's order) ---
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);  // returns the distance moved
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;      // no record visible
    // 1-based physical record number of the current record; 0 with none.
    std::int64_t recNo() const;
    // Records visible: all undeleted records, or those the filter accepts when filtered.
    std::int64_t recordCount() const;
    // Records in the file, deleted ones included.
    std::int64_t physicalCount() const;
    // When the header's record count disagreed with the file at open: the count in the header and the
    // whole records found. The table holds the records found (an append goes after the last of them);
    // the header is corrected by writeRecordCount() or by the next append.
    std::optional<RecordCountMismatch> recordCountMismatch() const;
    // Writes the number of records the table holds into the header.
    void writeRecordCount();

    using Bookmark = std::int64_t;
    Bookmark bookmark() const;
    void gotoBookmark(Bookmark b);
    bool bookmarkValid(Bookmark b) const;

    // --- searching on the active tag ---
    // Exact key search; a shorter text key matches as a prefix. Moves to the first match and returns
    // true, or stays put and returns false.
    bool findKey(const std::string& key);
    bool findKey(double key);
    bool findKey(core::Date key);
    // Moves to the first record whose key is >= the value (eof when none).
    void findNearest(const std::string& key);
    void findNearest(double key);
    void findNearest(core::Date key);

    // Locate over the visible records in the active order, from the first: fields and values by
    // position; values compared as text of the field (numbers and dates compared by value).
    bool locate(const std::vector<std::string>& fields, const std::vector<std::string>& values,
                LocateOptions options = {});
    bool locate(const std::string& field, const std::string& value, LocateOptions options = {});

    // --- filters ---
    // The callback decides on the current record; it is evaluated live at every step, so a filter
    // whose parameters change follows the change at the next move.
    void setOnFilterRecord(std::function<bool(Table&)> filter);
    // A filter text of simple comparisons joined by "and" / "or":  Game_Type = 3 and Price_Play < 1.00
    // (operators = <> < <= > >=; text values in quotes). Replaces the filter text; "" clears it.
    void setFilter(const std::string& text);
    void setFiltered(bool filtered);
    bool filtered() const;

    // --- changing ---
    State state() const;
    void append();             // a new blank record, current, in Insert state
    void edit();               // the current record in Edit state
    void post();               // writes through to the file and updates the tags
    void cancel();
    void deleteRecord();       // marks the current record deleted (it disappears from view)
    // Removes every record (new file + rename), tags emptied. A closed table is opened exclusively
    // for it and closed again; an open one must be open exclusively.
    void emptyTable();
    void pack();               // removes deleted records (new file + rename), rebuilds every tag
    void regenerateIndexes();  // rebuilds every tag from the records and writes the .mdx
    // Replaces the tags of the open table (exclusive) with these, built from the records, and
    // writes the .mdx (none when empty). For the index repair when the .mdx cannot tell its tags.
    void defineTags(const std::vector<TagDef>& tags);
    // Appends every record of `from` (its visible records in its order) copying fields by name;
    // fields missing on either side are skipped. Posts each record.
    void appendFrom(Table& from);

    // --- reaching records without a walk (for the indexes the program keeps beside a table) ---
    // Calls `each` with the bookmark of every undeleted record, in record order; meanwhile field()
    // reads that record, as in a filter callback. The cursor does not move; a pending edit is posted
    // first.
    void scanRecords(const std::function<void(Bookmark)>& each);
    // Of `candidates`, the records a filtered walk would visit, in the order it would visit them:
    // the undeleted records that the filter text and the callback accept (whether or not Filtered
    // is on), in the active tag's order (equal keys by record). Duplicates and bookmarks of no
    // record are dropped. The cursor does not move; a pending edit is posted first.
    std::vector<Bookmark> acceptedInOrder(std::vector<Bookmark> candidates);

    // --- changes, told to the one listener once they have taken effect ---
    enum class Change {
        Written,   // a record was appended or changed; the cursor is on it
        Deleted,   // a record was marked deleted
        Reloaded,  // any record may differ or have another number: pack, empty, a batch append
        Opened,
        Closed,    // closed, the file left as it now is (a close that fails tells Reloaded)
    };
    // The listener gets the record's bookmark with Written and Deleted (0 otherwise). It must not
    // move the cursor; what it throws is dropped.
    void setOnChange(std::function<void(Table&, Change, Bookmark)> listener);

    // Test hook: file operations go through this interface so a test can make them fail.
    struct FileOps;
    void setFileOps(std::shared_ptr<FileOps> ops);

    struct Impl;

private:
    friend class Field;
    friend void detail::reloadOpenTables();
    std::unique_ptr<Impl> d_;
};

// File operations used for the whole-file rewrites (pack, empty, copy). The default implementation
// uses the standard library; a test may replace it with one that fails.
struct Table::FileOps {
    virtual ~FileOps() = default;
    // Moves `from` over `to`, atomically where the system allows.
    virtual void rename(const std::string& from, const std::string& to);
    // Called before each write into the open data file or its index file (`size` bytes at
    // `offset`); throwing stands for a failed write. The default does nothing.
    virtual void writing(const std::string& path, std::int64_t offset, std::size_t size);
};

// A file as it is on the disk: which file it is (device and number), its size and its times
// (nanoseconds where the file system keeps them), for telling whether anything wrote or replaced it
// since, even a program that kept the size and set the modification time back.
struct FileIdentity {
    std::string path;
    std::uint64_t device = 0;
    std::uint64_t number = 0;  // the file itself: a file put in its place has another
    std::uint64_t size = 0;
    std::int64_t time = 0;     // of the last change of the contents
    std::int64_t touched = 0;  // of the last change of anything about the file, which no one can set back
    bool operator==(const FileIdentity&) const = default;
};
// nullopt when the file cannot be looked at.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// Puts a table (data file and index, both closed) in the place of another through renames, so that
// changes made on a copy become the table's in one step: the index is given the name of its new
// data file and renamed over the other's index first, then the data file is renamed over the
// other's data file; that last rename is the moment the other table becomes this one. A stop
// between the two leaves the old data file with the new index, which the next open finds out of
// step (its clean-close mark names another data file) and checks against the records. Renames go
// through `ops` when given (a test's failing disk). A failure throws Error and leaves the other
// table's data file as it was; `from` is left where it is.
void moveTable(const std::string& fromDbfPath, const std::string& toDbfPath, Table::FileOps* ops = nullptr);

}  // namespace dbf
