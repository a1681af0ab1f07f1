#pragma once
// The translation table QUICKCAT of the bank-export imports: a category or account name of the other
// program turned into a Use/Line code, a class or sub-account name into a site. Category and class
// names share one column: a look-up finds a row by its name whatever it was stored for.
//
// A name is looked up trimmed and cut to its first 32 characters, ignoring letter case and comparing
// the whole value (no prefix match); the first such row in ACCT_SUB order is the one. An empty name is
// never looked up or stored, nor is "-SPLIT-" (a transaction spread over several categories).
//
// The functions work on the caller's QUICKCAT cursor (opened when closed) and leave it as they found
// it, except that a saved row stays current. Engine errors pass on; a failed write leaves the table
// as it was.
//
// The codes and sites typed into the table's grid, the question dialog and the readers' boxes are
// checked here by the entry rules of the financial records (UseLine.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Records.h"
#include "platform/dbf/Dbf.h"

namespace finance {

inline constexpr std::size_t kTranslationNameWidth = 32;
inline constexpr const char* kSplitCategory = "-SPLIT-";

// The name as it is stored and looked up: trimmed, its first 32 characters.
std::string translationName(std::string_view name);

// The row of a name; nullopt when the name is empty or no row has it.
std::optional<data::QuickCatRecord> findTranslation(dbf::Table& quickCat, std::string_view name);

// Stores `lineSite` for the name: the row found takes it, else a row is appended with the licence.
// Returns false, writing nothing, for an empty name or "-SPLIT-".
bool saveTranslation(dbf::Table& quickCat, std::string_view name, const std::string& lineSite,
                     const std::string& orgLic);

// ---- codes and sites typed ----

// A Use/Line typed where no date or amount goes with it (the table's grid, the question dialog):
// upper-cased and trimmed, one character with a blank in front, "5" read as "5A"; retired lines,
// letters without a line and any code holding the letter O are refused with their messages (the
// code is then empty); a purpose code of the LG100C ("A" and a letter other than "A") becomes "SC"
// with its message.
struct TypedCode {
    std::string code;                  // what the box holds afterwards
    bool refused = false;
    std::vector<std::string> messages;
};
TypedCode typedUseLine(std::string_view text);

// A site typed: trimmed and upper-cased, empty "000", padded on the left with "0" to three
// characters. A site holding the letter O is refused (empty, with its message); one other than "000"
// that begins with neither "9" nor "R" and is not among the active sites gets the not-active warning
// and is kept; longer than three characters is refused.
inline constexpr const char* kMsgSiteLetterOh = "THE LETTER 'O' IN THE SITE IS NOT ALLOWED.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgSiteNotActive =
    "THIS SITE IS NOT ACTIVE AND\n\rTHEREFORE MAY NOT BE APPROPRIATE.\n\r\rA CHANGE IS RECOMMENDED.\n\rCLICK 'OK' TO "
    "CONTINUE.";
inline constexpr const char* kMsgSiteTooLong = "A SITE HAS AT MOST THREE CHARACTERS.\n\r\rCLICK 'OK' TO CONTINUE.";
TypedCode typedSite(std::string_view text, const std::vector<std::string>& activeSites);

// The active sites of SITEINFO (the organization record "000" too), trimmed and upper-cased; the
// table is left as it was found.
std::vector<std::string> activeSites(dbf::Table& siteInfo);

// A value typed into the table's grid column "Line(Site)": three characters are a site, fewer a
// Use/Line (the window tells the person so when it opens).
TypedCode typedLineSite(std::string_view text, const std::vector<std::string>& activeSites);

}  // namespace finance
