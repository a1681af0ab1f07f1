#pragma once
// The month's Open E-Pulltab activity brought into the deal records, apart from the window.
//
// Call order: the file's rows (readEpt) go into the work tables (fillWayIn, fillWayOut); the test
// pass (planEptImport) checks every row against the deals and games and works out every deal's new
// record, changing nothing; only a plan without refusal is applied (applyEptImport).
//
// All or nothing: the deals of the file and RONDATE (the month's last day) are written as one save,
// under the data layer's journal (data::SaveUnit), so the deals and the month noted as imported never
// disagree after a failure or a crash, and a file is applied at most once.
//
// A month is imported once: a month whose last day is on or before RONDATE is refused, whatever the
// deals' own deposit dates say (a hand entry may have set those).

#include <functional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "data/Records.h"
#include "inventory/EPulltabFile.h"
#include "platform/dbf/Dbf.h"

namespace inventory {

// DEALINFO's code of an electronic pull-tab deal: 42 at a site whose electronic games the bar
// operation runs (TEST2 set, TEST3 not), 41 otherwise.
int eptDealGameType(bool electronicGames, bool playedInBooth);
// The same from SITEINFO (read unfiltered; left as found): a site not on file is judged by the
// organization record's flags.
int eptDealGameType(dbf::Table& siteInfo, const std::string& site);

// The work-table row of a file row.
data::WayOutRecord wayOutRecord(const EptRow& row, const std::string& orgLicence, int gameType);
// WAY_IN emptied and given the data lines; WAYOUT emptied and given one row per file row, in file
// order. Both tables open (exclusive) or closed; left open.
void fillWayIn(dbf::Table& wayIn, const std::vector<std::string>& lines);
void fillWayOut(dbf::Table& wayOut, dbf::Table& siteInfo, const std::vector<EptRow>& rows,
                const std::string& orgLicence);

struct EptDealChange {
    std::int64_t record = 0;      // the deal's record number in DEALINFO
    data::DealInfoRecord before;  // as it is
    data::DealInfoRecord after;   // as the row makes it
};

struct EptPlan {
    std::vector<EptDealChange> changes;  // in file order
    int newlyOpened = 0;
    int previouslyOpen = 0;
    int closed = 0;
    std::string refusal;  // non-empty: the update is refused with this message and nothing changes
    bool ok() const { return refusal.empty(); }
};

// The test pass over every row. `deals` and `games` open or closed (left as found, filters off
// while read); `siteInfo` as for eptDealGameType. Refused, in this order: a month already imported
// (`ronDate` on or after the month's last day); rows whose deal is not in DEALINFO (the count and
// the first); and rows that cannot apply - a deal twice in the file, a newly opened deal whose game
// is not on file, plays sold above the deal's unsold plays - each named by line (`path` names the
// file).
EptPlan planEptImport(dbf::Table& deals, dbf::Table& games, dbf::Table& siteInfo, const std::vector<EptRow>& rows,
                      const EptMonth& month, core::Date ronDate, const std::string& path);

// Writes a plan: each deal's new record (only the fields it changes), in file order, then RONDATE set
// to the month's last day. The caller runs it as one save (data::SaveUnit named eptSaveName), which
// takes every write back when one fails. `deals` open or closed (left as found, filter off while
// written). Throws dbf::Error when a deal is no longer where the test pass found it.
void applyEptImport(dbf::Table& deals, dbf::Table& flagNote, const EptPlan& plan, const EptMonth& month);

// The update as the person knows it, in capitals: "THE E-PULLTAB ACTIVITY OF MARCH 2012".
std::string eptSaveName(const EptMonth& month);

// An update that an earlier version of the program stopped part-way. That version changed the deals
// on a copy of DEALINFO beside it ("EPTSTAGE.dbf", its index "EPTSTAGE.mdx"), wrote a mark of the month
// ("EPTSTAGE.txt") last, moved the copy's index and then its data over DEALINFO's (the index keyed on
// the serial number alone, which the update never changes), then set RONDATE from the mark and removed
// it; a failure removed the copy, then the mark. What it left is settled here, DEALINFO closed:
//   - any part of the copy still there (or of a file written new: "EPTSTAGE.dbf.new" ...): its data
//     never took DEALINFO's place, nothing was applied; the mark goes first, then the copy;
//   - the mark alone: the deals were applied; RONDATE is completed from it (never moved back) and the
//     mark goes, so the same file cannot be applied a second time; a mark that is not a date goes
//     without touching RONDATE.
// A stop part-way through this leaves a state it settles the same way.
void finishLeftEptImport(const std::string& dealsPath, dbf::Table& flagNote);

// ---- the printed report of the file ("Open/Partial Deal Results"), one part per site ----

// The active sites marked for electronic games (the organization record not counted).
int eptSiteCount(dbf::Table& siteInfo);
inline constexpr const char* kEptNoSiteMessage =
    "NO SITE is checked/indicates 'ELECTRONICS at this Site'.\n\r\rClick 'OK' to continue.";
inline constexpr const char* kEptNothingPrintedMessage =
    "For the information in this file ...\n\rThe SITE is Not Checked as an 'E-Pulltab' Site.\n\r\rCheck your "
    "Site-Information\n\rand try again.";
inline constexpr const char* kEptPrintedMessage = "Information to printer complete.";

struct EptReportRow {
    std::string serial;
    std::string gameKey;
    std::string gameName;      // "MISSING Game-Info" when the game is not on file
    bool dealMissing = false;  // no deal of this serial and game in DEALINFO
    core::Amount paidIn;       // plays sold times the game's price per play (the row's cost without the game)
    core::Amount prizes;
    core::Amount net;          // paid-in less prizes
    core::Date dateOpen;
    bool closed = false;
    core::Date dateClose;
};
struct EptReportSite {
    std::string site;
    std::vector<EptReportRow> rows;  // in file order
    core::Amount paidIn, prizes, net;
};
// The rows of each active electronic-games site that has rows, in SITEINFO's site order. Tables
// open or closed, left as found.
std::vector<EptReportSite> eptReport(dbf::Table& siteInfo, dbf::Table& games, dbf::Table& deals,
                                     const std::vector<EptRow>& rows);
// "March 31, 2012" ("May " keeps its trailing blank).
std::string eptReportDate(core::Date d);

// The messages of the test pass.
std::string eptNotFoundMessage(int count, const std::string& serial, const std::string& gameKey);
inline constexpr const char* kEptSecondUseMessage =
    "This APPEARS to be the SECOND time\n\rthis file HAS BEEN USED to UPDATE\n\ryour records. Please print the "
    "REPORT\n\rand compare it to your SCHEDULE-B2.\n\r\rIf there are differences call Ziriviro.\n\r\rClick 'OK' to "
    "continue.";
// After the update; `printed` when the report was printed since the window opened.
std::string eptUpdatedMessage(const EptPlan& plan, core::Date monthEnd, bool printed);

}  // namespace inventory
