// Closing deals through the set-up window (TResultClsFrm) and the results window (TResultNowFrm),
// driven as a person would from the main menu: the choices kept in the settings record, finding
// deals in list and serial mode, the proposals and the long/short, the game-type code of the closed
// deal, its deposit records, and the saves that are refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <optional>

#include <filesystem>
#include <fstream>

#include "activity/ResultClsFrm.h"
#include "activity/ResultNowFrm.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/SerialNumber.h"
#include "data/Settings.h"
#include "inventory/MovDealFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "ActivityFixture.h"
#include "platform/dbf/Journal.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"
#include "support/DiskFaults.h"
#include "support/SaveTables.h"
#include "support/ScriptedHost.h"
#include "session/Registry.h"

using namespace activitytest;
using core::Date;
using ui::Answer;

namespace {

constexpr int kPulltabs = 0, kSports = 1, kTipBoards = 2, kPaddle = 4;  // items of "Game Type"
constexpr int kListAll = 0, kBySerial = 1;                              // items of "Find Deals ..."
constexpr int kDaily = 0, kEach = 1, kSiteOnly = 2;                     // items of "Put Deposits..."

void choose(QGroupBox* group, int item) {
    const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_LT(item, items.size());
    items[item]->click();
}
int chosen(const QGroupBox* group) {
    const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

class Closing : public ActivityFixture {
protected:
    // The set-up window from the main menu, with `drive` inside it.
    void runSetup(const std::function<void(TResultClsFrm&)>& drive) {
        host.expectModal("TResultClsFrm", [&](ui::Form& f) {
            drive(static_cast<TResultClsFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        main->MenuClosedClick();
        host.verifyAllConsumed();
    }
    // In the set-up: the family, the finding mode, the site and the deposit mode chosen, then "&Get
    // Deals" with `drive` inside the results window. `atOpening` expects the messages of its opening.
    void getDeals(TResultClsFrm& s, int family, int findBy, const char* site, int deposit,
                  const std::function<void(TResultNowFrm&)>& drive, const std::function<void()>& atOpening = {}) {
        choose(s.GameTypeBox, family);
        choose(s.FindByBox, findBy);
        choose(s.DepositBox, deposit);
        s.Site->setText(site);
        s.SiteExit();
        if (atOpening) atOpening();
        host.expectModal("TResultNowFrm", [&](ui::Form& f) {
            drive(static_cast<TResultNowFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        s.BeginBtnClick();
    }
    // Both windows in one go.
    void closeDeals(int family, int findBy, const char* site, int deposit,
                    const std::function<void(TResultNowFrm&)>& drive, const std::function<void()>& atOpening = {}) {
        runSetup([&](TResultClsFrm& s) { getDeals(s, family, findBy, site, deposit, drive, atOpening); });
    }

    // Serial mode: types the serial and leaves the box.
    static void find(TResultNowFrm& w, const char* serial) {
        w.SerialNumEnter();
        w.SerialNum->setText(serial);
        w.SerialNumExit();
    }
    static void type(QLineEdit* field, const char* text, const std::function<void()>& exit) {
        field->setText(text);
        exit();
    }
    // The three typed dates, each left as a person would.
    static void typeDates(TResultNowFrm& w, const char* open, const char* close, const char* deposit) {
        w.OpenDateEnter();
        type(w.OpenDate, open, [&] { w.TypedDateExit(w.OpenDate); });
        w.CloseDateEnter();
        type(w.ClosedDate, close, [&] { w.TypedDateExit(w.ClosedDate); });
        w.DepositDateEnter();
        type(w.DepositDate, deposit, [&] { w.TypedDateExit(w.DepositDate); });
    }
    // The figures, each left as a person would.
    static void typeFigures(TResultNowFrm& w, const char* unsold, const char* prizes, const char* deposit) {
        type(w.Unsold, unsold, [&] { w.UnsoldExit(); });
        type(w.PaidOut, prizes, [&] { w.PaidOutExit(); });
        type(w.DepAmt, deposit, [&] { w.DepAmtExit(); });
    }
    static std::string text(const QLineEdit* e) { return e->text().toStdString(); }
};

// ---- the set-up ----

TEST_F(Closing, TheSetUpRefusesTheOrganizationAndAnUnknownSiteAndNotesAnInactiveOne) {
    runSetup([&](TResultClsFrm& s) {
        EXPECT_EQ(text(s.Site), "001");  // the first active site
        // An empty site box becomes "000", which is refused: the results window never opens.
        s.Site->clear();
        s.SiteExit();
        EXPECT_EQ(text(s.Site), "000");
        host.expectMessage("We use 000 for the Organization. Please indicate a SPECFIC SITE. Thanks.");
        s.BeginBtnClick();
        // One or two characters are padded to three digits.
        s.Site->setText("9");
        s.SiteExit();
        EXPECT_EQ(text(s.Site), "009");
        host.expectMessage("Please enter the SITE/license or check the SITE #.");
        s.BeginBtnClick();
        EXPECT_FALSE(s.mSiteok);
        // An inactive site is only noted: its deals can be closed.
        getDeals(s, kPulltabs, kBySerial, "02", kEach, [&](TResultNowFrm& w) {
            EXPECT_EQ(w.windowTitle().toStdString(), " Enter Deal Results for Closed Tavern (002) PULLTABS");
        }, [&] { host.expectMessage("Just a note, the SITE is not ACTIVE."); });
        EXPECT_TRUE(s.BeginBtn->isEnabled());
        EXPECT_TRUE(s.CancelBtn->isEnabled());
    });
    int opened = 0;
    for (const std::string& name : host.modalWindows()) opened += name == "TResultNowFrm";
    EXPECT_EQ(opened, 1);
}

TEST_F(Closing, TheSetUpKeepsItsChoicesButNotADepositModeChosenForSportsBoards) {
    changeSettings([](data::SettingsRecord& s) {
        s.CLSDEPOSIT = kSiteOnly;
        s.CLSFINDBY = kBySerial;
        s.CLSCAL = true;
    });
    addDeal("501", "SB-1", "001", 40);
    runSetup([&](TResultClsFrm& s) {
        EXPECT_EQ(chosen(s.DepositBox), kSiteOnly);
        EXPECT_EQ(chosen(s.FindByBox), kBySerial);
        EXPECT_TRUE(s.UseCalendar->isChecked());  // the stored choice at the first opening of the run
        EXPECT_FALSE(s.OutBox->isEnabled());
        // Tip boards and paddle tickets propose merchandise prizes, unless deposits stay in the deal.
        choose(s.GameTypeBox, kTipBoards);
        EXPECT_FALSE(s.MerchBox->isChecked());
        choose(s.DepositBox, kEach);
        EXPECT_TRUE(s.MerchBox->isChecked());
        choose(s.GameTypeBox, kPulltabs);
        EXPECT_FALSE(s.MerchBox->isChecked());
        EXPECT_FALSE(s.MerchBox->isEnabled());
        choose(s.DepositBox, kSiteOnly);
        // A mode chosen under "Sports Boards" serves this closing: the board's deposit is recorded.
        getDeals(s, kSports, kBySerial, "001", kEach, [&](TResultNowFrm& w) {
            EXPECT_TRUE(w.UseCalendar->isChecked());
            find(w, "501");
            for (auto [pick, date] : {std::pair{w.PickOpen, "03/01/2026"}, {w.PickClose, "03/20/2026"},
                                      {w.PickDeposit, "03/21/2026"}}) {
                ui::setPickerDate(pick, d(date));
                w.PickExit(pick);
            }
            EXPECT_EQ(text(w.ClosedDate), "03/20/2026");
            typeFigures(w, "0", "400.00", "100.00");
            EXPECT_TRUE(w.SaveBtnClick());
            w.UseCalendar->click();  // typed dates from here on
            w.ExitBtnClick();
        });
        EXPECT_FALSE(s.UseCalendar->isChecked());  // the results window's choice
    });
    ASSERT_EQ(deposits().size(), 1u);
    EXPECT_EQ(deposits()[0].CHK_AMT, amt("100.00"));
    const data::SettingsRecord stored = settings();
    EXPECT_EQ(stored.CLSDEPOSIT, kSiteOnly);  // the mode last chosen with another family
    EXPECT_EQ(stored.CLSFINDBY, kBySerial);
    EXPECT_FALSE(stored.CLSCAL);

    // Within the run, "Use Calendars" follows the results window, not the stored choice.
    changeSettings([](data::SettingsRecord& s) { s.CLSCAL = true; });
    runSetup([&](TResultClsFrm& s) { EXPECT_FALSE(s.UseCalendar->isChecked()); });
}

TEST_F(Closing, TheMerchandiseChoiceOfTheResultsWindowComesBackToTheSetUp) {
    runSetup([&](TResultClsFrm& s) {
        getDeals(s, kTipBoards, kBySerial, "001", kEach, [&](TResultNowFrm& w) {
            EXPECT_TRUE(w.MerchBox->isChecked());
            EXPECT_EQ(w.PdLab->text().toStdString(), " Prize(s)");
            w.MerchBox->click();
            EXPECT_EQ(w.PdLab->text().toStdString(), "Paid-Out");
            EXPECT_EQ(w.DepLab->text().toStdString(), "Amount & Deposit Date");  // one "&" on screen
        });
        EXPECT_FALSE(s.MerchBox->isChecked());
    });
}

// Every opening starts on "Pulltabs" with the stored deposit mode, marking and finding mode, their
// boxes set by the deposit-mode rules, and both buttons enabled; closing stores what the boxes then
// say. A stored number outside the choices takes the nearest one.
TEST_F(Closing, EachOpeningTakesTheStoredChoicesAndClosingStoresThem) {
    const char* lossCaption = "Click if a 'Loss' deal is subtracted from the Deposits total.";
    const struct {
        int storedDeposit;
        bool storedOut;
        int storedFindBy;
        int deposit;  // the item shown
        bool out, outEnabled, lossEnabled;
        int findBy;
    } cases[] = {
        {kDaily, true, kListAll, kDaily, true, true, true, kListAll},
        {7, false, 3, kSiteOnly, false, false, false, kBySerial},
        {kEach, true, kBySerial, kEach, true, true, false, kBySerial},
        {kSiteOnly, true, kListAll, kSiteOnly, false, false, false, kListAll},
    };
    // A results window ended by an error left "&Get Deals" and "E&xit" disabled: an opening enables them.
    reg.ResultClsFrm->BeginBtn->setEnabled(false);
    reg.ResultClsFrm->CancelBtn->setEnabled(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedDeposit);
        changeSettings([&](data::SettingsRecord& s) {
            s.CLSDEPOSIT = c.storedDeposit;
            s.CLSOUT = c.storedOut;
            s.CLSFINDBY = c.storedFindBy;
        });
        runSetup([&](TResultClsFrm& s) {
            EXPECT_EQ(chosen(s.GameTypeBox), kPulltabs);
            EXPECT_EQ(chosen(s.DepositBox), c.deposit);
            EXPECT_EQ(s.OutBox->isChecked(), c.out);
            EXPECT_EQ(s.OutBox->isEnabled(), c.outEnabled);
            EXPECT_EQ(s.OutLab->isEnabled(), c.outEnabled);
            EXPECT_FALSE(s.LossBox->isChecked());
            EXPECT_EQ(s.LossBox->isEnabled(), c.lossEnabled);
            EXPECT_EQ(s.LossBox->text().toStdString(), lossCaption);
            EXPECT_EQ(chosen(s.FindByBox), c.findBy);
            EXPECT_FALSE(s.MerchBox->isChecked());
            EXPECT_FALSE(s.MerchBox->isEnabled());
            EXPECT_FALSE(s.MerchLab->isEnabled());
            EXPECT_TRUE(s.BeginBtn->isEnabled());
            EXPECT_TRUE(s.CancelBtn->isEnabled());
            EXPECT_EQ(s.focusWidget(), s.BeginBtn);
            EXPECT_EQ(text(s.Site), "001");
            choose(s.GameTypeBox, kPaddle);  // not kept: the next opening is on "Pulltabs" again
        });
        EXPECT_FALSE(dm->FlagNote.active());  // the settings written and let go
        const data::SettingsRecord stored = settings();
        EXPECT_EQ(stored.CLSDEPOSIT, c.deposit);
        EXPECT_EQ(stored.CLSOUT, c.out);
        EXPECT_EQ(stored.CLSFINDBY, c.findBy);
    }
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_FALSE(dm->SiteInfo.filtered());
    EXPECT_TRUE(host.messages().empty());
}

// The site proposed is the first active one after the organization, whatever filter another window
// left on the sites (here the bingo halls) and wherever it left them open, or the last site when none
// is active.
TEST_F(Closing, TheSiteProposedIsTheFirstActiveOne) {
    dm->mTestType = 2;
    dm->SiteInfo.setFiltered(true);
    runSetup([&](TResultClsFrm& s) { EXPECT_EQ(text(s.Site), "001"); });
    const struct {
        const char* inactive;
        const char* proposed;
    } cases[] = {{"001", "003"}, {"003", "004"}, {"004", "005"}, {"005", "005"}};
    for (const auto& c : cases) {
        dbf::Table& t = siteRecord(c.inactive);
        data::SiteInfoRecord r = data::SiteInfoRecord::read(t);
        r.SITE_ACT = false;
        data::postRecord(t, r);  // the sites left open on this one
        runSetup([&](TResultClsFrm& s) { EXPECT_EQ(text(s.Site), c.proposed) << c.inactive << " made inactive"; });
    }
}

// The boxes follow each other as they are clicked, and each click leaves the focus on "&Get Deals";
// the deposit mode stored is the last one clicked under another family than sports boards.
TEST_F(Closing, TheSetUpsBoxesFollowEachOther) {
    runSetup([&](TResultClsFrm& s) {
        // "Daily total in Checking" alone takes the loss box; any other mode clears it.
        for (int other : {kEach, kSiteOnly}) {
            choose(s.DepositBox, kDaily);
            EXPECT_TRUE(s.LossBox->isEnabled());
            s.Site->setFocus();
            s.LossBox->click();
            EXPECT_TRUE(s.LossBox->isChecked());
            EXPECT_EQ(s.LossBox->text().toStdString(), "on 'Loss' deals, subtract from the Deposits total.");
            EXPECT_EQ(s.focusWidget(), s.BeginBtn);
            choose(s.DepositBox, kDaily);  // chosen again: the loss choice stays
            EXPECT_TRUE(s.LossBox->isChecked());
            EXPECT_EQ(s.LossBox->text().toStdString(), "on 'Loss' deals, subtract from the Deposits total.");
            choose(s.DepositBox, other);
            EXPECT_FALSE(s.LossBox->isChecked());
            EXPECT_FALSE(s.LossBox->isEnabled());
            EXPECT_EQ(s.LossBox->text().toStdString(), "Click if a 'Loss' deal is subtracted from the Deposits total.");
        }
        // Deposits kept in the deal record cannot be marked outstanding.
        choose(s.DepositBox, kDaily);
        s.OutBox->click();
        EXPECT_TRUE(s.OutBox->isChecked());
        EXPECT_TRUE(s.OutLab->isEnabled());
        choose(s.DepositBox, kSiteOnly);
        EXPECT_FALSE(s.OutBox->isChecked());
        EXPECT_FALSE(s.OutBox->isEnabled());
        EXPECT_FALSE(s.OutLab->isEnabled());
        // Tip boards and paddle tickets: merchandise proposed again by a click on the family, "Use
        // Calendars" or "Mark deposits"; a click on the merchandise box only moves the focus.
        choose(s.DepositBox, kDaily);
        for (int family : {kTipBoards, kPaddle}) {
            s.Site->setFocus();
            choose(s.GameTypeBox, family);
            EXPECT_EQ(s.focusWidget(), s.BeginBtn);
            EXPECT_TRUE(s.MerchBox->isChecked());
            EXPECT_TRUE(s.MerchBox->isEnabled());
            EXPECT_TRUE(s.MerchLab->isEnabled());
            for (QCheckBox* box : {s.UseCalendar, s.OutBox}) {
                s.MerchBox->setFocus();
                s.MerchBox->click();
                EXPECT_FALSE(s.MerchBox->isChecked());
                EXPECT_EQ(s.focusWidget(), s.BeginBtn);
                s.Site->setFocus();
                box->click();
                EXPECT_TRUE(s.MerchBox->isChecked()) << box->text().toStdString();
                EXPECT_EQ(s.focusWidget(), s.BeginBtn);
            }
        }
        choose(s.GameTypeBox, 3);  // raffle boards
        EXPECT_FALSE(s.MerchBox->isChecked());
        EXPECT_FALSE(s.MerchLab->isEnabled());
        // Daily chosen under pull-tabs, then "Individually" for a sports board: daily is stored.
        choose(s.GameTypeBox, kPulltabs);
        choose(s.DepositBox, kDaily);
        choose(s.GameTypeBox, kSports);
        choose(s.DepositBox, kEach);
        s.CancelBtn->click();
    });
    EXPECT_EQ(settings().CLSDEPOSIT, kDaily);
}

// The window worked with the mouse and the keyboard: Enter leaves the site box padded, "?" takes a
// site from the list, Enter on a button moves on without pressing it, "&Get Deals" pressed takes the
// site as typed (padded) and cannot be pressed again, nor "E&xit", while the results window is open.
TEST_F(Closing, TheSetUpWorkedWithTheMouseAndTheKeyboard) {
    runSetup([&](TResultClsFrm& s) {
        s.show();
        QApplication::processEvents();
        EXPECT_GE(s.width(), ui::titleBarWidth(&s));
        // A fourth character is refused as it is typed.
        s.Site->setFocus(Qt::TabFocusReason);
        s.Site->clear();
        QTest::keyClicks(s.Site, "4");
        QTest::keyClick(s.Site, Qt::Key_Return);
        EXPECT_EQ(text(s.Site), "004");
        EXPECT_EQ(s.focusWidget(), s.BeginBtn);
        s.Site->setFocus(Qt::TabFocusReason);
        s.Site->end(false);
        host.expectMessage("TAKES AT MOST 3 CHARACTERS.");
        QTest::keyClicks(s.Site, "5");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(text(s.Site), "004");

        // "?": the list gets the site shown; its choice is taken, no choice leaves the site.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            EXPECT_EQ(picker.mTheSite, "004");
            picker.mTheSite = "003";
            return static_cast<int>(ui::mrOk);
        });
        s.SiteQBtn->click();
        EXPECT_EQ(text(s.Site), "003");
        EXPECT_EQ(s.focusWidget(), s.BeginBtn);
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        s.SiteQBtn->click();
        EXPECT_EQ(text(s.Site), "003");

        // Enter and "+" on a button or the merchandise box move on without pressing it.
        choose(s.GameTypeBox, kTipBoards);
        choose(s.DepositBox, kEach);
        const struct {
            QWidget* from;
            Qt::Key key;
            QWidget* to;
        } keys[] = {{s.SiteQBtn, Qt::Key_Return, s.UseCalendar}, {s.MerchBox, Qt::Key_Plus, s.OutBox},
                    {s.BeginBtn, Qt::Key_Return, s.CancelBtn}};
        const std::size_t opened = host.modalWindows().size();
        for (const auto& k : keys) {
            k.from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(k.from, k.key);
            EXPECT_EQ(s.focusWidget(), k.to) << k.from->objectName().toStdString();
        }
        EXPECT_EQ(host.modalWindows().size(), opened) << "nothing pressed";
        EXPECT_TRUE(s.MerchBox->isChecked());

        // "&Get Deals" pressed with a site typed short: the site padded, both buttons held while
        // the results window is open; then the same for an inactive site, noted.
        for (const char* typed : {"3", "2"}) {
            s.Site->setText(typed);
            if (std::string(typed) == "2") host.expectMessage("Just a note, the SITE is not ACTIVE.");
            host.expectModal("TResultNowFrm", [&](ui::Form& f) {
                EXPECT_EQ(static_cast<TResultNowFrm&>(f).mSITE(), std::string("00") + typed);
                EXPECT_FALSE(s.BeginBtn->isEnabled());
                EXPECT_FALSE(s.CancelBtn->isEnabled());
                return static_cast<int>(ui::mrCancel);
            });
            s.BeginBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(text(s.Site), std::string("00") + typed);
            EXPECT_TRUE(s.BeginBtn->isEnabled());
            EXPECT_TRUE(s.CancelBtn->isEnabled());
        }
        s.CancelBtn->click();
        EXPECT_NE(s.modalResult(), ui::mrNone) << "closed";
        s.hide();
    });
}

// ---- finding deals ----

TEST_F(Closing, FindingBySerialTopAShortSerialAndADuplicate) {
    addDeal("ABC", "PT-1", "001", 10);
    addDeal("555", "PT-1", "001", 10);
    addDeal("555", "PT-2", "001", 10);
    closeDeals(kPulltabs, kBySerial, "001", kEach, [&](TResultNowFrm& w) {
        EXPECT_FALSE(w.FindBtn->isHidden());
        EXPECT_TRUE(w.SerialNumBox->isHidden());
        // A serial of three characters is found as five blanks and the three.
        find(w, "ABC");
        EXPECT_EQ(text(w.SerialNum), "     ABC");
        EXPECT_TRUE(w.dealInHand());
        EXPECT_EQ(text(w.GameName), "PULL ONE");
        EXPECT_EQ(text(w.Price), "1.00");
        // "TOP" is the first deal record in serial order; this one's serial is not unique.
        const char* duplicate = "This is a DUPLICATE serial #.\n\rCheck GAME NAME for the correct deal.\n\rUse up/down arrow?";
        host.expectMessage(duplicate);
        find(w, "TOP");
        EXPECT_EQ(text(w.SerialNum), "     555");
        host.expectMessage(duplicate);
        find(w, "555");
        EXPECT_FALSE(w.DupNote->isHidden());
        EXPECT_EQ(text(w.GameName), "PULL ONE");
        // The down arrow takes the other record, and nothing is saved by moving.
        w.DownBtnClick();
        EXPECT_TRUE(w.DupNote->isHidden());
        EXPECT_EQ(text(w.GameName), "PULL TWO");
        host.expectMessage("Not found. Please try again?");
        find(w, "999");
        EXPECT_FALSE(w.dealInHand());
        host.expectMessage("Not saved, this deal is not at Site 001 ?!?");
        type(w.Unsold, "5", [&] { w.UnsoldExit(); });
        EXPECT_TRUE(w.SaveBtnClick());
    });
    for (const auto& r : deals()) EXPECT_EQ(r.DATE_CLOSE, Date::nullDate()) << r.SERIAL_NUM;
    EXPECT_TRUE(deposits().empty());
}

// Three records of one serial: the list takes the one open at the closing site, whatever its place.
TEST_F(Closing, TheListTakesTheRecordOfItsSerialThatIsOpenAtTheSiteAndEndsWhenAllAreClosed) {
    addDeal("700", "PT-1", "001", 10, {{"DATE_OPEN", "01/02/2026"}, {"DATE_CLOSE", "01/09/2026"},
                                       {"DATE_DEPOS", "01/10/2026"}, {"AMOUNT_DEP", "250.00"}});
    addDeal("700", "PT-1", "002", 10);
    addDeal("700", "PT-2", "001", 10);
    addDeal("701", "TB-1", "001", 2);  // another family: not listed
    closeDeals(kPulltabs, kListAll, "001", kSiteOnly, [&](TResultNowFrm& w) {
        EXPECT_EQ(w.SerialNumBox->count(), 1);
        EXPECT_EQ(w.TheCount->text().toStdString(), "1");
        EXPECT_EQ(w.SerialLab->text().toStdString(), "Working on");
        EXPECT_TRUE(w.dealInHand());
        EXPECT_EQ(text(w.GameName), "PULL TWO");
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        host.expectMessage("All deals of this type are now CLOSED for this Site!");
        typeFigures(w, "100", "600.00", "300.00");
        EXPECT_TRUE(w.SaveBtnClick());
        EXPECT_FALSE(w.dealInHand());
        EXPECT_TRUE(w.SerialNum->text().isEmpty());
        EXPECT_EQ(w.focusWidget(), w.ExitBtn);
    });
    const auto records = deals("700");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].AMOUNT_DEP, amt("250.00"));  // closed before: untouched
    EXPECT_EQ(records[0].DATE_CLOSE, d("01/09/2026"));
    EXPECT_EQ(records[1].DATE_CLOSE, Date::nullDate());  // at another site: untouched
    EXPECT_EQ(records[2].DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(records[2].AMOUNT_DEP, amt("300.00"));
    EXPECT_EQ(records[2].UNSOLD_TIC, 100);
    EXPECT_TRUE(deposits().empty());  // deposits kept in the deal record only
}

TEST_F(Closing, AnEmptyListSaysSo) {
    addDeal("800", "PT-1", "003", 10);
    closeDeals(kPulltabs, kListAll, "001", kEach, [&](TResultNowFrm& w) {
        EXPECT_EQ(w.SerialNumBox->count(), 0);
        EXPECT_FALSE(w.dealInHand());
        EXPECT_EQ(w.focusWidget(), w.ExitBtn);
    }, [&] { host.expectMessage("No deals were found to close?\n\rPlease check the TYPE or SITE #?"); });
}

// ---- figures, proposals and the closed deal ----

TEST_F(Closing, IdealPrizesAndTheNetAreProposedSoTheDealIsRightOn) {
    addDeal("11", "TB-1", "001", 2, {{"ADD_PRIZES", "20.00"}});
    addDeal("12", "PT-1", "001", 10);
    runSetup([&](TResultClsFrm& s) {
        getDeals(s, kTipBoards, kBySerial, "001", kSiteOnly, [&](TResultNowFrm& w) {
            find(w, "11");
            typeDates(w, "03/01/26", "03/04/26", "03/05/26");
            // Nothing unsold and no prizes yet: the ideal prizes, the game's and the deal's added ones.
            type(w.Unsold, "", [&] { w.UnsoldExit(); });
            EXPECT_EQ(text(w.Unsold), "0");
            EXPECT_EQ(text(w.PaidOut), "200.00");
            // Prizes with a close date and no deposit: the net is proposed, and the deal is right on.
            w.PaidOutExit();
            EXPECT_EQ(text(w.DepAmt), "40.00");
            w.DepAmtExit();
            EXPECT_EQ(w.LSNote->text().toStdString(), "Right On");
            EXPECT_EQ(text(w.LSValue), "0.00");
            type(w.DepAmt, "30", [&] { w.DepAmtExit(); });
            EXPECT_EQ(text(w.DepAmt), "30.00");
            EXPECT_EQ(w.LSNote->text().toStdString(), "Short by");
            EXPECT_EQ(text(w.LSValue), "10.00");
            type(w.DepAmt, "45.5", [&] { w.DepAmtExit(); });
            EXPECT_EQ(w.LSNote->text().toStdString(), "Long by");
            EXPECT_EQ(text(w.LSValue), "5.50");
            host.expectMessage("You have not SAVED these results.", Answer::No);  // left unsaved: the closing asks
        });
        // Pull-tabs get no prizes proposed.
        getDeals(s, kPulltabs, kBySerial, "001", kSiteOnly, [&](TResultNowFrm& w) {
            find(w, "12");
            type(w.Unsold, "0", [&] { w.UnsoldExit(); });
            EXPECT_EQ(text(w.PaidOut), "0.00");
        });
    });
}

// The code of the closed deal, from its family and where it was played.
TEST_F(Closing, TheClosedDealsCodeFollowsWhereItWasPlayed) {
    addDeal("21", "TB-1", "005", 2);
    addDeal("22", "SB-1", "004", 40);
    addDeal("23", "TB-1", "004", 2);
    addDeal("24", "TB-1", "001", 2);
    addDeal("25", "TB-1", "001", 99);
    const auto save = [&](TResultNowFrm& w, const char* serial) {
        find(w, serial);
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        typeFigures(w, "10", "150.00", "80.00");
        EXPECT_TRUE(w.SaveBtnClick());
    };
    runSetup([&](TResultClsFrm& s) {
        // A site with dispensers only: "Dispenser" is the default and a tip board is saved as 12.
        getDeals(s, kTipBoards, kBySerial, "005", kSiteOnly, [&](TResultNowFrm& w) {
            EXPECT_EQ(w.PlayedIn->currentText().toStdString(), "Dispenser");
            save(w, "21");
        });
        getDeals(s, kSports, kBySerial, "004", kSiteOnly, [&](TResultNowFrm& w) {
            EXPECT_EQ(w.PlayedIn->currentText().toStdString(), "Booth");
            save(w, "22");
        });
        // Chosen from the list, "Dispenser" is refused but for pull-tabs, and "You Pick It" always.
        getDeals(s, kTipBoards, kBySerial, "004", kSiteOnly, [&](TResultNowFrm& w) {
            host.expectMessage("DISPENSER NOT allowed for TipBoards.");
            w.PlayedIn->setCurrentIndex(2);
            w.PlayedInClick();
            EXPECT_EQ(w.PlayedIn->currentText().toStdString(), "Booth");
            host.expectMessage("NOT SPECIFIC is not allowed.");
            w.PlayedIn->setCurrentIndex(3);
            w.PlayedInClick();
            EXPECT_EQ(w.PlayedIn->currentText().toStdString(), "Booth");
            EXPECT_EQ(w.focusWidget(), w.SaveBtn);
            save(w, "23");
        });
        // A site of no single place: "You Pick It" left as the default keeps the base code; a deal of
        // no known code (typed by hand) closed in the tip board list is saved as a tip board.
        getDeals(s, kTipBoards, kBySerial, "001", kSiteOnly, [&](TResultNowFrm& w) {
            EXPECT_EQ(w.PlayedIn->currentText().toStdString(), "You Pick It");
            save(w, "24");
            host.expectMessage("This is NOT a TIPBOARD record.");
            save(w, "25");
        });
    });
    EXPECT_EQ(deal("21").GAME_TYPE, 12);
    EXPECT_EQ(deal("22").GAME_TYPE, 41);
    EXPECT_EQ(deal("23").GAME_TYPE, 20);
    EXPECT_EQ(deal("24").GAME_TYPE, 2);
    EXPECT_EQ(deal("25").GAME_TYPE, 2);
}

TEST_F(Closing, ASaveWritesTheDealAndItsDepositRecord) {
    addDeal("31", "PD-1", "004", 3);
    runSetup([&](TResultClsFrm& s) {
        s.OutBox->click();
        getDeals(s, kPaddle, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
            EXPECT_TRUE(w.MerchBox->isChecked());
            find(w, "31");
            typeDates(w, "03/01/26", "03/04/26", "03/05/26");
            typeFigures(w, "15", "100.00", "50.00");
            type(w.Box, "B", [&] { w.BoxExit(); });
            type(w.ID, "JK", [&] { w.IDExit(); });
            EXPECT_EQ(w.focusWidget(), w.SaveBtn);
            EXPECT_TRUE(w.SaveBtnClick());
            EXPECT_FALSE(w.SaveSer->isHidden());
            EXPECT_EQ(text(w.SaveSer), "      31");
        });
    });
    const data::DealInfoRecord r = deal("31");
    EXPECT_EQ(r.GAME_TYPE, 30);
    EXPECT_EQ(r.UNSOLD_TIC, 15);
    EXPECT_EQ(r.TAX_PRIZES, amt("100.00"));
    EXPECT_EQ(r.AMOUNT_DEP, amt("50.00"));
    EXPECT_EQ(r.DATE_OPEN, d("03/01/2026"));
    EXPECT_EQ(r.DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(r.DATE_DEPOS, d("03/05/2026"));
    EXPECT_EQ(r.BOX, "  B");
    EXPECT_EQ(r.INITIAL, " JK");
    const auto records = deposits();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ACCT_NUM, "3A");
    EXPECT_EQ(records[0].PAY_TO, "For #31 w/Prize Part");
    EXPECT_EQ(records[0].COMMENT, "WHEEL @ Booth Hall");
    EXPECT_EQ(records[0].CHK_AMT, amt("150.00"));  // the gross: merchandise prizes
    EXPECT_EQ(records[0].CHK_DATE, d("03/05/2026"));
    EXPECT_EQ(records[0].CHK_SUB, "*");
    EXPECT_EQ(records[0].SITE, "004");
    EXPECT_EQ(records[0].CHAR_LIC, "12345");
}

// Three deals of one deposit date, one of another, saved in the daily mode: a record per date.
TEST_F(Closing, TheDailyTotalIsWrittenWhenTheDateChangesAndWhenTheWindowCloses) {
    for (const char* serial : {"41", "42", "43", "44"}) addDeal(serial, "PT-1", "004", 10);
    closeDeals(kPulltabs, kListAll, "004", kDaily, [&](TResultNowFrm& w) {
        const char* deposit[] = {"100.00", "50.00", "25.00", "10.00"};
        const char* date[] = {"03/05/26", "03/05/26", "03/05/26", "03/06/26"};
        for (int i = 0; i < 4; ++i) {
            typeDates(w, "03/01/26", "03/04/26", date[i]);
            if (i == 3) host.expectMessage("All deals of this type are now CLOSED for this Site!");
            typeFigures(w, "10", "800.00", deposit[i]);
            EXPECT_TRUE(w.SaveBtnClick());
            // Each deal is saved with its day's total: the day's record stands in checking as it is so far.
            const auto sofar = deposits();
            ASSERT_EQ(sofar.size(), i < 3 ? 1u : 2u) << i;
            const char* running[] = {"100.00", "150.00", "175.00", "10.00"};
            EXPECT_EQ(sofar.back().CHK_AMT, amt(running[i])) << i;
        }
        w.ExitBtnClick();
    });
    const auto records = deposits();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].PAY_TO, "For #41,42,43");
    EXPECT_EQ(records[0].COMMENT, "PULLTABs Booth Hall");
    EXPECT_EQ(records[0].CHK_AMT, amt("175.00"));
    EXPECT_EQ(records[0].CHK_DATE, d("03/05/2026"));
    EXPECT_EQ(records[1].PAY_TO, "For #44");
    EXPECT_EQ(records[1].CHK_AMT, amt("10.00"));
}

TEST_F(Closing, NothingUnsoldAndNoPrizesNeedsASecondClick) {
    addDeal("51", "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "51");
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        typeFigures(w, "0", "", "300.00");
        host.expectMessage("Unsold Plays = 0 and Paid-Out = 0.00\n\rSo NOTHING has been saved.");
        EXPECT_FALSE(w.SaveBtnClick());
        EXPECT_EQ(text(w.PaidOut), "0.00");
        EXPECT_EQ(w.focusWidget(), w.ExitBtn);
        EXPECT_EQ(deal("51").DATE_CLOSE, Date::nullDate());
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("51").DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(deal("51").UNSOLD_TIC, 0);
    ASSERT_EQ(deposits().size(), 1u);
}

TEST_F(Closing, TheDateQuestionsStopTheSaveOnYes) {
    addDeal("61", "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "61");
        typeDates(w, "03/05/26", "03/04/26", "03/06/26");
        typeFigures(w, "10", "800.00", "190.00");
        host.expectMessage("The CLOSE date is before the OPEN date.", Answer::Yes);
        EXPECT_FALSE(w.SaveBtnClick());
        type(w.OpenDate, "03/01/26", [&] { w.TypedDateExit(w.OpenDate); });
        type(w.DepositDate, "03/03/26", [&] { w.TypedDateExit(w.DepositDate); });
        host.expectMessage("The DEPOSIT date is before the CLOSE date.\n\rYour E-FILE will not be accepted", Answer::No);
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("61").DATE_DEPOS, d("03/03/2026"));
}

// ---- the site check ----

TEST_F(Closing, ADealElsewhereIsMovedOrRefused) {
    addDeal("71", "PT-1", "002", 10);
    addDeal("72", "PT-1", "002", 10, {{"DATE_CLOSE", "02/20/2026"}});
    addDeal("73", "PT-1", "000", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        host.expectMessage("Please note: this deal is already\n\rCLOSED! or RETURNED!");
        host.expectMessage("This was at Site # 002 and is already closed.");
        find(w, "72");
        EXPECT_FALSE(w.dealInHand());
        // Declined: a deal at another site is not in hand, so it cannot be saved.
        host.expectMessage("This deal is assigned to a DIFFERENT SITE.\n\rDo you want to move it?", Answer::No);
        find(w, "71");
        EXPECT_FALSE(w.dealInHand());
        typeFigures(w, "10", "800.00", "190.00");
        host.expectMessage("Not saved, this deal is not at Site 004 ?!?");
        w.SaveBtnClick();
        // Accepted: the move window takes the deal and the closing site, and the deal comes back moved.
        host.expectMessage("This deal is assigned to a DIFFERENT SITE.\n\rDo you want to move it?", Answer::Yes);
        host.expectModal("TMovDealFrm", [&](ui::Form& f) {
            auto& m = static_cast<TMovDealFrm&>(f);
            EXPECT_EQ(text(m.SerialNum), "      71");
            EXPECT_EQ(text(m.Site), "004");
            const std::string t = Date::today().toString();
            m.ManDate->setText(QString::fromStdString(t.substr(0, 6) + t.substr(8, 2)));
            m.ManDateExit();
            host.expectMessage("THE MOVE HAS BEEN RECORDED.");
            m.DoMoveBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        find(w, "71");
        EXPECT_TRUE(w.dealInHand());
        EXPECT_FALSE(reg.closingMove.mFromCloseNow);
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        typeFigures(w, "10", "800.00", "190.00");
        EXPECT_TRUE(w.SaveBtnClick());
        // Not at a site and not moved: saved where it is, its deposit under the closing site.
        host.expectMessage("This deal is NOT ASSIGNED to a site.\n\rDo you want to move it?", Answer::No);
        find(w, "73");
        EXPECT_TRUE(w.dealInHand());
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        typeFigures(w, "10", "800.00", "150.00");
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("71").SITE, "004");
    EXPECT_EQ(deal("71").DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(deal("72").UNSOLD_TIC, 0);
    EXPECT_EQ(deal("73").SITE, "000");
    EXPECT_EQ(deal("73").DATE_CLOSE, d("03/04/2026"));
    const auto records = deposits();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].SITE, "004");
    EXPECT_EQ(records[1].PAY_TO, "For #73");
}

// ---- what is refused, and the choices that protect what is on file ----

TEST_F(Closing, AMoveRecordOrAReturnedDealIsNeverClosed) {
    addDeal("81", "PT-1", "004", 10);
    {
        dm->DealInfo.open();
        datatest::appendRecord(dm->DealInfo, {{"SERIAL_NUM", "NEW SITE"}, {"INVOICE", "       81"},
                                              {"DIST_LIC", " 002"}, {"SITE", "004"}, {"GAME_TYPE", "4"},
                                              {"DATE_SITE", "02/01/2026"}, {"DATE_OPEN", kNoDate},
                                              {"DATE_CLOSE", "02/15/2026"}, {"DATE_DEPOS", kNoDate}});
        dm->DealInfo.close();
    }
    addDeal("82", "PT-1", "004", 7, {{"UNSOLD_TIC", "1000"}, {"DATE_OPEN", "02/10/2026"},
                                     {"DATE_CLOSE", "02/10/2026"}, {"DATE_DEPOS", "02/10/2026"}});
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "81");
        // The down arrow reaches the returned deal, then the move record, which follows the serials.
        const char* closedNote = "Please note: this deal is already\n\rCLOSED! or RETURNED!";
        host.expectMessage("This deal is marked as RETURNED to the distributor.");
        host.expectMessage(closedNote);
        w.DownBtnClick();
        ASSERT_EQ(text(w.SerialNum), "      82");
        typeDates(w, "02/10/26", "02/10/26", "02/10/26");
        typeFigures(w, "10", "800.00", "190.00");
        host.expectMessage("UNDO THE RETURN");
        EXPECT_FALSE(w.SaveBtnClick());
        host.expectMessage("This is NOT a PULLTAB record.");
        host.expectMessage(closedNote);
        w.DownBtnClick();
        ASSERT_EQ(text(w.SerialNum), "NEW SITE");
        EXPECT_EQ(text(w.GameName), "Game Info. NOT FOUND");
        typeDates(w, "02/01/26", "02/15/26", "02/16/26");
        typeFigures(w, "10", "800.00", "190.00");
        host.expectMessage("THIS IS A MOVE RECORD (NEW SITE), NOT A DEAL");
        EXPECT_FALSE(w.SaveBtnClick());
        host.expectMessage("You have not SAVED these results.", Answer::No);  // left unsaved: the closing asks
    });
    EXPECT_EQ(deal("82").GAME_TYPE, 7);
    EXPECT_EQ(deal("82").UNSOLD_TIC, 1000);
    EXPECT_EQ(deal("NEW SITE").GAME_TYPE, 4);
    EXPECT_EQ(deal("NEW SITE").DATE_CLOSE, d("02/15/2026"));
    EXPECT_TRUE(deposits().empty());
}

TEST_F(Closing, ADealClosedBeforeIsSavedAgainOnlyOnYes) {
    addDeal("91", "PT-1", "004", 10, {{"UNSOLD_TIC", "10"}, {"TAX_PRIZES", "800.00"}, {"AMOUNT_DEP", "190.00"},
                                      {"DATE_OPEN", "02/01/2026"}, {"DATE_CLOSE", "02/04/2026"},
                                      {"DATE_DEPOS", "02/05/2026"}});
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        host.expectMessage("Please note: this deal is already\n\rCLOSED! or RETURNED!");
        find(w, "91");
        EXPECT_EQ(text(w.ClosedDate), "02/04/2026");
        EXPECT_EQ(w.LSNote->text().toStdString(), "Right On");
        type(w.DepAmt, "180.00", [&] { w.DepAmtExit(); });
        host.expectMessage("THIS DEAL WAS CLOSED BEFORE", Answer::No);
        EXPECT_FALSE(w.SaveBtnClick());
        EXPECT_EQ(deal("91").AMOUNT_DEP, amt("190.00"));
        EXPECT_TRUE(deposits().empty());
        host.expectMessage("THIS DEAL WAS CLOSED BEFORE", Answer::Yes);
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("91").AMOUNT_DEP, amt("180.00"));
    EXPECT_EQ(deposits().size(), 1u);
}

// Sports boards start without a close date, but one on file stays: re-saving does not reopen it.
TEST_F(Closing, ASportsBoardKeepsItsCloseDate) {
    addDeal("95", "SB-1", "004", 41, {{"TAX_PRIZES", "400.00"}, {"AMOUNT_DEP", "100.00"},
                                      {"DATE_OPEN", "02/01/2026"}, {"DATE_CLOSE", "02/20/2026"},
                                      {"DATE_DEPOS", "02/21/2026"}});
    addDeal("96", "SB-1", "004", 40);
    closeDeals(kSports, kBySerial, "004", kSiteOnly, [&](TResultNowFrm& w) {
        host.expectMessage("Please note: this deal is already\n\rCLOSED! or RETURNED!");
        find(w, "95");
        EXPECT_EQ(text(w.ClosedDate), "02/20/2026");
        host.expectMessage("THIS DEAL WAS CLOSED BEFORE", Answer::Yes);
        EXPECT_TRUE(w.SaveBtnClick());
        find(w, "96");
        EXPECT_EQ(text(w.ClosedDate), "01/01/2000");
        EXPECT_TRUE(w.LSNote->isHidden());
        EXPECT_FALSE(w.ResetBtn->isHidden());
        // A typed close date with nothing unsold: every play counts as unsold until told otherwise.
        type(w.ClosedDate, "03/20/26", [&] { w.TypedDateExit(w.ClosedDate); });
        EXPECT_EQ(text(w.Unsold), "100");
        EXPECT_EQ(text(w.DepositDate), "03/20/2026");
        host.expectMessage("You have not SAVED these results.", Answer::No);  // left unsaved: the closing asks
    });
    EXPECT_EQ(deal("95").DATE_CLOSE, d("02/20/2026"));
    EXPECT_EQ(deal("96").DATE_CLOSE, Date::nullDate());
}

// Yes to a date question puts the focus in the date it names, its text selected, so that what is
// typed next corrects it: in typed and in calendar mode.
TEST_F(Closing, YesToADateQuestionPutsTheFocusInTheDateToCorrect) {
    struct Case {
        const char* serial;
        bool calendar;
        const char* open;
        const char* close;
        const char* deposit;
        const char* question;
        bool closeDate;  // the field to correct: the close date, else the deposit date
    };
    const Case cases[] = {
        {"621", false, "03/05/2026", "03/04/2026", "03/06/2026", "The CLOSE date is before the OPEN date.", true},
        {"622", false, "03/01/2026", "03/04/2026", "03/03/2026", "The DEPOSIT date is before the CLOSE date.", false},
        {"623", true, "03/05/2026", "03/04/2026", "03/06/2026", "The CLOSE date is before the OPEN date.", true},
        {"624", true, "03/01/2026", "03/04/2026", "03/03/2026", "The DEPOSIT date is before the CLOSE date.", false},
        // Opened and closed the same day: the close date is right, the deposit is the one to correct.
        {"625", false, "03/04/2026", "03/04/2026", "03/03/2026", "The DEPOSIT date is before the CLOSE date.", false},
    };
    for (const Case& c : cases) addDeal(c.serial, "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.serial);
            if (w.UseCalendar->isChecked() != c.calendar) w.UseCalendar->click();
            find(w, c.serial);
            const std::pair<QDateEdit*, QLineEdit*> dates[] = {
                {w.PickOpen, w.OpenDate}, {w.PickClose, w.ClosedDate}, {w.PickDeposit, w.DepositDate}};
            const char* texts[] = {c.open, c.close, c.deposit};
            for (int i = 0; i < 3; ++i) {
                ui::setPickerDate(dates[i].first, d(texts[i]));
                dates[i].second->setText(texts[i]);
            }
            typeFigures(w, "10", "800.00", "190.00");
            w.SaveBtn->setFocus();  // as clicked
            host.expectMessage(c.question, Answer::Yes);
            EXPECT_FALSE(w.SaveBtnClick());
            QWidget* toCorrect = c.calendar ? static_cast<QWidget*>(c.closeDate ? w.PickClose : w.PickDeposit)
                                            : (c.closeDate ? w.ClosedDate : w.DepositDate);
            EXPECT_EQ(w.focusWidget(), toCorrect);
            QLineEdit* shown = c.calendar ? toCorrect->findChild<QLineEdit*>() : static_cast<QLineEdit*>(toCorrect);
            ASSERT_NE(shown, nullptr);
            EXPECT_FALSE(shown->text().isEmpty());
            EXPECT_EQ(shown->selectedText(), shown->text());
            EXPECT_EQ(deal(c.serial).DATE_CLOSE, Date::nullDate());
        }
        // The results stay unsaved: the script's end closes the window through the question.
        host.expectMessage("You have not SAVED these results.", Answer::No);
    });
}

// However deal results are closed (Exit, Esc, the close box), results not saved are asked about with
// Exit's question: Yes saves them, No gives them up, Cancel keeps the window open with them. Results
// typed and not yet left count, and so do the prizes and the deposit once left, even as they showed;
// a deal shown and left as it was asks nothing.
TEST_F(Closing, ClosingWithUnsavedResultsAsksHoweverTheWindowIsClosed) {
    enum class Entry { None, Left, TypedNotLeft, LeftAsShown };
    struct Case {
        const char* what;
        Entry entry;
        std::optional<Answer> answer;
        bool saved;
        bool closes;
    };
    const Case cases[] = {
        {"nothing changed", Entry::None, std::nullopt, false, true},
        {"figures left, Yes", Entry::Left, Answer::Yes, true, true},
        {"figures left, No", Entry::Left, Answer::No, false, true},
        {"figures left, Cancel", Entry::Left, Answer::Cancel, false, false},
        {"unsold typed and not left, Yes", Entry::TypedNotLeft, Answer::Yes, true, true},
        {"unsold typed and not left, Cancel", Entry::TypedNotLeft, Answer::Cancel, false, false},
        {"prizes and deposit left as shown, No", Entry::LeftAsShown, Answer::No, false, true},
    };
    const char* question = "You have not SAVED these results.\n\rShould we SAVE these results NOW?";
    int serial = 700;
    for (const test::ClosePath path : test::kClosePaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(test::closePathName(path)) + ", " + c.what);
            const std::string number = std::to_string(++serial);
            addDeal(number.c_str(), "PT-1", "004", 10, {{"DATE_OPEN", "03/01/2026"}, {"DATE_CLOSE", kNoDate}});
            const std::size_t asked = host.messages().size();
            closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
                find(w, number.c_str());
                if (c.entry == Entry::Left || c.entry == Entry::TypedNotLeft)
                    typeDates(w, "03/01/26", "03/04/26", "03/05/26");
                if (c.entry == Entry::Left) typeFigures(w, "10", "800.00", "190.00");
                if (c.entry == Entry::TypedNotLeft) w.Unsold->setText("10");  // still in the field
                if (c.entry == Entry::LeftAsShown) {
                    w.PaidOutExit();
                    w.DepAmtExit();
                }
                if (c.answer) host.expectMessage(question, *c.answer);
                test::closeBy(w, path, w.ExitBtn);
                EXPECT_TRUE(host.allConsumed());
                EXPECT_EQ(w.isVisible(), !c.closes);
                if (!c.closes) {
                    EXPECT_EQ(text(w.Unsold), "10");  // the entry as it was
                    EXPECT_TRUE(w.dealInHand());
                    host.expectMessage(question, Answer::No);  // the script's end closes it
                }
            });
            const auto& messages = host.messages();
            EXPECT_EQ(messages.size() - asked, c.answer ? (c.closes ? 1u : 2u) : 0u);
            if (c.answer) {
                EXPECT_EQ(messages[asked].buttons, ui::Buttons::YesNoCancel);
                EXPECT_EQ(messages[asked].title, ui::kAppTitle);
            }
            const data::DealInfoRecord r = deal(number.c_str());
            EXPECT_EQ(r.DATE_CLOSE, c.saved ? d("03/04/2026") : Date::nullDate());
            EXPECT_EQ(r.UNSOLD_TIC, c.saved ? 10 : 0);
        }
    }
}

// A sports board kept open with a deposit has no deposit date of its own: the save is refused with
// today proposed in its place (saved again, the deal and its deposit record carry it), and entering
// the deposit date proposes today as well. A board saved open with nothing deposited and no record
// keeps the null date.
TEST_F(Closing, ADepositOfABoardKeptOpenIsNeverDatedOnTheNullDate) {
    for (const char* serial : {"97", "98", "99"}) addDeal(serial, "SB-1", "004", 40, {{"DATE_OPEN", "03/01/2026"}});
    const Date today = Date::today();
    runSetup([&](TResultClsFrm& s) {
        getDeals(s, kSports, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
            find(w, "97");
            EXPECT_EQ(ui::pickerDate(w.PickDeposit), Date::nullDate());
            typeFigures(w, "40", "300.00", "500.00");
            host.expectMessage("THE DEPOSIT DATE IS NOT GIVEN (01/01/2000): A DEPOSIT IS RECORDED ON THE DAY IT WENT "
                               "TO THE BANK.\n\rTHE DEPOSIT DATE IS NOW " + today.toString() + ": CHECK IT AND SAVE AGAIN.");
            EXPECT_FALSE(w.SaveBtnClick());
            EXPECT_TRUE(deposits().empty());
            EXPECT_EQ(deal("97").AMOUNT_DEP, core::Amount());
            EXPECT_EQ(ui::pickerDate(w.PickDeposit), today);
            EXPECT_EQ(w.focusWidget(), w.DepositDate);
            EXPECT_TRUE(w.SaveBtnClick());

            find(w, "98");
            w.DepositDateEnter();
            EXPECT_EQ(ui::pickerDate(w.PickDeposit), today);

            // A save refused for its date leaves the results unsaved: "&Exit" asks.
            find(w, "99");
            typeFigures(w, "40", "300.00", "75.00");
            host.expectMessage("THE DEPOSIT DATE IS NOT GIVEN");
            EXPECT_FALSE(w.SaveBtnClick());
            host.expectMessage("You have not SAVED these results.", Answer::No);
            w.ExitBtnClick();
        });
        getDeals(s, kSports, kBySerial, "004", kSiteOnly, [&](TResultNowFrm& w) {
            find(w, "99");
            typeFigures(w, "40", "300.00", "0");
            EXPECT_TRUE(w.SaveBtnClick());
        });
    });
    const data::DealInfoRecord r = deal("97");
    EXPECT_EQ(r.DATE_CLOSE, Date::nullDate());
    EXPECT_EQ(r.DATE_DEPOS, today);
    EXPECT_EQ(r.AMOUNT_DEP, amt("500.00"));
    const auto records = deposits();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].CHK_DATE, today);
    EXPECT_EQ(records[0].CHK_AMT, amt("500.00"));
    EXPECT_EQ(deal("99").DATE_DEPOS, Date::nullDate());
    EXPECT_EQ(deal("99").TAX_PRIZES, amt("300.00"));
}

// Entering the close date of a deal not closed proposes one for pull-tabs, tip boards and paddle
// tickets (two days after the open date when none was entered yet); sports and raffle boards keep the
// date they show.
TEST_F(Closing, EnteringTheCloseDateProposesOneForPulltabsTipBoardsAndPaddleTicketsOnly) {
    constexpr int kRaffle = 3;
    const struct {
        int family;
        const char* serial;
        const char* form;
        int code;
        const char* proposed;  // nullptr: the date shown stays
    } cases[] = {
        {kPulltabs, "101", "PT-1", 10, "03/03/2026"}, {kTipBoards, "102", "TB-1", 20, "03/03/2026"},
        {kPaddle, "103", "PD-1", 30, "03/03/2026"},   {kSports, "104", "SB-1", 40, nullptr},
        {kRaffle, "105", "RB-1", 50, nullptr},
    };
    for (const auto& c : cases) addDeal(c.serial, c.form, "004", c.code, {{"DATE_OPEN", "03/01/2026"}});
    runSetup([&](TResultClsFrm& s) {
        for (const auto& c : cases)
            getDeals(s, c.family, kBySerial, "004", kSiteOnly, [&](TResultNowFrm& w) {
                find(w, c.serial);
                ASSERT_EQ(text(w.OpenDate), "03/01/2026") << c.serial;
                const std::string shown = text(w.ClosedDate);
                w.CloseDateEnter();
                EXPECT_EQ(text(w.ClosedDate), c.proposed ? c.proposed : shown) << c.serial;
                if (c.proposed) host.expectMessage("You have not SAVED these results.", Answer::No);  // left unsaved: the closing asks
            });
    });
}

// A figure or date that cannot be stored is told when its field is left, and nothing is saved
// while a field shows it.
TEST_F(Closing, AFieldThatCannotBeStoredStopsTheSave) {
    addDeal("97", "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "97");
        typeDates(w, "03/01/26", "03/04/26", "03/05/26");
        typeFigures(w, "10", "800.00", "190.00");
        const struct {
            QLineEdit* field;
            const char* typed;
            std::function<void()> exit;
            const char* told;
        } cases[] = {
            {w.Unsold, "12x", [&] { w.UnsoldExit(); }, "IS NOT A NUMBER OF UNSOLD PLAYS (0 TO 1000)"},
            {w.Unsold, "1001", [&] { w.UnsoldExit(); }, "IS NOT A NUMBER OF UNSOLD PLAYS"},
            {w.PaidOut, "12.345", [&] { w.PaidOutExit(); }, "IS NOT AN AMOUNT IN DOLLARS AND CENTS"},
            {w.DepAmt, "abc", [&] { w.DepAmtExit(); }, "IS NOT AN AMOUNT IN DOLLARS AND CENTS"},
            {w.ClosedDate, "13/45/26", [&] { w.TypedDateExit(w.ClosedDate); }, "IS NOT A DATE (MM/DD/YY)"},
        };
        for (const auto& c : cases) {
            const QString good = c.field->text();
            host.expectMessage(c.told);
            type(c.field, c.typed, c.exit);
            EXPECT_EQ(c.field->text().toStdString(), c.typed) << "the field keeps its text";
            host.expectMessage(c.field == w.ClosedDate ? "IS NOT A DATE" : "CANNOT BE STORED");
            EXPECT_FALSE(w.SaveBtnClick()) << c.typed;
            EXPECT_EQ(deal("97").DATE_CLOSE, Date::nullDate()) << c.typed;
            c.field->setText(good);
        }
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("97").TAX_PRIZES, amt("800.00"));
}

// What the person types is taken whole or refused: a four-digit year typed into a date is the year
// saved, and the date shows in full; more digits than Paid-Out holds are refused, saying the largest
// it takes, and the field shows again what it held: no part of the number typed is closed as prizes.
TEST_F(Closing, TypedDatesTakeFourDigitYearsAndPaidOutRefusesMoreThanItHolds) {
    addDeal("99", "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "99");
        const struct {
            QLineEdit* field;
            const char* typed;
            const char* shown;
        } dates[] = {{w.OpenDate, "3/1/2026", "03/01/2026"},
                     {w.ClosedDate, "11/15/2026", "11/15/2026"},
                     {w.DepositDate, "11/16/26", "11/16/2026"}};
        for (const auto& c : dates) {
            c.field->selectAll();
            QTest::keyClicks(c.field, c.typed);
            w.TypedDateExit(c.field);
            EXPECT_EQ(text(c.field), c.shown) << c.typed;
        }
        typeFigures(w, "10", "800.00", "190.00");
        w.PaidOut->selectAll();
        host.expectMessage("'PAID-OUT' TAKES AT MOST 7 CHARACTERS.\n\rTHE LARGEST AMOUNT IT TAKES IS 9999999.");
        QTest::keyClicks(w.PaidOut, "12345678901");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(text(w.PaidOut), "800.00");
        w.PaidOutExit();
        EXPECT_TRUE(w.SaveBtnClick());
    });
    EXPECT_EQ(deal("99").DATE_OPEN, d("03/01/2026"));
    EXPECT_EQ(deal("99").DATE_CLOSE, d("11/15/2026"));
    EXPECT_EQ(deal("99").DATE_DEPOS, d("11/16/2026"));
    EXPECT_EQ(deal("99").TAX_PRIZES, amt("800.00"));
}

// A value refused on leaving its field keeps the focus, its text selected: the corrected value typed
// next replaces it, rather than landing in the next field ("'11/28' IS NOT A NUMBER OF UNSOLD PLAYS").
TEST_F(Closing, ARefusedValueKeepsTheFocusWithItsTextSelected) {
    addDeal("98", "PT-1", "001", 10);
    closeDeals(kPulltabs, kBySerial, "001", kSiteOnly, [&](TResultNowFrm& w) {
        find(w, "98");
        const struct {
            QLineEdit* field;
            const char* refused;
            const char* told;
            const char* corrected;
            const char* shown;  // what the field shows once the corrected value is taken
        } cases[] = {
            {w.OpenDate, "02/30/23", "'02/30/23' IS NOT A DATE (MM/DD/YY)", "03/01/26", "03/01/2026"},
            {w.ClosedDate, "13/45/26", "'13/45/26' IS NOT A DATE (MM/DD/YY)", "03/04/26", "03/04/2026"},
            {w.DepositDate, "02/29/25", "'02/29/25' IS NOT A DATE (MM/DD/YY)", "3/5/2026", "03/05/2026"},
            {w.Unsold, "11/28", "'11/28' IS NOT A NUMBER OF UNSOLD PLAYS", "10", "10"},
            {w.PaidOut, "12.345", "IS NOT AN AMOUNT IN DOLLARS AND CENTS", "800.00", "800.00"},
            {w.DepAmt, "abc", "IS NOT AN AMOUNT IN DOLLARS AND CENTS", "190.00", "190.00"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.refused);
            c.field->setFocus();
            c.field->selectAll();
            QTest::keyClicks(c.field, c.refused);
            host.expectMessage(c.told);
            QTest::keyClick(c.field, Qt::Key_Return);
            host.verifyAllConsumed();
            EXPECT_EQ(w.focusWidget(), c.field);
            EXPECT_EQ(c.field->selectedText().toStdString(), c.refused);
            if (const QString shots = qEnvironmentVariable("TAVRINO_SHOTS"); !shots.isEmpty() && c.field == w.OpenDate)
                w.grab().save(shots + "/results-refused-date.png");
            // What is typed next replaces the refused value, and Enter then moves on.
            QTest::keyClicks(c.field, c.corrected);
            QTest::keyClick(c.field, Qt::Key_Return);
            EXPECT_NE(w.focusWidget(), c.field);
            EXPECT_EQ(text(c.field), c.shown);
        }
        host.verifyAllConsumed();
        EXPECT_TRUE(w.SaveBtnClick());
    });
    const data::DealInfoRecord r = deal("98");
    EXPECT_EQ(r.DATE_OPEN, d("03/01/2026"));
    EXPECT_EQ(r.DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(r.UNSOLD_TIC, 10);
    EXPECT_EQ(r.AMOUNT_DEP, amt("190.00"));
}

// The deal found by its serial puts the focus in its open date with the date selected, as the person
// would have it tabbing there: the date typed next replaces the one shown (the field is full: added
// to it, the typing went nowhere).
TEST_F(Closing, TheDealFoundGivesItsOpenDateSelectedForTheDateTypedNext) {
    addDeal("98", "PT-1", "001", 10, {{"DATE_OPEN", "12/06/2026"}});
    closeDeals(kPulltabs, kBySerial, "001", kSiteOnly, [&](TResultNowFrm& w) {
        w.SerialNum->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.SerialNum, "98");
        QTest::keyClick(w.SerialNum, Qt::Key_Return);
        ASSERT_EQ(w.focusWidget(), w.OpenDate);
        EXPECT_EQ(w.OpenDate->selectedText().toStdString(), text(w.OpenDate));
        QTest::keyClicks(w.OpenDate, "03/01/26");
        EXPECT_EQ(text(w.OpenDate), "03/01/26");
        host.expectMessage("You have not SAVED these results.", Answer::No);  // left unsaved: the closing asks
    });
}

// "&Exit" with unsaved results offers to save them; when that save stops, the window stays open with
// the entries.
TEST_F(Closing, ExitKeepsTheWindowWhenItsSaveDidNotComplete) {
    addDeal("98", "PT-1", "004", 10);
    closeDeals(kPulltabs, kBySerial, "004", kEach, [&](TResultNowFrm& w) {
        find(w, "98");
        typeDates(w, "03/05/26", "03/04/26", "03/06/26");
        typeFigures(w, "10", "800.00", "190.00");
        host.expectMessage("You have not SAVED these results.", Answer::Yes);
        host.expectMessage("The CLOSE date is before the OPEN date.", Answer::Yes);
        w.ExitBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrNone);
        EXPECT_EQ(text(w.DepAmt), "190.00");
        type(w.OpenDate, "03/01/26", [&] { w.TypedDateExit(w.OpenDate); });
        host.expectMessage("You have not SAVED these results.", Answer::Yes);
        w.ExitBtnClick();
        EXPECT_NE(w.modalResult(), ui::mrNone);
    });
    EXPECT_EQ(deal("98").DATE_CLOSE, d("03/04/2026"));
    EXPECT_EQ(deposits().size(), 1u);
}

// ---- a save of deal results is whole or not at all ----

// Deal 42 closed at site 004 with a deposit of its own (one record a deal) or into its day's total
// (the day already holding deal 41's deposit): the deal and its deposit record go to the disk
// together or not at all, when the disk fails at any one change of the save and when the program
// stops at any one of them.
class WholeClosing : public Closing {
protected:
    void SetUp() override {
        Closing::SetUp();
        addDeal("41", "PT-1", "004", 10);
        addDeal("42", "PT-1", "004", 10);
        dm->closeAll();
        original = test::snapshot(folder);
    }
    // The folder as SetUp left it (the parent's tables are all closed).
    void putBackOriginal() { test::putBack(folder, original); }
    // In the results window: deal 41 saved first in the daily mode, then deal 42 entered and `save` run
    // for it.
    void closeDeal42(int mode, const std::function<void(TResultNowFrm&)>& save) {
        closeDeals(kPulltabs, kBySerial, "004", mode, [&](TResultNowFrm& w) {
            if (mode == kDaily) {
                find(w, "41");
                typeDates(w, "03/01/26", "03/04/26", "03/05/26");
                typeFigures(w, "10", "800.00", "100.00");
                EXPECT_TRUE(w.SaveBtnClick());
            }
            find(w, "42");
            typeDates(w, "03/01/26", "03/04/26", "03/05/26");
            typeFigures(w, "10", "800.00", "50.00");
            save(w);
        });
    }
    // Deal 42 closed and its deposit in checking, as one deal record or in the day's total.
    bool savedWhole(int mode) {
        const auto records = deposits();
        if (deal("42").DATE_CLOSE != d("03/04/2026") || records.size() != 1u) return false;
        return mode == kDaily ? records[0].CHK_AMT == amt("150.00") && records[0].PAY_TO == "For #41,42"
                              : records[0].CHK_AMT == amt("50.00");
    }
    test::Snapshot original;
};

TEST_F(WholeClosing, AFullDiskAtAnyChangeOfTheSaveChangesNothingAndASecondSaveIsAFirst) {
    for (const int mode : {kEach, kDaily}) {
        int held = 0, lost = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE((mode == kDaily ? "daily total, failing change " : "one record a deal, failing change ") +
                         std::to_string(n));
            putBackOriginal();
            int result = 0;
            {
                closeDeal42(mode, [&](TResultNowFrm& w) {
                    const test::Snapshot before = test::snapshot(folder);
                    bool saved = false, reached = false;
                    {
                        test::FailingDisk disk(folder, n);
                        host.expectMessage("THE CLOSING OF DEAL #42 WAS NOT SAVED, AND NOTHING WAS CHANGED");
                        saved = w.SaveBtnClick();
                        reached = disk.failed();
                    }
                    if (!reached || saved) {  // the message did not come: its expectation goes
                        host.answerAnyMessage(true);
                        host.answerAnyMessage(false);
                    }
                    if (!reached) {
                        result = 10;  // the save made fewer changes
                    } else if (saved) {
                        result = savedWhole(mode) ? 11 : 1;  // the engine wrote the block again: whole
                    } else if (test::differences(before, test::snapshot(folder)) != "") {
                        result = 2;
                    } else if (!w.SaveBtnClick() || !savedWhole(mode)) {
                        result = 3;  // saving again, after room was made, is a first save
                    }
                    w.ExitBtnClick();
                });
            }
            const int code = result;
            if (code == 10) break;
            (code == 0 || code == 11) ? ++held : ++lost;
            EXPECT_TRUE(code == 0 || code == 11) << "child's code " << code;
        }
        EXPECT_GT(held, 5);
        EXPECT_EQ(lost, 0);
    }
}

// Both tables over the save, in either deposit mode: the full disk, and a stop of the program at any
// change of the save, undone at the next start.
TEST_F(WholeClosing, TheSaveIsWholeOrNotAtAllOnAFullDiskAndAfterAStop) {
    for (const int mode : {kEach, kDaily}) {
        putBackOriginal();
        test::expectWholeOrNothing({folder, test::throughWindow(host, [&] {
                                        closeDeal42(mode, [&](TResultNowFrm& w) {
                                            const test::Saving saving;
                                            w.SaveBtnClick();
                                            // A save that did not complete leaves the results unsaved:
                                            // the closing asks, and No gives them up.
                                            if (w.unsavedWork())
                                                host.expectMessage("You have not SAVED these results.", Answer::No);
                                        });
                                    }),
                                    [&] { dm->closeAll(); },
                                    "THE CLOSING OF DEAL #42 WAS NOT SAVED, AND NOTHING WAS CHANGED", false, true},
                                   mode == kDaily ? "deal results, the day's total deposit"
                                                  : "deal results, one deposit record a deal");
        EXPECT_TRUE(savedWhole(mode));
    }
}

}  // namespace
