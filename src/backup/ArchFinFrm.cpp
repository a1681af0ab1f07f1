/*
 * Archives financial records by date: the write button reads the picked date, and its callback
 * opens the table, puts it in date order and filters it before the records are collected. The
 * table belongs to the shared data module, so closing the window drops the filter and closes it.
 */
#include "backup/ArchFinFrm.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "platform/ui/DatePicker.h"
#include "session/MainWindow.h"
#include "ui_ArchFinFrm.h"

TArchFinFrm::TArchFinFrm(session::Registry& reg, QWidget* parent)
    : backup::ArchiveWindow(reg, parent, backup::kFinancialArchive,
                            {"ARCHCC", {"OTHERC", "OTHERC1", "OTHERC2", "OTHERC3"}, &session::MainWindow::mPassC,
                             &session::MainWindow::mOtherDriveC, backup::kArchiveLimitMessage}),
      form_(std::make_unique<Ui::ArchFinFrm>()) {
    form_->setupUi(this);
    wireArchive(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->WriteBtn, form_->CancelBtn,
                form_->ArchBefore, [this] { WriteBtnClick(); });
}

TArchFinFrm::~TArchFinFrm() = default;

void TArchFinFrm::FormActivate() { activateArchive(); }

void TArchFinFrm::FormClose() {
    dm().CheckInfo.setFiltered(false);
    dm().CheckInfo.close();
}

void TArchFinFrm::WriteBtnClick() {
    TdmForm& d = dm();
    const core::Date before = ui::pickerDate(ArchBefore);
    backup::ArchiveTexts texts;
    texts.noRecords = "THERE ARE NO FINANCIAL RECORDS BEFORE THIS DATE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.remain = "ARCHIVED RECORDS REMAIN IN THE ACTIVE FILE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.complete = "ARCHIVING IS COMPLTE.\n\r\rCLICK 'OK' TO CONTINUE.";
    // With licence 12345 the text names the file A12345C.
    texts.declinedAdd = "QUITTING THIS ARCHIVE.\n\rMOVE OR DELETE THE FILE 'A" + licence() +
                        "C' AND RE-ENTER.\n\r\rCLICK 'OK' TO CONTINUE.";
    runArchive(
        d.CheckInfo,
        [&] {
            // Clears any filter left on before the table is opened. The date and test type 2 are
            // set before it is switched on again, so it does not start with values another archive
            // window left behind.
            d.CheckInfo.setFiltered(false);
            d.CheckInfo.open();
            d.CheckInfo.setIndexName("CHK_DATE");
            d.mEndDate = before;
            d.mTestType = 2;
            d.CheckInfo.setFiltered(true);
            return backup::selectRecords(d.CheckInfo);
        },
        {}, texts);
}
