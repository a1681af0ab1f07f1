/*
 * Sorts deal records into the game families of the inventory listings and turns them into
 * work-table rows. A GAME_TYPE is decoded by the data layer and mapped to one code, and listedAs
 * compares that code with a family's base code to tell a deal, a move and a returned deal apart.
 * Apart from one constant table no state is kept, so the functions can be called in any order.
 */
#include "invreports/InventoryFamily.h"

#include "core/Text.h"

namespace invreports {

const std::array<InventoryFamily, 5>& inventoryFamilies() {
    // Built at the first call and kept until the program ends, so the pointers given out by
    // inventoryFamilyOf stay valid. InventoryListWindow::familyCode indexes this array by the
    // checked item, so a reordered row changes which family a choice means.
    static const std::array<InventoryFamily, 5> kFamilies = {{
        {"Pulltabs", 1, "PULLTAB ", "PULLTABs ", "PULLTABS"},
        {"TipBoards", 2, "TIPBOARD ", "TIPBOARDs ", "TIPBOARDS"},
        {"Paddle Tickets", 3, "PADDLE TICKET ", "PADDLE TICKETs ", "PADDLE TICKETS"},
        {"Raffle Boards", 50, "RAFFLE BOARDS ", "RAFFLE BOARDs ", "RAFFLE BOARDS"},
        {"Sports Boards", 40, "SPORTS BOARDS ", "SPORTS BOARDs ", "SPORTS BOARDS"},
    }};
    return kFamilies;
}

const InventoryFamily* inventoryFamilyOf(int code) {
    for (const InventoryFamily& f : inventoryFamilies())
        if (f.code == code) return &f;
    return nullptr;
}

int mappedGameType(int gameType) {
    const auto type = data::decodeDealGameType(gameType);
    if (!type) return gameType;
    switch (type->state) {
        case data::DealState::Move: return data::moveCode(type->family);
        case data::DealState::Returned: return data::returnedCode(type->family);
        case data::DealState::Deal:
        case data::DealState::FundLoss:
        case data::DealState::Destroyed: break;
    }
    return data::dealBaseCode(type->family);
}

// The bases 1, 2, 3, 40 and 50 keep the families apart: 1, 4, 7 for the first, 2, 5, 8 and 3, 6, 9
// for the next two, then 40, 43, 46 and 50, 53, 56. A new base has to avoid all of these.
std::optional<ListedAs> listedAs(int gameType, int familyCode) {
    const int s = mappedGameType(gameType);
    if (s == familyCode) return ListedAs::Deal;
    if (s == familyCode + 3) return ListedAs::Move;
    if (s == familyCode + 6) return ListedAs::Returned;
    return std::nullopt;
}

data::WayOutRecord wayOutRow(const data::DealInfoRecord& d) {
    data::WayOutRecord w;
    w.MANF_FORM = d.MANF_FORM;
    w.SERIAL_NUM = d.SERIAL_NUM;
    w.DIST_LIC = d.DIST_LIC;
    w.INVOICE = d.INVOICE;
    w.ADD_PRIZES = d.ADD_PRIZES;
    w.CHAR_LIC = d.CHAR_LIC;
    w.SITE = d.SITE;
    w.DATE_SITE = d.DATE_SITE;
    w.DATE_OPEN = d.DATE_OPEN;
    w.DATE_CLOSE = d.DATE_CLOSE;
    w.TAX_PRIZES = d.TAX_PRIZES;
    w.UNSOLD_TIC = d.UNSOLD_TIC;
    w.DATE_DEPOS = d.DATE_DEPOS;
    w.AMOUNT_DEP = d.AMOUNT_DEP;
    w.GAME_COST = d.GAME_COST;
    // This is the record's own code, not the mapped one, so a reader of the row has to map it
    // again.
    w.GAME_TYPE = d.GAME_TYPE;
    w.BOX = d.BOX;
    return w;
}

std::string movedSerial(const data::WayOutRecord& moveRecord) {
    std::string serial = core::trimmed(moveRecord.INVOICE);
    // An INVOICE of "12345" becomes three blanks and "12345"; an empty one becomes eight blanks,
    // and a longer one is kept whole. The test also keeps the unsigned 8 - size() from wrapping
    // round.
    if (serial.size() < 8) serial.insert(0, 8 - serial.size(), ' ');
    return serial;
}

}  // namespace invreports
