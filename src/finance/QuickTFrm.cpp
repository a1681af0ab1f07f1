/*
 * Edits the QUICKCAT table in a grid whose rows are copies of the records, each paired with its
 * bookmark. A typed cell goes from the delegate's editor to the model, which cleans or checks the
 * text, posts the record through the bookmark and then updates its copy. The form's buttons first
 * finish an open editor where they reload, add or delete, because a reload resets the model. The
 * table must be open before the first reload, and the copies show outside changes only after
 * another one.
 */
#include "finance/QuickTFrm.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Records.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "finance/TranslationTable.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_QuickTFrm.h"

using namespace ui;

namespace finance {

inline constexpr const char* kMsgTwoCharacters =
    "ALL 'USE/LINES' MUST BE TWO-CHARATERS ... \n\rSUCH AS '(space)K' OR 'SC'.\n\r\rCLICK 'OK' TO CONTINUE.";

// The rows of QUICKCAT in ACCT_SUB order, each cell written to its record when it is set.
class QuickCatModel : public QAbstractTableModel {
public:
    // The table is held by reference and must outlive the model. Entry messages go out through
    // tell, so the model needs no window of its own.
    QuickCatModel(dbf::Table& table, std::function<void(const std::string&)> tell)
        : table_(table), tell_(std::move(tell)) {}

    // Takes a fresh copy of the records and of the active sites that typed codes are checked
    // against. The reset makes the view drop its current cell, so callers select a row afterwards.
    void reload(std::vector<std::string> activeSites) {
        beginResetModel();
        sites_ = std::move(activeSites);
        rows_.clear();
        // A filter left on by other code would hide rows, and the index gives the order that rowOf
        // and the navigator count in.
        table_.setFiltered(false);
        table_.setIndexName("ACCT_SUB");
        for (table_.first(); !table_.eof(); table_.next())
            rows_.push_back({table_.bookmark(), data::QuickCatRecord::read(table_)});
        endResetModel();
    }
    int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 2; }
    // The editor opens with the same text the cell shows, since both roles return the stored
    // field.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        const data::QuickCatRecord& r = rows_[static_cast<std::size_t>(index.row())].second;
        return QString::fromStdString(index.column() == 0 ? r.ACCT_SUB : r.LINE_SITE);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        return QString(section == 0 ? " Account  (Classes)" : "Line(Site)");
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        return set(index.row(), index.column(), value.toString().toStdString());
    }
    // The one write path for a cell, used by the grid through setData and by the form's setCell.
    // False means a bad row, a refused code or a lost bookmark; true also covers text that changes
    // nothing.
    bool set(int row, int column, const std::string& text) {
        if (row < 0 || row >= rowCount()) return false;
        auto& [mark, record] = rows_[static_cast<std::size_t>(row)];
        // A cell left as it shows changes nothing: the record keeps its text as it was read.
        const std::string& shown = column == 0 ? record.ACCT_SUB : record.LINE_SITE;
        if (ui::sameAsShown(QString::fromStdString(text), QString::fromStdString(shown), true)) return true;
        data::QuickCatRecord changed = record;
        if (column == 0) {
            changed.ACCT_SUB = translationName(text);
        } else {
            const TypedCode code = typedLineSite(text, sites_);
            // Messages can come with an accepted code: "AB" is told about and stored as "SC",
            // while a retired code such as "41" is told about and refused.
            for (const std::string& m : code.messages) tell_(m);
            if (code.refused) return false;
            changed.LINE_SITE = code.code;
        }
        // Cleaning can bring the text back to the stored value, for example when only characters
        // beyond the name's width were added; nothing is posted then.
        if (changed == record) return true;
        // The table's cursor may stand anywhere by now, so the record is found again by its
        // bookmark, and a bookmark that is no longer valid stops the write.
        if (!table_.bookmarkValid(mark)) return false;
        table_.gotoBookmark(mark);
        data::postRecord(table_, changed);
        // The copy follows the post, so the grid shows the new text only once it is written. A
        // renamed row keeps its place until the next reload sorts it.
        record = changed;
        const QModelIndex at = this->index(row, column);
        emit dataChanged(at, at);
        return true;
    }
    std::vector<std::pair<std::string, std::string>> texts() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [mark, r] : rows_) out.emplace_back(r.ACCT_SUB, r.LINE_SITE);
        return out;
    }
    // Gives -1 for a row outside the list, which DeleteBtnClick tests before it uses the bookmark.
    dbf::Table::Bookmark bookmarkAt(int row) const {
        return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].first : -1;
    }
    // Finds a record again after a reload may have given it another row number; -1 when it is not
    // listed.
    int rowOf(dbf::Table::Bookmark mark) const {
        for (int i = 0; i < rowCount(); ++i)
            if (rows_[static_cast<std::size_t>(i)].first == mark) return i;
        return -1;
    }

private:
    dbf::Table& table_;
    std::function<void(const std::string&)> tell_;
    std::vector<std::string> sites_;
    // The position in this vector is the grid's row number; the bookmark ties the copy to its
    // record.
    std::vector<std::pair<dbf::Table::Bookmark, data::QuickCatRecord>> rows_;
};

// The grid's editor, kept so that "&Save" can write the cell still being typed.
class QuickCatDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = editor;
        return editor;
    }
    // Committing has to come before closing, or the typed text would be lost. The pointer is
    // cleared first, so a second call made while the signals run finds nothing to do.
    void finish() {
        if (!editor_) return;
        QWidget* editor = editor_;
        editor_ = nullptr;
        emit commitData(editor);
        emit closeEditor(editor);
    }

private:
    // Mutable because createEditor is const. QPointer turns null when the view deletes the editor,
    // so finish never reaches a dead widget.
    mutable QPointer<QWidget> editor_;
};

}  // namespace finance

TQuickTFrm::TQuickTFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::QuickTFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Grid = form_->Grid;
    FirstBtn = form_->FirstBtn;
    PriorBtn = form_->PriorBtn;
    NextBtn = form_->NextBtn;
    LastBtn = form_->LastBtn;
    AddBtn = form_->AddBtn;
    EditBtn = form_->EditBtn;
    SaveBtn = form_->SaveBtn;
    DeleteBtn = form_->DeleteBtn;
    ExitBtn = form_->ExitBtn;
    model_ = std::make_unique<finance::QuickCatModel>(dm_.QuickCat, [this](const std::string& m) { msg(m); });
    Grid->setModel(model_.get());
    // The grid is the delegate's parent and deletes it, so the form keeps a plain pointer; the
    // model is owned by the form.
    delegate_ = new finance::QuickCatDelegate(Grid);
    Grid->setItemDelegate(delegate_);
    connect(FirstBtn, &QPushButton::clicked, this, [this] { moveTo(0); });
    // With no current row, currentRow() is -1 and both Prior and Next land on row 0: max(0, -2)
    // and -1 + 1. In an empty grid moveTo ignores the request.
    connect(PriorBtn, &QPushButton::clicked, this, [this] { moveTo(std::max(0, currentRow() - 1)); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { moveTo(std::min(model_->rowCount() - 1, currentRow() + 1)); });
    connect(LastBtn, &QPushButton::clicked, this, [this] { moveTo(model_->rowCount() - 1); });
    connect(AddBtn, &QPushButton::clicked, this, [this] { AddBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    FormCreate();
}

// Defined here because unique_ptr needs the complete types of the generated form and the model to
// delete them.
TQuickTFrm::~TQuickTFrm() = default;

void TQuickTFrm::FormCreate() {
    applyBoldRule(this);
    // A stretched last column would override the quarter width that sizeColumns sets.
    Grid->horizontalHeader()->setStretchLastSection(false);
    Grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
}

void TQuickTFrm::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    sizeColumns();
}

// The name half the grid's width, the code a quarter.
void TQuickTFrm::sizeColumns() {
    // For a width of 400 the columns get 200 and 100, which leaves a quarter of the grid free.
    const int width = std::max(Grid->viewport()->width(), Grid->width() - Grid->verticalHeader()->width());
    Grid->setColumnWidth(0, width / 2);
    Grid->setColumnWidth(1, width / 4);
}

// The row is selected after the reload, since the reset clears the current cell; a number past the
// end selects nothing.
void TQuickTFrm::refresh(int selectRow) {
    model_->reload(finance::activeSites(dm_.SiteInfo));
    sizeColumns();
    moveTo(selectRow);
}

void TQuickTFrm::FormActivate() {
    if (!dm_.QuickCat.active()) dm_.SafeOpenTable(dm_.QuickCat);
    refresh(0);
    msg(finance::kMsgTwoCharacters);
}

// The open cell is committed while the table can still take it; only then are leftovers dropped
// and the table closed.
void TQuickTFrm::FormClose() {
    delegate_->finish();
    data::dropPendingEdit(dm_.QuickCat);
    dm_.QuickCat.close();
}

int TQuickTFrm::currentRow() const { return Grid->currentIndex().isValid() ? Grid->currentIndex().row() : -1; }

// Keeps the current column, or takes the first when no cell is current.
void TQuickTFrm::moveTo(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const int column = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0;
    Grid->setCurrentIndex(model_->index(row, column));
}

bool TQuickTFrm::setCell(int row, int column, const std::string& text) { return model_->set(row, column, text); }

std::vector<std::pair<std::string, std::string>> TQuickTFrm::rows() const { return model_->texts(); }

void TQuickTFrm::AddBtnClick() {
    delegate_->finish();
    data::QuickCatRecord r;
    r.CHAR_LIC = reg_.MainFrm->mOrgLic;
    data::appendRecord(dm_.QuickCat, r);
    // The bookmark is taken before the reload, which runs the table's cursor to the end. It then
    // leads to the new row wherever the sort order put it.
    const dbf::Table::Bookmark added = dm_.QuickCat.bookmark();
    model_->reload(finance::activeSites(dm_.SiteInfo));
    const int row = model_->rowOf(added);
    Grid->setCurrentIndex(model_->index(row, 0));
    Grid->setFocus();
}

void TQuickTFrm::EditBtnClick() {
    if (Grid->currentIndex().isValid()) Grid->edit(Grid->currentIndex());
}

void TQuickTFrm::SaveBtnClick() {
    delegate_->finish();
    // The row number is read before the reload and selects the same position, which may hold
    // another record if a rename changed the order.
    refresh(currentRow());
}

void TQuickTFrm::DeleteBtnClick() {
    delegate_->finish();
    // The record is fixed before the question is asked. Without an OK or a valid bookmark nothing
    // is deleted, and the list is reloaded either way.
    const dbf::Table::Bookmark mark = model_->bookmarkAt(currentRow());
    if (msg("WE SHOULD DELETE THIS RECORD?", MsgKind::Confirmation, Buttons::OkCancel, " Please Confirm...") ==
            Answer::Ok &&
        mark >= 0 && dm_.QuickCat.bookmarkValid(mark)) {
        // The deletion and the pack that takes the record out: one save, whole or not at all.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dm_.QuickCat.gotoBookmark(mark);
        const std::string failed = data::deleteWhole(dm_, dm_.QuickCat, "THE DELETION OF THE RECORD");
        // The wait cursor is taken off before a failure is shown, so the message does not appear
        // under it.
        QApplication::restoreOverrideCursor();
        if (!failed.empty()) msg(failed, MsgKind::Error);
    }
    refresh(0);
}

void TQuickTFrm::ExitBtnClick() { Close(); }
