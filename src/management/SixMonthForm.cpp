/*
 * Keeps the shared controls of a six-month window and turns their contents into a date. A derived
 * window passes its controls to wire() first, because the other methods use the pointers stored
 * there. FormActivate then fills the boxes and reads the organization's name and licence for the
 * heading. A click on Begin reaches the derived window's BeginBtnClick, which can call
 * firstMonth() for the chosen month.
 */
#include "management/SixMonthForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "data/Records.h"
#include "data/dmForm.h"
#include "management/SixMonths.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"

namespace management {

SixMonthForm::SixMonthForm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), reg_(reg), dm_(*reg.dmForm) {}

void SixMonthForm::wire(QLabel* label, QComboBox* monthBox, QSpinBox* yearBox, QPushButton* beginBtn,
                        QPushButton* cancelBtn) {
    Label1 = label;
    MonthBox = monthBox;
    YearBox = yearBox;
    BeginBtn = beginBtn;
    CancelBtn = cancelBtn;
    // The activated signal comes only from a choice by the user, so setCurrentIndex in
    // FormActivate does not move the focus to Begin.
    connect(MonthBox, &QComboBox::activated, this, [this] { MonthBoxChange(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{MonthBox, BeginBtn, CancelBtn}) installNextFieldKeys(w);
    ui::applyBoldRule(this);
    ui::fitTitle(this);
}

void SixMonthForm::FormActivate() {
    const core::Date first = defaultFirstMonth(core::Date::today());
    MonthBox->setCurrentIndex(first.month() - 1);
    YearBox->setValue(first.year());
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    dm_.SafeOpenTable(sites);
    sites.first();
    // The name comes from the first record in SITE order with the filter off; an empty table gives
    // an empty name.
    mOrgName = sites.eof() ? std::string() : data::SITEINFO::NAME.get(sites);
    mOrgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    MonthBox->setFocus();
}

void SixMonthForm::MonthBoxChange() { BeginBtn->setFocus(); }

void SixMonthForm::CancelBtnClick() { setModalResult(ui::mrCancel); }

core::Date SixMonthForm::firstMonth() const {
    // List positions start at 0, so September is position 8 and becomes month 9.
    return core::Date::fromYmd(YearBox->value(), MonthBox->currentIndex() + 1, 1);
}

}  // namespace management
