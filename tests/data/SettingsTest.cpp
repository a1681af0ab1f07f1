// The settings record FLAGNOTE.

#include "DataFixture.h"
#include "data/Settings.h"

namespace {

using datatest::DataFixture;

class SettingsTest : public DataFixture {};

// A fixed day, so that the dates stored and compared do not hang on the clock.
const core::Date kToday = core::Date::fromYmd(2024, 5, 17);

TEST_F(SettingsTest, ANewOrganizationStartsWithTheFirstValues) {
    // The table is closed after the record is made, so readSettings has to open it again and take
    // the values from there, not from a record still being held.
    data::createSettingsRecord(dm->FlagNote, data::firstSettings("12345", "/drive/ZIRIVIRO/BackUp12345/", kToday));
    dm->FlagNote.close();

    const data::SettingsRecord r = data::readSettings(dm->FlagNote);
    EXPECT_EQ(dm->FlagNote.recordCount(), 1);
    EXPECT_EQ(r.CHAR_LIC, "12345");
    EXPECT_EQ(r.HEADING, data::kDefaultHeading);
    EXPECT_EQ(r.CLSDEPOSIT, 1);
    EXPECT_EQ(r.CLSFINDBY, 1);
    EXPECT_TRUE(r.PARTDEP);
    EXPECT_EQ(r.PRT_UPDN, 0);
    EXPECT_EQ(r.PRT_LTRT, 0);
    EXPECT_EQ(r.BACK_DATE, kToday);
    EXPECT_EQ(r.LAST_IN, kToday);
    // All four folders start as the one backup folder handed to firstSettings.
    for (const std::string* folder : {&r.BACK_DIR, &r.QUICK_DIR, &r.INVOICEDIR, &r.OTHERDIR})
        EXPECT_EQ(*folder, "/drive/ZIRIVIRO/BackUp12345/");
    EXPECT_EQ(r.PREPBY, "");
    EXPECT_EQ(r.PREPFIRM, "");
    EXPECT_EQ(r.PREPTITLE, "");
    EXPECT_EQ(r.PREPPHONE, "");
    EXPECT_FALSE(r.FLAG_1 || r.FLAG_2 || r.FLAG_3 || r.FLAG_4 || r.TRUEFALSE);
    EXPECT_TRUE(r.RONDATE.isEmpty());
    // The heading must fit the 36 characters of its field, or it would be cut when stored and no
    // longer equal the default.
    EXPECT_LE(std::string(data::kDefaultHeading).size(), 36u);
}

TEST_F(SettingsTest, CreatingAgainKeepsOneRecord) {
    data::createSettingsRecord(dm->FlagNote, data::firstSettings("12345", "/b/", kToday));
    // With a record already there, its values are replaced and no second one is added: the count
    // stays 1 and the folder is the later "/c/".
    data::createSettingsRecord(dm->FlagNote, data::firstSettings("12345", "/c/", kToday));
    EXPECT_EQ(dm->FlagNote.recordCount(), 1);
    EXPECT_EQ(data::readSettings(dm->FlagNote).BACK_DIR, "/c/");
}

TEST_F(SettingsTest, AnEmptyTableReadsEmptyValues) {
    const data::SettingsRecord r = data::readSettings(dm->FlagNote);
    // Reading an empty table is no error and gives a default record, whereas writing to one
    // throws, as the last test shows.
    EXPECT_EQ(r, data::SettingsRecord{});
    EXPECT_TRUE(r.BACK_DATE.isEmpty()) << "no backup date: the reminder shows at every start";
}

TEST_F(SettingsTest, EveryFieldSurvivesWriteAndRead) {
    data::createSettingsRecord(dm->FlagNote, data::firstSettings("12345", "/b/", kToday));
    data::SettingsRecord r = data::readSettings(dm->FlagNote);
    // Exactly 36 characters, the full width of the field, so a cut one place too early would be
    // caught.
    r.HEADING = "A HEADING OF EXACTLY THIRTY-SIX CHAR";
    r.BACK_DATE = core::Date::fromYmd(2024, 6, 1);
    r.FLAG_3 = true;
    r.PRT_UPDN = -12;
    r.PRT_LTRT = 12;
    r.CLSDEPOSIT = 2;
    r.PARTMODE = 3;
    r.FINCAL = r.FINOUT = r.CLSOUT = r.CLSCAL = r.PARTOUT = r.PARTDATE = true;
    r.PREPBY = "Pat Preparer";
    r.PREPTITLE = "(651) 555-0100";
    r.PREPPHONE = "651-555-0199";
    r.RONDATE = core::Date::fromYmd(2024, 4, 30);
    r.RONBANKS = core::Amount::fromRaw(-123456789012);  // -12,345,678.9012
    r.NUMBER = 0;
    data::writeSettings(dm->FlagNote, r);
    dm->FlagNote.close();

    // The whole record is compared, so the fields left at their first values are checked along
    // with the changed ones.
    EXPECT_EQ(data::readSettings(dm->FlagNote), r);
    EXPECT_EQ(dm->FlagNote.recordCount(), 1);
}

TEST_F(SettingsTest, AHeadingLongerThanTheFieldIsCut) {
    data::SettingsRecord r = data::firstSettings("12345", "/b/", kToday);
    r.HEADING = std::string(40, 'H');
    data::createSettingsRecord(dm->FlagNote, r);
    // Of 40 letters the first 36 are kept; a heading too long is cut without an error.
    EXPECT_EQ(data::readSettings(dm->FlagNote).HEADING, std::string(36, 'H'));
}

TEST_F(SettingsTest, WritingWithoutARecordIsAnError) {
    try {
        data::writeSettings(dm->FlagNote, data::SettingsRecord{});
        FAIL() << "no error";
    } catch (const dbf::Error& e) {
        // The kind is checked as well, so an error raised for another reason does not pass for the
        // expected one.
        EXPECT_EQ(e.kind(), dbf::ErrorKind::NoRecord);
    }
    // The refused write must not leave a record behind.
    EXPECT_EQ(dm->FlagNote.recordCount(), 0);
}

}  // namespace
