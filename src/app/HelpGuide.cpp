/*
 * Ties each subject of the guide to its caption and its PDF file, and supplies the folder and the
 * messages needed to open one. The guide window takes captions from the table by position but
 * looks files up by subject number, then joins the file name to the folder.
 */
#include "app/HelpGuide.h"

#include "platform/shell/Paths.h"

namespace app {

namespace {
// Shared by both folder functions, so the folder searched and the folder shown stay the same.
constexpr const char* kGuideFolderName = "ZerureroDizaz";
}

// Rows stand in screen order, which is not number order: subject 16 comes first and 15 is followed
// by 17. Row i belongs to radio button i, so moving a row moves its caption on the screen, and the
// row count must match the window's nineteen buttons. Several subjects may share a file, as 1, 2
// and 3 do.
const std::vector<GuideSubject>& guideSubjects() {
    static const std::vector<GuideSubject> subjects = {
        {16, "Getting Started Section       (P.1-1  etc.)", "Section-1-Getting Started.pdf"},
        {0, "Use/Line Codes                 (P.2-2 to 2-5)", "Section-2-Financial.pdf"},
        {1, "Distributor Invoice Files   (P.3-1 to 3-7)  ", "Section-3-Inventory.pdf"},
        {2, "Credit Memos                     (P.3-1 to 3-5)             ", "Section-3-Inventory.pdf"},
        {3, "Return or Move a Deal               (P.3-11)", "Section-3-Inventory.pdf"},
        {4, "Loss Deals/Zero Deposit             (P.4-2)                      ", "Section-4-Activity.pdf"},
        {5, "Shortages, Site Rent                    (P.5-4)", "Section-5-FormG1,etc.pdf"},
        {6, "Raffles, Multi-Month         (P.4-8 to 4-9)", "Section-4-Activity.pdf"},
        {7, "Lost or Canceled Checks              (P.2-8)", "Section-2-Financial.pdf"},
        {8, "QuickBooks and Quicken           (P.2-10)", "Section-2-Financial.pdf"},
        {9, "Checkbook Reconciliation           (P.2-9)", "Section-2-Financial.pdf"},
        {10, "e-Pulltab Reporting                    (P.10-1)", "Section-10- e-Pulltab Reporting.pdf"},
        {11, "e-Bingo Reporting                       (P.11-1)", "Section-11- e-Bingo Reporting.pdf"},
        {12, "FormG1 and LG100F                    (P.5-1)", "Section-5-FormG1,etc.pdf"},
        {13, "GCB e-Filing                                  (P.8-1)", "Section-8- e-Filing GCB Monthly.pdf"},
        {14, "DOR e-Filing                                  (P.9-1)", "Section-9- e-Filing MDOR Monthly.pdf"},
        {15, "Shared Files: Over the Internet (P.12-1)", "Section-12 Internet-Cloud.pdf"},
        {17, "Tests: Checks/Invoices                (P.7-1)", "Section-7-Tests.pdf"},
        {18, "Management Reports                   (P.6-1)", "Section-6-Management.pdf"},
    };
    return subjects;
}

// Searches by subject number, not by row: 0 gives "Section-2-Financial.pdf", although the first
// row is subject 16.
std::string sectionFileOf(int subject) {
    for (const GuideSubject& s : guideSubjects())
        if (s.subject == subject) return s.file;
    return "";
}

// Windows ignores the drive root and uses drive C. The closing slash lets a caller append a file
// name directly.
std::string guideFolder(const std::string& driveRoot) {
#ifdef _WIN32
    (void)driveRoot;
    return std::string("C:/") + kGuideFolderName + "/";
#else
    return paths::join(driveRoot, kGuideFolderName) + "/";
#endif
}

std::string guideFolderShown(const std::string& driveRoot) {
#ifdef _WIN32
    (void)driveRoot;
    return std::string("C:\\") + kGuideFolderName;
#else
    return paths::join(driveRoot, kGuideFolderName);
#endif
}

// For a file that was not found; sectionNotOpenedText is for one that was found but that the host
// failed to open.
std::string sectionMissingText(const std::string& path) {
    return "THE USER'S GUIDE SECTION\n\r" + path +
           "\n\rWAS NOT FOUND. PLEASE INSTALL THE USER'S GUIDE IN THAT FOLDER.\n\r\rCLICK 'OK' TO CONTINUE.";
}

std::string sectionNotOpenedText(const std::string& path) {
    return "THE USER'S GUIDE SECTION\n\r" + path +
           "\n\rCOULD NOT BE OPENED: NO PROGRAM TO SHOW PDF FILES WAS FOUND.\n\r\rCLICK 'OK' TO CONTINUE.";
}

}  // namespace app
