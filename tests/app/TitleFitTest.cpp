// A window the person cannot widen shows its whole caption in the window manager's title bar: it is
// at least as wide as its title needs there (ui::titleBarWidth: the caption in the window's font made
// bold, as a title bar's font is like the application's, with room for the bar's icon and buttons).
#include <QApplication>
#include <QWidget>

#include <string>

#include "AppFixture.h"
#include "platform/ui/TitleBar.h"

namespace {

class TitleFit : public apptest::AppFixture {};

TEST_F(TitleFit, EveryFixedSizeWindowShowsItsWholeCaption) {
    start("12345");
    std::string cut;
    int fixed = 0;
    forEveryWindow([&](const std::string& name, QWidget& w) {
        w.show();
        QApplication::processEvents();
        // Fixed: the window's smallest and largest widths are one (a fixed-size layout, or a size set).
        if (w.minimumWidth() == w.maximumWidth() && !w.windowTitle().trimmed().isEmpty()) {
            ++fixed;
            const int needs = ui::titleBarWidth(&w);
            if (w.width() < needs)
                cut += name + " \"" + w.windowTitle().toStdString() + "\": " + std::to_string(w.width()) +
                       " wide, its title needs " + std::to_string(needs) + "\n";
        }
        w.hide();
    });
    EXPECT_GT(fixed, 20);  // the fixed-size windows were found
    EXPECT_EQ(cut, "");
}

}  // namespace
