// Typed fields never cut: more than a field holds is refused whole with a message naming the field
// and the most it takes; date pickers take a two-digit year.
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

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
    bool selectAll;      // the person's edit replaces the whole text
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
    if (c.selectAll) w.Field->selectAll(); else w.Field->end(false);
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
    // One refusal, one message, however many keys were refused.
    EXPECT_EQ(host.messages().size(), *c.message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Typing,
    ::testing::Values(
        TypingCase{"ElevenDigitsTypedIntoSevenCharacters", ui::FieldKind::Amount, 7, "0.00", true, Edit::Typed,
                   "12345678901", "0.00",
                   "'PAID-OUT' TAKES AT MOST 7 CHARACTERS.\n\rTHE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"ElevenDigitsPastedIntoSevenCharacters", ui::FieldKind::Amount, 7, "0.00", true, Edit::Pasted,
                   "12345678901", "0.00", "THE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"SevenCharactersFit", ui::FieldKind::Amount, 7, "0.00", true, Edit::Pasted, "1234.56", "1234.56",
                   ""},
        TypingCase{"ABillionInAWideAmountField", ui::FieldKind::Amount, 11, "", true, Edit::Pasted, "12345678901", "",
                   "'PAID-OUT': THE AMOUNT IS TOO LARGE.\n\rTHE LARGEST AMOUNT IT TAKES IS 999999999.9."},
        TypingCase{"NineDigitsAndCentsInAWideAmountField", ui::FieldKind::Amount, 12, "", true, Edit::Pasted,
                   "999,999,999.99", "", "TAKES AT MOST 12 CHARACTERS"},
        TypingCase{"NineDigitsAndCentsFit", ui::FieldKind::Amount, 15, "", true, Edit::Pasted, "-999,999,999.99",
                   "-999,999,999.99", ""},
        TypingCase{"AStoredAmountShowsWholeAndIsChangedWithinItsLength", ui::FieldKind::Amount, 7, "12345.67", false,
                   Edit::Typed, "8", "12345.67", "THE LARGEST AMOUNT IT TAKES IS 9999999."},
        TypingCase{"ACountTakesItsWidth", ui::FieldKind::Count, 5, "0", true, Edit::Pasted, "123456", "0",
                   "THE LARGEST NUMBER IT TAKES IS 99999."},
        TypingCase{"AFourDigitYearIsTakenWhole", ui::FieldKind::Date, 0, "11/01/26", true, Edit::Typed, "11/15/2026",
                   "11/15/2026", ""},
        TypingCase{"ADateLongerThanAFullDateIsRefused", ui::FieldKind::Date, 0, "11/01/2026", true, Edit::Pasted,
                   "11/15/20261", "11/01/2026", "TYPE THE DATE AS M/D/YY OR M/D/YYYY."},
        TypingCase{"TextIsRefusedNotCutAndTakesCapitals", ui::FieldKind::Text, 5, "", true, Edit::Pasted, "abcdef", "",
                   "'PAID-OUT' TAKES AT MOST 5 CHARACTERS."},
        TypingCase{"TextTypedPastItsWidthKeepsWhatFits", ui::FieldKind::Text, 5, "", true, Edit::Typed, "abcdefg",
                   "ABCDE", "'PAID-OUT' TAKES AT MOST 5 CHARACTERS.\n\rWHAT WOULD GO PAST THAT IS NOT TAKEN."},
        TypingCase{"TextThatFitsTakesCapitals", ui::FieldKind::Text, 5, "", true, Edit::Typed, "abc", "ABC", ""}),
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

// A picker of the dates from 1980 to 2080 refuses a year beginning "26" by itself; the kit takes it.
TEST(TypedFields, APickerOfARangeTakesATwoDigitYearItsOwnTypingRefuses) {
    test::ScriptedHost host;
    TTypedProbeFrm w(host);
    w.Picker->setDateRange(QDate(1980, 1, 1), QDate(2080, 12, 31));
    ui::installDateStepKeys(w.Picker);
    w.Picker->setDate(QDate(2025, 1, 1));
    typeIntoPicker(w.Picker, "111526");
    EXPECT_EQ(w.Picker->date(), QDate(2026, 11, 15));
    EXPECT_EQ(w.Picker->findChild<QLineEdit*>()->text().toStdString(), "11/15/2026");
}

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

}  // namespace
