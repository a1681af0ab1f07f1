// The deals of an invoice posted from the distributor's file: the poster driven as a person would,
// with small files written here; the nickname rule on its own.
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "DiskPostFiles.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SerialNumber.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/PostDeals.h"
#include "inventory/PostDealsFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteFixture.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"

using namespace sitetest;
using namespace diskposttest;
using core::Date;

namespace {

class PostDeals : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        post = reg.PostDealsFrm;
        setup = reg.EnterDealsFrm;
        setup->mDistLic = "0012";
        setup->mInvoice = "INV77";
        setup->mInvDate = kInvDate;
        setup->GetSite->setText("001");
        TEnterDealsFrm::setItem(setup->GameTypeGroup, 0);  // pull-tabs
    }

    std::string files() const { return dir.path().toStdString(); }
    static Row deal(const std::string& serial, const std::string& type, const std::string& partNo = "px-1") {
        Row r = goodRow();
        r["SERNO"] = serial;
        r["GTYPE"] = type;
        r["PARTNO"] = partNo;
        return r;
    }
    template <class R>
    std::vector<R> all(dbf::Table& t) {
        std::vector<R> out;
        const bool wasOpen = t.active();
        if (!wasOpen) t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(R::read(t));
        if (!wasOpen) t.close();
        return out;
    }
    // Opens the poster; `atStart` scripts what its activation shows after the file is chosen, and
    // `drive` runs inside it.
    void runPoster(const std::function<void()>& atStart, const std::function<void()>& drive = [] {},
                   bool dialog = true) {
        // The file is read as the window activates, before it is shown.
        if (dialog) host.expectOpenFile(files() + "/Diskpost.dbf");
        atStart();
        host.expectModal("TPostDealsFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        post->ShowModal();
    }

    static inline const Date kInvDate = Date::fromYmd(2024, 3, 15);
    QTemporaryDir dir;
    TPostDealsFrm* post = nullptr;
    TEnterDealsFrm* setup = nullptr;
};

TEST_F(PostDeals, RecordAllPostsTheFamilysRowsAddsTheirGamesAndEndsTheInvoice) {
    Row second = deal("A2", "3", "px-2");
    second["GNAME"] = "JACKPOTS";
    second["PLCOST"] = "0.05";
    second["IDLGRS"] = "50.00";
    second["PLNOS"] = "400";
    second["IDLPRZ"] = "30.00";
    second["LASTSALE"] = "1500";
    Row other = deal("Z9", "3");
    other["INV_NUM"] = "INV78";
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("B1", "2"), second, other});
    runPoster([] {}, [&] {
        EXPECT_EQ(post->windowTitle().toStdString(), " Read from File (DiskPost) to Site 001");
        EXPECT_EQ(post->SerialNum->text().toStdString(), data::serialKey("A1"));
        EXPECT_TRUE(post->NewGame->isVisible());
        host.expectMessage("THERE ARE NO MORE GAMES OF THIS TYPE HERE.");
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordAllBtnClick();
        EXPECT_EQ(post->modalResult(), ui::mrOk);
        EXPECT_EQ(post->Count->text().toStdString(), "2");
    });
    EXPECT_TRUE(setup->mReadComplete);
    const auto deals = all<data::DealInfoRecord>(dm->DealInfo);
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[0].MANF_FORM, "AB-PX-1");
    EXPECT_EQ(deals[0].SERIAL_NUM, data::serialKey("A1"));
    EXPECT_EQ(deals[0].GAME_COST, amt("41.50"));
    EXPECT_EQ(deals[0].GAME_TYPE, 1);
    EXPECT_EQ(deals[0].SITE, "001");
    EXPECT_EQ(deals[0].INVOICE, "INV77");
    EXPECT_EQ(deals[0].DIST_LIC, "0012");
    EXPECT_EQ(deals[0].CHAR_LIC, "12345");
    EXPECT_EQ(deals[0].DATE_SITE, kInvDate);
    EXPECT_EQ(deals[1].MANF_FORM, "AB-PX-2");
    EXPECT_EQ(deals[1].ADD_PRIZES, amt("999.00"));  // capped
    const auto games = all<data::GameInfoRecord>(dm->GameInfo);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].NICK_NAME, "M.BONANZ");
    EXPECT_EQ(games[0].GAME_TYPE, 1);
    EXPECT_EQ(games[0].LAST_BUY, kInvDate);
    EXPECT_EQ(games[1].NICK_NAME, "JACKPOTS");
    EXPECT_EQ(games[1].PRICE_PLAY, amt("0.125"));  // ideal gross over plays when the price is below 0.10
    EXPECT_EQ(games[1].STD_NET, amt("20.00"));
}

// An invoice posted again is told once as a whole, with nothing to record; one that gained a deal since
// refuses the deals already on file one by one and records the new one.
TEST_F(PostDeals, AnInvoicePostedTwiceIsToldOnceAndOnlyItsNewDealsAreRecorded) {
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("B1", "2"), deal("A2", "3")});
    runPoster([] {}, [&] {
        host.expectMessage("THERE ARE NO MORE GAMES OF THIS TYPE HERE.");
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordAllBtnClick();
    });
    const std::size_t toldBefore = host.messages().size();
    runPoster([&] { host.expectMessage(inventory::kEveryDealOnFileMessage); }, [&] {
        EXPECT_EQ(post->SerialNum->text().toStdString(), "");  // no deal shown
        post->RecordAllBtnClick();  // nothing shown: nothing recorded, nothing more told
        EXPECT_EQ(post->Count->text().toStdString(), "0");
    });
    EXPECT_EQ(host.messages().size(), toldBefore + 1);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
    EXPECT_FALSE(setup->mReadComplete);
    EXPECT_EQ(all<data::DealInfoRecord>(dm->DealInfo).size(), 2u);

    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("A3", "3"), deal("A2", "3")});
    runPoster([&] { host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE."); }, [&] {
        EXPECT_FALSE(post->RecordBtn->isEnabled());
        host.expectMessage("1 DEAL(s) OF THE INVOICE ARE ALREADY IN THE DATAFILE.");
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordAllBtnClick();
        EXPECT_EQ(post->Count->text().toStdString(), "1");
    });
    EXPECT_EQ(all<data::DealInfoRecord>(dm->DealInfo).size(), 3u);
}

// A file holding one deal many times over: Record All posts it once and tells the repeats once, with
// their count, instead of a box for each; the first repeat shown before Record All was told on its own.
TEST_F(PostDeals, RecordAllTellsTheRepeatsOfADealOnceWithTheirCount) {
    writeDiskPost(files(), "Diskpost.dbf", std::vector<Row>(6, deal("A1", "3")));
    runPoster([] {}, [&] {
        host.expectMessage("5 DEAL(s) OF THE INVOICE ARE ALREADY IN THE DATAFILE.\n\rTHEY WERE SKIPPED");
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordAllBtnClick();
        EXPECT_EQ(post->Count->text().toStdString(), "1");
    });
    EXPECT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(all<data::DealInfoRecord>(dm->DealInfo).size(), 1u);

    // Posted by hand after a Record All: each repeat is told as it is shown.
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("A4", "3"), deal("A1", "3")});
    runPoster([&] { host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE."); }, [&] {
        post->SkipBtnClick();
        host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE.");
        post->RecordBtnClick();
        host.expectMessage("THE END OF THE INVOICE.");
        post->SkipBtnClick();
    });
    EXPECT_EQ(all<data::DealInfoRecord>(dm->DealInfo).size(), 2u);
}

TEST_F(PostDeals, ASkippedRowAddsNeitherDealNorGame) {
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3")});
    runPoster([] {}, [&] {
        host.expectMessage("THE END OF THE INVOICE.");
        post->SkipBtnClick();
    });
    EXPECT_TRUE(all<data::DealInfoRecord>(dm->DealInfo).empty());
    EXPECT_TRUE(all<data::GameInfoRecord>(dm->GameInfo).empty());
}

TEST_F(PostDeals, AFileRefusedOrWithoutTheFamilyRecordsNothing) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int family;
        const char* message;
        bool closes;  // the window closes as it activates
        int cutInside = 0;  // the file cut short inside this record
    };
    Row otherDist = deal("A2", "3");
    otherDist["DIST_ID"] = "34";
    Row otherOrg = deal("A1", "3");
    otherOrg["SITENO"] = "54321-001";
    Row otherInvoice = deal("A1", "3");
    otherInvoice["INV_NUM"] = "X5";
    const std::vector<Case> cases{
        {"tipboards on a pull-tab invoice", {deal("A1", "3")}, 2, "THERE ARE NO GAMES OF THIS TYPE HERE.", false},
        {"a row of another distributor", {deal("A1", "3"), otherDist}, 0,
         "INVOICE FOUND (INV77), BUT HAS A DIFFERENT DISTRIBUTOR (0034).", true},
        {"another organization", {otherOrg}, 0, "THE FILE IS FOR A DIFFERENT ORGANIZATION (54321).", true},
        {"invoice not in the file", {otherInvoice}, 0, "BUT (X5) IS.", false},
        {"a row without a serial", {deal("A1", "3"), deal("", "3")}, 0, "Record 2, SERNO", false},
        {"a file cut short inside its last deal", {deal("A1", "3"), deal("A2", "3")}, 0,
         "/Diskpost.dbf ) WAS NOT READ:\nThe file is cut short: its header counts 2 records but it holds 1.\nNOTHING WAS "
         "TAKEN FROM IT.",
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeDiskPost(files(), "Diskpost.dbf", c.rows);
        if (c.cutInside) cutInsideRecord(files() + "/Diskpost.dbf", c.cutInside, 30);
        TEnterDealsFrm::setItem(setup->GameTypeGroup, c.family);
        if (c.closes) {
            host.expectOpenFile(files() + "/Diskpost.dbf");
            host.expectMessage(c.message);
            EXPECT_EQ(post->ShowModal(), ui::mrCancel);
        } else {
            runPoster([&] { host.expectMessage(c.message); }, [&] {
                post->RecordBtnClick();  // nothing shown: nothing recorded
            });
        }
        EXPECT_FALSE(setup->mReadComplete);
        EXPECT_TRUE(all<data::DealInfoRecord>(dm->DealInfo).empty());
        EXPECT_TRUE(all<data::GameInfoRecord>(dm->GameInfo).empty());
    }
}

// A file that is not where it was picked, or that holds no deal at all, is told with its folder and
// nothing is recorded.
TEST_F(PostDeals, AMissingOrEmptyFileIsToldWithItsFolder) {
    const std::string folder = files() + "/";
    runPoster([&] { host.expectMessage("THE FILE NAMED Diskpost.dbf IS NOT ON " + folder + ".\n\rCHANGE AND TRY AGAIN?"); },
              [&] { post->RecordBtnClick(); });
    writeDiskPost(files(), "Diskpost.dbf", {});
    runPoster([&] { host.expectMessage("THE INVOICE (INV77) IS NOT IN " + folder + "\n\rCHANGE AND TRY AGAIN?"); },
              [&] { post->RecordBtnClick(); });
    EXPECT_FALSE(setup->mReadComplete);
    EXPECT_TRUE(all<data::DealInfoRecord>(dm->DealInfo).empty());
}

// Opened again on a file that is refused, the window shows no amounts of the deal it showed last time:
// its boxes hold 0.00, and a good file then shows its own first deal's.
TEST_F(PostDeals, OpenedAgainOnARefusedFileTheBoxesShowNoAmountsOfTheLastDealShown) {
    Row first = deal("A1", "3");
    first["GCOST"] = "23.50";
    first["LASTSALE"] = "1.25";
    const auto boxes = [&] { return std::pair{post->Cost->text().toStdString(), post->LastSale->text().toStdString()}; };
    using Boxes = std::pair<std::string, std::string>;
    writeDiskPost(files(), "Diskpost.dbf", {first});
    runPoster([] {}, [&] { EXPECT_EQ(boxes(), Boxes("23.50", "1.25")); });
    std::filesystem::remove(files() + "/Diskpost.dbf");
    runPoster([&] { host.expectMessage("THE FILE NAMED Diskpost.dbf IS NOT ON"); },
              [&] { EXPECT_EQ(boxes(), Boxes("0.00", "0.00")); });
    first["GCOST"] = "7.00";
    first["LASTSALE"] = "0";
    writeDiskPost(files(), "Diskpost.dbf", {first});
    runPoster([] {}, [&] { EXPECT_EQ(boxes(), Boxes("7.00", "0.00")); });
    EXPECT_TRUE(all<data::DealInfoRecord>(dm->DealInfo).empty());
}

// Opened by the new-invoice window after its invoice was read from the distributor's file, the set-up
// takes the reader's location choice, folder and file name as its own, keeps them whatever location is
// then chosen, and the poster posts from that file without a dialog.
TEST_F(PostDeals, TheFileJustReadForTheInvoiceIsHandedOnByTheSetUpAndReusedWithoutADialog) {
    writeDiskPost(files(), "Invoice7.dbf", {deal("A1", "3")});
    TAddInvDskFrm& reader = *reg.AddInvDskFrm;
    struct Case {
        int readerChoice;  // the reader's "Read from ..." item
        bool changeLocation;  // the person picks the other location in the set-up
    };
    for (const Case& c : {Case{TAddInvDskFrm::kOtherLocation, false}, Case{TAddInvDskFrm::kLocalDisk, true}}) {
        SCOPED_TRACE(c.readerChoice);
        dm->DealInfo.open();
        dm->DealInfo.emptyTable();
        dm->DealInfo.close();
        reader.mReadInvoice = true;
        TEnterDealsFrm::setItem(reader.DriveGroup, c.readerChoice);
        reader.mDrive = files() + "/";
        reader.mTDrive = "Invoice7.dbf";
        TEnterDealsFrm::setItem(setup->MethodBox, 1);  // as the reader leaves it
        setup->mNewInvoice.DIST_LIC = "0012";
        setup->mNewInvoice.INVOICE = "INV77";
        setup->mNewInvoice.INV_DATE = kInvDate;
        setup->mNewInvoice.SITE = "001";
        main->mFromMain = false;
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", "INV77"}, {"SITE", "001"}});
        dm->Inv_Info.close();
        host.expectModal("TSelSiteNumFrm", [](ui::Form&) { return ui::mrCancel; });  // two active sites
        host.expectModal("TEnterDealsFrm", [&](ui::Form&) {
            EXPECT_EQ(TEnterDealsFrm::itemOf(setup->DriveGroup), c.readerChoice);
            EXPECT_EQ(setup->mDrive, files() + "/");
            EXPECT_EQ(setup->mFileName, "Invoice7.dbf");
            if (c.changeLocation) {
                TEnterDealsFrm::setItem(setup->DriveGroup, 1 - c.readerChoice);
                setup->DriveGroupClick();
                EXPECT_EQ(setup->mDrive, files() + "/");
            }
            host.expectModal("TPostDealsFrm", [&](ui::Form&) {
                EXPECT_EQ(post->mDrive, files() + "/");
                EXPECT_EQ(post->mFileName, "Invoice7.dbf");
                host.expectMessage("THE END OF THE INVOICE.");
                post->RecordBtnClick();
                host.expectMessage("SHALL WE AUDIT THE INVOICE NOW?.", ui::Answer::No);
                return ui::mrOk;
            });
            setup->ReadyBtnClick();
            return ui::mrOk;
        });
        setup->ShowModal();
        EXPECT_TRUE(host.fileDialogs().empty());  // no dialog asked for the file
        EXPECT_EQ(all<data::DealInfoRecord>(dm->DealInfo).size(), 1u);
        dm->Inv_Info.open();
        dm->Inv_Info.emptyTable();
        dm->Inv_Info.close();
    }
}

// A serial box left blank keeps the deal's own serial. A deal on file is passed with "&Skip", its
// "&Record This" disabled; once the invoice has ended
// "&Record This" is enabled again and no deal is shown: a serial typed into its box and left is neither
// tested nor padded, and recording records nothing more.
TEST_F(PostDeals, PastTheEndOfTheInvoiceTheSerialBoxTestsNothing) {
    dm->DealInfo.open();
    datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey("A2")}, {"MANF_FORM", "AB-PX-1"}});
    dm->DealInfo.close();
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("A2", "3")});
    runPoster([] {}, [&] {
        post->SerialNum->clear();  // a serial box left blank keeps the deal's serial
        post->SerialNumExit();
        host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE.");
        post->RecordBtnClick();
        host.verifyAllConsumed();
        EXPECT_FALSE(post->RecordBtn->isEnabled());
        host.expectMessage("THE END OF THE INVOICE.");
        post->SkipBtnClick();
        host.verifyAllConsumed();
        EXPECT_TRUE(post->RecordBtn->isEnabled());
        post->SerialNum->setText("A1");
        post->SerialNumExit();
        post->RecordBtnClick();
        host.verifyAllConsumed();
        EXPECT_EQ(post->SerialNum->text().toStdString(), "A1");
        EXPECT_EQ(post->Count->text().toStdString(), "1");
    });
    std::vector<std::string> serials;
    for (const auto& d : all<data::DealInfoRecord>(dm->DealInfo)) serials.push_back(d.SERIAL_NUM);
    std::sort(serials.begin(), serials.end());
    EXPECT_EQ(serials, (std::vector<std::string>{data::serialKey("A1"), data::serialKey("A2")}));  // A2 was on file
}

TEST_F(PostDeals, TheShownDealCanBeCorrectedBeforeItIsRecorded) {
    dm->DealInfo.open();
    datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey("A2")}, {"MANF_FORM", "AB-PX-1"}});
    datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey("B7")}, {"MANF_FORM", "ZZ-9"}});
    dm->DealInfo.close();
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3"), deal("A2", "3")});
    runPoster([] {}, [&] {
        host.expectMessage("DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.");
        post->SerialNum->setText("A2");
        post->SerialNumExit();
        EXPECT_EQ(post->SerialNum->text().toStdString(), "");
        host.expectMessage("JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME.");
        post->SerialNum->setText("B7");
        post->SerialNumExit();
        EXPECT_EQ(post->SerialNum->text().toStdString(), data::serialKey("B7"));  // padded, kept
        EXPECT_EQ(post->focusWidget(), post->LastSale);  // the last sale is next
        post->Cost->setText("990");
        post->CostExit();
        EXPECT_EQ(post->Cost->text().toStdString(), "9.90");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
            EXPECT_EQ(reg.SelSiteNumFrm->mTheSite, "001");  // the picker starts on the current site
            dm->SiteInfo.setFiltered(false);
            EXPECT_TRUE(dm->SiteInfo.locate("SITE", "003"));
            reg.SelSiteNumFrm->SelectBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        post->ChangeBtnClick();
        EXPECT_EQ(post->windowTitle().toStdString(), " Read from File (DiskPost) to Site 003");
        // The next row's serial is on file for the same game: refused as it is shown.
        host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE.");
        post->RecordBtnClick();
        EXPECT_FALSE(post->RecordBtn->isEnabled());
        // Corrected to a serial not on file, it may be recorded.
        post->SerialNum->setText("C5");
        post->SerialNumExit();
        EXPECT_TRUE(post->RecordBtn->isEnabled());
        post->ExitBtnClick();
    });
    EXPECT_FALSE(setup->mReadComplete);  // left before the end of the invoice
    const auto deals = all<data::DealInfoRecord>(dm->DealInfo);
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_EQ(deals[2].SERIAL_NUM, data::serialKey("B7"));
    EXPECT_EQ(deals[2].GAME_COST, amt("9.90"));
    EXPECT_EQ(deals[2].SITE, "003");
}

// The cost and last sale the file gives are recorded as it gives them when the person passes through
// their boxes without changing them: 23.1250 shown as 23.13, and 400.00, which is no cost typed in cents.
// An amount typed over them is taken as typed, to four decimals; more are refused, saying the most taken.
TEST_F(PostDeals, AmountsPassedThroughAreKeptAndTypedOnesAreTakenAsTyped) {
    std::vector<dbf::FieldDef> fields = diskPostFields();
    for (dbf::FieldDef& f : fields)
        if (f.name == "GCOST" || f.name == "LASTSALE") f.decimals = 4;
    Row first = deal("A1", "3"), second = deal("A2", "3"), third = deal("A3", "3");
    first["GCOST"] = "23.1250";
    first["LASTSALE"] = "0.1250";
    second["GCOST"] = "400.00";
    writeDiskPost(files(), "Diskpost.dbf", {first, second, third}, fields);
    runPoster([] {}, [&] {
        EXPECT_EQ(post->Cost->text().toStdString(), "23.13");
        EXPECT_EQ(post->LastSale->text().toStdString(), "0.13");
        post->LastSaleExit();
        post->CostExit();
        post->RecordBtnClick();
        EXPECT_EQ(post->Cost->text().toStdString(), "400.00");
        post->CostExit();
        EXPECT_EQ(post->Cost->text().toStdString(), "400.00");
        post->RecordBtnClick();
        post->Cost->setText("23.12345");
        host.expectMessage("THE AMOUNT [ 23.12345 ] HAS MORE THAN FOUR DECIMALS.\n\rTYPE IT WITH AT MOST FOUR DECIMALS");
        post->CostExit();
        host.verifyAllConsumed();
        post->Cost->setText("-23.125");
        post->CostExit();
        EXPECT_EQ(post->Cost->text().toStdString(), "-23.13");
        post->LastSale->setText("1.0625");
        post->LastSaleExit();
        EXPECT_EQ(post->LastSale->text().toStdString(), "1.06");  // shown to the cent, taken as typed
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordBtnClick();
    });
    const auto deals = all<data::DealInfoRecord>(dm->DealInfo);
    ASSERT_EQ(deals.size(), 3u);
    EXPECT_EQ(deals[0].GAME_COST, core::Amount::fromRaw(231250));
    EXPECT_EQ(deals[0].ADD_PRIZES, core::Amount::fromRaw(1250));
    EXPECT_EQ(deals[1].GAME_COST, amt("400.00"));
    EXPECT_EQ(deals[2].GAME_COST, core::Amount::fromRaw(-231250));
    EXPECT_EQ(deals[2].ADD_PRIZES, core::Amount::fromRaw(10625));
}

// Three deals whose file gives costs and last sales to four decimals: A1 23.1250 and 0.1250 (shown 23.13
// and 0.13), A2 and A3 9.9050 and 0.0050 (shown 9.91 and 0.01). Record All stops on a full disk at a
// change of the last deal (nothing saved, the window put back on A1, its boxes read against A1's amounts
// again, not those of the last row shown); the person passes through A1's boxes and records it
// untouched, types over A2's cost the very text shown, and types A3's in cents.
TEST_F(PostDeals, AnAmountLeftAsShownKeepsItsDecimalsThroughARefusedSaveAndARetyping) {
    std::vector<dbf::FieldDef> fields = diskPostFields();
    for (dbf::FieldDef& f : fields)
        if (f.name == "GCOST" || f.name == "LASTSALE") f.decimals = 4;
    std::vector<Row> rows;
    for (const char* serial : {"A1", "A2", "A3"}) {
        rows.push_back(deal(serial, "3"));
        rows.back()["GCOST"] = serial == std::string("A1") ? "23.1250" : "9.9050";
        rows.back()["LASTSALE"] = serial == std::string("A1") ? "0.1250" : "0.0050";
    }
    writeDiskPost(files(), "Diskpost.dbf", rows, fields);
    dm->closeAll();
    const test::Snapshot original = test::snapshot(folder);
    int changes = 0;
    runPoster([] {}, [&] {
        test::FailingDisk counting(folder, 1 << 30);
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordAllBtnClick();
        changes = counting.seen();
    });
    dm->closeAll();
    test::putBack(folder, original);
    ASSERT_GT(changes, 6);
    runPoster([] {}, [&] {
        {
            // A change near the end of the save: the last deal's, once the window has shown every row.
            test::FailingDisk disk(folder, changes - 3);
            host.expectMessage("THE POSTING OF INVOICE INV77 WAS NOT SAVED");
            post->RecordAllBtnClick();
            host.verifyAllConsumed();
            ASSERT_TRUE(disk.failed());
        }
        EXPECT_EQ(post->SerialNum->text().toStdString(), data::serialKey("A1"));
        EXPECT_EQ(post->Cost->text().toStdString(), "23.13");
        post->CostExit();
        post->LastSaleExit();
        post->RecordBtnClick();
        post->Cost->setText(" 9.91 ");
        post->CostExit();
        post->RecordBtnClick();
        post->Cost->setText("2313");
        post->CostExit();
        EXPECT_EQ(post->Cost->text().toStdString(), "23.13");
        host.expectMessage("THE END OF THE INVOICE.");
        post->RecordBtnClick();
    });
    const auto deals = all<data::DealInfoRecord>(dm->DealInfo);
    ASSERT_EQ(deals.size(), 3u);
    const struct {
        const char* serial;
        std::int64_t cost, lastSale;
    } stored[] = {{"A1", 231250, 1250}, {"A2", 99050, 50}, {"A3", 231300, 50}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(stored[i].serial);
        EXPECT_EQ(deals[i].SERIAL_NUM, data::serialKey(stored[i].serial));
        EXPECT_EQ(deals[i].GAME_COST, core::Amount::fromRaw(stored[i].cost));
        EXPECT_EQ(deals[i].ADD_PRIZES, core::Amount::fromRaw(stored[i].lastSale));
    }
}

// A value of the shown deal refused as the person leaves its box keeps the focus there, its text
// selected, so what is typed next replaces it: a serial the game already has (emptied), a cost or a
// last sale that does not read.
TEST_F(PostDeals, ARefusedCorrectionKeepsTheFocusInItsBox) {
    dm->DealInfo.open();
    datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey("A2")}, {"MANF_FORM", "AB-PX-1"}});
    dm->DealInfo.close();
    writeDiskPost(files(), "Diskpost.dbf", {deal("A1", "3")});
    const struct {
        QLineEdit* TPostDealsFrm::*field;
        const char* typed;
        const char* told;
        const char* selected;
    } cases[] = {
        {&TPostDealsFrm::Cost, "1..5", "'1..5' IS NOT AN AMOUNT.", "1..5"},
        {&TPostDealsFrm::LastSale, "x", "'x' IS NOT AN AMOUNT.", "x"},
        {&TPostDealsFrm::SerialNum, "A2", "DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.", ""},
    };
    runPoster([] {}, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.told);
            QLineEdit* field = (*post).*c.field;
            field->setFocus(Qt::TabFocusReason);
            field->setText(c.typed);
            host.expectMessage(c.told);
            post->RecordBtn->setFocus(Qt::TabFocusReason);
            host.verifyAllConsumed();
            EXPECT_EQ(QApplication::focusWidget(), field);
            EXPECT_EQ(field->selectedText().toStdString(), c.selected);
            field->setText("1");  // mended, so the next case leaves it without a word
        }
        post->ExitBtnClick();
    });
}

// A game the file adds takes the file's price per play from ten cents up; below that, the ideal gross
// over the plays. Its standard net is the plays at that price less the ideal prizes.
TEST(GameFromFile, PriceFromTenCentsUpOrIdealGrossOverPlays) {
    struct Case {
        const char* price;
        const char* wantPrice;
        const char* wantNet;
    };
    for (const Case& c : {Case{"0.10", "0.10", "10.00"}, Case{"0.0999", "0.125", "20.00"}, Case{"0.05", "0.125", "20.00"},
                          Case{"1.00", "1.00", "370.00"}}) {
        SCOPED_TRACE(c.price);
        inventory::DiskPostRow row;
        row.makerId = "AB";
        row.formNumber = "PX-1";
        row.gameName = "JACKPOTS";
        row.plays = 400;
        row.pricePerPlay = amt(c.price);
        row.idealGross = amt("50.00");
        row.idealPrizes = amt("30.00");
        const data::GameInfoRecord g = inventory::gameFromFile(row, 7, Date::fromYmd(2024, 3, 15));
        EXPECT_EQ(g.MANF_FORM, "AB-PX-1");
        EXPECT_EQ(g.GAME_NAME, "JACKPOTS");
        EXPECT_EQ(g.NICK_NAME, "JACKPOTS");
        EXPECT_EQ(g.GAME_TYPE, 7);
        EXPECT_EQ(g.PLAYS_DEAL, 400);
        EXPECT_EQ(g.PRICE_PLAY, amt(c.wantPrice));
        EXPECT_EQ(g.STD_PRIZES, amt("30.00"));
        EXPECT_EQ(g.STD_NET, amt(c.wantNet));
        EXPECT_EQ(g.LAST_BUY, Date::fromYmd(2024, 3, 15));
    }
}

// The last-sale prize a posted deal keeps, and the work table's whole dollars, stop at 999.00.
TEST(PostedLastSale, AtMost999) {
    for (auto [file, kept, dollars] : std::vector<std::tuple<const char*, const char*, int>>{
             {"12.50", "12.50", 13}, {"999.00", "999.00", 999}, {"999.01", "999.00", 999}, {"1500.00", "999.00", 999}}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(inventory::postedLastSale(amt(file)), amt(kept));
        inventory::DiskPostRow row;
        row.lastSale = amt(file);
        EXPECT_EQ(inventory::diskPostRecord(row).LASTSALE, dollars);
    }
}

TEST(NickName, ShortNameOrInitialAndWordOrFirstEight) {
    for (auto [name, nick] : std::vector<std::pair<const char*, const char*>>{
             {"MEGABUCKS BONANZA", "M.BONANZ"}, {"JACKPOTS", "JACKPOTS"}, {"BIGJACKPOTS", "BIGJACKP"},
             {"  SHORT  ", "SHORT"}, {"LUCKY 7S", "LUCKY 7S"}})
        EXPECT_EQ(inventory::nickName(name), nick) << name;
}

// ---- Record All is one save ----

// Invoice INV77 of four deals: two of a new game, one of another new game, one of a game on file
// bought before (its last purchase moves to the invoice's date). Record All writes them, with their
// games, as one save.
class WholeInvoice : public PostDeals {
protected:
    void SetUp() override {
        PostDeals::SetUp();
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AB-PX-3"}, {"GAME_NAME", "ON FILE"}, {"GAME_TYPE", "1"},
                                              {"PLAYS_DEAL", "2400"}, {"PRICE_PLAY", "1.00"}, {"LAST_BUY", "01/15/2024"}});
        dm->GameInfo.close();
        writeDiskPost(files(), "Diskpost.dbf",
                      {deal("A1", "3", "px-1"), deal("A2", "3", "px-2"), deal("A3", "3", "px-1"), deal("A4", "3", "px-3")});
        dm->closeAll();
        original = test::snapshot(folder);
    }
    void putBackOriginal() { test::putBack(folder, original); }
    // The four deals on file at site 001 and the three games, the one on file bought on the invoice's date.
    bool invoiceWhole() {
        std::vector<std::string> serials;
        for (const auto& r : all<data::DealInfoRecord>(dm->DealInfo))
            if (r.INVOICE == "INV77" && r.SITE == "001") serials.push_back(core::trimmed(r.SERIAL_NUM));
        std::sort(serials.begin(), serials.end());
        std::vector<std::string> games;
        bool bought = false;
        for (const auto& g : all<data::GameInfoRecord>(dm->GameInfo)) {
            games.push_back(g.MANF_FORM);
            if (g.MANF_FORM == "AB-PX-3") bought = g.LAST_BUY == kInvDate;
        }
        std::sort(games.begin(), games.end());
        return serials == std::vector<std::string>{"A1", "A2", "A3", "A4"} &&
               games == std::vector<std::string>{"AB-PX-1", "AB-PX-2", "AB-PX-3"} && bought;
    }
    test::Snapshot original;
};

TEST_F(WholeInvoice, AFullDiskAtAnyChangeOfRecordAllChangesNothingAndRecordingAgainIsWhole) {
    int tried = 0, held = 0, lost = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        putBackOriginal();
        bool reached = false;
        int fault = 0;
        bool afterSave = false;
        runPoster([] {}, [&] {
            const test::Snapshot before = test::snapshot(folder);
            {
                test::FailingDisk disk(folder, n);
                host.expectMessage("");  // the end of the invoice, or what was not saved
                try {
                    post->RecordAllBtnClick();
                } catch (const std::exception&) {
                    // the closing of the window, past the whole save, failed to mark its index closed
                    afterSave = invoiceWhole();
                    EXPECT_TRUE(afterSave);
                }
                reached = disk.failed() && !afterSave;
            }
            if (!reached) return;
            const std::string told = host.messages().back().text;
            if (told.find("THE END OF THE INVOICE.") != std::string::npos) {
                // the engine wrote the failed index block again: the save is whole
                fault = invoiceWhole() && post->modalResult() == ui::mrOk ? 0 : 1;
            } else if (told.find("THE POSTING OF INVOICE INV77 WAS NOT SAVED, AND NOTHING WAS CHANGED") ==
                       std::string::npos) {
                fault = 2;
            } else if (const std::string diff = test::differences(before, test::snapshot(folder)); !diff.empty()) {
                ADD_FAILURE() << "changed: " << diff;
                fault = 3;
            } else if (post->Count->text() != "0" || post->SerialNum->text().toStdString() != data::serialKey("A1") ||
                       !post->NewGame->isVisibleTo(post) || post->modalResult() == ui::mrOk || setup->mReadComplete) {
                fault = 4;  // the window is not where it stood before the save, or the set-up was told the end
            } else {
                // room made: Record All again records the invoice whole
                host.expectMessage("THE END OF THE INVOICE.");
                post->RecordAllBtnClick();
                fault = invoiceWhole() && post->Count->text() == "4" ? 0 : 5;
            }
        });
        if (!reached) break;
        ++tried;
        fault == 0 ? ++held : ++lost;
        EXPECT_EQ(fault, 0);
    }
    std::printf("Record All, full disk: %d failure points tried, %d held, %d lost\n", tried, held, lost);
    EXPECT_GT(tried, 8);
    EXPECT_EQ(lost, 0);
}


// A Record All that is not saved puts the window back on the deal it showed, as it showed it: a first
// deal already on file keeps "&Record This" disabled, whatever deal the failed save went on to, and
// "Record &All" has the focus to try again. Recorded one by one from there, the deals on file are told
// as each is shown, and the end of the invoice counts none skipped by the save that failed.
TEST_F(WholeInvoice, AFailedRecordAllLeavesTheRecordButtonAsItStood) {
    dm->DealInfo.open();
    for (const char* serial : {"A1", "A3"})
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", data::serialKey(serial)}, {"MANF_FORM", "AB-PX-1"}});
    dm->closeAll();
    original = test::snapshot(folder);
    int tried = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        putBackOriginal();
        bool reached = false;
        runPoster([&] { host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE."); }, [&] {
            EXPECT_FALSE(post->RecordBtn->isEnabled());
            {
                test::FailingDisk disk(folder, n);
                host.answerAnyMessage(true);  // what was not saved, or the deals skipped and the end
                try {
                    post->RecordAllBtnClick();
                } catch (const std::exception&) {
                    // the closing of the window, past the whole save, failed
                }
                host.answerAnyMessage(false);
                reached = disk.failed();
            }
            if (!reached || host.messages().back().text.find("WAS NOT SAVED") == std::string::npos) return;
            ++tried;
            EXPECT_EQ(post->SerialNum->text().toStdString(), data::serialKey("A1"));
            EXPECT_FALSE(post->RecordBtn->isEnabled());
            EXPECT_EQ(post->focusWidget(), post->RecordAllBtn);
            post->SkipBtnClick();  // A1, on file
            host.expectMessage("THIS DEAL IS ALREADY IN THE DATAFILE.");
            post->RecordBtnClick();  // A2, and A3 on file is shown
            post->SkipBtnClick();
            host.expectMessage("THE END OF THE INVOICE.");
            post->RecordBtnClick();  // A4
            host.verifyAllConsumed();
            EXPECT_EQ(post->Count->text().toStdString(), "2");
        });
        if (!reached) break;
    }
    EXPECT_GT(tried, 3);
}

// Record All under both tables: a full disk at any change of the save, and a stop of the program at
// any change (undone at the next start), leave the four deals and their games all on file or none.
TEST_F(WholeInvoice, RecordAllIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    runPoster([] {}, [&] {
                                        const test::Saving saving;
                                        post->RecordAllBtnClick();
                                    });
                                }),
                                [&] { dm->closeAll(); },
                                "THE POSTING OF INVOICE INV77 WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "Record All of an invoice (4 deals, 2 new games)");
    EXPECT_TRUE(invoiceWhole());
}

}  // namespace
