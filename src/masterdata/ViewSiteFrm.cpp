#include "masterdata/ViewSiteFrm.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SiteRules.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/Widgets.h"
#include "ui_ViewSiteFrm.h"

using namespace masterdata;
using namespace ui;
using core::Amount;

namespace {

constexpr const char* kOrgNameLabel = "Organization Name and Address (Tax Return)";
constexpr const char* kSiteNameLabel = "Site Name for Schedule-B2s & LG100A";
constexpr const char* kOrgPhoneLabel = "Gam. Mgr's Phone";
constexpr const char* kSitePhoneLabel = "Contact Phone";
constexpr const char* kOrgBusMgrLabel = "Organization CEO";
constexpr const char* kSiteBusMgrLabel = "Site Contact";
constexpr const char* kOrgSiteMgrLabel = "Organization Gambling Manager";
constexpr const char* kSiteSiteMgrLabel = "Site Gambling Manager";

}  // namespace

TViewSiteFrm::TViewSiteFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ViewSiteFrm>()), reg_(reg) {
    form_->setupUi(this);
    mOrgLic = form_->mOrgLic;
    mSite = form_->mSite;
    mName = form_->mName;
    mAddress = form_->mAddress;
    mCity = form_->mCity;
    mState = form_->mState;
    mZip = form_->mZip;
    mCounty = form_->mCounty;
    mAreaCode = form_->mAreaCode;
    mPhone = form_->mPhone;
    mBusMgr = form_->mBusMgr;
    mSiteMgr = form_->mSiteMgr;
    PrepTitle = form_->PrepTitle;
    mEmail = form_->mEmail;
    mFEDID = form_->mFEDID;
    mTaxID = form_->mTaxID;
    PrepName = form_->PrepName;
    PrepFirm = form_->PrepFirm;
    PrepPhone = form_->PrepPhone;
    SalesTax = form_->SalesTax;
    BoothPercent = form_->BoothPercent;
    BarOpPercent = form_->BarOpPercent;
    DispenserPercent = form_->DispenserPercent;
    EBingoPercent = form_->EBingoPercent;
    RentBBingo = form_->RentBBingo;
    ActiveBox = form_->ActiveBox;
    BingoBox = form_->BingoBox;
    ExcludeBox = form_->ExcludeBox;
    LeasedSiteBox = form_->LeasedSiteBox;
    BoothBox = form_->BoothBox;
    BarBox = form_->BarBox;
    BarBoxBank = form_->BarBoxBank;
    TBPrizeBox = form_->TBPrizeBox;
    PadPrizeBox = form_->PadPrizeBox;
    MachineBox = form_->MachineBox;
    EPTBox = form_->EPTBox;
    EinBooth = form_->EinBooth;
    EinBarOp = form_->EinBarOp;
    ApplyBtn = form_->ApplyBtn;
    CancelBtn = form_->CancelBtn;
    PageUpBtn = form_->PageUpBtn;
    PageDnBtn = form_->PageDnBtn;
    DeleteBtn = form_->DeleteBtn;
    SavedLab = form_->SavedLab;
    SiteLab = form_->SiteLab;
    NameLab = form_->NameLab;
    PhoneLab = form_->PhoneLab;
    BusMgrLab = form_->BusMgrLab;
    SiteMgrLab = form_->SiteMgrLab;
    PrepTitleLab = form_->PrepTitleLab;
    EmailLab = form_->EmailLab;
    FEDIDLab = form_->FEDIDLab;
    TaxIDLab = form_->TaxIDLab;
    PrepHead = form_->PrepHead;
    PrepNameLab = form_->PrepNameLab;
    PrepFirmLab = form_->PrepFirmLab;
    PrepPhoneLab = form_->PrepPhoneLab;
    PrepNote = form_->PrepNote;
    SalesTaxLab = form_->SalesTaxLab;
    RentHead = form_->RentHead;
    PrizeLab = form_->PrizeLab;
    BoothPercentLab = form_->BoothPercentLab;
    BarOpPercentLab = form_->BarOpPercentLab;
    DispenserPercentLab = form_->DispenserPercentLab;
    EBingoPercentLab = form_->EBingoPercentLab;
    RentBBingoLab = form_->RentBBingoLab;
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(PageUpBtn, &QPushButton::clicked, this, [this] { PageUpBtnClick(); });
    connect(PageDnBtn, &QPushButton::clicked, this, [this] { PageDnBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    onFieldExit(SalesTax, [this] { SalesTaxExit(); }, CancelBtn);
    onFieldExit(BoothPercent, [this] { BoothPercentExit(); }, CancelBtn);
    onFieldExit(BarOpPercent, [this] { BarOpPercentExit(); }, CancelBtn);
    onFieldExit(DispenserPercent, [this] { DispenserPercentExit(); }, CancelBtn);
    onFieldExit(EBingoPercent, [this] { EBingoPercentExit(); }, CancelBtn);
    onFieldExit(RentBBingo, [this] { RentBBingoExit(); }, CancelBtn);
    connect(BoothBox, &QCheckBox::clicked, this, [this] { BoothBoxClick(); });
    connect(BarBox, &QCheckBox::clicked, this, [this] { BarBoxClick(); });
    connect(BarBoxBank, &QCheckBox::clicked, this, [this] { BarBoxBankClick(); });
    connect(MachineBox, &QCheckBox::clicked, this, [this] { MachineBoxClick(); });
    connect(EPTBox, &QCheckBox::clicked, this, [this] { EPTBoxClick(); });
    connect(EinBooth, &QCheckBox::clicked, this, [this] { EinBoothClick(); });
    connect(EinBarOp, &QCheckBox::clicked, this, [this] { EinBarOpClick(); });
    connect(TBPrizeBox, &QCheckBox::clicked, this, [this] { TBPrizeBoxClick(); });
    connect(PadPrizeBox, &QCheckBox::clicked, this, [this] { PadPrizeBoxClick(); });
    connect(LeasedSiteBox, &QCheckBox::clicked, this, [this] { LeasedSiteBoxClick(); });
    // Enter and "+" move on from the boxes as from the edit fields.
    for (QCheckBox* b : findChildren<QCheckBox*>()) installNextFieldKeys(b);
    FormCreate();
}

TViewSiteFrm::~TViewSiteFrm() = default;

void TViewSiteFrm::FormCreate() {
    ui::applyBoldRule(this);
    // Field widths in characters.
    setupEdit(mOrgLic, 5);
    setupEdit(mSite, 3);
    setupEdit(mName, 30);
    for (QLineEdit* e : {mAddress, mCity, mBusMgr, mSiteMgr}) setupEdit(e, 28);
    setupEdit(mState, 2);
    setupEdit(mZip, 10);
    setupEdit(mCounty, 10);
    setupEdit(mAreaCode, 3);
    setupEdit(mPhone, 8);
    setupEdit(PrepTitle, 32);
    setupEdit(mEmail, 40);
    setupEdit(mFEDID, 15);
    setupEdit(mTaxID, 15);
    setupEdit(PrepName, 32);
    setupEdit(PrepFirm, 32);
    setupEdit(PrepPhone, 12);
    // Short fields are as wide as their values; the percentages show "100.00" and the tax "6.8750".
    for (auto [e, chars] : {std::pair{mOrgLic, 5}, {mSite, 3}, {mState, 2}, {mZip, 10}, {mCounty, 10},
                            {mAreaCode, 3}, {mPhone, 8}, {PrepTitle, 12}, {mFEDID, 15}, {mTaxID, 15},
                            {PrepPhone, 12}})
        sizeToChars(e, chars);
    for (QLineEdit* e : {SalesTax, BoothPercent, BarOpPercent, DispenserPercent, EBingoPercent, RentBBingo})
        sizeToChars(e, 7);
    // A rate takes what a stored rate holds (9999.9999).
    for (QLineEdit* e : {SalesTax, BoothPercent, BarOpPercent, DispenserPercent, EBingoPercent, RentBBingo})
        limitTyping(e, 9);
    PageUpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    PageDnBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // "Delete Record" and "Saved" keep their places while hidden: a click aimed at Exit never lands
    // on "Delete Record".
    keepPlace(DeleteBtn);
    keepPlace(SavedLab);
    // The captions that change with the page are as wide as their widest text, the caption column
    // the same in every group, and the name caption wraps in it, in the window's font.
    fitSiteCaptions({NameLab, kOrgNameLabel, kSiteNameLabel},
                    {{PhoneLab, kOrgPhoneLabel, kSitePhoneLabel},
                     {BusMgrLab, kOrgBusMgrLabel, kSiteBusMgrLabel},
                     {SiteMgrLab, kOrgSiteMgrLabel, kSiteSiteMgrLabel}},
                    {form_->contactGrid, form_->orgGrid, form_->prepGrid});
    // The organization's page and a site's share one size: the buttons stay where they are.
    holdPageSize(form_->Pages);
}

void TViewSiteFrm::FormActivate() {
    openSitesAtFirst(*reg_.dmForm);
    SavedLab->hide();
    DisPlayOrg();
    CancelBtn->setFocus();
}

void TViewSiteFrm::FormClose() { closeSites(*this, *reg_.dmForm); }

void TViewSiteFrm::showPage(bool org) {
    mOrgPage = org;
    const std::vector<QWidget*> orgOnly = {mEmail, EmailLab, mFEDID, FEDIDLab, mTaxID, TaxIDLab, PrepTitle,
                                           PrepTitleLab, PrepHead, PrepName, PrepNameLab, PrepFirm, PrepFirmLab,
                                           PrepPhone, PrepPhoneLab, PrepNote};
    const std::vector<QWidget*> siteOnly = {
        mSite, SiteLab, ActiveBox, BingoBox, ExcludeBox, DeleteBtn, SalesTax, SalesTaxLab, LeasedSiteBox,
        RentHead, BoothBox, BarBox, PrizeLab, TBPrizeBox, PadPrizeBox, MachineBox, EPTBox, BoothPercent,
        BoothPercentLab, BarOpPercent, BarOpPercentLab, DispenserPercent, DispenserPercentLab, EBingoPercent,
        EBingoPercentLab, RentBBingo, RentBBingoLab};
    // What the page does not use goes first, so that the window never holds both pages at once.
    const std::vector<QWidget*>& unused = org ? siteOnly : orgOnly;
    const std::vector<QWidget*>& used = org ? orgOnly : siteOnly;
    form_->Pages->setCurrentWidget(org ? form_->OrgPage : form_->SitePage);
    for (QWidget* w : unused) w->hide();
    if (org) {
        for (QWidget* w : std::initializer_list<QWidget*>{BarBoxBank, EinBooth, EinBarOp}) w->hide();
    }
    for (QWidget* w : used) w->show();
    NameLab->setText(org ? kOrgNameLabel : kSiteNameLabel);
    PhoneLab->setText(org ? kOrgPhoneLabel : kSitePhoneLabel);
    BusMgrLab->setText(org ? kOrgBusMgrLabel : kSiteBusMgrLabel);
    SiteMgrLab->setText(org ? kOrgSiteMgrLabel : kSiteSiteMgrLabel);
}

namespace {

using Rec = data::SiteInfoRecord;
using W = TViewSiteFrm;

// The text fields both pages show and store, with their members.
struct CommonField {
    QLineEdit* W::*edit;
    std::string Rec::*member;
    bool stored;  // the site number and the licence are shown, never stored from the page
};
const CommonField kCommon[] = {
    {&W::mSite, &Rec::SITE, false},        {&W::mOrgLic, &Rec::CHAR_LIC, false}, {&W::mName, &Rec::NAME, true},
    {&W::mAddress, &Rec::ADDRESS, true},   {&W::mCity, &Rec::CITY, true},        {&W::mState, &Rec::STATE, true},
    {&W::mZip, &Rec::ZIP, true},           {&W::mCounty, &Rec::COUNTY, true},    {&W::mAreaCode, &Rec::AC, true},
    {&W::mPhone, &Rec::PHONE, true},       {&W::mBusMgr, &Rec::BUS_MNGR, true},  {&W::mSiteMgr, &Rec::SITE_MNGR, true},
};

void fillCommon(const Rec& r, W& w) {
    for (const CommonField& f : kCommon) setTextOf(w.*f.edit, r.*f.member);
}

void storeCommon(const W& w, Rec& r) {
    for (const CommonField& f : kCommon)
        if (f.stored) r.*f.member = textOf(w.*f.edit);
}

}  // namespace

void TViewSiteFrm::DisPlayOrg() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    SavedLab->hide();
    showPage(true);
    if (t.isEmpty()) return;
    const auto org = data::SiteInfoRecord::read(t);
    fillCommon(org, *this);
    setTextOf(mEmail, org.FED_ID);
    setTextOf(mTaxID, org.MINN_ID);
    setTextOf(mFEDID, org.BANK_ACCT);
    data::SettingsRecord settings;
    try {
        settings = data::readSettings(reg_.dmForm->FlagNote);
    } catch (const dbf::Error& e) {
        // The page shows without the preparer block.
        tellError(e);
    }
    setTextOf(PrepName, settings.PREPBY);
    setTextOf(PrepFirm, settings.PREPFIRM);
    setTextOf(PrepPhone, settings.PREPPHONE);
    setTextOf(PrepTitle, settings.PREPTITLE);
    fromShown_ = enteredRecord(org);
    shownPreparer_ = preparerTexts();
}

std::vector<std::string> TViewSiteFrm::preparerTexts() const {
    return {textOf(PrepName), textOf(PrepFirm), textOf(PrepTitle), textOf(PrepPhone)};
}

void TViewSiteFrm::DisPlaySite() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    showPage(false);
    const auto site = data::SiteInfoRecord::read(t);
    fillCommon(site, *this);
    mBankName = site.BANK_NAME;

    mSalesTax = site.CITYSLSTAX;
    showStored(SalesTax, mSalesTax, salesTaxText(mSalesTax));

    ActiveBox->setChecked(site.SITE_ACT);
    BingoBox->setChecked(site.SITE_BINGO);
    ExcludeBox->setChecked(site.TEST1);
    BoothBox->setChecked(site.BOOTH);
    TBPrizeBox->setChecked(site.NEXTCHG == "Yes");
    PadPrizeBox->setChecked(site.MINN_ID == "Yes");
    BarBox->setChecked(site.BAROP);
    showIf(BarBoxBank, BarBox->isChecked());
    BarBoxBank->setChecked(BarBox->isChecked() && mBankName == "YES");
    MachineBox->setChecked(site.MACHINE);
    EPTBox->setChecked(site.TEST2);
    LeasedSiteBox->setChecked(site.LEASEDSITE);

    EinBooth->setChecked(false);
    EinBarOp->setChecked(false);
    showIf(EinBooth, EPTBox->isChecked());
    showIf(EinBarOp, EPTBox->isChecked());
    if (EPTBox->isChecked()) setEGamesPlace(site.TEST3);

    mBoothPct = site.RENTPER;
    mBarOpPct = site.RENTMIN;
    mDispenserPct = site.RENTSBINGO;
    mEBingoPct = site.CITYGAMTAX;
    mBingoPct = site.RENTBBINGO;
    showStored(BoothPercent, mBoothPct, percentText(mBoothPct));
    showStored(BarOpPercent, mBarOpPct, percentText(mBarOpPct));
    showStored(DispenserPercent, mDispenserPct, percentText(mDispenserPct));
    showStored(EBingoPercent, mEBingoPct, percentText(mEBingoPct));
    showStored(RentBBingo, mBingoPct, percentText(mBingoPct));
    fromShown_ = enteredRecord(site);
    CancelBtn->setFocus();
}

// "in Booth" or "in BarOp", never both; games run by the bar operation mean there is one.
void TViewSiteFrm::setEGamesPlace(bool inBooth) {
    EinBooth->setChecked(inBooth);
    EinBarOp->setChecked(!inBooth);
    if (!inBooth) {
        BarBox->setChecked(true);
        BarBoxBank->show();
        BarBoxBank->setChecked(mBankName == "YES");
    }
}

void TViewSiteFrm::showByRecord() {
    if (data::SITEINFO::SITE.get(reg_.dmForm->SiteInfo) == "000")
        DisPlayOrg();
    else
        DisPlaySite();
}

// ---------------------------------------------------------------- paging

void TViewSiteFrm::PageDnBtnClick() { pageBy(1); }
void TViewSiteFrm::PageUpBtnClick() { pageBy(-1); }

// A page changed and not saved is asked about before another record is shown, as at closing: Yes
// saves it first (a save that does not complete stays on it), No gives it up, Cancel stays on it. At
// either end nothing moves and nothing typed is lost.
void TViewSiteFrm::pageBy(int step) {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    SavedLab->hide();
    if (t.isEmpty()) return;
    const dbf::Table::Bookmark here = t.bookmark();
    if (pageChanged()) {
        if (t.moveBy(step) == 0) return;
        t.gotoBookmark(here);
        if (!settleUnsavedWork()) return;
        SavedLab->hide();
        if (t.moveBy(step) == 0) return;
    } else if (t.moveBy(step) == 0 && step > 0) {
        return;
    }
    showByRecord();
}

// ---------------------------------------------------------------- boxes that write at once

// What a box writes at once is no unsaved change of the page.
bool TViewSiteFrm::writeAtOnce(const data::FieldKey<std::string>& field, const std::string& value) {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    if (!t.active() || t.isEmpty()) return false;
    data::RecordEdit edit(t, data::RecordEdit::Edit);
    field.set(t, value);
    edit.post();
    return true;
}

void TViewSiteFrm::BarBoxBankClick() {
    mBankName = BarBoxBank->isChecked() ? "YES" : "NO";
    if (writeAtOnce(data::SITEINFO::BANK_NAME, mBankName)) fromShown_.BANK_NAME = mBankName;
}

void TViewSiteFrm::TBPrizeBoxClick() {
    const std::string value = TBPrizeBox->isChecked() ? "Yes" : "No";
    if (writeAtOnce(data::SITEINFO::NEXTCHG, value)) fromShown_.NEXTCHG = value;
}

void TViewSiteFrm::PadPrizeBoxClick() {
    const std::string value = PadPrizeBox->isChecked() ? "Yes" : "No";
    if (writeAtOnce(data::SITEINFO::MINN_ID, value)) fromShown_.MINN_ID = value;
}

void TViewSiteFrm::BarBoxClick() {
    if (BarBox->isChecked()) {
        BarBoxBank->show();
        BarBoxBank->setChecked(mBankName == "YES");
        BarOpPercent->setFocus();
        return;
    }
    BarBoxBank->hide();
    mBankName = "NO";
    if (writeAtOnce(data::SITEINFO::BANK_NAME, mBankName)) fromShown_.BANK_NAME = mBankName;
    mBarOpPct = Amount();
    showStored(BarOpPercent, mBarOpPct, percentText(mBarOpPct));
}

void TViewSiteFrm::BoothBoxClick() {
    if (BoothBox->isChecked()) {
        BoothPercent->setFocus();
        return;
    }
    mBoothPct = Amount();
    showStored(BoothPercent, mBoothPct, percentText(mBoothPct));
    BoothPercentExit();
}

void TViewSiteFrm::MachineBoxClick() {
    if (MachineBox->isChecked()) {
        DispenserPercent->setFocus();
        return;
    }
    mDispenserPct = Amount();
    showStored(DispenserPercent, mDispenserPct, percentText(mDispenserPct));
}

void TViewSiteFrm::EPTBoxClick() {
    mEBingoPct = Amount();
    showStored(EBingoPercent, mEBingoPct, percentText(mEBingoPct));
    EinBooth->setChecked(false);
    EinBarOp->setChecked(false);
    const bool on = EPTBox->isChecked();
    showIf(EinBooth, on);
    showIf(EinBarOp, on);
    if (!on) return;
    dbf::Table& t = reg_.dmForm->SiteInfo;
    setEGamesPlace(!t.isEmpty() && data::SITEINFO::TEST3.get(t));
    EBingoPercent->setFocus();
}

void TViewSiteFrm::EinBoothClick() {
    if (EinBooth->isChecked()) EinBarOp->setChecked(false);
    ApplyBtn->setFocus();
}

void TViewSiteFrm::EinBarOpClick() {
    if (EinBarOp->isChecked()) {
        EinBooth->setChecked(false);
        BarBox->setChecked(true);
        BarBoxBank->show();
        BarBoxBank->setChecked(mBankName == "YES");
    }
    ApplyBtn->setFocus();
}

void TViewSiteFrm::LeasedSiteBoxClick() { ApplyBtn->setFocus(); }

// ---------------------------------------------------------------- field exits

SiteRateFields TViewSiteFrm::rateFields() {
    return {*this, inExit_, ApplyBtn, viewSalesTaxExit, viewPercentExit, SalesTax, mSalesTax,
            {{{BoothPercent, &mBoothPct}, {BarOpPercent, &mBarOpPct}, {DispenserPercent, &mDispenserPct},
              {EBingoPercent, &mEBingoPct}, {RentBBingo, &mBingoPct}}},
            BoothBox, BarBox, MachineBox, EPTBox, BingoBox};
}

void TViewSiteFrm::SalesTaxExit() { leaveSalesTax(rateFields()); }
void TViewSiteFrm::BoothPercentExit() { leavePercent(rateFields(), RentField::Booth); }
void TViewSiteFrm::BarOpPercentExit() { leavePercent(rateFields(), RentField::BarOp); }
void TViewSiteFrm::DispenserPercentExit() { leavePercent(rateFields(), RentField::Dispenser); }
void TViewSiteFrm::EBingoPercentExit() { leavePercent(rateFields(), RentField::EGames); }
void TViewSiteFrm::RentBBingoExit() { leavePercent(rateFields(), RentField::Bingo); }

// ---------------------------------------------------------------- save, exit, delete

void TViewSiteFrm::countyWarning() {
    // The tax as the field shows it: Exit skips the field's own check, so a tax typed just before
    // Exit is not yet the held value.
    const Amount shownTax = salesTaxInField({textOf(SalesTax), mSalesTax, leftAsShown(SalesTax)});
    const std::string warning = countySalesTaxWarning(textOf(mCounty), shownTax);
    if (!warning.empty()) msg(warning);
}

data::SiteInfoRecord TViewSiteFrm::enteredRecord(data::SiteInfoRecord r) const {
    storeCommon(*this, r);
    if (mOrgPage) {
        r.FED_ID = textOf(mEmail);
        r.MINN_ID = textOf(mTaxID);
        r.BANK_ACCT = textOf(mFEDID);
        if (r.SITE == "000") r.SITE_ACT = true;
    } else {
        r.BANK_NAME = mBankName;
        r.SITE_ACT = ActiveBox->isChecked();
        r.SITE_BINGO = BingoBox->isChecked();
        r.TEST1 = ExcludeBox->isChecked();
        r.CITYSLSTAX = mSalesTax;
        r.LEASEDSITE = LeasedSiteBox->isChecked();
        r.BOOTH = BoothBox->isChecked();
        r.BAROP = BarBox->isChecked();
        r.MACHINE = MachineBox->isChecked();
        r.TEST2 = EPTBox->isChecked();
        r.NEXTCHG = TBPrizeBox->isChecked() ? "Yes" : "No";
        r.MINN_ID = PadPrizeBox->isChecked() ? "Yes" : "No";
        r.TEST3 = !EinBooth->isHidden() && EinBooth->isChecked();
        r.RENTPER = mBoothPct;
        r.RENTMIN = mBarOpPct;
        r.RENTSBINGO = mDispenserPct;
        r.CITYGAMTAX = mEBingoPct;
        r.RENTBBINGO = mBingoPct;
    }
    return r;
}

void TViewSiteFrm::ApplyBtnClick() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    if (!t.active()) return;
    if (t.isEmpty()) {
        // No record to store into: say so rather than appear to save.
        msg("THERE IS NO ORGANIZATION RECORD YET, SO NOTHING WAS SAVED.\n\rPLEASE USE 'ADD A NEW LICENSE/SITE' "
            "FIRST.\n\r\rCLICK 'OK' TO CONTINUE.",
            ui::MsgKind::Warning);
        return;
    }
    if (!mOrgPage) countyWarning();
    saveShownPage();
}

void TViewSiteFrm::saveShownPage() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    // An error leaves the page unsaved (nothing of it stored, "Saved" not shown) and the typed fields
    // stay for another try; it is told at the program's edge.
    // What the person left as shown is written back as it was read.
    const auto read = data::SiteInfoRecord::read(t);
    const auto r = data::keepUnedited(read, fromShown_, enteredRecord(read));
    data::postRecord(t, r);
    if (mOrgPage) {
        data::writePreparer(reg_.dmForm->FlagNote,
                            {textOf(PrepName), textOf(PrepFirm), textOf(PrepTitle), textOf(PrepPhone)});
    }
    // The page now shows the record as saved: a field changed back after this save is a change again.
    fromShown_ = enteredRecord(r);
    shownPreparer_ = preparerTexts();
    if (mOrgPage && reg_.MainFrm) reg_.MainFrm->RefreshCaption();
    SavedLab->show();
    CancelBtn->setFocus();
}

void TViewSiteFrm::CancelBtnClick() {
    if (!mOrgPage) countyWarning();
    Close();
}

namespace {

// The rate fields of a site page (each shows the value its exit check holds).
struct RateField {
    QLineEdit* W::*edit;
    std::optional<RentField> percent;  // nullopt: the sales tax
};
const RateField kRates[] = {
    {&W::SalesTax, std::nullopt},
    {&W::BoothPercent, RentField::Booth},
    {&W::BarOpPercent, RentField::BarOp},
    {&W::DispenserPercent, RentField::Dispenser},
    {&W::EBingoPercent, RentField::EGames},
    {&W::RentBBingo, RentField::Bingo},
};

// Typed and not yet checked: Exit and the close box leave a field without its check.
bool typedNotLeft(const W& w, const RateField& f) { return !leftAsShown(w.*f.edit); }

}  // namespace

bool TViewSiteFrm::pageChanged() {
    const dbf::Table& t = reg_.dmForm->SiteInfo;
    if (!t.active() || t.isEmpty()) return false;  // nothing to save into
    if (enteredRecord(fromShown_) != fromShown_) return true;
    if (mOrgPage) return preparerTexts() != shownPreparer_;
    return std::any_of(std::begin(kRates), std::end(kRates), [this](const RateField& f) { return typedNotLeft(*this, f); });
}

std::optional<ui::Form::UnsavedQuestion> TViewSiteFrm::unsavedWork() {
    if (!pageChanged()) return std::nullopt;
    return recordQuestion();
}

bool TViewSiteFrm::saveUnsavedWork() {
    if (!mOrgPage) {
        // A rate typed and not left is checked first, as leaving it would; a check that corrects or
        // refuses it keeps the window open to show it.
        bool asTyped = true;
        for (const RateField& f : kRates) {
            if (!typedNotLeft(*this, f)) continue;
            asTyped = (f.percent ? leavePercent(rateFields(), *f.percent) : leaveSalesTax(rateFields())) && asTyped;
        }
        if (!asTyped) return false;
    }
    saveShownPage();
    return true;
}

void TViewSiteFrm::DeleteBtnClick() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    if (!mOrgPage && askAndDeleteCurrent(*this, *reg_.dmForm, t)) {
        // As the up button: "Saved" belongs to the page that was deleted.
        SavedLab->hide();
        if (!t.isEmpty()) showByRecord();
    }
    CancelBtn->setFocus();
}
