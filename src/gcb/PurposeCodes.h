#pragma once
// The purpose codes of the Gambling Control Board's expenditure reports.
//
// LG100C purpose codes (REPORT_C.STATE_CODE): the lawful-purpose subdivision of Minn. Stat. 349.12
// subd. 25 (a), written "a(" + the number right-aligned in two characters + ")" and, for
// subdivisions 8 and 10, a letter ("a( 8)t", "a(10)r"). An empty code is an item not coded yet; a
// stored "a( 0)" prints as an empty code. "a( 8)t", the State gambling tax, is the code every tax
// payment gets and that the printed LG100C lists in a section of its own.
//
// Schedule D codes (REPORT_D.STATE_CODE): the subdivisions of 349.12 subd. 25b for projects the
// Board approved before July 1, 2009. STATE_CODE holds six characters, so "b3(iii)" is stored as
// "b3(iii" on purpose and shown again as "b3(iii)" (see shownScheduleDCode).

#include <string>
#include <string_view>
#include <vector>

namespace gcb {

inline constexpr const char* kStateTaxCode = "a( 8)t";

// The 31 codes the item editor's list offers, in its order.
const std::vector<std::string>& purposeCodeList();
// The key of the subdivisions shown beside the list, heading first, one line each.
const std::vector<std::string>& purposeCodeKey();

// A typed code as the item editor saves it: trimmed and in lower case; fewer than three characters
// are a subdivision number completed to "a(" + number + ")" (nothing gives "a( 0)", one character a
// leading blank).
std::string completedPurposeCode(std::string_view typed);
// Whether the editor stores the code: "a( 1)".."a( 9)", "a(10)".."a(26)", the lettered codes of 8 and
// 10, the short forms "a(1)".."a(9)", "a( 8)" and "a(99)".
bool isAcceptedPurposeCode(std::string_view code);
// "a( 7)" or "a(7)" exactly: the youth code, which carries the male/female mark.
bool isYouthCode(std::string_view code);
// The codes that need the Board's approval date: "a(20)".."a(25)" and "a(99)" (trimmed, any case).
bool needsBoardDate(std::string_view code);
// The code as the printed LG100C shows it: the first six characters; the youth code with mark "M"
// or "F" as "a(7M)" / "a(7F)"; "a( 0)" as nothing.
std::string printedPurposeCode(std::string_view code, std::string_view mark);

// The groups of lawful purpose expenditure that the star rating worksheet and the LG100 year-to-date
// summary set beside the gross profit.
enum class LawfulPurposeGroup {
    TaxesAndFees,  // "a( 8)", "a( 8)t", "a( 8)f", "a( 8)l", "a( 8)u", "a(18)"
    Charitable,    // "a( 1)".."a( 7)", "a(7F)", "a(7M)", "a(10)", "a(10)r", "a(10)v", "a(11)".."a(15)", "a(19)"
    Other,         // "a( 9)", "a(16)", "a(17)", "a(20)".."a(26)"
    Incomplete,    // not coded yet: blank, or "a( 0)"; counts in no group
    None,          // any other code (case and blanks count: "A( 8)T" is none)
};
// The group of an LG100C item by its purpose code exactly as stored.
LawfulPurposeGroup lawfulPurposeGroup(std::string_view code);

// --- Schedule D ---

// The drop-down list of the Schedule D editor: the six codes with an empty entry after "b3(ii)" and
// after "b3(iv)".
const std::vector<std::string>& scheduleDCodeList();
// The explanation of the codes shown in the editor, one line each.
const std::vector<std::string>& scheduleDCodeKey();
// One of the six codes (after trimming).
bool isScheduleDCode(std::string_view code);
// The youth-property code "b3-a7", which carries the male/female mark.
inline constexpr const char* kScheduleDYouthCode = "b3-a7";
// A stored code as the editor shows it ("b3(iii" -> "b3(iii)"), and a chosen code as it is stored
// (cut to the six characters of STATE_CODE).
std::string shownScheduleDCode(std::string_view stored);
std::string storedScheduleDCode(std::string_view code);

}  // namespace gcb
