// The main of every test program: a QApplication on the offscreen platform, then GoogleTest.
// Every document a recording printer ends is checked for texts that run off the foot of the sheet,
// so a report that prints past its page fails the test that printed it.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/print/Printer.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    print::RecordingPrinter::setDocumentCheck([](const print::RecordingPrinter& printer) {
        for (const std::string& text : printer.textsBelowPage()) ADD_FAILURE() << "Printed off the sheet: " << text;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
