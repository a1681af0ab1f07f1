#pragma once
// Partial results of open deals, apart from their window (TPartialFrm): an entry of one deal's
// interim paid-in, prizes and deposit (PartialEntryCalc), and the summary of the logged entries with
// its total deposit records and the chips in transit of a tri-wheel (PartialSummaryCalc).
//
// The log is kept in the work table WAYOUT, one row per entry, in columns borrowed for the purpose:
// TAX_PRIZES the paid-in, AMOUNT_DEP the prizes, ADD_PRIZES the deposit, UNSOLD_TIC the spins (or
// pages) made, DATE_DEPOS the entry date, INVOICE what remains of a paddle wheel after the entry,
// SITE the deal's site. Other windows fill WAYOUT too, so the log marks its own rows (DIST_LIC
// kPartialLogMark) and, once a print has put a row into a total deposit record, says so (BOX
// kTotalRecordedMark): a reprint does not record the same deposits again unless the user insists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace activity {

inline constexpr const char* kPartialLogMark = "*PRT";  // WAYOUT.DIST_LIC of the log's own rows
inline constexpr const char* kTotalRecordedMark = "TOT";  // WAYOUT.BOX of a row already in a total record

bool isPaddleCode(int gameType);  // 3, 13, 23, 30
bool isSportsCode(int gameType);  // 40, 41, 42
bool isTipCode(int gameType);     // 2, 12, 20, 22

// "Record in checking ...": the items in order.
enum class PartialDeposit { DealOnly = 0, EachDeposit = 1, TotalOfDeposits = 2 };

// The deal in hand, as the window shows it.
struct PartialDeal {
    data::DealInfoRecord deal;
    std::int64_t playsPerDeal = 0;  // of its game; 0 when not on file
    core::Amount pricePerPlay;      // of its game; 0 when not on file
    std::int64_t remainingPlays = 0;  // sports boards: the unsold plays when the deal was shown
};

struct PartialEntryInput {
    core::Amount paidIn;
    core::Amount prizes;
    core::Amount deposit;
    std::int64_t spinsMade = 0;  // pages for a tri-wheel
    core::Date entryDate;
    bool merchandise = false;
    bool outstanding = false;
    PartialDeposit choice = PartialDeposit::DealOnly;
    std::string orgLic;
};

struct PartialEntryResult {
    std::string refusal;  // the message when nothing may be written; empty when the entry stands
    bool refusedSpins = false;  // the refusal is about the spins (the spins box takes the focus)
    data::DealInfoRecord deal;  // the deal with its new totals and unsold count
    data::WayOutRecord logRow;
    std::optional<data::CheckInfoRecord> depositRecord;  // "Record Each Deposit"
    core::Amount addedToTotal;  // to the window's total of deposits
    bool nothingUnsold = false;  // a paddle wheel sold out: the closed date is offered
};

class PartialEntryCalc {
public:
    // The whole spins left of a paddle deal (30 tickets a spin), as the window tells them.
    static std::int64_t spinsAvailable(const data::DealInfoRecord& deal);
    // What may be made in one entry: spins, or pages (5 tickets) of a tri-wheel.
    static std::int64_t madeAvailable(const data::DealInfoRecord& deal);
    static PartialEntryResult enter(const PartialDeal& deal, const PartialEntryInput& in);
};

// The printed summary of the log and what its print records.
struct PartialSummaryInput {
    std::vector<data::WayOutRecord> rows;  // the log's rows, in order
    bool merchandise = false;
    bool outstanding = false;
    bool recordTotal = false;  // "Record Total of Deposits"
    bool recordAgain = false;  // the user asked to record rows already in a total record
    core::Date summaryDate;
    std::string orgLic;
    // The deal in hand when it is a tri-wheel: its site, and the chips change entered (whole dollars,
    // negative for a decrease); nullopt otherwise.
    std::optional<std::string> triWheelSite;
    std::int64_t chipsChange = 0;
};

struct PartialSummary {
    core::Amount paidIn;
    core::Amount prizes;
    core::Amount deposits;  // less the chips change recorded
    core::Amount chipsChange;  // recorded (0 without a tri-wheel in hand or without the total choice)
    // One record per site and family (a tri-wheel apart from other wheels), for the rows not yet in a
    // total record (or all with recordAgain), each with a non-zero amount.
    std::vector<data::CheckInfoRecord> totalRecords;
    bool allRecordedBefore = false;  // every row is already in a total record: ask before recording
};

class PartialSummaryCalc {
public:
    static PartialSummary summarize(const PartialSummaryInput& in);
    // The last day of the summary date's month, and of the month before.
    static core::Date monthEnd(core::Date d);
    static core::Date previousMonthEnd(core::Date d);
};

// The rows of WAYOUT, in record order; `own` is set false when any row's DIST_LIC is not `mark`
// (a session log of a window marks its own rows so).
std::vector<data::WayOutRecord> readMarkedRows(dbf::Table& wayOut, const char* mark, bool& own);
// The partial-results log's rows (kPartialLogMark).
std::vector<data::WayOutRecord> readLog(dbf::Table& wayOut, bool& own);
// A report date in words, as the printed logs head it: "March 31, 2026" ("May " keeps a blank).
std::string reportDateInWords(core::Date d);
// Marks every row of the log as recorded in a total deposit record.
void markLogRecorded(dbf::Table& wayOut);

// Adds the chips change to the month end's chips-in-transit record "85" of site "000" (from the
// previous month end's amount when this month has none yet); returns the month's total.
core::Amount recordChipsInTransit(dbf::Table& checkInf, core::Date summaryDate, core::Amount change,
                                  const std::string& orgLic);

}  // namespace activity
