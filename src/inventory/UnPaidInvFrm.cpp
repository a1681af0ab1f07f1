/*
 * Lists the invoices that the table's filter lets through and writes one check number into those
 * the person marks. The caller sets mCheck and the filter first; FormActivate takes both as they
 * are and sets no filter of its own. Marking and editing can each remove the current row, so both
 * go back to the first row and end in refreshOrClose, which shows the remainder or closes with OK.
 */
#include "inventory/UnPaidInvFrm.h"

#include <QPushButton>

#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/EditInvFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UnPaidInvFrm.h"

using namespace ui;

TUnPaidInvFrm::TUnPaidInvFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UnPaidInvFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DBGrid = form_->DBGrid;
    MarkBtn = form_->MarkBtn;
    EditBtn = form_->EditBtn;
    CancelBtn = form_->CancelBtn;
    connect(MarkBtn, &QPushButton::clicked, this, [this] { MarkBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // A double-click marks the invoice as paid at once; it does not open the editor.
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { MarkBtnClick(); });
    FormCreate();
}

TUnPaidInvFrm::~TUnPaidInvFrm() = default;

void TUnPaidInvFrm::FormCreate() {
    applyBoldRule(this);
    ds_ = std::make_unique<ui::DataSource>(
        dm_.Inv_Info, std::vector<ui::ColumnInfo>{gridColumn("INV_DATE", "Date", "", Alignment::Center),
                                                  gridColumn("DIST_LIC", "Dist.", "", Alignment::Center),
                                                  gridColumn("INVOICE", "Invoice"),
                                                  gridColumn("CHK_NUM", "Paid By", "", Alignment::Right)});
    DBGrid->setDataSource(ds_.get());
    keepPartWidths(DBGrid, {4, 6, 4, 6}, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{MarkBtn, EditBtn, CancelBtn}) installNextFieldKeys(w);
}

void TUnPaidInvFrm::FormActivate() {
    // Copied once per opening, so a later change of mCheck does not alter what this opening
    // writes.
    check_ = mCheck;
    dbf::Table& t = dm_.Inv_Info;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    ds_->refresh();
    DBGrid->syncToTable();
    DBGrid->setFocus();
}

void TUnPaidInvFrm::FormClose() {
    // The filter came from the caller, but it is removed here; a caller that needs it again has to
    // set it.
    dbf::Table& t = dm_.Inv_Info;
    t.setFiltered(false);
    t.close();
}

void TUnPaidInvFrm::refreshOrClose() {
    dbf::Table& t = dm_.Inv_Info;
    if (t.isEmpty()) {
        setModalResult(ui::mrOk);
        return;
    }
    // The table can stand past its last row after a change, where there is no record to highlight.
    if (t.eof()) t.first();
    ds_->refresh();
    DBGrid->syncToTable();
}

void TUnPaidInvFrm::MarkBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (!t.active() || t.isEmpty()) return;
    {
        // The inner block ends the edit before the table is moved to another record.
        data::RecordEdit edit(t, data::RecordEdit::Edit);
        data::INV_INFO::CHK_NUM.set(t, check_);
        edit.post();
    }
    // The filter no longer lets the invoice through: the list moves to the next unpaid one.
    t.first();
    refreshOrClose();
}

void TUnPaidInvFrm::EditBtnClick() {
    dbf::Table& t = dm_.Inv_Info;
    if (!reg_.EditInvFrm || !t.active() || t.isEmpty()) return;
    reg_.EditInvFrm->ShowModal();
    // The edit window works on the same shared table and may return with it closed, so it is
    // opened again before it is read.
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    refreshOrClose();
}

void TUnPaidInvFrm::CancelBtnClick() { setModalResult(ui::mrCancel); }
