/*
 * Works on plain values alone, without a window, a table or kept state. A save runs through it in
 * order: padLicence settles the licence, checkDistributorSave names the first problem,
 * distSaveMessage words it, and distributorRecord builds the record to store. The price checks
 * stand apart and compare exact amounts.
 */
#include "masterdata/DistRules.h"

#include "core/NumFormat.h"
#include "masterdata/SiteRules.h"

namespace masterdata {

// Four or more characters come back uncut ("12345" stays); the size test also keeps the unsigned 4
// - t.size() from wrapping.
std::string padLicence(const std::string& text) {
    std::string t = trimmed(text);
    if (t.empty() || t.size() >= 4) return t;
    return std::string(4 - t.size(), '0') + t;
}

// Both bounds are excluded: 0.014 is flagged, while 0, 1 and 1.4 are not.
bool looksLikeDollars(core::Amount centsPerPlay) {
    return centsPerPlay > core::Amount() && centsPerPlay < core::Amount::fromDollars(1);
}

bool priceFits(core::Amount centsPerPlay) { return centsPerPlay >= kSmallestPrice && centsPerPlay <= kLargestPrice; }

std::string priceTooLargeMessage(const std::string& typed) {
    return "'" + typed + "' IS TOO LARGE FOR THE PRICE.\n\rTHE LARGEST PRICE IT TAKES IS " +
           core::formatFixed(kLargestPrice, 4) + " (" + core::formatFixed(kSmallestPrice, 4) +
           " BELOW ZERO).\n\r\rCLICK 'OK' TO CONTINUE.";
}

// The first failing test wins, so with name and licence both empty only the name is reported.
DistSaveProblem checkDistributorSave(const std::string& licence, const std::string& name, bool licenceTakenByAnother) {
    if (trimmed(name).empty()) return DistSaveProblem::EmptyName;
    if (trimmed(licence).empty()) return DistSaveProblem::EmptyLicence;
    if (licenceTakenByAnother) return DistSaveProblem::LicenceTaken;
    return DistSaveProblem::None;
}

std::string distSaveMessage(DistSaveProblem problem) {
    switch (problem) {
        case DistSaveProblem::None:
            return {};
        case DistSaveProblem::EmptyName:
            return "WE NEED 'NAME' PLEASE.";
        case DistSaveProblem::EmptyLicence:
            return "WE NEED THE 'LICENSE' NUMBER PLEASE.";
        case DistSaveProblem::LicenceTaken:
            return "THIS LICENSE IS ALREADY ON FILE FOR ANOTHER DISTRIBUTOR, Check VIEW/EDIT.";
    }
    return {};
}

// The licence is copied untrimmed, so the caller must pass it already padded.
data::DistInfoRecord distributorRecord(const DistributorEntry& e) {
    data::DistInfoRecord r;
    r.DIST_LIC = e.licence;
    r.NAME = trimmed(e.name);
    r.ADDRESS = trimmed(e.address);
    r.CITY = trimmed(e.city);
    r.STATE = trimmed(e.state);
    r.ZIP = trimmed(e.zip);
    r.AC = trimmed(e.areaCode);
    r.PHONE = trimmed(e.phone);
    r.PO_CONTACT = trimmed(e.contact);
    r.INVOICE_CT = trimmed(e.alternate);
    r.COMMENT = e.comment;
    r.GAME_PRICE = e.centsPerPlay;
    return r;
}

}  // namespace masterdata
