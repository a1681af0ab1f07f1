/*
 * Turns one interim entry into the records to be written, and the logged entries into totals, with
 * the arithmetic kept apart from the table work. PartialEntryCalc::enter and
 * PartialSummaryCalc::summarize fill result structures and write nothing themselves; the functions
 * at the end read and post WAYOUT and CHECKINF. The two halves meet in the log row: enter builds
 * it, readLog brings it back, summarize adds it up, and markLogRecorded sets the mark by which a
 * later summarize passes it over.
 */
#include "activity/PartialResults.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "activity/DepositRecordWriter.h"
#include "core/Text.h"
#include "data/MonthEnd.h"
#include "data/RecordEdit.h"

namespace activity {

namespace {

constexpr std::int64_t kTicketsASpin = 30;
constexpr std::int64_t kTicketsAPage = 5;

bool oneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Paid-in over the price of a play, to the nearest whole play (half away from zero).
std::int64_t playsSold(core::Amount paidIn, core::Amount price) {
    // A price of 0 stands for a game not on file; no plays are counted then, and the division
    // below is never by zero.
    if (price.isZero()) return 0;
    // Both amounts are in the same raw unit, so the unit cancels: 10.00 paid in at 0.50 a play
    // gives 20 plays.
    return std::llround(static_cast<long double>(paidIn.raw()) / static_cast<long double>(price.raw()));
}

}  // namespace

bool isPaddleCode(int c) { return oneOf(c, {3, 13, 23, 30}); }
bool isSportsCode(int c) { return oneOf(c, {40, 41, 42}); }
bool isTipCode(int c) { return oneOf(c, {2, 12, 20, 22}); }

std::int64_t PartialEntryCalc::spinsAvailable(const data::DealInfoRecord& deal) {
    // A negative count is taken as 0 and a part spin is dropped: 95 tickets give 3 spins, with 5
    // tickets over.
    return std::max<std::int64_t>(deal.UNSOLD_TIC, 0) / kTicketsASpin;
}

std::int64_t PartialEntryCalc::madeAvailable(const data::DealInfoRecord& deal) {
    // The same 95 tickets give 19 pages on a tri-wheel, 3 spins on another wheel.
    const std::int64_t tickets = isTriWheel(deal.MANF_FORM) ? kTicketsAPage : kTicketsASpin;
    return std::max<std::int64_t>(deal.UNSOLD_TIC, 0) / tickets;
}

PartialEntryResult PartialEntryCalc::enter(const PartialDeal& d, const PartialEntryInput& in) {
    PartialEntryResult out;
    const data::DealInfoRecord& deal = d.deal;
    const int code = static_cast<int>(deal.GAME_TYPE);
    // Spins made do not count as an entry by themselves: with the three amounts at zero the entry
    // is refused whatever spinsMade holds.
    if (in.paidIn.isZero() && in.prizes.isZero() && in.deposit.isZero()) {
        out.refusal = "NOTHING TO SAVE YET.\n\r\rCLICK 'OK' TO CONTINUE.";
        return out;
    }
    const bool paddle = isPaddleCode(code);
    const bool triWheel = paddle && isTriWheel(deal.MANF_FORM);
    // Every paddle code sells by the spin (or page): more than are left would take the deal below 0.
    if (paddle && in.spinsMade > madeAvailable(deal)) {
        // With 95 tickets left on an ordinary wheel, 3 spins pass and 4 are refused. Nothing but
        // the refusal fields is filled on this path, so the caller must test refusal before it
        // uses the records.
        out.refusal = "TOO MANY SPINS, MORE THAN ARE AVAILABLE. PLEASE CHECK IT OUT.\n\r\rCLICK 'OK' TO CONTINUE.";
        out.refusedSpins = true;
        return out;
    }

    data::WayOutRecord& row = out.logRow;
    row.CHAR_LIC = in.orgLic;
    row.MANF_FORM = core::upperCase(deal.MANF_FORM);
    row.SERIAL_NUM = deal.SERIAL_NUM;
    row.TAX_PRIZES = in.paidIn;
    row.AMOUNT_DEP = in.prizes;
    row.ADD_PRIZES = in.deposit;
    row.GAME_TYPE = code;
    row.UNSOLD_TIC = paddle ? in.spinsMade : 0;
    row.DATE_DEPOS = in.entryDate;
    row.SITE = deal.SITE;
    row.DIST_LIC = kPartialLogMark;
    // The remainder is in the unit of the entry, spins or pages: 95 tickets and 2 spins made leave
    // "1".
    if (paddle) row.INVOICE = std::to_string(madeAvailable(deal) - in.spinsMade);

    // For merchandise the prizes count toward the window's total as well: a deposit of 40.00 with
    // prizes of 25.00 adds 65.00.
    out.addedToTotal = in.deposit + (in.merchandise ? in.prizes : core::Amount());
    if (in.choice == PartialDeposit::EachDeposit) {
        PartialEntry e{deal.SERIAL_NUM, code, deal.MANF_FORM, deal.SITE, in.entryDate, in.deposit, in.prizes,
                       in.merchandise, in.outstanding};
        out.depositRecord = partialEntryRecord(e, in.orgLic);
    }

    // Works on a copy. The prizes and the deposit are added to what the deal already holds, so
    // writing the result of one entry twice would not count it twice, but entering it again would.
    out.deal = deal;
    out.deal.TAX_PRIZES = deal.TAX_PRIZES + in.prizes;
    out.deal.AMOUNT_DEP = deal.AMOUNT_DEP + in.deposit;
    if (paddle) {
        // 95 tickets less 2 spins leave 35. A remainder smaller than a spin, say 5 tickets, is
        // still unsold, so nothingUnsold stays false.
        out.deal.UNSOLD_TIC = deal.UNSOLD_TIC - in.spinsMade * (triWheel ? kTicketsAPage : kTicketsASpin);
        out.nothingUnsold = out.deal.UNSOLD_TIC < 1;
    } else if (isSportsCode(code)) {
        // Counts down from the plays that were left when the deal was shown, not from the deal's
        // own UNSOLD_TIC: 100 remaining and 10.00 paid in at 0.50 leave 80.
        out.deal.UNSOLD_TIC = d.remainingPlays - playsSold(in.paidIn, d.pricePerPlay);
    }
    return out;
}

// ---- the summary ----

core::Date PartialSummaryCalc::monthEnd(core::Date d) {
    // Starting from day 1 keeps the month step from meeting a day the next month lacks: any day of
    // January goes to February 1 and back to January 31.
    return core::Date::fromYmd(d.year(), d.month(), 1).addMonths(1).addDays(-1);
}

core::Date PartialSummaryCalc::previousMonthEnd(core::Date d) {
    return core::Date::fromYmd(d.year(), d.month(), 1).addDays(-1);
}

PartialSummary PartialSummaryCalc::summarize(const PartialSummaryInput& in) {
    PartialSummary out;
    // The printed figures take in each row, recorded before or not; just the total records below
    // leave rows out.
    for (const data::WayOutRecord& r : in.rows) {
        out.paidIn += r.TAX_PRIZES;
        out.prizes += r.AMOUNT_DEP;
        out.deposits += r.ADD_PRIZES;
    }
    if (!in.recordTotal) return out;

    // One total per site and family (a move or returned record with the deals of its family); a
    // tri-wheel's deposits go under their own code.
    struct Group {
        std::string site;
        int family = 0;
        bool triWheel = false;
        core::Amount deposits;
        core::Amount prizes;
        std::vector<std::string> serials;
    };
    std::vector<Group> groups;
    // The reference points into the vector, and a later call that adds a group may move the
    // elements. Use it up before calling again.
    const auto groupOf = [&groups](const std::string& site, int family, bool tri) -> Group& {
        for (Group& g : groups)
            if (g.site == site && g.family == family && g.triWheel == tri) return g;
        groups.push_back({site, family, tri, {}, {}, {}});
        return groups.back();
    };
    bool anyNew = false;
    for (const data::WayOutRecord& r : in.rows) {
        const bool recorded = core::trimmed(r.BOX) == kTotalRecordedMark;
        if (recorded && !in.recordAgain) continue;
        anyNew = true;
        const int family = partialDepositFamily(r.GAME_TYPE);
        Group& g = groupOf(r.SITE, family, family == 3 && isTriWheel(r.MANF_FORM));
        g.deposits += r.ADD_PRIZES;
        g.prizes += r.AMOUNT_DEP;
        const std::string serial = core::trimmed(r.SERIAL_NUM);
        // A deal entered several times is named once in the total record.
        if (std::find(g.serials.begin(), g.serials.end(), serial) == g.serials.end()) g.serials.push_back(serial);
    }
    // An empty log and a log recorded in full both end here; rows tells them apart. No chips
    // change is applied in either case.
    if (!anyNew) {
        out.allRecordedBefore = !in.rows.empty();
        return out;
    }
    // An increase of 40 turns tri-wheel deposits of 500.00 into 460.00, and a decrease of 40 into
    // 540.00. When no tri-wheel row was counted for this site, groupOf adds a group, so the change
    // still gets its record.
    if (in.triWheelSite && in.chipsChange != 0) {
        const core::Amount change = core::Amount::fromDollars(in.chipsChange);
        groupOf(*in.triWheelSite, 3, true).deposits -= change;
        out.chipsChange = change;
        out.deposits -= change;
    }
    for (const Group& g : groups) {
        std::string serials;
        for (const std::string& serial : g.serials) serials += (serials.empty() ? "" : ", ") + serial;
        PartialTotal t{g.family, g.triWheel ? "GT-1TW1" : "", g.site, in.summaryDate, g.deposits, g.prizes,
                       serials, in.merchandise, in.outstanding};
        data::CheckInfoRecord r = partialTotalRecord(t, in.orgLic);
        if (!r.CHK_AMT.isZero()) out.totalRecords.push_back(r);
    }
    return out;
}

std::vector<data::WayOutRecord> readMarkedRows(dbf::Table& wayOut, const char* mark, bool& own) {
    std::vector<data::WayOutRecord> rows;
    // An empty table counts as the caller's own.
    own = true;
    wayOut.setFiltered(false);
    // Without an index the rows come in record order, the order of entry.
    wayOut.setIndexName("");
    for (wayOut.first(); !wayOut.eof(); wayOut.next()) {
        rows.push_back(data::WayOutRecord::read(wayOut));
        if (core::trimmed(rows.back().DIST_LIC) != mark) own = false;
    }
    return rows;
}

std::string reportDateInWords(core::Date d) {
    // The month is the index, less one, so the date must have a month from 1 to 12.
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May ",     "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    return std::string(kMonths[d.month() - 1]) + " " + std::to_string(d.day()) + ", " + std::to_string(d.year());
}

std::vector<data::WayOutRecord> readLog(dbf::Table& wayOut, bool& own) {
    return readMarkedRows(wayOut, kPartialLogMark, own);
}

void markLogRecorded(dbf::Table& wayOut) {
    // DIST_LIC is not looked at here: whatever rows the table holds get the mark, so the caller
    // must know that they are the log's.
    wayOut.setFiltered(false);
    for (wayOut.first(); !wayOut.eof(); wayOut.next()) {
        data::WayOutRecord r = data::WayOutRecord::read(wayOut);
        if (core::trimmed(r.BOX) == kTotalRecordedMark) continue;
        r.BOX = kTotalRecordedMark;
        data::postRecord(wayOut, r);
    }
}

core::Amount recordChipsInTransit(dbf::Table& checkInf, core::Date summaryDate, core::Amount change,
                                  const std::string& orgLic) {
    const core::Date m = PartialSummaryCalc::monthEnd(summaryDate);
    const core::Date p = PartialSummaryCalc::previousMonthEnd(summaryDate);
    // Chips build up through a month. With 200 at the end of February, a first March change of 50
    // stores 250 for March; a further 25 finds that record and makes 275. With neither month on
    // file the change is the total.
    core::Amount total = change;
    if (data::findMonthEnd(checkInf, "85", "000", m) != 0)
        total = data::CHECKINF::CHK_AMT.get(checkInf) + change;
    else if (data::findMonthEnd(checkInf, "85", "000", p) != 0)
        total = data::CHECKINF::CHK_AMT.get(checkInf) + change;
    data::upsertMonthEnd(checkInf, data::monthEndRecord("85", "000", m, total, "CHIPS In-Transit", "Total", orgLic));
    return total;
}

}  // namespace activity
