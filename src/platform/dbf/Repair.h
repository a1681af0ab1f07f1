#pragma once
// The one way a program opens a table it keeps: the table is opened, and when its production index is
// missing, damaged, out of step with the records or foreign (other tags than the table is declared
// with), or its header counts other records than the file holds, it is repaired first and opened again.
//
// The repair, with the table opened alone: a header count that disagrees with the file is corrected to
// the whole records found, after a copy of the data file as it was is written beside it; the records
// marked deleted are removed (pack); the index is rebuilt from the declared tags, whatever the header
// or the old index said, and the header's index byte set to match. A header that does not agree with
// itself is never repaired: open() refuses it (NotDbf) and nothing touches the file.

#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/Dbf.h"

namespace dbf {

enum class IndexState {
    InStep,     // the index holds the declared tags and matches the records
    Missing,    // no index file, or none named by the header while tags are declared
    Damaged,    // the index file cannot be read
    OutOfStep,  // the index does not match the records (left by a program that stopped)
    Foreign,    // the index holds other tags than the declared ones
};

// "in step", "missing", "damaged", "out of step", "foreign".
const char* describe(IndexState state);

// The state of a closed table's index against the declared tags: opens the table with its configured
// tag and leaves it open when the state is InStep; closed otherwise. `fault` gets the engine's words
// for the trouble. Errors other than index trouble pass on (the table closed).
IndexState openIfInStep(Table& table, const std::vector<TagDef>& declaredTags, std::string& fault);

struct RepairReport {
    IndexState index = IndexState::InStep;
    std::string indexFault;                   // what was wrong with the index
    std::optional<RecordCountMismatch> count;  // the header count corrected, and the records kept
    std::string asideCopy;                    // the data file as it was, kept when its count was corrected
    bool repaired() const { return index != IndexState::InStep || count.has_value(); }
};

// Opens a closed table (its configured folder, file, tag and exclusive setting) through the repair
// above. On success the table is open with its configured tag; on failure it is closed, its
// configuration as before, and the error passes on.
RepairReport openRepaired(Table& table, const std::vector<TagDef>& declaredTags);

}  // namespace dbf
