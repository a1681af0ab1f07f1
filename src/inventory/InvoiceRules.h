#pragma once
// The rules of the distributor invoices (INV_INFO), apart from the windows that keep them: reading
// what a person typed into the invoice windows' fields, the checks a new invoice passes before it is
// stored, the record stored, and what makes an invoice a credit.
//
// Every text typed into an amount, date or check-number field is read here before anything is
// written: a text that is not a value gives the program's own message naming the text, and the
// window stores nothing. Amounts are held as core::Amount, rounded to the nearest ten-thousandth
// (half away from zero) when read from text, and shown with two decimals.
//
// An invoice is the pair (distributor licence, invoice number): two distributors may use the same
// number, and only the same distributor's number is "already on file".

#include <cstdint>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/Records.h"

namespace inventory {

// ---- texts typed into the fields ----

// An amount field: an empty text is 0; "12.5", "-25.00", "100.004" are amounts; anything else is not.
std::optional<core::Amount> parseAmountText(const std::string& text);
std::string notAnAmountMessage(const std::string& text);
// An amount as its field shows it: two decimals, a leading "-" for a credit ("-25.00").
std::string amountText(core::Amount value);
// What an amount field stands for: the amount `held` (all four decimals) while the field still shows
// it, else the text typed since.
std::string amountEntry(const std::string& shown, core::Amount held);

// A paid-by check number: trimmed and cut to its first 6 characters; an empty text is 0; otherwise
// digits only. nullopt when it is not a whole number.
std::optional<std::int64_t> parseCheckNumber(const std::string& text);
std::string notACheckNumberMessage(const std::string& text);

// A typed invoice date: month/day/year with a two- or four-digit year ("3/7/25", "03/07/2025"). A
// two-digit year from 90 to 99 is of the 1990s, any other of the 2000s (the date picker's range
// starts in 1990). nullopt for anything else or a day that does not exist.
std::optional<core::Date> parseTypedDate(const std::string& text);
std::string notADateMessage(const std::string& text);

// The invoice date deserves a second look when it is more than 330 days before today.
bool invoiceDateLooksOld(core::Date invoiceDate, core::Date today);

// A site number of an invoice: trimmed, padded on the left with "0" to three characters; empty is
// "000" (all sites).
std::string invoiceSite(const std::string& text);

// A credit (a credit memo of the distributor) is an invoice with a negative product total.
bool isCredit(const data::Inv_InfoRecord& invoice);

// Why an invoice cannot be audited against its deals: a bingo-paper invoice and a credit have no
// deals. Empty when it can.
std::string auditRefusal(const data::Inv_InfoRecord& invoice);

// ---- the new invoice ----

// Where the focus goes after a refused save.
enum class InvoiceField { None, Date, DistLic, Invoice, Product, SlsTax, Other, Check, Exit };

// The new-invoice window's fields as typed.
struct NewInvoiceEntry {
    std::string dateText;  // the typed date, when the typed field is in use
    bool typedDate = true;  // false: the date picker is in use and `pickedDate` is the date
    core::Date pickedDate;
    std::string distLic;    // already padded
    std::string invoice;
    std::string product, slsTax, other, check, comment, site;
    bool bingo = false;
};

struct NewInvoiceCheck {
    std::string message;          // empty: the invoice may be stored
    bool error = true;            // the message is an error (else a note)
    InvoiceField focus = InvoiceField::None;
    data::Inv_InfoRecord record;  // the record to append (when the message is empty)
};

// The checks of a save, in order: the typed date; the same distributor's invoice already on file
// (`onFile`); a distributor and an invoice number; the amounts and the check number as values; a
// non-zero product total (a negative one, a credit, is accepted). On success the record carries the
// organization's licence `orgLic` and GAME_TAX 0.
NewInvoiceCheck checkNewInvoice(const NewInvoiceEntry& entry, bool onFile, const std::string& orgLic);

inline constexpr const char* kInvoiceOnFileMessage =
    "PLEASE NOTE: THIS INVOICE IS ALREADY ON-FILE!\n\r\rAUDIT THE INVOICE TO SEE IF THE DEALS HAVE BEEN "
    "ENTERED.\n\r\rIF THE DEALS HAVE NOT BEEN ENTERED\n\rTHEN USE 'ENTER DEALS (Continuation)' UNDER "
    "'INVENTORY'.\n\r\rCLICK 'OK' TO CONTINUE.";
inline constexpr const char* kNeedDistInvoiceMessage = "WE NEED A DISTRIBUTOR/INVOICE# FIRST.";
inline constexpr const char* kNeedProductMessage = "WE NEED A NON-ZERO PRODUCT TOTAL FIRST.";
inline constexpr const char* kCheckDateMessage = "PLEASE CHECK THE INVOICE DATE!\n\r\rCLICK 'OK' TO CONTINUE.";

// ---- the invoice editor ----

// The editor's fields as typed; the date comes from its picker.
struct InvoiceEdit {
    core::Date date;
    std::string site, product, slsTax, other, check, comment;
    bool bingo = false;
    bool operator==(const InvoiceEdit&) const = default;
};

struct InvoiceEditCheck {
    std::string message;  // empty: the record below may be stored
    InvoiceField focus = InvoiceField::None;
    data::Inv_InfoRecord record;
};

// The invoice `stored` with the editor's values: date, site, amounts, check number, bingo mark and
// comment; the distributor, invoice number, organization licence, CUST_PO and GAME_TAX stay as stored.
InvoiceEditCheck applyInvoiceEdit(const data::Inv_InfoRecord& stored, const InvoiceEdit& edit);
// The same for the editor that showed `stored` as `asShown`: a value the person left as shown is written
// back as it was read (a site stored without its leading zeros, an amount to four decimals).
InvoiceEditCheck applyInvoiceEdit(const data::Inv_InfoRecord& stored, const InvoiceEdit& asShown,
                                  const InvoiceEdit& edit);

}  // namespace inventory
