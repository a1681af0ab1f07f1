/*
 * Works out how far the cash of an open deal is from its ideal result, either from a fresh count
 * or from a row saved earlier. Both ways use one helper for the ideal net, so a saved row gives
 * the same audit again as long as the game's plays and price are unchanged.
 */
#include "activity/OpenDealAudit.h"

#include "core/NumFormat.h"
#include "core/Text.h"

namespace activity {

namespace {

// With 2,400 plays, 400 unsold, a price of 1.00 and prizes of 1,500.00 the ideal net is 2,000.00 -
// 1,500.00 = 500.00. The unsold count isn't checked against the plays.
core::Amount idealNet(const data::GameInfoRecord& game, std::int64_t unsold, core::Amount prizes) {
    return game.PRICE_PLAY * (game.PLAYS_DEAL - unsold) - prizes;
}

}  // namespace

std::optional<OpenDealAuditResult> OpenDealAuditCalc::compute(const OpenDealAuditInput& in) {
    if (!in.game) return std::nullopt;
    OpenDealAuditResult r;
    r.idealNet = idealNet(*in.game, in.unsold, in.addedPrizes + in.deal.TAX_PRIZES);
    // Deposits of 300.00, cash of 280.00 and a start bank of 100.00 against an ideal net of 500.00
    // give -20.00, "Short by".
    r.audit = in.deal.AMOUNT_DEP + in.cashOnHand - in.startBank - r.idealNet;
    r.label = r.audit.isZero() ? "Right-On" : r.audit.isNegative() ? "Short by" : "Long by";
    return r;
}

data::WayOutRecord OpenDealAuditCalc::row(const OpenDealAuditInput& in, core::Date today, const std::string& orgLic) {
    data::WayOutRecord r;
    r.CHAR_LIC = orgLic;
    r.MANF_FORM = core::upperCase(in.deal.MANF_FORM);
    r.SERIAL_NUM = in.deal.SERIAL_NUM;
    r.UNSOLD_TIC = in.unsold;
    r.TAX_PRIZES = in.addedPrizes + in.deal.TAX_PRIZES;
    r.ADD_PRIZES = in.startBank;
    r.AMOUNT_DEP = in.cashOnHand + in.deal.AMOUNT_DEP;
    r.DATE_DEPOS = today;
    r.DIST_LIC = kAuditLogMark;
    r.GAME_TYPE = static_cast<int>(in.deal.GAME_TYPE);
    r.SITE = in.deal.SITE;
    return r;
}

core::Amount OpenDealAuditCalc::rowAudit(const data::WayOutRecord& row, const data::GameInfoRecord& game) {
    // The same example from its row: 580.00 - 500.00 - 100.00 = -20.00.
    return row.AMOUNT_DEP - idealNet(game, row.UNSOLD_TIC, row.TAX_PRIZES) - row.ADD_PRIZES;
}

std::string OpenDealAuditCalc::printedResult(core::Amount audit) {
    // The sign is carried by the word, so the amount is printed without it.
    if (audit.isZero()) return "Right On";
    return std::string(audit.isNegative() ? "Short by $ " : "Long by $ ") + core::formatFixed(audit.abs());
}

}  // namespace activity
