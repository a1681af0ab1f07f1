#include "platform/ui/QtHost.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QUrl>

#include "platform/ui/Fields.h"
#include "platform/ui/Form.h"
#include "platform/ui/TitleBar.h"

namespace ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QMessageBox::Icon iconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Plain: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The buttons in their order, the first being the default, and the one Escape presses.
struct ButtonSet {
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton escape;
};

ButtonSet buttonsOf(Buttons b) {
    switch (b) {
    case Buttons::Ok: return {{QMessageBox::Ok}, QMessageBox::Ok};
    case Buttons::OkCancel: return {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel};
    case Buttons::YesNo: return {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Cancel};
    case Buttons::YesIgnore: return {{QMessageBox::Yes, QMessageBox::Ignore}, QMessageBox::Ignore};
    case Buttons::NoYes: return {{QMessageBox::No, QMessageBox::Yes}, QMessageBox::No};
    }
    return {{QMessageBox::Ok}, QMessageBox::Ok};
}

Answer answerOf(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Cancel;
    }
}

// The starting point of a file dialog: the default file name inside the initial folder.
QString startPath(const FileDialogOptions& o) {
    if (o.fileName.empty()) return qs(o.folder);
    if (o.folder.empty()) return qs(o.fileName);
    return QDir(qs(o.folder)).filePath(qs(o.fileName));
}

// The window a message or a window was opened over, and its field that had the keyboard. When the
// message is answered or the window closes, that window is made active again with the focus in that
// field: a window manager does not always give the activation back by itself (it may leave no window
// active, and Alt+F then opens no menu until the person clicks the window).
class FocusReturn {
public:
    explicit FocusReturn(QWidget* opener)
        : window_(opener ? opener->window() : nullptr), field_(window_ ? window_->focusWidget() : nullptr) {}

    void giveBack() const {
        if (!window_ || !window_->isVisible()) return;
        window_->activateWindow();
        // The field is put back only where the focus moved away from it; the window getting the
        // activation back keeps what it shows (a selection, a field's exit check not run again).
        if (field_ && field_->window() == window_ && field_->isVisible() && field_->isEnabled() &&
            window_->focusWidget() != field_)
            field_->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> field_;
};

// Gives the focus back once, when a window closes (as it closes, whether it was run or closed itself
// while opening). One per window, made at each opening.
class FocusReturnOnClose : public QObject {
public:
    FocusReturnOnClose(Form& form, QWidget* opener) : QObject(&form), back_(opener) {
        connect(&form, &QDialog::finished, this, [this] {
            back_.giveBack();
            deleteLater();
        });
    }

private:
    FocusReturn back_;
};

}  // namespace

// The window on top: a modal window open over the main window is the one a message or a dialog is
// asked from, and the one that gets the focus back.
QWidget* QtHost::parentWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return parent_ ? parent_ : QApplication::activeWindow();
}

Answer QtHost::message(const std::string& text, const std::string& title, MsgKind kind, Buttons buttons) {
    QMessageBox box(parentWindow());
    // "&&" shows as one "&" in a message as in every caption.
    box.setWindowTitle(shownCaption(qs(title.empty() ? std::string(kAppTitle) : title)));
    box.setTextFormat(Qt::PlainText);
    box.setText(shownCaption(qs(normalizeLineBreaks(text))));
    box.setIcon(iconOf(kind));
    const ButtonSet set = buttonsOf(buttons);
    for (auto b : set.buttons) box.addButton(b);
    box.setDefaultButton(set.buttons.front());
    box.setEscapeButton(set.escape);
    // A short message ("Version 4.5.0.4") makes a box narrower than its title needs in the title bar.
    widenThroughLayout(&box, titleBarWidth(&box));
    const FocusReturn back(box.parentWidget());
    box.exec();
    back.giveBack();
    auto* clicked = box.clickedButton();
    if (!clicked) return answerOf(set.escape);
    return answerOf(box.standardButton(clicked));
}

void QtHost::showForActivation(Form& form) {
    delete form.findChild<FocusReturnOnClose*>(QString(), Qt::FindDirectChildrenOnly);
    new FocusReturnOnClose(form, parentWindow());
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    // The keys go to the window just opened (Esc closes it), also when a key of the window under it
    // opened it.
    form.raise();
    form.activateWindow();
}

int QtHost::runModal(Form& form) {
    form.exec();
    return form.modalResult();
}

std::optional<std::string> QtHost::openFileName(const FileDialogOptions& options) {
    const FocusReturn back(parentWindow());
    const QString name =
        QFileDialog::getOpenFileName(parentWindow(), qs(options.title), startPath(options), qs(options.filter));
    back.giveBack();
    if (name.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(name).toStdString();
}

std::optional<std::string> QtHost::saveFileName(const FileDialogOptions& options) {
    QFileDialog dialog(parentWindow(), qs(options.title), qs(options.folder), qs(options.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (!options.defaultSuffix.empty()) dialog.setDefaultSuffix(qs(options.defaultSuffix));
    if (!options.fileName.empty()) dialog.selectFile(startPath(options));
    const FocusReturn back(dialog.parentWidget());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    back.giveBack();
    if (!chosen || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtHost::folderName(const FileDialogOptions& options) {
    const FocusReturn back(parentWindow());
    const QString name = QFileDialog::getExistingDirectory(parentWindow(), qs(options.title), qs(options.folder));
    back.giveBack();
    if (name.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(name).toStdString();
}

std::string proposedFile(const PrintOptions& options) {
    if (options.fileName.empty()) return {};
    if (options.fileFolder.empty()) return options.fileName;
    return QDir(qs(options.fileFolder)).filePath(qs(options.fileName)).toStdString();
}

void readyPrinter(QPrinter& printer, const PrintOptions& options) {
    printer.setDocName(qs(options.title));
    if (!options.fileName.empty()) printer.setDocName(QFileInfo(qs(options.fileName)).completeBaseName());
    printer.setCopyCount(options.copies > 0 ? options.copies : 1);
    if (!options.printerName.empty()) printer.setPrinterName(qs(options.printerName));
    if (options.fromPage > 0) printer.setFromTo(options.fromPage, options.toPage);
    // Not the locale's paper (A4 under a locale without a country): the forms are Letter forms.
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

void proposeFile(QPrintDialog& dialog, const PrintOptions& options) {
    const std::string file = proposedFile(options);
    if (file.empty()) return;
    // The file box of the dialog's "print to file" choice; the printer itself stays the one proposed.
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        box->setText(QDir::toNativeSeparators(qs(file)));
}

bool QtHost::printDialog(PrintOptions& options) {
    QPrinter printer(QPrinter::HighResolution);
    readyPrinter(printer, options);

    QPrintDialog dialog(&printer, parentWindow());
    proposeFile(dialog, options);
    if (!options.title.empty()) dialog.setWindowTitle(qs(options.title));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    const FocusReturn back(dialog.parentWidget());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    back.giveBack();
    if (!accepted) return false;

    options.copies = printer.copyCount();
    if (printer.printRange() == QPrinter::PageRange) {
        options.fromPage = printer.fromPage();
        options.toPage = printer.toPage();
    } else {
        options.fromPage = options.toPage = 0;
    }
    options.printerName = printer.printerName().toStdString();
    const QPageSize paper = printer.pageLayout().pageSize();
    options.paperSizeId = paper.isValid() ? static_cast<int>(paper.id()) : -1;
    options.paperWidthPt = paper.isValid() ? paper.size(QPageSize::Point).width() : 0;
    options.paperHeightPt = paper.isValid() ? paper.size(QPageSize::Point).height() : 0;
    options.duplex = static_cast<int>(printer.duplex());
    options.pdfPath.clear();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        QString file = printer.outputFileName();
        if (file.isEmpty()) {
            // Printing to a file without a name: ask for one rather than print nowhere.
            FileDialogOptions save;
            save.title = options.title;
            save.folder = options.fileFolder;
            save.fileName = options.fileName.empty() ? "print.pdf" : options.fileName;
            save.filter = "PDF files (*.pdf)";
            save.defaultSuffix = "pdf";
            auto chosen = saveFileName(save);
            if (!chosen) return false;
            file = qs(*chosen);
        }
        options.pdfPath = QDir::toNativeSeparators(file).toStdString();
    }
    return true;
}

bool QtHost::openDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path)));
}

std::optional<std::string> QtHost::inputText(const std::string& title, const std::string& prompt,
                                             const std::string& initial) {
    bool ok = false;
    const FocusReturn back(parentWindow());
    const QString text =
        QInputDialog::getText(parentWindow(), qs(title), qs(prompt), QLineEdit::Normal, qs(initial), &ok);
    back.giveBack();
    if (!ok) return std::nullopt;
    return text.toStdString();
}

}  // namespace ui
