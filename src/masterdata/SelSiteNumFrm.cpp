/*
 * Lets the user pick one active site from a grid over the shared SITEINFO table. FormActivate sets
 * the filter mode, opens the table in SITE order and puts the cursor on the caller's site. The
 * choice is whatever record that cursor stands on when SelectBtnClick runs, and the button, a
 * double-click and Enter all lead there. FormClose then hands the table to closeSites, so the
 * chosen number and name are kept as strings of the form.
 */
#include "masterdata/SelSiteNumFrm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "session/MainWindow.h"
#include "session/Registry.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/MasterForms.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Grid.h"
#include "ui_SelSiteNumFrm.h"

using namespace masterdata;
using namespace ui;

namespace {
// Filter mode of SITEINFO: the active records.
constexpr int kActiveSites = 1;
}  // namespace

TSelSiteNumFrm::TSelSiteNumFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SelSiteNumFrm>()), reg_(reg) {
    form_->setupUi(this);
    SiteGrid = form_->SiteGrid;
    NavFirst = form_->NavFirst;
    NavPrior = form_->NavPrior;
    NavNext = form_->NavNext;
    NavLast = form_->NavLast;
    SelectBtn = form_->SelectBtn;
    CancelBtn = form_->CancelBtn;
    // The data source binds to the table here, so reg.dmForm must exist before this form is made.
    SiteSource = new ui::DataSource(reg.dmForm->SiteInfo,
                                    {{"SITE", "xxx", "", ui::Alignment::Center, 0, true},
                                     {"NAME", "Name", "", ui::Alignment::Default, 0, true}},
                                    this);
    SiteGrid->setDataSource(SiteSource);
    // Lets the form see a key before the grid does, which is how Enter comes to select.
    SiteGrid->installEventFilter(this);
    connect(SiteGrid, &QAbstractItemView::doubleClicked, this, [this] { SelectBtnClick(); });
    connect(SelectBtn, &QPushButton::clicked, this, [this] { SelectBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    FormCreate();
}

TSelSiteNumFrm::~TSelSiteNumFrm() = default;

void TSelSiteNumFrm::FormCreate() {
    ui::applyBoldRule(this);
    setupNavigator(NavFirst, NavPrior, NavNext, NavLast, SiteGrid);
    // The name column takes the room the grid has.
    SiteGrid->horizontalHeader()->setStretchLastSection(true);
}

void TSelSiteNumFrm::FormActivate() {
    TdmForm& dm = *reg_.dmForm;
    dbf::Table& t = dm.SiteInfo;
    if (reg_.MainFrm) {
        // Centred on the main window.
        const QRect main = reg_.MainFrm->mainWidget()->frameGeometry();
        move(main.center() - rect().center());
    }
    // Set before the filter is switched on below, so the list does not follow a mode left by
    // another window.
    dm.mTestType = kActiveSites;
    try {
        t.setIndexName("SITE");
        if (!t.active()) dm.SafeOpenTable(t);
    } catch (const dbf::Error& e) {
        // No list to choose from: the caller gets no choice.
        tellError(e);
        mTheSite.clear();
        mSiteName.clear();
        setModalResult(ui::mrCancel);
        return;
    }
    t.setFiltered(true);
    // A starting site that is not found, for instance an empty one, leaves the cursor on the first
    // record.
    if (!t.locate(data::SITEINFO::SITE.name, mTheSite)) t.first();
    SiteSource->refresh();
    // A name in capitals shown whole; both columns whole, with room for the scroll bar of a long list.
    const int nameField = t.fieldIndex(data::SITEINFO::NAME.name);
    // A negative index means the table has no such field; cast to size_t it would point far
    // outside the field list.
    if (nameField >= 0)
        SiteGrid->setColumnWidth(1, editWidthFor(SiteGrid, t.fieldDefs()[std::size_t(nameField)].width));
    SiteGrid->setMinimumWidth(SiteGrid->columnWidth(0) + SiteGrid->columnWidth(1) + 2 * SiteGrid->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    // The grid is brought to the cursor's record, since that record is what SelectBtnClick reads.
    SiteGrid->syncToTable();
    SiteGrid->setFocus();
}

void TSelSiteNumFrm::SelectBtnClick() {
    dbf::Table& t = reg_.dmForm->SiteInfo;
    if (t.active() && !t.isEmpty()) {
        mTheSite = data::SITEINFO::SITE.get(t);
        mSiteName = data::SITEINFO::NAME.get(t);
    } else {
        // No active site to choose: no choice.
        mTheSite.clear();
        mSiteName.clear();
    }
    // The result is mrOk even when the list was empty, so a caller has to look at mTheSite to know
    // whether a site was chosen.
    setModalResult(ui::mrOk);
}

bool TSelSiteNumFrm::SiteGridKeyPress(int key) {
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    SelectBtnClick();
    return true;
}

void TSelSiteNumFrm::CancelBtnClick() {
    mTheSite.clear();
    mSiteName.clear();
    setModalResult(ui::mrCancel);
}

void TSelSiteNumFrm::FormClose() {
    // The choice made stands whatever the close tells.
    closeSites(*this, *reg_.dmForm);
}

bool TSelSiteNumFrm::eventFilter(QObject* watched, QEvent* event) {
    // A true result keeps Enter from the grid; with false the other keys go on to it and move the
    // highlight as usual.
    if (watched == SiteGrid && event->type() == QEvent::KeyPress)
        return SiteGridKeyPress(static_cast<QKeyEvent*>(event)->key());
    return ui::Form::eventFilter(watched, event);
}
