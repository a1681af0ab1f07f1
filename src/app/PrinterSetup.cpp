// TMainFrm::SetPrinter: the printer set-up every report runs after its print dialog.
#include "app/MainFrm.h"
#include "reportframe/ReportPageFrame.h"
#include "platform/print/Printer.h"

void TMainFrm::SetPrinter(print::Printer& printer) {
    app::preparePrinter(printer);
    const app::PrinterMetrics m = app::printerMetrics(printer);
    Line6 = m.Line6;
    Line8 = m.Line8;
    CharW = m.CharW;
    OneInch = m.OneInch;
    PageWidth = m.PageWidth;
}
