#pragma once
// The widget kit every window is made of: fields with their width limits, the field-exit rule, the
// helpers that keep captions and buttons in place, and the column widths of list grids.
//
// Field enter and exit (onFieldEnter, onFieldExit): a field's check runs when the PERSON moves the
// keyboard focus into or out of it - Tab, Backtab, a click, a shortcut, Enter or "+" (which move on as
// Tab does, ui::focusNextField). The program moving the focus (setFocus() in a handler, a message box
// taking the window's activation, the window closing) runs no check, so a check that puts the focus
// back or shows a message never sets off another field's check. An exit into `unlessTo` (the button
// that leaves the window without storing anything) runs no check either. Tests run a check by calling
// the window's handler itself.
//
// Windows whose layout is a designer form configure the controls the form made (setupEdit,
// limitTyping); windows still laid out in code may make them here (makeEdit, makeButton, ...).

#include <QString>
#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/Grid.h"

class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QStackedWidget;
class QToolButton;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// --- fields ---

// What a typing field holds; the kind words the message that refuses more than the field holds.
enum class FieldKind {
    Text,    // any text of at most the field's width
    Amount,  // an amount: at most the field's width, and less than a billion (what a stored amount holds)
    Count,   // a whole number (plays, a check number): at most the field's width
    Date,    // a typed date, m/d/yy or m/d/yyyy
};

// A field never cuts what the person types or pastes: an edit that would make its text longer than
// the field's width (or, for an amount, an amount of a billion or more) is refused, and a message of
// the field's window names the field (by its caption) and the most it takes. A number, an amount or a
// date is refused whole: the field shows again what it held when the person began typing in it
// ("0.00", never the first seven digits of "12345678901"); a text keeps what fits. Texts the window puts in show whole (a stored "12345.67" in a seven-character
// field); the person can shorten them and change them within their length, not lengthen them.

// Gives an edit field a width limit in characters (0: none) and makes it at least wide enough to
// show that many characters (at most 32) of its window's font; `upper` turns typing into capitals.
void setupEdit(QLineEdit* edit, int maxLength, bool upper = false, FieldKind kind = FieldKind::Text);
// An amount field and a whole-number field of a width.
void setupAmountEdit(QLineEdit* edit, int width);
void setupCountEdit(QLineEdit* edit, int width);
// A whole-number field of digits only (a year): a character other than a digit is not taken, as a key
// that does nothing; more digits than the width are refused as in a whole-number field.
void setupDigitsEdit(QLineEdit* edit, int width);
// A typed date field: m/d/yy or m/d/yyyy, at most ten characters ("11/15/2026"); the window reads it
// with its own reader and shows the date taken with typedDateText (platform/ui/DatePicker.h).
void setupTypedDate(QLineEdit* edit);
// A field narrower for typing than for showing: at most `typedWidth` characters are typed or pasted,
// while the texts the window puts in with setTextOf ("10.00" in a three-character field) show whole.
void limitTyping(QLineEdit* edit, int typedWidth, FieldKind kind = FieldKind::Text);
// The typing limit a field was given by the kit (0: none) and its kind.
int typedWidthOf(const QLineEdit* edit);
FieldKind fieldKindOf(const QLineEdit* edit);
// The message that refuses more than a field holds ("'PAID-OUT' TAKES AT MOST 7 CHARACTERS: ...");
// `tooLarge`: the amount was refused for its size, not for its characters.
std::string refusedTypingMessage(const std::string& caption, int width, FieldKind kind, bool tooLarge);
// The caption a field goes by in messages: its buddy label's, or the label in the cell before it in its
// row of a grid, in capitals without the key marks ("Check\nNumber" is "CHECK NUMBER").
std::string fieldCaption(const QWidget* field);
// Pixels a line edit needs to show `chars` characters of ordinary text (capitals and digits) whole.
int editWidthFor(const QWidget* edit, int chars);
// Makes a line edit at least wide enough for `chars` characters.
void fitChars(QLineEdit* edit, int chars);
// Makes a short field (a code, a number, a percentage) exactly as wide as `chars` characters, so that
// it does not stretch into a long empty box.
void sizeToChars(QLineEdit* edit, int chars);
// Makes a window at least as wide as its caption needs in the title bar (the caption in a bold title
// font, with room for the bar's icon and buttons), so a small window's caption is never cut short.
void fitTitle(QWidget* window);

QLineEdit* makeEdit(QWidget* parent, int maxLength = 0, bool upper = false);
QLineEdit* makeRateEdit(QWidget* parent, int typedWidth);
QLabel* makeLabel(QWidget* parent, const std::string& text);
QCheckBox* makeBox(QWidget* parent, const std::string& text);
// A button that Enter does not press by itself (Enter moves between fields), with an optional hint.
QPushButton* makeButton(QWidget* parent, const std::string& text, const std::string& hint = {});

// The text of a line edit, as UTF-8, and setting it (past a typing limit, see limitTyping).
std::string textOf(const QLineEdit* edit);
void setTextOf(QLineEdit* edit, const std::string& text);

// --- a stored value shown in a field ---
//
// A value the person did not change is written back as it was read. A field given a stored value
// (showStored) shows it as the window formats it and remembers the value and the text shown; read back
// (heldValue) it gives the stored value, to its last decimal, while it shows that text, and the value
// the window reads from the text once the person changed it: 23.1250 shown as "23.13" and left is
// 23.1250, "25" typed over it is 25. Text changed and changed back to the one shown counts as shown (a
// person retyping "23.13" over 23.1250 sees no difference, so the stored 23.1250 stays). A number or an
// amount counts as shown with blanks at its ends aside; a text (std::string) only character for
// character, so blanks the person took away are gone. A text the window puts in later with setTextOf
// (a figure it computes) is read as typed unless it is the text shown.

// The rule itself, for a cell of a grid's model as for a field: `now` still counts as the text `shown`
// (a text character for character, a number or an amount with blanks at its ends aside).
bool sameAsShown(const QString& now, const QString& shown, bool exactText);

namespace detail {
void rememberShown(QLineEdit* edit, std::any value, bool exactText);
const std::any* storedWhileShown(const QLineEdit* edit);
}  // namespace detail

// Shows `text` in the field and remembers `value` as what that text stands for.
template <class T>
void showStored(QLineEdit* edit, const T& value, const std::string& text);
// True while the field shows the text its stored value was shown with (false for a field given none).
bool leftAsShown(const QLineEdit* edit);
// Shows again the text the stored value was shown with: a refused text is given up.
void showStoredAgain(QLineEdit* edit);
// The stored value while the field is left as shown; nullptr once the person changed its text.
template <class T>
const T* storedWhileShown(const QLineEdit* edit) {
    const std::any* held = detail::storedWhileShown(edit);
    return held ? std::any_cast<T>(held) : nullptr;
}
// The value the field holds: the stored one while it is left as shown, else `read(text)` of what it
// shows (an optional: nullopt for a text the window refuses).
template <class T, class Read>
std::optional<T> heldValue(const QLineEdit* edit, Read read) {
    if (const T* stored = storedWhileShown<T>(edit)) return *stored;
    return read(textOf(edit));
}

// --- the field-exit rule (see the header comment) ---

// `unlessTo` is the window's leaving button (see platform/ui/Fields.h): there is no default, so every
// check says which button leaves the window without it; nullptr only where that button keeps what
// was typed and the check never holds the focus.
void onFieldExit(QWidget* field, std::function<void()> exit, QWidget* unlessTo);
void onFieldEnter(QWidget* field, std::function<void()> enter);
// Yes to the unsaved-work question of a closing: runs the check of the field the person is still in,
// or left only for the window's leaving button, as leaving it toward Save would. False when the check
// refused the value (it put the focus back in the field).
bool leaveFieldInHand(QWidget* window);

// --- places ---

// Shows or hides a control (the windows hide what a page does not use).
void showIf(QWidget* widget, bool shown);
// Keeps a control's place in its window's layout while it is hidden, so that showing or hiding it
// moves nothing else (a "Saved" note beside the buttons).
void keepPlace(QWidget* widget);
// Makes a label at least as wide as the widest of `texts`, so that changing between them moves nothing.
void fitTexts(QLabel* label, std::initializer_list<const char*> texts);
// The same for a button whose caption changes ("&Cancel Backup", then "E&xit").
void fitTexts(QAbstractButton* button, std::initializer_list<const char*> texts);
// A caption that wraps within the width its column gets from the other captions, rather than
// widening the column (or spreading over the field column) for itself.
void wrapInColumn(QLabel* label);
// Makes a wrapping caption tall enough to show each of `texts` whole in a column `width` pixels wide.
void fitWrappedTexts(QLabel* label, int width, std::initializer_list<const char*> texts);

// Gives the caption column (column 0) of several grids one width, the widest caption's, so that the
// fields of a window's group boxes line up. Captions that wrap in their column (wrapInColumn) and
// items spanning columns do not count. Returns the width.
int lineUpCaptions(std::initializer_list<QGridLayout*> grids);
// Gives a stack of pages the size of its largest page with every control shown, so that the window
// keeps one size and its buttons one place whatever page shows and whatever a page hides. Called once
// the window's fonts are set and before anything is hidden.
void holdPageSize(QStackedWidget* pages);

// The label-and-field rows of an edit window laid out in code, one under the other.
class FieldGrid {
public:
    explicit FieldGrid(QWidget* parent);
    void add(const char* label, QWidget* field);
    void add(const char* label, QLayout* fields);
    // A line of text in the field column.
    void note(const char* text);
    QGridLayout* layout() const { return grid_; }

private:
    QWidget* parent_;
    QGridLayout* grid_;
    int row_ = 0;
};

// --- list grids ---

// Column widths of a list window's grid as parts of the grid's width (column c gets the width divided
// by parts[c]), none narrower than its title; what the parts leave of the width goes to column `wide`
// (the name, the column most often cut short).
void setPartWidths(DBGrid* grid, const std::vector<int>& parts, int wide);
// The same, kept: applied again whenever the grid is resized or its table re-read.
void keepPartWidths(DBGrid* grid, std::vector<int> parts, int wide);
// The record navigator of a list window: four buttons (first, previous, next, last record of the grid's
// table) showing the platform's arrows; a press moves the table and selects the record's row.
void setupNavigator(QPushButton* first, QPushButton* prior, QPushButton* next, QPushButton* last, DBGrid* grid);
// A grid column of a list window.
ColumnInfo gridColumn(const char* field, const char* label, const char* format = "",
                      Alignment alignment = Alignment::Default);

// --- the mouse ---

// Sets the mouse cursor back to the normal arrow (a long run may have set the wait cursor).
void normalCursor();

// --- radio groups ---

// The checked item of a group box of radio buttons (0-based, in their order), -1 when none is.
int checkedItem(const QGroupBox* group);
// Checks item `item` of a group box of radio buttons (an item out of range changes nothing).
void checkItem(QGroupBox* group, int item);
// Runs `click` whenever the person clicks an item of the group.
void onRadioClick(QGroupBox* group, QObject* context, std::function<void()> click);

// --- whole-number boxes with arrows (a year, a number of months) ---

// How a click on a box's arrows steps its number: the number the box holds one up or down, held to
// [low, high]. `read` gives the number the box holds, nullopt for a text that is none; such a box is set
// to `whenNone(by)` instead (held to the range too).
struct WholeNumberSteps {
    int low = 0;
    int high = 0;
    std::function<std::optional<int>(const std::string&)> read;
    std::function<int(int by)> whenNone;
};
// Steps the box's number by `by` (+1 or -1) as `steps` says, writes it and returns it.
int stepWholeNumber(QLineEdit* box, int by, const WholeNumberSteps& steps);
// Runs step(+1) on each click of `up` and step(-1) on each click of `down`.
void onArrowClick(QToolButton* up, QToolButton* down, QObject* context, std::function<void(int)> step);

template <class T>
void showStored(QLineEdit* edit, const T& value, const std::string& text) {
    setTextOf(edit, text);
    detail::rememberShown(edit, std::any(value), std::is_same_v<T, std::string>);
}

}  // namespace ui
