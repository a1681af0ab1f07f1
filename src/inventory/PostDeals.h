#pragma once
// The deals of an invoice posted from the distributor's file, apart from the window: the game a
// file row adds when its game is not yet on file, and the messages of the poster.

#include <string>

#include "core/Date.h"
#include "data/Records.h"
#include "inventory/DiskPostReader.h"

namespace inventory {

// A game's short name for reports: the trimmed name when it has at most 8 characters; else, when it
// holds a blank, its first character, "." and up to six characters after the first blank; else its
// first 8 characters.
std::string nickName(const std::string& name);

// The GAMEINFO record a file row adds for a game not on file: its name, plays, prizes and price per
// play (the ideal gross over the plays when the file's price is below 0.10), bought on `invDate`.
data::GameInfoRecord gameFromFile(const DiskPostRow& row, int gameInfoType, core::Date invDate);

// The last-sale prize a posted deal keeps: at most 999.00.
core::Amount postedLastSale(core::Amount fromFile);

inline constexpr const char* kPosterTooManyFoldersMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoGamesOfTypeMessage = "THERE ARE NO GAMES OF THIS TYPE HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoMoreGamesOfTypeMessage =
    "THERE ARE NO MORE GAMES OF THIS TYPE HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kEndOfInvoiceMessage = "THE END OF THE INVOICE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kDealOnFileMessage =
    "THIS DEAL IS ALREADY IN THE DATAFILE.\n\rPLEASE CLICK 'OK' AND SKIP THIS OR EXIT.";
inline constexpr const char* kSerialOnOtherGameMessage =
    "MAKE A NOTE, THE SERIAL # IS ALSO ON A DIFFERENT GAME.\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kDuplicateSerialMessage =
    "DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kSerialAlsoOnOtherGameNote = "JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME.";

// "THE FILE NAMED name IS NOT ON folder...."
std::string posterFileMissingMessage(const std::string& fileName, const std::string& folder);
// The invoice is not among the file's rows (`firstInvoice` the file's first row's, empty for an empty file).
std::string posterInvoiceMissingMessage(const std::string& invoice, const std::string& folder,
                                        const std::string& firstInvoice);
std::string posterOtherDistributorMessage(const std::string& invoice, const std::string& licence);
std::string posterOtherOrganizationMessage(const std::string& licence);

}  // namespace inventory
