#pragma once
// Date pickers: QDateEdit in the short date format "MM/dd/yyyy" with a calendar pop-up, and the
// day-step keys of the deal windows and record tests: "+" or "=" one day later, "-" one day earlier,
// Enter to the next field; each of these keys is swallowed.
//
// Form::makeDateEdit() makes such a picker; installDateStepKeys() gives the keys to one made elsewhere
// (a designer form). The conversions keep core::Date the program's type: the empty date has no
// picker value and reads back as the empty date.

#include <QDate>

#include "core/Date.h"

class QDateEdit;

namespace ui {

inline constexpr const char* kShortDateFormat = core::kShortDateFormat;

QDate toQDate(core::Date date);       // the empty date gives an invalid QDate
core::Date fromQDate(const QDate& d);  // an invalid QDate gives the empty date

void installDateStepKeys(QDateEdit* edit);

// The picker's day as a core::Date, and setting it (the empty date leaves the picker unchanged).
core::Date pickerDate(const QDateEdit* edit);
void setPickerDate(QDateEdit* edit, core::Date date);

}  // namespace ui
