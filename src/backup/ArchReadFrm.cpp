/*
 * Binds the designed form to the shared read-back window for deals and financial records. The base
 * does the folder choice and the adding; this class supplies the names, the rule for the starting
 * drive item and the closing of its two live tables.
 */
#include "backup/ArchReadFrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "session/MainWindow.h"
#include "ui_ArchReadFrm.h"

TArchReadFrm::TArchReadFrm(session::Registry& reg, QWidget* parent)
    : backup::ReadBackWindow(reg, parent,
                             {"READfdC", {"OTHERR", "OTHERR1", "OTHERR2", "OTHERR3"}, &session::MainWindow::mPassRL,
                              &session::MainWindow::mOtherDriveRL, backup::kArchiveLimitMessage}),
      form_(std::make_unique<Ui::ArchReadFrm>()) {
    form_->setupUi(this);
    wireReadBack(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->FileType, form_->FileType0,
                 form_->FileType1, form_->ReadBtn, form_->CancelBtn, [this] { ReadBtnClick(); });
}

TArchReadFrm::~TArchReadFrm() = default;

// A last folder on drive A (a diskette) is read from again; anything else starts at the backup folder.
bool TArchReadFrm::otherAtActivation(const std::string& backDir) const { return !backDir.empty() && backDir[0] == 'A'; }

void TArchReadFrm::FormClose() {
    // Both tables are released whichever kind was read, so neither stays open or filtered after
    // the window.
    for (dbf::Table* t : {&dm().CheckInfo, &dm().DealInfo}) {
        t->setFiltered(false);
        t->close();
    }
}

void TArchReadFrm::ReadBtnClick() {
    // Item 0 stands for deals, the one kind for which runReadBack also accepts a backup set's
    // file.
    runReadBack(fileType() == 0 ? backup::AddBackKind::Deals : backup::AddBackKind::FinancialRecords);
}
