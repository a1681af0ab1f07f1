/*
 * Fills a year list and, on each choice the person makes there, carries the active sites from the
 * site file to a workbook. The constructor builds the controls and fills the list, and
 * CB_YearSelectionChange runs the whole export in one pass: find the file, release the shared
 * cursor, read, make the rows, ask for a name, save. Each step that cannot go on ends the pass
 * early, with a message unless no year is selected or the save dialog is cancelled.
 */
#include "invreports/SummaryInvAnnualFrm.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

#include "data/dmForm.h"
#include "invreports/SiteListExport.h"
#include "platform/dbf/Dbf.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "platform/zip/Zip.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SummaryInvAnnualFrm.h"

TSummaryInvAnnualFrm::TSummaryInvAnnualFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SummaryInvAnnualFrm>()), reg_(reg) {
    // setupUi creates the widgets, so it comes before their pointers are copied and before
    // FormCreate uses them.
    form_->setupUi(this);
    Label1 = form_->Label1;
    CB_YearSelection = form_->CB_YearSelection;
    // activated: every choice the person makes, the year already shown included.
    connect(CB_YearSelection, &QComboBox::activated, this, [this](int) { CB_YearSelectionChange(); });
    FormCreate(QDate::currentDate().year());
}

// Defined here because the header only declares Ui::SummaryInvAnnualFrm, and the unique_ptr needs
// the complete type to delete it.
TSummaryInvAnnualFrm::~TSummaryInvAnnualFrm() = default;

void TSummaryInvAnnualFrm::FormCreate(int currentYear) {
    ui::applyBoldRule(this);
    ui::fitTitle(this);
    CB_YearSelection->clear();
    for (int year = 2000; year <= currentYear; ++year) CB_YearSelection->addItem(QString::number(year));
    // In 2024 the list holds 25 years and index 24 is selected. A clock set before 2000 leaves it
    // empty with index -1, which CB_YearSelectionChange ignores.
    CB_YearSelection->setCurrentIndex(CB_YearSelection->count() - 1);
}

void TSummaryInvAnnualFrm::CB_YearSelectionChange() {
    if (CB_YearSelection->currentIndex() < 0) return;
    const std::string year = CB_YearSelection->currentText().toStdString();
    const std::string dataFolder = reg_.MainFrm->mSessPath;
    if (!invreports::findSiteFile(dataFolder)) {
        msg("File not found: " + paths::join(dataFolder, invreports::kSiteFileName));
        return;
    }
    try {
        // The data module's cursor on the site file (the main window leaves it open for its caption)
        // holds the file for this program alone; it is closed so that the export's own cursor can
        // read. Whoever needs it next opens it again.
        if (reg_.dmForm) reg_.dmForm->SiteInfo.close();
        const invreports::SiteListResult result = invreports::exportSiteList(invreports::readSiteFile(dataFolder));
        if (!result.message.empty()) {
            msg(result.message);
            return;
        }
        const workbook::Workbook book = invreports::siteListWorkbook(result.rows);
        ui::FileDialogOptions dialog;
        dialog.filter = "Excel Workbook (*.xlsx)";
        dialog.defaultSuffix = "xlsx";
        dialog.fileName = invreports::proposedFileName(year);
        dialog.confirmOverwrite = true;
        const std::optional<std::string> chosen = host().saveFileName(dialog);
        if (!chosen) return;
        // The inner handlers give failed saves a fixed text; exceptions from the earlier steps
        // reach the outer handler, which shows their cause.
        try {
            book.save(*chosen);
        } catch (const files::Error&) {
            msg("Error saving file to destination.", ui::MsgKind::Error);
            return;
        } catch (const zip::Error&) {
            msg("Error saving file to destination.", ui::MsgKind::Error);
            return;
        }
        msg("Export successful to: " + *chosen + "\r\nTotal Active Sites: " + std::to_string(result.rows.size()));
    } catch (const std::exception& e) {
        msg(std::string("Export Error: ") + e.what(), ui::MsgKind::Error);
    }
}
