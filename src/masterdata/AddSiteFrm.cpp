#include "masterdata/AddSiteFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

using namespace masterdata;
using namespace ui;
using core::Amount;

namespace {

constexpr const char* kOrgNameLabel = "Organization Name and Address (Tax Return)";
constexpr const char* kSiteNameLabel = "Site Name for Schedule-B2s & LG100A";
constexpr const char* kOrgPhoneLabel = "Gam.Mgr's Phone";
constexpr const char* kSitePhoneLabel = "Contact Phone";
constexpr const char* kOrgBusMgrLabel = "Organization CEO";
constexpr const char* kSiteBusMgrLabel = "Site Contact";
constexpr const char* kOrgSiteMgrLabel = "Organization Gambling Manager";
constexpr const char* kSiteSiteMgrLabel = "Site Gambling Manager";
constexpr const char* kMsgOrgSaved = "THANKS. NOW THE SITE (SCHEDULE-B2) INFORMATION.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgSiteSaved =
    "BE SURE TO REVIEW YOUR 'SITE INFORMATION' \r\nBEFORE DOING ANY RENT CALCULATION.\r\r\nCLICK 'OK' TO CONTINUE";

}  // namespace

TAddSiteFrm::TAddSiteFrm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent), reg_(reg) {
    setCaption(" NEW SITE/LICENSE INFORMATION");
    auto* g = new QGridLayout(this);
    int row = 0;
    auto put = [&](QWidget* w, int r, int c, int span = 1) { g->addWidget(w, r, c, 1, span); };

    put(makeLabel(this, "License #"), row, 0);
    put(mOrgLic = makeEdit(this, 5), row, 1);
    mOrgLic->setReadOnly(true);
    put(SiteLab = makeLabel(this, "Premise #"), row, 2);
    put(mSite = makeEdit(this, 3, true), row, 3);
    ++row;
    put(ActiveBox = makeBox(this, "Active Site"), row, 2);
    put(BingoBox = makeBox(this, "Bingo Site"), row, 3);
    ++row;
    // The name caption wraps in the caption column, so the name box lines up with the other fields.
    put(NameLab = makeLabel(this, kOrgNameLabel), row, 0);
    wrapInColumn(NameLab);
    put(mName = makeEdit(this, 30), row, 1, 3);
    ++row;
    put(makeLabel(this, "Street"), row, 0);
    put(mAddress = makeEdit(this, 28), row, 1, 3);
    ++row;
    put(makeLabel(this, "City"), row, 0);
    put(mCity = makeEdit(this, 28), row, 1, 3);
    ++row;
    put(makeLabel(this, "State and Zip Code"), row, 0);
    put(mState = makeEdit(this, 2, true), row, 1);
    put(mZIP = makeEdit(this, 10), row, 2);
    ++row;
    put(makeLabel(this, "County"), row, 0);
    put(mCounty = makeEdit(this, 10), row, 1);
    ++row;
    put(PhoneLab = makeLabel(this, kOrgPhoneLabel), row, 0);
    put(mAreaCode = makeEdit(this, 3, true), row, 1);
    put(mPhone = makeEdit(this, 8, true), row, 2);
    ++row;
    put(BusMgrLab = makeLabel(this, kOrgBusMgrLabel), row, 0);
    put(mBusMgr = makeEdit(this, 28), row, 1, 3);
    ++row;
    put(SiteMgrLab = makeLabel(this, kOrgSiteMgrLabel), row, 0);
    put(mSiteMgr = makeEdit(this, 28), row, 1, 3);
    ++row;
    put(PrepTitleLab = makeLabel(this, "CEO's Phone"), row, 0);
    put(PrepTitle = makeEdit(this, 12), row, 1);
    ++row;
    put(EmailLab = makeLabel(this, "E-mail Address"), row, 0);
    put(Email = makeEdit(this, 28), row, 1, 3);
    ++row;
    put(FEDtaxID = makeEdit(this, 15), row, 0);
    put(FEDtaxIDLab = makeLabel(this, "Fed-ID #"), row, 1);
    put(MNtaxID = makeEdit(this, 15), row, 2);
    put(MNtaxIDLab = makeLabel(this, "Minn-ID #"), row, 3);
    ++row;
    put(PrepHead = makeLabel(this, "Prepared-By for Form-G1  ------------------"), row, 0, 4);
    ++row;
    put(PrepNameLab = makeLabel(this, "Name"), row, 0);
    put(PrepName = makeEdit(this, 32), row, 1, 3);
    ++row;
    put(PrepFirmLab = makeLabel(this, "Firm"), row, 0);
    put(PrepFirm = makeEdit(this, 32), row, 1, 3);
    ++row;
    put(PrepPhoneLab = makeLabel(this, "Phone"), row, 0);
    put(PrepAc = makeEdit(this, 3), row, 1);
    put(PrepNumber = makeEdit(this, 8), row, 2);
    ++row;
    put(PrepNote = makeLabel(this, "[Use blank to be ignored in 'Prepared-By'.]"), row, 0, 4);
    ++row;
    put(SalesTax = makeEdit(this), row, 0);
    put(SalesTaxLab = makeLabel(this, "% (Total:  State + Local Sales Tax)"), row, 1, 3);
    ++row;
    put(LeasedSiteBox = makeBox(this, "Site is Leased"), row, 0, 2);
    ++row;
    put(RentHead = makeLabel(this, "Operations/Rent Information -----------"), row, 0, 4);
    ++row;
    put(BoothBox = makeBox(this, "There is a Booth at this Site."), row, 0, 2);
    put(BarBox = makeBox(this, "There is a Bar operation."), row, 2, 2);
    ++row;
    put(MachineBox = makeBox(this, "There is at least one Pulltab Dispenser."), row, 0, 2);
    put(EPTBox = makeBox(this, "There are Electronic-Games at this Site."), row, 2, 2);
    ++row;
    put(EinBooth = makeBox(this, "Booth"), row, 2);
    put(EinBarOp = makeBox(this, "BarOp"), row, 3);
    // Their row stays while they are hidden: the electronic-games box moves no button.
    keepPlace(EinBooth);
    keepPlace(EinBarOp);
    ++row;
    put(BoothPercent = makeRateEdit(this, 3), row, 0);
    put(BoothPercentLab = makeLabel(this, "% of Profit on Booth Games"), row, 1);
    put(BarOpPercent = makeRateEdit(this, 5), row, 2);
    put(BarOpPercentLab = makeLabel(this, "% of Profit on Bar-Op"), row, 3);
    ++row;
    put(DispenserPercent = makeEdit(this), row, 0);
    put(DispenserPercentLab = makeLabel(this, "% of Profit on Dispenser Pulltabs"), row, 1);
    put(EbingoPercent = makeEdit(this), row, 2);
    put(EbingoPercentLab = makeLabel(this, "% of Profit on BarOp Electronic-Games"), row, 3);
    ++row;
    put(RentBBingo = makeEdit(this), row, 0);
    put(RentBBingoLab = makeLabel(this, "% for Bingo (less Bar) Profit"), row, 1);
    ++row;
    put(SaveBtn = makeButton(this, "&Save"), row, 2);
    put(CancelBtn = makeButton(this, "&Cancel"), row, 3);

    // The Tab key passes over these.
    for (QWidget* w : std::initializer_list<QWidget*>{mOrgLic, mSite, ActiveBox, BingoBox, SaveBtn, CancelBtn})
        w->setFocusPolicy(Qt::ClickFocus);

    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(mSite, [this] { mSiteExit(); }, CancelBtn);
    onFieldExit(mPhone, [this] { mPhoneExit(); }, CancelBtn);
    onFieldExit(PrepNumber, [this] { PrepNumberExit(); }, CancelBtn);
    onFieldExit(SalesTax, [this] { SalesTaxExit(); }, CancelBtn);
    onFieldExit(BoothPercent, [this] { BoothPercentExit(); }, CancelBtn);
    onFieldExit(BarOpPercent, [this] { BarOpPercentExit(); }, CancelBtn);
    onFieldExit(DispenserPercent, [this] { DispenserPercentExit(); }, CancelBtn);
    onFieldExit(EbingoPercent, [this] { EbingoPercentExit(); }, CancelBtn);
    onFieldExit(RentBBingo, [this] { RentBBingoExit(); }, CancelBtn);
    connect(BoothBox, &QCheckBox::clicked, this, [this] { BoothBoxClick(); });
    connect(BarBox, &QCheckBox::clicked, this, [this] { BarBoxClick(); });
    connect(MachineBox, &QCheckBox::clicked, this, [this] { MachineBoxClick(); });
    connect(EPTBox, &QCheckBox::clicked, this, [this] { EPTBoxClick(); });
    connect(EinBooth, &QCheckBox::clicked, this, [this] { EinBoothClick(); });
    connect(EinBarOp, &QCheckBox::clicked, this, [this] { EinBarOpClick(); });
    FormCreate();
}

void TAddSiteFrm::FormCreate() {
    ui::applyBoldRule(this);
    // The caption column is as wide for a site as for the organization, and the name caption is tall
    // enough for either text, in the window's font.
    fitTexts(PhoneLab, {kOrgPhoneLabel, kSitePhoneLabel});
    fitTexts(BusMgrLab, {kOrgBusMgrLabel, kSiteBusMgrLabel});
    fitTexts(SiteMgrLab, {kOrgSiteMgrLabel, kSiteSiteMgrLabel});
    fitWrappedTexts(NameLab, SiteMgrLab->minimumWidth(), {kOrgNameLabel, kSiteNameLabel});
}

std::vector<std::string> TAddSiteFrm::sitesOnFile() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    std::vector<std::string> sites;
    for (t.first(); !t.eof(); t.next()) sites.push_back(data::SITEINFO::SITE.get(t));
    return sites;
}

bool TAddSiteFrm::orgRecordOnFile() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    t.first();
    if (t.isEmpty()) return false;
    if (data::SITEINFO::SITE.get(t) == "000") return true;
    return t.locate(data::SITEINFO::SITE.name, "000");
}

void TAddSiteFrm::FormActivate() {
    openSitesAtFirst(*reg_.dmForm);
    dbf::Table& t = reg_.dmForm->SiteInfo;
    // The organization record is made once. It normally sorts first, but a record whose SITE sorts
    // before "000" (blank, or a number typed with a leading blank) may stand before it; it is on file
    // all the same, and the window then makes sites.
    mOrgMode = !orgRecordOnFile();
    t.first();
    mSalesTax = kStateSalesTax;
    setMode();
    for (QLineEdit* e : {mName, mAddress, mCity, mState, mZIP, mCounty, mAreaCode, mPhone}) e->clear();
    mName->setFocus();
}

void TAddSiteFrm::setMode() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    const bool org = mOrgMode;
    const std::vector<QWidget*> orgOnly = {Email, EmailLab, FEDtaxID, FEDtaxIDLab, MNtaxID, MNtaxIDLab,
                                           PrepTitle, PrepTitleLab, PrepHead, PrepNote, PrepName, PrepNameLab,
                                           PrepFirm, PrepFirmLab, PrepAc, PrepNumber, PrepPhoneLab};
    const std::vector<QWidget*> siteOnly = {
        mSite, SiteLab, ActiveBox, BingoBox, SalesTax, SalesTaxLab, LeasedSiteBox, RentHead, BoothBox, BarBox,
        MachineBox, EPTBox, BoothPercent, BoothPercentLab, BarOpPercent, BarOpPercentLab, DispenserPercent,
        DispenserPercentLab, EbingoPercent, EbingoPercentLab, RentBBingo, RentBBingoLab};
    for (QWidget* w : orgOnly) showIf(w, org);
    for (QWidget* w : siteOnly) showIf(w, !org);
    showIf(EinBooth, false);
    showIf(EinBarOp, false);
    for (QCheckBox* b : {BoothBox, BarBox, MachineBox, EPTBox, EinBooth, EinBarOp, LeasedSiteBox})
        b->setChecked(false);
    ActiveBox->setChecked(true);
    BingoBox->setChecked(false);

    NameLab->setText(org ? kOrgNameLabel : kSiteNameLabel);
    PhoneLab->setText(org ? kOrgPhoneLabel : kSitePhoneLabel);
    BusMgrLab->setText(org ? kOrgBusMgrLabel : kSiteBusMgrLabel);
    SiteMgrLab->setText(org ? kOrgSiteMgrLabel : kSiteSiteMgrLabel);

    if (org) {
        setTextOf(mOrgLic, reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string());
        setTextOf(mSite, "000");
        for (QLineEdit* e : {PrepName, PrepFirm, PrepAc, PrepNumber, PrepTitle}) e->clear();
        return;
    }
    const std::string next = nextSiteNumber(sitesOnFile());
    t.last();
    setTextOf(mOrgLic, data::SITEINFO::CHAR_LIC.get(t));
    setTextOf(mSite, next);
    setTextOf(SalesTax, salesTaxText(mSalesTax));
    mBoothPct = mBarOpPct = mDispenserPct = mEbingoPct = mBingoPct = Amount();
    for (QLineEdit* e : {BoothPercent, BarOpPercent, DispenserPercent, EbingoPercent, RentBBingo})
        setTextOf(e, percentText(Amount()));
}

// ---------------------------------------------------------------- field exits

void TAddSiteFrm::mSiteExit() {
    if (inExit_) return;
    const ui::FlagGuard inExit(inExit_);
    const SiteNumberCheck c = checkNewSiteNumber(textOf(mSite), sitesOnFile());
    if (c.ok) {
        setTextOf(mSite, c.site);
    } else {
        msg(c.message, ui::MsgKind::Error);
        mSite->clear();
        mSite->setFocus();
    }
}

void TAddSiteFrm::mPhoneExit() {
    if (inExit_) return;
    const ui::FlagGuard inExit(inExit_);
    const PhoneCheck c = checkPhone(textOf(mPhone));
    setTextOf(mPhone, c.text);
    if (c.tooShort) {
        msg(kMsgPhoneShort);
        mPhone->setFocus();
    }
}

void TAddSiteFrm::PrepNumberExit() { setTextOf(PrepNumber, rewritePreparerNumber(textOf(PrepNumber))); }

void TAddSiteFrm::SalesTaxExit() {
    runFieldExit(*this, inExit_, SalesTax, SaveBtn, [&] { return addSalesTaxExit({textOf(SalesTax), mSalesTax}); },
                 mSalesTax);
}

void TAddSiteFrm::percentExit(int field, QLineEdit* edit, Amount& value) {
    const SiteBoxes boxes{BoothBox->isChecked(), BarBox->isChecked(), MachineBox->isChecked(), EPTBox->isChecked(),
                          BingoBox->isChecked()};
    const auto r = runFieldExit(
        *this, inExit_, edit, SaveBtn,
        [&] { return addPercentExit({static_cast<RentField>(field), textOf(edit), value, boxes}); }, value);
    if (r && r->thenDispenserCheck) DispenserPercentExit();
}

void TAddSiteFrm::BoothPercentExit() { percentExit(int(RentField::Booth), BoothPercent, mBoothPct); }
void TAddSiteFrm::BarOpPercentExit() { percentExit(int(RentField::BarOp), BarOpPercent, mBarOpPct); }
void TAddSiteFrm::DispenserPercentExit() {
    percentExit(int(RentField::Dispenser), DispenserPercent, mDispenserPct);
}
void TAddSiteFrm::EbingoPercentExit() { percentExit(int(RentField::EGames), EbingoPercent, mEbingoPct); }
void TAddSiteFrm::RentBBingoExit() { percentExit(int(RentField::Bingo), RentBBingo, mBingoPct); }

// ---------------------------------------------------------------- boxes

void TAddSiteFrm::BoothBoxClick() {
    if (BoothBox->isChecked()) {
        BoothPercent->setFocus();
        return;
    }
    setTextOf(BoothPercent, percentText(Amount()));
    mBoothPct = Amount();
    BoothPercentExit();
}

void TAddSiteFrm::BarBoxClick() {
    if (BarBox->isChecked()) {
        BarOpPercent->setFocus();
        return;
    }
    setTextOf(BarOpPercent, percentText(Amount()));
    mBarOpPct = Amount();
    BarOpPercentExit();
}

void TAddSiteFrm::MachineBoxClick() {
    if (MachineBox->isChecked()) {
        DispenserPercent->setFocus();
        return;
    }
    setTextOf(DispenserPercent, percentText(Amount()));
    mDispenserPct = Amount();
    DispenserPercentExit();
}

void TAddSiteFrm::EPTBoxClick() {
    if (EPTBox->isChecked()) {
        showIf(EinBooth, true);
        showIf(EinBarOp, true);
        EbingoPercent->setFocus();
        return;
    }
    setTextOf(EbingoPercent, percentText(Amount()));
    mEbingoPct = Amount();
    EbingoPercentExit();
    showIf(EinBooth, false);
    showIf(EinBarOp, false);
}

void TAddSiteFrm::EinBoothClick() {
    if (EinBooth->isChecked()) EinBarOp->setChecked(false);
}

void TAddSiteFrm::EinBarOpClick() {
    if (EinBarOp->isChecked()) EinBooth->setChecked(false);
}

// ---------------------------------------------------------------- save and cancel

void TAddSiteFrm::SaveBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    dbf::Table& t = dm.SiteInfo;
    const AddSiteSave save = checkAddSiteSave(
        {mOrgMode, textOf(mSite), mOrgMode ? std::vector<std::string>{} : sitesOnFile(), textOf(mCounty), mSalesTax,
         textOf(mName)});
    if (!mOrgMode) {
        setTextOf(mSite, save.site);
        if (save.salesTax != mSalesTax) {
            mSalesTax = save.salesTax;
            setTextOf(SalesTax, salesTaxText(mSalesTax));
        }
    }
    if (!save.problem.empty()) {
        msg(save.problem, save.error ? ui::MsgKind::Error : ui::MsgKind::Information);
        QLineEdit* const focus[] = {nullptr, mSite, SalesTax, mName};
        if (QLineEdit* f = focus[static_cast<int>(save.focus)]) f->setFocus();
        return;
    }

    // An error stores nothing and leaves the window as it is for another try; it is told at the
    // program's edge.
    bool overwrite = false;
    if (mOrgMode) {
        // There is one organization record: one already on file is overwritten, never doubled.
        // Otherwise it takes the place of a blank first record; a real site that happens to be
        // first is kept, and the new "000" record is added beside it.
        if (orgRecordOnFile()) {
            overwrite = true;
        } else {
            t.first();
            overwrite = !t.isEmpty() && trimmed(data::SITEINFO::SITE.get(t)).empty();
        }
    }
    data::SiteInfoRecord r = overwrite ? data::SiteInfoRecord::read(t) : data::SiteInfoRecord{};
    storeRecord(r);
    if (overwrite)
        data::postRecord(t, r);
    else
        data::appendRecord(t, r);
    if (mOrgMode) {
        try {
            storePreparer();
        } catch (const dbf::Error& e) {
            // The organization record is on file; only the preparer block could not be kept.
            tellError(e);
        }
    }
    t.first();

    if (mOrgMode) {
        msg(kMsgOrgSaved);
        for (QLineEdit* e : {mOrgLic, mName, mAddress, mCity, mState, mZIP, mCounty, mAreaCode, mPhone, mBusMgr,
                             mSiteMgr, MNtaxID})
            e->clear();
        setTextOf(mSite, "001");
        ActiveBox->setChecked(false);
        BingoBox->setChecked(false);
        FormActivate();
        return;
    }
    msg(kMsgSiteSaved);
    setModalResult(ui::mrOk);
}

void TAddSiteFrm::storeRecord(data::SiteInfoRecord& r) {
    const bool org = mOrgMode;
    r.CHAR_LIC = textOf(mOrgLic);
    r.SITE = org ? std::string("000") : textOf(mSite);
    r.NAME = textOf(mName);
    r.ADDRESS = textOf(mAddress);
    r.CITY = textOf(mCity);
    r.STATE = textOf(mState);
    r.ZIP = textOf(mZIP);
    r.COUNTY = textOf(mCounty);
    r.AC = textOf(mAreaCode);
    r.PHONE = textOf(mPhone);
    r.BUS_MNGR = textOf(mBusMgr);
    r.SITE_MNGR = textOf(mSiteMgr);
    r.BANK_ACCT = org ? textOf(MNtaxID) : std::string();
    r.MINN_ID = org ? textOf(FEDtaxID) : std::string();
    r.FED_ID = org ? textOf(Email) : std::string();
    r.NEXTCHG = "";
    r.CITYSLSTAX = org ? kStateSalesTax : mSalesTax;
    r.START_DATE = core::Date::today();
    r.SITE_ACT = org ? true : ActiveBox->isChecked();
    r.SITE_BINGO = !org && BingoBox->isChecked();
    r.TEST1 = false;
    r.LEASEDSITE = !org && LeasedSiteBox->isChecked();
    r.SITE_TYPE = 0;
    r.BOOTH = !org && BoothBox->isChecked();
    r.BAROP = !org && BarBox->isChecked();
    r.MACHINE = !org && MachineBox->isChecked();
    r.TEST2 = !org && EPTBox->isChecked();
    r.TEST3 = !org && EPTBox->isChecked() && EinBooth->isChecked();
    if (!org) {
        r.RENTPER = mBoothPct;
        r.RENTMIN = mBarOpPct;
        r.RENTSBINGO = mDispenserPct;
        r.CITYGAMTAX = mEbingoPct;
        r.RENTBBINGO = mBingoPct;
    }
}

void TAddSiteFrm::storePreparer() {
    // A blank preparer phone stays blank, so the forms leave it out.
    const std::string ac = trimmed(textOf(PrepAc)), number = trimmed(textOf(PrepNumber));
    data::writePreparer(reg_.dmForm->FlagNote,
                        {textOf(PrepName), textOf(PrepFirm), textOf(PrepTitle),
                         ac.empty() && number.empty() ? std::string() : ac + "-" + number});
}

void TAddSiteFrm::CancelBtnClick() {
    mOrgLic->clear();
    mSite->clear();
    ActiveBox->setChecked(false);
    BingoBox->setChecked(false);
    Close();
}
