/*
 * Finds which checks and deposits the bank has not yet handled at a month's end and compares the
 * bank statement with the computed balance. The window has two states: showChoosing asks for the
 * month, and BeginBtnClick switches to showReconciling. From there openOutstandingView filters
 * CheckInfo, SumOutstanding totals it, WriteReg copies it into the grid's table, and Reconcil
 * compares the figures. Clearing an item or returning from the financial browser repeats these
 * steps. Both prints walk the same filtered view, and the second one also borrows the total
 * members, which it has to restore.
 */
#include "finance/UpOutstandFrm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/dmForm.h"
#include "finance/UseLine.h"
#include "finance/ViewFinFrm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_UpOutstandFrm.h"

namespace CI = data::CHECKINF;

namespace {

constexpr const char* kCaption = "Locate Outstanding Checks and Deposits";
constexpr const char* kRevision = "Qvd 01/13";

QString q(const std::string& s) { return QString::fromStdString(s); }
// Rounds for display; the amounts held in the members keep their further decimals.
std::string money(core::Amount a) { return a.roundedToCents().toString(); }

}  // namespace

TUpOutstandFrm::TUpOutstandFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpOutstandFrm>()), reg_(reg) {
    form_->setupUi(this);
    Label1 = form_->Label1;
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    BeginBtn = form_->BeginBtn;
    CancelBtn1 = form_->CancelBtn1;
    ClearBtn = form_->ClearBtn;
    GoFinBtn = form_->GoFinBtn;
    PrintThisBtn = form_->PrintThisBtn;
    PrintThatBtn = form_->PrintThatBtn;
    CancelBtn2 = form_->CancelBtn2;
    BanksLab = form_->BanksLab;
    Banks = form_->Banks;
    DepositsLab = form_->DepositsLab;
    Deposits = form_->Deposits;
    ChecksLab = form_->ChecksLab;
    Checks = form_->Checks;
    GivesLab = form_->GivesLab;
    GivesBal = form_->GivesBal;
    BalanceLab = form_->BalanceLab;
    Balance = form_->Balance;
    DifferenceLab = form_->DifferenceLab;
    Difference = form_->Difference;
    NoteLab = form_->NoteLab;
    Smile = form_->Smile;
    DBGrid = form_->DBGrid;
    connect(MonthBox, &QComboBox::activated, this, [this](int) { MonthBoxCloseUp(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn1, &QPushButton::clicked, this, [this] { CancelBtn1Click(); });
    connect(CancelBtn2, &QPushButton::clicked, this, [this] { CancelBtn2Click(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(GoFinBtn, &QPushButton::clicked, this, [this] { GoFinBtnClick(); });
    connect(PrintThisBtn, &QPushButton::clicked, this, [this] { PrintThisBtnClick(); });
    connect(PrintThatBtn, &QPushButton::clicked, this, [this] { PrintThatBtnClick(); });
    connect(DBGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { DBGridCellClick(); });
    ui::onFieldExit(Banks, [this] { BanksExit(); }, CancelBtn2);
    ui::onFieldExit(Balance, [this] { BalanceExit(); }, CancelBtn2);
    // Comes last because it fills, sizes and hides the widgets bound above.
    FormCreate();
}

TUpOutstandFrm::~TUpOutstandFrm() = default;

void TUpOutstandFrm::FormCreate() {
    ui::applyBoldRule(this);
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(q(core::Date::monthName(m)));
    for (QLineEdit* e : {Banks, Balance}) {
        ui::sizeToChars(e, 12);
        // Balances are taken to four decimals: they take what a stored amount holds (-999999999.9999).
        ui::limitTyping(e, 15, ui::FieldKind::Amount);
    }
    ds_ = std::make_unique<ui::DataSource>(
        reg_.dmForm->CheckReg,
        std::vector<ui::ColumnInfo>{
            ui::gridColumn("DATE", "Date"),
            ui::gridColumn("CHKNUM", "  ", "", ui::Alignment::Right),
            ui::gridColumn("ACCT", "Use"),
            ui::gridColumn("SITE", "Site"),
            ui::gridColumn("CHECK", "Check", "", ui::Alignment::Right),
            ui::gridColumn("DEPOSIT", "Deposit", "", ui::Alignment::Right),
            ui::gridColumn("DESCRIP", "Description"),
        });
    DBGrid->setDataSource(ds_.get());
    ui::keepPartWidths(DBGrid, {6, 11, 20, 18, 9, 9, 3}, 6);
    Smile->setText(QString::fromUtf8("\u263A"));
    QFont big = Smile->font();
    big.setPointSize(big.pointSize() * 3);
    Smile->setFont(big);
    // The small window: 35 % of the main window's height and 45 % of its width.
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) {
        // The small window's corner is the middle of the main window: for a main window at 0,0 of
        // 1200 by 800 it lies at 600,400 and measures 540 by 280. Without a main window
        // smallGeometry_ stays invalid, and showChoosing leaves size and place alone.
        const QRect m = main->geometry();
        smallGeometry_ = QRect(m.left() + m.width() / 2, m.top() + m.height() / 2, m.width() * 45 / 100,
                               m.height() * 35 / 100);
    }
    showChoosing();
}

// Sets the state in which a month is chosen. reconciling_ is what FormClose looks at to decide
// whether there is anything to undo.
void TUpOutstandFrm::showChoosing() {
    reconciling_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, MonthBox, YearBox, BeginBtn, CancelBtn1}) w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{ClearBtn, GoFinBtn, PrintThisBtn, PrintThatBtn, CancelBtn2,
                                                      BanksLab, Banks, DepositsLab, Deposits, ChecksLab, Checks,
                                                      GivesLab, GivesBal, BalanceLab, Balance, DifferenceLab,
                                                      Difference, NoteLab, Smile, DBGrid})
        w->hide();
    if (smallGeometry_.isValid()) {
        // A share of a small main window may be less than the controls need, so the size is raised
        // to the minimum hint where necessary.
        resize(smallGeometry_.size().expandedTo(minimumSizeHint()));
        move(smallGeometry_.topLeft());
    }
}

// Sets the working state. The grid and the result fields stay hidden here: BeginBtnClick shows the
// grid once it is filled, and Reconcil shows the results.
void TUpOutstandFrm::showReconciling() {
    reconciling_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, MonthBox, YearBox, BeginBtn, CancelBtn1}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{CancelBtn2, PrintThisBtn, PrintThatBtn, ClearBtn, GoFinBtn,
                                                      BanksLab, Banks, ChecksLab, Checks, DepositsLab, Deposits})
        w->show();
    if (QWidget* main = reg_.MainFrm ? reg_.MainFrm->mainWidget() : nullptr) setGeometry(main->geometry());
}

// Serves the opening and also the way back from a reconciliation, as CancelBtn2Click calls it.
void TUpOutstandFrm::FormActivate() {
    showChoosing();
    setCaption(kCaption);
    // The day before the first of this month lies in the month just ended; on 10 January 2025 it
    // is 31 December 2024, so the year goes back as well.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    Banks->clear();
    Balance->clear();
    GivesBal->clear();
    // The members are cleared along with the fields because Reconcil works from them and not from
    // the text.
    statement_ = core::Amount();
    balances_ = {};
    MonthBoxCloseUp();
}

// Works out the limits of the chosen month and passes the end date on to the data module.
// BeginBtnClick calls it again, since a change of the year alone does not trigger it.
void TUpOutstandFrm::MonthBoxCloseUp() {
    month_ = finance::ReconcileMonth::of(YearBox->value(), MonthBox->currentIndex() + 1);
    reg_.dmForm->mToDate = month_.firstAfter;
    BeginBtn->setFocus();
}

std::string TUpOutstandFrm::monthText() const { return MonthBox->currentText().toStdString(); }

// Sets up the filtered CheckInfo that the totals, the grid and both prints walk. The filter is off
// while its site, mode and end date change, and goes on once they are set, so it does not work
// with a mixture of old and new values.
void TUpOutstandFrm::openOutstandingView() {
    TdmForm& dm = *reg_.dmForm;
    dm.CheckInfo.setFiltered(false);
    dm.mSITE = "000";
    dm.mTestType = 1;
    dm.mToDate = month_.firstAfter;
    dm.CheckInfo.setFiltered(true);
    dm.SafeOpenTable(dm.CheckInfo);
    dm.CheckInfo.first();
}

// Keeps the sums as members for Reconcil and the prints. It must run again after anything that
// changes the view or the two members.
void TUpOutstandFrm::SumOutstanding() {
    const finance::OutstandingTotals t = finance::sumOutstanding(reg_.dmForm->CheckInfo);
    mChecks = t.checks;
    mDeposits = t.deposits;
}

// Takes the month-end balances, fills the list, and then looks for a statement balance to
// reconcile with.
void TUpOutstandFrm::BeginBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    MonthBoxCloseUp();
    // The balances are worked out from the unfiltered table in date order, so this has to come
    // before OutTransDisplay puts the outstanding filter on.
    dm.CheckInfo.setFiltered(false);
    dm.CheckInfo.close();
    dm.CheckInfo.setIndexName(CI::CHK_DATE.name);
    dm.SafeOpenTable(dm.CheckInfo);
    balances_ = finance::monthEndBalances(dm.CheckInfo, month_.monthEnd);

    showReconciling();
    setCaption(std::string(kCaption) + " for " + core::upperCase(monthText()) + " " +
               std::to_string(YearBox->value()));
    OutTransDisplay();
    DBGrid->show();

    // The statement balance: the month's saved LG100F, else the last one typed. Either is shown and
    // held for the LG100F; neither is written back to the settings record.
    reg_.MainFrm->mBanks = core::Amount();
    bool fromSaved = false;
    {
        data::KeepTable keep(dm.FandWork);
        dm.FandWork.setFiltered(false);
        dm.SafeOpenTable(dm.FandWork);
        // Stops at the first record that is of form "F" and dated the chosen month end; later
        // matches are not looked at.
        for (dm.FandWork.first(); !dm.FandWork.eof(); dm.FandWork.next())
            if (data::FANDWORK::FORW.get(dm.FandWork) == "F" &&
                data::FANDWORK::MONTHEND.get(dm.FandWork) == month_.monthEnd) {
                statement_ = data::FANDWORK::F01.get(dm.FandWork);
                fromSaved = true;
                break;
            }
    }
    if (!fromSaved) statement_ = data::readSettings(dm.FlagNote).RONBANKS;
    Banks->setText(q(money(statement_)));
    // Marks the figure as not typed, so that merely leaving the field does not store it in the
    // settings record.
    Banks->setModified(false);
    // Zero is taken as no statement balance known: nothing is reconciled until one is entered and
    // BanksExit runs.
    if (!statement_.isZero()) {
        reg_.MainFrm->mBanks = statement_;
        Reconcil();
        if (!fromSaved) msg(finance::kMsgLastSaved);
    }
    // Tested after OutTransDisplay has filtered the table, so empty means no outstanding item, not
    // a table without records.
    if (dm.CheckInfo.isEmpty()) msg(finance::kMsgNoOutstanding);
}

// Builds the list afresh from CheckInfo: view, sums, the two total fields and the grid's table.
// Afterwards CheckInfo stands on its first record again.
void TUpOutstandFrm::OutTransDisplay() {
    openOutstandingView();
    SumOutstanding();
    Checks->setText(q(money(mChecks)));
    Deposits->setText(q(money(mDeposits)));
    WriteReg();
    reg_.dmForm->CheckInfo.first();
}

void TUpOutstandFrm::WriteReg() {
    TdmForm& dm = *reg_.dmForm;
    // rows_ links a CheckReg record number to the CheckInfo record it was made from. It holds
    // until the next rebuild, so record numbers of CheckReg must not be kept across this call.
    rows_ = finance::rebuildCheckReg(dm.CheckInfo, dm.CheckReg, month_.firstAfterNext);
    ds_->refresh();
    DBGrid->syncToTable();
}

void TUpOutstandFrm::DBGridCellClick() {
    TdmForm& dm = *reg_.dmForm;
    if (!dm.CheckReg.active() || dm.CheckReg.isEmpty() || dm.CheckReg.eof()) return;
    // The result is not needed here; the call brings CheckInfo to the record behind the
    // highlighted row.
    finance::itemOfRow(dm.CheckInfo, rows_, dm.CheckReg.recNo(), data::CheckRegRecord::read(dm.CheckReg));
}

// Finds the grid row of a CheckInfo record by searching rows_ backwards, from item to row. If
// nothing matches, target stays 0 and the first row is selected.
void TUpOutstandFrm::selectRowOf(std::int64_t checkInfRecNo) {
    std::int64_t target = 0;
    for (const auto& [regRec, finRec] : rows_)
        if (finRec == checkInfRecNo) target = regRec;
    const int row = target != 0 ? ds_->rowOf(target) : -1;
    ds_->moveToRow(row >= 0 ? row : 0);
    DBGrid->syncToTable();
    DBGridCellClick();
}

// Clears the highlighted item as of the month end, then sums, reconciles and rebuilds the list.
// The order matters: the following item is noted before the rebuild and selected after it.
void TUpOutstandFrm::ClearBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    if (!dm.CheckReg.active() || dm.CheckReg.isEmpty() || ds_->rowCount() == 0) return;
    NoteLab->hide();
    DBGrid->hide();
    // The row after the highlighted one is selected afterwards; the first when there is none.
    const int row = std::max(0, ds_->currentRow());
    // Noted by its CheckInfo record number because the rebuild shifts the rows: once row 2 is
    // cleared, the former row 3 is row 2, and the number still leads to it. It stays 0 when the
    // last row is cleared.
    std::int64_t nextItem = 0;
    if (row + 1 < ds_->rowCount()) {
        const auto it = rows_.find(ds_->bookmarkAt(row + 1));
        if (it != rows_.end()) nextItem = it->second;
    }
    // CheckReg has to stand on the highlighted row, as its record number and contents are read
    // next.
    ds_->moveToRow(row);
    const std::int64_t item =
        finance::itemOfRow(dm.CheckInfo, rows_, dm.CheckReg.recNo(), data::CheckRegRecord::read(dm.CheckReg));
    // No record was found behind the row, so nothing is cleared and the list is built again from
    // the table as it is now.
    if (item == 0) {
        msg(finance::kMsgItemGone);
        OutTransDisplay();
        DBGrid->show();
        Reconcil();
        return;
    }
    // Works on the record where itemOfRow has left CheckInfo, so nothing may move the table in
    // between.
    finance::clearItem(dm.CheckInfo, month_.monthEnd);
    SumOutstanding();
    DBGrid->show();
    Checks->setText(q(money(mChecks)));
    Deposits->setText(q(money(mDeposits)));
    Reconcil();
    WriteReg();
    if (ds_->rowCount() > 0) {
        // Reconcil has put the focus on a button; it returns to the grid while items remain. After
        // the last one it stays where Reconcil put it.
        DBGrid->setFocus();
        selectRowOf(nextItem);
    }
}

void TUpOutstandFrm::BanksExit() {
    // Read first because setText resets the modified flag. A field emptied by hand thus still
    // counts as typed, and its 0.00 is stored.
    const bool typed = Banks->isModified();
    if (core::trimmed(ui::textOf(Banks)).empty()) Banks->setText("0.00");
    const std::optional<core::Amount> value = finance::readTypedAmount(ui::textOf(Banks));
    if (!value) {
        // On text that is no amount, statement_ and the stored figure keep their former values.
        msg(finance::notANumberMessage("BANK STATEMENT BALANCE", ui::textOf(Banks)), ui::MsgKind::Error);
        ui::backToField(Banks);
        return;
    }
    statement_ = *value;
    Banks->setText(q(money(statement_)));
    reg_.MainFrm->mBanks = statement_;
    if (typed) {
        // Typed by the person: kept in the settings record for the LG100F.
        TdmForm& dm = *reg_.dmForm;
        data::readSettings(dm.FlagNote);
        // Without a settings record none is added; the balance then lives in statement_ and mBanks
        // alone.
        if (!dm.FlagNote.isEmpty()) {
            data::RecordEdit edit(dm.FlagNote, data::RecordEdit::Edit);
            data::FLAGNOTE::RONBANKS.set(dm.FlagNote, statement_);
            edit.post();
        }
    }
    Banks->setModified(false);
    Reconcil();
}

// Lets the person replace the computed balance. A value other than zero also sets computerFound,
// which stops the message in Reconcil; a typed zero leaves that flag as it was.
void TUpOutstandFrm::BalanceExit() {
    if (core::trimmed(ui::textOf(Balance)).empty()) Balance->setText("0.00");
    const std::optional<core::Amount> value = finance::readTypedAmount(ui::textOf(Balance));
    if (!value) {
        msg(finance::notANumberMessage("COMPUTER BALANCE", ui::textOf(Balance)), ui::MsgKind::Error);
        ui::backToField(Balance);
        return;
    }
    balances_.computer = *value;
    if (!value->isZero()) balances_.computerFound = true;
    Reconcil();
}

// Compares the statement, corrected by the outstanding items, with the computed balance and shows
// the outcome. It reads statement_, mChecks, mDeposits and balances_, so callers bring these up to
// date first.
void TUpOutstandFrm::Reconcil() {
    NoteLab->hide();
    Smile->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{GivesLab, GivesBal, BalanceLab, Balance, DifferenceLab, Difference})
        w->show();
    Balance->setText(q(money(balances_.computer)));
    const finance::Reconciliation r = finance::reconcile(statement_, {mChecks, mDeposits}, balances_.computer);
    GivesBal->setText(q(money(r.reconciled)));
    // Shown without its sign; the direction shows in the note's choice of button below, where the
    // signed difference is tested.
    Difference->setText(q(money(r.difference.abs())));
    if (!balances_.computerFound) msg(finance::kMsgComputerNotFound);
    NoteLab->setText(r.note);
    NoteLab->show();
    // A zero difference offers the reconciliation print. Otherwise that button is hidden, and the
    // focus goes to GoFinBtn for a negative difference or to ClearBtn for a positive one.
    if (r.difference.isZero()) {
        Smile->show();
        PrintThatBtn->show();
        PrintThatBtn->setFocus();
    } else {
        PrintThatBtn->hide();
        (r.difference.isNegative() ? GoFinBtn : ClearBtn)->setFocus();
    }
}

void TUpOutstandFrm::GoFinBtnClick() {
    if (reg_.ViewFinFrm && reg_.MainFrm) {
        // The browser opens as from the menu: at the month before today's, with its choices reset.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{reg_.MainFrm->mFromMain};
        // Set for the time of the modal call; the destructor of reset clears it when the block is
        // left, by an exception too.
        reg_.MainFrm->mFromMain = true;
        reg_.ViewFinFrm->ShowModal();
    }
    // After the financial records were edited: the list, its totals and the reconciliation afresh.
    OutTransDisplay();
    Reconcil();
}

void TUpOutstandFrm::CancelBtn1Click() { Close(); }

// Ends the reconciliation: the shared tables lose their filters and are closed, then FormActivate
// clears the figures and returns to the choice of a month.
void TUpOutstandFrm::CancelBtn2Click() {
    TdmForm& dm = *reg_.dmForm;
    for (dbf::Table* t : {&dm.CheckInfo, &dm.SiteInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm.FlagNote.close();
    FormActivate();
}

void TUpOutstandFrm::FormClose() {
    // In the choosing state there is no filtered view to release, so the cleanup is left out.
    if (reconciling_) CancelBtn2Click();
}

// ---- printing ----

void TUpOutstandFrm::geometry(app::ReportPageFrame& f) {
    // Takes the frame's measures and the organisation's data for one print. It must run before the
    // headings and rows, which use mNumPos, orgName_ and orgLic_.
    Line6 = static_cast<std::uint16_t>(f.L());
    CharW = static_cast<std::uint16_t>(f.C());
    mDble = static_cast<std::uint16_t>(2 * f.L());
    mLeftSide = static_cast<std::uint16_t>(f.left());
    // The left margin in whole cells, rounded down: a margin of 60 and a cell of 8 give 7. A cell
    // width of 0 gives 0 instead of a division by zero.
    mNumPos = static_cast<std::uint16_t>(CharW ? mLeftSide / CharW : 0);
    mThisLine = f.y();
    TdmForm& dm = *reg_.dmForm;
    data::KeepTable keep(dm.SiteInfo);
    dm.SiteInfo.setFiltered(false);
    dm.SafeOpenTable(dm.SiteInfo);
    dm.SiteInfo.setIndexName(data::SITEINFO::SITE.name);
    // The first record in SITE order supplies the name and licence; an empty table leaves both
    // blank.
    dm.SiteInfo.first();
    orgName_ = dm.SiteInfo.isEmpty() ? "" : data::SITEINFO::NAME.get(dm.SiteInfo);
    orgLic_ = dm.SiteInfo.isEmpty() ? "" : data::SITEINFO::CHAR_LIC.get(dm.SiteInfo);
}

// Writes below the page's bottom and then puts the position back, so the caller can go on from
// where it was.
void TUpOutstandFrm::footer(app::ReportPageFrame& f) {
    const int y = f.y();
    f.setY(f.bottom() + 4 * f.L());
    f.text(0, kRevision);
    f.setY(y);
}

// Prints the heading lines common to both reports. It also sets headRight_, the start of the
// right-aligned title, from which PrintThatBtnClick later places its summary.
void TUpOutstandFrm::headingBlock(app::ReportPageFrame& f, const std::string& title, const std::string& asOf) {
    f.headingLine(0);
    f.titleRight(80, title);
    headRight_ = f.x(80) - f.printer().textWidth(title);
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(headRight_, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    f.textAt(headRight_, asOf + " " + monthText() + " " + std::to_string(YearBox->value()));
    f.lines(2);
}

void TUpOutstandFrm::PrintHeading(app::ReportPageFrame& f) {
    headingBlock(f, "OutStanding Checks/Deposits", "As of the end of");
    PrintCols(f);
    f.down(f.L() / 2);
    mThisLine = f.y();
}

void TUpOutstandFrm::PrintCols(app::ReportPageFrame& f) {
    f.text(3, "Date");
    f.text(11, "Check#");
    f.text(18, "Site");
    f.text(23, "Acct");
    f.text(32, "Check");
    f.text(41, "Deposit");
    f.text(49, "Pay-To/Remark");
    f.lines(1);
    f.rule(0, 81);
    f.down(-4 + f.L() / 2);
}

// Prints the current item on two lines, with the remark below the payee. A record that belongs in
// neither amount column prints nothing and does not move the position.
void TUpOutstandFrm::PrintLine(app::ReportPageFrame& f) {
    dbf::Table& t = reg_.dmForm->CheckInfo;
    const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
    mACCT = r.ACCT_NUM;
    mSITE = r.SITE;
    mCHKAMT = r.CHK_AMT;
    mPAYTO = r.PAY_TO;
    mCOMMENT = r.COMMENT;
    const finance::ItemColumn column = finance::printedColumn(r.ACCT_NUM, r.CHK_AMT);
    if (column == finance::ItemColumn::None) return;
    const int n = mNumPos;
    const int y = f.y();
    f.text(1, r.CHK_DATE.toString());
    if (r.CHK_NUM != 0) f.textRight(n + 11, std::to_string(r.CHK_NUM));
    if (r.CHK_SUB != "*") f.text(n + 11, r.CHK_SUB);
    f.text(n + 13, r.SITE);
    f.text(n + 18, r.ACCT_NUM);
    // Printed without its sign because the column tells the two kinds apart: checks end at n + 33,
    // deposits at n + 43.
    f.textRight(column == finance::ItemColumn::Check ? n + 33 : n + 43, money(r.CHK_AMT.abs()));
    f.text(n + 44, r.PAY_TO);
    // Counted from the saved y, so that each item takes exactly two lines.
    f.setY(y + f.L());
    f.text(n + 46, r.COMMENT);
    f.setY(y + 2 * f.L());
    mThisLine = f.y();
}

void TUpOutstandFrm::PrintSum(app::ReportPageFrame& f) {
    const int n = mNumPos;
    f.lines(2);
    f.text(n + 15, "Totals");
    f.textRight(n + 33, money(mChecks));
    f.textRight(n + 43, money(mDeposits));
    // The reconciliation lines are left out for a zero statement balance. They repeat the text of
    // the fields, so paper and window show the same figures.
    if (!statement_.isZero()) {
        f.lines(4);
        f.text(n + 44, "Bank Statement: $ " + core::trimmed(ui::textOf(Banks)));
        f.lines(2);
        f.text(n + 44, "+ Deposits and - Checks = $ " + core::trimmed(ui::textOf(GivesBal)));
        f.lines(2);
        f.text(n + 44, "Check Register's balance = $ " + core::trimmed(ui::textOf(Balance)));
        f.lines(2);
        f.text(n + 44, "      Gives a difference of $ " + core::trimmed(ui::textOf(Difference)));
    }
    mThisLine = f.y();
}

// Prints the list of outstanding items from the filtered view, with the totals held in mChecks and
// mDeposits.
void TUpOutstandFrm::PrintThisBtnClick() {
    dbf::Table& view = reg_.dmForm->CheckInfo;
    app::FrameLayout layout;
    layout.pageLines = 50;
    app::ReportPageFrame::run(reg_, layout, [&](app::ReportPageFrame& f) {
        geometry(f);
        PrintHeading(f);
        for (view.first(); !view.eof(); view.next()) {
            PrintLine(f);
            // Tested after each item; the new page starts with the full heading and its column
            // titles.
            if (f.reachedBottom()) {
                footer(f);
                f.newPage();
                PrintHeading(f);
            }
        }
        PrintSum(f);
        footer(f);
    });
    // The walk has left the view at its end, so it goes back to the first record.
    if (view.active()) view.first();
}

void TUpOutstandFrm::newListPage(app::ReportPageFrame& f) {
    footer(f);
    f.newPage();
    PrintHeading(f);
}

void TUpOutstandFrm::PrintHeading2(app::ReportPageFrame& f) {
    headingBlock(f, "Check Book & Bank Statement Reconciliation", "For the end of");
}

// Makes sure the section heading has room. It moves four lines down as a trial; if that reaches
// the bottom, it goes back to two lines below the start, writes the note there and begins a new
// page. This keeps the heading from standing alone at the foot of a page.
void TUpOutstandFrm::PrintHeading3(app::ReportPageFrame& f) {
    const int n = mNumPos;
    const int from = f.y();
    f.lines(4);
    if (f.reachedBottom()) {
        f.setY(from + 2 * f.L());
        f.text(0, "(Continued on next page)");
        newListPage(f);
        f.lines(2);
    }
    f.text(0, "After " + monthText() + " month-end financial activity");
    f.lines(1);
    f.text(1, "for LG100F");
    f.text(32, "Line 5");
    f.text(42, "Line 6");
    f.text(n + 44, "Game Serial #'s");
    f.lines(1);
    f.rule(29, 64);
    f.down(-4 + f.L() / 2);
}

// Prints the reconciliation in three parts: the summary, the outstanding items, and the activity
// after the month end. The last part uses mChecks and mDeposits for its own sums, so the view and
// its totals are built again at the end.
void TUpOutstandFrm::PrintThatBtnClick() {
    TdmForm& dm = *reg_.dmForm;
    dbf::Table& view = dm.CheckInfo;
    if (view.active()) view.first();
    app::FrameLayout layout;
    layout.pageLines = 50;
    bool drawn = false;
    const bool printed = app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            // Tells whether drawing has begun; the result of run decides just on the closing
            // notice.
            drawn = true;
            geometry(f);
            const int n = mNumPos;
            const int half = f.L() / 2;
            const int lineAndHalf = f.L() + half;
            core::Amount prizeParts;
            PrintHeading2(f);
            // The summary, amounts ending 34 columns right of the heading's right column.
            const int X = headRight_;
            const auto amountAt = [&](core::Amount a) {
                // Right-aligns by characters: "1234.56" has seven, so it starts 27 cells right of
                // X.
                const std::string s = money(a);
                f.textAt(X + (34 - app::charCount(s)) * f.C(), s);
            };
            // Worked out here because mChecks and mDeposits are set to zero further down.
            const finance::Reconciliation r = finance::reconcile(statement_, {mChecks, mDeposits}, balances_.computer);
            f.textAt(X, "Checking Bank Statement:");
            amountAt(statement_);
            f.down(lineAndHalf);
            f.textAt(X + f.C(), "+ Deposits In-Transit");
            amountAt(mDeposits);
            f.down(lineAndHalf);
            f.textAt(X + f.C(), "- Checks Outstanding");
            amountAt(mChecks);
            // Goes at the left of the line that already holds the outstanding checks, and needs
            // both a balance found and an amount above zero.
            if (balances_.savingsFound && balances_.savings > core::Amount())
                f.text(0, "[ CD/Savings account balance:  " + money(balances_.savings) + " ]");
            f.down(lineAndHalf);
            f.textAt(X, "Check Book Balance:");
            amountAt(r.reconciled);
            if (balances_.eTabFound && balances_.eTab > core::Amount())
                f.text(0, "[ E-Tab account balance:  " + money(balances_.eTab) + " ]");
            f.lines(1);
            f.textAt(X + 25 * f.C(), "(0.00 Difference)");
            f.lines(2);
            // The outstanding items.
            f.text(0, "Outstanding Items:");
            f.down(lineAndHalf);
            PrintCols(f);
            f.down(half);
            for (view.first(); !view.eof();) {
                PrintLine(f);
                // Moves on before the bottom is tested, so the page breaks only if another item
                // follows and no "continued" line is printed after the last one.
                view.next();
                if (f.reachedBottom() && !view.eof()) {
                    f.down(half);
                    f.text(0, "Outstanding Items: (continued)");
                    newListPage(f);
                    f.text(0, "Outstanding Items: (continued)");
                    f.down(2 * half + f.L());
                }
            }
            f.lines(1);
            f.text(n + 15, "Totals");
            f.textRight(n + 33, money(mChecks));
            f.textRight(n + 43, money(mDeposits));

            // After the month end: from here the totals are those of the items after it.
            mChecks = core::Amount();
            mDeposits = core::Amount();
            // Remembers whether the heading of the last part is printed. It comes with the first
            // entry, so a month without later activity has no such section.
            bool section = false;
            std::vector<std::string> activeSites;
            {
                // The sites are gathered before any deal is read, so the walk through SiteInfo is
                // over by the time dealsAfterMonthEnd runs.
                data::KeepTable keep(dm.SiteInfo);
                dm.SiteInfo.setFiltered(false);
                dm.SiteInfo.setIndexName(data::SITEINFO::SITE.name);
                dm.SafeOpenTable(dm.SiteInfo);
                dm.SiteInfo.first();
                // Starts with next and so passes over the first record, the one geometry takes the
                // organisation's name from. Of the others, those with SITE_ACT set are kept.
                for (dm.SiteInfo.next(); !dm.SiteInfo.eof(); dm.SiteInfo.next())
                    if (data::SITEINFO::SITE_ACT.get(dm.SiteInfo))
                        activeSites.push_back(data::SITEINFO::SITE.get(dm.SiteInfo));
            }
            for (const std::string& site : activeSites)
                for (const finance::AfterMonthDeal& d :
                     finance::dealsAfterMonthEnd(dm.DealInfo, site, month_.firstAfter, month_.firstAfterNext)) {
                    if (!section) {
                        PrintHeading3(f);
                        section = true;
                    }
                    if (d.amount > core::Amount()) {
                        mDeposits += d.amount;
                        f.textRight(n + 43, money(d.amount));
                    } else {
                        // Amounts of zero or less are added with their sign, so mChecks becomes a
                        // negative sum in this part: -20.00 and -30.00 make -50.00. The rows and
                        // the total print it through abs.
                        mChecks += d.amount;
                        f.textRight(n + 33, money(d.amount.abs()));
                    }
                    std::string text = "For #" + d.serial;
                    if (d.prizePart) {
                        // Prize parts go into a sum of their own and are not added to the two
                        // columns.
                        prizeParts += d.prizes;
                        text += " plus $" + money(d.prizes) + " Prize Part?";
                    }
                    f.text(n + 44, text);
                    f.down(lineAndHalf);
                    // After a break the section's column titles are printed again, since the page
                    // heading brings the titles of the item list.
                    if (f.reachedBottom()) {
                        f.down(half);
                        f.text(0, "(Continued on next page)");
                        newListPage(f);
                        f.down(lineAndHalf);
                        f.text(1, "(After " + monthText() + " month-end items continued)");
                        f.text(32, "Line 6");
                        f.text(43, "Line 7");
                        f.text(n + 44, "Game Serial #'s");
                        f.lines(1);
                        f.rule(29, 64);
                        f.down(-4 + 2 * half + f.L());
                    }
                }
            // Bingo session nets of the month's last two days not yet deposited by the month end.
            const finance::PendingBingo bingo = finance::pendingBingo(dm.CheckInfo, month_.monthEnd);
            if (bingo.pending && bingo.total > core::Amount()) {
                // With no deal printed, the section heading is still due before the deposit.
                if (!section) PrintHeading3(f);
                mDeposits += bingo.total;
                f.textRight(n + 43, money(bingo.total));
                // One deposit reads "Bingo Deposit", two read "Bingo Deposits (2)".
                f.text(n + 44, std::string("Bingo Deposit") +
                                   (bingo.count > 1 ? "s (" + std::to_string(bingo.count) + ")" : ""));
                f.down(lineAndHalf);
            }
            if (!mChecks.isZero() || !mDeposits.isZero()) {
                f.text(n + 15, "Totals");
                f.textRight(n + 33, money(mChecks.abs()));
                f.textRight(n + 43, money(mDeposits));
                if (prizeParts > core::Amount()) f.text(n + 44, "plus $" + money(prizeParts) + " Prize Part(s)?");
            }
            footer(f);
        },
        {}, "");
    if (!drawn) return;  // the print dialog was cancelled: nothing changed
    view.setFiltered(false);
    view.first();
    view.close();
    // The outstanding view and its totals again.
    openOutstandingView();
    // The two members still hold the sums after the month end; without this the fields and the
    // next Reconcil would use those.
    SumOutstanding();
    Checks->setText(q(money(mChecks)));
    Deposits->setText(q(money(mDeposits)));
    if (printed) app::ReportPageFrame::tellComplete(reg_.host);
}
