/*
 * Works out a month's checking figures and delivers them in one of three ways: totals on screen, a
 * printed register, or an audit file over several months. BeginBtnClick sets mPeriod from the
 * boxes, and the rows, CHECKREG and the audit file are then built from that member. Only the
 * summary path stores the month-end balance and fills CHECKREG, after which the button to the grid
 * window appears. That window calls WriteReg again after an edit, so mPeriod has to keep the last
 * run's month.
 */
#include "finance/UpCheckFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/CheckRegister.h"
#include "finance/MonthEnd.h"
#include "finance/UpChkRegFrm.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_UpCheckFrm.h"

using namespace ui;
using namespace finance;

namespace {

constexpr const char* kRevision = "Qvd 01/13";

}  // namespace

// The data module is dereferenced here, so reg.dmForm must exist before this window is built.
// FormCreate comes last because it works on the widget pointers copied from form_.
TUpCheckFrm::TUpCheckFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpCheckFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    ForMon = form_->ForMon;
    ShowSummary = form_->ShowSummary;
    ShowPrint = form_->ShowPrint;
    ShowAudit = form_->ShowAudit;
    RunBalance = form_->RunBalance;
    BegBal = form_->BegBal;
    Deposits = form_->Deposits;
    Checks = form_->Checks;
    EndBal = form_->EndBal;
    CompleteLab = form_->CompleteLab;
    BeginBtn = form_->BeginBtn;
    DisplayBtn = form_->DisplayBtn;
    ExitBtn = form_->ExitBtn;
    for (QRadioButton* b : {ShowSummary, ShowPrint, ShowAudit})
        connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(DisplayBtn, &QPushButton::clicked, this, [this] { DisplayBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(MonthBox, &QComboBox::activated, this, [this] {
        hideSummary();
        BeginBtn->setFocus();
    });
    connect(YearBox, &QSpinBox::valueChanged, this, [this] { hideSummary(); });
    connect(RunBalance, &QCheckBox::clicked, this, [this] { BeginBtn->setFocus(); });
    onFieldEnter(MonthBox, [this] { MonthBoxEnter(); });
    FormCreate();
}

TUpCheckFrm::~TUpCheckFrm() = default;

void TUpCheckFrm::FormCreate() {
    applyBoldRule(this);
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    YearBox->setReadOnly(true);
    for (QLineEdit* e : {BegBal, Deposits, Checks, EndBal}) sizeToChars(e, 12);
    fitTexts(BeginBtn, {"Begin", "Write File"});
    fitTexts(CompleteLab, {"Writing File Complete", "None Written"});
    for (QWidget* w : std::initializer_list<QWidget*>{BegBal, Deposits, Checks, EndBal, form_->BegLab, form_->DepLab,
                                                       form_->ChkLab, form_->EndLab, CompleteLab, DisplayBtn,
                                                       form_->ForLab, ForMon, form_->MonthsLab})
        keepPlace(w);
    fitTitle(this);
}

// ShowAudit is tested first, then ShowPrint; with neither checked the answer is DisplaySummary.
int TUpCheckFrm::action() const { return ShowAudit->isChecked() ? AuditFile : ShowPrint->isChecked() ? PrintRegister : DisplaySummary; }

// setChecked sends no clicked signal, so DisplayBoxClick is called by hand to bring the other
// widgets into line.
void TUpCheckFrm::setAction(int a) {
    (a == AuditFile ? ShowAudit : a == PrintRegister ? ShowPrint : ShowSummary)->setChecked(true);
    DisplayBoxClick();
}

// Hides widgets only: mTotals, mPeriod and CHECKREG keep what the last run left. DisplayBtn goes
// too, so its grid waits for a new summary.
void TUpCheckFrm::hideSummary() {
    for (QWidget* w : std::initializer_list<QWidget*>{BegBal, Deposits, Checks, EndBal, form_->BegLab, form_->DepLab,
                                                       form_->ChkLab, form_->EndLab, DisplayBtn})
        w->hide();
}

void TUpCheckFrm::FormActivate() {
    hideSummary();
    CompleteLab->setText(QStringLiteral("Complete"));
    CompleteLab->hide();
    ForMon->setValue(1);
    setAction(DisplaySummary);
    dm_.CheckReg.close();
    // The day before the first of this month: on 15 January 2024 that is 31 December 2023, giving
    // index 11 and the year 2023.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    hideSummary();
}

void TUpCheckFrm::FormClose() {
    for (dbf::Table* t : {&dm_.FlagNote, &dm_.CheckInfo, &dm_.SiteInfo}) {
        t->setFiltered(false);
        t->close();
    }
}

void TUpCheckFrm::DisplayBoxClick() {
    hideSummary();
    CompleteLab->hide();
    const int a = action();
    RunBalance->setEnabled(a == PrintRegister);
    // Choosing the print action enables the box but also clears it, so running balances are ticked
    // after that choice.
    if (a != DisplaySummary) RunBalance->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{form_->ForLab, ForMon, form_->MonthsLab}) w->setVisible(a == AuditFile);
    BeginBtn->setText(a == AuditFile ? QStringLiteral("Write File") : QStringLiteral("Begin"));
    BeginBtn->setFocus();
}

// DisplayBtnClick puts the focus on the month box when the grid window closes, so coming back from
// the grid also lands here: the summary goes and has to be run again.
void TUpCheckFrm::MonthBoxEnter() {
    hideSummary();
    dm_.CheckReg.close();
}

MonthPeriod TUpCheckFrm::monthPeriod() const { return MonthPeriod::of(YearBox->value(), MonthBox->currentIndex() + 1); }

void TUpCheckFrm::MakeDates() { mPeriod = auditPeriod(YearBox->value(), MonthBox->currentIndex() + 1, ForMon->value()); }

// The audit file leaves first because its period may span several months and it needs no totals.
// Printing leaves before the upsert and WriteReg, so a printed run neither stores a balance nor
// touches CHECKREG.
void TUpCheckFrm::BeginBtnClick() {
    if (action() == AuditFile) {
        WriteAuditFile();
        return;
    }
    mPeriod = monthPeriod();
    mTotals = checkRegister(dm_.CheckInfo, mPeriod);
    normalCursor();
    if (action() == PrintRegister) {
        PrintReg();
        return;
    }
    BegBal->setText(QString::fromStdString(core::formatFixed(mTotals.begBal)));
    Deposits->setText(QString::fromStdString(core::formatFixed(mTotals.deposits)));
    Checks->setText(QString::fromStdString(core::formatFixed(mTotals.checks)));
    EndBal->setText(QString::fromStdString(core::formatFixed(mTotals.endBal)));
    for (QWidget* w : std::initializer_list<QWidget*>{BegBal, Deposits, Checks, EndBal, form_->BegLab, form_->DepLab,
                                                       form_->ChkLab, form_->EndLab})
        w->show();
    {
        data::KeepTable keep(dm_.CheckInfo);
        // With a filter on, a month-end record already stored could be hidden from the upsert. The
        // enclosing braces end the life of keep before WriteReg reads the same table.
        dm_.CheckInfo.setFiltered(false);
        if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
        upsertMonthEnd(dm_.CheckInfo, monthEndRecord("80", "000", mPeriod.thisMonEnd, mTotals.endBal,
                                                     "CHECKING Account Balance", "",
                                                     reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string()));
    }
    WriteReg();
    DisplayBtn->show();
}

// Takes the month of the last run, not the one in the boxes, so the grid window can call it after
// an edit and get the same month back.
void TUpCheckFrm::WriteReg() { fillCheckReg(dm_.CheckReg, dm_.CheckInfo, mPeriod); }

void TUpCheckFrm::DisplayBtnClick() {
    if (reg_.UpChkRegFrm) reg_.UpChkRegFrm->ShowModal();
    MonthBox->setFocus();
}

void TUpCheckFrm::ExitBtnClick() { setModalResult(mrCancel); }

// Reads mPeriod, so MakeDates must have run for the months wanted. The folder name is joined
// straight onto mAUDITPath, which therefore has to end in its own separator.
std::string TUpCheckFrm::auditFilePath() const {
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    const std::string folder = (reg_.MainFrm ? reg_.MainFrm->mAUDITPath : std::string()) + auditFolderName(lic);
    return paths::join(folder, auditFileName(mPeriod.thisMon1st));
}

void TUpCheckFrm::WriteAuditFile() {
    CompleteLab->setText(QStringLiteral("Complete"));
    CompleteLab->hide();
    MakeDates();
    const std::string lic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    const std::string path = auditFilePath();
    // The folder is the path less the length of the file name: 40 characters with a name of 12
    // leave the first 28.
    paths::makeFolder(path.substr(0, path.size() - auditFileName(mPeriod.thisMon1st).size()));
    // The question is put only when the file exists, and an answer other than Yes leaves that file
    // untouched.
    if (paths::fileExists(path) &&
        msg(kMsgAuditFileExists, MsgKind::Confirmation, Buttons::YesNo) != Answer::Yes) {
        CompleteLab->setText(QStringLiteral("None Written"));
        CompleteLab->show();
        BeginBtn->setFocus();
        return;
    }
    writeAuditFile(path, auditFileText(dm_.CheckInfo, mPeriod, lic));
    CompleteLab->setText(QStringLiteral("Writing File Complete"));
    CompleteLab->show();
}

// ---- the printed register ----

void TUpCheckFrm::PrintHeading(app::ReportPageFrame& f) {
    print::Printer& p = f.printer();
    data::SiteInfoRecord org;
    {
        // In SITE order the first record is read as the organization's. With an empty table org
        // keeps its default values and the heading is still printed.
        data::KeepTable keep(dm_.SiteInfo);
        dm_.SiteInfo.setFiltered(false);
        if (!dm_.SiteInfo.active()) dm_.SafeOpenTable(dm_.SiteInfo);
        dm_.SiteInfo.setIndexName("SITE");
        dm_.SiteInfo.first();
        if (!dm_.SiteInfo.eof()) org = data::SiteInfoRecord::read(dm_.SiteInfo);
    }
    f.text(0, core::trimmed(f.settings().heading));
    const std::string title = "Check Register";
    // The title starts its own width before f.x(80): 960 with a width of 160 gives 800. The
    // licence, month and page number start at the same x, in line under the title.
    const int x = f.x(80) - p.textWidth(title);
    f.textAt(x, title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(x, "for " + org.CHAR_LIC);
    f.lines(2);
    f.text(0, org.NAME);
    f.textAt(x, MonthBox->currentText().toStdString() + " " + std::to_string(YearBox->value()));
    f.lines(1);
    f.text(0, org.BANK_NAME);
    f.lines(1);
    f.text(0, "Beginning Balance $ " + core::formatFixed(mTotals.begBal));
    f.textAt(x, "Page " + std::to_string(f.pageNumber()));
    f.lines(2);
    const std::pair<int, const char*> titles[] = {{3, "Date"},   {11, "Check#"}, {19, "Site"},         {24, "Acct"},
                                                  {32, "Check"}, {41, "Deposit"}, {49, "Pay-To/Remark"}};
    for (const auto& [cell, t] : titles) f.text(cell, t);
    if (RunBalance->isChecked()) f.text(72, "Bal.To-Date");
    f.lines(1);
    f.rule(0, 81, 3);
    f.down(-4 + f.L() / 2);
}

void TUpCheckFrm::PrintSum(app::ReportPageFrame& f, bool outstanding) {
    // The test keeps the division from meeting a zero; 60 over 12 gives 5, which moves the label
    // from 44 to 49.
    const int m = f.C() > 0 ? f.left() / f.C() : 0;
    f.lines(2);
    // Only the sub-total is added up here: 1000.00 and 500.00 show 1500.00. The ending balance is
    // the one in mTotals, not a result of the rows above it.
    const std::pair<const char*, core::Amount> rows[] = {{"Beginning Balance", mTotals.begBal},
                                                         {"+ Deposits & Credits", mTotals.deposits},
                                                         {"Sub-Total", mTotals.begBal + mTotals.deposits},
                                                         {"- Checks & Charges", mTotals.checks},
                                                         {"Ending Balance", mTotals.endBal}};
    int row = 0;
    for (const auto& [label, amount] : rows) {
        if (outstanding && row == 0) f.text(2, "*  means outstanding or");
        if (outstanding && row == 1) f.text(2, "   in-transit at month-end");
        f.text(m + 44, label);
        f.textRight(75, core::formatFixed(amount));
        f.lines(1);
        ++row;
    }
    f.setY(f.bottom() + 6 * f.L());
    f.revisionMark(kRevision);
}

// Needs mPeriod and mTotals set for the same month, since the rows come from one and the opening
// balance from the other.
void TUpCheckFrm::PrintReg() {
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 5;
    layout.pageLines = 48;
    const std::vector<RegisterLine> lines = registerLines(dm_.CheckInfo, mPeriod, RegisterList::Printed);
    app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            const int m = f.C() > 0 ? f.left() / f.C() : 0;
            const auto detail = [m](int n) { return m + n; };
            // Carried from row to row: 1000.00, a check of 200.00 and a deposit of 50.00 give
            // 800.00, then 850.00. It is kept up even when the column is not printed.
            core::Amount balance = mTotals.begBal;
            bool outstanding = false;
            for (const RegisterLine& l : lines) {
                const bool check = l.side == RegisterSide::Check;
                f.text(1, l.date.toString());
                if (l.number != 0) f.textRight(detail(12), std::to_string(l.number));
                std::string sub = core::trimmed(l.sub);
                // A check marked "#" prints "(EFT)" and its mark is cleared so that it is not
                // printed as well; a deposit keeps the "#". A "*" on either side makes PrintSum
                // add its explanation.
                if (check && sub == "#") {
                    f.text(detail(33), "(EFT)");
                    sub.clear();
                }
                if (!sub.empty()) f.text(detail(12), sub);
                if (sub == "*") outstanding = true;
                f.text(detail(14), l.site);
                f.text(detail(20), l.code);
                f.textRight(detail(check ? 33 : 43), core::formatFixed(l.amount.abs()));
                f.text(detail(44), l.payTo);
                // The side alone decides the sign, so a check lowers the balance whether its
                // amount is stored as positive or negative.
                balance += check ? -l.amount.abs() : l.amount.abs();
                if (RunBalance->isChecked()) f.textRight(82, core::formatFixed(balance));
                f.lines(1);
                f.text(detail(46), l.comment);
                f.lines(1);
                // Tested after both lines of a row, so a row and its comment stay on one page.
                // When the last row reaches the bottom, the totals go onto a new page.
                if (f.reachedBottom()) {
                    f.setY(f.bottom() + 6 * f.L());
                    f.revisionMark(kRevision);
                    f.newPage();
                }
            }
            PrintSum(f, outstanding);
        },
        [this](app::ReportPageFrame& f) { PrintHeading(f); });
}
