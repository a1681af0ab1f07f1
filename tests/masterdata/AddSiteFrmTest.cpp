// Adding the organization record and the sites.
#include <ostream>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "masterdata/AddSiteFrm.h"
#include "masterdata/SiteRules.h"
#include "SiteFixture.h"

using namespace sitetest;
using core::Amount;

namespace {

// Plays scripted openings of the add-site window and compares its fields and messages, and then
// the stored records, with what is expected. A test seeds the site table, passes run() a lambda
// that fills fields and calls the exit checks and button handlers, and reads the tables back after
// the window has closed. Without a record "000" on file the window starts in organization mode,
// and once that record is saved it goes on with sites in the same opening. A message is queued on
// the host before the action that raises it, so expectMessage has to stand ahead of the call it
// belongs to.
constexpr const char* kSiteSaved = "BE SURE TO REVIEW YOUR 'SITE INFORMATION' \r\nBEFORE DOING ANY RENT CALCULATION.";

class AddSite : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        // One window object serves the whole test, so a second run() reopens the same form with
        // whatever it did not reset. The contact field kept between openings and the percentage
        // that must not be kept both depend on this.
        w = reg.AddSiteFrm;
    }
    // Opens the window and runs `drive` inside it; a window still open afterwards is closed.
    void run(const std::function<void()>& drive) {
        // This only registers the script; ShowModal below is what sets it going. The lambda holds
        // drive by reference, so both calls have to stay within this function.
        host.expectModal("TAddSiteFrm", [&](ui::Form& f) {
            drive();
            // A record left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return ui::mrCancel;
        });
        w->ShowModal();
    }
    // Record "000" is what makes the next opening start in site mode. An empty list leaves just
    // that record, while {"001", "002"} puts three on file, which the counts after a refused or
    // cancelled save build on.
    void addOrgAndSites(const std::vector<std::string>& sites) {
        addSites({{{"SITE", "000"}, {"NAME", "Org"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}}});
        for (const auto& s : sites) addSites({{{"SITE", s}, {"NAME", "Site " + s}, {"CHAR_LIC", "12345"}}});
    }
    std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    int siteCount() {
        dbf::Table& t = dm->SiteInfo;
        // The filter is switched off first, since a filter left on the table could hide records
        // from the count. The table stays open and unfiltered afterwards.
        t.setFiltered(false);
        t.open();
        return static_cast<int>(t.recordCount());
    }

    // Walks the whole table and counts exact matches, because looking up "000" would find one
    // record without showing that there is a second. The cursor is left at the end of the table.
    int orgRecords() {
        dbf::Table& t = dm->SiteInfo;
        t.setFiltered(false);
        t.open();
        int n = 0;
        for (t.first(); !t.eof(); t.next()) n += t.field("SITE").asString() == "000" ? 1 : 0;
        return n;
    }

    TAddSiteFrm* w = nullptr;
};

}  // namespace

TEST_F(AddSite, EmptyTableMakesTheOrganizationThenGoesOnWithSite001) {
    run([&] {
        EXPECT_TRUE(w->mOrgMode);
        EXPECT_EQ(shown(w->mOrgLic), "12345");
        EXPECT_TRUE(w->mSite->isHidden());
        EXPECT_TRUE(w->SalesTax->isHidden());
        EXPECT_FALSE(w->PrepName->isHidden());
        EXPECT_EQ(shown(w->PrepName), "");  // the preparer fields start empty
        EXPECT_EQ(w->PhoneLab->text().toStdString(), "Gam.Mgr's Phone");
        w->mName->setText("Lakeside Lions");
        w->mCounty->setText("Cook");
        w->mBusMgr->setText("Chris CEO");
        w->mSiteMgr->setText("Morgan Manager");
        w->Email->setText("lions@example.org");
        w->FEDtaxID->setText("41-1234567");
        w->MNtaxID->setText("7654321");
        w->PrepName->setText("Pat Preparer");
        w->PrepFirm->setText("Pat & Co");
        w->PrepTitle->setText("612-555-0000");
        w->PrepAc->setText("651");
        w->PrepNumber->setText("5551111");
        // The exit check puts the hyphen in, 5551111 becoming 555-1111. The save then joins the
        // area code in front, which gives the 651-555-1111 read from the settings further down.
        w->PrepNumberExit();
        EXPECT_EQ(shown(w->PrepNumber), "555-1111");
        host.expectMessage("THANKS. NOW THE SITE (SCHEDULE-B2) INFORMATION.");
        w->SaveBtnClick();

        // Now in site mode in the same opening.
        EXPECT_FALSE(w->mOrgMode);
        EXPECT_EQ(shown(w->mSite), "001");
        EXPECT_EQ(shown(w->mOrgLic), "12345");
        // The rate is filled in without anything being typed. The field was hidden in organization
        // mode, yet the organization record is stored with 6.875 as well.
        EXPECT_EQ(shown(w->SalesTax), "6.8750");
        EXPECT_TRUE(w->ActiveBox->isChecked());
        EXPECT_TRUE(w->PrepName->isHidden());
        EXPECT_EQ(shown(w->mName), "");
        EXPECT_EQ(w->PhoneLab->text().toStdString(), "Contact Phone");

        w->mName->setText("Corner Bar");
        w->mCounty->setText("Aitkin");
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(siteCount(), 2);
    EXPECT_EQ(text("000", "CHAR_LIC"), "12345");
    EXPECT_EQ(text("000", "NAME"), "Lakeside Lions");
    EXPECT_TRUE(flag("000", "SITE_ACT"));
    EXPECT_EQ(amount("000", "CITYSLSTAX"), amt("6.875"));
    // The column names do not follow the field names here: the Email text is stored in FED_ID,
    // FEDtaxID in MINN_ID and MNtaxID in BANK_ACCT. A change to either side has to keep this
    // mapping.
    EXPECT_EQ(text("000", "FED_ID"), "lions@example.org");
    EXPECT_EQ(text("000", "MINN_ID"), "41-1234567");
    EXPECT_EQ(text("000", "BANK_ACCT"), "7654321");
    EXPECT_EQ(siteRecord("000").field("START_DATE").asDate(), core::Date::today());
    // The preparer block is kept in the settings record read from FlagNote, not in the site table,
    // so it is checked separately from record "000".
    const data::SettingsRecord s = data::readSettings(dm->FlagNote);
    EXPECT_EQ(s.PREPBY, "Pat Preparer");
    EXPECT_EQ(s.PREPFIRM, "Pat & Co");
    EXPECT_EQ(s.PREPTITLE, "612-555-0000");
    EXPECT_EQ(s.PREPPHONE, "651-555-1111");

    // The new site holds none of the organization's ids.
    EXPECT_EQ(text("001", "CHAR_LIC"), "12345");
    EXPECT_EQ(text("001", "MINN_ID"), "");
    EXPECT_EQ(text("001", "BANK_ACCT"), "");
    EXPECT_EQ(text("001", "FED_ID"), "");
    EXPECT_TRUE(flag("001", "SITE_ACT"));
    EXPECT_EQ(text("001", "BUS_MNGR"), "");  // emptied after the organization was saved
    EXPECT_EQ(amount("001", "CITYSLSTAX"), amt("6.875"));
}

TEST_F(AddSite, ABlankFirstRecordIsOverwrittenByTheOrganization) {
    // A record with a blank number does not count as the organization, so the window still opens
    // in organization mode. The save reuses this record, and the count stays at 1 instead of going
    // to 2.
    addSites({{{"SITE", ""}, {"NAME", ""}}});
    run([&] {
        EXPECT_TRUE(w->mOrgMode);
        w->mName->setText("Org");
        w->PrepName->setText("");
        host.expectMessage("THANKS.");
        w->SaveBtnClick();
        EXPECT_FALSE(w->mOrgMode);
    });
    EXPECT_EQ(siteCount(), 1);
    EXPECT_EQ(text("000", "NAME"), "Org");
    // Blank preparer fields stay blank, the phone included.
    EXPECT_EQ(data::readSettings(dm->FlagNote).PREPPHONE, "");
}

TEST_F(AddSite, ASiteOnFileWithoutAnOrganizationRecordIsKept) {
    // The table is not empty here, but "000" is missing, and that alone decides the mode. The new
    // record must be added beside "001", not written over it.
    addSites({{{"SITE", "001"}, {"NAME", "Corner Bar"}, {"SITE_ACT", "T"}}});
    run([&] {
        EXPECT_TRUE(w->mOrgMode);
        w->mName->setText("Org");
        host.expectMessage("THANKS.");
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->mSite), "002");
    });
    EXPECT_EQ(siteCount(), 2);
    EXPECT_EQ(text("000", "NAME"), "Org");
    EXPECT_EQ(text("001", "NAME"), "Corner Bar");
}

// A site whose number sorts before "000" (typed with a leading blank) is kept; the organization record
// is made once, and the window goes on making sites, in this opening and the next.
TEST_F(AddSite, ASiteSortingBeforeTheOrganizationLeavesOrganizationModeAfterItsSave) {
    // A blank sorts before the digit 0, so " 12" stands ahead of "000" in number order. Looking at
    // the first record alone would miss the organization and leave the window in organization mode
    // after its save.
    addSites({{{"SITE", " 12"}, {"NAME", "Odd Number"}, {"SITE_ACT", "T"}}});
    run([&] {
        EXPECT_TRUE(w->mOrgMode);
        w->mName->setText("Org");
        host.expectMessage("THANKS.");
        w->SaveBtnClick();
        EXPECT_FALSE(w->mOrgMode);
        EXPECT_FALSE(w->mSite->isHidden());
        // " 12" does not push the proposal on to 013; numbering starts at 001, and the next
        // opening proposes 002 once 001 has been saved.
        EXPECT_EQ(shown(w->mSite), "001");
        w->mName->setText("Corner Bar");
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    run([&] {
        EXPECT_FALSE(w->mOrgMode);
        EXPECT_EQ(shown(w->mSite), "002");
    });
    EXPECT_EQ(siteCount(), 3);
    EXPECT_EQ(orgRecords(), 1);
    EXPECT_EQ(text("000", "NAME"), "Org");
    EXPECT_EQ(text(" 12", "NAME"), "Odd Number");
    EXPECT_EQ(text("001", "NAME"), "Corner Bar");
}

// An organization record that reached the file while the window was in organization mode is
// overwritten, never doubled.
TEST_F(AddSite, AnOrganizationRecordOnFileIsOverwrittenNotDoubled) {
    run([&] {
        EXPECT_TRUE(w->mOrgMode);
        // The record is appended after the window has chosen its mode, when no "000" was on file.
        // The save therefore has to look for the number again and cannot rely on what it found at
        // opening.
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Old Org"}, {"SITE_ACT", "T"}});
        w->mName->setText("New Org");
        host.expectMessage("THANKS.");
        w->SaveBtnClick();
        EXPECT_FALSE(w->mOrgMode);
    });
    EXPECT_EQ(siteCount(), 1);
    EXPECT_EQ(orgRecords(), 1);
    EXPECT_EQ(text("000", "NAME"), "New Org");
}

TEST_F(AddSite, ProposesTheNextNumberPastAnOffSitePremises) {
    // 999 is left out when the next number is worked out. The highest number plus one would be
    // 1000, which is too long for a three-character number, whereas going on from 004 gives 005.
    addOrgAndSites({"001", "002", "003", "004", "999"});
    run([&] {
        EXPECT_FALSE(w->mOrgMode);
        EXPECT_EQ(shown(w->mSite), "005");
    });
}

// The typed text goes into the field as it stands, before any padding. The message may be just a
// part of the text shown, as with "ARE RESERVED." for 998.
struct RefusedCase {
    const char* typed;
    const char* message;
};
// The case as its test is named in the test listing.
inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

// AddSite already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class AddSiteNumber : public AddSite, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AddSiteNumber, RefusedWhenTheFieldIsLeftAndAgainAtSave) {
    addOrgAndSites({"001", "002"});
    const RefusedCase& c = GetParam();
    run([&] {
        w->mSite->setText(c.typed);
        host.expectMessage(c.message);
        w->mSiteExit();
        EXPECT_EQ(shown(w->mSite), "");

        // Save checks the number again, before anything is stored.
        w->mName->setText("Another Bar");
        // The number has to be set again because the first refusal emptied the field. The name is
        // filled in beforehand so that a missing name cannot be what stops the save.
        w->mSite->setText(c.typed);
        host.expectMessage(c.message);
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->mSite), "");
    });
    // The first message comes from leaving the field, not from the save. The count of 3 below is
    // "000", "001" and "002", so neither attempt stored anything.
    EXPECT_EQ(host.messages().front().kind, ui::MsgKind::Error);
    EXPECT_EQ(siteCount(), 3);
}

// The case "2" shows that padding comes before the search: it is turned into 002, which is on
// file, and the message names the padded number. The cases "001" and "2" need the two sites seeded
// in the test body.
INSTANTIATE_TEST_SUITE_P(Cases, AddSiteNumber,
                         ::testing::Values(RefusedCase{"000", "THE SITE NUMBER '000' REPRESENTS ALL SITES."},
                                           RefusedCase{"997", "THE SITE NUMBERS '997' AND '998' ARE RESERVED."},
                                           RefusedCase{"998", "ARE RESERVED."},
                                           RefusedCase{"", "MUST BE A NON-BLANK SITE NUMBER."},
                                           RefusedCase{"A1", "SORRY, PREMISE/SITE MUST BE A NUMBER."},
                                           RefusedCase{"2", "THE SITE NUMBER '002' IS ALREADY ON FILE."},
                                           RefusedCase{"001", "'001' IS ALREADY ON FILE."}));

TEST_F(AddSite, ATypedNumberIsPaddedAndStored) {
    addOrgAndSites({"001"});
    run([&] {
        // A number need not be the next in line: with only 001 on file, 5 is accepted as 005 and
        // leaves a gap.
        w->mSite->setText("5");
        w->mSiteExit();
        EXPECT_EQ(shown(w->mSite), "005");
        w->mName->setText("Five");
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(text("005", "NAME"), "Five");
}

// An exit check that meets a table error passes it on; the checks of the fields still run afterwards.
TEST_F(AddSite, AnExitCheckThatFailsLeavesTheOtherChecksWorking) {
    addOrgAndSites({"001"});
    run([&] {
        dm->SiteInfo.close();  // the site numbers on file cannot be read
        w->mSite->setText("5");
        // The search for a number already on file needs the open table, so the error comes out of
        // the exit check itself. If that check stayed marked as running after the throw, later
        // ones could be skipped and the two messages expected below would not appear.
        EXPECT_THROW(w->mSiteExit(), dbf::Error);
        dm->SiteInfo.open();
        w->mSite->setText("000");
        host.expectMessage("THE SITE NUMBER '000' REPRESENTS ALL SITES.");
        w->mSiteExit();
        w->mPhone->setText("12");
        host.expectMessage("SORRY, WE NEED MORE FOR A PHONE NUMBER.");
        w->mPhoneExit();
    });
}

TEST_F(AddSite, CountyMinimumRaisesTheTaxAndStoresNothingUntilTheSecondSave) {
    addOrgAndSites({"001"});
    run([&] {
        w->mName->setText("Cook Site");
        w->mCounty->setText("Cook");
        // 7.0 is above the state rate of 6.875, so leaving the field raises no message. The county
        // minimum is looked at only when saving, where Cook lifts the rate to 7.875.
        w->SalesTax->setText("7.0");
        w->SalesTaxExit();
        host.expectMessage("THE SALES TAX MUST BE THE TOTAL OF STATE AND ALL LOCAL SALES TAX");
        w->SaveBtnClick();
        EXPECT_EQ(shown(w->SalesTax), "7.8750");
        // The first save ends after correcting the field, with just "000" and "001" on file, so
        // the user sees the new rate before it is stored. The second save finds 7.875 and goes
        // through.
        EXPECT_EQ(siteCount(), 2);
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(amount("002", "CITYSLSTAX"), amt("7.875"));
}

TEST_F(AddSite, AnAnokaSiteAbove7125IsStoredWithoutAMessage) {
    addOrgAndSites({"001"});
    run([&] {
        w->mName->setText("Anoka Site");
        w->mCounty->setText("Anoka");
        w->SalesTax->setText("7.2");
        w->SalesTaxExit();
        // Only the closing message is queued: 7.2 is stored as typed, neither raised nor
        // questioned.
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(amount("002", "CITYSLSTAX"), amt("7.2"));
}

TEST_F(AddSite, SalesTaxBelowTheStateRateIsRefusedInTheField) {
    addOrgAndSites({"001"});
    run([&] {
        // Covers zero, a rate just under 6.875 and a negative one. Each time the field is emptied,
        // while the value held behind it is the state rate.
        for (const char* typed : {"0", "6.5", "-1"}) {
            w->SalesTax->setText(typed);
            host.expectMessage("PLEASE ENTER THE TOTAL TAX AS A PERCENT AS IN 6.875(%).");
            w->SalesTaxExit();
            EXPECT_EQ(shown(w->SalesTax), "");
            EXPECT_EQ(w->mSalesTax, amt("6.875"));
        }
        w->SalesTaxExit();  // the empty field stands for the state rate
        EXPECT_EQ(shown(w->SalesTax), "6.8750");
    });
}

TEST_F(AddSite, SalesTaxTakesWhatTheSiteRecordHolds) {
    // CITYSLSTAX holds 9999.9999: more is refused in the field (the record could not be written),
    // the largest is stored whole.
    addOrgAndSites({"001"});
    run([&] {
        w->mName->setText("Anoka Site");
        w->mCounty->setText("Anoka");
        w->SalesTax->setText("10000");
        // 10000 has one digit too many before the decimal point. Unlike a rate that is too low,
        // which leaves the field blank, this refusal shows 6.8750 again.
        host.expectMessage(masterdata::salesTaxTooLargeMessage("10000"));
        w->SalesTaxExit();
        EXPECT_EQ(shown(w->SalesTax), "6.8750");
        EXPECT_EQ(w->mSalesTax, amt("6.875"));
        w->SalesTax->setText("9999.9999");
        w->SalesTaxExit();
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(amount("002", "CITYSLSTAX"), amt("9999.9999"));
}

TEST_F(AddSite, SiteAddKeepsThePreparerBlockAndStoresThePercentages) {
    addOrgAndSites({"001"});
    // The whole settings record is kept for comparison, so a change to any of its fields during a
    // site save would show, not just one to the preparer's name.
    const data::SettingsRecord before = data::readSettings(dm->FlagNote);
    run([&] {
        w->mName->setText("Busy Bar");
        w->BoothBox->click();
        w->BoothPercent->setText("8");
        w->BoothPercentExit();
        w->BarBox->click();
        w->BarOpPercent->setText("15");
        w->BarOpPercentExit();
        // setChecked does not emit clicked(), so a handler tied to that signal does not run here,
        // as it can for the boxes operated with click().
        w->BingoBox->setChecked(true);
        w->RentBBingo->setText("5");
        w->RentBBingoExit();
        w->MachineBox->click();
        w->DispenserPercent->setText("25");
        // The limit depends on the booth box, which was checked above: 25 is cut to 10.00 here,
        // while without a booth the same 25 becomes 20.00.
        host.expectMessage("THE MAXIMUM FOR DISPENSER PULLTABS\n\rWITH A BOOTH is 10%.");
        w->DispenserPercentExit();
        EXPECT_EQ(shown(w->DispenserPercent), "10.00");
        w->EPTBox->click();
        EXPECT_FALSE(w->EinBooth->isHidden());
        w->EinBooth->click();
        w->EbingoPercent->setText("12");
        w->EbingoPercentExit();
        w->LeasedSiteBox->setChecked(true);
        w->mPhone->setText("5551234");
        w->mPhoneExit();
        EXPECT_EQ(shown(w->mPhone), "555-1234");
        host.expectMessage(kSiteSaved);
        w->SaveBtnClick();
    });
    EXPECT_EQ(data::readSettings(dm->FlagNote), before);
    // The column names say little about their contents: RENTPER takes the booth percentage,
    // RENTMIN the bar operation, RENTSBINGO the dispenser value after its cut to 10, and
    // CITYGAMTAX the electronic bingo percentage.
    EXPECT_EQ(amount("002", "RENTPER"), amt("8"));
    EXPECT_EQ(amount("002", "RENTMIN"), amt("15"));
    EXPECT_EQ(amount("002", "RENTBBINGO"), amt("5"));
    EXPECT_EQ(amount("002", "RENTSBINGO"), amt("10"));
    EXPECT_EQ(amount("002", "CITYGAMTAX"), amt("12"));
    EXPECT_TRUE(flag("002", "BOOTH"));
    EXPECT_TRUE(flag("002", "BAROP"));
    EXPECT_TRUE(flag("002", "MACHINE"));
    EXPECT_TRUE(flag("002", "TEST2"));
    EXPECT_TRUE(flag("002", "TEST3"));
    EXPECT_TRUE(flag("002", "SITE_BINGO"));
    EXPECT_TRUE(flag("002", "LEASEDSITE"));
    EXPECT_FALSE(flag("002", "TEST1"));
    EXPECT_EQ(text("002", "PHONE"), "555-1234");
}

TEST_F(AddSite, DispenserMaximumWithoutABoothAndUncheckedBoxesZeroTheirPercentage) {
    addOrgAndSites({"001"});
    run([&] {
        w->MachineBox->click();
        w->DispenserPercent->setText("25");
        host.expectMessage("WITHOUT A BOOTH IS 20%.");
        w->DispenserPercentExit();
        EXPECT_EQ(shown(w->DispenserPercent), "20.00");
        w->MachineBox->click();  // unchecked: 0.00 and its check runs quietly
        EXPECT_EQ(shown(w->DispenserPercent), "0.00");
        // The value held behind the field has to be zeroed together with the text, otherwise the
        // form would show 0.00 and still hold 20.
        EXPECT_EQ(w->mDispenserPct, Amount());
        w->mPhone->setText("555");
        host.expectMessage("SORRY, WE NEED MORE FOR A PHONE NUMBER.");
        w->mPhoneExit();
        w->CancelBtnClick();
    });
    EXPECT_EQ(siteCount(), 2);
}

// The booth field's check hands on to the dispenser field's: a dispenser percentage typed while its
// box is unchecked is zeroed, with its message, as the booth field is left.
TEST_F(AddSite, TheBoothCheckHandsOnToTheDispenserCheck) {
    addOrgAndSites({"001"});
    run([&] {
        w->BoothBox->click();
        w->DispenserPercent->setText("5");
        w->BoothPercent->setText("8");
        host.expectMessage("DISPENSER PULLTABs IS NOT CHECKED\n\rSO PROFIT PERCENTAGE SHOULD BE ZERO.");
        // Only the booth check is called. The dispenser field was filled by setText without being
        // left, so its message and its 0.00 can come only through the booth check.
        w->BoothPercentExit();
        EXPECT_EQ(shown(w->BoothPercent), "8.00");
        EXPECT_EQ(w->mBoothPct, amt("8"));
        EXPECT_EQ(shown(w->DispenserPercent), "0.00");
        EXPECT_EQ(w->mDispenserPct, Amount());
        w->CancelBtnClick();
    });
}

TEST_F(AddSite, ANameTypedAndErasedIsRefusedAndCancelStoresNothing) {
    addOrgAndSites({"001"});
    run([&] {
        w->mName->setText("Something");
        // Blanks count as no name. The refusal leaves the window open, so Cancel can still be
        // used, and it empties the licence and the site number.
        w->mName->setText("   ");
        host.expectMessage("WE NEED A NAME FIRST.");
        w->SaveBtnClick();
        w->CancelBtnClick();
        EXPECT_EQ(shown(w->mOrgLic), "");
        EXPECT_EQ(shown(w->mSite), "");
    });
    EXPECT_EQ(siteCount(), 2);
}

TEST_F(AddSite, ANewOpeningStartsAfreshButKeepsTheContactFields) {
    addOrgAndSites({"001"});
    run([&] {
        w->mName->setText("Old");
        w->mBusMgr->setText("Contact Kept");
        w->EPTBox->click();
        w->BoothBox->click();
        // The percentage is held in a member apart from the field's text. Clearing the boxes on
        // reopening is not enough: without a reset of mEbingoPct the 9 would pass to the next
        // site.
        w->EbingoPercent->setText("9");
        w->EbingoPercentExit();
        w->CancelBtnClick();
    });
    run([&] {
        EXPECT_EQ(shown(w->mName), "");
        EXPECT_EQ(shown(w->mBusMgr), "Contact Kept");
        EXPECT_EQ(shown(w->SalesTax), "6.8750");
        EXPECT_FALSE(w->EPTBox->isChecked());
        EXPECT_TRUE(w->EinBooth->isHidden());
        EXPECT_EQ(w->mEbingoPct, Amount());  // no percentage left over from the last opening
    });
}

TEST_F(AddSite, TheMenuCommandOpensTheWindow) {
    // run() is not used here because it calls ShowModal itself; the point is that the menu command
    // does so.
    host.expectModal("TAddSiteFrm", [&](ui::Form&) {
        EXPECT_TRUE(w->mOrgMode);
        return ui::mrCancel;
    });
    main->MenuAddSiteClick();
}

// Keys sent to a field as a person would type them.
void typeInto(QLineEdit* e, const std::string& keys) {
    for (char c : keys) {
        // The character travels as the event's text with key code 0, which is what a line edit
        // inserts. Typing limits and capitals apply on this path, while setText can put a longer
        // value such as 10.00 into a three-character field. Each char becomes one QChar, so this
        // suits plain ASCII only.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(e, &press);
    }
}
void backspace(QLineEdit* e) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(e, &press);
}

// The booth field is three characters wide for typing, yet shows its percentages whole.
TEST_F(AddSite, NarrowFieldsLimitTypingButShowTheirValuesWhole) {
    addOrgAndSites({"001"});
    run([&] {
        EXPECT_EQ(shown(w->BoothPercent), "0.00");
        w->BoothBox->click();
        w->BoothPercent->setText("11");
        host.expectMessage("THE MAXIMUM FOR BOOTH OPERATIONS IS 10%.");
        w->BoothPercentExit();
        EXPECT_EQ(shown(w->BoothPercent), "10.00");

        w->BoothPercent->clear();
        // Typing stops at the third character, although the field has just shown the five
        // characters of 10.00.
        typeInto(w->BoothPercent, "12345");
        EXPECT_EQ(shown(w->BoothPercent), "123");
        w->BoothPercent->setText("10.00");
        backspace(w->BoothPercent);  // a shown value can still be shortened
        EXPECT_EQ(shown(w->BoothPercent), "10.0");

        w->mSite->clear();
        typeInto(w->mSite, "a1b2");  // capitals, three characters
        EXPECT_EQ(shown(w->mSite), "A1B");
        w->CancelBtnClick();
    });
}

// The name box stands in the field column with the others, under a caption shown whole, for the
// organization and for a site; the electronic-games place boxes move no button.
TEST_F(AddSite, NameBoxLinesUpAndButtonsStayPut) {
    auto settle = [] { QApplication::processEvents(); };  // the layout is redone on the next turn
    auto checkNameRow = [&](const char* caption) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(w->NameLab->text().toStdString(), caption);
        EXPECT_EQ(w->mName->x(), w->mAddress->x());
        EXPECT_EQ(w->mName->geometry().right(), w->mAddress->geometry().right());
        EXPECT_LT(w->NameLab->geometry().right(), w->mName->x());
        // A wrapped caption needs the height that heightForWidth gives for its present width; a
        // lower label would cut off its last line.
        EXPECT_GE(w->NameLab->height(), w->NameLab->heightForWidth(w->NameLab->width()));
    };
    run([&] {
        w->show();
        settle();
        checkNameRow("Organization Name and Address (Tax Return)");
        w->CancelBtnClick();
    });
    // The first opening was cancelled, so "000" is still not on file. Adding it now makes the
    // second opening show the site caption.
    addOrgAndSites({});
    run([&] {
        w->show();
        settle();
        checkNameRow("Site Name for Schedule-B2s & LG100A");
        const QRect save = w->SaveBtn->geometry(), cancel = w->CancelBtn->geometry();
        w->EPTBox->click();
        // If the place boxes did not appear, nothing could have pushed the buttons and the
        // comparison below would prove nothing, so the script stops here.
        ASSERT_FALSE(w->EinBooth->isHidden());
        settle();
        EXPECT_EQ(w->SaveBtn->geometry(), save);
        EXPECT_EQ(w->CancelBtn->geometry(), cancel);
        w->CancelBtnClick();
    });
}

TEST_F(AddSite, WindowThatCannotOpenTheSitesSaysSoAndStoresNothing) {
    addOrgAndSites({"001"});
    {
        // The hold lasts until the inner block ends and has to be released before siteCount()
        // opens the table. No modal script is queued, since ShowModal is expected to report the
        // error and return mrCancel without running the window.
        const auto other = holdSiteInfo();
        host.expectMessage("in use");
        EXPECT_EQ(w->ShowModal(), ui::mrCancel);
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    }
    EXPECT_EQ(siteCount(), 2);
}
