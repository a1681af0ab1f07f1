#include "masterdata/MasterTables.h"

namespace masterdata {

namespace {

// Puts the cursor back where it stood, whatever the look-up did.
class KeepPosition {
public:
    explicit KeepPosition(dbf::Table& t) : t_(t), empty_(t.isEmpty()) {
        if (!empty_) mark_ = t.bookmark();
    }
    ~KeepPosition() {
        try {
            if (!empty_ && t_.bookmarkValid(mark_)) t_.gotoBookmark(mark_);
        } catch (const dbf::Error&) {
        }
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    dbf::Table& t_;
    bool empty_;
    dbf::Table::Bookmark mark_ = 0;
};

}  // namespace

void dropPendingEdit(dbf::Table& t) {
    if (t.active() && t.state() != dbf::State::Browse) t.cancel();
}

bool licenceHeldByAnother(dbf::Table& distInfo, const std::string& licence, std::int64_t ownRecNo) {
    KeepPosition keep(distInfo);
    for (distInfo.first(); !distInfo.eof(); distInfo.next()) {
        if (distInfo.recNo() != ownRecNo && distInfo.field("DIST_LIC").asString() == licence) return true;
    }
    return false;
}

void postDistributor(dbf::Table& t, const DistributorRecord& r) {
    try {
        t.field("DIST_LIC").setString(r.licence);
        t.field("NAME").setString(r.name);
        t.field("ADDRESS").setString(r.address);
        t.field("CITY").setString(r.city);
        t.field("STATE").setString(r.state);
        t.field("ZIP").setString(r.zip);
        t.field("AC").setString(r.areaCode);
        t.field("PHONE").setString(r.phone);
        t.field("PO_CONTACT").setString(r.contact);
        t.field("INVOICE_CT").setString(r.alternate);
        t.field("GAME_PRICE").setAmount(r.centsPerPlay);
        t.field("COMMENT").setString(r.comment);
        t.post();
    } catch (const dbf::Error&) {
        dropPendingEdit(t);
        throw;
    }
}

bool gameKeyOnFile(dbf::Table& gameInfo, const std::string& key) {
    KeepPosition keep(gameInfo);
    for (gameInfo.first(); !gameInfo.eof(); gameInfo.next()) {
        if (gameInfo.field("MANF_FORM").asString() == key) return true;
    }
    return false;
}

std::vector<GameStatsDeal> readStatsDeals(dbf::Table& t) {
    std::vector<GameStatsDeal> deals;
    for (t.first(); !t.eof(); t.next()) {
        GameStatsDeal d;
        d.serial = t.field("SERIAL_NUM").asString();
        d.gameType = static_cast<int>(t.field("GAME_TYPE").asInteger());
        d.dateOpen = t.field("DATE_OPEN").asDate();
        d.dateClose = t.field("DATE_CLOSE").asDate();
        d.unsold = t.field("UNSOLD_TIC").asInteger();
        d.prizes = t.field("TAX_PRIZES").asAmount();
        d.profit = t.field("AMOUNT_DEP").asAmount();
        d.gameCost = t.field("GAME_COST").asAmount();
        d.lastSale = t.field("ADD_PRIZES").asAmount();
        deals.push_back(std::move(d));
    }
    return deals;
}

}  // namespace masterdata
