/*
 * Takes a month's activity file from the disk to a printed report and into the deal records, with
 * mRows as the link between the steps. GetFileBtnClick fixes mMonth, parses the file and fills
 * mRows once all checks pass; PrintBtnClick and UpDateBtnClick work from those rows and return at
 * once when there are none. A change of month or year, or a new read, goes through
 * setReady(false), which drops the rows, so they always belong to mMonth. Updating is planned in
 * full before it is saved.
 */
#include "inventory/ReadEPTFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "inventory/EPulltabImport.h"
#include "inventory/InvoiceFromFile.h"
#include "platform/shell/Files.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ReadEPTFrm.h"

using namespace ui;
using namespace inventory;

namespace {

constexpr const char* kDialogFilter = "Open E-Pulltab file (*.*) (*)";

// The whole file, or nullopt with `why` when it cannot be read.
std::optional<std::string> readWhole(const std::string& path, std::string& why) {
    // The size is asked first, so that an oversized file is refused without being loaded into
    // memory. The error_code form reports a missing or unreachable file here instead of throwing.
    // A file of exactly kEptMaxFileSize bytes still passes.
    std::error_code ec;
    const auto size = std::filesystem::file_size(std::filesystem::path(path), ec);
    if (ec) {
        why = "The file cannot be read: " + ec.message() + ".";
        return std::nullopt;
    }
    if (size > kEptMaxFileSize) {
        why = "The file is too large for an activity file (" + std::to_string(size) + " bytes).";
        return std::nullopt;
    }
    // A read that fails part-way refuses the file: the part read is never taken for the month's file.
    std::optional<std::string> bytes = files::readWhole(path);
    if (!bytes) why = "The file cannot be read.";
    return bytes;
}

}  // namespace

TReadEPTFrm::TReadEPTFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ReadEPTFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    ReadFromBox = form_->ReadFromBox;
    EtabSites = form_->EtabSites;
    GetFileBtn = form_->GetFileBtn;
    PrintBtn = form_->PrintBtn;
    UpDateBtn = form_->UpDateBtn;
    CancelBtn = form_->CancelBtn;
    connect(GetFileBtn, &QPushButton::clicked, this, [this] { GetFileBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(UpDateBtn, &QPushButton::clicked, this, [this] { UpDateBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // activated comes only from a choice by the person, while valueChanged also comes from
    // setValue in code, which is why FormActivate blocks signals. The year leaves the focus where
    // it is, so its box can be stepped several times in a row.
    connect(MonthBox, &QComboBox::activated, this, [this] {
        MonthChanged();
        CancelBtn->setFocus();
    });
    connect(YearBox, &QSpinBox::valueChanged, this, [this] { MonthChanged(); });
    FormCreate();
}

// Defined where Ui::ReadEPTFrm is a full type, as unique_ptr needs to delete it.
TReadEPTFrm::~TReadEPTFrm() = default;

void TReadEPTFrm::FormCreate() {
    applyBoldRule(this);
    // Months go in from 1 to 12, so the list index is the month less one; MakeDates and
    // FormActivate count on this.
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    sizeToChars(EtabSites, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{GetFileBtn, PrintBtn, UpDateBtn, CancelBtn})
        installNextFieldKeys(w);
}

// Dropping the rows along with the buttons means a direct call of the print or update method finds
// nothing to work on either.
void TReadEPTFrm::setReady(bool ready) {
    PrintBtn->setEnabled(ready);
    UpDateBtn->setEnabled(ready);
    if (!ready) mRows.clear();
}

// DealInfo is closed because the repair works on the file by its path. It is not reopened here, so
// a caller that needs the table must open it afterwards.
void TReadEPTFrm::finishLeftUpdate() {
    dm_.DealInfo.close();
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    finishLeftEptImport(dm_.DealInfo.filePath(), dm_.FlagNote);
}

void TReadEPTFrm::FormActivate() {
    // The day before the first of this month lies in the month before: a day in March gives the
    // end of February, and one in January gives December of the previous year.
    const core::Date previous = core::Date::today().firstOfMonth().addDays(-1);
    {
        // The blockers last to the end of this block, so setting the boxes does not run
        // MonthChanged; setReady(false) is called explicitly below.
        const QSignalBlocker month(MonthBox), year(YearBox);
        MonthBox->setCurrentIndex(previous.month() - 1);
        YearBox->setValue(previous.year());
    }
    setReady(false);
    mPrinted = false;
    CancelBtn->setFocus();
    finishLeftUpdate();
    const int sites = eptSiteCount(dm_.SiteInfo);
    setTextOf(EtabSites, "  " + std::to_string(sites));
    if (sites == 0) msg(kEptNoSiteMessage);
}

void TReadEPTFrm::FormClose() {
    dm_.Way_In.close();
    dm_.WayOut.close();
}

// The list index starts at 0, so index 0 becomes month 1. It runs just when a file is asked for;
// printing and updating use mMonth and not the boxes.
void TReadEPTFrm::MakeDates() { mMonth = EptMonth::of(YearBox->value(), MonthBox->currentIndex() + 1); }

// The rows were checked against the month set at the time of reading, so another choice makes them
// void until a file is read again.
void TReadEPTFrm::MonthChanged() { setReady(false); }

void TReadEPTFrm::GetFileBtnClick() {
    // Nothing read so far counts until this file has passed every check.
    setReady(false);
    MakeDates();
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    if (!dm_.FlagNote.active()) dm_.SafeOpenTable(dm_.FlagNote);
    FileDialogOptions options;
    options.folder = data::folderFromSettings(data::readSettings(dm_.FlagNote).QUICK_DIR, paths::driveRoot());
    options.fileName = eptDefaultFileName(lic, mMonth.last.year(), mMonth.last.month());
    options.filter = kDialogFilter;
    if (!dm_.Way_In.active()) dm_.SafeOpenTable(dm_.Way_In);
    // Lines of an earlier file are cleared before the dialog opens, so a cancelled choice leaves
    // Way_In empty.
    fillWayIn(dm_.Way_In, {});
    const std::optional<std::string> picked = host().openFileName(options);
    if (!picked || picked->empty()) {
        CancelBtn->setFocus();
        return;
    }
    mFilePath = *picked;
    const PickedFile split = splitPicked(*picked);
    // The folder is remembered as soon as a file is picked, even if that file is refused later. It
    // is skipped when the folder has no form to store or FlagNote has no record to hold it.
    if (const auto stored = data::settingsFolderText(split.folder, paths::driveRoot()); stored && !dm_.FlagNote.isEmpty()) {
        // The whole settings record is read, one field changed and the record written back, so the
        // other settings keep their values.
        data::SettingsRecord settings = data::readSettings(dm_.FlagNote);
        settings.QUICK_DIR = *stored;
        data::writeSettings(dm_.FlagNote, settings);
    }
    std::string why;
    const std::optional<std::string> bytes = readWhole(*picked, why);
    EptRead read;
    // A file that cannot be read is turned into a refused read, so it takes the same route to the
    // message and the exit as a file with faulty lines.
    if (!bytes) {
        read.fault = EptRead::Fault::NotText;
        read.problems.push_back({0, 0, why});
    } else {
        read = readEpt(*bytes, mMonth, lic);
    }
    // Filled before the verdict, so the lines of a refused file are in Way_In too.
    fillWayIn(dm_.Way_In, read.dataLines);
    switch (read.fault) {
        case EptRead::Fault::None: break;
        case EptRead::Fault::Foreign: msg(eptForeignMessage(read.foreignLicence, lic)); break;
        case EptRead::Fault::WrongMonth: msg(eptWrongMonthMessage(mMonth)); break;
        default: msg(eptRefusedMessage(mFilePath, read), MsgKind::Error); break;
    }
    if (!read.ok()) {
        CancelBtn->setFocus();
        return;
    }
    // Reached only by a file with no fault. The buttons are enabled after mRows is set, since both
    // methods return without a word when it is empty.
    if (!dm_.WayOut.active()) dm_.SafeOpenTable(dm_.WayOut);
    fillWayOut(dm_.WayOut, dm_.SiteInfo, read.rows, lic);
    mRows = read.rows;
    PrintBtn->setEnabled(true);
    UpDateBtn->setEnabled(true);
    msg(kEptReadCompleteMessage);
    CancelBtn->setFocus();
}

void TReadEPTFrm::PrintBtnClick() {
    if (mRows.empty()) return;
    if (eptSiteCount(dm_.SiteInfo) == 0) {
        msg(kEptNoSiteMessage);
        return;
    }
    const std::vector<EptReportSite> sites = eptReport(dm_.SiteInfo, dm_.GameInfo, dm_.DealInfo, mRows);
    if (sites.empty()) {
        msg(kEptNothingPrintedMessage);
        CancelBtn->setFocus();
        return;
    }
    // The heading takes its name and licence from the record of site "000"; without that record
    // both stay blank and the report still prints. Filter and index are set first because findKey
    // searches in the current order.
    std::string name, charLic;
    {
        dbf::Table& s = dm_.SiteInfo;
        if (!s.active()) dm_.SafeOpenTable(s);
        s.setFiltered(false);
        s.setIndexName("SITE");
        if (s.findKey("000")) {
            name = data::SITEINFO::NAME.get(s);
            charLic = data::SITEINFO::CHAR_LIC.get(s);
        }
    }
    // The first row's date stands for the whole report; front() is valid because an empty mRows
    // returned above.
    const std::string reportDate = eptReportDate(mRows.front().reportDate);
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 4;
    layout.pageLines = 53;
    const char* title = "Open/Partial Deal Results";
    const EptReportSite* site = &sites.front();  // the heading of the first page is drawn as the job begins
    int page = 1;
    // Captures site and page by reference and reads them whenever a page begins, so the body must
    // set both before it calls newPage.
    const auto heading = [&](app::ReportPageFrame& f) {
        // The title ends at column 81; subtracting its width gives its left edge, where the lines
        // below it start.
        const int titleX = f.x(81) - f.printer().textWidth(title);
        f.headingLine(0);
        f.titleRight(81, title);
        f.lines(1);
        f.text(0, "Dudarore Vadadod and Reports");
        f.textAt(titleX, "for " + charLic);
        f.lines(2);
        f.text(0, name + ":   Site (" + site->site + ")     Page " + std::to_string(page));
        f.textAt(titleX, "Report Date");
        f.lines(1);
        f.textAt(titleX, reportDate);
        f.lines(2);
        f.text(0, "Game");
        f.text(29, "Paid-In");
        f.text(40, " Prizes ");
        f.text(50, "Deposit");
        f.down(f.L() - 1);
        // The right ends 36, 47 and 57 are the columns to which the amounts and totals are
        // aligned, so they must change together.
        for (auto [from, to] : {std::pair{0, 20}, {28, 36}, {39, 47}, {49, 57}}) f.rule(from, to);
        f.down(1);
    };
    const bool printed = app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            for (std::size_t s = 0; s < sites.size(); ++s) {
                if (s > 0) {
                    site = &sites[s];
                    page = 1;
                    f.newPage();
                }
                for (std::size_t i = 0; i < site->rows.size(); ++i) {
                    const EptReportRow& r = site->rows[i];
                    // Each game takes three lines whatever it prints: text at top and one line
                    // below, then a blank, with the next game at top + 3 lines.
                    const int top = f.y();
                    f.text(0, "# " + r.serial + "  (" + core::trimmed(r.gameKey) + ")");
                    f.textRight(36, core::formatFixed(r.paidIn));
                    f.textRight(47, core::formatFixed(r.prizes));
                    f.textRight(57, core::formatFixed(r.net));
                    f.text(62, "Open Date: " + r.dateOpen.toString());
                    f.lines(1);
                    f.text(0, r.gameName + (r.dealMissing ? "    (Missing Serial #)" : ""));
                    if (r.closed) f.text(63, "Closed: " + r.dateClose.toString());
                    f.setY(top + 3 * f.L());
                    // Breaks only when another game of this site follows, so the totals stay on
                    // the page of the last game.
                    if (f.pastBottom() && i + 1 < site->rows.size()) {
                        ++page;
                        f.newPage();
                    }
                }
                // After the last game the position is top + 3 lines; stepping back one gives top +
                // 2, where the total rules are drawn.
                f.setY(f.y() - f.L());  // one line below the last row's second line
                for (auto [from, to] : {std::pair{28, 36}, {39, 47}, {49, 57}}) f.rule(from, to);
                f.lines(1);
                f.text(18, "Site Totals");
                f.textRight(36, core::formatFixed(site->paidIn));
                f.textRight(47, core::formatFixed(site->prizes));
                f.textRight(57, core::formatFixed(site->net));
                f.text(62, "Game Count (" + std::to_string(site->rows.size()) + ")");
            }
        },
        heading, kEptPrintedMessage);
    // Stays set until the window is opened again, also when another file is read; the message
    // after an update depends on it.
    if (printed) mPrinted = true;
    CancelBtn->setFocus();
}

void TReadEPTFrm::UpDateBtnClick() {
    if (mRows.empty()) return;
    // Settles a part-done update before the plan reads the deals. It also leaves DealInfo closed,
    // so that the index and filter below are set before the table opens, and FlagNote open for the
    // settings.
    finishLeftUpdate();
    if (!dm_.GameInfo.active()) dm_.SafeOpenTable(dm_.GameInfo);
    dm_.DealInfo.setFiltered(false);
    dm_.DealInfo.setIndexName("SERIAL_NUM");
    dm_.SafeOpenTable(dm_.DealInfo);
    const core::Date ronDate = data::readSettings(dm_.FlagNote).RONDATE;
    const EptPlan plan =
        planEptImport(dm_.DealInfo, dm_.GameInfo, dm_.SiteInfo, mRows, mMonth, ronDate, mFilePath);
    // The plan is complete before anything is written, so a refusal leaves the records as they
    // were. mRows stays, so the report can still be printed, but a file must be read again before
    // another update.
    if (!plan.ok()) {
        msg(plan.refusal);
        UpDateBtn->setEnabled(false);
        CancelBtn->setFocus();
        return;
    }
    // The deals of the file and the month noted as imported: one save, whole or not at all.
    if (const std::string failed = data::saveWhole(dm_, eptSaveName(mMonth),
                                                   [&] { applyEptImport(dm_.DealInfo, dm_.FlagNote, plan, mMonth); });
        !failed.empty()) {
        // saveWhole answers with the text of the failure; an empty answer means everything was
        // saved.
        msg(failed, MsgKind::Error);
        UpDateBtn->setEnabled(false);
        CancelBtn->setFocus();
        return;
    }
    // The update button stays enabled. A second press plans afresh and is refused, because the
    // month is now noted as imported.
    msg(eptUpdatedMessage(plan, mMonth.last, mPrinted));
    CancelBtn->setFocus();
}

// Gives mrCancel even after a finished update, so the caller cannot tell from the result whether
// records changed.
void TReadEPTFrm::CancelBtnClick() { setModalResult(mrCancel); }
