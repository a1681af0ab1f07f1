/*
 * Converts folders between full paths and the short text kept in the settings.
 * settingsFolderText() compares the folder with the drive root name by name and drops the shared
 * part; folderFromSettings() puts the current root back in front. A stored folder therefore
 * follows the drive root when that changes.
 */
#include "data/SettingsFolders.h"

#include <vector>

#include "platform/shell/Paths.h"

namespace data {

namespace {

// Both separators count on every platform, because stored texts use backslashes even where native
// paths use "/".
bool isSep(char c) { return c == '/' || c == '\\'; }

// Characters of a UTF-8 text.
int charCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Empty names are dropped, so doubled, leading and closing separators make no difference to the
// comparison.
std::vector<std::string> splitNames(const std::string& path) {
    std::vector<std::string> names;
    std::string cur;
    for (char c : path) {
        if (isSep(c)) {
            if (!cur.empty()) names.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) names.push_back(cur);
    return names;
}

// Windows ignores case in file names; here only ASCII letters are folded, so accented letters must
// match exactly.
bool sameName(const std::string& a, const std::string& b) {
#ifdef _WIN32
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
#else
    return a == b;
#endif
}

std::string withClosingSeparator(std::string folder) {
    if (!folder.empty() && !isSep(folder.back())) folder += paths::separator();
    return folder;
}

}  // namespace

std::optional<std::string> settingsFolderText(const std::string& folder, const std::string& driveRoot, int width) {
    std::string stored = folder;
    const std::vector<std::string> rootNames = splitNames(driveRoot);
    const std::vector<std::string> names = splitNames(folder);
    // The drive root's own leading "/" (Linux) or drive letter (Windows) must match too.
    const bool rootAbsolute = !driveRoot.empty() && isSep(driveRoot.front());
    const bool folderAbsolute = !folder.empty() && isSep(folder.front());
    // The size test keeps the loop below from indexing past the end of names. Whole names are
    // compared, so "/data/org2" does not count as below "/data/org".
    bool under = !driveRoot.empty() && rootAbsolute == folderAbsolute && names.size() >= rootNames.size();
    for (std::size_t i = 0; under && i < rootNames.size(); ++i) under = sameName(rootNames[i], names[i]);
    if (under) {
        // With root "/data/org", the folder "/data/org/A/B" becomes "\A\B\" and the root itself
        // becomes "\".
        stored = "\\";
        for (std::size_t i = rootNames.size(); i < names.size(); ++i) stored += names[i] + "\\";
    }
    // The limit applies to the shortened text, so a long full path can still fit when it lies
    // below the root.
    if (charCount(stored) > width) return std::nullopt;
    return stored;
}

std::string folderFromSettings(const std::string& stored, const std::string& driveRoot) {
    if (stored.empty()) return "";
    // One leading backslash: a folder below the drive root. Two are a network folder (\\server\share\)
    // kept as it is.
    const bool network = stored.size() >= 2 && stored[0] == '\\' && stored[1] == '\\';
    if (stored.front() == '\\' && !network) {
        std::string folder = driveRoot;
        // Joining name by name turns the stored backslashes into native separators.
        for (const std::string& name : splitNames(stored)) folder = paths::join(folder, name);
        return withClosingSeparator(folder);
    }
    return withClosingSeparator(stored);
}

std::string folderTooLongMessage(const std::string& folder, int width) {
    return "THE FOLDER\n\r" + folder + "\n\rIS TOO LONG TO BE KEPT IN THE SETTINGS RECORD (AT MOST " +
           std::to_string(width) +
           " CHARACTERS BELOW THE DRIVE FOLDER).\n\r\rPLEASE CHOOSE A FOLDER WITH A SHORTER PATH.\n\r\rCLICK 'OK' TO "
           "CONTINUE.";
}

}  // namespace data
