/*
 * Runs the reconciliation for a chosen month and either prints it directly or opens the line
 * window on it. BeginBtnClick turns the month and year into the period fields, DoSchedF computes
 * from those fields into the result fields this object inherits, and DoPrintF prints whatever the
 * result fields then hold. mPrint carries the choice between the steps: it starts as the radio
 * button's state, and the line window can set it later to ask for a print. Other callers of
 * DoSchedF must fill the period fields themselves.
 */
#include "gcb/SchedFFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/CheckingTotals.h"
#include "gcb/Lg100fPrint.h"
#include "gcb/SchedF1Frm.h"
#include "platform/ui/ReportDialog.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SchedFFrm.h"

using namespace ui;

namespace {

constexpr const char* kPrintedAndSaved =
    "INFORMATION TO THE PRINTER COMPLETE.\n\rAND YOU HAVE SAVED THE LG100F INFORMATION.";

}  // namespace

TSchedFFrm::TSchedFFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedFFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    DisplayBox = form_->DisplayBox;
    DisplayItem = form_->DisplayItem;
    PrintItem = form_->PrintItem;
    AmendedBox = form_->AmendedBox;
    PrintDateBox = form_->PrintDateBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    // clicked is not emitted when code calls setChecked, which is why setDisplayItem calls
    // DisplayBoxClick itself.
    for (QRadioButton* b : {DisplayItem, PrintItem})
        connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    // activated fires only for a choice made by the person, so the setCurrentIndex in FormActivate
    // does not move the focus to Begin.
    connect(MonthBox, &QComboBox::activated, this, [this] { MonthBoxChange(); });
    connect(PrintDateBox, &QCheckBox::clicked, this, [this] { BeginBtn->setFocus(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    FormCreate();
}

TSchedFFrm::~TSchedFFrm() = default;

void TSchedFFrm::FormCreate() {
    applyBoldRule(this);
    DisplayBoxClick();
    fitTitle(this);
}

int TSchedFFrm::displayItem() const { return PrintItem->isChecked() ? 1 : 0; }

void TSchedFFrm::setDisplayItem(int item) {
    (item == 1 ? PrintItem : DisplayItem)->setChecked(true);
    DisplayBoxClick();
}

// The name comes from the first site record in SITE order, or is empty when the table has none.
// The license number comes from the main window, not from that record.
void TSchedFFrm::readOrganization() {
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    mOrgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    mOrgName = sites.eof() ? std::string() : data::SITEINFO::NAME.get(sites);
}

// Steps back one day from the first of the month, so month lengths and the year change need no
// special case: March 15, 2024 goes to March 1, February 29, then February 1.
core::Date TSchedFFrm::proposedMonth(core::Date today) { return today.firstOfMonth().addDays(-1).firstOfMonth(); }

void TSchedFFrm::FormActivate() {
    const core::Date lastMonth = proposedMonth(core::Date::today());
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    readOrganization();
    dm_.SafeOpenTable(dm_.FlagNote);
    MonthBox->setFocus();
}

// Drops a half-made edit before each table closes, and puts the two index names back for the next
// user of those tables.
void TSchedFFrm::FormClose() {
    dm_.FlagNote.close();
    for (dbf::Table* t : {&dm_.FandWork, &dm_.CheckInfo, &dm_.DealInfo, &dm_.Inv_Info, &dm_.SiteInfo, &dm_.Spreader}) {
        data::dropPendingEdit(*t);
        t->setFiltered(false);
        t->close();
    }
    dm_.CheckInfo.setIndexName("CHK_DATE");
    dm_.Inv_Info.setIndexName("INV_DATE");
}

void TSchedFFrm::DisplayBoxClick() {
    followPrintChoice(PrintItem, {AmendedBox, PrintDateBox});
    BeginBtn->setFocus();
}

void TSchedFFrm::MonthBoxChange() { BeginBtn->setFocus(); }

// Computes into a local result first, so mFoundF of the last computation can still be read before
// the fields are replaced. Messages wait until the wait cursor is gone.
void TSchedFFrm::DoSchedF(gcb::Lg100fFill fill) {
    gcb::Lg100fInput in = gcb::Lg100fInput::forMonth(mThisMon1st, fill);
    in.thisMon1st = mThisMon1st;
    in.thisMonEnd = mThisMonEnd;
    in.nextMon1st = mNextMon1st;
    in.lastMonEnd = mLastMonEnd;
    in.outstandingAsOf = mNextMon1st;
    gcb::Lg100fResult r;
    withWaitCursor([&] { r = gcb::Lg100fCalculator(dm_).compute(in); });
    // A month without its Form G1 keeps the saved-row mark of the last computation.
    if (!r.mFoundG) r.mFoundF = mFoundF;
    static_cast<gcb::Lg100fResult&>(*this) = r;
    // The main window's total is replaced only when this computation set one.
    if (r.mBanksSet && reg_.MainFrm) reg_.MainFrm->mBanks = r.mBanks;
    for (const std::string& m : r.messages) msg(m);
}

void TSchedFFrm::DoPrintF() {
    gcb::Lg100fHeading h;
    h.orgName = mOrgName;
    h.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : mOrgLic;
    h.monthText = MonthBox->currentText().toStdString();
    h.yearText = std::to_string(YearBox->value());
    h.thisMon1st = mThisMon1st;
    h.amended = AmendedBox->isChecked();
    // Left empty unless the box is ticked.
    if (PrintDateBox->isChecked()) h.printedOn = core::Date::today().toString();
    h.ln26Date = mLn26Date;
    const gcb::Lg100fLines l = lines();
    const bool fromMain = reg_.MainFrm && reg_.MainFrm->mFromMain;
    app::FrameLayout layout = gcb::lg100fLayout();
    layout.pdfName = print::formFileName("LG100F", h.orgLic, mThisMon1st.month(), mThisMon1st.year());
    app::ReportPageFrame::run(
        reg_, layout, [&](app::ReportPageFrame& f) { gcb::drawLg100f(f, l, h); }, {},
        !fromMain ? "" : mSavedThisRun ? kPrintedAndSaved : app::kPrintComplete);
}

// The box index starts at 0, so February, index 1, becomes month 2.
void TSchedFFrm::BeginBtnClick() {
    mPrint = PrintItem->isChecked();
    mMonth = MonthBox->currentIndex() + 1;
    mYear = static_cast<std::uint16_t>(YearBox->value());
    const finance::MonthPeriod p = finance::MonthPeriod::of(mYear, mMonth);
    mThisMon1st = p.thisMon1st;
    mNextMon1st = p.nextMon1st;
    mLastMonEnd = p.prevMonEnd;
    mThisMonEnd = p.thisMonEnd;
    readOrganization();
    // Cleared before the window opens, since its DoSave sets it; otherwise a save from an earlier
    // run would show up in this print's closing message.
    mSavedThisRun = false;

    mFoundG = true;
    DoSchedF(gcb::Lg100fFill::FromSources);
    // Nothing to show or print without the Form G1.
    if (!mFoundG) return;

    if (mPrint) {
        DoPrintF();
        return;
    }
    if (!reg_.SchedF1Frm) return;
    reg_.SchedF1Frm->ShowModal();
    // mPrint was false on the way into the window, so true now means its print button was used.
    // The window edited its own copy, so the lines are taken back before printing.
    if (mPrint) {
        takeLines(reg_.SchedF1Frm->lines());
        DoPrintF();
    }
    MonthBox->setFocus();
}

void TSchedFFrm::CancelBtnClick() { setModalResult(mrCancel); }
