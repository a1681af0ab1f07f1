// libFuzzer target: arbitrary bytes read as a QuickBooks report of each transaction type
// (scripts/fuzz --quickbooks builds and runs it). The reader must never crash on them, must name every
// problem, and every transaction it gives back must be one the windows may record: a day in the kept
// years, an amount below a billion, a line of the file.
#include <cstdlib>
#include <string>

#include "finance/QuickBooksReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const core::Date lowest = core::Date::fromYmd(1990, 1, 1);
    for (auto kind : {finance::QuickBooksKind::Checks, finance::QuickBooksKind::Deposits,
                      finance::QuickBooksKind::Paychecks}) {
        const finance::QuickBooksRead read = finance::readQuickBooks(bytes, kind);
        for (const auto& t : read.transactions) {
            if (t.date < lowest || t.date > finance::kImportUpperBound) std::abort();
            if (t.amount.abs() >= core::Amount::fromDollars(1000000000)) std::abort();
            if (t.line < 2 || t.line > static_cast<int>(read.lines.size())) std::abort();
            if (t.status != " " && t.status != "*") std::abort();
        }
        for (const auto& p : read.problems)
            if (p.text().empty() || p.line > static_cast<int>(read.lines.size())) std::abort();
        if ((read.empty || read.mismatch) && read.ok()) std::abort();
    }
    return 0;
}
