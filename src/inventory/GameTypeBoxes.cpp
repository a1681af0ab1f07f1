/*
 * Supplies the captions and warnings for the boxes that show a deal's game family and where it is
 * played. The functions keep no state and open no windows: each works from a family, place, code
 * or date, and the optional results are empty when there is nothing to tell the user. The two
 * warning functions decode the same deal code but differ in which states they speak up for.
 */
#include "inventory/GameTypeBoxes.h"

namespace inventory {

using data::DealState;
using data::GameFamily;
using data::PlayedIn;

std::string familyBoxItem(GameFamily family) {
    switch (family) {
        case GameFamily::Pulltabs: return "Pulltab Game";
        case GameFamily::SportsBoards: return "Sports Board";
        case GameFamily::TipBoards: return "Tipboard";
        case GameFamily::RaffleBoards: return "Raffle Board";
        case GameFamily::PaddleTickets: return "Paddle Tickets";
    }
    // Reached only by a value outside the enumerators, which gets an empty caption.
    return {};
}

std::string playedInItem(PlayedIn place) {
    switch (place) {
        case PlayedIn::NotSpecific: return "Not Specific";
        case PlayedIn::Booth: return "In Booth";
        case PlayedIn::BarOp: return "By Bar-Op";
        case PlayedIn::Dispenser: return "In Dispenser";
    }
    return {};
}

bool playedInShown(int code, core::Date opened, core::Date closed) {
    if (data::isMoveCode(code) || data::isReturnedCode(code)) return false;
    // A date counts as set only from the second day after the null date. With null date N, a deal
    // opened on N+1 and not closed stays hidden, while one opened on N+2 is shown. Either date is
    // enough.
    const core::Date dayAfterNull = core::Date::nullDate().addDays(1);
    return opened > dayAfterNull || closed > dayAfterNull;
}

// An empty result means the family may go in a dispenser, which holds for pulltabs alone.
std::optional<std::string> dispenserRefusal(GameFamily family) {
    switch (family) {
        case GameFamily::SportsBoards: return "Sports Boards and Dispensers, not yet! We'll change it back!";
        case GameFamily::PaddleTickets: return "Paddle Tickets and Machines, not yet! We'll change it back!";
        case GameFamily::TipBoards: return "Tipboards and Machines, not yet! We'll change it back!";
        case GameFamily::RaffleBoards: return "RaffleBoards and Machines, not yet! We'll change it back!";
        case GameFamily::Pulltabs: break;
    }
    return std::nullopt;
}

std::optional<std::string> familyBoxWarning(int code) {
    // A code that decodes to no state is treated as an ordinary deal and gives no warning.
    switch (data::stateOfDealCode(code).value_or(DealState::Deal)) {
        case DealState::Move:
            return "THIS IS THE RECORD OF A MOVED GAME\n\rAND SHOULD (USUALLY) NOT BE CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.";
        case DealState::Returned:
            return "THIS IS THE RECORD OF A RETURNED GAME\n\rAND (USUALLY) SHOULD NOT BE CHANGED.\n\r\rCLICK 'OK' TO "
                   "CONTINUE.";
        case DealState::Destroyed:
            return "THIS IS THE RECORD OF A DESTROYED GAME\n\rAND (USUALLY) SHOULD NOT BE CHANGED.\n\r\rCLICK 'OK' TO "
                   "CONTINUE.";
        // Funds lost passes silently here, although playedInWarning does warn about it.
        case DealState::FundLoss:
        case DealState::Deal: break;
    }
    return std::nullopt;
}

std::optional<std::string> playedInWarning(int code) {
    const std::optional<data::DealGameType> decoded = data::decodeDealGameType(code);
    if (!decoded) return std::nullopt;
    const data::DealGameType& type = decoded.value();
    // Named for the ticket families' move and return codes only; the box is hidden for every move
    // and return record in any case.
    const bool ticketFamily = type.family != GameFamily::SportsBoards && type.family != GameFamily::RaffleBoards;
    // Destroyed and funds-lost records warn for every family, but moves and returns only for
    // ticket families: a moved tipboard gets the text, a moved sports board falls through to no
    // warning.
    switch (type.state) {
        case DealState::Move:
            if (ticketFamily) return "THIS IS THE RECORD OF A MOVED GAME.\n\r\rCLICK 'OK' TO CONTINUE.";
            break;
        case DealState::Returned:
            if (ticketFamily) return "THIS IS THE RECORD OF A RETURNED GAME.\n\r\rCLICK 'OK' TO CONTINUE.";
            break;
        case DealState::Destroyed:
            return "THIS IS THE RECORD OF A DESTROYED GAME.\n\r\rKEEP 'Played In' AS 'Not Specific'.\n\r\rCLICK 'OK' TO "
                   "CONTINUE.";
        case DealState::FundLoss:
            return "THIS DEAL HAS BEEN REPORTED AS\n\rPART OF 'FUNDS LOST' FOR AN LG250.\n\r\rKEEP 'Played In' AS 'Not "
                   "Specific'.\n\rCLICK 'OK' TO CONTINUE.";
        case DealState::Deal: break;
    }
    return std::nullopt;
}

}  // namespace inventory
