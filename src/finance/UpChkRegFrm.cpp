#include "finance/UpChkRegFrm.h"

#include <QPushButton>

#include "data/Records.h"
#include "data/dmForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpChkRegFrm.h"

using namespace ui;

TUpChkRegFrm::TUpChkRegFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpChkRegFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    RegGrid = form_->RegGrid;
    EditBtn = form_->EditBtn;
    ExitBtn = form_->ExitBtn;
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    connect(RegGrid, &QAbstractItemView::clicked, this, [this] { RegGridClick(); });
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
    EditBtn->setEnabled(false);  // the financial record browser is not built yet
}

void TUpChkRegFrm::FormActivate() {
    dbf::Table& t = dm_.CheckReg;
    t.close();
    t.setIndexName("DATE");
    dm_.SafeOpenTable(t);
    t.first();
    ds_->refresh();
    RegGrid->syncToTable();
    mTheDate = t.isEmpty() ? core::Date() : data::CHECKREG::DATE.get(t);
    RegGrid->setFocus();
}

void TUpChkRegFrm::FormClose() { dm_.CheckReg.close(); }

void TUpChkRegFrm::RegGridClick() {
    dbf::Table& t = dm_.CheckReg;
    if (t.active() && !t.isEmpty()) mTheDate = data::CHECKREG::DATE.get(t);
}

void TUpChkRegFrm::ExitBtnClick() { setModalResult(mrCancel); }
