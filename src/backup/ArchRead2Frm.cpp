/*
 * Binds the designed form to the shared read-back window and adds what differs for games and
 * invoices. The constructor hands the base its folder names and the main window fields that
 * remember them, and wireReadBack joins the buttons. A press of the read button ends in
 * runReadBack with the kind of record picked.
 */
#include "backup/ArchRead2Frm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "data/dmForm.h"
#include "session/MainWindow.h"
#include "ui_ArchRead2Frm.h"

TArchRead2Frm::TArchRead2Frm(session::Registry& reg, QWidget* parent)
    : backup::ReadBackWindow(reg, parent,
                             {"READgiC", {"OTHERRL2", "OTHERRL21", "OTHERRL22", "OTHERRL23"},
                              &session::MainWindow::mPassRL2, &session::MainWindow::mOtherDriveRL2, backup::kArchiveLimitMessage}),
      form_(std::make_unique<Ui::ArchRead2Frm>()) {
    form_->setupUi(this);
    wireReadBack(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->FileType, form_->FileType0,
                 form_->FileType1, form_->ReadBtn, form_->CancelBtn, [this] { ReadBtnClick(); });
    // Must follow wireReadBack, which sets the base's FileType0 and FileType1 used here.
    connect(FileType0, &QRadioButton::clicked, this, [this] { FileTypeClick(); });
    connect(FileType1, &QRadioButton::clicked, this, [this] { FileTypeClick(); });
}

TArchRead2Frm::~TArchRead2Frm() = default;

void TArchRead2Frm::FileTypeClick() { ReadBtn->setFocus(); }

// The saved folder is ignored, so each activation starts at the default drive item.
bool TArchRead2Frm::otherAtActivation(const std::string&) const { return false; }

void TArchRead2Frm::FormClose() {}

void TArchRead2Frm::ReadBtnClick() {
    runReadBack(fileType() == 0 ? backup::AddBackKind::Games : backup::AddBackKind::Invoices);
}
