#pragma once
// The number-of-months box of the report dialogs (Form G1, LG100A): 1 to 12, typed or stepped with its
// two arrows. The window keeps the text the person last left in the box; a text that is no count of 1
// to 12 is told when the box is left, and the kept text returns.

#include <string>

class QLineEdit;
class QToolButton;

namespace ui {
class Form;
}

namespace taxreturn {

// The arrows: one month more or less, held to 1..12; the new text is kept.
void connectMonthsArrows(ui::Form& form, QLineEdit* months, QToolButton* up, QToolButton* down, std::string& kept);

// The box left: true for 1 to 12 (the text trimmed and kept); else told, the kept text returns and the
// box takes the focus back.
bool leaveMonthsBox(ui::Form& form, QLineEdit* months, std::string& kept);

}  // namespace taxreturn
