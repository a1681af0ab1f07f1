#pragma once
// The user's guide: its folder, its twelve section files and the nineteen subjects of the guide
// window with the section each opens.

#include <string>
#include <vector>

namespace app {

struct GuideSubject {
    int subject;          // the subject number the guide window uses
    std::string caption;  // the radio button's caption
    std::string file;     // the section file it opens
};

// The subjects in screen order from the top.
const std::vector<GuideSubject>& guideSubjects();
// The section file of a subject number; "" for an unknown number.
std::string sectionFileOf(int subject);

// The guide folder, with a closing separator: "C:/ZerureroDizaz/" on Windows, the folder
// "ZerureroDizaz" at the drive root elsewhere.
std::string guideFolder(const std::string& driveRoot);
// The same folder as the help texts show it ("C:\ZerureroDizaz" on Windows), without a closing separator.
std::string guideFolderShown(const std::string& driveRoot);

// The maker's contact details shown by the main window, its hint and the contact window.
inline constexpr const char* kMakerName = "Tavrino Software";
inline constexpr const char* kMakerPhone = "(651) 555-0142";
inline constexpr const char* kMakerEmail = "help@tavrino.example";

inline constexpr const char* kPickSubjectText = "PICK A SUBJECT FIRST, PLEASE.\n\rCLICK 'OK' TO CONTINUE";
// The message for a section file that is not there (naming it).
std::string sectionMissingText(const std::string& path);
// The message for a section file the desktop could not open.
std::string sectionNotOpenedText(const std::string& path);

}  // namespace app
