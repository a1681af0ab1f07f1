/*
 * Archives invoices by date, in the same way as the financial records: the write button reads the
 * picked date, and its callback opens the invoices, sets index and filter, and collects the
 * records. The filter also looks into the deals, so closing the window has two tables to release.
 */
#include "backup/ArchInvoiceFrm.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "platform/ui/DatePicker.h"
#include "session/MainWindow.h"
#include "ui_ArchInvoiceFrm.h"

TArchInvoiceFrm::TArchInvoiceFrm(session::Registry& reg, QWidget* parent)
    : backup::ArchiveWindow(reg, parent, backup::kInvoiceArchive,
                            {"ARCHIC", {"OTHERI", "OTHERI1", "OTHERI2", "OTHERI3"}, &session::MainWindow::mPassI,
                             &session::MainWindow::mOtherDriveI, backup::kArchiveLimitMessage}),
      form_(std::make_unique<Ui::ArchInvoiceFrm>()) {
    form_->setupUi(this);
    wireArchive(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->WriteBtn, form_->CancelBtn,
                form_->ArchBefore, [this] { WriteBtnClick(); });
}

TArchInvoiceFrm::~TArchInvoiceFrm() = default;

void TArchInvoiceFrm::FormActivate() { activateArchive(); }

void TArchInvoiceFrm::FormClose() {
    // The invoice filter searched the deals: both tables are closed.
    for (dbf::Table* t : {&dm().Inv_Info, &dm().DealInfo}) {
        t->setFiltered(false);
        t->close();
    }
}

void TArchInvoiceFrm::WriteBtnClick() {
    TdmForm& d = dm();
    const core::Date before = ui::pickerDate(ArchBefore);
    backup::ArchiveTexts texts;
    texts.noRecords =
        "THERE ARE NO INVOICE RECORDS BEFORE THIS DATE\n\r... OR ALL HAVE DEALS STILL IN THE RECORDS.\n\r\rCLICK 'OK' "
        "TO CONTINUE.";
    texts.remain = "ARCHIVED INVOICES REMAIN IN THE ACTIVE FILE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.complete = "ARCHIVING IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
    runArchive(
        d.Inv_Info,
        [&] {
            // The order matters: any old filter goes off before the open, and the new one goes on
            // only when the index, the date and test type 5 are set. The date and test type are
            // shared with the other archive windows, so they are set afresh for each run.
            d.Inv_Info.setFiltered(false);
            d.Inv_Info.open();
            d.Inv_Info.setIndexName("INV_DATE");
            d.mEndDate = before;
            d.mTestType = 5;
            d.Inv_Info.setFiltered(true);
            return backup::selectRecords(d.Inv_Info);
        },
        {}, texts);
}
