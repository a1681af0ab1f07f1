/*
 * Ties a save to the organization whose folder the alias names. The SaveUnit constructor gathers
 * folder, licence and table paths for the journal's unit, and deleteWhole runs a deletion and its
 * pack as one save through saveWhole.
 */
#include "data/SaveUnit.h"

#include <filesystem>

#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "platform/dbf/Dbf.h"

namespace data {

namespace {
constexpr const char* kAlias = "TAVRINO";

std::string licenceOf(const std::string& folder) {
    std::filesystem::path p = std::filesystem::path(folder).lexically_normal();
    // A trailing slash leaves the last part empty: "data/ABC/" needs its parent path "data/ABC" to
    // give "ABC".
    if (p.filename().empty()) p = p.parent_path();
    return p.filename().string();
}

std::vector<std::string> filesOf(std::initializer_list<const dbf::Table*> tables) {
    std::vector<std::string> out;
    // Every pointer is followed here, so none may be null.
    for (const dbf::Table* t : tables) out.push_back(t->filePath());
    return out;
}
}  // namespace

std::string dataFolder(const TdmForm& dm) {
    const auto folder = dm.aliases ? dm.aliases->folder(kAlias) : std::nullopt;
    if (!folder) throw dbf::Error(dbf::ErrorKind::NotFound, "", "No organization is open.");
    return *folder;
}

SaveUnit::SaveUnit(TdmForm& dm, const std::string& what, std::initializer_list<const dbf::Table*> writes)
    : unit_(dataFolder(dm), licenceOf(dataFolder(dm)), what, filesOf(writes)) {}

std::string deleteWhole(TdmForm& dm, dbf::Table& t, const std::string& what) {
    return saveWhole(dm, what, [&] {
        t.deleteRecord();
        dm.PackTable(t);
    });
}

}  // namespace data
