// The deal-entry set-up and the keyed entry driven as a person would: the invoice found from the menu
// or handed over by the new-invoice window, the site chosen, deals keyed in and stored with the
// invoice's distributor, number, site and date, serials tested and stepped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <tuple>
#include <vector>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EachDealFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "masterdata/AddGameFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/ViewGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "support/ButtonKeys.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"

using namespace sitetest;
using core::Date;

namespace {

const Date kMarch1 = *Date::parse("03/01/2024");
const Date kMarch5 = *Date::parse("03/05/2024");

class DealEntryWindows : public SiteFixture {
protected:
    void SetUp() override {
        SiteFixture::SetUp();
        addStandardSites();
        dm->SiteInfo.close();
        setup = reg.EnterDealsFrm;
        each = reg.EachDealFrm;
        dm->DistInfo.open();
        for (const char* d : {"0012", "0034", "0056"}) datatest::appendRecord(dm->DistInfo, {{"DIST_LIC", d}, {"NAME", "GAMES"}});
        dm->DistInfo.close();
        // One number from two distributors; the second in number order is 0034's.
        addInvoice("0012", "A100", "02/20/2024", "001");
        addInvoice("0034", "A100", "03/01/2024", "001");
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AB-1234"}, {"GAME_NAME", "LUCKY 7"}, {"GAME_TYPE", "1"},
                                              {"LAST_BUY", "01/15/2024"}});
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "WW-500-MN"}, {"GAME_NAME", "NORTH STAR"},
                                              {"GAME_TYPE", "1"}, {"LAST_BUY", "04/01/2024"}});
        datatest::appendRecord(dm->GameInfo,
                               {{"MANF_FORM", "TB-9"}, {"GAME_NAME", "BOARD"}, {"GAME_TYPE", "2"}, {"LAST_BUY", "01/01/2000"}});
        dm->GameInfo.close();
    }
    void addInvoice(const char* dist, const char* number, const char* date, const char* site) {
        dm->Inv_Info.open();
        datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", dist}, {"INVOICE", number}, {"INV_DATE", date},
                                              {"GAME_DUE", "100"}, {"SITE", site}, {"CHAR_LIC", "12345"}});
        dm->Inv_Info.close();
    }
    void addDeal(const char* serial, const char* key) {
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", serial}, {"MANF_FORM", key}, {"SITE", "001"}});
        dm->DealInfo.close();
    }
    // The site picker, answered with `site` (or left with none).
    void expectSitePicker(const char* site) {
        host.expectModal("TSelSiteNumFrm", [this, site](ui::Form&) {
            if (!*site) return static_cast<int>(ui::mrCancel);
            dm->SiteInfo.setFiltered(false);
            EXPECT_TRUE(dm->SiteInfo.locate("SITE", site));
            reg.SelSiteNumFrm->SelectBtnClick();
            return static_cast<int>(ui::mrOk);
        });
    }
    // Types the distributor and invoice into the set-up opened from the menu and leaves the invoice.
    void findInvoice(const char* dist, const char* number) {
        setup->DistLic->setText(dist);
        setup->InvoiceEnter();
        setup->Invoice->setText(number);
        setup->InvoiceExit();
    }
    // Keys one deal into the keyed entry as a person would, leaving each field.
    void keyDeal(const char* maker, const char* form, const char* serial, const char* lastSale, const char* cost) {
        each->MfgID->setText(maker);
        each->MfgIDChange();
        each->MfgFormEnter();
        each->MfgForm->setText(form);
        each->MfgFormExit();
        each->SerialNumEnter();
        each->SerialNum->setText(serial);
        each->SerialNumExit();
        each->LastSale->setText(lastSale);
        each->LastSaleExit();
        each->Cost->setText(cost);
        each->CostExit();
        each->RecordBtnClick();
    }
    // Runs the set-up from the menu with `drive` inside it.
    void runFromMenu(const std::function<void()>& drive) {
        main->mFromMain = true;
        host.expectModal("TEnterDealsFrm", [&](ui::Form&) {
            drive();
            return static_cast<int>(ui::mrCancel);
        });
        setup->ShowModal();
        host.verifyAllConsumed();
    }
    // Expects the keyed entry opened by the ready button, with `drive` inside it.
    void expectKeyedEntry(const std::function<void()>& drive, bool exitButton = true) {
        host.expectModal("TEachDealFrm", [this, drive, exitButton](ui::Form& f) {
            drive();
            // A deal left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            if (exitButton) {
                each->ExitBtnClick();
                // Left by its exit button, the entry is complete and the set-up offers the audit.
                host.expectMessage("SHALL WE AUDIT THE INVOICE NOW?.", ui::Answer::No);
            }
            return static_cast<int>(ui::mrCancel);
        });
    }
    std::vector<data::DealInfoRecord> deals() {
        std::vector<data::DealInfoRecord> out;
        dbf::Table& t = dm->DealInfo;
        const bool wasOpen = t.active();
        t.setFiltered(false);
        t.setIndexName("SERIAL_NUM");
        if (!wasOpen) t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(data::DealInfoRecord::read(t));
        if (!wasOpen) t.close();
        return out;
    }
    data::Inv_InfoRecord invoice(const char* dist) {
        dm->Inv_Info.setFiltered(false);
        dm->Inv_Info.open();
        EXPECT_TRUE(dm->Inv_Info.locate(std::vector<std::string>{"DIST_LIC", "INVOICE"}, std::vector<std::string>{dist, "A100"}));
        auto r = data::Inv_InfoRecord::read(dm->Inv_Info);
        dm->Inv_Info.close();
        return r;
    }
    std::string shown(QLineEdit* e) { return e->text().toStdString(); }
    // A key pressed in a field, as the keyboard gives it.
    static void press(QWidget* field, int key, const char* text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(field, &event);
    }
    std::vector<std::string> told() {
        std::vector<std::string> out;
        for (const auto& m : host.messages()) out.push_back(m.text);
        return out;
    }

    TEnterDealsFrm* setup = nullptr;
    TEachDealFrm* each = nullptr;
};

// Esc in the set-up opens the invoice list as a picker; Esc there closes the list again, handing back
// no invoice, and the set-up stays open with its fields as they were.
TEST_F(DealEntryWindows, EscClosesTheInvoicePickerThatEscOpened) {
    runFromMenu([&] {
        setup->DistLic->setFocus();
        host.expectModal("TViewInvFrm", [&](ui::Form& picker) {
            QWidget* focus = picker.focusWidget() ? picker.focusWidget() : &picker;
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_EQ(picker.modalResult(), ui::mrCancel);
            return static_cast<int>(ui::mrOk);  // not used: Esc closed the list
        });
        QTest::keyClick(setup->DistLic, Qt::Key_Escape);
        host.verifyAllConsumed();
        EXPECT_EQ(setup->modalResult(), ui::mrNone);
        EXPECT_EQ(shown(setup->Invoice), "");
        EXPECT_TRUE(setup->ChkInvBtn->isVisibleTo(setup));
    });
}

// The invoice found from the menu gives the deals its distributor, number, site and date: the second
// of two invoices of one number is found for its distributor, and the deals keyed in carry it.
TEST_F(DealEntryWindows, DealsKeyedFromTheMenuCarryTheInvoiceFound) {
    runFromMenu([&] {
        EXPECT_TRUE(setup->ChkInvBtn->isVisibleTo(setup));
        EXPECT_FALSE(setup->ReadyBtn->isEnabled());
        expectSitePicker("003");
        findInvoice("34", "a100");
        EXPECT_EQ(shown(setup->DistLic), "0034");
        EXPECT_EQ(setup->mDistLic, "0034");
        EXPECT_EQ(setup->mInvoice, "A100");
        EXPECT_EQ(setup->mInvDate, kMarch1);
        EXPECT_EQ(shown(setup->GetSite), "003");
        EXPECT_FALSE(setup->ChkInvBtn->isVisibleTo(setup));
        EXPECT_TRUE(setup->ChkInvLabel->isVisibleTo(setup));
        EXPECT_EQ(setup->ReadyBtn->text().toStdString(), "Ready to Start");
        TEnterDealsFrm::setItem(setup->GameTypeGroup, 1);  // sports boards
        expectKeyedEntry([&] {
            EXPECT_EQ(each->caption(), " Enter Individual Deals to Site 003");
            EXPECT_EQ(each->mGameType, 40);
            EXPECT_EQ(each->mGType, 8);
            // A pull-tab game: the person is told at each deal.
            host.expectMessage("IT APPEARS THE GAME INFORMATION DOES NOT");
            keyDeal("ab", "1234", "101", "50", "7500");
            host.expectMessage("IT APPEARS THE GAME INFORMATION DOES NOT");
            keyDeal("AB", "1234", "102", "", "80");
            EXPECT_EQ(each->Count->text().toStdString(), "2");
            EXPECT_EQ(shown(each->LastSer), "     102");
            EXPECT_EQ(shown(each->SerialNum), "");
            EXPECT_EQ(shown(each->MfgForm), "1234");  // kept for the next deal of the game
        });
        setup->ReadyBtnClick();
        EXPECT_TRUE(setup->mReadComplete);
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 2u);
    const std::pair<const char*, const char*> serialCost[] = {{"     101", "75.00"}, {"     102", "80.00"}};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto& d = stored[i];
        SCOPED_TRACE(d.SERIAL_NUM);
        EXPECT_EQ(d.SERIAL_NUM, serialCost[i].first);
        EXPECT_EQ(d.GAME_COST, amt(serialCost[i].second));
        EXPECT_EQ(d.MANF_FORM, "AB-1234");
        EXPECT_EQ(d.DIST_LIC, "0034");
        EXPECT_EQ(d.INVOICE, "A100");
        EXPECT_EQ(d.SITE, "003");
        EXPECT_EQ(d.CHAR_LIC, "12345");
        EXPECT_EQ(d.DATE_SITE, kMarch1);
        EXPECT_EQ(d.DATE_OPEN, Date::nullDate());
        EXPECT_EQ(d.DATE_CLOSE, Date::nullDate());
        EXPECT_EQ(d.DATE_DEPOS, Date::nullDate());
        EXPECT_EQ(d.GAME_TYPE, 40);
    }
    EXPECT_EQ(stored[0].ADD_PRIZES, amt("50"));
    EXPECT_EQ(stored[1].ADD_PRIZES, amt("0"));
    // The site goes into the invoice of the distributor found, not the other one of the number.
    EXPECT_EQ(invoice("0034").SITE, "003");
    EXPECT_EQ(invoice("0012").SITE, "001");
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "AB-1234"));
    EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), kMarch1);
    dm->GameInfo.close();
    EXPECT_FALSE(dm->DealInfo.active());
    EXPECT_FALSE(dm->Inv_Info.active());
}

// Opened from the menu the set-up asks for the invoice first: the focus on "Get Invoice #?", the
// choices and the ready button not yet usable; the boxes are as wide as what they take and the
// invoice number goes in capitals. Once the invoice is found the method and the location give the
// ready button its caption and the poster its start folder (the button is wide enough for every
// caption), each choice sends the focus to the ready button, and Enter or "+" on a button moves on.
TEST_F(DealEntryWindows, TheSetUpWorkedWithTheKeyboardAndTheMouse) {
    data::SettingsRecord settings = data::readSettings(dm->FlagNote);
    settings.QUICK_DIR = "\\DISKS\\";
    data::writeSettings(dm->FlagNote, settings);
    dm->FlagNote.close();
    const auto item = [&](const char* name) { return setup->findChild<QRadioButton*>(name); };
    const auto readyFits = [&] {
        SCOPED_TRACE(setup->ReadyBtn->text().toStdString());
        EXPECT_GE(setup->ReadyBtn->minimumWidth(), setup->ReadyBtn->sizeHint().width());
    };
    runFromMenu([&] {
        EXPECT_EQ(QApplication::focusWidget(), setup->ChkInvBtn);
        for (auto [edit, chars] : {std::pair{setup->DistLic, 4}, {setup->Invoice, 9}, {setup->GetSite, 3}})
            EXPECT_EQ(edit->width(), ui::editWidthFor(edit, chars)) << edit->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{setup->GameTypeGroup, setup->AssignToBox, setup->MethodBox,
                                                          setup->DriveGroup, setup->ReadyBtn})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup->GameTypeGroup), 0);  // "Pulltabs"
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup->MethodBox), 0);      // "Enter manually"
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup->DriveGroup), 0);     // "C:\ Local Disk"
        EXPECT_EQ(setup->ReadyBtn->text().toStdString(), "Ready to Start");
        readyFits();
        test::expectButtonKeysMoveOn(*setup, {setup->ChkInvBtn, setup->CancelBtn});

        // One character more than each box takes is refused and told.
        for (const auto& [field, typed, limit, kept] :
             {std::tuple{setup->DistLic, "00345", "4", "0034"}, {setup->Invoice, "a100bcdefg", "9", "A100BCDEF"}}) {
            field->setFocus(Qt::TabFocusReason);
            host.expectMessage(std::string("THIS FIELD TAKES AT MOST ") + limit + " CHARACTERS.");
            QTest::keyClicks(field, typed);
            QApplication::processEvents();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(field), kept);
        }
        setup->Invoice->clear();
        QTest::keyClicks(setup->Invoice, "a100");
        EXPECT_EQ(shown(setup->Invoice), "A100");
        expectSitePicker("");
        setup->ChkInvBtn->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        setup->activateWindow();  // back from the picker
        QApplication::processEvents();
        EXPECT_EQ(setup->mInvoice, "A100");
        EXPECT_TRUE(setup->ReadyBtn->isEnabled());

        // The method and the location.
        const std::string root = paths::driveRoot();
        struct Choice {
            const char* item;
            const char* caption;
            bool locationOffered;
            int drive;
            std::string folder;
        };
        const Choice choices[] = {
            {"MethodFile", "Read Now", true, 0, root},
            {"DriveOther", "Read Deals/Open", true, 1, data::folderFromSettings("\\DISKS\\", root)},
            {"DriveLocal", "Read Now", true, 0, root},
            {"DriveOther", "Read Deals/Open", true, 1, data::folderFromSettings("\\DISKS\\", root)},
            {"MethodKeyed", "Ready to Start", false, 0, root},
        };
        for (const Choice& c : choices) {
            SCOPED_TRACE(c.item);
            setup->CancelBtn->setFocus(Qt::TabFocusReason);
            item(c.item)->click();
            EXPECT_EQ(setup->ReadyBtn->text().toStdString(), c.caption);
            EXPECT_EQ(setup->DriveGroup->isEnabled(), c.locationOffered);
            EXPECT_EQ(TEnterDealsFrm::itemOf(setup->DriveGroup), c.drive);
            EXPECT_EQ(setup->mDrive, c.folder);
            EXPECT_EQ(QApplication::focusWidget(), setup->ReadyBtn);
            readyFits();
        }
        // The family sends the focus on to the ready button; the organization hides the site.
        setup->CancelBtn->setFocus(Qt::TabFocusReason);
        item("GameTypeTip")->click();
        EXPECT_EQ(TEnterDealsFrm::itemOf(setup->GameTypeGroup), 2);
        EXPECT_EQ(QApplication::focusWidget(), setup->ReadyBtn);
        setup->CancelBtn->setFocus(Qt::TabFocusReason);
        item("AssignOrg")->click();
        EXPECT_TRUE(setup->GetSite->isHidden());
        EXPECT_TRUE(setup->ChkSiteBtn->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), setup->ReadyBtn);
        item("AssignSite")->click();
        EXPECT_FALSE(setup->GetSite->isHidden());
        EXPECT_EQ(QApplication::focusWidget(), setup->GetSite);
        test::expectButtonKeysMoveOn(*setup, {setup->ChkSiteBtn, setup->ReadyBtn, setup->CancelBtn});

        // The buttons as clicked: "?" by the site hands the picker's site to the box, "?" by the invoice
        // shows the invoice list, and Exit closes the set-up.
        expectSitePicker("003");
        setup->ChkSiteBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(shown(setup->GetSite), "003");
        host.expectModal("TViewInvFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        setup->ChkInvBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(setup->modalResult(), ui::mrNone);
        setup->CancelBtn->click();
        EXPECT_EQ(setup->modalResult(), ui::mrCancel);
    });
}

TEST_F(DealEntryWindows, TheInvoiceIsRefusedUntilDistributorAndNumberAgree) {
    runFromMenu([&] {
        struct Case {
            const char* dist;
            const char* number;
            const char* message;
        };
        const Case cases[] = {
            {"", "A100", "PLEASE DO THE DISTRIBUTOR FIRST. THANKS."},
            {"99", "A100", "DISTRIBUTOR NOT FOUND. HAS THE INVOICE BEEN ENTERED?"},
            {"56", "A100", "INVOICE FOUND WITH A DIFFERENT DISTRIBUTOR. PLEASE CHECK."},
            {"12", "B7", "INVOICE NOT FOUND. ENTER THE INVOICE FIRST?"},
        };
        for (const Case& c : cases) {
            host.expectMessage(c.message);
            if (std::string(c.number) != "A100" || std::string(c.dist) == "56") {
                setup->DistLic->setText(c.dist);
                setup->InvoiceEnter();
                setup->Invoice->setText(c.number);
                setup->InvoiceExit();
            } else {
                setup->DistLic->setText(c.dist);
                setup->InvoiceEnter();
            }
            host.expectMessage("WE NEED THE DISTRIBUTOR/INVOICE # FIRST.");
            setup->ReadyBtnClick();
            host.verifyAllConsumed();
        }
        EXPECT_TRUE(setup->mDistLic.empty());
        EXPECT_TRUE(setup->mInvoice.empty());
    });
    EXPECT_TRUE(deals().empty());
}

// The set-up's boxes as the person moves through them: going into the invoice box without a
// distributor on file, or leaving it with a number not on file for that distributor, gives the
// distributor box back with its text selected; a site not on file, left or kept from the invoice
// when the ready button is pressed, gives the site box back emptied.
TEST_F(DealEntryWindows, TheSetUpGivesTheBoxToMendBackAsThePersonMovesOn) {
    addInvoice("0012", "C5", "03/01/2024", "009");  // its site is no longer on file
    runFromMenu([&] {
        // Types `typed` over the text of `field`, which has the focus.
        const auto type = [](QLineEdit* field, const char* typed) {
            field->selectAll();
            if (*typed) QTest::keyClicks(field, typed);
            else field->clear();
        };
        // `told` as the person moves the focus to `to`; the focus is back in `field` with `selected`
        // selected.
        const auto refused = [&](QWidget* to, const char* told, QLineEdit* field, const char* selected) {
            SCOPED_TRACE(told);
            host.expectMessage(told);
            to->setFocus(Qt::TabFocusReason);
            host.verifyAllConsumed();
            EXPECT_EQ(QApplication::focusWidget(), field);
            EXPECT_EQ(field->selectedText().toStdString(), selected);
        };
        setup->DistLic->setFocus(Qt::TabFocusReason);
        type(setup->DistLic, "");
        refused(setup->Invoice, "PLEASE DO THE DISTRIBUTOR FIRST. THANKS.", setup->DistLic, "00xx");
        type(setup->DistLic, "99");
        refused(setup->Invoice, "DISTRIBUTOR NOT FOUND. HAS THE INVOICE BEEN ENTERED?", setup->DistLic, "");
        type(setup->DistLic, "12");
        setup->Invoice->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(shown(setup->DistLic), "0012");
        type(setup->Invoice, "B7");
        refused(setup->ChkInvBtn, "INVOICE NOT FOUND. ENTER THE INVOICE FIRST?", setup->DistLic, "0012");
        // The invoice on file: the site picker opens, left without a choice; the invoice's site stays.
        setup->Invoice->setFocus(Qt::TabFocusReason);
        type(setup->Invoice, "C5");
        expectSitePicker("");
        setup->ChkInvBtn->setFocus(Qt::TabFocusReason);
        host.verifyAllConsumed();
        setup->activateWindow();  // back from the picker
        QApplication::processEvents();
        EXPECT_EQ(shown(setup->GetSite), "009");
        ASSERT_EQ(QApplication::focusWidget(), setup->ReadyBtn);
        host.expectMessage("THIS SITE IS NOT IN YOUR 'License Information'. TRY AGAIN?");
        setup->ReadyBtn->click();
        host.verifyAllConsumed();
        EXPECT_EQ(QApplication::focusWidget(), setup->GetSite);
        type(setup->GetSite, "9");
        refused(setup->ReadyBtn, "THIS SITE IS NOT IN YOUR 'License Information'. TRY AGAIN?", setup->GetSite, "");
    });
    EXPECT_TRUE(deals().empty());
}

// Opened by the new-invoice window: the invoice is known, the site is the invoice's, and the site
// picker opens at once only when there is more than one active site.
TEST_F(DealEntryWindows, ANewInvoicesDealsGoToTheOrganizationWhenChosen) {
    // Only the organization and 001 active.
    dm->SiteInfo.open();
    ASSERT_TRUE(dm->SiteInfo.locate("SITE", "003"));
    {
        data::RecordEdit e(dm->SiteInfo, data::RecordEdit::Edit);
        data::SITEINFO::SITE_ACT.set(dm->SiteInfo, false);
        e.post();
    }
    dm->SiteInfo.close();
    data::Inv_InfoRecord fresh;
    fresh.DIST_LIC = "0056";
    fresh.INVOICE = "N1";
    fresh.INV_DATE = kMarch5;
    fresh.SITE = "001";
    dm->Inv_Info.open();
    data::appendRecord(dm->Inv_Info, fresh);
    dm->Inv_Info.close();
    setup->mNewInvoice = fresh;
    main->mFromMain = false;
    host.expectModal("TEnterDealsFrm", [&](ui::Form&) {
        EXPECT_EQ(shown(setup->GetSite), "001");
        EXPECT_EQ(setup->mDistLic, "0056");
        EXPECT_EQ(setup->mInvDate, kMarch5);
        EXPECT_FALSE(setup->ChkInvBtn->isVisibleTo(setup));
        TEnterDealsFrm::setItem(setup->AssignToBox, 0);
        setup->AssignToBoxClick();
        EXPECT_FALSE(setup->GetSite->isVisibleTo(setup));
        expectKeyedEntry(
            [&] {
                host.expectMessage("IT APPEARS THE GAME INFORMATION DOES NOT");  // a tipboard among pull-tabs
                keyDeal("TB", "9", "7", "0", "20");
            },
            false);  // left by its close box
        setup->ReadyBtnClick();
        EXPECT_FALSE(setup->mReadComplete);
        return static_cast<int>(ui::mrCancel);
    });
    setup->ShowModal();
    host.verifyAllConsumed();
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].SITE, "000");
    EXPECT_EQ(stored[0].DIST_LIC, "0056");
    EXPECT_EQ(stored[0].INVOICE, "N1");
    EXPECT_EQ(stored[0].DATE_SITE, kMarch5);
    EXPECT_EQ(stored[0].GAME_TYPE, 1);
    dm->Inv_Info.open();
    ASSERT_TRUE(dm->Inv_Info.locate("INVOICE", "N1"));
    EXPECT_EQ(data::INV_INFO::SITE.get(dm->Inv_Info), "000");
    dm->Inv_Info.close();
}

TEST_F(DealEntryWindows, TheSetUpsSiteIsCheckedAndPadded) {
    runFromMenu([&] {
        expectSitePicker("");
        findInvoice("12", "A100");
        host.expectMessage("THIS SITE IS NOT IN YOUR 'License Information'. TRY AGAIN?");
        setup->GetSite->setText("9");
        setup->GetSiteExit();
        EXPECT_EQ(shown(setup->GetSite), "");
        setup->GetSite->setText("3");
        setup->GetSiteExit();
        EXPECT_EQ(shown(setup->GetSite), "003");
        setup->GetSite->setText("");
        setup->GetSiteExit();
        EXPECT_EQ(shown(setup->GetSite), "000");
        EXPECT_EQ(setup->focusWidget(), setup->ChkSiteBtn);
    });
}

// A serial on two other games and then on this game is refused; "&Record This" pressed with the
// serial still in its field pads and tests it all the same.
TEST_F(DealEntryWindows, SerialsAreTestedAgainstEveryDealWithThem) {
    addDeal("     555", "ZZ-1");
    addDeal("     555", "ZZ-2");
    addDeal("     555", "AB-1234");
    addDeal("     556", "ZZ-1");
    addDeal("     558", "ZZ-2");
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            host.expectMessage("DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.");
            host.expectMessage("NEED A NON-BLANK SERIAL NUMBER.");  // the refused serial was emptied
            keyDeal("AB", "1234", "555", "0", "50");
            EXPECT_EQ(each->Count->text().toStdString(), "0");
            // Typed and recorded without leaving the field.
            each->SerialNum->setText("555");
            host.expectMessage("DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.");
            each->RecordBtnClick();
            EXPECT_EQ(each->Count->text().toStdString(), "0");
            each->SerialNum->setText("556");
            host.expectMessage("JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME");
            each->RecordBtnClick();
            EXPECT_EQ(shown(each->LastSer), "     556");
            // Left and recorded: the serial is tested once, and a note is told once.
            each->SerialNum->setText("557");
            each->SerialNumExit();
            each->RecordBtnClick();
            each->SerialNum->setText("558");
            host.expectMessage("JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME");
            each->SerialNumExit();
            each->RecordBtnClick();
            EXPECT_EQ(shown(each->LastSer), "     558");
            host.expectMessage("NEED A NON-BLANK SERIAL NUMBER.");
            each->RecordBtnClick();
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    std::vector<std::string> mine;
    for (const auto& d : stored)
        if (d.MANF_FORM == "AB-1234") mine.push_back(d.SERIAL_NUM);
    EXPECT_EQ(mine, (std::vector<std::string>{"     555", "     556", "     557", "     558"}));
}

TEST_F(DealEntryWindows, PlusAndMinusStepTheSerialAndMnGamesAreFound) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            // The keys themselves, as typed in the serial field: "+" or "=" up, "-" down, swallowed.
            press(each->SerialNum, Qt::Key_Plus, "+");
            EXPECT_EQ(shown(each->SerialNum), "       1");
            // WW-500 is on file as WW-500-MN: the deal takes that key.
            keyDeal("WW", "500", "A0099", "0", "40");
            EXPECT_EQ(shown(each->MfgForm), "500-MN");
            EXPECT_EQ(shown(each->GameName), "NORTH STAR");
            press(each->SerialNum, Qt::Key_Equal, "=");
            EXPECT_EQ(shown(each->SerialNum), "   A0100");
            press(each->SerialNum, Qt::Key_Minus, "-");
            press(each->SerialNum, Qt::Key_Minus, "-");
            EXPECT_EQ(shown(each->SerialNum), "   A0098");
            each->RecordBtnClick();
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].SERIAL_NUM, "   A0098");
    EXPECT_EQ(stored[1].SERIAL_NUM, "   A0099");
    EXPECT_EQ(stored[1].MANF_FORM, "WW-500-MN");
    // A game bought later than this invoice keeps its last purchase date.
    dm->GameInfo.open();
    ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", "WW-500-MN"));
    EXPECT_EQ(data::GAMEINFO::LAST_BUY.get(dm->GameInfo), *Date::parse("04/01/2024"));
    dm->GameInfo.close();
}

// "+" steps from the serial last given: the one stepped to, the one typed once its box is left or the
// deal is recorded; a serial left blank changes nothing, and after a serial refused as on file the
// steps start again from nothing.
TEST_F(DealEntryWindows, TheStepKeysGoFromTheSerialLastGiven) {
    addDeal("      60", "WW-500-MN");
    enum class Then { Nothing, Leave, Record };
    const struct {
        const char* typed;  // nullptr: nothing typed
        Then then;
        const char* told;   // "" for nothing
        const char* afterPlus;
    } cases[] = {
        {nullptr, Then::Nothing, "", "       1"},
        {nullptr, Then::Nothing, "", "       2"},
        {"50", Then::Leave, "", "      51"},
        {"70", Then::Record, "", "      71"},
        {"", Then::Leave, "", "      72"},
        {"60", Then::Leave, "DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.", "       1"},
    };
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            each->MfgID->setText("WW");
            each->MfgForm->setText("500-MN");
            for (const auto& c : cases) {
                SCOPED_TRACE(c.afterPlus);
                if (c.typed) each->SerialNum->setText(c.typed);
                if (*c.told) host.expectMessage(c.told);
                if (c.then == Then::Leave) each->SerialNumExit();
                if (c.then == Then::Record) each->RecordBtnClick();
                host.verifyAllConsumed();
                press(each->SerialNum, Qt::Key_Plus, "+");
                EXPECT_EQ(shown(each->SerialNum), c.afterPlus);
            }
            each->SerialNum->clear();
        });
        setup->ReadyBtnClick();
    });
    EXPECT_EQ(deals().size(), 2u);  // the deal on file and 70
}

// A serial is tested again whenever a deal with it may have been stored since it was tested: after the
// deal is recorded, and in the next session (a deal may have come by another way in between); a serial
// on another game, left for another box than the next, is told and the last sale is next.
TEST_F(DealEntryWindows, ASerialIsTestedAgainOnceADealWithItMayHaveBeenStored) {
    addDeal("     556", "ZZ-1");
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            keyDeal("AB", "1234", "77", "0", "40");
            each->SerialNum->setText("77");
            host.expectMessage("DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.");
            each->RecordBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(each->Count->text().toStdString(), "1");
            each->SerialNum->setText("556");
            each->SerialNum->setFocus(Qt::OtherFocusReason);
            host.expectMessage("JUST A NOTE: THE SERIAL# IS ALSO ON A DIFFERENT GAME");
            each->Cost->setFocus(Qt::MouseFocusReason);
            host.verifyAllConsumed();
            EXPECT_EQ(QApplication::focusWidget(), each->LastSale);
            // Tested and left unrecorded as the window closes.
            each->SerialNum->setText("78");
            each->SerialNumExit();
        });
        setup->ReadyBtnClick();
    });
    addDeal("      78", "AB-1234");  // stored by another way between the sessions
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            each->MfgID->setText("AB");
            each->MfgForm->setText("1234");
            each->SerialNum->setText("78");
            host.expectMessage("DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.");
            each->RecordBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(each->Count->text().toStdString(), "0");
        });
        setup->ReadyBtnClick();
    });
    std::vector<std::string> mine;
    for (const auto& d : deals())
        if (d.MANF_FORM == "AB-1234") mine.push_back(d.SERIAL_NUM);
    EXPECT_EQ(mine, (std::vector<std::string>{"      77", "      78"}));
}

// The game's boxes keyed with Enter, as a person moves through them: going into the form box with a
// maker id of one letter is refused, back to the maker id with the letter selected so the two typed
// next replace it; leaving the form box puts "-MN" into a form typed "500MN", and the serial box
// entered then shows the game found by that key.
TEST_F(DealEntryWindows, TheFormBoxIsCheckedAsThePersonGoesInAndOut) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            ASSERT_EQ(QApplication::focusWidget(), each->MfgID);
            QTest::keyClicks(each->MfgID, "W");
            host.expectMessage("THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.");
            QTest::keyClick(each->MfgID, Qt::Key_Return);
            host.verifyAllConsumed();
            ASSERT_EQ(QApplication::focusWidget(), each->MfgID);
            EXPECT_EQ(each->MfgID->selectedText().toStdString(), "W");
            QTest::keyClicks(each->MfgID, "WW");
            QTest::keyClick(each->MfgID, Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), each->MfgForm);
            QTest::keyClicks(each->MfgForm, "500MN");
            QTest::keyClick(each->MfgForm, Qt::Key_Return);
            EXPECT_NE(QApplication::focusWidget(), each->MfgForm);
            EXPECT_EQ(shown(each->MfgForm), "500-MN");
            each->SerialNum->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(shown(each->GameName), "NORTH STAR");
        });
        setup->ReadyBtnClick();
    });
}

// A deal keyed with Enter from box to box: the serial is padded as its box is left, an amount that does
// not read is told as its box is left and the box is given back, an amount read is shown to the cent as
// its box is left (a cost typed in cents worked out), and the deal records what was taken.
TEST_F(DealEntryWindows, EachBoxIsCheckedAsThePersonLeavesItWithEnter) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            const auto key = [](QLineEdit* box, const char* typed) {
                ASSERT_EQ(QApplication::focusWidget(), box) << typed;
                box->selectAll();
                QTest::keyClicks(box, typed);
                QTest::keyClick(box, Qt::Key_Return);
            };
            key(each->MfgID, "AB");
            key(each->MfgForm, "1234");
            each->SerialNum->setFocus(Qt::MouseFocusReason);  // past the game list's button
            EXPECT_EQ(shown(each->GameName), "LUCKY 7");
            key(each->SerialNum, "77");
            EXPECT_EQ(shown(each->SerialNum), "      77");
            host.expectMessage("'5x' IS NOT AN AMOUNT.");
            key(each->LastSale, "5x");
            host.verifyAllConsumed();
            key(each->LastSale, "0.125");
            EXPECT_EQ(shown(each->LastSale), "0.13");
            key(each->Cost, "12500");
            EXPECT_EQ(shown(each->Cost), "125.00");
            each->RecordBtn->click();
            EXPECT_EQ(each->Count->text().toStdString(), "1");
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].SERIAL_NUM, "      77");
    EXPECT_EQ(stored[0].MANF_FORM, "AB-1234");
    EXPECT_EQ(stored[0].ADD_PRIZES, core::Amount::fromRaw(1250));
    EXPECT_EQ(stored[0].GAME_COST, amt("125.00"));
}

// The last sale and the cost take six characters typed; a seventh is refused, the message naming the
// largest amount the box takes, and the box shows again what it held when the person came in.
TEST_F(DealEntryWindows, TheAmountBoxesTakeSixCharactersAndRefuseASeventh) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            for (QLineEdit* box : {each->LastSale, each->Cost}) {
                SCOPED_TRACE(box->objectName().toStdString());
                box->setFocus(Qt::MouseFocusReason);
                box->selectAll();
                QTest::keyClicks(box, "123456");
                EXPECT_EQ(shown(box), "123456");
                host.expectMessage(" TAKES IS 999999.");
                QTest::keyClicks(box, "7");
                QApplication::processEvents();  // the refusal is told once the key is dealt with
                host.verifyAllConsumed();
                EXPECT_EQ(shown(box), "0.00");
            }
        });
        setup->ReadyBtnClick();
    });
}

// The game's key and the serial are typed in capitals, each box up to its stored width (the maker id 2,
// the form 15, the serial 8); a character past it is refused, saying the most the box takes.
TEST_F(DealEntryWindows, TheKeyBoxesTakeCapitalsUpToTheirWidths) {
    const struct {
        QLineEdit* TEachDealFrm::*box;
        const char* typed;
        const char* shown;
        const char* told;
    } cases[] = {
        {&TEachDealFrm::MfgID, "ab", "AB", " TAKES AT MOST 2 CHARACTERS."},
        {&TEachDealFrm::MfgForm, "abcdefghijklmno", "ABCDEFGHIJKLMNO", " TAKES AT MOST 15 CHARACTERS."},
        {&TEachDealFrm::SerialNum, "abcd1234", "ABCD1234", " TAKES AT MOST 8 CHARACTERS."},
    };
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            for (const auto& c : cases) {
                QLineEdit* box = (*each).*c.box;
                SCOPED_TRACE(box->objectName().toStdString());
                QTest::keyClicks(box, c.typed);
                EXPECT_EQ(shown(box), c.shown);
                host.expectMessage(c.told);
                QTest::keyClicks(box, "x");
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(box), c.shown);
            }
            each->SerialNum->clear();
        });
        setup->ReadyBtnClick();
    });
}

// Where a refusal in the keyed entry leaves the person: back in the box to mend (the maker id when the
// form is missing or a new game is not entered now, the serial when it is blank or already on the
// same game, emptied), so that what is typed next lands there.
TEST_F(DealEntryWindows, ARefusalPutsThePersonBackInTheBoxToMend) {
    addDeal("     555", "AB-1234");
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            enum class Act { EnterSerial, LeaveSerial, Record };
            struct Case {
                const char* maker;
                const char* form;
                const char* serial;
                Act act;
                const char* told;  // answered "No" where it asks
                QLineEdit* focus;
                const char* serialAfter;
            };
            const Case cases[] = {
                {"WW", "", "", Act::EnterSerial, "THE FORM/PART# MUST BE ENTERED FIRST.", each->MfgID, ""},
                {"ZZ", "1", "", Act::EnterSerial, "NEW GAME! ENTER THE INFORMATION NOW?", each->MfgID, ""},
                {"AB", "1234", "555", Act::LeaveSerial, "DUPLICATE SERIAL# ON THE SAME GAME IS NOT ALLOWED.",
                 each->SerialNum, ""},
                {"WW", "500", "", Act::Record, "NEED A NON-BLANK SERIAL NUMBER.", each->SerialNum, ""},
                {"WW", "", "9", Act::Record, "THE FORM/PART# MUST BE ENTERED FIRST.", each->MfgID, "9"},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.told);
                each->MfgID->setText(c.maker);
                each->MfgForm->setText(c.form);
                each->SerialNum->setText(c.serial);
                const bool asks = std::string(c.told).find('?') != std::string::npos;
                host.expectMessage(c.told, asks ? ui::Answer::No : ui::Answer::Ok);
                switch (c.act) {
                    case Act::EnterSerial:
                        each->LastSale->setFocus(Qt::OtherFocusReason);
                        each->SerialNum->setFocus(Qt::TabFocusReason);
                        break;
                    case Act::LeaveSerial:
                        each->SerialNum->setFocus(Qt::OtherFocusReason);
                        each->LastSale->setFocus(Qt::TabFocusReason);
                        break;
                    case Act::Record:
                        each->LastSale->setFocus(Qt::OtherFocusReason);
                        each->RecordBtnClick();
                        break;
                }
                host.verifyAllConsumed();
                EXPECT_EQ(QApplication::focusWidget(), c.focus);
                EXPECT_EQ(shown(each->SerialNum), c.serialAfter);
            }
        });
        setup->ReadyBtnClick();
    });
    EXPECT_EQ(deals().size(), 1u);  // only the deal on file before
}

// "&Record This" pressed without leaving any field: the serial is padded and the form takes "-MN" as
// leaving the fields would have done.
TEST_F(DealEntryWindows, RecordingWithoutLeavingTheFieldsStoresWhatLeavingThemWould) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            each->MfgID->setText("WW");
            each->MfgForm->setText("500MN");
            each->SerialNum->setText("9");
            each->Cost->setText("12500");
            each->RecordBtnClick();
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].SERIAL_NUM, "       9");
    EXPECT_EQ(stored[0].MANF_FORM, "WW-500-MN");
    EXPECT_EQ(stored[0].GAME_COST, amt("125.00"));
}

// A cost typed above 351.00 is taken as cents once, when typed: the worked-out cost shown and carried to
// the next deal is recorded as shown, whether its field is left again or not.
TEST_F(DealEntryWindows, TheCentsRuleAppliesOnceToTheCostTyped) {
    const struct {
        const char* typed;  // nullptr: the cost shown is left as it is
        bool leaveField;
        const char* stored;
    } cases[] = {
        {"40000", true, "400.00"}, {nullptr, true, "400.00"},  {nullptr, false, "400.00"},
        {"351", true, "351.00"},   {"351.01", true, "3.51"},   {"35101", true, "351.01"},
        {"12500", false, "125.00"}, {nullptr, true, "125.00"}, {"", true, "0.00"},
    };
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            int serial = 0;
            for (const auto& c : cases) {
                each->MfgID->setText("WW");
                each->MfgForm->setText("500MN");
                each->SerialNum->setText(std::to_string(++serial).c_str());
                if (c.typed) each->Cost->setText(c.typed);
                if (c.leaveField) each->CostExit();
                each->RecordBtnClick();
                EXPECT_EQ(shown(each->Cost), c.stored) << "deal " << serial;
            }
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), std::size(cases));
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].GAME_COST, amt(cases[i].stored)) << "deal " << stored[i].SERIAL_NUM;
}

// "&Change Site" opens the site picker on the current site; the site chosen takes the deals keyed after
// it and the caption, the deals before it keep theirs, and a picker left without a choice (its close box
// or "E&xit") changes nothing.
TEST_F(DealEntryWindows, ChangeSiteMovesTheFollowingDeals) {
    runFromMenu([&] {
        expectSitePicker("");
        findInvoice("12", "A100");
        setup->GetSite->setText("3");
        setup->GetSiteExit();
        expectKeyedEntry([&] {
            keyDeal("WW", "500", "1", "0", "40");
            host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
                EXPECT_EQ(reg.SelSiteNumFrm->mTheSite, "003");  // starts on the current site
                dm->SiteInfo.setFiltered(false);
                EXPECT_TRUE(dm->SiteInfo.locate("SITE", "001"));
                reg.SelSiteNumFrm->SelectBtnClick();
                return static_cast<int>(ui::mrOk);
            });
            each->ChageBtn->click();
            EXPECT_EQ(each->caption(), " Enter Individual Deals to Site 001");
            EXPECT_EQ(each->focusWidget(), each->RecordBtn);
            keyDeal("WW", "500", "2", "0", "40");
            expectSitePicker("");  // closed with the close box
            each->ChageBtn->click();
            EXPECT_EQ(each->caption(), " Enter Individual Deals to Site 001");
            keyDeal("WW", "500", "3", "0", "40");
            host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
                reg.SelSiteNumFrm->CancelBtnClick();  // "E&xit": no site handed back
                return static_cast<int>(ui::mrCancel);
            });
            each->ChageBtn->click();
            EXPECT_EQ(each->caption(), " Enter Individual Deals to Site 001");
            keyDeal("WW", "500", "4", "0", "40");
        });
        setup->ReadyBtnClick();
    });
    std::vector<std::string> sites;
    for (const auto& d : deals()) sites.push_back(d.SITE);
    EXPECT_EQ(sites, (std::vector<std::string>{"003", "001", "001", "001"}));
    // The invoice keeps the site it was given in the set-up.
    EXPECT_EQ(invoice("0012").SITE, "003");
}

// Each keyed session starts afresh: the cost and last sale of the previous session's last deal are not
// carried into the next one, nor its count or last serial (the "Last Serial #" label goes with it), nor
// the serial the step keys go from.
TEST_F(DealEntryWindows, EachSessionStartsWithNothingCarriedOver) {
    for (const char* serial : {"1", "2"}) {
        runFromMenu([&] {
            expectSitePicker("001");
            findInvoice("12", "A100");
            expectKeyedEntry([&] {
                EXPECT_EQ(shown(each->Cost), "0.00");
                EXPECT_EQ(shown(each->LastSale), "0.00");
                EXPECT_EQ(each->Count->text().toStdString(), "0");
                EXPECT_FALSE(each->LastLab->isVisibleTo(each));  // neither the label nor the serial
                EXPECT_FALSE(each->LastSer->isVisibleTo(each));
                EXPECT_EQ(shown(each->MfgID), "");
                EXPECT_EQ(shown(each->MfgForm), "");
                EXPECT_EQ(each->focusWidget(), each->MfgID);
                press(each->SerialNum, Qt::Key_Plus, "+");  // steps from no serial, not the last session's
                EXPECT_EQ(shown(each->SerialNum), "       1");
                each->MfgID->setText("WW");
                each->MfgForm->setText("500MN");
                each->SerialNum->setText(serial);
                if (std::string(serial) == "1") {
                    each->LastSale->setText("50");
                    each->Cost->setText("12500");
                }
                each->SerialNum->setFocus();
                each->RecordBtnClick();
                EXPECT_EQ(each->Count->text().toStdString(), "1");
                EXPECT_TRUE(each->LastLab->isVisibleTo(each));
                EXPECT_TRUE(each->LastSer->isVisibleTo(each));
                // Kept for the next deal, shown as leaving their fields would have shown them.
                EXPECT_EQ(shown(each->LastSale), std::string(serial) == "1" ? "50.00" : "0.00");
                EXPECT_EQ(shown(each->Cost), std::string(serial) == "1" ? "125.00" : "0.00");
                EXPECT_EQ(each->focusWidget(), each->MfgID);
            });
            setup->ReadyBtnClick();
        });
    }
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].GAME_COST, amt("125.00"));
    EXPECT_EQ(stored[0].ADD_PRIZES, amt("50"));
    EXPECT_EQ(stored[1].GAME_COST, amt("0"));
    EXPECT_EQ(stored[1].ADD_PRIZES, amt("0"));
}

// The "?" button: the game picked in the game list fills the maker id and the form, its name is shown
// and a deal recorded then carries its key. A list left with no game, or closed with its close box,
// changes nothing; a serial tested before the game is picked again is recorded all the same.
TEST_F(DealEntryWindows, TheGamePickedInTheListIsTheDealsGame) {
    dm->GameInfo.open();  // a pull-tab game of 1.00 a play: the list opens on those
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "AB-77"}, {"GAME_NAME", "GOLD RUSH"}, {"GAME_TYPE", "1"},
                                          {"PRICE_PLAY", "1"}});
    dm->GameInfo.close();
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            each->MfgID->setText("QQ");
            each->MfgForm->setText("1");
            each->GameName->setText("OLD");
            host.expectModal("TViewGameFrm", [&](ui::Form&) {
                reg.ViewGameFrm->mNewForm = "";  // as a list with no game to pick hands back
                return static_cast<int>(ui::mrOk);
            });
            each->ChkGameBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(each->MfgID), "QQ");
            EXPECT_EQ(shown(each->MfgForm), "1");
            EXPECT_EQ(shown(each->GameName), "OLD");
            host.expectModal("TViewGameFrm", [&](ui::Form&) {
                EXPECT_FALSE(main->mFromMain);  // the list opens as a picker
                reg.ViewGameFrm->mNewForm = "AB-77";
                return static_cast<int>(ui::mrOk);
            });
            each->ChkGameBtn->click();
            EXPECT_EQ(shown(each->MfgID), "AB");
            EXPECT_EQ(shown(each->MfgForm), "77");
            EXPECT_EQ(shown(each->GameName), "GOLD RUSH");
            EXPECT_EQ(each->focusWidget(), each->SerialNum);
            each->SerialNum->setText("31");
            each->RecordBtnClick();
            // The serial typed and tested, then the same game picked again: the list closed the deals
            // behind the window, and the deal is recorded all the same.
            each->SerialNum->setText("32");
            each->SerialNumExit();
            host.expectModal("TViewGameFrm", [&](ui::Form&) {
                reg.ViewGameFrm->mNewForm = "AB-77";
                return static_cast<int>(ui::mrOk);
            });
            each->ChkGameBtn->click();
            each->RecordBtnClick();
            EXPECT_EQ(each->Count->text().toStdString(), "2");
            // The list closed with its close box makes no choice, though it still holds the game picked
            // before: the entry keeps what was typed.
            each->MfgID->setText("QQ");
            each->MfgForm->setText("1");
            each->GameName->setText("OLD");
            host.expectModal("TViewGameFrm", [&](ui::Form&) { return static_cast<int>(ui::mrCancel); });
            each->ChkGameBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(shown(each->MfgID), "QQ");
            EXPECT_EQ(shown(each->MfgForm), "1");
            EXPECT_EQ(shown(each->GameName), "OLD");
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].MANF_FORM, "AB-77");
    EXPECT_EQ(stored[1].MANF_FORM, "AB-77");
    EXPECT_EQ(stored[1].SERIAL_NUM, "      32");
}

// A cost or last sale that does not read as an amount is told once, the field gets the focus back and
// nothing is recorded; put right, the deal is recorded.
TEST_F(DealEntryWindows, AnAmountThatDoesNotReadIsToldOnceAndNothingIsRecorded) {
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            each->MfgID->setText("WW");
            each->MfgForm->setText("500MN");
            each->SerialNum->setText("5");
            each->Cost->setText("1.2.3");
            host.expectMessage("'1.2.3' IS NOT AN AMOUNT.");
            each->RecordBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(each->focusWidget(), each->Cost);
            each->Cost->setText("30");
            each->LastSale->setText("5x");
            host.expectMessage("'5x' IS NOT AN AMOUNT.");
            each->RecordBtnClick();
            host.verifyAllConsumed();
            EXPECT_EQ(each->focusWidget(), each->LastSale);
            EXPECT_EQ(each->Count->text().toStdString(), "0");
            each->LastSale->setText("5");
            each->RecordBtnClick();
            EXPECT_EQ(each->Count->text().toStdString(), "1");
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GAME_COST, amt("30.00"));
    EXPECT_EQ(stored[0].ADD_PRIZES, amt("5"));
}

// The last-sale prize and the cost are recorded as typed, to the four decimals a deal keeps, whether
// their fields were left or not; shown to the cent, they are carried to the next deal as taken. One with
// more decimals is refused, saying the most it takes, and nothing is recorded.
TEST_F(DealEntryWindows, AmountsAreRecordedAsTypedAndMoreThanFourDecimalsAreRefused) {
    const struct {
        const char* lastSale;  // nullptr: the field is left as it shows
        const char* cost;
        bool leaveFields;
        const char* told;  // the refusal, or ""
        const char* shownLastSale;
        const char* shownCost;
        std::int64_t storedLastSale;  // ten-thousandths
        std::int64_t storedCost;
    } cases[] = {
        {"0.125", "23.125", true, "", "0.13", "23.13", 1250, 231250},
        {nullptr, nullptr, true, "", "0.13", "23.13", 1250, 231250},   // carried to the next deal
        {nullptr, nullptr, false, "", "0.13", "23.13", 1250, 231250},
        {"-1.2345", "23.12340", false, "", "-1.23", "23.12", -12345, 231234},
        {"(1,000.5)", "350.9999", true, "", "-1000.50", "351.00", -10005000, 3509999},
        {"0.12345", nullptr, true, "THE AMOUNT [ 0.12345 ] HAS MORE THAN FOUR DECIMALS.", "", "", 0, 0},
        {"0.00001", nullptr, false, "TYPE IT WITH AT MOST FOUR DECIMALS: NOTHING IS ROUNDED.", "", "", 0, 0},
        {"1", "23.12345", true, "THE AMOUNT [ 23.12345 ] HAS MORE THAN FOUR DECIMALS.", "", "", 0, 0},
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> recorded;
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        expectKeyedEntry([&] {
            int serial = 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(serial + 1);
                each->MfgID->setText("WW");
                each->MfgForm->setText("500MN");
                each->SerialNum->setText(std::to_string(++serial).c_str());
                if (c.lastSale) each->LastSale->setText(c.lastSale);
                if (c.cost) each->Cost->setText(c.cost);
                if (*c.told) host.expectMessage(c.told);
                if (c.leaveFields) {
                    each->LastSaleExit();
                    each->CostExit();
                }
                if (!*c.told || !c.leaveFields) each->RecordBtnClick();
                host.verifyAllConsumed();
                if (*c.told) {
                    // Told, and back in the field to mend: nothing recorded, the text kept.
                    EXPECT_EQ(each->Count->text().toStdString(), std::to_string(recorded.size()));
                    each->LastSale->setText("0");
                    each->Cost->setText("0");
                    each->LastSaleExit();
                    each->CostExit();
                    continue;
                }
                recorded.emplace_back(c.storedLastSale, c.storedCost);
                EXPECT_EQ(shown(each->LastSale), c.shownLastSale);
                EXPECT_EQ(shown(each->Cost), c.shownCost);
            }
        });
        setup->ReadyBtnClick();
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), recorded.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].SERIAL_NUM);
        EXPECT_EQ(stored[i].ADD_PRIZES, core::Amount::fromRaw(recorded[i].first));
        EXPECT_EQ(stored[i].GAME_COST, core::Amount::fromRaw(recorded[i].second));
    }
}

TEST_F(DealEntryWindows, AGameNotOnFileCanBeAddedOnTheSpot) {
    // The adder opens on the deal's game, of the family being keyed in; the person may mend the form
    // (`form`, "" to keep it) and adds the rest.
    const auto expectAdder = [&](const char* form, const char* name) {
        host.expectMessage("NEW GAME! ENTER THE INFORMATION NOW?", ui::Answer::Yes);
        host.expectModal("TAddGameFrm", [this, form, name](ui::Form&) {
            EXPECT_EQ(main->mGameType, 2);
            EXPECT_FALSE(main->mFromMain);  // the adder takes the game's id, form and type from here
            TAddGameFrm& add = *reg.AddGameFrm;
            EXPECT_EQ(add.caption(), " Add a new TIPBOARD game");
            EXPECT_EQ(shown(add.MfgID), "QQ");
            EXPECT_EQ(shown(add.MfgForm), shown(each->MfgForm));
            if (*form) {
                add.MfgForm->setText(form);
                add.MfgFormExit();
            }
            add.mGameNameEnter();
            add.mGameName->setText(name);
            add.mNickNameEnter();
            add.mPlays->setText("500");
            add.mPlaysExit();
            add.mPrice->setText("1");
            add.mPriceExit();
            add.mStdNetEnter();
            add.mStdNet->setText("100");
            add.mStdNetExit();
            add.OkBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
    };
    runFromMenu([&] {
        expectSitePicker("001");
        findInvoice("12", "A100");
        TEnterDealsFrm::setItem(setup->GameTypeGroup, 2);  // tipboards
        expectKeyedEntry([&] {
            each->MfgID->setText("QQ");
            each->MfgFormEnter();
            each->MfgForm->setText("77");
            host.expectMessage("NEW GAME! ENTER THE INFORMATION NOW?", ui::Answer::No);
            each->SerialNumEnter();
            expectAdder("", "NEW TIPS");
            each->SerialNumEnter();
            EXPECT_EQ(shown(each->GameName), "NEW TIPS");
            EXPECT_EQ(each->focusWidget(), each->SerialNum);  // the serial is next
            // Added under a form other than the one keyed (made 88-MN in the adder): the game keyed
            // is still not on file, and no name says otherwise.
            each->MfgForm->setText("88");
            each->MfgIDChange();
            expectAdder("88MN", "MN TIPS");
            each->SerialNumEnter();
            EXPECT_EQ(shown(each->GameName), "");
            EXPECT_EQ(shown(each->MfgForm), "88");
            host.expectMessage("THE MANUFACTURER ABBREVIATION MUST BE TWO CHARACTERS.");
            each->MfgID->setText("Q");
            each->MfgFormEnter();
        });
        setup->ReadyBtnClick();
    });
    dm->GameInfo.open();
    for (const char* key : {"QQ-77", "QQ-88-MN"}) {
        ASSERT_TRUE(dm->GameInfo.locate("MANF_FORM", key)) << key;
        EXPECT_EQ(data::GAMEINFO::GAME_TYPE.get(dm->GameInfo), 2) << key;  // stored as tip boards
    }
    dm->GameInfo.close();
}

}  // namespace

namespace {

// The keyed entry opened on invoice A100 of distributor 0012 at site 001, dated 03/05/2024, as the
// set-up hands it over; `drive` runs inside it.
class KeyedDealSave : public DealEntryWindows {
protected:
    void openKeyedEntry(const std::function<void()>& drive) {
        setup->mDistLic = "0012";
        setup->mInvoice = "A100";
        setup->mInvDate = kMarch5;
        setup->GetSite->setText("001");
        TEnterDealsFrm::setItem(setup->GameTypeGroup, 0);  // pull-tabs
        host.expectModal("TEachDealFrm", [&](ui::Form& f) {
            drive();
            // A deal left typed and not saved is given up as the script's end closes the window.
            if (f.isVisible() && host.allConsumed() && f.unsavedWork())
                host.expectMessage("You have not SAVED the changes to this record.", ui::Answer::No);
            return static_cast<int>(ui::mrCancel);
        });
        each->ShowModal();
    }
    data::GameInfoRecord game(const char* key) {
        dm->GameInfo.open();
        EXPECT_TRUE(dm->GameInfo.locate("MANF_FORM", key)) << key;
        const auto g = data::GameInfoRecord::read(dm->GameInfo);
        dm->GameInfo.close();
        return g;
    }
};

// A keyed deal is written with its game's last purchase (01/15/2024 brought up to the invoice's date)
// as one save: a full disk at any of its changes writes neither and says so, a stop of the program at
// any of them is undone at the next start.
TEST_F(KeyedDealSave, TheDealAndItsGamesLastPurchaseAreWholeOrNotAtAll) {
    dm->closeAll();
    test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                    openKeyedEntry([&] {
                                        const test::Saving saving;
                                        keyDeal("AB", "1234", "77", "0", "41.50");
                                    });
                                }),
                                [&] { dm->closeAll(); }, "DEAL #77 WAS NOT SAVED, AND NOTHING WAS CHANGED", true, true},
                               "keyed deal with its game's last purchase");
    ASSERT_EQ(deals().size(), 1u);
    EXPECT_EQ(game("AB-1234").LAST_BUY, kMarch5);
}

// A deal the disk refused is told, not counted, and stays in the fields (the serial as it was to be
// stored): recording again once there is room records it.
TEST_F(KeyedDealSave, ADealNotSavedStaysToBeRecordedAgain) {
    openKeyedEntry([&] {
        {
            test::FailingDisk disk(folder, 2);
            host.expectMessage("DEAL #77 WAS NOT SAVED, AND NOTHING WAS CHANGED");
            keyDeal("AB", "1234", "77", "0", "41.50");
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
        EXPECT_EQ(each->focusWidget(), each->RecordBtn);  // to record it again
        EXPECT_EQ(each->Count->text().toStdString(), "0");
        EXPECT_EQ(shown(each->SerialNum), "      77");
        EXPECT_EQ(shown(each->Cost), "41.50");
        each->RecordBtnClick();
        EXPECT_EQ(each->Count->text().toStdString(), "1");
        EXPECT_EQ(shown(each->SerialNum), "");
        // Recorded without leaving the serial's box: the serial stays as it was to be stored.
        {
            test::FailingDisk disk(folder, 2);
            each->SerialNum->setText("78");
            host.expectMessage("DEAL #78 WAS NOT SAVED, AND NOTHING WAS CHANGED");
            each->RecordBtnClick();
            EXPECT_TRUE(disk.failed());
        }
        EXPECT_EQ(shown(each->SerialNum), "      78");
        each->RecordBtnClick();
        EXPECT_EQ(each->Count->text().toStdString(), "2");
    });
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].SERIAL_NUM, "      77");
    EXPECT_EQ(stored[0].GAME_COST, amt("41.50"));
    EXPECT_EQ(game("AB-1234").LAST_BUY, kMarch5);
}

// The boxes are as wide as what they take (the amounts whole with their two decimals, "1500.00"), the
// game's name and the last serial are shown only, never gone into, and showing the last serial recorded
// moves nothing else in the window.
TEST_F(KeyedDealSave, TheBoxesAreAsWideAsWhatTheyTakeAndTheLastSerialMovesNothing) {
    openKeyedEntry([&] {
        const auto places = [&] {
            QApplication::processEvents();
            std::vector<QRect> out;
            for (QWidget* w : std::initializer_list<QWidget*>{each->MfgID, each->MfgForm, each->ChkGameBtn,
                                                              each->GameName, each->SerialNum, each->LastSale,
                                                              each->Cost, each->RecordBtn, each->ChageBtn,
                                                              each->ExitBtn, each->Count})
                out.push_back(w->geometry());
            return out;
        };
        for (auto [field, chars] : {std::pair{each->MfgID, 2}, {each->MfgForm, 15}, {each->SerialNum, 8},
                                    {each->LastSale, 8}, {each->Cost, 8}, {each->LastSer, 8}}) {
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_EQ(field->width(), ui::editWidthFor(field, chars));
        }
        for (QWidget* shownOnly : std::initializer_list<QWidget*>{each->GameName, each->LastSer})
            EXPECT_EQ(shownOnly->focusPolicy(), Qt::NoFocus) << shownOnly->objectName().toStdString();
        EXPECT_TRUE(each->LastSer->isHidden());
        const std::vector<QRect> before = places();
        keyDeal("AB", "1234", "77", "0", "41.50");
        EXPECT_FALSE(each->LastSer->isHidden());
        EXPECT_FALSE(each->LastLab->isHidden());
        EXPECT_EQ(places(), before);
    });
    ASSERT_EQ(deals().size(), 1u);
}

// The keyed entry driven by the keyboard and the mouse: the game's name, shown as the serial box is
// entered, goes as soon as the maker id or the form is typed over (it would name another game),
// "&Record This" clicked records the deal, and the window closes the tables it opened.
TEST_F(KeyedDealSave, TypingOverTheGameKeyClearsItsNameAndTheRecordButtonRecords) {
    openKeyedEntry([&] {
        for (QLineEdit* key : {each->MfgID, each->MfgForm}) {
            SCOPED_TRACE(key->objectName().toStdString());
            each->MfgID->setText("AB");
            each->MfgForm->setText("1234");
            each->SerialNumEnter();
            EXPECT_EQ(shown(each->GameName), "LUCKY 7");
            QTest::keyClick(key, Qt::Key_Backspace);
            EXPECT_EQ(shown(each->GameName), "");
        }
        each->MfgID->setText("AB");
        each->MfgForm->setText("1234");
        each->SerialNum->setText("77");
        each->Cost->setText("41.50");
        each->RecordBtn->click();
        EXPECT_EQ(each->Count->text().toStdString(), "1");
    });
    // The window closes the games and the deals it opened.
    EXPECT_FALSE(dm->GameInfo.active());
    EXPECT_FALSE(dm->DealInfo.active());
    const auto stored = deals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].SERIAL_NUM, "      77");
    EXPECT_EQ(stored[0].MANF_FORM, "AB-1234");
    EXPECT_EQ(stored[0].GAME_COST, amt("41.50"));
}

}  // namespace
