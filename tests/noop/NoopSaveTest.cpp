// Every editor window that writes a record, opened on records holding values at full stored
// precision (amounts to their last decimal, blank fields, the null date, texts to their full width)
// and saved without a change: every record of the table stays byte for byte as it was.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "data/Records.h"
#include "finance/EditFinFrm.h"
#include "gcb/EditRptCFrm.h"
#include "gcb/EditRptDFrm.h"
#include "inventory/EditDealFrm.h"
#include "inventory/EditInvFrm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/EditGameFrm.h"
#include "masterdata/SiteFixture.h"
#include "masterdata/ViewSiteFrm.h"
#include "reportframe/HeadFrm.h"
#include "reportframe/PrtSpaceFrm.h"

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
    }
    void dealSave() {
        TEditDealFrm& w = *reg.EditDealFrm;
        inWindow("TEditDealFrm", [&] { w.ShowModal(); }, [&] {
            w.SerialNumEnter();
            w.SerialNum->setText("777");
            w.FindBtnClick();
            w.SaveBtnClick();
        });
    }
    void invoiceFixture() {
        addStandardSites();
        add(dm->Inv_Info, {{"INV_DATE", "20240305"}, {"DIST_LIC", "0012"}, {"INVOICE", "G1"}, {"CHAR_LIC", "12345"},
                           {"GAME_DUE", "231.2500"}, {"SLS_TAX", "15.8984"}, {"OTHER", "0.0001"}, {"GAME_TAX", "1.2345"},
                           {"CUST_PO", "PO-12345678"}, {"COMMENT", " a comment thirty characters.."}, {"SITE", "1"}});
    }
    void invoiceSave() {
        TEditInvFrm& w = *reg.EditInvFrm;
        onFirst(dm->Inv_Info);
        inWindow("TEditInvFrm", [&] { w.ShowModal(); }, [&] { w.ApplyBtnClick(); });
    }
    void gameFixture() { addGame(); }
    void gameSave() {
        TEditGameFrm& w = *reg.EditGameFrm;
        onFirst(dm->GameInfo);
        inWindow("TEditGameFrm", [&] { w.ShowModal(); }, [&] { w.ApplyBtnClick(); });
    }
    void distFixture() {
        add(dm->DistInfo, {{"DIST_LIC", "12"}, {"NAME", "north games"}, {"GAME_PRICE", "1.2345"},
                           {"ADDRESS", " 1 Main St"}, {"ZIP", "55101-1234"}});
    }
    void distSave() {
        TEditDistFrm& w = *reg.EditDistFrm;
        onFirst(dm->DistInfo);
        inWindow("TEditDistFrm", [&] { w.ShowModal(); }, [&] { w.ApplyBtnClick(); });
    }
    void finFixture() {
        addStandardSites();
        add(dm->CheckInfo, {{"SITE", "000"}, {"CHK_NUM", "1001"}, {"ACCT_NUM", " K"}, {"CHK_DATE", "20240305"},
                            {"CHK_AMT", "23.1250"}, {"PAY_TO", "printer supply"}, {"COMMENT", " toner"},
                            {"CHAR_LIC", "12345"}});
    }
    void finSave() {
        TEditFinFrm& w = *reg.EditFinFrm;
        onFirst(dm->CheckInfo, "CHK_DATE");
        w.mRecNo = dm->CheckInfo.recNo();
        main->mFromMain = false;
        inWindow("TEditFinFrm", [&] { w.ShowModal(); }, [&] { w.SaveBtnClick(); });
    }
    void siteFixture() {
        add(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"FED_ID", "lions@example.org"}, {"MINN_ID", "41-1234567"}, {"BANK_ACCT", "7654321"}});
        add(dm->SiteInfo, {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"},
                           {"COUNTY", "Cook"}, {"CITYSLSTAX", "7.875"}, {"LIC_EXP", "20000101"},
                           {"ADDRESS", " 12 Lake St"}});
    }
    void siteSave() {
        TViewSiteFrm& w = *reg.ViewSiteFrm;
        inWindow("TViewSiteFrm", [&] { w.ShowModal(); }, [&] {
            w.ApplyBtnClick();
            w.PageDnBtnClick();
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
        inWindow("TEditRptCFrm", [&] { w.ShowModal(); }, [&] { w.SaveBtnClick(); });
    }
    void schedDFixture() {
        add(dm->Report_D, {{"CHAR_LIC", "12345"}, {"SITE", "000"}, {"CHK_DATE", "20240309"}, {"CHK_NUM", "502"},
                           {"CHK_AMT", "250.5050"}, {"STATE_CODE", "b3-a7"}, {"PAY_TO", "roofer"},
                           {"COMMENT1", " roof"}, {"OK_DATE", "20090401"}});
    }
    void schedDSave() {
        TEditRptDFrm& w = *reg.EditRptDFrm;
        onFirst(dm->Report_D);
        inWindow("TEditRptDFrm", [&] { w.ShowModal(); }, [&] { w.ApplyBtnClick(); });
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
        inWindow("THeadFrm", [&] { w.ShowModal(); }, [&] { w.OkBtnClick(); });
    }
    void offsetsSave() {
        TPrtSpaceFrm w(reg);
        inWindow("TPrtSpaceFrm", [&] { w.ShowModal(); }, [&] { w.SaveBtnClick(); });
    }
};

struct Editor {
    const char* name;
    const char* file;  // the table whose records must stay as they were
    void (NoopSave::*prepare)();
    void (NoopSave::*save)();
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
};


class NoopSaveEach : public NoopSave, public ::testing::WithParamInterface<Editor> {};

TEST_P(NoopSaveEach, SavedUntouchedItsRecordsStayAsTheyWere) {
    const Editor& e = GetParam();
    (this->*e.prepare)();
    const std::string was = records(e.file);
    ASSERT_FALSE(was.empty());
    (this->*e.save)();
    const std::string now = records(e.file);
    EXPECT_EQ(was.size(), now.size());
    EXPECT_TRUE(was == now) << firstDifference(was, now);
}

INSTANTIATE_TEST_SUITE_P(Editors, NoopSaveEach, ::testing::ValuesIn(kEditors),
                         [](const ::testing::TestParamInfo<Editor>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
