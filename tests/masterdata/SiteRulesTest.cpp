// The rules of the organization and site records, without windows.
#include <ostream>
#include <gtest/gtest.h>

#include "core/Text.h"
#include "masterdata/SiteRules.h"

using core::Amount;
using namespace masterdata;

namespace {

// Builds an Amount through parseRate, so the expected values in this file depend on that parser
// too. A literal it rejects records a failure naming the text and yields a default Amount. EXPECT
// is needed here because the ASSERT macros return void and cannot be used in a function with a
// result.
Amount A(const char* text) {
    auto v = parseRate(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Amount());
}

}  // namespace

// ---------------------------------------------------------------- site numbers

struct SiteCase {
    // Passed on exactly as written, blanks included, so the check has to do the trimming: " 12 "
    // must come back as "012".
    const char* typed;
    bool ok;
    // Refused cases carry "" here, which is not compared; the test then requires the returned
    // number to be empty.
    const char* site;       // when ok
    // Accepted cases leave this empty and it is not searched for, since an empty piece would be
    // found in any message.
    const char* message;    // a part of the refusal
};
// The case as its test is named in the test listing.
inline void PrintTo(const SiteCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// Adds nothing to the gtest base class; it ties SiteCase to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P must share.
class NewSiteNumber : public ::testing::TestWithParam<SiteCase> {};

// Checks that an accepted number comes back padded with no message, and that a refusal brings a
// message and no number, so a caller cannot pick up a site from a refused entry.
TEST_P(NewSiteNumber, PaddedOrRefused) {
    const SiteCase& c = GetParam();
    // "000" is on file here, yet its cases expect the "ALL SITES" refusal, so that rule must be
    // tested before the search for duplicates. The other three give the duplicate cases something
    // to hit.
    const std::vector<std::string> onFile = {"000", "001", "002", "999"};
    SiteNumberCheck r = checkNewSiteNumber(c.typed, onFile);
    EXPECT_EQ(r.ok, c.ok) << c.typed;
    // Branches on the expected outcome, not the returned one, so a wrong ok flag also fails the
    // checks of number and message.
    if (c.ok) {
        EXPECT_EQ(r.site, c.site);
        EXPECT_TRUE(r.message.empty());
    } else {
        EXPECT_TRUE(r.site.empty());
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

// Padding comes before the comparisons: "0" becomes "000" and is refused as all sites, and "1"
// becomes "001" and is found on file. "-1" and "1234" get the same refusal as "A1", so a sign or a
// fourth digit counts as not being a number. 997 and 998 are reserved while 990 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewSiteNumber,
    ::testing::Values(SiteCase{"5", true, "005", ""}, SiteCase{" 12 ", true, "012", ""},
                      SiteCase{"123", true, "123", ""}, SiteCase{"990", true, "990", ""},
                      SiteCase{"000", false, "", "'000' REPRESENTS ALL SITES."},
                      SiteCase{"0", false, "", "'000' REPRESENTS ALL SITES."},
                      SiteCase{"997", false, "", "ARE RESERVED.\n\rTRY USING '990' OR '999'?"},
                      SiteCase{"998", false, "", "ARE RESERVED."},
                      SiteCase{"", false, "", "MUST BE A NON-BLANK SITE NUMBER."},
                      SiteCase{"   ", false, "", "MUST BE A NON-BLANK SITE NUMBER."},
                      SiteCase{"A1", false, "", "SORRY, PREMISE/SITE MUST BE A NUMBER."},
                      SiteCase{"-1", false, "", "MUST BE A NUMBER."},
                      SiteCase{"1234", false, "", "MUST BE A NUMBER."},
                      // already on file: refused, also when typed without its zeros
                      SiteCase{"1", false, "", "THE SITE NUMBER '001' IS ALREADY ON FILE."},
                      SiteCase{"002", false, "", "'002' IS ALREADY ON FILE."},
                      SiteCase{"999", false, "", "'999' IS ALREADY ON FILE."}));

// The cases above search for a piece of the message; here whole texts are compared, so a changed
// line break or full stop fails.
TEST(NewSiteNumberMessages, AreTheWindowsOwnTexts) {
    // The list of numbers on file is empty, which shows that the refusal of "000" does not depend
    // on a stored organization record.
    EXPECT_EQ(checkNewSiteNumber("000", {}).message, "THE SITE NUMBER '000' REPRESENTS ALL SITES.");
    EXPECT_EQ(checkNewSiteNumber("B", {}).message,
              "SORRY, PREMISE/SITE MUST BE A NUMBER.\n\rUSE '999' FOR AN 'OFF-SITE'?\n\r\rCLICK 'OK' TO CONTINUE.");
    // A site on file that was stored without its zeros still counts.
    EXPECT_FALSE(checkNewSiteNumber("007", {"7"}).ok);
}

struct NextCase {
    // May be empty and may hold blank entries; both must still give a proposal.
    std::vector<std::string> sites;
    const char* next;
};
// The case as its test is named in the test listing.
inline void PrintTo(const NextCase& c, std::ostream* os) { for (const auto& s : c.sites) *os << s << ' '; }

class NextSite : public ::testing::TestWithParam<NextCase> {};

// Compares the padded text, so a proposal of "5" instead of "005" fails.
TEST_P(NextSite, Proposal) { EXPECT_EQ(nextSiteNumber(GetParam().sites), GetParam().next); }

// The proposal is one above the highest ordinary number, and gaps are not filled: 000 and 011 give
// 012, not 001. 999 does not count as the highest, so 000 and 999 give 001. A blank entry is
// skipped, an empty list starts at 001, and the list holding 150, 998 and 999 gives 999 rather
// than 151.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextSite,
    ::testing::Values(NextCase{{"000"}, "001"}, NextCase{{"000", "001", "002", "003", "004", "999"}, "005"},
                      NextCase{{"000", "011"}, "012"}, NextCase{{"000", "098"}, "099"},
                      NextCase{{"000", "999"}, "001"}, NextCase{{"000", "150", "998", "999"}, "999"},
                      NextCase{{}, "001"}, NextCase{{"000", "004", ""}, "005"}));

// ---------------------------------------------------------------- phones

struct PhoneCase {
    const char* typed;
    const char* shown;
    // Set for a non-blank entry that is too short to split; a blank field is not flagged.
    bool tooShort;
};
// The case as its test is named in the test listing.
inline void PrintTo(const PhoneCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class Phone : public ::testing::TestWithParam<PhoneCase> {};

// Checks text and flag together, because a short number must be flagged and also left as typed.
TEST_P(Phone, Rewriting) {
    PhoneCheck r = checkPhone(GetParam().typed);
    EXPECT_EQ(r.text, GetParam().shown);
    EXPECT_EQ(r.tooShort, GetParam().tooShort);
}

// From seven digits on, a dash goes in after the third and the rest is kept: "55512345" gives
// "555-12345". A dash already in place is not doubled. "555123" has six digits, so it stays
// unchanged and is flagged, while "   " is trimmed to nothing without a flag.
INSTANTIATE_TEST_SUITE_P(Cases, Phone,
                         ::testing::Values(PhoneCase{"5551234", "555-1234", false},
                                           PhoneCase{" 5551234 ", "555-1234", false},
                                           PhoneCase{"555-1234", "555-1234", false},
                                           PhoneCase{"55512345", "555-12345", false},
                                           PhoneCase{"555123", "555123", true}, PhoneCase{"5", "5", true},
                                           PhoneCase{"", "", false}, PhoneCase{"   ", "", false}));

// Unlike checkPhone, this rewriting cuts the number to seven digits and reports nothing about its
// length.
TEST(PreparerNumber, FirstThreeDashNextFour) {
    EXPECT_EQ(rewritePreparerNumber("5551234"), "555-1234");
    // The eighth digit is dropped, where checkPhone would keep it as "555-12345".
    EXPECT_EQ(rewritePreparerNumber("55512345"), "555-1234");
    EXPECT_EQ(rewritePreparerNumber("555-1234"), "555-1234");
    // Trimmed to "55", which is shorter than the first group, yet the dash is still appended.
    EXPECT_EQ(rewritePreparerNumber(" 55 "), "55-");
    // Empty input is the exception to the appended dash: it stays empty.
    EXPECT_EQ(rewritePreparerNumber(""), "");
}

// ---------------------------------------------------------------- numbers

TEST(ParseRate, PlainDecimalsRoundedToFourPlaces) {
    // The raw number counts ten-thousandths, so 6.875 is 68750.
    EXPECT_EQ(parseRate("6.875"), Amount::fromRaw(68750));
    EXPECT_EQ(parseRate(" 10 "), Amount::fromRaw(100000));
    EXPECT_EQ(parseRate("+2.5"), Amount::fromRaw(25000));
    // The parser accepts a minus sign; turning negative percentages and taxes away is left to the
    // field checks tested below.
    EXPECT_EQ(parseRate("-1"), Amount::fromRaw(-10000));
    EXPECT_EQ(parseRate(".5"), Amount::fromRaw(5000));
    // 7.12345 is 71234.5 ten-thousandths, and the half goes up to 71235.
    EXPECT_EQ(parseRate("7.12345"), Amount::fromRaw(71235));
    // An empty text is no number here, although the field checks below read an empty field as 0.00
    // or as the state rate. Exponents, "inf" and "nan" are listed because the standard library's
    // conversions accept them. The last entry is made of digits alone and is refused for its size.
    for (const char* bad : {"", "abc", "1,5", "1e3", "inf", "nan", "5%", "1.2.3", "99999999999"})
        EXPECT_FALSE(parseRate(bad).has_value()) << bad;
}

// ---------------------------------------------------------------- the site editor's percentages

struct PercentCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // nothing but letters, digits and underscores, as gtest demands.
    const char* name;
    RentField field;
    const char* typed;
    // The operations checked on the page. They decide whether a percentage is allowed and, for
    // some fields, which maximum applies.
    SiteBoxes boxes;
    // The text the field holds after the check, with two decimals, whether or not the entry was
    // corrected.
    const char* shown;
    const char* message;  // a part of the last message, or "" for none
    // Where the window should go next. Stay keeps the person in the field, and a corrected entry
    // does not imply Stay: the editor often moves on after its message.
    Focus focus;
};

// gtest finds this by the type of its argument, so it must stay in the namespace of PercentCase;
// otherwise a failing case would be printed as raw bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class ViewPercent : public ::testing::TestWithParam<PercentCase> {};

// Runs the editor's check on leaving a percentage field and compares what it shows, stores, says
// and does next.
TEST_P(ViewPercent, Exit) {
    const PercentCase& c = GetParam();
    // 3 is the value held before the entry. It is expected back in the case that is not a number,
    // as "3.00"; a 3.00 in another case would mean that the typed text was ignored.
    FieldExit r = viewPercentExit({c.field, c.typed, A("3"), c.boxes});
    EXPECT_EQ(r.text, c.shown);
    // Text and value must agree. A correction that reached the text but not the value would show
    // 10.00 and store 12.
    EXPECT_EQ(percentText(r.value), c.shown);
    if (*c.message) {
        // ASSERT ends the case here, because calling back() on an empty list is undefined.
        ASSERT_FALSE(r.messages.empty());
        // Looks at the last message alone, so an earlier one in the list would pass unnoticed.
        EXPECT_NE(r.messages.back().find(c.message), std::string::npos) << r.messages.back();
    } else {
        // The streamed front() is evaluated when the check fails, which is when the list has an
        // entry.
        EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    }
    EXPECT_EQ(r.focus, c.focus);
    // Leaving the booth field also sets off the dispenser check, since the booth is next to it in
    // the page's rules, but not while the focus stays: "abc" in the booth field must not start it.
    EXPECT_EQ(r.thenDispenserCheck, c.field == RentField::Booth && r.focus != Focus::Stay);
}

// The flags in these sets run booth, bar, dispenser, electronic games, bingo. A new flag placed
// anywhere but at the end would silently shift the meaning of every set below.
const SiteBoxes kNone{};
const SiteBoxes kBooth{true, false, false, false, false};
const SiteBoxes kBar{false, true, false, false, false};
const SiteBoxes kAll{true, true, true, true, true};
const SiteBoxes kEgBooth{true, false, false, true, false};
const SiteBoxes kEgBar{false, true, false, true, false};
const SiteBoxes kEgBoth{true, true, false, true, false};
const SiteBoxes kEgOnly{false, false, false, true, false};
const SiteBoxes kBingo{false, false, false, false, true};
const SiteBoxes kDispBooth{true, false, true, false, false};
const SiteBoxes kDisp{false, false, true, false, false};

// The lower bounds differ: the booth takes 0.99, while bingo refuses 0.99 and takes 1. For
// electronic games the places set the limit: 25 becomes 10.00 with the booth alone, 15.00 as soon
// as the bar is checked, and 0.00 with neither, where even a typed 0 brings the message. An entry
// whose own box is off drops to 0.00 with a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewPercent,
    ::testing::Values(
        PercentCase{"EmptyIsZero", RentField::Booth, "", kBooth, "0.00", "", Focus::Save},
        PercentCase{"BoothEight", RentField::Booth, "8", kBooth, "8.00", "", Focus::Save},
        PercentCase{"BoothHalfIsFraction", RentField::Booth, "0.5", kBooth, "0.00", "SUCH AS 10.0 FOR TEN PERCENT.",
                    Focus::Save},
        PercentCase{"BoothLowerBoundIs099", RentField::Booth, "0.99", kBooth, "0.99", "", Focus::Save},
        PercentCase{"BoothNegativeIsFraction", RentField::Booth, "-5", kBooth, "0.00", "SUCH AS 10.0", Focus::Save},
        PercentCase{"BoothNotChecked", RentField::Booth, "5", kNone, "0.00", "BOOTH OPERATION IS NOT CHECKED",
                    Focus::Save},
        PercentCase{"BoothMax", RentField::Booth, "12", kBooth, "10.00", "MAXIMUM FOR BOOTH OPERATIONS IS 10%",
                    Focus::Save},
        PercentCase{"BarMax", RentField::BarOp, "25", kBar, "20.00", "MAXIMUM FOR BAR OPERATIONS IS 20%", Focus::Save},
        PercentCase{"BarNotChecked", RentField::BarOp, "15", kBooth, "0.00", "BAR OPERATION IS NOT CHECKED",
                    Focus::Save},
        PercentCase{"DispenserMax20Always", RentField::Dispenser, "25", kDispBooth, "20.00",
                    "MAXIMUM FOR DISPENSER PULLTABS IS 20%", Focus::Save},
        PercentCase{"DispenserNotChecked", RentField::Dispenser, "5", kBooth, "0.00",
                    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r", Focus::Save},
        PercentCase{"BingoFractionAt099", RentField::Bingo, "0.99", kBingo, "0.00", "SUCH AS 10.0", Focus::Stay},
        PercentCase{"BingoNegative", RentField::Bingo, "-2", kBingo, "0.00", "SUCH AS 10.0", Focus::Stay},
        PercentCase{"BingoOne", RentField::Bingo, "1", kBingo, "1.00", "", Focus::Save},
        PercentCase{"BingoMax", RentField::Bingo, "11", kBingo, "10.00", "THE MAXIMUM FOR BINGO IS 10%.", Focus::Save},
        PercentCase{"BingoNotChecked", RentField::Bingo, "5", kNone, "0.00", "BINGO IS NOT CHECKED", Focus::Save},
        PercentCase{"EGamesBoothOnly", RentField::EGames, "25", kEgBooth, "10.00", "FROM A BOOTH ONLY IS 10%",
                    Focus::Next},
        PercentCase{"EGamesBoothOnlyBelowItsMaximum", RentField::EGames, "8", kEgBooth, "8.00", "", Focus::Save},
        PercentCase{"EGamesBar", RentField::EGames, "25", kEgBar, "15.00", "FROM A BAR-OP IS 15%", Focus::Save},
        PercentCase{"EGamesBoothAndBar", RentField::EGames, "25", kEgBoth, "15.00", "FROM A BAR-OP IS 15%",
                    Focus::Save},
        PercentCase{"EGamesNeither", RentField::EGames, "25", kEgOnly, "0.00", "NEITHER BOOTH NOR BAR IS CHECKED",
                    Focus::Save},
        PercentCase{"EGamesNeitherEvenAtZero", RentField::EGames, "0", kEgOnly, "0.00", "NEITHER BOOTH NOR BAR",
                    Focus::Save},
        PercentCase{"EGamesNotChecked", RentField::EGames, "5", kBooth, "0.00",
                    "ELECTRONIC GAMES IS NOT CHECKED\n\rSO PROFIT", Focus::Save},
        PercentCase{"NotANumberKeepsThePrevious", RentField::Booth, "abc", kAll, "3.00", "'abc' IS NOT A NUMBER",
                    Focus::Stay}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the add window's percentages

class AddPercent : public ::testing::TestWithParam<PercentCase> {};

// The add window shares the case type but not the rules. Value and dispenser follow-up are not
// compared here, just text, last message and focus.
TEST_P(AddPercent, Exit) {
    const PercentCase& c = GetParam();
    FieldExit r = addPercentExit({c.field, c.typed, A("3"), c.boxes});
    EXPECT_EQ(r.text, c.shown);
    if (*c.message) {
        ASSERT_FALSE(r.messages.empty());
        EXPECT_NE(r.messages.back().find(c.message), std::string::npos) << r.messages.back();
    } else {
        EXPECT_TRUE(r.messages.empty()) << r.messages.front();
    }
    EXPECT_EQ(r.focus, c.focus);
}

// Where the add window differs from the editor: 0.5 stays as "0.50" and holds the focus, while a
// negative becomes 0.00. Bingo has no fraction test and ignores its box, so 15 with nothing
// checked becomes 10.00. The dispenser maximum depends on the booth: 25 becomes 10.00 with it and
// 20.00 without. Electronic games stop at 15 whatever the place.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddPercent,
    ::testing::Values(
        PercentCase{"BoothEight", RentField::Booth, "8", kBooth, "8.00", "", Focus::Next},
        PercentCase{"FractionKeptAsTyped", RentField::Booth, "0.5", kBooth, "0.50",
                    "PLEASE ENTER AS THE PERCENTAGE, NOT AS THE FRACTION.", Focus::Stay},
        PercentCase{"NegativeBecomesZero", RentField::Booth, "-4", kBooth, "0.00", "NOT AS THE FRACTION", Focus::Stay},
        PercentCase{"BingoNegativeBecomesZero", RentField::Bingo, "-4", kNone, "0.00", "NOT AS THE FRACTION",
                    Focus::Stay},
        PercentCase{"BingoHalfHasNoTest", RentField::Bingo, "0.5", kNone, "0.50", "", Focus::Next},
        PercentCase{"BingoMax", RentField::Bingo, "15", kNone, "10.00", "THE MAXIMUM FOR STANDARD BINGO IS 10%.",
                    Focus::Stay},
        PercentCase{"BoothMax", RentField::Booth, "11", kBooth, "10.00", "BOOTH OPERATIONS IS 10%", Focus::Stay},
        PercentCase{"BoothNotChecked", RentField::Booth, "5", kNone, "0.00", "BOOTH OPERATION IS NOT CHECKED",
                    Focus::Next},
        PercentCase{"BarFifteen", RentField::BarOp, "15", kBar, "15.00", "", Focus::Save},
        PercentCase{"BarMax", RentField::BarOp, "25", kBar, "20.00", "BAR OPERATIONS IS 20%", Focus::Save},
        PercentCase{"DispenserWithBooth", RentField::Dispenser, "25", kDispBooth, "10.00", "WITH A BOOTH is 10%",
                    Focus::Next},
        PercentCase{"DispenserWithoutBooth", RentField::Dispenser, "25", kDisp, "20.00", "WITHOUT A BOOTH IS 20%",
                    Focus::Next},
        PercentCase{"DispenserNotChecked", RentField::Dispenser, "5", kBooth, "0.00",
                    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO.\n\r", Focus::Next},
        PercentCase{"EGamesMax", RentField::EGames, "25", kEgOnly, "15.00", "ELECTRONIC GAMES IS 15%", Focus::Save},
        PercentCase{"EGamesNotChecked", RentField::EGames, "5", kBooth, "0.00",
                    "ELECTRONIC-GAMES IS NOT CHECKED\n\rSO THE PROFIT PERCENTAGE SHOULD BE ZERO.", Focus::Save}),
    [](const auto& info) { return std::string(info.param.name); });

// A percentage or a sales tax left as it shows its stored value keeps the value as stored, four
// decimals and all; the text typed is read as typed.
TEST(RateLeftAsShown, KeepsTheStoredValue) {
    // This is 7.1234, which a percentage field shows as "7.12". Reading that text back would give
    // 71200 and lose the last two decimals on a mere visit to the field.
    const Amount stored = Amount::fromRaw(71234);
    // The final true says that the field still shows its stored value; the check must then return
    // the held amount and not parse the text.
    EXPECT_EQ(viewPercentExit({RentField::EGames, "7.12", stored, kAll, true}).value, stored);
    EXPECT_EQ(addPercentExit({RentField::Booth, "7.12", stored, kAll, true}).value, stored);
    // The same text with the flag off counts as typed, so the value becomes exactly 7.12.
    EXPECT_EQ(viewPercentExit({RentField::EGames, "7.12", stored, kAll, false}).value, A("7.12"));
    EXPECT_EQ(addPercentExit({RentField::Booth, "7.12", stored, kAll, false}).value, A("7.12"));
    const Amount tax = Amount::fromRaw(73755);
    EXPECT_EQ(viewSalesTaxExit({"7.3755", tax, true}).value, tax);
    // An empty field left untouched also returns what is held, here the state rate.
    EXPECT_EQ(addSalesTaxExit({"", kStateSalesTax, true}).value, kStateSalesTax);
    // "7.5" is not how 7.3755 would be shown, yet the held tax wins: the flag decides, not a
    // comparison of texts.
    EXPECT_EQ(salesTaxInField({"7.5", tax, true}), tax);
    EXPECT_EQ(salesTaxInField({"7.5", tax, false}), A("7.5"));
}

// Every message of the two windows' percentage checks, character for character.
struct MessageCase {
    const char* name;
    // Picks addPercentExit when true and viewPercentExit when false, so one table covers both
    // windows.
    bool addWindow;
    RentField field;
    const char* typed;
    SiteBoxes boxes;
    const char* message;  // the last message shown
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class PercentMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(PercentMessage, InFull) {
    const MessageCase& c = GetParam();
    // The held amount is left at its default, as the typed texts in this table are all numbers and
    // do not fall back on it.
    const PercentInput in{c.field, c.typed, Amount(), c.boxes};
    const FieldExit r = c.addWindow ? addPercentExit(in) : viewPercentExit(in);
    ASSERT_FALSE(r.messages.empty());
    // Compares the entire text, unlike the two Exit tests, which search for a piece.
    EXPECT_EQ(r.messages.back(), c.message);
}

// Entries sit just above each limit, such as 11 for 10% and 16 for 15%. The windows' wordings are
// close but not equal: the add window ends its dispenser line with a full stop and writes
// "ELECTRONIC-GAMES", so sharing one string between them would break a case. Bingo has no
// unchecked message for the add window, which does not look at that box.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentMessage,
    ::testing::Values(
        MessageCase{"ViewFraction", false, RentField::BarOp, "0.5", kBar,
                    "PLEASE ENTER AS THE PERCENTAGE\n\rSUCH AS 10.0 FOR TEN PERCENT.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBoothOff", false, RentField::Booth, "5", kNone,
                    "BOOTH OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBarOff", false, RentField::BarOp, "5", kNone,
                    "BAR OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewDispenserOff", false, RentField::Dispenser, "5", kNone,
                    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO "
                    "CONTINUE."},
        MessageCase{"ViewEGamesOff", false, RentField::EGames, "5", kBooth,
                    "ELECTRONIC GAMES IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBingoOff", false, RentField::Bingo, "5", kNone,
                    "BINGO IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBoothMax", false, RentField::Booth, "11", kBooth,
                    "THE MAXIMUM FOR BOOTH OPERATIONS IS 10%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBarMax", false, RentField::BarOp, "21", kBar,
                    "THE MAXIMUM FOR BAR OPERATIONS IS 20%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewDispenserMax", false, RentField::Dispenser, "21", kDisp,
                    "THE MAXIMUM FOR DISPENSER PULLTABS IS 20%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewBingoMax", false, RentField::Bingo, "11", kBingo,
                    "THE MAXIMUM FOR BINGO IS 10%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewEGamesNeither", false, RentField::EGames, "5", kEgOnly,
                    "NEITHER BOOTH NOR BAR IS CHECKED\n\rSO PERCENTAGE IS SET TO ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewEGamesBoothMax", false, RentField::EGames, "11", kEgBooth,
                    "THE MAXIMUM FOR ELECTRONIC GAMES\n\rFROM A BOOTH ONLY IS 10%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"ViewEGamesBarMax", false, RentField::EGames, "16", kEgBar,
                    "THE MAXIMUM FOR ELECTRONIC GAMES\n\rFROM A BAR-OP IS 15%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddFraction", true, RentField::BarOp, "0.5", kBar,
                    "PLEASE ENTER AS THE PERCENTAGE, NOT AS THE FRACTION.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddBoothOff", true, RentField::Booth, "5", kNone,
                    "BOOTH OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddBarOff", true, RentField::BarOp, "5", kNone,
                    "BAR OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddDispenserOff", true, RentField::Dispenser, "5", kNone,
                    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO.\n\r\rCLICK 'OK' TO "
                    "CONTINUE."},
        MessageCase{"AddEGamesOff", true, RentField::EGames, "5", kNone,
                    "ELECTRONIC-GAMES IS NOT CHECKED\n\rSO THE PROFIT PERCENTAGE SHOULD BE ZERO.\n\r\rCLICK 'OK' TO "
                    "CONTINUE."},
        MessageCase{"AddBoothMax", true, RentField::Booth, "11", kBooth,
                    "THE MAXIMUM FOR BOOTH OPERATIONS IS 10%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddBarMax", true, RentField::BarOp, "21", kBar,
                    "THE MAXIMUM FOR BAR OPERATIONS IS 20%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddDispenserWithBooth", true, RentField::Dispenser, "11", kDispBooth,
                    "THE MAXIMUM FOR DISPENSER PULLTABS\n\rWITH A BOOTH is 10%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddDispenserWithoutBooth", true, RentField::Dispenser, "21", kDisp,
                    "THE MAXIMUM FOR DISPENSER PULLTABS\n\rWITHOUT A BOOTH IS 20%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddEGamesMax", true, RentField::EGames, "16", kEgOnly,
                    "THE MAXIMUM FOR ELECTRONIC GAMES IS 15%.\n\r\rCLICK 'OK' TO CONTINUE."},
        MessageCase{"AddBingoMax", true, RentField::Bingo, "11", kNone,
                    "THE MAXIMUM FOR STANDARD BINGO IS 10%.\n\r\rCLICK 'OK' TO CONTINUE."}),
    [](const auto& info) { return std::string(info.param.name); });

// A sales tax the site record could not hold is refused by both windows; the value held stays.
TEST(SalesTaxTooLarge, IsRefusedAndTheHeldValueStays) {
    const Amount held = A("7.375");
    // Both functions must keep the same signature, or this list would not compile. The limit
    // therefore has to hold in both windows alike.
    for (auto exit : {viewSalesTaxExit, addSalesTaxExit}) {
        // The limit itself is accepted, without a message.
        const FieldExit largest = exit({"9999.9999", held});
        EXPECT_EQ(largest.value, kLargestSalesTax);
        EXPECT_TRUE(largest.messages.empty());
        // " 9999.99995 " is typed below 10000 but rounds at four decimals to 10000.0000, so the
        // size must be judged after rounding.
        for (const char* typed : {"10000", " 9999.99995 ", "123456789"}) {
            SCOPED_TRACE(typed);
            const FieldExit r = exit({typed, held});
            EXPECT_EQ(r.value, held);
            // The field goes back to the held 7.375, written with the four decimals used for a
            // tax.
            EXPECT_EQ(r.text, "7.3750");
            EXPECT_EQ(r.focus, Focus::Stay);
            // Ends this pass of the loop's test before messages[0] is read from a list that might
            // be empty.
            ASSERT_EQ(r.messages.size(), 1u);
            // The message quotes the entry without its surrounding blanks, hence the trimming of
            // the expected text.
            EXPECT_EQ(r.messages[0], salesTaxTooLargeMessage(core::trimmed(typed)));
        }
    }
    EXPECT_EQ(salesTaxTooLargeMessage("10000"),
              "'10000' IS TOO LARGE FOR THE SALES TAX.\n\rTHE LARGEST IT TAKES IS 9999.9999.\n\r\rCLICK 'OK' TO "
              "CONTINUE.");
}

TEST(SalesTaxMessages, InFull) {
    // at(0) throws on an empty list, which gtest reports as a failure, whereas [0] would be
    // undefined.
    EXPECT_EQ(viewSalesTaxExit({"6", Amount()}).messages.at(0),
              "PLEASE ENTER THE TOTAL TAX AS A PERCENT\n\rSUCH AS IN 6.8750 (%)\n\rOR WHATEFER IS "
              "APPROPRIATE.\n\r\rCLICK 'OK' TO CONTINUE.");
    EXPECT_EQ(addSalesTaxExit({"6", Amount()}).messages.at(0),
              "PLEASE ENTER THE TOTAL TAX AS A PERCENT AS IN 6.875(%).\n\r\rCLICK 'OK' TO CONTINUE.");
    // The county is warned with 6.875, the state rate alone, because it has no higher minimum of
    // its own in these tests.
    EXPECT_EQ(countySalesTaxWarning("Aitkin", Amount()),
              "THE TOTAL SALES TAX SHOULD EQUAL\n\rTHE STATE AND COUNTY (6.875) PLUS LOCAL TAXES, IF ANY.\n\r\rCLICK "
              "'OK' TO CONTINUE.");
}

// ---------------------------------------------------------------- sales tax

struct TaxCase {
    const char* typed;
    const char* viewShown;
    // Stands for both signs of a refusal in the editor: a message and the focus kept in the field.
    bool viewRefused;
    // Empty when refused, because the add window clears the field, whereas the editor fills in
    // 6.8750.
    const char* addShown;
    bool addRefused;
};
// The case as its test is named in the test listing.
inline void PrintTo(const TaxCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class SalesTax : public ::testing::TestWithParam<TaxCase> {};

// Gives the same entry to both windows, so that each difference between them is visible in one row
// of the table.
TEST_P(SalesTax, BothWindows) {
    const TaxCase& c = GetParam();
    // 7.5 is held because no row expects "7.5000": falling back on the held tax by mistake would
    // show up.
    FieldExit v = viewSalesTaxExit({c.typed, A("7.5")});
    EXPECT_EQ(v.text, c.viewShown);
    EXPECT_EQ(v.focus == Focus::Stay, c.viewRefused);
    EXPECT_EQ(!v.messages.empty(), c.viewRefused);
    if (c.viewRefused) {
        EXPECT_NE(v.messages[0].find("OR WHATEFER IS APPROPRIATE."), std::string::npos);
    }
    // Holds for each row, "-7" included: a negative tax must not leave the check as a value.
    EXPECT_FALSE(v.value.isNegative());

    FieldExit a = addSalesTaxExit({c.typed, A("7.5")});
    EXPECT_EQ(a.text, c.addShown);
    EXPECT_EQ(!a.messages.empty(), c.addRefused);
    if (c.addRefused) {
        EXPECT_NE(a.messages[0].find("AS IN 6.875(%)."), std::string::npos);
        EXPECT_EQ(a.value, kStateSalesTax);  // the emptied field stands for the state rate
    }
}

// Zero is where the windows part: the editor lets "0" through as 0.0000, and the add window
// refuses it. Below the state rate, 6.0 and -7 are refused by both. An empty field is read as
// 6.8750 without a message, and 8.123456 is rounded to 8.1235.
INSTANTIATE_TEST_SUITE_P(Cases, SalesTax,
                         ::testing::Values(TaxCase{"", "6.8750", false, "6.8750", false},
                                           TaxCase{"7.125", "7.1250", false, "7.1250", false},
                                           TaxCase{"6.875", "6.8750", false, "6.8750", false},
                                           TaxCase{"6.0", "6.8750", true, "", true},
                                           TaxCase{"0", "0.0000", false, "", true},
                                           TaxCase{"-7", "6.8750", true, "", true},
                                           TaxCase{"8.123456", "8.1235", false, "8.1235", false}));

TEST(SalesTaxText, NotANumberKeepsTheValueHeld) {
    // Not a number is handled apart from too low a tax: the held 7.5 returns, not the state rate.
    FieldExit v = viewSalesTaxExit({"x7", A("7.5")});
    EXPECT_EQ(v.value, A("7.5"));
    EXPECT_EQ(v.text, "7.5000");
    EXPECT_EQ(v.focus, Focus::Stay);
    ASSERT_EQ(v.messages.size(), 1u);
    FieldExit a = addSalesTaxExit({"x7", A("7.5")});
    EXPECT_EQ(a.value, A("7.5"));
}

// ---------------------------------------------------------------- county minimums

struct CountyCase {
    const char* county;
    const char* tax;
    // The rate as the message prints it, with three decimals, unlike the four of addTax.
    const char* viewMinimum;  // "" for no warning
    // Equal to the tax entered, in four decimals, where the rule leaves it alone.
    const char* addTax;       // the tax after the add window's rule
};
// The case as its test is named in the test listing.
inline void PrintTo(const CountyCase& c, std::ostream* os) { *os << c.county << ' ' << c.tax; }

class County : public ::testing::TestWithParam<CountyCase> {};

// Applies both rules to the same county and tax: the editor's warns and changes nothing, the add
// window's raises the tax itself.
TEST_P(County, MinimumsOfBothWindows) {
    const CountyCase& c = GetParam();
    const std::string warning = countySalesTaxWarning(c.county, A(c.tax));
    if (*c.viewMinimum) {
        EXPECT_EQ(warning, std::string("THE TOTAL SALES TAX SHOULD EQUAL\n\rTHE STATE AND COUNTY (") + c.viewMinimum +
                               ") PLUS LOCAL TAXES, IF ANY.\n\r\rCLICK 'OK' TO CONTINUE.");
    } else {
        EXPECT_EQ(warning, "");
    }
    CountyRaise r = raiseToCountyMinimum(c.county, A(c.tax));
    EXPECT_EQ(salesTaxText(r.salesTax), c.addTax);
    // The raised flag must be set exactly when the shown tax changed: Cook at 7.0 becomes 7.8750
    // and is raised, Cook at 7.875 is not.
    EXPECT_EQ(r.raised, std::string(c.addTax) != salesTaxText(A(c.tax)));
}

// County names match whatever their case, and "St. Louis" with or without its blank. A tax equal
// to the minimum passes, as Anoka at 7.125 does. The windows differ for a county without its own
// minimum: Aitkin at 0 draws a warning naming 6.875, yet the add window leaves the 0.0000 alone.
INSTANTIATE_TEST_SUITE_P(Cases, County,
                         ::testing::Values(CountyCase{"Cook", "7.5", "7.875", "7.8750"},
                                           CountyCase{"Cook", "7.0", "7.875", "7.8750"},
                                           CountyCase{"COOK", "7.875", "", "7.8750"},
                                           CountyCase{"Anoka", "7.125", "", "7.1250"},
                                           CountyCase{"Anoka", "7.2", "", "7.2000"},
                                           CountyCase{"anoka", "7.0", "7.125", "7.1250"},
                                           CountyCase{"Hennepin", "7.0", "7.375", "7.3750"},
                                           CountyCase{"St. Louis", "6.875", "7.375", "7.3750"},
                                           CountyCase{"St.Louis", "6.875", "7.375", "7.3750"},
                                           CountyCase{"Stearns", "7.4", "", "7.4000"},
                                           CountyCase{"Aitkin", "7.0", "", "7.0000"},
                                           CountyCase{"Aitkin", "0", "6.875", "0.0000"},
                                           CountyCase{"", "6.0", "6.875", "6.0000"},
                                           CountyCase{"Dak", "6.875", "", "6.8750"}));

TEST(CountyMessage, AddWindowText) {
    EXPECT_EQ(std::string(kMsgCountyRaised),
              "THE SALES TAX MUST BE THE TOTAL OF STATE AND ALL LOCAL SALES TAX\n\rABOVE IS THE 6.875% PLUS COUNTY "
              "TAX.\n\rYOU NEED TO ADD THE CITY TAX IF ANY.\n\r\rCLICK 'OK' TO CONTINUE.");
}

// The add window's Save: the first check that fails names the problem and the field to go back to,
// and what the window shows afterwards.
TEST(AddSiteSave, RefusesTheFirstProblemAndNamesItsField) {
    // "003" is free, so the entries typed as "3" pass the number check and reach the later ones.
    const std::vector<std::string> onFile{"000", "001", "002"};
    struct Case {
        const char* name;
        AddSiteEntry entry;
        const char* problem;  // a piece of it; "" none
        // True in the rows where the site number is refused; a raised tax or a missing name
        // reports its problem with this false.
        bool error;
        AddSiteField focus;
        // The padded number once it has passed its check, even if a later check fails; empty after
        // a refusal and for the organization.
        const char* site;
        // What the window shows afterwards, which is the raised rate when the county rule stepped
        // in.
        const char* salesTax;
    };
    // An entry reads: organization or not, number typed, numbers on file, county, tax, name.
    // Hennepin at 7.0 comes back as 7.375 with the focus on the tax, while the organization in
    // Hennepin keeps 6.875. A name of blanks counts as missing.
    const Case cases[] = {
        {"new site", {false, "3", onFile, "Anoka", A("7.2"), "Corner Bar"}, "", false, AddSiteField::None, "003",
         "7.2"},
        {"number on file", {false, "2", onFile, "Anoka", A("7.2"), "Corner Bar"}, "002", true, AddSiteField::Site, "",
         "7.2"},
        {"all sites", {false, "000", onFile, "", A("7.2"), "Corner Bar"}, "REPRESENTS ALL SITES", true,
         AddSiteField::Site, "", "7.2"},
        {"tax under the county's", {false, "3", onFile, "Hennepin", A("7.0"), "Corner Bar"}, kMsgCountyRaised, false,
         AddSiteField::SalesTax, "003", "7.375"},
        {"no name", {false, "3", onFile, "Anoka", A("7.2"), "   "}, kMsgNeedName, false, AddSiteField::Name, "003",
         "7.2"},
        {"a refused number comes before the name", {false, "998", onFile, "", A("7.2"), ""}, "RESERVED", true,
         AddSiteField::Site, "", "7.2"},
        // The organization record has neither a site number nor a sales tax to check.
        {"organization", {true, "", onFile, "Hennepin", A("6.875"), "Lakeside Lions"}, "", false, AddSiteField::None,
         "", "6.875"},
        {"organization without a name", {true, "", onFile, "", A("6.875"), ""}, kMsgNeedName, false,
         AddSiteField::Name, "", "6.875"},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure, which the loop would otherwise leave unidentified.
        SCOPED_TRACE(c.name);
        const AddSiteSave save = checkAddSiteSave(c.entry);
        if (*c.problem)
            EXPECT_NE(save.problem.find(c.problem), std::string::npos) << save.problem;
        else
            EXPECT_EQ(save.problem, "");
        EXPECT_EQ(save.error, c.error);
        EXPECT_EQ(save.focus, c.focus);
        EXPECT_EQ(save.site, c.site);
        // Compared as amounts, so the table can write 7.2 without its trailing zeros.
        EXPECT_EQ(save.salesTax, A(c.salesTax));
    }
}
