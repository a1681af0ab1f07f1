// Every editor window that writes a record, opened on records holding values at full stored
// precision (amounts to their last decimal, blank fields, the null date, texts to their full width)
// and saved without a change: every record of the table stays byte for byte as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "activity/Bing909Frm.h"
#include "activity/EtabRptFrm.h"
#include "activity/PartialFrm.h"
#include "activity/PartialOpenFrm.h"
#include "activity/ResultClsFrm.h"
#include "activity/ResultNowFrm.h"
#include "app/MainFrm.h"
#include "core/NumFormat.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "finance/AllocatePerFrm.h"
#include "finance/EditFinFrm.h"
#include "finance/QuickTFrm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "gcb/Lg100fCalculator.h"
#include "gcb/SchedF1Frm.h"
#include "gcb/SchedFFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditInvFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "masterdata/ViewSiteFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "reportframe/HeadFrm.h"
#include "reportframe/PrtSpaceFrm.h"
#include "support/FormG1Month.h"
#include "taxreturn/SchedE1Frm.h"
#include "taxreturn/SchedEFrm.h"
#include "taxreturn/SchedGFrm.h"
#include "taxreturn/WriteXRaffleFrm.h"
#include "worksheets/CashShortage.h"
#include "worksheets/GCBRatingFrm.h"
#include "worksheets/GCBrate2Frm.h"
#include "worksheets/WorkCash2Frm.h"
#include "worksheets/WorkCashFrm.h"
#include "support/ParamNames.h"

using datatest::Record;

namespace {

class NoopSave : public sitetest::SiteFixture {
protected:
    // Appends a record to `table`: the fields named take the texts given; every other number with
    // decimals takes a value to its last decimal, every other field stays blank.
    void add(dbf::Table& table, const Record& given) {
        const bool wasOpen = table.active();
        if (!wasOpen) table.open();
        table.append();
        for (const dbf::FieldDef& f : table.fieldDefs()) {
            if (f.type != dbf::FieldType::Numeric && f.type != dbf::FieldType::Float) continue;
            if (f.decimals == 0) continue;
            table.field(f.name).setString("7." + std::string("1234").substr(0, f.decimals));
        }
        for (const auto& [name, value] : given) table.field(name).setString(value);
        table.post();
        if (!wasOpen) table.close();
    }

    // The records of a table file as the disk holds them (the header, with its date of last change,
    // left out), every table closed first.
    std::string records(const std::string& file) {
        dm->closeAll();
        std::ifstream in(dataFile(file), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() < 12) return bytes;
        const auto u16 = [&bytes](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        return bytes.substr(u16(8));
    }
    // The first difference of two table files' records, shown as the record and the bytes from there.
    static std::string firstDifference(const std::string& was, const std::string& now) {
        std::size_t at = 0;
        while (at < was.size() && at < now.size() && was[at] == now[at]) ++at;
        std::ostringstream out;
        out << "at byte " << at << ": was '" << was.substr(at > 8 ? at - 8 : 0, 40) << "' now '"
            << now.substr(at > 8 ? at - 8 : 0, 40) << "'";
        return out.str();
    }

    // Runs `drive` inside the modal window of class `cls` that `open` shows.
    void inWindow(const char* cls, const std::function<void()>& open, const std::function<void()>& drive) {
        host.expectModal(cls, [&](ui::Form&) {
            drive();
            return static_cast<int>(ui::mrCancel);
        });
        open();
        host.verifyAllConsumed();
    }
    // Goes through every field of `window` as a person pressing Tab does, typing nothing: each field's
    // checks on entering and leaving it run on the text it shows.
    static void tabThrough(QWidget* window) {
        std::vector<QWidget*> fields;
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            const QWidget* owner = w->parentWidget();
            const bool part = qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner);
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !part &&
                !qobject_cast<QAbstractButton*>(w))
                fields.push_back(w);
        }
        goThrough(fields);
    }
    // Goes through `fields` in turn as a person pressing Tab does, typing nothing.
    static void goThrough(const std::vector<QWidget*>& fields) {
        for (QWidget* field : fields) {
            field->setFocus(Qt::OtherFocusReason);  // the focus is where the person went, as Tab leaves it
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(field, &in);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(field, &out);
        }
    }
    // A table open on its first record, for a window that edits the current record.
    dbf::Table& onFirst(dbf::Table& t, const char* index = "") {
        t.setIndexName(index);
        t.open();
        t.first();
        return t;
    }

    void addGame() {
        add(dm->GameInfo, {{"MANF_FORM", "AB-1"}, {"GAME_NAME", "LUCKY"}, {"GAME_TYPE", "1"}, {"PLAYS_DEAL", "2280"},
                           {"PRICE_PLAY", "0.25"}, {"STD_PRIZES", "456.1234"}, {"STD_NET", "113.8766"},
                           {"LAST_BUY", "01/01/2000"}, {"NICK_NAME", "lucky 7s"}});
    }

public:
    // The cases, each a window opened on its fixture and saved untouched.
    void dealFixture() {
        addStandardSites();
        addGame();
        add(dm->DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", "     777"}, {"DIST_LIC", "0012"}, {"INVOICE", "A100"},
                           {"ADD_PRIZES", "0.1250"}, {"CHAR_LIC", "12345"}, {"SITE", "001"}, {"DATE_SITE", "20240301"},
                           {"DATE_OPEN", "20000101"}, {"TAX_PRIZES", "700.0050"}, {"AMOUNT_DEP", "-5.3333"},
                           {"GAME_COST", "23.1250"}, {"GAME_TYPE", "1"}, {"BOX", "ABCDE"}, {"INITIAL", " jk"}});
        add(dm->DealInfo, {{"MANF_FORM", "ab-1"}, {"SERIAL_NUM", "     800"}, {"DIST_LIC", "12"}, {"INVOICE", " A101"},
                           {"CHAR_LIC", "12345"}, {"SITE", "001"}, {"DATE_SITE", "20240302"}, {"DATE_CLOSE", "20000101"},
                           {"UNSOLD_TIC", "0"}, {"TAX_PRIZES", "-0.0001"}, {"GAME_COST", "9999.9999"},
                           {"GAME_TYPE", "1"}});
        // An unsold count below 0, as a correction made elsewhere may leave it.
        add(dm->DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", "     900"}, {"DIST_LIC", "0012"}, {"INVOICE", "A102"},
                           {"CHAR_LIC", "12345"}, {"SITE", "001"}, {"DATE_SITE", "20240303"}, {"DATE_OPEN", "20240304"},
                           {"DATE_CLOSE", "20240320"}, {"UNSOLD_TIC", "-12"}, {"GAME_TYPE", "10"}});
    }
    // Saved, then each deal left by the arrows (which save the deal they leave).
    void dealSave() {
        TEditDealFrm& w = *reg.EditDealFrm;
        inWindow("TEditDealFrm", [&] { w.ShowModal(); }, [&] {
            w.SerialNumEnter();
            w.SerialNum->setText("777");
            w.FindBtnClick();
            tabThrough(&w);
            w.SaveBtnClick();
            w.DownBtnClick();
            tabThrough(&w);
            w.DownBtnClick();
            tabThrough(&w);
            w.UpBtnClick();
            w.UpBtnClick();
        });
    }
    void invoiceFixture() {
        addStandardSites();
        add(dm->Inv_Info, {{"INV_DATE", "20240305"}, {"DIST_LIC", "0012"}, {"INVOICE", "G1"}, {"CHAR_LIC", "12345"},
                           {"GAME_DUE", "231.2500"}, {"SLS_TAX", "15.8984"}, {"OTHER", "0.0001"}, {"GAME_TAX", "1.2345"},
                           {"CUST_PO", "PO-12345678"}, {"COMMENT", " a comment thirty characters.."}, {"SITE", "1"}});
        add(dm->Inv_Info, {{"INV_DATE", "20240306"}, {"DIST_LIC", "12"}, {"INVOICE", "G2"}, {"CHAR_LIC", "12345"},
                           {"GAME_DUE", "-0.0050"}, {"CHK_NUM", "1001"}, {"SITE", "001"}});
    }
    // Saved, then each invoice left by the arrows (which save an invoice not saved yet).
    void invoiceSave() {
        TEditInvFrm& w = *reg.EditInvFrm;
        onFirst(dm->Inv_Info);
        // What entering the distributor and the invoice number tells.
        const auto told = [&] {
            host.expectMessage("IF THE DISTRIBUTOR NUMBER IS TO BE CHANGED");
            host.expectMessage("THE INVOICE NUMBER IS CORRECTED/CHANGED");
        };
        inWindow("TEditInvFrm", [&] { w.ShowModal(); }, [&] {
            told();
            tabThrough(&w);
            w.ApplyBtnClick();
            w.PageDnBtnClick();
            told();
            tabThrough(&w);
            w.PageUpBtnClick();
        });
    }
    void gameFixture() { addGame(); }
    void gameSave() {
        TEditGameFrm& w = *reg.EditGameFrm;
        onFirst(dm->GameInfo);
        inWindow("TEditGameFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.ApplyBtnClick();
        });
    }
    void distFixture() {
        add(dm->DistInfo, {{"DIST_LIC", "12"}, {"NAME", "north games"}, {"GAME_PRICE", "1.2345"},
                           {"ADDRESS", " 1 Main St"}, {"ZIP", "55101-1234"}});
    }
    void distSave() {
        TEditDistFrm& w = *reg.EditDistFrm;
        onFirst(dm->DistInfo);
        inWindow("TEditDistFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.ApplyBtnClick();
        });
    }
    void finFixture() {
        addStandardSites();
        add(dm->CheckInfo, {{"SITE", "000"}, {"CHK_NUM", "1001"}, {"ACCT_NUM", " K"}, {"CHK_DATE", "20240305"},
                            {"CHK_AMT", "23.1250"}, {"PAY_TO", "printer supply"}, {"COMMENT", " toner"},
                            {"CHAR_LIC", "12345"}});
        add(dm->CheckInfo, {{"SITE", "001"}, {"CHK_NUM", "0"}, {"ACCT_NUM", "2A"}, {"CHK_DATE", "20240306"},
                            {"CHK_AMT", "-0.0050"}, {"CLR_BY", "20000101"}, {"CHAR_LIC", "12345"}});
    }
    // Each record passed over by the arrows, and saved.
    void finSave() {
        TEditFinFrm& w = *reg.EditFinFrm;
        onFirst(dm->CheckInfo, "CHK_DATE");
        w.mRecNo = dm->CheckInfo.recNo();
        main->mFromMain = false;
        inWindow("TEditFinFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.DownBtnClick();
            tabThrough(&w);
            w.UpBtnClick();
            w.SaveBtnClick();
        });
    }
    void siteFixture() {
        add(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"FED_ID", "lions@example.org"}, {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}});
        add(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"COUNTY", "Cook"}, {"CITYSLSTAX", "7.875"}, {"LIC_EXP", "20000101"},
                           {"ADDRESS", " 12 Lake St"}, {"BOOTH", "T"}, {"BAROP", "T"}, {"MACHINE", "T"},
                           {"TEST2", "T"}, {"SITE_BINGO", "T"}});
    }
    void siteSave() {
        TViewSiteFrm& w = *reg.ViewSiteFrm;
        inWindow("TViewSiteFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.ApplyBtnClick();
            w.PageDnBtnClick();
            tabThrough(&w);
            w.ApplyBtnClick();
        });
    }
    void lg100cFixture() {
        add(dm->Report_C, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", "20240309"}, {"CHK_NUM", "501"},
                           {"CHK_AMT", "100.1250"}, {"STATE_CODE", "a(12)"}, {"PAY_TO", "youth club"},
                           {"COMMENT1", " jerseys"}, {"OK_DATE", "20000101"}});
    }
    void lg100cSave() {
        TEditRptCFrm& w = *reg.EditRptCFrm;
        onFirst(dm->Report_C);
        inWindow("TEditRptCFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.SaveBtnClick();
        });
    }
    void schedDFixture() {
        add(dm->Report_D, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", "20240309"}, {"CHK_NUM", "502"},
                           {"CHK_AMT", "250.5050"}, {"STATE_CODE", "b3-a7"}, {"PAY_TO", "roofer"},
                           {"COMMENT1", " roof"}, {"OK_DATE", "20090401"}});
    }
    void schedDSave() {
        TEditRptDFrm& w = *reg.EditRptDFrm;
        onFirst(dm->Report_D);
        inWindow("TEditRptDFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.ApplyBtnClick();
        });
    }
    // The settings record with a heading that starts with a blank and no printer offsets.
    void settingsFixture() {
        dbf::Table& t = dm->FlagNote;
        t.open();
        t.first();
        t.edit();
        t.field("HEADING").setString(" Lakeside Lions");
        t.field("PRT_UPDN").clear();
        t.field("PRT_LTRT").clear();
        t.post();
        t.close();
    }
    void headingSave() {
        THeadFrm w(reg);
        inWindow("THeadFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.OkBtnClick();
        });
    }
    void offsetsSave() {
        TPrtSpaceFrm w(reg);
        inWindow("TPrtSpaceFrm", [&] { w.ShowModal(); }, [&] {
            tabThrough(&w);
            w.SaveBtnClick();
        });
    }

    // ---- worksheets ----

    static std::string full(core::Amount a) { return core::formatFixed(a, 4); }

    // Cash shortage rows of site 001 for July and September 2024 as the worksheet saves them (the
    // balance columns following from the entries), amounts to their last decimal; a row of another
    // site, and a month without a row, in between.
    void cashShortageFixture() {
        addStandardSites();
        std::array<worksheets::CashShortageEntry, worksheets::kMonths> entries{};
        entries[0] = {sitetest::amt("1234.5678"), sitetest::amt("12.3456"), sitetest::amt("-3.4567")};
        entries[2] = {sitetest::amt("2000.0001"), sitetest::amt("-0.0050"), sitetest::amt("0")};
        const auto chain = worksheets::cashShortageChain(entries);
        add(dm->FandWork, {{"CHAR_LIC", "12345"}, {"FORW", "C"}, {"SITE", "003"}, {"MONTHEND", "20240731"},
                           {"FNOTE1", " another site"}});
        for (int n : {0, 2}) {
            const auto& l = chain[n];
            add(dm->FandWork, {{"CHAR_LIC", "12345"}, {"FORW", "C"}, {"SITE", "001"},
                               {"MONTHEND", n == 0 ? "20240731" : "20240930"}, {"F01", full(l.A)},
                               {"F02", full(l.C)}, {"F08", full(l.D)}, {"F04", full(l.G)},
                               {"F06", full(l.H)}, {"FNOTE2", n == 0 ? "" : " kept"}, {"RECDATE", "20000101"}});
        }
    }
    void cashShortageSave() {
        TWorkCashFrm launcher(reg, main);
        launcher.clock = [] { return core::Date::fromYmd(2024, 9, 1); };
        inWindow("TWorkCashFrm", [&] { launcher.ShowModal(); }, [&] {
            launcher.YearBox->setValue(2024);
            launcher.Site->setText("001");
            host.expectModal("TWorkCash2Frm", [&](ui::Form& f) {
                tabThrough(&f);
                dynamic_cast<TWorkCash2Frm&>(f).SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            launcher.BeginBtnClick();
        });
    }
    // Star rating rows of July and October 2024, every column to its last decimal (an older row's
    // percentage with four decimals too).
    void starRatingFixture() {
        addStandardSites();
        for (const char* month : {"20240731", "20241031"})
            add(dm->FandWork, {{"CHAR_LIC", "12345"}, {"FORW", "R"}, {"SITE", "000"}, {"MONTHEND", month},
                               {"F01", "1000.1234"}, {"F02", "1000.1234"}, {"F04", "12.3456"}, {"F06", "0.0001"},
                               {"F06A", "-4.5678"}, {"F08", "7.7779"}, {"F09", "7.7779"}, {"F10", "5.4545"}});
    }
    void starRatingSave() {
        TGCBRatingFrm& launcher = *reg.GCBRatingFrm;
        launcher.clock = [] { return core::Date::fromYmd(2024, 9, 1); };
        inWindow("TGCBRatingFrm", [&] { main->GCBRatingClick(); }, [&] {
            launcher.Year->setText("2024");
            host.expectModal("TGCBrate2Frm", [&](ui::Form&) {
                // Only the saved months' cells: entering a cell marks its month to be saved.
                TGCBrate2Frm& w = *reg.GCBrate2Frm;
                for (int n : {1, 4}) goThrough({w.A[n - 1], w.D[n - 1], w.E[n - 1], w.B[n - 1]});
                w.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            launcher.BeginBtnClick();
        });
    }

    // ---- tax return ----

    void addCheck(const char* code, const char* date, const char* amount, const char* site = "001",
                  const char* payTo = "") {
        add(dm->CheckInfo, {{"ACCT_NUM", code}, {"CHK_DATE", date}, {"CHK_AMT", amount}, {"SITE", site},
                            {"CHAR_LIC", "12345"}, {"PAY_TO", payTo}});
    }
    // March 2024 with its Worksheet E saved once: the year to date carried into April.
    void worksheetEFixture() {
        addStandardSites();
        addCheck("5A", "20240305", "10.6050");
        addCheck("6A", "20240313", "1000.4049");
        addCheck("6B", "20240313", "700.0001");
        addCheck("6E", "20240229", "5000.1234", "000");
        addCheck("7E", "20240229", "400.5678", "000");
        worksheetESave();
    }
    void worksheetESave() {
        TSchedEFrm& d = *reg.SchedEFrm;
        inWindow("TSchedEFrm", [&] { main->MenuSchedEClick(); }, [&] {
            d.MonthBox->setCurrentIndex(2);
            d.YearBox->setText("2024");
            d.setDisplayItem(0);
            host.expectModal("TSchedE1Frm", [&](ui::Form&) {
                tabThrough(reg.SchedE1Frm);
                reg.SchedE1Frm->SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            d.BeginBtnClick();
        });
    }
    // March 2024 with an exempt raffle, its Form G1 saved with the raffle's gross and prizes to the
    // last decimal.
    void exemptRaffleFixture() {
        addStandardSites();
        main->mOrgLic = "12345";
        main->mAUDITPath = folder + "/AUDIT/";
        main->mGCBPath = folder + "/GCB/";
        main->mDORPath = folder + "/DOR/";
        addCheck("6E", "20240229", "0", "000");
        addCheck("7E", "20240229", "0", "000");
        addCheck("2X", "20240309", "2500");
        addCheck("2B", "20240309", "1000");
        addCheck("15", "20240309", "102");
        saveG1([&](TWriteXRaffleFrm& w) {
            w.EXGross->setText("2000");
            w.EXGrossExit();
            w.EXPrizes->setText("800");
            w.EXPrizesExit();
            w.SaveBtnClick();
        });
        dbf::Table& t = dm->Spreader;
        t.setIndexName("");
        t.open();
        t.first();
        {
            data::RecordEdit edit(t, data::RecordEdit::Edit);
            t.field("M45").setString("2000.1234");
            t.field("M46").setString("800.5678");
            edit.post();
        }
        t.close();
    }
    void saveG1(const std::function<void(TWriteXRaffleFrm&)>& entry) {
        main->mFromMain = false;
        TSchedGFrm& g = *reg.SchedGFrm;
        test::workFormG1Month(g, 2024, 3);
        inWindow("TWriteXRaffleFrm", [&] { g.SaveG1(); }, [&] { entry(*reg.WriteXRaffleFrm); });
        dm->closeAll();
    }
    void exemptRaffleSave() {
        saveG1([](TWriteXRaffleFrm& w) {
            tabThrough(&w);
            w.SaveBtnClick();
        });
    }

    // ---- GCB reports ----

    // March 2024's LG100F row as saved before, every line to its last decimal (the totals following
    // from them), both notes, and an approved adjustment on line 26.
    void lg100fFixture() {
        addStandardSites();
        add(dm->Spreader, {{"MONTH", "20240331"}, {"RECDATE", "20240405"}, {"CHAR_LIC", "12345"},
                           {"M34", "1000.1234"}, {"M47", "200.0001"}, {"M24", "300.4999"}, {"M23", "150.5555"},
                           {"M23B", "0.5555"}});
        addCheck("28", "20240315", "25.0050", "000");
        gcb::Lg100fLines l;
        const char* typed[] = {"650.1234", "1.0001", "2.0002", "", "", "3.0003", "4.0004", "5.0005", "6.0006",
                               "7.0007", "8.0008", "", "9.0009", "10.0010", "11.0011", "12.0012", "13.0013",
                               "14.0014"};
        for (int n = 1; n <= 18; ++n)
            if (*typed[n - 1]) l.line(n) = sitetest::amt(typed[n - 1]);
        l.mLn5 = sitetest::amt("150.0000");  // the start banks less those reimbursed
        l.mLn21 = sitetest::amt("1000.1234");
        l.mLn22 = sitetest::amt("200.0001");
        l.mLn23 = sitetest::amt("300.4999");
        l.mLn25 = sitetest::amt("0.0100");
        l.mLn26 = sitetest::amt("25.0050");
        l.computeTotals();
        Record row{{"CHAR_LIC", "12345"}, {"FORW", "F"}, {"MONTHEND", "20240331"},
                   {"RECDATE", core::Date::today().toString()}, {"FNOTE1", "e-bingo owes us"},
                   {"FNOTE2", "roof Line 26 Approved: 03/15/2024"}, {"F29", "0.0100"}};
        for (const gcb::Lg100fField& f : gcb::kLg100fFields) row.push_back({f.name, full(l.line(f.line))});
        add(dm->FandWork, row);
        dbf::Table& flag = dm->FlagNote;
        flag.open();
        flag.first();
        {
            data::RecordEdit edit(flag, data::RecordEdit::Edit);
            flag.field("RONBANKS").setString("650.1234");
            edit.post();
        }
        flag.close();
    }
    void lg100fSave() {
        main->mFromMain = false;
        TSchedFFrm& d = *reg.SchedFFrm;
        inWindow("TSchedFFrm", [&] { main->MenuSchedFClick(); }, [&] {
            d.MonthBox->setCurrentIndex(2);
            d.YearBox->setValue(2024);
            d.setDisplayItem(0);
            host.expectModal("TSchedF1Frm", [&](ui::Form&) {
                host.expectMessage("BE SURE TO CORRECT THE NET START-BANKs");  // entering lines 5, 26 and 28
                host.expectMessage("TO ADD OR CHANGE AN 'Approved Adjustment'");
                host.expectMessage("TO ADD OR CHANGE AN 'Approved Adjustment'");
                tabThrough(reg.SchedF1Frm);
                reg.SchedF1Frm->SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            d.BeginBtnClick();
        });
    }

    // ---- activity ----

    // Bingo sites whose last sessions' times are kept in their records, one with more after the time.
    void bingoFixture() {
        add(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"FED_ID", "lions@example.org"}});
        add(dm->SiteInfo, {{"SITE", "003"}, {"NAME", "Bingo Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"SITE_BINGO", "T"}, {"CITYSLSTAX", "7.1234"}, {"FED_ID", "AM10:30  kept after the time"}});
        add(dm->SiteInfo, {{"SITE", "004"}, {"NAME", "Lakeside Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"SITE_BINGO", "T"}, {"FED_ID", "PM 7:00"}});
    }
    // The time of the session left as the window shows it.
    void bingoSave() {
        inWindow("TBing909Frm", [&] { main->MenuBingoSessionClick(); }, [&] {
            TBing909Frm& w = *reg.Bing909Frm;
            w.HourExit();
            w.AmPmExit();
        });
    }
    // A pull-tab deal closed before (played at a booth, stored in a box, with the closer's initials), its
    // figures to the last decimal; closed again at a site that says nothing of where deals are played,
    // with the storage box and initials left blank.
    void dealResultsFixture() {
        addStandardSites();
        addGame();
        add(dm->DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", "     778"}, {"DIST_LIC", "0012"},
                           {"INVOICE", "A100"}, {"CHAR_LIC", "12345"}, {"SITE", "001"}, {"DATE_SITE", "20240301"},
                           {"DATE_OPEN", "20240302"}, {"DATE_CLOSE", "20240310"}, {"DATE_DEPOS", "20240311"},
                           {"UNSOLD_TIC", "12"}, {"TAX_PRIZES", "456.1234"}, {"AMOUNT_DEP", "108.8766"},
                           {"ADD_PRIZES", "0.1250"}, {"GAME_COST", "23.1250"}, {"GAME_TYPE", "10"}, {"BOX", "ABCDE"},
                           {"INITIAL", " jk"}});
    }
    void dealResultsSave() {
        inWindow("TResultClsFrm", [&] { main->MenuClosedClick(); }, [&] {
            TResultClsFrm& s = *reg.ResultClsFrm;
            choose(s.GameTypeBox, 0);
            choose(s.FindByBox, 1);
            choose(s.DepositBox, 1);
            s.Site->setText("001");
            s.SiteExit();
            host.expectModal("TResultNowFrm", [&](ui::Form& f) {
                TResultNowFrm& w = dynamic_cast<TResultNowFrm&>(f);
                host.expectMessage("this deal is already");
                w.SerialNumEnter();
                w.SerialNum->setText("778");
                w.SerialNumExit();
                host.expectMessage("THIS DEAL WAS CLOSED BEFORE", ui::Answer::Yes);
                w.SaveBtnClick();
                return static_cast<int>(ui::mrCancel);
            });
            s.BeginBtnClick();
        });
    }
    // Two deals in play not yet given a first-played date, one with it blank and one with the null
    // date, their figures to the last decimal.
    void partialFixture() {
        addStandardSites();
        addGame();
        for (const char* opened : {"", "20000101"})
            add(dm->DealInfo, {{"MANF_FORM", "AB-1"}, {"SERIAL_NUM", *opened ? "     780" : "     779"},
                               {"DIST_LIC", "0012"}, {"INVOICE", "A100"}, {"CHAR_LIC", "12345"}, {"SITE", "001"},
                               {"DATE_SITE", "20240301"}, {"DATE_OPEN", opened}, {"UNSOLD_TIC", "1234"},
                               {"TAX_PRIZES", "456.1234"}, {"AMOUNT_DEP", "-5.3333"}, {"ADD_PRIZES", "0.1250"},
                               {"GAME_COST", "23.1250"}, {"GAME_TYPE", "1"}, {"BOX", "ABCDE"}, {"INITIAL", " jk"}});
    }
    // Each deal shown for an entry, no first-played date given (No, then Yes and the date dialog
    // cancelled), no entry made, and no closed date given at Exit.
    void partialSave() {
        inWindow("TPartialFrm", [&] { main->MenuPartialClick(); }, [&] {
            TPartialFrm& w = *reg.PartialFrm;
            const auto cancelled = [&](const char* dialog, const char* told) {
                host.expectModal(dialog, [this, told](ui::Form& f) {
                    host.expectMessage(told);
                    static_cast<PartialDateDialog&>(f).CancelBtnClick();
                    return static_cast<int>(ui::mrCancel);
                });
            };
            host.expectMessage("NO 'OPENED DATE' YET.", ui::Answer::No);
            w.SerialNum->setText("779");
            w.SerialNumExit();
            w.GetBtnClick();
            host.expectMessage("NO 'OPENED DATE' YET.", ui::Answer::Yes);
            cancelled("TPartialOpenFrm", "THIS DEAL DOES NOT YET HAVE AN OPENED DATE.");
            w.SerialNum->setText("780");
            w.SerialNumExit();
            w.GetBtnClick();
            host.expectMessage("DO YOU WANT TO ENTER A CLOSED DATE NOW?", ui::Answer::Yes);
            cancelled("TPartialClsFrm", "THIS DEAL IS NOT CLOSED");
            w.CancelClick();
        });
    }

    // The financial records of an electronics site, its e-pull-tab set of February saved before, to the
    // last decimal, among records of other codes and sites.
    void epullFixture() {
        add(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        add(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"TEST2", "T"}});
        addCheck("9A", "20240229", "1000.1234");
        addCheck("9B", "20240229", "800.5678");
        addCheck("9C", "20240229", "199.5556", "001", " Corner Bar");
        addCheck("1A", "20240229", "12.0050", "003");
        addCheck("6A", "20240313", "1000.4049", "000");
    }
    // March's set entered and saved; February's brought back to be shown.
    void epullSave() {
        inWindow("TEtabRptFrm", [&] { main->MenuAuditDealClick(); }, [&] {
            TEtabRptFrm& w = *reg.EtabRptFrm;
            ui::setPickerDate(w.ReportDate, core::Date::fromYmd(2024, 3, 31));
            w.GrossEnter();
            w.Gross->setText("1500");
            w.GrossExit();
            w.PrizesEnter();
            w.Prizes->setText("1200");
            w.PrizesExit();
            host.expectMessage("MAKE A NOTE:");
            w.SaveBtnClick();
            ui::setPickerDate(w.ReportDate, core::Date::fromYmd(2024, 2, 29));
            w.GetPrevBtnClick();
            EXPECT_TRUE(w.previousShown());
        });
    }

    static void choose(QGroupBox* group, int item) {
        const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_LT(item, items.size());
        items[item]->click();
    }

    // ---- finance ----

    // The sites' shares of multi-site expenses: a site whose share was never set (a blank), others set.
    void allocationFixture() {
        add(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        add(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        add(dm->SiteInfo, {{"SITE", "003"}, {"NAME", "Bingo Hall"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"SITE_TYPE", "35"}});
    }
    // The share being edited as the window opens, and the next one, each left as it shows.
    void allocationSave() {
        inWindow("TAllocatePerFrm", [&] { main->AllocationClick(); }, [&] {
            TAllocatePerFrm& w = *reg.AllocatePerFrm;
            w.SaveBtnClick();
            auto* sites = dynamic_cast<ui::DataSource*>(w.PerGrid->model());
            ASSERT_TRUE(sites && sites->moveToRow(sites->currentRow() + 1));
            w.PerGrid->editCurrentRow();
            w.SaveBtnClick();
        });
    }

    // Translations of names in an imported bank file, each cell left as it shows.
    void translationFixture() {
        addStandardSites();
        add(dm->QuickCat, {{"ACCT_SUB", " Pull Tabs"}, {"LINE_SITE", "2A"}, {"CHAR_LIC", "12345"}});
        add(dm->QuickCat, {{"ACCT_SUB", "Corner"}, {"LINE_SITE", "001"}, {"CHAR_LIC", "12345"}});
    }
    void translationSave() {
        host.expectMessage("ALL 'USE/LINES' MUST BE TWO-CHARATERS");  // as it opens
        inWindow("TQuickTFrm", [&] { main->MenuQtableClick(); }, [&] {
            TQuickTFrm& t = *reg.QuickTFrm;
            const auto rows = t.rows();
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                t.setCell(r, 0, rows[r].first);
                t.setCell(r, 1, rows[r].second);
            }
            t.SaveBtnClick();
        });
    }
};

struct Editor {
    const char* name;
    const char* file;  // the table whose records must stay as they were
    void (NoopSave::*prepare)();
    void (NoopSave::*save)();
    bool adds = false;  // the window adds records after those it finds, which stay as they were
};
std::ostream& operator<<(std::ostream& out, const Editor& e) { return out << e.name; }

const Editor kEditors[] = {
    {"deal", "DEALINFO.dbf", &NoopSave::dealFixture, &NoopSave::dealSave},
    {"invoice", "INV_INFO.dbf", &NoopSave::invoiceFixture, &NoopSave::invoiceSave},
    {"game", "GAMEINFO.dbf", &NoopSave::gameFixture, &NoopSave::gameSave},
    {"distributor", "DISTINFO.dbf", &NoopSave::distFixture, &NoopSave::distSave},
    {"financial record", "CHECKINF.dbf", &NoopSave::finFixture, &NoopSave::finSave},
    {"organization and site", "SITEINFO.dbf", &NoopSave::siteFixture, &NoopSave::siteSave},
    {"LG100C item", "REPORT_C.dbf", &NoopSave::lg100cFixture, &NoopSave::lg100cSave},
    {"Schedule D item", "REPORT_D.dbf", &NoopSave::schedDFixture, &NoopSave::schedDSave},
    {"report heading", "FLAGNOTE.dbf", &NoopSave::settingsFixture, &NoopSave::headingSave},
    {"printer offsets", "FLAGNOTE.dbf", &NoopSave::settingsFixture, &NoopSave::offsetsSave},
    {"cash shortage rows", "FANDWORK.dbf", &NoopSave::cashShortageFixture, &NoopSave::cashShortageSave},
    {"star rating rows", "FANDWORK.dbf", &NoopSave::starRatingFixture, &NoopSave::starRatingSave},
    {"Worksheet E year to date", "CHECKINF.dbf", &NoopSave::worksheetEFixture, &NoopSave::worksheetESave},
    {"exempt raffle", "SPREADER.dbf", &NoopSave::exemptRaffleFixture, &NoopSave::exemptRaffleSave},
    {"LG100F row", "FANDWORK.dbf", &NoopSave::lg100fFixture, &NoopSave::lg100fSave},
    {"bingo session time", "SITEINFO.dbf", &NoopSave::bingoFixture, &NoopSave::bingoSave},
    {"deal results", "DEALINFO.dbf", &NoopSave::dealResultsFixture, &NoopSave::dealResultsSave},
    {"site shares", "SITEINFO.dbf", &NoopSave::allocationFixture, &NoopSave::allocationSave},
    {"bank file translations", "QUICKCAT.dbf", &NoopSave::translationFixture, &NoopSave::translationSave},
    {"partial results", "DEALINFO.dbf", &NoopSave::partialFixture, &NoopSave::partialSave},
    {"e-pull-tab activity", "CHECKINF.dbf", &NoopSave::epullFixture, &NoopSave::epullSave, true},
};


class NoopSaveEach : public NoopSave, public ::testing::WithParamInterface<Editor> {};

TEST_P(NoopSaveEach, SavedUntouchedItsRecordsStayAsTheyWere) {
    const Editor& e = GetParam();
    (this->*e.prepare)();
    const std::string was = records(e.file);
    ASSERT_FALSE(was.empty());
    (this->*e.save)();
    std::string now = records(e.file);
    if (e.adds) {
        // The records before the end-of-file mark, then the mark.
        ASSERT_GT(now.size(), was.size());
        ASSERT_EQ(was.back(), '\x1a');
        now.resize(was.size() - 1);
        now += '\x1a';
    }
    EXPECT_EQ(was.size(), now.size());
    EXPECT_TRUE(was == now) << firstDifference(was, now);
}

INSTANTIATE_TEST_SUITE_P(Editors, NoopSaveEach, ::testing::ValuesIn(kEditors), test::letterAndDigitName<Editor>);

}  // namespace
