#pragma once
// The deals of an invoice posted from the distributor's file, apart from the window: the game a
// file row adds when its game is not yet on file, and the messages of the poster.

#include <functional>
#include <string>
#include <vector>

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

// The DISKPOST record of a checked row: the invoice number and the serial whole, the other texts as
// wide as the work table keeps them, LASTSALE at most 999.00 as whole dollars, POSTED and DBASELOCK
// empty.
data::DiskPostRecord diskPostRecord(const DiskPostRow& row);

// The work table DISKPOST the grids show, given the checked rows of a whole file: emptied and filled
// with one record per row, in file order, and left open. `open` opens the closed table (the data
// module's checked open). Called only once the file has passed, so a refused file leaves the table as
// it was; a value the table cannot hold leaves it empty, and the engine's error passes on.
void fillDiskPost(dbf::Table& workTable, const std::vector<DiskPostRow>& rows,
                  const std::function<void(dbf::Table&)>& open);

inline constexpr const char* kPosterTooManyFoldersMessage =
    "PLEASE EXIT THE PROGRAM ENTIRELY AND\n\rRE-ENTER TO USE A DIFFERENT FILE LOCATION.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoGamesOfTypeMessage = "THERE ARE NO GAMES OF THIS TYPE HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNoMoreGamesOfTypeMessage =
    "THERE ARE NO MORE GAMES OF THIS TYPE HERE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kEndOfInvoiceMessage = "THE END OF THE INVOICE.\n\r\rCLICK 'OK' TO CONTINUE.";
// Told once, instead of a refusal for each deal, when the invoice holds no deal of the family that is
// not already on file (an invoice posted again).
inline constexpr const char* kEveryDealOnFileMessage =
    "EVERY DEAL OF THIS TYPE ON THE INVOICE IS ALREADY IN THE DATAFILE.\n\rNOTHING IS LEFT TO RECORD.\n\r\rCLICK 'OK' "
    "TO CONTINUE.";
inline constexpr const char* kDealOnFileMessage =
    "THIS DEAL IS ALREADY IN THE DATAFILE.\n\rPLEASE CLICK 'OK' AND SKIP THIS OR EXIT.";
// Record All's one word, at the end of the invoice, for the deals it passed over as already on file
// ("3 DEAL(s) OF THE INVOICE ...").
std::string dealsOnFileSkippedMessage(std::size_t count);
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
