#include "platform/ui/DatePicker.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/ui/Form.h"

namespace ui {

namespace {

constexpr const char* kDateStepProperty = "tavrinoDateStepKeys";

constexpr const char* kFirstYearDigitProperty = "tavrinoFirstYearDigit";

// Whether some year of the picker's range is written beginning with `prefix` ("19" begins 1999).
bool beginsAYearOfTheRange(const QDateEdit* edit, const QString& prefix) {
    int low = prefix.toInt(), high = low;
    for (qsizetype i = prefix.size(); i < 4; ++i) {
        low *= 10;
        high = high * 10 + 9;
    }
    return high >= edit->minimumDate().year() && low <= edit->maximumDate().year();
}

// A picker whose dates lie between 1980 and 2080 refuses a year digit that begins no year of its range
// (a "3", or a "6" after a "2"): the kit takes it instead, and the key is swallowed. A first digit is
// held until the second comes; the two are the year. Digits that begin a year of the range ("20") are
// the picker's: they wait for more, and are taken as a two-digit year when the picker is left so.
bool yearDigit(QDateEdit* edit, const QString& digit) {
    auto* inner = edit->findChild<QLineEdit*>();  // a picker always has its line edit
    const QString held = edit->property(kFirstYearDigitProperty).toString();
    edit->setProperty(kFirstYearDigitProperty, QString());
    if (edit->currentSection() != QDateTimeEdit::YearSection) return false;
    const QString text = inner->text();
    const int from = inner->hasSelectedText() ? inner->selectionStart() : inner->cursorPosition();
    const int to = inner->hasSelectedText() ? from + int(inner->selectedText().size()) : from;
    QString typed = text.left(from) + digit + text.mid(to);
    if (!held.isEmpty()) typed = typed.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/') + held + digit;
    const QString year = typed.section(QLatin1Char('/'), 2);
    if (year.size() > 2 || beginsAYearOfTheRange(edit, year)) return false;
    if (year.size() == 1) {
        edit->setProperty(kFirstYearDigitProperty, year);
        return true;
    }
    // A two-digit year the picker cannot hold (outside its range, or a day its year lacks) is refused
    // whole: its second digit goes no further, for the picker would begin a four-digit year with it (in
    // a picker from 1990, "81" would leave a year "1" that the "1990" typed next makes 1999).
    const std::optional<core::Date> d = readTypedDate(typed.toStdString());
    if (!d || toQDate(*d) < edit->minimumDate() || toQDate(*d) > edit->maximumDate()) return true;
    edit->setDate(toQDate(*d));
    edit->setSelectedSection(QDateTimeEdit::YearSection);
    return true;
}

class DateStepFilter : public QObject {
public:
    explicit DateStepFilter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The picker or its inner line edit, whichever holds the focus.
        auto* edit = qobject_cast<QDateEdit*>(watched);
        if (!edit && watched) edit = qobject_cast<QDateEdit*>(watched->parent());
        if (!edit) return false;
        // Before the picker's own leaving and the window's check of the field.
        if (event->type() == QEvent::FocusOut) {
            takeTwoDigitYear(edit);
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) return yearDigit(edit, key->text());
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            edit->setDate(edit->date().addDays(1));
            return true;
        case Qt::Key_Minus:
            edit->setDate(edit->date().addDays(-1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            takeTwoDigitYear(edit);
            focusNextField(edit);
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

QDate toQDate(core::Date date) {
    if (date.isEmpty()) return QDate();
    return QDate(date.year(), date.month(), date.day());
}

core::Date fromQDate(const QDate& d) {
    if (!d.isValid()) return core::Date();
    return core::Date::fromYmd(d.year(), d.month(), d.day());
}

void installDateStepKeys(QDateEdit* edit) {
    if (!edit || edit->property(kDateStepProperty).toBool()) return;
    edit->setProperty(kDateStepProperty, true);
    auto* filter = new DateStepFilter(edit);
    edit->installEventFilter(filter);
    if (auto* inner = edit->findChild<QLineEdit*>()) inner->installEventFilter(filter);
}

int yearOfTwoDigits(int twoDigits) { return twoDigits >= 80 ? 1900 + twoDigits : 2000 + twoDigits; }

std::optional<core::Date> readTypedDate(const std::string& text) {
    static const QRegularExpression typed(QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})\s*$)"));
    const QRegularExpressionMatch m = typed.match(QString::fromStdString(text));
    if (!m.hasMatch()) return std::nullopt;
    const int written = m.captured(3).toInt();
    const int year = m.captured(3).size() == 2 ? yearOfTwoDigits(written) : written;
    const int month = m.captured(1).toInt(), day = m.captured(2).toInt();
    if (!core::Date::isValidYmd(year, month, day)) return std::nullopt;
    return core::Date::fromYmd(year, month, day);
}

void takeTwoDigitYear(QDateEdit* edit) {
    auto* inner = edit->findChild<QLineEdit*>();
    // A picker's text holds four year digits once the year is complete.
    const QString text = inner->text();
    if (text.section(QLatin1Char('/'), 2).trimmed().size() != 2) return;
    const std::optional<core::Date> d = readTypedDate(text.toStdString());
    if (d && toQDate(*d) >= edit->minimumDate() && toQDate(*d) <= edit->maximumDate()) edit->setDate(toQDate(*d));
}

core::Date pickerDate(const QDateEdit* edit) {
    takeTwoDigitYear(const_cast<QDateEdit*>(edit));
    return fromQDate(edit->date());
}

void setPickerDate(QDateEdit* edit, core::Date date) {
    if (date.isEmpty()) return;
    edit->setDate(toQDate(date));
}

}  // namespace ui
