#pragma once
// Rules of the distributor records (DISTINFO), apart from the windows that keep them.
//
// A distributor is found by its four-character licence DIST_LIC; invoices and deals carry it. An
// empty licence, or one another distributor already has, would match invoices to the wrong
// distributor, so both are refused when a record is saved (in the editor and in the add window).

#include <string>

#include "core/Amount.h"
#include "data/Records.h"

namespace masterdata {

// Trimmed and padded on the left with "0" to four characters ("7" -> "0007"); empty stays empty.
std::string padLicence(const std::string& text);

// The distributor's standard pull-tab price is in cents per play: a value above 0 and below 1
// is probably dollars.
bool looksLikeDollars(core::Amount centsPerPlay);
inline constexpr const char* kCentsMessage = "PlEASE USE 'CENTS' PER PLAY, USUALLY GREATER THAN 1.000";
// The price a new distributor starts with (1.4 cents per play) and its text.
inline constexpr core::Amount kDefaultCentsPerPlay = core::Amount::fromRaw(14000);
inline constexpr const char* kDefaultCentsText = "1.400";
// GAME_PRICE holds ten characters with four decimals: at most 99999.9999, and -9999.9999 below zero.
// A price typed past that is refused with the message below, never stored cut or left to fail the save.
inline constexpr core::Amount kLargestPrice = core::Amount::fromRaw(999999999);
inline constexpr core::Amount kSmallestPrice = core::Amount::fromRaw(-99999999);
inline constexpr int kPriceWidth = 10;
bool priceFits(core::Amount centsPerPlay);
std::string priceTooLargeMessage(const std::string& typed);

enum class DistSaveProblem { None, EmptyName, EmptyLicence, LicenceTaken };

// What stops a distributor record from being saved: the name and licence as typed (the licence
// already padded) and whether another record holds that licence.
DistSaveProblem checkDistributorSave(const std::string& licence, const std::string& name, bool licenceTakenByAnother);
std::string distSaveMessage(DistSaveProblem problem);

// A distributor as a window shows it: the licence already padded, the other texts as typed.
struct DistributorEntry {
    std::string licence, name, address, city, state, zip, areaCode, phone, contact, alternate, comment;
    core::Amount centsPerPlay;
};
// The DISTINFO record stored from it: the texts trimmed, the comment kept as typed.
data::DistInfoRecord distributorRecord(const DistributorEntry& e);

inline constexpr const char* kLicenceOnFileMessage = "THIS LICENSE IS ALREADY ON FILE, Check VIEW/EDIT.";
inline constexpr const char* kNoLicenceQuestion = "NO LICENSE, ARE YOU EXITING?\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace masterdata
