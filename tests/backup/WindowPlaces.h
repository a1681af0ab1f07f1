#pragma once
// Where the buttons of a window are, for the tests that a caption changed or a bar shown moves none.

#include <QLayout>
#include <QRect>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/ui/Form.h"

namespace backuptest {

// Where the buttons of a window are and how big the window is, once its layout has settled.
inline std::vector<QRect> placesOf(ui::Form& window, std::initializer_list<QWidget*> buttons) {
    window.layout()->activate();
    std::vector<QRect> places{window.rect()};
    for (QWidget* b : buttons) places.push_back(b->geometry());
    return places;
}

}  // namespace backuptest
