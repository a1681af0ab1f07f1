#pragma once
// The rent window (" SITE RENT USING LG215 RULES"): one site's rent for the launcher's activity month
// under the LG215 rules, every step shown (management/SiteRent.h computes it), the three amounts the
// records cannot supply typed here, the printed "Rent Calculation Summary" (management/RentSummaryPrint.h)
// and the rent check handed to the financial entry window.
//
// Made by the launcher TRentSiteFrm for one site (its SITEINFO record given), shown modally and
// destroyed. Opening computes the rent from the launcher's figures, the site's flags and rates and the
// month's bar bingo, and shows the rate warnings in order.
//
// Typed amounts are read when their field is left: blank is 0.00; a text that is no amount is told and
// the last valid amount returns; the amount paid by another organization is 0 to 1750.00 (more is taken
// as 1750.00, below 0 is told and refused); an adjustment may be negative. A bar shortage typed once is
// kept by every later recomputation, so the check handed on is the one on the screen.
//
// RentCheckHandOff (WriteChkBtnClick): TEditFinFrm opens in add mode (TMainFrm.mFromMain true) with
// mFromRent, the check dated the launcher's mNextMon1st and the shortage withheld in mBarShort; its
// RentCheckHandOff carries the site's name and code, the net rent and the month. A saved check sets
// mChkWritten and disables "Write/Enter Check Now"; otherwise the shortage reminder is shown.
//
// "&Next Site" and the close box go on with the launcher's next site; "&Cancel" (or "E&xit") sets the
// launcher's mQuitNow.

#include <memory>
#include <optional>
#include <string>

#include "core/Amount.h"
#include "data/Records.h"
#include "management/SiteRent.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TdmForm;
class TRentSiteFrm;

namespace session {
struct Registry;
}
namespace Ui {
class RentSite1Frm;
}

class TRentSite1Frm : public ui::Form {
    Q_OBJECT
public:
    TRentSite1Frm(session::Registry& reg, TRentSiteFrm& launcher, const data::SiteInfoRecord& site,
                  QWidget* parent = nullptr);
    ~TRentSite1Frm() override;

    // --- public fields ---
    core::Amount mNetRent;
    std::string mTestSite;
    bool mChkWritten = false;

    // --- controls ---
    QLineEdit* Site = nullptr;
    QLineEdit* SiteName = nullptr;
    QLabel* TopLab = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* NextBtn = nullptr;
    QLabel* BoothLab = nullptr;
    QLineEdit* BoothGames = nullptr;
    QLineEdit* BoothRate = nullptr;
    QLineEdit* BoothPay = nullptr;
    QLineEdit* DispenserGames = nullptr;
    QLineEdit* DispenserRate = nullptr;
    QLineEdit* DispenserPay = nullptr;
    QLineEdit* BarOpGames = nullptr;
    QLineEdit* BarOpRate = nullptr;
    QLineEdit* BarOpPay = nullptr;
    QLineEdit* EGames = nullptr;
    QLineEdit* Erate = nullptr;
    QLineEdit* Epay = nullptr;
    QLabel* Other1Lab = nullptr;
    QLabel* Other2Lab = nullptr;
    QLineEdit* MaxRent = nullptr;
    QLineEdit* ByOther = nullptr;
    QLineEdit* NetMaxRent = nullptr;
    QLineEdit* BoothRent = nullptr;
    QLabel* TotalLab = nullptr;
    QLineEdit* BBTotal = nullptr;
    QLineEdit* RentBingo = nullptr;
    QLabel* AdjustLab = nullptr;
    QLineEdit* AdjRent = nullptr;
    QLineEdit* RentTotal = nullptr;
    QLabel* ChkMonthLab = nullptr;
    QLineEdit* BarShort = nullptr;
    QLabel* EnterAmtLab = nullptr;
    QLineEdit* NetRent = nullptr;
    QPushButton* WriteChkBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QLineEdit* SBingo = nullptr;
    QLineEdit* BBingo = nullptr;
    QLineEdit* SBingoNet = nullptr;
    QLineEdit* BingoPer = nullptr;
    QLineEdit* BingoRent = nullptr;

    // --- handlers ---
    void FormActivate() override;
    void DisplayIt();
    void ByOtherExit();
    void AdjRentExit();
    void BarShortExit();
    void LessEnter();  // the booth, bar-op and electronic rates: they come from the site's information
    void MaxRentEnter();  // the maximum: it comes from the booth flag
    void BingoPerEnter();
    void NextBtnClick();
    void CancelBtnClick();
    void WriteChkBtnClick();
    void PrintBtnClick();

    // The rent as it stands.
    const management::RentResult& rent() const { return result_; }
    const management::RentSite& site() const { return site_; }

private:
    void recompute();
    // Reads a typed amount field: blank is 0; no amount is told and the last valid amount returns.
    std::optional<core::Amount> readAmount(QLineEdit* field, core::Amount last);

    std::unique_ptr<Ui::RentSite1Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    TRentSiteFrm& launcher_;
    data::SiteInfoRecord record_;
    management::RentInput input_;
    management::RentSite site_;
    management::RentResult result_;
};
