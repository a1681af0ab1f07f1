#pragma once
// Where the program's folders are: the drive root they hang from, path joining, file lookup without
// regard to case, and the TEMP folder. No Qt.
//
// The drive root is, on Windows, the root of the drive of the current directory at start-up ("C:\");
// elsewhere the current directory at start-up itself. Tests point it at a temporary folder with
// setDriveRoot() (test::TempDrive does this and restores it).

#include <optional>
#include <string>

namespace paths {

// The native separator: '\\' on Windows, '/' elsewhere.
char separator();

std::string driveRoot();
// "" returns to the start-up value.
void setDriveRoot(const std::string& folder);

// a and b joined with one native separator (no doubled separator when a ends with one or b starts
// with one); an empty part gives the other.
std::string join(const std::string& a, const std::string& b);
std::string join(const std::string& a, const std::string& b, const std::string& c);

// The path of the entry `name` in `folder`, found without regard to case (an exact match first);
// nullopt when the folder has none or cannot be read.
std::optional<std::string> findFile(const std::string& folder, const std::string& name);

bool fileExists(const std::string& path);    // a regular file
bool folderExists(const std::string& path);  // a directory
// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const std::string& path);

// The folder for temporary work files: TEMP, else TMP, else the system's temporary folder.
std::string tempFolder();

}  // namespace paths
