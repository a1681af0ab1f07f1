/*
 * Looks up the invoices, games, sites and serials that deal entry depends on, then builds and
 * stores the deal records. The look-ups take a KeepTable guard before touching filter, index or
 * position, since those changes would otherwise reach the caller. A keyed search only lands near
 * its key, so the record reached is compared with the key in full. The key returned by
 * findDealGame is the one to pass to serialOnFile and keyedDeal, and recordKeyedDeal stores the
 * result.
 */
#include "inventory/DealEntry.h"

#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/RecordEdit.h"
#include "data/KeepTable.h"
#include "data/SettingsFolders.h"
#include "inventory/InvoiceRules.h"
#include "masterdata/DistRules.h"

namespace inventory {

namespace DEALINFO = data::DEALINFO;
namespace GAMEINFO = data::GAMEINFO;
namespace INV_INFO = data::INV_INFO;

namespace {

// Walks the records of INV_INFO whose INVOICE is `invoice`, in invoice-number order, and stops at the
// first one `stop` accepts (left current). Returns whether one was accepted and whether any was seen.
template <class Stop>
std::pair<bool, bool> walkInvoice(dbf::Table& t, const std::string& invoice, Stop stop) {
    // Separates a number on file with no accepted record from a number not on file; findInvoice
    // reports the first as OtherDistributor.
    bool seen = false;
    // Nothing here restores the filter, index or position, so callers hold a KeepTable around the
    // call.
    t.setFiltered(false);
    t.setIndexName("INVOICE");
    if (!t.active()) t.open();
    for (t.findNearest(invoice); !t.eof(); t.next()) {
        // Ends the walk both when the number is absent and when its run of equal numbers is over.
        if (INV_INFO::INVOICE.get(t) != invoice) break;
        seen = true;
        // Returning at once keeps the accepted record current, for findInvoice to read and
        // setInvoiceSite to edit.
        if (stop(t)) return {true, true};
    }
    return {false, seen};
}

// Moves GAMEINFO (in MANF_FORM order) to the game of exactly this key (a shorter key would also
// match a longer one as a prefix).
bool findGameExactly(dbf::Table& gameInfo, const std::string& key) {
    // The caller must already have opened the table, cleared its filter and selected the MANF_FORM
    // index.
    gameInfo.findNearest(key);
    return !gameInfo.eof() && GAMEINFO::MANF_FORM.get(gameInfo) == key;
}

}  // namespace

std::string setupDistributor(const std::string& text) {
    const std::string padded = masterdata::padLicence(text);
    return padded.empty() ? kNoDistributor : padded;
}

InvoiceLookup findInvoice(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice) {
    InvoiceLookup r;
    const std::string number = core::trimmed(invoice);
    // A blank number stays NotFound without the table being touched.
    if (number.empty()) return r;
    data::KeepTable keep(invInfo);
    const auto [found, seen] =
        walkInvoice(invInfo, number, [&](dbf::Table& t) { return INV_INFO::DIST_LIC.get(t) == distLic; });
    if (found) {
        r.match = InvoiceMatch::Found;
        // Copied while the table still stands on the match; keep moves it away on return.
        r.record = data::Inv_InfoRecord::read(invInfo);
    } else if (seen) {
        r.match = InvoiceMatch::OtherDistributor;
    }
    return r;
}

bool setInvoiceSite(dbf::Table& invInfo, const std::string& distLic, const std::string& invoice,
                    const std::string& site) {
    data::KeepTable keep(invInfo);
    const auto [found, seen] = walkInvoice(invInfo, core::trimmed(invoice),
                                           [&](dbf::Table& t) { return INV_INFO::DIST_LIC.get(t) == distLic; });
    (void)seen;
    if (!found) return false;
    // Declared after keep, so it is destroyed first, before the table is put back.
    data::RecordEdit edit(invInfo, data::RecordEdit::Edit);
    INV_INFO::SITE.set(invInfo, site);
    edit.post();
    return true;
}

int activeSiteCount(dbf::Table& siteInfo) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    if (!siteInfo.active()) siteInfo.open();
    int n = 0;
    for (siteInfo.first(); !siteInfo.eof(); siteInfo.next())
        if (data::SITEINFO::SITE_ACT.get(siteInfo)) ++n;
    // Five active records, the organization's among them, give 4. The subtraction is
    // unconditional, so it counts on that record being active.
    return n - 1;
}

bool siteOnFile(dbf::Table& siteInfo, const std::string& site) {
    data::KeepTable keep(siteInfo);
    siteInfo.setFiltered(false);
    siteInfo.setIndexName("SITE");
    if (!siteInfo.active()) siteInfo.open();
    siteInfo.findNearest(site);
    return !siteInfo.eof() && data::SITEINFO::SITE.get(siteInfo) == site;
}

std::string readyCaption(EntryMethod method, std::optional<ReadFrom> readFrom) {
    // Tested first, so a location chosen earlier has no effect on keyed entry.
    if (method == EntryMethod::Keyed) return "Ready to Start";
    if (!readFrom) return "Read Deals Now";
    return *readFrom == ReadFrom::LocalDisk ? "Read Now" : "Read Deals/Open";
}

std::string posterStartFolder(ReadFrom readFrom, const std::string& storedQuickDir, const std::string& driveRoot) {
    // A folder below the drive root is stored from a single leading backslash; anything else (another
    // drive, a network folder, an absolute path elsewhere) is not on the program's drive.
    const bool onDrive = storedQuickDir.size() >= 1 && storedQuickDir[0] == '\\' &&
                         (storedQuickDir.size() == 1 || storedQuickDir[1] != '\\');
    // `\DEALS` and a lone `\` pass the test; `\\server\deals`, `D:\DEALS` and an empty setting do
    // not, and give the drive root.
    if (readFrom == ReadFrom::OtherLocation && onDrive) return data::folderFromSettings(storedQuickDir, driveRoot);
    return driveRoot;
}

GameLookup findDealGame(dbf::Table& gameInfo, const std::string& key) {
    data::KeepTable keep(gameInfo);
    gameInfo.setFiltered(false);
    gameInfo.setIndexName("MANF_FORM");
    if (!gameInfo.active()) gameInfo.open();
    GameLookup r;
    r.key = key;
    // The plain key is tried first, so it wins when a game is on file both with and without the
    // suffix.
    if (findGameExactly(gameInfo, key)) {
        r.match = GameMatch::Found;
    } else if (findGameExactly(gameInfo, key + "-MN")) {
        r.match = GameMatch::FoundWithMn;
        r.key = key + "-MN";
    } else {
        // The key stays as given and the game record stays default, so callers must check match
        // before using game.
        return r;
    }
    r.game = data::GameInfoRecord::read(gameInfo);
    return r;
}

SerialMatch serialOnFile(dbf::Table& dealInfo, const std::string& serial, const std::string& gameKey) {
    // Deals without a serial are never reported as duplicates of each other.
    if (serial.empty()) return SerialMatch::New;
    data::KeepTable keep(dealInfo);
    dealInfo.setFiltered(false);
    dealInfo.setIndexName("SERIAL_NUM");
    if (!dealInfo.active()) dealInfo.open();
    SerialMatch r = SerialMatch::New;
    for (dealInfo.findNearest(serial); !dealInfo.eof(); dealInfo.next()) {
        if (DEALINFO::SERIAL_NUM.get(dealInfo) != serial) break;
        if (DEALINFO::MANF_FORM.get(dealInfo) == gameKey) return SerialMatch::SameGame;
        // Only provisional: the same game may sort later in the run. For a serial on games A, B
        // and C with gameKey C, A and B set OtherGame and C then returns SameGame.
        r = SerialMatch::OtherGame;
    }
    return r;
}

core::Amount dealCost(core::Amount typed) {
    // The limit itself is not converted: 351.00 stays 351.00, while 352 becomes 3.52. Amounts up
    // to the limit are returned without rounding.
    if (typed > core::Amount::fromDollars(351)) return typed.dividedBy(100).roundedToCents();
    return typed;
}

data::DealInfoRecord keyedDeal(const KeyedSession& session, const std::string& gameKey, const std::string& serial,
                               core::Amount lastSale, core::Amount cost) {
    const core::Date null = core::Date::nullDate();
    data::DealInfoRecord d;
    d.MANF_FORM = gameKey;
    d.SERIAL_NUM = serial;
    d.DIST_LIC = session.distLic;
    d.INVOICE = session.invoice;
    d.ADD_PRIZES = lastSale;
    d.CHAR_LIC = session.orgLic;
    d.SITE = session.site;
    d.DATE_SITE = session.invDate;
    // The null dates and zero amounts set below are what returnRefusal tests to tell an unplayed
    // deal from a played one.
    d.DATE_OPEN = null;
    d.DATE_CLOSE = null;
    d.TAX_PRIZES = core::Amount();
    d.UNSOLD_TIC = 0;
    d.DATE_DEPOS = null;
    d.AMOUNT_DEP = core::Amount();
    d.GAME_COST = cost;
    d.GAME_TYPE = session.gameType;
    d.BOX.clear();
    return d;
}

void recordKeyedDeal(dbf::Table& dealInfo, dbf::Table& gameInfo, const data::DealInfoRecord& deal) {
    // Appended first, so the deal is stored even when its game is not on file or needs no new
    // date.
    data::appendRecord(dealInfo, deal);
    data::KeepTable keep(gameInfo);
    gameInfo.setFiltered(false);
    gameInfo.setIndexName("MANF_FORM");
    if (!gameInfo.active()) gameInfo.open();
    if (!findGameExactly(gameInfo, deal.MANF_FORM)) return;
    // An equal or later LAST_BUY is kept, so keying an old invoice never moves the date back.
    if (!(GAMEINFO::LAST_BUY.get(gameInfo) < deal.DATE_SITE)) return;
    data::RecordEdit edit(gameInfo, data::RecordEdit::Edit);
    GAMEINFO::LAST_BUY.set(gameInfo, deal.DATE_SITE);
    edit.post();
}

std::string dealAmountRefusal(const std::string& text) {
    // Only words the refusal and does not validate: a good amount would also get the second
    // message, so call it once the text has been rejected.
    return core::typedDecimals(text) > kDealAmountDecimals ? core::tooManyDecimalsMessage(text, kDealAmountDecimals)
                                                           : notAnAmountMessage(text);
}

}  // namespace inventory
