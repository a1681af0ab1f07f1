/*
 * Settles which invoice, site and entry method a batch of deals belongs to, then hands over to the
 * window that enters or posts them. Activation either takes over an invoice just saved by the
 * new-invoice window or starts blank, and then the invoice must be found by typing or from the
 * list. distKnown_ and invoiceKnown_ record that this has succeeded, and ReadyBtnClick() goes no
 * further without both. The invoice, drive and file members filled along the way describe the
 * batch, and they must be settled before the entry window opens.
 */
#include "inventory/EnterDealsFrm.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Text.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "inventory/AddInvDskFrm.h"
#include "inventory/CompDealsFrm.h"
#include "inventory/DealEntry.h"
#include "inventory/EachDealFrm.h"
#include "inventory/InvoiceFromFile.h"
#include "inventory/PostDealsFrm.h"
#include "inventory/InvoiceRules.h"
#include "inventory/ViewInvFrm.h"
#include "masterdata/MasterTables.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_EnterDealsFrm.h"

using namespace inventory;
using namespace ui;

namespace {

// These are positions within the radio groups as itemOf() counts them, so they must follow the
// order of the buttons in the form.
constexpr int kAssignOrganization = 0;
constexpr int kAssignSite = 1;
constexpr int kMethodKeyed = 0;
constexpr int kReadLocalDisk = 0;

// The list follows the order in which the buttons were added to the group, which is what gives an
// item its number. Buttons nested deeper in the group are left out.
QList<QRadioButton*> itemsOf(const QGroupBox* group) {
    return group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

TEnterDealsFrm::TEnterDealsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::EnterDealsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DistLic = form_->DistLic;
    Invoice = form_->Invoice;
    ChkInvBtn = form_->ChkInvBtn;
    ChkInvLabel = form_->ChkInvLabel;
    GameTypeGroup = form_->GameTypeGroup;
    AssignToBox = form_->AssignToBox;
    GetSite = form_->GetSite;
    ChkSiteBtn = form_->ChkSiteBtn;
    MethodBox = form_->MethodBox;
    DriveGroup = form_->DriveGroup;
    ReadyBtn = form_->ReadyBtn;
    CancelBtn = form_->CancelBtn;
    connect(ChkInvBtn, &QPushButton::clicked, this, [this] { ChkInvBtnClick(); });
    connect(ChkSiteBtn, &QPushButton::clicked, this, [this] { ChkSiteBtnClick(); });
    connect(ReadyBtn, &QPushButton::clicked, this, [this] { ReadyBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    const std::pair<QGroupBox*, void (TEnterDealsFrm::*)()> groups[] = {
        {GameTypeGroup, &TEnterDealsFrm::GameTypeGroupClick},
        {AssignToBox, &TEnterDealsFrm::AssignToBoxClick},
        {MethodBox, &TEnterDealsFrm::MethodBoxClick},
        {DriveGroup, &TEnterDealsFrm::DriveGroupClick}};
    // The clicked signal fires for the user's clicks and not for setChecked(), so setItem() never
    // runs these handlers. Code that sets an item has to call applyMethod() itself where that
    // matters.
    for (const auto& [group, handler] : groups)
        for (QRadioButton* item : itemsOf(group))
            connect(item, &QRadioButton::clicked, this, [this, h = handler] { (this->*h)(); });
    // The distributor field has no exit check of its own: it is checked on entering the invoice
    // number, which depends on it.
    onFieldEnter(Invoice, [this] { InvoiceEnter(); });
    onFieldExit(Invoice, [this] { InvoiceExit(); }, CancelBtn);
    onFieldExit(GetSite, [this] { GetSiteExit(); }, CancelBtn);
    FormCreate();
}

TEnterDealsFrm::~TEnterDealsFrm() = default;

int TEnterDealsFrm::itemOf(const QGroupBox* group) {
    const auto items = itemsOf(group);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return i;
    // No button is checked. setItem() ignores -1, so copying such a group leaves the other one as
    // it was.
    return -1;
}

void TEnterDealsFrm::setItem(QGroupBox* group, int item) {
    const auto items = itemsOf(group);
    if (item >= 0 && item < items.size()) items[item]->setChecked(true);
}

void TEnterDealsFrm::FormCreate() {
    applyBoldRule(this);
    for (auto [edit, chars, upper] : {std::tuple{DistLic, 4, false}, {Invoice, 9, true}, {GetSite, 3, false}}) {
        setupEdit(edit, chars, upper);
        sizeToChars(edit, chars);
    }
    // Fitted to every caption listed, because applyMethod() changes the text while the window is
    // in use.
    fitTexts(ReadyBtn, {"Ready to Start", "Read Deals Now", "Read Now", "Read Deals/Open"});
    for (QPushButton* b : {ChkInvBtn, ChkSiteBtn, ReadyBtn, CancelBtn}) installNextFieldKeys(b);
    setItem(MethodBox, kMethodKeyed);
    setItem(GameTypeGroup, 0);
    setItem(DriveGroup, kReadLocalDisk);
}

void TEnterDealsFrm::FormActivate() {
    session::MainWindow& main = *reg_.MainFrm;
    // Cleared for each batch, so an earlier one cannot bring up the audit question in
    // ReadyBtnClick(). The entry method is not reset here and stays as last chosen.
    mReadComplete = false;
    DistLic->clear();
    Invoice->clear();
    mDistLic.clear();
    mInvoice.clear();
    mFileName.clear();
    setItem(DriveGroup, kReadLocalDisk);
    applyMethod();
    activeSites_ = activeSiteCount(dm_.SiteInfo);
    showIf(GetSite, true);
    showIf(ChkSiteBtn, true);
    dm_.SafeOpenTable(dm_.DistInfo);
    if (!main.mFromMain) {
        // The invoice just saved by the new-invoice window.
        distKnown_ = invoiceKnown_ = true;
        showIf(ChkInvBtn, false);
        showIf(ChkInvLabel, true);
        showSetupControls(true);
        mDistLic = mNewInvoice.DIST_LIC;
        mInvoice = mNewInvoice.INVOICE;
        mInvDate = mNewInvoice.INV_DATE;
        setTextOf(DistLic, mDistLic);
        setTextOf(Invoice, mInvoice);
        setTextOf(GetSite, mNewInvoice.SITE);
        setItem(AssignToBox, kAssignSite);
        if (const TAddInvDskFrm* reader = fileJustRead()) {
            // The invoice came from the distributor's file: its deals are posted from that file, found
            // where the invoice reader found it.
            setItem(DriveGroup, itemOf(reader->DriveGroup));
            // This must run before the next two lines: with mFileName still empty, applyMethod()
            // sets mDrive to a start folder, which the reader's folder then replaces. Once
            // mFileName is filled, later calls leave mDrive alone.
            applyMethod();
            mDrive = reader->mDrive;
            mFileName = reader->mTDrive;
        }
        // With a single active site there is nothing to choose, so the picker is skipped and the
        // invoice's own site stands.
        if (activeSites_ > 1) ChkSiteBtnClick();
        ReadyBtn->setFocus();
    } else {
        // A filter left on the table would hide invoices from the lookup in InvoiceExit().
        dm_.Inv_Info.setFiltered(false);
        dm_.SafeOpenTable(dm_.Inv_Info);
        // Holds only until an invoice is found; InvoiceExit() then puts that invoice's date here.
        mInvDate = core::Date::today();
        distKnown_ = invoiceKnown_ = false;
        showIf(ChkInvBtn, true);
        showIf(ChkInvLabel, false);
        showSetupControls(false);
        setItem(GameTypeGroup, 0);
        ChkInvBtn->setFocus();
    }
    // The flag serves one activation. Unless it is set again beforehand, the next one takes the
    // new-invoice path.
    main.mFromMain = false;
}

void TEnterDealsFrm::showSetupControls(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(GameTypeGroup), static_cast<QWidget*>(AssignToBox),
                       static_cast<QWidget*>(MethodBox), static_cast<QWidget*>(DriveGroup),
                       static_cast<QWidget*>(ReadyBtn), static_cast<QWidget*>(form_->ReadyLab)})
        w->setEnabled(shown);
}

void TEnterDealsFrm::FormClose() {
    dbf::Table& inv = dm_.Inv_Info;
    // The filter and index are put back before closing, so the settings used for this batch are
    // not left on the table.
    inv.setFiltered(false);
    inv.setIndexName("INV_DATE");
    inv.close();
    dm_.DistInfo.close();
}

void TEnterDealsFrm::keyPressEvent(QKeyEvent* event) {
    // Esc asks for the invoice in the list while it is still to be found.
    if (event->key() == Qt::Key_Escape && ChkInvBtn->isVisible()) {
        ChkInvBtnClick();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void TEnterDealsFrm::ChkInvBtnClick() {
    TViewInvFrm& list = *reg_.ViewInvFrm;
    list.ShowModal();
    // An empty number means no invoice was picked, and the fields stay as they were.
    if (list.mInvoice.empty()) return;
    setTextOf(DistLic, list.mDist);
    setTextOf(Invoice, list.mInvoice);
    dm_.SafeOpenTable(dm_.Inv_Info);
    // A picked invoice goes through the same two checks as a typed one, so the flags and the
    // batch's members are set in one place. The second check runs only if the distributor was
    // found.
    InvoiceEnter();
    if (distKnown_) InvoiceExit();
    ReadyBtn->setFocus();
}

void TEnterDealsFrm::InvoiceEnter() {
    // Going back into the invoice number withdraws the earlier result, even though the ready
    // button may still be enabled from it.
    distKnown_ = invoiceKnown_ = false;
    const std::string dist = setupDistributor(textOf(DistLic));
    setTextOf(DistLic, dist);
    if (dist == kNoDistributor) {
        msg("PLEASE DO THE DISTRIBUTOR FIRST. THANKS.");
        backToField(DistLic);
        return;
    }
    if (!dm_.DistInfo.active()) dm_.SafeOpenTable(dm_.DistInfo);
    // Used here as a plain test of whether the distributor is on file: true is the good outcome.
    if (masterdata::licenceHeldByAnother(dm_.DistInfo, dist, 0)) {
        distKnown_ = true;
        return;
    }
    msg("DISTRIBUTOR NOT FOUND. HAS THE INVOICE BEEN ENTERED?", MsgKind::Error);
    DistLic->clear();
    backToField(DistLic);
}

void TEnterDealsFrm::InvoiceExit() {
    const std::string number = core::trimmed(textOf(Invoice));
    setTextOf(Invoice, number);
    // A blank number is passed over without a message, but invoiceKnown_ stays false, so
    // ReadyBtnClick() still refuses.
    if (number.empty()) return;
    const InvoiceLookup found = findInvoice(dm_.Inv_Info, textOf(DistLic), number);
    if (found.match != InvoiceMatch::Found) {
        msg(found.match == InvoiceMatch::NotFound ? "INVOICE NOT FOUND. ENTER THE INVOICE FIRST?"
                                                  : "INVOICE FOUND WITH A DIFFERENT DISTRIBUTOR. PLEASE CHECK.",
            MsgKind::Error);
        // Focus returns to the distributor, not the number, because either may be wrong; entering
        // the number again then repeats both checks.
        backToField(DistLic);
        return;
    }
    distKnown_ = invoiceKnown_ = true;
    // The deals carry the invoice found: its distributor, number and date.
    mDistLic = found.record.DIST_LIC;
    mInvoice = found.record.INVOICE;
    mInvDate = found.record.INV_DATE;
    setTextOf(GetSite, found.record.SITE);
    invoiceKnown();
}

void TEnterDealsFrm::invoiceKnown() {
    showIf(ChkInvBtn, false);
    showIf(ChkInvLabel, true);
    showSetupControls(true);
    // Setting the item does not run AssignToBoxClick(), so the site controls are shown explicitly
    // below.
    setItem(AssignToBox, kAssignSite);
    showIf(GetSite, true);
    showIf(ChkSiteBtn, true);
    ChkSiteBtnClick();
    ReadyBtn->setFocus();
}

void TEnterDealsFrm::AssignToBoxClick() {
    const bool toSite = itemOf(AssignToBox) == kAssignSite;
    showIf(GetSite, toSite);
    showIf(ChkSiteBtn, toSite);
    if (toSite) GetSite->setFocus();
    else ReadyBtn->setFocus();
}

void TEnterDealsFrm::GetSiteExit() {
    const std::string site = invoiceSite(textOf(GetSite));
    setTextOf(GetSite, site);
    if (!siteOnFile(dm_.SiteInfo, site)) {
        msg("THIS SITE IS NOT IN YOUR 'License Information'. TRY AGAIN?");
        GetSite->clear();
        backToField(GetSite);
        return;
    }
    // "000" names no single site, so the focus goes to the picker button to offer a choice; a
    // particular site goes straight on to the ready button.
    if (site == "000") ChkSiteBtn->setFocus();
    else ReadyBtn->setFocus();
}

void TEnterDealsFrm::ChkSiteBtnClick() {
    TSelSiteNumFrm& picker = *reg_.SelSiteNumFrm;
    // mTheSite carries the site both ways: the current one goes in, and an empty one coming back
    // leaves the field unchanged.
    picker.mTheSite = textOf(GetSite);
    picker.ShowModal();
    if (!picker.mTheSite.empty()) setTextOf(GetSite, picker.mTheSite);
    ReadyBtn->setFocus();
}

// Gives the invoice reader only if it exists and has read an invoice, otherwise null. The registry
// holds the window; the caller just looks at it.
const TAddInvDskFrm* TEnterDealsFrm::fileJustRead() const {
    const TAddInvDskFrm* reader = reg_.AddInvDskFrm;
    return reader && reader->mReadInvoice ? reader : nullptr;
}

void TEnterDealsFrm::applyMethod() {
    const bool keyed = itemOf(MethodBox) == kMethodKeyed;
    // Keyed entry reads no file, so the location falls back to the local disk and its group is
    // disabled. This comes before the group is read below, so keyed entry always counts as
    // LocalDisk.
    if (keyed) setItem(DriveGroup, kReadLocalDisk);
    DriveGroup->setEnabled(!keyed);
    const ReadFrom from = itemOf(DriveGroup) == kReadLocalDisk ? ReadFrom::LocalDisk : ReadFrom::OtherLocation;
    ReadyBtn->setText(QString::fromStdString(readyCaption(keyed ? EntryMethod::Keyed : EntryMethod::DiskPost,
                                                          keyed ? std::nullopt : std::optional<ReadFrom>(from))));
    // The file the invoice was just read from is posted without a dialog, so its folder stays the
    // poster's whatever location is chosen here; otherwise the location gives the dialog's start.
    if (fileJustRead() && !mFileName.empty()) return;
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    // The start folder is worked out from the chosen location, the QUICK_DIR setting and the drive
    // root, which is why FlagNote has to be open first.
    mDrive = posterStartFolder(from, data::readSettings(dm_.FlagNote).QUICK_DIR, paths::driveRoot());
}

void TEnterDealsFrm::MethodBoxClick() {
    applyMethod();
    ReadyBtn->setFocus();
}

void TEnterDealsFrm::DriveGroupClick() {
    applyMethod();
    ReadyBtn->setFocus();
}

void TEnterDealsFrm::GameTypeGroupClick() { ReadyBtn->setFocus(); }

void TEnterDealsFrm::ReadyBtnClick() {
    // The button can be enabled while these are false, since entering the invoice number again
    // clears both flags without disabling it.
    if (!distKnown_ || !invoiceKnown_) {
        msg("WE NEED THE DISTRIBUTOR/INVOICE # FIRST.");
        return;
    }
    // Assigning to the organization keeps "000", whatever the hidden site field still holds.
    std::string site = "000";
    if (itemOf(AssignToBox) == kAssignSite) {
        site = invoiceSite(textOf(GetSite));
        // A site typed but not yet checked is checked now: the deals never go to a site not on file.
        if (!siteOnFile(dm_.SiteInfo, site)) {
            msg("THIS SITE IS NOT IN YOUR 'License Information'. TRY AGAIN?");
            GetSite->clear();
            backToField(GetSite);
            return;
        }
    }
    setTextOf(GetSite, site);
    // The site is written to the invoice while its table is open; both tables are closed just
    // after, before the entry window runs.
    setInvoiceSite(dm_.Inv_Info, mDistLic, mInvoice, site);
    dm_.DistInfo.close();
    dm_.Inv_Info.close();
    if (itemOf(MethodBox) == kMethodKeyed) {
        mFileName.clear();
        reg_.EachDealFrm->ShowModal();
    } else {
        const TAddInvDskFrm* reader = fileJustRead();
        // A file just read by the invoice reader is posted under its own name; without one, the
        // default name is used.
        mFileName = reader ? reader->mTDrive : std::string(kDiskPostDefaultName);
        reg_.PostDealsFrm->ShowModal();
    }
    // The audit is offered only if mReadComplete, false since activation, has been set by now and
    // the audit window exists. Whatever the answer, this window then closes with Ok.
    if (mReadComplete && reg_.CompDealsFrm &&
        msg("SHALL WE AUDIT THE INVOICE NOW?.", MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
        reg_.CompDealsFrm->mFromEnter = true;
        reg_.CompDealsFrm->ShowModal();
    }
    setModalResult(mrOk);
}

void TEnterDealsFrm::CancelBtnClick() { setModalResult(mrCancel); }
