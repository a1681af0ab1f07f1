/*
 * Holds the deal editor's logic as free functions over tables and plain texts, with no window
 * involved. Typed serials become a SerialSearch, which findDeal and serveDrillDowns turn into a
 * position in DEALINFO; the current record of that table is the state these functions share. Those
 * that search or page call useSerialOrder first, so they work from any filter or index a list left
 * behind. A rename is checked and then written in two separate calls, and a save check only builds
 * the record to store, writing nothing.
 */
#include "inventory/DealEditor.h"

#include "core/NumFormat.h"
#include "core/Text.h"
#include "core/TypedAmount.h"
#include "data/DealGameType.h"
#include "data/RecordEdit.h"
#include "data/RecordIO.h"
#include "data/SerialNumber.h"
#include "inventory/DealEntry.h"
#include "data/KeepTable.h"
#include "masterdata/DistRules.h"
#include "masterdata/SiteRules.h"

namespace inventory {

namespace DEALINFO = data::DEALINFO;
namespace GAMEINFO = data::GAMEINFO;

namespace {

// A code that cannot be decoded counts as an ordinary deal, not as a move record.
bool isMoveRecord(int code) {
    const auto type = data::decodeDealGameType(code);
    return type && type->state == data::DealState::Move;
}

// The text right-justified with blanks to `width` characters (a longer text stays as it is).
std::string rightJustified(const std::string& text, std::size_t width) {
    // The length test must come first: both sizes are unsigned, so subtracting a longer text would
    // wrap round to a huge count.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

// Keywords are compared after trimming and capitals, so " top " is Top. That also means a deal
// whose serial really is TOP, BOTTOM or MOVED cannot be searched by that serial, which is why
// checkSerialRename refuses those words.
SerialSearch readSerialSearch(const std::string& typed) {
    const std::string text = core::upperCase(core::trimmed(typed));
    if (text.empty()) return {};
    SerialSearch s{SerialSearchKind::Serial, data::serialKey(text)};
    if (text == "TOP") s.kind = SerialSearchKind::Top;
    else if (text == "BOTTOM") s.kind = SerialSearchKind::Bottom;
    else if (text == "MOVED") s.kind = SerialSearchKind::Moved;
    return s;
}

// Each setting is touched only when it differs, so calling this repeatedly while paging does not
// disturb the current record. The table is opened last, with filter and order already settled.
void useSerialOrder(dbf::Table& dealInfo) {
    // Switching the filter moves to the first record; an unfiltered table keeps its record.
    if (dealInfo.filtered()) dealInfo.setFiltered(false);
    if (dealInfo.indexName() != "SERIAL_NUM") dealInfo.setIndexName("SERIAL_NUM");
    if (!dealInfo.active()) dealInfo.open();
}

// Only Top, Bottom and Serial are handled. Blank and Moved give None even when the table has
// deals, so a caller has to deal with them beforehand; a move-record search goes through
// findMoveRecord.
DealFound findDeal(dbf::Table& dealInfo, const SerialSearch& search) {
    useSerialOrder(dealInfo);
    if (dealInfo.isEmpty()) return DealFound::None;
    switch (search.kind) {
    case SerialSearchKind::Top:
        dealInfo.first();
        return DealFound::Found;
    case SerialSearchKind::Bottom:
        dealInfo.last();
        return DealFound::Found;
    case SerialSearchKind::Serial:
        break;
    default:
        return DealFound::None;
    }
    dealInfo.findNearest(search.key);
    // The serial sorts after every one on file, so there is no record to compare; the last one is
    // shown as the nearest.
    if (dealInfo.eof()) {
        dealInfo.last();
        return DealFound::Nearest;
    }
    // findNearest may stop on a later serial, so only an equal key is a real find. With serials
    // 100 and 200 on file, a search for 150 stops at 200 and answers Nearest.
    return DEALINFO::SERIAL_NUM.get(dealInfo) == search.key ? DealFound::Found : DealFound::Nearest;
}

// Equal serials are neighbours in this order, so one step forward is enough. It looks forward
// only: on the last of several equal serials the answer is false.
bool duplicateSerialFollows(dbf::Table& dealInfo) {
    useSerialOrder(dealInfo);
    if (dealInfo.isEmpty() || dealInfo.eof()) return false;
    const dbf::Table::Bookmark shown = dealInfo.bookmark();
    const std::string serial = DEALINFO::SERIAL_NUM.get(dealInfo);
    dealInfo.next();
    const bool same = !dealInfo.eof() && DEALINFO::SERIAL_NUM.get(dealInfo) == serial;
    dealInfo.gotoBookmark(shown);
    return same;
}

// Only the sign of step matters: any positive value goes one record forward, zero or less one
// back.
bool pageDeal(dbf::Table& dealInfo, int step) {
    useSerialOrder(dealInfo);
    if (dealInfo.isEmpty()) return false;
    const dbf::Table::Bookmark shown = dealInfo.bookmark();
    // Going forward from the last record can reach the end rather than another deal, so the end
    // flag is tested as well as the count moved, and the bookmark brings the shown deal back.
    if (dealInfo.moveBy(step > 0 ? 1 : -1) == 0 || dealInfo.eof()) {
        dealInfo.gotoBookmark(shown);
        return false;
    }
    return true;
}

// Every request moves the table, and both position and answer come from the last one, even if an
// earlier request found its deal and the last did not.
std::optional<DealFound> serveDrillDowns(dbf::Table& dealInfo, const std::vector<session::DealDrillDown>& pending) {
    std::optional<DealFound> shown;
    for (const session::DealDrillDown& request : pending) {
        const SerialSearch search = readSerialSearch(request.serial);
        if (request.from == session::DealList::SchedB2 && search.kind != SerialSearchKind::Blank) {
            useSerialOrder(dealInfo);
            bool exact = false;
            // The loop steps on only after a mismatch, so a match leaves the table standing on
            // that deal. It ends at the first different serial, since deals with equal serials lie
            // together.
            for (dealInfo.findNearest(search.key);
                 !exact && !dealInfo.eof() && DEALINFO::SERIAL_NUM.get(dealInfo) == search.key;)
                if (!(exact = DEALINFO::MANF_FORM.get(dealInfo) == request.form)) dealInfo.next();
            if (exact) {
                shown = DealFound::Found;
                continue;
            }
        }
        // Reached by requests from the other lists, and by Schedule B2 when no deal has both
        // serial and game; the search then starts again from the first deal of the serial.
        shown = findDeal(dealInfo, search);
    }
    return shown;
}

std::string moveRecordInvoiceKey(const std::string& typed) {
    const std::string text = core::trimmed(typed);
    return text.empty() ? text : rightJustified(text, 9);
}

// "NEW SITE" fills all eight characters of a serial, so it is searched without padding. Every move
// record shares it, and the deal is told apart by INVOICE: one holding "    12345" matches the
// serial "   12345", as both trim to "12345".
MoveRecordFound findMoveRecord(dbf::Table& dealInfo, const std::string& serial) {
    useSerialOrder(dealInfo);
    const std::string wanted = core::trimmed(serial);
    // At its end the table still stands on its last record (the one shown), which is put back too.
    const dbf::Table::Bookmark was = dealInfo.bookmark();  // 0: no record (an empty table)
    dealInfo.findNearest(kMoveRecordSerial);
    // Tells a table without move records from one where none belongs to this deal.
    bool any = false;
    for (; !dealInfo.eof() && DEALINFO::SERIAL_NUM.get(dealInfo) == kMoveRecordSerial; dealInfo.next()) {
        any = true;
        // A blank serial never matches, otherwise it would find a move record whose INVOICE is
        // blank.
        if (core::trimmed(DEALINFO::INVOICE.get(dealInfo)) == wanted && !wanted.empty())
            return MoveRecordFound::Found;
    }
    if (was > 0) dealInfo.gotoBookmark(was);
    return any ? MoveRecordFound::NoneForSerial : MoveRecordFound::NoMoveRecords;
}

DealShown currentDeal(dbf::Table& dealInfo) {
    DealShown d;
    // The record the table stands on; the end flag does not matter: after last() the table stands on
    // its last record with the end flagged, and the viewers show that record.
    if (dealInfo.active() && dealInfo.recNo() > 0) d.record = data::DealInfoRecord::read(dealInfo);
    d.received = d.record.DATE_SITE.toString();
    d.opened = d.record.DATE_OPEN.toString();
    d.closed = d.record.DATE_CLOSE.toString();
    return d;
}

// The order of the tests decides the answer. The deal's own serial comes first, so retyping "NEW
// SITE" on a move record is Unchanged, not a refusal. Blank, keywords and length follow, then the
// move record, and only a serial that passes all of these is looked up on file. Nothing is written
// here.
SerialRenameCheck checkSerialRename(dbf::Table& dealInfo, const data::DealInfoRecord& shown,
                                    const std::string& typed) {
    SerialRenameCheck r;
    r.key = data::serialKey(core::upperCase(typed));
    if (r.key == shown.SERIAL_NUM) return r;
    if (r.key.empty()) {
        r.result = SerialRename::Blank;
        r.message = "CANNOT RECORD A BLANK SERIAL #.\n\rPLEASE CORRECT OR CANCEL.\n\r\rCLICK 'OK' TO CONTINUE.";
        return r;
    }
    if (readSerialSearch(typed).kind != SerialSearchKind::Serial || r.key == kMoveRecordSerial ||
        r.key.size() > data::kSerialWidth) {
        r.result = SerialRename::NotASerial;
        r.message = "'" + core::trimmed(r.key) + "' CANNOT BE A SERIAL #: AT MOST 8 CHARACTERS, AND NOT 'TOP', "
                    "'BOTTOM', 'MOVED' OR 'NEW SITE'.\n\r\rCLICK 'OK' TO CONTINUE.";
        return r;
    }
    // Either sign is enough: the reserved serial or a game type that decodes to a move.
    if (shown.SERIAL_NUM == kMoveRecordSerial || isMoveRecord(shown.GAME_TYPE)) {
        r.result = SerialRename::MoveRecord;
        r.message = "A MOVE RECORD KEEPS 'NEW SITE' AS ITS SERIAL #.\n\r\rCLICK 'OK' TO CONTINUE.";
        return r;
    }
    const std::string change = "CHANGE THE SERIAL # OF THIS DEAL FROM '" + core::trimmed(shown.SERIAL_NUM) +
                               "' TO '" + core::trimmed(r.key) + "'?";
    // The same serial may belong to deals of different games, so only a match within the same game
    // refuses the rename; the other two results carry a question for the user to confirm.
    switch (serialOnFile(dealInfo, r.key, shown.MANF_FORM)) {
    case SerialMatch::SameGame:
        r.result = SerialRename::SameGame;
        r.message = "SERIAL # '" + core::trimmed(r.key) + "' OF THIS GAME IS ALREADY ON FILE.\n\rTHE SERIAL # IS " +
                    "NOT CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.";
        break;
    case SerialMatch::OtherGame:
        r.result = SerialRename::OtherGames;
        r.message = "SERIAL # '" + core::trimmed(r.key) + "' IS ALSO ON FILE FOR ANOTHER GAME.\n\r" + change;
        break;
    case SerialMatch::New:
        r.result = SerialRename::Free;
        r.message = change;
        break;
    }
    return r;
}

// Writes to whatever record is current and checks nothing, so the table must stand on the deal
// that checkSerialRename approved.
void renameDeal(dbf::Table& dealInfo, const std::string& key) {
    data::RecordEdit edit(dealInfo, data::RecordEdit::Edit);
    DEALINFO::SERIAL_NUM.set(dealInfo, key);
    edit.post();
}

LongShort dealLongShort(const std::optional<data::GameInfoRecord>& game, std::int64_t unsold, core::Amount prizes,
                        core::Amount deposit) {
    LongShort r;
    if (!game) {
        r.why = kNoLongShortWithoutGame;
        return r;
    }
    r.shown = true;
    // With 1000 plays at 0.50, 100 unsold, 380.00 prizes and 65.00 deposited, this is 450.00 -
    // 380.00 - 65.00 = 5.00, "Short by" 5.00. A deposit of 75.00 gives -5.00, shown as "Long by"
    // 5.00, because the sign is carried by the note.
    r.figure = game->PRICE_PLAY * (game->PLAYS_DEAL - unsold) - prizes - deposit;
    r.note = r.figure.isZero() ? "Right On" : r.figure.isNegative() ? "Long by" : "Short by";
    r.value = core::formatFixed(r.figure.isNegative() ? core::Amount() - r.figure : r.figure, 2);
    return r;
}

std::optional<data::GameInfoRecord> dealGame(dbf::Table& gameInfo, const std::string& manfForm) {
    const std::string key = core::upperCase(manfForm);
    if (core::trimmed(key).empty()) return std::nullopt;
    // Taken before the filter, index and position change, so that every return below puts GAMEINFO
    // back.
    data::KeepTable keep(gameInfo);
    gameInfo.setFiltered(false);
    gameInfo.setIndexName("MANF_FORM");
    if (!gameInfo.active()) gameInfo.open();
    gameInfo.findNearest(key);
    // findNearest can stop on the next game in order, so the key is compared again before the
    // record is accepted.
    if (gameInfo.eof() || GAMEINFO::MANF_FORM.get(gameInfo) != key) return std::nullopt;
    return data::GameInfoRecord::read(gameInfo);
}

namespace {

// The check of checkDealSave; with `asShown`, an unsold count the person left as shown is the deal's
// own, not checked (a deal may hold a negative count from elsewhere; one typed is refused).
DealSaveCheck checkTexts(const data::DealInfoRecord& shown, const DealEntryTexts& texts,
                         const DealEntryTexts* asShown) {
    // Starts from the shown record, so fields without a text keep their values. The first bad
    // field ends the check, and the record may then be only partly filled; it is usable only when
    // problem is empty.
    DealSaveCheck c;
    c.record = shown;
    data::DealInfoRecord& d = c.record;
    const auto refuse = [&c](DealField focus, const std::string& label, const std::string& text,
                             const std::string& what) {
        c.problem = "'" + label + "' READS '" + core::trimmed(text) + "': " + what +
                    ".\n\rNOTHING IS SAVED. PLEASE CORRECT OR CANCEL.\n\r\rCLICK 'OK' TO CONTINUE.";
        c.focus = focus;
        return c;
    };

    // Unsold plays: a whole count, up to the field's five digits.
    const std::string unsold = core::trimmed(texts.unsold);
    // Compares the texts exactly as held, before trimming.
    const bool unsoldAsShown = asShown && texts.unsold == asShown->unsold;
    // Digits only and at most five of them: "-3" and "100000" are both refused. This also
    // guarantees that std::stoll below gets a number it can convert.
    if (!unsoldAsShown && (unsold.size() > 5 || unsold.find_first_not_of("0123456789") != std::string::npos))
        return refuse(DealField::Unsold, "Unsold Plays (count)", texts.unsold, "NOT A WHOLE NUMBER OF PLAYS");

    // The amounts; an empty one is 0.00. Each is stored to four decimals, as typed: more are refused,
    // never rounded.
    struct AmountField {
        const std::string& text;
        DealField field;
        const char* label;
        core::Amount* into;
    };
    const AmountField amounts[] = {
        {texts.prizes, DealField::Prizes, "Prizes Paid Out", &d.TAX_PRIZES},
        {texts.deposit, DealField::Deposit, "Deposit Amount", &d.AMOUNT_DEP},
        {texts.lastSale, DealField::LastSale, "Last Sale Prize", &d.ADD_PRIZES},
        {texts.gameCost, DealField::GameCost, "Game Cost", &d.GAME_COST},
    };
    for (const AmountField& a : amounts) {
        const std::optional<core::Amount> value = core::typedAmount(a.text, kDealAmountDecimals);
        // Tells too many decimals from text that is no amount, so "1.23456" gets its own message.
        if (!value && core::typedDecimals(a.text) > kDealAmountDecimals)
            return refuse(a.field, a.label, a.text, "MORE THAN FOUR DECIMALS, AND NOTHING IS ROUNDED");
        if (!value) return refuse(a.field, a.label, a.text, "NOT AN AMOUNT");
        *a.into = *value;
    }

    // The dates, each a real day no later than the pickers' last one.
    const core::Date latest = core::Date::fromYmd(2100, 1, 1);
    struct DateField {
        const std::string& text;
        DealField field;
        const char* label;
        core::Date* into;
    };
    const DateField dates[] = {
        {texts.dateRecd, DealField::DateRecd, "Received/To Site", &d.DATE_SITE},
        {texts.dateOpen, DealField::DateOpen, "Date Opened", &d.DATE_OPEN},
        {texts.dateClosed, DealField::DateClosed, "Date Closed", &d.DATE_CLOSE},
        {texts.dateDepos, DealField::DateDepos, "Deposit Date", &d.DATE_DEPOS},
    };
    for (const DateField& f : dates) {
        const std::optional<core::Date> date = core::Date::parse(core::trimmed(f.text));
        // The limit itself is accepted: 01/01/2100 passes and 01/02/2100 is refused.
        if (!date || *date > latest) return refuse(f.field, f.label, f.text, "NOT A DATE UP TO 01/01/2100");
        *f.into = *date;
    }

    // When left as shown, UNSOLD_TIC keeps the value copied from the shown record.
    if (!unsoldAsShown) d.UNSOLD_TIC = unsold.empty() ? 0 : std::stoll(unsold);
    const std::string site = masterdata::padSiteNumber(texts.site);
    d.SITE = site.empty() ? "000" : site;
    d.INITIAL = core::trimmed(texts.initials);
    d.BOX = texts.box;
    d.GAME_TYPE = texts.gameType;
    const std::string invoice = core::trimmed(texts.invoice);
    // The game type chosen in the texts, not the one stored, decides how these two fields are
    // read. For a move, destination "12" becomes " 012" and a serial is justified to nine
    // characters; otherwise they are a padded licence and the trimmed invoice number.
    if (isMoveRecord(texts.gameType)) {
        const std::string to = core::trimmed(texts.distLic);
        d.DIST_LIC = " " + (to.empty() ? std::string("00?") : masterdata::padSiteNumber(to));
        d.INVOICE = rightJustified(invoice.empty() ? "0" : invoice, 9);
    } else {
        const std::string licence = masterdata::padLicence(texts.distLic);
        d.DIST_LIC = licence.empty() ? "0001" : licence;
        d.INVOICE = invoice;
    }

    // Texts wider than their fields would be cut when stored.
    struct TextField {
        const std::string& stored;
        std::size_t width;
        DealField field;
        const char* label;
        const std::string& typed;
    };
    const TextField widths[] = {
        {d.SITE, 3, DealField::Site, "Site", texts.site},
        {d.DIST_LIC, 4, DealField::DistLic, "Dist.Lic", texts.distLic},
        {d.INVOICE, 9, DealField::Invoice, "Invoice #", texts.invoice},
        {d.INITIAL, 5, DealField::ID, "Initials", texts.initials},
        {d.BOX, 5, DealField::Box, "Storage Box", texts.box},
    };
    // Runs after all assignments because it measures the stored form, padding included. A
    // four-character destination site becomes five with its leading blank and is refused as too
    // wide for DIST_LIC.
    for (const TextField& f : widths) {
        if (f.stored.size() > f.width)
            return refuse(f.field, f.label, f.typed, "MORE THAN " + std::to_string(f.width) + " CHARACTERS");
    }
    return c;
}

}  // namespace

DealSaveCheck checkDealSave(const data::DealInfoRecord& shown, const DealEntryTexts& texts) {
    return checkTexts(shown, texts, nullptr);
}

DealSaveCheck checkDealSave(const data::DealInfoRecord& shown, const DealEntryTexts& asShown,
                            const DealEntryTexts& texts) {
    DealSaveCheck c = checkTexts(shown, texts, &asShown);
    // The shown texts go through the same conversion, so a field the user left alone comes out
    // equal on both sides and takes its original value back. A cost stored as 10.1234 and shown as
    // 10.12 converts to 10.12 both times and is saved as 10.1234. The problem reported is that of
    // the edited texts alone.
    c.record = data::keepUnedited(shown, checkTexts(shown, asShown, &asShown).record, c.record);
    return c;
}

}  // namespace inventory
