#pragma once
// The field and caption rules of the widget kit that go with the field-exit rule of Widgets.h.
//
// A refused value: a field's exit check that refuses what the field holds calls backToField, so the
// field keeps the focus with its text selected and what the person types next replaces it. Leaving a
// window is never blocked by a check: every exit check (ui::onFieldExit) names the window's leaving
// button (Cancel, Exit), into which no check runs; Esc and the close box move no focus, so they run
// none either. A window whose leaving button keeps what was typed (it asks to save, or the figures go
// into the return as they are left) passes nullptr, and its checks never hold the focus.
//
// Captions are written the way buttons and menus read them: "&&" stands for one "&". Buttons, check
// boxes, radio buttons, group boxes and menus show them so by themselves; a window title and a label
// that is no field's buddy would show "&&" as it is, so the kit gives them the text a person should
// see (a single "&" stays: in a title or a plain label it marks no key). Every window (ui::Form) does
// it for its title and labels each time it shows; a label whose caption a handler changes later takes
// it through setLabelCaption.

#include <QString>
#include <string>

class QAbstractButton;
class QLabel;
class QWidget;

namespace ui {

// For an exit check that refuses what the field holds: the focus goes back into the field and its text
// is selected (a line edit, a spin or date box, an editable combo box). The focus change the person
// made is given up: the field the person was going to is not entered.
void backToField(QWidget* field);

// Enter in `edit` presses `button` instead of moving to the next field: the one field of a small
// window, whose button takes what was typed.
void enterPresses(QWidget* edit, QAbstractButton* button);

// The caption as shown in a title or a plain label: "&&" as one "&".
QString shownCaption(const QString& caption);
// Puts a caption on a label by that rule (a field's buddy label takes it as it is: Qt reads it so).
void setLabelCaption(QLabel* label, const std::string& text);
// Applies the rule to a window's title and to every label of it that is no field's buddy.
void showCaptions(QWidget* window);

}  // namespace ui
