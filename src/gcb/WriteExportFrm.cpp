/*
 * Writes two e-files for a month, one for Revenue with a workbook made from it and one for the
 * GCB, out of the tables in the shared data module. Each Begin button reads the month from the
 * fields, gathers the facts about it, and goes on only when the check returns no refusal. The
 * Revenue run collects a G1 record and the deal records, writes them, then reads the file back for
 * the workbook; the GCB run collects site, F and C records and writes them together. The stages
 * pass their results on through members, so their order matters, and mMonth must be set before
 * either folder is asked for.
 */
#include "gcb/WriteExportFrm.h"

#include "gcb/SchedCFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Text.h"
#include "data/dmForm.h"
#include "platform/dbf/Cp1252.h"
#include "platform/shell/Files.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_WriteExportFrm.h"

using namespace ui;

namespace {

constexpr const char* kAmendedG1 =
    "CHECK WITH REVENUE TO SEE IF YOU MAY\n\rSEND THEM AN AMENDED e-FILE.\n\r \n\rYOU MAY HAVE TO DO IT BY PAPER "
    "ONLY.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kYearRange = "THE YEAR MUST BE A NUMBER FROM 2000 TO 2100.\n\r\rCLICK 'OK' TO CONTINUE.";

}  // namespace

TWriteExportFrm::TWriteExportFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::WriteExportFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::WriteExportFrm& f = *form_;
    MonthBox = f.MonthBox, YearBox = f.YearBox, UpDown1 = f.UpDown1, YearUp = f.YearUp, YearDn = f.YearDn;
    AmendedG1Box = f.AmendedG1Box, AmendedGCBBox = f.AmendedGCBBox;
    BeginRevBtn = f.BeginRevBtn, BeginGCBBtn = f.BeginGCBBtn, CancelBtn = f.CancelBtn;
    RevFinLab = f.RevFinLab, GCBFinLab = f.GCBFinLab, ToFolderLab = f.ToFolderLab;
    ProgressBar = f.ProgressBar, ProgressBar1 = f.ProgressBar1;

    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(BeginGCBBtn, &QPushButton::clicked, this, [this] { BeginGCBBtnClick(); });
    connect(BeginRevBtn, &QPushButton::clicked, this, [this] { BeginRevBtnClick(); });
    connect(AmendedGCBBox, &QCheckBox::clicked, this, [this] { AmendedGCBBoxClick(); });
    connect(AmendedG1Box, &QCheckBox::clicked, this, [this] { AmendedG1BoxClick(); });
    connect(MonthBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { MonthBoxCloseUp(); });
    // Entering the month or year field hides the last run's results, which belong to the month
    // chosen before.
    for (QWidget* w : {static_cast<QWidget*>(MonthBox), static_cast<QWidget*>(YearBox)})
        onFieldEnter(w, [this] { MonthBoxEnter(); });
    onArrowClick(YearUp, YearDn, this, [this](int by) {
        // The arrows change the year without the field being entered, so the results are hidden
        // here as well.
        MonthBoxEnter();
        // Years stay within 2000 to 2100. The last function counts from the current year instead
        // of the field's text: in 2024 a step of 1 gives 2025.
        stepWholeNumber(YearBox, by, {2000, 2100, [](const std::string& t) { return core::wholeNumberIn(t, 0, 9999); },
                                      [this](int by) { return clock().year() + by; }});
    });

    applyBoldRule(this);
    setupCountEdit(YearBox, 4);
    sizeToChars(YearBox, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, YearBox}) installNextFieldKeys(w);
    for (QWidget* w : {static_cast<QWidget*>(RevFinLab), static_cast<QWidget*>(GCBFinLab),
                       static_cast<QWidget*>(ToFolderLab), static_cast<QWidget*>(ProgressBar),
                       static_cast<QWidget*>(ProgressBar1)})
        keepPlace(w);
    fitTexts(RevFinLab, {gcb::kComplete, gcb::kNoneWritten, gcb::kNotWritten});
    fitTexts(GCBFinLab, {gcb::kComplete, gcb::kNoneWritten, gcb::kNotWritten});
    // The bars start hidden and are shown only while a run is working.
    showIf(ProgressBar, false);
    showIf(ProgressBar1, false);
    fitTitle(this);
}

TWriteExportFrm::~TWriteExportFrm() = default;

// Empty when there is no main window, so the callers need no null test of their own.
std::string TWriteExportFrm::licence() const { return reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string(); }

// Built from mMonth, so it names the right folder only after the run has taken the month from the
// fields. File names are appended to the result as it stands, so it must end in a separator.
std::string TWriteExportFrm::gcbFolder() const {
    return gcb::efileMonthFolder(reg_.MainFrm ? reg_.MainFrm->mGCBPath : std::string(), licence(), mMonth);
}

// The Revenue counterpart, with the same dependence on mMonth and on the closing separator.
std::string TWriteExportFrm::dorFolder() const {
    return gcb::efileMonthFolder(reg_.MainFrm ? reg_.MainFrm->mDORPath : std::string(), licence(), mMonth);
}

namespace {

// The note under the results names the month's folder the file was written to (the licence's e-file
// folder and the month's folder in it), so the person finds the file where the note says.
QString writtenNote(const std::string& folder) {
    // Separators at the end are dropped, so "C:\x\05\" is shown as "C:\x\05". A path of a single
    // character is kept, which leaves "/" whole.
    std::string shown = folder;
    while (shown.size() > 1 && (shown.back() == '/' || shown.back() == '\\')) shown.pop_back();
    return QString::fromStdString("Note: Written to " + shown);
}

}  // namespace

// Clears what an earlier run left (results, amended ticks and note) before proposing a month, so
// each opening starts the same way.
void TWriteExportFrm::FormActivate() {
    const std::string disk = reg_.MainFrm ? reg_.MainFrm->mLocalDisk : std::string();
    for (QLabel* l : {RevFinLab, GCBFinLab}) {
        l->setText(gcb::kComplete);
        showIf(l, false);
    }
    ToFolderLab->setText(QString::fromStdString("When Written: Written to " + disk + " ..."));
    showNote(true);
    AmendedG1Box->setChecked(false);
    AmendedGCBBox->setChecked(false);
    setToolTip(QString::fromStdString("Files Written: to " + disk + " ..."));
    // Going back one day from the first of the month handles the year as well: on 15 March 2024
    // this is 29 February 2024, so the combo index is 1 and the year 2024.
    const core::Date lastMonth = clock().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    setTextOf(YearBox, std::to_string(lastMonth.year()));
    dm_.SafeOpenTable(dm_.GameInfo);
    // Counted once for each opening; both Begin buttons use it to size their progress bars.
    mSiteCount = gcb::activeSiteCount(dm_);
    BeginRevBtn->setToolTip("Files written to DOR-eFiling ... in C:\\ZIRIVIRO");
    BeginGCBBtn->setToolTip("Files written to GCB-eFiling ... in C:\\ZIRIVIRO");
}

// The data module is shared, so its tables are closed with no filter left on them and the INV_DATE
// index is named again for the next user.
void TWriteExportFrm::FormClose() {
    dm_.FlagNote.close();
    dm_.Inv_Info.setIndexName("INV_DATE");
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.DealInfo, &dm_.CheckInfo, &dm_.Inv_Info, &dm_.GameInfo, &dm_.FandWork,
                          &dm_.Report_C}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Spreader.close();
}

void TWriteExportFrm::showNote(bool shown) {
    // The folder written to is read whole: the window widens for it (up to what a screen holds).
    const int wide = ToFolderLab->fontMetrics().horizontalAdvance(ToFolderLab->text()) + 4;
    // A note 700 pixels wide asks for 704, while one of 1300 is held to 1100. The window is
    // resized only when the note is shown, so hiding it does not make the window jump.
    ToFolderLab->setMinimumWidth(std::min(wide, 1100));
    showIf(ToFolderLab, shown);
    if (shown) adjustSize();
}

void TWriteExportFrm::CancelBtnClick() { setModalResult(mrCancel); }

// Also called by the year arrows and the amended boxes: once a choice changes, the results on
// screen no longer describe it.
void TWriteExportFrm::MonthBoxEnter() {
    showIf(RevFinLab, false);
    showIf(GCBFinLab, false);
    showIf(ToFolderLab, false);
}

// An amended tick belongs to the month it was set for, so choosing a month clears both. setChecked
// emits no clicked signal, so AmendedG1BoxClick and its message do not run.
void TWriteExportFrm::MonthBoxCloseUp() {
    AmendedG1Box->setChecked(false);
    AmendedGCBBox->setChecked(false);
    CancelBtn->setFocus();
}

void TWriteExportFrm::AmendedGCBBoxClick() {
    MonthBoxEnter();
    CancelBtn->setFocus();
}

void TWriteExportFrm::AmendedG1BoxClick() {
    MonthBoxEnter();
    // The box already has its new state when clicked arrives, so the message comes on ticking and
    // not on unticking.
    if (AmendedG1Box->isChecked()) msg(kAmendedG1);
    BeginRevBtn->setFocus();
}

// Gives the month in the fields, or nothing after telling the user and going back to the year
// field. Callers must stop on an empty result; mMonth then still holds the month of the earlier
// run.
std::optional<gcb::EfileMonth> TWriteExportFrm::boxMonth() {
    const std::string t = core::trimmed(textOf(YearBox));
    // Only one to four digits reach std::stoi, so it cannot throw. " 2024 " is trimmed and
    // accepted; "20a4" and an empty field become 0, which the range test refuses just as it does
    // 1999.
    const bool digits = !t.empty() && t.size() <= 4 && t.find_first_not_of("0123456789") == std::string::npos;
    const int year = digits ? std::stoi(t) : 0;
    if (year < 2000 || year > 2100) {
        msg(kYearRange);
        backToField(YearBox);
        return std::nullopt;
    }
    return gcb::efileMonth(MonthBox->currentIndex() + 1, year);
}

// The message and the label text are independent, and either may be empty. DoGCBcomma passes an
// empty message when the user has just answered a question, so only the label changes.
void TWriteExportFrm::refused(const gcb::EfileRefusal& r, QLabel* label) {
    if (!r.message.empty()) msg(r.message);
    if (!r.label.empty()) {
        label->setText(QString::fromStdString(r.label));
        showIf(label, true);
    }
    CancelBtn->setFocus();
}

void TWriteExportFrm::BeginGCBBtnClick() {
    // Five active sites give 10 steps: AssembleCommaAs takes one for each site result, and the
    // rest are for the progress callback. With no sites the maximum is still 2, because a
    // QProgressBar with a range of 0 to 0 shows a busy bar.
    ProgressBar1->setMaximum(2 * std::max(mSiteCount, 1));
    DoGCBcomma();
}

void TWriteExportFrm::BeginRevBtnClick() {
    // Four steps for each site, so five sites give 20, and at least 4 when there are none.
    ProgressBar->setMaximum(4 * std::max(mSiteCount, 1));
    for (QLabel* l : {RevFinLab, GCBFinLab}) {
        showIf(l, false);
        l->setText(gcb::kComplete);
    }
    showIf(ToFolderLab, false);
    const std::optional<gcb::EfileMonth> month = boxMonth();
    if (!month) return;
    // Must come before the facts are gathered, because dorFolder reads mMonth. The same order is
    // kept in DoGCBcomma.
    mMonth = *month;
    const gcb::EfileFacts facts =
        gcb::gatherEfileFacts(dm_, mMonth, dorFolder(), gcb::revenueEfileName(licence(), mMonth, false),
                              gcb::revenueEfileName(licence(), mMonth, true), AmendedG1Box->isChecked());
    // Handed to the check so that it can put its own questions to the user; any answer but Yes
    // counts as no.
    const auto ask = [this](const std::string& q) {
        return msg(q, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes;
    };
    // A refusal ends the run here, before any record is assembled or file written.
    if (const std::optional<gcb::EfileRefusal> r = gcb::checkRevenueEfile(facts, ask)) {
        refused(*r, RevFinLab);
        return;
    }
    DoRevCommaFiles();
}

void TWriteExportFrm::DoRevCommaFiles() {
    // The replace question was asked with the month's checks.
    WriteCommaG1();
}

// Starts a run with a new writer and an empty line list; without the clearing, a second run would
// add its records to those of the first. The G1 record is assembled before WriteBarCode, which
// puts it first in the file.
void TWriteExportFrm::WriteCommaG1() {
    revWriter_ = std::make_unique<gcb::RevenueEfileWriter>(mMonth);
    revPath_ = dorFolder() + gcb::revenueEfileName(licence(), mMonth, AmendedG1Box->isChecked());
    revLines_.clear();
    revWritten_ = false;
    AssembleCommaG1File();
    WriteBarCode();
}

void TWriteExportFrm::AssembleCommaG1File() {
    dbf::Table& sp = dm_.Spreader;
    sp.setFiltered(false);
    sp.setIndexName("MONTH");
    dm_.SafeOpenTable(sp);
    // The month's row is looked up by its end date. When there is none, a default record is used,
    // so the file still begins with a G1 record.
    const data::SpreaderRecord g1 = sp.findKey(mMonth.end) ? data::SpreaderRecord::read(sp) : data::SpreaderRecord{};
    const gcb::CarriedYearToDate ytd = gcb::carriedYearToDate(dm_, mMonth);
    // An incomplete year to date brings a message but does not stop the run; the record is built
    // with what was found.
    if (!ytd.complete()) msg(gcb::kNoYearToDate);
    mG12A = g1.M2A, mG12B = g1.M2B, mXRgross = g1.M45, mXRprizes = g1.M46;
    revLines_.push_back(revWriter_->g1Record(g1, ytd));
}

// Finishes the Revenue run: reads the deals, adds their records, writes the text file and then
// makes the workbook. The two failures are reported apart because they leave different things
// behind: after the second, the text file is already in place.
void TWriteExportFrm::WriteBarCode() {
    ProgressBar->setValue(1);
    showIf(ProgressBar, true);
    std::vector<std::string> messages;
    deals_ = gcb::revenueDeals(dm_, mMonth, messages, [this] { ProgressBar->setValue(ProgressBar->value() + 1); });
    // Messages are collected while the deals are read and shown afterwards, so no dialog
    // interrupts the reading.
    for (const std::string& m : messages) msg(m);
    AssembleBarCode();
    try {
        gcb::writeEfile(revPath_, gcb::efileBytes(revLines_), renameForTests);
    } catch (const files::Error& e) {
        showIf(ProgressBar, false);
        msg("THE REVENUE e-FILE\n\r" + revPath_ + "\n\rWAS NOT WRITTEN: " + e.what() +
                "\n\r\rA FILE OF THIS MONTH WRITTEN BEFORE IS KEPT AS IT WAS.\n\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
        RevFinLab->setText(gcb::kNotWritten);
        showIf(RevFinLab, true);
        CancelBtn->setFocus();
        return;
    }
    // This warning comes only after the text file is stored, and it does not keep the workbook
    // from being made.
    const std::string unplaced = gcb::unplacedDealsMessage(deals_);
    if (!unplaced.empty()) msg(unplaced, MsgKind::Warning);
    try {
        // Needs the finished file, since the workbook is built from what is on disk and not from
        // revLines_.
        ConvertTxtToXlsx(revPath_);
    } catch (const std::exception& e) {
        showIf(ProgressBar, false);
        msg("THE REVENUE e-FILE\n\r" + revPath_ + "\n\rIS WRITTEN, BUT ITS WORKBOOK WAS NOT: " + e.what() +
                "\n\r\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
        RevFinLab->setText(gcb::kNotWritten);
        showIf(RevFinLab, true);
        CancelBtn->setFocus();
        return;
    }
    // Reached only when both the text file and the workbook are written; on either failure the
    // flag stays false from WriteCommaG1.
    revWritten_ = true;
    showIf(ProgressBar, false);
    RevFinLab->setText(gcb::kComplete);
    showIf(RevFinLab, true);
    ToFolderLab->setText(writtenNote(dorFolder()));
    showNote(true);
    CancelBtn->setFocus();
}

void TWriteExportFrm::AssembleBarCode() {
    // The G1 record is already in revLines_, so the deals follow it in the order of deals_.
    for (const gcb::RevenueDeal& d : deals_) revLines_.push_back(revWriter_->b2Record(d));
}

// Gives the day and month part of a date, ending in a dash for a year to follow: day 5, month 3
// gives "05-Mar-". A month outside 1 to 12 gives the day alone, "05", instead of reading past the
// table.
std::string TWriteExportFrm::StringMonth(int day, int month) {
    static const char* const kMonths[] = {"-Jan-", "-Feb-", "-Mar-", "-Apr-", "-May-", "-Jun-",
                                          "-Jul-", "-Aug-", "-Sep-", "-Oct-", "-Nov-", "-Dec-"};
    return (day < 10 ? "0" : "") + std::to_string(day) + (month >= 1 && month <= 12 ? kMonths[month - 1] : "");
}

void TWriteExportFrm::ConvertTxtToXlsx(const std::string& textPath) {
    // The lines as the text file holds them.
    std::ifstream in(textPath, std::ios::binary);
    if (!in) throw files::Error(textPath, "Reading " + textPath + " failed");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The file holds Windows-1252 bytes; the lines go to the workbook as UTF-8.
    const std::string text = dbf::cp1252::toUtf8(bytes.str());
    std::vector<std::string> lines;
    // Splits at each CR LF and steps over both characters: "A\r\nB\r\n" gives "A" and "B" with no
    // empty line at the end. A last line without CR LF is kept, and an empty file gives no lines.
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find("\r\n", from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        from = end == std::string::npos ? text.size() : end + 2;
    }
    const std::vector<char> archive = gcb::revenueWorkbook(lines).archive();
    // Built once, so the workbook and its copy in the GCB folder hold the same bytes.
    const std::string archiveBytes(archive.begin(), archive.end());
    const std::string name = gcb::revenueWorkbookName(std::filesystem::path(textPath).filename().string());
    gcb::writeEfile((std::filesystem::path(textPath).parent_path() / name).string(), archiveBytes, renameForTests);
    std::error_code ec;
    // The copy is made only if the GCB folder for the month already exists. With the error_code
    // form, a folder that cannot be examined counts as absent and does not throw.
    if (std::filesystem::is_directory(gcbFolder(), ec))
        gcb::writeEfile(gcbFolder() + gcb::gcbWorkbookCopyName(name), archiveBytes, renameForTests);
}

void TWriteExportFrm::DoGCBcomma() {
    const std::string disk = reg_.MainFrm ? reg_.MainFrm->mLocalDisk : std::string();
    showIf(GCBFinLab, false);
    GCBFinLab->setText(gcb::kComplete);
    ToFolderLab->setText(QString::fromStdString("Note: Written to " + disk + "For-GCB-eFiling"));
    showIf(ToFolderLab, false);
    showIf(RevFinLab, false);

    const std::optional<gcb::EfileMonth> month = boxMonth();
    if (!month) return;
    mMonth = *month;
    const std::string folder = gcbFolder();
    const gcb::EfileFacts facts =
        gcb::gatherEfileFacts(dm_, mMonth, folder, gcb::gcbEfileName(licence(), mMonth, false),
                              gcb::gcbEfileName(licence(), mMonth, true), AmendedGCBBox->isChecked());
    const auto ask = [this](const std::string& q) {
        return msg(q, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes;
    };
    if (const std::optional<gcb::EfileRefusal> r = gcb::checkGcbEfile(facts, ask)) {
        refused(*r, GCBFinLab);
        return;
    }
    // A file whose records disagree is written only when the person says so, knowing it.
    if (const std::optional<std::string> q = gcb::lawfulPurposeDisagreement(facts)) {
        const Answer a = msg(*q, MsgKind::Confirmation, Buttons::YesNoCancel);
        // Only No goes on to write the file. Yes and Cancel both mark it as not written, and Yes
        // then opens the LG100C window when there is one.
        if (a != Answer::No) {
            refused({"", gcb::kNotWritten}, GCBFinLab);
            if (a == Answer::Yes && reg_.SchedCFrm) reg_.SchedCFrm->ShowModal();
            return;
        }
    }
    // May be empty when no LG100F row is saved for the month; AssembleCommaF tests for that.
    fRow_ = gcb::savedLg100fRow(dm_, mMonth.end);

    written_ = false;
    // Must come first, because it makes the writer, sets the path and clears lines_ for the steps
    // after it. The calls fix the file's order: site records, then F, then C.
    WriteCommaAs();
    AssembleCommaF();
    WriteCommaF();
    WriteCommaC();
    // The reason was already shown by WriteCommaC, so only the label is set here.
    if (!written_) {
        GCBFinLab->setText(gcb::kNotWritten);
        showIf(GCBFinLab, true);
        CancelBtn->setFocus();
        return;
    }
    GCBFinLab->setText(gcb::kComplete);
    showIf(GCBFinLab, true);
    ToFolderLab->setText(writtenNote(gcbFolder()));
    showNote(true);
    CancelBtn->setFocus();
}

// Prepares the GCB run and adds one record for each site result. siteAt_ and record_ carry the
// position and the finished record between this loop and AssembleCommaAs.
void TWriteExportFrm::WriteCommaAs() {
    ProgressBar1->setValue(0);
    showIf(ProgressBar1, true);
    writer_ = std::make_unique<gcb::GcbEfileWriter>(licence(), mMonth);
    path_ = gcbFolder() + gcb::gcbEfileName(licence(), mMonth, AmendedGCBBox->isChecked());
    std::vector<std::string> messages;
    sites_ = gcb::gcbSiteResults(dm_, mMonth, messages, [this] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
    for (const std::string& m : messages) msg(m);
    lines_.clear();
    for (siteAt_ = 0; siteAt_ < sites_.size(); ++siteAt_) {
        AssembleCommaAs();
        lines_.push_back(record_);
    }
    showIf(ProgressBar1, false);
}

// Works on the site at siteAt_, which must be within sites_, since at() throws otherwise. The bar
// moves on from where the progress callback left it.
void TWriteExportFrm::AssembleCommaAs() {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    record_ = writer_->aRecord(sites_.at(siteAt_));
}

// Without a saved row record_ is emptied; left alone, it would still hold the last site's record
// and WriteCommaF would add that a second time.
void TWriteExportFrm::AssembleCommaF() { record_ = fRow_ ? writer_->fRecord(*fRow_) : std::string(); }

// Adds whatever record_ holds, so AssembleCommaF must run just before it.
void TWriteExportFrm::WriteCommaF() { lines_.push_back(record_); }

// Adds the expenditure records and then writes the whole file. A month without items gets a single
// record saying so instead of none.
void TWriteExportFrm::WriteCommaC() {
    items_ = gcb::monthItems(dm_, mMonth);
    if (items_.empty()) lines_.push_back(writer_->noExpendituresRecord());
    else AssembleCommaC();
    try {
        // All lines go out in this one call, so the disk is not touched until every record is
        // ready. written_ is set after it, so an exception leaves it false for DoGCBcomma to see.
        gcb::writeEfile(path_, gcb::efileBytes(lines_), renameForTests);
        written_ = true;
    } catch (const files::Error& e) {
        msg("THE GCB e-FILE\n\r" + path_ + "\n\rWAS NOT WRITTEN: " + e.what() +
                "\n\r\rA FILE OF THIS MONTH WRITTEN BEFORE IS KEPT AS IT WAS.\n\rCLICK 'OK' TO CONTINUE.",
            MsgKind::Error);
    }
}

void TWriteExportFrm::AssembleCommaC() {
    // One record for each item, in the order monthItems returned them.
    for (const data::Report_CRecord& item : items_) lines_.push_back(writer_->cRecord(item));
}
