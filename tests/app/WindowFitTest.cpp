// Every window of the program, opened at its start size, fits a 1366x768 screen with its title bar
// and frame.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/ui/Form.h"

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
// What a window manager adds around the client area: a title bar and a border on each side.
constexpr int kFrameWidth = 2 * 6;
constexpr int kFrameHeight = 34 + 6;

// With TAVRINO_SHOTS naming a folder and a real display with a window manager, a picture of the
// screen with each window on it is kept there, to look at by eye (clipped texts, overlaps, gaps).
void keepPicture(const std::string& name, QWidget& w) {
    const QString folder = qEnvironmentVariable("TAVRINO_SHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() == "offscreen") return;
    QDir().mkpath(folder);
    if (!QTest::qWaitForWindowExposed(&w)) return;
    QTest::qWait(400);  // the window manager frames it
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + QString::fromStdString(name) + ".png");
}

// The size a window takes on screen when it first shows: the size its layout asks for, never less
// than the smallest it can be made.
QSize startSize(const std::string& name, QWidget& w) {
    w.show();
    QApplication::processEvents();
    const QSize shown = w.size().expandedTo(w.minimumSizeHint());
    keepPicture(name, w);
    w.hide();
    return shown;
}

std::string fitProblem(const std::string& name, QWidget& w) {
    const QSize s = startSize(name, w);
    if (s.width() + kFrameWidth <= kScreenWidth && s.height() + kFrameHeight <= kScreenHeight) return {};
    return name + " opens at " + std::to_string(s.width()) + "x" + std::to_string(s.height()) + "\n";
}

class WindowFit : public apptest::AppFixture {};

TEST_F(WindowFit, EveryWindowFitsTheSmallScreenAtItsStartSize) {
    start("12345");  // the start-up has run: showing the main window asks nothing
    std::string problems;
    int windows = 0;
    auto check = [&](const std::string& name, QWidget& w) {
        problems += fitProblem(name, w);
        ++windows;
    };
    forEveryWindow(check);
    EXPECT_GT(windows, 20);  // the long-lived windows were found
    EXPECT_EQ(problems, "");
}

// Captions are written as buttons read them, "&&" for one "&"; no window shows "&&" on screen, in its
// title or in a label that is no field's buddy (a buddy label shows "&&" as one "&" itself).
TEST_F(WindowFit, NoWindowShowsADoubledAmpersand) {
    start("12345");
    std::string shown;
    forEveryWindow([&](const std::string& name, QWidget& w) {
        w.show();
        QApplication::processEvents();
        const QString twice = QStringLiteral("&&");
        if (w.windowTitle().contains(twice)) shown += name + " title: " + w.windowTitle().toStdString() + "\n";
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->window() == &w && !label->buddy() && label->text().contains(twice))
                shown += name + "." + label->objectName().toStdString() + ": " + label->text().toStdString() + "\n";
        w.hide();
    });
    EXPECT_EQ(shown, "");
}

}  // namespace
