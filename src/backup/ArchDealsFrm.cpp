/*
 * Lets the user archive deals by closed date or by site, the check box deciding which of the two
 * inputs is shown. Activation resets that choice. The write button turns it into the site, date
 * and test type held in the shared data module, and hands the base class a callback that filters
 * the deals by them and collects the records.
 */
#include "backup/ArchDealsFrm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Text.h"
#include "data/dmForm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "ui_ArchDealsFrm.h"

TArchDealsFrm::TArchDealsFrm(session::Registry& reg, QWidget* parent)
    : backup::ArchiveWindow(reg, parent, backup::kDealArchive,
                            {"ARCHDC", {"OTHERR", "OTHERR1", "OTHERR2", "OTHERR3"}, &session::MainWindow::mPassR,
                             &session::MainWindow::mOtherDriveR, backup::kArchiveLimitMessage}),
      form_(std::make_unique<Ui::ArchDealsFrm>()) {
    form_->setupUi(this);
    wireArchive(form_->DriveGroup, form_->DriveDefault, form_->DriveOther, form_->WriteBtn, form_->CancelBtn,
                form_->ArchBefore, [this] { WriteBtnClick(); });
    DepLab = form_->DepLab;
    SiteBox = form_->SiteBox;
    Site = form_->Site;
    connect(SiteBox, &QCheckBox::clicked, this, [this] { SiteBoxClick(); });
    ui::onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    // Comes after the pointers are set, because FormCreate works on Site and SiteBox.
    FormCreate();
}

TArchDealsFrm::~TArchDealsFrm() = default;

void TArchDealsFrm::FormCreate() {
    ui::setupEdit(Site, 3);
    ui::sizeToChars(Site, 4);
    ui::fitTexts(SiteBox, {"From One Site", "Remove All From Site"});
    ui::keepPlace(Site);
    Site->hide();
}

void TArchDealsFrm::FormActivate() {
    Site->setText("000");
    SiteBox->setChecked(false);
    // QCheckBox does not emit clicked on setChecked, so the handler is called by hand to bring the
    // inputs into line with the cleared box.
    SiteBoxClick();
    activateArchive();
}

void TArchDealsFrm::FormClose() {
    dm().DealInfo.setFiltered(false);
    dm().DealInfo.close();
}

void TArchDealsFrm::SiteBoxClick() {
    if (SiteBox->isChecked()) {
        ArchBefore->hide();
        DepLab->hide();
        SiteBox->setText("Remove All From Site");
        Site->setText("000");
        Site->show();
        Site->setFocus();
    } else {
        // Returning to the date choice puts the default date back, today less kArchiveKeepDays, so
        // a date picked earlier is lost.
        ui::setPickerDate(ArchBefore, core::Date::today().addDays(-backup::kArchiveKeepDays));
        ArchBefore->show();
        DepLab->show();
        SiteBox->setText("From One Site");
        Site->hide();
        ArchBefore->setFocus();
    }
}

// Blank input ends as "000"; text already three characters or longer is only trimmed.
void TArchDealsFrm::SiteExit() {
    // Padded on the left with "0" to three characters ("7" is site 007); not looked up.
    std::string site = core::trimmed(ui::textOf(Site));
    while (site.size() < 3) site.insert(site.begin(), '0');
    ui::setTextOf(Site, site);
}

void TArchDealsFrm::WriteBtnClick() {
    TdmForm& d = dm();
    const bool oneSite = SiteBox->isChecked();
    // Pads the site here as well, so the value read next is complete even if the field's exit
    // handler has not run.
    if (oneSite) SiteExit();
    const std::string site = ui::textOf(Site);
    const core::Date before = ui::pickerDate(ArchBefore);
    backup::ArchiveTexts texts;
    texts.noRecords = oneSite ? "THERE ARE NO DEALS FOR THIS SITE TO ARCHIVE.\n\r\rCLICK 'OK' TO CONTINUE."
                              : "THERE ARE NO DEALS WITH A CLOSED DATE BEFORE THIS DATE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.remain = "ARCHIVED DEALS REMAIN IN THE ACTIVE FILE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.complete = "ARCHIVING IS COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
    texts.declinedAdd = "QUITTING THIS ARCHIVE.\n\rMOVE OR DELETE THE FILE 'A" + licence() +
                        "R' AND RE-ENTER.\n\r\rCLICK 'OK' TO CONTINUE.";
    runArchive(
        d.DealInfo,
        [&] {
            d.DealInfo.setFiltered(false);
            d.DealInfo.open();
            d.mSITE = site;
            // Test type 9 goes with one site, 8 with the date. The values are in place before the
            // filter is switched on.
            d.mTestType = oneSite ? 9 : 8;
            d.mEndDate = before;
            d.DealInfo.setFiltered(true);
            return backup::selectRecords(d.DealInfo);
        },
        {}, texts);
}
