/*
 * Keeps the code table and applies the code rules as functions of their arguments; the one lasting
 * state is a set of constant lists built on first use. Typed text is first normalized, because the
 * later tests compare exact two-character codes. useLineExit runs the entry checks and returns the
 * changed code, site or amount with messages and a focus. For a save, completeForSave has to come
 * first, since the mark, reminder and note rules compare against filled-in codes and sites, and
 * clearedByToStore takes the mark that markToStore returned.
 */
#include "finance/UseLine.h"

#include <algorithm>
#include <array>

#include "core/Text.h"

namespace finance {

namespace {

using K = UseLineKind;

// The match is exact, including case and the leading blank: " H" matches, "H" and " h" do not.
bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The day after is the first of a month.
bool isMonthEnd(core::Date d) { return !d.isEmpty() && d.addDays(1).day() == 1; }

}  // namespace

// The list is built on the first call and then stays unchanged for the rest of the program, so
// pointers into it remain valid.
const std::vector<UseLineCode>& useLineRegister() {
    static const std::vector<UseLineCode> codes{
        // Expense lines; the letters are the expense lines a to m of the LG100A.
        {"TX", "State Gambling Tax & Fee ONLY", K::Check},
        {" A", "Invoices for Games or Bingo Paper", K::Check},
        {"AA", "", K::Check},
        {" B", "Compensation or Related Taxes", K::Check},
        {" C", "Penalty or Interest paid on taxes", K::Check},
        {" D", "Advertising Expenses", K::Check},
        {" E", "Accounting services", K::Check},
        {" F", "Gambling Managers bond", K::Check},
        {" G", "Local government investigation fee", K::Check},
        {" H", "Rent paid for conducting gambling", K::Check},
        {" I", "e-Pulltab provider fees", K::Check},
        {" J", "e-Bingo provider fees", K::Check},
        {" K", "All other expenses not listed above", K::Check},
        {" L", "", K::LongShort},
        {" M", "Reimbursment for excess shortage ", K::Deposit},
        // Checks, deposits and reported values of the second legend and those typed by hand.
        {"LC", "Cash on game loss (Site) for start-bank", K::Check},
        {"SC", "Lawful Purpose (LG100C)", K::Check},
        {"SB", "To change a start-bank total (Site)", K::Check},
        {"5A", "Interest income (5C for Savings/CD)", K::Deposit},
        {"5C", "Interest income (5C for Savings/CD)", K::Deposit},
        {"5B", "", K::Report},
        {"00", "Game Deposit in checking (Site)", K::Deposit},
        {"3A", "", K::Deposit},
        {"7A", "", K::Deposit},
        {"90", "Misc. Deposit (such as for Raffle income for a later drawing/report)", K::Deposit},
        {"99", "Misc. Check (such as for a Raffle  prize to be awarded later)", K::Check},
        {"1P", "1P  Bingo prize check, 2B Raffle prize", K::Check},
        {"2B", "1P  Bingo prize check, 2B Raffle prize", K::Check},
        {"3B", "3B  Paddle-Wheel or 7B Tipboard prizes", K::Check},
        {"7B", "3B  Paddle-Wheel or 7B Tipboard prizes", K::Check},
        {"2R", "2R  Raffle Gross or 2P Total Raffle Prizes", K::Report},
        {"2P", "2R  Raffle Gross or 2P Total Raffle Prizes", K::Report},
        {"2A", "", K::Deposit},
        {"2X", "", K::Report},
        {"2C", "", K::Deposit},
        {"2D", "", K::Report},
        {"15", "Tax Credit (G1-15) Exempt Raffle", K::Report},
        {"28", "", K::Report},
        {"24", "", K::Report},
        {"23", "", K::Check},
        {"34", "", K::Deposit},
        {"35", "", K::Deposit},
        {"8B", "", K::Check},
        // Results written by the activity windows.
        {"1A", "", K::Report},
        {"1B", "", K::Report},
        {"1C", "", K::Report},
        {"1L", "", K::Report},
        {"1M", "", K::Report},
        {"6A", "", K::Report},
        {"6B", "", K::Report},
        {"6C", "", K::Report},
        {"9A", "E-Pulltab Gross", K::Report},
        {"9B", "E-Pulltab Prizes", K::Report},
        {"9C", "E-Pulltab Actual Net", K::Report},
        {"22", "BINGO Goods Used", K::Report},
        // Month-end and carry-over values.
        {"80", "CHECKING Account Balance", K::MonthEnd},
        {"85", "CHIPS In-Transit", K::MonthEnd},
        {"87", "Site START-BANK Total", K::MonthEnd},
        {"89", "Site BINGO INVENTORY", K::MonthEnd},
        {"6E", "COMBINED Total YTD (8E)", K::CarryOver},
        {"7E", "COMBINED  YTD  Tax (9E)", K::CarryOver},
        {"81", "COMBINED Tax (G1-13) for month", K::CarryOver},
        {"83", "Taxes (G1-21) due MN REVENUE", K::CarryOver},
        {"84", "This Month UNSOLD TICKET value", K::CarryOver},
        {"14", "Tax Credit (G1-14) 4C loss", K::CarryOver},
        {"86", "Previous Game-Loss Due", K::CarryOver},
        {"29", "PROFIT CARRY-OVER this month", K::CarryOver},
        {"18", "", K::CarryOver},
        {"82", "", K::CarryOver},
        {"88", "", K::CarryOver},
    };
    return codes;
}

// The result points into the register and must not be freed; a code such as " N" gives nullptr, so
// callers have to test it.
const UseLineCode* findUseLine(std::string_view code) {
    for (const UseLineCode& c : useLineRegister())
        if (code == c.code) return &c;
    return nullptr;
}

// This list is narrower than the register: "AA" and "80", for example, are known codes but are not
// offered here.
const std::vector<std::string>& useLineChoices() {
    static const std::vector<std::string> choices{"TX", " A", " B", " C", " D", " E", " F", " G", " H", " I", " J",
                                                  " K", " M", "LC", "SC", "SB", "5A", "5C", "00", "99", "3A", "7A",
                                                  "3B", "7B", "1P", "2A", "2R", "2X", "2B", "2P", "90"};
    return choices;
}

// The legend is plain display text, not built from the register, so a changed description has to
// be edited in both places. The leading blanks are part of the lines.
const std::vector<std::string>& useLineLeftLegend() {
    static const std::vector<std::string> lines{
        "Line  Use",
        " TX  State Gambling Tax & Fee ONLY",
        "   A  Invoices for Games or Bingo Paper",
        "   B  Compensation or Related Taxes",
        "   C  Penalty or Interest paid on taxes",
        "   D  Advertising Expenses",
        "   E  Accounting services",
        "   F  Gambling Managers bond",
        "   G  Local government investigation fee",
        "   H  Rent paid for conducting gambling",
        "    I  e-Pulltab provider fees",
        "    J  e-Bingo provider fees",
        "   K  All other expenses not listed above",
        "   M  Reimbursment for excess shortage "};
    return lines;
}

// The entries for 90 and 99 take two lines each, so a position in this list does not correspond to
// one code.
const std::vector<std::string>& useLineRightLegend() {
    static const std::vector<std::string> lines{
        "Line  Use",
        "  LC  Cash on game loss (Site) for start-bank",
        "  SC  Lawful Purpose (LG100C)",
        "  SB  To change a start-bank total (Site)",
        "  5A  Interest income (5C for Savings/CD)",
        "  00  Game Deposit in checking (Site)",
        "  90  Misc. Deposit (such as for Raffle ",
        "         income for a later drawing/report)",
        "  99  Misc. Check (such as for a Raffle  ",
        "         prize to be awarded later)",
        "  1P  Bingo prize check, 2B Raffle prize",
        "  2R  Raffle Gross or 2P Total Raffle Prizes",
        "  3B  Paddle-Wheel or 7B Tipboard prizes"};
    return lines;
}

namespace {

bool isRetiredLine(std::string_view code) { return isOneOf(code, {"41", "42", "13", "19", "20", "16"}); }

// The letters after M: the State's form has no expense line for them (O is refused on its own).
bool isLetterWithoutLine(std::string_view code) {
    // Expects a normalized code: " N" qualifies, a bare "N" does not. " O" is left out so that the
    // separate test for the letter O handles it.
    return code.size() == 2 && code[0] == ' ' && code[1] >= 'N' && code[1] <= 'Z' && code[1] != 'O';
}

}  // namespace

// useLineExit makes these same three tests one by one, because each has its own message and the O
// case keeps the text; a change to the refused codes has to suit both.
bool isRefusedUseLine(std::string_view code) {
    return isRetiredLine(code) || isLetterWithoutLine(code) || code.find('O') != std::string_view::npos;
}

bool isAllocatableUseLine(std::string_view code) { return isOneOf(code, {" B", " C", " D", " E", " F", " K"}); }

bool keepsNoMark(std::string_view code, std::string_view site) {
    // For "90" the site decides: at "000" the mark is kept, at "004" it is dropped. An empty site
    // counts as different from "000", so the site must be filled in beforehand.
    if (code == "90") return site != "000";
    return isOneOf(code, {"22", "2R", "2X", "2P", "1A", "1B", "1C", "1M", "5A", "5C", "5B", "80", "87", "89", "6E",
                          "7E", "24", "28"});
}

// Trimming comes before the length tests, so "a" and " a " both become " A", while "5ab" is cut to
// "5A". Blank text stays empty, and the caller chooses the default.
std::string normalizedUseLine(std::string_view text) {
    std::string code = core::trimmed(core::upperCase(text));
    if (code.size() == 1) return " " + code;
    if (code.size() > 2) code.resize(2);
    return code;
}

std::optional<core::Amount> readTypedAmount(std::string_view text) { return core::Amount::fromTyped(text); }

std::string notANumberMessage(std::string_view what, std::string_view text) {
    return "THE " + std::string(what) + " '" + core::trimmed(text) + "' IS NOT A NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string monthEndDateMessage(std::string_view code) {
    return "FOR USE/LINE (" + std::string(code) + ") YOU NEED AN END-OF-MONTH DATE.";
}

std::string purposeCodeMessage(std::string_view code) {
    return "THE 'PURPOSE CODE' YOU ENTERED:  '" + std::string(code) +
           " ' SHOULD BE\n\rENTERED WHEN YOU 'REVIEW/EDIT' THE LG100C ITEMS.\n\r\r"
           "THE 'USE/LINE' SHOULD BE 'SC' FOR THE CHECK REGISTER\n\rCLICK 'OK' TO CONTINUE.";
}

CheckNumberExit checkNumberExit(std::string_view text) {
    CheckNumberExit out;
    const std::string t = core::trimmed(text);
    // The "#" forms are taken out before the digit test, which would refuse them; the number stays
    // 0.
    if (t == "#" || t == "0#" || t == "#0") {
        out.eft = true;
        return out;
    }
    if (t.empty()) return out;
    // The six-digit limit and the digits-only test keep the conversion below from throwing.
    // "000123" gives 123, while "-5" and "1234567" are refused.
    if (t.size() > 6 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        out.problem = notANumberMessage("CHECK NUMBER", t);
        return out;
    }
    out.number = std::stoll(t);
    return out;
}

// A refused code does not end the check: the amount is still tested, and a later problem can
// replace the focus set earlier. The site and amount in the result stay unset unless a rule
// changes them, so the caller can tell "leave the field alone" from a new value.
UseLineExit useLineExit(const UseLineEntry& in) {
    UseLineExit out;
    // Emptying the code also keeps the later code tests from matching, so "41" yields one refusal
    // message. With the flag off the text stays for correction, as for "O5".
    const auto refuse = [&](const char* message, bool empty) {
        out.messages.emplace_back(message);
        if (empty) out.code.clear();
        out.refused = true;
        out.focus = FinField::UseLine;
    };

    std::string text = in.typed;
    if (core::trimmed(text).empty()) text = core::trimmed(in.held).empty() ? "99" : in.held;
    // This has to come before normalizing, which would turn "5" into " 5".
    if (core::trimmed(text) == "5") text = "5A";
    out.code = normalizedUseLine(text);
    if (out.code.empty()) out.code = "99";

    if (isRetiredLine(out.code)) refuse(kMsgOldUseLine, true);
    if (out.code == "90") out.site = "000";
    if (isLetterWithoutLine(out.code)) refuse(kMsgLetterInError, true);
    if (out.code.find('O') != std::string::npos) refuse(kMsgLetterOh, false);
    // This is a note and no refusal: the code stands and the focus is not moved, even with an
    // empty date.
    if (!out.refused && out.code == "89" && (in.date.isEmpty() || in.date.day() != 1))
        out.messages.emplace_back(kMsgRaffleFirstOfMonth);
    // The date passes when the following day is a first: 31 March is accepted for "80", 30 March
    // is not. The code is kept and the focus goes to the date, since that is the field to correct.
    if (!out.refused && isOneOf(out.code, {"80", "87", "29", "6E", "7E"}) && !isMonthEnd(in.date)) {
        out.messages.push_back(monthEndDateMessage(out.code));
        out.refused = true;
        out.focus = FinField::Date;
    }

    // An unreadable amount ends the check here, before the sign, invoice and purpose-code rules.
    // Its message follows any about the code, and the amount field takes the focus.
    const std::optional<core::Amount> amount = readTypedAmount(in.amountText);
    if (!amount) {
        out.messages.push_back(notANumberMessage("AMOUNT", in.amountText));
        out.focus = FinField::Amount;
        return out;
    }
    // The sign is moved into the code: "99" with -25.00 becomes "90" with 25.00. An emptied field
    // with nothing held has already become "99" above, so it takes this path as well.
    if (!out.refused && amount->isNegative() && (out.code == "99" || out.code == "90")) {
        // The old code is remembered first, because both the message and the new code depend on it
        // and the code is overwritten below.
        const bool wasCheck = out.code == "99";
        out.messages.emplace_back(wasCheck ? kMsgNegativeCheck : kMsgNegativeDeposit);
        out.amount = amount->abs();
        out.code = wasCheck ? "90" : "99";
        out.focus = FinField::Amount;
        return out;
    }

    // Neither failure below sets the refused flag; the caller learns of it from the message and
    // the focus on the check number.
    if (in.addMode && (out.code == " A" || out.code == "AA")) {
        const CheckNumberExit check = checkNumberExit(in.checkNumberText);
        if (!check.problem.empty()) {
            out.messages.push_back(check.problem);
            out.focus = FinField::CheckNumber;
            return out;
        }
        // A blank field and the "#" forms both read as number 0, so they end here too.
        if (check.number == 0) {
            out.messages.emplace_back(kMsgInvoiceCheckNumber);
            out.focus = FinField::CheckNumber;
            return out;
        }
        out.paidInvoices = true;
        out.focus = FinField::Site;
    }

    // " A" starts with a blank and "AA" is excluded, so the invoice codes pass by. "A1" becomes
    // "SC", and the message is built first because it quotes the code as typed.
    if (out.code.size() == 2 && out.code[0] == 'A' && out.code[1] != 'A') {
        out.messages.push_back(purposeCodeMessage(out.code));
        out.code = "SC";
    }
    return out;
}

// The site is compared as text with "000", so it has to be completed before the call; "LC" with an
// empty site would bring no warning.
std::optional<std::string> siteWarning(std::string_view code, std::string_view site) {
    if (code == "LC" && site == "000") return std::string(kMsgLossCheckSite);
    if (code == "90" && site != "000") return std::string(kMsgSiteAccountDeposit);
    return std::nullopt;
}

std::string dealDepositChangedMessage(std::string_view payTo) {
    return "A QUESTION: DO YOU NEED TO CHANGE THE GAME RECORD " + core::trimmed(payTo) +
           "?\n\r\rCLICK 'OK' TO CONTINUE.";
}

// Fields holding just blanks count as empty. With no pay-to and the comment "Rent", the pay-to
// becomes "Rent"; the comment itself is kept.
void completeForSave(FinEntry& e) {
    if (core::trimmed(e.useLine).empty()) e.useLine = "99";
    if (core::trimmed(e.site).empty()) e.site = "000";
    if (core::trimmed(e.payTo).empty()) e.payTo = core::trimmed(e.comment).empty() ? "Blank" : e.comment;
}

AddReminders remindersBeforeAppend(std::string_view code, std::string_view site) {
    AddReminders out;
    static const std::array<std::pair<std::string_view, const char*>, 5> reminders{{
        {"5B", kMsgRemind5B}, {"2R", kMsgRemind2R}, {"2A", kMsgRemind2A}, {"2X", kMsgRemind2X}, {"2P", kMsgRemind2P}}};
    // The codes in the table differ from each other, so a record brings one reminder at most.
    for (const auto& [c, message] : reminders)
        if (code == c) out.messages.emplace_back(message);
    // A rent record at "004" sets the flag, one at "000" does not; an empty site would count as a
    // site, so it must have been completed.
    out.barRentShortage = code == " H" && site != "000";
    return out;
}

// A "*" on "80" is stored as an empty mark, while on "90" at site "000" it is kept.
std::string markToStore(std::string_view code, std::string_view site, std::string_view mark) {
    return keepsNoMark(code, site) ? std::string() : std::string(mark);
}

core::Date clearedByToStore(bool newRecord, std::string_view markStored, core::Date storedClearedBy) {
    // The test looks at the mark as stored, not as typed. A "*" typed on an existing "5A" record
    // has already been emptied by markToStore, so that record keeps its clearing date.
    if (newRecord || markStored == "*") return core::Date::nullDate();
    return storedClearedBy;
}

// The text fields of the argument are views and must stay alive during the call; the returned
// messages are copies of their own.
AfterStoreNotes notesAfterStore(const AfterStore& s) {
    AfterStoreNotes out;
    // The amount is compared with the one first shown, so saving a deposit again unchanged asks
    // nothing; sites "997" and "000" are exempt.
    if (s.editMode && isOneOf(s.code, {"00", "3A", "7A"}) && s.amount != s.displayedAmount &&
        !isOneOf(s.site, {"997", "000"}))
        out.messages.push_back(dealDepositChangedMessage(s.payTo));
    if (isOneOf(s.code, {"9A", "9B", "9C"})) out.messages.emplace_back(kMsgETabsChanged);
    if (isOneOf(s.code, {"6A", "6B", "6C"})) out.messages.emplace_back(kMsgEBingoChanged);
    // The review follows a newly appended record; editing an existing "SC" or "TX" does not offer
    // it.
    out.offerLg100cReview = s.appended && isOneOf(s.code, {"SC", "TX"});
    return out;
}

}  // namespace finance
