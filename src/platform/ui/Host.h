#pragma once
// Everything that waits for a person goes through one Host: message boxes and questions, modal
// windows, file and folder dialogs, the print dialog, and opening a file with the desktop's viewer.
// The program runs with a QtHost; tests install a ScriptedHost that answers from a script, so no
// test ever blocks on a window.

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;

enum class MsgKind { Information, Warning, Error, Confirmation, Plain };
// YesIgnore: a question whose second answer passes the matter over (Escape answers Ignore).
// NoYes: Yes and No where No is the default, for a question whose Yes does what is seldom wanted.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesIgnore, NoYes };
// The answer to a message box (the close box / Escape counts as Cancel, or No for Yes/No).
enum class Answer { Ok, Cancel, Yes, No, Retry, Ignore };

// The title the program's message boxes carry unless a window gives its own.
inline constexpr const char* kAppTitle = " Dudarore Vadadod";
// The application title.
inline constexpr const char* kApplicationTitle = "Dudarore Vadadod";

struct FileDialogOptions {
    std::string title;
    std::string folder;        // initial folder
    std::string fileName;      // initial / default file name
    std::string filter;        // Qt filter text, "dBase files (*.dbf);;All files (*)"
    std::string defaultSuffix; // "dbf"
    // Save dialog: the dialog's own "replace the existing file?" question (false when the caller
    // asks its own question before it writes anything).
    bool confirmOverwrite = true;
};

// The choices of the print dialog, filled by the host.
struct PrintOptions {
    std::string title;           // the job title shown in the dialog
    int copies = 1;
    int fromPage = 0, toPage = 0;  // 0: all pages
    std::string printerName;     // "" the system's default printer
    std::string pdfPath;         // non-empty: print to this PDF file instead of a printer
    // The sheet and sides chosen in the dialog, handed on to the printer that prints the job.
    int paperSizeId = -1;        // a QPageSize::PageSizeId; -1 the printer's own
    double paperWidthPt = 0, paperHeightPt = 0;  // the sheet in points, for a custom size
    int duplex = -1;             // a QPrinter::DuplexMode; -1 the printer's own
    // The PDF file the dialog proposes when the person prints to a file: the folder and a name that
    // tells the form and its month ("FormG1-12345-11-2026.pdf"); empty: the dialog's own proposal.
    std::string fileFolder;
    std::string fileName;
};

class Host {
public:
    virtual ~Host() = default;

    // Shows a message box and returns the answer. The text may hold "\n\r", "\r\n" or "\r\r\n" line
    // breaks; they show as line breaks. An empty title gives kAppTitle.
    virtual Answer message(const std::string& text, const std::string& title, MsgKind kind, Buttons buttons) = 0;

    // Runs a window modally; returns its modal result. Called by Form::ShowModal after the window's
    // activation work has run.
    virtual int runModal(Form& form) = 0;
    // Called by Form::ShowModal before the window's activation work, so that what the activation asks
    // or tells appears over the window being opened. The real host shows the window modally here; the
    // default does nothing.
    virtual void showForActivation(Form& form) { (void)form; }

    virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> folderName(const FileDialogOptions& options) = 0;

    // The print dialog: false when the person cancels; on true `options` holds the choices.
    virtual bool printDialog(PrintOptions& options) = 0;

    // Opens a file with the desktop's viewer (a guide section PDF, a written workbook).
    virtual bool openDocument(const std::string& path) = 0;

    // A line of text asked for in a small input box; nullopt on Cancel.
    virtual std::optional<std::string> inputText(const std::string& title, const std::string& prompt,
                                                 const std::string& initial) = 0;
};

// Shorthands over Host::message with the program's default title.
void showMessage(Host& host, const std::string& text, const std::string& title = kAppTitle,
                 MsgKind kind = MsgKind::Information);
bool askYesNo(Host& host, const std::string& text, const std::string& title = kAppTitle,
              MsgKind kind = MsgKind::Confirmation);
bool askOkCancel(Host& host, const std::string& text, const std::string& title = kAppTitle,
                 MsgKind kind = MsgKind::Confirmation);

// The program's message texts use "\n\r", "\r\n" and "\r\r\n" (and lone "\r") as line breaks;
// this turns each of them into one "\n" and keeps blank lines the text asks for.
std::string normalizeLineBreaks(const std::string& text);

}  // namespace ui
