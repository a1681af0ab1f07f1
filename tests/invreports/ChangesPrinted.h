// A perpetual or changes listing printed on a 600-dot recording printer, with the page's left edge and
// top to read places against.
#pragma once

#include <string>
#include <utility>

#include "invreports/DealListReport.h"
#include "platform/print/Printer.h"
#include "reportframe/ReportPageFrame.h"

namespace invtest {

struct ChangesPrinted {
    explicit ChangesPrinted(const invreports::ChangesListing& l) : printer(600, 600) {
        app::preparePrinter(printer);
        app::ReportPageFrame f(printer, app::printerMetrics(printer), {},
                               invreports::dealListLayout(invreports::DealListMember::Changes));
        f.begin();
        invreports::printChangesListing(f, l);
        f.end();
        left = f.left();
        top = f.top();
    }
    // The column and the dots below the top of the first run with this text; -1 when none.
    std::pair<int, int> at(const std::string& text, int page = -1) const {
        const print::TextRun* r = printer.findText(text, page);
        if (!r) return {-1, -1};
        return {(r->x - left) / 50, r->y - top};
    }
    print::RecordingPrinter printer;
    int left = 0, top = 0;
};

}  // namespace invtest
