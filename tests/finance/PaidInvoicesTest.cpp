// Marking the invoices a check pays while the check is entered.
#include <gtest/gtest.h>

#include "finance/PaidInvoices.h"
#include "inventory/UnPaidInvFrm.h"
#include "masterdata/SiteFixture.h"

using namespace sitetest;

namespace {

class PaidInvoicesTest : public SiteFixture {
protected:
    void addInvoice(const char* invoice, const char* date, const char* check) {
        dbf::Table& t = dm->Inv_Info;
        t.open();
        datatest::appendRecord(t, {{"DIST_LIC", "0012"}, {"INVOICE", invoice}, {"INV_DATE", date},
                                   {"GAME_DUE", "10"}, {"CHK_NUM", check}});
        t.close();
    }
};

TEST_F(PaidInvoicesTest, TheListMarksTheUnpaidInvoicesAndTheCheckNamesThem) {
    addInvoice("B2", "03/02/2025", "0");
    addInvoice("A1", "03/01/2025", "0");
    addInvoice("OLD", "02/01/2025", "700");
    host.expectModal("TUnPaidInvFrm", [&](ui::Form&) {
        EXPECT_EQ(reg.UnPaidInvFrm->mCheck, 701);
        reg.UnPaidInvFrm->MarkBtnClick();  // A1, the first by date
        return ui::mrCancel;
    });
    const finance::PaidInvoicesResult r = finance::PaidInvoices(reg, 701);
    EXPECT_TRUE(r.listShown);
    EXPECT_EQ(r.invoices, std::vector<std::string>{"A1"});
    EXPECT_FALSE(dm->Inv_Info.active());
    EXPECT_FALSE(dm->Inv_Info.filtered());
}

TEST_F(PaidInvoicesTest, WithNothingUnpaidTheListIsNotShown) {
    addInvoice("A1", "03/01/2025", "700");
    addInvoice("A2", "03/03/2025", "700");
    const finance::PaidInvoicesResult r = finance::PaidInvoices(reg, 700);
    EXPECT_FALSE(r.listShown);
    EXPECT_EQ(r.invoices, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(host.modalWindows().empty());
}

}  // namespace
