/*
 * Collects the choices for a closing run, passes them to the results window through public fields,
 * and keeps part of them in the settings record. Activation loads the settings, then runs the
 * click handlers by hand so that the dependent boxes agree with what was loaded. BeginBtnClick
 * copies the controls into the m-fields, checks the site and shows the results window modally;
 * that window writes two of the fields back, and the boxes are set from them when it returns.
 * FormClose stores the choices.
 */
#include "activity/ResultClsFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "activity/ResultNowFrm.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "inventory/EnterDealsFrm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_ResultClsFrm.h"

using namespace ui;

namespace {

constexpr int kSportsBoards = 1;  // item of "Game Type"
constexpr int kTipBoards = 2;
constexpr int kPaddleTickets = 4;
constexpr int kDepositDaily = 0;
constexpr int kDepositSiteOnly = 2;

int itemOf(const QGroupBox* g) { return TEnterDealsFrm::itemOf(g); }
void setItem(QGroupBox* g, int i) { TEnterDealsFrm::setItem(g, i); }

}  // namespace

TResultClsFrm::TResultClsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ResultClsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    GameTypeBox = form_->GameTypeBox;
    FindByBox = form_->FindByBox;
    Site = form_->Site;
    SiteQBtn = form_->SiteQBtn;
    DepositBox = form_->DepositBox;
    MerchBox = form_->MerchBox;
    MerchLab = form_->MerchLab;
    OutBox = form_->OutBox;
    OutLab = form_->OutLab;
    LossBox = form_->LossBox;
    UseCalendar = form_->UseCalendar;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    // clicked comes from the user and not from a change made in code, which is why FormActivate
    // has to call the handlers itself.
    for (QRadioButton* item : GameTypeBox->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        connect(item, &QRadioButton::clicked, this, [this] { GameTypeBoxClick(); });
    for (QRadioButton* item : DepositBox->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        connect(item, &QRadioButton::clicked, this, [this] { DepositBoxClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { GameTypeBoxClick(); });
    connect(OutBox, &QCheckBox::clicked, this, [this] { GameTypeBoxClick(); });
    connect(LossBox, &QCheckBox::clicked, this, [this] { LossBoxClick(); });
    connect(MerchBox, &QCheckBox::clicked, this, [this] { MerchBoxClick(); });
    connect(SiteQBtn, &QPushButton::clicked, this, [this] { SiteQBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    FormCreate();
}

TResultClsFrm::~TResultClsFrm() = default;

void TResultClsFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    fitTexts(LossBox, {"on 'Loss' deals, subtract from the Deposits total.",
                       "Click if a 'Loss' deal is subtracted from the Deposits total."});
    for (QPushButton* b : {SiteQBtn, BeginBtn, CancelBtn}) installNextFieldKeys(b);
    installNextFieldKeys(MerchBox);
    fitTitle(this);
}

void TResultClsFrm::FormActivate() {
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    const data::SettingsRecord s = data::readSettings(dm_.FlagNote);
    MerchBox->setChecked(false);
    // Must come before DepositBoxClick: under sports boards that handler would not take the mode
    // into depositMode_.
    setItem(GameTypeBox, 0);
    // A stored value outside the items is brought to the nearest one, so 7 selects item 2.
    setItem(DepositBox, std::clamp(s.CLSDEPOSIT, 0, 2));
    depositMode_ = itemOf(DepositBox);
    DepositBoxClick();
    // DepositBoxClick has just enabled or disabled OutBox for the stored mode. Under "in Deal
    // Record (Site) only" it is disabled, and a stored tick is not shown.
    OutBox->setChecked(s.CLSOUT && OutBox->isEnabled());
    setItem(FindByBox, std::clamp(s.CLSFINDBY, 0, 1));
    // Later openings skip the stored value, since mUseCalendar may hold a newer choice made in the
    // results window.
    if (!calendarRead_) {
        mUseCalendar = s.CLSCAL;
        calendarRead_ = true;
    }
    dm_.FlagNote.close();
    UseCalendar->setChecked(mUseCalendar);
    GameTypeBoxClick();
    CancelBtn->setEnabled(true);
    BeginBtn->setEnabled(true);

    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    if (!sites.active()) dm_.SafeOpenTable(sites);
    std::string site;
    sites.first();
    // The search for a default site stops at the first active one.
    if (!sites.eof()) sites.next();  // past the organization record
    for (; !sites.eof(); sites.next()) {
        site = data::SITEINFO::SITE.get(sites);
        if (data::SITEINFO::SITE_ACT.get(sites)) break;
    }
    setTextOf(Site, site);
    BeginBtn->setFocus();
}

void TResultClsFrm::SiteExit() {
    const std::string t = masterdata::padSiteNumber(textOf(Site));
    // An empty number becomes "000", which BeginBtnClick turns down, so a blank site cannot go
    // through.
    setTextOf(Site, t.empty() ? "000" : t);
    BeginBtn->setFocus();
}

void TResultClsFrm::SiteQBtnClick() {
    // mTheSite carries the site both ways: the picker starts with the number shown, and an empty
    // one on return leaves the field as it was.
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        if (!picker->mTheSite.empty()) setTextOf(Site, picker->mTheSite);
    }
    BeginBtn->setFocus();
}

void TResultClsFrm::GameTypeBoxClick() {
    const int family = itemOf(GameTypeBox);
    const int deposit = itemOf(DepositBox);
    const bool merchFamily = family == kTipBoards || family == kPaddleTickets;
    // MerchBox is set here, not just enabled. A tick the user removed therefore comes back with
    // the next click on a control wired to this handler, as long as the family and the deposit
    // mode allow merchandise.
    const bool merch = merchFamily && deposit != kDepositSiteOnly;
    MerchBox->setChecked(merch);
    MerchBox->setEnabled(merch);
    MerchLab->setEnabled(merch);
    BeginBtn->setFocus();
}

void TResultClsFrm::DepositBoxClick() {
    const int item = itemOf(DepositBox);
    const bool checking = item != kDepositSiteOnly;
    if (!checking) OutBox->setChecked(false);
    OutBox->setEnabled(checking);
    OutLab->setEnabled(checking);
    // Subtracting losses needs a daily total to subtract from, so the other two modes clear the
    // box and disable it.
    if (item != kDepositDaily) LossBox->setChecked(false);
    LossBox->setEnabled(item == kDepositDaily);
    LossBoxClick();
    // With mode 1 remembered, choosing item 2 under sports boards changes the box but leaves
    // depositMode_ at 1, and FormClose stores 1.
    if (itemOf(GameTypeBox) != kSportsBoards) depositMode_ = item;
    GameTypeBoxClick();
}

void TResultClsFrm::LossBoxClick() {
    LossBox->setText(LossBox->isChecked() ? "on 'Loss' deals, subtract from the Deposits total."
                                          : "Click if a 'Loss' deal is subtracted from the Deposits total.");
    BeginBtn->setFocus();
}

void TResultClsFrm::MerchBoxClick() { BeginBtn->setFocus(); }

void TResultClsFrm::BeginBtnClick() {
    // Pads the number again here, so that the site looked up has its final form even if the field
    // was never left.
    SiteExit();
    mGameType = static_cast<std::uint16_t>(itemOf(GameTypeBox) + 1);
    mDepMerch = MerchBox->isChecked();
    mGetAll = itemOf(FindByBox) == 0;
    mDepBoth = itemOf(DepositBox) == kDepositDaily;
    mDepChking = itemOf(DepositBox) == 1;
    mSITE = textOf(Site);
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    if (!sites.active()) dm_.SafeOpenTable(sites);
    // A successful locate also leaves the table on that site, and the SITE_ACT test below reads it
    // from there.
    mSiteok = sites.locate("SITE", mSITE);
    if (!mSiteok) {
        msg("Please enter the SITE/license or check the SITE #.");
    } else {
        if (!data::SITEINFO::SITE_ACT.get(sites)) msg("Just a note, the SITE is not ACTIVE.");
        if (mSITE == "000") {
            msg("We use 000 for the Organization. Please indicate a SPECFIC SITE. Thanks.");
        } else if (reg_.ResultNowFrm) {
            // Both buttons stay disabled while the results window is up, so that no second run or
            // closing starts beneath it.
            CancelBtn->setEnabled(false);
            BeginBtn->setEnabled(false);
            reg_.ResultNowFrm->ShowModal();
            CancelBtn->setEnabled(true);
            BeginBtn->setEnabled(true);
        }
    }
    // The results window may have changed mDepMerch and mUseCalendar meanwhile; the boxes take
    // over its choices, and FormClose stores the calendar one from the box.
    MerchBox->setChecked(mDepMerch);
    UseCalendar->setChecked(mUseCalendar);
}

void TResultClsFrm::CancelBtnClick() { Close(); }

void TResultClsFrm::FormClose() {
    dm_.SiteInfo.setFiltered(false);
    dm_.SiteInfo.close();
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    // The record is read afresh and written back with four fields changed, so the other settings
    // keep their values.
    data::SettingsRecord s = data::readSettings(dm_.FlagNote);
    s.CLSDEPOSIT = depositMode_;
    s.CLSOUT = OutBox->isChecked();
    s.CLSFINDBY = itemOf(FindByBox);
    s.CLSCAL = UseCalendar->isChecked();
    data::writeSettings(dm_.FlagNote, s);
    dm_.FlagNote.close();
}
