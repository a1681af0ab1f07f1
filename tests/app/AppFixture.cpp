#include "AppFixture.h"

#include <filesystem>

#include "app/GetLicFrm.h"
#include "data/Schemas.h"
#include "platform/shell/Paths.h"

namespace fs = std::filesystem;

namespace apptest {

AppFixture::AppFixture() {
    fs::create_directories(fs::path(baseFolder()));
    data::writeBaseFiles(baseFolder());
}

AppFixture::~AppFixture() { program_.reset(); }

app::Program& AppFixture::program() {
    if (!program_) program_ = std::make_unique<app::Program>(host);
    return *program_;
}

void AppFixture::endRun() {
    if (program_) program_->mainFrm().close();
    program_.reset();
}

void AppFixture::expectLicence(const std::string& licence) {
    host.expectModal("TGetLicFrm", [licence](ui::Form& f) {
        auto& lic = static_cast<TGetLicFrm&>(f);
        lic.LicenseEdit->setText(QString::fromStdString(licence));
        lic.OkBtnClick();
        return ui::mrOk;
    });
}

void AppFixture::start(const std::string& licence, const std::vector<std::string>& messages) {
    expectLicence(licence);
    for (const std::string& m : messages) host.expectMessage(m);
    mainFrm().FormActivate();
}

std::string AppFixture::baseFolder() const { return drive.file("Tavrino-BaseFiles"); }

std::string AppFixture::dataFolder(const std::string& licence) const { return drive.file("ZIRIVIRO/" + licence); }

std::unique_ptr<dbf::Table> AppFixture::openTable(const std::string& file, const std::string& licence,
                                                  const std::string& tag) {
    auto t = std::make_unique<dbf::Table>();
    t->setDatabaseName(dataFolder(licence));
    t->setTableName(file);
    if (!tag.empty()) t->setIndexName(tag);
    t->open();
    return t;
}

void addDeals(const std::string& folder, const std::vector<std::string>& serials) {
    dbf::Table t;
    t.setDatabaseName(folder);
    t.setTableName("DealInfo.dbf");
    t.open();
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
        t.field("SITE").setString("00" + std::to_string(i + 1));
        t.field("NAME").setString("Site " + std::to_string(i + 1));
        t.field("SITE_ACT").setBoolean(siteActive[i]);
        t.post();
    }
    t.close();
}

int fileCount(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(folder)))
        if (e.is_regular_file()) ++n;
    return n;
}

}  // namespace apptest
