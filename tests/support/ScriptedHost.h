#pragma once
// The host of the tests: answers every prompt from a script written before the action, so no test
// ever waits on a window.
//
// The script is a queue taken in order: each prompt (message box, modal window, file, folder, print
// or input dialog) must match the next expectation, else the test fails (ADD_FAILURE) and the prompt
// is answered Cancel (No for a Yes/No box, OK for an OK box, nullopt for dialogs, mrCancel for
// windows). Every message is recorded, expected or not. Files the program asks the desktop to open
// are recorded and not opened. Expectations left over fail the test at verifyAllConsumed() or, at
// the latest, when the host is destroyed.
//
// A modal window is driven by the expectation's function while the window is shown (offscreen): the
// function sets controls and presses buttons through the handlers and returns a modal result. When
// the window closed itself (Close, setModalResult), that result stands; when it is still open, the
// host closes it with the returned result, running its close hooks as the close box would.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/Printer.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

class QAbstractButton;

namespace test {

class ScriptedHost : public ui::Host {
public:
    struct Message {
        std::string text;   // as the program gave it
        std::string title;  // kAppTitle when the program gave none
        ui::MsgKind kind;
        ui::Buttons buttons;
        ui::Answer answer;
    };

    ScriptedHost() = default;
    ~ScriptedHost() override;
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;

    // --- the script ---
    // The next prompt is a message box whose text contains `substring` (in its line breaks as given,
    // or with each line break made "\n"); it is answered `answer`, which must be one of its buttons.
    void expectMessage(const std::string& substring, ui::Answer answer = ui::Answer::Ok);
    // The next prompt is the modal window of that class ("TSelSiteNumFrm").
    void expectModal(const std::string& className, std::function<int(ui::Form&)> drive);
    // File, folder, print and input dialogs: the value chosen, or nullopt for Cancel.
    void expectOpenFile(std::optional<std::string> path);
    void expectSaveFile(std::optional<std::string> path);
    void expectFolder(std::optional<std::string> path);
    // The print dialog: a PDF file to print to, or nullopt for Cancel; `copies` as set in the dialog.
    void expectPrint(std::optional<std::string> pdfPath, int copies = 1);
    void expectInput(std::optional<std::string> text);

    // --- what happened ---
    const std::vector<Message>& messages() const { return messages_; }

    const std::vector<std::string>& openedDocuments() const { return opened_; }
    // The options of every file and folder dialog, and of every print dialog, in order.
    const std::vector<ui::FileDialogOptions>& fileDialogs() const { return fileDialogs_; }
    const std::vector<ui::PrintOptions>& printJobs() const { return printJobs_; }
    // Class names of the modal windows run, in order.
    const std::vector<std::string>& modalWindows() const { return modals_; }
    // Messages not in the script are answered as Esc would answer them instead of failing the test
    // (what a program shows after a stop of the program that a test stands for is seen by nobody); the
    // script is forgotten.
    void answerAnyMessage(bool on) {
        anyMessage_ = on;
        if (on) script_.clear();
    }
    // Fails the test for every expectation not yet used, and forgets them.
    void verifyAllConsumed();
    bool allConsumed() const { return script_.empty(); }

    // --- ui::Host ---
    ui::Answer message(const std::string& text, const std::string& title, ui::MsgKind kind,
                       ui::Buttons buttons) override;
    int runModal(ui::Form& form) override;
    std::optional<std::string> openFileName(const ui::FileDialogOptions& options) override;
    std::optional<std::string> saveFileName(const ui::FileDialogOptions& options) override;
    std::optional<std::string> folderName(const ui::FileDialogOptions& options) override;
    bool printDialog(ui::PrintOptions& options) override;
    bool openDocument(const std::string& path) override;
    std::optional<std::string> inputText(const std::string& title, const std::string& prompt,
                                         const std::string& initial) override;

    // The class name a window is expected under: its most derived C++ class, without namespaces.
    static std::string classNameOf(const ui::Form& form);

private:
    enum class Kind { Message, Modal, OpenFile, SaveFile, Folder, Print, Input };
    struct Expectation {
        Kind kind;
        std::string text;  // message substring, window class
        ui::Answer answer = ui::Answer::Ok;
        std::optional<std::string> value;
        std::function<int(ui::Form&)> drive;
        int copies = 1;  // the print dialog's copies
    };
    static const char* kindName(Kind k);
    static std::string describe(const Expectation& e);
    // Takes the next expectation when it is of kind `k`; otherwise fails the test describing `prompt`.
    std::optional<Expectation> take(Kind k, const std::string& prompt);
    std::optional<std::string> fileDialog(Kind k, const char* what, const ui::FileDialogOptions& options);

    std::deque<Expectation> script_;
    bool anyMessage_ = false;
    std::vector<Message> messages_;
    std::vector<std::string> opened_;
    std::vector<ui::FileDialogOptions> fileDialogs_;
    std::vector<ui::PrintOptions> printJobs_;
    std::vector<std::string> modals_;
};

// The ways a person closes a window, each reaching the window's close hooks as on a screen: its Exit
// button, Esc (wherever the focus is), and the window manager's close box.
enum class ClosePath { ExitButton, Escape, CloseBox };
inline constexpr ClosePath kClosePaths[] = {ClosePath::ExitButton, ClosePath::Escape, ClosePath::CloseBox};
const char* closePathName(ClosePath path);
// Closes `form` by `path`; `exitButton` is the window's Exit button.
void closeBy(ui::Form& form, ClosePath path, QAbstractButton* exitButton);

// The scripted host whose print jobs go to recording printers (host.lastJob()), for the tests of
// printed pages.
class PrintingHost : public ScriptedHost, public print::RecordingFactory {};

}  // namespace test
