/*
 * Finds remembered payees by the start of their name and updates or adds them when a record is
 * saved. rememberPayee relies on the lookup leaving the cursor on the match, since that record is
 * then rewritten.
 */
#include "finance/Payees.h"

#include "core/Text.h"
#include "data/RecordEdit.h"

namespace finance {

namespace {

constexpr std::size_t kKeyChars = 10;

void useNameOrder(dbf::Table& t) {
    if (t.indexName() != "PAY_TO") t.setIndexName("PAY_TO");
}

}  // namespace

std::string payeeKey(std::string_view payTo) { return core::leadingChars(core::trimmed(payTo), kKeyChars); }

std::optional<data::Prev_PayRecord> findPayeeStartingWith(dbf::Table& prevPay, std::string_view start) {
    const std::string wanted = core::upperCase(start);
    if (wanted.empty()) return std::nullopt;
    useNameOrder(prevPay);
    // Walks from the first name because upper case is applied here to both sides, whatever the
    // case stored in the table.
    for (prevPay.first(); !prevPay.eof(); prevPay.next()) {
        const std::string name = core::upperCase(data::PREV_PAY::PAY_TO.get(prevPay));
        if (name.compare(0, wanted.size(), wanted) == 0) return data::Prev_PayRecord::read(prevPay);
    }
    return std::nullopt;
}

// A name shorter than the key matches more widely: "ACME" also finds "ACME SUPPLY CO".
std::optional<data::Prev_PayRecord> findRememberedPayee(dbf::Table& prevPay, std::string_view payTo) {
    return findPayeeStartingWith(prevPay, payeeKey(payTo));
}

PayeeSaved rememberPayee(dbf::Table& prevPay, const std::string& payTo, const std::string& useLine,
                         const std::string& site, const std::string& orgLic) {
    // A blank name has an empty key and finds nothing, so without this test it would be appended
    // as a new payee.
    if (core::trimmed(payTo).empty()) return PayeeSaved::Skipped;
    if (std::optional<data::Prev_PayRecord> found = findRememberedPayee(prevPay, payTo)) {
        found->USELINE = useLine;
        found->SITE = site;
        data::postRecord(prevPay, *found);
        return PayeeSaved::Updated;
    }
    data::Prev_PayRecord added;
    added.PAY_TO = payTo;
    added.CHAR_LIC = orgLic;
    added.USELINE = useLine;
    added.SITE = site;
    data::appendRecord(prevPay, added);
    return PayeeSaved::Added;
}

}  // namespace finance
