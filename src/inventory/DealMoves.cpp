/*
 * Moves deals between sites, records and undoes returns to the distributor, and deletes deal
 * records. A caller keeps a deal with holdCurrentDeal, and each changing function finds it again
 * through findHeldDeal, because the table may have moved meanwhile. The game type code carries a
 * deal's state, so moves and returns are told from plain deals by it. moveDeal does not consult
 * moveRefusal, so its caller must, whereas recordReturn checks returnRefusal itself.
 */
#include "inventory/DealMoves.h"

#include "core/Text.h"
#include "data/DealGameType.h"
#include "data/RecordEdit.h"
#include "inventory/DealEditor.h"
#include "inventory/GameTypeBoxes.h"

namespace inventory {

namespace DEALINFO = data::DEALINFO;

namespace {

// Different games can share a serial, so the game key is compared as well.
bool sameDeal(dbf::Table& dealInfo, const data::DealInfoRecord& held) {
    return DEALINFO::SERIAL_NUM.get(dealInfo) == held.SERIAL_NUM && DEALINFO::MANF_FORM.get(dealInfo) == held.MANF_FORM;
}

// A plain deal, or a pull-tab deal reported as fund loss or destroyed: the records that are deals.
bool isDeal(int code) {
    const auto state = data::stateOfDealCode(code);
    // An unknown code has no state and counts as no deal.
    return state && *state != data::DealState::Move && *state != data::DealState::Returned;
}

}  // namespace

// The bookmark is the quick way back to the record; the copy lets findHeldDeal check that it still
// leads to the same deal.
HeldDeal holdCurrentDeal(dbf::Table& dealInfo) {
    return {dealInfo.bookmark(), data::DealInfoRecord::read(dealInfo)};
}

bool findHeldDeal(dbf::Table& dealInfo, const HeldDeal& held) {
    // The search below needs serial order, and the table is left in it whatever the result.
    useSerialOrder(dealInfo);
    if (dealInfo.isEmpty()) return false;
    // A negative mark, as deleteDealRecord passes, goes straight to the search. A valid mark may
    // still lead to another record, hence the comparison after the jump.
    if (held.mark >= 0 && dealInfo.bookmarkValid(held.mark)) {
        dealInfo.gotoBookmark(held.mark);
        if (sameDeal(dealInfo, held.record)) return true;
    }
    // At its end the table still stands on its last record, which is put back too.
    const dbf::Table::Bookmark was = dealInfo.bookmark();
    for (dealInfo.findNearest(held.record.SERIAL_NUM);
         !dealInfo.eof() && DEALINFO::SERIAL_NUM.get(dealInfo) == held.record.SERIAL_NUM; dealInfo.next())
        if (sameDeal(dealInfo, held.record)) return true;
    if (was > 0) dealInfo.gotoBookmark(was);
    return false;
}

DealView viewCurrentDeal(dbf::Table& dealInfo, dbf::Table& gameInfo, const char* noGame) {
    DealView v;
    v.record = data::DealInfoRecord::read(dealInfo);
    v.game = dealGame(gameInfo, v.record.MANF_FORM);
    // noGame must not be null, since a string is built from it when the game is missing.
    v.gameName = v.game ? v.game->GAME_NAME : std::string(noGame);
    const int code = static_cast<int>(v.record.GAME_TYPE);
    if (const auto family = data::familyOfDealCode(code)) v.family = familyBoxItem(*family);
    v.state = data::stateOfDealCode(code);
    v.duplicate = duplicateSerialFollows(dealInfo);
    return v;
}

MoveRefusal moveRefusal(const data::DealInfoRecord& record) {
    const auto state = data::stateOfDealCode(static_cast<int>(record.GAME_TYPE));
    if (!state) return MoveRefusal::UnknownCode;
    // The state is tested before DATE_CLOSE because move records and returns have that date set
    // too and would otherwise be reported as Closed.
    if (*state == data::DealState::Move) return MoveRefusal::MoveRecord;
    if (*state == data::DealState::Returned) return MoveRefusal::Returned;
    // Also catches returned fund-loss and destroyed deals, whose code does not show the return.
    if (record.DATE_CLOSE.isSet()) return MoveRefusal::Closed;
    return MoveRefusal::None;
}

std::string moveRefusalMessage(MoveRefusal refusal, int code) {
    switch (refusal) {
    case MoveRefusal::None: return {};
    case MoveRefusal::MoveRecord: return "DO NOT USE NEW SITE. PLEASE TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
    case MoveRefusal::Returned: return "ALREADY RETURNED TO THE DISTRIBUTOR. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
    case MoveRefusal::Closed: return kAlreadyClosed;
    // Leaves the switch for the message below, the only one that uses code.
    case MoveRefusal::UnknownCode: break;
    }
    return "THIS RECORD'S GAME TYPE CODE " + std::to_string(code) +
           " IS NOT THE CODE OF A DEAL, SO IT IS NOT MOVED.\n\rPLEASE CHECK IT IN 'VIEW/EDIT Deal Records'.\n\r\rCLICK "
           "'OK' TO CONTINUE.";
}

data::DealInfoRecord moveRecordOf(const data::DealInfoRecord& deal, const std::string& toSite, core::Date moveDate,
                                  core::Date recorded, std::int64_t playsPerDeal) {
    data::DealInfoRecord m;
    m.SERIAL_NUM = kMoveRecordSerial;
    m.MANF_FORM = deal.MANF_FORM;
    // In a move record INVOICE and DIST_LIC change meaning: after a leading space they hold the
    // moved deal's serial key and its new site. A move from 001 to 002 gives SITE "001" and
    // DIST_LIC " 002".
    m.INVOICE = " " + data::serialKey(deal.SERIAL_NUM);
    m.DIST_LIC = " " + toSite;
    m.SITE = deal.SITE;
    m.DATE_SITE = deal.DATE_SITE;
    // The day of recording goes here, while the move date fills both DATE_CLOSE and DATE_DEPOS.
    m.DATE_OPEN = recorded;
    m.DATE_CLOSE = moveDate;
    m.DATE_DEPOS = moveDate;
    m.UNSOLD_TIC = playsPerDeal;
    m.GAME_COST = deal.GAME_COST;
    m.ADD_PRIZES = deal.ADD_PRIZES;
    m.CHAR_LIC = deal.CHAR_LIC;
    const int code = static_cast<int>(deal.GAME_TYPE);
    const auto family = data::familyOfDealCode(code);
    const auto state = data::stateOfDealCode(code);
    // Fund-loss and destroyed pull-tab deals keep their code.
    m.GAME_TYPE = family && state == data::DealState::Deal ? data::moveCode(*family) : code;
    return m;
}

std::optional<core::Date> readMoveDate(const std::string& typed) {
    const std::string text = core::trimmed(typed);
    int month = 0, day = 0, year = 0;
    char s1 = 0, s2 = 0;
    int used = 0;
    // %n is not counted among the five conversions; comparing its position with the length rejects
    // trailing text such as "3/4/97x".
    if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &month, &s1, &day, &s2, &year, &used) != 5 || s1 != '/' ||
        s2 != '/' || used != static_cast<int>(text.size()))
        return std::nullopt;
    // Years land in 1980 or later: 97 becomes 1997, while 5 becomes 1905 and then 2005. A typed
    // 1975 becomes 2075.
    if (year < 100) year += 1900;
    if (year < 1980) year += 100;
    // Checked after the century is settled, so 2/29/00 is judged as 2000, a leap year, and not as
    // 1900.
    if (!core::Date::isValidYmd(year, month, day)) return std::nullopt;
    return core::Date::fromYmd(year, month, day);
}

bool beforeLastMonth(core::Date moveDate, core::Date today) {
    // Counting in months carries over the year end: for a today in January 2024, December 2023
    // gives 24288 on both sides and passes, while November gives 24287 and is too early.
    return moveDate.year() * 12 + moveDate.month() < today.year() * 12 + today.month() - 1;
}

bool unlikelyMoveDate(core::Date moveDate, core::Date today) {
    const int days = moveDate.daysSince(today);
    // Exactly 60 days ahead or 360 days back is still accepted.
    return days > 60 || days < -360;
}

bool moveDeal(dbf::Table& dealInfo, const HeldDeal& held, const std::string& toSite, core::Date moveDate,
              core::Date recorded, std::int64_t playsPerDeal) {
    if (!findHeldDeal(dealInfo, held)) return false;
    data::DealInfoRecord deal = data::DealInfoRecord::read(dealInfo);
    // Taken before the append, which can leave the table on another record; the update below must
    // write to the deal itself.
    const dbf::Table::Bookmark dealMark = dealInfo.bookmark();
    if (deal.SITE != "000") {
        // Has to run before SITE and DATE_SITE are overwritten, as the move record keeps the old
        // values. A deal at site "000" moves without such a record.
        data::appendRecord(dealInfo, moveRecordOf(deal, toSite, moveDate, recorded, playsPerDeal));
        dealInfo.gotoBookmark(dealMark);
    }
    deal.SITE = toSite;
    deal.DATE_SITE = moveDate;
    data::postRecord(dealInfo, deal);
    return true;
}

ReturnRefusal returnRefusal(const data::DealInfoRecord& record) {
    if (!isDeal(static_cast<int>(record.GAME_TYPE))) return ReturnRefusal::NotADeal;
    if (record.DATE_OPEN.isSet() || record.DATE_CLOSE.isSet() || record.DATE_DEPOS.isSet() || record.UNSOLD_TIC != 0 ||
        !record.TAX_PRIZES.isZero() || !record.AMOUNT_DEP.isZero())
        return ReturnRefusal::Played;
    return ReturnRefusal::None;
}

bool recordReturn(dbf::Table& dealInfo, const HeldDeal& held, core::Date returnDate, core::Date recorded,
                  std::int64_t playsPerDeal) {
    if (!findHeldDeal(dealInfo, held)) return false;
    data::DealInfoRecord deal = data::DealInfoRecord::read(dealInfo);
    // Checked on the record as it is now, not on the held copy, so false means either not found or
    // not returnable.
    if (returnRefusal(deal) != ReturnRefusal::None) return false;
    const int code = static_cast<int>(deal.GAME_TYPE);
    // All plays count as unsold, since a deal that passed the check has had none sold.
    deal.UNSOLD_TIC = playsPerDeal;
    deal.DATE_OPEN = recorded;
    deal.DATE_CLOSE = returnDate;
    deal.DATE_DEPOS = returnDate;
    // Fund-loss and destroyed pull-tab deals keep their code.
    if (data::stateOfDealCode(code) == data::DealState::Deal) deal.GAME_TYPE = data::returnedCode(*data::familyOfDealCode(code));
    data::postRecord(dealInfo, deal);
    return true;
}

bool undoReturn(dbf::Table& dealInfo, const HeldDeal& held) {
    if (!findHeldDeal(dealInfo, held)) return false;
    data::DealInfoRecord deal = data::DealInfoRecord::read(dealInfo);
    const int code = static_cast<int>(deal.GAME_TYPE);
    // Returned fund-loss and destroyed deals kept their code, so they are not recognised here and
    // stay as they are.
    if (!data::isReturnedCode(code)) return false;
    deal.GAME_TYPE = data::dealBaseCode(*data::familyOfDealCode(code));
    // Clears the fields recordReturn filled, so that returnRefusal accepts the deal again.
    deal.UNSOLD_TIC = 0;
    deal.DATE_OPEN = deal.DATE_CLOSE = deal.DATE_DEPOS = core::Date::nullDate();
    data::postRecord(dealInfo, deal);
    return true;
}

bool deleteDealRecord(dbf::Table& dealInfo, const HeldDeal& held, const std::function<void(dbf::Table&)>& pack) {
    if (!findHeldDeal(dealInfo, held)) return false;
    const dbf::Table::Bookmark doomed = dealInfo.bookmark();
    std::optional<HeldDeal> after;
    dealInfo.next();
    // The following record is copied before the delete and held without a bookmark, because
    // packing can renumber records; it is found again by serial and game.
    if (!dealInfo.eof()) after = HeldDeal{-1, data::DealInfoRecord::read(dealInfo)};
    dealInfo.gotoBookmark(doomed);
    dealInfo.deleteRecord();
    // pack must hold a callable: an empty function throws here, after the record has been deleted.
    pack(dealInfo);
    useSerialOrder(dealInfo);
    // When the deleted record was the last, or its successor is not found, the table goes to the
    // first record in serial order.
    if (!after || !findHeldDeal(dealInfo, *after)) dealInfo.first();
    return true;
}

}  // namespace inventory
