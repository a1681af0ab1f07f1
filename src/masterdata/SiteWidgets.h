#pragma once
// Small pieces the site windows build their pages from.

#include <functional>
#include <initializer_list>
#include <string>

#include "core/Amount.h"
#include "masterdata/SiteRules.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TdmForm;
namespace ui {
class Form;
}

namespace masterdata {

// A line edit with a width limit in characters (0: none); `upper` turns typing into capitals. A limited
// field is made at least wide enough to show that many characters (at most 32) of its window's font.
QLineEdit* makeEdit(QWidget* parent, int maxLength = 0, bool upper = false);
// Pixels a line edit needs to show `chars` characters of ordinary text (capitals and digits) whole.
int editWidthFor(const QWidget* edit, int chars);
// Makes a line edit at least wide enough for `chars` characters.
void fitChars(QLineEdit* edit, int chars);
// A percentage field narrower than the values it shows: at most `typedWidth` characters are typed or
// pasted, while the texts the window puts in with setTextOf ("10.00") are shown whole.
QLineEdit* makeRateEdit(QWidget* parent, int typedWidth);
QLabel* makeLabel(QWidget* parent, const std::string& text);
QCheckBox* makeBox(QWidget* parent, const std::string& text);
QPushButton* makeButton(QWidget* parent, const std::string& text, const std::string& hint = {});

// The text of a line edit, as UTF-8.
std::string textOf(const QLineEdit* edit);
void setTextOf(QLineEdit* edit, const std::string& text);

// Runs `handler` when the keyboard focus leaves `edit` for another field of its window (Tab, Enter,
// a click, or the program moving it), as a field's exit check wants. Not when the window itself loses
// the focus (another program, the window closing) and not when the focus goes to `unlessTo` (the
// button that leaves the window without storing anything).
void onExit(QWidget* edit, QWidget* unlessTo, std::function<void()> handler);

// Puts the result of a field's exit check into its window: the value held, the field's text, the
// messages in order, and the focus (back to the field, or to the window's Save button).
void applyFieldExit(ui::Form& form, QLineEdit* edit, QWidget* saveButton, const FieldExit& result,
                    core::Amount& value);

// The opening of a site window: SITEINFO opened if it is not, unfiltered, on its first record. An
// engine error is told, the window's opening is cancelled and false comes back.
bool openSitesAtFirst(ui::Form& form, TdmForm& dm);

// Shows or hides a control (the windows hide what a page does not use).
void showIf(QWidget* widget, bool shown);

// Keeps a control's place in its window's layout while it is hidden, so that showing or hiding it
// moves nothing else (the buttons stay where the person last saw them).
void keepPlace(QWidget* widget);
// Makes a label at least as wide as the widest of `texts`, so that changing between them moves
// nothing.
void fitTexts(QLabel* label, std::initializer_list<const char*> texts);
// A caption that wraps within the width its column gets from the other captions, rather than
// widening the column (or spreading over the field column) for itself.
void wrapInColumn(QLabel* label);
// Makes a wrapping caption tall enough to show each of `texts` whole in a column `width` pixels wide.
void fitWrappedTexts(QLabel* label, int width, std::initializer_list<const char*> texts);

}  // namespace masterdata
