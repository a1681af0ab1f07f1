// Every window of the program, opened at its start size, fits a 1366x768 screen with its title bar
// and frame.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "activity/BingSum2Frm.h"
#include "activity/BingSumFrm.h"
#include "app/GetLicFrm.h"
#include "reportframe/HeadFrm.h"
#include "reportframe/PrtSpaceFrm.h"
#include "app/SplashFrm.h"
#include "app/VersionFrm.h"
#include "backup/ArchDealsFrm.h"
#include "backup/ArchFinFrm.h"
#include "backup/ArchGameFrm.h"
#include "backup/ArchInvoiceFrm.h"
#include "backup/ArchRead2Frm.h"
#include "backup/ArchReadFrm.h"
#include "inventory/RecordTestFrm.h"
#include "management/SummaryFFrm.h"
#include "management/SummaryGFrm.h"
#include "management/CompareSitesFrm.h"
#include "management/RentSite1Frm.h"
#include "management/RentSiteFrm.h"
#include "platform/ui/Form.h"
#include "worksheets/WorkCash2Frm.h"
#include "worksheets/WorkCashFrm.h"

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
// What a window manager adds around the client area: a title bar and a border on each side.
constexpr int kFrameWidth = 2 * 6;
constexpr int kFrameHeight = 34 + 6;

// With TAVRINO_SHOTS naming a folder and a real display with a window manager, a picture of the
// screen with each window on it is kept there, to look at by eye (clipped texts, overlaps, gaps).
void keepPicture(const std::string& name, QWidget& w) {
    const QString folder = qEnvironmentVariable("TAVRINO_SHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() == "offscreen") return;
    QDir().mkpath(folder);
    if (!QTest::qWaitForWindowExposed(&w)) return;
    QTest::qWait(400);  // the window manager frames it
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + QString::fromStdString(name) + ".png");
}

// The size a window takes on screen when it first shows: the size its layout asks for, never less
// than the smallest it can be made.
QSize startSize(const std::string& name, QWidget& w) {
    w.show();
    QApplication::processEvents();
    const QSize shown = w.size().expandedTo(w.minimumSizeHint());
    keepPicture(name, w);
    w.hide();
    return shown;
}

std::string fitProblem(const std::string& name, QWidget& w) {
    const QSize s = startSize(name, w);
    if (s.width() + kFrameWidth <= kScreenWidth && s.height() + kFrameHeight <= kScreenHeight) return {};
    return name + " opens at " + std::to_string(s.width()) + "x" + std::to_string(s.height()) + "\n";
}

class WindowFit : public apptest::AppFixture {};

TEST_F(WindowFit, EveryWindowFitsTheSmallScreenAtItsStartSize) {
    start("12345");  // the start-up has run: showing the main window asks nothing
    std::string problems;
    int windows = 0;
    auto check = [&](const std::string& name, QWidget& w) {
        problems += fitProblem(name, w);
        ++windows;
    };
    check("the main window", mainFrm());
    // The long-lived windows, created at program start.
    for (ui::Form* w : mainFrm().findChildren<ui::Form*>(Qt::FindDirectChildrenOnly))
        check(w->metaObject()->className(), *w);
    // The windows created on demand (a window the menu or another window creates for one use joins
    // this list when it is built; the long-lived ones above are found by themselves).
    auto& reg = program().registry();
    {
        TGetLicFrm w(reg, &mainFrm());
        check("TGetLicFrm", w);
    }
    {
        TVersionFrm w(reg, &mainFrm());
        check("TVersionFrm", w);
    }
    {
        THeadFrm w(reg, &mainFrm());
        check("THeadFrm", w);
    }
    {
        TPrtSpaceFrm w(reg, &mainFrm());
        check("TPrtSpaceFrm", w);
    }
    {
        TSplashFrm w;
        check("TSplashFrm", w);
    }
    {
        TTest1Frm w(reg, &mainFrm());
        check("TTest1Frm", w);
    }
    {
        TTest2Frm w(reg, &mainFrm());
        check("TTest2Frm", w);
    }
    {
        TArchDealsFrm w(reg, &mainFrm());
        check("TArchDealsFrm", w);
    }
    {
        TArchFinFrm w(reg, &mainFrm());
        check("TArchFinFrm", w);
    }
    {
        TArchGameFrm w(reg, &mainFrm());
        check("TArchGameFrm", w);
    }
    {
        TArchInvoiceFrm w(reg, &mainFrm());
        check("TArchInvoiceFrm", w);
    }
    {
        TArchReadFrm w(reg, &mainFrm());
        check("TArchReadFrm", w);
    }
    {
        TArchRead2Frm w(reg, &mainFrm());
        check("TArchRead2Frm", w);
    }
    {
        TSummaryGFrm w(reg, &mainFrm());
        check("TSummaryGFrm", w);
    }
    {
        TSummaryFFrm w(reg, &mainFrm());
        check("TSummaryFFrm", w);
    }
    {
        TCompareSitesFrm w(reg, &mainFrm());
        check("TCompareSitesFrm", w);
    }
    {
        TRentSiteFrm w(reg, &mainFrm());
        check("TRentSiteFrm", w);
        data::SiteInfoRecord site;
        site.SITE = "001";
        TRentSite1Frm rent(reg, w, site, &w);
        check("TRentSite1Frm", rent);
    }
    {
        TBingSumFrm w(reg, &mainFrm());
        check("TBingSumFrm", w);
        TBingSum2Frm display(reg, w, &w);
        check("TBingSum2Frm", display);
    }
    {
        TWorkCashFrm launcher(reg, &mainFrm());
        check("TWorkCashFrm", launcher);
        TWorkCash2Frm w(reg, launcher, &mainFrm());
        check("TWorkCash2Frm", w);
    }
    EXPECT_GT(windows, 20);  // the long-lived windows were found
    EXPECT_EQ(problems, "");
}

}  // namespace
