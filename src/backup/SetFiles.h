#pragma once
// The thirteen files of a backup set, in the order they are written and read, with the texts each
// file carries in the backup and restore windows.
//
// A set file is "B" + licence + letter + ".dbf" in one folder: a dBase table with the field list of
// its live table and all of its records, without an index file.

#include <array>
#include <string>

namespace backup {

struct SetFile {
    char letter;
    const char* table;          // the dBase table name ("SITEINFO")
    const char* writeQuestion;  // the backup's "stop between files" question; nullptr: none
    const char* readQuestion;   // the restore's "stop between files" question; nullptr: none
    const char* missingTitle;   // the restore's missing-file box; nullptr: a missing file is passed over
    const char* missingText;
    const char* overwriteText;  // the backup's overwrite question when this is the first file found
    const char* overwriteTitle;
};

inline constexpr int kSetFileCount = 13;

// The set in its order: S D I R G C X L E W P Q Z.
const std::array<SetFile, kSetFileCount>& setFiles();
const SetFile& setFile(char letter);

// "B" + licence + letter + ".dbf".
std::string setFileName(const std::string& licence, char letter);

}  // namespace backup
