// The real host's message boxes and modal runs. Each dialog is answered by a timer that fires inside
// its event loop, so nothing waits for a person.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/QtHost.h"
#include "platform/ui/TitleBar.h"
#include "WhenModal.h"

namespace {

using uitest::whenModal;

struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

BoxSeen answer(QWidget* w, QMessageBox::StandardButton press) {
    BoxSeen seen;
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
        ADD_FAILURE() << "no message box";
        if (w) w->close();
        return seen;
    }
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (auto* b : box->buttons()) seen.buttons.push_back(box->standardButton(b));
    if (box->defaultButton()) seen.defaultButton = box->standardButton(box->defaultButton());
    if (press == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->button(press)->click();
    return seen;
}

TEST(QtHostMessages, TextTitleIconButtonsAndAnswer) {
    ui::QtHost host;
    BoxSeen seen;
    whenModal([&](QWidget* w) { seen = answer(w, QMessageBox::No); });
    const auto a = host.message("THIS DEAL IS ALREADY IN THE DATAFILE.\n\rPLEASE CLICK 'OK'.", "",
                                ui::MsgKind::Confirmation, ui::Buttons::YesNo);
    EXPECT_EQ(a, ui::Answer::No);
    EXPECT_EQ(seen.title, " Dudarore Vadadod");
    EXPECT_EQ(seen.text, "THIS DEAL IS ALREADY IN THE DATAFILE.\nPLEASE CLICK 'OK'.");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 2u);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
}

// A message shows "&&" as one "&", as every caption does ("6E && 7E" is shown "6E & 7E"); a single
// "&" is shown as it is.
TEST(QtHostMessages, ADoubledAmpersandShowsAsOne) {
    ui::QtHost host;
    BoxSeen seen;
    whenModal([&](QWidget* w) { seen = answer(w, QMessageBox::Ok); });
    host.message("DID NOT FIND ONE OR BOTH OF 6E && 7E\n\rP & L", "TAX && FEES", ui::MsgKind::Information,
                 ui::Buttons::Ok);
    EXPECT_EQ(seen.text.toStdString(), "DID NOT FIND ONE OR BOTH OF 6E & 7E\nP & L");
    EXPECT_EQ(seen.title.toStdString(), "TAX & FEES");
}

TEST(QtHostMessages, KindsAndButtonSets) {
    struct Case {
        ui::MsgKind kind;
        ui::Buttons buttons;
        QMessageBox::StandardButton press;  // NoButton: Escape
        QMessageBox::Icon icon;
        std::size_t buttonCount;
        ui::Answer answer;
    };
    const Case cases[] = {
        {ui::MsgKind::Information, ui::Buttons::Ok, QMessageBox::Ok, QMessageBox::Information, 1, ui::Answer::Ok},
        {ui::MsgKind::Warning, ui::Buttons::OkCancel, QMessageBox::Cancel, QMessageBox::Warning, 2, ui::Answer::Cancel},
        {ui::MsgKind::Error, ui::Buttons::RetryCancel, QMessageBox::Retry, QMessageBox::Critical, 2, ui::Answer::Retry},
        {ui::MsgKind::Confirmation, ui::Buttons::YesNoCancel, QMessageBox::Cancel, QMessageBox::Question, 3,
         ui::Answer::Cancel},
        {ui::MsgKind::Plain, ui::Buttons::YesNo, QMessageBox::NoButton, QMessageBox::NoIcon, 2, ui::Answer::No},
        {ui::MsgKind::Warning, ui::Buttons::OkCancel, QMessageBox::NoButton, QMessageBox::Warning, 2,
         ui::Answer::Cancel},
        {ui::MsgKind::Confirmation, ui::Buttons::YesIgnore, QMessageBox::Ignore, QMessageBox::Question, 2,
         ui::Answer::Ignore},
        {ui::MsgKind::Confirmation, ui::Buttons::YesIgnore, QMessageBox::NoButton, QMessageBox::Question, 2,
         ui::Answer::Ignore},
    };
    ui::QtHost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        BoxSeen seen;
        whenModal([&](QWidget* w) { seen = answer(w, c.press); });
        EXPECT_EQ(host.message("TEXT", " Please confirm...", c.kind, c.buttons), c.answer);
        EXPECT_EQ(seen.title, " Please confirm...");
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons.size(), c.buttonCount);
    }
}

// A box whose text is short ("Version 4.5.0.4", the About box) is still as wide as its title needs in
// the window manager's title bar.
TEST(QtHostMessages, AShortMessageKeepsItsTitleWhole) {
    ui::QtHost host;
    int width = 0, needs = 0;
    whenModal([&](QWidget* w) {
        width = w->width();
        needs = ui::titleBarWidth(w);
        answer(w, QMessageBox::Ok);
    });
    host.message("Version 4.5.0.4", " Dudarore Vadadod", ui::MsgKind::Information, ui::Buttons::Ok);
    EXPECT_GT(needs, 100);
    EXPECT_GE(width, needs);
}

class TSmallFrm : public ui::Form {
public:
    explicit TSmallFrm(ui::Host& host) : ui::Form(host) { Name = new QLineEdit(this); }
    void FormActivate() override { ++activations; }
    void FormClose() override { ++closes; }
    QLineEdit* Name;
    int activations = 0;
    int closes = 0;
};

TEST(QtHostModal, RunsTheWindowUntilItClosesWithItsResult) {
    ui::QtHost host;
    TSmallFrm form(host);
    whenModal([](QWidget* w) { static_cast<ui::Form*>(w)->setModalResult(ui::mrYes); });
    EXPECT_EQ(form.ShowModal(), ui::mrYes);
    EXPECT_EQ(form.activations, 1);
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.isVisible());

    // The close box: mrCancel through the close hook.
    whenModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(form.closes, 2);

    // Escape closes like the close box.
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(form.closes, 3);
}

// The activation work runs over the window being opened: it is on screen, modal, when FormActivate
// asks or tells something. A window that refuses to open in its activation is taken down again.
class TActivatingFrm : public ui::Form {
public:
    explicit TActivatingFrm(ui::Host& host) : ui::Form(host) {}
    void FormActivate() override {
        shownAtActivation = isVisible() && isModal();
        if (refuse) setModalResult(ui::mrCancel);
    }
    bool refuse = false;
    bool shownAtActivation = false;
};

TEST(QtHostModal, ActivationRunsWithTheWindowOnScreen) {
    ui::QtHost host;
    TActivatingFrm form(host);
    whenModal([](QWidget* w) { static_cast<ui::Form*>(w)->setModalResult(ui::mrOk); });
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_TRUE(form.shownAtActivation);
    EXPECT_FALSE(form.isVisible());

    form.refuse = true;
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
    EXPECT_TRUE(form.shownAtActivation);
    EXPECT_FALSE(form.isVisible()) << "a window refused while opening does not stay on screen";
}

}  // namespace

namespace {

// The print dialog proposes US Letter paper whatever the locale's paper (A4 under a locale without a
// country), and, for printing to a file, the PDF file the job proposes: the organization's folder
// and a name telling the form and its month.
TEST(QtHostPrint, LetterPaperAndTheJobsFileAreProposed) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    ui::PrintOptions options;
    options.title = "Tavrino Print";
    options.fileFolder = "/home/bookkeeper/ZIRIVIRO/12345";
    options.fileName = "FormG1-12345-11-2026.pdf";
    QPrinter printer(QPrinter::HighResolution);
    ui::readyPrinter(printer, options);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.docName(), "FormG1-12345-11-2026");
    EXPECT_EQ(ui::proposedFile(options), "/home/bookkeeper/ZIRIVIRO/12345/FormG1-12345-11-2026.pdf");
    {
        QPrintDialog dialog(&printer);
        ui::proposeFile(dialog, options);
        const auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "/home/bookkeeper/ZIRIVIRO/12345/FormG1-12345-11-2026.pdf");
    }
    // A job that proposes no file keeps the dialog's own proposal.
    options.fileName.clear();
    EXPECT_EQ(ui::proposedFile(options), "");
    QLocale::setDefault(before);
}

}  // namespace
