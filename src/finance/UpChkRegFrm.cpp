/*
 * Shows the rows of CHECKREG in a grid and lets the highlighted one be edited in the financial
 * record browser. EditBtnClick copies the row's identity into public members, closes the table,
 * runs the browser, has the register window refill the table and then looks the row up again. The
 * table is shared with that window, so each opening goes through openGrid, which starts from a
 * closed table.
 */
#include "finance/UpChkRegFrm.h"

#include <QPushButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/UpCheckFrm.h"
#include "finance/UseLine.h"
#include "finance/ViewFinFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_UpChkRegFrm.h"

using namespace ui;

TUpChkRegFrm::TUpChkRegFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpChkRegFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    RegGrid = form_->RegGrid;
    EditBtn = form_->EditBtn;
    ExitBtn = form_->ExitBtn;
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(RegGrid, &QAbstractItemView::clicked, this, [this] { RegGridClick(); });
    connect(RegGrid, &QAbstractItemView::doubleClicked, this, [this] { EditBtnClick(); });
    FormCreate();
}

TUpChkRegFrm::~TUpChkRegFrm() = default;

void TUpChkRegFrm::FormCreate() {
    applyBoldRule(this);
    ds_ = std::make_unique<ui::DataSource>(
        dm_.CheckReg, std::vector<ColumnInfo>{gridColumn("DATE", "Date", "", Alignment::Center),
                                              gridColumn("CHKNUM", "#"), gridColumn("SUB", "*"),
                                              gridColumn("ACCT", "Use"), gridColumn("SITE", "Site"),
                                              gridColumn("CHECK", "Check", "", Alignment::Right),
                                              gridColumn("DEPOSIT", "Deposit", "", Alignment::Right),
                                              gridColumn("DESCRIP", "Description")});
    RegGrid->setDataSource(ds_.get());
    keepPartWidths(RegGrid, {7, 11, 30, 20, 18, 9, 9, 3}, 7);
}

// The index is chosen while the table is closed, so it opens in date order. The data source and
// grid are brought up to date after the cursor has moved to the first row.
void TUpChkRegFrm::openGrid() {
    dbf::Table& t = dm_.CheckReg;
    t.close();
    t.setIndexName("DATE");
    dm_.SafeOpenTable(t);
    t.first();
    ds_->refresh();
    RegGrid->syncToTable();
}

void TUpChkRegFrm::FormActivate() {
    openGrid();
    dbf::Table& t = dm_.CheckReg;
    // An empty table has no row to read, so the date becomes a default one instead of keeping that
    // of an earlier month.
    mTheDate = t.isEmpty() ? core::Date() : data::CHECKREG::DATE.get(t);
    RegGrid->setFocus();
}

void TUpChkRegFrm::FormClose() { dm_.CheckReg.close(); }

// Follows the date only; the check number and amount are taken when the row is edited.
void TUpChkRegFrm::RegGridClick() {
    dbf::Table& t = dm_.CheckReg;
    if (t.active() && !t.isEmpty()) mTheDate = data::CHECKREG::DATE.get(t);
}

void TUpChkRegFrm::EditBtnClick() {
    dbf::Table& t = dm_.CheckReg;
    // The row gone to last (a row edited that is gone) is flagged at the end, and is still the one
    // highlighted and edited.
    if (!reg_.ViewFinFrm || !t.active() || t.isEmpty()) return;
    if (reg_.MainFrm) reg_.MainFrm->mFromMain = false;
    // The highlighted row is the one edited, however it was reached (a click or the keys).
    const data::CheckRegRecord row = data::CheckRegRecord::read(t);
    mTheDate = row.DATE;
    mCHKNUM = static_cast<std::int32_t>(row.CHKNUM);
    // A row shows its amount in one of two text columns: a blank CHECK and a DEPOSIT of 150.00
    // give 150.00. Text that cannot be read counts as zero, here and in the search below.
    const std::string& amount = core::trimmed(row.CHECK).empty() ? row.DEPOSIT : row.CHECK;
    mAmount = finance::readTypedAmount(amount).value_or(core::Amount());
    t.close();
    reg_.ViewFinFrm->ShowModal();

    // The month's rows afresh: the records may have changed.
    if (reg_.UpCheckFrm) reg_.UpCheckFrm->WriteReg();
    openGrid();
    bool found = false;
    for (t.first(); !t.eof(); t.next()) {
        const data::CheckRegRecord r = data::CheckRegRecord::read(t);
        const std::string& shown = core::trimmed(r.CHECK).empty() ? r.DEPOSIT : r.CHECK;
        const core::Amount a = finance::readTypedAmount(shown).value_or(core::Amount());
        // Amounts match when less than a cent apart, so 25.00 does not match 25.01. Of several
        // equal rows the first in date order is taken; a row whose date, number or amount was
        // edited is no longer found.
        if (r.DATE == mTheDate && r.CHKNUM == mCHKNUM && (a - mAmount).abs() < core::Amount::fromCents(1)) {
            found = true;
            break;
        }
    }
    // The search has run past the end by now, so the cursor is put back on a row.
    if (!found && !t.isEmpty()) t.last();
    RegGrid->syncToTable();
    RegGrid->setFocus();
}

void TUpChkRegFrm::ExitBtnClick() { setModalResult(mrCancel); }
