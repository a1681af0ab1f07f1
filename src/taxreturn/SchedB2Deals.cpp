/*
 * Selects a site's closed deals for a period, works out what each should have earned against what
 * was deposited, and supplies the codes and texts that go with them. A dialog choice becomes a
 * game type, the type becomes family flags, and the flags filter the deals copied into WAYOUT. A
 * second pass over those rows prices each from its game record and adds the totals. The criteria
 * and tables are shared through the data module, so each selection replaces the rows of the one
 * before.
 */
#include "taxreturn/SchedB2Deals.h"

#include <algorithm>
#include <initializer_list>

#include "core/Text.h"
#include "data/MonthIndex.h"
#include "data/RecordEdit.h"
#include "data/dmForm.h"

namespace taxreturn {

namespace {

namespace DEALINFO = data::DEALINFO;
namespace GAMEINFO = data::GAMEINFO;

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The types that each "all" flag accepts; no type is in two lists. familiesForGameType, b2Family,
// historyFamilyIndex and b2PlaceAndType spell out type numbers of their own, so a new type must be
// considered there too.
constexpr std::initializer_list<int> kPulltabs{1, 10, 11, 21, 18, 19};
constexpr std::initializer_list<int> kTipBoards{2, 20, 12, 22};
constexpr std::initializer_list<int> kPaddle{3, 30, 13, 23};
constexpr std::initializer_list<int> kSports{40, 41, 42};
constexpr std::initializer_list<int> kRaffle{50, 51, 52};

// GAME_COST is not filled here; the second pass of selectB2Deals writes the long/short into it.
data::WayOutRecord rowOf(const data::DealInfoRecord& d) {
    data::WayOutRecord w;
    w.MANF_FORM = d.MANF_FORM;
    w.SERIAL_NUM = d.SERIAL_NUM;
    w.DIST_LIC = d.DIST_LIC;
    w.INVOICE = d.INVOICE;
    w.CHAR_LIC = d.CHAR_LIC;
    w.SITE = d.SITE;
    w.DATE_SITE = d.DATE_CLOSE;  // the list is kept in closing-date order
    w.DATE_OPEN = d.DATE_OPEN;
    w.DATE_CLOSE = d.DATE_CLOSE;
    w.TAX_PRIZES = d.TAX_PRIZES;
    w.UNSOLD_TIC = d.UNSOLD_TIC;
    w.DATE_DEPOS = d.DATE_DEPOS;
    w.AMOUNT_DEP = d.AMOUNT_DEP;
    w.ADD_PRIZES = d.ADD_PRIZES;  // read in ten-thousandths already
    w.GAME_TYPE = d.GAME_TYPE;
    w.BOX = d.BOX;
    return w;
}

}  // namespace

// An "all" flag takes its whole family, while the "some" flags are pooled and take only the chosen
// type. With allPT set, types 10 and 21 both pass; with only somePT set and 10 chosen, 10 passes
// and 21 does not. With no flag set, nothing passes.
bool b2Accepts(const B2Families& f, int type, int chosen) {
    if (f.allPT && oneOf(type, kPulltabs)) return true;
    if (f.allTB && oneOf(type, kTipBoards)) return true;
    if (f.allWH && oneOf(type, kPaddle)) return true;
    if (f.allSB && oneOf(type, kSports)) return true;
    if (f.allRB && oneOf(type, kRaffle)) return true;
    const bool some = f.somePT || f.someTB || f.someWH || f.someSB || f.someRB;
    return some && type == chosen;
}

// Types 1, 2, 3, 40 and 50 stand for a whole family, the others for themselves. 40 and 50 set both
// their "all" and "some" flags, which changes nothing since the "all" flag already accepts them.
// An unlisted type leaves every flag false, so b2Accepts refuses every deal.
B2Families familiesForGameType(int t) {
    B2Families f;
    f.allPT = t == 1;
    f.allTB = t == 2;
    f.allWH = t == 3;
    f.allSB = t == 40;
    f.allRB = t == 50;
    f.somePT = oneOf(t, {10, 11, 18, 19, 21});
    f.someTB = oneOf(t, {12, 20, 22});
    f.someWH = oneOf(t, {13, 23, 30});
    f.someSB = oneOf(t, {40, 41, 42});
    f.someRB = oneOf(t, {50, 51, 52});
    return f;
}

std::string missingGameMessage(const std::string& serial) {
    return "GAME INFORMATION NOT FOUND\n\rFOR SERIAL #" + core::trimmed(serial) + ", MAKE A NOTE" + "\n\r" +
           "AND CHECK THE DEAL INFORMATION." + "\n\r\r" + "CLICK 'OK' TO CONTINUE.";
}

// Opens the table if needed and selects its MANF_FORM index, which stays selected for the caller.
// A match leaves the cursor on the game found.
std::optional<data::GameInfoRecord> locateGame(dbf::Table& gameInfo, const std::string& manfForm) {
    const std::string key = core::upperCase(manfForm);
    gameInfo.setFiltered(false);
    gameInfo.setIndexName("MANF_FORM");
    if (!gameInfo.active()) gameInfo.open();
    if (core::trimmed(key).empty()) return std::nullopt;
    // -1 means there is no current record to go back to.
    const auto mark = gameInfo.isEmpty() || gameInfo.eof() ? -1 : gameInfo.bookmark();
    gameInfo.findNearest(key);
    // The nearest key may belong to another game, so only an exact match with the upper-cased key
    // counts.
    if (!gameInfo.eof() && GAMEINFO::MANF_FORM.get(gameInfo) == key) return data::GameInfoRecord::read(gameInfo);
    // Not found: the table stays where it was, so a game found before stays current.
    if (mark >= 0 && gameInfo.bookmarkValid(mark)) gameInfo.gotoBookmark(mark);
    return std::nullopt;
}

// For a price of 1.00, 2400 plays, 100 unsold, 1850 in prizes and a deposit of 440: ideal gross
// 2400, gross 2300, net 450, long/short -10, a negative figure meaning short. Without a game the
// price is 0, so net becomes -1850 and long/short 2290.
B2DealFigures b2Figures(const data::WayOutRecord& row, const std::optional<data::GameInfoRecord>& game) {
    B2DealFigures f;
    const core::Amount price = game ? game->PRICE_PLAY : core::Amount();
    const std::int64_t plays = game ? game->PLAYS_DEAL : 0;
    f.idealGross = price * plays;
    f.idealPrizes = (game ? game->STD_PRIZES : core::Amount()) + row.ADD_PRIZES;
    f.unsold = price * row.UNSOLD_TIC;
    f.gross = f.idealGross - f.unsold;
    f.prizesPaid = row.TAX_PRIZES;
    f.net = f.gross - f.prizesPaid;
    f.deposit = row.AMOUNT_DEP;
    f.longShort = f.deposit - f.net;
    return f;
}

B2SelectionResult selectB2Deals(TdmForm& dm, const B2SelectionInput& in) {
    B2SelectionResult r;
    r.gameType = in.gameType;

    // dealsAccepted is given only the data module, so the period, site, id and test type all have
    // to be in its members before the first pass starts.
    dm.mBegDate = in.thisMon1st;
    dm.mEndDate = in.nextMon1st;

    dbf::Table& way = dm.WayOut;
    // Rows of an earlier selection are dropped here, so a caller must have finished with them.
    way.close();
    way.emptyTable();
    way.setIndexName("WAYHERE");
    way.open();

    dbf::Table& deals = dm.DealInfo;
    deals.setFiltered(false);
    if (!deals.active()) deals.open();
    dm.mUseClose = true;
    dm.mSITE = in.testSite;
    dm.mID = in.id;
    dm.mIDlen = in.idLen;
    dbf::Table& games = dm.GameInfo;
    games.setFiltered(false);
    if (!games.active()) games.open();

    // First pass: the deals of the site closed in the period, of the chosen families.
    dm.mTestType = in.useID ? 10 : 1;
    try {
        for (const dbf::Table::Bookmark b : data::dealsAccepted(dm)) {
            deals.gotoBookmark(b);
            const int type = DEALINFO::GAME_TYPE.get(deals);
            // dealsAccepted does not receive the families, so they are tested here.
            if (!b2Accepts(in.families, type, in.gameType)) continue;
            ++r.count;
            data::appendRecord(way, rowOf(data::DealInfoRecord::read(deals)));
            // Provisional: the second pass sets it again from each row, so it ends as the type of
            // the last row in list order. With no deals it stays the type asked for.
            r.gameType = type;
            if (type == 18) r.fundLoss = true;
            if (type == 19) r.destroyed = true;
        }
    } catch (...) {
        // The deals table is closed on failure as well as on success, and the error goes on to the
        // caller.
        deals.close();
        throw;
    }
    deals.close();

    // Second pass, in the list's order: each row's long/short, and the totals.
    way.setIndexName("WAYHERE");
    for (way.first(); !way.eof(); way.next()) {
        data::WayOutRecord row = data::WayOutRecord::read(way);
        r.gameType = row.GAME_TYPE;
        const auto game = locateGame(games, row.MANF_FORM);
        // The row is still counted in the totals, at a price of 0, and each such row adds its own
        // message.
        if (!game) r.messages.push_back(missingGameMessage(row.SERIAL_NUM));
        const B2DealFigures f = b2Figures(row, game);
        {
            data::RecordEdit edit(way, data::RecordEdit::Edit);
            data::WAYOUT::GAME_COST.set(way, f.longShort);
            edit.post();
        }
        r.totals.unsold += f.unsold;
        r.totals.gross += f.gross;
        r.totals.prizes += f.prizesPaid;
        r.totals.net += f.net;
        r.totals.deposits += f.deposit;
        r.totals.longShort += f.longShort;
    }

    // The first row's game for the window's game-name box.
    way.first();
    // Stays when the list is empty or the first row's game is not found.
    r.gameName = kNoGameInfoFound;
    if (!way.eof()) {
        if (const auto game = locateGame(games, data::WAYOUT::MANF_FORM.get(way))) r.gameName = game->GAME_NAME;
    }
    return r;
}

// ---- the dialog's choices ----

int b2GameType(int gameTypeItem, int playedInItem) {
    // Rows follow the game list, columns the place played: booth, bar, dispenser, all. Item 0 with
    // place 1 gives 11. The last two rows hold the same type for dispenser and all, and
    // familiesForGameType reads that type as the whole family.
    static const int map[5][4] = {
        {10, 11, 21, 1},   // Pulltabs
        {20, 12, 22, 2},   // TipBoards
        {30, 13, 23, 3},   // Paddle Tickets
        {41, 42, 40, 40},  // Sports Boards
        {51, 52, 50, 50},  // Raffle Boards
    };
    // An index outside the table is pulled to its nearest end, so -1 counts as the first item.
    const int g = std::clamp(gameTypeItem, 0, 4);
    const int p = std::clamp(playedInItem, 0, 3);
    return map[g][p];
}

// The empty text means no refusal, as for item 0, the pull-tabs.
std::string dispenserRefusal(int gameTypeItem) {
    switch (gameTypeItem) {
        case 3: return "Sports Boards and Dispensers, not yet!    Let's find ANY!";
        case 1: return "Tipboards and Dispensers, not yet!    Let's find ANY!";
        case 4: return "RaffleBoards and Dispensers, not yet!    Let's find ANY!";
        case 2: return "Paddle Tickets and Dispensers, not yet!    Let's Find ANY!";
        default: return "";
    }
}

B2Period b2Period(int month, int year, int months) {
    B2Period p;
    p.thisMon1st = core::Date::fromYmd(year, month, 1);
    int m = month + months, y = year;
    // Carries whole years: three months from November 2023 give 14, which becomes month 2 of 2024.
    // Month 12 is left as it is.
    while (m > 12) {
        m -= 12;
        ++y;
    }
    p.nextMon1st = core::Date::fromYmd(y, m, 1);
    // Stepping back from the next first day gives the right month length, leap years included: 1
    // March 2024 gives 29 February.
    p.thisMonEnd = p.nextMon1st.addDays(-1);
    return p;
}

std::optional<int> readMonths(const std::string& text) { return core::wholeNumberIn(text, 1, 12); }

// The result is used as an index into the message texts, so -1 for an unknown type must be checked
// first. The numbering differs from historyFamilyIndex: sports boards are 3 here and 1 there.
int b2Family(int t) {
    if (oneOf(t, {1, 10, 11, 18, 19, 21})) return 0;
    if (oneOf(t, {2, 12, 20, 22})) return 1;
    if (oneOf(t, {3, 13, 23, 30})) return 2;
    if (t >= 40 && t <= 43) return 3;
    if (t >= 50 && t <= 53) return 4;
    return -1;
}

// Only pull-tabs and tipboards have a progressive wording; the flag is ignored for the rest. The
// period is added only for more than one month.
std::string b2Caption(int playedIn, int gameType, bool progressive, int months, int month, int year) {
    static const char* const prefix[] = {" Schedule B-2   for BOOTH ", " Schedule B-2   for BAR-OP ",
                                         " Schedule B-2   for DISPENSER ", " Schedule B-2   for ALL OPERATIONS "};
    std::string c = prefix[std::clamp(playedIn, 0, 3)];
    switch (b2Family(gameType)) {
        case 0: c += progressive ? "PROGRESSIVE PULLTAB GAMES" : "PULLTAB GAMES"; break;
        case 1: c += progressive ? "PROGRESSIVE TIPBOARD GAMES" : "TIPBOARD GAMES"; break;
        case 2: c += "PADDLE TICKET GAMES"; break;
        case 3: c += "SPORTS BOARD GAMES"; break;
        case 4: c += "RAFFLE BOARD GAMES"; break;
        default: break;
    }
    if (months > 1)
        c += " FOR " + std::to_string(months) + " MONTHS FROM " + core::Date::monthName(month) + " " +
             std::to_string(year);
    return c;
}

std::string siteTypeText(bool booth, bool barOp, bool machine, bool fromNextSite) {
    static const char* const activation[] = {
        "Site Type(s): See Site information",  // none
        "Site Type(s): Dispensers only",       // machine
        "Site Type(s): Bar Operation",         // bar-op
        "Site Type(s): BarOp && Dispensers",   // bar-op, machine
        "Site Type(s): Booth Operation",       // booth
        "Site Type(s): Booth && Dispensers",   // booth, machine
        "Site Type(s): Booth && BarOp",        // booth, bar-op
        "Site Type(s): Booth, BarOp && Dispensers",
    };
    static const char* const nextSite[] = {
        "Site Type: See Site information", "Site Type: Machines only",     "Site Type: Bar Operation",
        "Site Type: BarOp && Machines",    "Site Type: Booth only",        "Site Type: Booth && Machines",
        "Site Type: Booth && BarOp",       "Site Type: Booth, BarOp && Machines",
    };
    // The three flags form a binary number, so booth with machine is 4 + 1 = 5. Both text tables
    // must keep this order.
    const int i = (booth ? 4 : 0) + (barOp ? 2 : 0) + (machine ? 1 : 0);
    return fromNextSite ? nextSite[i] : activation[i];
}

std::string noClosedDealsMessage(int gameType, const std::string& site) {
    static const char* const texts[] = {
        "NO CLOSED PULLTAB DEALS WERE FOUND\n\rFOR SITE (", "NO CLOSED TIPBOARD DEALS WERE FOUND\n\rFOR SITE (",
        "NO CLOSED PADDLE TICKET DEALS WERE FOUND\n\rFOR SITE (", "NO CLOSED SORTS BOARD DEALS WERE FOUND\n\rFOR SITE (",
        "NO CLOSED RAFFLE BOARD DEALS WERE FOUND\n\rFOR SITE ("};
    const int f = b2Family(gameType);
    // An unknown type gives no message.
    if (f < 0) return "";
    return texts[f] + site + ").";
}

bool saveAsCounts(bool byInitials, int gameType) { return byInitials && b2Family(gameType) == 0; }

// Unlike b2Family, an unknown type falls into 0, the pull-tab group, so the result is always a
// usable index.
int historyFamilyIndex(int t) {
    if (oneOf(t, {1, 4, 7, 10, 11, 18, 19, 21})) return 0;
    if (oneOf(t, {2, 5, 8, 12, 20, 22})) return 2;
    if (oneOf(t, {3, 6, 9, 13, 23, 30})) return 4;
    if ((t >= 40 && t <= 43) || t == 46) return 1;
    if ((t >= 50 && t <= 53) || t == 56) return 3;
    return 0;
}

// Place and type are decided by separate switches, so one can be filled while the other stays
// empty: 28 gives type "T" and kind "1" but no place. Type 21 gives "PTDISP", "P", "1"; 19 differs
// from 18 only in its kind, "4".
B2PlaceAndType b2PlaceAndType(int t) {
    B2PlaceAndType p;
    switch (t) {
        case 1: case 2: case 3: case 18: case 19: case 40: case 50: case 10: case 20: case 30: case 41: case 51:
            p.place = "BOOTH";
            break;
        case 11: case 12: case 13: case 42: case 52:
            p.place = "BAROP";
            break;
        case 21:
            p.place = "PTDISP";
            break;
        default:
            break;
    }
    switch (t) {
        case 1: case 10: case 11: case 18: case 21: p.type = "P", p.kind = "1"; break;
        case 2: case 12: case 20: case 28: p.type = "T", p.kind = "1"; break;
        case 3: case 13: case 30: case 38: p.type = "PW", p.kind = "1"; break;
        case 19: p.type = "P", p.kind = "4"; break;
        case 29: p.type = "T", p.kind = "4"; break;
        case 39: p.type = "PW", p.kind = "4"; break;
        case 40: case 41: case 42: case 48: p.type = "SB", p.kind = "1"; break;
        case 49: p.type = "SB", p.kind = "4"; break;
        case 50: case 51: case 52: case 58: p.type = "RB", p.kind = "1"; break;
        case 59: p.type = "RB", p.kind = "4"; break;
        default: break;
    }
    return p;
}

}  // namespace taxreturn
