// Site rent under the LG215 rules: the rent worked out (maximum, by-other amount, losses, bingo less
// bar bingo, the bar shortage withheld, warnings), the month's bar bingo, the launcher (month proposed,
// period, site codes, each-site run, shortages passed on), the rent window (typed amounts, the rent
// check handed to the financial entry window) and the printed summary on its grid, once as PDF; the
// each-site run's month read once for all sites against each site computed alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <map>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "finance/EditFinFrm.h"
#include "finance/EditFinShortFrm.h"
#include "finance/UseLine.h"
#include "gcb/Lg100aCalculator.h"
#include "management/RentSite1Frm.h"
#include "management/RentSiteFrm.h"
#include "management/RentSummaryPrint.h"
#include "management/SiteRent.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Widgets.h"
#include "platform_print/RunCommand.h"
#include "data/dmForm.h"
#include "historyorg/HistoryOrg.h"
#include "support/ScriptedHost.h"
#include "support/TabStops.h"
#include "support/TempDrive.h"
#include "taxreturn/G1Fixture.h"

using core::Amount;
using core::Date;
using management::RentInput;
using management::RentResult;
using management::RentSite;
using datatest::Record;

namespace {

// The rent input of a site with nothing else given.
RentInput inputFor(const management::RentSite& site) {
    RentInput in;
    in.site = site;
    return in;
}

Amount usd(const char* t) { return *Amount::fromTyped(t); }
std::string shown(const QLineEdit* e) { return ui::textOf(e); }

// ---- the rent worked out ----

RentSite boothSite(bool barOp = false) {
    RentSite s;
    s.site = "001";
    s.name = "Corner Bar";
    s.booth = true;
    s.barOp = barOp;
    s.boothRate = usd("0.1");
    s.electronicRate = usd("0.1");
    s.dispenserRate = usd("0.1");
    s.barOpRate = usd("0.1");
    s.bingoRate = usd("0.1");
    return s;
}

TEST(SiteRent, TheBoothMaximumAndTheAmountPaidByAnotherOrganization) {
    struct Case {
        const char* name;
        bool booth, barOp;
        const char *boothGames, *eGames, *byOther;
        const char *boothPay, *maxRent, *netMaxRent, *toPay, *total;
    };
    const Case cases[] = {
        {"booth rent above the maximum", true, false, "20000", "0", "0", "2000", "1750.00", "1750.00", "1750", "1750"},
        {"paid by another 500.00", true, false, "20000", "0", "500", "2000", "1750.00", "1250.00", "1250", "1250"},
        {"paid by another above the maximum", true, false, "20000", "0", "2000", "2000", "1750.00", "0.00", "0", "0"},
        {"paid by another below 0 counts as 0", true, false, "20000", "0", "-300", "2000", "1750.00", "1750.00", "1750",
         "1750"},
        // The electronic rent joins the maximum test, and is not added again after it.
        {"booth with electronic games", true, false, "10000", "9000", "0", "1000", "1750.00", "1750.00", "1750",
         "1750"},
        // A bar-operation site keeps its electronic rent outside the maximum test.
        {"booth and bar operation", true, true, "10000", "9000", "0", "1000", "1750.00", "1750.00", "1000", "1900"},
        {"no booth: no maximum", false, false, "30000", "9000", "500", "3000", "  See 215", "  See 215", "3900",
         "3900"},
        {"no booth, a bar operation", false, true, "30000", "9000", "500", "3000", "  See 215", "  See 215", "3000",
         "3900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RentInput in;
        in.site = boothSite(c.barOp);
        in.site.booth = c.booth;
        in.figures.boothOpC = usd(c.boothGames);
        in.figures.etabC = usd(c.eGames);
        in.byOther = usd(c.byOther);
        const RentResult r = management::computeRent(in);
        EXPECT_EQ(r.boothPay, usd(c.boothPay));
        EXPECT_EQ(r.maxRentText(), c.maxRent);
        EXPECT_EQ(r.netMaxRentText(), c.netMaxRent);
        EXPECT_EQ(r.boothToPay, usd(c.toPay));
        EXPECT_EQ(r.totalWithoutBingo, usd(c.total));
        EXPECT_EQ(r.rentTotal, usd(c.total));
        EXPECT_EQ(r.showOtherLabs, c.booth && !c.barOp);
    }
}

TEST(SiteRent, LossesBingoAdjustmentAndProducts) {
    RentInput in;
    in.site = boothSite(true);
    in.site.dispenser = true;
    in.figures.dispensOpC = usd("-100");
    in.figures.boothOpC = usd("-500");
    in.figures.barOpC = usd("123.45");
    in.site.barOpRate = usd("0.125");
    in.figures.stdBingoNet = usd("3000");
    in.barBingo = usd("1000");
    RentResult r = management::computeRent(in);
    EXPECT_EQ(r.dispenserPay, usd("-10"));
    EXPECT_EQ(r.boothPay, Amount());  // booth games below 0: no booth rent
    EXPECT_EQ(r.barOpPay, usd("15.4313"));  // 15.43125 to the ten-thousandth, half away from zero
    EXPECT_EQ(r.adjustLab, "Adjust for LOSS");
    EXPECT_EQ(r.stdBingoNet, usd("2000"));
    EXPECT_EQ(r.bingoRent, usd("200"));
    EXPECT_EQ(r.totalWithoutBingo, usd("5.4313"));
    EXPECT_EQ(r.rentTotal, usd("205.4313"));
    EXPECT_EQ(r.topLab, "Booth, Bar-Op  and Dispenser(s) Operation");

    in.adjustment = usd("-50");
    EXPECT_EQ(management::computeRent(in).rentTotal, usd("155.4313"));

    in.barBingo = usd("4000");
    r = management::computeRent(in);
    EXPECT_EQ(r.stdBingoNet, Amount());
    EXPECT_EQ(r.bingoRent, Amount());

    // Electronic games at a loss: no electronic rent, and the loss is named.
    RentInput e;
    e.site = boothSite();
    e.figures.etabC = usd("-20");
    r = management::computeRent(e);
    EXPECT_EQ(r.ePay, Amount());
    EXPECT_EQ(r.adjustLab, "Adjust for LOSS");
    EXPECT_EQ(management::computeRent(inputFor(boothSite())).adjustLab, "Adjustment");
}

TEST(SiteRent, TheBarShortageWithheld) {
    struct Case {
        const char* name;
        const char* bank;
        bool eGames, inBooth;
        std::optional<const char*> typed;
        const char *shortage, *prompt;
    };
    const Case cases[] = {
        {"bar operation", "NO", false, false, {}, "40", "From BarOp B2's. Enter/change the amount."},
        {"electronic games in the booth", "", true, true, {}, "40", "From BarOp B2's. Enter/change the amount."},
        {"electronic games in the bar", "", true, false, {}, "55", "BarOp B2's & eGames. Enter/Change the amount."},
        {"the bar provides the start bank", "YES", true, false, {}, "0", "Bar Provides Start-Bank"},
        {"\"Yes\" is not the mark", "Yes", false, false, {}, "40", "From BarOp B2's. Enter/change the amount."},
        {"typed", "YES", false, false, "12.5", "12.5", "Enter/change the amount."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::SiteInfoRecord rec;
        rec.SITE = "001";
        rec.BAROP = true;
        rec.TEST2 = c.eGames;
        rec.TEST3 = c.inBooth;
        rec.BANK_NAME = c.bank;
        RentInput in;
        in.site = management::rentSite(rec);
        in.figures.barShort = usd("40");
        in.figures.eGamesShort = usd("15");
        in.figures.stdBingoNet = usd("100");
        in.site.bingoRate = usd("1");
        if (c.typed) in.typedBarShort = usd(*c.typed);
        // A typed shortage stands when the amount paid by another organization changes afterwards.
        in.byOther = usd("100");
        const RentResult r = management::computeRent(in);
        EXPECT_EQ(r.barShort, usd(c.shortage));
        EXPECT_EQ(r.enterAmtLab, c.prompt);
        EXPECT_EQ(r.netRent, usd("100") - usd(c.shortage));
    }
}

TEST(SiteRent, RatesFlagsAndWarningsInOrder) {
    data::SiteInfoRecord rec;
    rec.SITE = "003";
    rec.NAME = "Legion Post";
    rec.MACHINE = true;
    rec.SITE_BINGO = true;
    rec.RENTPER = usd("12.5");
    rec.RENTBBINGO = usd("10");
    const RentSite s = management::rentSite(rec);
    EXPECT_EQ(s.boothRate, usd("0.125"));
    EXPECT_EQ(s.bingoRate, usd("0.1"));
    EXPECT_EQ(management::rentRate(usd("6.875")), usd("0.0688"));  // kept to four decimals

    RentInput in;
    in.site = s;
    in.figures.boothOpC = usd("100");
    in.figures.barOpC = usd("100");
    in.figures.dispensOpC = usd("100");
    in.figures.etabC = usd("100");
    in.figures.notSpecific = true;
    in.site.boothRate = Amount();
    const RentResult r = management::computeRent(in);
    EXPECT_EQ(r.topLab, "  Dispenser(s) Operation");  // the opening blank stays without a booth
    EXPECT_EQ(r.boothLab, "Non-BarOp Games");
    ASSERT_EQ(r.warnings.size(), 5u);
    EXPECT_NE(r.warnings[0].find("for BOOTH games?"), std::string::npos);
    EXPECT_NE(r.warnings[1].find("for BAR-OP games?"), std::string::npos);
    EXPECT_NE(r.warnings[2].find("for DISPENSER games?"), std::string::npos);
    EXPECT_NE(r.warnings[3].find("for ELECTRONIC games?"), std::string::npos);
    EXPECT_NE(r.warnings[4].find("MARKED 'NOT SPECIFIC'"), std::string::npos);

    RentSite barOnly;
    barOnly.barOp = true;
    EXPECT_EQ(management::computeRent(inputFor(barOnly)).topLab, " Bar-Op Operation");
    barOnly.dispenser = true;
    EXPECT_EQ(management::computeRent(inputFor(barOnly)).topLab, " Bar-Op  and Dispenser(s) Operation");

    data::SiteInfoRecord none;
    EXPECT_EQ(management::computeRent(inputFor(management::rentSite(none))).topLab,
              "Operation-Type NOT specified for SITE");
    EXPECT_TRUE(management::computeRent(inputFor(management::rentSite(none))).warnings.empty());
}

// Each site flag from its own SITEINFO field (one field marked at a time marks that flag alone), each
// rate from its own percentage.
TEST(SiteRent, EachSiteFlagAndRateFromItsOwnField) {
    struct Case {
        const char* field;
        void (*mark)(data::SiteInfoRecord&);
        bool RentSite::*flag;
    };
    const Case cases[] = {
        {"BOOTH", [](data::SiteInfoRecord& r) { r.BOOTH = true; }, &RentSite::booth},
        {"BAROP", [](data::SiteInfoRecord& r) { r.BAROP = true; }, &RentSite::barOp},
        {"MACHINE", [](data::SiteInfoRecord& r) { r.MACHINE = true; }, &RentSite::dispenser},
        {"TEST2", [](data::SiteInfoRecord& r) { r.TEST2 = true; }, &RentSite::eGames},
        {"TEST3", [](data::SiteInfoRecord& r) { r.TEST3 = true; }, &RentSite::eGamesInBooth},
        {"SITE_BINGO", [](data::SiteInfoRecord& r) { r.SITE_BINGO = true; }, &RentSite::bingoSite},
        {"BANK_NAME", [](data::SiteInfoRecord& r) { r.BANK_NAME = "YES"; }, &RentSite::barProvidesBank},
    };
    for (const Case& marked : cases) {
        SCOPED_TRACE(marked.field);
        data::SiteInfoRecord rec;
        marked.mark(rec);
        const RentSite s = management::rentSite(rec);
        for (const Case& c : cases) EXPECT_EQ(s.*c.flag, &c == &marked) << c.field;
    }

    // The bar provides the start bank when the field holds the word YES in capitals, blank-padded to its
    // width as the table keeps it.
    const struct {
        const char* bank;
        bool provides;
    } banks[] = {{"YES", true}, {"YES                         ", true}, {"  YES", false}, {"yes", false},
                 {"YESS", false}, {"NO", false}, {"", false}};
    for (const auto& b : banks) {
        data::SiteInfoRecord withBank;
        withBank.BANK_NAME = b.bank;
        EXPECT_EQ(management::rentSite(withBank).barProvidesBank, b.provides) << "'" << b.bank << "'";
    }

    // Each rate from its own percentage, no two alike.
    data::SiteInfoRecord rec;
    rec.RENTPER = usd("1");
    rec.RENTSBINGO = usd("2");
    rec.RENTMIN = usd("3");
    rec.CITYGAMTAX = usd("4");
    rec.RENTBBINGO = usd("5");
    const RentSite s = management::rentSite(rec);
    EXPECT_EQ(s.boothRate, usd("0.01"));
    EXPECT_EQ(s.dispenserRate, usd("0.02"));
    EXPECT_EQ(s.barOpRate, usd("0.03"));
    EXPECT_EQ(s.electronicRate, usd("0.04"));
    EXPECT_EQ(s.bingoRate, usd("0.05"));
}

// The booth column is named for games above 0 at a site without a booth only.
TEST(SiteRent, TheBoothColumnIsNamedNonBarOpForGamesAboveZeroWithoutABooth) {
    struct Case {
        bool booth;
        const char* games;
        const char* label;
    };
    const Case cases[] = {
        {true, "100", "Booth Games"},      {true, "0", "Booth Games"},  {true, "-5", "Booth Games"},
        {false, "100", "Non-BarOp Games"}, {false, "0", "Booth Games"}, {false, "-5", "Booth Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.booth ? "booth " : "no booth ") + c.games);
        RentInput in = inputFor(boothSite());
        in.site.booth = c.booth;
        in.figures.boothOpC = usd(c.games);
        EXPECT_EQ(management::computeRent(in).boothLab, c.label);
    }
}

// The amount paid by another organization as it stands after it was typed: at most the maximum, at
// least 0.
TEST(SiteRent, TheAmountPaidByAnotherOrganizationIsKeptWithinTheMaximum) {
    const std::pair<const char*, const char*> cases[] = {
        {"2000", "1750"}, {"1750.01", "1750"}, {"1750", "1750"}, {"500", "500"}, {"-300", "0"}};
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        RentInput in = inputFor(boothSite());
        in.byOther = usd(typed);
        EXPECT_EQ(management::computeRent(in).byOther, usd(kept));
    }
}

// A rate warning stands for games above 0 at a rate of 0 only, each kind of games alone.
TEST(SiteRent, ARateWarningForGamesAboveZeroAtARateOfZeroOnly) {
    struct Kind {
        const char* warned;
        Amount management::RentFigures::* games;
        Amount RentSite::* rate;
    };
    const Kind kinds[] = {
        {"for BOOTH games?", &management::RentFigures::boothOpC, &RentSite::boothRate},
        {"for BAR-OP games?", &management::RentFigures::barOpC, &RentSite::barOpRate},
        {"for DISPENSER games?", &management::RentFigures::dispensOpC, &RentSite::dispenserRate},
        {"for ELECTRONIC games?", &management::RentFigures::etabC, &RentSite::electronicRate},
    };
    for (const Kind& k : kinds) {
        for (const auto& [games, rate, warned] : {std::tuple{"100", "0", true}, std::tuple{"100", "0.1", false},
                                                  std::tuple{"0", "0", false}, std::tuple{"-100", "0", false}}) {
            SCOPED_TRACE(std::string(k.warned) + " games " + games + " at " + rate);
            RentInput in = inputFor(boothSite());
            in.site.*k.rate = usd(rate);
            in.figures.*k.games = usd(games);
            const RentResult r = management::computeRent(in);
            ASSERT_EQ(r.warnings.size(), warned ? 1u : 0u);
            if (warned) EXPECT_NE(r.warnings[0].find(k.warned), std::string::npos);
        }
    }
}

// The electronic games are the electronic pull-tabs and the electronic linked bingo together; a loss of
// the dispensers, the bar operation or the electronic games alone names the adjustment for it.
TEST(SiteRent, ElectronicGamesAndTheLossesThatNameTheAdjustment) {
    struct Case {
        const char* name;
        const char *dispensers, *barOp, *etab, *eBingo;
        const char *eGames, *ePay, *label;
    };
    const Case cases[] = {
        {"no loss", "100", "100", "100", "50", "150", "15", "Adjustment"},
        {"dispensers at a loss", "-100", "100", "0", "0", "0", "0", "Adjust for LOSS"},
        {"bar operation at a loss", "100", "-100", "0", "0", "0", "0", "Adjust for LOSS"},
        {"electronic bingo's loss above the pull-tabs' net", "0", "0", "20", "-30", "-10", "0", "Adjust for LOSS"},
        {"electronic pull-tabs' loss below the bingo net", "0", "0", "-20", "30", "10", "1", "Adjustment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RentInput in = inputFor(boothSite());
        in.site.dispenser = true;
        in.figures.dispensOpC = usd(c.dispensers);
        in.figures.barOpC = usd(c.barOp);
        in.figures.etabC = usd(c.etab);
        in.figures.eBingoNetC = usd(c.eBingo);
        const RentResult r = management::computeRent(in);
        EXPECT_EQ(r.eGames, usd(c.eGames));
        EXPECT_EQ(r.ePay, usd(c.ePay));
        EXPECT_EQ(r.adjustLab, c.label);
    }
}

TEST(RentLauncher, TheMonthProposedAndThePeriod) {
    EXPECT_EQ(management::rentDefaultMonth(Date::fromYmd(2025, 1, 31)), Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(management::rentDefaultMonth(Date::fromYmd(2025, 3, 1)), Date::fromYmd(2025, 2, 1));
    EXPECT_EQ(management::checkMonthCaption(12), "in January.");
    EXPECT_EQ(management::checkMonthCaption(8), "in September.");
    const management::RentPeriod p = management::rentPeriod(12, 2024);
    EXPECT_EQ(p.thisMon1st, Date::fromYmd(2024, 12, 1));
    EXPECT_EQ(p.prevMonEnd, Date::fromYmd(2024, 11, 30));
    EXPECT_EQ(p.thisMonEnd, Date::fromYmd(2024, 12, 31));
    EXPECT_EQ(p.nextMon1st, Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(management::rentPeriod(2, 2024).thisMonEnd, Date::fromYmd(2024, 2, 29));

    gcb::Lg100aResult r;
    r.mBarOPShort = usd("-25");
    r.mEGamesShort = usd("-3");
    r.mBarOpC = usd("488");
    r.m6C = usd("7");
    r.m1C = usd("9");
    const management::RentFigures f = management::rentFigures(r);
    EXPECT_EQ(f.barShort, Amount());
    EXPECT_EQ(f.eGamesShort, Amount());
    EXPECT_EQ(f.barOpC, usd("488"));
    EXPECT_EQ(f.eBingoNetC, usd("7"));
    EXPECT_EQ(f.stdBingoNet, usd("9"));
}

// Each rent figure is the site's own LG100A line: no two lines alike, so a line taken for another or
// left out shows; shortages above 0 pass as they are.
TEST(RentLauncher, EachRentFigureIsItsLg100aLine) {
    gcb::Lg100aResult r;
    r.mBarOpC = usd("1.01");
    r.mBarOPShort = usd("2.02");
    r.mBoothOpC = usd("3.03");
    r.mDispensOpC = usd("4.04");
    r.mEtabC = usd("5.05");
    r.m6C = usd("6.06");
    r.m1C = usd("7.07");
    r.mEGamesShort = usd("8.08");
    r.mNotSpecific = true;
    const management::RentFigures f = management::rentFigures(r);
    EXPECT_EQ(f.barOpC, usd("1.01"));
    EXPECT_EQ(f.barShort, usd("2.02"));
    EXPECT_EQ(f.boothOpC, usd("3.03"));
    EXPECT_EQ(f.dispensOpC, usd("4.04"));
    EXPECT_EQ(f.etabC, usd("5.05"));
    EXPECT_EQ(f.eBingoNetC, usd("6.06"));
    EXPECT_EQ(f.stdBingoNet, usd("7.07"));
    EXPECT_EQ(f.eGamesShort, usd("8.08"));
    EXPECT_TRUE(f.notSpecific);
}

// ---- the windows ----

// The fixture's organization (000, marked active as the organization record is), 001 (booth and bar
// operation), 002 (inactive) and 003 (dispensers); last month is the activity month.
class RentWindows : public g1test::G1Fixture {
protected:
    void SetUp() override {
        G1Fixture::SetUp();
        editSite("000", [](data::SiteInfoRecord& r) { r.SITE_ACT = true; });
        editSite("001", [](data::SiteInfoRecord& r) {
            r.RENTPER = usd("10");
            r.RENTMIN = usd("10");
            r.CITYGAMTAX = usd("10");
        });
        editSite("003", [](data::SiteInfoRecord& r) { r.RENTSBINGO = usd("10"); });
        month = management::rentDefaultMonth(Date::today());
    }
    void editSite(const std::string& code, const std::function<void(data::SiteInfoRecord&)>& change) {
        dbf::Table& t = dm->SiteInfo;
        t.setFiltered(false);
        t.open();
        for (t.first(); !t.eof(); t.next())
            if (core::trimmed(data::SITEINFO::SITE.get(t)) == code) {
                data::SiteInfoRecord r = data::SiteInfoRecord::read(t);
                change(r);
                data::RecordEdit edit(t, data::RecordEdit::Edit);
                r.write(t);
                edit.post();
            }
        t.close();
    }
    std::string inMonth(int day) const { return month.addDays(day - 1).toString(); }
    // A bar pull-tab deal of 001 closed in the activity month: net 488.00 (1988.00 less 1500.00 prizes).
    void addBarDeal(const std::string& serial, const std::string& deposit) {
        addDeal(serial, {{"GAME_TYPE", "11"}, {"DATE_SITE", month.addDays(-20).toString()},
                         {"DATE_OPEN", inMonth(2)}, {"DATE_CLOSE", inMonth(10)}, {"DATE_DEPOS", inMonth(11)},
                         {"AMOUNT_DEP", deposit}});
    }
    // Opens the launcher from the menu and drives it.
    void launcher(const std::function<void(TRentSiteFrm&)>& drive) {
        host.expectModal("TRentSiteFrm", [&](ui::Form& f) {
            drive(static_cast<TRentSiteFrm&>(f));
            return static_cast<int>(ui::mrCancel);
        });
        main->SiteRentClick();
    }
    // The next rent window, driven; `result` closes it as the close box would when no button did.
    void expectRent(const std::function<void(TRentSite1Frm&)>& drive, int result = ui::mrCancel) {
        host.expectModal("TRentSite1Frm", [=](ui::Form& f) {
            drive(static_cast<TRentSite1Frm&>(f));
            return result;
        });
    }
    void typeExit(TRentSite1Frm& w, QLineEdit* field, const std::string& text) {
        ui::setTextOf(field, text);
        if (field == w.ByOther) w.ByOtherExit();
        else if (field == w.AdjRent) w.AdjRentExit();
        else w.BarShortExit();
    }
    std::vector<data::CheckInfoRecord> checks() {
        std::vector<data::CheckInfoRecord> out;
        dbf::Table& t = dm->CheckInfo;
        t.setFiltered(false);
        if (!t.active()) t.open();
        for (t.first(); !t.eof(); t.next()) out.push_back(data::CheckInfoRecord::read(t));
        t.close();
        return out;
    }
    Date month;
};

// Proposed in February, January is the activity month, its check written in February.
TEST_F(RentWindows, ProposedInFebruaryTheCheckMonthIsFebruary) {
    TRentSiteFrm w(reg, main);
    w.clock = [] { return Date::fromYmd(2025, 2, 10); };
    host.expectModal("TRentSiteFrm", [&](ui::Form&) {
        EXPECT_EQ(w.MonthBox->currentText().toStdString(), "January");
        EXPECT_EQ(w.ChkMonth->text().toStdString(), "in February.");
        return static_cast<int>(ui::mrCancel);
    });
    w.ShowModal();
}

TEST_F(RentWindows, TheLauncherProposesLastMonthAndPadsTheSiteCode) {
    TRentSiteFrm w(reg, main);
    w.clock = [] { return Date::fromYmd(2025, 1, 14); };
    host.expectModal("TRentSiteFrm", [&](ui::Form&) {
        EXPECT_EQ(w.MonthBox->currentText().toStdString(), "December");
        EXPECT_EQ(w.YearBox->value(), 2024);
        EXPECT_EQ(w.ChkMonth->text().toStdString(), "in January.");
        EXPECT_EQ(w.mOrgName, "Lakeside Lions");
        EXPECT_EQ(w.mSiteCount, 2);  // 000, 001 and 003 are active: less one
        EXPECT_TRUE(w.RptEach->isChecked());
        EXPECT_TRUE(w.Site->isHidden());
        w.MonthBox->setCurrentIndex(11);
        w.YearBox->setValue(2023);
        w.MakeDates();
        EXPECT_EQ(w.mThisMon1st, Date::fromYmd(2023, 12, 1));
        EXPECT_EQ(w.mThisMonEnd, Date::fromYmd(2023, 12, 31));
        EXPECT_EQ(w.mNextMon1st, Date::fromYmd(2024, 1, 1));
        w.MonthBox->setCurrentIndex(4);
        EXPECT_EQ(w.ChkMonth->text().toStdString(), "in June.");
        // A year typed only in part is told when the box is left, and the last whole year returns.
        QLineEdit* yearText = w.YearBox->findChild<QLineEdit*>();
        for (const char* partial : {"20", "1999", ""}) {
            yearText->setText(partial);
            host.expectMessage(management::kRentYearRange);
            w.YearExit();
            EXPECT_EQ(yearText->text().toStdString(), "2023") << partial;
        }
        yearText->setText("2024");
        w.YearExit();  // a whole year: nothing to tell
        EXPECT_EQ(w.YearBox->value(), 2024);
        w.YearBox->setValue(2023);

        w.RptOne->setChecked(true);
        w.RptTypeClick();
        EXPECT_FALSE(w.Site->isHidden());
        ui::setTextOf(w.Site, "5");
        w.SiteExit();
        EXPECT_EQ(shown(w.Site), "005");
        EXPECT_EQ(w.mTestSite, "005");
        // A code that is no active site is refused before anything is computed, and the site box
        // takes the focus again with the code selected, to be typed over.
        for (const char* code : {"002", "005"}) {
            w.SiteBtn->setFocus();
            ui::setTextOf(w.Site, code);
            w.SiteExit();
            host.expectMessage(std::string("Site '") + code + "' is not an ACTIVE site.");
            w.BeginBtnClick();
            EXPECT_EQ(w.focusWidget(), w.Site) << code;
            EXPECT_EQ(w.Site->selectedText().toStdString(), code);
        }
        ui::setTextOf(w.Site, "");
        w.SiteExit();
        EXPECT_EQ(shown(w.Site), "000");
        EXPECT_TRUE(w.RptEach->isChecked());
        EXPECT_TRUE(w.Site->isHidden());
        // "One   Site" begun on "000": told, and back to each site.
        w.RptOne->setChecked(true);
        w.RptTypeClick();
        host.expectMessage("For one Site, you must specify which one!");
        w.BeginBtnClick();
        EXPECT_TRUE(w.RptEach->isChecked());
        return static_cast<int>(ui::mrCancel);
    });
    w.ShowModal();
    EXPECT_TRUE(host.modalWindows().size() == 1u);
}

// The launcher worked by its own buttons and keys: "One   Site" clicked shows the site box and its "?"
// and goes to "?"; a site code tabbed out of is padded, and holds three characters; a year typed in part
// and tabbed out of is told; "?" opens the picker on the typed site and comes back to "&Begin"; "&Begin"
// runs the one site; "&Cancel" closes the launcher.
TEST_F(RentWindows, TheLauncherByItsButtonsAndKeys) {
    launcher([&](TRentSiteFrm& w) {
        w.RptOne->click();
        EXPECT_TRUE(w.RptOne->isChecked());
        EXPECT_FALSE(w.Site->isHidden());
        EXPECT_FALSE(w.SiteBtn->isHidden());
        EXPECT_EQ(w.focusWidget(), w.SiteBtn);

        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        w.Site->setFocus(Qt::TabFocusReason);
        ui::setTextOf(w.Site, "3");
        QApplication::sendEvent(w.Site, &left);
        EXPECT_EQ(shown(w.Site), "003");
        host.expectMessage("TAKES AT MOST 3 CHARACTERS.");
        w.Site->insert("4");
        QApplication::processEvents();
        host.verifyAllConsumed();
        EXPECT_EQ(shown(w.Site), "003");

        QLineEdit* yearText = w.YearBox->findChild<QLineEdit*>();
        w.YearBox->setFocus(Qt::TabFocusReason);
        yearText->setText("20");
        host.expectMessage(management::kRentYearRange);
        QApplication::sendEvent(w.YearBox, &left);
        host.verifyAllConsumed();
        EXPECT_EQ(w.YearBox->value(), month.year());

        // "?" starts the list on the typed site: taken as it stands, it is the site again.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).SelectBtnClick();
            return static_cast<int>(ui::mrOk);
        });
        w.SiteBtn->click();
        EXPECT_EQ(shown(w.Site), "003");
        EXPECT_EQ(w.mTestSite, "003");
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        // Another site chosen in the list replaces the typed one; the list left by Exit changes nothing.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            auto& picker = dynamic_cast<TSelSiteNumFrm&>(f);
            EXPECT_EQ(picker.mTheSite, "003");
            picker.mTheSite = "001";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteBtn->click();
        EXPECT_EQ(shown(w.Site), "001");
        EXPECT_EQ(w.mTestSite, "001");
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).CancelBtnClick();
            return static_cast<int>(ui::mrCancel);
        });
        w.SiteBtn->click();
        EXPECT_EQ(shown(w.Site), "001");
        EXPECT_EQ(w.mTestSite, "001");
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        ui::setTextOf(w.Site, "003");

        expectRent([&](TRentSite1Frm& r) { EXPECT_EQ(shown(r.Site), "003"); });
        w.BeginBtn->click();
        EXPECT_FALSE(w.mAllActive);
        // A code typed whole and begun by the button's shortcut, the box not left: that site is done.
        ui::setTextOf(w.Site, "001");
        expectRent([&](TRentSite1Frm& r) { EXPECT_EQ(shown(r.Site), "001"); });
        w.BeginBtn->click();

        // The organization's own record, 000, chosen in the list is every site in turn.
        host.expectModal("TSelSiteNumFrm", [&](ui::Form& f) {
            dynamic_cast<TSelSiteNumFrm&>(f).mTheSite = "000";
            return static_cast<int>(ui::mrOk);
        });
        w.SiteBtn->click();
        EXPECT_TRUE(w.RptEach->isChecked());
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_TRUE(w.SiteBtn->isHidden());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);
        w.RptOne->click();

        w.MonthBox->setFocus();
        w.RptEach->click();
        EXPECT_TRUE(w.Site->isHidden());
        EXPECT_TRUE(w.SiteBtn->isHidden());
        EXPECT_EQ(w.focusWidget(), w.BeginBtn);

        w.CancelBtn->click();
        EXPECT_EQ(w.modalResult(), ui::mrCancel);
    });
    // The runs wrote no rent check: the launcher leaves the main window as not from its menu, so the
    // month's forms run afterwards from their own window do not tell each form printed as the menu's do.
    EXPECT_FALSE(main->mFromMain);
}

// Closed, after a run or without one, the launcher leaves the tables the rent reads closed and
// unfiltered, the invoices in date order, as the next window expects them: also the filters and the
// order another window left before it opened (the financial entry window of a rent check leaves the
// site table filtered).
TEST_F(RentWindows, TheLauncherLeavesItsTablesClosedUnfilteredAndTheInvoicesInDateOrder) {
    const std::vector<dbf::Table*> tables = {&dm->FlagNote, &dm->SiteInfo,  &dm->DealInfo, &dm->CheckInfo,
                                             &dm->Inv_Info, &dm->GameInfo, &dm->FandWork, &dm->Spreader};
    for (const bool begin : {false, true}) {
        SCOPED_TRACE(begin ? "after a run" : "no Begin");
        for (dbf::Table* t : tables) {
            t->open();
            t->setFiltered(true);
        }
        dm->Inv_Info.setIndexName("INVOICE");
        launcher([&](TRentSiteFrm& w) {
            if (begin) {
                expectRent([](TRentSite1Frm& r) { r.CancelBtnClick(); });
                w.BeginBtnClick();
            }
            w.CancelBtn->click();
        });
        for (dbf::Table* t : tables) {
            EXPECT_FALSE(t->active()) << t->tableName();
            EXPECT_FALSE(t->filtered()) << t->tableName();
        }
        EXPECT_EQ(dm->Inv_Info.indexName(), "INV_DATE");
    }
}

// The electronic games reach the rent window from the site's LG100A of the month: e-pull-tabs 1000.00
// less 600.00 in prizes (400.00, 390.00 deposited: 10.00 short) and e-bingo 500.00 less 300.00 (200.00,
// 195.00 deposited: 5.00 short); at 10 % the electronic rent is 60.00, and the e-games in the bar
// operation add their 15.00 short to the shortage withheld.
TEST_F(RentWindows, TheElectronicGamesOfTheMonthReachTheRentWindow) {
    editSite("001", [](data::SiteInfoRecord& r) { r.TEST2 = true; });
    addCheck("9A", inMonth(3), "1000");
    addCheck("9B", inMonth(3), "600");
    addCheck("9C", inMonth(4), "390");
    addCheck("6A", inMonth(5), "500");
    addCheck("6B", inMonth(5), "300");
    addCheck("6C", inMonth(6), "195");
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.EGames), "600.00");
            EXPECT_EQ(shown(r.Epay), "60.00");
            EXPECT_EQ(shown(r.BarShort), "15.00");
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
    });
}

// Electronic games at a loss (e-pull-tabs 100.00 less 600.00 in prizes): no electronic rent, and the
// adjustment is named for the loss.
TEST_F(RentWindows, AnElectronicLossNamesTheAdjustment) {
    editSite("001", [](data::SiteInfoRecord& r) { r.TEST2 = true; });
    addCheck("9A", inMonth(3), "100");
    addCheck("9B", inMonth(3), "600");
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.EGames), "-500.00");
            EXPECT_EQ(shown(r.Epay), "0.00");
            EXPECT_EQ(r.AdjustLab->text().toStdString(), "Adjust for LOSS");
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
    });
}

TEST_F(RentWindows, OneActiveSiteOrNone) {
    editSite("003", [](data::SiteInfoRecord& r) { r.SITE_ACT = false; });
    launcher([&](TRentSiteFrm& w) {
        host.expectMessage("Only ONE active site. Use 'EACH'.");
        w.RptOne->setChecked(true);
        w.RptTypeClick();
        EXPECT_TRUE(w.RptEach->isChecked());
        // Each site of one: its window alone, "E&xit" and no "&Next Site".
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.Site), "001");
            EXPECT_TRUE(r.NextBtn->isHidden());
            EXPECT_EQ(r.CancelBtn->text().toStdString(), "E&xit");
        });
        w.BeginBtnClick();
    });
    editSite("000", [](data::SiteInfoRecord& r) { r.SITE_ACT = false; });
    editSite("001", [](data::SiteInfoRecord& r) { r.SITE_ACT = false; });
    host.expectMessage("No Sites are listed as ACTIVE.");
    launcher([&](TRentSiteFrm& w) {
        w.RptOne->click();  // no site to name: the site box stays hidden
        EXPECT_TRUE(w.Site->isHidden());
        w.RptEach->click();
        host.expectMessage("No sites are marked as active!");
        w.BeginBtnClick();
    });
    EXPECT_EQ(host.messages().back().title, " Dudarore Vadadod");
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Warning);
}

// The launcher reads every site record from the organization's on, whatever filter another window left
// on SITEINFO (the financial entry window leaves it on the active sites after a rent check): an inactive
// organization record still names the organization, and the each-site run still starts at 001.
TEST_F(RentWindows, TheLauncherReadsEverySiteRecordWhateverFilterWasLeftOn) {
    editSite("000", [](data::SiteInfoRecord& r) { r.SITE_ACT = false; });
    dm->mTestType = 1;
    dm->SiteInfo.setFiltered(true);
    dm->SiteInfo.open();
    std::vector<std::string> done;
    launcher([&](TRentSiteFrm& w) {
        EXPECT_EQ(w.mOrgName, "Lakeside Lions");
        EXPECT_EQ(w.mSiteCount, 1);  // 001 and 003 are active: less one
        for (int i = 0; i < 2; ++i)
            expectRent([&](TRentSite1Frm& r) { done.push_back(shown(r.Site)); }, ui::mrOk);
        w.BeginBtnClick();
    });
    EXPECT_EQ(done, (std::vector<std::string>{"001", "003"}));
}

TEST_F(RentWindows, EachActiveSiteInTurnUntilThePersonStops) {
    addBarDeal("B1", "513");  // deposits 25.00 above the net: a long, which withholds nothing
    // Cancel in the first site's window ends the run.
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.Site), "001");
            EXPECT_EQ(shown(r.SiteName), "Corner Bar");
            EXPECT_EQ(r.TopLab->text().toStdString(), "Booth, Bar-Op Operation");
            EXPECT_TRUE(r.Other1Lab->isHidden());  // a bar operation's electronic rent is outside the maximum
            EXPECT_TRUE(r.Other2Lab->isHidden());
            EXPECT_FALSE(r.NextBtn->isHidden());
            EXPECT_EQ(r.CancelBtn->text().toStdString(), "&Cancel");
            EXPECT_EQ(w.mBarOpC, usd("488"));
            EXPECT_EQ(w.mBarShort, Amount());
            EXPECT_EQ(shown(r.BarOpGames), "488.00");
            EXPECT_EQ(shown(r.BarOpRate), "0.1000");
            EXPECT_EQ(shown(r.BarOpPay), "48.80");
            EXPECT_EQ(shown(r.BarShort), "0.00");
            EXPECT_EQ(shown(r.NetRent), "48.80");
            EXPECT_EQ(r.caption(), management::rentWindowCaption(w.monthText()));
            EXPECT_EQ(r.ChkMonthLab->text(), QStringLiteral("Check ") + w.ChkMonth->text());
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
        EXPECT_TRUE(w.mQuitNow);
    });
    EXPECT_EQ(host.modalWindows(), (std::vector<std::string>{"TRentSiteFrm", "TRentSite1Frm"}));

    // The close box and "&Next Site" go on; 002 is inactive.
    std::vector<std::string> seen;
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) { seen.push_back(shown(r.Site)); });
        expectRent([&](TRentSite1Frm& r) {
            seen.push_back(shown(r.Site));
            EXPECT_EQ(shown(r.DispenserRate), "0.1000");
            r.NextBtnClick();
        });
        w.BeginBtnClick();
        EXPECT_FALSE(w.mQuitNow);
        // One site: its window alone, "E&xit" and no "&Next Site".
        w.RptOne->setChecked(true);
        w.RptTypeClick();
        ui::setTextOf(w.Site, "3");
        w.SiteExit();
        expectRent([&](TRentSite1Frm& r) {
            seen.push_back(shown(r.Site));
            EXPECT_TRUE(r.NextBtn->isHidden());
            EXPECT_EQ(r.CancelBtn->text().toStdString(), "E&xit");
        });
        w.BeginBtnClick();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"001", "003", "003"}));
}

TEST_F(RentWindows, TheWarningsAsTheWindowOpens) {
    editSite("003", [](data::SiteInfoRecord& r) { r.RENTSBINGO = Amount(); });
    const Record closed{{"SITE", "003"}, {"DATE_SITE", month.addDays(-20).toString()}, {"DATE_OPEN", inMonth(2)},
                        {"DATE_CLOSE", inMonth(10)}};
    Record dispenser = closed, notSpecific = closed, booth = closed;
    dispenser.emplace_back("GAME_TYPE", "21");
    notSpecific.emplace_back("GAME_TYPE", "1");
    booth.emplace_back("GAME_TYPE", "10");
    addDeal("D1", dispenser);
    addDeal("N1", notSpecific);
    addDeal("T1", booth);  // booth games at a site without a booth, at no booth rate
    launcher([&](TRentSiteFrm& w) {
        w.RptOne->setChecked(true);
        w.RptTypeClick();
        ui::setTextOf(w.Site, "003");
        w.SiteExit();
        host.expectMessage("for BOOTH games?");
        host.expectMessage("for DISPENSER games?");
        host.expectMessage("MARKED 'NOT SPECIFIC'");
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.DispenserGames), "488.00");  // the "Not Specific" deal is in no type of operation
            EXPECT_EQ(shown(r.BoothGames), "488.00");
            EXPECT_EQ(r.BoothLab->text().toStdString(), "Non-BarOp Games");
            EXPECT_EQ(shown(r.DispenserPay), "0.00");
            EXPECT_EQ(r.TopLab->text().toStdString(), "  Dispenser(s) Operation");
            host.expectMessage("Based on the SITE information of Booth/No Booth");
            r.MaxRentEnter();
            host.expectMessage("Based on the SITE information\n\rCorrect/Change it there.");
            r.BingoPerEnter();
        });
        w.BeginBtnClick();
    });
}

// A month worked by hand over two sites: only the month's own deals and records count, and the
// organization's records are shared between the sites the launcher counts (000, 001 and 003 active:
// two), none of it to a Specific Expenses site (003).
//   001: bar deal closed in the month (placed before it) 488.00 net, bar-op rent 10 % = 48.80;
//        bingo 1000.00 - 600.00 + half of the organization's 300.00 = 550.00, bingo rent 10 % = 55.00;
//        rent 48.80 + 55.00 = 103.80 (nothing short: the deal deposited its net).
//   003: no deal and no share: nothing.
// Left out: a bar deal closed last month and the bingo of the last day of last month.
TEST_F(RentWindows, AHandWorkedMonthOfTwoSitesSharingTheOrganizationsRecords) {
    editSite("001", [](data::SiteInfoRecord& r) { r.RENTBBINGO = usd("10"); });
    editSite("003", [](data::SiteInfoRecord& r) {
        r.TEST1 = true;
        r.RENTBBINGO = usd("10");
    });
    addBarDeal("B1", "488");
    addDeal("B0", {{"GAME_TYPE", "11"}, {"DATE_SITE", month.addDays(-40).toString()},
                   {"DATE_OPEN", month.addDays(-30).toString()}, {"DATE_CLOSE", month.addDays(-5).toString()},
                   {"DATE_DEPOS", month.addDays(-4).toString()}, {"AMOUNT_DEP", "488"}});
    addCheck("1A", inMonth(3), "1000");
    addCheck("1B", inMonth(3), "600");
    addCheck("1A", month.addDays(-1).toString(), "5000");
    addCheck("1A", inMonth(4), "300", {{"SITE", "000"}});
    std::vector<std::vector<std::string>> seen;
    launcher([&](TRentSiteFrm& w) {
        for (int site = 0; site < 2; ++site)
            expectRent([&](TRentSite1Frm& r) {
                seen.push_back({shown(r.Site), shown(r.BarOpGames), shown(r.BarOpPay), shown(r.SBingo),
                                shown(r.BingoRent), shown(r.RentTotal), shown(r.NetRent)});
                r.NextBtnClick();
            });
        w.BeginBtnClick();
    });
    EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{
                        {"001", "488.00", "48.80", "550.00", "55.00", "103.80", "103.80"},
                        {"003", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}}));
}

TEST_F(RentWindows, BarBingoOfTheMonthAndSite) {
    addCheck("1C", inMonth(5), "600", {{"PAY_TO", "Bar BINGO net/report"}, {"CHK_NUM", "200"}});
    addCheck("1C", inMonth(6), "400", {{"PAY_TO", "bar bingo"}, {"CHK_NUM", "100"}});
    addCheck("1C", inMonth(7), "900", {{"PAY_TO", "BINGO net/report"}});        // not the bar's
    addCheck("1C", inMonth(8), "50", {{"PAY_TO", "BAR bingo"}, {"SITE", "003"}});  // another site
    addCheck("1A", inMonth(8), "70", {{"PAY_TO", "BAR bingo"}});                  // not a net
    addCheck("1C", month.addMonths(1).toString(), "80", {{"PAY_TO", "BAR bingo"}});  // next month
    addCheck("1C", month.addDays(-1).toString(), "90", {{"PAY_TO", "BAR bingo"}});   // last month
    EXPECT_EQ(management::barBingoOf(*dm, "001", month, month.addMonths(1)), usd("1000"));
    // The financial windows leave the register filtered (here on the checks before the month) and in
    // number order, where the month's first bar bingo comes after checks of later days: the month's bar
    // bingo is the same.
    dm->mTestType = 1;
    dm->mToDate = month;
    dm->CheckInfo.setFiltered(true);
    dm->CheckInfo.setIndexName("CHK_NUM");
    EXPECT_EQ(management::barBingoOf(*dm, "001", month, month.addMonths(1)), usd("1000"));
    dm->closeAll();
}

// The rent window opened by the launcher, after the site's LG100A has read the month's records, shows
// the month's bar bingo of its site, the days around the month left out, under a caption naming the
// month in capitals.
TEST_F(RentWindows, TheRentWindowShowsTheMonthsBarBingoOfItsSite) {
    addCheck("1C", month.toString(), "600", {{"PAY_TO", "Bar BINGO net/report"}});
    addCheck("1C", inMonth(20), "400", {{"PAY_TO", "bar bingo"}});
    addCheck("1C", month.addMonths(1).toString(), "80", {{"PAY_TO", "BAR bingo"}});  // next month
    addCheck("1C", month.addDays(-1).toString(), "90", {{"PAY_TO", "BAR bingo"}});   // last month
    std::vector<std::string> shownBarBingo;
    launcher([&](TRentSiteFrm& w) {
        for (int i = 0; i < 2; ++i)
            expectRent(
                [&](TRentSite1Frm& r) {
                    shownBarBingo.push_back(shown(r.BBingo));
                    EXPECT_EQ(r.caption(), " Site Rent using LG215 rules (June 2015 Form) based on " +
                                               core::upperCase(w.monthText()) + " Activity");
                },
                ui::mrOk);
        w.BeginBtnClick();
    });
    EXPECT_EQ(shownBarBingo, (std::vector<std::string>{"1000.00", "0.00"}));  // 001, then 003
}

TEST_F(RentWindows, TypedAmountsAreReadWhenLeft) {
    editSite("001", [](data::SiteInfoRecord& r) { r.BAROP = false; });
    addDeal("P1", {{"GAME_TYPE", "10"}, {"DATE_SITE", month.addDays(-20).toString()}, {"DATE_OPEN", inMonth(2)},
                   {"DATE_CLOSE", inMonth(10)}, {"AMOUNT_DEP", "488"}});  // booth games 488.00
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.BoothPay), "48.80");
            EXPECT_FALSE(r.Other1Lab->isHidden());  // a booth alone: its electronic rent joins the maximum
            EXPECT_FALSE(r.Other2Lab->isHidden());
            EXPECT_EQ(shown(r.MaxRent), "1750.00");
            typeExit(r, r.ByOther, "2000");
            EXPECT_EQ(shown(r.ByOther), "1750.00");
            EXPECT_EQ(shown(r.NetMaxRent), "0.00");
            EXPECT_EQ(shown(r.BoothRent), "0.00");
            typeExit(r, r.ByOther, "1720");
            EXPECT_EQ(shown(r.BoothRent), "30.00");
            host.expectMessage("cannot be below 0.00");
            typeExit(r, r.ByOther, "-100");
            EXPECT_EQ(shown(r.ByOther), "1720.00");
            host.expectMessage("'12x' is not an amount.");
            typeExit(r, r.ByOther, "12x");
            EXPECT_EQ(shown(r.ByOther), "1720.00");
            EXPECT_EQ(shown(r.NetRent), "30.00");

            typeExit(r, r.AdjRent, "");
            EXPECT_EQ(shown(r.AdjRent), "0.00");
            typeExit(r, r.AdjRent, "-50");
            EXPECT_EQ(shown(r.RentTotal), "-20.00");
            host.expectMessage("'abc' is not an amount.");
            typeExit(r, r.AdjRent, "abc");
            EXPECT_EQ(shown(r.AdjRent), "-50.00");
            EXPECT_EQ(shown(r.RentTotal), "-20.00");

            typeExit(r, r.BarShort, "5");
            EXPECT_EQ(r.EnterAmtLab->text().toStdString(), "Enter/change the amount.");
            EXPECT_EQ(shown(r.NetRent), "-25.00");
            // The typed shortage stays when the by-other amount is left again.
            typeExit(r, r.ByOther, "1710");
            EXPECT_EQ(shown(r.BarShort), "5.00");
            EXPECT_EQ(shown(r.NetRent), "-15.00");
            EXPECT_EQ(r.mNetRent, usd("-15"));

            host.expectMessage("Based on the SITE information\n\rCorrect/Change it there.");
            r.LessEnter();
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
    });
}

// The three typed amounts each take an amount of eleven characters ("-1234567.89") whole; a twelfth
// character is refused and told, and the field shows again the amount it held.
TEST_F(RentWindows, EachTypedAmountTakesElevenCharacters) {
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            for (QLineEdit* typed : {r.ByOther, r.AdjRent, r.BarShort}) {
                SCOPED_TRACE(typed->objectName().toStdString());
                typed->selectAll();
                typed->insert("-1234567.89");
                EXPECT_EQ(shown(typed), "-1234567.89");
                ui::setTextOf(typed, "0.00");
                typed->selectAll();
                host.expectMessage("TAKES AT MOST 11 CHARACTERS.");
                typed->insert("123456789012");
                QApplication::processEvents();
                host.verifyAllConsumed();
                EXPECT_EQ(shown(typed), "0.00");
            }
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
    });
}

// The rent window worked by its keys and the mouse: it opens on "&Print Report"; Tab reaches only the
// amount paid by another organization and the bar shortage among the fields, then the buttons; the
// adjustment is reached by a click; each typed amount is read when it is tabbed out of; a click on a
// rate or on the maximum is told where they come from and goes to the leaving button; the shown
// figures take no typing; the buttons do what they say.
TEST_F(RentWindows, TheRentWindowByItsKeysAndTheMouse) {
    addBarDeal("B1", "448");  // bar-op rent 48.80, 40.00 short
    const auto leaveByTab = [](QLineEdit* field, Qt::FocusReason reached, const char* text) {
        field->setFocus(reached);
        ui::setTextOf(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    };
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(r.focusWidget(), r.PrintBtn);
            // Leaving the amount paid by another organization goes on to "&Print Report".
            EXPECT_EQ(test::tabStops(r.BarShort, 6),
                      (std::vector<std::string>{"BarShort", "WriteChkBtn", "PrintBtn", "CancelBtn", "NextBtn",
                                                "ByOther", "PrintBtn"}));
            // Backward from the bar shortage, the adjustment is passed over as well.
            r.BarShort->setFocus(Qt::TabFocusReason);
            QTest::keyClick(r.BarShort, Qt::Key_Backtab);
            EXPECT_EQ(r.focusWidget(), r.ByOther);

            leaveByTab(r.ByOther, Qt::TabFocusReason, "100");
            EXPECT_EQ(shown(r.ByOther), "100.00");
            EXPECT_EQ(shown(r.NetMaxRent), "1650.00");
            leaveByTab(r.AdjRent, Qt::MouseFocusReason, "-5");
            EXPECT_EQ(shown(r.AdjRent), "-5.00");
            EXPECT_EQ(shown(r.RentTotal), "43.80");
            leaveByTab(r.BarShort, Qt::TabFocusReason, "30");
            EXPECT_EQ(shown(r.BarShort), "30.00");
            EXPECT_EQ(shown(r.NetRent), "13.80");
            r.ByOther->setFocus();
            typeExit(r, r.ByOther, "200");
            EXPECT_EQ(r.focusWidget(), r.PrintBtn);  // on to the report once the amount is taken

            for (QLineEdit* guarded : {r.BoothRate, r.BarOpRate, r.Erate, r.BingoPer, r.MaxRent}) {
                SCOPED_TRACE(guarded->objectName().toStdString());
                r.PrintBtn->setFocus();
                host.expectMessage(guarded == r.MaxRent ? "Based on the SITE information of Booth/No Booth and the "
                                                          "option indicated."
                                                        : "Based on the SITE information\n\rCorrect/Change it "
                                                          "there.\n\r\rClick 'OK' to continue.");
                QTest::mouseClick(guarded, Qt::LeftButton);
                host.verifyAllConsumed();
                EXPECT_EQ(r.focusWidget(), r.CancelBtn);
            }
            // The dispenser rate tells nothing; no shown figure takes typing.
            r.PrintBtn->setFocus();
            QTest::mouseClick(r.DispenserRate, Qt::LeftButton);
            EXPECT_EQ(r.focusWidget(), r.PrintBtn);
            for (QLineEdit* figure : {r.Site, r.SiteName, r.BarOpGames, r.BarOpRate, r.BarOpPay, r.MaxRent,
                                      r.NetMaxRent, r.BoothRent, r.BBTotal, r.RentBingo, r.RentTotal, r.NetRent,
                                      r.SBingo, r.BBingo, r.SBingoNet, r.BingoPer, r.BingoRent}) {
                const std::string before = shown(figure);
                QTest::keyClicks(figure, "9");
                EXPECT_EQ(shown(figure), before) << figure->objectName().toStdString();
            }

            host.expectPrint(std::nullopt);
            r.PrintBtn->click();
            host.expectModal("TEditFinFrm", [](ui::Form&) { return static_cast<int>(ui::mrCancel); });
            host.expectMessage("Be sure to include the SITE '001' in both.");
            r.ByOther->setFocus();
            r.WriteChkBtn->click();
            host.verifyAllConsumed();
            EXPECT_EQ(r.focusWidget(), r.PrintBtn);
            expectRent([&](TRentSite1Frm& next) {
                next.CancelBtn->click();
                EXPECT_EQ(next.modalResult(), ui::mrCancel);
            });
            r.NextBtn->click();
            EXPECT_EQ(r.modalResult(), ui::mrOk);
        });
        w.BeginBtnClick();
        EXPECT_TRUE(w.mQuitNow);
    });
}

// Whatever a site's window shows ("&Next Site" or not, the "+" and "(1)" after the electronic rent or not,
// "Booth Games" or "Non-BarOp Games", the kind of operation named at the top), the window keeps its size
// and every other control stands where it stood, so the figures of one site are found where they were
// for the last.
TEST_F(RentWindows, WhatASitesWindowShowsMovesNothingElse) {
    editSite("003", [](data::SiteInfoRecord& r) { r.RENTPER = usd("10"); });
    addDeal("T1", {{"SITE", "003"}, {"GAME_TYPE", "10"}, {"DATE_SITE", month.addDays(-20).toString()},
                   {"DATE_OPEN", inMonth(2)}, {"DATE_CLOSE", inMonth(10)}});  // booth games where there is no booth
    using Places = std::map<std::string, std::string>;  // each control's place: "x,y wxh"
    const auto places = [](TRentSite1Frm& r) {
        r.show();
        QApplication::processEvents();
        const auto place = [&](QWidget* c) {
            const QPoint at = c == &r ? QPoint(0, 0) : c->mapTo(&r, QPoint(0, 0));
            return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(c->width()) + "x" +
                   std::to_string(c->height());
        };
        Places out{{"the window", place(&r)}};
        for (QWidget* c : r.findChildren<QWidget*>())
            if (!c->objectName().isEmpty() && c->isVisibleTo(&r)) out[c->objectName().toStdString()] = place(c);
        return out;
    };
    std::vector<Places> seen;
    launcher([&](TRentSiteFrm& w) {
        for (int i = 0; i < 2; ++i)
            expectRent(
                [&](TRentSite1Frm& r) {
                    seen.push_back(places(r));
                    if (i == 1) EXPECT_EQ(r.BoothLab->text().toStdString(), "Non-BarOp Games");
                },
                ui::mrOk);
        w.BeginBtnClick();
    });
    editSite("001", [](data::SiteInfoRecord& r) { r.BAROP = false; });
    launcher([&](TRentSiteFrm& w) {
        w.RptOne->click();
        ui::setTextOf(w.Site, "001");
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_TRUE(r.NextBtn->isHidden());
            EXPECT_FALSE(r.Other1Lab->isHidden());
            seen.push_back(places(r));
        });
        w.BeginBtn->click();
    });
    ASSERT_EQ(seen.size(), 3u);
    const char* what[] = {"001, a booth and a bar operation", "003, booth games without a booth",
                          "001 alone, a booth without a bar operation"};
    EXPECT_TRUE(seen[0].count("NextBtn") && !seen[0].count("Other1Lab"));
    EXPECT_TRUE(seen[1].count("NextBtn") && !seen[1].count("Other1Lab"));
    for (int i = 1; i < 3; ++i)
        for (const auto& [name, at] : seen[i])
            if (seen[0].count(name)) {
                EXPECT_EQ(at, seen[0].at(name)) << name << " for " << what[i];
            }
}

TEST_F(RentWindows, TheRentCheckIsHandedToTheFinancialEntryWindow) {
    addBarDeal("B1", "448");  // 40.00 short
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            EXPECT_EQ(shown(r.BarShort), "40.00");
            EXPECT_EQ(shown(r.NetRent), "8.80");
            // Closed without saving: the reminder, and the button stays.
            host.expectModal("TEditFinFrm", [&](ui::Form&) {
                TEditFinFrm& fin = *reg.EditFinFrm;
                EXPECT_TRUE(fin.mFromRent);
                EXPECT_TRUE(main->mFromMain);
                return static_cast<int>(ui::mrCancel);
            });
            host.expectMessage("Be sure to include the SITE '001' in both.");
            r.WriteChkBtnClick();
            EXPECT_TRUE(r.WriteChkBtn->isEnabled());
            EXPECT_FALSE(reg.EditFinFrm->mFromRent);
            EXPECT_FALSE(main->mFromMain);

            host.expectModal("TEditFinFrm", [&](ui::Form&) {
                TEditFinFrm& fin = *reg.EditFinFrm;
                EXPECT_EQ(fin.mDate, month.addMonths(1));
                EXPECT_EQ(fin.mBarShort, usd("40"));
                EXPECT_EQ(shown(fin.PayTo), "Corner Bar");
                EXPECT_EQ(shown(fin.Amount), "8.80");
                EXPECT_EQ(shown(fin.Comment), "Based on " + w.monthText() + " results");
                EXPECT_EQ(shown(fin.Site), "001");
                ui::setTextOf(fin.CheckNum, "3001");
                fin.CheckNumExit();
                host.expectModal("TEditFinShortFrm", [&](ui::Form&) {
                    reg.EditFinShortFrm->SaveBtnClick();
                    return static_cast<int>(ui::mrOk);
                });
                host.expectMessage("THE 'SHORTAGE REPORT' HAS BEEN INCLUDED");
                fin.SaveBtnClick();
                return static_cast<int>(ui::mrOk);
            });
            r.WriteChkBtnClick();
            EXPECT_TRUE(r.mChkWritten);
            EXPECT_FALSE(r.WriteChkBtn->isEnabled());
            // Printed now, the summary no longer asks for the shortage withheld to be recorded.
            host.expectPrint(std::string());
            host.expectMessage("Information to printer complete.");
            r.PrintBtnClick();
            ASSERT_FALSE(host.jobs.empty());
            EXPECT_NE(host.jobs.back()->findText("Net Rent Total:"), nullptr);
            EXPECT_EQ(host.jobs.back()->findText("(by GCB rule shortage withheld"), nullptr);
            // The financial entry window moved and filtered the site table; the run goes on with 003.
            expectRent([&](TRentSite1Frm& next) {
                EXPECT_EQ(shown(next.Site), "003");
                EXPECT_EQ(shown(next.DispenserRate), "0.1000");
                EXPECT_EQ(shown(next.BarShort), "0.00");
                EXPECT_FALSE(next.mChkWritten);
                EXPECT_TRUE(next.WriteChkBtn->isEnabled());
                next.CancelBtnClick();
            });
            r.NextBtnClick();
        });
        w.BeginBtnClick();
        EXPECT_TRUE(w.mQuitNow);
    });
    const auto r = checks();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].ACCT_NUM, " H");
    EXPECT_EQ(r[0].CHK_AMT, usd("8.80"));
    EXPECT_EQ(r[0].CHK_DATE, month.addMonths(1));
    EXPECT_EQ(r[0].SITE, "001");
    EXPECT_EQ(r[1].ACCT_NUM, " M");
    EXPECT_EQ(r[1].CHK_AMT, usd("40"));
    EXPECT_EQ(r[2].ACCT_NUM, " H");
    EXPECT_EQ(r[2].PAY_TO, "SHORTAGE (withheld) report");
}

// What the rent check's window saves is read by the sites after it in the run: here the person, in the
// window opened for 001's check, records 003's e-pull-tab receipts of the month instead (9A, 100.00),
// and 003's rent window shows them among its electronic games, with their rent at 10 %.
TEST_F(RentWindows, TheSitesAfterARentCheckReadWhatItsWindowSaved) {
    editSite("003", [](data::SiteInfoRecord& r) { r.CITYGAMTAX = usd("10"); });
    std::vector<std::string> eGames;
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            eGames.push_back(shown(r.EGames));
            host.expectModal("TEditFinFrm", [&](ui::Form&) {
                TEditFinFrm& fin = *reg.EditFinFrm;
                ui::setTextOf(fin.CheckNum, "0");
                fin.CheckNumExit();
                ui::setTextOf(fin.TypedDate, inMonth(5));
                fin.TypedDateExit();
                ui::setTextOf(fin.PayTo, "E-pulltab receipts");
                ui::setTextOf(fin.Amount, "100");
                fin.AmountExit();
                fin.UseLine->setEditText("9A");
                fin.UseLineExit();
                ui::setTextOf(fin.Site, "003");
                fin.SiteExit();
                host.expectMessage(finance::kMsgETabsChanged);
                fin.SaveBtnClick();
                return static_cast<int>(ui::mrOk);
            });
            r.WriteChkBtnClick();
            EXPECT_TRUE(r.mChkWritten);
            expectRent(
                [&](TRentSite1Frm& next) {
                    eGames.push_back(shown(next.EGames));
                    eGames.push_back(shown(next.Epay));
                },
                ui::mrOk);
            r.NextBtnClick();
        });
        w.BeginBtnClick();
    });
    EXPECT_EQ(eGames, (std::vector<std::string>{"0.00", "100.00", "10.00"}));
}

// ---- the printed summary ----

class RentPrint : public ::testing::Test {
protected:
    static management::RentSummaryPage page(bool bingo, Amount adjustment, Amount shortage, bool written) {
        management::RentSummaryPage p;
        p.orgName = "Lakeside Lions";
        p.orgLic = "12345";
        p.monthName = "March";
        p.yearText = "2024";
        p.site = boothSite(true);
        p.site.dispenser = true;
        p.site.bingoSite = bingo;
        RentInput in;
        in.site = p.site;
        in.figures.boothOpC = usd("20000");
        in.figures.dispensOpC = usd("-100");
        in.figures.stdBingoNet = usd("3000");
        in.barBingo = usd("1000");
        in.adjustment = adjustment;
        in.typedBarShort = shortage;
        p.rent = management::computeRent(in);
        p.maxRentText = p.rent.maxRentText();
        p.byOtherText = "0.00";
        p.netMaxRentText = p.rent.netMaxRentText();
        p.chkMonthLab = "Check in April.";
        p.chkWritten = written;
        return p;
    }
    // The page drawn on a recording printer of 600 dots per inch (L 100, C 50) with the offsets given.
    static std::shared_ptr<print::RecordingPrinter> draw(const management::RentSummaryPage& p, int upDown = 0,
                                                         int leftRight = 0) {
        auto printer = std::make_shared<print::RecordingPrinter>();
        app::preparePrinter(*printer);
        app::FrameSettings settings;
        settings.heading = "BINGO HALL OF FAME  ";
        settings.upDown = upDown;
        settings.leftRight = leftRight;
        app::ReportPageFrame f(*printer, app::printerMetrics(*printer), settings, management::rentSummaryLayout());
        f.begin();
        management::drawRentSummary(f, p);
        f.end();
        return printer;
    }
    static const print::TextRun& run(const print::RecordingPrinter& p, const std::string& text) {
        const print::TextRun* t = p.findText(text, 0);
        EXPECT_NE(t, nullptr) << text;
        static const print::TextRun none;
        return t ? *t : none;
    }
    // The text on the same line as a label, right of it.
    static std::string valueOf(const print::RecordingPrinter& p, const std::string& label) {
        const print::TextRun& l = run(p, label);
        for (const print::TextRun& t : p.pages()[0].texts)
            if (t.y == l.y && t.x > l.x) return t.text;
        return "";
    }
};

TEST_F(RentPrint, TheGridWithoutAndWithTheOffsets) {
    const auto p = draw(page(true, Amount(), Amount(), false));
    const int C = 50, L = 100;
    // Labels at 6C + 10C and 6C + 48C; amounts end at 48C and 81C from the page's left.
    const print::TextRun& booth = run(*p, "Booth Games:");
    EXPECT_EQ(booth.x, 16 * C);
    EXPECT_TRUE(booth.font.bold());
    EXPECT_EQ(run(*p, "20000.00").x, 48 * C - 8 * C);
    EXPECT_EQ(run(*p, "Booth Maximum Rent:").x, 54 * C);
    EXPECT_EQ(run(*p, "1750.00").x, 81 * C - 7 * C);
    EXPECT_EQ(run(*p, "1750.00  (2)").x, 81 * C - 7 * C);  // the suffix runs past the edge
    EXPECT_EQ(valueOf(*p, "Booth Rent:"), "2000.00  (1)");
    EXPECT_EQ(valueOf(*p, "Booth (%) rate:"), "0.1000");
    EXPECT_EQ(run(*p, "BINGO HALL OF FAME").x, 7 * C);
    EXPECT_EQ(run(*p, "BINGO HALL OF FAME").y, 2 * L);
    EXPECT_EQ(run(*p, "Qvd  01/13").x, 6 * C);
    EXPECT_EQ(run(*p, "Qvd  01/13").y, 56 * L);
    const print::TextRun& title = run(*p, "Site Rent based on March, 2024");
    EXPECT_EQ(title.x, 6 * C + (87 - 30) * C);
    EXPECT_TRUE(title.font.bold());
    EXPECT_EQ(run(*p, "Corner Bar (001): Booth/Bar and Dispenser(s) Operation").x, 7 * C);
    const print::Rule& heading = p->pages()[0].rules.front();
    EXPECT_EQ(heading.x1, 6 * C);
    EXPECT_EQ(heading.x2, 87 * C);
    EXPECT_EQ(heading.penWidth, 3);

    // Two half columns right: labels and rules one column, amounts two; a quarter line down each.
    const auto q = draw(page(true, Amount(), Amount(), false), 2, 2);
    EXPECT_EQ(run(*q, "Booth Games:").x, 17 * C);
    EXPECT_EQ(run(*q, "20000.00").x, 50 * C - 8 * C);
    EXPECT_EQ(run(*q, "1750.00").x, 83 * C - 7 * C);
    EXPECT_EQ(q->pages()[0].rules.front().x1, 7 * C);
    EXPECT_EQ(run(*q, "Qvd  01/13").y, 56 * L + 2 * (L / 4));
}

TEST_F(RentPrint, RowsThatComeAndGo) {
    auto p = draw(page(true, Amount(), Amount(), false));
    EXPECT_TRUE(p->findText("Bingo Total:", 0));
    EXPECT_EQ(valueOf(*p, "Standard Bingo Net:"), "2000.00");
    EXPECT_EQ(valueOf(*p, "Dispenser Games Rent:"), "(10.00)");
    EXPECT_EQ(valueOf(*p, "Booth/Bar Total"), "1740.00");
    EXPECT_FALSE(p->findText("Rent Adjustment:", 0));
    EXPECT_EQ(valueOf(*p, "less BarOp Shortages:"), "0.00");
    EXPECT_EQ(valueOf(*p, "Net Rent Total:"), "1940.00   by Check in April.");
    EXPECT_FALSE(p->findText("shortage withheld are to be included", 0));

    // Not a bingo site: no bingo block, the summary still has the bingo rent; an adjustment; a
    // shortage before the check is written.
    p = draw(page(false, usd("-50"), usd("30"), false));
    EXPECT_FALSE(p->findText("Bingo Total:", 0));
    for (const print::TextRun& t : p->pages()[0].texts) EXPECT_NE(t.text, "Standard Bingo Rent");
    EXPECT_EQ(valueOf(*p, "Standard Bingo Rent:"), "200.00");
    EXPECT_EQ(valueOf(*p, "Rent Adjustment:"), "(50.00)  (by Lease agreement)");
    EXPECT_EQ(valueOf(*p, "less BarOp Shortages:"), "30.00   (see BarOp B2's and/or Electronics)");
    const print::TextRun& net = run(*p, "1860.00   by Check in April.");
    const print::TextRun& note = run(*p, "   (by GCB rule shortage withheld are to be included");
    EXPECT_EQ(note.x, net.x + 6 * 50);
    EXPECT_EQ(note.y, net.y + 150);
    EXPECT_EQ(run(*p, "   on lines 18 and 23 of the LG100A.)").y, note.y + 125);

    // After the check was saved, no note.
    p = draw(page(false, usd("-50"), usd("30"), true));
    EXPECT_FALSE(p->findText("shortage withheld are to be included", 0));

    // A site without a booth: no maximum.
    management::RentSummaryPage bar = page(false, Amount(), Amount(), false);
    bar.site.booth = false;
    bar.rent = management::computeRent(inputFor(bar.site));
    bar.maxRentText = bar.rent.maxRentText();
    bar.netMaxRentText = bar.rent.netMaxRentText();
    p = draw(bar);
    EXPECT_EQ(valueOf(*p, "Booth Maximum Rent:"), "See 215");
    EXPECT_EQ(valueOf(*p, "Net Maximum Rent:"), "See 215  (2)");
    EXPECT_EQ(valueOf(*p, "Dispenser/Bar Total:"), "0.00");
}

// The page top to bottom at 600 dots an inch (L 100, C 50): every block's rows on their steps, the
// left column's labels at 16 cells and the right column's at 54, and each row's figure on its line.
TEST_F(RentPrint, EveryRowOnItsStepWithItsFigure) {
    const auto p = draw(page(true, Amount(), Amount(), false));
    const int C = 50;
    struct Row {
        const char* label;
        int x, y;
        const char* value;  // nullptr: none
    };
    const Row rows[] = {
        {"Booth Games:", 16 * C, 950, "20000.00"},
        {"Booth (%) rate:", 16 * C, 1100, "0.1000"},
        {"Booth Rent:", 16 * C, 1275, "2000.00  (1)"},
        {"Booth Maximum Rent:", 54 * C, 950, "1750.00"},
        {"By Other Organization:", 54 * C, 1100, "0.00"},
        {"Net Maximum Rent:", 54 * C, 1275, "1750.00  (2)"},
        {"Booth To Pay:", 54 * C, 1425, "1750.00"},
        {"(The lesser of 1 or 2)", 54 * C, 1525, nullptr},
        {"Electronic Games:", 16 * C, 1725, "0.00"},
        {"Electronic Rent:", 16 * C, 2050, "0.00"},
        {"Dispenser Games:", 16 * C, 2350, "(100.00)"},
        {"Dispenser Games Rent:", 16 * C, 2675, "(10.00)"},
        {"Bar Operation Games:", 16 * C, 2975, "0.00"},
        {"Bar-Op Games Rent:", 16 * C, 3300, "0.00"},
        {"Standard Bingo Rent", 54 * C, 2975, nullptr},
        {"Bingo Total:", 54 * C, 3100, "3000.00"},
        {"less Bar Bingo:", 54 * C, 3250, "1000.00"},
        {"Standard Bingo Net:", 54 * C, 3400, "2000.00"},
        {"Bingo Rent:", 54 * C, 3700, "200.00"},
        {"Rent Summary - - - - - - - -", 16 * C, 3900, nullptr},
        {"Booth/Bar Total", 16 * C, 4050, "1740.00"},
        {"Standard Bingo Rent:", 16 * C, 4200, "200.00"},
        {"Rent Total:", 16 * C, 4350, "1940.00"},
        {"less BarOp Shortages:", 16 * C, 4500, "0.00"},
        {"Net Rent Total:", 16 * C, 4650, "1940.00   by Check in April."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const print::TextRun* t = nullptr;
        for (const print::TextRun& run : p->pages()[0].texts)
            if (!t && run.text == r.label) t = &run;
        ASSERT_TRUE(t);
        EXPECT_EQ(t->x, r.x);
        EXPECT_EQ(t->y, r.y);
        EXPECT_EQ(valueOf(*p, r.label), r.value ? r.value : "");
    }
    // The left column's amounts end 48 cells from the page's edge: the rent total of 7 characters.
    EXPECT_EQ(run(*p, "1940.00").x, 48 * C - 7 * C);
}

// The site's line names its kind of operation, and the summary's first total its kind of site.
TEST_F(RentPrint, TheOperationAndTheTotalNamedByTheKindOfSite) {
    struct Case {
        bool booth, barOp, dispenser;
        const char *operation, *total;
    };
    const Case cases[] = {
        {true, false, false, " Booth Operation", "Booth/Bar Total"},
        {true, true, false, " Booth/Bar Operation", "Booth/Bar Total"},
        {true, false, true, " Booth and Dispenser(s) Operation", "Booth/Bar Total"},
        {false, true, false, " Bar Operation", "Bar-Op Total:"},
        {false, true, true, " Bar and Dispenser(s) Operation", "Dispenser/Bar Total:"},
        {false, false, true, " Dispenser(s) Operation", "Dispenser Total:"},
        {false, false, false, " Unspecified Operation-Type", "Bar-Op Total:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        management::RentSummaryPage s = page(false, Amount(), Amount(), false);
        s.site.booth = c.booth;
        s.site.barOp = c.barOp;
        s.site.dispenser = c.dispenser;
        s.rent = management::computeRent(inputFor(s.site));
        const auto p = draw(s);
        EXPECT_TRUE(p->findText(std::string("Corner Bar (001):") + c.operation, 0));
        EXPECT_EQ(valueOf(*p, c.total), "0.00");
        EXPECT_EQ(run(*p, c.total).y, 4050);
    }
}

TEST_F(RentWindows, ThePrintedSummaryFromTheWindowAsPdf) {
    host.mode = b2test::B2Host::Mode::Real;
    addBarDeal("B1", "448");
    const std::string pdf = folder + "/site-rent.pdf";
    std::string heading, checkMonth;
    launcher([&](TRentSiteFrm& w) {
        expectRent([&](TRentSite1Frm& r) {
            typeExit(r, r.AdjRent, "-5");
            typeExit(r, r.ByOther, "100");
            heading = "Site Rent based on " + w.monthText() + ", " + w.yearText();
            checkMonth = "by " + r.ChkMonthLab->text().toStdString();
            host.expectPrint(pdf);
            host.expectMessage("Information to printer complete.");
            r.PrintBtnClick();
            EXPECT_FALSE(host.hourglassAtMessage.back());  // the job done, the cursor is back
            host.expectPrint(std::nullopt);  // cancelled: nothing printed, nothing told
            r.PrintBtnClick();
            r.CancelBtnClick();
        });
        w.BeginBtnClick();
    });
    const std::string text = printtest::runCommand("pdftotext -layout '" + pdf + "' -");
    for (const char* s : {"Substitute LG216", "Rent Calculation Summary", "Corner Bar (001): Booth/Bar Operation",
                          "Bar Operation Games:", "488.00", "48.80", "(5.00) (by Lease agreement)", "40.00",
                          "(by GCB rule shortage withheld are to be included", "01/13"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // The organization and its licence, the month, the maximum less the 100.00 paid by another
    // organization, and the month the check is written in.
    for (const std::string& s : {std::string("Lakeside Lions"), std::string("(12345)"), heading,
                                 std::string("1750.00"), std::string("100.00"), std::string("1650.00"), checkMonth})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    if (const char* keep = std::getenv("TAVRINO_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/site-rent.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// ---- the each-site run: the month read once ----

void expectSameLg100a(const gcb::Lg100aResult& a, const gcb::Lg100aResult& b, const std::string& what) {
#define X(f) EXPECT_EQ(a.f, b.f) << what << " " #f;
    LG100A_RESULT_FIELDS(X)
#undef X
    EXPECT_EQ(a.messages, b.messages) << what;
}

void expectSameRent(const RentResult& a, const RentResult& b, const std::string& what) {
    const auto amounts = [](const RentResult& r) {
        return std::vector<Amount>{r.boothGames, r.boothPay,   r.eGames,       r.ePay,       r.dispenserGames,
                                   r.dispenserPay, r.barOpGames, r.barOpPay,   r.maxTestRent, r.netMaxRent,
                                   r.boothToPay, r.totalWithoutBingo, r.bingoTotal, r.stdBingoNet, r.bingoRent,
                                   r.rentTotal,  r.barShort,   r.netRent};
    };
    EXPECT_EQ(amounts(a), amounts(b)) << what;
    EXPECT_EQ(a.warnings, b.warnings) << what;
    EXPECT_EQ(a.enterAmtLab, b.enterAmtLab) << what;
}

// Every active site's LG100A and rent from the month read once for the run (through the month index)
// against the site computed alone by plain walks of the whole tables, on a generated organization of
// several years; and a financial record written between two sites is read by the site after it once
// the run forgets the month.
TEST(RentRunOnHistory, EverySiteFromTheMonthReadOnceAsComputedAlone) {
    test::TempDrive drive;
    const historyorg::HistoryOrg org = historyorg::writeHistoryOrg(drive.file("org"), historyorg::smallShape());
    test::ScriptedHost host;
    TdmForm dm(host);
    dm.aliases->add("TAVRINO", org.folder);
    const management::RentSiteCounts counts = management::countRentSites(dm);
    const std::vector<data::SiteInfoRecord> sites = management::activeRentSites(dm);
    ASSERT_GE(sites.size(), 3u);

    const auto alone = [&](const gcb::Lg100aInput& in) {
        dm.monthIndex.setEnabled(false);
        gcb::Lg100aResult r = gcb::Lg100aCalculator(dm).compute(in);
        dm.monthIndex.setEnabled(true);
        return r;
    };
    const auto rentOf = [&](const data::SiteInfoRecord& site, const gcb::Lg100aResult& r, const gcb::Lg100aInput& in) {
        RentInput rent;
        rent.site = management::rentSite(site);
        rent.figures = management::rentFigures(r);
        rent.barBingo = management::barBingoOf(dm, in.testSite, in.thisMon1st, in.nextMon1st);
        return management::computeRent(rent);
    };

    // The last year of history month by month, and the month after it (nothing closed in it yet), all
    // through one run: handed another month, the run reads that month.
    management::RentRun run(dm);
    for (int back = 12; back >= -1; --back) {
        const Date first = org.thisMon1st.addMonths(-back);
        const management::RentPeriod p = management::rentPeriod(first.month(), first.year());
        for (const data::SiteInfoRecord& site : sites) {
            const gcb::Lg100aInput in = management::rentLg100aInput(p, site, counts.siteCount, counts.bingSites);
            const std::string what = "site " + in.testSite + " month " + first.toString();
            const gcb::Lg100aResult once = run.lg100a(in), walked = alone(in);
            expectSameLg100a(once, walked, what);
            expectSameRent(rentOf(site, once, in), rentOf(site, walked, in), what);
        }
        if (HasFailure()) return;  // one month's differences say enough
    }

    // The last site's loss games saved on the next month's first day ("86", LG100A line 26), written
    // after the first site of the run: the run reads the month again once told to forget it.
    const management::RentPeriod p = management::rentPeriod(org.thisMon1st.month(), org.thisMon1st.year());
    const gcb::Lg100aInput first = management::rentLg100aInput(p, sites.front(), counts.siteCount, counts.bingSites);
    const gcb::Lg100aInput last = management::rentLg100aInput(p, sites.back(), counts.siteCount, counts.bingSites);
    run.forget();
    run.lg100a(first);
    const Amount before = alone(last).m25B;
    data::CheckInfoRecord c;
    c.ACCT_NUM = "86";
    c.CHK_DATE = p.nextMon1st;
    c.CHK_AMT = Amount::fromCents(1234567);
    c.SITE = sites.back().SITE;
    c.CHAR_LIC = org.orgLic;
    dm.CheckInfo.setFiltered(false);
    if (!dm.CheckInfo.active()) dm.CheckInfo.open();
    data::appendRecord(dm.CheckInfo, c);
    const gcb::Lg100aResult after = alone(last);
    ASSERT_NE(after.m25B, before);  // the record counts for the site
    run.forget();
    expectSameLg100a(run.lg100a(last), after, "after a record was written");
}

}  // namespace
