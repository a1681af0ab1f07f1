#pragma once
// Opening the organization's tables through the engine's repair with the tags their declarations
// give, and the person's words for what the repair found. Used by the start-up, which checks every
// table before the main window opens, and by TdmForm::SafeOpenTable.

#include <string>
#include <vector>

#include "platform/dbf/Repair.h"

namespace data {

// The tags the table a data file holds is declared with; none for a file of no declared table.
std::vector<dbf::TagDef> declaredTags(const std::string& fileName);

// Opens a closed table through dbf::openRepaired with its declared tags. A table of no declared
// layout (a foreign file) is opened as it is. Throws dbf::Error (MemoField) naming the field when a
// declared field is stored as a memo, binary or general field.
dbf::RepairReport openChecked(dbf::Table& table);

// The message telling the person that a header's record count was corrected.
std::string countCorrectedText(const std::string& file, const dbf::RecordCountMismatch& count,
                               const std::string& asideCopy);

}  // namespace data
