#pragma once
// The worksheets over the Form G1 fixture's organization and sites: worksheet rows of FANDWORK made to
// order and read back in record order.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "platform/print/Printer.h"
#include "support/TabStops.h"
#include "taxreturn/G1Fixture.h"

namespace worksheettest {

// The first row of a printed page's character grid that holds `part` ("" when none).
inline std::string gridRowWith(const print::RecordingPrinter& job, const print::GridOptions& grid,
                               const std::string& part) {
    std::istringstream in(job.pageText(0, grid));
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) return line;
    return "";
}
// Whether `text` ends at column `edge` of a grid row.
inline bool endsAt(const std::string& row, int edge, const std::string& text) {
    const int from = edge - static_cast<int>(text.size());
    return from >= 0 && row.size() >= static_cast<std::size_t>(edge) && row.substr(from, text.size()) == text;
}

using test::tabStops;

// The object names of a worksheet's typed cells month by month (`columns` in keyboard order), then
// of `buttons`.
inline std::vector<std::string> cellsThenButtons(const std::string& columns, std::vector<std::string> buttons) {
    std::vector<std::string> out;
    for (int n = 1; n <= 12; ++n)
        for (char c : columns) out.push_back(std::string(1, c) + std::to_string(n));
    out.insert(out.end(), buttons.begin(), buttons.end());
    return out;
}
// A double-click (or, with `type` MouseButtonPress, a single press) of the left button on `w`.
inline void click(QWidget* w, QEvent::Type type = QEvent::MouseButtonDblClick) {
    const QPointF at(2, 2);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class WorksheetFixture : public g1test::G1Fixture {
protected:
    // A FANDWORK row of `kind` and `site` for `monthEnd`, with `fill` setting its amounts.
    template <class Fill>
    void addRow(const std::string& kind, const std::string& site, core::Date monthEnd, Fill fill) {
        data::FandWorkRecord r;
        r.CHAR_LIC = "12345";
        r.FORW = kind;
        r.SITE = site;
        r.MONTHEND = monthEnd;
        fill(r);
        dm->FandWork.open();
        data::appendRecord(dm->FandWork, r);
        dm->FandWork.close();
    }
    // Every FANDWORK record in record order.
    std::vector<data::FandWorkRecord> rows() {
        dbf::Table& t = dm->FandWork;
        t.setFiltered(false);
        t.setIndexName("");
        t.open();
        std::vector<data::FandWorkRecord> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(data::FandWorkRecord::read(t));
        t.close();
        return out;
    }
};

}  // namespace worksheettest
