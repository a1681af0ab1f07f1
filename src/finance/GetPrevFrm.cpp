/*
 * Shows the PREV_PAY table in a grid and hands the highlighted payee's name back to the caller.
 * Each activation places the table at the name nearest to mPayTo; choosing copies the current
 * record's name into mPayTo and sets mSelected, and a deletion places the list again by the
 * deleted name's first character. Code here that moves the table then refreshes the data source
 * and syncs the grid, because choosing and deleting act on the table's current record, which must
 * be the one highlighted.
 */
#include "finance/GetPrevFrm.h"

#include <QKeyEvent>
#include <QPushButton>

#include "core/Text.h"
#include "data/Records.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "finance/EntryFields.h"
#include "finance/UseLine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_GetPrevFrm.h"

using namespace ui;

namespace {

constexpr const char* kMsgConfirmDelete = "PLEASE CONFIRM OR CANCEL DELETING THIS RECORD.";
constexpr const char* kMsgBadUseLine =
    "THIS IS NOT A 'Use/Line' THAT MAY BE SAVED.\n\rPLEASE CHECK THE SUGGESTIONS LISTED.\n\r\rCLICK 'OK' TO CONTINUE.";

std::optional<std::string> acceptName(const std::string& typed) { return typed; }

// Gives the normalized code, so the stored text can differ from the typed one. nullopt refuses the
// cell, and the cellRefused handler tells the user; a text that normalizes to nothing is refused
// as well.
std::optional<std::string> acceptUseLine(const std::string& typed) {
    const std::string code = finance::normalizedUseLine(typed);
    if (code.empty() || finance::isRefusedUseLine(code)) return std::nullopt;
    return code;
}

std::optional<std::string> acceptSite(const std::string& typed) {
    const std::string site = finance::completedSite(typed);
    if (site.find('O') != std::string::npos) return std::nullopt;
    return site;
}

}  // namespace

TGetPrevFrm::TGetPrevFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::GetPrevFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    PayGrid = form_->PayGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    SelectBtn = form_->SelectBtn;
    CancelBtn = form_->CancelBtn;
    DeleteBtn = form_->DeleteBtn;
    connect(SelectBtn, &QPushButton::clicked, this, [this] { SelectBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(PayGrid, &QAbstractItemView::doubleClicked, this, [this] { SelectBtnClick(); });
    // DeleteBtn is left out, so Enter on it does not choose a payee and close the window.
    for (QWidget* w : std::initializer_list<QWidget*>{PayGrid, SelectBtn, CancelBtn}) w->installEventFilter(this);
    FormCreate();
}

TGetPrevFrm::~TGetPrevFrm() = default;

void TGetPrevFrm::FormCreate() {
    applyBoldRule(this);
    ColumnInfo name = gridColumn("PAY_TO", "Pay-To/Description");
    name.accept = acceptName;
    ColumnInfo use = gridColumn("USELINE", "Use", "", Alignment::Center);
    use.accept = acceptUseLine;
    ColumnInfo site = gridColumn("SITE", "Site", "", Alignment::Center);
    site.accept = acceptSite;
    ds_ = std::make_unique<ui::DataSource>(dm_.Prev_Pay, std::vector<ColumnInfo>{name, use, site});
    PayGrid->setDataSource(ds_.get());
    setupNavigator(NavFirst, NavPrior, NavNext, NavLast, PayGrid);
    keepPartWidths(PayGrid, {2, 10, 8}, 0);
    connect(ds_.get(), &ui::DataSource::cellRefused, this, [this](int, int column, const QString& typed) {
        // Column 1 is Use, by the order given to the data source above. The name column accepts
        // every text, so a refusal in another column comes from the site; reordering the columns
        // would break this choice of message.
        msg(column == 1 ? std::string(kMsgBadUseLine)
                        : "'" + typed.toStdString() + "' IS NOT A SITE.\n\r\rCLICK 'OK' TO CONTINUE.");
    });
}

void TGetPrevFrm::FormActivate() {
    // Cleared at each activation, so a choice made in an earlier showing is not reported again
    // after a cancel.
    mSelected = false;
    dbf::Table& t = dm_.Prev_Pay;
    if (!t.active()) dm_.SafeOpenTable(t);
    if (t.indexName() != "PAY_TO") t.setIndexName("PAY_TO");
    t.findNearest(core::trimmed(mPayTo));
    // A name beyond the last one leaves the table at its end: with ADAMS and BAKER listed, ZIMMER
    // highlights BAKER.
    if (t.eof()) t.last();
    ds_->refresh();
    PayGrid->syncToTable();
    PayGrid->setFocus();
}

void TGetPrevFrm::FormClose() { dm_.Prev_Pay.close(); }

void TGetPrevFrm::SelectBtnClick() {
    dbf::Table& t = dm_.Prev_Pay;
    // The last name, reached when the name search runs off the end, stands current with the end
    // flagged: it is chosen (and deleted) as any other.
    if (t.active() && !t.isEmpty()) {
        mPayTo = data::PREV_PAY::PAY_TO.get(t);
        mSelected = true;
    }
    // OK is returned for an empty list too, so a caller must go by mSelected, not by the modal
    // result.
    setModalResult(mrOk);
}

void TGetPrevFrm::CancelBtnClick() { setModalResult(mrCancel); }

void TGetPrevFrm::DeleteBtnClick() {
    dbf::Table& t = dm_.Prev_Pay;
    if (!t.active() || t.isEmpty()) return;
    if (msg(kMsgConfirmDelete, MsgKind::Confirmation, Buttons::OkCancel) != Answer::Ok) return;
    // Read before the deletion, while the record is still current. After deleting BAKER the list
    // is placed by "B".
    const std::string first = core::leadingChars(data::PREV_PAY::PAY_TO.get(t), 1);
    // The deletion and the pack that takes the record out: one save, whole or not at all.
    if (const std::string failed = data::deleteWhole(dm_, t, "THE DELETION OF THE PAYEE"); !failed.empty()) {
        msg(failed, MsgKind::Error);
        return;
    }
    t.findNearest(first);
    if (t.eof()) t.last();
    ds_->refresh();
    PayGrid->syncToTable();
    PayGrid->setFocus();
}

bool TGetPrevFrm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the grid or on either button chooses the highlighted payee (not while a cell is edited).
    if (event->type() == QEvent::KeyPress && !PayGrid->cellEditor()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SelectBtnClick();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
