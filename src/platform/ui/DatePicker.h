#pragma once
// Date pickers: QDateEdit in the short date format "MM/dd/yyyy" with a calendar pop-up, and the
// day-step keys of the deal windows and record tests: "+" or "=" one day later, "-" one day earlier,
// Enter to the next field; each of these keys is swallowed.
//
// Form::makeDateEdit() makes such a picker; installDateStepKeys() gives the keys to one made elsewhere
// (a designer form), and with them the two-digit year: a date typed as m/d/yy ("11/15/26") is taken
// when the picker is left or read, 80 to 99 as 1980 to 1999 and 00 to 79 as 2000 to 2079, and shows
// in full; the picker's own parsing would wait for four digits and go back to the date it held. The conversions keep core::Date the program's type: the empty date has no
// picker value and reads back as the empty date.

#include <QDate>

#include <optional>
#include <string>

#include "core/Date.h"

class QDateEdit;

namespace ui {

inline constexpr const char* kShortDateFormat = core::kShortDateFormat;

QDate toQDate(core::Date date);       // the empty date gives an invalid QDate
core::Date fromQDate(const QDate& d);  // an invalid QDate gives the empty date

void installDateStepKeys(QDateEdit* edit);

// The year of a two-digit year as the pickers take it (80 is 1980, 79 is 2079).
int yearOfTwoDigits(int twoDigits);
// A date typed as m/d/yy (the year as yearOfTwoDigits takes it) or m/d/yyyy, blanks around it
// ignored; nullopt for anything else or a day that does not exist.
std::optional<core::Date> readTypedDate(const std::string& text);
// Takes a date typed with a two-digit year into the picker (see above); anything else is left to it.
void takeTwoDigitYear(QDateEdit* edit);

// The picker's day as a core::Date (a date typed with a two-digit year taken first), and setting it (the empty date leaves the picker unchanged).
core::Date pickerDate(const QDateEdit* edit);
void setPickerDate(QDateEdit* edit, core::Date date);

}  // namespace ui
