/*
 * Keeps the purpose codes as fixed texts and answers questions about them by comparing text. A
 * typed LG100C code is first brought into its full form by completedPurposeCode and can then be
 * looked up by isAcceptedPurposeCode; other functions print it or sort it into a group. Schedule D
 * codes have a list of their own and a pair of functions that convert between the shown and the
 * stored form. The lists are built on first use and handed out as constant references.
 */
#include "gcb/PurposeCodes.h"

#include <algorithm>

#include "core/Text.h"

namespace gcb {

namespace {

// Compares exactly, so case and inner blanks count. A caller that wants to be lenient has to trim
// or lower the text first.
bool contains(const std::vector<std::string>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// "a( 1)".."a( 9)", "a(10)".."a(26)".
std::string numbered(int n) { return "a(" + std::string(n < 10 ? " " : "") + std::to_string(n) + ")"; }

// Wider than purposeCodeList: it also takes "a( 8)" without a letter, "a(99)" and the forms
// without a blank. It is used for searching alone, so the second "a( 8)" added after the loop has
// no effect.
const std::vector<std::string>& acceptedCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> c;
        for (int n = 1; n <= 26; ++n) c.push_back(numbered(n));
        for (const char* s : {"a( 8)t", "a( 8)f", "a( 8)l", "a( 8)u", "a(10)r", "a(10)v", "a( 8)", "a(99)"})
            c.emplace_back(s);
        // Needed because completedPurposeCode passes on text of three or more characters without
        // putting in the blank: a typed "A(7)" arrives as "a(7)".
        for (int n = 1; n <= 9; ++n) c.push_back("a(" + std::to_string(n) + ")");
        return c;
    }();
    return codes;
}

constexpr const char* kStoredIii = "b3(iii";
constexpr const char* kShownIii = "b3(iii)";

}  // namespace

const std::vector<std::string>& purposeCodeList() {
    static const std::vector<std::string> list = {
        "a( 1)", "a( 2)", "a( 3)", "a( 4)", "a( 5)", "a( 6)", "a( 7)", "a( 8)t", "a( 8)f", "a( 8)l", "a( 8)u",
        "a( 9)", "a(10)r", "a(10)v", "a(10)", "a(11)", "a(12)", "a(13)", "a(14)", "a(15)", "a(16)", "a(17)",
        "a(18)", "a(19)", "a(20)", "a(21)", "a(22)", "a(23)", "a(24)", "a(25)", "a(26)"};
    return list;
}

// The heading takes index 0, so the text for subdivision n stands at index n, up to 26.
const std::vector<std::string>& purposeCodeKey() {
    static const std::vector<std::string> key = {
        "Use the best state code of 349.12 subd.25 a(#)",
        "  1: To or by a 501(c)(3) or 501(c)(4) festival organization.",
        "  2: To relieve poverty, homelessness, or a disability.",
        "  3: For the treatment of problem gambling.",
        "  4: To a public (LG555) or private educational institution.",
        "  5: To a scholarship fund for individuals education.",
        "  6: To recognize military service.",
        "  7: For activities/facilities intended primarily for youth.",
        "  8: State Gambling tax (t), Federal tax (f), Local Enforcement tax (l), M4 tax (u). ONLY",
        "  9: For real estate taxes within the rules.",
        "10: To City/County unit/fund Local 10% (r), Voluntary (v) (LG555), Non-City: a(10).",
        "11: A contribution to a church or the equivalent.",
        "12: Water quality monitoring with data to the PCA.",
        "13: A DNR Wildlife, Trails or education project (LG555).",
        "14: Senior food.",
        "15: Community Arts.",
        "16: Veterans/Fraternal organization's building utilities.",
        "17: Veterans membership event.",
        "18: License, permit fees paid to the GCB.",
        "19: To recognize humanitarian service.",
        "20: Give to another licensed organization. (LG270)",
        "21: Give to a parent organization.",
        "22: To repair/replace property - subject to State restrictions.",
        "23: To aquire/improve an asset. (LG266)",
        "24: To aquire/improve property. (LG266)",
        "25: To replace a lost building. (LG262 or LG263)",
        "26: To a 501(c)(19) for a 'charitable' purpose."};
    return key;
}

// "7" becomes "a( 7)" and "12" becomes "a(12)". The result need not be a valid code: "8t" becomes
// "a(8t)", "10r" stays as typed, and empty input gives "a( 0)", none of which
// isAcceptedPurposeCode takes.
std::string completedPurposeCode(std::string_view typed) {
    const std::string code = core::lowerCase(core::trimmed(typed));
    if (code.size() >= 3) return code;
    if (code.empty()) return "a( 0)";
    return "a(" + std::string(code.size() == 1 ? " " : "") + code + ")";
}

bool isAcceptedPurposeCode(std::string_view code) { return contains(acceptedCodes(), code); }

// Expects the code already trimmed and in lower case, unlike needsBoardDate, which does both
// itself.
bool isYouthCode(std::string_view code) { return code == "a( 7)" || code == "a(7)"; }

bool needsBoardDate(std::string_view code) {
    static const std::vector<std::string> board = {"a(20)", "a(21)", "a(22)", "a(23)", "a(24)", "a(25)", "a(99)"};
    return contains(board, core::lowerCase(core::trimmed(code)));
}

// The mark takes the place of the blank, so "a( 7)" with "M" becomes "a(7M)" and keeps its five
// characters. Any other mark leaves the code as it is.
std::string printedPurposeCode(std::string_view code, std::string_view mark) {
    const std::string six = core::leadingChars(code, 6);
    if (isYouthCode(six) && (mark == "M" || mark == "F")) return "a(7" + std::string(mark) + ")";
    if (six == "a( 0)") return "";
    return six;
}

const std::vector<std::string>& scheduleDCodeList() {
    static const std::vector<std::string> list = {"b3(i)", "b3-a7", "b3(ii)", "", kShownIii, "b3(iv)", "", "b5"};
    return list;
}

const std::vector<std::string>& scheduleDCodeKey() {
    static const std::vector<std::string> key = {
        "b3(i): property the organization owns or leases, used exclusively for lawful purposes (LG266)",
        "b3-a7: such property used primarily by persons under age 21 (LG266)",
        "b3(ii): such property also used by others for events without a rental fee (LG261)",
        "b3(iii): replacing a building owned by the organization that was destroyed by fire or another "
        "catastrophic event (LG262)",
        "b3(iv): replacing a building taken by eminent domain (LG263)",
        "b5: contributions to another licensed gambling organization where prior board approval is required "
        "(LG270)"};
    return key;
}

// The list holds the shown form, so "b3(iii)" is recognized but the stored "b3(iii" is not until
// shownScheduleDCode has restored it.
bool isScheduleDCode(std::string_view code) {
    const std::string c = core::trimmed(code);
    // The list contains empty entries as separators. Without the first test a blank code would
    // match one of them.
    return !c.empty() && contains(scheduleDCodeList(), c);
}

// Puts back the one parenthesis that storing cuts off; the other codes fit in six characters and
// pass through trimmed.
std::string shownScheduleDCode(std::string_view stored) {
    const std::string c = core::trimmed(stored);
    return c == kStoredIii ? std::string(kShownIii) : c;
}

// Trims before cutting, so that leading blanks do not use up the six characters. "b3(ii)" has
// exactly six and stays whole, while "b3(iii)" loses its last one.
std::string storedScheduleDCode(std::string_view code) { return core::leadingChars(core::trimmed(code), 6); }

// No code stands in two of the lists, so the order of the tests does not affect the result. A new
// code has to be entered in one of them, or it falls through to None. The short form "a(7)" is not
// listed and gives None, while "a( 7)", "a(7M)" and "a(7F)" are Charitable.
LawfulPurposeGroup lawfulPurposeGroup(std::string_view code) {
    static const std::vector<std::string_view> taxes{"a( 8)", "a( 8)t", "a( 8)f", "a( 8)l", "a( 8)u", "a(18)"};
    static const std::vector<std::string_view> charitable{
        "a( 1)", "a( 2)", "a( 3)", "a( 4)", "a( 5)",  "a( 6)",  "a( 7)",  "a(7F)", "a(7M)",
        "a(10)", "a(10)r", "a(10)v", "a(11)", "a(12)", "a(13)", "a(14)", "a(15)", "a(19)"};
    static const std::vector<std::string_view> other{"a( 9)", "a(16)", "a(17)", "a(20)", "a(21)",
                                                     "a(22)", "a(23)", "a(24)", "a(25)", "a(26)"};
    const auto in = [code](const std::vector<std::string_view>& codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (in(taxes)) return LawfulPurposeGroup::TaxesAndFees;
    if (in(charitable)) return LawfulPurposeGroup::Charitable;
    if (in(other)) return LawfulPurposeGroup::Other;
    // The search finds nothing both in an empty code and in one made of blanks alone, so the two
    // count as not coded yet. A tab is not a blank here and leads to None.
    if (code.find_first_not_of(' ') == std::string_view::npos || code == "a( 0)") return LawfulPurposeGroup::Incomplete;
    return LawfulPurposeGroup::None;
}

}  // namespace gcb
