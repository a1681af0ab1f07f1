#pragma once
// The base of every window: a QDialog shown modally, with the hooks the windows fill in.
//
// How a window is made: its layout is a Qt Designer form beside the class (Name.ui, compiled by
// AUTOUIC into Ui::Name) whose object names are the window's control names. The constructor, and
// nothing else, builds the controls: it runs the form's setupUi(this), points the public control
// members at the form's widgets (so callers and tests reach `w->SaveBtn` as before), wires the
// controls to the handlers (clicked -> SaveBtnClick, ui::onFieldExit -> mSiteExit; see
// platform/ui/Widgets.h for the field-exit rule), and last calls FormCreate(). FormCreate does the
// creation work the window's description gives (the bold font rule, field limits, texts that depend
// on the screen or the drive); it creates no control. Widgets come from the kit in platform/ui.
//
// Life of a window: constructed once (as above), then for each modal opening ShowModal() runs FormShow() and FormActivate() once, hands the window to the
// Host (QtHost: exec(); ScriptedHost: the test's script), and returns the modal result. Returning
// from a child window, picker or message does not run FormActivate again. Closing asks
// FormCloseQuery() (false keeps the window open) and then runs FormClose().
//
// Closing: every way a window closes goes through tryClose - its Exit button (Close), Esc and
// QDialog's reject/accept (done), the window manager's close box (closeEvent), a result set by a
// handler (setModalResult), another window closing it, and the host ending the modal run. There,
// before FormCloseQuery, a window holding unsaved work asks its question (unsavedWork): Yes saves
// (saveUnsavedWork) and closes when the save completed, No closes and the entry is given up, Cancel
// keeps the window open with the entry as it was. A record editor names its fields and its Save
// (editsFields): a field whose value differs from what it showed or last saved is unsaved work, asked
// about with the record question.
//
// Fonts: bold when the screen is wider than 800 pixels or has fewer than 120 pixels per inch.
// Keys: in edit fields (QLineEdit, QSpinBox-like editors) Enter and "+" move to the next field and the
// key is swallowed; date pickers (every QDateEdit of the window) step a day with "+" / "=" and "-".

#include <QDialog>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "platform/ui/Host.h"

class QDateEdit;
class QWidget;

namespace ui {

// Modal results, with the values of the classic windows toolkit.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// The bold font rule.
bool useBoldFont(int screenWidth, int pixelsPerInch);
// The rule applied to the primary screen (width in pixels, logical pixels per inch).
bool screenWantsBoldFont();
// Makes a widget's font bold or regular by the rule on the primary screen.
void applyBoldRule(QWidget* widget);

// Moves the keyboard focus from `from` to the next enabled, visible field of its window in the tab
// order (what Enter and "+" do in edit fields). Returns the widget that took the focus, or nullptr.
QWidget* focusNextField(QWidget* from);

// Sets a flag for the life of a scope and clears it on every way out, exceptions included: a window's
// "busy" flags (showing, closing, inside a field's exit check) never stay set after an error.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(Host& host, QWidget* parent = nullptr);
    ~Form() override;

    Host& host() const { return *host_; }

    // Runs the window modally (see the class comment) and returns its modal result.
    int ShowModal();
    bool isShowingModal() const { return showing_; }

    // Ends the modal run with a result (after FormCloseQuery agrees).
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }
    // Same as the close box: asks FormCloseQuery, then FormClose, then ends with mrCancel.
    void Close();

    void setCaption(const std::string& text);
    std::string caption() const;

    // A message box of this window: titled kAppTitle unless another title is given; an empty title
    // gives the window's own caption.
    Answer msg(const std::string& text, MsgKind kind = MsgKind::Information, Buttons buttons = Buttons::Ok,
               const std::string& title = kAppTitle);

    // Tells an error in an error box of this window: the engine's errors name the file and the cause.
    // For a window that recovers from an error on its own (closes anyway, keeps what was typed);
    // an error a handler does not recover from passes on to the program's edge, which tells it.
    void tellError(const std::exception& e);

    // Gives Enter / "+" next-field behaviour to an edit field (done automatically for the line edits
    // and spin boxes that exist when ShowModal runs or that FormShow / FormActivate made).
    void installNextFieldKeys(QWidget* edit);
    // Gives an edit field step keys: "+" or "=" calls `step` with 1, "-" with -1, and the key is
    // swallowed; Enter still moves to the next field.
    void installStepKeys(QWidget* edit, std::function<void(int)> step);
    // A date picker with the short date format "MM/dd/yyyy", a calendar pop-up and the day-step keys.
    static QDateEdit* makeDateEdit(QWidget* parent);

    // --- hooks ---
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    // The question a closing asks while the window holds an entry not yet saved; nullopt when it holds
    // none. It is shown as a confirmation with Yes, No and Cancel.
    struct UnsavedQuestion {
        std::string text;
        std::string title = kAppTitle;
    };
    virtual std::optional<UnsavedQuestion> unsavedWork();
    // Yes to that question: saves the entry; false when the save did not complete (it told why), and
    // the window stays open with the entry.
    virtual bool saveUnsavedWork();
    // The question of a record editor whose fields were changed and not saved.
    static UnsavedQuestion recordQuestion();

    // Used by the hosts: finish the modal run (runs the close hooks).
    bool tryClose(int result);

protected:
    // The unsaved-work question, for a window about to leave its entry without closing (paging to
    // another record): true when it may go on (nothing unsaved, saved on Yes, or No).
    bool settleUnsavedWork();

    // A record editor: a change of any of `fields` (what a person types or chooses: line edits, combo
    // and spin boxes, date pickers, check and radio boxes, groups of radio items) since fieldsShown()
    // is unsaved work, and Yes runs `save`. The save completed when it closed the window (its result
    // is the window's) or called fieldsShown() once stored; a save that stops leaves the window open.
    void editsFields(std::vector<QWidget*> fields, std::function<void()> save);
    // The fields as they read now are what the record holds: call it after showing a record and after
    // a save stored the fields.
    void fieldsShown();
    // Something of the entry besides the fields changed (values fetched, a mark toggled): unsaved work
    // until fieldsShown().
    void entryChanged() { entryChanged_ = true; }
    bool fieldsChanged() const;

    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Host* host_;
    int modalResult_ = mrNone;
    bool showing_ = false;
    bool closing_ = false;
    bool savingForClose_ = false;
    std::optional<int> closedBySave_;  // the result a save run by the closing's question closed with
    std::vector<QWidget*> fields_;
    std::vector<QString> shownValues_;
    bool entryChanged_ = false;
    std::function<void()> save_;
};

}  // namespace ui
