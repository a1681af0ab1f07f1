// The organization and site editor, driven as a person would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <tuple>

#include "data/RecordEdit.h"
#include "masterdata/ViewSiteFrm.h"
#include "SiteFixture.h"
#include "support/ScriptedHost.h"

using namespace sitetest;
using core::Amount;

namespace {

class ViewSite : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addSites({{{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"FED_ID", "lions@example.org"}, {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}},
                  {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"COUNTY", "Cook"}, {"CITYSLSTAX", "7.5"}, {"BAROP", "T"}, {"BANK_NAME", "YES"},
                   {"RENTMIN", "15"}, {"TEST1", "T"}, {"NEXTCHG", "No"}, {"MINN_ID", "Yes"}},
                  {{"SITE", "002"}, {"NAME", "Anoka Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                   {"COUNTY", "Anoka"}, {"CITYSLSTAX", "7.125"}, {"BOOTH", "T"}, {"RENTPER", "8"},
                   {"TEST2", "T"}, {"TEST3", "T"}, {"CITYGAMTAX", "5"}}});
        w = reg.ViewSiteFrm;
    }
    // Opens the window and runs `drive` inside it; the window is then closed with the close box.
    void run(const std::function<void()>& drive) {
        host.expectModal("TViewSiteFrm", [&](ui::Form&) {
            drive();
            return ui::mrCancel;
        });
        w->ShowModal();
    }
    std::string shown(QLineEdit* e) { return e->text().toStdString(); }

    TViewSiteFrm* w = nullptr;
};

}  // namespace

TEST_F(ViewSite, OpensOnTheOrganizationPageAndSavesItWithThePreparerBlock) {
    run([&] {
        EXPECT_TRUE(w->mOrgPage);
        EXPECT_EQ(shown(w->mName), "Lakeside Lions");
        EXPECT_EQ(shown(w->mOrgLic), "12345");
        EXPECT_EQ(shown(w->mEmail), "lions@example.org");
        EXPECT_EQ(shown(w->mTaxID), "41-1234567");  // "Fed-ID#": MINN_ID
        EXPECT_EQ(shown(w->mFEDID), "7654321");     // "Minn-ID#": BANK_ACCT
        EXPECT_EQ(shown(w->PrepName), "Pat Preparer");
        EXPECT_EQ(shown(w->PrepTitle), "612-555-0000");
        EXPECT_TRUE(w->DeleteBtn->isHidden());
        EXPECT_TRUE(w->SalesTax->isHidden());
        EXPECT_FALSE(w->PrepFirm->isHidden());
        EXPECT_EQ(w->NameLab->text().toStdString(), "Organization Name and Address (Tax Return)");

        w->mName->setText("Lakeside Lions Club");
        w->mEmail->setText("club@example.org");
        w->mTaxID->setText("41-7654321");
        w->mFEDID->setText("1112223");
        w->PrepName->setText("");
        w->PrepPhone->setText("651-555-2222");
        w->ApplyBtnClick();
        EXPECT_FALSE(w->SavedLab->isHidden());
    });
    EXPECT_EQ(text("000", "NAME"), "Lakeside Lions Club");
    EXPECT_EQ(text("000", "FED_ID"), "club@example.org");
    EXPECT_EQ(text("000", "MINN_ID"), "41-7654321");
    EXPECT_EQ(text("000", "BANK_ACCT"), "1112223");
    EXPECT_TRUE(flag("000", "SITE_ACT"));
    const data::SettingsRecord s = data::readSettings(dm->FlagNote);
    EXPECT_EQ(s.PREPBY, "");
    EXPECT_EQ(s.PREPFIRM, "Pat & Co");
    EXPECT_EQ(s.PREPPHONE, "651-555-2222");
    EXPECT_EQ(s.PREPTITLE, "612-555-0000");
}

TEST_F(ViewSite, PagesThroughTheSites) {
    run([&] {
        w->PageUpBtnClick();  // up from the organization page shows it again
        EXPECT_TRUE(w->mOrgPage);
        EXPECT_EQ(shown(w->mName), "Lakeside Lions");

        w->PageDnBtnClick();
        EXPECT_FALSE(w->mOrgPage);
        EXPECT_EQ(shown(w->mSite), "001");
        EXPECT_EQ(w->NameLab->text().toStdString(), "Site Name for Schedule-B2s & LG100A");
        EXPECT_EQ(shown(w->SalesTax), "7.5000");
        EXPECT_EQ(shown(w->BarOpPercent), "15.00");
        EXPECT_TRUE(w->ExcludeBox->isChecked());
        EXPECT_TRUE(w->BarBox->isChecked());
        EXPECT_FALSE(w->BarBoxBank->isHidden());
        EXPECT_TRUE(w->BarBoxBank->isChecked());
        EXPECT_FALSE(w->TBPrizeBox->isChecked());
        EXPECT_TRUE(w->PadPrizeBox->isChecked());
        EXPECT_TRUE(w->EinBooth->isHidden());
        EXPECT_TRUE(w->PrepName->isHidden());

        w->PageDnBtnClick();
        EXPECT_EQ(shown(w->mSite), "002");
        EXPECT_FALSE(w->EinBooth->isHidden());
        EXPECT_TRUE(w->EinBooth->isChecked());
        EXPECT_FALSE(w->EinBarOp->isChecked());
        EXPECT_TRUE(w->BarBoxBank->isHidden());

        w->PageDnBtnClick();  // the last site: nothing changes
        EXPECT_EQ(shown(w->mSite), "002");
        EXPECT_EQ(shown(w->mName), "Anoka Hall");

        w->PageUpBtnClick();
        w->PageUpBtnClick();
        EXPECT_TRUE(w->mOrgPage);
    });
}

// The window keeps its size and its buttons their places whatever page is shown and whichever of the
// page's optional boxes show: a click aimed at Exit never lands on "Delete Record".
TEST_F(ViewSite, ButtonsKeepTheirPlacesOnEveryPage) {
    struct Placement {
        QSize window;
        QRect up, down, remove, save, exit;
        bool operator==(const Placement&) const = default;
    };
    auto placement = [&] {
        QApplication::processEvents();  // the layout is redone on the next turn of the event loop
        return Placement{w->size(),
                         w->PageUpBtn->geometry(),
                         w->PageDnBtn->geometry(),
                         w->DeleteBtn->geometry(),
                         w->ApplyBtn->geometry(),
                         w->CancelBtn->geometry()};
    };
    run([&] {
        w->show();
        const Placement org = placement();
        EXPECT_FALSE(org.exit.isEmpty());

        w->PageDnBtnClick();  // 001: a bar operation with its start-bank box
        ASSERT_FALSE(w->BarBoxBank->isHidden());
        EXPECT_TRUE(placement() == org);

        w->PageDnBtnClick();  // 002: no bar operation, electronic games with their place boxes
        ASSERT_TRUE(w->BarBoxBank->isHidden());
        ASSERT_FALSE(w->EinBooth->isHidden());
        EXPECT_TRUE(placement() == org);

        w->EPTBox->click();  // the place boxes go
        ASSERT_TRUE(w->EinBooth->isHidden());
        EXPECT_TRUE(placement() == org);
        w->BarBox->click();  // the start-bank box comes
        ASSERT_FALSE(w->BarBoxBank->isHidden());
        EXPECT_TRUE(placement() == org);

        w->ApplyBtnClick();  // "Saved" shows beside the buttons
        ASSERT_FALSE(w->SavedLab->isHidden());
        EXPECT_TRUE(placement() == org);

        w->PageUpBtnClick();
        w->PageUpBtnClick();
        ASSERT_TRUE(w->mOrgPage);
        EXPECT_TRUE(placement() == org);
        // The organization's name box lines up with the other fields.
        EXPECT_EQ(w->mName->x(), w->mAddress->x());
        EXPECT_EQ(w->mName->x(), w->PrepName->x());
        EXPECT_EQ(w->mName->geometry().right(), w->mAddress->geometry().right());
    });
}

TEST_F(ViewSite, SavingASiteKeepsSpecificExpensesAndWarnsOnTheCountyMinimum) {
    run([&] {
        w->PageDnBtnClick();  // 001, Cook, 7.5
        host.expectMessage("THE TOTAL SALES TAX SHOULD EQUAL\n\rTHE STATE AND COUNTY (7.875) PLUS LOCAL TAXES");
        w->ApplyBtnClick();
        w->PageDnBtnClick();  // 002, Anoka, 7.125: no warning
        w->BoothPercent->setText("9");
        w->BoothPercentExit();
        w->ApplyBtnClick();
    });
    EXPECT_TRUE(flag("001", "TEST1"));
    EXPECT_EQ(amount("001", "CITYSLSTAX"), amt("7.5"));  // stored as entered
    EXPECT_EQ(amount("001", "RENTMIN"), amt("15"));
    EXPECT_EQ(text("001", "BANK_NAME"), "YES");
    EXPECT_EQ(text("001", "CHAR_LIC"), "12345");
    EXPECT_EQ(amount("002", "RENTPER"), amt("9"));
    EXPECT_TRUE(flag("002", "TEST3"));
    EXPECT_EQ(text("002", "NEXTCHG"), "");  // no merchandise prizes, left blank as it was: nobody changed it
}

TEST_F(ViewSite, SalesTaxFieldAndTheWarningForZero) {
    run([&] {
        w->PageDnBtnClick();
        w->PageDnBtnClick();  // 002, Anoka
        w->mCounty->setText("Aitkin");
        w->SalesTax->setText("6.0");
        host.expectMessage("PLEASE ENTER THE TOTAL TAX AS A PERCENT\n\rSUCH AS IN 6.8750 (%)");
        w->SalesTaxExit();
        EXPECT_EQ(shown(w->SalesTax), "6.8750");
        EXPECT_EQ(w->mSalesTax, amt("6.875"));

        w->SalesTax->setText("-7");  // below zero: refused as the field's invalid entry
        host.expectMessage("PLEASE ENTER THE TOTAL TAX AS A PERCENT");
        w->SalesTaxExit();
        EXPECT_EQ(w->mSalesTax, amt("6.875"));

        w->SalesTax->setText("0");  // passes the field ...
        w->SalesTaxExit();
        EXPECT_EQ(shown(w->SalesTax), "0.0000");
        // ... and is only warned about at Save, with the state rate for a county outside the table.
        host.expectMessage("THE STATE AND COUNTY (6.875) PLUS LOCAL TAXES, IF ANY.");
        w->ApplyBtnClick();
    });
    EXPECT_EQ(amount("002", "CITYSLSTAX"), Amount());
    EXPECT_EQ(text("002", "COUNTY"), "Aitkin");
}

// Exit skips the sales tax field's own check, so the county warning reads the tax the field shows,
// as the field's check would read it; nothing typed is stored.
TEST_F(ViewSite, ExitWarnsOnTheSalesTaxTheFieldShows) {
    struct Case {
        int page;           // 1: site 001 in Cook, held 7.5; 2: site 002 in Anoka, held 7.125
        const char* typed;  // the sales tax field as Exit is clicked
        const char* warning;  // empty: no warning
    };
    const Case cases[] = {
        {1, "7.875", ""},         // raised to the Cook minimum just before Exit
        {1, "7.87504", ""},       // read to four decimals: 7.8750
        {2, "7.0", "(7.125)"},    // lowered below the Anoka minimum just before Exit
        {2, "", "(7.125)"},       // an empty field stands for 6.875
        {1, "x", "(7.875)"},      // not a number: the held 7.5 stays in force
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("site ") + std::to_string(c.page) + " typed '" + c.typed + "'");
        run([&] {
            for (int i = 0; i < c.page; ++i) w->PageDnBtnClick();
            w->SalesTax->setText(c.typed);
            if (*c.warning) host.expectMessage(std::string("THE STATE AND COUNTY ") + c.warning);
            // The tax typed and not left is a change not saved: Exit asks, and No gives it up.
            host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            w->CancelBtnClick();
            EXPECT_EQ(w->modalResult(), ui::mrCancel);
        });
        EXPECT_TRUE(host.allConsumed());
    }
    EXPECT_EQ(amount("001", "CITYSLSTAX"), amt("7.5"));
    EXPECT_EQ(amount("002", "CITYSLSTAX"), amt("7.125"));
}

TEST_F(ViewSite, TypedFieldsAreDroppedWithoutSave) {
    run([&] {
        w->PageDnBtnClick();
        w->mName->setText("Not Saved");
        w->BoothBox->setChecked(true);
        w->BoothPercent->setText("5");
        w->BoothPercentExit();
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        w->PageDnBtnClick();
        w->PageUpBtnClick();
        EXPECT_EQ(shown(w->mName), "Corner Bar");
        EXPECT_EQ(shown(w->BoothPercent), "0.00");
        host.expectMessage("(7.875)");  // Exit runs the county warning first
        w->CancelBtnClick();
    });
    EXPECT_EQ(text("001", "NAME"), "Corner Bar");
    EXPECT_FALSE(flag("001", "BOOTH"));
}

TEST_F(ViewSite, BoxesThatWriteAtOnceKeepTheirChangeAfterExit) {
    run([&] {
        w->PageDnBtnClick();  // 001 with a bar operation, bar start bank YES
        w->BarBox->click();   // unchecked: BANK_NAME "NO" at once, percentage 0.00
        EXPECT_TRUE(w->BarBoxBank->isHidden());
        EXPECT_EQ(shown(w->BarOpPercent), "0.00");
        w->TBPrizeBox->click();   // "Yes" at once
        w->PadPrizeBox->click();  // "No" at once
        w->mName->setText("Typed, not saved");
        host.expectMessage("(7.875)");
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
        w->CancelBtnClick();
    });
    EXPECT_EQ(text("001", "BANK_NAME"), "NO");
    EXPECT_EQ(text("001", "NEXTCHG"), "Yes");
    EXPECT_EQ(text("001", "MINN_ID"), "No");
    EXPECT_EQ(text("001", "NAME"), "Corner Bar");
    EXPECT_TRUE(flag("001", "BAROP"));  // the box itself is stored only by Save
    EXPECT_EQ(amount("001", "RENTMIN"), amt("15"));
}

TEST_F(ViewSite, BarStartBankBoxWritesAtOnce) {
    run([&] {
        w->PageDnBtnClick();
        w->BarBoxBank->click();
        EXPECT_EQ(w->mBankName, "NO");
    });
    EXPECT_EQ(text("001", "BANK_NAME"), "NO");
}

TEST_F(ViewSite, PercentagesCorrectThemselvesInTheWindow) {
    run([&] {
        w->PageDnBtnClick();
        w->PageDnBtnClick();  // 002: booth and electronic games in the booth, no bar
        w->BoothPercent->setText("0.5");
        host.expectMessage("PLEASE ENTER AS THE PERCENTAGE\n\rSUCH AS 10.0 FOR TEN PERCENT.");
        w->BoothPercentExit();
        EXPECT_EQ(shown(w->BoothPercent), "0.00");

        w->BoothPercent->setText("-3");
        host.expectMessage("SUCH AS 10.0 FOR TEN PERCENT.");
        w->BoothPercentExit();
        EXPECT_EQ(w->mBoothPct, Amount());

        // The booth field hands on to the dispenser check: no dispenser box, so 5 becomes 0.
        w->DispenserPercent->setText("5");
        w->BoothPercent->setText("0.99");
        host.expectMessage("DISPENSER PULLTABs IS NOT CHECKED");
        w->BoothPercentExit();
        EXPECT_EQ(shown(w->BoothPercent), "0.99");
        EXPECT_EQ(shown(w->DispenserPercent), "0.00");

        w->EBingoPercent->setText("25");
        host.expectMessage("FROM A BOOTH ONLY IS 10%");
        w->EBingoPercentExit();
        EXPECT_EQ(shown(w->EBingoPercent), "10.00");

        w->EinBarOp->click();  // in BarOp: unchecks in Booth and checks the bar box
        EXPECT_FALSE(w->EinBooth->isChecked());
        EXPECT_TRUE(w->BarBox->isChecked());
        EXPECT_FALSE(w->BarBoxBank->isHidden());
        w->EBingoPercent->setText("25");
        host.expectMessage("FROM A BAR-OP IS 15%");
        w->EBingoPercentExit();
        EXPECT_EQ(shown(w->EBingoPercent), "15.00");

        w->RentBBingo->setText("x");
        host.expectMessage("'x' IS NOT A NUMBER.");
        w->RentBBingoExit();
        EXPECT_EQ(shown(w->RentBBingo), "0.00");
        w->ApplyBtnClick();
    });
    EXPECT_EQ(amount("002", "RENTPER"), amt("0.99"));
    EXPECT_EQ(amount("002", "CITYGAMTAX"), amt("15"));
    EXPECT_TRUE(flag("002", "BAROP"));
    EXPECT_FALSE(flag("002", "TEST3"));
}

TEST_F(ViewSite, ElectronicGamesBoxResetsItsPercentageAndPlace) {
    run([&] {
        w->PageDnBtnClick();
        w->PageDnBtnClick();  // 002, TEST3 stored True
        w->EPTBox->click();   // off
        EXPECT_TRUE(w->EinBooth->isHidden());
        EXPECT_EQ(shown(w->EBingoPercent), "0.00");
        w->EPTBox->click();   // on again: the place comes from the record
        EXPECT_FALSE(w->EinBooth->isHidden());
        EXPECT_TRUE(w->EinBooth->isChecked());
        EXPECT_FALSE(w->EinBarOp->isChecked());
        w->ApplyBtnClick();
    });
    EXPECT_EQ(amount("002", "CITYGAMTAX"), Amount());
    EXPECT_TRUE(flag("002", "TEST2"));
    EXPECT_TRUE(flag("002", "TEST3"));
}

TEST_F(ViewSite, DeletingASiteAsksThenDeletesAndPacks) {
    run([&] {
        w->PageDnBtnClick();
        w->PageDnBtnClick();  // 002
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Cancel);
        w->DeleteBtnClick();
        EXPECT_EQ(shown(w->mSite), "002");
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        w->DeleteBtnClick();
        EXPECT_TRUE(w->mOrgPage);  // back on the first record
        EXPECT_EQ(shown(w->mName), "Lakeside Lions");
    });
    const auto& m = host.messages();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0].title, " Please Confirm...");
    EXPECT_EQ(m[0].kind, ui::MsgKind::Confirmation);
    EXPECT_EQ(m[0].buttons, ui::Buttons::OkCancel);
    dbf::Table& t = dm->SiteInfo;
    t.open();
    EXPECT_EQ(t.physicalCount(), 2);  // packed: the deleted record is gone from the file
    EXPECT_FALSE(t.locate("SITE", "002"));
}

TEST_F(SiteFixture, ViewSiteShowsABlankFirstRecordAsTheOrganizationThenAsASiteToDelete) {
    addSites({{{"SITE", ""}, {"NAME", ""}},
              {{"SITE", "000"}, {"NAME", "Org"}, {"SITE_ACT", "T"}},
              {{"SITE", "001"}, {"NAME", "Site"}, {"SITE_ACT", "T"}}});
    TViewSiteFrm w(reg);
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        EXPECT_TRUE(w.mOrgPage);  // the opening shows the first record as the organization
        EXPECT_TRUE(w.DeleteBtn->isHidden());
        w.PageDnBtnClick();
        w.PageUpBtnClick();  // reached by paging, the blank record is a site page
        EXPECT_FALSE(w.mOrgPage);
        EXPECT_EQ(w.mSite->text(), "");
        EXPECT_FALSE(w.DeleteBtn->isHidden());
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        w.DeleteBtnClick();
        EXPECT_TRUE(w.mOrgPage);
        EXPECT_EQ(w.mName->text(), "Org");
        return ui::mrCancel;
    });
    w.ShowModal();
    dbf::Table& t = dm->SiteInfo;
    t.open();
    EXPECT_EQ(t.physicalCount(), 2);
    t.first();
    EXPECT_EQ(t.field("SITE").asString(), "000");
}

// After a deletion the first record is shown as the up button shows it, without "Saved", also when
// that first record is a blank one shown as a site page.
TEST_F(SiteFixture, ViewSiteDeletionHidesSaved) {
    addSites({{{"SITE", ""}, {"NAME", ""}},
              {{"SITE", "000"}, {"NAME", "Org"}, {"SITE_ACT", "T"}},
              {{"SITE", "001"}, {"NAME", "Site"}, {"SITE_ACT", "T"}, {"CITYSLSTAX", "6.875"}}});
    TViewSiteFrm w(reg);
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        w.PageDnBtnClick();
        w.PageDnBtnClick();  // 001
        w.ApplyBtnClick();
        EXPECT_FALSE(w.SavedLab->isHidden());
        host.expectMessage("WE SHOULD DELETE THIS RECORD?", ui::Answer::Ok);
        w.DeleteBtnClick();
        EXPECT_FALSE(w.mOrgPage);
        EXPECT_EQ(w.mSite->text(), "");
        EXPECT_TRUE(w.SavedLab->isHidden());
        return ui::mrCancel;
    });
    w.ShowModal();
}

// A full disk: a record another window added is on file but its index cannot be written at the
// close. The person is told, the window still closes, and it opens (with the index repaired) and
// closes normally afterwards.
TEST_F(ViewSite, IndexThatCannotBeWrittenAtTheCloseIsToldAndTheWindowStillCloses) {
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        dm->SiteInfo.setFileOps(std::make_shared<FullDiskForIndexes>());
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "003"}, {"NAME", "New Hall"}, {"SITE_ACT", "T"}});
        host.expectMessage("disk full");
        w->CancelBtnClick();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
        return ui::mrCancel;
    });
    EXPECT_EQ(w->ShowModal(), ui::mrCancel);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    EXPECT_FALSE(dm->SiteInfo.active());

    dm->SiteInfo.setFileOps(nullptr);
    host.expectMessage("Found Database Error, Fixed.");
    run([&] {
        EXPECT_TRUE(w->mOrgPage);
        w->CancelBtnClick();
        EXPECT_EQ(w->modalResult(), ui::mrCancel);
    });
    EXPECT_TRUE(host.allConsumed());
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_EQ(text("003", "NAME"), "New Hall");
}

// The menu command of the editor: a blank organization record is sent to the add window first.
TEST_F(SiteFixture, EditCommandWithABlankOrganizationRecord) {
    TViewSiteFrm view(reg);
    reg.ViewSiteFrm = &view;

    host.expectMessage("STARTING A NEW ORGANIZATION?\n\r\rWANT TO ENTER LICENSE INFORMATION NOW?", ui::Answer::Yes);
    host.expectMessage("PLEASE USE 'ADD A NEW LICENSE/SITE' ");
    main->MenuEditLicClick();
    EXPECT_TRUE(host.allConsumed());

    addSites({{{"SITE", ""}, {"NAME", ""}}});
    host.expectMessage("STARTING A NEW ORGANIZATION?", ui::Answer::No);
    host.expectMessage("BE SURE TO 'DELETE' THE PROBLEM/BLANK RECORD BY DOING THE FOLLOWING:");
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        EXPECT_TRUE(view.mOrgPage);
        return ui::mrCancel;
    });
    main->MenuEditLicClick();
}

TEST_F(SiteFixture, EditCommandOpensTheEditorForAnOrganizationOnFile) {
    addStandardSites();
    TViewSiteFrm view(reg);
    reg.ViewSiteFrm = &view;
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        EXPECT_EQ(view.mName->text(), "Lakeside Lions");
        return ui::mrCancel;
    });
    main->MenuEditLicClick();
}

TEST_F(SiteFixture, EditorThatCannotOpenTheSitesSaysSoAndDoesNotRun) {
    addStandardSites();
    const auto other = holdSiteInfo();
    TViewSiteFrm view(reg);
    host.expectMessage("in use");
    EXPECT_EQ(view.ShowModal(), ui::mrCancel);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
}

TEST_F(SiteFixture, SiteCommandsOfTheMenuAreEnabled) {
    for (const char* name : {"MenuEditLic", "MenuAddSite"}) {
        ASSERT_NE(main->menuItem(name), nullptr) << name;
        EXPECT_TRUE(main->menuItem(name)->isEnabled()) << name;
    }
}

// With no SITEINFO record at all, Save has nowhere to store the page: it says so and stores nothing.
TEST_F(ViewSite, SaveWithNoRecordOnFileSaysNothingWasSaved) {
    dbf::Table& t = reg.dmForm->SiteInfo;
    t.open();
    t.emptyTable();
    run([&] {
        w->mName->setText("Lakeside Lions");
        host.expectMessage("NOTHING WAS SAVED");
        w->ApplyBtnClick();
        EXPECT_TRUE(w->SavedLab->isHidden());
    });
    t.open();
    EXPECT_TRUE(t.isEmpty());
    t.close();
}

// However the editor is closed (Exit, Esc, the close box), a page changed and not saved is asked about:
// Yes saves it, No gives it up, Cancel keeps the window open with the change. A rate typed and not yet
// left counts, and Yes checks it as leaving it would; a check that corrects it keeps the window open.
TEST_F(ViewSite, ClosingWithUnsavedChangesAsksHoweverTheWindowIsClosed) {
    struct Case {
        const char* what;
        bool sitePage;          // site 002, else the organization page
        const char* typed;      // into the name (organization) or the booth percentage (site); "" nothing
        std::optional<ui::Answer> answer;
        const char* stored;     // the name or the booth percentage on file afterwards
        bool closes;
        const char* told = "";  // a message of the rate's check
    };
    const Case cases[] = {
        {"organization, nothing changed", false, "", std::nullopt, "Lakeside Lions", true},
        {"organization, Yes", false, "Lakeside Lions Club", ui::Answer::Yes, "Lakeside Lions Club", true},
        {"organization, No", false, "Lakeside Lions Club", ui::Answer::No, "Lakeside Lions", true},
        {"organization, Cancel", false, "Lakeside Lions Club", ui::Answer::Cancel, "Lakeside Lions", false},
        {"site, nothing changed", true, "", std::nullopt, "8", true},
        {"site, rate typed and not left, Yes", true, "9", ui::Answer::Yes, "9", true},
        {"site, rate typed and not left, No", true, "9", ui::Answer::No, "8", true},
        {"site, rate typed and not left, Cancel", true, "9", ui::Answer::Cancel, "8", false},
        {"site, a rate its check corrects, Yes", true, "0.5", ui::Answer::Yes, "8", false,
         "PLEASE ENTER AS THE PERCENTAGE"},
    };
    const char* question = "You have not SAVED the changes to this record.\n\rShould we SAVE them NOW?";
    for (const test::ClosePath path : test::kClosePaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", " + c.what);
            // The name and the booth percentage as the fixture made them.
            for (auto [site, field, value] : {std::tuple{"000", "NAME", "Lakeside Lions"}, {"002", "RENTPER", "8"}}) {
                dbf::Table& t = siteRecord(site);
                t.edit();
                t.field(field).setString(value);
                t.post();
            }
            const std::size_t asked = host.messages().size();
            run([&] {
                QLineEdit* field = c.sitePage ? w->BoothPercent : w->mName;
                if (c.sitePage) {
                    w->PageDnBtnClick();
                    w->PageDnBtnClick();
                }
                field->setFocus();
                if (*c.typed) field->setText(c.typed);
                if (c.answer) host.expectMessage(question, *c.answer);
                if (*c.told) host.expectMessage(c.told);
                test::closeBy(*w, path, w->CancelBtn);
                EXPECT_TRUE(host.allConsumed());
                EXPECT_EQ(w->isVisible(), !c.closes);
                if (!c.closes) {
                    if (!*c.told) {
                        EXPECT_EQ(shown(field), c.typed);  // the change as it was
                    }
                    host.expectMessage(question, ui::Answer::No);  // the script's end closes it
                }
            });
            EXPECT_TRUE(host.allConsumed());
            if (c.answer) {
                ASSERT_LT(asked, host.messages().size());
                EXPECT_EQ(host.messages()[asked].buttons, ui::Buttons::YesNoCancel);
            } else {
                EXPECT_EQ(host.messages().size(), asked);
            }
            if (c.sitePage) {
                EXPECT_EQ(amount("002", "RENTPER"), amt(c.stored));
            } else {
                EXPECT_EQ(text("000", "NAME"), c.stored);
            }
        }
    }
}

// Paging to another record asks about a page changed and not saved, as closing does: Yes saves it and
// moves on, No gives it up and moves on, Cancel stays on the record with the change. At the last
// record nothing moves, nothing is asked and the change stays.
TEST_F(ViewSite, PagingAwayFromUnsavedChangesAsksFirst) {
    struct Case {
        const char* what;
        bool fromSite;  // up from site 002 with a booth percentage typed and not left, else down from
                        // the organization page with its name changed
        ui::Answer answer;
        bool saved;
        bool moved;
    };
    const Case cases[] = {
        {"organization, Yes", false, ui::Answer::Yes, true, true},
        {"organization, No", false, ui::Answer::No, false, true},
        {"organization, Cancel", false, ui::Answer::Cancel, false, false},
        {"site, Yes", true, ui::Answer::Yes, true, true},
        {"site, No", true, ui::Answer::No, false, true},
        {"site, Cancel", true, ui::Answer::Cancel, false, false},
    };
    const char* question = "You have not SAVED the changes to this record.\n\rShould we SAVE them NOW?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [site, field, value] : {std::tuple{"000", "NAME", "Lakeside Lions"}, {"002", "RENTPER", "8"}}) {
            dbf::Table& t = siteRecord(site);
            t.edit();
            t.field(field).setString(value);
            t.post();
        }
        run([&] {
            QLineEdit* field = c.fromSite ? w->BoothPercent : w->mName;
            const char* typed = c.fromSite ? "9" : "Lakeside Lions Club";
            if (c.fromSite) {
                w->PageDnBtnClick();
                w->PageDnBtnClick();
            }
            field->setText(typed);
            host.expectMessage(question, c.answer);
            c.fromSite ? w->PageUpBtnClick() : w->PageDnBtnClick();
            EXPECT_TRUE(host.allConsumed());
            if (c.moved) {
                EXPECT_EQ(shown(w->mSite), "001");
                EXPECT_FALSE(w->mOrgPage);
            } else {
                EXPECT_EQ(w->mOrgPage, !c.fromSite);
                EXPECT_EQ(shown(field), typed);  // the change as it was
                host.expectMessage(question, ui::Answer::No);  // the script's end closes it
            }
        });
        EXPECT_TRUE(host.allConsumed());
        if (c.fromSite) {
            EXPECT_EQ(amount("002", "RENTPER"), amt(c.saved ? "9" : "8"));
        } else {
            EXPECT_EQ(text("000", "NAME"), c.saved ? "Lakeside Lions Club" : "Lakeside Lions");
        }
    }
    run([&] {
        w->PageDnBtnClick();
        w->PageDnBtnClick();
        w->mName->setText("Anoka Hall East");
        w->PageDnBtnClick();  // the last site
        EXPECT_EQ(shown(w->mSite), "002");
        EXPECT_EQ(shown(w->mName), "Anoka Hall East");
        EXPECT_TRUE(host.allConsumed());
        host.expectMessage(question, ui::Answer::No);
    });
}

// The preparer block is part of the organization page: changed, it is asked about; a box that writes at
// once is not an unsaved change.
TEST_F(ViewSite, ThePreparerBlockIsAskedAboutAndBoxesThatWriteAtOnceAreNot) {
    run([&] {
        w->PrepFirm->setText("Other & Co");
        host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::Yes);
        w->close();
    });
    EXPECT_EQ(data::readSettings(dm->FlagNote).PREPFIRM, "Other & Co");
    run([&] {
        w->PageDnBtnClick();  // 001
        w->TBPrizeBox->click();
        w->PadPrizeBox->click();
        w->BarBoxBank->click();
        w->close();
    });
    EXPECT_EQ(text("001", "NEXTCHG"), "Yes");
    EXPECT_TRUE(host.allConsumed());
}

// A field changed, saved, and changed back to what the page first showed is saved back as well.
TEST_F(ViewSite, AFieldChangedBackAfterASaveIsSavedAgain) {
    run([&] {
        w->mName->setText("Lakeside Lions Club");
        w->ApplyBtnClick();
        EXPECT_EQ(text("000", "NAME"), "Lakeside Lions Club");
        w->mName->setText("Lakeside Lions");
        w->ApplyBtnClick();
    });
    EXPECT_EQ(text("000", "NAME"), "Lakeside Lions");
}

// The main window's caption names the organization as soon as its record is saved, while the editor is
// still open.
TEST_F(ViewSite, SavingTheOrganizationShowsItsNameInTheCaptionAtOnce) {
    host.expectModal("TViewSiteFrm", [&](ui::Form&) {
        w->mName->setText("Lakeside Lions Club");
        w->ApplyBtnClick();
        EXPECT_NE(main->windowTitle().toStdString().find("LAKESIDE LIONS CLUB"), std::string::npos)
            << main->windowTitle().toStdString();
        // The editor stays on the organization's record: the next save writes it again.
        w->mCity->setText("Ely");
        w->ApplyBtnClick();
        return ui::mrCancel;
    });
    main->MenuEditLicClick();
    EXPECT_EQ(text("000", "NAME"), "Lakeside Lions Club");
    EXPECT_EQ(text("000", "CITY"), "Ely");
}

// One field of a site's page or of the organization's page changed and saved is the one change
// stored: every other field, the rates to their last decimal included, stays as it was read. A box
// that clears what it governs (a rate, the bar's start bank, the games' place) clears that as well.
TEST_F(ViewSite, OneFieldChangedIsTheOneChangeStored) {
    using Rec = data::SiteInfoRecord;
    addSites({{{"SITE", "003"}, {"NAME", "Full Hall"}, {"CHAR_LIC", "12345"}, {"ADDRESS", " 1 Main St"},
               {"CITY", "Elk River"}, {"STATE", "MN"}, {"ZIP", "55330"}, {"COUNTY", "Anoka"}, {"AC", "763"},
               {"PHONE", "555-0101"}, {"BUS_MNGR", "Ann"}, {"SITE_MNGR", "Bo"}, {"SITE_ACT", "T"}, {"SITE_BINGO", "T"},
               {"BOOTH", "T"},
               {"RENTPER", "8.1234"}, {"BAROP", "T"}, {"BANK_NAME", "NO"}, {"RENTMIN", "12.3456"},
               {"MACHINE", "T"}, {"RENTSBINGO", "4.5678"}, {"TEST2", "T"}, {"TEST3", "T"},
               {"CITYGAMTAX", "5.4321"}, {"RENTBBINGO", "6.7891"}, {"CITYSLSTAX", "7.2345"}, {"NEXTCHG", "No"},
               {"MINN_ID", "No"}, {"SITE_TYPE", "40"}, {"LEASEOPT", "Y"}, {"START_DATE", "01/05/2024"}}});
    struct Case {
        const char* what;
        const char* site;  // the record changed: "000" on the organization's page
        std::function<void(TViewSiteFrm&)> change;
        std::function<void(Rec&)> expected;
    };
    const auto typed = [](QLineEdit* TViewSiteFrm::*field, const char* text) {
        return [=](TViewSiteFrm& f) { (f.*field)->setText(text); };
    };
    const auto rate = [](QLineEdit* TViewSiteFrm::*field, void (TViewSiteFrm::*exit)(), const char* text) {
        return [=](TViewSiteFrm& f) {
            (f.*field)->setText(text);
            (f.*exit)();
        };
    };
    const auto click = [](QCheckBox* TViewSiteFrm::*box) { return [=](TViewSiteFrm& f) { (f.*box)->click(); }; };
    const Case cases[] = {
        {"name", "003", typed(&TViewSiteFrm::mName, "Half Hall"), [](Rec& r) { r.NAME = "Half Hall"; }},
        {"address", "003", typed(&TViewSiteFrm::mAddress, "2 Main St"), [](Rec& r) { r.ADDRESS = "2 Main St"; }},
        {"city", "003", typed(&TViewSiteFrm::mCity, "Zimmerman"), [](Rec& r) { r.CITY = "Zimmerman"; }},
        {"state", "003", typed(&TViewSiteFrm::mState, "WI"), [](Rec& r) { r.STATE = "WI"; }},
        {"zip", "003", typed(&TViewSiteFrm::mZip, "55398"), [](Rec& r) { r.ZIP = "55398"; }},
        {"county", "003", typed(&TViewSiteFrm::mCounty, "Isanti"), [](Rec& r) { r.COUNTY = "Isanti"; }},
        {"area code", "003", typed(&TViewSiteFrm::mAreaCode, "612"), [](Rec& r) { r.AC = "612"; }},
        {"phone", "003", typed(&TViewSiteFrm::mPhone, "555-0199"), [](Rec& r) { r.PHONE = "555-0199"; }},
        {"contact", "003", typed(&TViewSiteFrm::mBusMgr, "Cy"), [](Rec& r) { r.BUS_MNGR = "Cy"; }},
        {"site manager", "003", typed(&TViewSiteFrm::mSiteMgr, "Di"), [](Rec& r) { r.SITE_MNGR = "Di"; }},
        {"sales tax", "003", rate(&TViewSiteFrm::SalesTax, &TViewSiteFrm::SalesTaxExit, "7.5"),
         [](Rec& r) { r.CITYSLSTAX = amt("7.5"); }},
        {"booth rent", "003", rate(&TViewSiteFrm::BoothPercent, &TViewSiteFrm::BoothPercentExit, "9"),
         [](Rec& r) { r.RENTPER = amt("9"); }},
        {"bar rent", "003", rate(&TViewSiteFrm::BarOpPercent, &TViewSiteFrm::BarOpPercentExit, "11"),
         [](Rec& r) { r.RENTMIN = amt("11"); }},
        {"dispenser rent", "003",
         rate(&TViewSiteFrm::DispenserPercent, &TViewSiteFrm::DispenserPercentExit, "3"),
         [](Rec& r) { r.RENTSBINGO = amt("3"); }},
        {"electronic games rent", "003", rate(&TViewSiteFrm::EBingoPercent, &TViewSiteFrm::EBingoPercentExit, "6"),
         [](Rec& r) { r.CITYGAMTAX = amt("6"); }},
        {"bingo rent", "003", rate(&TViewSiteFrm::RentBBingo, &TViewSiteFrm::RentBBingoExit, "7"),
         [](Rec& r) { r.RENTBBINGO = amt("7"); }},
        {"active", "003", click(&TViewSiteFrm::ActiveBox), [](Rec& r) { r.SITE_ACT = false; }},
        {"no bingo", "003", click(&TViewSiteFrm::BingoBox), [](Rec& r) { r.SITE_BINGO = false; }},
        {"specific expenses", "003", click(&TViewSiteFrm::ExcludeBox), [](Rec& r) { r.TEST1 = true; }},
        {"leased", "003", click(&TViewSiteFrm::LeasedSiteBox), [](Rec& r) { r.LEASEDSITE = true; }},
        {"games by the bar", "003", click(&TViewSiteFrm::EinBarOp), [](Rec& r) { r.TEST3 = false; }},
        {"bar's start bank", "003", click(&TViewSiteFrm::BarBoxBank), [](Rec& r) { r.BANK_NAME = "YES"; }},
        {"tip board prizes", "003", click(&TViewSiteFrm::TBPrizeBox), [](Rec& r) { r.NEXTCHG = "Yes"; }},
        {"pad prizes", "003", click(&TViewSiteFrm::PadPrizeBox), [](Rec& r) { r.MINN_ID = "Yes"; }},
        {"no booth", "003", click(&TViewSiteFrm::BoothBox),
         [](Rec& r) {
             r.BOOTH = false;
             r.RENTPER = Amount();
         }},
        {"no dispensers", "003", click(&TViewSiteFrm::MachineBox),
         [](Rec& r) {
             r.MACHINE = false;
             r.RENTSBINGO = Amount();
         }},
        {"no electronic games", "003", click(&TViewSiteFrm::EPTBox),
         [](Rec& r) {
             r.TEST2 = false;
             r.TEST3 = false;
             r.CITYGAMTAX = Amount();
         }},
        {"organization's name", "000", typed(&TViewSiteFrm::mName, "Lakeside Lions Club"),
         [](Rec& r) { r.NAME = "Lakeside Lions Club"; }},
        {"organization's city", "000", typed(&TViewSiteFrm::mCity, "Anoka"), [](Rec& r) { r.CITY = "Anoka"; }},
        {"organization's e-mail", "000", typed(&TViewSiteFrm::mEmail, "club@example.org"),
         [](Rec& r) { r.FED_ID = "club@example.org"; }},
        {"organization's federal id", "000", typed(&TViewSiteFrm::mTaxID, "41-7654321"),
         [](Rec& r) { r.MINN_ID = "41-7654321"; }},
        {"organization's Minnesota id", "000", typed(&TViewSiteFrm::mFEDID, "1112223"),
         [](Rec& r) { r.BANK_ACCT = "1112223"; }},
    };
    const auto stored = [&](const char* site) {
        const Rec r = Rec::read(siteRecord(site));
        dm->SiteInfo.close();
        return r;
    };
    const Rec org = stored("000"), site = stored("003");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool orgPage = std::string(c.site) == "000";
        run([&] {
            if (!orgPage)
                for (int i = 0; i < 3; ++i) w->PageDnBtnClick();
            ASSERT_EQ(shown(w->mSite), c.site);
            c.change(*w);
            w->ApplyBtnClick();
        });
        Rec expected = orgPage ? org : site;
        c.expected(expected);
        EXPECT_EQ(stored(c.site), expected);
        // The record as it was, for the next case.
        data::postRecord(siteRecord(c.site), orgPage ? org : site);
        dm->SiteInfo.close();
    }
}
