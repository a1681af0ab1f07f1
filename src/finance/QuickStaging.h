#pragma once
// What the two staging windows of the bank exports (TQuickQinFrm, TQuickinFrm) share: the folder the
// file dialog starts in, reading the chosen file's bytes, the file's lines copied into the work table
// WAY_IN, and the folder kept in the settings (FLAGNOTE.QUICK_DIR).
//
// Order of writes: nothing is written until the file has been read and checked whole; then WAY_IN is
// filled (a work table, emptied through a new file), the folder is kept, and only then does a reader
// write financial records.

#include <optional>
#include <string>
#include <vector>

#include "finance/QuickImport.h"

class TdmForm;
namespace ui {
class Form;
}

namespace finance {

class QuickReader;

// A file chosen in the open dialog (starting in `folder` with `defaultName`) and its bytes; nullopt
// when the dialog was cancelled or the file could not be read (told in the window).
struct PickedExport {
    std::string path;
    std::string bytes;
};
std::optional<PickedExport> pickExport(ui::Form& window, const std::string& folder, const char* defaultName,
                                       const char* filter);

// A file that passed its checks: WAY_IN filled with its lines, its folder kept, the note (if any)
// shown, and the reader shown on its transactions.
void acceptExport(ui::Form& window, TdmForm& dm, const PickedExport& file, const std::vector<std::string>& lines,
                  const std::string& note, QuickReader* reader, std::vector<ImportTransaction> transactions);

// The start folder: the drive root for "C:\ Local Disk", the settings' QUICK_DIR for "Another
// Location" (the drive root when none is kept).
std::string importStartFolder(TdmForm& dm, bool otherLocation);

// The bytes of a chosen file; nullopt with `error` set when it cannot be read or is larger than any
// bank export (core::kLargestImportFile); a file that cannot be opened, or whose reading fails
// part-way, is refused whole.
std::optional<std::string> readImportFile(const std::string& path, std::string& error);

// WAY_IN emptied and given one record per line (each cut to the width of F1); left closed.
void stageLines(TdmForm& dm, const std::vector<std::string>& lines);

// Keeps the folder of the chosen file in the settings when its text fits QUICK_DIR.
void rememberImportFolder(TdmForm& dm, const std::string& path);

}  // namespace finance
