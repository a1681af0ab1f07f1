/*
 * Asks for a period and a set of categories, then shows the checking totals or prints the records
 * behind them. BeginBtnClick is the centre: it checks the input, fills mCat, mForMonths, mPeriod
 * and mTotals, and opens the summary window or calls PrintLedger. Both outputs read those members,
 * so they depend on a Begin that was accepted. While printing, PrintLedger walks the period once
 * per chosen category and PrintLine adds to the running totals that PrintLedger resets and prints.
 * The tables belong to the shared data module and are released in FormClose.
 */
#include "finance/UpLedgerFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "reportframe/ReportPageFrame.h"
#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/KeepTable.h"
#include "data/Records.h"
#include "data/dmForm.h"
#include "finance/Ledger.h"
#include "finance/UpLedger1Frm.h"
#include "finance/UpLedger2Frm.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_UpLedgerFrm.h"

using namespace ui;
namespace CI = data::CHECKINF;
namespace II = data::INV_INFO;

namespace {

constexpr const char* kRevision = "Qvd 01/13";
constexpr int kByCheck = 1;  // INV_INFO filter mode: the invoices paid by one check

}  // namespace

// ---- the ledger window ----

TUpLedgerFrm::TUpLedgerFrm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::UpLedgerFrm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    MonthBox = form_->MonthBox;
    YearBox = form_->YearBox;
    Months = form_->Months;
    DisplayBox = form_->DisplayBox;
    DisplaySummary = form_->DisplaySummary;
    PrintDetails = form_->PrintDetails;
    UseLineBox = form_->UseLineBox;
    AllCats = form_->AllCats;
    SelectCats = form_->SelectCats;
    BeginBtn = form_->BeginBtn;
    ExitBtn = form_->ExitBtn;
    applyBoldRule(this);
    // Items go in by month order, so an item's index is its month number less one; FormActivate
    // and BeginBtnClick count on that.
    for (int m = 1; m <= 12; ++m) MonthBox->addItem(QString::fromStdString(core::Date::monthName(m)));
    setupCountEdit(Months, 2);
    sizeToChars(Months, 3);
    connect(MonthBox, &QComboBox::activated, this, [this](int) { BeginBtn->setFocus(); });
    for (QRadioButton* b : {DisplaySummary, PrintDetails})
        connect(b, &QRadioButton::clicked, this, [this] { DisplayBoxClick(); });
    for (QRadioButton* b : {AllCats, SelectCats})
        connect(b, &QRadioButton::clicked, this, [this] { UseLineBoxClick(); });
    onFieldExit(Months, [this] { MonthsExit(); }, ExitBtn);
    connect(BeginBtn, &QPushButton::clicked, this, [this] { BeginBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Months, BeginBtn, ExitBtn}) installNextFieldKeys(w);
}

TUpLedgerFrm::~TUpLedgerFrm() = default;

// Slot 0 is left out, since categories are numbered from 1.
void TUpLedgerFrm::setAllCategories(bool on) {
    for (std::size_t i = 1; i < mCat.size(); ++i) mCat[i] = on;
}

void TUpLedgerFrm::FormActivate() {
    // One day before the first of this month lies in the month before, across a new year too: on
    // 15 January 2025 it is 31 December 2024, which selects December and 2024.
    const core::Date lastMonth = core::Date::today().firstOfMonth().addDays(-1);
    MonthBox->setCurrentIndex(lastMonth.month() - 1);
    YearBox->setValue(lastMonth.year());
    setTextOf(Months, "1");
    setAllCategories(true);
    // The display buttons keep their state from the last opening, so the category box is brought
    // into line with them here.
    DisplayBoxClick();
}

// The summary covers all categories, so choosing it drops an earlier selection and disables the
// box. Going back to the details enables the box again but restores no selection.
void TUpLedgerFrm::DisplayBoxClick() {
    const bool print = PrintDetails->isChecked();
    UseLineBox->setEnabled(print);
    if (!print) {
        AllCats->setChecked(true);
        // setChecked does not emit clicked, so UseLineBoxClick will not run and the flags must be
        // set here.
        setAllCategories(true);
    }
    BeginBtn->setFocus();
}

// Choosing SelectCats changes no flag yet; BeginBtnClick asks for the selection afresh at each
// run.
void TUpLedgerFrm::UseLineBoxClick() {
    if (AllCats->isChecked()) setAllCategories(true);
}

// Brings a count above 12 down to 12, so 15 becomes 12. Other input stays as typed and is judged
// by BeginBtnClick.
void TUpLedgerFrm::MonthsExit() {
    const std::optional<int> months = finance::ledgerMonths(textOf(Months));
    if (months && *months > 12) setTextOf(Months, "12");
}

// Month and year come from the boxes as they stand, the count from mForMonths, which BeginBtnClick
// has to set before the summary or the heading asks for the text.
std::string TUpLedgerFrm::periodText(const char* separator) const {
    std::string s = MonthBox->currentText().toStdString() + separator + std::to_string(YearBox->value());
    if (mForMonths > 1) s += " and next " + std::to_string(mForMonths - 1);
    return s;
}

void TUpLedgerFrm::BeginBtnClick() {
    const std::optional<int> months = finance::ledgerMonths(textOf(Months));
    // A missing count and a count that gives no period end in the same message, before any member
    // has changed.
    const std::optional<finance::MonthPeriod> period =
        months ? finance::ledgerPeriod(YearBox->value(), MonthBox->currentIndex() + 1, *months) : std::nullopt;
    if (!period) {
        msg(finance::kMsgLedgerMonths, MsgKind::Error);
        backToField(Months);
        return;
    }
    if (SelectCats->isChecked() && PrintDetails->isChecked()) {
        // The selection form only adds flags, so without this clearing the categories of the last
        // run would join the new ones. If no box is ticked, the ledger prints no category at all.
        setAllCategories(false);
        if (reg_.UpLedger2Frm) reg_.UpLedger2Frm->ShowModal();
    }
    mForMonths = static_cast<std::uint16_t>(*months);
    mPeriod = *period;
    StrYear = std::to_string(mPeriod.thisMonEnd.year());
    // The totals are taken for the whole period whatever the selection, which narrows just the
    // printed sections.
    mTotals = finance::checkRegister(dm_.CheckInfo, mPeriod);
    normalCursor();
    if (DisplaySummary->isChecked()) {
        if (reg_.UpLedger1Frm) reg_.UpLedger1Frm->ShowModal();
    } else {
        PrintLedger();
    }
}

void TUpLedgerFrm::ExitBtnClick() { setModalResult(mrCancel); }

// Leaves the shared tables closed and unfiltered, with Inv_Info on its date index, so that a
// filter set for the ledger does not carry over to the next window that uses them.
void TUpLedgerFrm::FormClose() {
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.CheckInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.Inv_Info.setFiltered(false);
    dm_.Inv_Info.close();
    dm_.Inv_Info.setIndexName(II::INV_DATE.name);
    dm_.FlagNote.close();
}

// ---- the printed ledger ----

void TUpLedgerFrm::newPage(app::ReportPageFrame& f) {
    // The revision goes one line below the bottom of the page being left, so it must be written
    // before f.newPage.
    f.setY(f.bottom() + f.L());
    f.text(0, kRevision);
    f.newPage();
    // Raised before the heading, which prints the number and shows the opening balance on page 1
    // alone.
    ++page_;
    PrintHeading(f);
}

void TUpLedgerFrm::PrintHeading(app::ReportPageFrame& f) {
    f.setY(f.top());
    f.text(0, core::trimmed(f.settings().heading));
    f.titleRight(80, "General Ledger");
    // X is where the right-aligned title begins, its right end at column 80 less its width; the
    // right-hand lines below are placed from it. The page number starts 14 cells before X and the
    // period 7, which leaves room for seven characters such as "Page 10".
    const int X = f.x(80) - f.printer().textWidth("General Ledger");
    f.lines(1);
    f.text(0, "Dudarore Vadadod and Reports");
    f.textAt(X, "for " + orgLic_);
    f.lines(2);
    f.text(0, orgName_);
    f.textAt(X - 14 * f.C(), "Page " + std::to_string(page_));
    f.textAt(X - 7 * f.C(), periodText(" "));
    // The bank's name and the balances belong to the whole account, so a ledger of selected
    // categories goes without them.
    if (allCategories()) {
        f.lines(1);
        f.text(0, bankName_);
        if (page_ == 1) {
            f.lines(1);
            f.textRight(77, "Beginning Balance :");
            f.textRight(85, core::formatFixed(mTotals.begBal));
        }
    }
    f.lines(2);
}

// Prints the current CheckInfo record as one row and adds its amount to catTotal_. For an invoice
// check a second row follows with the sums of the invoices it paid, which also go into the totals
// of the run.
void TUpLedgerFrm::PrintLine(app::ReportPageFrame& f, int category) {
    dbf::Table& t = dm_.CheckInfo;
    const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
    // A record can fall under more than one category, so the amount is asked for the category
    // being printed and not simply taken from CHK_AMT.
    const core::Amount amount = finance::ledgerAmount(category, r.ACCT_NUM, r.CHK_AMT);
    catTotal_ += amount;
    // The margin in whole cells, with max guarding the division against a cell width of zero. A
    // margin of 50 and a cell of 10 give m = 5, so detail(13) is 18 cells from the left.
    const int m = f.left() / std::max(1, f.C());  // detail cells start m cells further right
    const auto detail = [&](int n) { return m + n; };
    // Right-aligns by counting characters: with m = 5 and n = 1, a four-digit number starts at
    // cell 2 and ends where cell 6 begins.
    const auto detailRight = [&](int n, const std::string& s) { f.textAt(f.left() + (m + n - app::charCount(s)) * f.C(), s); };
    if (r.CHK_NUM != 0) detailRight(1, std::to_string(r.CHK_NUM));
    if (r.CHK_SUB != "*") f.textAt(f.left() + detail(1) * f.C(), r.CHK_SUB);
    f.textAt(f.left() + detail(3) * f.C(), r.CHK_DATE.toString());
    f.textAt(f.left() + detail(13) * f.C(), r.PAY_TO);
    f.textAt(f.left() + detail(45) * f.C(), r.ACCT_NUM);
    f.textAt(f.left() + detail(48) * f.C(), r.SITE);
    f.textRight(75, core::formatFixed(amount));
    if (r.CHK_SUB == "#") f.text(75, "(EFT)");
    f.lines(1);
    // These two account codes mark a check that pays invoices; any other record is done after its
    // one row.
    if (r.ACCT_NUM != " A" && r.ACCT_NUM != "AA") return;

    // The invoices this check paid.
    core::Amount product, other, salesTax, gameTax;
    {
        dbf::Table& inv = dm_.Inv_Info;
        data::KeepTable keep(inv);
        inv.setFiltered(false);
        dm_.SafeOpenTable(inv);
        // The check number and the mode tell the filter which invoices to pass, so they are set
        // before it is switched on.
        dm_.mCheckNum = static_cast<std::int32_t>(r.CHK_NUM);
        dm_.mTestType = kByCheck;
        inv.setFiltered(true);
        // A check without invoices is reported and still gets its second row, with four zero sums.
        if (inv.isEmpty())
            msg("PLEASE NOTE: NO INVOICE FOUND FOR CHECK# " + std::to_string(r.CHK_NUM) +
                "\n\r\rCLICK 'OK' TO CONTINUE.");
        for (inv.first(); !inv.eof(); inv.next()) {
            product += II::GAME_DUE.get(inv);
            other += II::OTHER.get(inv);
            salesTax += II::SLS_TAX.get(inv);
            gameTax += II::GAME_TAX.get(inv);
        }
        inv.setFiltered(false);
    }
    invProduct_ += product;
    invOther_ += other;
    invSalesTax_ += salesTax;
    invGameTax_ += gameTax;
    f.text(3, "Prod:");
    f.textRight(17, core::formatFixed(product));
    f.textAt(f.left() + detail(13) * f.C(), "Other:");
    const std::string otherText = core::formatFixed(other);
    detailRight(24, otherText);
    // The sales tax label is placed from the start of the amount before it, so a longer amount
    // pulls it left. With m = 5 and "123.45", the start is 29 - 6 = 23, the label stands at 30 and
    // the tax ends at 41.
    const int otherStart = detail(24) - app::charCount(otherText);  // in cells from left
    const int taxLabel = otherStart + 7;
    f.text(taxLabel, "S.Tax:");
    f.textRight(taxLabel + 11, core::formatFixed(salesTax));
    f.textAt(f.left() + detail(40) * f.C(), "G.Tax:");
    detailRight(53, core::formatFixed(gameTax));
    const core::Amount invoiced = product + other + salesTax + gameTax;
    // Compares with the full check amount, not the category's. A check of 100.00 against invoices
    // of 60.00, 25.00 and 5.00 prints "Invoiced  90.00"; equal sums print nothing.
    if (r.CHK_AMT != invoiced) f.textRight(77, "Invoiced  " + core::formatFixed(invoiced));
    f.lines(1);
}

void TUpLedgerFrm::PrintSum(app::ReportPageFrame& f) {
    f.lines(1);
    f.textRight(77, "Main Account Ending Balance :");
    f.textRight(85, core::formatFixed(mTotals.endBal));
    f.lines(1);
}

// Reads the organisation's data, then prints the chosen categories one after the other. Each walks
// the whole period again, so a record that belongs to two categories is listed under both.
void TUpLedgerFrm::PrintLedger() {
    {
        data::KeepTable keep(dm_.SiteInfo);
        dm_.SiteInfo.setFiltered(false);
        dm_.SiteInfo.setIndexName(data::SITEINFO::SITE.name);
        dm_.SafeOpenTable(dm_.SiteInfo);
        // The first record in SITE order supplies the name, bank and licence for the headings; an
        // empty table leaves them blank.
        dm_.SiteInfo.first();
        const bool org = !dm_.SiteInfo.isEmpty();
        orgName_ = org ? data::SITEINFO::NAME.get(dm_.SiteInfo) : "";
        bankName_ = org ? data::SITEINFO::BANK_NAME.get(dm_.SiteInfo) : "";
        orgLic_ = org ? data::SITEINFO::CHAR_LIC.get(dm_.SiteInfo) : "";
    }
    app::FrameLayout layout;
    layout.topHalfLines = 4;
    layout.leftColumns = 5;
    layout.pageLines = 48;
    layout.copies = 1;
    layout.orientation = print::Orientation::Portrait;
    app::ReportPageFrame::run(reg_, layout, [&](app::ReportPageFrame& f) {
        // Reset inside the drawing function, so that each drawing starts at page 1 with empty
        // invoice totals.
        page_ = 1;
        PrintHeading(f);
        invProduct_ = invOther_ = invSalesTax_ = invGameTax_ = core::Amount();
        for (int category = 1; category <= finance::kLedgerCategories; ++category) {
            if (!mCat[static_cast<std::size_t>(category)]) continue;
            catTotal_ = core::Amount();
            const char* title = finance::ledgerTitle(category);
            f.text(0, title);
            f.lines(1);
            bool listed = false;
            finance::walkDates(dm_.CheckInfo, mPeriod.thisMon1st, mPeriod.nextMon1st, [&](dbf::Table& t) {
                const std::vector<int> in = finance::ledgerCategories(CI::ACCT_NUM.get(t), CI::SITE.get(t),
                                                                      CI::CHK_AMT.get(t));
                if (std::find(in.begin(), in.end(), category) == in.end()) return true;
                listed = true;
                PrintLine(f, category);
                // Tested after the whole record, so an invoice row stays on the page of its check.
                // The new page repeats the category's title.
                if (f.reachedBottom()) {
                    newPage(f);
                    f.text(0, std::string(title) + "    (Conitnued)");
                    f.lines(1);
                }
                return true;
            });
            if (allCategories() && !listed) {
                // The title has already moved on by a line, so one line back puts the remark
                // beside it. A ledger of selected categories shows the bare title instead.
                f.lines(-1);
                f.text(45, "None Reported");
                f.lines(1);
            }
            if (category == 12 && !catTotal_.isZero()) {
                f.down(f.L() / 2);
                f.text(3, "Totals:");
                const std::string product = core::formatFixed(invProduct_);
                f.textRight(17, product);
                // Each sum is placed from the start of the one before it: "1234.56" ends at 17 and
                // starts at 10, so the next sum ends at 28.
                const int productStart = 17 - app::charCount(product);
                const std::string other = core::formatFixed(invOther_);
                f.textRight(productStart + 18, other);
                const int otherStart = productStart + 18 - app::charCount(other);
                const std::string salesTax = core::formatFixed(invSalesTax_);
                f.textRight(otherStart + 18, salesTax);
                const int salesTaxStart = otherStart + 18 - app::charCount(salesTax);
                f.textRight(salesTaxStart + 20, core::formatFixed(invGameTax_));
            }
            // A category whose amounts cancel out to zero gets no total line, even though its
            // records were listed.
            if (!catTotal_.isZero()) {
                f.textRight(77, "Total :");
                f.textRight(85, core::formatFixed(catTotal_));
                f.lines(1);
            }
            if (f.reachedBottom()) newPage(f);
        }
        if (allCategories()) PrintSum(f);
        f.setY(f.bottom() + 6 * f.L());
        f.text(0, kRevision);
    });
    normalCursor();
}
