#pragma once
// A temporary drive with freshly written base files, a scripted host and the program's windows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/MainFrm.h"
#include "app/Program.h"
#include "core/Date.h"
#include "platform/dbf/Dbf.h"
#include "support/ScriptedHost.h"
#include "support/TempDrive.h"

class QLineEdit;

namespace apptest {

class AppFixture : public ::testing::Test {
public:
    AppFixture();
    ~AppFixture() override;

    // The program's windows, made on first use (after the drive is in place).
    app::Program& program();
    TMainFrm& mainFrm() { return program().mainFrm(); }
    // Ends this run's windows (as the end of the process would) so a second start can be made.
    void endRun();

    // Scripts the organization window to take `licence` with "Use this one".
    void expectLicence(const std::string& licence);
    // A whole start-up with that licence, expecting these messages (substrings) after the licence.
    void start(const std::string& licence, const std::vector<std::string>& messages = {});

    // Every window of the program shown to `visit` with its name: the main window, the long-lived
    // windows created at program start and those the menu or another window creates for one use (a
    // new window of that kind joins the list in forEveryWindow). Needs a started program.
    void forEveryWindow(const std::function<void(const std::string& name, QWidget& window)>& visit);
    // Every line edit of every window that the person types in (not read-only, not a date picker's
    // own text), with its name "TWindowFrm.Field": the window it sits in (a window another window
    // holds goes by its own class name) and its object name (a combo box's edit goes by its box's).
    void forEveryTypingField(const std::function<void(const std::string& name, QLineEdit& field)>& visit);

    std::string baseFolder() const;
    std::string dataFolder(const std::string& licence = "12345") const;
    // A table of the organization opened directly on its folder (exclusive, closed by the caller's scope).
    std::unique_ptr<dbf::Table> openTable(const std::string& file, const std::string& licence = "12345",
                                          const std::string& tag = "");

    test::TempDrive drive;
    test::ScriptedHost host;

private:
    std::unique_ptr<app::Program> program_;
};

#ifndef _WIN32
// For the life of a scope, files are reached as a person who may read the organization's folder but
// not write in it (a copy from read-only media, another user's folder). Root, whom no file mode stops,
// reaches them as another user (this thread only); anyone else loses the write rights of the folder
// (`folderToo`) and of its files. Everything is given back at the end.
class WithoutWriteRights {
public:
    WithoutWriteRights(const std::string& drive, const std::string& folder, bool folderToo);
    ~WithoutWriteRights();
    WithoutWriteRights(const WithoutWriteRights&) = delete;
    WithoutWriteRights& operator=(const WithoutWriteRights&) = delete;

private:
    std::string drive_, folder_;
    bool folderToo_;
};
#endif

// Appends deals with these serial numbers to DEALINFO of the folder.
void addDeals(const std::string& folder, const std::vector<std::string>& serials);
// Appends SITEINFO records: the organization record "000" and sites "001".. with the given active flags.
void addSites(const std::string& folder, const std::string& orgName, bool orgActive, const std::vector<bool>& siteActive);
// The number of files in a folder.
int fileCount(const std::string& folder);

}  // namespace apptest
