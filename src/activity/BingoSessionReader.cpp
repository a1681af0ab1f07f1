#include "activity/BingoSessionReader.h"

#include <optional>

#include "activity/DealResultCalc.h"
#include "core/Text.h"
#include "data/KeepTable.h"

namespace activity {

namespace {

bool isGross(const std::string& code) { return code == "1A" || code == "6A"; }

std::string unreadable(const data::CheckInfoRecord& gross, const std::string& field, const std::string& text) {
    return "THE BINGO SESSION OF " + gross.CHK_DATE.toString() + " AT SITE " + core::trimmed(gross.SITE) +
           " CANNOT BE READ:\n\rITS GROSS RECORD ('1A') HOLDS " + field + " THAT IS NOT A NUMBER ( " + text +
           " ).\n\rCORRECT IT IN THE FINANCIAL RECORDS; NOTHING WAS FILLED IN.\n\r\rCLICK 'OK' TO CONTINUE.";
}

// The number part that stands after a mark ("F$", "$"): its characters up to the next blank, so a
// figure of any length reads whole and a note typed after it is not read.
std::string partAfter(const std::string& text, std::size_t from) {
    const auto begin = text.find_first_not_of(' ', from);
    if (begin == std::string::npos) return {};
    const auto end = text.find(' ', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The number parts of the gross record; false (with the problem set) when one does not read.
bool readGross(const data::CheckInfoRecord& gross, FoundSession& s) {
    const std::string& payTo = gross.PAY_TO;
    const std::string& comment = gross.COMMENT;
    auto money = [&](const std::string& field, const std::string& part, core::Amount& out) {
        const std::string text = core::trimmed(part);
        const auto a = DealResultCalc::readMoney(text);
        if (!a) {
            s.problem = unreadable(gross, field, text);
            return false;
        }
        out = *a;
        return true;
    };
    if (const auto c = payTo.find("C$"); c != std::string::npos) {
        const auto f = payTo.find("F$", c + 2);
        const std::string part = f != std::string::npos ? payTo.substr(c + 2, f - c - 2) : partAfter(payTo, c + 2);
        if (!money("A COUPON AMOUNT", part, s.entries.coupons)) return false;
    }
    if (const auto f = payTo.find("F$"); f != std::string::npos)
        if (!money("A FLOOR SALES AMOUNT", partAfter(payTo, f + 2), s.entries.floorSales)) return false;
    if (const auto open = comment.find('('); open != std::string::npos) {
        const auto close = comment.find(')', open);
        const std::string part = core::trimmed(close != std::string::npos ? comment.substr(open + 1, close - open - 1)
                                                                          : comment.substr(open + 1));
        const auto n = BingoSessionCalc::readCount(part, 65535);
        if (!n) {
            s.problem = unreadable(gross, "AN ATTENDANCE", part);
            return false;
        }
        s.attendance = *n;
        s.hasAttendance = true;
        s.hour = core::leadingChars(comment, 5);
        s.amPm = core::upperCase(comment.size() > 5 ? comment.substr(5, 2) : std::string());
    }
    if (const auto d = comment.find('$'); d != std::string::npos)
        if (!money("A MERCHANDISE AMOUNT", partAfter(comment, d + 1), s.entries.merchandise)) return false;
    return true;
}

BingoType typeOfNet(const std::string& payTo) {
    const std::string head = core::upperCase(core::leadingChars(payTo, 3));
    if (head == "BAR") return BingoType::Bar;
    if (head == "LIN") return BingoType::Egs;
    if (head == "ELE") return BingoType::Pilot;
    return BingoType::Standard;
}

// Whether the net record is of a session saved with a negative deposit (its payee's loss forms, or an
// amount that the merchandise does not bring back to 0 or more).
bool lossSession(const data::CheckInfoRecord& net, core::Amount merchandise) {
    if (net.PAY_TO.find("(Loss)") != std::string::npos || net.PAY_TO.ends_with("for G1/A")) return true;
    const core::Amount added = merchandise > core::Amount() ? merchandise : core::Amount();
    return (net.CHK_AMT + added).isNegative();
}

}  // namespace

bool BingoSessionReader::sameTime(const std::string& comment, const std::string& hour, const std::string& amPm) {
    return core::leadingChars(comment, 7) == core::leadingChars(hour + amPm, 7);
}

FoundSession BingoSessionReader::find(const std::vector<data::CheckInfoRecord>& all, core::Date sessionDate,
                                      const std::string& site, const std::string& hour, const std::string& amPm) {
    FoundSession s;
    std::vector<const data::CheckInfoRecord*> rs;
    for (const data::CheckInfoRecord& r : all)
        if (core::trimmed(r.SITE) == site && !(r.CHK_DATE < sessionDate)) rs.push_back(&r);

    std::optional<std::size_t> gross;
    for (std::size_t i = 0; i < rs.size() && rs[i]->CHK_DATE == sessionDate; ++i) {
        if (rs[i]->ACCT_NUM != "1A") continue;
        s.foundDate = true;
        if (sameTime(rs[i]->COMMENT, hour, amPm)) {
            gross = i;
            break;
        }
    }
    if (!gross) {
        s.outcome = s.foundDate ? FoundSession::Outcome::WrongTime : FoundSession::Outcome::NoSession;
        return s;
    }
    const data::CheckInfoRecord& g = *rs[*gross];
    if (!readGross(g, s)) {
        FoundSession bad;
        bad.outcome = FoundSession::Outcome::Unreadable;
        bad.foundDate = true;
        bad.problem = s.problem;
        return bad;
    }
    const core::Amount netSales = g.CHK_AMT;
    s.entries.admissions = netSales + s.entries.coupons - s.entries.floorSales;

    // The prizes: the first prizes record of the session's date.
    core::Amount totalPrizes;
    std::size_t after = *gross;
    for (std::size_t i = *gross + 1; i < rs.size() && rs[i]->CHK_DATE == sessionDate && !isGross(rs[i]->ACCT_NUM);
         ++i)
        if (rs[i]->ACCT_NUM == "1B" || rs[i]->ACCT_NUM == "6B") {
            totalPrizes = rs[i]->CHK_AMT;
            after = i;
            break;
        }

    // The net record: type, deposit and its date.
    s.noNetRecord = true;
    s.depositDate = sessionDate;
    for (std::size_t i = after + 1; i < rs.size() && !isGross(rs[i]->ACCT_NUM); ++i) {
        const data::CheckInfoRecord& r = *rs[i];
        if (r.ACCT_NUM != "1C" && r.ACCT_NUM != "6C") continue;
        s.noNetRecord = false;
        s.entries.type = typeOfNet(r.PAY_TO);
        s.entries.deposit = r.CHK_AMT;
        if (!lossSession(r, s.entries.merchandise) && s.entries.merchandise > core::Amount())
            s.entries.deposit += s.entries.merchandise;
        s.depositDate = r.CHK_DATE;
        s.checkNumber = r.CHK_NUM;
        break;
    }

    // The prize checks and the link pool, up to the site's next session; the deposit's or the loss
    // check's own date, when the session wrote one ("For <date> at <time> <AM/PM>"); the loss check
    // record holds the check's number (a saved net record's CHK_NUM is 0; one entered by hand may hold it).
    const std::string forSession = "For " + sessionDate.toString() + " at " + core::trimmed(s.hour) + " " + s.amPm;
    bool dated = false;
    for (std::size_t i = after + 1; i < rs.size() && !isGross(rs[i]->ACCT_NUM); ++i) {
        const std::string& code = rs[i]->ACCT_NUM;
        if (code == "1P") s.entries.byCheck += rs[i]->CHK_AMT;
        if (code == "1L" || code == "1M") s.entries.linkPool += rs[i]->CHK_AMT;
        if (!dated && !s.noNetRecord && (code == "00" || code == "LC") && s.hasAttendance &&
            rs[i]->COMMENT == forSession) {
            s.depositDate = rs[i]->CHK_DATE;
            if (code == "LC") s.checkNumber = rs[i]->CHK_NUM;
            dated = true;
        }
    }
    s.entries.cash = totalPrizes - s.entries.merchandise - s.entries.byCheck - s.entries.linkPool;
    s.outcome = FoundSession::Outcome::Found;
    return s;
}

FoundSession BingoSessionReader::find(dbf::Table& checkInf, core::Date sessionDate, const std::string& site,
                                      const std::string& hour, const std::string& amPm) {
    std::vector<data::CheckInfoRecord> records;
    {
        data::KeepTable keep(checkInf);
        checkInf.setFiltered(false);
        checkInf.open();
        checkInf.setIndexName(data::CHECKINF::CHK_DATE.name);
        for (checkInf.findNearest(sessionDate); !checkInf.eof(); checkInf.next())
            if (core::trimmed(data::CHECKINF::SITE.get(checkInf)) == site)
                records.push_back(data::CheckInfoRecord::read(checkInf));
    }
    return find(records, sessionDate, site, hour, amPm);
}

}  // namespace activity
