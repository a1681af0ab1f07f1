// The purpose codes of the LG100C and Schedule D: what the item editor makes of a typed code, which
// codes it stores, which ask for the Board's date, and how the printed form shows a code.
#include <gtest/gtest.h>

#include "gcb/Lg100cItems.h"
#include "gcb/PurposeCodes.h"

namespace {

TEST(PurposeCodes, ATypedCodeIsCompletedAndCheckedAsTheEditorSavesIt) {
    struct Case {
        const char* typed;
        const char* completed;
        bool accepted;
    } cases[] = {
        {"7", "a( 7)", true},     {"12", "a(12)", true},   {"A(12)", "a(12)", true}, {" a( 8)T ", "a( 8)t", true},
        {"8t", "a(8t)", false},   {"", "a( 0)", false},    {"   ", "a( 0)", false},   {"a(99)", "a(99)", true},
        {"a(7)", "a(7)", true},   {"a( 8)", "a( 8)", true}, {"a(10)", "a(10)", true}, {"a(27)", "a(27)", false},
        {"0", "a( 0)", false},    {"a(10)x", "a(10)x", false}, {"a(1)", "a(1)", true}, {"a(9)", "a(9)", true},
        {"a(0)", "a(0)", false},  {"10r", "10r", false},  // three characters are not a number: kept as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string code = gcb::completedPurposeCode(c.typed);
        EXPECT_EQ(code, c.completed);
        EXPECT_EQ(gcb::isAcceptedPurposeCode(code), c.accepted);
    }
    // Every code of the list is one the editor stores.
    ASSERT_EQ(gcb::purposeCodeList().size(), 31u);
    for (const std::string& code : gcb::purposeCodeList()) EXPECT_TRUE(gcb::isAcceptedPurposeCode(code)) << code;
    EXPECT_EQ(gcb::purposeCodeKey().size(), 27u);
}

TEST(PurposeCodes, BoardDateYouthMarkAndPrintedForm) {
    for (const char* code : {"a(20)", "a(25)", "a(99)", " A(22) "}) EXPECT_TRUE(gcb::needsBoardDate(code)) << code;
    for (const char* code : {"a(26)", "a(19)", "a( 2)", ""}) EXPECT_FALSE(gcb::needsBoardDate(code)) << code;
    EXPECT_TRUE(gcb::isYouthCode("a( 7)"));
    EXPECT_TRUE(gcb::isYouthCode("a(7)"));
    EXPECT_FALSE(gcb::isYouthCode("a(17)"));

    struct Case {
        const char* code;
        const char* mark;
        const char* printed;
    } cases[] = {{"a( 7)", "M", "a(7M)"}, {"a(7)", "F", "a(7F)"}, {"a( 7)", "B", "a( 7)"}, {"a( 7)", "", "a( 7)"},
                 {"a( 0)", "", ""},       {"a( 8)t", "", "a( 8)t"}, {"", "", ""},
                 {"a(17)", "F", "a(17)"}};  // a mark left on a code other than youth's is not printed
    for (const Case& c : cases) EXPECT_EQ(gcb::printedPurposeCode(c.code, c.mark), c.printed) << c.code << c.mark;
}

TEST(PurposeCodes, ScheduleDCodesKeepTheirSeventhCharacterOnScreen) {
    // STATE_CODE holds six characters: "b3(iii)" is stored cut and shown whole again.
    EXPECT_EQ(gcb::storedScheduleDCode("b3(iii)"), "b3(iii");
    EXPECT_EQ(gcb::shownScheduleDCode("b3(iii"), "b3(iii)");
    EXPECT_TRUE(gcb::isScheduleDCode(gcb::shownScheduleDCode(gcb::storedScheduleDCode("b3(iii)"))));
    EXPECT_TRUE(gcb::isScheduleDCode("  b5 "));
    EXPECT_FALSE(gcb::isScheduleDCode("b7"));
    EXPECT_FALSE(gcb::isScheduleDCode(""));
    EXPECT_EQ(gcb::scheduleDCodeList().size(), 8u);  // six codes and two empty entries
}

TEST(Lg100cPeriods, RunsOfWholeMonths) {
    using core::Date;
    EXPECT_EQ(gcb::runEnd(3, 2024, 12), Date::fromYmd(2025, 3, 1));
    EXPECT_EQ(gcb::runEnd(3, 2024, 9), Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(gcb::runEnd(12, 2024, 1), Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(gcb::runEnd(12, 2024, 12), Date::fromYmd(2025, 12, 1));
    EXPECT_FALSE(gcb::runEnd(3, 2024, 0));
    EXPECT_FALSE(gcb::runEnd(3, 2024, 13));
    EXPECT_FALSE(gcb::runEnd(0, 2024, 1));   // no month 0
    EXPECT_FALSE(gcb::runEnd(13, 2024, 1));  // nor 13
    EXPECT_EQ(gcb::monthBefore(Date::fromYmd(2025, 1, 15)), Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(gcb::nextMonthFirst(12, 2024), Date::fromYmd(2025, 1, 1));
}

}  // namespace
