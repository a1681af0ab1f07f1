// The deals at no site as of a day: the list on deals bought, moved, closed and returned around the
// day, and the printed substitute LG846 from the menu, over two pages, a cancelled print telling
// nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SerialNumber.h"
#include "inventory/DealLists.h"
#include "inventory/NoSiteDeals.h"
#include "inventory/NoSiteFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"

using namespace sitetest;
using core::Date;

namespace {

Date march(int day) { return Date::fromYmd(2024, 3, day); }

class NoSite : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        data::SettingsRecord s = data::readSettings(dm->FlagNote);
        s.HEADING = "LAKESIDE LIONS GAMBLING";
        data::writeSettings(dm->FlagNote, s);
        dm->FlagNote.close();
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", "INV1"}, {"INV_DATE", "03/03/2024"}});
        dm->Inv_Info.close();
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AB-1"}, {"GAME_NAME", "LUCKY SEVENS"}, {"PRICE_PLAY", "0.50"}});
        dm->GameInfo.close();
    }
    void addDeal(const std::string& serial, const std::string& site, Date toSite, int type,
                 Date closed = Date::nullDate(), const std::string& invoice = "INV1", const std::string& game = "AB-1") {
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey(serial)}, {"MANF_FORM", game},
                                              {"DIST_LIC", "0012"}, {"INVOICE", invoice}, {"SITE", site},
                                              {"DATE_SITE", toSite.toString()}, {"DATE_CLOSE", closed.toString()},
                                              {"GAME_TYPE", std::to_string(type)}, {"GAME_COST", "10.00"}});
        dm->DealInfo.close();
    }
    void addMoveRecord(const std::string& serial, Date arrived, Date moved, int type = 4) {
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", "NEW SITE"}, {"MANF_FORM", "AB-1"}, {"DIST_LIC", " 002"},
                                              {"INVOICE", " " + data::serialKey(serial)}, {"SITE", "001"},
                                              {"DATE_SITE", arrived.toString()}, {"DATE_CLOSE", moved.toString()},
                                              {"GAME_TYPE", std::to_string(type)}, {"GAME_COST", "10.00"}});
        dm->DealInfo.close();
    }
    std::vector<data::WayOutRecord> rows(Date asOf, int family = 0) {
        dm->Inv_Info.open();
        const auto rows = inventory::dealsAtNoSite(dm->DealInfo, dm->Inv_Info, asOf,
                                                   inventory::noSiteFamilies()[static_cast<std::size_t>(family)], *dm);
        dm->Inv_Info.close();
        dm->DealInfo.setFiltered(false);
        dm->DealInfo.close();
        return rows;
    }
    std::vector<std::string> listed(Date asOf, int family = 0) {
        std::vector<std::string> out;
        for (const auto& r : rows(asOf, family)) out.push_back(core::trimmed(r.SERIAL_NUM));
        return out;
    }
};

TEST_F(NoSite, TheDealsHeldAtTheOrganizationAtTheStartOfTheDay) {
    addMoveRecord("S3", march(2), march(10));  // comes before its deal in serial order
    addDeal("S1", "000", march(3), 1);              // bought on the 3rd, still at the organization
    addDeal("S2", "001", march(10), 1);             // sent to site 001 on the 10th (no move record)
    addDeal("S3", "002", march(10), 1);             // at 001 from the 2nd, moved to 002 on the 10th
    addDeal("S4", "000", march(3), 10, march(5));   // closed on the 5th
    addDeal("S5", "000", march(3), 7, march(6));    // returned to the distributor on the 6th
    addDeal("S6", "000", march(1), 1, Date::nullDate(), "GONE");  // its invoice is not on file
    addDeal("T1", "000", march(3), 2);              // a tipboard
    const struct {
        int day;
        std::vector<std::string> serials;
    } cases[] = {
        {3, {"S6"}},  // the invoice date must be before the day
        {4, {"S1", "S2", "S4", "S5", "S6"}},
        {6, {"S1", "S2", "S5", "S6"}},
        {10, {"S1", "S2", "S6"}},  // S2 reaches its site on the day itself; S3 sat at 001 until the day
        {11, {"S1", "S6"}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed(march(c.day)), c.serials) << c.day;
    EXPECT_EQ(listed(march(4), 2), std::vector<std::string>{"T1"});
    EXPECT_EQ(inventory::noSiteTitle(1), "PULLTAB INVENTORY  Not Yet Assigned A Site");
    EXPECT_EQ(inventory::noSiteTitle(50), "INVENTORY  Not Yet Assigned A Site");
}

// Each family lists its deals of every code (played anywhere, in a booth, by the bar operation, in a
// dispenser; pull-tabs reported as fund loss or destroyed) and its returned deals, and nothing of
// another family.
TEST_F(NoSite, EachFamilyListsTheDealsOfAllItsCodes) {
    const struct {
        int family;  // the "Game Type" item
        std::vector<int> codes;
    } families[] = {
        {0, {1, 10, 11, 21, 18, 19, 7}}, {1, {40, 41, 42, 46}}, {2, {2, 20, 12, 22, 8}},
        {3, {50, 51, 52, 56}},           {4, {3, 30, 13, 23, 9}},
    };
    const auto serialOf = [](int code) { return (code < 10 ? "C0" : "C") + std::to_string(code); };
    for (const auto& f : families)
        for (const int code : f.codes) addDeal(serialOf(code), "000", march(3), code);
    for (const auto& f : families) {
        std::vector<std::string> serials;
        for (const int code : f.codes) serials.push_back(serialOf(code));
        std::sort(serials.begin(), serials.end());
        EXPECT_EQ(listed(march(4), f.family), serials)
            << inventory::noSiteFamilies()[static_cast<std::size_t>(f.family)].caption;
    }
}

// Each family's move records place its deals at another site: a deal sent to site 002 on the 10th,
// which its move record puts at site 001 from the 2nd to the 10th, is not at the organization on the
// 4th; one of the same family without a move record is.
TEST_F(NoSite, EachFamilysMoveRecordsPlaceItsDealsElsewhere) {
    const struct {
        int family, dealCode, moveCode;
    } families[] = {{0, 1, 4}, {1, 40, 43}, {2, 2, 5}, {3, 50, 53}, {4, 3, 6}};
    for (const auto& f : families) {
        const std::string n = std::to_string(f.family);
        addDeal("M" + n, "002", march(10), f.dealCode);
        addMoveRecord("M" + n, march(2), march(10), f.moveCode);
        addDeal("N" + n, "002", march(10), f.dealCode);
    }
    for (const auto& f : families)
        EXPECT_EQ(listed(march(4), f.family), std::vector<std::string>{"N" + std::to_string(f.family)})
            << inventory::noSiteFamilies()[static_cast<std::size_t>(f.family)].caption;
}

// A move record places its deal at its site from the day after it arrived there until its move date:
// a deal that reached that site on the day itself was still at the organization at the day's start,
// and a move record whose move date is the null date places it nowhere.
TEST_F(NoSite, AMoveRecordPlacesItsDealFromTheDayAfterItArrivedToItsMoveDate) {
    const struct {
        const char* serial;
        Date arrived, moved;
    } moves[] = {
        {"A1", march(2), march(4)},         // moved on to 002 on the day: at 001 at its start
        {"A2", march(4), march(10)},        // reached 001 on the day
        {"A3", march(2), Date::nullDate()}, // no move date
    };
    for (const auto& m : moves) {
        addDeal(m.serial, "002", march(10), 1);
        addMoveRecord(m.serial, m.arrived, m.moved);
    }
    EXPECT_EQ(listed(march(4)), (std::vector<std::string>{"A2", "A3"}));
}

// "Received" shows the deal's invoice date, not the day it went to its site; a deal whose invoice is
// not on file shows the null date.
TEST_F(NoSite, EachRowHoldsItsInvoiceDateAsReceived) {
    addDeal("S1", "001", march(10), 1);
    addDeal("S2", "000", march(1), 1, Date::nullDate(), "GONE");
    const std::vector<data::WayOutRecord> list = rows(march(4));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].DATE_SITE, march(3));
    EXPECT_EQ(list[1].DATE_SITE, Date::nullDate());
    EXPECT_EQ(list[0].SITE, "001");
}

// The list is in serial order whatever order another window left the deals in (the activity reports
// leave them in record order): the rows of one invoice date are shown in that order.
TEST_F(NoSite, TheListIsInSerialOrderWhateverOrderTheDealsWereLeftIn) {
    for (const char* serial : {"S9", "S2", "S5"}) addDeal(serial, "000", march(3), 1);
    dm->DealInfo.setIndexName("");
    EXPECT_EQ(listed(march(4)), (std::vector<std::string>{"S2", "S5", "S9"}));
}

// The printed title names the family for pull-tabs, tipboards and paddle tickets.
TEST(NoSiteTitle, EachFamilysPrintedTitle) {
    const std::string plain = "INVENTORY  Not Yet Assigned A Site";
    const std::string want[] = {"PULLTAB " + plain, plain, "TIPBOARD " + plain, plain, "PADDLE TICKET " + plain};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(inventory::noSiteTitle(inventory::noSiteFamilies()[i].baseCode), want[i])
            << inventory::noSiteFamilies()[i].caption;
}

// The highlighted deal's game is named as the navigator steps, and a double click on a row opens the
// deal editor on its deal; the last row, reached by the navigator's last button, like any other.
TEST_F(NoSite, TheHighlightedDealsGameIsNamedAndItsDealOpened) {
    addDeal("S1", "000", march(3), 1);
    addDeal("S2", "000", march(3), 1, Date::nullDate(), "INV1", "ZZ-9");  // its game is not on file
    host.expectModal("TNoSiteFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TNoSiteFrm&>(f);
        ui::setPickerDate(w.DatePicker, march(4));
        w.GetDealsBtnClick();
        EXPECT_EQ(w.GameName->text().toStdString(), "LUCKY SEVENS");
        w.WayNav->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(w.GameName->text().toStdString(), "No Game Info.Found");
        host.expectModal("TEditDealFrm", [&](ui::Form&) {
            EXPECT_TRUE(w.mFromDeals);
            EXPECT_EQ(w.mForSerial, data::serialKey("S2"));
            return static_cast<int>(ui::mrCancel);
        });
        const QPoint last = w.WayGrid->visualRect(w.WayGrid->model()->index(1, 0)).center();
        QTest::mousePress(w.WayGrid->viewport(), Qt::LeftButton, {}, last);
        QTest::mouseDClick(w.WayGrid->viewport(), Qt::LeftButton, {}, last);
        host.verifyAllConsumed();
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsNotSiteClick();
}

TEST_F(NoSite, ThePrintedListFromTheMenuBreaksPagesAndACancelledPrintTellsNothing) {
    for (int i = 1; i <= 28; ++i) addDeal("P" + std::to_string(100 + i), "000", march(3), 1);
    host.expectModal("TNoSiteFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TNoSiteFrm&>(f);
        ui::setPickerDate(w.DatePicker, march(4));
        w.GetDealsBtnClick();
        EXPECT_EQ(w.Count->text().toStdString(), "28");
        EXPECT_EQ(w.Cost->text().toStdString(), "280.00");
        EXPECT_EQ(w.GameName->text().toStdString(), "LUCKY SEVENS");
        host.expectMessage("SHOULD WE INCLUDE CHECK-OFF BOXES IN THE REPORT?", ui::Answer::No);
        host.expectPrint(std::nullopt);
        w.PrintBtnClick();  // nothing printed, nothing said
        host.expectMessage("SHOULD WE INCLUDE CHECK-OFF BOXES IN THE REPORT?", ui::Answer::Yes);
        host.expectPrint(std::string("nosite.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsNotSiteClick();
    const std::size_t messages = host.messages().size();
    EXPECT_EQ(host.messages()[messages - 1].text, "INFORMATIONTO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const print::GridOptions grid{50, 100, 200, 200, false};
    const std::string first = job->pageText(0, grid);
    const std::string second = job->pageText(1, grid);
    for (const std::string& page : {first, second}) {
        EXPECT_NE(page.find("PULLTAB INVENTORY  Not Yet Assigned A Site"), std::string::npos) << page;
        EXPECT_NE(page.find("Lakeside Lions: 12345"), std::string::npos);
        EXPECT_NE(page.find("(Substitute LG846)       As of  03/04/2024"), std::string::npos) << page;
        EXPECT_NE(page.find("ok?"), std::string::npos);
        EXPECT_NE(page.find("Signature ____"), std::string::npos);
    }
    EXPECT_NE(first.find("AB-1              LUCKY SEVENS       0.50      P101 [   ] 10.00 03/03/2024INV1     0012"),
              std::string::npos) << first;
    // With check-off boxes a page holds 24 rows, the signature line below the last.
    EXPECT_NE(first.find("P124 [   ]"), std::string::npos) << first;
    EXPECT_EQ(first.find("P125"), std::string::npos);
    EXPECT_NE(first.find("\nSignature _______________________________ Date ___________\n"), std::string::npos);
    EXPECT_NE(first.find("Sub-Total:   240.00   Count: 24"), std::string::npos) << first;
    EXPECT_NE(second.find("P125 [   ]"), std::string::npos);
    EXPECT_NE(second.find("P128 [   ]"), std::string::npos);
    EXPECT_NE(second.find("Total:   280.00   Count: 28"), std::string::npos) << second;
    EXPECT_NE(second.find("Page 2"), std::string::npos);
    EXPECT_FALSE(dm->WayOut.active());
}

// Without check-off boxes a page holds 25 rows; a list ending exactly at a page's end leaves the last
// page its heading, column heads and "Total:" only.
TEST_F(NoSite, AListEndingAtAPagesEndLeavesTheTotalAloneOnTheLastPage) {
    for (int i = 1; i <= 25; ++i) addDeal("P" + std::to_string(100 + i), "000", march(3), 1);
    host.expectModal("TNoSiteFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TNoSiteFrm&>(f);
        ui::setPickerDate(w.DatePicker, march(4));
        w.GetDealsBtnClick();
        host.expectMessage("SHOULD WE INCLUDE CHECK-OFF BOXES IN THE REPORT?", ui::Answer::No);
        host.expectPrint(std::string("nosite.pdf"));
        host.expectMessage("INFORMATIONTO PRINTER COMPLETE.");
        w.PrintBtnClick();
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsNotSiteClick();
    print::RecordingPrinter* job = host.lastJob();
    ASSERT_NE(job, nullptr);
    ASSERT_EQ(job->pageCount(), 2);
    const print::GridOptions grid{50, 100, 200, 200, false};
    const std::string first = job->pageText(0, grid);
    const std::string second = job->pageText(1, grid);
    EXPECT_NE(first.find("P125"), std::string::npos);
    EXPECT_EQ(first.find("ok?"), std::string::npos);
    EXPECT_EQ(first.find("Signature"), std::string::npos);
    EXPECT_NE(first.find("Sub-Total:   250.00   Count: 25"), std::string::npos) << first;
    EXPECT_EQ(second.find("P1"), std::string::npos) << second;
    EXPECT_NE(second.find("\n                                                 Total:\n"), std::string::npos) << second;
}

// The window opens at its own size, placed by the main window's position at the command; a list shown
// covers the main window (that position, the main window's size now); the next opening is small again.
TEST_F(NoSite, TheListCoversTheMainWindow) {
    addDeal("S1", "000", march(3), 1);
    main->setGeometry(120, 90, 1100, 700);
    QSize own;
    host.expectModal("TNoSiteFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TNoSiteFrm&>(f);
        own = w.size();
        EXPECT_LT(own.width(), 1100);
        EXPECT_LT(own.height(), 700);
        main->resize(1200, 720);  // resized while the window is open: its present size counts
        ui::setPickerDate(w.DatePicker, march(4));
        w.GetDealsBtnClick();
        EXPECT_EQ(w.pos(), QPoint(120, 90));
        EXPECT_EQ(w.size(), QSize(1200, 720));
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsNotSiteClick();
    main->move(200, 150);
    host.expectModal("TNoSiteFrm", [&](ui::Form& f) {
        auto& w = dynamic_cast<TNoSiteFrm&>(f);
        EXPECT_EQ(w.size(), own);
        ui::setPickerDate(w.DatePicker, march(2));
        host.expectMessage("ALL DEALS WERE/ARE ON-SITE AS OF THE DATE.");
        w.GetDealsBtnClick();  // nothing to list: the window keeps its own size
        EXPECT_EQ(w.size(), own);
        ui::setPickerDate(w.DatePicker, march(4));
        w.GetDealsBtnClick();
        EXPECT_EQ(w.pos(), QPoint(200, 150));
        return static_cast<int>(ui::mrCancel);
    });
    main->DealsNotSiteClick();
}

// A deal's row in the way-out list holds each of the deal's fields the list has, as the deal holds it.
TEST(DealLists, ADealsWayOutRowHoldsEachOfItsFields) {
    data::DealInfoRecord d;
    d.MANF_FORM = "AB-12";
    d.SERIAL_NUM = "  123456";
    d.DIST_LIC = "0012";
    d.INVOICE = "INV77";
    d.ADD_PRIZES = core::Amount::fromRaw(251250);
    d.CHAR_LIC = "12345";
    d.SITE = "003";
    d.DATE_SITE = Date::fromYmd(2024, 3, 1);
    d.DATE_OPEN = Date::fromYmd(2024, 3, 2);
    d.DATE_CLOSE = Date::fromYmd(2024, 3, 3);
    d.TAX_PRIZES = core::Amount::fromRaw(3501234);
    d.UNSOLD_TIC = 42;
    d.DATE_DEPOS = Date::fromYmd(2024, 3, 4);
    d.AMOUNT_DEP = core::Amount::fromRaw(1498766);
    d.GAME_COST = core::Amount::fromRaw(231250);
    d.GAME_TYPE = 11;
    d.BOX = "B9";
    d.INITIAL = "JS";
    // In the list's field order; the initials are not in the list.
    const data::WayOutRecord want{d.MANF_FORM,  d.SERIAL_NUM, d.DIST_LIC,   d.INVOICE,    d.ADD_PRIZES, d.CHAR_LIC,
                                  d.SITE,       d.DATE_SITE,  d.DATE_OPEN,  d.DATE_CLOSE, d.TAX_PRIZES, d.UNSOLD_TIC,
                                  d.DATE_DEPOS, d.AMOUNT_DEP, d.GAME_COST,  d.GAME_TYPE,  d.BOX};
    EXPECT_EQ(inventory::wayOutRowOf(d), want);
}

// The organization's record is the first in site order, whatever filter a window left on the site
// table (here: the active sites, the organization's record not marked active) and wherever it stood.
TEST_F(NoSite, TheOrganizationsRecordWhateverFilterWasLeftOnTheSiteTable) {
    {
        dbf::Table& org = siteRecord("000");
        data::RecordEdit edit(org, data::RecordEdit::Edit);
        data::SITEINFO::SITE_ACT.set(org, false);
        edit.post();
    }
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.last();
    EXPECT_EQ(inventory::organizationName(dm->SiteInfo), "Lakeside Lions");
    EXPECT_TRUE(dm->SiteInfo.filtered());
}

}  // namespace
