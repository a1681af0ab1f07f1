#include "masterdata/DistRules.h"

#include "masterdata/SiteRules.h"

namespace masterdata {

std::string padLicence(const std::string& text) {
    std::string t = trimmed(text);
    if (t.empty() || t.size() >= 4) return t;
    return std::string(4 - t.size(), '0') + t;
}

bool looksLikeDollars(core::Amount centsPerPlay) {
    return centsPerPlay > core::Amount() && centsPerPlay < core::Amount::fromDollars(1);
}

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

}  // namespace masterdata
