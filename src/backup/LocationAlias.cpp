/*
 * Points a shared table object at a folder by defining a run-time alias for it and giving the
 * table that alias as its database name. attachDefault and attachOther store the folder in chosen_
 * and hand back an Attachment, whose detach calls back into cleanUp to remove the names and detach
 * the table. An Attachment keeps plain pointers to the LocationAlias, the table and the alias
 * list, so these must outlive it and the LocationAlias must not be moved meanwhile.
 */
#include "backup/LocationAlias.h"

#include <utility>

#include "platform/dbf/Dbf.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Host.h"

namespace backup {

Attachment::Attachment(const LocationAlias* owner, dbf::Table* fromTo, dbf::Aliases* aliases, std::string folder,
                       bool other, std::string alias)
    : owner_(owner), fromTo_(fromTo), aliases_(aliases), folder_(std::move(folder)), other_(other),
      alias_(std::move(alias)) {}

// A null owner_ marks an attachment with nothing to detach, so the destructor of the moved-from
// object leaves alone the table the new one now holds.
Attachment::Attachment(Attachment&& o) noexcept
    : owner_(std::exchange(o.owner_, nullptr)), fromTo_(o.fromTo_), aliases_(o.aliases_),
      folder_(std::move(o.folder_)), other_(o.other_), alias_(std::move(o.alias_)) {}

Attachment& Attachment::operator=(Attachment&& o) noexcept {
    if (this == &o) return *this;
    // The operator is noexcept, so an exception let out of detach would end the program.
    try {
        detach();
    } catch (...) {
    }
    owner_ = std::exchange(o.owner_, nullptr);
    fromTo_ = o.fromTo_;
    aliases_ = o.aliases_;
    folder_ = std::move(o.folder_);
    other_ = o.other_;
    alias_ = std::move(o.alias_);
    return *this;
}

Attachment::~Attachment() {
    try {
        detach();
    } catch (...) {
        // Detaching only closes a table and forgets names; nothing is left to undo if it fails.
    }
}

void Attachment::detach() {
    if (!owner_) return;
    // owner_ is cleared before the clean-up, so if cleanUp throws, a later detach or the
    // destructor does not run it again.
    const LocationAlias* owner = std::exchange(owner_, nullptr);
    owner->cleanUp(*fromTo_, *aliases_);
}

LocationAlias::LocationAlias(LocationConfig config, LocationState& state)
    : config_(std::move(config)), state_(&state) {}

std::string LocationAlias::withSeparator(const std::string& folder) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder;
    return folder + paths::separator();
}

std::string LocationAlias::folderOf(const std::string& pickedFile) {
    // Both kinds of separator count: "C:\SETS\B1.dbf" gives "C:\SETS\", while a bare "B1.dbf"
    // gives an empty text, which attachOther replaces with the initial folder.
    const auto cut = pickedFile.find_last_of("/\\");
    if (cut == std::string::npos) return std::string();
    return pickedFile.substr(0, cut + 1);
}

void LocationAlias::pointAt(dbf::Table& fromTo, const std::string& databaseName) {
    fromTo.close();
    fromTo.setDatabaseName(databaseName);
}

Attachment LocationAlias::attachDefault(dbf::Table& fromTo, dbf::Aliases& aliases, const std::string& backPath) {
    chosen_ = withSeparator(backPath);
    // A name left defined by an earlier run is replaced, never added twice.
    aliases.remove(config_.defaultName);
    aliases.add(config_.defaultName, chosen_);
    pointAt(fromTo, config_.defaultName);
    return Attachment(this, &fromTo, &aliases, chosen_, false, config_.defaultName);
}

std::optional<Attachment> LocationAlias::attachOther(ui::Host& host, dbf::Table& fromTo, dbf::Aliases& aliases,
                                                     const std::string& initialFolder,
                                                     const std::string& offeredFile) {
    if (config_.limitBeforeDialog && state_->counter >= kLocationLimit) {
        host.message(config_.limitMessage, ui::kAppTitle, ui::MsgKind::Plain, ui::Buttons::Ok);
        return std::nullopt;
    }
    chosen_ = initialFolder;
    ui::FileDialogOptions options;
    options.title = config_.dialogTitle;
    options.folder = initialFolder;
    options.fileName = offeredFile;
    options.filter = kDbfDialogFilter;
    options.defaultSuffix = "dbf";
    // The backup asks its own overwrite question, once for the whole set, before writing anything.
    options.confirmOverwrite = false;
    const std::optional<std::string> picked =
        config_.saveDialog ? host.saveFileName(options) : host.openFileName(options);
    if (!picked) {
        cleanUp(fromTo, aliases);
        return std::nullopt;
    }
    chosen_ = folderOf(*picked);
    if (chosen_.empty()) chosen_ = withSeparator(initialFolder);
    // Every change of folder counts, also going back to an earlier one (exact text comparison).
    if (chosen_ != state_->lastOther) ++state_->counter;
    state_->lastOther = chosen_;
    // From the starting count of 1, the first new folder makes it 2 and the third makes it 4; a
    // fourth makes it 5 and is refused here, with the table and the aliases left as they were.
    if (state_->counter >= kLocationLimit) {
        host.message(config_.limitMessage, ui::kAppTitle, ui::MsgKind::Plain, ui::Buttons::Ok);
        return std::nullopt;
    }
    // The test above keeps the counter below 5, so the index stays within the four names: count 2
    // takes otherNames[1].
    const std::string& name = config_.otherNames[static_cast<std::size_t>(state_->counter - 1)];
    aliases.remove(name);
    aliases.add(name, chosen_);
    pointAt(fromTo, name);
    return Attachment(this, &fromTo, &aliases, chosen_, true, name);
}

void LocationAlias::cleanUp(dbf::Table& fromTo, dbf::Aliases& aliases) const {
    // Names go first: forgetting them cannot fail, closing a table might.
    aliases.remove(config_.defaultName);
    // The counter may have moved on since a name was defined, so all four go, not just the current
    // one.
    for (const std::string& name : config_.otherNames) aliases.remove(name);
    pointAt(fromTo, kDetachedName);
}

}  // namespace backup
