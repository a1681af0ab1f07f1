#pragma once
// The rules of the organization and site records: the checks run when the user leaves a field of the
// site editor (TViewSiteFrm) or of the add window (TAddSiteFrm), the county sales-tax minimums, the
// numbering of new sites and the rewriting of phone numbers.
//
// Everything here is plain: a check takes an input struct (the field's text, the value held before,
// the state of the boxes) and returns a result struct (the value and text the field holds afterwards,
// the messages to show in order, where the focus goes). The windows show the messages and move the
// focus. The two windows differ on purpose (percentage maxima, fraction handling, the sales-tax rule,
// a county warning in the editor and a raised tax in the add window), so each has its own check.
//
// Numbers: percentages and sales-tax rates are kept as core::Amount (four decimals), rounded half away
// from zero to the nearest ten-thousandth when read from text. A text that is not a number is refused
// with a message; the value held before stays in force and the field shows it again.
//
// Negative entries: a percentage or sales tax below 0 is never accepted; it is handled as the field's
// own invalid entry (the fraction message for a percentage, the percent message for the sales tax),
// because the rent calculation multiplies by these numbers.

#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Text.h"

namespace masterdata {

// ---- messages shared with the windows ----
inline constexpr const char* kMsgSite000 = "THE SITE NUMBER '000' REPRESENTS ALL SITES.";
inline constexpr const char* kMsgSiteReserved =
    "THE SITE NUMBERS '997' AND '998' ARE RESERVED.\n\rTRY USING '990' OR '999'?";
inline constexpr const char* kMsgSiteBlank = "MUST BE A NON-BLANK SITE NUMBER.";
inline constexpr const char* kMsgSiteNotNumber =
    "SORRY, PREMISE/SITE MUST BE A NUMBER.\n\rUSE '999' FOR AN 'OFF-SITE'?\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgPhoneShort =
    "SORRY, WE NEED MORE FOR A PHONE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";

// The sales tax every site starts with: the state rate, 6.875 percent.
inline constexpr core::Amount kStateSalesTax = core::Amount::fromRaw(68750);
// The largest sales tax CITYSLSTAX holds (nine characters, four decimals): 9999.9999.
inline constexpr core::Amount kLargestSalesTax = core::Amount::fromRaw(99999999);

// Where the focus goes after a field's exit check.
enum class Focus {
    Stay,  // back to the field just left
    Save,  // to the Save button
    Next,  // on to the next field, as the user asked
};

// ---- numbers typed in the windows ----

// The text read as a number by the one typed-amount reader (core::Amount::fromTyped), exact and rounded
// to four decimals; nullopt when it is blank, not a number or absurdly large.
std::optional<core::Amount> parseRate(const std::string& text);
// The message for a text that is not a number.
std::string notANumberMessage(const std::string& text);

// ---- site numbers ----

// Trimmed, and padded with "0" in front to three characters when it has one or two.
std::string padSiteNumber(const std::string& text);

struct SiteNumberCheck {
    std::string site;     // the padded number (empty when refused)
    bool ok = false;
    std::string message;  // the refusal (shown with the error icon)
};

// The check of a new site's number: refuses "000", the reserved "997" and "998", an empty field,
// anything that is not three digits, and a number that `sitesOnFile` already holds.
SiteNumberCheck checkNewSiteNumber(const std::string& text, const std::vector<std::string>& sitesOnFile);
std::string siteOnFileMessage(const std::string& site);

// The number proposed for the next site, from the SITE values of the table in SITE order: the last
// site plus one; when that reaches 1000 (a last site "999" for an off-site premises) the site before
// the last plus one. A site that is not a number does not count. Three digits, padded with "0".
std::string nextSiteNumber(const std::vector<std::string>& sitesInOrder);

// ---- phone numbers ----

struct PhoneCheck {
    std::string text;     // what the field shows afterwards
    bool tooShort = false;  // 1 to 6 characters: kMsgPhoneShort, the focus stays
};
// The contact phone: trimmed; seven or more characters without "-" become the first three, "-" and
// the rest.
PhoneCheck checkPhone(const std::string& text);
// The preparer's phone number: trimmed; a non-empty number without "-" becomes its first three
// characters, "-" and the next four.
std::string rewritePreparerNumber(const std::string& text);

// ---- rent percentages ----

enum class RentField { Booth, BarOp, Dispenser, EGames, Bingo };

// The boxes of the site page that the percentage checks look at.
struct SiteBoxes {
    bool booth = false;      // "There is a Booth"
    bool bar = false;        // "There is a BarOp"
    bool dispenser = false;  // "at least one Pulltab Dispenser"
    bool egames = false;     // "Electronic Games"
    bool bingo = false;      // "Bingo Site"
};

struct PercentInput {
    RentField field = RentField::Booth;
    std::string text;          // what the field holds as the user leaves it
    core::Amount previous;     // the value held before
    SiteBoxes boxes;
    bool leftAsShown = false;  // the field shows the text `previous` was shown with (ui::leftAsShown)
};

struct FieldExit {
    core::Amount value;                 // the value held afterwards
    std::string text;                   // what the field shows afterwards
    std::vector<std::string> messages;  // shown in order
    Focus focus = Focus::Next;
    bool thenDispenserCheck = false;    // the booth field hands on to the dispenser field's check
};

// The site editor's check of a percentage field (TViewSiteFrm).
FieldExit viewPercentExit(const PercentInput& in);
// The add window's check of a percentage field (TAddSiteFrm).
FieldExit addPercentExit(const PercentInput& in);

// ---- sales tax ----

struct SalesTaxInput {
    std::string text;
    core::Amount previous;
    bool leftAsShown = false;  // as PercentInput's
};
// The site editor: empty is 6.875; a value below 6.875 other than 0 is refused with the percent
// message and 6.875 is put back.
FieldExit viewSalesTaxExit(const SalesTaxInput& in);
// The add window: empty is 6.875; a value below 6.875 (0 included) is refused with its message, the
// field is emptied (which stands for 6.875) and keeps the focus.
FieldExit addSalesTaxExit(const SalesTaxInput& in);
// In both windows a value above kLargestSalesTax, which the site record could not hold, is refused
// with salesTaxTooLargeMessage: the value held before stays and shows again, and the focus stays.
std::string salesTaxTooLargeMessage(const std::string& typed);

// The sales tax a field shows, read as its exit reads it: left as shown it is `previous`, empty is
// 6.875, a number is rounded to four decimals; a text that is not a number leaves `previous` in force.
core::Amount salesTaxInField(const SalesTaxInput& in);

// ---- county sales-tax minimums ----

// The site editor's warning on Save and Exit; empty when there is nothing to say.
std::string countySalesTaxWarning(const std::string& county, core::Amount salesTax);

struct CountyRaise {
    core::Amount salesTax;  // the sales tax after the minimums
    bool raised = false;
};
// The add window's rule at Save: each county test that applies raises a lower sales tax to its minimum.
CountyRaise raiseToCountyMinimum(const std::string& county, core::Amount salesTax);
inline constexpr const char* kMsgCountyRaised =
    "THE SALES TAX MUST BE THE TOTAL OF STATE AND ALL LOCAL SALES TAX\n\rABOVE IS THE 6.875% PLUS COUNTY "
    "TAX.\n\rYOU NEED TO ADD THE CITY TAX IF ANY.\n\r\rCLICK 'OK' TO CONTINUE.";

inline constexpr const char* kMsgNeedName = "WE NEED A NAME FIRST.\n\r\rCLICK 'OK' TO CONTINUE.";

// The add window's fields as they stand when "&Save" is pressed.
struct AddSiteEntry {
    bool orgMode = false;  // the organization record is being made (no site number, no sales tax)
    std::string site;      // the site number as typed
    std::vector<std::string> sitesOnFile;
    std::string county;
    core::Amount salesTax;
    std::string name;
};

// The field a refused Save puts the focus in.
enum class AddSiteField { None, Site, SalesTax, Name };

struct AddSiteSave {
    std::string problem;  // the message; empty when the record is to be stored
    bool error = false;   // shown with the error icon (a refused site number)
    AddSiteField focus = AddSiteField::None;
    // What the window shows and holds afterwards: the site number padded (empty when refused), the
    // sales tax raised to the county's minimum.
    std::string site;
    core::Amount salesTax;
};

// The checks of the add window's Save, in order: for a site, a number neither refused nor on file
// (two records of one site would mix that site's deals and reports with another's), then a sales tax
// at least the county's minimum (raised, and the person sent to check it); then a name.
AddSiteSave checkAddSiteSave(const AddSiteEntry& entry);

// ---- small text helpers ----
using core::trimmed;  // the program's one rule for blanks
// Percentages show with two decimals, the sales tax with four.
std::string percentText(core::Amount value);
std::string salesTaxText(core::Amount value);

}  // namespace masterdata
