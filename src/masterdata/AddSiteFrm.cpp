/*
 * Makes the organization's record, numbered "000", and after it the records of its sites.
 * FormActivate looks for that record and sets mOrgMode, and setMode then shows the matching page,
 * captions and defaults. Exit handlers check a field and keep its value, the box handlers tie a
 * rent box to its percentage, and SaveBtnClick runs the save checks before storeRecord fills the
 * record. All of it works on the one cursor of SiteInfo, so the order of calls that move it
 * matters. Saving the organization leads straight on to site entry without closing the window.
 */
#include "masterdata/AddSiteFrm.h"

#include <QCheckBox>
#include <QStackedWidget>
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
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "ui_AddSiteFrm.h"

using namespace masterdata;
using namespace ui;
using core::Amount;

namespace {

// Each pair is one caption in its organization and site wording: setMode picks one of them,
// FormCreate measures both.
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

TAddSiteFrm::TAddSiteFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AddSiteFrm>()), reg_(reg) {
    form_->setupUi(this);
    mOrgLic = form_->mOrgLic;
    mSite = form_->mSite;
    mName = form_->mName;
    mAddress = form_->mAddress;
    mCity = form_->mCity;
    mState = form_->mState;
    mZIP = form_->mZIP;
    mCounty = form_->mCounty;
    mAreaCode = form_->mAreaCode;
    mPhone = form_->mPhone;
    mBusMgr = form_->mBusMgr;
    mSiteMgr = form_->mSiteMgr;
    Email = form_->Email;
    FEDtaxID = form_->FEDtaxID;
    MNtaxID = form_->MNtaxID;
    PrepTitle = form_->PrepTitle;
    PrepName = form_->PrepName;
    PrepFirm = form_->PrepFirm;
    PrepAc = form_->PrepAc;
    PrepNumber = form_->PrepNumber;
    SalesTax = form_->SalesTax;
    BoothPercent = form_->BoothPercent;
    BarOpPercent = form_->BarOpPercent;
    DispenserPercent = form_->DispenserPercent;
    EbingoPercent = form_->EbingoPercent;
    RentBBingo = form_->RentBBingo;
    ActiveBox = form_->ActiveBox;
    BingoBox = form_->BingoBox;
    LeasedSiteBox = form_->LeasedSiteBox;
    BoothBox = form_->BoothBox;
    BarBox = form_->BarBox;
    MachineBox = form_->MachineBox;
    EPTBox = form_->EPTBox;
    EinBooth = form_->EinBooth;
    EinBarOp = form_->EinBarOp;
    SaveBtn = form_->SaveBtn;
    CancelBtn = form_->CancelBtn;
    SiteLab = form_->SiteLab;
    NameLab = form_->NameLab;
    PhoneLab = form_->PhoneLab;
    BusMgrLab = form_->BusMgrLab;
    SiteMgrLab = form_->SiteMgrLab;
    EmailLab = form_->EmailLab;
    FEDtaxIDLab = form_->FEDtaxIDLab;
    MNtaxIDLab = form_->MNtaxIDLab;
    PrepTitleLab = form_->PrepTitleLab;
    PrepHead = form_->PrepHead;
    PrepNote = form_->PrepNote;
    PrepNameLab = form_->PrepNameLab;
    PrepFirmLab = form_->PrepFirmLab;
    PrepPhoneLab = form_->PrepPhoneLab;
    SalesTaxLab = form_->SalesTaxLab;
    RentHead = form_->RentHead;
    BoothPercentLab = form_->BoothPercentLab;
    BarOpPercentLab = form_->BarOpPercentLab;
    DispenserPercentLab = form_->DispenserPercentLab;
    EbingoPercentLab = form_->EbingoPercentLab;
    RentBBingoLab = form_->RentBBingoLab;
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
    // The boxes listen to clicked, which Qt sends for a person's click but not for setChecked, so
    // resetting the boxes in setMode runs none of these handlers.
    connect(BoothBox, &QCheckBox::clicked, this, [this] { BoothBoxClick(); });
    connect(BarBox, &QCheckBox::clicked, this, [this] { BarBoxClick(); });
    connect(MachineBox, &QCheckBox::clicked, this, [this] { MachineBoxClick(); });
    connect(EPTBox, &QCheckBox::clicked, this, [this] { EPTBoxClick(); });
    connect(EinBooth, &QCheckBox::clicked, this, [this] { EinBoothClick(); });
    connect(EinBarOp, &QCheckBox::clicked, this, [this] { EinBarOpClick(); });
    // A record typed and not added is asked about when the window is closed other than by "&Cancel".
    editsFields({mOrgLic, mSite, mName, mAddress, mCity, mState, mZIP, mCounty, mAreaCode, mPhone, mBusMgr, mSiteMgr,
                 Email, FEDtaxID, MNtaxID, PrepTitle, PrepName, PrepFirm, PrepAc, PrepNumber, SalesTax, BoothPercent,
                 BarOpPercent, DispenserPercent, EbingoPercent, RentBBingo, ActiveBox, BingoBox, LeasedSiteBox,
                 BoothBox, BarBox, MachineBox, EPTBox, EinBooth, EinBarOp},
                [this] { SaveBtnClick(); });
    FormCreate();
}

TAddSiteFrm::~TAddSiteFrm() = default;

void TAddSiteFrm::FormCreate() {
    ui::applyBoldRule(this);
    // Field widths in characters; the percentages are narrow for typing but show their values whole.
    setupEdit(mOrgLic, 5);
    setupEdit(mSite, 3, true);
    setupEdit(mName, 30);
    for (QLineEdit* e : {mAddress, mCity, mBusMgr, mSiteMgr, Email}) setupEdit(e, 28);
    setupEdit(mState, 2, true);
    setupEdit(mZIP, 10);
    setupEdit(mCounty, 10);
    setupEdit(mAreaCode, 3, true);
    setupEdit(mPhone, 8, true);
    setupEdit(PrepTitle, 12);
    setupEdit(FEDtaxID, 15);
    setupEdit(MNtaxID, 15);
    setupEdit(PrepName, 32);
    setupEdit(PrepFirm, 32);
    setupEdit(PrepAc, 3);
    setupEdit(PrepNumber, 8);
    // Room for "100" here and for "12.50" below: typing is limited more tightly than the width
    // used for showing stored values.
    limitTyping(BoothPercent, 3);
    limitTyping(BarOpPercent, 5);
    // Short fields are as wide as their values; the percentages show "100.00" and the tax "6.8750".
    for (auto [e, chars] : {std::pair{mOrgLic, 5}, {mSite, 3}, {mState, 2}, {mZIP, 10}, {mCounty, 10},
                            {mAreaCode, 3}, {mPhone, 8}, {PrepTitle, 12}, {FEDtaxID, 15}, {MNtaxID, 15},
                            {PrepAc, 3}, {PrepNumber, 8}})
        sizeToChars(e, chars);
    for (QLineEdit* e : {SalesTax, BoothPercent, BarOpPercent, DispenserPercent, EbingoPercent, RentBBingo})
        sizeToChars(e, 7);
    // The other rates take what a stored rate holds (9999.9999).
    for (QLineEdit* e : {SalesTax, DispenserPercent, EbingoPercent, RentBBingo}) limitTyping(e, 9);
    // The Tab key passes over these.
    for (QWidget* w : std::initializer_list<QWidget*>{mOrgLic, mSite, ActiveBox, BingoBox, SaveBtn, CancelBtn})
        w->setFocusPolicy(Qt::ClickFocus);
    // The caption column is as wide for a site as for the organization, the same in every group, and
    // the name caption wraps in it, tall enough for either text, in the window's font.
    fitSiteCaptions({NameLab, kOrgNameLabel, kSiteNameLabel},
                    {{PhoneLab, kOrgPhoneLabel, kSitePhoneLabel},
                     {BusMgrLab, kOrgBusMgrLabel, kSiteBusMgrLabel},
                     {SiteMgrLab, kOrgSiteMgrLabel, kSiteSiteMgrLabel}},
                    {form_->contactGrid, form_->orgGrid, form_->prepGrid});
    // The organization's page and a site's share one size: the buttons stay where they are.
    holdPageSize(form_->Pages);
}

// Reads the whole table and leaves the cursor past the last record, so a caller must move it
// before reading a record. The list includes the organization's "000".
std::vector<std::string> TAddSiteFrm::sitesOnFile() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    std::vector<std::string> sites;
    for (t.first(); !t.eof(); t.next()) sites.push_back(data::SITEINFO::SITE.get(t));
    return sites;
}

// On true the cursor stands on the "000" record, whether it was first or found by locate;
// SaveBtnClick relies on this to read and overwrite the right one. An empty table answers false
// before any field is read.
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
    // Set before setMode, which shows it in the tax field of a new site.
    mSalesTax = kStateSalesTax;
    setMode();
    // Comes after setMode; the licence and site number it has just filled in are left out of this
    // list and so stay.
    for (QLineEdit* e : {mName, mAddress, mCity, mState, mZIP, mCounty, mAreaCode, mPhone}) e->clear();
    fieldsShown();
    mName->setFocus();
}

// Turns the whole window to one of its two uses from mOrgMode. The organization's branch returns
// early; the rest is for a site and expects at least one record on file, which mOrgMode false
// implies.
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
    form_->Pages->setCurrentWidget(org ? form_->OrgPage : form_->SitePage);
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
    // Worked out before last(), because sitesOnFile moves the cursor to the end of the table.
    const std::string next = nextSiteNumber(sitesOnFile());
    t.last();
    // A new site takes over the licence of the last record in the table's present order.
    setTextOf(mOrgLic, data::SITEINFO::CHAR_LIC.get(t));
    setTextOf(mSite, next);
    showStored(SalesTax, mSalesTax, salesTaxText(mSalesTax));
    // The boxes were unticked without their handlers, so the held percentages and their texts are
    // zeroed here.
    mBoothPct = mBarOpPct = mDispenserPct = mEbingoPct = mBingoPct = Amount();
    for (QLineEdit* e : {BoothPercent, BarOpPercent, DispenserPercent, EbingoPercent, RentBBingo})
        showStored(e, Amount(), percentText(Amount()));
}

// ---------------------------------------------------------------- field exits

void TAddSiteFrm::mSiteExit() {
    // The message and the return to the field move the focus and could start an exit handler
    // again; the flag stops that. One flag serves the site, phone and rate handlers, so an exit
    // caused by another's message is skipped too.
    if (inExit_) return;
    const ui::FlagGuard inExit(inExit_);
    const SiteNumberCheck c = checkNewSiteNumber(textOf(mSite), sitesOnFile());
    if (c.ok) {
        setTextOf(mSite, c.site);
    } else {
        msg(c.message, ui::MsgKind::Error);
        mSite->clear();
        backToField(mSite);
    }
}

void TAddSiteFrm::mPhoneExit() {
    if (inExit_) return;
    const ui::FlagGuard inExit(inExit_);
    const PhoneCheck c = checkPhone(textOf(mPhone));
    // The rewritten phone is shown even when it is too short, so the person corrects what was
    // checked.
    setTextOf(mPhone, c.text);
    if (c.tooShort) {
        msg(kMsgPhoneShort);
        backToField(mPhone);
    }
}

void TAddSiteFrm::PrepNumberExit() { setTextOf(PrepNumber, rewritePreparerNumber(textOf(PrepNumber))); }

// Gathers the rate fields, boxes and held amounts for the shared leave functions, so one set of
// rules serves all six rate fields. The percentages go in as pointers to this window's members, so
// a new value lands there. The five pairs stand in the order booth, bar, dispenser, e-games,
// bingo.
SiteRateFields TAddSiteFrm::rateFields() {
    return {*this, inExit_, SaveBtn, addSalesTaxExit, addPercentExit, SalesTax, mSalesTax,
            {{{BoothPercent, &mBoothPct}, {BarOpPercent, &mBarOpPct}, {DispenserPercent, &mDispenserPct},
              {EbingoPercent, &mEbingoPct}, {RentBBingo, &mBingoPct}}},
            BoothBox, BarBox, MachineBox, EPTBox, BingoBox};
}

void TAddSiteFrm::SalesTaxExit() { leaveSalesTax(rateFields()); }
void TAddSiteFrm::BoothPercentExit() { leavePercent(rateFields(), RentField::Booth); }
void TAddSiteFrm::BarOpPercentExit() { leavePercent(rateFields(), RentField::BarOp); }
void TAddSiteFrm::DispenserPercentExit() { leavePercent(rateFields(), RentField::Dispenser); }
void TAddSiteFrm::EbingoPercentExit() { leavePercent(rateFields(), RentField::EGames); }
void TAddSiteFrm::RentBBingoExit() { leavePercent(rateFields(), RentField::Bingo); }

// ---------------------------------------------------------------- boxes

void TAddSiteFrm::BoothBoxClick() {
    // Ticking only moves the person to the percentage. Unticking zeroes the text and the held
    // value first and then runs the exit handler, so its rules see 0 and not the old rate.
    if (BoothBox->isChecked()) {
        BoothPercent->setFocus();
        return;
    }
    showStored(BoothPercent, Amount(), percentText(Amount()));
    mBoothPct = Amount();
    BoothPercentExit();
}

void TAddSiteFrm::BarBoxClick() {
    if (BarBox->isChecked()) {
        BarOpPercent->setFocus();
        return;
    }
    showStored(BarOpPercent, Amount(), percentText(Amount()));
    mBarOpPct = Amount();
    BarOpPercentExit();
}

void TAddSiteFrm::MachineBoxClick() {
    if (MachineBox->isChecked()) {
        DispenserPercent->setFocus();
        return;
    }
    showStored(DispenserPercent, Amount(), percentText(Amount()));
    mDispenserPct = Amount();
    DispenserPercentExit();
}

void TAddSiteFrm::EPTBoxClick() {
    if (EPTBox->isChecked()) {
        // Only with EPTBox ticked is there a choice between booth and bar to make.
        showIf(EinBooth, true);
        showIf(EinBarOp, true);
        EbingoPercent->setFocus();
        return;
    }
    showStored(EbingoPercent, Amount(), percentText(Amount()));
    mEbingoPct = Amount();
    EbingoPercentExit();
    // Hidden but not unticked; storeRecord therefore tests EPTBox as well before it stores the
    // EinBooth choice.
    showIf(EinBooth, false);
    showIf(EinBarOp, false);
}

void TAddSiteFrm::EinBoothClick() {
    // The two exclude each other, but both may be empty: unticking one does not tick the other.
    // setChecked sends no clicked, so the handlers do not call each other.
    if (EinBooth->isChecked()) EinBarOp->setChecked(false);
}

void TAddSiteFrm::EinBarOpClick() {
    if (EinBarOp->isChecked()) EinBooth->setChecked(false);
}

// ---------------------------------------------------------------- save and cancel

void TAddSiteFrm::SaveBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    dbf::Table& t = dm.SiteInfo;
    // In organization mode no list of sites is passed, as its number is fixed at "000".
    const AddSiteSave save = checkAddSiteSave(
        {mOrgMode, textOf(mSite), mOrgMode ? std::vector<std::string>{} : sitesOnFile(), textOf(mCounty), mSalesTax,
         textOf(mName)});
    if (!mOrgMode) {
        // What the check made of the site number and the tax is shown before any refusal, and
        // mSalesTax follows it, so the record gets the same rate as the field shows.
        setTextOf(mSite, save.site);
        if (save.salesTax != mSalesTax) {
            mSalesTax = save.salesTax;
            showStored(SalesTax, mSalesTax, salesTaxText(mSalesTax));
        }
    }
    if (!save.problem.empty()) {
        msg(save.problem, save.error ? ui::MsgKind::Error : ui::MsgKind::Information);
        // The order must match the values of save.focus; position 0 names no field.
        QLineEdit* const focus[] = {nullptr, mSite, SalesTax, mName};
        if (QLineEdit* f = focus[static_cast<int>(save.focus)]) backToField(f);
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
            // The search may have moved the cursor, so it returns to the first record. An empty
            // table leaves overwrite false, and a record is appended.
            t.first();
            overwrite = !t.isEmpty() && trimmed(data::SITEINFO::SITE.get(t)).empty();
        }
    }
    // Reads from the record the cursor stands on. Starting from the stored record keeps the
    // columns that storeRecord does not set, such as the five rent rates in organization mode.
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
        // The main window's caption names the organization from now on.
        if (reg_.MainFrm) reg_.MainFrm->RefreshCaption();
        msg(kMsgOrgSaved);
        // The organization's details are wiped so that they do not end up in the first site's
        // record.
        for (QLineEdit* e : {mOrgLic, mName, mAddress, mCity, mState, mZIP, mCounty, mAreaCode, mPhone, mBusMgr,
                             mSiteMgr, MNtaxID})
            e->clear();
        setTextOf(mSite, "001");
        ActiveBox->setChecked(false);
        BingoBox->setChecked(false);
        // Finds the "000" record now on file and so turns the window to site entry; setMode fills
        // in the licence and the number from nextSiteNumber, and ticks ActiveBox again.
        FormActivate();
        return;
    }
    fieldsShown();  // stored: nothing left to ask about
    msg(kMsgSiteSaved);
    setModalResult(ui::mrOk);
}

// Fills r from the window in either mode. Flags and tax or mail texts that belong to the other
// mode are stored false or blank, so a box left ticked on a hidden page has no effect.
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
    // The columns hold other things than their names say: BANK_ACCT takes the MNtaxID text,
    // MINN_ID the FEDtaxID text and FED_ID the Email text. Code that reads them has to use the
    // same pairing.
    r.BANK_ACCT = org ? textOf(MNtaxID) : std::string();
    r.MINN_ID = org ? textOf(FEDtaxID) : std::string();
    r.FED_ID = org ? textOf(Email) : std::string();
    r.NEXTCHG = "";
    // The organization gets the state rate and not mSalesTax, whose field it does not show.
    r.CITYSLSTAX = org ? kStateSalesTax : mSalesTax;
    // Set to the day of saving, also when an existing record is overwritten.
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
    // TEST3 is true for the booth alone; the bar and no choice at all both store false.
    r.TEST3 = !org && EPTBox->isChecked() && EinBooth->isChecked();
    if (!org) {
        // RENTMIN takes the bar's percentage, RENTSBINGO the dispenser's and CITYGAMTAX that of
        // the e-games. The values come from the held amounts, not from the texts. In organization
        // mode these columns are left as they were in r.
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
    // An area code or number alone keeps the dash: "612" without a number is stored as "612-".
    data::writePreparer(reg_.dmForm->FlagNote,
                        {textOf(PrepName), textOf(PrepFirm), textOf(PrepTitle),
                         ac.empty() && number.empty() ? std::string() : ac + "-" + number});
}

void TAddSiteFrm::CancelBtnClick() {
    mOrgLic->clear();
    mSite->clear();
    ActiveBox->setChecked(false);
    BingoBox->setChecked(false);
    fieldsShown();  // what was typed is given up without a question
    // Closing must follow fieldsShown, or the window would ask about the fields typed and the
    // boxes just changed.
    Close();
}
