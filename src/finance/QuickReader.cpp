/*
 * Walks a list of imported transactions, shows each one translated into the program's codes, and
 * writes the accepted ones to CheckInfo. start must come before the window is activated, because
 * FormActivate opens the tables and shows the transaction at pos_. StepMode fills the boxes,
 * shownRecord turns them back into a record, and write stores one record or a whole batch; the
 * record, skip and automatic buttons are combinations of these three. The four window classes at
 * the end differ only in the ReaderKind they pass in.
 */
#include "finance/QuickReader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Text.h"
#include "data/RecordEdit.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "finance/FinRecord.h"
#include "finance/QuickBooksReader.h"
#include "finance/QuickOKFrm.h"
#include "finance/TranslationTable.h"
#include "finance/UseLine.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_QuickReader.h"

using namespace ui;

namespace finance {

namespace {

// Drops the sign: -12.50 shows as 12.50. shownRecord takes the sign back from the transaction, so
// the box alone does not tell money in from money out.
std::string amountText(core::Amount a) { return a.abs().toString(); }

inline constexpr const char* kMsgRecordingComplete = "LAST RECORD. RECORDING COMPLETE.\n\r\rCLICK 'OK' TO CONTINUE.";

// Needs onFile above zero. With a single transaction there are no others to record, so the shorter
// text leaves out what 'No' does.
std::string alreadyOnFileMessage(std::size_t onFile, std::size_t of) {
    if (of == 1)
        return "THIS TRANSACTION IS ALREADY IN YOUR RECORDS\n\r(THE SAME DATE, CHECK NUMBER, AMOUNT AND PAY-TO).\n\r\r"
               "RECORD IT AGAIN?";
    return std::to_string(onFile) + " OF THE " + std::to_string(of) +
           " TRANSACTIONS TO BE RECORDED ARE ALREADY IN YOUR RECORDS\n\r(THE SAME DATE, CHECK NUMBER, AMOUNT AND "
           "PAY-TO).\n\r\rRECORD THEM AGAIN?  ('No' RECORDS ONLY THE OTHERS.)";
}

}  // namespace

QuickReader::QuickReader(session::Registry& reg, ReaderKind kind, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::QuickReader>()), reg_(reg), dm_(*reg.dmForm),
      kind_(kind) {
    form_->setupUi(this);
    CheckNum = form_->CheckNum;
    Status = form_->Status;
    TheDate = form_->TheDate;
    PayTo = form_->PayTo;
    Memo = form_->Memo;
    Amount = form_->Amount;
    UseLine = form_->UseLine;
    Site = form_->Site;
    Category = form_->Category;
    SubAccount = form_->SubAccount;
    RecordCount = form_->RecordCount;
    DepositLabel = form_->DepositLabel;
    RecordedLabel = form_->RecordedLabel;
    AutoBtn = form_->AutoBtn;
    CancelBtn = form_->CancelBtn;
    SkipBtn = form_->SkipBtn;
    RecordBtn = form_->RecordBtn;
    connect(AutoBtn, &QPushButton::clicked, this, [this] { AutoBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(SkipBtn, &QPushButton::clicked, this, [this] { SkipBtnClick(); });
    connect(RecordBtn, &QPushButton::clicked, this, [this] { RecordBtnClick(); });
    // Keeps the code that stood in the box before typing, which UseLineExit passes on as the held
    // value.
    onFieldEnter(UseLine, [this] { heldUseLine_ = textOf(UseLine); });
    onFieldExit(UseLine, [this] { UseLineExit(); }, CancelBtn);
    onFieldExit(Site, [this] { SiteExit(); }, CancelBtn);
    onFieldExit(Amount, [this] { AmountExit(); }, CancelBtn);
    if (kind_.typedDate)
        onFieldExit(TheDate, [this] { TheDateExit(); }, CancelBtn);
    else
        installStepKeys(TheDate, [this](int days) { TheDateStep(days); });
    FormCreate();
}

QuickReader::~QuickReader() = default;

void QuickReader::FormCreate() {
    applyBoldRule(this);
    setCaption(kind_.caption);
    form_->CategoryLabel->setText(QString::fromUtf8(kind_.categoryLabel));
    form_->SubAccountLabel->setText(QString::fromUtf8(kind_.subAccountLabel));
    Category->setToolTip(QString::fromUtf8(kind_.subAccountHint));
    SubAccount->setToolTip(QString::fromUtf8(kind_.subAccountHint));
    AutoBtn->setText(QString::fromUtf8(kind_.autoCaption));
    AutoBtn->setToolTip(QString::fromUtf8(kind_.autoHint));
    RecordedLabel->setText(QString::fromUtf8(kind_.recordedText));
    setupEdit(CheckNum, 8);
    setupEdit(Status, 1);
    sizeToChars(Status, 1);
    setupEdit(TheDate, 10);
    TheDate->setReadOnly(!kind_.typedDate);
    setupEdit(PayTo, 30);
    setupEdit(Memo, 30);
    setupAmountEdit(Amount, 14);
    setupEdit(UseLine, 2, true);
    sizeToChars(UseLine, 2);
    setupEdit(Site, 3, true);
    sizeToChars(Site, 3);
    setupEdit(Category, 0);
    fitChars(Category, 32);
    setupEdit(SubAccount, 0);
    setupCountEdit(RecordCount, 6);
    // Both captions that showRecorded puts on the button are given, so that it is fitted for
    // either.
    fitTexts(SkipBtn, {"&Skip This", "&Next"});
    keepPlace(DepositLabel);
    keepPlace(RecordedLabel);
}

// Replaces the earlier list and goes back to its first transaction. Nothing is shown until
// FormActivate calls StepMode.
void QuickReader::start(std::vector<ImportTransaction> transactions) {
    transactions_ = std::move(transactions);
    pos_ = 0;
}

// The order matters: StepMode looks names up in QuickCat, so the tables are opened first.
// showRecorded(false) clears a "recorded" state left from an earlier showing.
void QuickReader::FormActivate() {
    auto_ = false;
    RecordBtn->setEnabled(true);
    if (!dm_.CheckInfo.active()) dm_.SafeOpenTable(dm_.CheckInfo);
    if (!dm_.QuickCat.active()) dm_.SafeOpenTable(dm_.QuickCat);
    activeSites_ = activeSites(dm_.SiteInfo);
    showRecorded(false);
    DepositLabel->hide();
    StepMode();
}

void QuickReader::FormClose() {
    data::dropPendingEdit(dm_.CheckInfo);
    data::dropPendingEdit(dm_.QuickCat);
    dm_.CheckInfo.close();
    dm_.QuickCat.close();
}

// The record button's enabled state doubles as the mark that the shown transaction is not yet
// recorded: RecordBtnClick and AutoBtnClick both test it before they take the transaction.
void QuickReader::showRecorded(bool recorded) {
    SkipBtn->setText(recorded ? "&Next" : "&Skip This");
    showIf(RecordedLabel, recorded);
    RecordBtn->setEnabled(!recorded);
}

void QuickReader::StepMode() {
    if (pos_ >= transactions_.size()) return;
    const ImportTransaction& t = transactions_[pos_];
    setTextOf(RecordCount, std::to_string(pos_ + 1));
    setTextOf(CheckNum, t.numberText.empty() ? "0" : t.numberText);
    // A "#" status, or a number text whose number is 0, shows as "0", just as a missing number
    // does.
    if (t.status == "#" || (!t.numberText.empty() && t.number == 0)) setTextOf(CheckNum, "0");
    setTextOf(Status, t.status);
    shownDate_ = t.date;
    setTextOf(TheDate, shownDate_.toString());
    setTextOf(PayTo, t.payee);
    setTextOf(Memo, t.memo);
    setTextOf(Amount, amountText(t.amount));
    showIf(DepositLabel, t.deposit);
    setTextOf(Category, t.category);
    setTextOf(SubAccount, t.subAccount);
    for (const std::string& note : t.notes) msg(note);

    // The defaults, then the translation table.
    std::string code = *kind_.defaultUseLine ? kind_.defaultUseLine : defaultUseLine(t.amount);
    // Money going out in the deposit reader starts from "99" instead of its default "00". This is
    // only a default: a category found in the table replaces it below.
    if (kind_.depositCodes && t.amount.isNegative()) code = "99";
    std::string site = "000";
    mCat = translationName(t.category);
    mSub = translationName(t.subAccount);
    const auto cat = findTranslation(dm_.QuickCat, mCat);
    const auto sub = findTranslation(dm_.QuickCat, mSub);
    if (cat) {
        code = cat->LINE_SITE;
        if (kind_.depositCodes) {
            // Only codes with '0' or 'A' in second place are kept for deposits: "90" and "9A"
            // stay, while "23" or a one-character code becomes "00". The memo of the file then
            // gives way to the name from the table.
            if (code.size() < 2 || (code[1] != '0' && code[1] != 'A')) code = "00";
            setTextOf(Memo, core::trimmed(cat->ACCT_SUB));
        }
    }
    if (sub) site = core::trimmed(sub->LINE_SITE);
    // The boxes are filled before the question is asked, because the dialog copies its starting
    // values from them. They also keep these values if the dialog is left by its exit button.
    setTextOf(UseLine, code);
    setTextOf(Site, site);
    // An empty name is never asked about and keeps the default. One dialog serves both names; when
    // both are missing, the focus starts on the Use/Line.
    if ((!mCat.empty() && !cat) || (!mSub.empty() && !sub)) {
        TQuickOKFrm* ask = reg_.QuickOKFrm;
        if (!ask) return;
        // The dialog only ever sets this flag to true, so one left over from an earlier question
        // would turn a save into a cancel.
        mCancel = false;
        ask->mFromWhere = kind_.fromWhere;
        ask->mLineSite = (!mCat.empty() && !cat) ? 1 : 2;
        ask->ShowModal();
        if (mCancel) {
            // AutoBtnClick tests auto_ after each StepMode, and this is what ends its run.
            auto_ = false;
        } else {
            setTextOf(UseLine, textOf(ask->UseLine));
            setTextOf(Site, textOf(ask->Site));
        }
    }
}

// Needs pos_ within the list; the callers check it. The box gives the size of the amount and the
// transaction its sign: for -40.00 with the box changed to 45.00, the signed amount is -45.00. An
// unreadable amount counts as zero. Check number and mark come from the transaction, not from
// their boxes.
data::CheckInfoRecord QuickReader::shownRecord() {
    const ImportTransaction& t = transactions_[pos_];
    core::Amount shown = readImportAmount(textOf(Amount)).value_or(core::Amount()).abs();
    if (t.amount.isNegative()) shown = -shown;
    FinEntry e;
    e.checkNumber = t.number;
    e.mark = t.status;
    e.date = shownDate_;
    e.payTo = textOf(PayTo);
    e.comment = textOf(Memo);
    e.useLine = textOf(UseLine);
    // The default by sign needs the signed amount, so the sign is put back before this step.
    if (core::trimmed(e.useLine).empty())
        e.useLine = *kind_.defaultUseLine ? kind_.defaultUseLine : defaultUseLine(shown);
    e.site = core::trimmed(textOf(Site)).empty() ? "000" : textOf(Site);
    e.amount = recordedAmount(shown, e.useLine, kind_.sign);
    return finRecordFor(e, reg_.MainFrm->mOrgLic, nullptr);
}

// Zero and nullopt differ: zero means that the user declined every record as already on file,
// nullopt that the write failed. Records are compared with the table before any of the batch is
// written, so not with one another.
std::optional<std::size_t> QuickReader::write(std::vector<data::CheckInfoRecord> records, bool ask) {
    std::size_t onFile = 0;
    std::vector<bool> dup;
    for (const auto& r : records) {
        dup.push_back(recordOnFile(dm_.CheckInfo, r));
        onFile += dup.back();
    }
    if (ask && onFile > 0) {
        // With 10 records of which 3 are on file, 'No' leaves 7 to write and the result is 7.
        const bool again = msg(alreadyOnFileMessage(onFile, records.size()), MsgKind::Confirmation,
                               Buttons::YesNo) == Answer::Yes;
        if (!again) {
            std::vector<data::CheckInfoRecord> fresh;
            for (std::size_t i = 0; i < records.size(); ++i)
                if (!dup[i]) fresh.push_back(records[i]);
            records = std::move(fresh);
        }
    }
    try {
        writeImportRecords(dm_.CheckInfo, records);
    } catch (const std::exception& e) {
        msg(data::notSavedText(kImportSaveName, e.what()), MsgKind::Error);
        return std::nullopt;
    }
    return records.size();
}

void QuickReader::RecordBtnClick() {
    if (pos_ >= transactions_.size() || !RecordBtn->isEnabled()) return;
    // Disabled before write can show a question, so that a second press meanwhile does nothing. It
    // is enabled again only if nothing was written; otherwise showRecorded keeps it disabled.
    RecordBtn->setEnabled(false);
    const auto written = write({shownRecord()}, true);
    if (!written || *written == 0) {
        // Not written (a failure told, or a transaction already on file left as it is).
        RecordBtn->setEnabled(true);
        return;
    }
    showRecorded(true);
}

// Serves both captions, "&Skip This" and "&Next". With 3 transactions, a press on the last moves
// pos_ from 2 to 3, which ends the walk and closes the window.
void QuickReader::SkipBtnClick() {
    showRecorded(false);
    ++pos_;
    if (pos_ >= transactions_.size()) {
        msg(kind_.lastRecordMessage);
        setModalResult(mrOk);
        return;
    }
    StepMode();
    RecordBtn->setFocus();
}

// Collects first and writes once at the end. With 5 transactions and pos_ at 1, the batch takes 1
// to 4. If the question for 3 is left by its exit button, 1 and 2 are written and 3 stays shown.
void QuickReader::AutoBtnClick() {
    auto_ = true;
    std::vector<data::CheckInfoRecord> batch;
    const std::size_t batchStart = pos_;
    // A transaction already recorded by hand is left out. The test must come before
    // showRecorded(false), which enables the button again.
    if (RecordBtn->isEnabled() && pos_ < transactions_.size()) batch.push_back(shownRecord());
    showRecorded(false);
    // Written as pos_ + 1 because size() - 1 would wrap around for an empty list. pos_ ends on the
    // last transaction, not past it.
    while (pos_ + 1 < transactions_.size()) {
        ++pos_;
        StepMode();
        // Leaves before the push, so the transaction whose question was cancelled is not in the
        // batch.
        if (!auto_) break;
        batch.push_back(shownRecord());
    }
    // Only a failed write comes here. A result of zero, when every record was declined as already
    // on file, goes on as a finished run.
    if (!write(std::move(batch), true)) {
        // Nothing of the run was written: back to its first transaction, in step mode.
        auto_ = false;
        pos_ = batchStart;
        StepMode();
        return;
    }
    // auto_ is false here if a question ended the run; the window then stays open on that
    // transaction.
    if (auto_) {
        msg(kMsgRecordingComplete);
        setModalResult(mrOk);
    }
}

// Only closes the window; records written before this stay in the table.
void QuickReader::CancelBtnClick() { setModalResult(mrCancel); }

void QuickReader::UseLineExit() {
    UseLineEntry entry;
    entry.typed = textOf(UseLine);
    entry.held = heldUseLine_;
    entry.amountText = textOf(Amount);
    if (pos_ < transactions_.size()) entry.date = shownDate_;
    // Not in add mode: the reader records no paid invoices, so the check number that step needs plays
    // no part here.
    const finance::UseLineExit out = useLineExit(entry);
    // The rules' answer is applied whole: the code goes back into the box, the site changes only
    // if the rules give one, and the focus moves after the messages have been shown.
    setTextOf(UseLine, out.code);
    if (out.site) setTextOf(Site, *out.site);
    for (const std::string& m : out.messages) msg(m);
    if (out.focus == FinField::UseLine) backToField(UseLine);
    if (out.focus == FinField::Amount) backToField(Amount);
}

void QuickReader::SiteExit() {
    const TypedCode site = typedSite(textOf(Site), activeSites_);
    setTextOf(Site, site.code);
    for (const std::string& m : site.messages) msg(m);
    if (site.refused) {
        backToField(Site);
        return;
    }
    // Reached only for an accepted site. The warning is about the pair of Use/Line and site; it
    // informs and does not send the user back to the box.
    if (const auto warning = siteWarning(textOf(UseLine), site.code)) msg(*warning);
}

void QuickReader::AmountExit() {
    const std::string text = textOf(Amount);
    const auto a = readImportAmount(text);
    if (!a) {
        msg("THE CHECK AMOUNT ( " + text + " ) IS NOT A NUMBER\n\rSO ZERO WILL BE SUBSTITUTED.\n\r\rCLICK 'OK' TO CONTINUE.");
        // Unlike a refused code or date, a bad amount does not bring the focus back; zero simply
        // takes its place.
        setTextOf(Amount, "0.00");
        return;
    }
    // A typed minus sign disappears here: the direction belongs to the transaction and cannot be
    // changed in this box.
    setTextOf(Amount, amountText(*a));
}

void QuickReader::TheDateExit() {
    const std::string text = core::trimmed(textOf(TheDate));
    std::string why;
    const auto d = readImportDate(text, kind_.lowerBound, &why);
    if (!d) {
        msg("THE DATE ( " + text + " ) " + core::upperCase(why) + ".\n\rTHE DATE " + shownDate_.toString() +
            " IS KEPT.\n\r\rCLICK 'OK' TO CONTINUE.");
        // shownDate_ still holds the last good date, so the box is put back from it.
        setTextOf(TheDate, shownDate_.toString());
        backToField(TheDate);
        return;
    }
    shownDate_ = *d;
    // Written back from the date as read, so a date moved into the kept years is seen in the box
    // before it is recorded.
    setTextOf(TheDate, shownDate_.toString());
}

void QuickReader::TheDateStep(int days) {
    if (pos_ >= transactions_.size()) return;
    const core::Date d = shownDate_.addDays(days);
    // Within the years the reader keeps; a step past them leaves the date as it is.
    if (d < core::Date::fromYmd(kImportLowestYear, 1, 1) || d > kImportUpperBound) return;
    shownDate_ = d;
    setTextOf(TheDate, shownDate_.toString());
}

}  // namespace finance

namespace {

// Leaves defaultUseLine empty and sign at BySign, so a transaction without a translation gets its
// code from the direction of the money.
finance::ReaderKind quickenKind() {
    finance::ReaderKind k;
    k.fromWhere = 1;
    k.caption = " READ FROM QUICKEN \"BANK\" FILE";
    k.categoryLabel = "Category/Account from Quicken";
    k.subAccountLabel = "Sub-Account from Quicken";
    k.subAccountHint = "may be changed in Quicken, but not here..";
    k.typedDate = true;
    return k;
}

// fromWhere is 2 for checks, 3 for deposits and 4 for paychecks, which the default case handles.
// Settings not assigned here keep the defaults of ReaderKind; deposits, for example, stay with
// SignRule::BySign.
finance::ReaderKind booksKind(int fromWhere) {
    finance::ReaderKind k;
    k.fromWhere = fromWhere;
    k.categoryLabel = fromWhere == 4 ? "Account from QuickBooks" : "Account Description from QuickBooks";
    k.subAccountLabel = "Sub-Account from QuickBooks";
    k.subAccountHint = "may be changed in QuickBooks but not here..";
    switch (fromWhere) {
        case 2:
            k.caption = " READ FROM QUICKBOOKS \"CHECK FILE\"";
            k.autoCaption = "&To Automatic";
            k.autoHint = "Stop on errors only..";
            k.recordedText = "Recorded. Next ?";
            k.defaultUseLine = "99";
            k.sign = finance::SignRule::MoneyOut;
            k.lowerBound = finance::quickBooksLowerBound(finance::QuickBooksKind::Checks);
            break;
        case 3:
            k.caption = " READ FROM QUICKBOOKS \"DEPOSIT FILE\"";
            k.lastRecordMessage = "THAT WAS THE LAST RECORD\n\r\rCLICK 'OK' TO CONTINUE.";
            k.defaultUseLine = "00";
            k.depositCodes = true;
            break;
        default:
            k.caption = " READ FROM QUICKBOOKS \"PAYCHECK FILE\"";
            k.defaultUseLine = "23";
            k.sign = finance::SignRule::MoneyOut;
            break;
    }
    return k;
}

}  // namespace

// Each number must match the reader's case in TQuickOKFrm::asking. With a wrong one the question
// would copy the boxes of another reader and set that reader's mCancel.
TQuickQrdFrm::TQuickQrdFrm(session::Registry& reg, QWidget* parent) : QuickReader(reg, quickenKind(), parent) {}
TQCheckFrm::TQCheckFrm(session::Registry& reg, QWidget* parent) : QuickReader(reg, booksKind(2), parent) {}
TQDepositFrm::TQDepositFrm(session::Registry& reg, QWidget* parent) : QuickReader(reg, booksKind(3), parent) {}
TQPaycheckFrm::TQPaycheckFrm(session::Registry& reg, QWidget* parent) : QuickReader(reg, booksKind(4), parent) {}
