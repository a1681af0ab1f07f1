// libFuzzer target: arbitrary bytes read as a Quicken QIF export (scripts/fuzz --qif builds and runs
// it). The reader must never crash on them, must name every problem, and every transaction it gives
// back must be one the windows may record: a day in the kept years, an amount below a billion, lines
// inside the file.
#include <cstdlib>
#include <string>

#include "finance/QifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const finance::QifRead read =
        finance::readQif(std::string_view(reinterpret_cast<const char*>(data), size));
    const core::Date lowest = core::Date::fromYmd(1990, 1, 1);
    for (const auto& t : read.transactions) {
        if (t.date < lowest || t.date > finance::kImportUpperBound) std::abort();
        if (t.amount.abs() >= core::Amount::fromDollars(1000000000)) std::abort();
        if (t.line < 2 || t.lastLine < t.line || t.lastLine > static_cast<int>(read.lines.size())) std::abort();
        if (t.number < 0 || t.number > 999999) std::abort();
    }
    for (const auto& p : read.problems)
        if (p.text().empty() || p.line > static_cast<int>(read.lines.size())) std::abort();
    if ((read.empty || read.notBank) && read.ok()) std::abort();
    return 0;
}
