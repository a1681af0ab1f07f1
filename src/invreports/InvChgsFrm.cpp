/*
 * Shows, prints and exports the movement of one game family at a site between two dates. The base
 * window drives the run and calls the overrides here: takeOptions() fixes the dates, gather()
 * computes rows and totals for a site and keeps the whole outcome in result_, and DisplaySite() or
 * printSiteListing() takes the totals from there, so gather() has to come first. The audit file is
 * written from the rows in the WayOut table rather than from result_. The options_ flag decides
 * whether the next activation proposes dates or keeps those in the pickers.
 */
#include "invreports/InvChgsFrm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "invreports/DealListReport.h"
#include "invreports/InventoryAuditFile.h"
#include "invreports/InventoryFamily.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InvChgsFrm.h"

using namespace ui;
using invreports::Category;

namespace {

constexpr const char* kNoGame = "No Game Info.Found";
constexpr const char* kMsgNoActive = "NO SITES ARE LISTED AS ACTIVE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgNoDealsPrinted = "NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kMsgOnePrinted = "INFORMATION TO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFileComplete = "File Complete";
constexpr const char* kNoneWritten = "None Written";
constexpr const char* kFileExists =
    "AN INVENTORY FILE FOR THIS MONTH\n\r(For this Site & Game-Type) ALREADY EXISTS.\n\r\rSHALL WE WRITE A NEW FILE?";

}  // namespace

TInvChgsFrm::TInvChgsFrm(session::Registry& reg, QWidget* parent)
    : InventoryListWindow(reg, parent, invreports::DealListMember::Changes, session::DealList::InvChgs,
                          {kMsgNoActive, kMsgNoDealsPrinted, kMsgOnePrinted}),
      form_(std::make_unique<Ui::InvChgsFrm>()) {
    form_->setupUi(this);
    takeControls(*form_);
    EndPicker = form_->EndPicker;
    WriteAuditBtn = form_->WriteAuditBtn;
    CompleteLab = form_->CompleteLab;
    BegTotal = form_->BegTotal;
    Added = form_->Added;
    Used = form_->Used;
    Moved = form_->Moved;
    Returned = form_->Returned;
    Total = form_->Total;
    BegCnt = form_->BegCnt;
    AddCnt = form_->AddCnt;
    UsedCnt = form_->UsedCnt;
    MovCnt = form_->MovCnt;
    RtnCnt = form_->RtnCnt;
    EndCnt = form_->EndCnt;

    optionControls_ = {DatePicker, EndPicker, GameTypeBox, ForSiteBox, ListByBox, Site};
    hiddenInRun_ = {SiteBtn};
    shownAtOptions_ = {PrintBox};
    resultWidgets_ = {GameName,      WayGrid,       WayNav,        PrintBtn,      form_->CountLab, form_->BegLab,
                      form_->AddLab, form_->UsedLab, form_->MovLab, form_->RtnLab, form_->EndLab2, BegTotal,
                      Added,         Used,          Moved,         Returned,      Total,           BegCnt,
                      AddCnt,        UsedCnt,       MovCnt,        RtnCnt,        EndCnt};

    connectControls({gridColumn("MANF_FORM", " ID-Form/Part#"),
                     gridColumn("SERIAL_NUM", "Serial #", "", Alignment::Center),
                     gridColumn("DIST_LIC", "Dist.Lic", "", Alignment::Center),
                     gridColumn("INVOICE", "Invoice", "", Alignment::Center),
                     gridColumn("DATE_SITE", "Received", "", Alignment::Center),
                     gridColumn("DATE_CLOSE", "Date Closed", "", Alignment::Center),
                     gridColumn("AMOUNT_DEP", "Deposit", "####0.00", Alignment::Center),
                     gridColumn("GAME_COST", " Cost", "####0.00", Alignment::Center)},
                    {GameTypeBox, ListByBox});
    connect(PrintBox, &QCheckBox::clicked, this, [this] { StartBtn->setFocus(); });
    connect(WriteAuditBtn, &QPushButton::clicked, this, [this] { WriteAuditBtnClick(); });
    installDateStepKeys(DatePicker);
    installDateStepKeys(EndPicker);
    for (QWidget* w : std::initializer_list<QWidget*>{Site, StartBtn, CancelBtn, PrintBox, SiteBtn}) installNextFieldKeys(w);
    // Stays last: it sizes and hides controls through the pointers and lists set above.
    FormCreate();
}

TInvChgsFrm::~TInvChgsFrm() = default;

void TInvChgsFrm::FormCreate() {
    formCreateCommon();
    keepPlace(CompleteLab);
    fitTexts(CompleteLab, {kFileComplete, kNoneWritten});
    for (QLineEdit* e : {BegTotal, Added, Used, Moved, Returned, Total, BegCnt, AddCnt, UsedCnt, MovCnt, RtnCnt, EndCnt}) {
        sizeToChars(e, 10);
        e->setAlignment(Qt::AlignRight);
    }
    // One width per column, in the order of the columns passed to connectControls(): a column
    // added there needs an entry here.
    keepPartWidths(WayGrid, {6, 10, 11, 11, 7, 7, 9, 11}, 0);
    showResult(false);
}

void TInvChgsFrm::FormActivate() {
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) move(pos().x(), main->y());
    WriteAuditBtn->hide();
    CompleteLab->hide();
    // Read on each activation, since the same window serves both reports and the main window's
    // flag may have changed since the last opening.
    changes_ = reg_.MainFrm && reg_.MainFrm->mChgsType;
    setCaption(changes_ ? std::string(" Activity/Changes in") + " Inventory Report"
                        : std::string(" Perpetual") + " Inventory Report");
    if (!options_) {
        const invreports::ProposedPeriod p = invreports::proposedPeriod(core::Date::today());
        setPickerDate(DatePicker, p.from);
        setPickerDate(EndPicker, p.to);
        options_ = true;
    }
    resetOptions();
}

void TInvChgsFrm::takeOptions() {
    WriteAuditBtn->show();
    CompleteLab->hide();
    // The run works with these copies, so moving a picker while a result is shown changes neither
    // the printed listing nor the audit file.
    from_ = pickerDate(DatePicker);
    to_ = pickerDate(EndPicker);
}

void TInvChgsFrm::coverMainWindow() {
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) {
        move(pos().x(), main->y());
        resize(width(), std::max(main->height(), minimumSizeHint().height()));
    }
}

void TInvChgsFrm::normalPlace() {
    // Example: a main window 1000 high gives 400, but 450 if the form's minimum hint is 450.
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr)
        resize(width(), std::max(main->height() * 40 / 100, minimumSizeHint().height()));
}

// A one-site run stops at a site not on file.
bool TInvChgsFrm::goOnWithoutSite() {
    // With the flag down, the next activation proposes the period afresh instead of keeping the
    // dates of the stopped run.
    options_ = false;
    return false;
}

core::Date TInvChgsFrm::takenSince() const { return from_; }

std::vector<data::WayOutRecord> TInvChgsFrm::gather(const invreports::DealsSince& deals) {
    // The whole outcome is kept because the caller gets just the rows; the category totals stay
    // behind in result_ and belong to the site gathered last.
    result_ = invreports::inventoryChanges(deals, {site_, from_, to_, family_});
    std::vector<data::WayOutRecord> rows;
    for (const invreports::ChangesRow& r : result_.rows) rows.push_back(r.row);
    return rows;
}

void TInvChgsFrm::DisplaySite() {
    showResult(true);
    PrintBox->hide();
    const std::pair<QLineEdit*, QLineEdit*> fields[] = {{BegTotal, BegCnt}, {Added, AddCnt}, {Used, UsedCnt},
                                                        {Moved, MovCnt},    {Returned, RtnCnt}, {Total, EndCnt}};
    // Runs parallel to `fields`: entry i of both has to mean the same category, and both need
    // kCategoryCount entries or the loop below reads past the end.
    const Category order[] = {Category::Beginning, Category::Added, Category::Used,
                              Category::Moved,     Category::Returned, Category::Ending};
    for (int i = 0; i < invreports::kCategoryCount; ++i) {
        const invreports::CategoryTotal& t = result_.total(order[i]);
        setTextOf(fields[i].first, core::formatPrecision(t.amount, 7, 2));
        setTextOf(fields[i].second, "  " + std::to_string(t.count));
    }
    // The totals are filled in before this test, so a site without rows shows its own figures
    // behind the message rather than those of the site before.
    if (result_.rows.empty()) {
        setTextOf(GameName, "");
        msg("NO DEALS OF THIS TYPE WERE FOUND AT THIS SITE (" + site_ + ")." + "\n" + "\r" + "\r" +
            "CLICK 'OK' TO CONTINUE.");
        return;
    }
    showRowGame();
}

void TInvChgsFrm::showGame(dbf::Table* games) {
    setTextOf(GameName, games ? data::GAMEINFO::GAME_NAME.get(*games) : std::string(kNoGame));
}

void TInvChgsFrm::leaveSite() { CompleteLab->hide(); }

std::string TInvChgsFrm::moveMessage(const data::WayOutRecord& r) const {
    // A move record uses its fields in its own way: INVOICE carries the serial number, DIST_LIC
    // the receiving site after one leading character, DATE_CLOSE the day of the move and DATE_OPEN
    // the day it was recorded. Example: a DIST_LIC of "S012" gives site 012. The min() keeps
    // substr() from throwing on an empty DIST_LIC.
    return "SERIAL #" + core::trimmed(r.INVOICE) + " WAS RECEIVED AT THIS SITE ON " + r.DATE_SITE.toString() + "\n" +
           "\r" + "AND WAS MOVED TO SITE " + r.DIST_LIC.substr(std::min<std::size_t>(1, r.DIST_LIC.size()), 3) +
           " ON " + r.DATE_CLOSE.toString() + "." + "\n" + "\r" + "\r" + "THE MOVE WAS RECORDED ON " +
           r.DATE_OPEN.toString() + "." + "\n" + "\r" + "\r" + "CLICK 'OK' TO CONTINUE.";
}

void TInvChgsFrm::printSiteListing(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows,
                                   const invreports::ListingLookups& lookups) {
    invreports::ChangesListing l;
    fillListing(l, rows, lookups);
    l.changes = changes_;
    l.from = from_;
    l.to = to_;
    l.totals = result_.totals;
    invreports::printChangesListing(f, l);
}

void TInvChgsFrm::WriteAuditBtnClick() {
    // Put back first, because an earlier refusal may have left "None Written" in the label.
    CompleteLab->setText(kFileComplete);
    CompleteLab->hide();
    const std::string licence = organizationLicence();
    const std::string auditPath = reg_.MainFrm ? reg_.MainFrm->mAUDITPath : std::string();
    // The name depends on the site, the family and the From date but not on the To date, so a
    // second run with another To date meets the same file and the question below.
    const std::filesystem::path file = std::filesystem::path(invreports::inventoryAuditFolder(auditPath, licence)) /
                                       invreports::inventoryAuditFileName(site_, family_, from_);
    std::error_code ec;
    // With the error code, a path that cannot be checked counts as not existing instead of
    // throwing; the write then goes ahead without the question, and an exception from it is
    // reported below.
    if (std::filesystem::exists(file, ec) && msg(kFileExists, MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) {
        CompleteLab->setText(kNoneWritten);
        CompleteLab->show();
        return;
    }
    invreports::InventoryAuditInput in;
    in.site = site_;
    in.licence = licence;
    in.familyCode = family_;
    in.from = from_;
    in.to = to_;
    // The rows go to the file input in the order of the open table. Reading them moves the cursor,
    // so the current row is marked first and returned to afterwards; an inactive table gives an
    // input without rows.
    dbf::Table& way = dm_.WayOut;
    if (way.active()) {
        const bool any = onRow(way);
        const dbf::Table::Bookmark here = any ? way.bookmark() : 0;
        for (way.first(); !way.eof(); way.next()) in.rows.push_back(data::WayOutRecord::read(way));
        if (any && way.bookmarkValid(here)) way.gotoBookmark(here);
    }
    try {
        invreports::writeInventoryAuditFile(file.string(), in);
    } catch (const std::exception& e) {
        // The old file, if any, stays as it was; nothing is claimed.
        msg(e.what(), MsgKind::Error);
        return;
    }
    CompleteLab->show();
}

// Closing keeps the options flag set: a later opening in the run keeps the dates last used.
void TInvChgsFrm::FormClose() { StayOpen(); }
