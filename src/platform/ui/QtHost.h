#pragma once
// The host of the running program: real Qt dialogs.
//
// Message boxes carry the program's text with its line breaks made plain ("\n\r", "\r\n", "\r\r\n"),
// the given title (kAppTitle when empty), the icon of the kind (information, warning, error, question,
// none) and the buttons asked for; the first button is the default, and Escape or the close box
// answers Cancel (No for Yes/No, OK for a box with OK alone). Modal windows run with QDialog::exec.
// The print dialog fills PrintOptions, with the PDF file when the person chose to print to a file.
// Every message box and dialog belongs to the window it was opened over (the modal window on top, else
// the main window), and every message, dialog and window gives the focus back as it closes: the window
// it was opened over becomes active again, with the keyboard in the field that had it.

#include "platform/ui/Host.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace ui {

// The print dialog's proposals, before it is made: the printed forms are US Letter forms, so Letter
// paper unless the person chooses another; the job's name is the proposed file's name.
void readyPrinter(QPrinter& printer, const PrintOptions& options);
// Once it is made: the PDF file proposed in `options` (its folder and name) is the file it prints to
// when the person chooses to print to a file.
void proposeFile(QPrintDialog& dialog, const PrintOptions& options);
// The proposed PDF file as a path; empty when none was proposed.
std::string proposedFile(const PrintOptions& options);

class QtHost : public Host {
public:
    // `parent`: the window the dialogs belong to while no modal window is open; nullptr uses the active
    // window at the time.
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}

    void setParentWindow(QWidget* parent) { parent_ = parent; }

    Answer message(const std::string& text, const std::string& title, MsgKind kind, Buttons buttons) override;
    int runModal(Form& form) override;
    void showForActivation(Form& form) override;
    std::optional<std::string> openFileName(const FileDialogOptions& options) override;
    std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> folderName(const FileDialogOptions& options) override;
    bool printDialog(PrintOptions& options) override;
    bool openDocument(const std::string& path) override;
    std::optional<std::string> inputText(const std::string& title, const std::string& prompt,
                                         const std::string& initial) override;

private:
    QWidget* parentWindow() const;
    QWidget* parent_;
};

}  // namespace ui
