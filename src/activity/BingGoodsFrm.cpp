/*
 * Works out the bingo goods used at one bingo site in one month and records them with the
 * month-end inventory. Activating the window loads the bingo sites and proposes a month; a change
 * of site or month goes through DisplaySite, which clears the figures. BeginBtnClick must then
 * fetch the inventory into goods_ before SaveBtnClick will record anything. The ending inventory
 * and the goods used are two sides of one count, so leaving either field with a new amount can
 * work out the other from goods_. BingoGoodsCalc does the arithmetic and builds the records, and
 * data::saveWhole wraps the writing.
 */
#include "activity/BingGoodsFrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "activity/DealResultCalc.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_BingGoodsFrm.h"

using namespace ui;
using core::Amount;

namespace {

constexpr const char* kTitle = "Dudarore Vadadod";
constexpr const char* kGoodsSaveName = "THE BINGO GOODS COUNT";
constexpr const char* kNoBingoSite = "EXIT AND CHECK FOR A SITE MARKED AS A BINGO SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNotBingoSite = "THIS SITE IS NOT MARKED AS A BINGO SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoBeginning =
    "PLEASE NOTE: NO BEGINNING BINGO INVENTORY FOUND FOR THIS MONTH/SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoneAdded = "NOTICE THERE IS NONE ADDED.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kEndingZero = "ARE YOU SURE?\n\rDO YOU WANT TO RECORD ENDING INVENTORY = 0.00?";
constexpr const char* kNegativeUse = "ARE YOU SURE? DO YOU WANT TO RECORD THIS?";
constexpr const char* kGetFirst =
    "PLEASE USE 'GET INVENTORY' FOR THIS SITE AND MONTH FIRST;\n\rNOTHING WAS RECORDED.\n\r\rCLICK 'OK' TO CONTINUE.";

std::string notAmountMessage(const std::string& text) {
    return "( " + text + " ) IS NOT AN AMOUNT.\n\rTYPE THE AMOUNT WITH AT MOST TWO DECIMALS.\n\r\rCLICK 'OK' TO CONTINUE.";
}

// An empty style sheet gives the label back its inherited colour, so no normal colour has to be
// remembered.
void setRed(QLabel* label, bool red) { label->setStyleSheet(red ? QStringLiteral("color: red;") : QString()); }

}  // namespace

// The data module is dereferenced here, so reg.dmForm must be set before the window is made. The
// control members are plain pointers to widgets that setupUi creates under this window; Qt deletes
// them with it, and nothing here may delete them.
TBingGoodsFrm::TBingGoodsFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::BingGoodsFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    Ui::BingGoodsFrm& f = *form_;
    Site = f.Site;
    SiteName = f.SiteName;
    UpBtn = f.UpBtn;
    DownBtn = f.DownBtn;
    MonthBox = f.MonthBox;
    YearBox = f.YearBox;
    BeginBtn = f.BeginBtn;
    BegInv = f.BegInv;
    Added = f.Added;
    Used = f.Used;
    Avail = f.Avail;
    EndLab = f.EndLab;
    EndInv = f.EndInv;
    EndNote = f.EndNote;
    MeansLab = f.MeansLab;
    Goods = f.Goods;
    SavedLab = f.SavedLab;
    NoneLab = f.NoneLab;
    SaveBtn = f.SaveBtn;
    ExitBtn = f.ExitBtn;

    // FormCreate
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 3);
    for (QLineEdit* e : {BegInv, Added, Used, Avail, EndInv, Goods}) {
        setupAmountEdit(e, 12);
        sizeToChars(e, 12);
    }
    Goods->setFocusPolicy(Qt::ClickFocus);  // typed into, but no tab stop
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    installNextFieldKeys(MonthBox);
    installNextFieldKeys(YearBox);
    for (QWidget* w : std::initializer_list<QWidget*>{SavedLab, NoneLab, MeansLab, EndNote, UpBtn, DownBtn}) keepPlace(w);
    SiteName->setMinimumWidth(SiteName->fontMetrics().horizontalAdvance(QString(30, QChar('W'))));

    connect(UpBtn, &QToolButton::clicked, this, [this] { UpBtnClick(); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { DownBtnClick(); });
    // activated comes from the user's choice only, while the valueChanged of the year also fires
    // when code sets the value. FormActivate therefore blocks signals while it sets the two.
    connect(MonthBox, &QComboBox::activated, this, [this](int) { DisplaySite(); });
    connect(YearBox, &QSpinBox::valueChanged, this, [this](int) { DisplaySite(); });
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    onFieldEnter(Site, [this] { SiteEnter(); });
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    onFieldExit(YearBox, [this] { BeginBtn->setFocus(); }, ExitBtn);
    onFieldEnter(EndInv, [this] { EndInvEnter(); });
    onFieldExit(EndInv, [this] { EndInvExit(); }, ExitBtn);
    onFieldExit(Goods, [this] { GoodsExit(); }, ExitBtn);
    for (QPushButton* b : {BeginBtn, SaveBtn, ExitBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

TBingGoodsFrm::~TBingGoodsFrm() = default;

void TBingGoodsFrm::FormActivate() {
    dbf::Table& t = dm_.SiteInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    sites_ = data::bingoSitesOf(t);
    current_ = 0;
    showIf(UpBtn, sites_.size() > 1);
    showIf(DownBtn, sites_.size() > 1);
    // Proposes the month of the day 30 days back, as a count is usually entered after its month
    // has ended: 10 April gives 11 March, so March. Late in a long month it is still the current
    // one: 31 March gives 1 March.
    const core::Date monthAgo = core::Date::today().addDays(-30);
    {
        // Keeps the year's signal from running DisplaySite with the period half set; the call
        // after this block does it once.
        const QSignalBlocker a(MonthBox), b(YearBox);
        MonthBox->setCurrentIndex(monthAgo.month() - 1);
        YearBox->setValue(monthAgo.year());
    }
    // Comes before the test for no sites because it disables the input controls in that case,
    // leaving Exit as the place for the focus.
    DisplaySite();
    if (sites_.empty()) {
        msg(kNoBingoSite);
        ExitBtn->setFocus();
    }
}

void TBingGoodsFrm::FormClose() {
    NoneLab->hide();
    dm_.SiteInfo.setFiltered(false);
    // Closed on leaving; FormActivate opens the table again when it finds it inactive.
    dm_.SiteInfo.close();
}

activity::BingoGoodsInput TBingGoodsFrm::input() const {
    activity::BingoGoodsInput in;
    // With no bingo site on file the site and its name keep their defaults, so this can be called
    // with an empty list.
    if (current_ < sites_.size()) {
        in.site = sites_[current_].site;
        in.siteName = sites_[current_].name;
    }
    in.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : std::string();
    in.year = YearBox->value();
    // The box counts from 0 and the calculation from 1: index 2 is March, month 3.
    in.month = MonthBox->currentIndex() + 1;
    in.siteCount = static_cast<int>(sites_.size());
    in.firstSite = current_ == 0;
    return in;
}

void TBingGoodsFrm::showAmount(QLineEdit* field, Amount a) { setTextOf(field, a.toString()); }

void TBingGoodsFrm::DisplaySite() {
    const bool none = sites_.empty();
    setTextOf(Site, none ? std::string() : sites_[current_].site);
    SiteName->setText(none ? QString() : QString::fromStdString(sites_[current_].name));
    SavedLab->hide();
    // Dropping the fetched inventory also drops its period, which SaveBtnClick compares with the
    // month shown. Figures of the former site or month thus cannot be recorded under the new one.
    goods_ = activity::BingoGoods();
    ending_ = goodsUsed_ = Amount();
    for (QLineEdit* e : {BegInv, Added, Used, Avail, EndInv, Goods}) showAmount(e, Amount());
    setRed(EndNote, false);
    EndNote->show();
    MeansLab->hide();
    // Nothing is computed or recorded without a bingo site.
    for (QWidget* w : std::initializer_list<QWidget*>{SaveBtn, BeginBtn, Site, EndInv, Goods}) w->setEnabled(!none);
    if (!none) BeginBtn->setFocus();
}

void TBingGoodsFrm::UpBtnClick() {
    if (current_ > 0) --current_;
    DisplaySite();
}

void TBingGoodsFrm::DownBtnClick() {
    // Stops at the last site without wrapping round. Adding 1 on the left matters: size() is
    // unsigned, and size() - 1 on an empty list would be a huge number.
    if (current_ + 1 < sites_.size()) ++current_;
    DisplaySite();
}

// Kept so that SiteExit can go back to this site when the typed one is refused.
void TBingGoodsFrm::SiteEnter() { remembered_ = current_; }

void TBingGoodsFrm::SiteExit() {
    if (sites_.empty()) return;
    // The number is filled with zeros on the left to three places before the search: "7" becomes
    // "007", and an empty field becomes "000".
    std::string t = core::trimmed(textOf(Site));
    while (t.size() < 3) t = "0" + t;
    // The size of the list stands for "not found", as no index can reach it.
    std::size_t found = sites_.size();
    for (std::size_t i = 0; i < sites_.size(); ++i)
        if (sites_[i].site == t) found = i;
    if (found == sites_.size()) {
        msg(kNotBingoSite);
        current_ = remembered_;
    } else {
        current_ = found;
    }
    // Runs even when the site is the same as before, so leaving this field clears a fetched
    // inventory and it must be got again.
    DisplaySite();
}

void TBingGoodsFrm::BeginBtnClick() {
    if (sites_.empty()) return;
    SavedLab->hide();
    // A save of goods used disables the button; getting the inventory again allows another save.
    SaveBtn->setEnabled(true);
    dbf::Table& checkInf = dm_.CheckInfo;
    dbf::Table& invInfo = dm_.Inv_Info;
    if (!checkInf.active()) dm_.SafeOpenTable(checkInf);
    if (!invInfo.active()) dm_.SafeOpenTable(invInfo);
    goods_ = activity::BingoGoodsCalc::inventory(checkInf, invInfo, input());
    showAmount(BegInv, goods_.begBal);
    showAmount(Added, goods_.added);
    showAmount(Used, goods_.used);
    showAmount(Avail, goods_.available);
    // The typed figures belonged to the inventory fetched before, so both start again from zero.
    ending_ = goodsUsed_ = Amount();
    showAmount(EndInv, ending_);
    showAmount(Goods, goodsUsed_);
    if (!goods_.beginningFound) msg(kNoBeginning);
    backToField(EndInv);
}

void TBingGoodsFrm::EndInvEnter() {
    NoneLab->hide();
    // Told only once an inventory has been fetched and it has neither a beginning balance nor
    // additions. The test of the period keeps it silent before that.
    if (goods_.period.thisMon1st.isSet() && !goods_.beginningFound && goods_.added.isZero()) msg(kNoneAdded);
    setRed(EndLab, true);
    setRed(EndNote, true);
    EndInv->selectAll();
}

// Returns false and leaves held alone when the text does not read, so the exit handlers can stop
// with the ending inventory and goods used still as they were.
bool TBingGoodsFrm::readAmount(QLineEdit* field, Amount& held) {
    const std::string text = textOf(field);
    const auto a = activity::DealResultCalc::readMoney(text);
    if (!a) {
        // Told, and not used: the field shows what it held.
        msg(notAmountMessage(core::trimmed(text)));
        showAmount(field, held);
        return false;
    }
    held = *a;
    showAmount(field, held);
    return true;
}

void TBingGoodsFrm::EndInvExit() {
    // Done before the amount is read, so the label loses its red even when the amount is refused.
    setRed(EndLab, false);
    if (!readAmount(EndInv, ending_)) return;
    goodsUsed_ = activity::BingoGoodsCalc::goodsUsed(goods_, ending_);
    showAmount(Goods, goodsUsed_);
    MeansLab->show();
    EndNote->hide();
}

void TBingGoodsFrm::GoodsExit() {
    if (!readAmount(Goods, goodsUsed_)) return;
    if (!goodsUsed_.isZero()) {
        // The reverse of EndInvExit: here the typed goods used decide the ending inventory.
        ending_ = activity::BingoGoodsCalc::ending(goods_, goodsUsed_);
        showAmount(EndInv, ending_);
        NoneLab->hide();
    } else {
        ExitBtn->setFocus();
    }
}

void TBingGoodsFrm::SaveBtnClick() {
    if (sites_.empty()) return;
    // Taken once, so the check of the month and the records written use the same site and period.
    const activity::BingoGoodsInput in = input();
    // The inventory must be the one of the site and month shown.
    if (!goods_.period.thisMon1st.isSet() || goods_.period.thisMon1st != core::Date::fromYmd(in.year, in.month, 1)) {
        msg(kGetFirst);
        return;
    }
    if (ending_.isZero() && msg(kEndingZero, MsgKind::Confirmation, Buttons::YesNo, kTitle) == Answer::No) {
        // No means that nothing was used: with 300.00 available, the ending becomes 300.00 and the
        // goods used 0.00. Nothing is recorded yet; the user sees the new figures and must save
        // again.
        ending_ = goods_.available;
        goodsUsed_ = Amount();
        showAmount(EndInv, ending_);
        showAmount(Goods, goodsUsed_);
        return;
    }
    // Unlike the question above, No here changes no figure, so the user can correct the count.
    if (goodsUsed_.isNegative() && msg(kNegativeUse, MsgKind::Confirmation, Buttons::YesNo, kTitle) == Answer::No)
        return;
    // The goods used and the month-end inventory: one save, whole or not at all.
    dbf::Table& checkInf = dm_.CheckInfo;
    // An empty result means the save went through; otherwise it is the text to show. The lambda
    // opens the table if needed, as part of the save.
    const std::string failed = data::saveWhole(dm_, kGoodsSaveName, [&] {
        if (!checkInf.active()) dm_.SafeOpenTable(checkInf);
        activity::BingoGoodsCalc::record(checkInf, activity::BingoGoodsCalc::records(in, ending_, goodsUsed_));
    });
    if (!failed.empty()) {
        msg(failed, MsgKind::Error);
        // The figures stay and the button stays enabled, so the save can be tried again.
        return;
    }
    if (!goodsUsed_.isZero()) {
        SavedLab->show();
        // Keeps a second click from recording the same goods again. DisplaySite and BeginBtnClick
        // enable the button anew.
        SaveBtn->setEnabled(false);
    } else {
        NoneLab->show();
    }
    ExitBtn->setFocus();
}

// Gives mrCancel after a save as well; the records are already written by then, so the result does
// not tell whether anything was saved.
void TBingGoodsFrm::ExitBtnClick() { setModalResult(mrCancel); }
