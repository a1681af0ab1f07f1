#pragma once
// Indexes the program keeps for itself, so that a month's work reaches its records without walking the
// whole history: DEALINFO by close date and by deposit date (each deal with its site), INV_INFO by the
// check that paid each invoice. The production .mdx files are not touched.
//
// Life of an index: built from its table at the first question after the table is opened, then kept
// in step by the table engine's change notices (Table::setOnChange): a post (append or edit) reads
// that record again, a delete drops it, a pack, an empty or a batch append drops the whole index,
// which the next question builds again. A close keeps the index together with the data file's
// identity as the close left it (the file itself, its size and its times of change: what the engine
// checks of its own .mdx); the next open keeps it only when the file is still so (nothing wrote it
// meanwhile), and drops it otherwise. An open table is ours alone (opened exclusively); a table opened
// shared is read afresh at every question.
//
// A kept copy: the close of a table opened exclusively also writes the index into a file of its own
// beside the table (keptPath: the data file's name with ".kix"), naming the data file's identity as
// the close left it, so that the next session's first question reads only the records' keys it asks
// for instead of every record of the table. The copy is taken only while the table is still as it
// names it (checked as above), the records it names are in the table, and its parts are in order;
// anything else (another program wrote the table, a copy cut short or damaged, another table's copy)
// and the index is built from the table as if there were no copy. A copy that cannot be written is no
// error: the index is built at the next session's first question. On a file system that keeps no
// fraction of a second in its times, a copy is written only for a data file unchanged for two seconds
// (a later write within the same tick of its clock could leave the file's times as they are).
//
// The questions give candidates: every record that can match, maybe a few more. The selection
// functions below (dealsAccepted, invoicesAccepted) then let the table's own record filter decide on
// each, as a filtered walk would, so a selection through an index is the walk's, record for record and
// in the walk's order. Switched off (setEnabled(false)), the selections walk the table as before: the
// plain way, kept for the tests that compare the two.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
//
// Held as one sorted list of (key, record, group) for each key, in memory or in the kept copy (read a
// part at a time), and beside it the records written or deleted since that list was made, which
// every answer takes in their place; a close (or a long list of them) folds them into the list.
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

    // Whether the index answers now without reading the table (for the tests of its life).
    bool built() const { return built_; }
    // Whether it answers from the kept copy (for the same tests).
    bool fromKeptCopy() const { return kept_ != nullptr; }

    // The kept copy of the indexes of the table whose data file is `dataFile`.
    static std::string keptPath(const std::string& dataFile);

private:
    using Keys = std::array<std::int64_t, kMaxKeys>;
    struct Item {
        std::int64_t key = 0;
        std::uint32_t rec = 0;    // record number
        std::uint32_t group = 0;  // in groups_
        bool operator<(const Item& o) const { return key != o.key ? key < o.key : rec < o.rec; }
    };
    // A record written or deleted since the lists were made.
    struct Written {
        bool live = false;
        Keys keys{};
        std::uint32_t group = 0;
    };
    class KeptCopy;
    struct BadCopy {};

    void onChange(dbf::Table::Change c, dbf::Table::Bookmark b);
    void ready();
    void build();
    void drop();
    void put(dbf::Table::Bookmark b);
    void fold();
    void keep();
    std::uint32_t groupId(const std::string& text);
    std::int64_t keyOfCurrent(int field) const;
    // The key fields' positions and the group's (-1: none).
    std::pair<std::vector<int>, int> positions() const;
    // The listed items of key `key` in [from, to) (from the kept copy or memory), those written since
    // left out.
    std::vector<Item> listed(std::size_t key, std::int64_t from, std::int64_t to);
    template <class Answer>
    Bookmarks answer(const Answer& a);

    dbf::Table& table_;
    std::vector<std::string> keyFields_;
    std::string groupField_;
    KeyKind kind_;
    bool built_ = false;
    bool builtExclusive_ = false;                // made while the table was ours alone
    bool unwritable_ = false;                     // a kept copy failed to be written: not tried again
    std::optional<dbf::FileIdentity> closedAs_;  // the file as the last close left it
    std::optional<dbf::FileIdentity> keptAs_;    // the file as the kept copy on disk names it
    std::vector<std::string> groups_;            // the group texts met, by number
    std::unordered_map<std::string, std::uint32_t> groupIds_;
    std::array<std::vector<Item>, kMaxKeys> lists_;      // in memory, sorted
    std::unique_ptr<KeptCopy> kept_;                     // or read from the kept copy
    std::unordered_map<std::uint32_t, Written> written_;  // by record number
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
