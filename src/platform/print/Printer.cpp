/*
 * Picks the printer for a job and turns a print::Font into a QFont whose family is installed where
 * possible. startJob fills the options, shows the host's dialog and takes the printer from the
 * host if it is a PrinterFactory, else builds a QtPrinter. The rest supports the reports: a check
 * for drawing outside a document, and the name of a form's PDF file.
 */
#include "platform/print/Printer.h"

#include <QFontDatabase>
#include <QString>

#include "platform/print/FontQt.h"
#include "platform/ui/Host.h"

namespace print {

namespace {

struct Substitute {
    const char* name;
    const char* family;
};
// Faces with the same advance widths as the ones the forms were laid out in.
constexpr Substitute kSubstitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

}  // namespace

// An installed name wins over its substitute. Otherwise the table is searched without regard to
// case, so "arial" gives "Liberation Sans", but only if that face is itself installed.
std::string resolveFamily(const std::string& name) {
    const QString qname = QString::fromStdString(name);
    if (QFontDatabase::hasFamily(qname)) return name;
    for (const auto& s : kSubstitutes) {
        if (qname.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0 &&
            QFontDatabase::hasFamily(QLatin1String(s.family)))
            return s.family;
    }
    return name;
}

QFont toQFont(const Font& font) {
    QFont f(QString::fromStdString(resolveFamily(font.name)));
    // Qt accepts only point sizes above zero, so zero or less becomes 1.
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold());
    f.setItalic(font.italic());
    f.setUnderline(font.underline());
    // Print metrics: no hinting, so widths scale with the resolution as on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

void Printer::requirePrinting(const char* what) const {
    if (!printing_) throw Error(std::string("printing: ") + what + " outside a begun document");
}

std::shared_ptr<Printer> RecordingFactory::makePrinter(const ui::PrintOptions&) {
    auto p = std::make_shared<RecordingPrinter>(dpiX_, dpiY_);
    // The factory shares ownership, so the recorded pages outlive the report's own pointer.
    jobs_.push_back(p);
    return p;
}

std::string formFileName(const std::string& form, const std::string& licence, int month, int year) {
    // Month 3 gives "03", month 11 stays "11".
    const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
    return form + "-" + licence + "-" + mm + "-" + std::to_string(year) + ".pdf";
}

std::shared_ptr<Printer> startJob(ui::Host& host, const std::string& title, int copies, const PdfProposal& pdf) {
    ui::PrintOptions options;
    options.title = title;
    options.copies = copies;
    options.fileFolder = pdf.folder;
    options.fileName = pdf.name;
    if (!host.printDialog(options)) return nullptr;
    std::shared_ptr<Printer> printer;
    // A cross-cast: PrinterFactory is unrelated to ui::Host, so only the host's actual class
    // decides.
    if (auto* factory = dynamic_cast<PrinterFactory*>(&host))
        printer = factory->makePrinter(options);
    else
        printer = std::make_shared<QtPrinter>(options);
    printer->setTitle(options.title);
    printer->setCopies(options.copies);
    return printer;
}

}  // namespace print
