/*
 * Takes a month and a year, computes the worksheet for that period and then shows, saves or prints
 * it. BeginBtnClick drives it all: it checks the year, fills the period fields, reads the
 * organization and runs DoSched, whose result lands in the line fields. DoSave6E and DoPrintE work
 * from those fields and not from the boxes, so they are only meaningful after a computation.
 * TSchedE1Frm reads the same fields and can set mPrint, which is looked at again when it closes.
 */
#include "taxreturn/SchedEFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "taxreturn/SchedE1Frm.h"
#include "taxreturn/WorksheetEPrint.h"
#include "ui_SchedEFrm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

namespace {

constexpr const char* kPrintedComplete = "INFORMATION TO PRINTED COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNotAYear = "THE YEAR MUST BE FOUR DIGITS, FROM 1995 TO 2100.";
constexpr int kFirstYear = 1995, kLastYear = 2100;

// The year a box holds: four digits within the years the program keeps; nullopt otherwise.
std::optional<int> yearOf(const std::string& typed) {
    // Blanks around the year are accepted, but the length is tested after trimming: " 2024 " gives
    // 2024, while "24" fails on its length and "1994" on the range.
    const std::string t = core::trimmed(typed);
    if (t.size() != 4) return std::nullopt;
    return core::wholeNumberIn(t, kFirstYear, kLastYear);
}

}  // namespace

TSchedEFrm::TSchedEFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedEFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    DisplayBox = form_->DisplayBox;
    DisplayItem = form_->DisplayItem;
    PrintItem = form_->PrintItem;
    PrintDateBox = form_->PrintDateBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    for (QRadioButton* b : {DisplayItem, PrintItem}) connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(YearBox, [this] { YearBoxExit(); }, CancelBtn);
    FormCreate();
}

TSchedEFrm::~TSchedEFrm() = default;

void TSchedEFrm::FormCreate() {
    applyBoldRule(this);
    setupCountEdit(YearBox, 4);
    sizeToChars(YearBox, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    DisplayBoxClick();
    fitTitle(this);
}

int TSchedEFrm::displayItem() const { return PrintItem->isChecked() ? 1 : 0; }

void TSchedEFrm::setDisplayItem(int item) {
    (item == 1 ? PrintItem : DisplayItem)->setChecked(true);
    // QRadioButton::setChecked does not emit clicked, so the handler connected in the constructor
    // would not run by itself.
    DisplayBoxClick();
}

// Takes the organization from the first record in "SITE" order, with the filter off so that no
// record is skipped. With an empty table the four fields keep their former values. BeginBtnClick
// calls this as well as FormActivate, because it can be called without the window ever being
// activated.
void TSchedEFrm::readOrganization() {
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    if (sites.eof()) return;
    mOrgLic = SITEINFO::CHAR_LIC.get(sites);
    mOrgName = SITEINFO::NAME.get(sites);
    mOrgFedID = SITEINFO::MINN_ID.get(sites);
    mOrgTaxID = SITEINFO::BANK_ACCT.get(sites);
}

void TSchedEFrm::FormActivate() {
    // The day before the first of this month lies in last month, across a year's end too: 15
    // January 2024 goes to 1 January and then to 31 December 2023, so the boxes offer December and
    // 2023.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    lastYear_ = std::to_string(lastMonth.year());
    setTextOf(YearBox, lastYear_);
    readOrganization();
    DisplayBoxClick();
    MonthBox->setFocus();
}

void TSchedEFrm::FormClose() {
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.CheckInfo, &dm_.DealInfo, &dm_.GameInfo}) {
        t->setFiltered(false);
        t->close();
    }
}

void TSchedEFrm::DisplayBoxClick() { followPrintChoice(PrintItem, {PrintDateBox}); }

// Checks the year box and keeps lastYear_ at the last good entry, trimmed. A bad entry is told,
// replaced by lastYear_ and given the focus again. Callers must stop on false, even though the box
// holds a year again by then.
bool TSchedEFrm::YearBoxExit() {
    if (yearOf(textOf(YearBox))) {
        lastYear_ = core::trimmed(textOf(YearBox));
        return true;
    }
    msg(kNotAYear, MsgKind::Warning);
    // lastYear_ holds no year until FormActivate or a good entry has set it; this year stands in
    // then.
    if (!yearOf(lastYear_)) lastYear_ = std::to_string(core::Date::today().year());
    setTextOf(YearBox, lastYear_);
    backToField(YearBox);
    return false;
}

taxreturn::WorksheetEInput TSchedEFrm::period() const {
    taxreturn::WorksheetEInput in;
    in.prevMonEnd = mPrevMonEnd;
    in.thisMon1st = mThisMon1st;
    in.thisMonEnd = mThisMonEnd;
    in.nextMon1st = mNextMon1st;
    return in;
}

// The main window's licence goes before the one read from the table, for the saved records and the
// printed page alike.
std::string TSchedEFrm::licence() const { return reg_.MainFrm ? reg_.MainFrm->mOrgLic : mOrgLic; }

// The line fields of the window and of the calculation's result, which carry the same names.
#define WORKSHEET_E_FIELDS(X) \
    X(m5A) X(m6A) X(m6B) X(mEPTA) X(mEPTB) X(m5C) X(m6C) X(m7C) X(m8C) X(mEPTC) X(m9C) \
    X(m4E) X(m5E) X(m6E) X(m7E) X(m8E) X(m9E)

// Copies each listed field by name. A new line field must be added to WORKSHEET_E_FIELDS, or it is
// silently left out here and in takeResult. The messages are not in the list, so the result
// returned here carries none.
taxreturn::WorksheetEResult TSchedEFrm::lines() const {
    taxreturn::WorksheetEResult r;
#define X(f) r.f = f;
    WORKSHEET_E_FIELDS(X)
#undef X
    return r;
}

void TSchedEFrm::takeResult(const taxreturn::WorksheetEResult& r) {
#define X(f) f = r.f;
    WORKSHEET_E_FIELDS(X)
#undef X
}

void TSchedEFrm::DoSched() {
    const taxreturn::WorksheetEResult r = taxreturn::computeWorksheetE(dm_, period());
    // The lines are taken over before any message is told; messages do not stop the display, save
    // or print that follows.
    takeResult(r);
    if (r.messages.empty()) return;
    // BeginBtnClick runs this under the wait cursor, which would otherwise stay on while the
    // message boxes wait for an answer.
    normalCursor();
    for (const std::string& m : r.messages) msg(m);
}

bool TSchedEFrm::DoSave6E() {
    // An empty string from saveWorksheetE means success; any other text is the failure to tell.
    const std::string failure = taxreturn::saveWorksheetE(dm_, lines(), period(), licence());
    if (failure.empty()) return true;
    msg(failure, MsgKind::Error);
    return false;
}

// Gathers the page from the fields of the last computation. The drawing callback holds page by
// reference, so page has to outlive the whole run call.
void TSchedEFrm::DoPrintE() {
    taxreturn::WorksheetEPage page;
    page.lines = lines();
    page.thisMon1st = mThisMon1st;
    page.month = mMonth;
    page.year = mYear;
    page.orgName = mOrgName;
    page.orgLic = licence();
    page.orgFedID = mOrgFedID;
    page.orgTaxID = mOrgTaxID;
    if (PrintDateBox->isChecked()) page.printedOn = core::Date::today().toString();
    // The closing message is passed only when the main window exists and has mFromMain set;
    // otherwise the text is empty.
    const bool fromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    app::ReportPageFrame::run(
        reg_, taxreturn::worksheetELayout(), [&](app::ReportPageFrame& f) { taxreturn::drawWorksheetE(f, page); }, {},
        fromMain ? kPrintedComplete : "");
}

void TSchedEFrm::BeginBtnClick() {
    // Stops before any field changes, so a refused year leaves the last computation whole. It also
    // guarantees that yearOf below finds a value to dereference.
    if (!YearBoxExit()) return;
    mPrint = PrintItem->isChecked();
    mMonth = MonthBox->currentIndex() + 1;
    mYear = static_cast<std::uint16_t>(*yearOf(textOf(YearBox)));
    const taxreturn::WorksheetEInput in = taxreturn::worksheetEMonth(mMonth, mYear);
    // period() builds the input of DoSched and DoSave6E from these four fields, so they must be
    // set before either is called.
    mThisMon1st = in.thisMon1st;
    mPrevMonEnd = in.prevMonEnd;
    mNextMon1st = in.nextMon1st;
    mThisMonEnd = in.thisMonEnd;
    readOrganization();

    withWaitCursor([this] { DoSched(); });

    if (mPrint) {
        if (DoSave6E()) DoPrintE();
        return;
    }
    if (!reg_.SchedE1Frm) return;
    reg_.SchedE1Frm->ShowModal();
    // The Print choice has already returned above, so mPrint can be true here only if "Print This"
    // set it while the window was open. The lines are saved again even if they were saved from
    // that window, and a failed save prevents the print.
    if (mPrint && DoSave6E()) DoPrintE();
    MonthBox->setFocus();
}

void TSchedEFrm::CancelBtnClick() { setModalResult(mrCancel); }
