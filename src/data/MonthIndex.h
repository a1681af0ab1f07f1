#pragma once
// Indexes the program keeps for itself, in memory, so that a month's work reaches its records without
// walking the whole history: DEALINFO by close date and by deposit date (each deal with its site),
// INV_INFO by the check that paid each invoice. The production .mdx files are not touched; nothing here is stored.
//
// Life of an index: built from its table at the first question after the table is opened, then kept
// in step by the table engine's change notices (Table::setOnChange): a post (append or edit) reads
// that record again, a delete drops it, a pack, an empty or a batch append drops the whole index,
// which the next question builds again. A close keeps the index together with the data file's size
// and time of change as the close left them; the next open keeps it only when the file is still so
// (nothing wrote it meanwhile: the test the engine makes of its own .mdx), and drops it otherwise. An
// open table is ours alone (opened exclusively); a table opened shared is read afresh at every
// question.
//
// The questions give candidates: every record that can match, maybe a few more. The selection
// functions below (dealsAccepted, invoicesAccepted) then let the table's own record filter decide on
// each, as a filtered walk would, so a selection through an index is the walk's, record for record and
// in the walk's order. Switched off (setEnabled(false)), the selections walk the table as before: the
// plain way, kept for the tests that compare the two.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "platform/dbf/Dbf.h"

class TdmForm;

namespace data {

using Bookmarks = std::vector<dbf::Table::Bookmark>;

// Whole-number keys of each undeleted record of a table (date fields by their day, or integer fields;
// one or two keys, each with its own order), with a text field beside them (the site), kept as the
// head comment says. One object serves every key of a table: the table has one change listener.
// Answers are bookmarks in record order. Errors are the engine's (a field the file lacks, a record that
// cannot be read).
class KeyIndex {
public:
    enum class KeyKind { Date, Integer };
    static constexpr std::size_t kMaxKeys = 2;
    // The key fields (1 to kMaxKeys, all of one kind) and the text field kept beside them ("" for none).
    KeyIndex(dbf::Table& table, std::vector<std::string> keyFields, KeyKind kind, std::string groupField);
    ~KeyIndex();
    KeyIndex(const KeyIndex&) = delete;
    KeyIndex& operator=(const KeyIndex&) = delete;

    // The records whose key number `key` (the position in keyFields) is in [from, to); with a group,
    // only those whose text field is it.
    Bookmarks inRange(std::int64_t from, std::int64_t to, const std::string* group = nullptr, std::size_t key = 0);
    // The records whose text field is `group`.
    Bookmarks inGroup(const std::string& group);

    // Whether the index is in memory now (for the tests of its life).
    bool built() const { return built_; }

private:
    using Keys = std::array<std::int64_t, kMaxKeys>;
    using Sorted = std::vector<std::pair<std::int64_t, std::uint32_t>>;  // (key, record number)
    struct Entry {
        Keys keys{};
        std::string group;
        bool live = false;
    };
    void onChange(dbf::Table::Change c, dbf::Table::Bookmark b);
    void ready();
    void drop();
    void put(dbf::Table::Bookmark b);
    void remove(dbf::Table::Bookmark b);
    std::int64_t keyOfCurrent(int field) const;
    // The key fields' positions and the group's (-1: none).
    std::pair<std::vector<int>, int> positions() const;

    dbf::Table& table_;
    std::vector<std::string> keyFields_;
    std::string groupField_;
    KeyKind kind_;
    bool built_ = false;
    std::optional<dbf::FileIdentity> closedAs_;  // the file as the last close left it
    std::vector<Entry> records_;                 // by record number - 1
    std::vector<Sorted> sorted_;                 // one order for each key
};

// The indexes of the data module (TdmForm::monthIndex).
class MonthIndex {
public:
    MonthIndex(dbf::Table& dealInfo, dbf::Table& invInfo);

    // On by default. Off, the selections walk their tables under the record filter.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // DEALINFO by DATE_CLOSE and by DATE_DEPOS, each deal with its SITE.
    class Deals {
    public:
        explicit Deals(dbf::Table& t)
            : index_(t, {"DATE_CLOSE", "DATE_DEPOS"}, KeyIndex::KeyKind::Date, "SITE") {}
        // Closed in [from, to), the dates compared as days (the null date 01/01/2000 is a day like
        // any other, a blank date lies before every day); of one site when given.
        Bookmarks closedIn(core::Date from, core::Date to, const std::string* site = nullptr);
        // Deposited in [from, to), compared the same way; of one site when given.
        Bookmarks depositedIn(core::Date from, core::Date to, const std::string* site = nullptr);
        // On hand on `from`: closed on or after it, or not closed (the null date).
        Bookmarks closedFrom(core::Date from, const std::string* site = nullptr);
        // Not closed (the null date).
        Bookmarks open(const std::string* site = nullptr);
        Bookmarks ofSite(const std::string& site) { return index_.inGroup(site); }
        const KeyIndex& index() const { return index_; }

    private:
        KeyIndex index_;
    };
    // INV_INFO by CHK_NUM.
    class Invoices {
    public:
        explicit Invoices(dbf::Table& t) : index_(t, {"CHK_NUM"}, KeyIndex::KeyKind::Integer, "") {}
        Bookmarks paidBy(std::int64_t checkNumber) { return index_.inRange(checkNumber, checkNumber + 1); }
        const KeyIndex& index() const { return index_; }

    private:
        KeyIndex index_;
    };

    Deals deals;
    Invoices invoices;

private:
    bool enabled_ = true;
};

// The DEALINFO records that the data module's filter mode (mTestType and its parameters) accepts, in
// the table's active order: what a walk of DealInfo with its filter on visits. Through the index for
// the modes that select by close date, deposit date or site (1, 2, 3, 5, 6, 7, 9, 10, 15); the other
// modes, and every mode with the index off, walk the table. Opens the table when closed and posts a
// pending edit; the filter switch and the cursor are left as they were, except after a walk, which
// leaves the cursor at the end.
Bookmarks dealsAccepted(TdmForm& dm);
// The same for INV_INFO: mode 1 (the invoices a check paid) through the index, the others walk.
Bookmarks invoicesAccepted(TdmForm& dm);

}  // namespace data
