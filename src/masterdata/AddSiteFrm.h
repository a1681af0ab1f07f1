#pragma once
// The window that makes the records of SITEINFO: the organization record first (site "000", with
// the preparer block of the settings record), then one site per opening ("001", "002", ...).
//
// The mode is decided at each opening and again after the organization record is saved: while
// SITEINFO holds no "000" record the window makes the organization record (over a blank first record,
// or beside a site already on file); afterwards it proposes the next site number. Fields are checked as
// they are left (site number, phone, sales tax, percentages); Save raises a sales tax below its
// county's minimum and refuses a missing name or a site number that is refused or already on file.
// Nothing is stored until every Save check passes. "&Cancel" gives up what was typed; any other
// closing with something typed asks whether to save it.

#include <memory>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace data {
struct SiteInfoRecord;
}
namespace masterdata {
struct SiteRateFields;
}
namespace session {
struct Registry;
}
namespace Ui {
class AddSiteFrm;
}

class TAddSiteFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAddSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAddSiteFrm() override;

    // --- controls ---
    QLineEdit *mOrgLic, *mSite, *mName, *mAddress, *mCity, *mState, *mZIP, *mCounty, *mAreaCode, *mPhone,
        *mBusMgr, *mSiteMgr;
    QLineEdit *Email, *FEDtaxID, *MNtaxID, *PrepTitle, *PrepName, *PrepFirm, *PrepAc, *PrepNumber;
    QLineEdit *SalesTax, *BoothPercent, *BarOpPercent, *DispenserPercent, *EbingoPercent, *RentBBingo;
    QCheckBox *ActiveBox, *BingoBox, *LeasedSiteBox, *BoothBox, *BarBox, *MachineBox, *EPTBox, *EinBooth,
        *EinBarOp;
    QPushButton *SaveBtn, *CancelBtn;
    // Labels whose text follows the mode, and the captions of the organization-only fields.
    QLabel *SiteLab, *NameLab, *PhoneLab, *BusMgrLab, *SiteMgrLab, *EmailLab, *FEDtaxIDLab, *MNtaxIDLab,
        *PrepTitleLab, *PrepHead, *PrepNote, *PrepNameLab, *PrepFirmLab, *PrepPhoneLab, *SalesTaxLab, *RentHead,
        *BoothPercentLab, *BarOpPercentLab, *DispenserPercentLab, *EbingoPercentLab, *RentBBingoLab;

    // --- values the window holds ---
    bool mOrgMode = true;
    core::Amount mSalesTax;
    core::Amount mBoothPct, mBarOpPct, mDispenserPct, mEbingoPct, mBingoPct;

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void SaveBtnClick();
    void CancelBtnClick();
    void mSiteExit();
    void mPhoneExit();
    void PrepNumberExit();
    void SalesTaxExit();
    void BoothPercentExit();
    void BarOpPercentExit();
    void DispenserPercentExit();
    void EbingoPercentExit();
    void RentBBingoExit();
    void BoothBoxClick();
    void BarBoxClick();
    void MachineBoxClick();
    void EPTBoxClick();
    void EinBoothClick();
    void EinBarOpClick();

private:
    void setMode();
    // Whether SITEINFO holds the organization record "000" (the table is left on it when it does).
    bool orgRecordOnFile();
    std::vector<std::string> sitesOnFile();
    // The page's rate fields with this window's rules, for their checks as they are left.
    masterdata::SiteRateFields rateFields();
    void storeRecord(data::SiteInfoRecord& r);
    void storePreparer();

    std::unique_ptr<Ui::AddSiteFrm> form_;
    session::Registry& reg_;
    bool inExit_ = false;  // an exit check is showing its messages
};
