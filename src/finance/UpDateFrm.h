#pragma once
// " UPDATE ACCOUNT BALANCES": the month-end update of a chosen month (FINANCIAL > "&UPDATE Account
// BALANCES"), and the calculator object whose methods other windows call without showing it.
//
// The window proposes the month before today's. "&Begin" stores every month-end balance record of the
// month (finance/MonthEndUpdate.h) with the progress bar showing, the messages of the bingo and raffle
// inventories as they arise, and "THE UPDATE IS COMPLETE." at the end; the window stays open for
// another month. Created once at start-up; its public fields keep their last values.
//
// Calculator methods: the caller sets the period fields (and mTheSITE, mSiteCount where named), calls
// the method and reads the result fields. Each delegates to the plain calculator of the same name and
// copies its result here; the tables are the data module's, read as the calculators read them and left
// as they were found. SiteBingo writes the "89" records and shows its messages.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Amount.h"
#include "core/Date.h"
#include "platform/ui/Form.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace session {
struct Registry;
}
namespace data {
struct MonthPeriod;
}
namespace finance {
using data::MonthPeriod;
struct CheckRegisterResult;
struct SiteAccountResult;
}
namespace Ui {
class UpDateFrm;
}

class TUpDateFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpDateFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpDateFrm() override;

    QComboBox* MonthBox = nullptr;  // January to December
    QSpinBox* YearBox = nullptr;    // read-only, changed with its up-down control, 1998 to 2100
    QProgressBar* ProgressBar = nullptr;
    QPushButton* BeginBtn = nullptr;   // "&Begin"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    // Report period.
    core::Date mPrevMonEnd, mThisMon1st, mThisMonEnd, mNextMon1st;
    // Results shared by every calculator, overwritten by each call.
    core::Amount mBegBal, mEndBal, mChecks, mDeposits;
    // CheckRegister.
    core::Amount mSaveBal, mETabBal, mToSavings, mStartBanks, mSBand23;
    core::Amount mDistInvs, mTaxesFees, mPrizes, mComp, mAdvert, mAcctg, mMgrBond, mLocalGov, mRent, mSchedC, mMisc;
    // SiteAccount.
    core::Amount mSBBegBal, mSBEndBal, mSBchgs, mResults, mBingo, mOther;
    // Inventories.
    core::Amount mGoodsAdded, mGoodsUsed;
    std::uint16_t mSiteCount = 1;
    std::string mTheSITE, mTheName;

    // Calculators.
    void CheckRegister();
    void SiteAccount();
    void BingoInventory();
    void RaffleInventory();
    void SiteBingo();

    // Handlers.
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void MonthBoxChange();
    void BeginBtnClick();
    void CancelBtnClick();

private:
    finance::MonthPeriod period() const;
    void setPeriod(const finance::MonthPeriod& p);
    void takeChecking(const finance::CheckRegisterResult& r);
    void takeSiteAccount(const finance::SiteAccountResult& r);

    std::unique_ptr<Ui::UpDateFrm> form_;
    session::Registry& reg_;
};
