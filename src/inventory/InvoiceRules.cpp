/*
 * Builds an invoice record from typed texts in two steps: readValues turns the amounts and the
 * check number into values, stopping at the first text that fails, then checkNewInvoice or
 * applyInvoiceEdit fills the record from them. A non-empty message in a result means refusal, and
 * its record is then not to be stored. No table is opened and no window shown from here: whether
 * the invoice is on file comes in as a flag, and the stored record as an argument.
 */
#include "inventory/InvoiceRules.h"

#include "data/RecordIO.h"

#include <cctype>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "masterdata/SiteRules.h"

namespace inventory {

using core::Amount;
using core::Date;
using core::trimmed;

namespace {

// An empty text is refused too, so a date such as "3//25" fails here and not in std::stoi, which
// throws on it. The cast is needed because std::isdigit is undefined for negative char values.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::optional<Amount> parseAmountText(const std::string& text) { return Amount::fromTyped(text); }

std::string notAnAmountMessage(const std::string& text) {
    return "'" + trimmed(text) + "' IS NOT AN AMOUNT.\n\rPLEASE TYPE IT AS 1234.56 (A CREDIT AS -1234.56).\n\r\r"
           "CLICK 'OK' TO CONTINUE.";
}

std::string amountText(Amount value) { return core::formatFixed(value, 2); }

// With 100.0040 held the field shows "100.00"; while it still does, the result is "100.0040", so
// saving an untouched field does not lose the last two decimals.
std::string amountEntry(const std::string& shown, Amount held) {
    return shown == amountText(held) ? core::formatFixed(held, 4) : shown;
}

std::optional<std::int64_t> parseCheckNumber(const std::string& text) {
    std::string t = trimmed(text);
    // The cut comes before the digit test: "123456A" gives 123456, while "12A" is refused. Six
    // digits also keep std::stoll within range.
    if (t.size() > 6) t.resize(6);
    if (t.empty()) return 0;
    if (!allDigits(t)) return std::nullopt;
    return std::stoll(t);
}

std::string notACheckNumberMessage(const std::string& text) {
    return "'" + trimmed(text) + "' IS NOT A CHECK NUMBER.\n\rPLEASE USE DIGITS ONLY (0 WHEN NOT YET PAID).\n\r\r"
           "CLICK 'OK' TO CONTINUE.";
}

std::optional<Date> parseTypedDate(const std::string& text) {
    // The typed field's mask leaves blanks or "_" where nothing was typed.
    std::string t;
    // Dropping the blanks anywhere in the text makes "_3/_7/25" read as "3/7/25".
    for (char c : text)
        if (c != ' ' && c != '_') t += c;
    std::string parts[3];
    int k = 0;
    for (char c : t) {
        if (c == '/') {
            // A third slash has to stop the loop here, before k could index past the three parts.
            if (++k > 2) return std::nullopt;
        } else {
            parts[k] += c;
        }
    }
    if (k != 2) return std::nullopt;
    for (const std::string& p : parts)
        if (!allDigits(p)) return std::nullopt;
    // The length limits keep std::stoi in range and refuse a three-digit year such as "025".
    if (parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
        return std::nullopt;
    const int month = std::stoi(parts[0]), day = std::stoi(parts[1]);
    int year = std::stoi(parts[2]);
    // 89 becomes 2089 and 90 becomes 1990; a year typed with four digits is taken as it stands.
    if (parts[2].size() == 2) year += year >= 90 ? 1900 : 2000;
    // Catches days the calendar lacks, such as 2/30/25, before a Date is made from them.
    if (!Date::isValidYmd(year, month, day)) return std::nullopt;
    return Date::fromYmd(year, month, day);
}

std::string notADateMessage(const std::string& text) {
    return "'" + trimmed(text) + "' IS NOT A DATE.\n\rPLEASE TYPE THE INVOICE DATE AS MM/DD/YY.\n\r\r"
           "CLICK 'OK' TO CONTINUE.";
}

// The limit itself passes: 330 days is not old, 331 is. A date after today gives a negative count
// and is not old either.
bool invoiceDateLooksOld(Date invoiceDate, Date today) { return today.daysSince(invoiceDate) > 330; }

std::string invoiceSite(const std::string& text) {
    const std::string site = masterdata::padSiteNumber(text);
    return site.empty() ? "000" : site;
}

bool isCredit(const data::Inv_InfoRecord& invoice) { return invoice.GAME_DUE.isNegative(); }

std::string auditRefusal(const data::Inv_InfoRecord& invoice) {
    // Tested before the credit, so a bingo invoice with a negative total gets the bingo message.
    if (invoice.BING_INV) return "THIS IS A BINGO INVOICE. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
    if (isCredit(invoice)) return "THIS IS A CREDIT INVOICE. TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
    return {};
}

namespace {

// The three amounts and the check number as values, or the message and field of the first that is not.
struct Values {
    Amount product, slsTax, other;
    std::int64_t check = 0;
    std::string message;
    InvoiceField focus = InvoiceField::None;
};

// Callers must look at the message first: after a failure the values read before it are filled in
// and the rest keep their defaults.
Values readValues(const std::string& product, const std::string& slsTax, const std::string& other,
                  const std::string& check) {
    Values v;
    // Each row ties a typed text to the member of v it fills and the field to focus, so the loop
    // writes straight into v. The row order decides which of several bad amounts is reported.
    const struct {
        const std::string& text;
        Amount& value;
        InvoiceField field;
    } amounts[] = {{product, v.product, InvoiceField::Product},
                   {slsTax, v.slsTax, InvoiceField::SlsTax},
                   {other, v.other, InvoiceField::Other}};
    for (const auto& a : amounts) {
        const auto value = parseAmountText(a.text);
        if (!value) {
            v.message = notAnAmountMessage(a.text);
            v.focus = a.field;
            return v;
        }
        a.value = *value;
    }
    const auto number = parseCheckNumber(check);
    if (!number) {
        v.message = notACheckNumberMessage(check);
        v.focus = InvoiceField::Check;
        return v;
    }
    v.check = *number;
    return v;
}

}  // namespace

// Returns at the first check that fails, so the order of the blocks decides which message is seen.
// The record is filled only after the last check.
NewInvoiceCheck checkNewInvoice(const NewInvoiceEntry& e, bool onFile, const std::string& orgLic) {
    NewInvoiceCheck r;
    Date date = e.pickedDate;
    // With the picker in use dateText is not read at all, so leftover text there cannot refuse the
    // save.
    if (e.typedDate) {
        const auto typed = parseTypedDate(e.dateText);
        if (!typed) {
            r.message = notADateMessage(e.dateText);
            r.focus = InvoiceField::Date;
            return r;
        }
        date = *typed;
    }
    if (onFile) {
        r.message = kInvoiceOnFileMessage;
        // This refusal is a note and not an error, and the focus goes to Exit because no field on
        // the window needs correcting.
        r.error = false;
        r.focus = InvoiceField::Exit;
        return r;
    }
    // The number is stored trimmed and in upper case; invoiceOnFile compares texts exactly, so a
    // look-up needs the number in this same form.
    const std::string invoice = core::upperCase(trimmed(e.invoice));
    if (trimmed(e.distLic).empty() || invoice.empty()) {
        r.message = kNeedDistInvoiceMessage;
        r.focus = InvoiceField::DistLic;
        return r;
    }
    const Values v = readValues(e.product, e.slsTax, e.other, e.check);
    if (!v.message.empty()) {
        r.message = v.message;
        r.focus = v.focus;
        return r;
    }
    // A blank product field reads as 0 and is stopped here. So is "0.00004", which rounds to zero
    // at four decimals.
    if (v.product.isZero()) {
        r.message = kNeedProductMessage;
        r.focus = InvoiceField::Product;
        return r;
    }
    data::Inv_InfoRecord& rec = r.record;
    rec.INV_DATE = date;
    rec.DIST_LIC = trimmed(e.distLic);
    rec.INVOICE = invoice;
    rec.CHAR_LIC = orgLic;
    rec.BING_INV = e.bingo;
    rec.GAME_DUE = v.product;
    rec.SLS_TAX = v.slsTax;
    rec.OTHER = v.other;
    rec.GAME_TAX = Amount();
    rec.CHK_NUM = v.check;
    rec.CUST_PO.clear();
    rec.COMMENT = e.comment;
    rec.SITE = trimmed(e.site);
    return r;
}

InvoiceEditCheck applyInvoiceEdit(const data::Inv_InfoRecord& stored, const InvoiceEdit& edit) {
    InvoiceEditCheck r;
    const Values v = readValues(edit.product, edit.slsTax, edit.other, edit.check);
    if (!v.message.empty()) {
        r.message = v.message;
        r.focus = v.focus;
        return r;
    }
    // Starting from a full copy keeps the fields the editor does not offer. On a refusal above,
    // the record stays a default one.
    r.record = stored;
    r.record.INV_DATE = edit.date;
    r.record.SITE = invoiceSite(edit.site);
    r.record.GAME_DUE = v.product;
    r.record.SLS_TAX = v.slsTax;
    r.record.OTHER = v.other;
    r.record.CHK_NUM = v.check;
    r.record.BING_INV = edit.bingo;
    r.record.COMMENT = edit.comment;
    return r;
}

// The stored record is compared with two edited versions of it, one from the values as shown and
// one from the values as they are now. A site stored as "7" and shown as "007" comes out as "007"
// in both, so it counts as untouched and "7" is written back. The texts in asShown must be
// readable as values, since only the record of that call is used.
InvoiceEditCheck applyInvoiceEdit(const data::Inv_InfoRecord& stored, const InvoiceEdit& asShown,
                                  const InvoiceEdit& edit) {
    InvoiceEditCheck r = applyInvoiceEdit(stored, edit);
    r.record = data::keepUnedited(stored, applyInvoiceEdit(stored, asShown).record, r.record);
    return r;
}

}  // namespace inventory
