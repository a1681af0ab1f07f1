/*
 * Shows the distributor table in a grid and either opens the editor on it or hands back the
 * licence of the current record. The table is opened and put on its first record on each
 * activation and closed when the form closes, so the choice has to be copied out before that.
 * After anything that moves or changes the table, the data source is refreshed first and the grid
 * is then synced to it.
 */
#include "masterdata/ViewDistFrm.h"

#include <QPushButton>

#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/EditDistFrm.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_ViewDistFrm.h"

using namespace masterdata;
using namespace ui;

// setupUi has to come first, since it creates the widgets the pointers refer to; FormCreate comes
// last because it uses those pointers.
TViewDistFrm::TViewDistFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ViewDistFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    DBGrid = form_->DBGrid;
    EditBtn = form_->EditBtn;
    ExitBtn = form_->ExitBtn;
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DBGridDblClick(); });
    FormCreate();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
TViewDistFrm::~TViewDistFrm() = default;

void TViewDistFrm::FormCreate() {
    applyBoldRule(this);
    ds_ =
        std::make_unique<ui::DataSource>(dm_.DistInfo, std::vector<ui::ColumnInfo>{
                                                           gridColumn("DIST_LIC", "License", "", ui::Alignment::Center),
                                                           gridColumn("NAME", "Distributor Name"),
                                                           gridColumn("AC", "Area", "", ui::Alignment::Center),
                                                           gridColumn("PHONE", "Phone", "", ui::Alignment::Center),
                                                           gridColumn("PO_CONTACT", "Contact"),
                                                           gridColumn("COMMENT", "Notes"),
                                                       });
    // The grid gets a plain pointer while ds_ keeps the ownership.
    DBGrid->setDataSource(ds_.get());
    // Column widths as parts of the grid's width: 1/14, 1/3, 1/16, 1/7, 1/7, 1/5; the rest to the distributor name.
    keepPartWidths(DBGrid, {14, 3, 16, 7, 7, 5}, 1);
    installNextFieldKeys(EditBtn);
    installNextFieldKeys(ExitBtn);
}

void TViewDistFrm::FormActivate() {
    dbf::Table& t = dm_.DistInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.first();
    ds_->refresh();
    DBGrid->syncToTable();
    DBGrid->setFocus();
}

void TViewDistFrm::FormClose() { dm_.DistInfo.close(); }

void TViewDistFrm::EditBtnClick() {
    // With no editor form registered, the button does nothing.
    if (!reg_.EditDistFrm) return;
    reg_.EditDistFrm->ShowModal();
    // The editor may have changed, renumbered or deleted the record: read the table again.
    ds_->refresh();
    DBGrid->syncToTable();
}

void TViewDistFrm::ExitBtnClick() {
    dbf::Table& t = dm_.DistInfo;
    // The licence is copied while the table is still open, since FormClose closes it. A closed or
    // empty table gives an empty string.
    mDistLic = t.active() && !t.isEmpty() ? data::DISTINFO::DIST_LIC.get(t) : std::string();
    setModalResult(ui::mrOk);
}

void TViewDistFrm::DBGridDblClick() {
    // A missing main form counts as being opened by another window, so the double-click selects.
    if (reg_.MainFrm && reg_.MainFrm->mFromMain) {
        EditBtnClick();
    } else {
        ExitBtnClick();
    }
}
