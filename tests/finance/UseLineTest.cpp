// The Use/Line codes: the register, the entry check, the site warnings and the save rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Money.h"
#include "finance/UseLine.h"

using core::Amount;
using core::Date;
using namespace finance;

namespace {

using fintest::amt;
using fintest::day;

// The choices offered and the register are separate lists, and this test ties them together: each
// choice must be found in the register and none may be refused. The exact count means that adding
// or removing a choice also changes the number here.
TEST(UseLineRegister, EveryChoiceIsAKnownAcceptedCode) {
    ASSERT_EQ(useLineChoices().size(), 31u);
    for (const std::string& code : useLineChoices()) {
        EXPECT_NE(findUseLine(code), nullptr) << code;
        EXPECT_FALSE(isRefusedUseLine(code)) << code;
    }
    // Register codes must already be in stored form: two characters that normalizing leaves alone.
    // A letter code such as " L" therefore keeps its leading blank, and a code entered here
    // without it would fail the size check.
    for (const UseLineCode& c : useLineRegister()) {
        EXPECT_EQ(std::string(c.code).size(), 2u) << c.code;
        EXPECT_EQ(normalizedUseLine(c.code), c.code) << c.code;
        EXPECT_FALSE(isRefusedUseLine(c.code)) << c.code;
    }
    // The kind drives the other rules, so one code of each of five kinds is pinned here. The
    // lookup gives a pointer, null for a code not listed.
    EXPECT_EQ(findUseLine("90")->kind, UseLineKind::Deposit);
    EXPECT_EQ(findUseLine("99")->kind, UseLineKind::Check);
    EXPECT_EQ(findUseLine(" L")->kind, UseLineKind::LongShort);
    EXPECT_EQ(findUseLine("87")->kind, UseLineKind::MonthEnd);
    EXPECT_EQ(findUseLine("29")->kind, UseLineKind::CarryOver);
    EXPECT_EQ(findUseLine("A"), nullptr);  // only the stored form is listed
}

// Refusal is tested apart from listing: the digit codes are refused one by one, the letters by the
// blank in front of them, and the letter O in either position because it is mistaken for a zero.
TEST(UseLineRegister, RefusedAndAllocatableCodes) {
    for (const char* code : {"41", "42", "13", "19", "20", "16", " N", " P", " Z", " O", "O1", "1O", "OO"})
        EXPECT_TRUE(isRefusedUseLine(code)) << code;
    // Only the letters after M have no line: a sign after Z in the alphabet's order is no letter.
    for (const char* code : {" M", " L", "90", "0A", "14", "XY", " ["}) EXPECT_FALSE(isRefusedUseLine(code)) << code;
    // Collected in register order, so the comparison below pins the order as well as the set.
    // Making one more register code allocatable breaks it.
    std::vector<std::string> allocatable;
    for (const UseLineCode& c : useLineRegister())
        if (isAllocatableUseLine(c.code)) allocatable.push_back(c.code);
    EXPECT_EQ(allocatable, (std::vector<std::string>{" B", " C", " D", " E", " F", " K"}));
}

// ---- the entry check ----

struct EntryCase {
    const char* what;
    // What the field holds as the person leaves it, built by the helpers below so that a row
    // spells out only what matters to it.
    UseLineEntry in;
    // The code expected after the exit. A retired code or a letter without a line comes back
    // empty, while a code with the letter O comes back as typed, so that it can be corrected.
    std::string code;
    // Refused is not the same as having a message: 89 off the first of the month warns and still
    // passes.
    bool refused;
    std::vector<std::string> messages;
    // This field and those after it have defaults, so a row that expects no move of the focus and
    // no other change can end at its messages.
    FinField focus = FinField::None;
    // No value means that the exit leaves the site alone, which differs from an exit that sets it
    // to "000".
    std::optional<std::string> site = std::nullopt;
    // Set only when the exit replaces the amount, as when -12.50 becomes 12.50 and the code
    // changes sides.
    std::optional<Amount> amount = std::nullopt;
    bool paidInvoices = false;
};

// The defaults keep the other rules quiet: the amount is positive, and April 15 is neither the
// first of a month nor its end. A row about dates or amounts passes its own.
UseLineEntry typed(const char* code, const char* amount = "10.00", Date date = day(4, 15)) {
    UseLineEntry e;
    e.typed = code;
    e.amountText = amount;
    e.date = date;
    return e;
}

// Takes the entry by value and returns the changed copy, so it can wrap typed() inside the table.
UseLineEntry inAddMode(UseLineEntry e, const char* checkNumber) {
    e.addMode = true;
    e.checkNumberText = checkNumber;
    return e;
}

// Gives the code the field had before it was emptied; without one, an emptied field falls back to
// 99.
UseLineEntry heldBefore(UseLineEntry e, const char* held) {
    e.held = held;
    return e;
}

TEST(UseLineEntryCheck, CasesInOrderOfTheRules) {
    const std::string oh = kMsgLetterOh;
    // Some rows show which rule wins. "41" with -5.00 is refused for its code, so the amount is
    // neither turned nor mentioned. A typed 90 sets site "000" even when -12.50 turns it into 99,
    // but a 99 turned into 90 sets no site. The February rows need day() to give a leap year: the
    // 29th passes for code 29 and the 28th is refused for 87.
    const std::vector<EntryCase> cases{
        {"a letter gets its blank", typed("a"), " A", false, {}},
        {"blanks around go", typed(" k "), " K", false, {}},
        {"5 is checking interest", typed("5"), "5A", false, {}},
        {"an emptied field takes back its code", heldBefore(typed(""), "LC"), "LC", false, {}},
        {"an emptied field without a code is 99", typed("  "), "99", false, {}},
        {"a code not listed is accepted", typed("1m"), "1M", false, {}},
        {"a longer text keeps its first two characters", typed("lcx"), "LC", false, {}},
        {"a retired line is emptied", typed("41"), "", true, {kMsgOldUseLine}, FinField::UseLine},
        {"a letter without a line is emptied", typed("z"), "", true, {kMsgLetterInError}, FinField::UseLine},
        {"O as the letter stays for correction", typed("o"), " O", true, {oh}, FinField::UseLine},
        {"O first", typed("O1"), "O1", true, {oh}, FinField::UseLine},
        {"O second", typed("1o"), "1O", true, {oh}, FinField::UseLine},
        {"a refused code keeps its negative amount", typed("41", "-5.00"), "", true, {kMsgOldUseLine},
         FinField::UseLine},
        {"90 belongs to the checking account", typed("90"), "90", false, {}, FinField::None, "000"},
        {"89 off the first only warns", typed("89", "1.00", day(4, 15)), "89", false, {kMsgRaffleFirstOfMonth}},
        {"89 on the first", typed("89", "1.00", day(4, 1)), "89", false, {}},
        {"80 on a month end", typed("80", "1.00", day(4, 30)), "80", false, {}},
        {"80 the day before", typed("80", "1.00", day(4, 29)), "80", true, {monthEndDateMessage("80")},
         FinField::Date},
        {"7E on the year end", typed("7E", "1.00", day(12, 31)), "7E", false, {}},
        {"29 on a leap day", typed("29", "1.00", day(2, 29)), "29", false, {}},
        {"87 on the 28th of a leap February", typed("87", "1.00", day(2, 28)), "87", true,
         {monthEndDateMessage("87")}, FinField::Date},
        {"a negative 99 is a deposit", typed("99", "-12.50"), "90", false, {kMsgNegativeCheck}, FinField::Amount,
         std::nullopt, amt("12.50")},
        {"a negative 90 is a check", typed("90", "-12.50"), "99", false, {kMsgNegativeDeposit}, FinField::Amount,
         "000", amt("12.50")},
        {"a negative expense keeps its sign", typed(" H", "-12.50"), " H", false, {}},
        {"an amount that is no number", typed("99", "12.x"), "99", false, {notANumberMessage("AMOUNT", "12.x")},
         FinField::Amount},
        {"a purpose code becomes SC", typed("ab"), "SC", false, {purposeCodeMessage("AB")}},
        {"an invoice check in add mode starts the paid invoices", inAddMode(typed("a"), "1001"), " A", false, {},
         FinField::Site, std::nullopt, std::nullopt, true},
        {"an invoice check needs a number", inAddMode(typed("aa"), "0"), "AA", false, {kMsgInvoiceCheckNumber},
         FinField::CheckNumber},
        {"an invoice check with a bad number", inAddMode(typed("aa"), "1x"), "AA", false,
         {notANumberMessage("CHECK NUMBER", "1x")}, FinField::CheckNumber},
        {"an invoice check edited alone", typed("AA"), "AA", false, {}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const UseLineExit r = useLineExit(c.in);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.refused, c.refused);
        // The whole list is compared, so an empty list in a row claims silence and an additional
        // message fails the row.
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.site, c.site);
        EXPECT_EQ(r.amount, c.amount);
        EXPECT_EQ(r.paidInvoices, c.paidInvoices);
    }
}

TEST(UseLineEntryCheck, CheckNumberField) {
    struct Case {
        const char* text;
        // Zero is expected for an empty field, for an EFT mark and for a bad text alike, so the
        // number has to be read together with the two flags.
        std::int64_t number;
        bool eft;
        bool problem;
    };
    // Six digits are the limit: 999999 passes and 1234567 is a problem. The sign "#" marks an EFT
    // item alone or with a 0 on either side.
    for (const Case& c : {Case{"", 0, false, false}, Case{" 1001 ", 1001, false, false}, Case{"#", 0, true, false},
                          Case{"0#", 0, true, false}, Case{"#0", 0, true, false}, Case{"999999", 999999, false, false},
                          Case{"1234567", 0, false, true}, Case{"12a", 0, false, true}, Case{"-5", 0, false, true}}) {
        SCOPED_TRACE(c.text);
        const CheckNumberExit r = checkNumberExit(c.text);
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.eft, c.eft);
        // An empty problem text means the number was accepted; the wording itself is not compared
        // here.
        EXPECT_EQ(!r.problem.empty(), c.problem);
    }
}

// ---- the site warnings ----

TEST(UseLineSiteWarnings, LossCheckAndSiteAccountDeposit) {
    struct Case {
        const char* code;
        const char* site;
        const char* warning;
    };
    // The two rules run opposite ways: LC warns at site "000", while 90 warns at "005" and "997"
    // and is quiet at "000".
    for (const Case& c : {Case{"LC", "000", kMsgLossCheckSite}, Case{"LC", "005", nullptr},
                          Case{"90", "005", kMsgSiteAccountDeposit}, Case{"90", "997", kMsgSiteAccountDeposit},
                          Case{"90", "000", nullptr}, Case{"99", "005", nullptr}}) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.site);
        const auto w = siteWarning(c.code, c.site);
        // A null warning stands for none expected. It needs its own branch because a std::string
        // cannot be built from a null pointer.
        if (c.warning) EXPECT_EQ(w, std::optional<std::string>(c.warning));
        else EXPECT_EQ(w, std::nullopt);
    }
}

// ---- the save rules ----

TEST(UseLineSaveRules, EmptyFieldsAreCompleted) {
    // An entry with nothing filled in: completeForSave changes it in place, and with no comment to
    // borrow the payee becomes "Blank".
    FinEntry e;
    completeForSave(e);
    EXPECT_EQ(e.useLine, "99");
    EXPECT_EQ(e.site, "000");
    EXPECT_EQ(e.payTo, "Blank");

    // With the payee empty the comment is copied into it, while a code and site already chosen
    // stay as they are.
    FinEntry withComment;
    withComment.comment = "Bank charge";
    withComment.useLine = " K";
    withComment.site = "003";
    completeForSave(withComment);
    EXPECT_EQ(withComment.payTo, "Bank charge");
    EXPECT_EQ(withComment.useLine, " K");
    EXPECT_EQ(withComment.site, "003");

    // A typed payee is kept; the comment does not replace it.
    FinEntry withPayee;
    withPayee.payTo = "ACME SUPPLY";
    withPayee.comment = "Inv.#A1";
    completeForSave(withPayee);
    EXPECT_EQ(withPayee.payTo, "ACME SUPPLY");
}

TEST(UseLineSaveRules, RemindersBeforeANewRecord) {
    struct Case {
        const char* code;
        const char* site;
        std::vector<std::string> messages;
        // The shortage flag needs both code and site: " H" sets it at "004" but not at "000", and
        // "99" does not set it at "004".
        bool shortage;
    };
    const std::vector<Case> cases{
        {"5B", "003", {kMsgRemind5B}, false}, {"2R", "000", {kMsgRemind2R}, false},
        {"2A", "000", {kMsgRemind2A}, false}, {"2X", "000", {kMsgRemind2X}, false},
        {"2P", "000", {kMsgRemind2P}, false}, {" H", "004", {}, true},
        {" H", "000", {}, false},             {"99", "004", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const AddReminders r = remindersBeforeAppend(c.code, c.site);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.barRentShortage, c.shortage);
    }
}

TEST(UseLineSaveRules, OutstandingMarkByCodeAndSite) {
    struct Case {
        const char* code;
        const char* site;
        const char* mark;
        // An empty string means that the mark is dropped before the record is stored.
        const char* stored;
    };
    // Code and site decide together: 90 keeps its "*" at "000" and loses it at "003", while 00
    // keeps it at "003". The " K" row shows that a kept mark passes through unchanged, even one
    // that is neither "*" nor "#".
    for (const Case& c : {Case{"99", "000", "*", "*"}, Case{"00", "003", "*", "*"}, Case{"90", "000", "*", "*"},
                          Case{"90", "003", "*", ""}, Case{"80", "000", "*", ""}, Case{"22", "003", "#", ""},
                          Case{"5A", "000", "*", ""}, Case{"28", "000", "*", ""}, Case{" K", "000", "A", "A"}}) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.site);
        EXPECT_EQ(markToStore(c.code, c.site, c.mark), c.stored);
    }
}

TEST(UseLineSaveRules, ClearingDateKeptOnAnEditedClearedRecord) {
    const Date cleared = day(3, 31);
    // A new record has no clearing date.
    EXPECT_EQ(clearedByToStore(true, "", cleared), Date::nullDate());
    EXPECT_EQ(clearedByToStore(true, "*", Date::nullDate()), Date::nullDate());
    // A cleared record saved again keeps the month that cleared it...
    EXPECT_EQ(clearedByToStore(false, "", cleared), cleared);
    // Only "*" takes the clearing date away; "#" leaves it, just as no mark does.
    EXPECT_EQ(clearedByToStore(false, "#", cleared), cleared);
    // ... unless it is marked outstanding again.
    EXPECT_EQ(clearedByToStore(false, "*", cleared), Date::nullDate());
}

TEST(UseLineSaveRules, NotesAfterARecordIsStored) {
    // An edited deposit at a site whose amount went from 90.00 to 100.00, which raises the
    // question. The blanks around the payee must be gone from the message.
    AfterStore deposit{"00", "003", " PT 123456  ", amt("100.00"), amt("90.00"), true, false};
    EXPECT_EQ(notesAfterStore(deposit).messages,
              (std::vector<std::string>{"A QUESTION: DO YOU NEED TO CHANGE THE GAME RECORD PT 123456?\n\r\rCLICK "
                                        "'OK' TO CONTINUE."}));
    struct Case {
        const char* what;
        AfterStore s;
        std::vector<std::string> messages;
        bool offer;
    };
    // The first four rows each take away one condition of that question: a changed amount, a site
    // other than "000" or "997", an edit and not a new record. The 9B and 6C notes come even with
    // the amount unchanged, and the review is offered for SC and TX when new, but not for an
    // edited SC.
    const std::vector<Case> cases{
        {"deposit amount unchanged", {"7A", "003", "x", amt("90"), amt("90"), true, false}, {}, false},
        {"deposit of the checking account", {"3A", "000", "x", amt("91"), amt("90"), true, false}, {}, false},
        {"deposit of the savings account", {"00", "997", "x", amt("91"), amt("90"), true, false}, {}, false},
        {"new deposit", {"00", "003", "x", amt("91"), amt("0"), false, true}, {}, false},
        {"e-tabs", {"9B", "003", "x", amt("1"), amt("1"), true, false}, {kMsgETabsChanged}, false},
        {"e-bingo", {"6C", "003", "x", amt("1"), amt("1"), false, true}, {kMsgEBingoChanged}, false},
        {"new lawful purpose", {"SC", "000", "x", amt("1"), amt("0"), false, true}, {}, true},
        {"new tax check", {"TX", "000", "x", amt("1"), amt("0"), false, true}, {}, true},
        {"edited lawful purpose", {"SC", "000", "x", amt("2"), amt("1"), true, false}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AfterStoreNotes n = notesAfterStore(c.s);
        EXPECT_EQ(n.messages, c.messages);
        EXPECT_EQ(n.offerLg100cReview, c.offer);
    }
}

}  // namespace
