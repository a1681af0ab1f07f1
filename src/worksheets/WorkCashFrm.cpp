/*
 * Asks for a year and a site and opens the cash shortage worksheet for them. The year decides the
 * start month, and Begin turns both into the period members, which the worksheet reads back
 * through its reference to this form; they must therefore be set before it is shown. The site box
 * holds "000" as long as no site is chosen, and Begin goes no further with that value.
 */
#include "worksheets/WorkCashFrm.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "masterdata/SiteRules.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_WorkCashFrm.h"
#include "worksheets/CashShortage.h"
#include "worksheets/WorkCash2Frm.h"

using namespace ui;
namespace SITEINFO = data::SITEINFO;

TWorkCashFrm::TWorkCashFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::WorkCashFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    YearBox = form_->YearBox;
    TheMonth = form_->TheMonth;
    Site = form_->Site;
    SiteBtn = form_->SiteBtn;
    BeginBtn = form_->BeginBtn;
    CancelBtn = form_->CancelBtn;
    connect(YearBox, &QSpinBox::valueChanged, this, [this] { YearBoxChange(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    FormCreate();
}

TWorkCashFrm::~TWorkCashFrm() = default;

void TWorkCashFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 4);
    fitChars(TheMonth, 8);
    TheMonth->setFocusPolicy(Qt::NoFocus);
    SiteBtn->setMaximumWidth(SiteBtn->fontMetrics().horizontalAdvance("  ?  ") + 12);
    for (QWidget* w : std::initializer_list<QWidget*>{YearBox, Site, SiteBtn, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    fitTitle(this);
}

std::string TWorkCashFrm::site() const { return textOf(Site); }

int TWorkCashFrm::year() const { return YearBox->value(); }

void TWorkCashFrm::FormActivate() {
    YearBox->setValue(worksheets::cashShortageDefaultYear(clock()));
    // QSpinBox signals only a real change of value, so without this call the month would stay
    // unset when the box already held the default year.
    YearBoxChange();
    setTextOf(Site, "000");

    // The active sites after the organization record; with exactly one, it is the site.
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    mSiteCount = 0;
    std::string onlySite;
    sites.first();
    // An empty table has no organization record to step over, so the loop is entered only when a
    // first record exists.
    if (!sites.eof()) {
        for (sites.next(); !sites.eof(); sites.next()) {
            if (!SITEINFO::SITE_ACT.get(sites)) continue;
            // Only the first active site is remembered. With 000, an inactive 001 and an active
            // 002 the count is 1 and the box gets 002; a second active site makes the count 2 and
            // the box stays at "000".
            if (++mSiteCount == 1) onlySite = SITEINFO::SITE.get(sites);
        }
    }
    sites.close();
    if (mSiteCount == 1) setTextOf(Site, onlySite);
    BeginBtn->setFocus();
}

void TWorkCashFrm::FormClose() {
    dm_.FandWork.setFiltered(false);
    dm_.FandWork.close();
}

void TWorkCashFrm::YearBoxChange() {
    // Kept as a member because BeginBtnClick builds the period from it; TheMonth only displays it.
    mStartMonth = worksheets::cashShortageStartMonth(year());
    setTextOf(TheMonth, mStartMonth == 7 ? "July" : "August");
}

void TWorkCashFrm::SiteExit() {
    const std::string t = core::trimmed(textOf(Site));
    // A blank becomes "000", the value Begin tests for, so an empty box and an unchosen site are
    // treated alike.
    setTextOf(Site, t.empty() ? "000" : masterdata::padSiteNumber(t));
}

void TWorkCashFrm::SiteBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        // mTheSite carries the number both ways: the picker starts from the box's text, and a
        // blank on return leaves the box as it was.
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        const std::string chosen = core::trimmed(picker->mTheSite);
        if (!chosen.empty()) setTextOf(Site, chosen);
    }
    BeginBtn->setFocus();
}

void TWorkCashFrm::BeginBtnClick() {
    // Begin can be reached without the box's exit handler having run, so the number is brought to
    // its stored form again before it is tested.
    SiteExit();
    const worksheets::MonthPeriod p = worksheets::monthPeriod(year(), mStartMonth);
    mThisMon1st = p.thisMon1st;
    mPrevMonEnd = p.prevMonEnd;
    mNextMon1st = p.nextMon1st;
    mThisMonEnd = p.thisMonEnd;
    mDoSite = true;
    if (site() == "000") {
        msg(kMustIndicateSite);
        backToField(Site);
        return;
    }
    // Lives on the stack for this one run: ShowModal returns when the worksheet closes, and the
    // form is destroyed while the launcher it refers to still exists.
    TWorkCash2Frm worksheet(reg_, *this, this);
    worksheet.ShowModal();
}

void TWorkCashFrm::CancelBtnClick() { Close(); }
