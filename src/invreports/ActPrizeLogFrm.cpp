/*
 * Takes one purchase of merchandise prizes, works out the value of each prize and prints a
 * month-end log with ruled rows to fill in by hand. The exit handlers check what was typed and
 * keep the accepted amounts in cost_, count_ and value_; printing uses these members and not the
 * fields' text. PrintBtnClick refuses combinations that don't fit together, looks up the
 * organization and site names, and then prints heading, rows and closing note in that order, each
 * part starting where the one before left off. With nothing entered the same path prints a blank
 * form.
 */
#include "invreports/ActPrizeLogFrm.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "inventory/DealLists.h"
#include "invreports/ActPrizeLog.h"
#include "invreports/RuledActivityForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_ActPrizeLogFrm.h"

using namespace ui;
using core::Amount;

namespace {

namespace SITEINFO = data::SITEINFO;

constexpr const char* kDefaultDescription = "PRIZE DESCRIPTION HERE";
// In the order of the GameTypeBox items, because PrintHeading uses the item number as the index.
const char* const kTypeLabels[] = {"PADDLE TICKETs", "TIPBOARDs", "RAFFLEs", "BINGO Prizes", "PULLTABs"};

std::string money(Amount a) { return core::formatFixed(a); }

}  // namespace

TActPrizeLogFrm::TActPrizeLogFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::ActPrizeLogFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    PrizeDescrip = form_->PrizeDescrip;
    PurchDate = form_->PurchDate;
    PurchPrice = form_->PurchPrice;
    PrizeCnt = form_->PrizeCnt;
    PrizeValue = form_->PrizeValue;
    GameTypeBox = form_->GameTypeBox;
    SiteLab = form_->SiteLab;
    Site = form_->Site;
    SiteQBtn = form_->SiteQBtn;
    SiteName = form_->SiteName;
    PrintBtn = form_->PrintBtn;
    CancelBtn = form_->CancelBtn;
    onRadioClick(GameTypeBox, this, [this] { GameTypeBoxClick(); });
    connect(PrizeDescrip, &QLineEdit::textChanged, this, [this] { PrizeDescripChange(); });
    connect(SiteQBtn, &QPushButton::clicked, this, [this] { SiteQBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    onFieldEnter(PurchPrice, [this] { PurchPriceEnter(); });
    onFieldExit(PurchPrice, [this] { PurchPriceExit(); }, CancelBtn);
    onFieldEnter(PrizeCnt, [this] { PrizeCntEnter(); });
    onFieldExit(PrizeCnt, [this] { PrizeCntExit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    // Comes last because it sizes and sets up the controls through the pointers assigned above.
    FormCreate();
}

TActPrizeLogFrm::~TActPrizeLogFrm() = default;

void TActPrizeLogFrm::FormCreate() {
    applyBoldRule(this);
    setupEdit(PrizeDescrip, 0, true);
    setupCountEdit(PrizeCnt, 3);
    setupEdit(Site, 3);
    fitChars(PrizeDescrip, 30);
    for (QLineEdit* e : {PurchPrice, PrizeValue}) sizeToChars(e, 11);
    sizeToChars(PrizeCnt, 4);
    sizeToChars(Site, 4);
    PurchDate->setMaximumWidth(editWidthFor(PurchDate, 12) + 24);
    for (QPushButton* b : {SiteQBtn, PrintBtn, CancelBtn}) installNextFieldKeys(b);
    fitTitle(this);
}

int TActPrizeLogFrm::gameTypeItem() const { return checkedItem(GameTypeBox); }

void TActPrizeLogFrm::chooseGameType(int item) { checkItem(GameTypeBox, item); }

// ---- opening ----

void TActPrizeLogFrm::FormActivate() {
    {
        // Setting the text fires textChanged at once. The guard marks this change as the program's
        // own, so PrizeDescripChange doesn't take the default for a typed description; the inner
        // braces end the guard before the user can type.
        ui::FlagGuard filling(filling_);
        setTextOf(PrizeDescrip, kDefaultDescription);
    }
    described_ = false;
    // The date starts 30 days back: opened on 31 March, the window offers 1 March.
    setPickerDate(PurchDate, core::Date::today().addDays(-30));
    cost_ = value_ = Amount();
    count_ = 0;
    setTextOf(PurchPrice, "0.00");
    setTextOf(PrizeCnt, "0");
    setTextOf(PrizeValue, "0.00");
    // No game type chosen: the group's buttons are made exclusive again after clearing them.
    GameTypeBox->setEnabled(true);
    for (QRadioButton* item : GameTypeBox->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        // Qt keeps the checked button of an exclusive group checked, so setChecked(false) works
        // only while exclusivity is off.
        item->setAutoExclusive(false);
        item->setChecked(false);
        item->setAutoExclusive(true);
    }
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    const std::int64_t records = sites.recordCount();
    // The count includes a first record that isn't offered as a site: 2 records mean one site,
    // which is filled in below, while 3 or more leave a choice and start at "000", no site.
    if (records > 2) {
        setTextOf(Site, "000");
        SiteName->clear();
    } else {
        sites.first();
        if (!sites.eof()) sites.next();
        // The eof test covers a step to the second record that finds nothing; the site then falls
        // back to "000" with an empty name.
        const bool one = records == 2 && !sites.eof();
        setTextOf(Site, one ? SITEINFO::SITE.get(sites) : std::string("000"));
        SiteName->setText(QString::fromStdString(one ? SITEINFO::NAME.get(sites) : std::string()));
    }
    // With one site or none there is nothing to choose, so the controls are hidden. The hidden
    // Site field still holds the number that printing reads.
    for (QWidget* w : std::initializer_list<QWidget*>{SiteLab, Site, SiteQBtn}) showIf(w, records > 2);
    if (records < 2) {
        msg("PLEAS EXIT AND ENTER 'SITE' INFORMATION UNDER 'FILE'.\n\r\rCLICK 'OK' TO CONTINUE.");
        CancelBtn->setFocus();
    } else {
        backToField(PrizeDescrip);
    }
}

void TActPrizeLogFrm::CancelBtnClick() { Close(); }

// ---- the entries ----

void TActPrizeLogFrm::PrizeDescripChange() {
    if (!filling_) described_ = true;
}

void TActPrizeLogFrm::PurchPriceEnter() { entered_ = textOf(PurchPrice); }
void TActPrizeLogFrm::PrizeCntEnter() { entered_ = textOf(PrizeCnt); }

void TActPrizeLogFrm::computeValue() {
    // For example, 200.00 over 3: 2000000 ten-thousandths divided by 3 is 666666, remainder 2.
    // Twice the remainder, 4, exceeds 3, so the value rounds up to 66.6667.
    value_ = invreports::prizeValue(cost_, count_);
    setTextOf(PrizeValue, money(value_));
}

void TActPrizeLogFrm::PurchPriceExit() {
    const std::string typed = core::trimmed(textOf(PurchPrice));
    const std::optional<Amount> a = Amount::fromTyped(typed);
    if (!a) {
        msg("THE TOTAL COST [ " + typed + " ] IS NOT A NUMBER.\n\rIT IS NOT CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.");
        // cost_ still holds the last accepted amount, so the refused text is replaced by it and
        // the value computed earlier stays valid.
        setTextOf(PurchPrice, money(cost_));
        backToField(PurchPrice);
        return;
    }
    cost_ = *a;
    setTextOf(PurchPrice, money(cost_));
    // Without a count there is nothing to divide by yet; PrizeCntExit computes the value once the
    // count arrives, so the two fields can be filled in either order.
    if (count_ != 0) computeValue();
    // A cost without a count sends the user on to the count. Both at zero passes, since that is
    // how a blank form is printed.
    if (cost_ > Amount() && count_ == 0) {
        msg("COUNT = 0? PLEASE CHECK.\n\r\rCLICK 'OK' TO CONTINUE.");
        backToField(PrizeCnt);
        return;
    }
    PrintBtn->setFocus();
}

void TActPrizeLogFrm::PrizeCntExit() {
    const std::string typed = core::trimmed(textOf(PrizeCnt));
    std::int64_t n = 0;
    // An empty field counts as 0. Digits alone are accepted, so "12" passes while "-1" and "1.5"
    // are refused, and std::stoll never sees text it would throw on.
    bool ok = typed.empty() || typed.find_first_not_of("0123456789") == std::string::npos;
    if (ok && !typed.empty()) n = std::stoll(typed);
    if (!ok) {
        msg("THE COUNT [ " + typed + " ] IS NOT A WHOLE NUMBER.\n\rIT IS NOT CHANGED.\n\r\rCLICK 'OK' TO CONTINUE.");
        setTextOf(PrizeCnt, std::to_string(count_));
        backToField(PrizeCnt);
        return;
    }
    count_ = n;
    setTextOf(PrizeCnt, std::to_string(count_));
    if (cost_ > Amount() && count_ > 0) {
        computeValue();
        PrintBtn->setFocus();
    }
}

void TActPrizeLogFrm::GameTypeBoxClick() { PrintBtn->setFocus(); }

void TActPrizeLogFrm::SiteExit() {
    const std::string t = core::trimmed(textOf(Site));
    // Pads to three digits, so "7" becomes "007" and an empty field "000", the mark for no site.
    // The key search and the comparisons with "000" when printing rely on this form. The
    // subtraction runs only for texts shorter than 3, so the unsigned size cannot wrap.
    setTextOf(Site, t.size() >= 3 ? t : std::string(3 - t.size(), '0') + t);
}

void TActPrizeLogFrm::SiteQBtnClick() {
    if (TSelSiteNumFrm* picker = reg_.SelSiteNumFrm) {
        picker->mTheSite = textOf(Site);
        picker->ShowModal();
        // mTheSite carries the current site in and the choice out; a blank result leaves the field
        // as it was.
        if (!core::trimmed(picker->mTheSite).empty()) setTextOf(Site, picker->mTheSite);
    }
    PrintBtn->setFocus();
}

// ---- the printed log ----

bool TActPrizeLogFrm::blankForm() const { return count_ == 0 && cost_.isZero() && gameTypeItem() < 0; }

void TActPrizeLogFrm::PrintBtnClick() {
    // The three checks let through either a complete purchase or a count and cost that are both
    // zero. A game type is required only with a complete purchase.
    if (count_ == 0 && !cost_.isZero()) {
        msg("THE PRIZE COUNT SHOULD NOT BE ZERO.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    if (count_ >= 1 && cost_.isZero()) {
        msg("THE TOTAL COST SHOULD NOT BE ZERO.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    if (count_ > 0 && !cost_.isZero() && gameTypeItem() < 0) {
        msg("PLEASE INDICATE THE GAME_TYPE FOR THE PRIZES.\n\r\rCLICK 'OK' TO CONTINUE.");
        return;
    }
    const data::SiteInfoRecord org = inventory::organizationRecord(dm_.SiteInfo);
    orgName_ = org.NAME;
    orgLic_ = org.CHAR_LIC;
    // Cleared first so that a site not found prints without a name instead of with the one from an
    // earlier print.
    siteName_.clear();
    if (textOf(Site) != "000") {
        dbf::Table& sites = dm_.SiteInfo;
        sites.setFiltered(false);
        sites.setIndexName("SITE");
        if (!sites.active()) dm_.SafeOpenTable(sites);
        if (sites.findKey(textOf(Site))) siteName_ = SITEINFO::NAME.get(sites);
    }
    app::ReportPageFrame::run(
        reg_, invreports::ruledLayout(47),
        [this](app::ReportPageFrame& f) {
            f.printer().setFontStyle(print::fsBold);
            PrintHeading(f);
            // Has to follow the heading, because it rules rows from the current height down to the
            // bottom of the page.
            PrintLines(f);
            PrintPageEnd(f);
        },
        {}, "INFORMATIONTO PRINTER COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.");
    CancelBtn->setFocus();
}

void TActPrizeLogFrm::PrintHeading(app::ReportPageFrame& f) {
    const bool blank = blankForm();
    const int type = gameTypeItem();
    f.setY(f.top());
    f.text(0, core::trimmed(f.settings().heading));
    f.text(33, "Month-End Merchandise Log");
    f.text(65, type >= 0 ? "For " + std::string(kTypeLabels[type]) : std::string("Merchandise Prizes"));
    f.lines(1);
    f.text(0, "Minnesota Lawful Gambling");
    f.down(4);
    // Printed 4 units lower than the line it belongs to; the move back afterwards keeps the
    // description on the original line.
    f.text(37, "(Substitute LG 830)");
    f.down(-4);
    // The default text is never printed as a description unless the user has changed the field.
    if (described_) f.text(65, textOf(PrizeDescrip));
    f.down(f.L() * 3 / 2);
    f.text(0, orgName_ + " ( " + orgLic_ + " )");
    const core::Date d = ui::pickerDate(PurchDate);
    f.text(65, blank ? std::string("Purchase Date:")
                     : "Purchase Date: " + std::to_string(d.month()) + "/" + std::to_string(d.day()) + "/" +
                           std::to_string(d.year()));
    f.lines(1);
    if (textOf(Site) != "000") f.text(0, "Site:  " + siteName_ + " ( " + textOf(Site) + " )");
    f.text(65, blank ? std::string("Total Cost:") : "Total Cost:      $" + money(cost_));
    f.lines(1);
    f.text(65, blank ? std::string("Prize Count:") : "Prize Count:         " + std::to_string(count_));
    f.lines(1);
    f.text(65, blank ? std::string("Prize Cost Each:") : "Prize Cost Each:  $" + money(value_));
    f.down(f.L() * 3 / 2);
    invreports::ruledLine(f, {{0, 86}}, {}, 4);
    f.down(6);
    // The two heading lines use the same columns, so their texts read downwards as one title:
    // "Available" over "Prize Count" at column 0, "Game Serial #" over "( if any )" at 30. Moving
    // a column means changing both lists, and the ruling in PrintDashLine with them.
    const std::pair<int, const char*> first[] = {{0, "  Available"},     {10, "  Awarded"},    {20, "  Awarded"},
                                                 {30, "Game Serial #"},   {45, "   Remaining"},
                                                 {63, "Month-End  *see note below"}};
    for (const auto& [c, s] : first) f.text(c, s);
    f.down(f.L() + 4);
    const std::pair<int, const char*> second[] = {{0, "Prize Count"},    {10, "      Date"},
                                                  {20, "   Count"},      {30, "   ( if any )"},
                                                  {45, "   Prize Count"}, {63, "Prize Value    (Month/Year)"}};
    for (const auto& [c, s] : second) f.text(c, s);
    f.down(f.L() + 6);
    PrintDashLine(f);
    if (blank) {
        f.lines(2);
        return;
    }
    f.down(f.L() / 2);
    // The first row opens with the whole count under "Available Prize Count". The half line before
    // it and the line and a half after it add up to about the two lines a blank form moves, so the
    // rows below start at nearly the same height on both.
    f.text(4, std::to_string(count_));
    f.down(f.L() * 3 / 2);
}

// Draws the ruling for both the heading and the rows, which keeps their columns aligned. The gap
// from 56 to 63 sets the month-end columns apart from the awards.
void TActPrizeLogFrm::PrintDashLine(app::ReportPageFrame& f) {
    invreports::ruledLine(f, {{0, 56}, {63, 86}}, {10, 20, 28, 29, 45}, f.L() / 2);
}

void TActPrizeLogFrm::PrintLines(app::ReportPageFrame& f) {
    // The height is tested before each row, so a row begun just above the bottom is still
    // finished, and the closing note starts below it. The two-line step is what brings the loop to
    // its end.
    while (f.y() < f.bottom()) {
        PrintDashLine(f);
        f.lines(2);
    }
}

void TActPrizeLogFrm::PrintPageEnd(app::ReportPageFrame& f) {
    f.text(0, "At end of every month, if there are any un-awarded prizes then");
    f.down(f.L() + 4);
    f.text(0, "           multiply the 'Prize Cost Each' amount by the 'Remaining Prize Count' for the 'Month-End "
              "Prize Value'.");
    f.down(f.L() + 4);
    f.text(0, "           Enter (or add) the 'Month-End Prize Value' amount on LG100F line 10.");
    f.lines(2);
    f.text(0, invreports::kRuledFormMark);
}
