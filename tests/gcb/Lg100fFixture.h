#pragma once
// Saved Form G1 records, saved LG100F rows and financial records for a month's LG100F, over the Form G1
// fixture's sites (000 the organization, 001 and 003 active, 002 inactive) and games.

#include <string>
#include <vector>

#include "data/Records.h"
#include "gcb/Lg100fCalculator.h"
#include "gcb/Lg100fSave.h"
#include "taxreturn/G1Fixture.h"

namespace lg100ftest {

using datatest::Record;

class Lg100fFixture : public g1test::G1Fixture {
protected:
    // The saved Form G1 record of a month end, saved on `recDate`.
    void addG1(const std::string& monthEnd, const Record& more = {}, const std::string& recDate = "04/05/2024") {
        Record r{{"MONTH", monthEnd}, {"RECDATE", recDate}, {"CHAR_LIC", "12345"}};
        r.insert(r.end(), more.begin(), more.end());
        dm->Spreader.open();
        datatest::appendRecord(dm->Spreader, r);
        dm->Spreader.close();
    }
    // A saved LG100F row of a month end.
    void addRow(const std::string& monthEnd, const Record& more = {}, const std::string& recDate = "04/05/2024") {
        Record r{{"FORW", "F"}, {"MONTHEND", monthEnd}, {"RECDATE", recDate}, {"CHAR_LIC", "12345"}};
        r.insert(r.end(), more.begin(), more.end());
        dm->FandWork.setFiltered(false);
        dm->FandWork.open();
        datatest::appendRecord(dm->FandWork, r);
        dm->FandWork.close();
    }
    // The month of `day` ("03/01/2024").
    gcb::Lg100fResult lg100f(const std::string& day, gcb::Lg100fFill fill = gcb::Lg100fFill::SavedOnly) {
        gcb::Lg100fResult r = gcb::Lg100fCalculator(*dm).compute(gcb::Lg100fInput::forMonth(date(day), fill));
        dm->closeAll();
        return r;
    }
    gcb::Lg100fSaved save(const gcb::Lg100fResult& r, const std::string& monthEnd,
                          const std::string& today = "04/20/2024") {
        gcb::Lg100fSaveInput in;
        in.monthEnd = date(monthEnd);
        in.ln26Date = r.mLn26Date;
        in.foundG = r.mFoundG;
        in.orgLic = "12345";
        in.today = date(today);
        const gcb::Lg100fSaved s = gcb::saveLg100f(*dm, r, in);
        dm->closeAll();
        return s;
    }
    // Every saved LG100F row, in record order.
    std::vector<data::FandWorkRecord> rows() {
        std::vector<data::FandWorkRecord> out;
        dbf::Table& t = dm->FandWork;
        t.setFiltered(false);
        t.open();
        t.setIndexName("");
        for (t.first(); !t.eof(); t.next())
            if (data::FANDWORK::FORW.get(t) == "F") out.push_back(data::FandWorkRecord::read(t));
        t.close();
        return out;
    }
    static core::Date date(const std::string& text) { return *core::Date::parse(text); }
};

}  // namespace lg100ftest
