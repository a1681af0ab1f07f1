// The tracking and audit forms: the pull-tab form LG861 (TActTrackFrm, three kinds of page), the
// dispenser form LG286 (TActTrack2Frm) and the progressive-prize form LG473 (TActTrack4Frm) from the
// activity forms chooser: the runs per source, the serial search, the messages and the header block
// of each page, read back from the recording printer as character grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/Widgets.h"

#include <algorithm>
#include <memory>

#include "ActFormsFixture.h"
#include "reportframe/ReportPageFrame.h"
#include "core/FileText.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "invreports/ActPrintFrm.h"
#include "invreports/ActTrack2Frm.h"
#include "invreports/ActTrack4Frm.h"
#include "invreports/ActTrackFrm.h"
#include "invreports/DealTrackingForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/TitleBar.h"

using namespace activitytest;
using invreports::TrackingBody;
using invreports::TrackingHead;

namespace {

constexpr int kInvoice = 0, kOnSite = 1, kBlank = 2, kOneDeal = 3;  // items of "For ..."
constexpr int kTrack = 0, kShifts = 1, kAudit = 2;                    // items of "LG861 Type ..."

// At 600 dots per inch: a line 100 dots, a half line 50, a cell 50.
constexpr int L = 100, H = 50, C = 50;

class TrackingForms : public ActFormsFixture {
protected:
    void SetUp() override {
        ActFormsFixture::SetUp();
        dm->Inv_Info.open();
        for (const char* inv : {"A100", "TIPS", "EMPTY"})
            datatest::appendRecord(dm->Inv_Info, {{"DIST_LIC", "0012"}, {"INVOICE", inv}, {"INV_DATE", "02/01/2026"},
                                                  {"SITE", "001"}, {"BING_INV", "F"}, {"CHK_NUM", "0"}});
        dm->Inv_Info.close();
        dm->GameInfo.open();
        datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "PG-3"}, {"GAME_NAME", "JACKPOT"}, {"GAME_TYPE", "1"},
                                              {"PLAYS_DEAL", "300"}, {"PRICE_PLAY", "0.50"}, {"STD_PRIZES", "100.00"}});
        dm->GameInfo.close();
    }
    void checkChooser(TActPrintFrm& chooser, int item) override { EXPECT_TRUE(chooser.itemEnabled(item)); }
    static void find(DealTrackingWindow& w, const std::string& serial) {
        w.SerialNumEnter();
        w.SerialNum->setText(QString::fromStdString(serial));
        w.FindBtn->click();
    }
    print::RecordingPrinter& job() { return *host.lastJob(); }
    // A page as a grid of half lines and cells from the page top and the left margin.
    static std::vector<std::string> rows(const print::RecordingPrinter& p, int page) {
        const std::string text = p.pageText(page, {C, H, 4 * C, 2 * L});
        return core::splitLines(text);
    }
    static std::string row(const print::RecordingPrinter& p, int page, int lines, int halves) {
        const std::vector<std::string> all = rows(p, page);
        const std::size_t at = static_cast<std::size_t>(2 * lines + halves);
        return at < all.size() ? all[at] : std::string();
    }
    // The serial numbers of a job's pages, in order.
    static std::vector<std::string> serialsOf(const print::RecordingPrinter& p) {
        std::vector<std::string> out;
        for (int i = 0; i < p.pageCount(); ++i) {
            const print::TextRun* t = p.findText("Serial #: ", i);
            out.push_back(t ? core::trimmed(t->text.substr(10, 8)) : std::string("?"));
        }
        return out;
    }
};

// A text at a cell, on a row of the grid.
std::string at(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string s;
    for (const auto& [col, text] : parts) {
        if (s.size() < static_cast<std::size_t>(col)) s.append(col - s.size(), ' ');
        s.replace(col, text.size(), text);
    }
    return s;
}

TEST_F(TrackingForms, TheChooserOpensTheThreeWindows) {
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        EXPECT_EQ(w.caption(), " PRINT PULLTAB TRACKING /AUDIT FORMS (SUBSTITUTE LG861)");
        EXPECT_EQ(w.sourceItem(), kInvoice);
        EXPECT_EQ(w.kindItem(), kTrack);
        EXPECT_FALSE(w.SerialNum->isEnabled());
        EXPECT_FALSE(w.FindBtn->isEnabled());
        EXPECT_TRUE(w.DistLic->isEnabled());
        EXPECT_EQ(w.Site->text().toStdString(), "001");  // the first active site
        EXPECT_EQ(ui::typedWidthOf(w.SerialNum), 9);
    });
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", [&](TActTrack2Frm& w) {
        EXPECT_EQ(w.caption(), " PRINT MACHINE-PT TRACKING/AUDIT FORMS (SUBSTITUTE LG286)");
        EXPECT_EQ(w.FormBox, nullptr);
        EXPECT_EQ(w.BeginBtn->text().toStdString(), "&Print");
    });
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", [&](TActTrack4Frm& w) {
        EXPECT_EQ(w.caption(), "PRINT PROGRESSIVE-PRIZE TRACKING/AUDIT FORMS (SUBSTITUTE LG473)");
        EXPECT_EQ(w.FormBox, nullptr);
    });
}

// Each tracking window is wide enough for its caption in the title bar; its date box is not narrower
// than a date needs; "One Site" shows the site and its "?" in room kept for them, moving nothing else.
TEST_F(TrackingForms, TheCaptionAndDateShowWholeAndOneSiteMovesNothing) {
    const auto check = [&](DealTrackingWindow& w) {
        w.show();
        QApplication::processEvents();
        EXPECT_GE(w.width(), ui::titleBarWidth(&w));  // the caption shows whole
        EXPECT_GE(w.DatePicker->width(), w.DatePicker->minimumSizeHint().width());
        w.chooseSource(kOnSite);
        const auto places = [&] {
            std::vector<std::pair<std::string, QRect>> out;
            for (QWidget* c : w.findChildren<QWidget*>())
                if (c != w.Site && c != w.SelSiteBtn && c->isVisible())
                    out.emplace_back(c->objectName().toStdString(), c->geometry());
            return out;
        };
        QApplication::processEvents();
        const auto allSites = places();
        w.chooseSite(1);
        QApplication::processEvents();
        EXPECT_TRUE(w.Site->isVisible());
        EXPECT_TRUE(w.SelSiteBtn->isVisible());
        EXPECT_EQ(places(), allSites);
        w.hide();
    };
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", check);
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", check);
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", check);
}

// The as-of date of the pull-tab window goes back to 1990; the dispenser and progressive windows' to 2000.
// Each goes on to 01/01/2100.
TEST_F(TrackingForms, TheAsOfDateRange) {
    const auto earliest = [&](DealTrackingWindow& w, const char* expected) {
        for (const char* typed : {"12/31/1989", "01/01/1990"}) {
            ui::setPickerDate(w.DatePicker, d(typed));
            EXPECT_EQ(ui::pickerDate(w.DatePicker), d(expected)) << typed;
        }
        for (const char* typed : {"01/01/2100", "01/02/2100", "02/01/2100", "01/01/2101"}) {
            ui::setPickerDate(w.DatePicker, d(typed));
            EXPECT_EQ(ui::pickerDate(w.DatePicker), d("01/01/2100")) << typed;
        }
    };
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) { earliest(w, "01/01/1990"); });
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm",
                        [&](TActTrack2Frm& w) { earliest(w, "01/01/2000"); });
}

// A blank page from the dispenser and progressive windows is their own form, not the LG861 the pull-tab
// window chooses in "LG861 Type ...".
TEST_F(TrackingForms, EachWindowPrintsItsOwnForm) {
    const auto blankTitle = [&](DealTrackingWindow& w) {
        w.chooseSource(kBlank);
        host.expectPrint(std::string("blank.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        ASSERT_EQ(job().pageCount(), 1);
    };
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", [&](TActTrack2Frm& w) { blankTitle(w); });
    EXPECT_EQ(row(job(), 0, 0, 0),
              at({{0, "Machine Control : PULLTAB Tracking and Audit"}, {64, "LG286 Substitute"}}));
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", [&](TActTrack4Frm& w) { blankTitle(w); });
    EXPECT_EQ(row(job(), 0, 0, 0),
              at({{0, "Site Control : PROGRESSIVE Prize Tracking and Audit"}, {64, "LG473 Substitute"}}));
}

// An invoice of three pull-tab deals (codes 11, 21 and 7) and a tip board: a page per pull-tab deal in
// game order, none for the tip board, no page after the last, one job printed once.
TEST_F(TrackingForms, AnInvoicePrintsAPagePerPulltabDeal) {
    addDeal("3", "PT-2", "001", 11);
    addDeal("1", "PT-1", "001", 21);
    addDeal("4", "TB-1", "001", 2);
    addDeal("2", "PT-1", "", 7);
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        typeInvoice(w, "12", "A100");
        EXPECT_EQ(w.DistLic->text().toStdString(), "0012");
        EXPECT_TRUE(w.invoiceAccepted());
        host.expectPrint(std::string("inv.pdf"), 3);  // three copies asked for
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_TRUE(w.CancelBtn->hasFocus() || !w.isVisible());
    });
    ASSERT_EQ(job().pageCount(), 3);
    EXPECT_EQ(job().copies(), 1);
    EXPECT_EQ(job().documentsBegun(), 1);
    EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"1", "2", "3"}));
    // The header of the first page, on the grid of half lines from the page top.
    const std::vector<std::string> page = rows(job(), 0);
    ASSERT_GE(page.size(), 13u);
    EXPECT_EQ(page[0], at({{0, "Site Control : PULLTAB Tracking and Audit"},
                           {43, "LG861 Substitute            (Complete all entries in ink.)"}}));
    EXPECT_EQ(page[4], at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Corner Bar (001)"}}));
    EXPECT_EQ(page[7], at({{0, "Game: PULL ONE  (Price/Play $ 1.00)"}, {43, "Serial #:        1"}}));
    EXPECT_EQ(page[9], at({{43, "Previous Game Serial # ___________________ (optional)"}}));
    EXPECT_EQ(page[10], at({{0, "In-Play"}}));
    EXPECT_EQ(page[12], at({{0, "Date _____________  Start Bank $ ____________ **"},
                            {43, "In-Play By ____________________________ (signature)"}}));
    EXPECT_TRUE(job().findText("Game: PULL ONE", 0)->font.bold());
    EXPECT_FALSE(job().findText("For: Lakeside", 0)->font.bold());
    EXPECT_FALSE(job().findText("Previous Game", 0)->font.bold());
    // Every page's header in Times New Roman of 11 points, the first as the later ones.
    for (int p = 0; p < job().pageCount(); ++p)
        for (const char* start : {"Site Control", "For: ", "Game: ", "Serial #: ", "In-Play"}) {
            const print::TextRun* t = job().findText(start, p);
            ASSERT_NE(t, nullptr) << p << " " << start;
            EXPECT_EQ(t->font.size, 11) << p << " " << start;
            EXPECT_EQ(t->font.name, "Times New Roman") << p << " " << start;
        }
    // The returned deal has no site: a blank name, never another record's.
    EXPECT_EQ(row(job(), 1, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site:  ()"}}));
    // The rule under the titles: 1 L + 1 H below the top, from the margin to 86 cells and a half.
    const auto& rules = job().pages()[0].rules;
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const print::Rule& r) {
        return r.y1 == 2 * L + L + H && r.y2 == r.y1 && r.x1 == 4 * C && r.x2 == 4 * C + 86 * C + C / 2 && r.penWidth == 3;
    }));
}

TEST_F(TrackingForms, InvoiceMessages) {
    addDeal("5", "TB-1", "001", 2, {{"INVOICE", "TIPS"}});
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", [&](TActTrack4Frm& w) {
        host.expectMessage("WE NEED TO SPECIFY AN INVOICE FIRST.");
        w.BeginBtnClick();
        host.expectMessage("INVOICE NOT FOUND. PLEASE CHECK THE DISTRIBUTOR.");
        typeInvoice(w, "0099", "A100");
        // Deals, none of them pull-tabs: told, and no job begun.
        typeInvoice(w, "0012", "TIPS");
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT ().");
        w.BeginBtnClick();
        EXPECT_TRUE(w.invoiceAccepted());
        // No deals at all: told, and the invoice must be given again.
        typeInvoice(w, "0012", "EMPTY");
        host.expectMessage("INVOICE 'OK' BUT NO DEALs FOUND. CHECK GAME-TYPE?");
        w.BeginBtnClick();
        EXPECT_FALSE(w.invoiceAccepted());
    });
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", [&](TActTrack2Frm& w) {
        host.expectMessage("WE NEED TO SPECIFY THE INVOICE FIRST.");
        w.BeginBtnClick();
        typeInvoice(w, "0012", "EMPTY");
        host.expectMessage("INVOICE 'OK' BUT NO DEALs FOUND. CHECK THE GAME-TYPE?");
        w.BeginBtnClick();
    });
    EXPECT_TRUE(host.printJobs().empty());
    const auto& m = host.messages();
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(m[3].kind, ui::MsgKind::Confirmation);
    EXPECT_EQ(m[3].title, " Dudarore Vadadod");
}

// All active sites (001, 003, 004, 005): 004 has only a tip board (told, no dialog), the dialog of 003
// is cancelled; 001 and 005 are printed, each a job of its own, and one message ends the run.
TEST_F(TrackingForms, AllActiveSitesAndOneSite) {
    addDeal("11", "PT-1", "001", 1, {{"DATE_SITE", "01/05/2026"}});
    addDeal("31", "PT-1", "003", 1, {{"DATE_SITE", "01/05/2026"}});
    addDeal("41", "TB-1", "004", 2, {{"DATE_SITE", "01/05/2026"}});
    addDeal("51", "PT-2", "005", 10, {{"DATE_SITE", "01/05/2026"}});
    addDeal("52", "PT-1", "005", 1, {{"DATE_SITE", "03/11/2026"}});  // placed after the day
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.chooseSource(kOnSite);
        w.chooseKind(kShifts);
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        host.expectPrint(std::string("s1.pdf"));
        host.expectPrint(std::nullopt);
        host.expectMessage("NO PULLTABs DEALS WERE FOUND AT (004).");
        host.expectPrint(std::string("s5.pdf"));
        host.expectMessage("FINISHED WITH ALL SITEs\n\r\rCLICK 'OK' TO CONTINUE.");
        // While its dialog is up, each site's number stands in Site for the person to see.
        std::vector<std::pair<std::string, bool>> shown;
        w.Site->clear();
        const auto seen = QObject::connect(w.Site, &QLineEdit::textChanged, [&](const QString& t) {
            shown.emplace_back(t.toStdString(), !w.Site->isHidden());
        });
        w.BeginBtnClick();
        QObject::disconnect(seen);
        EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{
                             {"001", true}, {"003", true}, {"004", true}, {"005", true}}));
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_EQ(host.printJobs().size(), 3u);
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"51"}));
        // On site the kind title's blanks are one fewer; a Track-Shifts page has the tare weight.
        EXPECT_EQ(row(job(), 0, 0, 0), at({{0, "Site Control : PULLTAB Tracking and Audit"},
                                           {43, "LG861 Tracking (Part 1)    (Complete all entries in ink.)"}}));
        EXPECT_EQ(row(job(), 0, 2, 3),
                  at({{0, "Game: PULL TWO  (Price/Play $ 1.00)"}, {43, "Serial #:       51     Tare Weight: _______"}}));
        EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Machine Bar (005)"}}));
        // One site, typed "1": padded to 001 on leaving the field.
        w.chooseSite(1);
        w.Site->setText("1");
        w.SiteExit();
        host.expectPrint(std::string("one.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"11"}));
        EXPECT_EQ(w.siteItem(), 0);  // back to all active sites
    });
    // The dispenser and progressive forms use the site number as typed: "1" is not on file, "001" is.
    // The pull-tab form pads it on Print as on leaving the field: "1" prints site 001.
    const auto oneSite = [&](DealTrackingWindow& w, const char* site, bool found) {
        w.chooseSource(kOnSite);
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        w.chooseSite(1);
        w.Site->setText(site);
        if (found) {
            host.expectPrint(std::string("one.pdf"));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        } else {
            host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE 'Premise Number'.\n\r\rCLICK 'OK' TO CONTINUE.");
        }
        w.BeginBtnClick();
    };
    for (const auto& [site, found] : std::vector<std::pair<const char*, bool>>{{"1", false}, {"001", true}}) {
        SCOPED_TRACE(site);
        open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm",
                            [&](TActTrack2Frm& w) { oneSite(w, site, found); });
        open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm",
                            [&](TActTrack4Frm& w) { oneSite(w, site, found); });
        open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
            oneSite(w, site, true);
            EXPECT_EQ(w.Site->text().toStdString(), "001");
        });
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"11"}));
    }
    EXPECT_EQ(host.printJobs().size(), 8u);
}

// The dispenser and progressive forms: out of use, the invoice fields are disabled, not only shaded;
// the site is used as typed, left by Tab as well, and must be a whole site number on file: "00" is not
// site 000, nor is an empty site.
TEST_F(TrackingForms, TheDispenserAndProgressiveFormsTakeTheSiteAsTyped) {
    const auto asTyped = [&](DealTrackingWindow& w) {
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        const auto sources = w.SourceBox->findChildren<QRadioButton*>();
        ASSERT_GE(sources.size(), 3);
        QTest::mouseClick(sources[kOnSite], Qt::LeftButton, {}, QPoint(8, sources[kOnSite]->height() / 2));
        for (QLineEdit* field : {w.DistLic, w.Invoice}) {
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
            EXPECT_TRUE(field->styleSheet().isEmpty()) << field->objectName().toStdString();
        }
        w.chooseSite(1);
        w.Site->setFocus(Qt::TabFocusReason);
        w.Site->setText("1");
        QTest::keyClick(w.Site, Qt::Key_Tab);
        EXPECT_EQ(w.Site->text().toStdString(), "1");
        for (const char* site : {"00", ""}) {
            SCOPED_TRACE(std::string("site '") + site + "'");
            w.Site->setText(site);
            host.expectMessage("SITE NOT FOUND. PLEASE CHECK THE 'Premise Number'.\n\r\rCLICK 'OK' TO CONTINUE.");
            w.BeginBtnClick();
        }
        w.hide();
    };
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", asTyped);
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", asTyped);
    EXPECT_TRUE(host.printJobs().empty());
}

TEST_F(TrackingForms, NoSitesOrNoneActive) {
    dm->SiteInfo.open();
    for (dm->SiteInfo.first(); !dm->SiteInfo.eof(); dm->SiteInfo.next()) {
        data::SiteInfoRecord r = data::SiteInfoRecord::read(dm->SiteInfo);
        if (r.SITE == "000") continue;
        r.SITE_ACT = false;
        data::postRecord(dm->SiteInfo, r);
    }
    dm->SiteInfo.close();
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", [&](TActTrack4Frm& w) {
        EXPECT_EQ(w.Site->text().toStdString(), "000");
        w.chooseSource(kOnSite);
        host.expectMessage("NO SITES ARE LISTED AS 'ACTIVE'.");
        w.BeginBtnClick();
    });
    // The organization record inactive too, and the site picker used first (it lists the active sites
    // only, here none): still told that no site is active.
    {
        dbf::Table& org = siteRecord("000");
        data::SiteInfoRecord r = data::SiteInfoRecord::read(org);
        r.SITE_ACT = false;
        data::postRecord(org, r);
        org.close();
    }
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.chooseSource(kOnSite);
        w.chooseSite(1);
        host.expectModal("TSelSiteNumFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
        w.SelSiteBtn->click();
        w.chooseSite(0);
        host.expectMessage("NO SITEs ARE LISTED AS 'ACTIVE'.");
        w.BeginBtn->click();
    });
    dm->SiteInfo.open();
    dm->SiteInfo.emptyTable();
    dm->SiteInfo.close();
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.chooseSource(kOnSite);
        host.expectMessage("PLEASE ENTER LICENSE INFORMATION FIRST.");
        w.BeginBtnClick();
    });
    EXPECT_EQ(host.messages()[0].kind, ui::MsgKind::Warning);
    EXPECT_TRUE(host.printJobs().empty());
}

// The site picker closes the site table as it goes, leaving it to list the active sites only: the one
// site picked with it is printed, and an invoice printed after it still names a deal's site that is no
// longer active.
TEST_F(TrackingForms, OneSitePickedAndAnInvoiceAfterThePicker) {
    addDeal("31", "PT-1", "003", 1, {{"DATE_SITE", "01/05/2026"}, {"INVOICE", "OTHER"}});
    addDeal("41", "PT-2", "002", 1);
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.chooseSource(kOnSite);
        ui::setPickerDate(w.DatePicker, d("03/10/2026"));
        w.chooseSite(1);
        host.expectModal("TSelSiteNumFrm", [](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "003";
            return static_cast<int>(ui::mrOk);
        });
        w.SelSiteBtn->click();
        EXPECT_EQ(w.Site->text().toStdString(), "003");
        EXPECT_FALSE(dm->SiteInfo.active());
        host.expectPrint(std::string("site.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtn->click();
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"31"}));
        EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Bingo Hall (003)"}}));
        w.chooseSource(kInvoice);
        typeInvoice(w, "0012", "A100");
        host.expectPrint(std::string("inv.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtn->click();
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"41"}));
        EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Closed Tavern (002)"}}));
    });
}

// The serial search reads every deal in serial order, whatever the window selected before.
TEST_F(TrackingForms, TheSerialSearch) {
    addDeal("567", "PT-1", "001", 1, {{"INVOICE", "OTHER"}});
    addDeal("777", "PT-1", "001", 1, {{"INVOICE", "OTHER"}});
    addDeal("900", "PT-2", "003", 1, {{"INVOICE", "OTHER"}});
    addDeal("777", "PT-2", "003", 1);  // a second deal of serial 777, entered after 900
    addDeal("ZZ12", "PT-1", "001", 1, {{"INVOICE", "OTHER"}});  // the last in serial order
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        // An invoice run first: its selection does not narrow the search.
        typeInvoice(w, "0012", "A100");
        host.expectPrint(std::string("inv.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        w.chooseSource(kOneDeal);
        EXPECT_TRUE(w.SerialNum->isEnabled());
        EXPECT_FALSE(w.BeginBtn->isEnabled());  // nothing found yet
        host.expectMessage("NEED A NON-BLANK SERIAL #. PLEASE TRY AGAIN.");
        find(w, "  ");
        find(w, "567");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "     567");
        EXPECT_TRUE(w.dealFound());
        EXPECT_TRUE(w.BeginBtn->isEnabled());
        EXPECT_TRUE(w.GameName->isVisible());
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
        EXPECT_FALSE(w.NextBtn->isVisible());
        // Nine characters are sought as typed.
        host.expectMessage("NOT FOUND. TRY AGAIN?");
        find(w, "123456789");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "123456789");
        EXPECT_FALSE(w.BeginBtn->isEnabled());
        EXPECT_FALSE(w.GameName->isVisible());
        // A duplicate: told, Next shows the second deal, and Print prints it.
        host.expectMessage("THERE IS A DUPLICATE SERIAL #.\n\rYOU CAN CHOOSE TO PRINT THIS ONE OR\n\rCLICK 'Next'");
        find(w, "777");
        EXPECT_TRUE(w.NextBtn->isVisible());
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
        w.NextBtn->click();
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL TWO");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "     777");
        host.expectPrint(std::string("dup.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        ASSERT_EQ(job().pageCount(), 1);
        EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Bingo Hall (003)"}}));
        EXPECT_NE(row(job(), 0, 2, 3).find("Game: PULL TWO"), std::string::npos);
        // Next does not keep to the serial: it goes on to 900.
        w.NextBtn->click();
        EXPECT_EQ(w.SerialNum->text().toStdString(), "     900");
        EXPECT_TRUE(w.NextBtn->isVisible());
        // Find pressed on 900 as shown: it has no twin, so Next goes.
        w.FindBtn->click();
        EXPECT_TRUE(w.dealFound());
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL TWO");
        EXPECT_FALSE(w.NextBtn->isVisible());
        // The last deal in serial order prints.
        find(w, "zz12");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "    ZZ12");
        host.expectPrint(std::string("last.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_EQ(serialsOf(job()), (std::vector<std::string>{"ZZ12"}));
        w.NextBtnClick();  // nothing follows: it stays
        EXPECT_EQ(w.SerialNum->text().toStdString(), "    ZZ12");
        // A new source withdraws the deal found.
        w.chooseSource(kBlank);
        w.chooseSource(kOneDeal);
        EXPECT_FALSE(w.dealFound());
        EXPECT_FALSE(w.BeginBtn->isEnabled());
        w.BeginBtnClick();  // nothing happens
    });
    open<TActTrack2Frm>(TActPrintFrm::DispenserTracking, "TActTrack2Frm", [&](TActTrack2Frm& w) {
        w.chooseSource(kOneDeal);
        host.expectMessage("NEED A NON_BLANK SERIAL #. PLEASE TRY AGAIN.");
        find(w, "");
        host.expectMessage("THERE IS A DUPLICATE SERIAL #.\n\rYOU CAN CHOOSE TO PRINT THIS ONE\n\rOR CLICK 'Next'");
        find(w, "777");
        // A serial typed anew withdraws the deal found.
        w.SerialNum->setText("7");
        emit w.SerialNum->textEdited("7");
        EXPECT_FALSE(w.BeginBtn->isEnabled());
    });
    EXPECT_EQ(host.printJobs().size(), 3u);
}

// Each source clicked puts its own fields in use and the others out of use, empties the licence, the
// invoice and the serial, sets "Which Site ..." back to all active sites unless the deals on site are
// chosen, and sends the focus to the invoice picker for an invoice and to the serial's box for one deal.
TEST_F(TrackingForms, EachSourcePutsItsOwnFieldsInUse) {
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.show();
        QApplication::processEvents();
        const std::vector<QWidget*> fields = {w.DistLic, w.Invoice, w.GetInvBtn,  w.SiteBox, w.Site,
                                              w.SelSiteBtn, w.DatePicker, w.SerialNum, w.FindBtn};
        const auto sources = w.SourceBox->findChildren<QRadioButton*>();
        ASSERT_EQ(sources.size(), 4);
        struct Case {
            int source;
            std::vector<QWidget*> inUse;
            QWidget* focus;  // none: where the click left it
        } cases[] = {
            {kOnSite, {w.SiteBox, w.Site, w.SelSiteBtn, w.DatePicker}, nullptr},
            {kBlank, {}, nullptr},
            {kOneDeal, {w.SerialNum, w.FindBtn}, w.SerialNum},
            {kInvoice, {w.DistLic, w.Invoice, w.GetInvBtn}, w.GetInvBtn},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.source);
            w.DistLic->setText("0012");
            w.Invoice->setText("A100");
            w.SerialNum->setText("777");
            w.chooseSite(1);
            QTest::mouseClick(sources[c.source], Qt::LeftButton, {}, QPoint(8, sources[c.source]->height() / 2));
            ASSERT_EQ(w.sourceItem(), c.source);
            for (QWidget* f : fields) {
                const bool inUse = std::find(c.inUse.begin(), c.inUse.end(), f) != c.inUse.end();
                EXPECT_EQ(f->isEnabled(), inUse) << f->objectName().toStdString();
            }
            for (QLineEdit* e : {w.DistLic, w.Invoice, w.SerialNum})
                EXPECT_EQ(e->text().toStdString(), "") << e->objectName().toStdString();
            EXPECT_EQ(w.siteItem(), c.source == kOnSite ? 1 : 0);
            if (c.focus) EXPECT_EQ(w.focusWidget(), c.focus);
        }
        w.hide();
    });
}

// The controls of "One Deal" and of the kind of page, worked as a person does: the serial number typed
// in capitals; the game's name only shown, never typed in nor tabbed to; the serial search in use for
// "One Deal" only, which takes the focus; Next and the game shown by a search and hidden again, the
// serial emptied, on entering the serial's box or choosing a source; Next gone at the last deal; Enter
// and "+" on "Find Deal" and "Next" move on without pressing them; a kind clicked sends the focus to
// Print.
TEST_F(TrackingForms, TheOneDealAndKindControls) {
    addDeal("777", "PT-1", "001", 1);
    addDeal("777", "PT-2", "003", 1);
    const auto shown = [](QWidget* w) { return !w->isHidden(); };
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.show();
        QApplication::processEvents();
        EXPECT_FALSE(shown(w.NextBtn));
        EXPECT_FALSE(shown(w.GameName));
        const auto kinds = w.FormBox->findChildren<QRadioButton*>();
        ASSERT_EQ(kinds.size(), 3);
        EXPECT_TRUE(kinds[kTrack]->isChecked());  // "Track && Audit" shown chosen
        const QRect findAt = w.FindBtn->geometry();  // where Next and the game, hidden, keep their room
        EXPECT_TRUE(w.GameName->isReadOnly());
        EXPECT_EQ(w.GameName->focusPolicy(), Qt::NoFocus);
        for (const int source : {kOneDeal, kInvoice, kOnSite, kBlank, kOneDeal}) {
            w.chooseSource(source);
            EXPECT_EQ(w.SerialNum->isEnabled(), source == kOneDeal) << source;
            EXPECT_EQ(w.FindBtn->isEnabled(), source == kOneDeal) << source;
            if (source == kOneDeal) EXPECT_EQ(w.focusWidget(), w.SerialNum);
        }
        QTest::keyClicks(w.SerialNum, "zz1");
        EXPECT_EQ(w.SerialNum->text().toStdString(), "ZZ1");
        const auto findDuplicate = [&] {
            host.expectMessage("THERE IS A DUPLICATE SERIAL #.");
            find(w, "777");
            EXPECT_TRUE(shown(w.NextBtn));
            EXPECT_TRUE(shown(w.GameName));
            EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
        };
        findDuplicate();
        QApplication::processEvents();
        EXPECT_EQ(w.FindBtn->geometry(), findAt);
        // The keys on the two buttons: no second search, no step to the next deal.
        for (QPushButton* b : {w.FindBtn, w.NextBtn})
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Plus}) {
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, key);
                EXPECT_NE(w.focusWidget(), b) << b->text().toStdString() << " key " << key;
                EXPECT_EQ(w.GameName->text().toStdString(), "PULL ONE");
            }
        // Next steps to the second deal, the last in serial order; there it goes away, the deal kept.
        w.NextBtn->click();
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL TWO");
        EXPECT_TRUE(shown(w.NextBtn));
        w.NextBtn->click();
        EXPECT_FALSE(shown(w.NextBtn));
        EXPECT_EQ(w.GameName->text().toStdString(), "PULL TWO");
        EXPECT_TRUE(w.dealFound());
        // Entering the serial's box (by Tab or a click) starts a new search: Next and the game, shown
        // by the search before, go.
        findDuplicate();
        QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w.SerialNum, &entered);
        EXPECT_EQ(w.SerialNum->text().toStdString(), "");
        EXPECT_FALSE(shown(w.NextBtn));
        EXPECT_FALSE(shown(w.GameName));
        EXPECT_FALSE(w.BeginBtn->isEnabled());
        findDuplicate();
        w.chooseSource(kBlank);
        EXPECT_EQ(w.SerialNum->text().toStdString(), "");
        EXPECT_FALSE(shown(w.NextBtn));
        EXPECT_FALSE(shown(w.GameName));
        // Each kind clicked on its circle: the focus goes to Print.
        for (QRadioButton* kind : kinds) {
            w.CancelBtn->setFocus();
            QTest::mouseClick(kind, Qt::LeftButton, {}, QPoint(8, kind->height() / 2));
            EXPECT_TRUE(kind->isChecked());
            EXPECT_EQ(w.focusWidget(), w.BeginBtn) << kind->text().toStdString();
        }
        w.hide();
    });
}

// The serial's box shows its nine characters whole and stays a short box when the window is made
// wider; the room beside it goes to the game's name, which shows a name of twenty-one characters whole.
TEST_F(TrackingForms, TheSerialAndTheGameShowWhole) {
    dm->GameInfo.open();
    datatest::appendRecord(dm->GameInfo, {{"MANF_FORM", "MB-21"}, {"GAME_NAME", "MEGA BUCKS JACKPOT 21"},
                                          {"GAME_TYPE", "1"}, {"PLAYS_DEAL", "2000"}, {"PRICE_PLAY", "1.00"}});
    dm->GameInfo.close();
    addDeal("12345678", "MB-21", "001", 1);
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.show();
        w.chooseSource(kOneDeal);
        find(w, "12345678");
        ASSERT_TRUE(w.dealFound());
        w.SerialNum->setText("123456789");
        w.layout()->activate();
        QApplication::processEvents();
        for (QLineEdit* e : {w.SerialNum, w.GameName})
            EXPECT_GE(e->contentsRect().width(), e->fontMetrics().horizontalAdvance(e->text()))
                << e->objectName().toStdString() << " " << e->text().toStdString();
        const int width = w.SerialNum->width();
        w.resize(w.width() + 400, w.height());
        w.layout()->activate();
        EXPECT_LT(w.SerialNum->width(), width + 100);
        w.hide();
    });
}

// Where the focus goes: back to the serial's box when the search finds nothing to print, to Print when
// it finds a deal (a game not on file named so), and to Exit after each run that prints.
TEST_F(TrackingForms, WhereTheFocusGoes) {
    addDeal("81", "PT-1", "001", 1);
    addDeal("82", "NO-SUCH", "001", 1);
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.show();
        QApplication::processEvents();
        const auto printed = [&](const char* file) {
            w.BeginBtn->setFocus();
            host.expectPrint(std::string(file));
            host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
            w.BeginBtnClick();
            EXPECT_EQ(w.focusWidget(), w.CancelBtn) << file;
        };
        typeInvoice(w, "0012", "A100");
        printed("inv.pdf");
        w.chooseSource(kBlank);
        printed("blank.pdf");
        w.chooseSource(kOnSite);
        w.chooseSite(1);
        w.Site->setText("001");
        printed("site.pdf");
        w.chooseSource(kOneDeal);
        struct Step {
            const char* serial;
            const char* message;  // none: found
            QWidget* focus;
        } steps[] = {{"", "NEED A NON-BLANK SERIAL #.", w.SerialNum},
                     {"81", nullptr, w.BeginBtn},
                     {"404", "NOT FOUND. TRY AGAIN?", w.SerialNum},
                     {"82", nullptr, w.BeginBtn}};
        for (const Step& step : steps) {
            w.CancelBtn->setFocus();
            if (step.message) host.expectMessage(step.message);
            find(w, step.serial);
            EXPECT_EQ(w.focusWidget(), step.focus) << step.serial;
        }
        EXPECT_EQ(w.GameName->text().toStdString(), "No Game Info.Found");
        printed("deal.pdf");
        EXPECT_EQ(row(job(), 0, 2, 3), at({{0, "Game: No Game Info.Found"}, {43, "Serial #:       82"}}));
        w.hide();
    });
}

// The header of a deal page (page 1) and of a blank page (page 2) of `body` at 600 dots an inch, for a
// JACKPOT deal of 300 plays at $ 0.50 on Corner Bar (001); the lines where the bodies would start.
struct Headers {
    print::RecordingPrinter printer{600, 600};
    int dealEnd = 0, blankEnd = 0;
};
std::unique_ptr<Headers> printHeaders(TrackingBody body) {
    const invreports::TrackingOrg org{"Lakeside Lions", "12345"};
    invreports::TrackedDeal deal;
    deal.gameName = "JACKPOT";
    deal.priceText = "$ 0.50";
    deal.playsPerDeal = 300;
    deal.serial = "    4711";
    deal.site = "001";
    deal.siteName = "Corner Bar";
    deal.manfForm = "PG-3";
    auto out = std::make_unique<Headers>();
    app::preparePrinter(out->printer);
    app::ReportPageFrame f(out->printer, app::printerMetrics(out->printer), {}, invreports::trackingLayout());
    f.begin();
    const invreports::TrackingGrid g = invreports::trackingGrid(f.metrics(), f.settings());
    out->dealEnd = invreports::printDealHeader(f, g, body, TrackingHead::Invoice, org, deal);
    f.newPage();
    out->blankEnd = invreports::printBlankHeader(f, g, body, org);
    f.end();
    return out;
}

// The header blocks of each form, a deal page and a blank one, and where the body starts.
TEST_F(TrackingForms, HeadersOfEachForm) {
    struct Case {
        TrackingBody body;
        int dealB, blankB;  // where the body starts, in half lines below the top
        std::vector<std::pair<int, std::string>> dealRows, blankRows;  // (half line, grid row)
    } cases[] = {
        {TrackingBody::TrackAudit, 15, 16,
         {{0, at({{0, "Site Control : PULLTAB Tracking and Audit"},
                  {43, "LG861 Substitute            (Complete all entries in ink.)"}})},
          {7, at({{0, "Game: JACKPOT  (Price/Play $ 0.50)"}, {43, "Serial #:     4711"}})},
          {9, at({{43, "Previous Game Serial # ___________________ (optional)"}})}},
         {{4, at({{0, "For: Lakeside Lions (12345)"}, {43, "Location (Permit #): ____________________________"}})},
          {7, at({{0, "Game: _________________________________"}, {43, "Serial #: ___________________"}})},
          {10, at({{43, "Previous Game Serial # ___________________ (optional)"}})},
          {11, at({{0, "In-Play"}})},
          {13, at({{0, "Date _____________  Start Bank $ ____________ **"},
                   {43, "In-Play By ____________________________ (signature)"}})}}},
        {TrackingBody::TrackShifts, 15, 16,
         {{7, at({{0, "Game: JACKPOT  (Price/Play $ 0.50)"}, {43, "Serial #:     4711     Tare Weight: _______"}})}},
         {{7, at({{0, "Game: _________________________________"},
                  {43, "Serial #: ___________________     Tare Weight: _______"}})}}},
        {TrackingBody::AuditPage, 9, 10,
         {{0, at({{0, "Site Control : PULLTAB Tracking and Audit"},
                  {43, "LG861 Tracking: Audit       (Complete all entries in ink.)"}})},
          {9, ""}, {10, ""}, {12, ""}},
         {{7, at({{0, "Game: _________________________________"}, {43, "Serial #: ___________________"}})}, {10, ""}}},
        {TrackingBody::Lg286, 15, 16,
         {{0, at({{0, "Machine Control : PULLTAB Tracking and Audit"}, {64, "LG286 Substitute"}})},
          {4, at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Corner Bar (001)"}})},
          {7, at({{0, "Game: JACKPOT  (Price/Play $ 0.50)"}, {43, "Serial #:     4711"}})},
          {9, at({{0, "Open"}})},
          {11, at({{0, "Date __________ By ____________________(signature)"}})}},
         {{4, at({{0, "For: Lakeside Lions (12345)"}, {43, "Location (Permit #): ______________________________"}})},
          {8, at({{0, "Game: _________________________________"}, {43, "Serial #: _____________________"}})},
          {10, at({{0, "Open"}})},
          {12, at({{0, "Date __________ By ____________________(signature)"}})}}},
        {TrackingBody::Lg473, 15, 16,
         {{0, at({{0, "Site Control : PROGRESSIVE Prize Tracking and Audit"}, {64, "LG473 Substitute"}})},
          {7, at({{0, "Game: JACKPOT  (Price/Play $ 0.50)"}, {43, "Serial #:     4711  (300 Plays)"}})},
          {9, at({{43, "Mfg-Form/Part# PG-3"}})},
          {10, at({{0, "Open"}})},
          {12, at({{0, "Date ____________  Start Bank $ ____________ **"},
                   {43, "Opened By _____________________________(signature)"}})}},
         {{4, at({{0, "For: Lakeside Lions (12345)"}, {43, "Location (Permit #): ____________________________"}})},
          {7, at({{0, "Game: ______________________ Price/Play ______"},
                  {43, "Serial #: _____________________  Plays _________"}})},
          {10, at({{43, "Mfg-Form/Part# _____________________"}})},
          {11, at({{0, "Open"}})},
          {13, at({{0, "Date ____________  Start Bank $ ____________ **"},
                   {43, "Opened By _____________________________(signature)"}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        const auto printed = printHeaders(c.body);
        EXPECT_EQ(printed->dealEnd, 2 * L + c.dealB * H);
        EXPECT_EQ(printed->blankEnd, 2 * L + c.blankB * H);
        for (const auto& [half, text] : c.dealRows) EXPECT_EQ(row(printed->printer, 0, 0, half), text) << half;
        for (const auto& [half, text] : c.blankRows) EXPECT_EQ(row(printed->printer, 1, 0, half), text) << half;
    }
}

// Which header texts stand in bold, on a deal page and on a blank one: the titles, the game and serial
// lines and the LG861 in-play block; the organization, the site, the blanks of the LG286 and LG473
// open block and the optional previous serial in normal type. Every header text is listed.
TEST_F(TrackingForms, HeaderTextsInBoldOrNormal) {
    using Styled = std::vector<std::pair<std::string, bool>>;  // (text's start, bold)
    const Styled lg861Deal = {{"Site Control : PULLTAB Tracking and Audit", true}, {"LG861 ", true},
                              {"For: ", false},  {"Site: ", false},  {"Game: ", true},  {"Serial #: ", true},
                              {"Previous Game Serial # ", false},  {"In-Play", true},  {"Date ", true},
                              {"In-Play By ", true}};
    const Styled lg861Blank = {{"Site Control : PULLTAB Tracking and Audit", true}, {"LG861 ", true},
                               {"For: ", false},  {"Location (Permit #): ", false},  {"Game: ", false},
                               {"Serial #: ", false},  {"Previous Game Serial # ", false},  {"In-Play", true},
                               {"Date ", true},  {"In-Play By ", true}};
    const Styled auditDeal = {{"Site Control : PULLTAB Tracking and Audit", true}, {"LG861 ", true},
                              {"For: ", false}, {"Site: ", false}, {"Game: ", true}, {"Serial #: ", true}};
    const Styled auditBlank = {{"Site Control : PULLTAB Tracking and Audit", true}, {"LG861 ", true},
                               {"For: ", false}, {"Location (Permit #): ", false}, {"Game: ", false},
                               {"Serial #: ", false}};
    const Styled lg286Deal = {{"Machine Control : PULLTAB Tracking and Audit", true}, {"LG286 Substitute", true},
                              {"For: ", false}, {"Site: ", false}, {"Game: ", true}, {"Serial #: ", true},
                              {"Open", false}, {"Date ", false}};
    const Styled lg286Blank = {{"Machine Control : PULLTAB Tracking and Audit", true}, {"LG286 Substitute", true},
                               {"For: ", false}, {"Location (Permit #): ", false}, {"Game: ", false},
                               {"Serial #: ", false}, {"Open", false}, {"Date ", false}};
    const Styled lg473Deal = {{"Site Control : PROGRESSIVE Prize Tracking and Audit", true}, {"LG473 Substitute", true},
                              {"For: ", false}, {"Site: ", false}, {"Game: ", true}, {"Serial #: ", true},
                              {"Mfg-Form/Part# ", false}, {"Open", false}, {"Date ", false}, {"Opened By ", false}};
    const Styled lg473Blank = {{"Site Control : PROGRESSIVE Prize Tracking and Audit", true},
                               {"LG473 Substitute", true},
                               {"For: ", false}, {"Location (Permit #): ", false}, {"Game: ", false},
                               {"Serial #: ", false}, {"Mfg-Form/Part# ", false}, {"Open", false}, {"Date ", false},
                               {"Opened By ", false}};
    struct Case {
        TrackingBody body;
        const Styled& dealTexts;
        const Styled& blankTexts;
    } cases[] = {
        {TrackingBody::TrackAudit, lg861Deal, lg861Blank}, {TrackingBody::TrackShifts, lg861Deal, lg861Blank},
        {TrackingBody::AuditPage, auditDeal, auditBlank},  {TrackingBody::Lg286, lg286Deal, lg286Blank},
        {TrackingBody::Lg473, lg473Deal, lg473Blank},
    };
    // The page's texts in the order printed, each as its listed start and its weight.
    const auto styled = [](const print::RecordingPrinter& p, int page, const Styled& listed) {
        Styled out;
        for (const print::TextRun& t : p.pages().at(page).texts) {
            std::string start = t.text;  // the longest listed start, or the whole text when none fits
            std::size_t longest = 0;
            for (const auto& [text, bold] : listed)
                if (t.text.rfind(text, 0) == 0 && text.size() > longest) start = text, longest = text.size();
            out.emplace_back(start, t.font.bold());
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        const auto printed = printHeaders(c.body);
        EXPECT_EQ(styled(printed->printer, 0, c.dealTexts), c.dealTexts);
        EXPECT_EQ(styled(printed->printer, 1, c.blankTexts), c.blankTexts);
    }
}

TEST(TrackingKindTitles, OnSiteOneBlankShorter) {
    struct Case {
        TrackingBody body;
        const char* other;
        const char* onSite;
    } cases[] = {
        {TrackingBody::TrackAudit, "LG861 Substitute            (Complete all entries in ink.)",
         "LG861 Substitute           (Complete all entries in ink.)"},
        {TrackingBody::TrackShifts, "LG861 Tracking (Part 1)     (Complete all entries in ink.)",
         "LG861 Tracking (Part 1)    (Complete all entries in ink.)"},
        {TrackingBody::AuditPage, "LG861 Tracking: Audit       (Complete all entries in ink.)",
         "LG861 Tracking: Audit      (Complete all entries in ink.)"},
    };
    for (const Case& c : cases) {
        for (TrackingHead h : {TrackingHead::Invoice, TrackingHead::OneDeal})
            EXPECT_EQ(invreports::lg861KindTitle(c.body, h), c.other);
        EXPECT_EQ(invreports::lg861KindTitle(c.body, TrackingHead::OnSite), c.onSite);
    }
}

// The price per play of a header: "$ ", then the price with two decimals and at most four significant
// digits.
TEST(TrackingPriceText, TwoDecimalsOfFourSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "$ 0.50"}, {0.125, "$ 0.13"}, {1, "$ 1.00"}, {99.99, "$ 99.99"}, {123.45, "$ 123.50"}};
    for (const auto& [price, text] : cases) EXPECT_EQ(invreports::trackingPriceText(price), text) << price;
}

// A game not on file prints "No Game Info.Found" and no price; the LG473 header names the plays and the
// form in capitals, typed in lower case.
TEST_F(TrackingForms, TheDealsValues) {
    addDeal("61", "pg-3", "001", 1);
    addDeal("62", "NO-SUCH", "009", 1);
    open<TActTrack4Frm>(TActPrintFrm::ProgressiveTracking, "TActTrack4Frm", [&](TActTrack4Frm& w) {
        typeInvoice(w, "0012", "A100");
        host.expectPrint(std::string("inv.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
    });
    ASSERT_EQ(job().pageCount(), 2);
    EXPECT_EQ(row(job(), 0, 2, 3), at({{0, "Game: No Game Info.Found"}, {43, "Serial #:       62"}}));
    EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site:  (009)"}}));
    EXPECT_EQ(row(job(), 0, 3, 3), at({{43, "Mfg-Form/Part# NO-SUCH"}}));
    EXPECT_EQ(row(job(), 1, 2, 3), at({{0, "Game: JACKPOT  (Price/Play $ 0.50)"}, {43, "Serial #:       61  (300 Plays)"}}));
    EXPECT_EQ(row(job(), 1, 3, 3), at({{43, "Mfg-Form/Part# PG-3"}}));
    EXPECT_EQ(row(job(), 1, 1, 2), at({{0, "For: Lakeside Lions (12345)"}, {43, "Site: Corner Bar (001)"}}));
}

// The site of a deal is found by its whole number: a number that only begins another site's (a deal
// keyed with "0" or "00") names no site. A site no longer active is named all the same, whatever filter
// (active sites only) or record order another window left on the site table.
TEST_F(TrackingForms, ADealsSiteIsFoundByItsWholeNumber) {
    EXPECT_EQ(invreports::trackedDeal(*dm, "PG-3", "    4711", "001").siteName, "Corner Bar");
    for (const char* partial : {"0", "00", "01"})
        EXPECT_EQ(invreports::trackedDeal(*dm, "PG-3", "    4711", partial).siteName, "") << partial;
    // A deal without a site names none, also beside a site record without a number (a blank first
    // record, whose place the organization's record takes when it is entered).
    addSites({{{"SITE", ""}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}}});
    dm->SiteInfo.close();
    EXPECT_EQ(invreports::trackedDeal(*dm, "PG-3", "    4711", "").siteName, "");
    dm->SiteInfo.close();
    dm->mTestType = 1;
    dm->SiteInfo.setIndexName("");
    dm->SiteInfo.setFiltered(true);
    EXPECT_EQ(invreports::trackedDeal(*dm, "PG-3", "    4711", "002").siteName, "Closed Tavern");
}

// The Track-Shifts body carries the deal's plays per deal; a blank page printed after it does not.
TEST_F(TrackingForms, BlankPagesAndThePlaysPerDeal) {
    addDeal("71", "PT-1", "001", 1);
    open<TActTrackFrm>(TActPrintFrm::PulltabTracking, "TActTrackFrm", [&](TActTrackFrm& w) {
        w.chooseKind(kShifts);
        typeInvoice(w, "0012", "A100");
        host.expectPrint(std::string("deal.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        const print::TextRun* plays = job().findText("1000", 0);
        ASSERT_NE(plays, nullptr);
        EXPECT_TRUE(plays->font.bold());
        w.chooseSource(kBlank);
        host.expectPrint(std::string("blank.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        ASSERT_EQ(job().pageCount(), 1);
        EXPECT_EQ(job().findText("1000"), nullptr);
        EXPECT_EQ(row(job(), 0, 1, 2), at({{0, "For: Lakeside Lions (12345)"},
                                           {43, "Location (Permit #): ____________________________"}}));
        // Track & Audit pages print no plays.
        w.chooseKind(kTrack);
        w.chooseSource(kInvoice);
        typeInvoice(w, "0012", "A100");
        host.expectPrint(std::string("track.pdf"));
        host.expectMessage("INFORMATION TO PRINTER COMPLETE.");
        w.BeginBtnClick();
        EXPECT_EQ(job().findText("1000"), nullptr);
    });
}

}  // namespace
