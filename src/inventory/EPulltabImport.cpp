/*
 * Carries the checked rows of an activity file into the tables and into a report. planEptImport
 * works out the new state of the deals without writing it, and comes back with either the changes
 * or a refusal text; applyEptImport then posts the changes and moves RONDATE to the month's end.
 * RONDATE is the guard between runs: a month at or before it is refused, since the amounts are
 * added to the deals and would count twice. fillWayIn and fillWayOut refill their tables from the
 * file, eptReport gathers figures per site, and finishLeftEptImport settles the files a stopped
 * earlier update left behind.
 */
#include "inventory/EPulltabImport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "data/Settings.h"
#include "inventory/DealEntry.h"

namespace inventory {

namespace fs = std::filesystem;
using data::DEALINFO::MANF_FORM;
using data::DEALINFO::SERIAL_NUM;

namespace {

// What an earlier version of the program left beside DEALINFO while it updated the deals.
constexpr const char* kLeftCopyName = "EPTSTAGE.dbf";
constexpr const char* kLeftMarkName = "EPTSTAGE.txt";

void removeQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}
bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The deal of a row: the record with the row's serial whose game key, in capitals, is the row's.
std::optional<std::int64_t> findDeal(dbf::Table& deals, const EptRow& row) {
    // Needs the SERIAL_NUM index and no filter, which the callers set. Records sharing a serial
    // stand together in that order, so the walk goes through the equal serials and stops at the
    // first other one. The record number returned is what planEptImport hands to gotoBookmark.
    for (deals.findNearest(row.serial); !deals.eof(); deals.next()) {
        if (SERIAL_NUM.get(deals) != row.serial) break;
        if (core::upperCase(core::trimmed(MANF_FORM.get(deals))) == row.gameKey) return deals.recNo();
    }
    return std::nullopt;
}

}  // namespace

int eptDealGameType(bool electronicGames, bool playedInBooth) { return electronicGames && !playedInBooth ? 42 : 41; }

int eptDealGameType(dbf::Table& siteInfo, const std::string& site) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    // The found record's SITE is compared again, so a key that matches in part does not count. An
    // unknown site takes the flags of the first record in SITE order, and an empty table gives 41.
    if (!siteInfo.findKey(site) || data::SITEINFO::SITE.get(siteInfo) != site) {
        siteInfo.first();
        if (siteInfo.eof()) return eptDealGameType(false, false);
    }
    return eptDealGameType(data::SITEINFO::TEST2.get(siteInfo), data::SITEINFO::TEST3.get(siteInfo));
}

data::WayOutRecord wayOutRecord(const EptRow& row, const std::string& orgLicence, int gameType) {
    data::WayOutRecord w;
    w.CHAR_LIC = orgLicence;
    w.SITE = row.site;
    w.MANF_FORM = row.gameKey;
    w.SERIAL_NUM = row.serial;
    w.GAME_COST = row.cost;
    w.DATE_OPEN = row.dateOpen;
    // In WAY_OUT this field holds the plays sold in the month, whereas in DEALINFO it is the count
    // still unsold, from which planEptImport subtracts.
    w.UNSOLD_TIC = row.playsSold;
    w.TAX_PRIZES = row.prizes;
    w.AMOUNT_DEP = row.netDeposit;
    w.ADD_PRIZES = core::Amount();
    w.DATE_CLOSE = row.dateClose;
    w.DATE_SITE = row.reportDate;
    w.GAME_TYPE = gameType;
    return w;
}

void fillWayIn(dbf::Table& wayIn, const std::vector<std::string>& lines) {
    if (!wayIn.active()) wayIn.open();
    wayIn.emptyTable();
    for (const std::string& line : lines) {
        data::Way_InRecord r;
        r.F1 = line;
        data::appendRecord(wayIn, r);
    }
}

void fillWayOut(dbf::Table& wayOut, dbf::Table& siteInfo, const std::vector<EptRow>& rows,
                const std::string& orgLicence) {
    // The type is worked out once per site, and before WAY_OUT is emptied, so an error while
    // reading SITEINFO leaves the previous contents in place.
    std::map<std::string, int> types;
    for (const EptRow& row : rows)
        if (!types.count(row.site)) types[row.site] = eptDealGameType(siteInfo, row.site);
    if (!wayOut.active()) wayOut.open();
    wayOut.emptyTable();
    for (const EptRow& row : rows) data::appendRecord(wayOut, wayOutRecord(row, orgLicence, types[row.site]));
}

EptPlan planEptImport(dbf::Table& deals, dbf::Table& games, dbf::Table& siteInfo, const std::vector<EptRow>& rows,
                      const EptMonth& month, core::Date ronDate, const std::string& path) {
    EptPlan plan;
    // With RONDATE at 2024-03-31, March and earlier months are refused and April goes on. An unset
    // RONDATE refuses nothing.
    if (ronDate.isSet() && ronDate >= month.last) {
        plan.refusal = kEptSecondUseMessage;
        return plan;
    }
    data::KeepTable keepDeals(deals);
    deals.setFiltered(false);
    deals.setIndexName("SERIAL_NUM");
    if (!deals.active()) deals.open();

    // Every row's deal first: a file with deals not in the records is refused as a whole.
    std::vector<std::optional<std::int64_t>> found;
    // found gets one entry per row, empty ones included, so that found[i] belongs to rows[i] in
    // the second loop. Misses are counted to the end because the message gives their number, with
    // the first as an example.
    int missing = 0;
    const EptRow* firstMissing = nullptr;
    for (const EptRow& row : rows) {
        found.push_back(findDeal(deals, row));
        if (!found.back()) {
            ++missing;
            if (!firstMissing) firstMissing = &row;
        }
    }
    if (missing > 0) {
        plan.refusal = eptNotFoundMessage(missing, firstMissing->serial, firstMissing->gameKey);
        return plan;
    }

    EptRead faults;  // the rows that cannot apply, as the file's problems are told
    std::map<std::int64_t, int> lineOfDeal;
    std::map<std::string, int> typeOfSite;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EptRow& row = rows[i];
        const std::int64_t record = *found[i];
        // Two rows for one deal cannot both apply: each change starts from the stored record, so
        // posting the second would undo the first. The later row is refused, naming the line that
        // had the deal before it.
        if (const auto [it, fresh] = lineOfDeal.emplace(record, row.line); !fresh) {
            faults.problems.push_back({row.line, 4, "The deal # " + row.serial + " (" + row.gameKey +
                                                        ") is already on line " + std::to_string(it->second) + "."});
            continue;
        }
        deals.gotoBookmark(record);
        EptDealChange change;
        change.record = record;
        change.before = data::DealInfoRecord::read(deals);
        data::DealInfoRecord& d = change.after;
        d = change.before;
        if (!typeOfSite.count(row.site)) typeOfSite[row.site] = eptDealGameType(siteInfo, row.site);
        d.GAME_TYPE = typeOfSite[row.site];
        const bool newlyOpened = !d.DATE_OPEN.isSet();
        if (newlyOpened) {
            // A deal without an opening date has no running count yet, so its unsold plays start
            // from the game's PLAYS_DEAL; without the game record there is nothing to start from.
            const GameLookup game = findDealGame(games, d.MANF_FORM);
            if (game.match != GameMatch::Found) {
                faults.problems.push_back({row.line, 3, "The game " + core::trimmed(d.MANF_FORM) +
                                                            " of the newly opened deal # " + row.serial +
                                                            " is not in your game records."});
                continue;
            }
            // An opening date before the month is raised to its first day: in March, 2/27 becomes
            // 3/1.
            d.DATE_OPEN = row.dateOpen >= month.first ? row.dateOpen : month.first;
            d.UNSOLD_TIC = game.game.PLAYS_DEAL;
        }
        // Keeps UNSOLD_TIC from going below 0. A new deal of 2400 plays with 300 sold goes to
        // 2100; a later month with 2200 sold would be refused.
        if (row.playsSold > d.UNSOLD_TIC) {
            faults.problems.push_back({row.line, 11, "The plays sold " + std::to_string(row.playsSold) +
                                                         " are more than the " + std::to_string(d.UNSOLD_TIC) +
                                                         " unsold plays of deal # " + row.serial + "."});
            continue;
        }
        d.UNSOLD_TIC -= row.playsSold;
        // Prizes and deposits add to those of earlier months, while the deposit date is replaced.
        // DATE_CLOSE is left alone for a deal still in play.
        d.TAX_PRIZES = d.TAX_PRIZES + row.prizes;
        d.AMOUNT_DEP = d.AMOUNT_DEP + row.netDeposit;
        d.DATE_DEPOS = row.reportDate;
        if (row.closed) d.DATE_CLOSE = row.dateClose;
        // A closed deal is counted in two places, once as newly or previously open and once as
        // closed, so the three counts do not add up to the number of deals.
        ++(newlyOpened ? plan.newlyOpened : plan.previouslyOpen);
        if (row.closed) ++plan.closed;
        plan.changes.push_back(std::move(change));
    }
    // One faulty row drops the changes of all rows. The counts are left as they stand, so the
    // caller has to look at refusal first.
    if (!faults.problems.empty()) {
        plan.refusal = eptRefusedMessage(path, faults);
        plan.changes.clear();
    }
    return plan;
}

void applyEptImport(dbf::Table& deals, dbf::Table& flagNote, const EptPlan& plan, const EptMonth& month) {
    {
        data::KeepTable keep(deals);
        deals.setFiltered(false);
        if (!deals.active()) deals.open();
        for (const EptDealChange& c : plan.changes) {
            deals.gotoBookmark(c.record);
            // The plan holds record numbers, which are good while the table is unchanged; serial
            // and game are compared again so that no other deal gets the values. The throw also
            // skips the RONDATE update below.
            if (SERIAL_NUM.get(deals) != c.before.SERIAL_NUM || MANF_FORM.get(deals) != c.before.MANF_FORM)
                throw dbf::Error(dbf::ErrorKind::WrongState, deals.filePath(),
                                 "The deal # " + c.before.SERIAL_NUM + " is not where the test pass found it.");
            data::postRecord(deals, c.after);
        }
    }
    data::SettingsRecord settings = data::readSettings(flagNote);
    settings.RONDATE = month.last;
    data::writeSettings(flagNote, settings);
}

std::string eptSaveName(const EptMonth& month) {
    return "THE E-PULLTAB ACTIVITY OF " + core::upperCase(core::Date::monthName(month.last.month())) + " " +
           std::to_string(month.last.year());
}

void finishLeftEptImport(const std::string& dealsPath, dbf::Table& flagNote) {
    const fs::path folder = fs::path(dealsPath).parent_path();
    const fs::path mark = folder / kLeftMarkName;
    const fs::path copy = folder / kLeftCopyName;
    // The copy, its index, and the new files they and the mark were first written to.
    std::vector<fs::path> staged{copy, fs::path(copy).replace_extension(".mdx")};
    // The braces copy the two names before the loop starts, so staged can grow inside it. It ends
    // with five paths: the copy, its index and three .new files; the mark itself is not among
    // them.
    for (const fs::path& p : {staged[0], staged[1], mark}) staged.push_back(p.string() + ".new");
    if (std::any_of(staged.begin(), staged.end(), [](const fs::path& p) { return present(p); })) {
        // The copy's data never took DEALINFO's place: nothing was applied. The mark goes first, as a
        // mark without a copy means the deals were applied.
        removeQuietly(mark);
        for (const fs::path& p : staged) removeQuietly(p);
        return;
    }
    if (!present(mark)) return;
    std::string text;
    if (std::ifstream in(mark, std::ios::binary); in) std::getline(in, text);
    // A mark by itself means the deals are done and RONDATE may still have to follow; its first
    // line holds the month's end. Text that gives no date changes no settings.
    const auto monthEnd = core::Date::fromDbf(core::trimmed(text));
    if (monthEnd && monthEnd->isSet()) {
        data::SettingsRecord settings = data::readSettings(flagNote);
        // An empty or null RONDATE is before any month; a later month noted is never moved back.
        if (settings.RONDATE < *monthEnd) {
            settings.RONDATE = *monthEnd;
            data::writeSettings(flagNote, settings);
        }
    }
    // Removed last, so a stop before this point leaves the mark and the next run repeats the step,
    // which the comparison above makes harmless.
    removeQuietly(mark);
}

// The active electronic-games sites in site order (the organization record not counted).
static std::vector<std::string> eptSites(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    std::vector<std::string> sites;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next()) {
        const std::string site = data::SITEINFO::SITE.get(siteInfo);
        if (site != "000" && data::SITEINFO::SITE_ACT.get(siteInfo) && data::SITEINFO::TEST2.get(siteInfo))
            sites.push_back(site);
    }
    return sites;
}

int eptSiteCount(dbf::Table& siteInfo) { return static_cast<int>(eptSites(siteInfo).size()); }

std::vector<EptReportSite> eptReport(dbf::Table& siteInfo, dbf::Table& games, dbf::Table& deals,
                                     const std::vector<EptRow>& rows) {
    const std::vector<std::string> sites = eptSites(siteInfo);
    data::KeepTable keepDeals(deals);
    deals.setFiltered(false);
    deals.setIndexName("SERIAL_NUM");
    if (!deals.active()) deals.open();
    std::vector<EptReportSite> out;
    for (const std::string& site : sites) {
        EptReportSite part;
        part.site = site;
        for (const EptRow& row : rows) {
            if (row.site != site) continue;
            EptReportRow r;
            r.serial = row.serial;
            r.gameKey = row.gameKey;
            // Unlike the plan, the report refuses nothing: a game or deal it cannot find is marked
            // in the row.
            const GameLookup game = findDealGame(games, row.gameKey);
            const bool known = game.match == GameMatch::Found;
            r.gameName = known ? game.game.GAME_NAME : "MISSING Game-Info";
            r.dealMissing = !findDeal(deals, row);
            // With the game on record, 300 plays at a PRICE_PLAY of 1.00 and 220.00 in prizes give
            // 300.00 paid in and 80.00 net. Without it the row's cost takes the place of the
            // price.
            r.paidIn = (known ? game.game.PRICE_PLAY : row.cost) * row.playsSold;
            r.prizes = row.prizes;
            r.net = r.paidIn - r.prizes;
            r.dateOpen = row.dateOpen;
            r.closed = row.closed;
            r.dateClose = row.dateClose;
            part.paidIn = part.paidIn + r.paidIn;
            part.prizes = part.prizes + r.prizes;
            part.net = part.net + r.net;
            part.rows.push_back(std::move(r));
        }
        if (!part.rows.empty()) out.push_back(std::move(part));
    }
    return out;
}

std::string eptReportDate(core::Date d) {
    // "May " brings a space of its own, so the text for that month has two spaces before the day.
    const std::string month = d.month() == 5 ? "May " : core::Date::monthName(d.month());
    return month + " " + std::to_string(d.day()) + ", " + std::to_string(d.year());
}

std::string eptNotFoundMessage(int count, const std::string& serial, const std::string& gameKey) {
    if (count == 1)
        return "We could NOT FIND Serial number # " + serial + "\n\r" + "    OR the Mfg-Form/Part# " + gameKey + "\n\r" +
               "is a MISS-MATCH so the UPDATE has been ABORTED." + "\n\r\r" + "Did you MISS ONE from a DISKPOST File?" +
               "\n\r\r" + "PRINT THE REPORT and check the OPEN/PARTIAL RESULTS!" + "\n\r\r" + "Click 'OK' to continue.";
    return "We could NOT FIND " + std::to_string(count) + " SERIAL NUMBERs in your inventory" + "\n\r" +
           "OR the MFG-FORM/PART#s are a MISS-MATCH" + "\n\r\r" + "  ... for example Serial Number # " + serial + "\n\r" +
           "          with the Mfg-Form/Part # " + gameKey + "\n\r\r" + "so the UPDATE has been ABORTED." + "\n\r\r" +
           "Did you MISS a DISKPOST File?" + "\n\r\r" + "PRINT THE REPORT and check the OPEN/PARTIAL RESULTS!" +
           "\n\r\r" + "Click 'OK' to continue.";
}

std::string eptUpdatedMessage(const EptPlan& plan, core::Date monthEnd, bool printed) {
    const std::string head =
        "The Deal Records HAVE BEEN UPDATED\n\rfrom the file as of " + monthEnd.toString() + "." + "\n\r\r";
    if (printed)
        return head + "CHECK your Schedule-B2's against" + "\n\r" + "the PRINTED REPORT of the file." + "\n\r\r" +
               "Click 'OK' to continue.";
    return head + "The NEWLY OPEN count = " + std::to_string(plan.newlyOpened) + "," + "\n\r" +
           "the PREVIOUSLY OPEN count = " + std::to_string(plan.previouslyOpen) + "\n\r" + "and  the  CLOSED  count = " +
           std::to_string(plan.closed) + "." + "\n\r\r" + "Check your Schedule-B2's against" + "\n\r" +
           "the PRINTED REPORT of the file." + "\n\r\r" + "Click 'OK' to continue.";
}

}  // namespace inventory
