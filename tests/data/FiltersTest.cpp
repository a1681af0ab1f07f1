// The record filters, run through the data module on real tables: each case fills the eight filtered
// tables with the same records, sets a mode and its parameters, switches the table's filter on and
// lists the records it shows.

#include <algorithm>
#include <functional>

#include "DataFixture.h"
#include "core/Text.h"

namespace {

using datatest::Record;

// Checks which records the filter modes let through, with boundary dates, amounts and spellings in
// the data. A case names a table, a mode, the parameters to set and the record numbers expected;
// the parameterized test fills the tables, sets mode and parameters, switches the filter on and
// compares. Mode and parameters are fields of the one data module, shared by the tables' filters,
// and the later tests follow what that brings: changed parameters, a search in another table, one
// mode with two meanings. Record numbers come from the order of the lists, so new records belong
// at the end.
core::Date d(const char* text) { return *core::Date::parse(text); }

// The module's null date, used here for not opened, not closed, not deposited and not cleared. As
// a plain date it lies before the others in these lists, so a filter asking just for a closing
// date before March would take open deals too; Deal_mode8 expects record 1 to be left out.
constexpr const char* kNull = "01/01/2000";

// DEALINFO, record numbers 1..10.
Record deal(const char* serial, const char* site, const char* dateSite, const char* dateOpen, const char* dateClose,
            const char* dateDepos, const char* gameType, const char* cost, Record extra = {}) {
    Record r{{"SERIAL_NUM", serial}, {"SITE", site},           {"DATE_SITE", dateSite},
             {"DATE_OPEN", dateOpen}, {"DATE_CLOSE", dateClose}, {"DATE_DEPOS", dateDepos},
             {"GAME_TYPE", gameType}, {"GAME_COST", cost}};
    r.insert(r.end(), extra.begin(), extra.end());
    return r;
}

// A deal's place in the list is its record number, which the cases refer to. Records 3, 4 and 5
// share the cost 70.00 and differ in code (4, 1 and 7), which is what mode 13 tells apart. In move
// record 3, DIST_LIC holds the new site and INVOICE the serial 105 of the moved deal, so the pair
// does not name an invoice there.
const std::vector<Record> kDeals{
    // 1 open at 001
    deal("     101", "001", "02/20/2024", "02/21/2024", kNull, kNull, "1", "50.00",
         {{"DIST_LIC", "0123"}, {"INVOICE", "INV1"}, {"MANF_FORM", "AB-100"}, {"BOX", "B1"}, {"INITIAL", "JS"}}),
    // 2 closed in March at 001
    deal("     102", "001", "02/10/2024", "02/11/2024", "03/15/2024", "03/16/2024", "10", "60.00",
         {{"DIST_LIC", "0123"}, {"INVOICE", "INV1"}, {"MANF_FORM", "ab-100"}, {"BOX", " B1"}, {"INITIAL", " JSM"}}),
    // 3 move record: deal 105 left 001 for 002 on 03/10
    deal("NEW SITE", "001", "02/01/2024", "02/02/2024", "03/10/2024", "03/10/2024", "4", "70.00",
         {{"DIST_LIC", " 002"}, {"INVOICE", "     105"}, {"MANF_FORM", "CD-200"}}),
    // 4 the moved deal, open at 002 since the move
    deal("     105", "002", "03/10/2024", "02/02/2024", kNull, kNull, "1", "70.00",
         {{"DIST_LIC", "0456"}, {"INVOICE", "INV2"}, {"MANF_FORM", "CD-200"}}),
    // 5 returned to the distributor on 03/20
    deal("     106", "000", "02/01/2024", "03/20/2024", "03/20/2024", "03/20/2024", "7", "70.00",
         {{"DIST_LIC", "0456"}, {"INVOICE", "INV2"}, {"MANF_FORM", "CD-200"}}),
    // 6 open at 002 with a code of 60
    deal("     107", "002", "03/05/2024", kNull, kNull, kNull, "60", "20.00", {{"DIST_LIC", "0456"}, {"INVOICE", "INV3"}}),
    // 7 received at 002 on 04/01, no cost
    deal("     108", "002", "04/01/2024", kNull, kNull, kNull, "2", "0", {{"DIST_LIC", "0456"}, {"INVOICE", "INV3"}}),
    // 8 an opening-balance deal
    deal("OPEN-B4", "001", "01/15/2024", kNull, kNull, kNull, "1", "30.00"),
    // 9 closed on 04/01
    deal("     109", "001", "01/10/2024", "01/11/2024", "04/01/2024", "04/02/2024", "1", "40.00",
         {{"INITIAL", "JS"}, {"BOX", "B22"}}),
    // 10 closed in February
    deal("     110", "001", "01/05/2024", "01/06/2024", "02/15/2024", "02/16/2024", "1", "45.00"),
};

Record check(const char* site, const char* num, const char* acct, const char* date, const char* amount, const char* payTo,
             const char* comment, const char* sub, const char* clrBy) {
    return {{"SITE", site},     {"CHK_NUM", num},     {"ACCT_NUM", acct}, {"CHK_DATE", date}, {"CHK_AMT", amount},
            {"PAY_TO", payTo}, {"COMMENT", comment}, {"CHK_SUB", sub},   {"CLR_BY", clrBy}};
}

// 99.75 and 100.25 lie on the edges of mode 6's range around 100, 99.74 and 100.26 one cent
// outside. The word acme is in the payee of records 1 to 3 but in the comment of record 4, which
// separates mode 7 from mode 9. The payee "Ac" is shorter than the text sought and must not match
// it.
const std::vector<Record> kChecks{
    check("000", "1001", " A", "03/05/2024", "99.75", "Acme Rentals", "march rent", "*", "03/31/2024"),
    check("000", "1002", "SC", "03/31/2024", "100.25", "ACME SUPPLY", "Food shelf", "", "03/31/2024"),
    check("001", "1003", "9A", "04/01/2024", "99.74", "acme", "", "*", kNull),
    check("001", "0", "6B", "03/10/2024", "100.26", "Bingo Hall", "acme comment", "#", "04/30/2024"),
    check("002", "1005", "1P", "02/28/2024", "100.00", "Ac", "", "", kNull),
};

// Record 1 belongs to deals 1 and 2 by distributor and number, so mode 5 keeps it from the
// archive. No deal carries record 4's number in that spelling. Records 2 and 3 have no deal
// either, but 3 is dated 03/10, after the end date of 03/01.
const std::vector<Record> kInvoices{
    {{"INV_DATE", "02/01/2024"}, {"DIST_LIC", "0123"}, {"INVOICE", "INV1"}, {"BING_INV", "F"}, {"CHK_NUM", "1001"}, {"SITE", "001"}},
    {{"INV_DATE", "02/15/2024"}, {"DIST_LIC", "0456"}, {"INVOICE", "INV9"}, {"BING_INV", "T"}, {"CHK_NUM", "1001"}, {"SITE", "002"}},
    {{"INV_DATE", "03/10/2024"}, {"DIST_LIC", "0456"}, {"INVOICE", "INV8"}, {"BING_INV", "F"}, {"CHK_NUM", "0"}, {"SITE", "001"}},
    {{"INV_DATE", "01/20/2024"}, {"DIST_LIC", "0456"}, {"INVOICE", "inv1"}, {"BING_INV", "F"}, {"CHK_NUM", "1002"}, {"SITE", "000"}},
};

// Loaded into both REPORT_C and REPORT_D. Records 1 and 2 differ in the case of the code: sought
// as "foodsh", REPORT_C shows both and REPORT_D just record 2. Record 3 falls on 04/01, the end of
// the period, and stays out; record 4 falls on 02/29, the day before it begins.
const std::vector<Record> kPayments{
    {{"CHK_DATE", "03/05/2024"}, {"SITE", "001"}, {"STATE_CODE", "FOODSH"}, {"TRC_ACCT", "T"}},
    {{"CHK_DATE", "03/20/2024"}, {"SITE", "002"}, {"STATE_CODE", "foodsh"}, {"TRC_ACCT", "F"}},
    {{"CHK_DATE", "04/01/2024"}, {"SITE", "001"}, {"STATE_CODE", "FOODSH"}, {"TRC_ACCT", "T"}},
    {{"CHK_DATE", "02/29/2024"}, {"SITE", "001"}, {"STATE_CODE", "TAXES"}, {"TRC_ACCT", "F"}},
};

const std::vector<Record> kWorkRows{
    {{"FORW", "F"}, {"SITE", ""}, {"MONTHEND", "03/31/2024"}},
    {{"FORW", "C"}, {"SITE", "001"}, {"MONTHEND", "03/31/2024"}},
    {{"FORW", "C"}, {"SITE", "002"}, {"MONTHEND", "03/31/2024"}},
    {{"FORW", "R"}, {"SITE", "000"}, {"MONTHEND", "03/31/2024"}},
};

const std::vector<Record> kSites{
    {{"SITE", "000"}, {"SITE_ACT", "T"}, {"SITE_BINGO", "F"}},
    {{"SITE", "001"}, {"SITE_ACT", "T"}, {"SITE_BINGO", "T"}},
    {{"SITE", "002"}, {"SITE_ACT", "F"}, {"SITE_BINGO", "T"}},
};

// The last row differs in case alone, so a comparison that minded case would show two rows and not
// three.
const std::vector<Record> kDiskPost{{{"INV_NUM", "A100"}}, {{"INV_NUM", "A100"}}, {{"INV_NUM", "a100"}}};

struct FilterCase {
    const char* name;
    // A pointer to a member and not to a table, because the cases are built before any test has a
    // data module; the test applies it to its own.
    dbf::Table TdmForm::*table;
    int mode;
    std::function<void(TdmForm&)> params;
    std::vector<std::int64_t> seen;  // record numbers, in any order
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// raw bytes instead of its name.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// March 2024, with the end date as the first day after it: deal 9, closed on 04/01, is missing
// from the modes that use this period for closing dates, such as mode 6.
void period(TdmForm& dm) {
    dm.mBegDate = d("03/01/2024");
    dm.mEndDate = d("04/01/2024");
}

const std::vector<std::int64_t> kAllDeals{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Mode 5 of DEALINFO asks for deals not closed before 03/01: a null closing date counts as open,
// so record 10, closed on 02/15, is the one left out. Mode 2 of CHECKINF stops before its end
// date, so record 4 of 03/10 is out. In a mode without a rule of their own, SITEINFO, DEALINFO and
// CHECKINF show all records, but INV_INFO, REPORT_C, REPORT_D and FANDWORK show none; a new case
// has to follow its table's kind.
const FilterCase kCases[] = {
    // --- SITEINFO ---
    {"Site_mode1_active", &TdmForm::SiteInfo, 1, [](TdmForm&) {}, {1, 2}},
    {"Site_mode2_bingo", &TdmForm::SiteInfo, 2, [](TdmForm&) {}, {2, 3}},
    {"Site_mode0_all", &TdmForm::SiteInfo, 0, [](TdmForm&) {}, {1, 2, 3}},
    {"Site_mode3_all", &TdmForm::SiteInfo, 3, [](TdmForm&) {}, {1, 2, 3}},

    // --- DEALINFO ---
    {"Deal_mode0_all", &TdmForm::DealInfo, 0, [](TdmForm&) {}, kAllDeals},
    {"Deal_mode16_all", &TdmForm::DealInfo, 16, [](TdmForm&) {}, kAllDeals},
    {"Deal_negative_all", &TdmForm::DealInfo, -1, [](TdmForm&) {}, kAllDeals},
    // by deposit date: the move record deposited on 03/10 is left out
    {"Deal_mode1_byDeposit_skipsMove", &TdmForm::DealInfo, 1,
     [](TdmForm& dm) { period(dm); dm.mSITE = "001"; dm.mUseClose = false; }, {2}},
    // by closing date: the move record counts
    {"Deal_mode1_byClose", &TdmForm::DealInfo, 1,
     [](TdmForm& dm) { period(dm); dm.mSITE = "001"; dm.mUseClose = true; }, {2, 3}},
    // received on the as-of date: not on site
    {"Deal_mode2_receivedOnDate", &TdmForm::DealInfo, 2,
     [](TdmForm& dm) { dm.mSITE = "002"; dm.mSiteDate = d("04/01/2024"); }, {4, 6}},
    // closed on the as-of date: on site
    {"Deal_mode2_closedOnDate", &TdmForm::DealInfo, 2,
     [](TdmForm& dm) { dm.mSITE = "001"; dm.mSiteDate = d("04/01/2024"); }, {1, 8, 9}},
    {"Deal_mode3_presentInPeriod", &TdmForm::DealInfo, 3,
     [](TdmForm& dm) { period(dm); dm.mSITE = "001"; }, {1, 2, 3, 8, 9}},
    {"Deal_mode4_invoice", &TdmForm::DealInfo, 4,
     [](TdmForm& dm) { dm.mDISTLIC = "0456"; dm.mINVOICE = "INV2"; }, {4, 5}},
    {"Deal_mode5_notClosedBefore", &TdmForm::DealInfo, 5,
     [](TdmForm& dm) { dm.mSiteDate = d("03/01/2024"); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"Deal_mode6_closedInPeriod", &TdmForm::DealInfo, 6, period, {2, 3, 5}},
    // every site, move and code-60 records included
    {"Deal_mode7_allSites", &TdmForm::DealInfo, 7, [](TdmForm& dm) { dm.mSITE = "000"; }, {1, 4, 6, 7, 8}},
    {"Deal_mode7_oneSite_below60", &TdmForm::DealInfo, 7, [](TdmForm& dm) { dm.mSITE = "002"; }, {4, 7}},
    {"Deal_mode8_toArchive", &TdmForm::DealInfo, 8, [](TdmForm& dm) { dm.mEndDate = d("03/01/2024"); }, {7, 8, 10}},
    {"Deal_mode9_site", &TdmForm::DealInfo, 9, [](TdmForm& dm) { dm.mSITE = "002"; }, {4, 6, 7}},
    {"Deal_mode10_initials", &TdmForm::DealInfo, 10,
     [](TdmForm& dm) {
         dm.mSITE = "001";
         dm.mID = "JS";
         // The number of characters of INITIAL compared with mID, so it is kept equal to the
         // length of mID. Record 2's " JSM" loses its blank and gives "JS" in two characters;
         // record 1 has the initials too but is still open.
         dm.mIDlen = 2;
         dm.mBegDate = d("03/01/2024");
         dm.mEndDate = d("04/02/2024");
     },
     {2, 9}},
    {"Deal_mode10_longerInitials", &TdmForm::DealInfo, 10,
     [](TdmForm& dm) {
         period(dm);
         dm.mSITE = "001";
         dm.mID = "JSM";
         dm.mIDlen = 3;
     },
     {2}},
    {"Deal_mode11_boxTrimmed", &TdmForm::DealInfo, 11, [](TdmForm& dm) { dm.mBoxID = "B1"; }, {1, 2}},
    {"Deal_mode12_gameKeyInCapitals", &TdmForm::DealInfo, 12, [](TdmForm& dm) { dm.mFORM = "AB-100"; }, {1, 2}},
    {"Deal_mode13_movedOrReturned", &TdmForm::DealInfo, 13,
     [](TdmForm& dm) { dm.mGameCost = core::Amount::fromCents(7000); dm.mGameType = 3; }, {3, 5}},
    {"Deal_mode13_others", &TdmForm::DealInfo, 13,
     [](TdmForm& dm) { dm.mGameCost = core::Amount::fromCents(7000); dm.mGameType = 0; }, {4}},
    {"Deal_mode14_movedOpenedInPeriod", &TdmForm::DealInfo, 14,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); }, {5}},
    {"Deal_mode15_openAtSite", &TdmForm::DealInfo, 15, [](TdmForm& dm) { dm.mSITE = "001"; }, {1, 8}},

    // --- CHECKINF ---
    {"Check_mode0_all", &TdmForm::CheckInfo, 0, [](TdmForm&) {}, {1, 2, 3, 4, 5}},
    // marked "*" whatever its clearing date; cleared after the month end; not the first day after it
    {"Check_mode1_outstanding", &TdmForm::CheckInfo, 1, [](TdmForm& dm) { dm.mToDate = d("04/01/2024"); }, {1, 4}},
    {"Check_mode2_before", &TdmForm::CheckInfo, 2, [](TdmForm& dm) { dm.mEndDate = d("03/10/2024"); }, {1, 5}},
    {"Check_mode3_code", &TdmForm::CheckInfo, 3, [](TdmForm& dm) { dm.mACCTNUM = "SC"; }, {2}},
    {"Check_mode3_codeWithBlank", &TdmForm::CheckInfo, 3, [](TdmForm& dm) { dm.mACCTNUM = " A"; }, {1}},
    {"Check_mode4_siteAndCode", &TdmForm::CheckInfo, 4, [](TdmForm& dm) { dm.mSITE = "001"; dm.mACCTNUM = "9A"; }, {3}},
    {"Check_mode5_site", &TdmForm::CheckInfo, 5, [](TdmForm& dm) { dm.mSITE = "001"; }, {3, 4}},
    // 99.75 and 100.25 in, 99.74 and 100.26 out
    {"Check_mode6_amountNear", &TdmForm::CheckInfo, 6,
     [](TdmForm& dm) { dm.mAMTNUM = core::Amount::fromDollars(100); }, {1, 2, 5}},
    {"Check_mode7_payee", &TdmForm::CheckInfo, 7, [](TdmForm& dm) { dm.mPAYNUM = "acme"; }, {1, 2, 3}},
    {"Check_mode7_emptyAcceptsAll", &TdmForm::CheckInfo, 7, [](TdmForm& dm) { dm.mPAYNUM = ""; }, {1, 2, 3, 4, 5}},
    {"Check_mode8_transfers", &TdmForm::CheckInfo, 8, [](TdmForm&) {}, {4}},
    {"Check_mode9_comment", &TdmForm::CheckInfo, 9, [](TdmForm& dm) { dm.mPAYNUM = "Acme"; }, {4}},
    {"Check_mode10_ept", &TdmForm::CheckInfo, 10, [](TdmForm&) {}, {3}},
    {"Check_mode11_ebingo", &TdmForm::CheckInfo, 11, [](TdmForm&) {}, {4}},
    {"Check_mode12_bingo", &TdmForm::CheckInfo, 12, [](TdmForm&) {}, {5}},
    {"Check_mode13_eptAtSite", &TdmForm::CheckInfo, 13, [](TdmForm& dm) { dm.mSITE = "000"; }, {}},
    {"Check_mode14_ebingoAtSite", &TdmForm::CheckInfo, 14, [](TdmForm& dm) { dm.mSITE = "001"; }, {4}},
    {"Check_mode15_bingoAtSite", &TdmForm::CheckInfo, 15, [](TdmForm& dm) { dm.mSITE = "002"; }, {5}},
    {"Check_mode16_all", &TdmForm::CheckInfo, 16, [](TdmForm&) {}, {1, 2, 3, 4, 5}},

    // --- INV_INFO ---
    {"Inv_mode0_nothing", &TdmForm::Inv_Info, 0, [](TdmForm&) {}, {}},
    {"Inv_mode6_nothing", &TdmForm::Inv_Info, 6, [](TdmForm&) {}, {}},
    {"Inv_mode1_paidByCheck", &TdmForm::Inv_Info, 1, [](TdmForm& dm) { dm.mCheckNum = 1001; }, {1, 2}},
    {"Inv_mode1_unpaid", &TdmForm::Inv_Info, 1, [](TdmForm& dm) { dm.mCheckNum = 0; }, {3}},
    {"Inv_mode2_site", &TdmForm::Inv_Info, 2, [](TdmForm& dm) { dm.mSITE = "001"; }, {1, 3}},
    {"Inv_mode3_siteBingo", &TdmForm::Inv_Info, 3, [](TdmForm& dm) { dm.mSITE = "002"; }, {2}},
    {"Inv_mode4_bingo", &TdmForm::Inv_Info, 4, [](TdmForm&) {}, {2}},
    // invoices without deals (exact case) dated before the end
    {"Inv_mode5_toArchive", &TdmForm::Inv_Info, 5, [](TdmForm& dm) { dm.mEndDate = d("03/01/2024"); }, {2, 4}},

    // --- REPORT_C / REPORT_D ---
    {"RptC_mode1_period", &TdmForm::Report_C, 1,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); }, {1, 2}},
    {"RptC_mode2_codeAnyCase", &TdmForm::Report_C, 2,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); dm.mSTATECODE = "foodsh"; }, {1, 2}},
    {"RptC_mode3_site", &TdmForm::Report_C, 3,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); dm.mSITE = "001"; }, {1}},
    {"RptC_mode4_refund", &TdmForm::Report_C, 4,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); }, {1}},
    {"RptC_mode0_nothing", &TdmForm::Report_C, 0,
     [](TdmForm& dm) { dm.mFromDate = d("01/01/2024"); dm.mToDate = d("12/31/2024"); }, {}},
    {"RptC_mode5_nothing", &TdmForm::Report_C, 5,
     [](TdmForm& dm) { dm.mFromDate = d("01/01/2024"); dm.mToDate = d("12/31/2024"); }, {}},
    {"RptD_mode1_period", &TdmForm::Report_D, 1,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); }, {1, 2}},
    {"RptD_mode2_exactCase", &TdmForm::Report_D, 2,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); dm.mSTATECODE = "foodsh"; }, {2}},
    {"RptD_mode2_firstSixOfParameter", &TdmForm::Report_D, 2,
     [](TdmForm& dm) { dm.mFromDate = d("03/01/2024"); dm.mToDate = d("04/01/2024"); dm.mSTATECODE = "FOODSHELF"; }, {1}},
    {"RptD_mode3_nothing", &TdmForm::Report_D, 3,
     [](TdmForm& dm) { dm.mFromDate = d("01/01/2024"); dm.mToDate = d("12/31/2024"); }, {}},

    // --- FANDWORK ---
    {"Work_mode1_kind", &TdmForm::FandWork, 1, [](TdmForm& dm) { dm.mFORW = "C"; }, {2, 3}},
    {"Work_mode1_lg100f", &TdmForm::FandWork, 1, [](TdmForm& dm) { dm.mFORW = "F"; }, {1}},
    {"Work_mode2_kindAndSite", &TdmForm::FandWork, 2, [](TdmForm& dm) { dm.mFORW = "C"; dm.mSITE = "002"; }, {3}},
    {"Work_mode0_nothing", &TdmForm::FandWork, 0, [](TdmForm& dm) { dm.mFORW = "C"; }, {}},

    // --- DISKPOST: whatever the mode ---
    {"DiskPost_anyMode", &TdmForm::DiskPost, 7, [](TdmForm& dm) { dm.mINVOICE = "A100"; }, {1, 2, 3}},
    {"DiskPost_modeZero_trimmedWithoutCase", &TdmForm::DiskPost, 0, [](TdmForm& dm) { dm.mINVOICE = " a100 "; }, {1, 2, 3}},
    {"DiskPost_otherInvoice", &TdmForm::DiskPost, 0, [](TdmForm& dm) { dm.mINVOICE = "A10"; }, {}},
};

class FilterTest : public datatest::DataFixture, public ::testing::WithParamInterface<FilterCase> {
protected:
    void fill(dbf::Table& t, const std::vector<Record>& records) {
        t.open();
        for (const Record& r : records) datatest::appendRecord(t, r);
    }
    // All eight tables are filled whatever the case, since a filter may look into a second table:
    // the archive mode of INV_INFO searches DEALINFO.
    void fillAll() {
        fill(dm->SiteInfo, kSites);
        fill(dm->DealInfo, kDeals);
        fill(dm->CheckInfo, kChecks);
        fill(dm->Inv_Info, kInvoices);
        fill(dm->Report_C, kPayments);
        fill(dm->Report_D, kPayments);
        fill(dm->FandWork, kWorkRows);
        fill(dm->DiskPost, kDiskPost);
    }
};

TEST_P(FilterTest, ShowsTheAcceptedRecords) {
    const FilterCase& c = GetParam();
    fillAll();
    dbf::Table& t = (*dm).*c.table;
    // Mode and parameters go in before the filter is switched on, so the records are judged by
    // this case's values from the first move.
    dm->mTestType = c.mode;
    c.params(*dm);
    t.setFiltered(true);
    std::vector<std::int64_t> seen = datatest::visibleRecords(t);
    // The walk follows the table's index, not the record numbers. Sorting its result alone is
    // enough because the lists in the cases are written in ascending order; a new case has to keep
    // to that.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(t.recordCount(), static_cast<std::int64_t>(c.seen.size()));
    t.setFiltered(false);
    EXPECT_EQ(datatest::visibleRecords(t).size(), t.physicalCount());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, FilterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// Borrows the filling helpers for plain tests. These run without a parameter, so GetParam must not
// be called in them.
class FilterSideEffects : public FilterTest {};

TEST_F(FilterSideEffects, CheckModesLeaveTheSoughtTextInCapitals) {
    fillAll();
    dm->mTestType = 7;
    dm->mPAYNUM = "acme";
    dm->CheckInfo.setFiltered(true);
    // The move is what runs the filter on records, and the filter writes the sought text back in
    // capitals. Code that shows or reuses mPAYNUM after a filtered walk gets the changed text.
    dm->CheckInfo.first();
    EXPECT_EQ(dm->mPAYNUM, "ACME");
}

TEST_F(FilterSideEffects, InvoiceArchiveModeSearchesTheDeals) {
    fillAll();
    dm->DealInfo.close();
    dm->mTestType = 5;
    dm->mEndDate = d("03/01/2024");
    dm->Inv_Info.setFiltered(true);
    dm->Inv_Info.first();
    // the first invoice in date order ("inv1", 01/20) has no deal of that exact number
    EXPECT_EQ(dm->Inv_Info.field("INVOICE").asString(), "inv1");
    EXPECT_TRUE(dm->DealInfo.active()) << "the search opens DEALINFO";
    EXPECT_FALSE(dm->mINVOICE.empty()) << "the handler hands the invoice to the search";
}

// An invoice whose only deal is hidden by a filter left on DEALINFO still has a deal: it must not be
// offered for archiving (and deletion).
TEST_F(FilterSideEffects, InvoiceArchiveModeSeesDealsHiddenByAFilter) {
    fillAll();
    datatest::appendRecord(dm->DealInfo, deal("     111", "001", "02/15/2024", "02/16/2024", "02/20/2024", "02/21/2024",
                                              "1", "5.00", {{"DIST_LIC", "0456"}, {"INVOICE", "INV9"}}));
    // Mode 5 means two things at once: on DEALINFO, deals not closed before mSiteDate, and on
    // INV_INFO, invoices without deals dated before mEndDate. With a date this far ahead, the
    // closed deals are all hidden, record 11 among them.
    dm->mSiteDate = d("12/31/2099");
    dm->mTestType = 5;  // DEALINFO: not closed before the date, so the closed deal of INV9 is hidden
    dm->DealInfo.setFiltered(true);
    dm->mEndDate = d("03/01/2024");
    dm->Inv_Info.setFiltered(true);
    std::vector<std::int64_t> seen = datatest::visibleRecords(dm->Inv_Info);
    // The same mode gave records 2 and 4 in the case list; invoice 2 is INV9 and drops out now
    // that it has a deal.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{4}));
    EXPECT_TRUE(dm->DealInfo.filtered()) << "DEALINFO stays filtered";

    // The deal found for an invoice is left as DEALINFO's current record, hidden or not.
    dm->Inv_Info.setFiltered(false);
    ASSERT_TRUE(dm->Inv_Info.locate("INVOICE", "INV9"));
    EXPECT_FALSE(dm->Inv_InfoFilterRecord(dm->Inv_Info));
    EXPECT_EQ(dm->DealInfo.field("SERIAL_NUM").asString(), "     111");
    EXPECT_TRUE(dm->DealInfo.filtered());
}

// Initials, payees and purpose codes with accented letters are compared by characters, not bytes.
TEST_F(FilterSideEffects, AccentedTextsCountInCharacters) {
    fillAll();
    // Site 003 occurs in no other deal, so a match can come from this record alone, number 11. Its
    // initials also start with a blank.
    datatest::appendRecord(dm->DealInfo, deal("     120", "003", "02/01/2024", "02/02/2024", "03/05/2024", "03/06/2024",
                                              "1", "5.00", {{"INITIAL", " JÖS"}}));
    dm->mTestType = 10;
    period(*dm);
    dm->mSITE = "003";
    dm->mID = "JÖ";
    // "JÖ" is two characters but three bytes; a comparison of two bytes would cut the Ö in half
    // and find nothing.
    dm->mIDlen = 2;
    dm->DealInfo.setFiltered(true);
    EXPECT_EQ(datatest::visibleRecords(dm->DealInfo), (std::vector<std::int64_t>{11}));
    dm->mID = "J";
    dm->mIDlen = 1;
    EXPECT_EQ(datatest::visibleRecords(dm->DealInfo), (std::vector<std::int64_t>{11}));
    dm->mID = "JÖS";
    // Two characters of the record, "JÖ", are compared with the whole of "JÖS", so a length
    // shorter than the text matches nothing here.
    dm->mIDlen = 2;
    EXPECT_TRUE(datatest::visibleRecords(dm->DealInfo).empty());
    dm->DealInfo.setFiltered(false);

    datatest::appendRecord(dm->CheckInfo, check("000", "1006", " A", "03/06/2024", "5.00", "Éric's Café", "", "", kNull));
    dm->mTestType = 7;
    // Small letters against "Éric's Café": both sides are compared in capitals, and the text
    // matches the start of the payee. It is eight characters in nine bytes.
    dm->mPAYNUM = "éric's c";
    dm->CheckInfo.setFiltered(true);
    EXPECT_EQ(datatest::visibleRecords(dm->CheckInfo), (std::vector<std::int64_t>{6}));
    EXPECT_EQ(dm->mPAYNUM, "ÉRIC'S C");
    dm->CheckInfo.setFiltered(false);

    for (dbf::Table* t : {&dm->Report_C, &dm->Report_D})
        datatest::appendRecord(*t, {{"CHK_DATE", "03/07/2024"}, {"STATE_CODE", "CAFÉS1"}});
    dm->mFromDate = d("03/01/2024");
    dm->mToDate = d("04/01/2024");
    dm->mTestType = 2;
    dm->mSTATECODE = "cafés1";
    dm->Report_C.setFiltered(true);
    EXPECT_EQ(datatest::visibleRecords(dm->Report_C), (std::vector<std::int64_t>{5}));
    dm->mSTATECODE = "CAFÉS12";  // REPORT_D compares the first six characters of the sought code
    dm->Report_D.setFiltered(true);
    // "CAFÉS12" cut to six characters is "CAFÉS1"; cut to six bytes it would be "CAFÉS" and miss
    // the record.
    EXPECT_EQ(datatest::visibleRecords(dm->Report_D), (std::vector<std::int64_t>{5}));
}

TEST_F(FilterSideEffects, AFilteredTableFollowsTheModeAtTheNextMove) {
    fillAll();
    dm->mTestType = 9;
    dm->mSITE = "002";
    dm->DealInfo.setFiltered(true);
    dm->SiteInfo.setFiltered(true);
    EXPECT_EQ(dm->DealInfo.recordCount(), 3);
    EXPECT_EQ(dm->SiteInfo.recordCount(), 3) << "SITEINFO shows all in mode 9";
    // No setFiltered call follows: the filter reads the module's fields as the table moves, so a
    // new value takes hold without one.
    dm->mSITE = "001";
    // Blanks sort before letters, so the padded numbers 101, 102, 109 and 110 come first, then NEW
    // SITE and OPEN-B4: records 1, 2, 9, 10, 3, 8.
    EXPECT_EQ(datatest::visibleRecords(dm->DealInfo), (std::vector<std::int64_t>{1, 2, 9, 10, 3, 8}))
        << "SERIAL_NUM order, the new site";
    dm->mTestType = 1;  // another table's mode changes what both show
    EXPECT_EQ(dm->SiteInfo.recordCount(), 2);
}

}  // namespace

namespace {

// Payees and game keys are compared in capitals, accented letters included.
TEST(TextCase, CapitalsAndLowerCaseOfTheProgramsTexts) {
    EXPECT_EQ(core::upperCase("café crème ab-12"), "CAFÉ CRÈME AB-12");
    EXPECT_EQ(core::lowerCase("CAFÉ FOODSH"), "café foodsh");
    // In Unicode, × and ÷ lie 32 apart, just like an accented capital and its small letter around
    // them, so a conversion by that distance alone would turn ÷ into ×.
    EXPECT_EQ(core::upperCase("straße ÷ ×"), "STRAßE ÷ ×") << "no capital sharp s; signs stay";
    EXPECT_EQ(core::lowerCase("× ÷"), "× ÷");
}

}  // namespace
