#pragma once
// The figures of one bingo session (occasion), apart from the session window (TBing909Frm): what the
// entries give for the State forms, the deposit and the provider fee, the dates and time the window
// shows.
//
// Four kinds of bingo: paper bingo played at the site (Standard) or in the bar (Bar), and electronic
// linked bingo from two providers (EGS, Pilot Games). For paper bingo the entries give net sales, total
// prizes, net profit and the long/short of the cash deposit; for e-bingo the bingo prizes proposed, the
// net receipts, the provider fee with sales tax and the prize balance between the organization and the
// provider.
//
// Amounts are exact (core::Amount, four decimals); a product with a rate is rounded to the nearest
// ten-thousandth, as the fee's two steps are.

#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"

namespace activity {

// The items of "BingoType ...", in order.
enum class BingoType { Standard = 0, Bar = 1, Egs = 2, Pilot = 3 };

bool isEBingo(BingoType type);

// What the person typed, as the window holds it.
struct BingoEntries {
    BingoType type = BingoType::Standard;
    core::Amount admissions;   // Standard only
    core::Amount coupons;      // subtracted
    core::Amount floorSales;   // Standard floor sales, Bar total sales, e-bingo the bingo gross
    core::Amount cash;         // paper: the cash part of the prizes; e-bingo: the bingo prizes
    core::Amount byCheck;      // paper: prize checks; EGS: credits won; Pilot Games: prizes awarded
    core::Amount linkPool;     // paper: the link prize pool (stays 0)
    core::Amount merchandise;  // paper only
    core::Amount deposit;      // paper: the cash deposit, negative for a loss
    core::Amount taxRate;      // the site's sales tax rate as a fraction (salesTaxRate)
};

struct BingoFigures {
    core::Amount netSales;      // admissions - coupons + floor sales
    core::Amount totalPrizes;   // paper: cash + prize checks + merchandise + link pool; e-bingo: bingo prizes
    core::Amount netProfit;     // net sales - total prizes (e-bingo: the net receipts)
    core::Amount idealDeposit;  // paper: net profit + prize checks + merchandise + link pool
    core::Amount longShort;     // paper: deposit - ideal deposit (above 0 long, below 0 short)
    // e-bingo only:
    core::Amount prizeBalance;  // bingo prizes - ByCheck: above 0 the organization owes the provider
    core::Amount fee;           // the provider fee with sales tax, as shown (and as saved)
    std::string feeShown;       // its text in the fee box
};

class BingoSessionCalc {
public:
    static BingoFigures figures(const BingoEntries& e);

    // The sales tax rate of a site: CITYSLSTAX (a percent) / 100, held with four decimals, rounded
    // (6.875 gives 0.0688).
    static core::Amount salesTaxRate(core::Amount citySalesTaxPercent);
    // The bingo prizes proposed on entering the prizes of an e-bingo session: net sales x 0.70 (EGS)
    // or x 0.85 (Pilot Games); nullopt for paper bingo.
    static std::optional<core::Amount> proposedPrizes(BingoType type, core::Amount netSales);
    // The provider fee before it is shown: net receipts x 0.15, then x (1 + tax rate), each rounded
    // to the nearest ten-thousandth (300.00 at 0.0688 gives 48.096).
    static core::Amount providerFee(core::Amount netReceipts, core::Amount taxRate);
    // The fee as the fee box shows it: EGS rounded to two decimals ("48.10"); Pilot Games cut after
    // the second decimal without trailing zeros ("48.09", "150", "48.1").
    static std::string feeText(BingoType type, core::Amount fee);
    // "You Owe" for a balance above 0, "Due You" below 0, "" for 0.
    static std::string balanceNote(core::Amount prizeBalance);

    // The deposit date (for e-bingo the provider fee date) of a session: paper bingo the next day,
    // e-bingo the 2nd of the next month.
    static core::Date depositDate(BingoType type, core::Date sessionDate);
    // A typed session date is read by DealResultCalc::readTypedDate ("MM/dd/yy" or "MM/dd/yyyy", a year
    // before 1980 a century later); a typed deposit date the same way, and a year after 2080 is then
    // taken 100 years earlier.
    static std::optional<core::Date> readDepositDate(const std::string& typed);

    // The time typed into "Hour", normalized to five characters: "" gives " 7:00", "7" " 7:00",
    // "10" "10:00", "730" " 7:30", "1030" "10:30"; a time with ":" is kept ("7:30" gives " 7:30").
    static std::string normalizedHour(const std::string& typed);
    // The site's FED_ID after a session time: AM/PM + time (seven characters), then what the previous
    // value held after its time, when that value is not blank.
    static std::string sessionTimeText(const std::string& amPm, const std::string& hour, const std::string& previous);
    // The AM/PM and time held in a bingo site's FED_ID; nullopt when it is empty.
    struct SessionTime {
        std::string amPm;
        std::string hour;
    };
    static std::optional<SessionTime> lastSessionTime(const std::string& fedId);

    // An amount typed into an amount field: DealResultCalc::readMoney (blank is 0, at most two decimals).
    // A whole number typed into the attendance or check number field (blank is 0): 0 to `most`;
    // nullopt otherwise.
    static std::optional<long> readCount(const std::string& typed, long most);
};

}  // namespace activity
