#pragma once
// The bingo occasions of one month read back from the bingo session records, apart from the bingo
// summary windows (LG911 on screen and printed).
//
// Each gross record ("1A"; "6A" for e-bingo) opens an occasion; the prizes ("1B"/"6B") and net
// ("1C"/"6C") records, the prize checks "1P" (paper bingo only) and the linked-pool records ("1L" once
// the occasion's gross record is read, "1M" anywhere in it) that follow belong to it, up to the next
// gross record. The records of one date keep their order of addition, so one session's records follow
// its gross record. For one site, the records of other sites are passed over entirely.
//
// Figures of an occasion: net = gross - prizes (the "Taxable" column); deposit = the net records +
// the merchandise (after the first "$" of the gross COMMENT); +/- = the net records - checks - net;
// fee (e-bingo) = net x 0.15 to the ten-thousandth; bar bingo when a net record's PAY_TO begins "BAR"
// in any case. An occasion is kept when its gross, prizes or net record was read; the month's totals
// are the sums over the occasions kept.
//
// A merchandise text that does not read stops the walk: problem names the record; no amount is guessed.
//
// The e-bingo prize payout due: over the records dated from the next month's first day up to (not
// including) a number of days later, the prize reconciliation records (PAY_TO beginning "TO EGS",
// "FROM E", "TO PIL", "FROM P" in any case; not " J"), of the site for one site: "99" adds, "00"
// subtracts.

#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

namespace activity {

struct BingoOccasion {
    core::Date date;           // the gross record's; empty without one
    std::string site;          // the gross record's site (for one site, that site)
    std::string timeText;      // time and attendance from the gross COMMENT: " 7:00PM (85)"
    core::Amount gross, prizes, net, merchandise, checks, linked, longShort, deposit, fee;
    bool bar = false;
    bool checksCounted = false;  // a prize check or linked-pool record was counted
};

struct BingoMonthTotals {
    core::Amount gross, prizes, net, deposit, longShort, fee, linked;
};

struct BingoWalkInput {
    bool eBingo = false;
    bool allSites = true;
    std::string site;              // one site's report
    bool allSitesDisplay = false;  // the all-sites screen's fallbacks of the time text ("( ", " )")
};

struct BingoMonth {
    std::vector<BingoOccasion> occasions;
    BingoMonthTotals totals;
    std::string problem;  // non-empty: the walk stopped here (a merchandise text that does not read)
};

class BingoOccasionWalker {
public:
    // `records`: the month's CHECKINF records in CHK_DATE order (thisMon1st <= CHK_DATE < nextMon1st).
    static BingoMonth walk(const std::vector<data::CheckInfoRecord>& records, const BingoWalkInput& in);
    // `records`: CHECKINF from the next month's first day on, in CHK_DATE order; counted while dated
    // before nextMon1st + days.
    static core::Amount due(const std::vector<data::CheckInfoRecord>& records, core::Date nextMon1st, int days,
                            const BingoWalkInput& in);
    // The time and attendance text of a gross COMMENT.
    static std::string timeText(const std::string& comment, bool allSitesDisplay);
    // " (Sat)"-style weekday for the summary's rows: "(Sun)" ... "(Sat)".
    static std::string shortWeekday(core::Date d);
};

}  // namespace activity
