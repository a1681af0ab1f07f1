// The files the State receives agree with themselves and with the saved month, on a generated
// organization of several months: the GCB e-file's "C" records total line 22 of its "F" record once
// the month's LG100C is reviewed, and every figure of the Revenue e-file's G1 record is the saved
// Form G1's and the Form G1 the calculator computes (the one printed), in whole dollars.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/Records.h"
#include "data/dmForm.h"
#include "gcb/GcbEfile.h"
#include "gcb/Lg100cItems.h"
#include "gcb/Lg100fCalculator.h"
#include "gcb/Lg100fSave.h"
#include "gcb/RevenueEfile.h"
#include "historyorg/HistoryOrg.h"
#include "support/ScriptedHost.h"
#include "support/TempDrive.h"
#include "taxreturn/FormG1Calculator.h"
#include "taxreturn/FormG1Save.h"

using core::Amount;
using core::Date;

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

TEST(StateFiles, AgreeWithThemselvesAndWithTheSavedMonthOnAGeneratedOrganization) {
    test::TempDrive drive;
    const historyorg::HistoryOrg org = historyorg::writeHistoryOrg(drive.file("org"), historyorg::smallShape(1));
    test::ScriptedHost host;
    TdmForm dm(host);
    dm.aliases->add("TAVRINO", org.folder);
    for (int back = 3; back >= 0; --back) {
        const Date first = org.thisMon1st.addMonths(-back);
        const gcb::EfileMonth m = gcb::efileMonth(first.month(), first.year());
        SCOPED_TRACE(m.mm() + "/" + m.yyyy());

        // The month as a person finishes it: the LG100C reviewed, Form G1 saved, the LG100F saved.
        gcb::reviewMonth(dm, m.first, m.nextFirst, org.orgLic);
        taxreturn::FormG1Input in;
        in.thisMon1st = m.first;
        in.prevMonEnd = m.prevEnd;
        in.thisMonEnd = m.end;
        in.nextMon1st = m.nextFirst;
        in.print = true;
        const taxreturn::FormG1Result g = taxreturn::FormG1Calculator(dm).compute(in);
        taxreturn::FormG1SaveInput save;
        save.prevMonEnd = m.prevEnd;
        save.thisMon1st = m.first;
        save.thisMonEnd = m.end;
        save.nextMon1st = m.nextFirst;
        save.orgLic = org.orgLic;
        save.siteCount = gcb::activeSiteCount(dm);
        save.today = m.nextFirst.addDays(4);
        ASSERT_TRUE(taxreturn::saveFormG1(dm, g, save).saved);
        const gcb::Lg100fResult lf = gcb::Lg100fCalculator(dm).compute(
            gcb::Lg100fInput::forMonth(m.first, gcb::Lg100fFill::FromSources));
        gcb::saveLg100f(dm, lf, {m.end, lf.mLn26Date, lf.mFoundG, org.orgLic, m.nextFirst.addDays(5)});
        dm.closeAll();

        // The GCB file: its "C" records against its "F" record.
        const std::optional<data::FandWorkRecord> row = gcb::savedLg100fRow(dm, m.end);
        ASSERT_TRUE(row);
        const gcb::GcbEfileWriter gcbFile(org.orgLic, m);
        Amount cTotal;
        const std::vector<data::Report_CRecord> items = gcb::monthItems(dm, m);
        ASSERT_FALSE(items.empty());
        for (const data::Report_CRecord& item : items)
            cTotal += *Amount::fromTyped(fieldsOf(gcbFile.cRecord(item)).back());
        const std::vector<std::string> f = fieldsOf(gcbFile.fRecord(*row));
        EXPECT_EQ(gcb::efileAmount(cTotal), f.at(3 + 22)) << "the C records against line 22 of the F record";
        EXPECT_FALSE(gcb::lawfulPurposeDisagreement(
            gcb::gatherEfileFacts(dm, m, drive.file("none") + "/", "a.csv", "b.csv", false)));

        // The Revenue file's G1 record against the saved Form G1 and the computed (printed) one.
        dbf::Table& sp = dm.Spreader;
        sp.setFiltered(false);
        sp.setIndexName("MONTH");
        dm.SafeOpenTable(sp);
        ASSERT_TRUE(sp.findKey(m.end));
        const data::SpreaderRecord saved = data::SpreaderRecord::read(sp);
        const gcb::CarriedYearToDate ytd = gcb::carriedYearToDate(dm, m);
        const std::vector<std::string> g1 = fieldsOf(gcb::RevenueEfileWriter(m).g1Record(saved, ytd));
        ASSERT_EQ(g1.size(), 22u);
        EXPECT_EQ(g.m21A.roundedToCents(), row->F22.roundedToCents()) << "Form G1 line 22 and the F record's";
        const struct {
            const char* line;
            Amount savedValue, computed;
        } lines[] = {
            {"1A", saved.M1A, g.m1A},   {"1B", saved.M1B, g.m1B},   {"6A", saved.M6A, g.m6A},
            {"6B", saved.M6B, g.m6B},   {"9A", saved.M29, g.m9A},   {"9B", saved.M30, g.m9B},
            {"2A", saved.M2A, g.m2A},   {"2B", saved.M2B, g.m2B},   {"ER gross", saved.M45, Amount()},
            {"ER prizes", saved.M46, Amount()}, {"5A", saved.M5A, g.m5A}, {"8E", ytd.e6, ytd.e6},
            {"9E", ytd.e7, ytd.e7},     {"12", saved.M11, g.m11},   {"15", saved.M14, g.m14},
            {"22", saved.M21, g.m21},   {"24", saved.M24, g.m23A},  {"25a", saved.M23, g.m87},
            {"25b", saved.M23B, g.m24B}, {"21", saved.M20, g.m20},
        };
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            EXPECT_EQ(g1[2 + i], gcb::wholeDollars(lines[i].savedValue)) << "line " << lines[i].line << " as saved";
            if (!g.mSaveExempt || i < 8 || i > 9)
                EXPECT_EQ(g1[2 + i], gcb::wholeDollars(lines[i].computed)) << "line " << lines[i].line << " computed";
        }
        dm.closeAll();
    }
}

}  // namespace
