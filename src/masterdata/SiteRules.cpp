/*
 * Checks and completes what a user types for an organization or site record: site numbers, phones,
 * rent percentages and sales tax. The functions keep nothing between calls, so the window has to
 * store the returned value and pass it in again as the previous one. Percentage and tax exits
 * first go through readField, which settles unchanged, empty and non-numeric text, and then apply
 * their own limits. checkAddSiteSave chains the site number check, the county minimum and the name
 * test, and stops at the first that objects.
 */
#include "masterdata/SiteRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/NumFormat.h"
#include "masterdata/EntryText.h"

namespace masterdata {

using core::Amount;

namespace {

// Takes hundredths of a percent and scales them to the four decimals Amount keeps: pct(1000) is
// raw 100000, or 10 percent, and pct(99) is 0.99.
constexpr Amount pct(std::int64_t hundredths) { return Amount::fromRaw(hundredths * 100); }

// The empty string is ruled out first, because all_of alone is true for it.
bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- the site editor's messages ----
constexpr const char* kViewFraction =
    "PLEASE ENTER AS THE PERCENTAGE\n\rSUCH AS 10.0 FOR TEN PERCENT.\n\r\rCLICK 'OK' TO CONTINUE.";
// This text and the bar one below are also used by the add window's check, so a new wording shows
// in both windows.
constexpr const char* kBoothNotChecked =
    "BOOTH OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBarNotChecked =
    "BAR OPERATION IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewDispenserNotChecked =
    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewEGamesNotChecked =
    "ELECTRONIC GAMES IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewBingoNotChecked =
    "BINGO IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
// The booth and bar maxima serve both windows too; the figure in each text must match the pct
// value passed to capAt with it.
constexpr const char* kBoothMax = "THE MAXIMUM FOR BOOTH OPERATIONS IS 10%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kBarMax = "THE MAXIMUM FOR BAR OPERATIONS IS 20%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewDispenserMax = "THE MAXIMUM FOR DISPENSER PULLTABS IS 20%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewBingoMax = "THE MAXIMUM FOR BINGO IS 10%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewEGamesNeither =
    "NEITHER BOOTH NOR BAR IS CHECKED\n\rSO PERCENTAGE IS SET TO ZERO\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewEGamesBoothMax =
    "THE MAXIMUM FOR ELECTRONIC GAMES\n\rFROM A BOOTH ONLY IS 10%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewEGamesBarMax =
    "THE MAXIMUM FOR ELECTRONIC GAMES\n\rFROM A BAR-OP IS 15%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kViewSalesTax =
    "PLEASE ENTER THE TOTAL TAX AS A PERCENT\n\rSUCH AS IN 6.8750 (%)\n\rOR WHATEFER IS "
    "APPROPRIATE.\n\r\rCLICK 'OK' TO CONTINUE.";

// ---- the add window's messages ----
constexpr const char* kAddFraction =
    "PLEASE ENTER AS THE PERCENTAGE, NOT AS THE FRACTION.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddDispenserNotChecked =
    "DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddEGamesNotChecked =
    "ELECTRONIC-GAMES IS NOT CHECKED\n\rSO THE PROFIT PERCENTAGE SHOULD BE ZERO.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddDispenserBoothMax =
    "THE MAXIMUM FOR DISPENSER PULLTABS\n\rWITH A BOOTH is 10%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddDispenserNoBoothMax =
    "THE MAXIMUM FOR DISPENSER PULLTABS\n\rWITHOUT A BOOTH IS 20%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddEGamesMax = "THE MAXIMUM FOR ELECTRONIC GAMES IS 15%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddBingoMax = "THE MAXIMUM FOR STANDARD BINGO IS 10%.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAddSalesTax =
    "PLEASE ENTER THE TOTAL TAX AS A PERCENT AS IN 6.875(%).\n\r\rCLICK 'OK' TO CONTINUE.";

// Finds the box that must be ticked before the field may hold a percentage above zero.
bool boxOf(RentField field, const SiteBoxes& b) {
    switch (field) {
        case RentField::Booth: return b.booth;
        case RentField::BarOp: return b.bar;
        case RentField::Dispenser: return b.dispenser;
        case RentField::EGames: return b.egames;
        case RentField::Bingo: return b.bingo;
    }
    return false;
}

// Reads the field's text. A field left as it shows the previous value keeps that value as stored (a
// percentage kept to four decimals is not cut to the two shown); an empty field is `emptyValue`; a
// text that is not a number leaves the previous value in force and the field shows it again.
std::optional<FieldExit> readField(const std::string& text, bool leftAsShown, Amount previous, Amount emptyValue,
                                   std::string (*show)(Amount), Amount& value) {
    // A nullopt result means that value is set and the caller goes on with its own limits. A
    // FieldExit is a finished refusal, which the exit checks return unchanged. This test comes
    // before any parsing: a stored 12.3456 shown as 12.35 would otherwise come back as 12.35.
    if (leftAsShown) {
        value = previous;
        return std::nullopt;
    }
    const std::string t = trimmed(text);
    if (t.empty()) {
        value = emptyValue;
        return std::nullopt;
    }
    if (auto v = parseRate(t)) {
        value = *v;
        return std::nullopt;
    }
    FieldExit r;
    r.value = previous;
    r.text = show(previous);
    r.messages.push_back(notANumberMessage(t));
    r.focus = Focus::Stay;
    return r;
}

// Changes only a value above the maximum: with a maximum of 10, 12.5 becomes 10 with a message,
// while 10 itself passes silently. It leaves r.text alone, so the caller has to format the text
// afterwards.
void capAt(FieldExit& r, Amount maximum, const char* message) {
    if (r.value > maximum) {
        r.messages.emplace_back(message);
        r.value = maximum;
    }
}

// The rate stands here twice, as minimum for comparing and as text for the warning, so both must
// be changed together. The keys are in the form countyKey gives: four characters, in capitals.
struct CountyRow {
    Amount minimum;
    const char* text;
    std::vector<std::string> keys;
};

// The order of the rows counts, since the warning names the last row that applies. The table is
// built at the first call and lives as long as the program, so the reference stays valid.
const std::array<CountyRow, 3>& countyRows() {
    static const std::array<CountyRow, 3> rows = {{
        {Amount::fromRaw(73750), "7.375",
         {"BECK", "BELT", "BLUE", "BROW", "CARL", "CASS", "CHIS", "COOK", "CROW", "DOUG", "FILL", "FREE", "HENN",
          "HUBB", "LYON", "RICE", "ST.L", "ST L", "ST. ", "SAIN", "SCOT", "STEE", "TODD", "WABA", "WADE", "WASH"}},
        {Amount::fromRaw(71250), "7.125", {"ANOK", "DAKO", "OLMS", "RAMS"}},
        // Cook stands in the first row too; this later test wins.
        {Amount::fromRaw(78750), "7.875", {"COOK"}},
    }};
    return rows;
}

// "Hennepin" becomes "HENN", and "St. Louis" becomes "ST. " with its blank, which is why one key
// ends in a blank. A shorter name is used whole, and an empty one matches no row.
std::string countyKey(const std::string& county) { return core::upperCase(county.substr(0, 4)); }

bool rowApplies(const CountyRow& row, const std::string& key) {
    return std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
}

}  // namespace

// ---------------------------------------------------------------- text helpers

std::string percentText(Amount value) { return core::formatFixed(value, 2); }
// Four decimals are all that Amount keeps, so this text loses nothing, whereas the two decimals of
// a percentage can.
std::string salesTaxText(Amount value) { return core::formatFixed(value, 4); }

std::optional<Amount> parseRate(const std::string& text) {
    // A blank text gives no number here; the callers that let blank stand for a default test for
    // it before they call.
    if (trimmed(text).empty()) return std::nullopt;
    return Amount::fromTyped(text);
}

std::string notANumberMessage(const std::string& text) {
    return "'" + text + "' IS NOT A NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
}

// ---------------------------------------------------------------- site numbers

std::string padSiteNumber(const std::string& text) {
    // "7" becomes "007" and "42" becomes "042". An empty text stays empty and a longer one is not
    // cut, so callers still have to check the length.
    std::string s = trimmed(text);
    if (s.size() == 1) return "00" + s;
    if (s.size() == 2) return "0" + s;
    return s;
}

std::string siteOnFileMessage(const std::string& site) {
    return "THE SITE NUMBER '" + site +
           "' IS ALREADY ON FILE.\n\rPLEASE USE ANOTHER NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
}

SiteNumberCheck checkNewSiteNumber(const std::string& text, const std::vector<std::string>& sitesOnFile) {
    SiteNumberCheck r;
    // Padding comes first, so "0" and "00" are refused as "000" too. site is filled only on
    // success and stays empty with each refusal.
    const std::string s = padSiteNumber(text);
    if (s == "000") {
        r.message = kMsgSite000;
    } else if (s == "997" || s == "998") {
        r.message = kMsgSiteReserved;
    } else if (s.empty()) {
        r.message = kMsgSiteBlank;
    } else if (s.size() != 3 || !allDigits(s)) {
        r.message = kMsgSiteNotNumber;
    } else if (std::any_of(sitesOnFile.begin(), sitesOnFile.end(),
                           [&](const std::string& f) { return padSiteNumber(f) == s; })) {
        // The numbers on file are padded before comparing, so a stored "7" blocks a new "007".
        r.message = siteOnFileMessage(s);
    } else {
        r.ok = true;
        r.site = s;
    }
    return r;
}

std::string nextSiteNumber(const std::vector<std::string>& sitesInOrder) {
    std::vector<int> numbers;
    for (const auto& s : sitesInOrder) {
        const std::string t = trimmed(s);
        // At most three digits are let through, which also keeps stoi within the range of an int.
        if (allDigits(t) && t.size() <= 3) numbers.push_back(std::stoi(t));
    }
    // The last number in the list counts, not the highest, so the caller must pass the sites in
    // SITE order. With no numbers at all the proposal is 1.
    int next = numbers.empty() ? 1 : numbers.back() + 1;
    // For 001, 005, 999 the first try is 1000, so 005 is taken instead and the proposal is "006".
    // With 999 as the only site it is "001".
    if (next >= 1000) next = numbers.size() >= 2 ? numbers[numbers.size() - 2] + 1 : 1;
    if (next >= 1000 || next < 1) next = 1;
    std::string out = std::to_string(next);
    // next lies between 1 and 999 here, so out has one to three characters and the subtraction
    // cannot wrap below zero.
    return std::string(3 - out.size(), '0') + out;
}

// ---------------------------------------------------------------- phones

PhoneCheck checkPhone(const std::string& text) {
    PhoneCheck r;
    r.text = trimmed(text);
    // An empty phone is accepted as it is. One to six characters are flagged but not altered, and
    // a dash counts as a character.
    if (!r.text.empty() && r.text.size() <= 6) {
        r.tooShort = true;
    } else if (r.text.size() >= 7 && r.text.find('-') == std::string::npos) {
        // "5551234" becomes "555-1234"; ten digits get just the one dash, as in "612-5551234".
        r.text = r.text.substr(0, 3) + "-" + r.text.substr(3);
    }
    return r;
}

std::string rewritePreparerNumber(const std::string& text) {
    std::string t = trimmed(text);
    if (!t.empty() && t.find('-') == std::string::npos) {
        // The length test keeps substr from throwing on a text of one or two characters. Digits
        // past the seventh are dropped: "5551234567" becomes "555-1234", and "55" becomes "55-".
        const std::string rest = t.size() > 3 ? t.substr(3, 4) : std::string();
        t = t.substr(0, 3) + "-" + rest;
    }
    return t;
}

// ---------------------------------------------------------------- percentages

FieldExit viewPercentExit(const PercentInput& in) {
    FieldExit r;
    // Amount() is passed as the value of an empty field, so clearing a percentage sets it to zero.
    if (auto refused = readField(in.text, in.leftAsShown, in.previous, Amount(), percentText, r.value)) return *refused;

    const bool bingo = in.field == RentField::Bingo;
    // A positive entry below this limit is taken for a fraction, such as 0.10 typed for ten
    // percent. Zero is valid, and bingo needs at least 1.00 where the others accept 0.99.
    const Amount lowest = bingo ? pct(100) : pct(99);
    if (r.value.isNegative() || (r.value > Amount() && r.value < lowest)) {
        r.messages.emplace_back(kViewFraction);
        r.value = Amount();
        // Only bingo stops here and keeps the focus. The other fields go on with the value at
        // zero, which passes the box test and the maxima below.
        if (bingo) {
            r.text = percentText(r.value);
            r.focus = Focus::Stay;
            return r;
        }
    }
    // Runs before the maxima, so 25 typed for an unticked booth gives the one message about the
    // box and becomes 0, without a second one about the maximum.
    if (r.value > Amount() && !boxOf(in.field, in.boxes)) {
        switch (in.field) {
            case RentField::Booth: r.messages.emplace_back(kBoothNotChecked); break;
            case RentField::BarOp: r.messages.emplace_back(kBarNotChecked); break;
            case RentField::Dispenser: r.messages.emplace_back(kViewDispenserNotChecked); break;
            case RentField::EGames: r.messages.emplace_back(kViewEGamesNotChecked); break;
            case RentField::Bingo: r.messages.emplace_back(kViewBingoNotChecked); break;
        }
        r.value = Amount();
    }
    r.focus = Focus::Save;
    switch (in.field) {
        case RentField::Booth:
            if (in.boxes.booth) capAt(r, pct(1000), kBoothMax);
            r.thenDispenserCheck = true;
            break;
        case RentField::BarOp:
            if (in.boxes.bar) capAt(r, pct(2000), kBarMax);
            break;
        case RentField::Dispenser:
            // Needs no box test of its own, because an unticked dispenser box has already brought
            // the value to zero.
            capAt(r, pct(2000), kViewDispenserMax);
            break;
        case RentField::Bingo:
            if (in.boxes.bingo) capAt(r, pct(1000), kViewBingoMax);
            break;
        case RentField::EGames:
            // Electronic games take their maximum from where they are run: booth only 10, bar with
            // or without a booth 15. With neither, the percentage is zero whatever was typed.
            if (!in.boxes.booth && !in.boxes.bar) {
                r.messages.emplace_back(kViewEGamesNeither);
                r.value = Amount();
            } else if (in.boxes.egames && in.boxes.booth && !in.boxes.bar) {
                // capAt returns nothing, so the number of messages before and after tells whether
                // it lowered the value. 12 with a booth only becomes 10 and the focus moves on
                // instead of going to Save.
                const std::size_t before = r.messages.size();
                capAt(r, pct(1000), kViewEGamesBoothMax);
                if (r.messages.size() > before) r.focus = Focus::Next;  // the exit ends at the booth maximum
            } else if (in.boxes.egames && in.boxes.bar) {
                capAt(r, pct(1500), kViewEGamesBarMax);
            }
            break;
    }
    r.text = percentText(r.value);
    return r;
}

FieldExit addPercentExit(const PercentInput& in) {
    FieldExit r;
    if (auto refused = readField(in.text, in.leftAsShown, in.previous, Amount(), percentText, r.value)) return *refused;

    const bool bingo = in.field == RentField::Bingo;
    // Unlike the editor's check, this one stops at a negative entry for every field, with the
    // value at zero and the focus kept.
    if (r.value.isNegative()) {
        r.messages.emplace_back(kAddFraction);
        r.value = Amount();
        r.text = percentText(r.value);
        r.focus = Focus::Stay;
        return r;
    }
    // Bingo is left out of this test and of the box test below, so 0.50 is accepted for it.
    if (!bingo && r.value > Amount() && r.value < pct(99)) {
        // Kept as typed; the field keeps the focus so the user corrects it.
        r.messages.emplace_back(kAddFraction);
        r.text = percentText(r.value);
        r.focus = Focus::Stay;
        return r;
    }
    if (!bingo && r.value > Amount() && !boxOf(in.field, in.boxes)) {
        switch (in.field) {
            case RentField::Booth: r.messages.emplace_back(kBoothNotChecked); break;
            case RentField::BarOp: r.messages.emplace_back(kBarNotChecked); break;
            case RentField::Dispenser: r.messages.emplace_back(kAddDispenserNotChecked); break;
            case RentField::EGames: r.messages.emplace_back(kAddEGamesNotChecked); break;
            case RentField::Bingo: break;
        }
        r.value = Amount();
    }
    // Counted after the box test, so a message about an unticked box does not hold the focus; only
    // a lowered value does.
    const std::size_t before = r.messages.size();
    switch (in.field) {
        case RentField::Booth:
            if (in.boxes.booth) capAt(r, pct(1000), kBoothMax);
            if (r.messages.size() > before) r.focus = Focus::Stay;
            // The dispenser check is asked for because its maximum in this window depends on the
            // booth box.
            r.thenDispenserCheck = true;
            break;
        case RentField::BarOp:
            if (in.boxes.bar) capAt(r, pct(2000), kBarMax);
            r.focus = Focus::Save;
            break;
        case RentField::Dispenser:
            if (in.boxes.dispenser) {
                // 15 percent becomes 10 when there is a booth and stays 15 when there is none,
                // where the limit is 20. The focus moves on either way.
                if (in.boxes.booth)
                    capAt(r, pct(1000), kAddDispenserBoothMax);
                else
                    capAt(r, pct(2000), kAddDispenserNoBoothMax);
            }
            break;
        case RentField::EGames:
            if (in.boxes.egames) capAt(r, pct(1500), kAddEGamesMax);
            r.focus = Focus::Save;
            break;
        case RentField::Bingo:
            // Applied whether or not the bingo box is ticked, since this window does not look at
            // that box.
            capAt(r, pct(1000), kAddBingoMax);
            if (r.messages.size() > before) r.focus = Focus::Stay;
            break;
    }
    r.text = percentText(r.value);
    return r;
}

// ---------------------------------------------------------------- sales tax

std::string salesTaxTooLargeMessage(const std::string& typed) {
    // The limit is formatted from the constant, so the message follows if kLargestSalesTax is
    // changed.
    return "'" + typed + "' IS TOO LARGE FOR THE SALES TAX.\n\rTHE LARGEST IT TAKES IS " +
           salesTaxText(kLargestSalesTax) + ".\n\r\rCLICK 'OK' TO CONTINUE.";
}

namespace {

// Reads a sales tax as readField does, and refuses one the site record could not hold.
std::optional<FieldExit> readSalesTax(const SalesTaxInput& in, Amount& value) {
    // An empty field reads as the state rate here, not as zero as with the percentages.
    if (auto refused = readField(in.text, in.leftAsShown, in.previous, kStateSalesTax, salesTaxText, value))
        return refused;
    // Only the upper limit is tested, so 10000 is refused and the previous rate shown again.
    // Negative and low rates pass through, and each window's exit treats them in its own way.
    if (value <= kLargestSalesTax) return std::nullopt;
    FieldExit r;
    r.value = in.previous;
    r.text = salesTaxText(in.previous);
    r.messages.push_back(salesTaxTooLargeMessage(trimmed(in.text)));
    r.focus = Focus::Stay;
    return r;
}

}  // namespace

FieldExit viewSalesTaxExit(const SalesTaxInput& in) {
    FieldExit r;
    if (auto refused = readSalesTax(in, r.value)) return *refused;
    // Zero passes as a valid rate in the editor, while 5 or a negative entry is replaced by 6.875
    // and shown as "6.8750".
    if (r.value.isNegative() || (r.value > Amount() && r.value < kStateSalesTax)) {
        r.messages.emplace_back(kViewSalesTax);
        r.value = kStateSalesTax;
        r.focus = Focus::Stay;
    }
    r.text = salesTaxText(r.value);
    return r;
}

FieldExit addSalesTaxExit(const SalesTaxInput& in) {
    FieldExit r;
    if (auto refused = readSalesTax(in, r.value)) return *refused;
    // Zero and negative entries fall under this test as well. Leaving the emptied field again is
    // then accepted, because empty reads as the state rate.
    if (r.value < kStateSalesTax) {
        // The emptied field stands for the state rate, so nothing lower is ever held.
        r.messages.emplace_back(kAddSalesTax);
        r.value = kStateSalesTax;
        r.text.clear();
        r.focus = Focus::Stay;
        return r;
    }
    r.text = salesTaxText(r.value);
    return r;
}

Amount salesTaxInField(const SalesTaxInput& in) {
    Amount value;
    // A result from readField means the text was refused; its message is dropped, as this function
    // only reads. Neither the lower nor the upper limit of the exits is applied.
    if (readField(in.text, in.leftAsShown, in.previous, kStateSalesTax, salesTaxText, value)) return in.previous;
    return value;
}

// ---------------------------------------------------------------- county minimums

std::string countySalesTaxWarning(const std::string& county, Amount salesTax) {
    const std::string key = countyKey(county);
    // Later rows overwrite earlier ones: Cook at 7 percent matches 7.375 first and ends with 7.875
    // in the warning.
    const char* noted = nullptr;
    for (const auto& row : countyRows())
        if (rowApplies(row, key) && salesTax < row.minimum) noted = row.text;
    const std::string tail = ") PLUS LOCAL TAXES, IF ANY.\n\r\rCLICK 'OK' TO CONTINUE.";
    if (noted) return std::string("THE TOTAL SALES TAX SHOULD EQUAL\n\rTHE STATE AND COUNTY (") + noted + tail;
    // Reached with a low rate only for counties in no row, since every county minimum lies above
    // the state rate.
    if (salesTax < kStateSalesTax) return "THE TOTAL SALES TAX SHOULD EQUAL\n\rTHE STATE AND COUNTY (6.875" + tail;
    return {};
}

AddSiteSave checkAddSiteSave(const AddSiteEntry& in) {
    AddSiteSave r;
    r.site = in.site;
    r.salesTax = in.salesTax;
    // The organization record has neither a site number nor a sales tax to check, so only its name
    // is tested.
    if (!in.orgMode) {
        const SiteNumberCheck c = checkNewSiteNumber(in.site, in.sitesOnFile);
        r.site = c.site;
        if (!c.ok) {
            r.problem = c.message;
            r.error = true;
            r.focus = AddSiteField::Site;
            return r;
        }
        // The raised rate is returned at once so that the user sees it before anything is stored.
        // Anoka at 6.875 comes back as 7.125; on the next Save it equals the minimum and the check
        // goes on to the name.
        const CountyRaise raise = raiseToCountyMinimum(in.county, in.salesTax);
        if (raise.raised) {
            r.salesTax = raise.salesTax;
            r.problem = kMsgCountyRaised;
            r.focus = AddSiteField::SalesTax;
            return r;
        }
    }
    // Tested last, so a missing name is reported only once the number and the tax have passed.
    // With no problem set, the record may be stored.
    if (trimmed(in.name).empty()) {
        r.problem = kMsgNeedName;
        r.focus = AddSiteField::Name;
    }
    return r;
}

CountyRaise raiseToCountyMinimum(const std::string& county, Amount salesTax) {
    CountyRaise r{salesTax, false};
    const std::string key = countyKey(county);
    for (const auto& row : countyRows()) {
        // Compares with the rate as raised so far, so it can only go up: Cook at 6.875 goes to
        // 7.375 and then to 7.875, and a rate already at the minimum is left alone.
        if (rowApplies(row, key) && r.salesTax < row.minimum) {
            r.salesTax = row.minimum;
            r.raised = true;
        }
    }
    return r;
}

}  // namespace masterdata
