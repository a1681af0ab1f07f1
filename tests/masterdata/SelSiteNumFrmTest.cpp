// The site picker: what it offers, what it hands back, and what it leaves behind.
#include <gtest/gtest.h>

#include <QPushButton>

#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/Grid.h"
#include "SiteFixture.h"

using namespace sitetest;

namespace {

enum class Way { Ok, Exit, CloseBox, Enter, DoubleClick };

struct PickCase {
    const char* name;
    bool orgActive;
    const char* start;
    Way way;
    const char* site;  // mTheSite afterwards
    const char* siteName;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class Picker : public SiteFixture, public ::testing::WithParamInterface<PickCase> {};

// The codes the picker lists, in order, as the grid shows them.
std::vector<std::string> listed(TSelSiteNumFrm& w) {
    std::vector<std::string> sites;
    for (int r = 0; r < w.SiteSource->rowCount(); ++r) sites.push_back(w.SiteSource->text(r, 0));
    return sites;
}

}  // namespace

TEST_P(Picker, HandsBackTheChoice) {
    const PickCase& c = GetParam();
    addStandardSites(c.orgActive);
    TSelSiteNumFrm& w = *reg.SelSiteNumFrm;
    w.mTheSite = c.start;
    w.mSiteName = "LEFT FROM LAST USE";
    std::vector<std::string> offered;
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        offered = listed(w);
        switch (c.way) {
            case Way::Ok: w.SelectBtnClick(); break;
            case Way::Exit: w.CancelBtnClick(); break;
            case Way::Enter: EXPECT_TRUE(w.SiteGridKeyPress(Qt::Key_Return)); break;
            case Way::DoubleClick: emit w.SiteGrid->doubleClicked(w.SiteSource->index(0, 0)); break;
            case Way::CloseBox: break;  // the host closes it as the close box would
        }
        return ui::mrCancel;
    });
    w.ShowModal();

    EXPECT_EQ(w.mTheSite, c.site);
    EXPECT_EQ(w.mSiteName, c.siteName);
    // An inactive site is never offered; the organization record is when it is active.
    const std::vector<std::string> expected =
        c.orgActive ? std::vector<std::string>{"000", "001", "003"} : std::vector<std::string>{"001", "003"};
    EXPECT_EQ(offered, expected);
    // Left closed, unfiltered, with the filter mode of the active sites.
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_FALSE(dm->SiteInfo.filtered());
    EXPECT_EQ(dm->mTestType, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Picker,
    ::testing::Values(PickCase{"OkOnTheStartingSite", true, "003", Way::Ok, "003", "Bingo Hall"},
                      PickCase{"EnterSelects", true, "001", Way::Enter, "001", "Corner Bar"},
                      PickCase{"DoubleClickSelects", true, "003", Way::DoubleClick, "003", "Bingo Hall"},
                      PickCase{"InactiveStartGoesToFirst", true, "002", Way::Ok, "000", "Lakeside Lions"},
                      PickCase{"MissingStartGoesToFirst", true, "999", Way::Ok, "000", "Lakeside Lions"},
                      PickCase{"InactiveOrganizationNotOffered", false, "000", Way::Ok, "001", "Corner Bar"},
                      PickCase{"ExitEmptiesBoth", true, "003", Way::Exit, "", ""},
                      PickCase{"CloseBoxChangesNothing", true, "003", Way::CloseBox, "003", "LEFT FROM LAST USE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SiteFixture, PickerWithNoActiveSiteReturnsNoChoice) {
    addSites({{{"SITE", "000"}, {"NAME", "Org"}, {"SITE_ACT", "F"}},
              {{"SITE", "001"}, {"NAME", "Off"}, {"SITE_ACT", "F"}}});
    TSelSiteNumFrm& w = *reg.SelSiteNumFrm;
    w.mTheSite = "001";
    w.mSiteName = "Off";
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        EXPECT_EQ(w.SiteSource->rowCount(), 0);
        w.SelectBtnClick();
        return ui::mrOk;
    });
    w.ShowModal();
    EXPECT_EQ(w.mTheSite, "");
    EXPECT_EQ(w.mSiteName, "");
}

TEST_F(SiteFixture, PickerClosesATableTheCallerHadOpenAndKeepsItsChoiceBetweenUses) {
    addStandardSites();
    dm->mTestType = 7;
    ASSERT_TRUE(dm->SiteInfo.active());
    TSelSiteNumFrm& w = *reg.SelSiteNumFrm;
    w.mTheSite = "001";
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        w.NavLast->click();  // the navigator moves the highlighted row
        w.SelectBtnClick();
        return ui::mrOk;
    });
    w.ShowModal();
    EXPECT_EQ(w.mTheSite, "003");
    EXPECT_FALSE(dm->SiteInfo.active());

    // Opened again from the choice of the last use, with the close box: the same site comes back.
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        EXPECT_EQ(dm->SiteInfo.field("SITE").asString(), "003");
        return ui::mrCancel;
    });
    w.ShowModal();
    EXPECT_EQ(w.mTheSite, "003");
    EXPECT_EQ(w.mSiteName, "Bingo Hall");
    EXPECT_FALSE(dm->SiteInfo.active());
}

TEST_F(SiteFixture, PickerThatCannotOpenTheSitesReturnsNoChoice) {
    addStandardSites();
    const auto other = holdSiteInfo();
    TSelSiteNumFrm& w = *reg.SelSiteNumFrm;
    w.mTheSite = "001";
    w.mSiteName = "Corner Bar";
    host.expectMessage("in use");  // told, and the window does not run
    EXPECT_EQ(w.ShowModal(), ui::mrCancel);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    EXPECT_EQ(w.mTheSite, "");
    EXPECT_EQ(w.mSiteName, "");
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_EQ(dm->mTestType, 1);
}

// The caller left SITEINFO open with its index still to be written, and the disk is full: the picker's
// close tells so, still closes, and the choice stands.
TEST_F(SiteFixture, PickerWhoseCloseCannotWriteTheIndexSaysSoAndKeepsTheChoice) {
    addStandardSites();
    dm->SiteInfo.setFileOps(std::make_shared<FullDiskForIndexes>());
    datatest::appendRecord(dm->SiteInfo, {{"SITE", "004"}, {"NAME", "New Hall"}, {"SITE_ACT", "T"}});
    TSelSiteNumFrm& w = *reg.SelSiteNumFrm;
    w.mTheSite = "004";
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        host.expectMessage("disk full");
        w.SelectBtnClick();
        EXPECT_EQ(w.modalResult(), ui::mrOk);
        return ui::mrOk;
    });
    EXPECT_EQ(w.ShowModal(), ui::mrOk);
    EXPECT_EQ(host.messages().back().kind, ui::MsgKind::Error);
    EXPECT_EQ(w.mTheSite, "004");
    EXPECT_EQ(w.mSiteName, "New Hall");
    EXPECT_FALSE(dm->SiteInfo.active());

    // The next opening repairs the index left out of date, and the picker works as before.
    dm->SiteInfo.setFileOps(nullptr);
    host.expectMessage("Found Database Error, Fixed.");
    host.expectModal("TSelSiteNumFrm", [&](ui::Form&) {
        w.CancelBtnClick();
        return ui::mrCancel;
    });
    EXPECT_EQ(w.ShowModal(), ui::mrCancel);
    EXPECT_EQ(w.mTheSite, "");
    EXPECT_FALSE(dm->SiteInfo.active());
    EXPECT_TRUE(host.allConsumed());
}
