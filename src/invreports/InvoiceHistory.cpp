/*
 * Finds one distributor's invoice in INV_INFO by going through the records until both number and
 * licence match, so records that share a number are told apart.
 */
#include "invreports/InvoiceHistory.h"

#include "data/Records.h"

namespace invreports {

InvoiceFound findInvoice(dbf::Table& t, const std::string& distLic, const std::string& number) {
    namespace II = data::INV_INFO;
    InvoiceFound out;
    t.setFiltered(false);
    t.setIndexName(II::INVOICE.name);
    for (t.first(); !t.eof(); t.next()) {
        if (II::INVOICE.get(t) != number) continue;
        if (II::DIST_LIC.get(t) == distLic) {
            out.result = InvoiceCheck::Found;
            out.check = II::CHK_NUM.get(t);
            out.date = II::INV_DATE.get(t);
            return out;
        }
        // Provisional only: a later match on the licence still returns Found, with afterOthers
        // left true.
        out.result = InvoiceCheck::OtherDistributor;
        out.afterOthers = true;
    }
    return out;
}

}  // namespace invreports
