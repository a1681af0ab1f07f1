#pragma once
// The five game families and the numberings that name them.
//
// Four numberings meet in the game windows, the deal windows and the statistics:
//  - the family index of the game list's "Game Type" box and the game statistics:
//    0 pull-tabs, 1 sports boards, 2 tip boards, 3 raffle boards, 4 paddle tickets;
//  - the menu's TMainFrm.mGameType for a new game: 1 pull-tabs, 2 tip boards, 3 paddle tickets,
//    4 sports boards, 5 raffle boards (also the item order of the game editor's family box, from 0);
//  - GAMEINFO.GAME_TYPE: 1, 2, 3, 8, 7 (0 marks a game about to be archived: no family);
//  - DEALINFO.GAME_TYPE: the family's base code (1, 40, 2, 50, 3) combined with where the deal is
//    played and the record's state (move record, returned, fund loss, destroyed): data/DealGameType.h.
// Everything converts through GameFamily; a number outside a numbering gives no family (nullopt).

#include <optional>
#include <string>

#include "data/DealGameType.h"

namespace masterdata {

using data::GameFamily;
using data::kFamilyCount;

// Family index (game list box, statistics).
int toFamilyIndex(GameFamily family);
std::optional<GameFamily> familyFromIndex(int index);

// TMainFrm.mGameType (1..5).
int toMenuGameType(GameFamily family);
std::optional<GameFamily> familyFromMenuGameType(int menuGameType);

// The game editor's family box lists the families in menu order: item = mGameType - 1.
int toEditorBoxItem(GameFamily family);
std::optional<GameFamily> familyFromEditorBoxItem(int item);

// GAMEINFO.GAME_TYPE (1, 2, 3, 8, 7).
int toGameInfoCode(GameFamily family);
std::optional<GameFamily> familyFromGameInfoCode(int code);

// The item text of the game list's "Game Type" box ("Pulltabs", "Sports Boards", "TipBoards",
// "Raffle Boards", "Paddle Tickets").
std::string gameListItem(GameFamily family);
// The item text of the game editor's family box ("Pulltabs", "TipBoards", "Paddle Tickets",
// "Sports Boards", "Raffle Boards" in its order).
std::string gameEditorItem(GameFamily family);
// The caption of the add-game window for the family (" Add a new PULLTAB game", ...).
std::string addGameCaption(GameFamily family);

}  // namespace masterdata
