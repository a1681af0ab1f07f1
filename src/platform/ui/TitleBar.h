#pragma once
// Room for a window's caption in a window manager's title bar.

class QWidget;

namespace ui {

// The width a window needs to show its whole caption in a window manager's title bar. A title bar's
// font is like the application's, bold: the caption is measured in the window's font made bold, with
// room for the bar's icon and three buttons (each as wide as the bar is high: the font's line height
// and 4 pixels above and below) and 8 pixels at each end.
int titleBarWidth(const QWidget* window);
// Makes a window whose size comes from its layout at least `width` pixels wide, through its layout (a
// vertical box or a grid). False when the window has no such layout (nothing is changed).
bool widenThroughLayout(QWidget* window, int width);

}  // namespace ui
