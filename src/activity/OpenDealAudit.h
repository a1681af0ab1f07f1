#pragma once
// The audit of an open deal on the spot, apart from its windows (TAuditFrm, TAudit2Frm): the user
// counts the cash in the deal's bank and the unsold plays and adds the prizes paid since the deal
// record was last updated; the audit tells whether the deal is long, short or right on against its
// ideal result. Nothing in the deal records changes.
//
//   ideal net = (plays per deal - unsold plays) x price per play - (added prizes + recorded prizes)
//   audit     = recorded deposits + cash on hand - start bank - ideal net
//
// Both need the deal's game: without it there is no audit (never one from invented plays or price).
// The audits of a session are rows of the work table WAYOUT, marked as this log's own
// (kAuditLogMark in DIST_LIC), so the continuation is offered only for them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

namespace activity {

inline constexpr const char* kAuditLogMark = "*AUD";  // WAYOUT.DIST_LIC of the audit log's rows

struct OpenDealAuditInput {
    data::DealInfoRecord deal;
    std::optional<data::GameInfoRecord> game;
    core::Amount startBank;
    std::int64_t unsold = 0;
    core::Amount addedPrizes;
    core::Amount cashOnHand;
};

struct OpenDealAuditResult {
    core::Amount idealNet;
    core::Amount audit;  // positive long, negative short
    std::string label;   // "Right-On", "Long by", "Short by"
};

class OpenDealAuditCalc {
public:
    // nullopt when the deal's game is not on file.
    static std::optional<OpenDealAuditResult> compute(const OpenDealAuditInput& in);
    // The saved row: prizes to date in TAX_PRIZES, the start bank in ADD_PRIZES, the cash on hand plus
    // the recorded deposits in AMOUNT_DEP, the audit's day in DATE_DEPOS.
    static data::WayOutRecord row(const OpenDealAuditInput& in, core::Date today, const std::string& orgLic);
    // The audit of a saved row with its game: AMOUNT_DEP - (plays sold x price - TAX_PRIZES) - ADD_PRIZES.
    static core::Amount rowAudit(const data::WayOutRecord& row, const data::GameInfoRecord& game);
    // The printed result: "Long by $ 12.00", "Short by $ 20.00" or "Right On".
    static std::string printedResult(core::Amount audit);
};

}  // namespace activity
