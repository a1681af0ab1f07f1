#pragma once
// A generated organization with years of history, for the benchmarks and for the tests that compare
// a month's figures on a long history: the base files filled through the program's own typed records,
// month by month, from a fixed seed.
//
// Every month is generated from its own seed (the shape's seed and the calendar month), whatever the
// length of the history: the last month (the month to benchmark) holds the same records at one year
// and at ten years; only the history before it differs. A deal closes or is moved within about three
// months of its arrival, so what is on site in the last month is also the same.
//
// Each month holds: the invoices of the month (one of them at the organization's storage "000",
// whose deals go out to the sites later, and a bingo-paper invoice of each bingo site), each paid by
// its own invoice check (" A" with the invoice's check number); the deals of the invoices, played
// and closed with results and their game deposits ("00"), a few moved to another site (with the
// move record the move leaves) or returned to the distributor, the newest still open; bingo sessions
// ("1A", "1B", "1C") and goods used ("22") of the bingo sites, e-pull-tabs ("9A".."9C") of the sites
// with electronic games, a raffle, expense and lawful-purpose checks; the month-end balances and
// carry-over records ("80", "87", "89", "6E", "7E", "81", "29", next month's "86"); the saved Form
// G1 (SPREADER) and LG100F (FANDWORK "F") of the month. SITEINFO holds the organization record "000"
// and the sites, all active; GAMEINFO, DISTINFO and FLAGNOTE are filled.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Date.h"

namespace historyorg {

struct HistoryShape {
    int years = 10;
    int sites = 20;
    int dealsPerMonth = 834;    // 100,000 deals in ten years
    int recordsPerMonth = 2500;  // 300,000 financial records in ten years
    int invoicesPerMonth = 42;  // 5,000 invoices in ten years (with the bingo-paper invoices)
    int games = 400;
    std::uint32_t seed = 71;
};

// A few years of a small organization (five sites; 80 deals, 250 financial records and 8 invoices a
// month; 60 games), for the tests that compute a month's figures two ways on a long history.
inline HistoryShape smallShape(int years = 3) {
    HistoryShape s;
    s.years = years;
    s.sites = 5;
    s.dealsPerMonth = 80;
    s.recordsPerMonth = 250;
    s.invoicesPerMonth = 8;
    s.games = 60;
    return s;
}

struct HistoryOrg {
    std::string folder;        // the organization's data folder (the "TAVRINO" alias)
    std::string orgLic;        // the organization's licence
    core::Date firstMonth;     // first day of the first month of history
    // The month to benchmark: the last month of history (May 2024).
    core::Date thisMon1st, thisMonEnd, prevMonEnd, nextMon1st;
    std::vector<std::string> sites;  // "001", "002", ... (every one active)
    std::vector<std::string> bingoSites;
};

// The last month of every generated history.
inline constexpr int kLastYear = 2024;
inline constexpr int kLastMonth = 5;

// What an organization of `shape` is, without writing anything (folder left empty).
HistoryOrg describeHistoryOrg(const HistoryShape& shape);

// Writes the organization into `folder` (made when missing; the base files in it are replaced).
HistoryOrg writeHistoryOrg(const std::string& folder, const HistoryShape& shape);

// The organization of `shape` in a folder of its own under the temp folder, named by the shape and
// the generator's version; written when it is missing or was left unfinished, else reused as it is.
// Whoever changes its files must work on a copy (copyHistoryOrg).
HistoryOrg cachedHistoryOrg(const HistoryShape& shape);

// Copies the organization's files into `folder` (emptied first); returns the copy.
HistoryOrg copyHistoryOrg(const HistoryOrg& org, const std::string& folder);

}  // namespace historyorg
