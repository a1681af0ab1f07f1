/*
 * Takes one invoice out of a distributor's file and hands it to the new-invoice window. The start
 * button runs ReadDiskPost, where choosing, parsing or matching the file can each stop the read
 * before a field, a setting or the work table has changed. After acceptance showAmounts completes
 * the tax and totals from mSaveSite and the product that ReadDiskPost left behind, so the two must
 * run in that order. Each activation resets mFoundFileOk, which tells the caller the outcome,
 * while mReadInvoice outlives this window and is cleared when the new-invoice window closes.
 */
#include "inventory/AddInvDskFrm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "core/Text.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "data/dmForm.h"
#include "inventory/AddInvFrm.h"
#include "inventory/EnterDealsFrm.h"
#include "inventory/InvoiceRules.h"
#include "inventory/PostDeals.h"
#include "platform/shell/Paths.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_AddInvDskFrm.h"

using namespace ui;

TAddInvDskFrm::TAddInvDskFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AddInvDskFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DriveGroup = form_->DriveGroup;
    StartBtn = form_->StartBtn;
    CancelBtn = form_->CancelBtn;
    // QRadioButton does not emit clicked when code checks it, so code that selects a location has
    // to call DriveGroupClick itself, as FormActivate does.
    for (QRadioButton* item : {form_->DriveLocal, form_->DriveOther})
        connect(item, &QRadioButton::clicked, this, [this] { DriveGroupClick(); });
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TAddInvDskFrm::~TAddInvDskFrm() = default;

void TAddInvDskFrm::FormCreate() {
    applyBoldRule(this);
    // These are the two captions DriveGroupClick switches between; a caption changed there has to
    // be changed here too.
    fitTexts(StartBtn, {"Read Now", "Read from/Open"});
    for (QWidget* w : std::initializer_list<QWidget*>{StartBtn, CancelBtn}) installNextFieldKeys(w);
}

// Clears the results of an earlier opening, so that a cancelled read cannot pass for the last
// successful one. mReadInvoice is left alone because it spans several openings.
void TAddInvDskFrm::FormActivate() {
    dm_.DiskPost.close();
    mFileOk = false;
    mFoundFileOk = false;
    TEnterDealsFrm::setItem(DriveGroup, kOtherLocation);
    DriveGroupClick();
}

// Sets mDrive to the folder the file dialog starts in. ReadDiskPost later overwrites it with the
// folder of the accepted file, so it has to be worked out again at each activation.
void TAddInvDskFrm::DriveGroupClick() {
    if (TEnterDealsFrm::itemOf(DriveGroup) == kLocalDisk) {
        StartBtn->setText("Read Now");
        StartBtn->setToolTip(" with diskette ready ...");
        mDrive = paths::driveRoot();
    } else {
        StartBtn->setText("Read from/Open");
        StartBtn->setToolTip(" from the place you pick ...");
        if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
        mDrive = data::folderFromSettings(data::readSettings(dm_.FlagNote).QUICK_DIR, paths::driveRoot());
    }
    StartBtn->setFocus();
}

// Closing the work table does not lose the invoice: its rows remain in mRows.
void TAddInvDskFrm::FormClose() {
    if (mFileOk) mReadInvoice = true;
    dm_.DiskPost.close();
}

// Returns false at the first step that fails. Until fillDiskPost has succeeded only mBlankInvoice
// and the folder noted in folders_ change, so the results of the file accepted last stay whole.
bool TAddInvDskFrm::ReadDiskPost() {
    TAddInvFrm& inv = *reg_.AddInvFrm;
    const std::string typedInvoice = textOf(inv.Invoice);
    const std::string typedDistributor = textOf(inv.DistLic);
    const std::string orgLicence = reg_.MainFrm->mOrgLic;
    mBlankInvoice = core::trimmed(typedInvoice).empty();

    // Asked before the dialog opens, so once the folders are exhausted even one used before cannot
    // be picked again.
    if (folders_.exhausted()) {
        msg(inventory::kTooManyFoldersMessage);
        return false;
    }
    FileDialogOptions options;
    options.folder = mDrive;
    options.fileName = inventory::kDiskPostDefaultName;
    options.filter = inventory::kDiskPostDialogFilter;
    const std::optional<std::string> picked = host().openFileName(options);
    if (!picked || picked->empty()) return false;

    const auto [folder, fileName] = inventory::splitPicked(*picked);
    // Noted before the file is looked at, so the folder of a refused file is noted as well.
    folders_.use(folder);
    // The error_code form does not throw; a path that cannot be examined is told as a file that is
    // not there.
    if (std::error_code ec; !std::filesystem::is_regular_file(*picked, ec)) {
        msg(inventory::fileNotInFolderMessage(fileName, folder));
        return false;
    }
    const inventory::DiskPostRead read = inventory::readDiskPost(folder, fileName);
    if (!read.ok()) {
        msg(inventory::fileRefusedMessage(folder, fileName, read), MsgKind::Error);
        return false;
    }
    const inventory::InvoiceFromFile found =
        inventory::invoiceFromFile(read.rows, folder, fileName, typedInvoice, typedDistributor, orgLicence);
    // The notes are shown even when a refusal follows them.
    for (const std::string& note : found.notes) msg(note);
    if (!found.refusal.empty()) {
        msg(found.refusal);
        return false;
    }

    // Accepted: from here on the file's invoice is written where it belongs, its rows first into the
    // work table the grids show.
    try {
        inventory::fillDiskPost(dm_.DiskPost, read.rows, [this](dbf::Table& t) { dm_.SafeOpenTable(t); });
    } catch (const dbf::Error& e) {
        msg(e.what(), MsgKind::Error);
        return false;
    }
    dm_.mINVOICE = found.invoice;
    dm_.DiskPost.setFiltered(true);
    mDrive = folder;
    mTDrive = fileName;
    mSaveSite = found.site;
    mRows = found.rows;
    mFileOk = true;
    mReadInvoice = true;
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    // The whole settings record is read, changed in one field and written back, so the other
    // settings keep their values. Nothing is stored when the folder has no settings text or the
    // table has no record.
    if (const auto stored = data::settingsFolderText(folder, paths::driveRoot()); stored && !dm_.FlagNote.isEmpty()) {
        data::SettingsRecord settings = data::readSettings(dm_.FlagNote);
        settings.QUICK_DIR = *stored;
        data::writeSettings(dm_.FlagNote, settings);
    }
    setTextOf(inv.DistLic, found.distributor);
    setTextOf(inv.Invoice, found.invoice);
    setTextOf(inv.Site, found.site);
    setTextOf(inv.Comment, inventory::familyComment(found.family));
    setTextOf(inv.TheDate, found.date.toString());
    setPickerDate(inv.DatePicker, found.date);
    // Only the value is set here; showAmounts writes it into the field.
    inv.mProduct = found.product;
    if (TEnterDealsFrm* setup = reg_.EnterDealsFrm) {
        // The family's number serves as the item index, so the enumeration and the buttons of
        // GameTypeGroup must keep the same order.
        TEnterDealsFrm::setItem(setup->GameTypeGroup, static_cast<int>(found.family));
        TEnterDealsFrm::setItem(setup->MethodBox, 1);  // "Read DiskPost file"
    }
    return true;
}

// Other costs are left out of this sum: 500.00 of product and 40.00 of tax give 540.00.
// ReadDiskBtnClick calls showTotals afterwards, which adds mOther, so 10.00 of other costs makes
// it 550.00.
void TAddInvDskFrm::showAmounts() {
    TAddInvFrm& inv = *reg_.AddInvFrm;
    setTextOf(inv.Product, inventory::amountText(inv.mProduct));
    inv.SiteLabel->show();
    inv.Site->show();
    inv.SiteQBtn->show();
    core::Amount rate;
    dbf::Table& sites = dm_.SiteInfo;
    if (!sites.active()) dm_.SafeOpenTable(sites);
    // The filter could hide the invoice's site from locate, so it is lifted for the search and
    // then put back as it was. A site not found leaves the rate at its default.
    const bool filtered = sites.filtered();
    sites.setFiltered(false);
    if (sites.locate(data::SITEINFO::SITE.name, mSaveSite)) rate = data::SiteInfoRecord::read(sites).CITYSLSTAX;
    sites.setFiltered(filtered);
    inv.mSlsTax = inventory::fileInvoiceSalesTax(inv.mProduct, rate);
    setTextOf(inv.SlsTax, inventory::amountText(inv.mSlsTax));
    inv.mSubTotal = inv.mProduct + inv.mSlsTax;
    inv.mTotal = inv.mSubTotal;
    setTextOf(inv.SubTotal, inventory::amountText(inv.mSubTotal));
    setTextOf(inv.Total, inventory::amountText(inv.mTotal));
    if (inventory::salesTaxNeedsCheck(rate)) msg(inventory::kCheckSalesTaxMessage);
}

// A failed read closes this window too; another file means opening it again.
void TAddInvDskFrm::StartBtnClick() {
    if (ReadDiskPost()) {
        mFoundFileOk = true;
        showAmounts();
        setModalResult(mrOk);
        return;
    }
    setModalResult(mrCancel);
}

void TAddInvDskFrm::CancelBtnClick() { setModalResult(mrCancel); }
