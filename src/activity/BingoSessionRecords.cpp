/*
 * Turns one entered bingo session into the group of financial records that stands for it, and
 * appends them to the table. Gross, prizes and net come first and in that order, because
 * BingoSessionReader looks for the prizes after the gross and for the net after the prizes; the
 * other records follow under their own conditions. Amounts are taken from the session's entries
 * and figures, and here get only their record, sign and text. The list is built in memory first,
 * so gross figures that do not fit stop the save before a record is appended.
 */
#include "activity/BingoSessionRecords.h"

#include <stdexcept>

#include "core/Text.h"
#include "data/RecordEdit.h"

namespace activity {

namespace {

constexpr std::size_t kTextWidth = 30;  // PAY_TO and COMMENT

std::string cut(const std::string& text) { return core::leadingChars(text, kTextWidth); }

bool fits(const std::string& text) { return core::leadingChars(text, kTextWidth) == text; }

// The first of the texts that the field holds whole; none: the save is refused, since a gross
// record cut short would read back other figures than were entered.
std::string firstThatFits(std::initializer_list<std::string> texts, const std::string& what) {
    // Order matters: callers list the fullest wording first and the shortest last, so the last
    // text is also the one the message quotes.
    for (const std::string& t : texts)
        if (fits(t)) return t;
    throw std::length_error("THE " + what + " DO NOT FIT WHOLE IN THE GROSS RECORD ('1A'), WHICH HOLDS " +
                            std::to_string(kTextWidth) + " CHARACTERS ( " + *std::rbegin(texts) + " ).");
}

std::string providerName(BingoType type) { return type == BingoType::Pilot ? "PILOT" : "EGS"; }

// "For 03/15/2025 at 7:00 PM": the session a deposit or a loss check belongs to.
std::string forSession(const BingoSession& s) {
    return "For " + s.sessionDate.toString() + " at " + core::trimmed(s.hour) + " " + s.amPm;
}

// The payee text tells the reader how to take the net amount: "(Loss)" anywhere, or "for G1/A" at
// the end, marks a session with a negative deposit. Both must survive the cut to 30 characters.
std::string netPayTo(const BingoSession& s) {
    const BingoType type = s.entries.type;
    if (isEBingo(type)) {
        const bool loss = s.figures.netProfit.isNegative();
        return std::string("e-") + (loss ? "BINGO (Loss)" : "BINGO net/report") + " " + providerName(type);
    }
    const std::string bar = type == BingoType::Bar ? "Bar " : "";
    if (!s.entries.deposit.isNegative()) return bar + "BINGO net/report";
    if (!s.figures.netProfit.isNegative()) return type == BingoType::Bar ? "Bar BINGO net/report" : "BINGO net/report for G1/A";
    if (s.lossCheck != 0) return bar + "BINGO (Loss) #" + std::to_string(s.lossCheck);
    return bar + "BINGO (Loss) Check Later";
}

// A deposit of 100 with merchandise of 30 is stored as 70, and the reader adds the 30 back. A
// deposit of 20 with the same merchandise is stored as -10, which is no loss, since adding 30
// brings it above 0. A negative deposit is stored as it is.
core::Amount netAmount(const BingoSession& s) {
    if (isEBingo(s.entries.type)) return s.figures.netProfit;
    const core::Amount deposit = s.entries.deposit;
    if (!deposit.isNegative() && s.entries.merchandise > core::Amount()) return deposit - s.entries.merchandise;
    return deposit;
}

}  // namespace

std::string BingoSessionRecords::monthName(core::Date d) {
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return kMonths[d.month() - 1];
}

std::string BingoSessionRecords::grossPayTo(core::Amount coupons, core::Amount floorSales) {
    // Without "C$" and "F$" in the text the reader leaves both amounts at 0, so nothing is lost by
    // this wording.
    if (coupons.isZero() && floorSales.isZero()) return "BINGO Gross Admissions";
    const std::string parts = "C$" + coupons.toString() + " F$" + floorSales.toString();
    // "BINGO Gross " takes 12 of the 30 characters and the marks "C$" and " F$" 5, which leaves 13
    // for the two figures; the shorter heads leave 19 and 25.
    return firstThatFits({"BINGO Gross " + parts, "BINGO " + parts, parts}, "COUPONS AND FLOOR SALES");
}

std::string BingoSessionRecords::grossComment(const std::string& hour, const std::string& amPm, long attendance,
                                              core::Amount merchandise) {
    // The hour must already be five characters (" 7:00"), or AM/PM would not stand in characters
    // 6-7, where the reader compares it.
    const std::string head = hour + amPm + " (" + std::to_string(attendance) + ")";
    if (merchandise.isZero()) return firstThatFits({head + " "}, "TIME AND ATTENDANCE");
    const std::string m = merchandise.toString();
    // " 7:00PM (120)" is 13 characters long, so " Merch.$" leaves 9 for the figure, " $" 15 and
    // "$" 16.
    return firstThatFits({head + " Merch.$" + m, head + " $" + m, head + "$" + m},
                         "TIME, ATTENDANCE AND MERCHANDISE");
}

std::vector<data::CheckInfoRecord> BingoSessionRecords::records(const BingoSession& s) {
    const BingoEntries& e = s.entries;
    const BingoFigures& f = s.figures;
    const bool eBingo = isEBingo(e.type);
    std::vector<data::CheckInfoRecord> out;
    // The returned reference points into `out` and may dangle after the next add, so each caller
    // finishes with its record before adding another. Texts are cut to the field silently here;
    // the gross texts have been checked to fit beforehand.
    const auto add = [&](const char* code, core::Date date, core::Amount amount, const std::string& payTo,
                         const std::string& comment) -> data::CheckInfoRecord& {
        data::CheckInfoRecord r;
        r.CHAR_LIC = s.orgLic;
        r.SITE = s.site;
        r.CHK_NUM = 0;
        r.CHK_SUB = "";
        r.ACCT_NUM = code;
        r.CHK_DATE = date;
        r.CHK_AMT = amount;
        r.PAY_TO = cut(payTo);
        r.COMMENT = cut(comment);
        r.CLR_BY = core::Date::nullDate();
        out.push_back(r);
        return out.back();
    };

    add(eBingo ? "6A" : "1A", s.sessionDate, f.netSales, grossPayTo(e.coupons, e.floorSales),
        grossComment(s.hour, s.amPm, s.attendance, e.merchandise));

    // Linked wording wins over merchandise: a session with both prize checks and merchandise is
    // reported as linked, and its COMMENT stays empty instead of holding the site name.
    const core::Amount linked = eBingo ? f.prizeBalance : e.linkPool;
    std::string prizesPayTo = "BINGO Cash Prizes report";
    if (!e.byCheck.isZero() || !linked.isZero())
        prizesPayTo = "BINGO Linked Prizes report";
    else if (!e.merchandise.isZero())
        prizesPayTo = "BINGO Prizes  (w/Merch.)";
    add(eBingo ? "6B" : "1B", s.sessionDate, f.totalPrizes, prizesPayTo,
        prizesPayTo == "BINGO Linked Prizes report" ? "" : s.siteName);

    add(eBingo ? "6C" : "1C", s.sessionDate, netAmount(s), netPayTo(s), s.siteName);

    // The loss check is a positive amount: a deposit of -50 gives a record of 50. While no check
    // number is known the record is left out.
    if (!eBingo && e.deposit.isNegative() && s.lossCheck != 0) {
        data::CheckInfoRecord& lc = add("LC", s.depositDate, e.deposit.abs(), "BINGO Start-Bank Loss", forSession(s));
        lc.CHK_NUM = s.lossCheck;
        lc.CHK_SUB = s.outstanding ? "*" : "";
    }
    // Net receipts of exactly 0 still get a fee record; only a negative result leaves it out.
    if (eBingo && !f.netProfit.isNegative()) {
        data::CheckInfoRecord& fee =
            add(" J", s.depositDate, f.fee, "To " + providerName(e.type) + " e-BINGO Fee & Tax", s.siteName);
        fee.CHK_SUB = "A";
    }
    // This record holds the whole deposit, while the net record holds it less the merchandise: 100
    // here against 70 there for merchandise of 30.
    if (!eBingo && e.deposit > core::Amount() && s.depositInChecking && s.site != "000") {
        data::CheckInfoRecord& dep =
            add("00", s.depositDate, e.deposit,
                e.merchandise > core::Amount() ? "BINGO Deposit (w/Merch.Part)" : "BINGO Deposit", forSession(s));
        dep.CHK_NUM = s.checkNumber;
        dep.CHK_SUB = s.outstanding ? "*" : "";
    }
    // The sign of the balance moves into the code and the payee, and the amount is stored without
    // it: 80 gives "99" with 80, -40 gives "00" with 40. A balance of 0 writes nothing.
    if (eBingo && !f.prizeBalance.isZero()) {
        const bool owe = !f.prizeBalance.isNegative();
        std::string payTo;
        if (e.type == BingoType::Egs)
            payTo = std::string(owe ? "To" : "From") + " EGS: Prize Reconciliation";
        else
            payTo = std::string(owe ? "To" : "From") + " PILOT: " + monthName(s.sessionDate) +
                    (owe ? " (F13, Owe)" : " (F13, Credit)");
        data::CheckInfoRecord& rec =
            add(owe ? "99" : "00", s.depositDate, f.prizeBalance.abs(), payTo, s.siteName + "/e-Bingo Prizes");
        rec.CHK_SUB = "B";
    }
    return out;
}

void appendSessionRecords(dbf::Table& checkInf, const std::vector<data::CheckInfoRecord>& records) {
    data::appendAllOrNone(checkInf, records, kBingoSessionSaveName);
}

}  // namespace activity
