/*
 * Lets the person mark unpaid invoices for a check, then collects and totals the invoices that
 * carry its number. Both passes reopen the same INV_INFO table under a different check number, so
 * the modal list has to be closed before the second pass can read what was marked.
 */
#include "finance/PaidInvoices.h"

#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/UnPaidInvFrm.h"
#include "session/Registry.h"

namespace finance {

namespace {

constexpr int kByCheck = 1;  // INV_INFO filter mode: CHK_NUM = mCheckNum

// Opens INV_INFO in date order showing the invoices paid by `check` (0: the unpaid ones).
void openPaidBy(TdmForm& dm, std::int32_t check) {
    dbf::Table& t = dm.Inv_Info;
    t.close();
    t.setIndexName("INV_DATE");
    // The filter compares against these data module fields, so they are set before it is switched
    // on and the table opened.
    dm.mCheckNum = check;
    dm.mTestType = kByCheck;
    t.setFiltered(true);
    dm.SafeOpenTable(t);
}

}  // namespace

PaidInvoicesResult PaidInvoices(session::Registry& reg, std::int32_t check) {
    TdmForm& dm = *reg.dmForm;
    dbf::Table& t = dm.Inv_Info;
    PaidInvoicesResult result;
    openPaidBy(dm, 0);
    if (!t.isEmpty() && reg.UnPaidInvFrm) {
        reg.UnPaidInvFrm->mCheck = check;
        reg.UnPaidInvFrm->ShowModal();
        result.listShown = true;
    }
    t.setFiltered(false);
    openPaidBy(dm, check);
    for (t.first(); !t.eof(); t.next()) {
        const data::Inv_InfoRecord invoice = data::Inv_InfoRecord::read(t);
        result.invoices.push_back(invoice.INVOICE);
        result.total += invoice.OTHER + invoice.GAME_DUE + invoice.SLS_TAX + invoice.GAME_TAX;
    }
    t.setFiltered(false);
    t.close();
    return result;
}

}  // namespace finance
