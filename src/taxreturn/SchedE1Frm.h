#pragma once
// The Worksheet E display (" WORKSHEET-E   COMBINED RECEIPTS TAX"): the eleven lines the dialog
// TSchedEFrm computed, for its month and organization. "&Save 8E/9E" stores lines 8 and 9 for next
// month (TSchedEFrm::DoSave6E) and shows "   OK, Saved" in place of "For Next Month"; "&Print This"
// asks the dialog to save and print once this window has closed; "E&xit" closes.
//
// Created once at start-up; every opening shows the dialog's last computation.

#include <array>
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class SchedE1Frm;
}

class TSchedE1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedE1Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSchedE1Frm() override;

    // --- controls ---
    QLabel* MonthYear = nullptr;  // month name + "/" + year
    QLabel *OrgLic = nullptr, *OrgName = nullptr;
    std::array<QLineEdit*, 11> Lines{};  // lines 1 to 11
    QLabel* SavedLab = nullptr;          // "For Next Month", then "   OK, Saved"
    QPushButton *PrintThisBtn = nullptr, *SaveBtn = nullptr, *ExitBtn = nullptr;

    // Line n's box (1 to 11).
    QLineEdit* line(int n) const { return Lines.at(n - 1); }

    void FormCreate();
    void FormActivate() override;
    void PrintThisBtnClick();
    void SaveBtnClick();
    void ExitBtnClick();

private:
    std::unique_ptr<Ui::SchedE1Frm> form_;
    session::Registry& reg_;
};
