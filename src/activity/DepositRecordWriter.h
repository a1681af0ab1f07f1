#pragma once
// Deal deposit records: the financial records (CHECKINF, check number 0) that put the cash deposited
// from deal results into the gambling checking account under the Use/Line code of the deal's family.
//
// Four kinds are written:
//  - closing, one per deal ("Individually in Checking"): the deal's deposit on its deposit date;
//  - closing, daily total ("Daily total in Checking"): one record per run of saved deals with the
//    same deposit date, summed while the deals are saved and written when a deal of another date is
//    saved or when the closing window closes;
//  - partial, one per entry, and partial, total of a summary: for the partial results of open deals.
//
// Call order of the closing window: construct with the choices at its activation, call dealSaved()
// after each deal's DEALINFO record is posted and append what it returns, call closing() when the
// window closes and append what it returns. "in Deal Record (Site) only" writes nothing. The writer
// computes records only; appendDepositRecords() posts each at once (engine errors pass on).
//
// A day of the daily total is written when a deal was summed into it and its deposits plus prizes
// are not 0 (so a day of merchandise prizes keeps its gross, and a day of nothing writes nothing).
// Written because the date changed, a negative day keeps its sign under the family's code; written
// at closing, it becomes a loss check "LC" of its absolute value.

#include <optional>
#include <string>
#include <vector>

#include "activity/DealResultCalc.h"
#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

enum class DepositMode { DailyTotal = 0, Individually = 1, SiteOnly = 2 };  // the items of "Put Deposits..."

// The kinds of deal deposit record, for the Use/Line table.
enum class DepositVariant { ClosingPerDeal, ClosingDailyTotal, PartialEntry, PartialTotal };

// The family a partial-results deposit of a deal of `gameType` goes under, numbered as
// DealResultCalc::dealFamily numbers it (1, 2, 3, 40, 50). A move record or a returned deal can be
// got in the partial window too (a move record by its serial "NEW SITE"): its deposit goes under
// its own family, as a deal's of that family would, so that it is never written without a Use/Line
// or a payee. A code outside the table of game-type codes is its own.
int partialDepositFamily(int gameType);
// The Use/Line code of a deposit of a deal of `gameType`: "00" pull-tabs, sports and raffle boards,
// "7A" tip boards, "3A" paddle tickets ("00" for a tri-wheel in the partial kinds). A partial total
// of a code other than a family's base code, and a partial record of a raffle board, take the
// family's code all the same, so that no deposit is written without a code; the partial kinds take
// the family of partialDepositFamily(). "" for a code of no family (at closing, a move or returned
// record's code: the closing window deposits such a deal under its own family).
std::string depositUseLine(DepositVariant variant, int gameType, bool triWheel = false);
// A paddle-ticket game played with a table: its game key begins with "GT-1TW1".
bool isTriWheel(const std::string& manfForm);

// The choices of the closing window and where it closes.
struct ClosingChoices {
    DepositMode mode = DepositMode::Individually;
    bool outstanding = false;  // mark the records outstanding ("*")
    bool subtractLoss = false; // a loss deal (negative deposit) is listed and subtracted from the day
    bool merchandise = false;  // prizes paid in goods: the gross goes into checking
    ClosingFamily family = ClosingFamily::Pulltabs;
    std::string orgLic;
    std::string site;      // the closing site
    std::string siteName;  // its NAME
};

struct SavedDeal {
    std::string serial;  // as SERIAL_NUM holds it
    int gameType = 1;    // the composed code it was saved with
    core::Date depositDate;
    core::Amount deposit;
    core::Amount prizes;
};

class DepositRecordWriter {
public:
    explicit DepositRecordWriter(ClosingChoices choices);

    bool dailyTotal() const { return choices_.mode == DepositMode::DailyTotal; }
    // The merchandise choice may change while deals are saved (the results window's own box).
    void setMerchandise(bool merchandise) { choices_.merchandise = merchandise; }

    // The records to append for a deal just saved.
    std::vector<data::CheckInfoRecord> dealSaved(const SavedDeal& deal);
    // Whether the deal's deposit goes into a record of checking (its own, or its day's total), so
    // that the deal needs a deposit date before it is saved.
    bool recordsDeal(const SavedDeal& deal) const;
    // The pending daily total, when the closing window closes; the state starts afresh.
    std::optional<data::CheckInfoRecord> closing();
    // The pending daily total as closing() would write it now, the state left as it is.
    std::optional<data::CheckInfoRecord> pendingDay() const;

    // The daily total's state (for the window and the tests).
    core::Date pendingDate() const { return pendingDate_; }
    core::Amount runningDeposits() const { return deposits_; }
    core::Amount runningPrizes() const { return prizes_; }
    const std::string& serialList() const { return serials_; }

    // PAY_TO and COMMENT of a daily-total record from its serial list: a list of at most 30
    // characters is PAY_TO, with `label` (the family label and the site's name) as COMMENT; a longer
    // one puts whole entries with their commas into PAY_TO, as many as fit in 30, and the (at most
    // 30) characters after them into COMMENT.
    static std::pair<std::string, std::string> packSerialList(std::string list, const std::string& label);

private:
    // A deal summed into the day's deposits: a loss deal only with the loss choice.
    bool counted(const SavedDeal& deal) const { return !deal.deposit.isNegative() || choices_.subtractLoss; }
    std::optional<data::CheckInfoRecord> dailyRecord(bool atClosing) const;
    data::CheckInfoRecord base(core::Date date, const std::string& useLine) const;
    void startDay(core::Date date);

    ClosingChoices choices_;
    core::Date pendingDate_ = core::Date::nullDate();
    core::Amount deposits_;
    core::Amount prizes_;
    std::string serials_;
    bool summed_ = false;  // a deal went into the running totals of the pending day
};

// One entry of partial results of an open deal.
struct PartialEntry {
    std::string serial;  // as SERIAL_NUM holds it
    int gameType = 1;    // the deal's code
    std::string manfForm;
    std::string site;    // the deal's SITE
    core::Date entryDate;
    core::Amount deposit;
    core::Amount prizes;
    bool merchandise = false;
    bool outstanding = false;
};
data::CheckInfoRecord partialEntryRecord(const PartialEntry& entry, const std::string& orgLic);

// The total of a partial-results summary: the deposits (and prizes) of its entries.
struct PartialTotal {
    int gameType = 1;   // the code of the last deal shown
    std::string manfForm;
    std::string site;   // the SITE of the last deal shown
    core::Date summaryDate;
    core::Amount deposits;
    core::Amount prizes;
    std::string serials;  // the entries' serials, the COMMENT without merchandise
    bool merchandise = false;
    bool outstanding = false;
};
data::CheckInfoRecord partialTotalRecord(const PartialTotal& total, const std::string& orgLic);

// Appends each record to CHECKINF and posts it at once.
void appendDepositRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records);

// The daily total in CHECKINF kept in step with the deals saved, so that each save of a deal is whole
// with its day's deposit: the pending day's record stands in CHECKINF as the closing would write it,
// rewritten at each save, and a day that ends because a deal of another date comes is rewritten as
// that day's final record. What CHECKINF holds when the window closes is what writing the days at
// their ends and at the closing would have left.
class DailyTotalInChecking {
public:
    // After a deal is saved: `ended` is what the writer's dealSaved returned (the day that ended),
    // `pending` its pendingDay().
    void dealSaved(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& ended,
                   const std::optional<data::CheckInfoRecord>& pending);
    // When the window closes: `last` is what the writer's closing() returned.
    void closing(dbf::Table& checkInf, const std::optional<data::CheckInfoRecord>& last);

private:
    // Writes `r` over the pending day's record, or appends it; nothing (and the record deleted) when
    // there is no day to write.
    void put(dbf::Table& checkInf, const std::optional<data::CheckInfoRecord>& r);
    std::optional<dbf::Table::Bookmark> written_;  // the pending day's record in CHECKINF
};

}  // namespace activity
