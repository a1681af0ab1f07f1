/*
 * Pins the start-up rules that need no window: the licence check, the texts built from dates and
 * names, the day the backup reminder falls due, and the distance the main picture moves. The tests
 * pass fixed values to functions of app and compare the results exactly, so they share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "app/StartupRules.h"
#include "core/Text.h"

namespace {

using app::LicenceCheck;

struct LicenceCase {
    const char* typed;
    LicenceCheck expected;
    const char* message;
};

TEST(LicenceRules, EntriesAreCheckedAfterTrimming) {
    const LicenceCase cases[] = {
        {"12345", LicenceCheck::Ok, ""},
        {"  01234 ", LicenceCheck::Ok, ""},
        {"", LicenceCheck::Blank, "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT."},
        {"   ", LicenceCheck::Blank, "LICENSE MAY NOT BE BLANK,\n\rENTER '00000' TO QUIT."},
        {"1234A", LicenceCheck::NotDigits, "LICENSE MUST CONTAIN NUMBERS ONLY."},
        {"12 45", LicenceCheck::NotDigits, "LICENSE MUST CONTAIN NUMBERS ONLY."},
        {"123", LicenceCheck::WrongLength, "LICENSE MUST BE 5 CHARACTERS."},
        {" 1234", LicenceCheck::WrongLength, "LICENSE MUST BE 5 CHARACTERS."},  // a blank and four digits
        {"123456", LicenceCheck::WrongLength, "LICENSE MUST BE 5 CHARACTERS."},
        {"1234\xC3\x89", LicenceCheck::NotDigits, "LICENSE MUST CONTAIN NUMBERS ONLY."},  // five characters, one accented
    };
    // checkLicence gets text that is already trimmed. So " 1234", five characters as typed, is
    // judged as "1234" and fails on length, not on its blank; the inner blank of "12 45" survives
    // trimming and fails as a non-digit.
    for (const auto& c : cases) {
        const std::string trimmed = core::trimmed(c.typed);
        EXPECT_EQ(app::checkLicence(trimmed), c.expected) << '"' << c.typed << '"';
        EXPECT_EQ(app::licenceMessage(app::checkLicence(trimmed)), c.message) << '"' << c.typed << '"';
    }
}

TEST(DateLine, NamesWeekdayMonthDayAndYear) {
    EXPECT_EQ(app::dateLine(core::Date::fromYmd(2026, 12, 10)), "Today is Thursday December 10, 2026");
    EXPECT_EQ(app::dateLine(core::Date::fromYmd(2027, 1, 3)), "Today is Sunday January 3, 2027");
}

// The limit lies between five and six days: 5 December is not yet due on 10 December, 4 December
// is. An empty date counts as due.
TEST(BackupReminder, DueFromTheSixthDay) {
    const core::Date today = core::Date::fromYmd(2026, 12, 10);
    EXPECT_FALSE(app::backupReminderDue(today, today));
    EXPECT_FALSE(app::backupReminderDue(today, today.addDays(-5)));
    EXPECT_TRUE(app::backupReminderDue(today, today.addDays(-6)));
    EXPECT_TRUE(app::backupReminderDue(today, core::Date()));  // never backed up
}

TEST(BackupReminder, TextHasThePiecesInOrder) {
    const std::string text = app::backupReminderText(core::Date::fromYmd(2026, 12, 1));
    EXPECT_EQ(text,
              " YOUR LAST BACKUP WAS WRITTEN ON 12/01/2026 !!\r\n ... MORE THAN A WEEK AGO.\r\r\n"
              " YOU SHOULD WRITE A COPY OF YOUR RECORDS FREQUENTLY\r\n  ... THAT YOU CAN TAKE AWAY FROM YOUR "
              "COMPUTER.\r\r\n LOOK UNDER 'FILE' FOR 'BACKUP/SAVE ALL DATA FILES'. \r\r\n CONSIDER USING THE "
              "INTERNET  &  THE DROPBOX\r\n   ... SEE SECTION 12 OF THE USER's GUIDE.\r\n          CALL IF YOU WANT "
              "HELP.\n\r\r   CLICK 'OK' TO CONTINUE.");
}

TEST(MainCaption, DesignCaptionThenOrganizationName) {
    EXPECT_EQ(app::licenceCaption("12345"), " GAMBLING RECORDS & REPORTS  for 12345");
    EXPECT_EQ(app::organizationCaption("Lions Club of Ely", "12345"), " GAMBLING RECORDS for LIONS CLUB OF ELY ( 12345 )");
}

// The shift is half of screen height less window height: (1080 - 600) / 2 = 240, and 481 / 2 gives
// 240. A top of 9 still counts as the top of the screen, 10 does not.
TEST(ResizeRule, ShiftOnlyAtTheTopOfTheScreen) {
    EXPECT_EQ(app::pictureShift(0, 1080, 600), 240);
    EXPECT_EQ(app::pictureShift(9, 1081, 600), 240);  // rounded toward zero
    EXPECT_EQ(app::pictureShift(-8, 500, 600), -50);  // a screen lower than the window
    EXPECT_EQ(app::pictureShift(10, 1080, 600), 0);
    EXPECT_EQ(app::pictureShift(200, 1080, 600), 0);
}

}  // namespace
