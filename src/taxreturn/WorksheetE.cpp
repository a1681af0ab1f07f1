/*
 * Totals the month's financial records and closed deals into the worksheet's lines, adds the year
 * to date found on the last day of the month before, and works out the tax still due. Computing
 * and saving are separate steps joined by the same WorksheetEInput: the save writes to the month's
 * last day, exactly where the next month's computation looks. The tables belong to the shared
 * TdmForm, so computing moves their cursors and changes their filters, the index and the deal test
 * fields.
 */
#include "taxreturn/WorksheetE.h"

#include <algorithm>
#include <initializer_list>

#include "data/Records.h"
#include "data/dmForm.h"
#include "taxreturn/FormG1Calculator.h"
#include "data/WholeSave.h"
#include "taxreturn/FormG1Save.h"
#include "taxreturn/SchedB2Deals.h"

namespace taxreturn {

namespace {

namespace CHECKINF = data::CHECKINF;
using core::Amount;
using core::Date;

bool oneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

Amount dollars(Amount a) { return a.roundedToDollars(); }

}  // namespace

// The month ends come from the first days, so month lengths and leap years need no cases: March
// 2024 gives 02/29/2024 as prevMonEnd, and December 2023 gives 01/01/2024 as nextMon1st.
WorksheetEInput worksheetEMonth(int month, int year) {
    WorksheetEInput in;
    in.thisMon1st = Date::fromYmd(year, month, 1);
    in.prevMonEnd = in.thisMon1st.addDays(-1);
    in.nextMon1st = in.thisMon1st.addMonths(1);
    in.thisMonEnd = in.nextMon1st.addDays(-1);
    return in;
}

Amount WorksheetEResult::line(int n) const {
    switch (n) {
        case 1: return m5C;
        case 2: return m6C;
        case 3: return m7C;
        case 4: return m8C;
        case 5: return mEPTC + m9C;
        case 6: return m4E;
        case 7: return m5E;
        case 8: return m6E;
        case 9: return m7E;
        case 10: return m8E;
        case 11: return m9E;
        default: return Amount();
    }
}

WorksheetEResult computeWorksheetE(TdmForm& dm, const WorksheetEInput& in) {
    WorksheetEResult r;
    dbf::Table& ci = dm.CheckInfo;

    // The month's financial records, any site.
    ci.setFiltered(false);
    // Both searches below go by date and stop at the first record past it, so they depend on this
    // index.
    ci.setIndexName("CHK_DATE");
    if (!ci.active()) ci.open();
    for (ci.findNearest(in.thisMon1st); !ci.eof() && CHECKINF::CHK_DATE.get(ci) < in.nextMon1st; ci.next()) {
        const std::string code = CHECKINF::ACCT_NUM.get(ci);
        const Amount a = CHECKINF::CHK_AMT.get(ci);
        if (code == "5A" || code == "5B" || code == "5C") r.m5A += a;
        else if (code == "6A") r.m6A += a;
        else if (code == "6B") r.m6B += a;
        else if (code == "9A") r.mEPTA += a;
        else if (code == "9B") r.mEPTB += a;
    }
    r.m5A = dollars(r.m5A);
    // E-bingo rounds the difference, while e-pull-tabs round each side first. Gross 100.50 and
    // prizes 50.40 give 50 the first way and 51 the second.
    r.m6C = dollars(r.m6A - r.m6B);
    r.mEPTA = dollars(r.mEPTA);
    r.mEPTB = dollars(r.mEPTB);
    r.mEPTC = r.mEPTA - r.mEPTB;
    r.m5C = r.m5A;

    // Last month's year to date.
    for (ci.findNearest(in.prevMonEnd); !ci.eof() && CHECKINF::CHK_DATE.get(ci) == in.prevMonEnd; ci.next()) {
        const std::string code = CHECKINF::ACCT_NUM.get(ci);
        if (code == "6E") {
            r.m5E += CHECKINF::CHK_AMT.get(ci);
            r.found6E = true;
        } else if (code == "7E") {
            r.m8E += CHECKINF::CHK_AMT.get(ci);
            r.found7E = true;
        }
    }

    // The deals closed in the month: pull-tabs on line 4, tip boards on line 3, each deal in dollars.
    dbf::Table& deals = dm.DealInfo;
    if (!deals.active()) deals.open();
    // The test type and the dates choose the deals, so they are set before the filter goes on.
    dm.mTestType = 6;
    dm.mBegDate = in.thisMon1st;
    dm.mEndDate = in.nextMon1st;
    deals.setFiltered(true);
    // The filter must come off on an error too, or later users of this shared table would see only
    // part of the deals.
    try {
        for (deals.first(); !deals.eof(); deals.next()) {
            const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
            const bool pullTab = oneOf(d.GAME_TYPE, {1, 10, 11, 18, 21});
            const bool tipBoard = oneOf(d.GAME_TYPE, {2, 12, 20, 22});
            if (!pullTab && !tipBoard) continue;
            const auto game = locateGame(dm.GameInfo, d.MANF_FORM);
            if (!game) r.messages.push_back(missingGameMessage(d.SERIAL_NUM));
            const Amount price = game ? game->PRICE_PLAY : Amount();
            // A price of 1 with 2400 plays, 30 unsold and 1800 in prizes gives gross 2370 and net
            // 570. Without a game the gross is 0 and the prizes are still taken off.
            const Amount idealGross = price * (game ? game->PLAYS_DEAL : 0);
            const Amount gross = dollars(idealGross - price * d.UNSOLD_TIC);
            const Amount net = gross - dollars(d.TAX_PRIZES);
            (pullTab ? r.m8C : r.m7C) += net;
        }
    } catch (...) {
        deals.setFiltered(false);
        throw;
    }
    deals.setFiltered(false);

    r.m4E = r.m5C + r.m6C + r.m7C + r.m8C + r.mEPTC + r.m9C;
    r.m6E = dollars(r.m4E + r.m5E);
    r.m7E = dollars(combinedReceiptsTax(r.m4E + r.m5E, in.thisMon1st));
    // This is negative when the year to date has fallen and last month's tax was higher.
    r.m9E = dollars(r.m7E - r.m8E);

    if (r.found6E && !r.found7E) r.messages.push_back(kNo7E);
    else if (!r.found6E && r.found7E) r.messages.push_back(kNo6E);
    else if (!r.found6E && !r.found7E) r.messages.push_back(kNoYtd);
    return r;
}

std::string saveWorksheetE(TdmForm& dm, const WorksheetEResult& r, const WorksheetEInput& in, const std::string& orgLic) {
    const bool june = in.thisMonEnd.month() == 6;
    return data::saveWhole(dm, kWorksheetESaveName, [&] {
        // The zeros stored for June make the new fiscal year start from nothing in July.
        writeCarryOvers(dm.CheckInfo, in.thisMonEnd,
                        {{"6E", kWorksheetPayTo6E, june ? Amount() : r.m6E},
                         {"7E", kWorksheetPayTo7E, june ? Amount() : r.m7E}},
                        orgLic);
    });
}

}  // namespace taxreturn
