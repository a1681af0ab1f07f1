#include "gcb/SchedF1Frm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumFormat.h"
#include "core/Text.h"
#include "data/Records.h"
#include "data/SaveUnit.h"
#include "data/dmForm.h"
#include "gcb/Lg100fSave.h"
#include "gcb/SchedFFrm.h"
#include "platform/ui/Widgets.h"
#include "session/MainWindow.h"
#include "session/Registry.h"
#include "ui_SchedF1Frm.h"

using core::Amount;
using namespace ui;

namespace {

// Two sections split by the semicolon: the first for zero and positive amounts, the second for
// negative ones, so 12.5 reads 12.50 and -12.5 reads (12.50).
constexpr const char* kParens = "######0.00;(######0.00)";
constexpr const char* kNote1Hint = "such as over-paid invoice or 'owed us'.";
constexpr const char* kNote2Hint = "such as under-paid invoice.";
constexpr const char* kShouldSave = "SHOULD WE SAVE THIS LG100F ?";
constexpr const char* kNoCommas = "SORRY, COMMAS ARE NOT ALLOWED.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kStartBanks =
    "BE SURE TO CORRECT THE NET START-BANKs\n\rREPORTED ON FORM-G1, PART 3.\n\r\rA START-BANK NUMBER CHANGED "
    "HERE\n\rWILL NOT BE SAVED.\n\r\rMAKE THE START-BANK CHANGE TO BE SAVED\n\rIN THE FORM-G1, PART 3\n\r\rCLICK "
    "'OK' TO CONTINUE.";
constexpr const char* kAdjustment =
    "TO ADD OR CHANGE AN 'Approved Adjustment' AMOUNT,\n\rON THE MAIN MENU, UNDER FINANCIAL ADD OR EDIT\n\rA "
    "RECORD WITH THE USE/LINE of '28'.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory6 =
    "THIS IS ADVISORY ONLY.\n\r\rLINE 6 IS FOR DEPOSITS FOR GAME(s)\n\rCLOSED IN ONE MONTH WITH DEPOSITS\n\rDATED "
    "IN THE NEXT MONTH.\n\r\rTHESE DEPOSITS SHOULD NOT BE IN\n\rBOTH LINE 2 ABOVE AND LINE 6,\n\rUSE ONE OR THE "
    "OTHER.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory10 =
    "THIS IS ADVISORY ONLY.\n\r\rLINE 10 IS FOR MERCHANDISE PRIZES THAT\n\rHAVE BEEN PAID FOR BUT NOT YET "
    "AWARDED,\n\rNOT YET REPORTED IN FORM-G1.\n\r... AS IN FOR BINGO OR A RAFFLE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory14 =
    "THIS IS ADVISORY ONLY.\n\r\rLINE 14 IS FOR DEPOSITS MADE\n\rFOR THINGS LIKE RAFFLE DEPOSITS OR\n\rOTHERS, "
    "WHERE THE GAMES HAVE NOT YET\n\rBEEN INCLUDE ON FORM-G1 OR LG100A.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory16 =
    "THIS IS ADVISORY ONLY.\n\r\rLINE 16 IS FOR ANY PRIZES THAT HAVE BEEN\n\rINCLUDED IN FORM-G1 BUT NOT YET BEEN "
    "PAID FOR ...\n\rFOR EXAMPLE, AS IN A CALENDAR RAFFLE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory17 =
    "THIS IS ADVISORY ONLY.\n\r\rLINE 17 IS FOR ANY PRIZES THAT HAVE BEEN\n\rINCLUDED IN FORM-G1 BUT NOT YET "
    "ACTUALLY PAID OUT ...\n\rFOR EXAMPLE, AS IN A CALENDAR RAFFLE.\n\r\rCLICK 'OK' TO CONTINUE.";
constexpr const char* kAdvisory26 =
    "THIS IS ADVISORY ONLY.\n\r\rTO ENTER AN ADJUSTMENT:\n\rIN THE FINANCIAL RECORDS ADD OR EDIT\n\rA RECORD WITH "
    "THE USE/LINE '28' \n\rAND THE APPROPRIATE AMOUNT.\n\r\rCLICK 'OK' TO CONTINUE.";

std::string parens(Amount a) { return core::formatNumber(a, kParens); }

std::string notAnAmount(const std::string& typed) {
    return "'" + core::trimmed(typed) + "' IS NOT AN AMOUNT.\n\rTYPE IT AS 1234.56, -1234.56 OR (1234.56).\n\r\r" +
           "CLICK 'OK' TO CONTINUE.";
}

}  // namespace

TSchedF1Frm::TSchedF1Frm(session::Registry& reg, QWidget* parent)
    : ui::Form(reg.host, parent), form_(std::make_unique<Ui::SchedF1Frm>()), reg_(reg), dm_(*reg.dmForm) {
    form_->setupUi(this);
    // The boxes are found by object name, so the .ui file must keep the names Ln1 to Ln28 and
    // Ln1Lab to Ln28Lab. A name that is not found gives a null pointer instead of a compile error.
    // Line n sits at index n - 1.
    for (int n = 1; n <= 28; ++n) {
        const QString name = QString("Ln%1").arg(n);
        Ln[n - 1] = findChild<QLineEdit*>(name);
        LnLab[n - 1] = findChild<QLabel*>(name + "Lab");
    }
    Note1Note = form_->Note1Note;
    Note2Note = form_->Note2Note;
    OrgLic = form_->OrgLic;
    OrgName = form_->OrgName;
    MonYear = form_->MonYear;
    SavedLab = form_->SavedLab;
    Smiley = form_->Smiley;
    SaveBtn = form_->SaveBtn;
    PrintBtn = form_->PrintBtn;
    ExitBtn = form_->ExitBtn;
    Adv5Btn = form_->Adv5Btn;
    Adv6Btn = form_->Adv6Btn;
    Adv10Btn = form_->Adv10Btn;
    Adv14Btn = form_->Adv14Btn;
    Adv16Btn = form_->Adv16Btn;
    Adv17Btn = form_->Adv17Btn;
    Adv26Btn = form_->Adv26Btn;

    // "E&xit" keeps what was typed (it asks whether to save the lines): a line's check, which takes the
    // figure and never holds the focus, runs on the way to it as well.
    for (int n = 1; n <= 28; ++n)
        if (editable(n)) onFieldExit(edit(n), [this, n] { LnExit(n); }, nullptr);
    // These lines are read-only but can still take the focus, so entering one explains where its
    // figure is changed and moves the focus on.
    onFieldEnter(edit(5), [this] { Ln5Enter(); });
    onFieldEnter(edit(26), [this] { Ln26Enter(); });
    onFieldEnter(edit(28), [this] { Ln28Enter(); });
    onFieldExit(Note1Note, [this] { Note1NoteExit(); }, nullptr);
    onFieldExit(Note2Note, [this] { Note2NoteExit(); }, nullptr);
    const std::pair<QPushButton*, int> advisories[] = {{Adv5Btn, 5},   {Adv6Btn, 6},   {Adv10Btn, 10}, {Adv14Btn, 14},
                                                       {Adv16Btn, 16}, {Adv17Btn, 17}, {Adv26Btn, 26}};
    // The capture is written n = n because C++17 does not let a lambda capture a structured
    // binding by its bare name.
    for (auto [b, n] : advisories) connect(b, &QPushButton::clicked, this, [this, n = n] { AdvBtnClick(n); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });
    for (QPushButton* b : findChildren<QPushButton*>()) installNextFieldKeys(b);
    // Runs last because it works through the Ln, LnLab and note pointers filled in above.
    FormCreate();
}

// Defaulted here because the header only forward-declares Ui::SchedF1Frm, and unique_ptr needs the
// complete type to delete it.
TSchedF1Frm::~TSchedF1Frm() = default;

// The one list of typed lines: it decides which boxes are writable, get an exit handler and are
// checked for unsaved text. The others (4, 5, 12 and 19 to 28) are shown but not typed.
bool TSchedF1Frm::editable(int n) {
    return (n >= 1 && n <= 3) || (n >= 6 && n <= 11) || (n >= 13 && n <= 18);
}

void TSchedF1Frm::FormCreate() {
    applyBoldRule(this);
    for (int n = 1; n <= 28; ++n) {
        sizeToChars(edit(n), 12);
        edit(n)->setReadOnly(!editable(n));
        // A line keeps four decimals: it takes what a stored amount holds (-999999999.9999).
        if (editable(n)) limitTyping(edit(n), 15, FieldKind::Amount);
    }
    // The same 37 characters that noteExit cuts to; change both together.
    for (QLineEdit* note : {Note1Note, Note2Note}) limitTyping(note, 37);
    captionOf(26)->setToolTip(" To ADJUST use USE/LINE 28 ...");
    captionOf(28)->setToolTip("To ADJUST use USE/LINE 28 ...");
    edit(26)->setToolTip(" Change in FINANCIAL records");
    edit(28)->setToolTip("| Change in FINANCIAL records ...");
    // Each caption is listed with every wording that FormActivate or DoOverUnder can give it, so a
    // new wording there belongs here too.
    fitTexts(captionOf(22), {"22. LG100C ", "22. LG100C + Tax Due"});
    fitTexts(captionOf(26), {"26. Approved Adjustment", "26. June Tax Adjustment"});
    fitTexts(captionOf(28), {"28. Funds vs Profit (20 -27)", "28. Right On (20 - 27)", "28. As Last Month (20 - 27)"});
    keepPlace(SavedLab);
    keepPlace(Smiley);
    fitTitle(this);
}

void TSchedF1Frm::showLine(int n, bool afterEdit) {
    const bool inParens = afterEdit ? (n == 13 || n == 14 || n == 15 || n == 19 || n == 20 || n == 28)
                                    : (n == 15 || n == 20 || n == 21 || n == 28);
    const Amount a = gcb::Lg100fLines::line(n);
    showStored(edit(n), a, inParens || n == 21 ? parens(a) : core::formatFixed(a, 2));
}

void TSchedF1Frm::noteRule(int n) {
    QLineEdit* note = n == 11 ? Note1Note : Note2Note;
    const bool used = !gcb::Lg100fLines::line(n).isZero();
    note->setEnabled(used);
    note->setBackgroundRole(used ? QPalette::Base : QPalette::Button);
    setTextOf(note, used ? (n == 11 ? mFnote1 : mFnote2) : (n == 11 ? kNote1Hint : kNote2Hint));
}

// The window object is reused between openings, so this resets the labels and saved_ and replaces
// whatever lines the last opening left. Without a dialog it stops after that reset.
void TSchedF1Frm::FormActivate() {
    SavedLab->hide();
    Smiley->hide();
    saved_ = false;
    TSchedFFrm* d = reg_.SchedFFrm;
    if (!d) return;
    monthEnd_ = d->mThisMonEnd;
    calcLine5_ = d->mLn5;

    OrgLic->setText(QString::fromStdString(d->mOrgLic));
    OrgName->setText(QString::fromStdString(d->mOrgName));
    MonYear->setText(d->MonthBox->currentText() + "/" + QString::number(d->mYear));

    // Copies only the lines part of the dialog's result. Edits made here stay in this copy until
    // the dialog takes them back with takeLines.
    static_cast<gcb::Lg100fLines&>(*this) = d->lines();
    mLaDiff = d->mLaDiff;
    for (int n = 1; n <= 28; ++n) showLine(n, false);
    noteRule(11);
    noteRule(18);
    captionOf(22)->setText(d->mOldF ? "22. LG100C + Tax Due" : "22. LG100C ");
    captionOf(26)->setText(d->mJunTaxPd ? "26. June Tax Adjustment" : "26. Approved Adjustment");
    captionOf(28)->setText("28. Funds vs Profit (20 -27)");
    // The baseline for unsavedWork; DoSave moves it forward after a successful save.
    savedLines_ = lines();
    if (reg_.MainFrm && reg_.MainFrm->mFromMain) DoOverUnder();
}

void TSchedF1Frm::FormClose() {
    if (reg_.MainFrm) {
        reg_.MainFrm->mTop = y();
        reg_.MainFrm->mLeft = x();
    }
    dm_.Spreader.close();
}

bool TSchedF1Frm::LnExit(int n) {
    // The box shows two decimals while the line holds four. Reading an untouched box back would
    // turn a stored 10.1234 into 10.12.
    if (leftAsShown(edit(n))) return true;  // the line keeps its amount, to its last decimal
    const std::optional<Amount> typed = Amount::fromTyped(textOf(edit(n)));
    if (!typed) {
        // The message quotes the typed text, so it has to come before showLine overwrites the box.
        msg(notAnAmount(textOf(edit(n))), MsgKind::Warning);
        showLine(n, true);
        return false;
    }
    gcb::Lg100fLines::line(n) = *typed;
    showLine(n, true);
    computeTotals();
    if (n <= 3) showLine(4, true);
    else if (n <= 11) showLine(12, true);
    else showLine(19, true);
    showLine(20, true);
    DoOverUnder();
    // Has to follow DoOverUnder, which moves the focus to the Save button. noteRule comes before
    // setFocus because a disabled box cannot take the focus.
    if (n == 11 || n == 18) {
        noteRule(n);
        if (!gcb::Lg100fLines::line(n).isZero()) (n == 11 ? Note1Note : Note2Note)->setFocus();
    }
    return true;
}

void TSchedF1Frm::Ln5Enter() {
    msg(kStartBanks);
    SaveBtn->setFocus();
}

void TSchedF1Frm::Ln26Enter() {
    msg(kAdjustment);
    SaveBtn->setFocus();
}

void TSchedF1Frm::Ln28Enter() { Ln26Enter(); }

// Trims the text, drops the commas, then cuts to 37 characters, and puts the result in both the
// box and the field so that the two agree. For example, "paid twice, May" is kept as "paid twice
// May". The message appears only when a comma was typed; a cut for length alone is silent.
void TSchedF1Frm::noteExit(QLineEdit* note, std::string& field) {
    // A disabled box holds the hint, which would otherwise be stored as the note.
    if (!note->isEnabled()) return;
    const std::string typed = core::trimmed(textOf(note));
    std::string kept;
    for (char c : typed)
        if (c != ',') kept += c;
    kept = core::leadingChars(kept, 37);
    setTextOf(note, kept);
    field = kept;
    if (kept.size() != typed.size() && typed.find(',') != std::string::npos) msg(kNoCommas);
}

void TSchedF1Frm::Note1NoteExit() { noteExit(Note1Note, mFnote1); }
void TSchedF1Frm::Note2NoteExit() { noteExit(Note2Note, mFnote2); }

void TSchedF1Frm::AdvBtnClick(int n) {
    switch (n) {
        // Works from the dialog's figures, or zeros without a dialog. With losses of 100.00, 50.00
        // carried forward and 30.00 in 'LC' checks, the last amount is 100 + 50 - 30 = 120.00.
        case 5: {
            TSchedFFrm* d = reg_.SchedFFrm;
            const Amount a = d ? d->mGames : Amount(), b = d ? d->m86 : Amount(), c = d ? d->mLC : Amount();
            msg("THIS IS ADVISORY ONLY.\n\r\rSEE YOUR FORM-G1 PART 3 'UN-REIMBURSED START-BANKS'.\n\rTHE TOTAL OF GAME "
                "LOSSES WE FOUND IS $" +
                parens(a) + "\n\r" + "PLUS LOSSES FORWARD FROM LAST MONTH IS $" + parens(b) + "\n\r\r" +
                "OFFSET BY TOTAL 'LC' CHECKS THIS MONTH IS $" + parens(c) + "\n\r" +
                "SHOULD USUALLY EQUAL YOUR START-BANK TOTAL LESS $" + parens(a + b - c) + "\n\r\r" +
                "CLICK 'OK' TO CONTINUE.");
            ExitBtn->setFocus();
            return;
        }
        case 6:
            msg(kAdvisory6);
            ExitBtn->setFocus();
            return;
        case 10: msg(kAdvisory10); return;
        case 14: msg(kAdvisory14); return;
        case 16: msg(kAdvisory16); return;
        case 17: msg(kAdvisory17); return;
        case 26: msg(kAdvisory26); return;
    }
}

void TSchedF1Frm::DoOverUnder() {
    SavedLab->hide();
    computeTotals();
    for (int n : {4, 12, 19, 20, 24, 27}) showLine(n, true);
    showLine(28, true);
    const bool even = mLn28.isZero(), asLastMonth = !even && mLn28 == mLaDiff;
    Smiley->setVisible(even || asLastMonth);
    captionOf(28)->setText(asLastMonth ? "28. As Last Month (20 - 27)"
                         : even      ? "28. Right On (20 - 27)"
                                     : "28. Funds vs Profit (20 -27)");
    // Callers that want the focus elsewhere must set it after this call.
    SaveBtn->setFocus();
}

// Returns false only when the save threw; the message is then shown, and saved_ and the baseline
// stay as they were. True does not prove that anything was written, since it is also the answer
// without a dialog or when the save reports Nothing. saved_ is set only after a real save.
bool TSchedF1Frm::DoSave() {
    TSchedFFrm* d = reg_.SchedFFrm;
    if (!d) return true;
    gcb::Lg100fSaveInput in;
    in.monthEnd = monthEnd_;
    in.ln26Date = d->mLn26Date;
    in.foundG = d->mFoundG;
    in.orgLic = reg_.MainFrm ? reg_.MainFrm->mOrgLic : d->mOrgLic;
    in.today = core::Date::today();
    computeTotals();
    try {
        if (gcb::saveLg100f(dm_, lines(), in) == gcb::Lg100fSaved::Nothing) return true;
    } catch (const std::exception& e) {
        msg(data::notSavedText(gcb::kLg100fSaveName, e.what()), MsgKind::Error);
        return false;
    }
    saved_ = true;
    savedLines_ = lines();
    // Lets the dialog's closing print message say that the month was saved.
    d->mSavedThisRun = true;
    return true;
}

void TSchedF1Frm::SaveBtnClick() {
    DoSave();
    // Goes by saved_ because DoSave also returns true when nothing was written.
    if (saved_) SavedLab->show();
}

// Does not print by itself. It sets the dialog's mPrint and closes the window, and BeginBtnClick,
// waiting in ShowModal, then takes the lines and prints. A failed save leaves the window open.
void TSchedF1Frm::PrintBtnClick() {
    if (!DoSave()) return;
    if (reg_.SchedFFrm) reg_.SchedFFrm->mPrint = true;
    setModalResult(mrOk);
}

bool TSchedF1Frm::carryOverIsLine27() {
    dbf::Table& ci = dm_.CheckInfo;
    ci.setFiltered(false);
    if (!ci.active()) ci.open();
    ci.setIndexName("CHK_DATE");
    ci.findNearest(monthEnd_);
    // The nearest record may belong to a later date, so the date is tested before the account;
    // date order lets the loop stop at the first other date.
    for (; !ci.eof() && data::CHECKINF::CHK_DATE.get(ci) == monthEnd_; ci.next())
        if (data::CHECKINF::ACCT_NUM.get(ci) == "29") return data::CHECKINF::CHK_AMT.get(ci) == mLn27;
    return false;
}

void TSchedF1Frm::ExitBtnClick() { setModalResult(mrCancel); }

bool TSchedF1Frm::typedNotLeft(int n) const { return !leftAsShown(edit(n)); }

// Only an enabled note counts, since the hint in a disabled box always differs from the field.
bool TSchedF1Frm::noteTypedNotLeft(const QLineEdit* note, const std::string& field) const {
    return note->isEnabled() && textOf(note) != field;
}

// Lines or notes changed since the window opened or was saved, or a month whose saved carry-over is
// not this line 27: the person is asked.
std::optional<ui::Form::UnsavedQuestion> TSchedF1Frm::unsavedWork() {
    // Text still in a box has not reached lines(), so comparing with savedLines_ alone would miss
    // it.
    bool typed = noteTypedNotLeft(Note1Note, mFnote1) || noteTypedNotLeft(Note2Note, mFnote2);
    for (int n = 1; n <= 28 && !typed; ++n) typed = editable(n) && typedNotLeft(n);
    // After a save in this opening the carry-over record is not looked up again.
    if (!typed && lines() == savedLines_ && (saved_ || carryOverIsLine27())) return std::nullopt;
    return UnsavedQuestion{kShouldSave, " "};
}

bool TSchedF1Frm::saveUnsavedWork() {
    // What was typed and not left is taken as leaving it would; a text that is no amount keeps the
    // window open with the line to correct.
    for (int n = 1; n <= 28; ++n)
        if (editable(n) && typedNotLeft(n) && !LnExit(n)) return false;
    if (noteTypedNotLeft(Note1Note, mFnote1)) Note1NoteExit();
    if (noteTypedNotLeft(Note2Note, mFnote2)) Note2NoteExit();
    if (!DoSave()) return false;
    if (saved_) SavedLab->show();
    return true;
}
