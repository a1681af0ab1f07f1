#pragma once
// The distributor's invoice file (the DiskPost file): a dBase table from outside the program with one
// record per deal of one or more invoices. Both the invoice-from-file window and the deal poster read
// it through here, so a file passes or fails the same way in both: the header must carry every field
// the program reads, with a fitting type; every record (deleted ones skipped, in file order) becomes a
// row of typed values at its full width; and every row is checked by one rule. The caller gets either
// the rows or every problem found, each naming the record and the field, and writes nothing before
// the whole file has passed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/DealGameType.h"

namespace inventory {

// Widths the records the rows become can hold: DEALINFO.SERIAL_NUM, the invoice's INVOICE, the game
// key MANF_FORM (the two-character maker id, "-" and the form/part number) and GAMEINFO.GAME_NAME. A
// text wider than its record is refused, never cut: a cut serial or game key would post the deal
// under another serial or game.
inline constexpr std::size_t kDiskPostSerialWidth = 8;
inline constexpr std::size_t kDiskPostInvoiceWidth = 9;
inline constexpr std::size_t kDiskPostMakerIdWidth = 2;
inline constexpr std::size_t kDiskPostFormWidth = 15;
inline constexpr std::size_t kDiskPostGameNameWidth = 26;

// The family of a DiskPost game-type code (GTYPE): 3 pull-tabs, 2 tipboards, 1 paddle tickets,
// 8 sports boards, 5 or 7 raffle boards (distributors' files carry either); nullopt for any other.
std::optional<data::GameFamily> diskPostFamily(int code);

// The organization licence and the site of a DiskPost site number: the five-digit licence, one
// separator and the three-digit site, possibly after one or two leading characters. Taken by the
// trimmed length (9, 10 or 11); nullopt for any other length.
struct DiskPostSite {
    std::string licence;
    std::string site;
};
std::optional<DiskPostSite> splitDiskPostSite(std::string_view siteNo);

// A distributor licence as the program keeps it: trimmed, padded on the left with "0" to four
// characters (empty becomes "0000").
std::string padDistributor(std::string_view licence);

// Invoice numbers are the same when they are equal trimmed, without regard to case.
bool sameInvoice(std::string_view a, std::string_view b);

struct DiskPostRow {
    std::int64_t record = 0;   // the record's number in the file (1-based, deleted ones counted)
    std::string gameName;      // GNAME, trimmed
    std::string makerId;       // MFCID, trimmed, in capitals: two characters
    std::string distributor;   // DIST_ID, padded to four characters
    std::string formNumber;    // PARTNO, trimmed, in capitals
    int gameTypeCode = 0;      // GTYPE, rounded to a whole number
    data::GameFamily family = data::GameFamily::Pulltabs;
    std::string serial;        // SERNO, trimmed
    core::Amount cost;         // GCOST (without sales tax)
    std::string siteNumber;    // SITENO, trimmed
    std::string licence;       // the organization licence of SITENO
    std::string site;          // the site of SITENO
    std::string invoice;       // INV_NUM, trimmed
    core::Amount pricePerPlay; // PLCOST
    std::int64_t plays = 0;    // PLNOS, rounded to a whole number
    core::Amount idealGross;   // IDLGRS
    core::Amount idealPrizes;  // IDLPRZ
    core::Date purchased;      // DPURCH, the invoice date
    core::Amount lastSale;     // LASTSALE, as the file has it

    std::string gameKey() const;  // MFCID "-" PARTNO
};

struct DiskPostProblem {
    std::int64_t record = 0;  // 0: the file or its header
    std::string field;        // empty: the file as a whole
    std::string message;
    std::string text() const;  // "Record 3, SERNO: ..." / "SERNO: ..." / the message
};

struct DiskPostRead {
    std::vector<DiskPostRow> rows;
    std::vector<DiskPostProblem> problems;
    bool ok() const { return problems.empty(); }
    std::string problemText() const;  // every problem, one a line
};

// Reads and checks the whole file at `folder`/`fileName`: opened read-only, shared, without its
// indexes. Problems of the file itself (missing, not a dBase table, damaged) and of its header come
// back as problems of record 0; rows are returned only when there is no problem at all.
DiskPostRead readDiskPost(const std::string& folder, const std::string& fileName);

// The rows of one invoice (sameInvoice), in file order.
std::vector<DiskPostRow> rowsOfInvoice(const std::vector<DiskPostRow>& rows, std::string_view invoice);

// The invoice's rows against this organization and the distributor, by the one rule both windows
// use: every row's DIST_ID must be the distributor and every row's SITENO must carry the
// organization's licence. Problems name the record and the field.
std::vector<DiskPostProblem> checkInvoiceOwner(const std::vector<DiskPostRow>& invoiceRows,
                                               std::string_view orgLicence, std::string_view distributor);

}  // namespace inventory
