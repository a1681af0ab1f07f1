/*
 * Stands in for the person at the screen: expectations are appended to one queue, and a prompt
 * raised by the program is checked against its front. A match is popped and supplies the reply;
 * otherwise a test failure is recorded and the prompt gets a cancelling reply, so the program runs
 * on. A modal window's expectation leaves the queue before its function runs, so prompts raised
 * inside that window meet the expectations queued after it. What was shown is kept apart from the
 * script and can still be read once the queue is empty.
 */
#include "support/ScriptedHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace test {

namespace {

const char* answerName(ui::Answer a) {
    switch (a) {
    case ui::Answer::Ok: return "Ok";
    case ui::Answer::Cancel: return "Cancel";
    case ui::Answer::Yes: return "Yes";
    case ui::Answer::No: return "No";
    case ui::Answer::Retry: return "Retry";
    case ui::Answer::Ignore: return "Ignore";
    }
    return "?";
}

// Lets message() reject a scripted answer the box has no button for. YesNo and NoYes offer the
// same two answers, so Cancel gives false for both.
bool offers(ui::Buttons b, ui::Answer a) {
    switch (b) {
    case ui::Buttons::Ok: return a == ui::Answer::Ok;
    case ui::Buttons::OkCancel: return a == ui::Answer::Ok || a == ui::Answer::Cancel;
    case ui::Buttons::YesNo:
    case ui::Buttons::NoYes: return a == ui::Answer::Yes || a == ui::Answer::No;
    case ui::Buttons::YesNoCancel: return a == ui::Answer::Yes || a == ui::Answer::No || a == ui::Answer::Cancel;
    case ui::Buttons::RetryCancel: return a == ui::Answer::Retry || a == ui::Answer::Cancel;
    case ui::Buttons::YesIgnore: return a == ui::Answer::Yes || a == ui::Answer::Ignore;
    }
    return false;
}

// What closing the box without a choice answers.
ui::Answer escapeAnswer(ui::Buttons b) {
    switch (b) {
    case ui::Buttons::Ok: return ui::Answer::Ok;
    case ui::Buttons::YesNo:
    case ui::Buttons::NoYes: return ui::Answer::No;
    case ui::Buttons::YesIgnore: return ui::Answer::Ignore;
    // Covers OkCancel, YesNoCancel and RetryCancel, which all have a Cancel button; a new set of
    // buttons without one needs its own case above.
    default: return ui::Answer::Cancel;
    }
}

// The text as a person sees it, for failure reports.
std::string visible(const std::string& text) {
    // Line breaks become the two characters of their escape, so a report about a message of
    // several lines stays on one line.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

}  // namespace

// The check empties the script, so a test that has already called it gets no second report here.
ScriptedHost::~ScriptedHost() { verifyAllConsumed(); }

void ScriptedHost::expectMessage(const std::string& substring, ui::Answer answer) {
    // The fields are filled by position: kind, text, answer, value, drive, then copies, which
    // keeps its default of 1 when left out.
    script_.push_back({Kind::Message, substring, answer, std::nullopt, {}});
}

void ScriptedHost::expectModal(const std::string& className, std::function<int(ui::Form&)> drive) {
    script_.push_back({Kind::Modal, className, ui::Answer::Ok, std::nullopt, std::move(drive)});
}

void ScriptedHost::expectOpenFile(std::optional<std::string> path) {
    script_.push_back({Kind::OpenFile, "", ui::Answer::Ok, std::move(path), {}});
}

void ScriptedHost::expectSaveFile(std::optional<std::string> path) {
    script_.push_back({Kind::SaveFile, "", ui::Answer::Ok, std::move(path), {}});
}

void ScriptedHost::expectFolder(std::optional<std::string> path) {
    script_.push_back({Kind::Folder, "", ui::Answer::Ok, std::move(path), {}});
}

void ScriptedHost::expectPrint(std::optional<std::string> pdfPath, int copies) {
    script_.push_back({Kind::Print, "", ui::Answer::Ok, std::move(pdfPath), {}, copies});
}

void ScriptedHost::expectInput(std::optional<std::string> text) {
    script_.push_back({Kind::Input, "", ui::Answer::Ok, std::move(text), {}});
}

const char* ScriptedHost::kindName(Kind k) {
    switch (k) {
    case Kind::Message: return "message box";
    case Kind::Modal: return "modal window";
    case Kind::OpenFile: return "open-file dialog";
    case Kind::SaveFile: return "save-file dialog";
    case Kind::Folder: return "folder dialog";
    case Kind::Print: return "print dialog";
    case Kind::Input: return "input box";
    }
    return "?";
}

std::string ScriptedHost::describe(const Expectation& e) {
    std::string s = kindName(e.kind);
    if (!e.text.empty()) s += " \"" + visible(e.text) + "\"";
    if (e.kind == Kind::Message) s += std::string(" answered ") + answerName(e.answer);
    return s;
}

// Compares the kind alone; message() and runModal() compare the text or class name themselves. On
// a mismatch the expectation stays at the front, so a later prompt can still use it or
// verifyAllConsumed() reports it.
std::optional<ScriptedHost::Expectation> ScriptedHost::take(Kind k, const std::string& prompt) {
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << prompt << " (the script is empty)";
        return std::nullopt;
    }
    if (script_.front().kind != k) {
        ADD_FAILURE() << "Unexpected " << prompt << "; the script expected the " << describe(script_.front());
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the queue's element; the caller then owns the
    // function or value.
    Expectation e = std::move(script_.front());
    script_.pop_front();
    return e;
}

void ScriptedHost::verifyAllConsumed() {
    for (const Expectation& e : script_) ADD_FAILURE() << "Expected but never shown: " << describe(e);
    script_.clear();
}

ui::Answer ScriptedHost::message(const std::string& text, const std::string& title, ui::MsgKind kind,
                                 ui::Buttons buttons) {
    // The answer starts as the Esc one and is replaced further down only when the script matches
    // and the box offers the scripted answer.
    Message m{text, title.empty() ? std::string(ui::kAppTitle) : title, kind, buttons, escapeAnswer(buttons)};
    const std::string prompt = "message box \"" + visible(text) + "\" titled \"" + m.title + "\"";
    // Even in this mode a message expectation at the front is still checked below; an expectation
    // of another kind is left in place for its own prompt.
    if (anyMessage_ && (script_.empty() || script_.front().kind != Kind::Message)) {
        messages_.push_back(m);
        return m.answer;
    }
    if (!script_.empty() && script_.front().kind == Kind::Message) {
        const Expectation& e = script_.front();
        // An empty substring matches any message.
        const bool matches = text.find(e.text) != std::string::npos ||
                             ui::normalizeLineBreaks(text).find(e.text) != std::string::npos;
        if (!matches) {
            ADD_FAILURE() << "Unexpected " << prompt << "; the script expected the " << describe(e);
        } else if (!offers(buttons, e.answer)) {
            ADD_FAILURE() << "The script answers " << answerName(e.answer) << " to the " << prompt
                          << ", which has no such button";
            // The expected message did come, so its expectation is used up although the answer was
            // unusable; left in place, it would be reported again as never shown.
            script_.pop_front();
        } else {
            m.answer = e.answer;
            script_.pop_front();
        }
    } else {
        // The front is not a message here, so this call only records the failure and returns
        // nothing to use.
        take(Kind::Message, prompt);
    }
    messages_.push_back(m);
    return m.answer;
}

std::string ScriptedHost::classNameOf(const ui::Form& form) {
    // Through a reference to a polymorphic class typeid gives the dynamic type, so the derived
    // window is named rather than ui::Form.
    const char* mangled = typeid(form).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    // For "test::TFooFrm" the last "::" is at 4, so the name is taken from 6: "TFooFrm".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

int ScriptedHost::runModal(ui::Form& form) {
    const std::string name = classNameOf(form);
    // Recorded before the script is consulted, so unexpected windows are listed too.
    modals_.push_back(name);
    const std::string prompt = "modal window " + name;
    // take() would accept any modal expectation, so a wrong class must be caught first; the
    // expectation then stays queued.
    if (!script_.empty() && script_.front().kind == Kind::Modal && script_.front().text != name) {
        ADD_FAILURE() << "Unexpected " << prompt << "; the script expected the " << describe(script_.front());
        form.tryClose(ui::mrCancel);
        return ui::mrCancel;
    }
    auto e = take(Kind::Modal, prompt);
    if (!e) {
        form.tryClose(ui::mrCancel);
        return ui::mrCancel;
    }
    // Shown (offscreen) so that focus and visibility behave as on a screen.
    form.show();
    form.activateWindow();
    // Delivers the pending show and activation events before the function touches the window.
    QCoreApplication::processEvents();
    const int result = e->drive ? e->drive(form) : ui::mrCancel;
    // A result the window set itself wins over the one the function returned. If neither gave one,
    // the window is closed with mrCancel.
    if (form.modalResult() == ui::mrNone) {
        if (!form.tryClose(result == ui::mrNone ? ui::mrCancel : result)) {
            ADD_FAILURE() << "The " << name << " window refused to close at the end of its script";
        }
    }
    form.hide();
    // The caller never receives mrNone, even when the window refused to close.
    return form.modalResult() == ui::mrNone ? ui::mrCancel : form.modalResult();
}

std::optional<std::string> ScriptedHost::fileDialog(Kind k, const char* what, const ui::FileDialogOptions& options) {
    // Recorded first, so cancelled and unexpected dialogs are listed as well.
    fileDialogs_.push_back(options);
    auto e = take(k, std::string(what) + " \"" + options.title + "\"");
    if (!e) return std::nullopt;
    return e->value;
}

std::optional<std::string> ScriptedHost::openFileName(const ui::FileDialogOptions& options) {
    return fileDialog(Kind::OpenFile, "open-file dialog", options);
}

std::optional<std::string> ScriptedHost::saveFileName(const ui::FileDialogOptions& options) {
    return fileDialog(Kind::SaveFile, "save-file dialog", options);
}

std::optional<std::string> ScriptedHost::folderName(const ui::FileDialogOptions& options) {
    return fileDialog(Kind::Folder, "folder dialog", options);
}

bool ScriptedHost::printDialog(ui::PrintOptions& options) {
    auto e = take(Kind::Print, "print dialog \"" + options.title + "\"");
    if (!e || !e->value) {
        // A cancelled job is recorded too, with its options as the program passed them.
        printJobs_.push_back(options);
        return false;
    }
    options.pdfPath = *e->value;
    options.printerName.clear();
    options.copies = e->copies;
    printJobs_.push_back(options);
    return true;
}

bool ScriptedHost::openDocument(const std::string& path) {
    opened_.push_back(path);
    return true;
}

std::optional<std::string> ScriptedHost::inputText(const std::string& title, const std::string& prompt,
                                                   const std::string& initial) {
    (void)initial;
    auto e = take(Kind::Input, "input box \"" + title + "\" asking \"" + prompt + "\"");
    if (!e) return std::nullopt;
    return e->value;
}

const char* closePathName(ClosePath path) {
    switch (path) {
    case ClosePath::ExitButton: return "the Exit button";
    case ClosePath::Escape: return "Esc";
    case ClosePath::CloseBox: return "the close box";
    }
    return "?";
}

void closeBy(ui::Form& form, ClosePath path, QAbstractButton* exitButton) {
    switch (path) {
    case ClosePath::ExitButton:
        // The button is used on this path alone and must not be null here; Qt ignores a click on a
        // disabled button.
        exitButton->click();
        break;
    case ClosePath::Escape: {
        // As typed: to the field with the focus, passed up to the window when the field leaves it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers at once, so the key has been handled on return and the event can live
        // on the stack.
        QApplication::sendEvent(form.focusWidget() ? form.focusWidget() : static_cast<QWidget*>(&form), &press);
        break;
    }
    case ClosePath::CloseBox:
        form.close();
        break;
    }
}

}  // namespace test
