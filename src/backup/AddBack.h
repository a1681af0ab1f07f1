#pragma once
// Adding archived records back into a live table, all or nothing.
//
// The file (an archive file, or the deal file of a backup set) comes from outside: it is checked like
// any such file before anything changes (its fields those of the live table by name and type, no text
// field wider, every value of every record readable and kept without losing a digit); a file that
// fails is refused with a message naming the file and the fault.
//
// Which records are added:
//  - financial records and deals: one not equal in every value to a record of the table, counted as
//    a multiset (a record the file holds twice is added twice when the table holds it neither time,
//    and so on), so the move records ("NEW SITE") of one game and two deals sharing a serial number
//    and a game all come back. A deal changed since the file was written (a live record of its serial
//    number and game that no file record equals) takes the place of one of the deal's file records
//    left, the last of them in the file: the older state of a live deal is not added beside it;
//  - invoices: one whose invoice number and distributor (INVOICE, DIST_LIC) no invoice has, looking at
//    every invoice of that number;
//  - games: one whose key no game has, both taken in capitals (a key stored in small letters is
//    found too, so reading the file again adds nothing).
// When the file holds several records of one invoice or game, the last of them (the one last
// archived) is the one added. Each record is copied whole, every field of the live table that the
// file has (a deal keeps its INITIAL).
//
// The records are added as one unit of work of the rollback journal (platform/dbf/Journal.h): added,
// the table flushed and its records read back; any failure rolls the table back as it was and throws
// ArchiveError; a crash is rolled back when the organization is next opened.

#include <cstdint>
#include <string>

#include "backup/Archive.h"

namespace backup {

enum class AddBackKind { Deals, FinancialRecords, Games, Invoices };

struct AddBackResult {
    std::int64_t added = 0;
    std::int64_t skipped = 0;  // records the table holds already
};

// Reads `fileName` in `folder` (found without regard to case) into `live`. `fromTo` is the spare
// table attached to the folder. The live table is closed afterwards.
AddBackResult addBack(AddBackKind kind, const std::string& folder, const std::string& fileName, dbf::Table& fromTo,
                      dbf::Table& live, FileSystem& files);

}  // namespace backup
