// Marking the invoices a check pays while the check is entered.
#include <gtest/gtest.h>

#include "Money.h"
#include "finance/PaidInvoices.h"
#include "inventory/UnPaidInvFrm.h"
#include "masterdata/SiteFixture.h"

using namespace sitetest;

namespace {

class PaidInvoicesTest : public SiteFixture {
protected:
    void addInvoice(const char* invoice, const char* date, const char* check, const char* gameDue = "10",
                    const char* other = "0", const char* salesTax = "0", const char* gameTax = "0") {
        dbf::Table& t = dm->Inv_Info;
        t.open();
        datatest::appendRecord(t, {{"DIST_LIC", "0012"},
                                   {"INVOICE", invoice},
                                   {"INV_DATE", date},
                                   {"GAME_DUE", gameDue},
                                   {"OTHER", other},
                                   {"SLS_TAX", salesTax},
                                   {"GAME_TAX", gameTax},
                                   {"CHK_NUM", check}});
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

// The check's invoices are named in date order whatever order another window left the table in
// (record order, invoice order), the table left open or closed; what they come to is each invoice's
// games, other charges, sales tax and game tax together.
TEST_F(PaidInvoicesTest, TheCheckNamesItsInvoicesInDateOrderAndWhatTheyComeTo) {
    addInvoice("B1", "03/03/2025", "700", "100.00", "5.00", "7.50", "2.25");
    addInvoice("Z9", "03/01/2025", "700");
    addInvoice("C3", "03/02/2025", "701", "50.00");
    for (const char* index : {"", "INVOICE"}) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(index) + (open ? " open" : " closed"));
            dm->Inv_Info.setIndexName(index);
            if (open) dm->Inv_Info.open();
            const finance::PaidInvoicesResult r = finance::PaidInvoices(reg, 700);
            EXPECT_EQ(r.invoices, (std::vector<std::string>{"Z9", "B1"}));
            EXPECT_EQ(r.total, fintest::amt("124.75"));
        }
    }
}

}  // namespace
