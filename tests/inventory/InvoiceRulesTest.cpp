// The invoice rules: what typed texts read as, the checks of a new invoice, the editor's record, credits,
// and the look-ups in the tables.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "inventory/InvoiceRules.h"
#include "inventory/InvoiceTables.h"

using namespace inventory;
using core::Amount;
using core::Date;

namespace {

Amount amt(const char* text) {
    Amount a;
    EXPECT_TRUE(Amount::parse(text, a)) << text;
    return a;
}

TEST(InvoiceTexts, AmountsReadOrRefused) {
    const struct {
        const char* text;
        std::optional<std::int64_t> raw;  // ten-thousandths
    } cases[] = {
        {"", 0},           {"  ", 0},           {"12.5", 125000},     {"100.004", 1000040},
        {"-25.00", -250000}, {"0.00005", 1},    {"abc", std::nullopt}, {"1.2.3", std::nullopt},
        {"12,50", std::nullopt}, {"$5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto a = parseAmountText(c.text);
        ASSERT_EQ(a.has_value(), c.raw.has_value());
        if (a) {
            EXPECT_EQ(a->raw(), *c.raw);
        }
    }
    EXPECT_EQ(amountText(amt("100.004")), "100.00");
    EXPECT_EQ(amountText(amt("-25")), "-25.00");
    EXPECT_NE(notAnAmountMessage(" 12x ").find("'12x' IS NOT AN AMOUNT"), std::string::npos);
}

TEST(InvoiceTexts, CheckNumbersKeepSixCharacters) {
    const struct {
        const char* text;
        std::optional<std::int64_t> number;
    } cases[] = {
        {"", 0}, {"0", 0}, {" 42 ", 42}, {"1234567", 123456}, {"123456x", 123456},
        {"12a", std::nullopt}, {"-5", std::nullopt}, {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCheckNumber(c.text), c.number);
    }
}

TEST(InvoiceTexts, TypedDatesWithTwoOrFourDigitYears) {
    const struct {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"03/07/25", Date::fromYmd(2025, 3, 7)},  {"3/7/25", Date::fromYmd(2025, 3, 7)},
        {"12/31/99", Date::fromYmd(1999, 12, 31)}, {"01/01/90", Date::fromYmd(1990, 1, 1)},
        {"01/01/89", Date::fromYmd(2089, 1, 1)},  {"03/07/2025", Date::fromYmd(2025, 3, 7)},
        {"02/29/24", Date::fromYmd(2024, 2, 29)}, {"02/29/25", std::nullopt},
        {"13/01/25", std::nullopt},              {"__/__/__", std::nullopt},
        // a part left blank in the mask is no date (the field left half typed)
        {"__/07/25", std::nullopt},              {"03/__/2025", std::nullopt},
        // the mask's blanks and underscores are passed over; nothing else is
        {"3_/7_/25", Date::fromYmd(2025, 3, 7)},  {" 3/ 7/25", Date::fromYmd(2025, 3, 7)},
        {"1a/07/25", std::nullopt},              {"003/07/25", std::nullopt},
        {"03/007/25", std::nullopt},             {"03/07/25/1", std::nullopt},
        {"03/07/202", std::nullopt},             {"03-07-25", std::nullopt},
        {"", std::nullopt},
        // more parts than three are no date, however many are typed
        {"1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21/22/23/24/25/26/27/28/29/30", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseTypedDate(c.text), c.date);
    }
}

TEST(InvoiceTexts, DateWarningAfter330DaysAndSitePadding) {
    const Date today = Date::fromYmd(2025, 6, 30);
    EXPECT_FALSE(invoiceDateLooksOld(today.addDays(-330), today));
    EXPECT_TRUE(invoiceDateLooksOld(today.addDays(-331), today));
    EXPECT_FALSE(invoiceDateLooksOld(today.addDays(5), today));
    for (const auto& [typed, site] : std::vector<std::pair<std::string, std::string>>{
             {"5", "005"}, {" 12 ", "012"}, {"", "000"}, {"003", "003"}}) {
        EXPECT_EQ(invoiceSite(typed), site) << typed;
    }
}

TEST(InvoiceCredit, ACreditIsANegativeProductTotalNotAGamblingTax) {
    data::Inv_InfoRecord r;
    r.GAME_DUE = amt("-25");
    EXPECT_TRUE(isCredit(r));
    EXPECT_NE(auditRefusal(r).find("THIS IS A CREDIT INVOICE."), std::string::npos);
    r.GAME_DUE = amt("100");
    r.GAME_TAX = amt("-3");  // never written so by the program, and no sign of a credit
    EXPECT_FALSE(isCredit(r));
    EXPECT_EQ(auditRefusal(r), "");
    r.BING_INV = true;
    EXPECT_NE(auditRefusal(r).find("THIS IS A BINGO INVOICE."), std::string::npos);
}

// ---- the new invoice's save checks ----

NewInvoiceEntry goodEntry() {
    NewInvoiceEntry e;
    e.dateText = "03/07/25";
    e.distLic = "0012";
    e.invoice = " ab123 ";
    e.product = "100.004";
    e.slsTax = "6.88";
    e.other = "";
    e.check = "0";
    e.comment = "first of march";
    e.site = "001";
    return e;
}

TEST(NewInvoiceCheck, AGoodEntryMakesTheRecord) {
    const NewInvoiceCheck c = checkNewInvoice(goodEntry(), false, "12345");
    ASSERT_EQ(c.message, "");
    const data::Inv_InfoRecord& r = c.record;
    EXPECT_EQ(r.INV_DATE, Date::fromYmd(2025, 3, 7));
    EXPECT_EQ(r.DIST_LIC, "0012");
    EXPECT_EQ(r.INVOICE, "AB123");
    EXPECT_EQ(r.CHAR_LIC, "12345");
    EXPECT_FALSE(r.BING_INV);
    EXPECT_EQ(r.GAME_DUE, amt("100.004"));
    EXPECT_EQ(r.SLS_TAX, amt("6.88"));
    EXPECT_EQ(r.OTHER, Amount());
    EXPECT_EQ(r.GAME_TAX, Amount());
    EXPECT_EQ(r.CHK_NUM, 0);
    EXPECT_EQ(r.CUST_PO, "");
    EXPECT_EQ(r.COMMENT, "first of march");
    EXPECT_EQ(r.SITE, "001");

    // A bingo invoice with other costs, paid by a check: each goes into its field.
    NewInvoiceEntry bingo = goodEntry();
    bingo.bingo = true;
    bingo.other = "2.50";
    bingo.check = " 1234 ";
    const NewInvoiceCheck b = checkNewInvoice(bingo, false, "12345");
    ASSERT_EQ(b.message, "");
    EXPECT_TRUE(b.record.BING_INV);
    EXPECT_EQ(b.record.OTHER, amt("2.50"));
    EXPECT_EQ(b.record.CHK_NUM, 1234);
}

TEST(NewInvoiceCheck, RefusalsInOrderWithTheFieldToFix) {
    const struct {
        const char* name;
        std::function<void(NewInvoiceEntry&)> change;
        bool onFile;
        const char* message;
        InvoiceField focus;
    } cases[] = {
        {"bad date", [](NewInvoiceEntry& e) { e.dateText = "02/30/25"; e.distLic = ""; }, true, "IS NOT A DATE",
         InvoiceField::Date},
        {"on file", [](NewInvoiceEntry& e) { e.product = "x"; }, true, "THIS INVOICE IS ALREADY ON-FILE!",
         InvoiceField::Exit},
        {"no distributor", [](NewInvoiceEntry& e) { e.distLic = ""; e.product = "x"; }, false,
         "WE NEED A DISTRIBUTOR/INVOICE# FIRST.", InvoiceField::DistLic},
        {"blank invoice", [](NewInvoiceEntry& e) { e.invoice = "   "; }, false, "WE NEED A DISTRIBUTOR/INVOICE# FIRST.",
         InvoiceField::DistLic},
        {"bad product", [](NewInvoiceEntry& e) { e.product = "1OO"; }, false, "'1OO' IS NOT AN AMOUNT",
         InvoiceField::Product},
        {"bad sales tax", [](NewInvoiceEntry& e) { e.slsTax = "6,88"; }, false, "'6,88' IS NOT AN AMOUNT",
         InvoiceField::SlsTax},
        {"bad other", [](NewInvoiceEntry& e) { e.other = "n/a"; }, false, "'n/a' IS NOT AN AMOUNT",
         InvoiceField::Other},
        {"bad check", [](NewInvoiceEntry& e) { e.check = "#12"; }, false, "'#12' IS NOT A CHECK NUMBER",
         InvoiceField::Check},
        {"zero product", [](NewInvoiceEntry& e) { e.product = "0.00"; e.slsTax = "5"; }, false,
         "WE NEED A NON-ZERO PRODUCT TOTAL FIRST.", InvoiceField::Product},
        {"zero after rounding", [](NewInvoiceEntry& e) { e.product = "0.00001"; }, false,
         "WE NEED A NON-ZERO PRODUCT TOTAL FIRST.", InvoiceField::Product},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewInvoiceEntry e = goodEntry();
        c.change(e);
        const NewInvoiceCheck r = checkNewInvoice(e, c.onFile, "12345");
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(r.focus, c.focus);
        // The invoice already on file is a note, not an error; every other refusal is an error.
        EXPECT_EQ(r.error, std::string(c.name) != "on file");
    }
}

TEST(NewInvoiceCheck, CreditsAndPickedDatesAreAccepted) {
    NewInvoiceEntry e = goodEntry();
    e.product = "-25";
    e.dateText = "garbage";  // the calendar is in use: the picked date counts
    e.typedDate = false;
    e.pickedDate = Date::fromYmd(2024, 11, 2);
    const NewInvoiceCheck c = checkNewInvoice(e, false, "12345");
    ASSERT_EQ(c.message, "");
    EXPECT_EQ(c.record.GAME_DUE, amt("-25"));
    EXPECT_TRUE(isCredit(c.record));
    EXPECT_EQ(c.record.INV_DATE, Date::fromYmd(2024, 11, 2));
}

TEST(InvoiceEditRecord, TheEditorChangesOnlyItsFields) {
    data::Inv_InfoRecord stored;
    stored.INV_DATE = Date::fromYmd(2025, 1, 5);
    stored.DIST_LIC = "0012";
    stored.INVOICE = "AB1";
    stored.CHAR_LIC = "12345";
    stored.GAME_DUE = amt("10");
    stored.GAME_TAX = amt("1.5");
    stored.SLS_TAX = amt("0.69");
    stored.CUST_PO = "PO-7";
    InvoiceEdit edit{Date::fromYmd(2025, 1, 6), "7", "20.005", "1.38", "1", "1234567", "paid", true};
    const InvoiceEditCheck c = applyInvoiceEdit(stored, edit);
    ASSERT_EQ(c.message, "");
    data::Inv_InfoRecord want = stored;
    want.INV_DATE = Date::fromYmd(2025, 1, 6);
    want.SITE = "007";
    want.GAME_DUE = amt("20.005");
    want.SLS_TAX = amt("1.38");
    want.OTHER = amt("1");
    want.CHK_NUM = 123456;
    want.COMMENT = "paid";
    want.BING_INV = true;
    EXPECT_EQ(c.record, want);

    edit.other = "one";
    const InvoiceEditCheck bad = applyInvoiceEdit(stored, edit);
    EXPECT_NE(bad.message.find("'one' IS NOT AN AMOUNT"), std::string::npos);
    EXPECT_EQ(bad.focus, InvoiceField::Other);
}

// ---- the look-ups ----

class InvoiceTables : public datatest::DataFixture {
protected:
    void addInvoice(const std::string& dist, const std::string& invoice, const char* date = "03/01/2025") {
        dbf::Table& t = dm->Inv_Info;
        t.open();
        datatest::appendRecord(t, {{"DIST_LIC", dist}, {"INVOICE", invoice}, {"INV_DATE", date}, {"GAME_DUE", "10"}});
    }
};

TEST_F(InvoiceTables, AnInvoiceIsTheDistributorAndNumberPair) {
    // Another distributor's invoice of the same number sorts first.
    addInvoice("0034", "12345");
    addInvoice("0012", "123456");
    dbf::Table& t = dm->Inv_Info;
    EXPECT_FALSE(invoiceOnFile(t, "0012", "12345"));
    EXPECT_TRUE(invoiceOnFile(t, "0034", "12345"));
    EXPECT_TRUE(invoiceOnFile(t, "0012", "123456"));
    addInvoice("0012", "12345");
    EXPECT_TRUE(invoiceOnFile(t, "0012", "12345"));
    EXPECT_FALSE(invoiceOnFile(t, "0012", "1234"));
    EXPECT_FALSE(invoiceOnFile(t, "0012", ""));
    addInvoice("0012", "");  // a record stored without a number: an empty number is still not on file
    EXPECT_FALSE(invoiceOnFile(t, "0012", ""));
    // The table is left as it was found: open, in date order, on the same record.
    t.first();
    const auto mark = t.bookmark();
    invoiceOnFile(t, "0034", "12345");
    EXPECT_TRUE(t.active());
    EXPECT_EQ(t.indexName(), "INV_DATE");
    EXPECT_EQ(t.bookmark(), mark);
    t.close();
    invoiceOnFile(t, "0034", "12345");
    EXPECT_FALSE(t.active());
    // Found whatever filter a window left on the invoices (here: those paid by check 999, none).
    dm->mTestType = 1;
    dm->mCheckNum = 999;
    t.setFiltered(true);
    EXPECT_TRUE(invoiceOnFile(t, "0034", "12345"));
    EXPECT_TRUE(t.filtered());
}

TEST_F(InvoiceTables, ChecksInTheRegisterAndTheFirstSite) {
    dbf::Table& c = dm->CheckInfo;
    c.open();
    datatest::appendRecord(c, {{"CHK_NUM", "5012"}, {"ACCT_NUM", " A"}, {"CHK_AMT", "100"}});
    c.close();
    EXPECT_TRUE(checkInRegister(c, 5012));
    EXPECT_FALSE(checkInRegister(c, 5013));
    EXPECT_FALSE(c.active());

    dbf::Table& s = dm->SiteInfo;
    EXPECT_EQ(firstSiteAfterOrganization(s), "");
    s.open();
    for (const char* site : {"004", "000", "002"}) datatest::appendRecord(s, {{"SITE", site}});
    EXPECT_EQ(firstSiteAfterOrganization(s), "002");

    // Both read past a filter a window left on (the checks before no date: none; the active sites: 004).
    dm->mTestType = 1;
    c.setFiltered(true);
    EXPECT_TRUE(checkInRegister(c, 5012));
    s.close();
    s.open();
    s.last();
    {
        data::RecordEdit edit(s, data::RecordEdit::Edit);
        data::SITEINFO::SITE_ACT.set(s, true);
        edit.post();
    }
    s.setFiltered(true);
    EXPECT_EQ(firstSiteAfterOrganization(s), "002");
}

}  // namespace
