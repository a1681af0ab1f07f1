#include "finance/CheckingTotals.h"

#include <initializer_list>
#include <string_view>

namespace finance {

namespace CI = data::CHECKINF;

namespace {

bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (code == c) return true;
    return false;
}

// A check: a positive amount is paid out (and counts in its category); nothing or less is money back.
void checkRule(CheckRegisterResult& r, core::Amount amount, core::Amount* category) {
    if (amount > core::Amount()) {
        r.checks += amount;
        if (category) *category += amount;
    } else {
        r.deposits += amount.abs();
    }
}

// A deposit: a positive amount comes in; nothing or less goes out.
void depositRule(CheckRegisterResult& r, core::Amount amount) {
    if (amount > core::Amount()) r.deposits += amount;
    else r.checks += amount.abs();
}

}  // namespace

void addToCheckRegister(CheckRegisterResult& r, const std::string& code, const std::string& site, core::Amount amount) {
    if (oneOf(code, {"00", "3A", "7A", "2A", "2C"})) {
        r.deposits += amount;
        if (site == "997") r.toSavings -= amount;
        if (site == "996") r.eTabBal -= amount;
    } else if (code == "90") {
        if (site == "000") r.deposits += amount;
        else if (site == "997") r.toSavings += amount;
        else if (site == "996") r.eTabBal += amount;
    } else if (code == "5A") {
        depositRule(r, amount);
    } else if (code == "87") {
        r.startBanks += amount;
    } else if (oneOf(code, {" A", "AA"})) {
        checkRule(r, amount, &r.distInvs);
    } else if (oneOf(code, {"TX", " C"})) {
        checkRule(r, amount, &r.taxesFees);
    } else if (oneOf(code, {"1P", "2B", "3B", "7B"})) {
        checkRule(r, amount, &r.prizes);
    } else if (code == "SB") {
        checkRule(r, amount, nullptr);
        r.sBand23 += amount;
    } else if (code == "LC") {
        r.checks += amount;
        r.sBand23 += amount;
    } else if (code == " B") {
        checkRule(r, amount, &r.comp);
    } else if (code == " D") {
        checkRule(r, amount, &r.advert);
    } else if (code == " E") {
        checkRule(r, amount, &r.acctg);
    } else if (code == " F") {
        checkRule(r, amount, &r.mgrBond);
    } else if (code == " G") {
        checkRule(r, amount, &r.localGov);
    } else if (oneOf(code, {" H", " I", " J"})) {
        checkRule(r, amount, &r.rent);
    } else if (code == " K") {
        checkRule(r, amount, &r.misc);
    } else if (oneOf(code, {" L", " M"})) {
        // Cash long or short, and reimbursements, go with the deposits as signed.
        r.deposits += amount;
    } else if (code == "SC") {
        r.schedC += amount;
        checkRule(r, amount, nullptr);
    } else if (code == "99") {
        r.checks += amount;
        if (site == "997") r.toSavings += amount;
        else r.misc += amount;
    }
    // Every other code (reported results, month-end balances, carry-over values) moves no money.
}

CheckRegisterResult checkRegister(dbf::Table& checkInf, const MonthPeriod& p) {
    CheckRegisterResult r;
    bool begFound = false, saveFound = false, eTabFound = false;
    walkDates(checkInf, p.prevMonEnd, p.thisMon1st, [&](dbf::Table& t) {
        if (CI::ACCT_NUM.get(t) != "80") return true;
        const std::string site = CI::SITE.get(t);
        // The first of each kind in date order counts; later ones are ignored.
        if (site == "000" && !begFound) r.begBal = CI::CHK_AMT.get(t), begFound = true;
        else if (site == "997" && !saveFound) r.saveBal = CI::CHK_AMT.get(t), saveFound = true;
        else if (site == "996" && !eTabFound) r.eTabBal = CI::CHK_AMT.get(t), eTabFound = true;
        return true;
    });
    walkDates(checkInf, p.thisMon1st, p.nextMon1st, [&](dbf::Table& t) {
        addToCheckRegister(r, CI::ACCT_NUM.get(t), CI::SITE.get(t), CI::CHK_AMT.get(t));
        return true;
    });
    r.endBal = r.begBal + r.deposits - r.checks;
    return r;
}

}  // namespace finance
