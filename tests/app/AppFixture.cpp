/*
 * Prepares the disk, the scripted answers and the windows that the program's tests run against.
 * The constructor writes the base files to a temporary drive before the program exists, and the
 * program is then built on first request over the scripted host. A start queues its expected
 * windows and messages first and activates the main window last. Tests that change tables by hand
 * start once, end the run, edit the files with the free helpers and start again. The walk over
 * typing fields is built on the walk over windows, and a scope object takes away write rights for
 * tests of read-only folders.
 */
#include <QAbstractSpinBox>
#include <QLineEdit>

#include "AppFixture.h"

#include <filesystem>

#include "activity/BingSum2Frm.h"
#include "activity/BingSumFrm.h"
#include "app/GetLicFrm.h"
#include "app/SplashFrm.h"
#include "app/VersionFrm.h"
#include "backup/ArchDealsFrm.h"
#include "backup/ArchFinFrm.h"
#include "backup/ArchGameFrm.h"
#include "backup/ArchInvoiceFrm.h"
#include "backup/ArchRead2Frm.h"
#include "backup/ArchReadFrm.h"
#include "inventory/RecordTestFrm.h"
#include "management/CompareSitesFrm.h"
#include "management/RentSite1Frm.h"
#include "management/RentSiteFrm.h"
#include "management/SummaryFFrm.h"
#include "management/SummaryGFrm.h"
#include "platform/ui/Form.h"
#include "reportframe/HeadFrm.h"
#include "support/BaseFiles.h"
#include "reportframe/PrtSpaceFrm.h"
#include "worksheets/WorkCash2Frm.h"
#include "worksheets/WorkCashFrm.h"
#include "data/Schemas.h"
#include "platform/shell/Paths.h"

#ifndef _WIN32
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace apptest {

AppFixture::AppFixture() {
    fs::create_directories(fs::path(baseFolder()));
    test::writeBaseFiles(baseFolder());
}

// Ends the windows first, while the host and the drive they were built on still exist.
AppFixture::~AppFixture() { program_.reset(); }

app::Program& AppFixture::program() {
    // After endRun this builds a new program on the same host and drive, so the files and the
    // messages recorded so far carry over into the next run.
    if (!program_) program_ = std::make_unique<app::Program>(host);
    return *program_;
}

void AppFixture::endRun() {
    // Tests the pointer rather than calling program(), which would build a whole program just to
    // close it.
    if (program_) program_->mainFrm().close();
    program_.reset();
}

void AppFixture::expectLicence(const std::string& licence) {
    // The licence is captured by value because the handler runs later, when the window opens, and
    // the caller's string may be gone by then.
    host.expectModal("TGetLicFrm", [licence](ui::Form& f) {
        auto& lic = static_cast<TGetLicFrm&>(f);
        lic.LicenseEdit->setText(QString::fromStdString(licence));
        lic.OkBtnClick();
        return ui::mrOk;
    });
}

// The answers must be queued before FormActivate, because the licence window and the messages come
// up inside that call.
void AppFixture::start(const std::string& licence, const std::vector<std::string>& messages) {
    expectLicence(licence);
    for (const std::string& m : messages) host.expectMessage(m);
    mainFrm().FormActivate();
}

void AppFixture::forEveryWindow(const std::function<void(const std::string& name, QWidget& window)>& visit) {
    visit("the main window", mainFrm());
    // The long-lived windows, created at program start.
    for (ui::Form* w : mainFrm().findChildren<ui::Form*>(Qt::FindDirectChildrenOnly))
        visit(w->metaObject()->className(), *w);
    // The windows created on demand (a window the menu or another window creates for one use joins
    // this list when it is built; the long-lived ones above are found by themselves).
    auto& reg = program().registry();
    {
        // Each on-demand window lives in its own block, so it is destroyed before the next is
        // built and detaches from the main window that is its parent. The long-lived windows were
        // listed before any of these existed, so none is visited twice.
        TGetLicFrm w(reg, &mainFrm());
        visit("TGetLicFrm", w);
    }
    {
        TVersionFrm w(reg, &mainFrm());
        visit("TVersionFrm", w);
    }
    {
        THeadFrm w(reg, &mainFrm());
        visit("THeadFrm", w);
    }
    {
        TPrtSpaceFrm w(reg, &mainFrm());
        visit("TPrtSpaceFrm", w);
    }
    {
        TSplashFrm w;
        visit("TSplashFrm", w);
    }
    {
        TTest1Frm w(reg, &mainFrm());
        visit("TTest1Frm", w);
    }
    {
        TTest2Frm w(reg, &mainFrm());
        visit("TTest2Frm", w);
    }
    {
        TArchDealsFrm w(reg, &mainFrm());
        visit("TArchDealsFrm", w);
    }
    {
        TArchFinFrm w(reg, &mainFrm());
        visit("TArchFinFrm", w);
    }
    {
        TArchGameFrm w(reg, &mainFrm());
        visit("TArchGameFrm", w);
    }
    {
        TArchInvoiceFrm w(reg, &mainFrm());
        visit("TArchInvoiceFrm", w);
    }
    {
        TArchReadFrm w(reg, &mainFrm());
        visit("TArchReadFrm", w);
    }
    {
        TArchRead2Frm w(reg, &mainFrm());
        visit("TArchRead2Frm", w);
    }
    {
        TSummaryGFrm w(reg, &mainFrm());
        visit("TSummaryGFrm", w);
    }
    {
        TSummaryFFrm w(reg, &mainFrm());
        visit("TSummaryFFrm", w);
    }
    {
        TCompareSitesFrm w(reg, &mainFrm());
        visit("TCompareSitesFrm", w);
    }
    {
        TRentSiteFrm w(reg, &mainFrm());
        visit("TRentSiteFrm", w);
        data::SiteInfoRecord site;
        site.SITE = "001";
        // The rent window refers to its launcher and is also its child. Declared second, it is
        // destroyed first, while the launcher is still there.
        TRentSite1Frm rent(reg, w, site, &w);
        visit("TRentSite1Frm", rent);
    }
    {
        TBingSumFrm w(reg, &mainFrm());
        visit("TBingSumFrm", w);
        TBingSum2Frm display(reg, w, &w);
        visit("TBingSum2Frm", display);
    }
    {
        TWorkCashFrm launcher(reg, &mainFrm());
        visit("TWorkCashFrm", launcher);
        // The main window is the parent here, but the launcher is still passed in by reference and
        // so must be declared first to outlive this window.
        TWorkCash2Frm w(reg, launcher, &mainFrm());
        visit("TWorkCash2Frm", w);
    }
}

void AppFixture::forEveryTypingField(const std::function<void(const std::string& name, QLineEdit& field)>& visit) {
    forEveryWindow([&](const std::string& name, QWidget& w) {
        // The search goes through all levels, so edits in a window held by this one are found too.
        for (QLineEdit* e : w.findChildren<QLineEdit*>()) {
            // A spin box, and with it a date or time editor, keeps its text in an inner line edit
            // whose parent is the box; that edit is skipped.
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || e->isReadOnly()) continue;
            const QWidget* own = e->window();
            const std::string window =
                own != &w && qobject_cast<const ui::Form*>(own) ? own->metaObject()->className() : name;
            // An edit without an object name, such as the one inside an editable combo box,
            // borrows its parent's name so that the reported name still identifies it.
            const QWidget* named = e->objectName().isEmpty() && e->parentWidget() ? e->parentWidget() : e;
            visit(window + "." + named->objectName().toStdString(), *e);
        }
    });
}

std::string AppFixture::baseFolder() const { return drive.file("Tavrino-BaseFiles"); }

std::string AppFixture::dataFolder(const std::string& licence) const { return drive.file("ZIRIVIRO/" + licence); }

std::unique_ptr<dbf::Table> AppFixture::openTable(const std::string& file, const std::string& licence,
                                                  const std::string& tag) {
    auto t = std::make_unique<dbf::Table>();
    t->setDatabaseName(dataFolder(licence));
    t->setTableName(file);
    // An empty tag leaves the index name unset. Folder, file and index are all chosen before the
    // table is opened.
    if (!tag.empty()) t->setIndexName(tag);
    t->open();
    return t;
}

#ifndef _WIN32
namespace {
constexpr unsigned kNobody = 65534;
}

WithoutWriteRights::WithoutWriteRights(const std::string& drive, const std::string& folder, bool folderToo)
    : drive_(drive), folder_(folder), folderToo_(folderToo) {
    // The modes are changed while the thread still acts on files as root, since after the switch
    // it could no longer change them. Only the file system ids switch; the effective id stays 0,
    // which the destructor relies on to take the matching branch.
    if (::geteuid() == 0) {
        // The drive (a private temporary folder) lets the other user in to read; a folder that takes new
        // files takes the other user's too.
        fs::permissions(fs::path(drive_), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        if (!folderToo_) fs::permissions(fs::path(folder_), fs::perms::all);
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        return;
    }
    // Covers the folder's direct entries; the contents of subfolders keep their rights.
    for (const auto& e : fs::directory_iterator(fs::path(folder_)))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::remove);
    if (folderToo_) fs::permissions(fs::path(folder_), fs::perms::owner_write, fs::perm_options::remove);
}

WithoutWriteRights::~WithoutWriteRights() {
    // The ids go back first, because the mode changes that follow need root's rights over the
    // files.
    if (::geteuid() == 0) {
        ::setfsuid(0);
        ::setfsgid(0);
        fs::permissions(fs::path(drive_), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::remove);
        fs::permissions(fs::path(folder_), fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
        return;
    }
    // The write right is added whether or not the folder had lost it; adding a right that is
    // already there changes nothing.
    fs::permissions(fs::path(folder_), fs::perms::owner_write, fs::perm_options::add);
    for (const auto& e : fs::directory_iterator(fs::path(folder_)))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}
#endif

void addDeals(const std::string& folder, const std::vector<std::string>& serials) {
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName("DealInfo.dbf");
    t.open();
    // Each serial number becomes a posted record of its own. The table must already exist in the
    // folder, so a first start has to come before.
    for (const std::string& s : serials) {
        t.append();
        t.field("SERIAL_NUM").setString(s);
        t.field("MANF_FORM").setString("ACE-100");
        t.post();
    }
    t.close();
}

void addSites(const std::string& folder, const std::string& orgName, bool orgActive,
              const std::vector<bool>& siteActive) {
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName("SiteInfo.dbf");
    t.open();
    t.append();
    t.field("SITE").setString("000");
    t.field("NAME").setString(orgName);
    t.field("SITE_ACT").setBoolean(orgActive);
    t.post();
    for (std::size_t i = 0; i < siteActive.size(); ++i) {
        t.append();
        // Site numbers count from 1, as "000" is the organization: index 0 gives "001" and index 8
        // gives "009". The fixed "00" keeps three characters for up to nine sites.
        t.field("SITE").setString("00" + std::to_string(i + 1));
        t.field("NAME").setString("Site " + std::to_string(i + 1));
        t.field("SITE_ACT").setBoolean(siteActive[i]);
        t.post();
    }
    t.close();
}

// Subfolders and the files inside them are not counted.
int fileCount(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(folder)))
        if (e.is_regular_file()) ++n;
    return n;
}

}  // namespace apptest
