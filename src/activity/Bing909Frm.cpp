/*
 * Takes in the figures of one bingo session, shows the totals worked out from them, and writes the
 * session to CheckInfo in a single save; its other mode looks up a saved session and shows it
 * again. The caller sets mNew909 before FormActivate, which picks the mode and runs Prepare. From
 * then on the exit handler of an amount or count field turns its text into a held value (entries_,
 * attendance_, lossCheck_), puts the old value back when the text cannot be read, and calls
 * showFigures where the totals depend on it. Saving uses those held values, so a field has to be
 * left before its new text counts; only the hour and AM/PM are read from their boxes. preparing_
 * keeps handlers called by code from moving the focus or showing messages.
 */
#include "activity/Bing909Frm.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "activity/BingoSessionRecords.h"
#include "activity/DealResultCalc.h"
#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/Settings.h"
#include "data/WholeSave.h"
#include "data/dmForm.h"
#include "masterdata/SelSiteNumFrm.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_Bing909Frm.h"

using namespace ui;
using activity::BingoSessionCalc;
using core::Amount;
using core::Date;

namespace {

constexpr const char* kNoBingoSite = "NO SITE IS MARKED AS A BINGO SITE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoBingoSiteEBingo =
    "NO SITE IS MARKED AS A BINGO SITE\n\r\rCHECK YOUR SITE LICENSE INFORMATION.\n\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kDuplicate =
    "A FORM LG909/920 IS ALREADY ON RECORD\n\rFOR THIS DATE AND HOUR.\n\r \n\rTO MAKE CHANGES GO TO THE FINANCIAL "
    "RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kGrossZero = "GROSS = 0.00, DO YOU WANT TO QUIT THIS SESSION?";
constexpr const char* kMerchAboveDeposit = "MERCHANDISE PRIZE VALUE IS GREATER THAN THE DEPOSIT AMOUNT. IS THIS OK?";
constexpr const char* kAskPrizeChecks = "SHOULD WE RECORD THE PRIZE CHECK (USE '1P') NOW?";
constexpr const char* kAskLossCheck = "WOULD YOU LIKE TO ENTER THE LOSS CHECK NOW?";
constexpr const char* kAskPrint = "THIS LG909/920 SESSION INFORMATION HAS BEEN SAVED.\n\rWOULD YOU LIKE TO PRINT THE FORM NOW?";
constexpr const char* kWrongTime = "DATE OK, CHECK THE SESSION HOUR? TRY AGAIN?\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kNoSession =
    "NO PAPER-BINGO SESSION FOUND\n\rFOR THIS DATE AND HOUR.\n\rCHECK THE 'FINANCIAL RECORDS' FOR E-BINGO.\n\r\rCLICK "
    "'OK' TO CONTINUE.";
constexpr const char* kNoNetRecord =
    "NO DEPOSIT '1C' FOUND BEFORE ANOTHER SESSION ('1A/6A') RECORD.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kFoundHint = " Correct in the Financial records, view & edit...";
constexpr const char* kSavedPaper =
    "THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.\n\r\rIF A CORRECTION IS NEEDED GO TO 'FINANCIAL VIEW/EDIT' "
    "\n\rFOR THE '1A', '1B', '1C' RECORDS.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSavedPilot =
    "THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.\n\r\rIF A CORRECTION IS NEEDED GO TO 'FINANCIAL VIEW/EDIT' "
    "\n\rFOR THE '6A',  '6B',  '6C'  RECORDS.\n\r  \n\rBE SURE TO SEE THE 'PROVIDER FEE' AND\n\rTHE 'FROM-PILOT' OR "
    "'TO-PILOT' ABOUT PRIZES IN \n\rTHE NEXT MONTH FINANCIAL RECORDS.\n\r  \n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kSavedEgs =
    "THE REPORT HAS BEEN SAVED IN THE FINANCIAL RECORDS.\n\r\rIF A CORRECTION IS NEEDED GO TO 'FINANCIAL VIEW/EDIT' "
    "\n\rFOR THE  '6A',  '6B',  '6C'  RECORDS.\n\r  \n\rBE SURE TO SEE THE 'PROVIDER FEE' AND\n\rTHE 'FROM-EGS' OR "
    "'TO-EGS' ABOUT PRIZES IN\n\rTHE NEXT MONTH FINANCIAL RECORDS.\n\r  \n\r\rCLICK 'OK' TO CONTINUE.";

std::string notAmountMessage(const std::string& text) {
    return "( " + text + " ) IS NOT AN AMOUNT.\n\rTYPE THE AMOUNT WITH AT MOST TWO DECIMALS.\n\r\rCLICK 'OK' TO CONTINUE.";
}
std::string notNumberMessage(const std::string& text) {
    return "( " + text + " ) IS NOT A WHOLE NUMBER.\n\r\rCLICK 'OK' TO CONTINUE.";
}
std::string notDateMessage(const std::string& text) {
    return "( " + text + " ) IS NOT A DATE (MONTH/DAY/YEAR).\n\r\rCLICK 'OK' TO CONTINUE.";
}

// The typed date fields show the date they took in full (MM/dd/yyyy).
std::string typedText(Date d) { return d.toString(); }

std::string money(Amount a) { return a.toString(); }

// An item's position in this list is used as its number: BingoTypeClick casts it straight to
// activity::BingoType. The order of the buttons in the group and the order of the enum must
// therefore stay the same.
QList<QRadioButton*> itemsOf(const QGroupBox* group) { return group->findChildren<QRadioButton*>(); }

}  // namespace

// dm_ is bound by dereferencing reg.dmForm, so the data module has to exist before this window is
// built.
TBing909Frm::TBing909Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::Bing909Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    // setupUi creates the widgets, so the members can be filled only after it. They are plain
    // aliases of the form's widgets and own nothing.
    Ui::Bing909Frm& f = *form_;
    BingoType = f.BingoType;
    SiteLab = f.SiteLab;
    Site = f.Site;
    SiteBtn = f.SiteBtn;
    UseCalendar = f.UseCalendar;
    DateSess = f.DateSess;
    SessDate = f.SessDate;
    Hour = f.Hour;
    AmPm = f.AmPm;
    AttendLab = f.AttendLab;
    Attendance = f.Attendance;
    AdmLab = f.AdmLab;
    Admission = f.Admission;
    CouponLab = f.CouponLab;
    Coupon = f.Coupon;
    FloorLab = f.FloorLab;
    FloorSales = f.FloorSales;
    NetSales = f.NetSales;
    PrizeLab = f.PrizeLab;
    InCash = f.InCash;
    PrizeChkLab = f.PrizeChkLab;
    ByCheck = f.ByCheck;
    LinkPoolLab = f.LinkPoolLab;
    ByLink = f.ByLink;
    ByLinkNote = f.ByLinkNote;
    MerchLab = f.MerchLab;
    MerchValue = f.MerchValue;
    NetPrizesLab = f.NetPrizesLab;
    TotalPrizes = f.TotalPrizes;
    NetProfitLab = f.NetProfitLab;
    Profit = f.Profit;
    DepLossLabel = f.DepLossLabel;
    TheDeposit = f.TheDeposit;
    DateDep = f.DateDep;
    DepDate = f.DepDate;
    UseNegLab = f.UseNegLab;
    ChkLab = f.ChkLab;
    ChkNum = f.ChkNum;
    ChkNote = f.ChkNote;
    LSnote = f.LSnote;
    LSnum = f.LSnum;
    DoBothBox = f.DoBothBox;
    OutBox = f.OutBox;
    FinishedBtn = f.FinishedBtn;
    FindBtn = f.FindBtn;
    PrintBtn = f.PrintBtn;
    PrintRecordBtn = f.PrintRecordBtn;
    ClearBtn = f.ClearBtn;
    ExitBtn = f.ExitBtn;

    // FormCreate
    applyBoldRule(this);
    setupEdit(Site, 3);
    sizeToChars(Site, 3);
    setupEdit(Hour, 5);
    sizeToChars(Hour, 5);
    setupEdit(AmPm, 2, true);
    sizeToChars(AmPm, 2);
    setupCountEdit(Attendance, 5);
    setupCountEdit(ChkNum, 6);
    for (QLineEdit* e : {Admission, Coupon, FloorSales, InCash, ByCheck, ByLink, MerchValue, TheDeposit})
        setupAmountEdit(e, 11);
    for (QLineEdit* e : {Attendance, ChkNum, NetSales, TotalPrizes, Profit, LSnum, Admission, Coupon, FloorSales, InCash,
                         ByCheck, ByLink, MerchValue, TheDeposit})
        sizeToChars(e, 11);
    for (QLineEdit* e : {SessDate, DepDate}) {
        setupTypedDate(e);
        sizeToChars(e, 11);
    }
    for (QDateEdit* d : {DateSess, DateDep}) installDateStepKeys(d);
    // The typed dates step by day too ("+" or "=" one day later, "-" one day earlier).
    installStepKeys(SessDate, [this](int days) { setSessionDate(sessionDate_.addDays(days)); });
    // A step counts from the held date, not from text still being typed. Stepping the session date
    // also moves the deposit date, through setSessionDate, while stepping the deposit date leaves
    // the session date alone.
    installStepKeys(DepDate, [this](int days) { setDepositDate(depositDate_.addDays(days)); });
    // The captions for the floor, prize-check and deposit labels are the ones BingoTypeClick and
    // DoBothBoxClick set later, so a caption changed there has to be changed here too.
    fitTexts(FloorLab, {"Floor Sales  . . . . . .", "Total Sales . . . . . .", "Bingo Gross . . . . . . ."});
    fitTexts(PrizeChkLab, {"by Prize-Check(s). . .", "Credits Won (9)", "Prizes Awarded"});
    fitTexts(DepLossLabel, {"Cash Deposit (or Loss Check)", "      Provider Fee+Tax / Date", "Profit (or Loss) to Report"});
    fitTexts(ByLinkNote, {"You Owe", "Due You"});
    fitTexts(ChkNote, {"0 = 'No Check Now'"});
    fitTexts(ChkLab, {"Check #"});
    for (QWidget* w : std::initializer_list<QWidget*>{SiteLab, Site, SiteBtn, ChkNum, ChkLab, ChkNote, DateSess,
                                                      SessDate, DateDep, DepDate, PrintBtn, PrintRecordBtn, FindBtn,
                                                      ClearBtn, LSnum, LSnote, ByLinkNote})
        keepPlace(w);

    const auto items = itemsOf(BingoType);
    // Qt emits clicked for a press by the user, not for setChecked. Code that selects a type must
    // therefore call BingoTypeClick itself, as Prepare and showFound do. The index is captured by
    // value because the loop variable is gone when the button is pressed.
    for (int i = 0; i < items.size(); ++i)
        connect(items[i], &QRadioButton::clicked, this, [this, i] { BingoTypeClick(i); });
    for (QRadioButton* b : itemsOf(DoBothBox)) connect(b, &QRadioButton::clicked, this, [this] { DoBothBoxClick(); });
    connect(SiteBtn, &QPushButton::clicked, this, [this] { SiteBtnClick(); });
    connect(UseCalendar, &QCheckBox::clicked, this, [this] { UseCalendarClick(); });
    connect(DateSess, &QDateEdit::dateChanged, this, [this] { DateSessChange(); });
    connect(DateDep, &QDateEdit::dateChanged, this, [this] { DateDepChange(); });
    connect(FinishedBtn, &QPushButton::clicked, this, [this] { FinishedBtnClick(); });
    connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(PrintRecordBtn, &QPushButton::clicked, this, [this] { PrintRecordBtnClick(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    onFieldEnter(Site, [this] { SiteEnter(); });
    onFieldExit(Site, [this] { SiteExit(); }, ExitBtn);
    onFieldExit(Hour, [this] { HourExit(); }, ExitBtn);
    onFieldExit(AmPm, [this] { AmPmExit(); }, ExitBtn);
    onFieldExit(SessDate, [this] { SessDateExit(); }, ExitBtn);
    onFieldExit(DepDate, [this] { DepDateExit(); }, ExitBtn);
    onFieldEnter(Attendance, [this] { Attendance->selectAll(); });
    onFieldExit(Attendance, [this] { AttendanceExit(); }, ExitBtn);
    onFieldExit(ChkNum, [this] { ChkNumExit(); }, ExitBtn);
    onFieldEnter(TheDeposit, [this] { TheDeposit->selectAll(); });
    onFieldExit(TheDeposit, [this] { TheDepositExit(); }, ExitBtn);
    // TheDeposit is not in this list: its exit goes to TheDepositExit, because the sign of the
    // amount also decides whether a check number is wanted.
    for (QLineEdit* e : {Admission, Coupon, FloorSales, InCash, ByCheck, MerchValue, ByLink}) {
        // Entering selects the text, so typing replaces it and tabbing through keeps it.
        onFieldEnter(e, [this, e] {
            e->selectAll();
            if (e == Admission) AdmissionEnter();
            if (e == InCash) InCashEnter();
        });
        onFieldExit(e, [this, e] { AmountExit(e); }, ExitBtn);
    }
    for (QPushButton* b : {FinishedBtn, FindBtn, PrintBtn, PrintRecordBtn, ClearBtn, ExitBtn}) installNextFieldKeys(b);
    SiteBtn->setMaximumWidth(SiteBtn->fontMetrics().horizontalAdvance(QStringLiteral("WW?WW")));
    fitTitle(this);
}

// Defined here because unique_ptr needs the complete Ui::Bing909Frm to delete it, and
// ui_Bing909Frm.h supplies that type.
TBing909Frm::~TBing909Frm() = default;

void TBing909Frm::FormActivate() {
    saves_ = 0;
    // Remembers how the window was opened. showFound later sets mNew909 to true, so findWindow_ is
    // what still tells storeSessionTime and unsavedWork that this is a search.
    findWindow_ = !mNew909;
    Prepare();
}

// ---- preparing ----

void TBing909Frm::Prepare() {
    // While this is set, UseCalendarClick and BingoTypeClick only arrange the fields. Without it
    // they would move the focus, and BingoTypeClick could show its message, before the window is
    // filled.
    preparing_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{PrintRecordBtn, ClearBtn}) w->hide();
    SiteBtn->setEnabled(true);
    FinishedBtn->setEnabled(true);
    FindBtn->setEnabled(true);
    m1P = false;
    NetProfitLab->setText("NET PROFIT");
    DepLossLabel->setText("Cash Deposit (or Loss Check)");
    UseNegLab->setText("(If a loss check use negative)");
    PrizeLab->setText("Cash part  . . . . . . .");
    ByLinkNote->clear();

    const data::SettingsRecord settings = data::readSettings(dm_.FlagNote);
    heading_ = settings.HEADING;
    // A CLSDEPOSIT of 0 or 1 selects the first item, and 2 or more the second. The second item is
    // the one DoBothBoxClick captions as profit or loss to report, and currentSession turns it
    // into depositInChecking = false.
    checkItem(DoBothBox, settings.CLSDEPOSIT < 2 ? 0 : 1);
    OutBox->setChecked(settings.FINOUT);

    UseCalendar->setChecked(true);
    // saves_ counts the presses of Finished since the window opened, and the dates go back to
    // their defaults only when it is even. Opened on the 15th, the window proposes the 8th for the
    // session and the 9th for the deposit; after one press and then Clear, saves_ is 1 and the
    // session date stays. In entry mode BingoTypeClick below then works the deposit date out again
    // by the rule of the type.
    if (saves_ % 2 == 0) {
        sessionDate_ = Date::today().addDays(-7);
        depositDate_ = Date::today().addDays(-6);
        setPickerDate(DateSess, sessionDate_);
        setPickerDate(DateDep, depositDate_);
        setTextOf(SessDate, typedText(sessionDate_));
        setTextOf(DepDate, typedText(depositDate_));
    }
    UseCalendarClick();

    // Time, amounts and what the window holds for them.
    setTextOf(Hour, " 7:00");
    // The default of 7:00 PM has to be set before takeSite runs below, since takeSite replaces it
    // with the site's last session time when one is on record.
    setTextOf(AmPm, "PM");
    for (QLineEdit* e : {Admission, Coupon, FloorSales, NetSales, InCash, ByCheck, ByLink, MerchValue, TotalPrizes,
                         Profit, TheDeposit, LSnum})
        setTextOf(e, "0.00");
    setTextOf(Attendance, "0");
    setTextOf(ChkNum, "0");
    // The type survives the reset because BingoTypeClick compares the new type with it to decide
    // whether e-bingo amounts must be cleared. The tax rate does not survive; takeSite sets it
    // again from the site's record.
    const activity::BingoType type = entries_.type;
    entries_ = activity::BingoEntries();
    entries_.type = type;
    attendance_ = 0;
    lossCheck_ = 0;

    // The bingo sites: the first in site order is the session's.
    dbf::Table& sites = dm_.SiteInfo;
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.active()) dm_.SafeOpenTable(sites);
    bingoSites_ = 0;
    std::string first;
    for (sites.first(); !sites.eof(); sites.next()) {
        const data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
        if (!s.SITE_BINGO) continue;
        // Only the first bingo site is kept, but the loop runs on to count them all: more than one
        // shows the site fields, and none disables Finished at the end.
        if (++bingoSites_ == 1) first = core::trimmed(s.SITE);
    }
    // "000" stands for having no bingo site. SiteExit refuses it as a new site, SiteBtnClick takes
    // it as no choice, and storeSessionTime writes nothing for it.
    site_ = "000";
    siteName_.clear();
    if (!first.empty()) takeSite(first);
    setTextOf(Site, site_);
    for (QWidget* w : std::initializer_list<QWidget*>{SiteLab, Site, SiteBtn}) showIf(w, bingoSites_ > 1);

    if (mNew909) {
        BingoType->show();
        // Selecting the item does not run its handler, so the call that follows is what sets the
        // captions, the enabled fields and the deposit date.
        checkItem(BingoType, 0);
        BingoTypeClick(0);
        ByLink->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DoBothBox, OutBox, FinishedBtn, TheDeposit, UseNegLab,
                                                          Attendance, AttendLab})
            w->show();
        for (QWidget* w : std::initializer_list<QWidget*>{ChkNum, ChkLab, ChkNote, PrintBtn, FindBtn}) w->hide();
        ChkLab->clear();
        ChkNote->clear();
    } else {
        // The type is the found session's.
        for (QWidget* w : std::initializer_list<QWidget*>{BingoType, FinishedBtn, DateDep, DepDate, UseNegLab, DoBothBox,
                                                          OutBox, PrintBtn, Attendance, AttendLab, ChkNum})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{TheDeposit, FindBtn}) w->show();
    }
    showFigures();
    preparing_ = false;
    // Comes after the fields have their starting texts, because unsavedWork compares later texts
    // with that state.
    entryShown();
    if (bingoSites_ == 0) {
        setTextOf(Site, "000");
        msg(kNoBingoSite);
        // With Finished disabled no session can be saved without a site, and unsavedWork asks
        // nothing when the window closes.
        FinishedBtn->setEnabled(false);
    }
}

// Makes a site the session's own, with its name, tax rate and last session time. Both callers pass
// a site they have just read from SiteInfo. If the lookup fails, site_ is already changed but the
// name, rate and time stay as they were.
void TBing909Frm::takeSite(const std::string& site) {
    site_ = site;
    dbf::Table& sites = dm_.SiteInfo;
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.locate(data::SITEINFO::SITE.name, site)) return;
    const data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
    siteName_ = s.NAME;
    entries_.taxRate = BingoSessionCalc::salesTaxRate(s.CITYSLSTAX);
    // In a bingo site's record FED_ID carries the time of the last session, written by
    // storeSessionTime. When no time can be read from it, the hour and AM/PM on screen are kept.
    if (const auto t = BingoSessionCalc::lastSessionTime(s.FED_ID)) {
        setTextOf(AmPm, t->amPm);
        setTextOf(Hour, t->hour);
    }
    showFigures();
}

// ---- bingo type ----

void TBing909Frm::BingoTypeClick(int item) {
    // The clamp keeps the cast within the four types, so -1 becomes item 0 and 7 becomes item 3.
    const activity::BingoType type = static_cast<activity::BingoType>(std::clamp(item, 0, 3));
    const bool eBingo = activity::isEBingo(type);
    // Has to be read before entries_.type is replaced. Only a change from e-bingo to paper clears
    // the balance and the deposit; going from Standard to Bar keeps a deposit already typed.
    const bool wasEBingo = activity::isEBingo(entries_.type);
    entries_.type = type;
    if (wasEBingo && !eBingo) {
        // The prize balance and fee belong to e-bingo: a paper session has neither.
        setTextOf(ByLink, "0.00");
        setTextOf(TheDeposit, "0.00");
        entries_.deposit = Amount();
        ByLinkNote->clear();
    }
    const bool standard = type == activity::BingoType::Standard;
    for (QWidget* w : std::initializer_list<QWidget*>{Admission, AdmLab}) w->setEnabled(standard);
    for (QWidget* w : std::initializer_list<QWidget*>{Coupon, CouponLab, MerchValue, MerchLab, Hour, AmPm, Attendance,
                                                      AttendLab})
        w->setEnabled(!eBingo);
    for (QWidget* w : std::initializer_list<QWidget*>{ByLink, LinkPoolLab}) w->setEnabled(eBingo);
    FloorLab->setText(type == activity::BingoType::Standard ? "Floor Sales  . . . . . ."
                      : type == activity::BingoType::Bar    ? "Total Sales . . . . . ."
                                                  : "Bingo Gross . . . . . . .");
    PrizeLab->setText(eBingo ? "Bingo Prizes . . . . . ." : "Cash part  . . . . . . .");
    PrizeChkLab->setText(type == activity::BingoType::Egs     ? "Credits Won (9)"
                         : type == activity::BingoType::Pilot ? "Prizes Awarded"
                                                    : "by Prize-Check(s). . .");
    DepLossLabel->setText(eBingo ? "      Provider Fee+Tax / Date" : "Cash Deposit (or Loss Check)");
    for (QWidget* w : std::initializer_list<QWidget*>{UseNegLab, LSnum, LSnote}) showIf(w, !eBingo);
    NetPrizesLab->setText(eBingo ? "Report Prizes . . . . . . . . . ." : "Total Prizes . . . . . . . . .");
    NetProfitLab->setText(eBingo ? "NET RECEIPTS" : "NET PROFIT");
    // For e-bingo the deposit box shows the fee that showFigures puts there, so it is closed to
    // typing.
    for (QWidget* w : std::initializer_list<QWidget*>{DoBothBox, OutBox, TheDeposit}) w->setEnabled(!eBingo);
    // Floor sales, cash and ByCheck are kept, so trying another type does not lose them.
    if (eBingo) {
        // Only the bingo gross and the prizes make an e-bingo session.
        entries_.admissions = entries_.coupons = entries_.merchandise = entries_.linkPool = Amount();
        for (QLineEdit* e : {Admission, Coupon, MerchValue}) setTextOf(e, "0.00");
    }
    // A deposit date chosen by the user is replaced on each change of type. Code with a date of
    // its own must set it after this call, as showFound does.
    setDepositDate(BingoSessionCalc::depositDate(type, sessionDate_));
    if (eBingo) setTextOf(SessDate, typedText(sessionDate_));
    showFigures();
    if (!preparing_) {
        ExitBtn->setFocus();
        if (eBingo && bingoSites_ == 0) msg(kNoBingoSiteEBingo);
    }
}

// ---- site ----

void TBing909Frm::SiteEnter() { SiteBtn->show(); }

// The number is filled with zeros on the left to the three characters used on file: "7" becomes
// "007" and an empty field "000". Leaving the field with the session's own site ends here, so
// takeSite does not overwrite the hour and AM/PM again.
void TBing909Frm::SiteExit() {
    std::string t = core::trimmed(textOf(Site));
    while (t.size() < 3) t = "0" + t;
    setTextOf(Site, t);
    if (t == site_) return;
    // Only a bingo site on file takes the session.
    dbf::Table& sites = dm_.SiteInfo;
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    const bool found = sites.locate(data::SITEINFO::SITE.name, t);
    // The test of found comes first so that SITE_BINGO is read only from the record that was
    // located, not from whichever record the table happens to stand on.
    if (!found || !data::SiteInfoRecord::read(sites).SITE_BINGO || t == "000") {
        msg("SITE ( " + t + " ) IS NOT A BINGO SITE ON FILE.\n\rTHE SESSION STAYS AT SITE " + site_ +
            ".\n\r\rCLICK 'OK' TO CONTINUE.");
        setTextOf(Site, site_);
        backToField(Site);
        return;
    }
    takeSite(t);
}

void TBing909Frm::SiteBtnClick() {
    TSelSiteNumFrm* picker = reg_.SelSiteNumFrm;
    if (!picker) return;
    // mTheSite carries the site both ways: the session's site goes in as the starting point, and
    // the choice is read back from it after the window closes.
    picker->mTheSite = site_;
    picker->ShowModal();
    const std::string chosen = core::trimmed(picker->mTheSite);
    if (chosen.empty() || chosen == "000") return;
    setTextOf(Site, chosen);
    // The choice takes the same path as a typed number, so it too must be a bingo site on file,
    // and site_ changes only when that check passes.
    SiteExit();
}

// ---- time ----

void TBing909Frm::HourExit() {
    setTextOf(Hour, BingoSessionCalc::normalizedHour(textOf(Hour)));
    storeSessionTime();
    // When searching, the time is the last thing needed, so the focus moves on to the search
    // button. Once showFound has set mNew909, this no longer happens.
    if (!mNew909) FindBtn->setFocus();
}

void TBing909Frm::AmPmExit() {
    const std::string t = core::upperCase(core::trimmed(textOf(AmPm)));
    // Anything other than AM counts as PM: " am" gives "AM", while "A" or an empty field gives
    // "PM". The stored time relies on these two characters being filled.
    setTextOf(AmPm, t == "AM" ? "AM" : "PM");
    storeSessionTime();
}

// Runs when the hour or AM/PM field is left, not when the session is saved, so the site remembers
// the time even if the session is given up. takeSite reads it back the next time.
void TBing909Frm::storeSessionTime() {
    // Kept only in the record of the session's bingo site, never in the organization's (whose FED_ID
    // is its e-mail address), and not while a saved session is being looked for.
    if (!mNew909 || findWindow_ || site_ == "000") return;
    dbf::Table& sites = dm_.SiteInfo;
    if (!sites.active()) dm_.SafeOpenTable(sites);
    sites.setFiltered(false);
    sites.setIndexName("SITE");
    if (!sites.locate(data::SITEINFO::SITE.name, site_)) return;
    // The whole record is read, one field is changed and the record is posted, so the site's other
    // fields go back with the values they had.
    data::SiteInfoRecord s = data::SiteInfoRecord::read(sites);
    if (!s.SITE_BINGO) return;
    s.FED_ID = BingoSessionCalc::sessionTimeText(textOf(AmPm), textOf(Hour), s.FED_ID);
    data::postRecord(sites, s);
}

// ---- dates ----

void TBing909Frm::UseCalendarClick() {
    // The pickers and the typed fields are two views of the same two dates, and only one pair is
    // shown at a time. The deposit date appears only when mNew909 is set, as a search needs the
    // session date alone.
    const bool calendar = UseCalendar->isChecked();
    showIf(DateSess, calendar);
    showIf(DateDep, calendar && mNew909);
    showIf(SessDate, !calendar);
    showIf(DepDate, !calendar && mNew909);
    if (preparing_) return;
    if (calendar)
        DateSess->setFocus();
    else
        SessDate->setFocus();
}

// Brings the held date, the picker and the typed field to the same day, whichever of them the
// change came from, and then works out the deposit date anew from it.
void TBing909Frm::setSessionDate(Date d) {
    sessionDate_ = d;
    // Without the blocker, setting the picker would emit dateChanged and enter this method again
    // through DateSessChange.
    const QSignalBlocker block(DateSess);
    setPickerDate(DateSess, d);
    setTextOf(SessDate, typedText(d));
    setDepositDate(BingoSessionCalc::depositDate(entries_.type, d));
}

void TBing909Frm::setDepositDate(Date d) {
    depositDate_ = d;
    const QSignalBlocker block(DateDep);
    setPickerDate(DateDep, d);
    setTextOf(DepDate, typedText(d));
}

void TBing909Frm::DateSessChange() { setSessionDate(pickerDate(DateSess)); }

void TBing909Frm::DateDepChange() { setDepositDate(pickerDate(DateDep)); }

void TBing909Frm::SessDateExit() {
    const std::string text = textOf(SessDate);
    const auto d = activity::DealResultCalc::readTypedDate(text);
    if (!d) {
        msg(notDateMessage(text));
        // Unreadable text is not kept: the field shows the held date again, so the session date
        // and what is on screen still agree.
        setTextOf(SessDate, typedText(sessionDate_));
        backToField(SessDate);
        return;
    }
    // This runs even when the date was not changed, so leaving the field also sets the deposit
    // date back to the one that follows from the session date.
    setSessionDate(*d);
}

void TBing909Frm::DepDateExit() {
    const std::string text = textOf(DepDate);
    const auto d = BingoSessionCalc::readDepositDate(text);
    if (!d) {
        msg(notDateMessage(text));
        setTextOf(DepDate, typedText(depositDate_));
        backToField(DepDate);
        return;
    }
    setDepositDate(*d);
}

// ---- amounts ----

Amount* TBing909Frm::heldFor(QLineEdit* field) {
    // Ties each amount field to the value behind it. A new amount field needs a line here:
    // AmountExit ignores a field that gives nullptr, and showFound dereferences the result without
    // a test.
    if (field == Admission) return &entries_.admissions;
    if (field == Coupon) return &entries_.coupons;
    if (field == FloorSales) return &entries_.floorSales;
    if (field == InCash) return &entries_.cash;
    if (field == ByCheck) return &entries_.byCheck;
    if (field == MerchValue) return &entries_.merchandise;
    if (field == ByLink) return &entries_.linkPool;
    if (field == TheDeposit) return &entries_.deposit;
    return nullptr;
}

void TBing909Frm::AmountExit(QLineEdit* field) {
    Amount* held = heldFor(field);
    if (!held) return;
    const std::string text = textOf(field);
    const auto a = activity::DealResultCalc::readMoney(text);
    if (!a) {
        // Told, and not used: the field shows what it held.
        msg(notAmountMessage(core::trimmed(text)));
        setTextOf(field, money(*held));
        backToField(field);
        return;
    }
    if (field == ByLink) {
        // The prize balance is shown only; the one the figures use is the prizes less ByCheck.
        showFigures();
        return;
    }
    *held = *a;
    // The text is written back from the parsed amount, so the field shows what is held rather than
    // what was typed.
    setTextOf(field, money(*a));
    showFigures();
    // For e-bingo, ByCheck completes the prize balance. The figures are therefore taken after the
    // new amount is held, the note tells which way the balance goes, and the focus moves to
    // printing the record.
    if (field == ByCheck && activity::isEBingo(entries_.type)) {
        const activity::BingoFigures f = figures();
        ByLinkNote->setText(QString::fromStdString(BingoSessionCalc::balanceNote(f.prizeBalance)));
        PrintRecordBtn->show();
        PrintRecordBtn->setFocus();
    }
}

// The field is set up for five characters, which would also admit 70000, so the limit is passed on
// to the reader as well.
void TBing909Frm::AttendanceExit() { countExit(Attendance, 65535, attendance_); }

void TBing909Frm::ChkNumExit() { countExit(ChkNum, 999999, lossCheck_); }

// Shared by the two whole-number fields. held is changed only once the text has been read, so
// after a refusal it still has the last good number to put back.
void TBing909Frm::countExit(QLineEdit* field, long most, long& held) {
    const std::string text = textOf(field);
    const auto n = BingoSessionCalc::readCount(text, most);
    if (!n) {
        // Told, and not used: the field shows what it held.
        msg(notNumberMessage(core::trimmed(text)));
        setTextOf(field, std::to_string(held));
        backToField(field);
        return;
    }
    held = *n;
    setTextOf(field, std::to_string(*n));
}

// Works everything out again from entries_, so it must be called after each change there;
// otherwise the totals on screen lag behind. It writes only to the boxes and leaves entries_
// alone. For paper sessions ByLink and TheDeposit are not touched.
void TBing909Frm::showFigures() {
    const activity::BingoFigures f = figures();
    setTextOf(NetSales, money(f.netSales));
    setTextOf(TotalPrizes, money(f.totalPrizes));
    setTextOf(Profit, money(f.netProfit));
    if (activity::isEBingo(entries_.type)) {
        // The sign is dropped here: a balance of -200.00 is shown as 200.00, and only the note set
        // by AmountExit tells the direction.
        setTextOf(ByLink, money(f.prizeBalance.abs()));
        setTextOf(TheDeposit, f.feeShown);
    } else {
        setTextOf(LSnum, money(f.longShort));
    }
}

void TBing909Frm::InCashEnter() {
    // The duplicate test comes first because it moves the focus to Exit; prizes are proposed only
    // for a session not yet on record.
    if (!duplicateSession()) {
        if (const auto proposed = BingoSessionCalc::proposedPrizes(entries_.type, figures().netSales)) {
            // The proposal is held at once, so tabbing through accepts it without typing. It is
            // selected so that typing replaces it.
            entries_.cash = *proposed;
            setTextOf(InCash, money(*proposed));
            InCash->selectAll();
            showFigures();
        }
    }
}

void TBing909Frm::AdmissionEnter() {
    // The site button goes away once the amounts begin, and SiteEnter brings it back. The answer
    // of the duplicate test is not needed here, since the message and the move to Exit happen
    // inside it.
    SiteBtn->hide();
    duplicateSession();
}

bool TBing909Frm::duplicateSession() {
    mFound = false;
    dbf::Table& t = dm_.CheckInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    t.setFiltered(false);
    // Five characters of hour and two of AM/PM make the seven compared below: " 7:00" and "PM"
    // give " 7:00PM". The leading blank counts, so the hour must be in the form normalizedHour
    // gives it, or an existing session would not match.
    const std::string time = core::leadingChars(textOf(Hour) + textOf(AmPm), 7);
    for (t.first(); !t.eof(); t.next()) {
        const data::CheckInfoRecord r = data::CheckInfoRecord::read(t);
        // A session is recognised by its gross record, "1A" or "6A"; other records of the same day
        // are passed over. Date, site and time must all agree for a duplicate.
        if (r.CHK_DATE != sessionDate_ || (r.ACCT_NUM != "1A" && r.ACCT_NUM != "6A")) continue;
        if (core::trimmed(r.SITE) != site_) continue;
        // The whole time and AM/PM, as the gross record's COMMENT begins.
        if (core::leadingChars(r.COMMENT, 7) != time) continue;
        mFound = true;
        break;
    }
    if (mFound) {
        msg(kDuplicate);
        ExitBtn->setFocus();
    }
    return mFound;
}

// ---- deposit ----

void TBing909Frm::TheDepositExit() {
    if (activity::isEBingo(entries_.type)) return;
    const std::string text = textOf(TheDeposit);
    const auto a = activity::DealResultCalc::readMoney(text);
    if (!a) {
        msg(notAmountMessage(core::trimmed(text)));
        setTextOf(TheDeposit, money(entries_.deposit));
        backToField(TheDeposit);
        return;
    }
    entries_.deposit = *a;
    setTextOf(TheDeposit, money(*a));
    if (a->isNegative()) {
        // With the first item of DoBothBox a negative deposit leads straight to the check number.
        // With the second item the user is asked first, and a No leaves the check fields as they
        // are.
        bool ask = true;
        if (checkedItem(DoBothBox) == 1)
            ask = msg(kAskLossCheck, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes;
        if (ask) {
            ChkLab->setText("Check #");
            ChkNote->setText("0 = 'No Check Now'");
            ChkNum->show();
            ChkNum->setFocus();
        }
    } else if (!a->isZero()) {
        // Only a positive deposit withdraws the check number, so that a number typed for an
        // earlier loss is not saved with a deposit. A deposit of 0.00 takes neither branch and
        // changes nothing here.
        ChkLab->clear();
        ChkNote->clear();
        ChkNum->hide();
        lossCheck_ = 0;
        setTextOf(ChkNum, "0");
    }
    showFigures();
}

void TBing909Frm::DoBothBoxClick() {
    const bool siteOnly = checkedItem(DoBothBox) == 1;
    DepLossLabel->setText(siteOnly ? "Profit (or Loss) to Report" : "Cash Deposit (or Loss Check)");
    UseNegLab->setText(siteOnly ? "   (If a loss use negative)" : "(If a loss check use negative)");
    FinishedBtn->setFocus();
}

// ---- save ----

void TBing909Frm::FinishedBtnClick() {
    // Counts every press, also one that ends without saving; Prepare uses the count to decide
    // about the dates.
    ++saves_;
    // Tells saveUnsavedWork how the press ended: each way out without saved records sets it to
    // true.
    mQuit = false;
    const activity::BingoFigures f = figures();
    const bool eBingo = activity::isEBingo(entries_.type);
    // Net sales of zero are not saved, whatever the answer. Yes closes the window, while No keeps
    // it open with the focus on Exit.
    if (f.netSales.isZero()) {
        if (msg(kGrossZero, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) {
            entryShown();  // the session is given up
            setModalResult(mrCancel);
            mQuit = true;
            return;
        }
        ExitBtn->setFocus();
        mQuit = true;
    }
    // A deposit of 100.00 against merchandise of 150.00 brings the question. A negative deposit is
    // a loss and is not compared, and e-bingo has no merchandise.
    if (!mQuit && !eBingo && !entries_.deposit.isNegative() && entries_.deposit < entries_.merchandise) {
        if (msg(kMerchAboveDeposit, MsgKind::Confirmation, Buttons::YesNo) == Answer::No) {
            ExitBtn->setFocus();
            mQuit = true;
        }
    }
    if (mQuit) return;

    // One copy of the entries, figures and dates is taken before the save starts, and all the
    // records are made from it.
    const activity::BingoSession s = currentSession();
    // Everything this press writes is one save, whole or not at all; the entries stay for another try.
    dbf::Table& t = dm_.CheckInfo;
    const std::string failed = data::saveWhole(dm_, activity::kBingoSessionSaveName, [&] {
        if (!t.active()) dm_.SafeOpenTable(t);
        t.setFiltered(false);
        activity::appendSessionRecords(t, activity::BingoSessionRecords::records(s));
    });
    // A non-empty text means nothing was written. Returning here keeps the entries and leaves
    // Finished enabled, so the press can be repeated.
    if (!failed.empty()) {
        mQuit = true;
        msg(failed, MsgKind::Error);
        return;
    }
    if (eBingo || !entries_.deposit.isNegative()) {
        FinishedBtn->setEnabled(false);
        ClearBtn->show();
    }
    // Asked before readyForNextSession further down, which sets byCheck to zero.
    if (!eBingo && !entries_.byCheck.isZero() &&
        msg(kAskPrizeChecks, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes)
        enterPrizeChecks();
    if (!eBingo && msg(kAskPrint, MsgKind::Confirmation, Buttons::YesNo) == Answer::Yes) PrintBtnClick();
    msg(!eBingo ? kSavedPaper : entries_.type == activity::BingoType::Pilot ? kSavedPilot : kSavedEgs);
    // A paper session empties the window for the next one. An e-bingo session stays on screen with
    // Finished disabled, so it cannot be saved twice, until Clear runs Prepare.
    if (!eBingo)
        readyForNextSession();
    else
        PrintRecordBtn->show();
    // The texts now on screen count as dealt with, so closing the window does not ask about them.
    entryShown();
}

activity::BingoSession TBing909Frm::currentSession() const {
    activity::BingoSession s;
    s.entries = entries_;
    s.figures = figures();
    // Without a main window the licence is left empty and the session can still be built.
    s.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : "";
    s.site = site_;
    s.siteName = siteName_;
    s.sessionDate = sessionDate_;
    s.depositDate = depositDate_;
    s.hour = textOf(Hour);
    s.amPm = textOf(AmPm);
    s.attendance = attendance_;
    s.lossCheck = lossCheck_;
    s.checkNumber = 0;
    // Any state other than the second item, even no item selected, counts as a deposit in
    // checking.
    s.depositInChecking = checkedItem(DoBothBox) != 1;
    s.outstanding = OutBox->isChecked();
    return s;
}

// ---- finding a saved session ----

void TBing909Frm::FindBtnClick() {
    mFound = false;
    mFoundDate = false;
    dbf::Table& t = dm_.CheckInfo;
    if (!t.active()) dm_.SafeOpenTable(t);
    const activity::FoundSession found =
        activity::BingoSessionReader::find(t, sessionDate_, site_, textOf(Hour), textOf(AmPm));
    mFoundDate = found.foundDate;
    switch (found.outcome) {
    case activity::FoundSession::Outcome::WrongTime:
        msg(kWrongTime);
        break;
    case activity::FoundSession::Outcome::NoSession:
        msg(kNoSession);
        break;
    case activity::FoundSession::Outcome::Unreadable:
        msg(found.problem, MsgKind::Error);
        break;
    case activity::FoundSession::Outcome::Found:
        showFound(found);
        break;
    }
    // showFound fills the typed fields and entries_ but not the totals, so they are worked out
    // here.
    showFigures();
}

void TBing909Frm::showFound(const activity::FoundSession& found) {
    mFound = true;
    // From here on the window is arranged as in entry mode, but findWindow_ stays true. That keeps
    // the shown session from changing the site's stored time and from being asked about as unsaved
    // work.
    mNew909 = true;
    setToolTip(QString::fromUtf8(kFoundHint));
    for (QWidget* w : std::initializer_list<QWidget*>{PrintBtn, Attendance, AttendLab, TheDeposit, BingoType}) w->show();
    ChkLab->clear();
    ChkNote->clear();
    FindBtn->hide();
    const int item = static_cast<int>(found.entries.type);
    checkItem(BingoType, item);
    preparing_ = true;
    // Has to run before the found entries are taken over: for e-bingo it sets several amounts to
    // zero, and for any type it replaces the deposit date.
    BingoTypeClick(item);
    preparing_ = false;
    // The tax rate in use is the one takeSite read from the site, so it is carried over the
    // assignment instead of the rate in the found entries.
    const Amount taxRate = entries_.taxRate;
    entries_ = found.entries;
    entries_.taxRate = taxRate;
    // The hour and AM/PM are replaced only together with a found attendance; otherwise the ones
    // used for the search stay on screen.
    if (found.hasAttendance) {
        attendance_ = found.attendance;
        setTextOf(Attendance, std::to_string(found.attendance));
        setTextOf(Hour, found.hour);
        setTextOf(AmPm, found.amPm);
    }
    for (QLineEdit* e : {Admission, Coupon, FloorSales, InCash, ByCheck, ByLink, MerchValue, TheDeposit})
        setTextOf(e, money(*heldFor(e)));
    setDepositDate(found.depositDate);
    DateDep->hide();
    DepDate->hide();
    lossCheck_ = found.checkNumber;
    setTextOf(ChkNum, std::to_string(found.checkNumber));
    if (entries_.deposit.isNegative()) {
        ChkLab->setText("Check #");
        ChkNote->setText("0 = 'No Check Now'");
        ChkNum->show();
    }
    // The session stays on screen with what was found; the message comes last so that it appears
    // over the filled window.
    if (found.noNetRecord) {
        mQuit = true;
        msg(kNoNetRecord);
    }
}

void TBing909Frm::enterPrizeChecks() {
    if (!reg_.MainFrm) return;
    m1P = true;
    // Resets m1P on every way out of this method, also when an exception leaves the call below.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m1P};
    reg_.MainFrm->enterPrizeChecks(site_, sessionDate_, isVisible());
}

// Lighter than Prepare: the site, dates, time, type and deposit choice stay, so several sessions
// can be entered in a row. Only the amounts, counts and check fields start again.
void TBing909Frm::readyForNextSession() {
    m1P = false;
    FinishedBtn->setEnabled(true);
    FindBtn->setEnabled(true);
    ClearBtn->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{DoBothBox, OutBox, FinishedBtn, TheDeposit, UseNegLab, Attendance,
                                                      AttendLab})
        w->show();
    DoBothBox->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ChkNum, ChkLab, ChkNote, PrintBtn, FindBtn}) w->hide();
    ByLinkNote->clear();
    for (QLineEdit* e : {Admission, Coupon, FloorSales, NetSales, InCash, ByCheck, ByLink, MerchValue, TotalPrizes,
                         Profit, TheDeposit, LSnum})
        setTextOf(e, "0.00");
    setTextOf(Attendance, "0");
    setTextOf(ChkNum, "0");
    // The tax rate must be carried over because takeSite, which reads it from the site, does not
    // run again here. Without it the next session would be worked out with the default rate of an
    // empty BingoEntries.
    const activity::BingoEntries kept = entries_;
    entries_ = activity::BingoEntries();
    entries_.type = kept.type;
    entries_.taxRate = kept.taxRate;
    attendance_ = 0;
    lossCheck_ = 0;
}

void TBing909Frm::ClearBtnClick() { Prepare(); }

// ---- closing ----

std::string TBing909Frm::entryTexts() const {
    // Only typed figures are gathered. The site, dates and time have proposed values, so changing
    // those alone does not count as unsaved work.
    std::string texts;
    // The line break after each text keeps neighbouring fields apart: "1" and "23" would otherwise
    // read the same as "12" and "3".
    for (const QLineEdit* e : {Admission, Coupon, FloorSales, InCash, ByCheck, MerchValue, Attendance, ChkNum})
        texts += textOf(e) + '\n';
    // The e-bingo fee box shows a figure worked out, not one typed.
    if (!activity::isEBingo(entries_.type)) texts += textOf(TheDeposit);
    return texts;
}

// Asks only when a save is possible and a typed figure differs from the state last taken as shown.
// Finished is disabled after an e-bingo save and when there is no bingo site, so neither case
// brings a question.
std::optional<ui::Form::UnsavedQuestion> TBing909Frm::unsavedWork() {
    // A session found again is never saved from here, and one that cannot be saved is not asked about.
    if (findWindow_ || !FinishedBtn->isEnabled() || entryTexts() == shownEntry_) return std::nullopt;
    return recordQuestion();
}

bool TBing909Frm::saveUnsavedWork() {
    // A figure typed and not yet left is read first, as going to "&Finished" reads it.
    if (!leaveFieldInHand(this)) return false;
    FinishedBtnClick();
    // mQuit is false here only if the records were written. A zero gross, a refused merchandise
    // question or a failed save gives false to the caller.
    return !mQuit;
}

void TBing909Frm::ExitBtnClick() { setModalResult(mrCancel); }

// Takes back what Prepare and the handlers set, so the next FormActivate starts anew. The filter
// is turned off before each table is closed, and the methods here that use these tables open them
// again when they are not active.
void TBing909Frm::FormClose() {
    for (QWidget* w : std::initializer_list<QWidget*>{SiteLab, Site, SiteBtn, TheDeposit, DateDep, DepDate}) w->hide();
    DepLossLabel->clear();
    UseNegLab->clear();
    m1P = false;
    for (dbf::Table* t : {&dm_.SiteInfo, &dm_.CheckInfo}) {
        t->setFiltered(false);
        t->close();
    }
    dm_.FlagNote.close();
}
