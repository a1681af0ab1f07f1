#pragma once
// The LG100F window (" LG100F  GAMBLING FUNDS RECONCILIATION"): the 28 lines the dialog TSchedFFrm
// computed, for its month and organization. Lines 1 to 3, 6 to 11 and 13 to 18 take typed amounts
// ("12.5", "-3", "(12.50)"; empty is 0.00; anything else is told and the line keeps its value); the
// totals and the verdict of line 28 follow every change (DoOverUnder: a smiling face when line 28 is
// 0 or as last month's). Line 5 comes from the saved Form G1 and is not typed here: entering it says
// where to change it. Lines 21 to 28 come from the Form G1 and the financial records.
//
// "&Save LG100F" saves the month (DoSave: the saved row, the profit carry-over record, the statement
// total); "&Print LG100F" saves and has the dialog print the lines shown. Closing ("E&xit", Esc, the
// close box) asks to save when a line or note changed since the window opened or was last saved (one
// typed and not yet left among them), or when the month's saved profit carry-over is not this line 27;
// a save that does not complete, or Cancel, keeps the window open.
//
// Amounts are shown with two decimals, lines 13, 14, 15, 19, 20, 21 and 28 in parentheses when negative.
//
// Created once at start-up.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "gcb/Lg100fCalculator.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class SchedF1Frm;
}

class TSchedF1Frm : public ui::Form, public gcb::Lg100fLines {
    Q_OBJECT
public:
    explicit TSchedF1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedF1Frm() override;

    core::Amount mLaDiff;  // last month's saved difference (line 28)

    // --- controls ---
    std::array<QLineEdit*, 28> Ln{};       // Ln1 .. Ln28
    std::array<QLabel*, 28> LnLab{};       // the captions
    QLineEdit *Note1Note = nullptr, *Note2Note = nullptr;
    QLabel *OrgLic = nullptr, *OrgName = nullptr, *MonYear = nullptr;
    QLabel* SavedLab = nullptr;  // "Saved", hidden until a save
    QLabel* Smiley = nullptr;
    QPushButton *SaveBtn = nullptr, *PrintBtn = nullptr, *ExitBtn = nullptr;
    QPushButton *Adv5Btn = nullptr, *Adv6Btn = nullptr, *Adv10Btn = nullptr, *Adv14Btn = nullptr,
                *Adv16Btn = nullptr, *Adv17Btn = nullptr, *Adv26Btn = nullptr;

    // Line n's box and caption (1 to 28); the amounts are line(n).
    QLineEdit* edit(int n) const { return Ln.at(n - 1); }
    QLabel* captionOf(int n) const { return LnLab.at(n - 1); }
    gcb::Lg100fLines lines() const { return *this; }
    // Whether the line can be typed in.
    static bool editable(int n);
    // Whether this opening saved the month.
    bool savedWhileShown() const { return saved_; }

    // --- handlers and methods ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    // The exit handler of an editable line (Ln1Exit ...): false when its text is no amount.
    bool LnExit(int n);
    void Ln5Enter();
    void Ln26Enter();
    void Ln28Enter();
    void Note1NoteExit();
    void Note2NoteExit();
    void AdvBtnClick(int n);
    void DoOverUnder();
    // False (the failure told, nothing changed) when the month could not be saved.
    bool DoSave();
    void SaveBtnClick();
    void PrintBtnClick();
    void ExitBtnClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

private:
    // A line or note whose text is not what it holds: typed, and not yet left.
    bool typedNotLeft(int n) const;
    bool noteTypedNotLeft(const QLineEdit* note, const std::string& field) const;
    void showLine(int n, bool afterEdit);
    void noteRule(int n);
    void noteExit(QLineEdit* note, std::string& field);
    bool carryOverIsLine27();

    std::unique_ptr<Ui::SchedF1Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool saved_ = false;
    core::Date monthEnd_;           // the dialog's month end at activation
    core::Amount calcLine5_;        // the calculator's line 5
    gcb::Lg100fLines savedLines_;   // the lines as at activation or the last save
};
