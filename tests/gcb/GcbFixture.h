#pragma once
// The program's windows over fresh base files with an organization and two sites, financial records
// and LG100C items made to order; the host answers the prompts from the test's script and prints on
// recording printers, or on a real PDF printer when asked.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "core/Date.h"
#include "data/DataFixture.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "gcb/EditRptCFrm.h"
#include "platform/print/Printer.h"
#include "platform/ui/Grid.h"
#include "platform_print/PrintFixture.h"

namespace gcbtest {

class GcbHost : public test::ScriptedHost, public print::PrinterFactory {
public:
    bool realPdf = false;
    int recordingDpi = 600;  // the recording printers' resolution
    std::shared_ptr<print::Printer> makePrinter(const ui::PrintOptions& options) override {
        if (realPdf) return std::make_shared<print::QtPrinter>(options, 300);
        auto p = std::make_shared<print::RecordingPrinter>(recordingDpi, recordingDpi);
        jobs.push_back(p);
        return p;
    }
    std::vector<std::shared_ptr<print::RecordingPrinter>> jobs;
};

inline core::Date day(int month, int d, int year = 2024) { return core::Date::fromYmd(year, month, d); }
inline core::Amount amt(const std::string& text) { return *core::Amount::fromTyped(text); }

// The columns of an LG100C item list: one sixth, one tenth, one eighth, one twelfth and one sixth of
// the list's width, the payee column taking what they leave (at least a quarter).
inline void expectItemColumns(const ui::DBGrid& grid) {
    const int total = grid.viewport()->width();
    const int parts[] = {6, 10, 4, 8, 12, 6};
    int others = 0;
    for (int c : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(grid.columnWidth(c), total / parts[c]) << "column " << c << " of " << total;
        others += grid.columnWidth(c);
    }
    EXPECT_EQ(grid.columnWidth(2), total - others);
    EXPECT_GE(grid.columnWidth(2), total / 4);
}

class GcbFixture : public printtest::RegistryFixture<GcbHost> {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        dm->SiteInfo.open();
        datatest::appendRecord(dm->SiteInfo, {{"SITE", "000"}, {"NAME", "Lakeside Lions"}, {"CHAR_LIC", "12345"}});
        datatest::appendRecord(dm->SiteInfo,
                               {{"SITE", "001"}, {"NAME", "Corner Bar"}, {"CHAR_LIC", "12345"}, {"SITE_ACT", "T"}});
        dm->SiteInfo.close();
    }

    // A financial record.
    void addFin(core::Date date, const std::string& code, std::int64_t number, const std::string& amount,
                const std::string& payTo, const std::string& sub = "", const std::string& comment = "",
                const std::string& site = "000") {
        data::CheckInfoRecord r;
        r.SITE = site;
        r.CHK_NUM = number;
        r.ACCT_NUM = code;
        r.CHK_DATE = date;
        r.CHK_AMT = amt(amount);
        r.PAY_TO = payTo;
        r.COMMENT = comment;
        r.CHK_SUB = sub;
        r.CHAR_LIC = "12345";
        r.CLR_BY = core::Date::nullDate();
        bool wasOpen = dm->CheckInfo.active();
        if (!wasOpen) dm->CheckInfo.open();
        data::appendRecord(dm->CheckInfo, r);
        if (!wasOpen) dm->CheckInfo.close();
    }
    // An LG100C item, as the review would make it, with `change` applied.
    void addItem(core::Date date, std::int64_t number, const std::string& amount, const std::string& code,
                 const std::function<void(data::Report_CRecord&)>& change = {}) {
        data::Report_CRecord r;
        r.CHAR_LIC = "12345";
        r.SITE = "000";
        r.CHK_DATE = date;
        r.CHK_NUM = number;
        r.CHK_AMT = amt(amount);
        r.STATE_CODE = code;
        r.PAY_TO = "PAYEE " + std::to_string(number);
        r.COMMENT1 = "Purpose " + std::to_string(number);
        r.OK_DATE = date;
        r.STATE_DATE = date;
        if (change) change(r);
        bool wasOpen = dm->Report_C.active();
        if (!wasOpen) dm->Report_C.open();
        data::appendRecord(dm->Report_C, r);
        if (!wasOpen) dm->Report_C.close();
    }
    // Presses each navigator button of an LG100C item list in turn, then `edit`: the item editor opens
    // on the item of the check number given.
    struct NavStep {
        QPushButton* button;
        const char* opened;
    };
    void expectNavigatorOpens(std::initializer_list<NavStep> steps, QPushButton* edit) {
        for (const NavStep& s : steps) {
            SCOPED_TRACE(s.button->objectName().toStdString());
            s.button->click();
            host.expectModal("TEditRptCFrm", [&](ui::Form&) {
                EXPECT_EQ(reg.EditRptCFrm->ChkNum->text().toStdString(), s.opened);
                return static_cast<int>(ui::mrCancel);
            });
            edit->click();
            host.verifyAllConsumed();
        }
    }
    // Every item in record order.
    std::vector<data::Report_CRecord> items() {
        dbf::Table& t = dm->Report_C;
        const bool wasOpen = t.active();
        const bool filtered = t.filtered();
        t.setFiltered(false);
        if (!wasOpen) t.open();
        std::vector<std::pair<std::int64_t, data::Report_CRecord>> byRec;
        for (t.first(); !t.eof(); t.next()) byRec.emplace_back(t.recNo(), data::Report_CRecord::read(t));
        std::sort(byRec.begin(), byRec.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        t.setFiltered(filtered);
        if (!wasOpen) t.close();
        std::vector<data::Report_CRecord> out;
        for (auto& [rec, r] : byRec) out.push_back(r);
        return out;
    }
};

}  // namespace gcbtest
