#pragma once
// Printed pages of the management reports drawn on recording printers (600 dots an inch), for the
// tests of their cells: a report frame with the settings' heading and offsets, begun, drawn, ended.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reportframe/ReportPageFrame.h"
#include "platform/print/Printer.h"

namespace pagetest {

class RecordedPages {
public:
    print::RecordingPrinter& draw(const app::FrameLayout& layout, const std::string& heading, int upDown,
                                  int leftRight, const std::function<void(app::ReportPageFrame&)>& body) {
        printers_.push_back(std::make_unique<print::RecordingPrinter>());
        print::RecordingPrinter& p = *printers_.back();
        app::preparePrinter(p);
        app::FrameSettings settings;
        settings.heading = heading;
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::ReportPageFrame f(p, app::printerMetrics(p), settings, layout);
        f.begin();
        body(f);
        f.end();
        return p;
    }

private:
    std::vector<std::unique_ptr<print::RecordingPrinter>> printers_;
};

}  // namespace pagetest
