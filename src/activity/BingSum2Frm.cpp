/*
 * Fills the on-screen bingo summary from what the launching window has already worked out.
 * FormActivate copies the launcher's inventory sums and asks it to walk the month's records, so
 * the launcher's dates, site choice and sums must be set before this window opens. The occasions
 * from that walk stay in occasions_, and first_ is the index of the one in the upper row; the two
 * buttons change that index and redraw both rows through showRow. The totals come from the same
 * walk and cover the whole month, whichever two occasions are in view.
 */
#include "activity/BingSum2Frm.h"

#include <QLabel>
#include <QPushButton>

#include "activity/BingSumFrm.h"
#include "platform/ui/Widgets.h"
#include "session/Registry.h"
#include "ui_BingSum2Frm.h"

using activity::BingoOccasion;
using activity::BingoOccasionWalker;
using core::Amount;

namespace {

void put(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }
void put(QLabel* label, Amount a) { put(label, a.toString()); }

}  // namespace

// The launcher is held by reference and read again on each activation, so it must outlive this
// window.
TBingSum2Frm::TBingSum2Frm(session::Registry& reg, TBingSumFrm& launcher, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::BingSum2Frm>()), reg_(reg), launcher_(launcher) {
    form_->setupUi(this);
    Ui::BingSum2Frm& f = *form_;
    // These pointers only alias the widgets setupUi has just made; the Qt parent chain owns them,
    // so nothing here deletes them.
    EbingoLab = f.EbingoLab, AllLab = f.AllLab, Site = f.Site, SiteName = f.SiteName, MonthLab = f.MonthLab;
    BankorLink1 = f.BankorLink1, BankorLink2 = f.BankorLink2, CashorPro1 = f.CashorPro1, CashorPro2 = f.CashorPro2;
    Label18 = f.Label18, Label25 = f.Label25, Label19 = f.Label19, Label9 = f.Label9;
    PrizeLab = f.PrizeLab, OwedUs = f.OwedUs, WeOwe = f.WeOwe;
    Date1 = f.Date1, DTA1 = f.DTA1, Gross1 = f.Gross1, Prizes1 = f.Prizes1, Net1 = f.Net1, Dep1 = f.Dep1, LS1 = f.LS1,
    Chk1 = f.Chk1, ByChk1 = f.ByChk1, Merch1 = f.Merch1;
    Date2 = f.Date2, DTA2 = f.DTA2, Gross2 = f.Gross2, Prizes2 = f.Prizes2, Net2 = f.Net2, Dep2 = f.Dep2, LS2 = f.LS2,
    Chk2 = f.Chk2, ByChk2 = f.ByChk2, Merch2 = f.Merch2;
    GrossTot = f.GrossTot, PrizesTot = f.PrizesTot, NetTot = f.NetTot, DepTot = f.DepTot, LSTot = f.LSTot;
    TotLinked = f.TotLinked, LinkedLab = f.LinkedLab;
    BegInv = f.BegInv, PurchAdd = f.PurchAdd, GoodsUsed = f.GoodsUsed, EndInv = f.EndInv;
    Show1stBtn = f.Show1stBtn, ShowNextBtn = f.ShowNextBtn, CancelBtn = f.CancelBtn;

    // FormCreate
    ui::applyBoldRule(this);
    for (QLabel* l : {Gross1, Prizes1, Net1, Dep1, LS1, Chk1, Merch1, Gross2, Prizes2, Net2, Dep2, LS2, Chk2, Merch2,
                      GrossTot, PrizesTot, NetTot, DepTot, LSTot, TotLinked, BegInv, PurchAdd, GoodsUsed, EndInv}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::fitTexts(l, {"-999999999.00"});
    }
    // The column heads stand over their amounts.
    for (const char* head : {"GrossLab", "PrizesLab", "NetLab", "PaidInLab", "PaidOutLab", "NetLab2", "Label18",
                             "Label25"})
        if (auto* l = findChild<QLabel*>(head)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {BankorLink1, BankorLink2, CashorPro1, CashorPro2}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sample has the shape showRow writes for paper bingo at several sites: the time text, two
    // spaces and the site number.
    for (QLabel* l : {DTA1, DTA2}) ui::fitTexts(l, {" 7:00PM (65535)  000"});
    for (QLabel* l : {Date1, Date2}) ui::fitTexts(l, {"No Gross Record", "12/30/2025 (Wed)"});
    connect(Show1stBtn, &QPushButton::clicked, this, [this] { Show1stBtnClick(); });
    connect(ShowNextBtn, &QPushButton::clicked, this, [this] { ShowNextBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    for (QPushButton* b : {Show1stBtn, ShowNextBtn, CancelBtn}) installNextFieldKeys(b);
    ui::fitTitle(this);
}

TBingSum2Frm::~TBingSum2Frm() = default;

void TBingSum2Frm::FormActivate() {
    ShowNextBtn->setEnabled(true);
    // One flag picks the layout. The second list holds the bank deposit, check and merchandise
    // labels, which show only for paper bingo; DepTot and LSTot stay visible and change meaning
    // below.
    const bool e = launcher_.eBingo();
    for (QWidget* w : std::initializer_list<QWidget*>{EbingoLab, PrizeLab, OwedUs, WeOwe}) ui::showIf(w, e);
    for (QWidget* w : std::initializer_list<QWidget*>{Dep1, Dep2, Label19, Label9, ByChk1, Chk1, ByChk2, Chk2, Label18,
                                                      Label25, Merch1, Merch2})
        ui::showIf(w, !e);
    put(BankorLink1, e ? " " : " Bank");
    put(BankorLink2, e ? " " : "Deposit");
    put(CashorPro1, e ? "Provider" : "Cash");
    put(CashorPro2, e ? "Fee" : "+/-");
    put(MonthLab, launcher_.monthText());

    // Must be set before Show1stBtnClick, because showRow uses it to decide whether a site number
    // follows the time. With all sites chosen but just one bingo site, neither AllLab nor Site is
    // shown.
    multiSite_ = launcher_.mAllSites && launcher_.mSiteCount > 1;
    ui::showIf(Site, !launcher_.mAllSites);
    ui::showIf(SiteName, !launcher_.mAllSites);
    ui::showIf(AllLab, multiSite_);
    if (!launcher_.mAllSites) {
        put(Site, launcher_.reportSite());
        put(SiteName, launcher_.reportSiteName());
    }
    put(BegInv, launcher_.mBegBal);
    put(PurchAdd, launcher_.mGoodsAdded);
    put(GoodsUsed, launcher_.mGoodsUsed);
    put(EndInv, launcher_.mEndBal);

    // The whole month, for the totals.
    const activity::BingoMonth month = launcher_.AllSiteSess(true);
    // month.problem is not looked at here: DisplaySum walks the same month first and opens this
    // window only when there is no problem.
    occasions_ = month.occasions;
    const activity::BingoMonthTotals& t = month.totals;
    put(GrossTot, t.gross);
    put(PrizesTot, t.prizes);
    put(NetTot, t.net);
    put(DepTot, e ? launcher_.PrizePayoutDue(2) : t.deposit);
    put(LSTot, e ? t.fee : t.longShort);
    ui::showIf(TotLinked, !t.linked.isZero());
    ui::showIf(LinkedLab, !t.linked.isZero());
    put(TotLinked, t.linked);
    Show1stBtnClick();
}

// A null occasion marks an unused row, which reads "None" with zero amounts, so nothing from an
// earlier occasion is left standing.
void TBingSum2Frm::showRow(const Row& row, const BingoOccasion* o) {
    if (!o) {
        put(row.date, "None");
        put(row.dta, "");
        for (QLabel* l : {row.gross, row.prizes, row.net, row.dep, row.ls, row.chk, row.merch}) put(l, "0.00");
        return;
    }
    const bool e = launcher_.eBingo();
    std::string date = o->date.isEmpty() ? std::string("No Gross Record") : o->date.toString();
    if (!e && !o->date.isEmpty()) date += " " + BingoOccasionWalker::shortWeekday(o->date);
    put(row.date, date);
    // E-bingo rows show the site in place of the time. Paper rows show the time and add the site
    // only when several are mixed.
    put(row.dta, e ? "  " + o->site : o->timeText + (multiSite_ ? "  " + o->site : std::string()));
    put(row.gross, o->gross);
    put(row.prizes, o->prizes);
    put(row.net, o->net);
    // Filled for e-bingo too; FormActivate has hidden the deposit, check and merchandise labels in
    // that case.
    put(row.dep, o->deposit);
    put(row.ls, e ? o->fee : o->longShort);
    put(row.chk, o->checks);
    put(row.merch, o->merchandise);
}

void TBingSum2Frm::Show1stBtnClick() {
    first_ = 0;
    showRow({Date1, DTA1, Gross1, Prizes1, Net1, Dep1, LS1, Chk1, Merch1}, occasions_.empty() ? nullptr : &occasions_[0]);
    // A month with one occasion leaves this row at "None", and with two or fewer there is nothing
    // to step to.
    showRow({Date2, DTA2, Gross2, Prizes2, Net2, Dep2, LS2, Chk2, Merch2}, occasions_.size() < 2 ? nullptr : &occasions_[1]);
    ShowNextBtn->setEnabled(occasions_.size() > 2);
}

void TBingSum2Frm::ShowNextBtnClick() {
    // Keeps first_ + 1 inside the list. The test adds to first_ rather than subtracting from
    // size(), which is unsigned and would wrap on an empty list.
    if (first_ + 2 >= occasions_.size()) return;
    // The view slides by one occasion, not two, so the lower row moves up. With five occasions
    // first_ runs from 0 to 3, and the last view shows the fourth and fifth.
    ++first_;
    showRow({Date1, DTA1, Gross1, Prizes1, Net1, Dep1, LS1, Chk1, Merch1}, &occasions_[first_]);
    showRow({Date2, DTA2, Gross2, Prizes2, Net2, Dep2, LS2, Chk2, Merch2}, &occasions_[first_ + 1]);
    ShowNextBtn->setEnabled(first_ + 2 < occasions_.size());
}

void TBingSum2Frm::CancelBtnClick() {
    TotLinked->hide();
    LinkedLab->hide();
    setModalResult(ui::mrCancel);
}
