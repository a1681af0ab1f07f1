#pragma once
// The record, kept for the run, of the indexes that a full check at an open found in step with
// their records, and counts of the uses of an index in step.

#include <chrono>
#include <cstdint>

namespace dbf {

// An index file without a matching clean-close mark (copied in, restored, written by another
// program) is checked against every record at each open. An exclusive open remembers, for the run,
// an index such a check found in step, with the identity of both files (the file itself, its size,
// its times of change); a later exclusive open that finds both files exactly so takes the index
// without reading it whole again. Any write, replacement or touch of either file ends that.
struct IndexChecks {
    std::uint64_t full = 0;        // opens that checked an index against the records
    std::uint64_t remembered = 0;  // opens that took an index found in step by an earlier check
    std::uint64_t packedFromIndex = 0;  // packs that took every tag's entries from the index in step
};
IndexChecks indexChecks();
// Files changed less than this long before a check are not remembered (default two seconds, the
// tick of the coarsest file-system clock in use): a change within the same tick may leave a file's
// times as they were. A test may shorten it.
void setIndexCheckSettle(std::chrono::nanoseconds settle);

}  // namespace dbf
