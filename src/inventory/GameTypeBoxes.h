#pragma once
// The deal editor's two boxes over DEALINFO.GAME_TYPE (data/DealGameType.h holds the code set and
// the re-coding): the family box "GameTypeBox" (items in family-index order) and the played-in box
// "PlayedIn", when the played-in box is shown, what choosing a dispenser for a family without one
// tells, and the warnings given before a record that is not a plain deal is re-coded.

#include <optional>
#include <string>

#include "core/Date.h"
#include "data/DealGameType.h"

namespace inventory {

// "Pulltab Game", "Sports Board", "Tipboard", "Raffle Board", "Paddle Tickets".
std::string familyBoxItem(data::GameFamily family);
// "Not Specific", "In Booth", "By Bar-Op", "In Dispenser".
std::string playedInItem(data::PlayedIn place);

// The played-in box is shown for a deal opened or closed (a date later than 01/02/2000, the day
// after the null date), never for a move record or a returned deal.
bool playedInShown(int code, core::Date opened, core::Date closed);

// The message when "In Dispenser" is chosen for a family that has no dispenser code (the box then
// goes back to "Not Specific"); nullopt for pull-tabs.
std::optional<std::string> dispenserRefusal(data::GameFamily family);

// The warnings of entering the family box and the played-in box for a record that is not a plain
// deal; nullopt for a plain deal (and, in the family box, for a fund-loss deal).
std::optional<std::string> familyBoxWarning(int code);
std::optional<std::string> playedInWarning(int code);

}  // namespace inventory
