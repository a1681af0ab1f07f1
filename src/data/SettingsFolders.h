#pragma once
// Folders kept in the text fields of the settings record FLAGNOTE (BACK_DIR, QUICK_DIR, INVOICEDIR,
// OTHERDIR: 36 characters each).
//
// A folder under the drive root is stored relative to it, the way a Windows path without its drive
// letter reads: a leading backslash, backslashes between the names, and a closing backslash
// ("\ZIRIVIRO\BackUp12345\"). Such a text never collides with a real absolute path on Linux (those
// start with "/") and means the same folder on Windows. Any other folder is stored as it is.
//
// A folder whose stored text does not fit the field is refused (std::nullopt): the caller tells the
// person with folderTooLongMessage() and keeps the old value; a folder is never cut.
//
// Writers of these fields (the start-up, backup, restore, archive and import windows) store through
// settingsFolderText(); readers turn the stored text back into a folder with folderFromSettings().

#include <optional>
#include <string>

namespace data {

inline constexpr int kSettingsFolderWidth = 36;

// The text to store for `folder` (with or without a closing separator; the stored text of a folder
// under the drive root always ends with one), or nullopt when it would exceed `width` characters.
std::optional<std::string> settingsFolderText(const std::string& folder, const std::string& driveRoot,
                                              int width = kSettingsFolderWidth);

// The folder a stored text designates, with a closing native separator; "" for an empty text.
std::string folderFromSettings(const std::string& stored, const std::string& driveRoot);

// "THE FOLDER ... IS TOO LONG ..." naming the folder and the limit.
std::string folderTooLongMessage(const std::string& folder, int width = kSettingsFolderWidth);

}  // namespace data
