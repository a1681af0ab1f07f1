/*
 * Rebuilds a month's bingo occasions from a flat, ordered list of financial records and adds up
 * their totals. walk() gathers records into one occasion until the next gross record, works out
 * its figures and goes on from there. due() is a separate pass over the following month's records
 * for the prize payout. Both depend on the order of the list: walk() to tell which occasion a
 * record belongs to, due() to know when to stop.
 */
#include "activity/BingoOccasionWalker.h"

#include "activity/DealResultCalc.h"
#include "core/Text.h"

namespace activity {

namespace {

const core::Amount kFeeRate = core::Amount::fromRaw(1500);  // 0.15

std::string merchandiseProblem(const data::CheckInfoRecord& r, const std::string& text) {
    return "THE BINGO GROSS RECORD OF " + r.CHK_DATE.toString() + " AT SITE " + core::trimmed(r.SITE) +
           " HOLDS A MERCHANDISE AMOUNT THAT IS NOT A NUMBER ( " + text +
           " ).\n\rCORRECT ITS COMMENT IN THE FINANCIAL RECORDS; THE SUMMARY STOPS HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace

std::string BingoOccasionWalker::shortWeekday(core::Date d) { return "(" + d.weekdayName().substr(0, 3) + ")"; }

// Keeps the COMMENT up to its first ")" after a "(", so " 7:00PM (85) $12.50" gives " 7:00PM
// (85)". Without a "(" the first seven characters stand for the time; without a ")" the text after
// the "(" is dropped and an empty closing is put in its place.
std::string BingoOccasionWalker::timeText(const std::string& comment, bool allSitesDisplay) {
    const auto open = comment.find('(');
    if (open == std::string::npos) return core::leadingChars(comment, 7) + (allSitesDisplay ? "( " : " (");
    const auto close = comment.find(')', open);
    if (close == std::string::npos) return comment.substr(0, open) + (allSitesDisplay ? " )" : "   )");
    return comment.substr(0, close + 1);
}

BingoMonth BingoOccasionWalker::walk(const std::vector<data::CheckInfoRecord>& records, const BingoWalkInput& in) {
    const std::string grossCode = in.eBingo ? "6A" : "1A";
    const std::string prizesCode = in.eBingo ? "6B" : "1B";
    const std::string netCode = in.eBingo ? "6C" : "1C";
    BingoMonth month;
    std::size_t i = 0;
    // Each pass builds one occasion; the index is shared with the inner loop, so no record is read
    // into two occasions.
    while (i < records.size()) {
        BingoOccasion o;
        if (!in.allSites) o.site = in.site;
        bool begun = false, prizesRead = false, netRead = false;
        core::Amount netRecords;
        for (; i < records.size(); ++i) {
            const data::CheckInfoRecord& r = records[i];
            const std::string site = core::trimmed(r.SITE);
            if (!in.allSites && site != in.site) continue;
            const std::string& code = r.ACCT_NUM;
            if (code == grossCode) {
                // Leaves the index on this gross record, so the next pass opens with it. Advancing
                // here would lose the occasion.
                if (begun) break;  // the next occasion's
                begun = true;
                o.date = r.CHK_DATE;
                o.gross = r.CHK_AMT;
                if (in.allSites) o.site = site;
                o.timeText = timeText(r.COMMENT, in.allSitesDisplay);
                if (const auto dollar = r.COMMENT.find('$'); dollar != std::string::npos) {
                    // At most 32 characters after the "$" are read as the amount.
                    const std::string text = core::trimmed(r.COMMENT.substr(dollar + 1, 32));
                    const auto merch = DealResultCalc::readMoney(text);
                    if (!merch) {
                        // The occasion in hand is dropped, while those already finished stay in
                        // the result with their totals. The caller must look at problem before
                        // using them.
                        month.problem = merchandiseProblem(r, text);
                        return month;
                    }
                    o.merchandise = *merch;
                }
            } else if (code == prizesCode) {
                prizesRead = true;
                o.prizes += r.CHK_AMT;
            } else if (code == netCode) {
                netRead = true;
                // Summed apart from o.net, which is computed from gross and prizes; the two are
                // compared below.
                netRecords += r.CHK_AMT;
                if (core::upperCase(core::leadingChars(r.PAY_TO, 3)) == "BAR") o.bar = true;
            } else if (code == "1P" && !in.eBingo) {
                o.checks += r.CHK_AMT;
                o.checksCounted = true;
            } else if ((code == "1L" && begun) || code == "1M") {
                // Linked-pool amounts count as checks too, so the +/- allows for them, and are
                // also kept apart for their own total.
                o.checks += r.CHK_AMT;
                o.linked += r.CHK_AMT;
                o.checksCounted = true;
            }
        }
        // Without a gross record the inner loop runs to the end of the list, so this skips
        // leftovers that make no occasion and the walk ends.
        if (!begun && !prizesRead && !netRead) continue;
        // Gross 1000 and prizes 700 give a net of 300 and a fee of 45. With net records of 350,
        // checks of 50 and merchandise of 20, the +/- is 350 - 50 - 300 = 0 and the deposit is
        // 370.
        o.net = o.gross - o.prizes;
        o.fee = o.net.timesRate(kFeeRate);
        o.longShort = netRecords - o.checks - o.net;
        o.deposit = netRecords + o.merchandise;
        BingoMonthTotals& t = month.totals;
        t.gross += o.gross;
        t.prizes += o.prizes;
        t.net += o.net;
        t.deposit += o.deposit;
        t.longShort += o.longShort;
        t.fee += o.fee;
        t.linked += o.linked;
        month.occasions.push_back(std::move(o));
    }
    return month;
}

core::Amount BingoOccasionWalker::due(const std::vector<data::CheckInfoRecord>& records, core::Date nextMon1st,
                                      int days, const BingoWalkInput& in) {
    core::Amount due;
    // The end is exclusive: from December 1 with 10 days, records dated December 1 to 10 count.
    const core::Date end = nextMon1st.addDays(days);
    for (const data::CheckInfoRecord& r : records) {
        if (r.CHK_DATE < nextMon1st) continue;
        // Stopping here is right only because the list is in date order.
        if (!(r.CHK_DATE < end)) break;
        if (r.ACCT_NUM == " J") continue;
        const std::string head = core::upperCase(core::leadingChars(r.PAY_TO, 6));
        if (head != "TO EGS" && head != "FROM E" && head != "TO PIL" && head != "FROM P") continue;
        if (!in.allSites && core::trimmed(r.SITE) != in.site) continue;
        if (r.ACCT_NUM == "99") due += r.CHK_AMT;
        if (r.ACCT_NUM == "00") due -= r.CHK_AMT;
    }
    return due;
}

}  // namespace activity
