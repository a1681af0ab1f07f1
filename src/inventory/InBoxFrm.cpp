/*
 * Asks for a box id and shows the deals stored under it in a grid, both forms working on the data
 * module's shared DealInfo table. FindBtnClick filters that table before the grid form opens and
 * takes the filter off after it closes. The grid form selects nothing on opening: it shows what is
 * already filtered, and filters again itself only after the deal editor. Filter, index order and
 * current record belong to the shared table, so code that moves them while the grid is open has to
 * synchronize the grid afterwards.
 */
#include "inventory/InBoxFrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "reportframe/ReportPageFrame.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "inventory/EditDealFrm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_InBox2Frm.h"
#include "ui_InBoxFrm.h"

using namespace ui;

namespace {

// The filter mode of the deals in one box (DEALINFO.BOX trimmed is TdmForm.mBoxID).
constexpr int kBoxMode = 11;

// Selects the deals of `box` in serial order and goes to the first; false when there is none.
bool selectDealsInBox(TdmForm& dm, const std::string& box) {
    // The filter stays off while its criteria change and goes on only once mBoxID, mTestType and
    // the serial order are set and the table is open. Switched on earlier, it would select by the
    // previous box or mode.
    dbf::Table& deals = dm.DealInfo;
    deals.setFiltered(false);
    dm.mBoxID = box;
    dm.mTestType = kBoxMode;
    deals.setIndexName("SERIAL_NUM");
    if (!deals.active()) dm.SafeOpenTable(deals);
    deals.setFiltered(true);
    deals.first();
    // With the filter on, end of file right after first() means that no deal has this box id.
    return !deals.eof();
}

}  // namespace

// ---- the box question ----

TInBoxFrm::TInBoxFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InBoxFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    BoxID = form_->BoxID;
    FindBtn = form_->FindBtn;
    CancelBtn = form_->CancelBtn;
    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(BoxID, [this] { BoxIDEnter(); });
    applyBoldRule(this);
    setupEdit(BoxID, 5, true);
    sizeToChars(BoxID, 5);
    for (QWidget* w : std::initializer_list<QWidget*>{FindBtn, CancelBtn}) installNextFieldKeys(w);
}

// Defined here and not in the header, because the unique_ptr member can only delete Ui::InBoxFrm
// where that type is complete.
TInBoxFrm::~TInBoxFrm() = default;

void TInBoxFrm::FormActivate() { BoxID->setFocus(); }

// Entering the field empties it, so each new try starts blank; the last id stays in the field
// until then.
void TInBoxFrm::BoxIDEnter() { BoxID->clear(); }

void TInBoxFrm::FindBtnClick() {
    const std::string box = core::trimmed(textOf(BoxID));
    if (box.empty()) {
        msg("We need a non-blank Box ID.");
        return;
    }
    // The trimmed id goes back into the field because the list form reads its box from there when
    // it activates.
    setTextOf(BoxID, box);
    if (!selectDealsInBox(dm_, box)) {
        msg("Sorry, none found. Try again?");
    } else if (reg_.InBox2Frm) {
        reg_.InBox2Frm->ShowModal();
    }
    // Reached after a hit and a miss alike. Left on, the box filter would hide the other deals
    // from whatever uses the shared table next.
    dm_.DealInfo.setFiltered(false);
    if (dm_.DealInfo.active()) dm_.DealInfo.first();
    // Focus goes to Cancel and not back to the field, whose enter handler would erase the id just
    // searched.
    CancelBtn->setFocus();
}

void TInBoxFrm::CancelBtnClick() { setModalResult(mrCancel); }

// ---- the deals in the box ----

TInBox2Frm::TInBox2Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::InBox2Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    BoxID = form_->BoxID;
    DBGrid = form_->DBGrid;
    DBNav = form_->DBNav;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { DBGridDblClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    applyBoldRule(this);
    mFromInBox2 = false;
    sizeToChars(BoxID, 5);
    ds_ = std::make_unique<DataSource>(dm_.DealInfo, std::vector<ColumnInfo>{
                                                         gridColumn("SERIAL_NUM", "Serial #"),
                                                         gridColumn("INVOICE", "Invoice"),
                                                         gridColumn("DATE_SITE", "To-Site Date", "", Alignment::Center),
                                                         gridColumn("DATE_DEPOS", "Deposit Date", "", Alignment::Center),
                                                     });
    DBGrid->setDataSource(ds_.get());
    DBNav->setGrid(DBGrid);
    keepPartWidths(DBGrid, {5, 5, 4, 4}, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, CancelBtn}) installNextFieldKeys(w);
}

TInBox2Frm::~TInBox2Frm() = default;

// The id is put in the field first, since selectBox and PrintHeader both take it from there;
// mBoxID serves when there is no question form.
void TInBox2Frm::FormActivate() {
    setTextOf(BoxID, core::trimmed(reg_.InBoxFrm ? textOf(reg_.InBoxFrm->BoxID) : dm_.mBoxID));
    dm_.DealInfo.first();
    ds_->refresh();
    DBGrid->syncToTable();
    mFromInBox2 = false;
    DBGrid->setFocus();
}

void TInBox2Frm::FormClose() {
    mFromInBox2 = false;
    reg_.dealDrillDowns.withdraw(session::DealList::InBox2);
}

// Repeats the selection with the id in the field. The result is not needed: when the last deal has
// left the box, the grid just has no rows. The current record becomes the first deal, not the one
// that was edited.
void TInBox2Frm::selectBox() {
    selectDealsInBox(dm_, textOf(BoxID));
    ds_->refresh();
    DBGrid->syncToTable();
}

void TInBox2Frm::DBGridDblClick() {
    // A double click without a current deal, as in an emptied list, opens nothing.
    if (!onRow(dm_.DealInfo)) return;
    // The serial is copied before the editor opens, so mForSerial does not depend on where the
    // table stands afterwards.
    mForSerial = data::DEALINFO::SERIAL_NUM.get(dm_.DealInfo);
    mFromInBox2 = true;
    openDealEditor(reg_, {session::DealList::InBox2, mForSerial, ""});
    selectBox();
    mFromInBox2 = false;
    DBGrid->setFocus();
}

// The columns must agree with those of the rows in PrintBtnClick: the invoice head stands at 17
// and its values at 18, both within the rule from 17 to 25.
void TInBox2Frm::PrintHeader(app::ReportPageFrame& f) {
    print::Printer& p = f.printer();
    const int line = f.L();
    f.headingLine(0);
    f.down(line);
    p.setFontStyle(print::fsBold);
    f.text(0, inventory::organizationName(dm_.SiteInfo) + "  (" + reg_.MainFrm->mOrgLic + ")");
    f.text(66, "Stored in Box " + textOf(BoxID));
    p.setFontStyle(print::fsNone);
    f.down(line * 3 / 2);
    const std::pair<int, const char*> heads[] = {{0, "Serial #"},    {11, "Dist."},      {17, "Invoice  #"},
                                                 {27, "To-Site Date"}, {40, "Site"},       {46, "Open  Date"},
                                                 {57, "Closed Date"},  {68, "Deposit Date"}};
    for (const auto& [column, head] : heads) f.text(column, head);
    f.down(line - 1);
    for (const auto& [from, to] : {std::pair{0, 9}, {11, 15}, {17, 25}, {27, 36}, {40, 44}, {46, 55}, {57, 66}, {68, 78}})
        f.rule(from, to, 3);
    f.down(line / 2);
}

void TInBox2Frm::PrintBtnClick() {
    app::FrameLayout layout;
    layout.topHalfLines = 4;  // two lines below the top
    layout.leftColumns = 6;
    layout.pageLines = 50;
    dbf::Table& deals = dm_.DealInfo;
    // The list runs over pages: a row that would fall below the page's end starts a new page under
    // the heading repeated.
    app::ReportPageFrame::run(
        reg_, layout,
        [&](app::ReportPageFrame& f) {
            // Walks the filtered table behind the grid, so the report holds the same deals in
            // serial order.
            for (deals.first(); !deals.eof(); deals.next()) {
                if (f.pastBottom()) f.newPage();
                const data::DealInfoRecord d = data::DealInfoRecord::read(deals);
                f.text(0, d.SERIAL_NUM);
                f.text(11, d.DIST_LIC);
                f.text(18, d.INVOICE);
                f.text(28, d.DATE_SITE.toString());
                f.text(40, d.SITE);
                f.text(46, d.DATE_OPEN.toString());
                f.text(57, d.DATE_CLOSE.toString());
                f.text(69, d.DATE_DEPOS.toString());
                f.down(f.L() * 3 / 2);
            }
            // The loop ends past the last deal; going back to the first gives the grid a record to
            // stand on when it is synchronized below.
            deals.first();
        },
        [this](app::ReportPageFrame& f) { PrintHeader(f); }, "");
    DBGrid->syncToTable();
}

void TInBox2Frm::CancelBtnClick() { setModalResult(mrCancel); }
