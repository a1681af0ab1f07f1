// libFuzzer target: arbitrary bytes read as the Open E-Pulltab activity file (scripts/fuzz --ept builds
// and runs it). The reader must never crash on them, must give back rows only for a file without a
// single fault, and every row it gives back must be one the import can apply as it stands.
#include <cstdlib>
#include <string_view>

#include "inventory/EPulltabFile.h"

// The characters of a UTF-8 text: the bytes that start one.
static std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const inventory::EptMonth month = inventory::EptMonth::of(2024, 3);
    const inventory::EptRead read = inventory::readEpt(bytes, month, "01234");
    if (!read.ok() && !read.rows.empty()) std::abort();
    if (read.fault == inventory::EptRead::Fault::Problems && read.problems.empty()) std::abort();
    for (const auto& p : read.problems)
        if (p.text().empty()) std::abort();
    for (const auto& line : read.dataLines)
        if (characters(line) > inventory::kWayInWidth) std::abort();
    for (const auto& row : read.rows) {
        if (row.licence != "01234") std::abort();
        if (row.reportDate != month.last) std::abort();
        if (row.playsSold < 0) std::abort();
        if (characters(row.serial) != inventory::kEptSerialWidth) std::abort();
        if (characters(row.gameKey) > inventory::kEptGameKeyWidth) std::abort();
        if (row.closed && row.dateClose < month.first) std::abort();
    }
    if (!read.ok()) (void)inventory::eptRefusedMessage("EPT.csv", read);
    return 0;
}
