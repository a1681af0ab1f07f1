// Typed fields never cut: more than a field holds is refused whole with a message naming the field
// and the most it takes; date pickers take a two-digit year.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Widgets.h"
#include "support/ScriptedHost.h"

namespace {

// A window of one row: a caption and the field under test, and a date picker.
class TTypedProbeFrm : public ui::Form {
public:
    explicit TTypedProbeFrm(ui::Host& host) : ui::Form(host) {
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel("Paid-Out", this), 0, 0);
        grid->addWidget(Field, 0, 1);
        grid->addWidget(new QLabel("&Date Closed", this), 1, 0);
        grid->addWidget(Picker, 1, 1);
    }
    QLineEdit* Field = new QLineEdit(this);
    QDateEdit* Picker = makeDateEdit(this);
};

enum class Edit { Typed, Pasted };

struct TypingCase {
    const char* name;
    ui::FieldKind kind;
    int width;
    const char* shown;   // the text the window put in first
    int select;          // the person's edit replaces the whole text (0), its last `select` characters, or
                         // nothing (-1: it goes at the end)
    Edit how;
    const char* edit;    // what the person types or pastes
    const char* after;   // the field's text afterwards
    const char* message; // a part of the refusal, or "" for none
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, MoreThanTheFieldHoldsIsRefusedWholeAndTold) {
    const TypingCase& c = GetParam();
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    switch (c.kind) {
        case ui::FieldKind::Amount: ui::setupAmountEdit(w.Field, c.width); break;
        case ui::FieldKind::Count: ui::setupCountEdit(w.Field, c.width); break;
        case ui::FieldKind::Date: ui::setupTypedDate(w.Field); break;
        case ui::FieldKind::Text: ui::setupEdit(w.Field, c.width, true); break;
    }
    ui::setTextOf(w.Field, c.shown);
    if (c.select == 0)
        w.Field->selectAll();
    else if (c.select > 0)
        w.Field->setSelection(int(w.Field->text().size()) - c.select, c.select);
    else
        w.Field->end(false);
    if (*c.message) host.expectMessage(c.message);
    if (c.how == Edit::Typed) {
        QTest::keyClicks(w.Field, c.edit);
    } else {
        QApplication::clipboard()->setText(c.edit);
        w.Field->paste();
    }
    QApplication::processEvents();
    EXPECT_EQ(ui::textOf(w.Field), c.after);
    host.verifyAllConsumed();
    // A refused value is selected: what is typed next replaces it.
    if (*c.message && *c.after) EXPECT_EQ(w.Field->selectedText().toStdString(), c.after);
    // One refusal, one message, however many keys were refused.
    EXPECT_EQ(host.messages().size(), *c.message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Typing,
    ::testing::Values(
        TypingCase{"ElevenDigitsTypedIntoSevenCharacters", ui::FieldKind::Amount, 7, "0.00", 0, Edit::Typed,
                   "12345678901", "0.00",
                   "'PAID-OUT' TAKES AT MOST 7 CHARACTERS.\n\rTHE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"ElevenDigitsPastedIntoSevenCharacters", ui::FieldKind::Amount, 7, "0.00", 0, Edit::Pasted,
                   "12345678901", "0.00", "THE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"SevenCharactersFit", ui::FieldKind::Amount, 7, "0.00", 0, Edit::Pasted, "1234.56", "1234.56",
                   ""},
        TypingCase{"ABillionInAWideAmountField", ui::FieldKind::Amount, 11, "", 0, Edit::Pasted, "12345678901", "",
                   "'PAID-OUT': THE AMOUNT IS TOO LARGE.\n\rTHE LARGEST AMOUNT IT TAKES IS 999999999.9."},
        TypingCase{"NineDigitsAndCentsInAWideAmountField", ui::FieldKind::Amount, 12, "", 0, Edit::Pasted,
                   "999,999,999.99", "", "TAKES AT MOST 12 CHARACTERS"},
        TypingCase{"NineDigitsAndCentsFit", ui::FieldKind::Amount, 15, "", 0, Edit::Pasted, "-999,999,999.99",
                   "-999,999,999.99", ""},
        TypingCase{"AStoredAmountShowsWholeAndIsChangedWithinItsLength", ui::FieldKind::Amount, 7, "12345.67", -1,
                   Edit::Typed, "8", "12345.67", "THE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"AStoredAmountChangedWithinItsLength", ui::FieldKind::Amount, 7, "12345.67", 1, Edit::Typed, "8",
                   "12345.68", ""},
        TypingCase{"AnAmountOfNoWidthRefusesABillion", ui::FieldKind::Amount, 0, "", 0, Edit::Pasted, "1,234,567,890",
                   "", "THE AMOUNT IS TOO LARGE.\n\rTHE LARGEST AMOUNT IT TAKES IS 999999999.99."},
        TypingCase{"ACapitalsFieldOfNoWidthTakesAnyLength", ui::FieldKind::Text, 0, "", 0, Edit::Typed,
                   "abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", ""},
        TypingCase{"ACountTakesItsWidth", ui::FieldKind::Count, 5, "0", 0, Edit::Pasted, "123456", "0",
                   "THE LARGEST NUMBER IT TAKES IS 99999."},
        TypingCase{"AFourDigitYearIsTakenWhole", ui::FieldKind::Date, 0, "11/01/26", 0, Edit::Typed, "11/15/2026",
                   "11/15/2026", ""},
        TypingCase{"ADateLongerThanAFullDateIsRefused", ui::FieldKind::Date, 0, "11/01/2026", 0, Edit::Pasted,
                   "11/15/20261", "11/01/2026", "TYPE THE DATE AS M/D/YY OR M/D/YYYY."},
        TypingCase{"TextIsRefusedNotCutAndTakesCapitals", ui::FieldKind::Text, 5, "", 0, Edit::Pasted, "abcdef", "",
                   "'PAID-OUT' TAKES AT MOST 5 CHARACTERS."},
        TypingCase{"TextTypedPastItsWidthKeepsWhatFits", ui::FieldKind::Text, 5, "", 0, Edit::Typed, "abcdefg",
                   "ABCDE", "'PAID-OUT' TAKES AT MOST 5 CHARACTERS.\n\rWHAT WOULD GO PAST THAT IS NOT TAKEN."},
        TypingCase{"TextThatFitsTakesCapitals", ui::FieldKind::Text, 5, "", 0, Edit::Typed, "abc", "ABC", ""}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(TypedFields, AWindowsLongTextIsNoRefusal) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    ui::setupAmountEdit(w.Field, 7);
    w.Field->setText("1234567890.00");  // set directly, not through setTextOf
    QApplication::processEvents();
    EXPECT_EQ(ui::textOf(w.Field), "1234567890.00");
    EXPECT_TRUE(host.messages().empty());
}

TEST(TypedFields, TheCaptionIsTheBuddyOrTheLabelBeforeTheFieldInItsRow) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* buddy = new QLabel("&Item Date", &window);
    auto* dated = new QLineEdit(&window);
    buddy->setBuddy(dated);
    grid->addWidget(buddy, 3, 0);
    grid->addWidget(dated, 0, 2);
    auto* row = new QHBoxLayout;
    auto* number = new QLineEdit(&window);
    row->addWidget(number);
    grid->addWidget(new QLabel("Check\nNumber", &window), 1, 0);
    grid->addLayout(row, 1, 1);
    auto* loose = new QLineEdit(&window);
    grid->addWidget(loose, 2, 0);
    EXPECT_EQ(ui::fieldCaption(dated), "ITEM DATE");
    EXPECT_EQ(ui::fieldCaption(number), "CHECK NUMBER");
    EXPECT_EQ(ui::fieldCaption(loose), "");
    EXPECT_EQ(ui::refusedTypingMessage("", 3, ui::FieldKind::Text, false).rfind("THIS FIELD TAKES AT MOST 3", 0), 0u);
}

struct PickerCase {
    const char* typed;
    QDate taken;
};

class PickerYear : public ::testing::TestWithParam<PickerCase> {};

// The person types the whole date into the picker, from its month on: the picker moves to the next
// part of the date by itself once a part is complete ("111526" shows "11/15/26").
void typeIntoPicker(QDateEdit* picker, const char* typed) {
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(picker, typed);
}

TEST_P(PickerYear, TheYearTypedIsTakenAndShownInFull) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.show();
    w.Picker->setDate(QDate(2025, 1, 1));
    typeIntoPicker(w.Picker, GetParam().typed);
    EXPECT_EQ(ui::pickerDate(w.Picker), ui::fromQDate(GetParam().taken));
    EXPECT_EQ(w.Picker->findChild<QLineEdit*>()->text().toStdString(),
              GetParam().taken.toString("MM/dd/yyyy").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Years, PickerYear,
                         ::testing::Values(PickerCase{"111526", QDate(2026, 11, 15)},
                                           PickerCase{"010580", QDate(1980, 1, 5)},
                                           PickerCase{"123179", QDate(2079, 12, 31)},
                                           PickerCase{"11152026", QDate(2026, 11, 15)}));

TEST(TypedFields, APickerLeftWithATwoDigitYearTakesIt) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.show();
    w.Picker->setDate(QDate(2025, 1, 1));
    typeIntoPicker(w.Picker, "111526");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.Picker, &out);
    EXPECT_EQ(w.Picker->date(), QDate(2026, 11, 15));
}


struct TypedDateCase {
    const char* typed;
    std::optional<core::Date> read;
};

class ReadTypedDate : public ::testing::TestWithParam<TypedDateCase> {};

TEST_P(ReadTypedDate, TwoAndFourDigitYearsReadAndNothingElse) {
    EXPECT_EQ(ui::readTypedDate(GetParam().typed), GetParam().read) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTypedDate,
    ::testing::Values(TypedDateCase{"11/15/26", core::Date::fromYmd(2026, 11, 15)},
                      TypedDateCase{"1/5/80", core::Date::fromYmd(1980, 1, 5)},
                      TypedDateCase{"12/31/79", core::Date::fromYmd(2079, 12, 31)},
                      TypedDateCase{" 2/29/2024 ", core::Date::fromYmd(2024, 2, 29)},
                      TypedDateCase{"11/15/2026", core::Date::fromYmd(2026, 11, 15)},
                      TypedDateCase{"2/29/2026", std::nullopt}, TypedDateCase{"13/01/26", std::nullopt},
                      TypedDateCase{"11/15/202", std::nullopt}, TypedDateCase{"11/15/2", std::nullopt},
                      TypedDateCase{"11-15-26", std::nullopt}, TypedDateCase{"111/5/26", std::nullopt},
                      TypedDateCase{"", std::nullopt}));

struct RangedPickerCase {
    int firstYear, lastYear;  // the picker's range
    const char* typed;        // digits typed from the month on
    bool leave;               // the person then leaves the picker
    QDate taken;
    const char* shown;        // the picker's text
    QDate from{}, to{};       // when given, the range's first and last days in place of whole years
};

class RangedPicker : public ::testing::TestWithParam<RangedPickerCase> {};

// A picker of a range of years, as the financial records' calendar (1980 to 2080): a year the picker's
// own typing cannot begin ("26", "30", "80") is taken at its second digit and shown in full; one it can
// ("19", "20") waits for more digits, and is taken when the picker is left so. A year outside the range
// is not taken: the picker keeps its date.
TEST_P(RangedPicker, TakesTheTwoDigitYearsOfItsRange) {
    const RangedPickerCase& c = GetParam();
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.Picker->setDateRange(c.from.isValid() ? c.from : QDate(c.firstYear, 1, 1),
                           c.to.isValid() ? c.to : QDate(c.lastYear, 12, 31));
    ui::installDateStepKeys(w.Picker);
    w.Picker->setDate(QDate(2025, 1, 1));
    typeIntoPicker(w.Picker, c.typed);
    if (c.leave) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w.Picker, &out);
    }
    EXPECT_EQ(w.Picker->date(), c.taken) << c.typed;
    EXPECT_EQ(w.Picker->findChild<QLineEdit*>()->text().toStdString(), c.shown) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Years, RangedPicker,
    ::testing::Values(RangedPickerCase{1980, 2080, "111526", false, QDate(2026, 11, 15), "11/15/2026"},
                      RangedPickerCase{1980, 2080, "111530", false, QDate(2030, 11, 15), "11/15/2030"},
                      RangedPickerCase{1980, 2080, "111529", false, QDate(2029, 11, 15), "11/15/2029"},
                      RangedPickerCase{1980, 2080, "123180", false, QDate(1980, 12, 31), "12/31/1980"},
                      RangedPickerCase{1980, 2080, "111520", false, QDate(2025, 11, 15), "11/15/20"},
                      RangedPickerCase{1980, 2080, "111520", true, QDate(2020, 11, 15), "11/15/2020"},
                      RangedPickerCase{1980, 2080, "11152", true, QDate(2025, 11, 15), "11/15/2025"},
                      RangedPickerCase{1980, 2080, "111519", true, QDate(2019, 11, 15), "11/15/2019"},
                      RangedPickerCase{1980, 2080, "11152026", false, QDate(2026, 11, 15), "11/15/2026"},
                      RangedPickerCase{1980, 2080, "11151999", true, QDate(1999, 11, 15), "11/15/1999"},
                      RangedPickerCase{1990, 2100, "010185", true, QDate(2025, 1, 1), "01/01/2025"},
                      // A year before the range refused whole, its second digit too, whichever it is: the
                      // year typed next is taken as typed, not after a stray "1" or "2".
                      RangedPickerCase{1990, 2100, "010181", false, QDate(2025, 1, 1), "01/01/2025"},
                      RangedPickerCase{1990, 2100, "0101811990", false, QDate(1990, 1, 1), "01/01/1990"},
                      RangedPickerCase{1990, 2100, "0101822020", false, QDate(2020, 1, 1), "01/01/2020"},
                      RangedPickerCase{1980, 2025, "010179", true, QDate(2025, 1, 1), "01/01/2025"},
                      RangedPickerCase{1980, 2079, "123179", false, QDate(2079, 12, 31), "12/31/2079"},
                      // The years a first digit or two begin, against the range's ends: "19" begins 1999,
                      // the first year of a range from 1999, but no year of one from 2000 (it is 2019);
                      // "2" begins 2000, the last year of a range to 2000.
                      RangedPickerCase{1999, 2100, "111519", false, QDate(2025, 11, 15), "11/15/19"},
                      RangedPickerCase{1999, 2100, "11151999", false, QDate(1999, 11, 15), "11/15/1999"},
                      RangedPickerCase{2000, 2100, "111519", false, QDate(2019, 11, 15), "11/15/2019"},
                      RangedPickerCase{1980, 2000, "11152000", false, QDate(2000, 11, 15), "11/15/2000"},
                      // A two-digit year on the range's first or last day is taken; a day past it is not.
                      RangedPickerCase{0, 0, "111526", false, QDate(2026, 11, 15), "11/15/2026", QDate(1980, 1, 1),
                                       QDate(2026, 11, 15)},
                      RangedPickerCase{0, 0, "111626", false, QDate(2025, 11, 16), "11/16/2", QDate(1980, 1, 1),
                                       QDate(2026, 11, 15)},
                      RangedPickerCase{0, 0, "111526", false, QDate(2026, 11, 15), "11/15/2026", QDate(2026, 11, 15),
                                       QDate(2100, 12, 31)},
                      // A two-digit year the picker waited on, left past either end of the range: the
                      // picker keeps the date it held (neither that year nor the range's end).
                      RangedPickerCase{1980, 2000, "111520", true, QDate(2000, 11, 15), "11/15/2000"},
                      RangedPickerCase{0, 0, "111520", true, QDate(2025, 11, 15), "11/15/2025", QDate(2020, 12, 1),
                                       QDate(2100, 12, 31)},
                      RangedPickerCase{0, 0, "111520", true, QDate(2020, 11, 15), "11/15/2020", QDate(1980, 1, 1),
                                       QDate(2020, 11, 15)},
                      RangedPickerCase{0, 0, "111520", true, QDate(2020, 11, 15), "11/15/2020", QDate(2020, 11, 15),
                                       QDate(2100, 12, 31)}));

// A picker of 1980 to 2080 on a year typed digit by digit: a first digit that begins no year of the range
// is held out of sight (the year shows as it was) until its second; once taken, the year is selected for
// the next digits; and a digit held is forgotten when the person types into another part of the date.
TEST(TypedFields, AHeldYearDigitIsUnseenTheYearTakenIsSelectedAndOtherPartsForgetTheDigit) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.Picker->setDateRange(QDate(1980, 1, 1), QDate(2080, 12, 31));
    ui::installDateStepKeys(w.Picker);
    w.Picker->setDate(QDate(2025, 1, 1));
    QLineEdit* inner = w.Picker->findChild<QLineEdit*>();
    typeIntoPicker(w.Picker, "11153");
    EXPECT_EQ(inner->text().toStdString(), "11/15/2025");
    QTest::keyClicks(w.Picker, "0");
    EXPECT_EQ(w.Picker->date(), QDate(2030, 11, 15));
    EXPECT_EQ(inner->selectedText().toStdString(), "2030");

    // "3" held, then a month typed: the "05" typed next is the year 2005, not 2030 and then 2035.
    w.Picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(w.Picker, "3");
    w.Picker->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(w.Picker, "12");
    w.Picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(w.Picker, "05");
    EXPECT_EQ(w.Picker->date(), QDate(2005, 12, 15));
}

// The kit's picker keys stop none of the window's own checks: entering and leaving the picker still
// run them, and the exit check reads the year just typed, whichever of the two sees the leaving first.
TEST(TypedFields, APickersEnterAndExitChecksRunAfterTheKitsKeys) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    int entered = 0;
    QDate atExit;
    ui::onFieldEnter(w.Picker, [&] { ++entered; });
    ui::onFieldExit(w.Picker, [&] { atExit = ui::toQDate(ui::pickerDate(w.Picker)); }, nullptr);
    ui::installDateStepKeys(w.Picker);
    w.Picker->setDate(QDate(2025, 1, 1));
    typeIntoPicker(w.Picker, "111526");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.Picker, &out);
    EXPECT_EQ(atExit.toString("MM/dd/yyyy").toStdString(), "11/15/2026");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w.Picker, &in);
    EXPECT_EQ(entered, 1);
}

// A picker given the day keys after the window's own checks: those checks still see the person come in
// and leave, and the keys, given twice, still step one day at a time.
TEST(TypedFields, DayKeysGivenAfterTheWindowsChecksLetThemSeeEveryFocusChange) {
    QDateEdit picker;
    picker.setDate(QDate(2025, 1, 1));
    int entered = 0, left = 0;
    ui::onFieldEnter(&picker, [&] { ++entered; });
    ui::onFieldExit(&picker, [&] { ++left; }, nullptr);
    ui::installDateStepKeys(&picker);
    ui::installDateStepKeys(&picker);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&picker, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&picker, &out);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    QTest::keyClick(&picker, Qt::Key_Plus);
    EXPECT_EQ(picker.date(), QDate(2025, 1, 2));
    // A key that reaches the picker's own line edit steps the day too.
    QTest::keyClick(picker.findChild<QLineEdit*>(), Qt::Key_Minus);
    EXPECT_EQ(picker.date(), QDate(2025, 1, 1));
}

// A two-digit year the picker waited on is taken when it is left on the range's last day.
TEST(TypedFields, APickerLeftOnTheLastDayOfItsRangeTakesIt) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.Picker->setDateRange(QDate(1980, 1, 1), QDate(2020, 11, 15));
    ui::installDateStepKeys(w.Picker);
    w.Picker->setDate(QDate(1999, 11, 15));
    w.Picker->setFocus();
    w.Picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(w.Picker, "20");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w.Picker, &out);
    EXPECT_EQ(w.Picker->date(), QDate(2020, 11, 15));
}

// Enter in a picker moves on to the next field, once, and presses no button of the window; "+" and "-"
// step the day and leave the focus where it is.
TEST(TypedFields, APickersKeysMoveOnOnceAndStepTheDayInPlace) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    auto* after = new QLineEdit(&w);
    auto* last = new QLineEdit(&w);
    auto* button = new QPushButton("&OK", &w);
    static_cast<QGridLayout*>(w.layout())->addWidget(after, 2, 1);
    static_cast<QGridLayout*>(w.layout())->addWidget(last, 3, 1);
    static_cast<QGridLayout*>(w.layout())->addWidget(button, 4, 1);
    button->setDefault(true);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    ui::installDateStepKeys(w.Picker);
    ui::installDateStepKeys(nullptr);  // no picker: nothing to do
    w.Picker->setDate(QDate(2025, 1, 1));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Picker->setFocus();
    QTest::keyClick(w.Picker, Qt::Key_Plus);
    QTest::keyClick(w.Picker, Qt::Key_Plus);
    QTest::keyClick(w.Picker, Qt::Key_Minus);
    EXPECT_EQ(w.Picker->date(), QDate(2025, 1, 2));
    EXPECT_TRUE(QApplication::focusWidget() == w.Picker || QApplication::focusWidget() == w.Picker->findChild<QLineEdit*>());
    QTest::keyClick(w.Picker, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(pressed, 0);
}

namespace {

// An amount field of seven characters holding "12", typed over its "0.00" in an earlier visit, entered again.
void enterAmountTypedEarlier(TTypedProbeFrm& w, QFocusEvent& in) {
    ui::setupAmountEdit(w.Field, 7);
    ui::setTextOf(w.Field, "0.00");
    w.Field->selectAll();
    w.Field->insert("12");
    QApplication::sendEvent(w.Field, &in);
}

}  // namespace

// A number typed in an earlier visit of the field is what a refusal puts back, not the window's text.
TEST(TypedFields, ARefusedNumberShowsAgainWhatTheFieldHeldWhenThePersonCameIn) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    enterAmountTypedEarlier(w, in);
    w.Field->end(false);
    host.expectMessage("TAKES AT MOST 7 CHARACTERS.");
    w.Field->insert("345678");
    QApplication::processEvents();
    EXPECT_EQ(ui::textOf(w.Field), "12");
}

// An amount too long and too large at once is told as too long; a second refusal is told and put back
// as the first; a text keeps what the person typed before the refusal.
TEST(TypedFields, EveryRefusalIsToldAndPutBackAndATextKeepsWhatWasTyped) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    enterAmountTypedEarlier(w, in);
    for (int round = 0; round < 2; ++round) {
        w.Field->end(false);
        host.expectMessage("TAKES AT MOST 7 CHARACTERS.");
        w.Field->insert("34567890");
        QApplication::processEvents();
        EXPECT_EQ(ui::textOf(w.Field), "12") << round;
    }
    host.verifyAllConsumed();

    ui::setupEdit(w.Field, 3);
    ui::setTextOf(w.Field, "");
    QApplication::sendEvent(w.Field, &in);
    w.Field->insert("AB");
    host.expectMessage("TAKES AT MOST 3 CHARACTERS.");
    w.Field->insert("CD");
    QApplication::processEvents();
    EXPECT_EQ(ui::textOf(w.Field), "AB");
}

struct LargestCase {
    ui::FieldKind kind;
    int width;
    const char* largest;
};

class Largest : public ::testing::TestWithParam<LargestCase> {};

// An amount has at most nine digits before the point and two after it, within the field's width.
TEST_P(Largest, TheMessageSaysTheLargestTheFieldTakes) {
    const LargestCase& c = GetParam();
    const std::string text = ui::refusedTypingMessage("X", c.width, c.kind, false);
    EXPECT_NE(text.find(std::string(" TAKES IS ") + c.largest + ".\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Widths, Largest,
    ::testing::Values(LargestCase{ui::FieldKind::Amount, 7, "9999999"}, LargestCase{ui::FieldKind::Amount, 9, "999999999"},
                      LargestCase{ui::FieldKind::Amount, 10, "999999999"},
                      LargestCase{ui::FieldKind::Amount, 11, "999999999.9"},
                      LargestCase{ui::FieldKind::Amount, 12, "999999999.99"},
                      LargestCase{ui::FieldKind::Amount, 15, "999999999.99"},
                      LargestCase{ui::FieldKind::Amount, 0, "999999999.99"}, LargestCase{ui::FieldKind::Count, 5, "99999"},
                      LargestCase{ui::FieldKind::Count, 12, "999999999999"}));

TEST(TypedFields, ACaptionIsFoundForACombosFieldAndInAnInnerGridAndNoneElsewhere) {
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    grid->addWidget(new QLabel("&Use/Line:", &window), 0, 0);
    grid->addWidget(combo, 0, 1);
    auto* afterButton = new QLineEdit(&window);
    grid->addWidget(new QLabel("Site", &window), 1, 0);
    grid->addWidget(new QPushButton("(!)", &window), 1, 1);
    grid->addWidget(afterButton, 1, 2);
    auto* inner = new QGridLayout;
    auto* inForm = new QLineEdit(&window);
    inner->addWidget(new QLabel("Pay-To", &window), 0, 0);
    inner->addWidget(inForm, 0, 1);
    grid->addLayout(inner, 2, 0, 1, 3);
    QWidget bare;
    auto* noLayout = new QLineEdit(&bare);
    QLineEdit alone;
    EXPECT_EQ(ui::fieldCaption(combo->lineEdit()), "USE/LINE");
    EXPECT_EQ(ui::fieldCaption(inForm), "PAY-TO");
    EXPECT_EQ(ui::fieldCaption(afterButton), "");
    EXPECT_EQ(ui::fieldCaption(noLayout), "");
    EXPECT_EQ(ui::fieldCaption(&alone), "");
}

// A field of digits only (a year) does not take another character, whether it goes among the digits or
// over the whole text, and says nothing of it; a digit past its width is refused as in a count.
TEST(TypedFields, ADigitsFieldTakesDigitsOnlyAndRefusesMoreThanItsWidth) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    ui::setupDigitsEdit(w.Field, 4);
    ui::setTextOf(w.Field, "2025");
    w.Field->selectAll();
    QTest::keyClicks(w.Field, "x");
    EXPECT_EQ(ui::textOf(w.Field), "2025");
    w.Field->selectAll();
    QTest::keyClicks(w.Field, "2a0-2 6.");
    EXPECT_EQ(ui::textOf(w.Field), "2026");
    QApplication::processEvents();
    EXPECT_TRUE(host.messages().empty());

    ui::setTextOf(w.Field, "1999");
    w.Field->end(false);
    host.expectMessage("'PAID-OUT' TAKES AT MOST 4 CHARACTERS.\n\rTHE LARGEST NUMBER IT TAKES IS 9999.");
    QTest::keyClicks(w.Field, "7");
    QApplication::processEvents();
    EXPECT_EQ(ui::textOf(w.Field), "1999");
    host.verifyAllConsumed();
}

// A field narrower for typing than for showing takes what is typed as it is, without capitals.
TEST(TypedFields, ALimitForTypingKeepsTheCase) {
    QLineEdit edit;
    ui::limitTyping(&edit, 7);
    QTest::keyClicks(&edit, "Ab1");
    EXPECT_EQ(ui::textOf(&edit), "Ab1");
}

}  // namespace
