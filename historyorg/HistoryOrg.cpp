/*
 * Builds a made-up charitable gaming organization as a folder of dbf tables, the same for the same
 * shape and seed. The dates, site codes and bingo sites are worked out first; a catalogue of games
 * is drawn once, and then one month at a time is generated in memory and appended to the tables in
 * calendar order. The steps of a month share one random stream and one output object, so their
 * order decides both the values and some of the totals. Finished organizations are kept in the
 * temporary folder under a name made from the shape, and a marker file tells a whole one from a
 * partial one.
 */
#include "historyorg/HistoryOrg.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "core/Amount.h"
#include "data/DealGameType.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Schemas.h"
#include "inventory/DealMoves.h"
#include "platform/dbf/Dbf.h"

namespace historyorg {

namespace {

namespace fs = std::filesystem;
using core::Amount;
using core::Date;

// Raised whenever what the generator writes changes, so no cached folder of an older make is reused.
constexpr int kGeneratorVersion = 1;

// Text rather than a number, so that the leading zero is kept.
constexpr const char* kLic = "04321";

// Calendar months counted from year 0, and the months of the generated history.
int monthNumber(int year, int month) { return year * 12 + (month - 1); }
// Undoes monthNumber: March 2024 is 2024 * 12 + 2 = 24290, and 24290 / 12 = 2024 with remainder 2
// gives month 3 again.
Date firstDayOf(int number) { return Date::fromYmd(number / 12, number % 12 + 1, 1); }
// Check, serial and invoice numbers derive from the calendar month, never from the history's start.
int monthBase(int number) { return number - monthNumber(2000, 1); }

// Pads to three digits: 7 gives "007". The min keeps the unsigned subtraction from wrapping below
// zero when the number is longer than three digits.
std::string siteCode(int i) {
    std::string s = std::to_string(i);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

// Pads with spaces on the left; text already as wide as `width` or wider comes back whole, never
// cut.
std::string rightJustified(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

Amount cents(std::int64_t c) { return Amount::fromCents(c); }
// The rate is in ten-thousandths, so 7500 is 75% and 688 is 6.88%. An Amount's raw value counts
// ten-thousandths of a dollar; dividing by 100 gives cents and drops anything finer.
Amount percentOf(Amount a, int tenThousandths) {
    // a x p / 10000, to whole cents, half up (amounts here are positive)
    const std::int64_t c = a.raw() / 100;
    // Adding half the divisor does the rounding: 75% of 150 cents is (1125000 + 5000) / 10000 =
    // 113, from 112.5. A negative amount would not round the same way.
    return cents((c * tenThousandths + 5000) / 10000);
}

// A catalogue entry. The record is what goes to GameInfo.dbf; the family and the cost are kept
// beside it because a deal's code and GAME_COST are made from them.
struct Game {
    data::GameInfoRecord record;
    data::GameFamily family = data::GameFamily::Pulltabs;
    Amount cost;
};

// A month's records, made from the month's own seed.
struct Month {
    // In the order they are made; the record of a move between sites comes just before the deal
    // that moved.
    std::vector<data::DealInfoRecord> deals;
    // Not confined to the month's own dates: deposits of deals placed this month can fall in later
    // months, and the "86" records are dated the first of the next.
    std::vector<data::CheckInfoRecord> records;
    std::vector<data::Inv_InfoRecord> invoices;
    data::SpreaderRecord g1;
    data::FandWorkRecord lg100f;
};

// Keeps references to the shape and the organization, so both must outlive it. Apart from the
// catalogue, what month() uses is set again on each call, so a month comes out the same whichever
// months were made before it.
class Generator {
public:
    // The limits protect the numbering: serials advance by 2000 a month and invoice numbers by
    // 1000, so a month with more would run into the next month's numbers. Up to 99 sites keep the
    // codes within 001 to 099, clear of "996" and "997", and let two digits name a site in the "R"
    // codes.
    Generator(const HistoryShape& shape, const HistoryOrg& org) : shape_(shape), org_(org) {
        if (shape.dealsPerMonth >= 2000 || shape.invoicesPerMonth >= 1000 || shape.sites < 1 || shape.sites > 99 ||
            shape.years < 1 || shape.years > 20 || shape.games < 10)
            throw std::invalid_argument("history organization: shape out of range");
        lastMonth_ = monthNumber(kLastYear, kLastMonth);
        // The last day of the history; whatever would happen after it is treated as not yet
        // happened.
        end_ = org.thisMonEnd;
        makeGames();
    }

    const std::vector<Game>& games() const { return games_; }

    // The order of the steps matters. expenses() tops the month up to a target, counting what
    // invoicesAndDeals() and sessions() added; carryOver() comes after it and so adds on top of
    // the target; savedForms() needs the loss total carryOver() leaves in loss86_.
    Month month(int number) {
        Month m;
        // Seeding from the month number as well as the shape's seed keeps a month's values
        // independent of how many years are generated before it.
        rng_.seed(shape_.seed * 2654435761u ^ static_cast<std::uint32_t>(number) * 40503u);
        month_ = number;
        first_ = firstDayOf(number);
        monthEnd_ = first_.lastOfMonth();
        days_ = Date::daysInMonth(first_.year(), first_.month());
        // Each month starts its own block of check numbers: January 2020 has monthBase 240, so its
        // first check is 480001.
        nextCheck_ = monthBase(number) * 2000;
        // Points at the local month, so the private steps may run only from within this call.
        out_ = &m;
        invoicesAndDeals();
        sessions();
        expenses();
        carryOver();
        savedForms();
        return m;
    }

private:
    // Gives 0 to n - 1; n must be above zero. The plain remainder is used on the generator's
    // output because the standard distributions may give different values in different libraries,
    // while std::mt19937 itself is fixed by the standard.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    // Both ends are included: between(0, 20) draws from 21 values.
    int between(int lo, int hi) { return lo + pick(hi - lo + 1); }
    // Counts from zero: day(0) is the first of the month and day(14) the fifteenth.
    Date day(int d) const { return first_.addDays(d); }
    const std::string& site(int i) const { return org_.sites[static_cast<std::size_t>(i)]; }
    int siteCount() const { return static_cast<int>(org_.sites.size()); }

    // With `check` set this uses up the next check number at once, even if add() then drops the
    // record for its date. Other records get number 0.
    data::CheckInfoRecord record(const std::string& useLine, const std::string& at, Date date, Amount amount,
                                 const std::string& payTo, bool check) {
        data::CheckInfoRecord c;
        c.SITE = at;
        c.CHK_NUM = check ? ++nextCheck_ : 0;
        c.ACCT_NUM = useLine;
        c.CHK_DATE = date;
        c.CHK_AMT = amount;
        c.PAY_TO = payTo;
        c.CHAR_LIC = kLic;
        c.CLR_BY = date.lastOfMonth();
        return c;
    }
    void add(data::CheckInfoRecord c) {
        if (c.CHK_DATE > end_) return;  // not yet happened
        out_->records.push_back(std::move(c));
    }

    // Uses a generator of its own, so the catalogue depends on the shape alone and draws made for
    // the months cannot shift it.
    void makeGames() {
        std::mt19937 rng(shape_.seed);
        static const char* const kMakers[] = {"AB", "CD", "EF", "HJ"};
        for (int g = 0; g < shape_.games; ++g) {
            Game game;
            data::GameInfoRecord& r = game.record;
            // Out of each hundred games 80 are pulltabs, 10 tip boards, 4 paddle tickets, 3 sports
            // boards and 3 raffle boards. The split goes by position, so a catalogue of 80 or
            // fewer holds pulltabs alone.
            const int kind = g % 100;
            int plays, priceCents, family;
            if (kind < 80) {
                game.family = data::GameFamily::Pulltabs, family = 1;
                plays = 2000 + static_cast<int>(rng() % 2000), priceCents = (g % 3 == 0) ? 50 : 100;
            } else if (kind < 90) {
                game.family = data::GameFamily::TipBoards, family = 2;
                plays = 500 + static_cast<int>(rng() % 500), priceCents = 100;
            } else if (kind < 94) {
                game.family = data::GameFamily::PaddleTickets, family = 3;
                plays = 200, priceCents = 200;
            } else if (kind < 97) {
                game.family = data::GameFamily::SportsBoards, family = 8;
                plays = 100, priceCents = 500;
            } else {
                game.family = data::GameFamily::RaffleBoards, family = 7;
                plays = 100, priceCents = 200;
            }
            // The running number makes the form unique even though the makers repeat: game 5 is
            // "CD-1005".
            r.MANF_FORM = std::string(kMakers[g % 4]) + "-" + std::to_string(1000 + g);
            r.GAME_NAME = "Game " + std::to_string(g);
            r.GAME_TYPE = family;
            r.PRICE_PLAY = cents(priceCents);
            r.PLAYS_DEAL = plays;
            // For example 2400 plays at 0.50 gross 1200.00, of which 900.00 are prizes and 300.00
            // net. Net is taken as the remainder, so prizes and net add up to the gross exactly.
            const Amount gross = cents(priceCents) * plays;
            r.STD_PRIZES = percentOf(gross, 7500);
            r.STD_NET = gross - r.STD_PRIZES;
            r.NICK_NAME = "G" + std::to_string(g);
            game.cost = Amount::fromDollars(25 + g % 60);
            games_.push_back(std::move(game));
        }
    }

    // The deal's code: its family played at one of the places the family is played.
    int playedCode(data::GameFamily f) {
        // Each case makes one draw, so the family does not change how far the random stream moves
        // on.
        switch (f) {
            case data::GameFamily::Pulltabs: return std::array{10, 11, 21}[static_cast<std::size_t>(pick(3))];
            case data::GameFamily::TipBoards: return pick(2) ? 20 : 12;
            case data::GameFamily::PaddleTickets: return pick(2) ? 30 : 13;
            case data::GameFamily::SportsBoards: return pick(2) ? 41 : 42;
            case data::GameFamily::RaffleBoards: return pick(2) ? 51 : 52;
        }
        // Reached only for a value that none of the cases names.
        return 1;
    }

    // Plays the deal from `placed` on: opened, closed with its results and its deposit, or still open.
    void play(data::DealInfoRecord& d, const Game& game, Date placed) {
        // The early returns leave the later dates as the caller set them, null, which is how a
        // deal stays unopened or still in play at the end of the history.
        const Date opened = placed.addDays(between(0, 20));
        if (opened > end_) return;  // not yet opened
        d.DATE_OPEN = opened;
        const Date closed = opened.addDays(between(3, 45));
        if (closed > end_) return;  // still in play
        const std::int64_t plays = game.record.PLAYS_DEAL;
        // At most a twentieth stays unsold: for 2400 plays, 0 to 120.
        d.UNSOLD_TIC = pick(static_cast<int>(plays / 20) + 1);
        const Amount gross = game.record.PRICE_PLAY * (plays - d.UNSOLD_TIC);
        // About one deal in three pays out up to 50.00 less than the standard prizes, which raises
        // its net by the same amount.
        d.TAX_PRIZES = game.record.STD_PRIZES - cents(pick(3) == 0 ? between(0, 5000) : 0);
        Amount net = gross - d.TAX_PRIZES;
        if (pick(8) == 0) net -= cents(between(1, 3000));  // a short
        d.DATE_CLOSE = closed;
        // Zero to two days after closing, so a deal closed in the last days of the history can
        // have a deposit date past its end.
        d.DATE_DEPOS = closed.addDays(pick(3));
        d.AMOUNT_DEP = net;
        d.INITIAL = "JK";
        // Puts the deposit among the records of the month being generated, whatever month its date
        // falls in. The amount equals the deal's AMOUNT_DEP, so the two tables agree.
        if (d.DATE_DEPOS <= end_) add(record("00", d.SITE, d.DATE_DEPOS, net, "Game deposit", false));
    }

    void invoicesAndDeals() {
        static const char* const kDists[] = {"0012", "0034", "0056", "0078", "0090"};
        const int bingo = static_cast<int>(org_.bingoSites.size());
        // The last invoices of the month are bingo paper, one per bingo site, and the rest carry
        // the deals. At least one deal invoice is kept, as the deals are shared out by dividing by
        // this count.
        const int invoices = std::max(1, shape_.invoicesPerMonth - bingo);
        const int dealCount = shape_.dealsPerMonth;
        // Raised before use, so the first serial of January 2020 is 480001, stored with two spaces
        // before it to fill eight places.
        int serial = monthBase(month_) * 2000;
        for (int j = 0; j < invoices + bingo; ++j) {
            data::Inv_InfoRecord inv;
            // Spreads the invoices evenly: with 20 invoices in 30 days, the last, j = 19, falls on
            // 19 * 30 / 20 = 28, the 29th. The result stays below days_.
            inv.INV_DATE = day(j * days_ / (invoices + bingo));
            inv.DIST_LIC = kDists[j % 5];
            inv.INVOICE = "V" + std::to_string(monthBase(month_) * 1000 + j);
            inv.CHAR_LIC = kLic;
            const bool bingoPaper = j >= invoices;
            // The 4th, 14th, 24th and so on of the deal invoices go to "000", the organization's
            // own stock, instead of a site.
            const bool storage = !bingoPaper && j % 10 == 3;
            inv.SITE = bingoPaper ? org_.bingoSites[static_cast<std::size_t>(j - invoices)]
                       : storage  ? std::string("000")
                                  : site((month_ * 7 + j) % siteCount());
            Amount due;
            if (bingoPaper) {
                inv.BING_INV = true;
                due = Amount::fromDollars(between(300, 600));
            } else {
                // Neighbouring invoices share a boundary, so each deal falls on exactly one of
                // them however unevenly they divide: 50 deals on 16 invoices give the first 0 to
                // 2, the second 3 to 5, and some invoices four.
                for (int i = j * dealCount / invoices; i < (j + 1) * dealCount / invoices; ++i) {
                    const Game& game = games_[static_cast<std::size_t>(pick(shape_.games))];
                    data::DealInfoRecord d;
                    d.MANF_FORM = game.record.MANF_FORM;
                    d.SERIAL_NUM = rightJustified(std::to_string(++serial), 8);
                    d.DIST_LIC = inv.DIST_LIC;
                    d.INVOICE = inv.INVOICE;
                    d.CHAR_LIC = kLic;
                    d.SITE = inv.SITE;
                    d.DATE_SITE = inv.INV_DATE;
                    // Null until play() or a return sets them; a deal that gets no further keeps
                    // them so.
                    d.DATE_OPEN = Date::nullDate();
                    d.DATE_CLOSE = Date::nullDate();
                    d.DATE_DEPOS = Date::nullDate();
                    d.GAME_COST = game.cost;
                    d.GAME_TYPE = playedCode(game.family);
                    d.BOX = std::to_string(1 + i % 40);
                    due += game.cost;
                    Date placed = d.DATE_SITE;
                    if (storage) {
                        // Out of storage to a site (no move record leaving the organization's stock).
                        const Date out = placed.addDays(between(3, 20));
                        // A deal whose day out of storage has not come stays at "000", unopened.
                        if (out <= end_) {
                            d.SITE = site(pick(siteCount()));
                            d.DATE_SITE = placed = out;
                            play(d, game, placed);
                        }
                    } else if (pick(100) < 3 && siteCount() > 1) {
                        // Moved to another site before it was opened.
                        const Date moved = placed.addDays(between(2, 10));
                        if (moved <= end_) {
                            // The draw can land on the deal's present site, so the check that
                            // follows skips such a move and the deal is played where it is.
                            const std::string to = site((pick(siteCount() - 1) + 1 + i) % siteCount());
                            if (to != d.SITE) {
                                // Made while `d` still holds the old site and date; changing those
                                // first would lose where the deal came from.
                                out_->deals.push_back(
                                    inventory::moveRecordOf(d, to, moved, moved, game.record.PLAYS_DEAL));
                                d.SITE = to;
                                d.DATE_SITE = placed = moved;
                            }
                        }
                        play(d, game, placed);
                    } else if (pick(100) < 1) {
                        // Returned to the distributor unplayed.
                        const Date back = placed.addDays(between(5, 30));
                        if (back <= end_) {
                            // A returned deal skips play(), so it has no opening date and no
                            // deposit record; its plays all count as unsold.
                            d.GAME_TYPE = data::returnedCode(game.family);
                            d.UNSOLD_TIC = game.record.PLAYS_DEAL;
                            d.DATE_CLOSE = d.DATE_DEPOS = back;
                        }
                    } else {
                        play(d, game, placed);
                    }
                    out_->deals.push_back(std::move(d));
                }
            }
            inv.GAME_DUE = due;
            // 6.88% of the goods: 1000.00 gives 68.80.
            inv.SLS_TAX = percentOf(due, 688);
            inv.OTHER = pick(4) == 0 ? Amount::fromDollars(between(5, 40)) : Amount();
            // The invoice check pays it some days later, when that day has come.
            const Date paid = inv.INV_DATE.addDays(between(7, 20));
            // An invoice whose payment day lies past the end of the history stays unpaid, without
            // a check number.
            if (paid <= end_) {
                data::CheckInfoRecord c =
                    record(" A", "000", paid, inv.GAME_DUE + inv.SLS_TAX + inv.OTHER + inv.GAME_TAX,
                           std::string("Distributor ") + inv.DIST_LIC, true);
                // Copied before the record is moved away, so the invoice names the check that paid
                // it.
                inv.CHK_NUM = c.CHK_NUM;
                add(std::move(c));
            }
            out_->invoices.push_back(std::move(inv));
        }
    }

    void sessions() {
        for (int d = 0; d < days_; ++d) {
            const Date when = day(d);
            const int weekday = when.dayOfWeek();
            if (weekday == 2 || weekday == 5) {
                for (const std::string& at : org_.bingoSites) {
                    const Amount gross = Amount::fromDollars(between(3000, 6000));
                    // Prizes take 70% to 80% of the gross.
                    const Amount prizes = percentOf(gross, between(7000, 8000));
                    add(record("1A", at, when, gross, "Bingo gross", false));
                    add(record("1B", at, when, prizes, "Bingo prizes", false));
                    // The deposit falls short of gross less prizes by 0.00 to 19.99, so a shortage
                    // shows at most sessions.
                    add(record("1C", at, when, gross - prizes - cents(pick(2000)), "Bingo deposit", false));
                }
            }
            if (weekday == 1) {
                // Every third site from the first, the same ones writeBase() marks with TEST2.
                for (int s = 0; s < siteCount(); s += 3) {
                    const Amount gross = Amount::fromDollars(between(2000, 5000));
                    const Amount prizes = percentOf(gross, between(8500, 9000));
                    add(record("9A", site(s), when, gross, "E-Pulltab Gross", false));
                    add(record("9B", site(s), when, prizes, "E-Pulltab Prizes", false));
                    add(record("9C", site(s), when, gross - prizes, "E-Pulltab Actual Net", false));
                }
            }
        }
        for (const std::string& at : org_.bingoSites)
            add(record("22", at, monthEnd_, Amount::fromDollars(between(250, 550)), "BINGO Goods Used", false));
        // A raffle at one site.
        const std::string& raffleSite = site(month_ % siteCount());
        const Amount raffle = Amount::fromDollars(between(1000, 3000));
        // The site moves on by one each month. carryOver() picks it with the same formula for its
        // raffle ticket value, so a change here must be made there too.
        add(record("2A", raffleSite, day(14), raffle, "Raffle deposit", false));
        add(record("2B", raffleSite, day(14), percentOf(raffle, 5000), "Raffle prizes", true));
    }

    void expenses() {
        add(record(" B", "000", day(0), Amount::fromDollars(between(2000, 4000)), "Payroll", true));
        add(record(" B", "000", day(14), Amount::fromDollars(between(2000, 4000)), "Payroll", true));
        add(record(" E", "000", day(9), Amount::fromDollars(400), "Accounting firm", true));
        add(record("TX", "000", day(19), Amount::fromDollars(between(2000, 6000)), "MN Revenue", true));
        add(record("5A", "997", monthEnd_, cents(between(1000, 5000)), "Interest", false));
        for (int s = 0; s < siteCount(); ++s)
            add(record(" H", site(s), day(4), Amount::fromDollars(between(300, 1500)), "Rent " + site(s), true));
        // Other expenses, lawful purposes and miscellaneous deposits fill the month.
        static const char* const kPayees[] = {"Supply House", "Youth Hockey", "Food Shelf", "Scholarship Fund",
                                              "Print Shop", "Bank Fees", "Vets Memorial", "Insurance Agency"};
        const std::size_t target = static_cast<std::size_t>(shape_.recordsPerMonth);
        // Counts what the month already holds; if that reaches the target, nothing is added here.
        while (out_->records.size() < target) {
            const int kind = pick(10);
            const int d = pick(days_);
            const std::string at = pick(3) == 0 ? std::string("000") : site(pick(siteCount()));
            const std::string payee = kPayees[pick(8)];
            if (kind < 4)
                add(record(" K", at, day(d), cents(between(1000, 80000)), payee, true));
            else if (kind < 7)
                add(record("SC", "000", day(d), cents(between(10000, 500000)), payee, true));
            else if (kind < 8)
                add(record(" D", at, day(d), cents(between(2000, 30000)), "Advertising", true));
            else
                add(record("90", at, day(d), cents(between(1000, 50000)), "Misc. deposit", false));
            // For a month past the end of the history add() drops everything, and without this the
            // target would never be reached and the loop never end.
            if (day(d) > end_) break;  // nothing of this month can be added any more
        }
    }

    // The month-end balances and carry-over records of the month's last day, and next month's "86".
    void carryOver() {
        const Date e = monthEnd_;
        add(record("80", "000", e, Amount::fromDollars(between(50000, 150000)), "CHECKING Account Balance", false));
        for (int s = 0; s < siteCount(); ++s) {
            add(record("80", site(s), e, Amount::fromDollars(between(0, 2000)), "CHECKING Account Balance", false));
            // The same each month for a given site: 1000 for the first, 1100 for the second.
            add(record("87", site(s), e, Amount::fromDollars(1000 + 100 * s), "Site START-BANK Total", false));
        }
        add(record("80", "997", e, Amount::fromDollars(between(20000, 40000)), "CD\\SAVINGs Account Balance", false));
        add(record("80", "996", e, Amount::fromDollars(between(1000, 5000)), "E-TAB Account Balance", false));
        for (const std::string& at : org_.bingoSites)
            add(record("89", at, e, Amount::fromDollars(between(500, 1500)), "Site BINGO INVENTORY", false));
        const std::string& raffleSite = site(month_ % siteCount());
        // "007" becomes "R07", which sets the raffle's value apart from the site's bingo inventory
        // under the same "89".
        add(record("89", "R" + raffleSite.substr(1, 2), e, Amount::fromDollars(between(50, 200)),
                   "RAFFLE Tickets Value", false));
        // July gives (7 + 5) % 12 + 1 = 1 and June gives 12.
        const int inYear = (first_.month() + 5) % 12 + 1;  // July is the fiscal year's first month
        // The step of 60000 a month is larger than the random part, so the total rises through the
        // fiscal year and falls back in July.
        const Amount ytd = Amount::fromDollars(60000 * inYear + between(0, 5000));
        add(record("6E", "000", e, ytd, "COMBINED Total YTD (8E)", false));
        add(record("7E", "000", e, percentOf(ytd, 900), "COMBINED  YTD  Tax (9E)", false));
        add(record("81", "000", e, Amount::fromDollars(between(4000, 6000)), "COMBINED Tax (G1-13) for month", false));
        add(record("29", "000", e, Amount::fromDollars(between(0, 3000)), "PROFIT CARRY-OVER this month", false));
        // Cleared for each month, since savedForms() reports this month's sum alone.
        loss86_ = Amount();
        for (int s = 0; s < siteCount(); s += 5) {
            const Amount due = cents(pick(20000));
            loss86_ += due;
            data::CheckInfoRecord c = record("86", site(s), e.addDays(1), due, "Previous Game-Loss Due", false);
            // Bypasses add(), which would drop these in the last month because their date is one
            // day past the end.
            out_->records.push_back(std::move(c));  // next month's first day, written with this month
        }
    }

    void savedForms() {
        data::SpreaderRecord& g = out_->g1;
        g.CHAR_LIC = kLic;
        g.MONTH = monthEnd_;
        g.SITES = siteCount();
        g.GAMES = shape_.dealsPerMonth;
        g.M34 = Amount::fromDollars(between(60000, 90000));
        // Derived from M34 at 9%, and the other form below repeats both figures, so the two forms
        // agree with each other. M34 itself is drawn, not added up from the month's records.
        g.M20 = g.M21 = percentOf(g.M34, 900);
        g.M12 = Amount::fromDollars(between(4000, 6000));
        g.M4C = Amount::fromDollars(between(5000, 9000));
        g.M23B = loss86_;
        g.RECDATE = monthEnd_.addDays(12);
        data::FandWorkRecord& f = out_->lg100f;
        f.CHAR_LIC = kLic;
        f.FORW = "F";
        f.MONTHEND = monthEnd_;
        f.F01 = Amount::fromDollars(between(50000, 150000));
        f.F02 = Amount::fromDollars(between(1000, 5000));
        f.F10 = g.M34;
        f.F22 = g.M20;
        f.RECDATE = monthEnd_.addDays(12);
    }

    const HistoryShape& shape_;
    const HistoryOrg& org_;
    std::vector<Game> games_;
    std::mt19937 rng_;
    int lastMonth_ = 0, month_ = 0, days_ = 0;
    std::int64_t nextCheck_ = 0;
    Date first_, monthEnd_, end_;
    // Carries the sum of the "86" records from carryOver() to savedForms().
    Amount loss86_;
    Month* out_ = nullptr;
};

// A table of the organization's folder, opened for appending.
struct Writer {
    // Opens an existing table and does not create one, so the base files must be in the folder
    // first.
    dbf::Table t;
    Writer(const std::string& folder, const std::string& file) {
        t.setDatabaseName(folder);
        t.setTableName(file);
        t.open();
    }
    template <class R>
    void add(const R& r) {
        data::appendRecord(t, r);
    }
};

// Each block closes off its writer's lifetime before the next table is opened.
void writeBase(const std::string& folder, const HistoryOrg& org, const Generator& gen, const HistoryShape& shape) {
    {
        Writer w(folder, "FlagNote.dbf");
        data::FlagNoteRecord f;
        f.CHAR_LIC = kLic;
        f.HEADING = "NORTH STAR CHARITIES";
        f.LAST_IN = org.nextMon1st;
        f.PREPBY = "Pat Preparer";
        f.PREPPHONE = "612-555-0100";
        w.add(f);
    }
    {
        Writer w(folder, "SiteInfo.dbf");
        data::SiteInfoRecord o;
        o.SITE = "000";
        o.CHAR_LIC = kLic;
        o.NAME = "NORTH STAR CHARITIES";
        o.ADDRESS = "1 Main Street";
        o.CITY = "Saint Paul";
        o.STATE = "MN";
        o.ZIP = "55101";
        o.SITE_ACT = true;
        o.BANK_ACCT = "1234567";
        o.MINN_ID = "41-1234567";
        o.START_DATE = org.firstMonth;
        // Raw units are ten-thousandths, so this is 6.8750.
        o.CITYSLSTAX = Amount::fromRaw(68750);
        w.add(o);
        const int n = static_cast<int>(org.sites.size());
        for (int i = 0; i < n; ++i) {
            data::SiteInfoRecord s;
            s.SITE = org.sites[static_cast<std::size_t>(i)];
            s.CHAR_LIC = kLic;
            s.NAME = "Site " + s.SITE + " Bar & Grill";
            s.ADDRESS = std::to_string(100 + i) + " Lake Street";
            s.CITY = "Minneapolis";
            s.STATE = "MN";
            s.ZIP = "55401";
            s.SITE_ACT = true;
            s.SITE_BINGO = std::find(org.bingoSites.begin(), org.bingoSites.end(), s.SITE) != org.bingoSites.end();
            // Shares of 100, with the remainder on the first site so that they add up: 7 sites
            // give 16 once and 14 six times.
            s.SITE_TYPE = 100 / n + (i == 0 ? 100 % n : 0);
            s.CITYSLSTAX = Amount::fromRaw(68750);
            s.BOOTH = s.BAROP = s.MACHINE = true;
            s.TEST2 = i % 3 == 0;
            s.RENTMIN = Amount::fromDollars(10);
            s.RENTPER = Amount::fromDollars(10);
            s.RENTSBINGO = Amount::fromDollars(10);
            s.RENTBBINGO = Amount::fromDollars(10);
            s.CITYGAMTAX = Amount::fromDollars(10);
            s.BANK_NAME = "NO";
            s.MINN_ID = "No";
            s.NEXTCHG = "No";
            s.LEASEDSITE = true;
            s.START_DATE = org.firstMonth;
            w.add(s);
        }
    }
    {
        Writer w(folder, "DistInfo.dbf");
        // Must hold the same licences as the list in invoicesAndDeals(), or invoices would name a
        // distributor missing from this table.
        static const char* const kDists[] = {"0012", "0034", "0056", "0078", "0090"};
        for (const char* lic : kDists) {
            data::DistInfoRecord d;
            d.DIST_LIC = lic;
            d.NAME = std::string("Distributor ") + lic;
            d.CITY = "Bloomington";
            d.STATE = "MN";
            d.GAME_PRICE = cents(100);
            w.add(d);
        }
    }
    {
        Writer w(folder, "GameInfo.dbf");
        // The same catalogue the deals are drawn from, so a deal's MANF_FORM has its row here.
        for (const Game& g : gen.games()) w.add(g.record);
    }
    (void)shape;
}

// Names the cached folder, so a shape field that changes the output must be part of it; otherwise
// two different shapes would share one folder.
std::string shapeKey(const HistoryShape& s) {
    return "v" + std::to_string(kGeneratorVersion) + "-y" + std::to_string(s.years) + "-s" + std::to_string(s.sites) +
           "-d" + std::to_string(s.dealsPerMonth) + "-r" + std::to_string(s.recordsPerMonth) + "-i" +
           std::to_string(s.invoicesPerMonth) + "-g" + std::to_string(s.games) + "-x" + std::to_string(s.seed);
}

constexpr const char* kCompleteMark = "historyorg.complete";

}  // namespace

HistoryOrg describeHistoryOrg(const HistoryShape& shape) {
    HistoryOrg org;
    org.orgLic = kLic;
    const int last = monthNumber(kLastYear, kLastMonth);
    // The last month counts as one of the years * 12: one year ending in June starts in the July
    // before.
    org.firstMonth = firstDayOf(last - shape.years * 12 + 1);
    org.thisMon1st = firstDayOf(last);
    org.thisMonEnd = org.thisMon1st.lastOfMonth();
    org.prevMonEnd = org.thisMon1st.addDays(-1);
    org.nextMon1st = org.thisMonEnd.addDays(1);
    for (int i = 1; i <= shape.sites; ++i) org.sites.push_back(siteCode(i));
    for (int i = 0; i < std::min(4, shape.sites); ++i) org.bingoSites.push_back(org.sites[static_cast<std::size_t>(i)]);
    return org;
}

// The tables are created before any Writer opens them, and the months are then written one by one,
// so no more than one month is held in memory.
HistoryOrg writeHistoryOrg(const std::string& folder, const HistoryShape& shape) {
    HistoryOrg org = describeHistoryOrg(shape);
    org.folder = folder;
    fs::create_directories(folder);
    data::writeBaseFiles(folder);
    Generator gen(shape, org);
    writeBase(folder, org, gen, shape);
    Writer deals(folder, "DealInfo.dbf"), records(folder, "CheckInf.dbf"), invoices(folder, "Inv_Info.dbf"),
        g1(folder, "Spreader.dbf"), lg100f(folder, "FandWork.dbf");
    const int last = monthNumber(kLastYear, kLastMonth);
    for (int m = last - shape.years * 12 + 1; m <= last; ++m) {
        const Month month = gen.month(m);
        for (const auto& r : month.invoices) invoices.add(r);
        for (const auto& r : month.deals) deals.add(r);
        for (const auto& r : month.records) records.add(r);
        g1.add(month.g1);
        lg100f.add(month.lg100f);
    }
    return org;
}

// The description is worked out again from the shape rather than read back, so a hit in the cache
// needs only the marker.
HistoryOrg cachedHistoryOrg(const HistoryShape& shape) {
    const fs::path folder = fs::temp_directory_path() / ("tavrino-historyorg-" + shapeKey(shape));
    HistoryOrg org = describeHistoryOrg(shape);
    org.folder = folder.string();
    if (fs::exists(folder / kCompleteMark)) return org;
    // Written aside and renamed into place whole, so a run that stops halfway, or two runs at once,
    // never leave a partial organization where the next run would take it.
    const fs::path aside = folder.string() + ".part-" + std::to_string(::getpid());
    // Clears what an earlier process with the same number may have left behind.
    fs::remove_all(aside);
    writeHistoryOrg(aside.string(), shape);
    // Written after the tables and before the rename, so the folder appears under its final name
    // with the marker already in it.
    std::ofstream(aside / kCompleteMark) << shapeKey(shape) << "\n";
    std::error_code ec;
    // A folder without the marker is partial, and the rename cannot replace a folder that has
    // files in it.
    if (fs::exists(folder) && !fs::exists(folder / kCompleteMark)) fs::remove_all(folder, ec);
    fs::rename(aside, folder, ec);
    if (ec) fs::remove_all(aside);  // another run put it in place first
    // Success is judged by the marker, not by the rename, so losing to another run is fine as long
    // as that run left a whole organization.
    if (!fs::exists(folder / kCompleteMark)) throw std::runtime_error("history organization: cannot write " + org.folder);
    return org;
}

// Whatever is in `folder` is deleted first, so it must not be the source folder. Leaving out the
// marker keeps the copy from counting as a cached original; its dates and sites stay those of the
// source.
HistoryOrg copyHistoryOrg(const HistoryOrg& org, const std::string& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(org.folder))
        if (entry.is_regular_file() && entry.path().filename() != kCompleteMark)
            fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
    HistoryOrg copy = org;
    copy.folder = folder;
    return copy;
}

}  // namespace historyorg
