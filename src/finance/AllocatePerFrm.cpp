#include "finance/AllocatePerFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/dmForm.h"
#include "finance/Allocation.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_AllocatePerFrm.h"

using namespace ui;

namespace {

constexpr int kActiveSites = 1;  // SITEINFO filter mode: SITE_ACT
constexpr const char* kMsgBadPercent =
    "THE PERCENT MUST BE A WHOLE NUMBER FROM 0 TO 100.\n\r\rCLICK 'OK' TO CONTINUE.";

std::optional<std::string> acceptPercent(const std::string& typed) {
    const std::optional<int> p = finance::readAllocationPercent(typed);
    if (!p) return std::nullopt;
    return std::to_string(*p);
}

}  // namespace

TAllocatePerFrm::TAllocatePerFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::AllocatePerFrm>()), dm_(*reg.dmForm) {
    form_->setupUi(this);
    PerGrid = form_->PerGrid;
    SaveBtn = form_->SaveBtn;
    ExitBtn = form_->ExitBtn;
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    FormCreate();
}

TAllocatePerFrm::~TAllocatePerFrm() = default;

void TAllocatePerFrm::FormCreate() {
    applyBoldRule(this);
    ColumnInfo percent = gridColumn("SITE_TYPE", "PERCENT", "", Alignment::Right);
    percent.accept = acceptPercent;
    ds_ = std::make_unique<ui::DataSource>(dm_.SiteInfo,
                                           std::vector<ColumnInfo>{gridColumn("SITE", "SITE", "", Alignment::Center), percent});
    PerGrid->setDataSource(ds_.get());
    keepPartWidths(PerGrid, {4, 2}, 1);
    connect(ds_.get(), &ui::DataSource::cellRefused, this, [this] { msg(kMsgBadPercent); });
}

void TAllocatePerFrm::FormActivate() {
    dbf::Table& t = dm_.SiteInfo;
    t.close();
    t.setIndexName("SITE");
    dm_.mTestType = kActiveSites;
    t.setFiltered(true);
    dm_.SafeOpenTable(t);
    t.first();
    if (!t.eof()) t.next();  // the second record of the list: the first site after the organization
    if (t.eof()) t.first();
    ds_->refresh();
    PerGrid->syncToTable();
    PerGrid->setFocus();
    PerGrid->editCurrentRow();
}

void TAllocatePerFrm::FormClose() {
    dbf::Table& t = dm_.SiteInfo;
    t.setFiltered(false);
    t.close();
}

// A percentage is stored as soon as its cell is left; "Save" ends the cell being typed in, which
// stores it the same way.
void TAllocatePerFrm::SaveBtnClick() {
    PerGrid->commitEdit();
    PerGrid->setFocus();
}

void TAllocatePerFrm::ExitBtnClick() { setModalResult(mrCancel); }

// A percentage typed in its cell and not yet stored is asked about however the window is closed.
std::optional<ui::Form::UnsavedQuestion> TAllocatePerFrm::unsavedWork() {
    const auto* editor = qobject_cast<const QLineEdit*>(PerGrid->cellEditor());
    if (!editor || editor->text() == PerGrid->currentIndex().data(Qt::EditRole).toString()) return std::nullopt;
    return recordQuestion();
}

// Yes stores it as leaving the cell would; a percentage the cell refuses keeps the window open.
bool TAllocatePerFrm::saveUnsavedWork() {
    if (auto* editor = qobject_cast<QLineEdit*>(PerGrid->cellEditor());
        editor && !acceptPercent(editor->text().toStdString())) {
        msg(kMsgBadPercent);
        editor->setFocus();
        editor->selectAll();
        return false;
    }
    SaveBtnClick();
    return true;
}
