#pragma once
// The figures of a deal being closed, apart from the results window (TResultNowFrm): what the deal
// should have earned, the long/short against the deposit, the prizes and deposit the window proposes,
// the dates it shows and proposes, and the game-type code a closed deal is saved with.
//
// Everything is exact (core::Amount): gross = (plays per deal - unsold plays) x price per play,
// net = gross - prizes, long/short = net - deposit; no rounding is needed on the way.
//
// A date is present (given) when it is later than 01/02/2000, the day after the null date.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

namespace activity {

// The family of the closing window, chosen in the set-up window (its "Game Type" item plus one).
enum class ClosingFamily { Pulltabs = 1, SportsBoards = 2, TipBoards = 3, RaffleBoards = 4, PaddleTickets = 5 };

// Where a closed deal was played, the items of "Played thru ..." in order.
enum class PlayedThru { Booth, BarOp, Dispenser, YouPickIt };

bool datePresent(core::Date d);

struct DealFigures {
    std::int64_t playsPerDeal = 0;  // of the game; 0 when the game is not on file
    core::Amount pricePerPlay;      // of the game; 0 when not on file
    core::Amount idealPrizes;       // the game's standard prizes plus the deal's added prizes
    std::int64_t unsold = 0;
    core::Amount prizes;
    core::Amount deposit;
};

struct LongShort {
    core::Amount gross;
    core::Amount net;
    core::Amount value;  // net - deposit: above 0 the deal is short, below 0 long
    std::string note;    // "Short by", "Long by" or "Right On"
    core::Amount shown;  // the absolute value, shown beside the note
};

// The dates the window shows for a deal, and those entered last in this opening of the window (the
// null date when none was entered).
struct DealDates {
    core::Date open;
    core::Date close;
    core::Date deposit;
};

class DealResultCalc {
public:
    static LongShort longShort(const DealFigures& f);

    // The prizes proposed when the unsold plays were entered: the ideal prizes for a tip board or
    // paddle ticket deal with nothing unsold and no prizes yet; nullopt when nothing is proposed.
    static std::optional<core::Amount> proposedPrizes(const DealFigures& f, ClosingFamily family);
    // The deposit proposed when the prizes were entered: the net, when a close date is given, the
    // deposit is 0 and the prizes are not; nullopt when nothing is proposed.
    static std::optional<core::Amount> proposedDeposit(const DealFigures& f, bool closeGiven);

    // The dates shown for a deal whose record holds `record`, with `last` the dates entered last.
    // Sports boards start without a close date unless the record holds one, so that re-saving a
    // closed board keeps it closed.
    static DealDates shownDates(const DealDates& record, const DealDates& last, core::Date today,
                                ClosingFamily family);
    // The close date proposed on entering the close date of a deal not closed (pull-tabs, tip boards
    // and paddle tickets only; nullopt otherwise): the last close date entered, else opened + 2 days.
    static std::optional<core::Date> proposedClose(core::Date opened, core::Date lastClose, ClosingFamily family);
    // The deposit date proposed for a deal without one: the later of the close date and the last
    // deposit date entered, else the close date; with neither (a sports board kept open) `today`, so
    // that a deposit is never proposed on the null date.
    static core::Date proposedDeposit(core::Date closed, core::Date lastDeposit, core::Date today);

    // Whether a deal about to be saved lacks the deposit date it needs: its deposit is not 0, or it goes
    // into a record of checking (`recorded`), and no deposit date is given. A deposit on the null date
    // falls in no month of the bank account.
    static bool depositDateMissing(core::Date deposit, core::Amount amount, bool recorded);
    // The refusal of such a save, with the date now proposed in the deposit date.
    static std::string depositDateMissingMessage(core::Date proposed);

    // DEALINFO.GAME_TYPE base code of the window's family: 1, 40, 2, 50, 3.
    static int familyCode(ClosingFamily family);
    // The family of a deal's code (1, 2, 3, 40, 50); any code of no family is its own.
    static int dealFamily(int gameType);
    // The code a closed deal is saved with, from its family and where it was played. A pull-tab deal
    // reported as fund loss or destroyed keeps its state; a code of no family takes the window's.
    static int composedCode(int gameType, PlayedThru playedThru, ClosingFamily family);

    // The whole count typed into "Unsold Plays" (blank is 0); nullopt when it is no whole number from
    // 0 to `plays` (when the game is known) or 99999.
    static std::optional<std::int64_t> readUnsold(const std::string& typed, std::int64_t plays);
    // An amount typed into the prizes or deposit field (blank is 0); nullopt when it is no amount or
    // has more than two decimals (the record keeps cents).
    static std::optional<core::Amount> readMoney(const std::string& typed);
    // A typed date "MM/dd/yy" or "MM/dd/yyyy"; a year before 1980 is taken a century later.
    static std::optional<core::Date> readTypedDate(const std::string& typed);
    // Whether a date is later than today plus 30 days.
    static bool futureDate(core::Date d, core::Date today);
};

}  // namespace activity
