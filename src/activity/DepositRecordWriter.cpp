/*
 * Turns saved deals and partial results into checking records, and keeps a running daily total in
 * step with the table. In the closing window, dealSaved either returns a record for the one deal
 * or adds the deal to running sums, which dailyRecord turns into a record when the deposit date
 * changes or the window closes. The sums, the serial list and the pending date describe one day
 * and are reset together by startDay. Call pendingDay only after dealSaved has taken in the deal,
 * since it reports the sums as they stand. The partial kinds keep no state and build each record
 * from their arguments alone.
 */
#include "activity/DepositRecordWriter.h"

#include "core/Text.h"
#include "data/DealGameType.h"
#include "data/RecordEdit.h"

namespace activity {

namespace {

constexpr std::size_t kTextWidth = 30;  // PAY_TO and COMMENT

// familyOf passes in one of the five family codes, so only pull-tabs (1) reach the default. The
// caller puts the site's name after the trailing "@ ".
const char* perDealLabel(int family) {
    switch (family) {
        case 2: return "TIPs @ ";
        case 3: return "WHEEL @ ";
        case 40: return "SPORTS @ ";
        case 50: return "RAFFLE @ ";
        default: return "P-PTabs @ ";
    }
}

const char* dailyLabel(ClosingFamily family, bool atClosing) {
    switch (family) {
        case ClosingFamily::Pulltabs: return "PULLTABs ";
        case ClosingFamily::TipBoards: return "TIPBOARDs ";
        case ClosingFamily::PaddleTickets: return "WHEEL ";
        case ClosingFamily::SportsBoards: return "SPORTS BOARDs ";
        case ClosingFamily::RaffleBoards: return atClosing ? "RAFFLE BOARDs " : "RAFFLEBOARDs ";
    }
    return "";
}

// dealFamily returns a code of no family unchanged, so the result is checked against the five
// families and the window's family stands in otherwise. Without the check such a code would fall
// to the pull-tab label whatever the window's family is.
int familyOf(int gameType, ClosingFamily window) {
    const int f = DealResultCalc::dealFamily(gameType);
    return (f == 1 || f == 2 || f == 3 || f == 40 || f == 50) ? f : DealResultCalc::familyCode(window);
}

std::string partialPayTo(int family, bool triWheel) {
    switch (family) {
        case 1: return "Pulltab Deposit (via Partial)";
        case 2: return "Tipboard Deposit (via Partial)";
        case 3: return triWheel ? "Tri-Wheel Deposit (via Partial)" : "Wheel Deposit (via Partial)";
        case 40: return "e-Pulltab (via Partial)";
        default: return "";  // a raffle board's partial records carry no payee
    }
}

// A partial-results record of a deal's family, with the fields both partial kinds share.
data::CheckInfoRecord partialRecord(const std::string& orgLic, bool outstanding, core::Date date, int gameType,
                                    bool triWheel, DepositVariant variant, const std::string& site) {
    data::CheckInfoRecord r;
    r.CHAR_LIC = orgLic;
    r.CHK_NUM = 0;
    r.CHK_SUB = outstanding ? "*" : "";
    r.CHK_DATE = date;
    r.ACCT_NUM = depositUseLine(variant, gameType, triWheel);
    r.SITE = site;
    // The payee is looked up by the same partialDepositFamily that depositUseLine uses for the
    // partial kinds, so payee and Use/Line code speak of the same family.
    r.PAY_TO = partialPayTo(partialDepositFamily(gameType), triWheel);
    r.CLR_BY = core::Date::nullDate();
    return r;
}

}  // namespace

// rfind with position 0 can match only at the start, which makes this a prefix test; upper-casing
// first makes it ignore case.
bool isTriWheel(const std::string& manfForm) { return core::upperCase(manfForm).rfind("GT-1TW1", 0) == 0; }

// A code found in the game-type table is first reduced to its family's base code, and only then
// numbered by dealFamily. This is what lets codes that dealFamily alone would not place still
// reach a family.
int partialDepositFamily(int gameType) {
    const std::optional<data::GameFamily> family = data::familyOfDealCode(gameType);
    return family ? DealResultCalc::dealFamily(data::dealBaseCode(*family)) : gameType;
}

std::string depositUseLine(DepositVariant variant, int gameType, bool triWheel) {
    const bool partial = variant == DepositVariant::PartialEntry || variant == DepositVariant::PartialTotal;
    // Only the partial kinds go through the wider table lookup. At closing a code of no family has
    // to come out as "", because dealSaved tests for that to fall back on the window's family.
    switch (partial ? partialDepositFamily(gameType) : DealResultCalc::dealFamily(gameType)) {
        case 1: return "00";
        case 2: return "7A";
        case 3: return partial && triWheel ? "00" : "3A";
        case 40: return "00";
        case 50: return "00";
        default: return "";
    }
}

DepositRecordWriter::DepositRecordWriter(ClosingChoices choices) : choices_(std::move(choices)) {}

// Fills what both closing kinds share; payee, comment and amount are left to the caller.
data::CheckInfoRecord DepositRecordWriter::base(core::Date date, const std::string& useLine) const {
    data::CheckInfoRecord r;
    r.CHAR_LIC = choices_.orgLic;
    r.CHK_NUM = 0;
    r.CHK_SUB = choices_.outstanding ? "*" : "";
    r.CHK_DATE = date;
    r.ACCT_NUM = useLine;
    r.SITE = choices_.site;
    r.CLR_BY = core::Date::nullDate();
    return r;
}

bool DepositRecordWriter::recordsDeal(const SavedDeal& deal) const {
    switch (choices_.mode) {
        case DepositMode::SiteOnly: return false;
        case DepositMode::Individually: return !deal.deposit.isNegative();
        // With merchandise on, a loss deal kept out of the deposits still adds its prizes to the
        // day, so it counts as recorded and needs a deposit date too.
        case DepositMode::DailyTotal: return counted(deal) || choices_.merchandise;
    }
    return false;
}

std::vector<data::CheckInfoRecord> DepositRecordWriter::dealSaved(const SavedDeal& deal) {
    std::vector<data::CheckInfoRecord> out;
    const std::string serial = core::trimmed(deal.serial);
    switch (choices_.mode) {
        case DepositMode::SiteOnly: return out;
        case DepositMode::Individually: {
            if (!recordsDeal(deal)) return out;
            data::CheckInfoRecord r =
                base(deal.depositDate, depositUseLine(DepositVariant::ClosingPerDeal, deal.gameType));
            // familyCode yields one of the five base codes, each of which has a Use/Line code, so
            // this second lookup cannot come back empty.
            if (r.ACCT_NUM.empty()) r.ACCT_NUM = depositUseLine(DepositVariant::ClosingPerDeal,
                                                                DealResultCalc::familyCode(choices_.family));
            r.PAY_TO = "For #" + serial + (choices_.merchandise ? " w/Prize Part" : "");
            r.COMMENT = perDealLabel(familyOf(deal.gameType, choices_.family)) + choices_.siteName;
            // With merchandise the gross goes in: a deposit of 300 with prizes of 500 is recorded
            // as 800, without merchandise as 300.
            r.CHK_AMT = deal.deposit + (choices_.merchandise ? deal.prizes : core::Amount());
            out.push_back(r);
            return out;
        }
        case DepositMode::DailyTotal: break;
    }
    // The old day must be turned into a record before its sums are cleared and this deal is added.
    // A null pending date means no day has begun, so the first deal ends nothing. Only
    // neighbouring deals are compared: deposit dates A, B, A make three separate runs, not two.
    if (pendingDate_ > core::Date::nullDate() && pendingDate_ != deal.depositDate) {
        if (std::optional<data::CheckInfoRecord> r = dailyRecord(false)) out.push_back(*r);
        startDay(deal.depositDate);
    }
    pendingDate_ = deal.depositDate;
    if (counted(deal)) {
        // A loss is listed in brackets and lowers the sum: serial 111 with 100 and then serial 222
        // with -40 give "For #111,(222)" and running deposits of 60.
        const std::string entry = deal.deposit.isNegative() ? "(" + serial + ")" : serial;
        // Every deal summed is listed, a first deal of 0 as much as the others.
        serials_ += serials_.empty() ? "For #" + entry : "," + entry;
        deposits_ += deal.deposit;
        summed_ = true;
    }
    if (choices_.merchandise) {
        prizes_ += deal.prizes;
        summed_ = true;
    }
    return out;
}

std::optional<data::CheckInfoRecord> DepositRecordWriter::closing() {
    if (choices_.mode != DepositMode::DailyTotal) return std::nullopt;
    // The record is built before startDay wipes the sums it is made from. The null date set
    // afterwards keeps a later dealSaved from ending a day that is already written.
    std::optional<data::CheckInfoRecord> r = dailyRecord(true);
    startDay(core::Date::nullDate());
    return r;
}

std::optional<data::CheckInfoRecord> DepositRecordWriter::pendingDay() const {
    if (choices_.mode != DepositMode::DailyTotal) return std::nullopt;
    return dailyRecord(true);
}

void DepositRecordWriter::startDay(core::Date date) {
    pendingDate_ = date;
    deposits_ = core::Amount();
    prizes_ = core::Amount();
    serials_.clear();
    summed_ = false;
}

// The zero test is on the sum of both totals: deposits of -70 with prizes of 70 write nothing.
// Deposits of -120 with prizes of 70 make -50, which becomes "LC" with 50 at closing but stays -50
// under the family's code when a new date ended the day.
std::optional<data::CheckInfoRecord> DepositRecordWriter::dailyRecord(bool atClosing) const {
    core::Amount amount = deposits_ + prizes_;
    if (!summed_ || amount.isZero()) return std::nullopt;
    data::CheckInfoRecord r = base(pendingDate_, depositUseLine(DepositVariant::ClosingDailyTotal,
                                                                DealResultCalc::familyCode(choices_.family)));
    if (atClosing && amount.isNegative()) {
        r.ACCT_NUM = "LC";
        amount = amount.abs();
    }
    r.CHK_AMT = amount;
    std::tie(r.PAY_TO, r.COMMENT) =
        packSerialList(serials_, dailyLabel(choices_.family, atClosing) + choices_.siteName);
    return r;
}

// For example, "For #12345678,23456789,34567890" has 31 characters, one too many for PAY_TO alone.
// The first two entries with their commas take 14 + 9 = 23 characters and go into PAY_TO, and
// "34567890" becomes the COMMENT. The label is used only when the whole list fits.
std::pair<std::string, std::string> DepositRecordWriter::packSerialList(std::string list, const std::string& label) {
    if (list.size() <= kTextWidth) return {list, label};
    std::string payTo;
    for (;;) {
        const std::size_t comma = list.find(',');
        if (comma == std::string::npos || payTo.size() + comma + 1 > kTextWidth) break;
        payTo += list.substr(0, comma + 1);
        list = list.substr(comma + 1, kTextWidth);
    }
    return {payTo, list.substr(0, kTextWidth)};
}

data::CheckInfoRecord partialEntryRecord(const PartialEntry& e, const std::string& orgLic) {
    data::CheckInfoRecord r = partialRecord(orgLic, e.outstanding, e.entryDate, e.gameType, isTriWheel(e.manfForm),
                                            DepositVariant::PartialEntry, e.site);
    r.COMMENT = "#" + core::trimmed(e.serial) + (e.merchandise ? " w/Merch. Prizes" : "");
    // Signed: a negative deposit (money taken out of the deal) lowers checking as it lowers the deal.
    r.CHK_AMT = e.merchandise ? e.deposit + e.prizes : e.deposit;
    return r;
}

data::CheckInfoRecord partialTotalRecord(const PartialTotal& t, const std::string& orgLic) {
    data::CheckInfoRecord r = partialRecord(orgLic, t.outstanding, t.summaryDate, t.gameType, isTriWheel(t.manfForm),
                                            DepositVariant::PartialTotal, t.site);
    // With merchandise the fixed text takes the place of the serials; otherwise the serials are
    // cut to the field's 30 characters.
    r.COMMENT = t.merchandise ? "Total w/Merch.prize part" : t.serials.substr(0, kTextWidth);
    r.CHK_AMT = t.deposits + (t.merchandise ? t.prizes : core::Amount());
    return r;
}

void appendDepositRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records) {
    for (const data::CheckInfoRecord& r : records) data::appendRecord(checkInf, r);
}

// The bookmark decides between rewriting and appending, so a day has at most one record however
// often it is saved. A total that returns to 0 deletes the record and drops the bookmark, and a
// later nonzero total appends afresh.
void DailyTotalInChecking::put(dbf::Table& checkInf, const std::optional<data::CheckInfoRecord>& r) {
    checkInf.setFiltered(false);
    if (written_) {
        checkInf.gotoBookmark(*written_);
        if (r) {
            data::postRecord(checkInf, *r);
            return;
        }
        checkInf.deleteRecord();
        written_.reset();
        return;
    }
    if (!r) return;
    data::appendRecord(checkInf, *r);
    // Taken straight after the append, this relies on the table still standing on the new record.
    written_ = checkInf.bookmark();
}

void DailyTotalInChecking::dealSaved(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& ended,
                                     const std::optional<data::CheckInfoRecord>& pending) {
    // The ended day's record goes first, while the bookmark still points at that day; a pending
    // "LC" of 50 is thereby overwritten with the final -50. When a day ends with a total of 0,
    // `ended` is empty, but the last put has already deleted its record and cleared the bookmark,
    // so the new day cannot overwrite it.
    for (const data::CheckInfoRecord& r : ended) {
        put(checkInf, r);
        written_.reset();  // that day is done; the next record is the new day's
    }
    put(checkInf, pending);
}

// Forgetting the bookmark leaves the last day's record standing, so that a later put appends
// instead of changing it.
void DailyTotalInChecking::closing(dbf::Table& checkInf, const std::optional<data::CheckInfoRecord>& last) {
    put(checkInf, last);
    written_.reset();
}

}  // namespace activity
