#pragma once
// The Use/Line codes of the financial records (CHECKINF.ACCT_NUM) and the rules applied to them.
//
// A financial record has no kind field: what it is (a check, a deposit, a reported result, a month-end
// balance, a carry-over value) follows from its two-character code with its site. This is the one
// register of the codes (the text shown for each, its kind) and of the three rule sets a typed code
// meets: the entry check when the Use/Line field is left, the warnings when the site field is left,
// and the rules of a save (reminders before a new record is appended, the outstanding mark and the
// clearing date written, the notes after a record is stored). The entry window and every import use
// them; nothing here touches a table or a window.
//
// Each check takes what the fields hold and returns what they hold afterwards, the messages to show in
// order and where the focus goes; the window shows the messages and moves the focus. A code is always
// two upper-case characters, a one-letter code with a blank in front (" A").
//
// Amounts are core::Amount; a typed amount or check number that is not a number is refused with a
// message naming the text, and nothing is changed by the rest of the check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"

namespace finance {

// ---- the register ----

enum class UseLineKind {
    Check,       // money paid out of the gambling account
    Deposit,     // money paid in
    Report,      // a value kept for the State forms; no movement of the checking account
    MonthEnd,    // a balance or inventory dated a month's last day, the next month's beginning value
    CarryOver,   // a value a calculator writes for later months
    LongShort,   // " L": cash long or short, a check when positive and a deposit when negative
};

struct UseLineCode {
    const char* code;    // two characters, as stored
    const char* shown;   // the text shown for it; empty where the code has none
    UseLineKind kind;
};

// The entry of a known code; nullptr for a code the register does not list (which may still be typed
// and stored unless it is refused).
const UseLineCode* findUseLine(std::string_view code);
// Every code of the register, expense lines first.
const std::vector<UseLineCode>& useLineRegister();

// The codes of the entry window's drop-down list, in their order (31).
const std::vector<std::string>& useLineChoices();
// The lines of the entry window's two legends.
const std::vector<std::string>& useLineLeftLegend();
const std::vector<std::string>& useLineRightLegend();

// A code no record may be saved with: a retired line, a letter the State's form has no line for, or
// any code holding the letter O.
bool isRefusedUseLine(std::string_view code);
// The expense lines an organization-level amount may be divided among the sites by percentages.
bool isAllocatableUseLine(std::string_view code);
// The codes never stored with an outstanding mark ("90" only for a site other than "000").
bool keepsNoMark(std::string_view code, std::string_view site);

// The code as it is stored, from a code typed or read from a file: upper-cased and trimmed, a single
// character with a blank in front, at most two characters; empty for an empty text.
std::string normalizedUseLine(std::string_view text);

// ---- where the focus goes ----

enum class FinField { None, CheckNumber, Mark, Date, PayTo, Amount, UseLine, Site, Comment, Save };

// ---- typed numbers ----

// A typed amount: blank is 0; nullopt when the text is no number.
std::optional<core::Amount> readTypedAmount(std::string_view text);
// The message for an amount or check number that is not a number.
std::string notANumberMessage(std::string_view what, std::string_view text);

// The check number field as it is left: blank is 0; "#", "0#" and "#0" are 0 with the banking e-file
// mark "#"; otherwise at most six digits.
struct CheckNumberExit {
    std::int64_t number = 0;
    bool eft = false;     // the mark becomes "#"
    std::string problem;  // not a whole number: the message; the field keeps the focus
};
CheckNumberExit checkNumberExit(std::string_view text);

// ---- the entry check (the Use/Line field is left) ----

inline constexpr const char* kMsgOldUseLine =
    "THIS IS AN OLD FASHIONED 'Use/Line',\n\rPLEASE CHECK THE SUGGESTIONS LISTED.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgLetterInError =
    "THIS LETTER IS IN ERROR AS A 'Use/Line',\n\rPLEASE CHECK THE NEW FORM.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgLetterOh = "USE/LINE woth 'OH' IS NOT PERMITTED. DID YOU MEAN ZERO?";
inline constexpr const char* kMsgRaffleFirstOfMonth =
    "PLEASE NOTE FOR NEW RAFFLE TICKET INVENTORY PURPOSES\n\rTHE DATE MUST BE 'xx/01/xxxx'.\n\rTHE FIRST OF THE MONTH.";
inline constexpr const char* kMsgNegativeCheck =
    "IF THIS IS A DEPOSIT THEN USE\n\rUSE/LINE '90' AND A POSITIVE AMOUNT\n\rWITH THE SITE '000'.";
inline constexpr const char* kMsgNegativeDeposit =
    "IF THIS IS A CHECK THEN USE\n\rUSE/LINE '99' AND A POSITIVE AMOUNT.";
inline constexpr const char* kMsgInvoiceCheckNumber =
    "THE USE/LINE ( A) or (AA) WHICH IS FOR PAYING INVOICES\n\rMUST HAVE A NON-ZERO CHECK NUMBER!\n\r\r"
    "PLEASE CORRECT THAT.\n\r\rCLICK 'OK' TO CONTINUE.";
// "FOR USE/LINE (80) YOU NEED AN END-OF-MONTH DATE."
std::string monthEndDateMessage(std::string_view code);
// The message of a purpose code of the LG100C typed as a Use/Line.
std::string purposeCodeMessage(std::string_view code);

struct UseLineEntry {
    std::string typed;       // what the Use/Line field holds as it is left
    std::string held;        // what it held when it was entered
    std::string amountText;  // the amount field
    core::Date date;         // the record's date (the calendar's)
    bool addMode = false;    // a new record is being entered
    std::string checkNumberText;  // the check number field
};

struct UseLineExit {
    std::string code;                   // what the Use/Line field holds afterwards ("" when emptied)
    bool refused = false;               // the code was refused (emptied, or left for correction)
    std::optional<std::string> site;    // a new site for the site field
    std::optional<core::Amount> amount; // a new amount, shown with two decimals
    std::vector<std::string> messages;  // shown in order
    FinField focus = FinField::None;    // None: on to the next field
    bool paidInvoices = false;          // the window runs the paid-invoice step, then focuses the site
};

// The checks in their order: an emptied field takes back its code (else "99"), "5" is "5A", the code is
// normalized; retired lines and letters without a line are refused and emptied, a code with O is left
// for correction; "90" moves to site "000"; "89" warns off the first of a month; the month-end and
// year-to-date codes need a month's last day; a negative "99" becomes a positive "90" and the reverse;
// an invoice check (" A", "AA") in add mode needs a check number and then starts the paid-invoice step;
// a purpose code ("A" and a second letter other than "A") becomes "SC".
UseLineExit useLineExit(const UseLineEntry& entry);

// ---- the site warnings (the site field is left, the site completed) ----

inline constexpr const char* kMsgLossCheckSite =
    "FOR A 'LOSS CHECK' IT IS\n\rBEST TO INDICATE THE SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgSiteAccountDeposit =
    "NOTE: THIS IS A DEPOSIT IN A SITE ACCOUNT\n\rAND NOT IN THE CHECK CHECK REGISTER.\n\r\r"
    "FOR A DEPOSIT IN THE CHECK REGISTER\n\rCHANGE THE SITE TO '000'.\n\rCLICK 'OK' TO CONTINUE.";

// The warning for the code with the site, if any; the site stays as typed.
std::optional<std::string> siteWarning(std::string_view code, std::string_view site);

// ---- the save rules ----

inline constexpr const char* kMsgRemind5B =
    "REMINDER: '5B' IS NOT A DEPOSIT IN THE CHECK REGISTER\n\r'5B' IS USED TO RECORD/REPORT SITE ACCOUNT "
    "INTEREST\n\rTHE SITE SHOULD NOT BE '000'.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgRemind2R =
    "REMINDER: '2R' IS NOT A DEPOSIT BUT\n\rIS USED TO REPORT RAFFLE GROSS\n\rWITH DEPOSITS IN THIS AND/OR "
    "EARLIER MONTHS\n\rRECORDED SEPERATELY.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgRemind2A =
    "REMINDER: '2A' IS A DEPOSIT AND\n\rIS USED TO REPORT RAFFLE GROSS\n\rWITH THIS AND/OR OTHER DEPOSITS,\n\r"
    "IF ANY, RECORDED SEPERATELY\n\rUSING '2A' or '2R'.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgRemind2X =
    "REMINDER: '2X' is NOT A DEPOSIT BUT\n\rIS USED TO REPORT EXEMPT RAFFLE GROSS\n\rWITH DEPOSITS IN THIS "
    "AND/OR EARLIER MONTHS\n\rRECORDED SEPERATELY.\n\r\rYOU MUST ENTER THE TAX CREDIT AMOUNT\n\rFOR THE "
    "FORM-G1 WITH THE 'USE/LINE' OF '15'.\n\r\rWHY NOT DO IT AS SOON AS YOU\n\rFINISH ENTERING THE PRIZES "
    "AMOUNT?\n\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgRemind2P =
    "REMINDER: '2P' IS NOT A CHECK BUT\n\rIS USED TO REPORT OF TOTAL OF RAFFLE PRIZES\n\rWITH THE PRIZES PAID "
    "IN THIS AND/OR LATER MONTHS\n\rRECORDED SEPERATELY.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgETabsChanged =
    "WITH A CHANGE or CORRECTION, IF ANY, IN THE E-TABS\n\rRECORDS, YOU MAY WANT TO GET A NEW PRINTED "
    "REPORT.\n\r\rGO TO 'ACTIVITY', ENTER THE DATE & SITE\n\rAND CLICK-ON 'GET PREVIOUS' TO GET A NEW "
    "REPORT.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kMsgEBingoChanged =
    "WITH A CHANGE or CORRECTION, IF ANY, IN THE E-BINGO\n\rRECORDS, YOU MAY WANT TO GET A NEW PRINTED "
    "REPORT.\n\r\rGO TO 'ACTIVITY', RE-ENTER THE ACTIVITY\n\rTHEN CLICK-ON 'PRINT E-REPORT' BUT ...\n\r\r"
    "... DONOT CLICK-ON 'FINISHED'!! it is already saved.\n\r\rCLICK 'OK' TO CONTINUE.";
// "A QUESTION: DO YOU NEED TO CHANGE THE GAME RECORD <pay-to>?..."
std::string dealDepositChangedMessage(std::string_view payTo);

// The fields of the entry window as a save takes them.
struct FinEntry {
    std::int64_t checkNumber = 0;
    std::string mark;       // CHK_SUB as typed ("*", "#", a letter, or empty)
    core::Date date;
    std::string payTo;
    core::Amount amount;
    std::string useLine;
    std::string site;
    std::string comment;
};

// The first step of every save: an empty Use/Line is "99", an empty site "000", an empty pay-to takes
// the comment, or "Blank" when that is empty too.
void completeForSave(FinEntry& entry);

struct AddReminders {
    std::vector<std::string> messages;  // shown before the new record is appended, in order
    bool barRentShortage = false;       // a rent check (" H") of a site: the bar rent shortage step
};
AddReminders remindersBeforeAppend(std::string_view code, std::string_view site);

// The mark stored: blank for the codes that keep none.
std::string markToStore(std::string_view code, std::string_view site, std::string_view mark);
// The clearing date stored. A new record, or a record the person marks outstanding ("*") again, has
// none (the null date); a stored record otherwise keeps its own, so saving a cleared item does not put
// it back among earlier months' outstanding items.
core::Date clearedByToStore(bool newRecord, std::string_view markStored, core::Date storedClearedBy);

struct AfterStore {
    std::string_view code;
    std::string_view site;
    std::string_view payTo;
    core::Amount amount;
    core::Amount displayedAmount;  // edit mode: the amount of the record as it was shown
    bool editMode = false;
    bool appended = false;         // a new record was appended
};
struct AfterStoreNotes {
    std::vector<std::string> messages;
    bool offerLg100cReview = false;  // a new "SC" or "TX": the LG100C review follows
};
// The notes after a record is stored: a deal-results deposit changed by hand in edit mode, the e-tab
// and e-bingo report notes, and the LG100C review of a new lawful-purpose or tax check.
AfterStoreNotes notesAfterStore(const AfterStore& s);

}  // namespace finance
