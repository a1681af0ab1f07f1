#pragma once
// The editor of the organization and site records: pages through SITEINFO (the organization page
// for site "000", a site page for every other record), saves the shown page, deletes sites, and
// keeps the preparer block of the settings record on the organization page.
//
// Typed fields reach the record only on Save; the few boxes that write at once (bar operation off,
// bar start bank, merchandise prizes on tip boards and paddle wheels) post the record immediately and
// stay written after Exit. Percentage and sales-tax fields are checked as they are left and correct
// themselves; the county sales-tax minimum only warns (Save and Exit). A deletion asks first, is
// physical and is followed by a pack; no other table is touched.
//
// A page changed since it was shown or saved (its fields, the preparer block, a rate typed and not
// yet left) is unsaved work: every way of closing, and paging to another record, asks before it is given
// up (ui::Form). Saving the organization page shows its name in the main window's caption at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Amount.h"
#include "data/RecordIO.h"
#include "data/Records.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace masterdata {
struct SiteRateFields;
}
namespace session {
struct Registry;
}
namespace Ui {
class ViewSiteFrm;
}

class TViewSiteFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TViewSiteFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TViewSiteFrm() override;

    // --- controls ---
    QLineEdit *mOrgLic, *mSite, *mName, *mAddress, *mCity, *mState, *mZip, *mCounty, *mAreaCode, *mPhone,
        *mBusMgr, *mSiteMgr;
    QLineEdit *PrepTitle, *mEmail, *mFEDID, *mTaxID, *PrepName, *PrepFirm, *PrepPhone;
    QLineEdit *SalesTax, *BoothPercent, *BarOpPercent, *DispenserPercent, *EBingoPercent, *RentBBingo;
    QCheckBox *ActiveBox, *BingoBox, *ExcludeBox, *LeasedSiteBox, *BoothBox, *BarBox, *BarBoxBank, *TBPrizeBox,
        *PadPrizeBox, *MachineBox, *EPTBox, *EinBooth, *EinBarOp;
    QPushButton *ApplyBtn, *CancelBtn, *PageUpBtn, *PageDnBtn, *DeleteBtn;
    QLabel* SavedLab;
    // Labels whose text follows the page, and the captions of the page-only fields.
    QLabel *SiteLab, *NameLab, *PhoneLab, *BusMgrLab, *SiteMgrLab, *PrepTitleLab, *EmailLab, *FEDIDLab, *TaxIDLab,
        *PrepHead, *PrepNameLab, *PrepFirmLab, *PrepPhoneLab, *PrepNote, *SalesTaxLab, *RentHead, *PrizeLab,
        *BoothPercentLab, *BarOpPercentLab, *DispenserPercentLab, *EBingoPercentLab, *RentBBingoLab;

    // --- values of the shown page ---
    bool mOrgPage = true;
    core::Amount mSalesTax;
    core::Amount mBoothPct, mBarOpPct, mDispenserPct, mEBingoPct, mBingoPct;
    std::string mBankName;  // the bar start-bank text, "YES" or "NO"

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void DisPlayOrg();
    void DisPlaySite();
    void ApplyBtnClick();
    void CancelBtnClick();
    void PageUpBtnClick();
    void PageDnBtnClick();
    void DeleteBtnClick();
    void SalesTaxExit();
    void BoothPercentExit();
    void BarOpPercentExit();
    void DispenserPercentExit();
    void EBingoPercentExit();
    void RentBBingoExit();
    void BoothBoxClick();
    void BarBoxClick();
    void BarBoxBankClick();
    void MachineBoxClick();
    void EPTBoxClick();
    void EinBoothClick();
    void EinBarOpClick();
    void TBPrizeBoxClick();
    void PadPrizeBoxClick();
    void LeasedSiteBoxClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

private:
    // `r` with the shown page's fields as they read now.
    data::SiteInfoRecord enteredRecord(data::SiteInfoRecord r) const;
    data::SiteInfoRecord fromShown_;  // what the page's fields stored as shown or last saved
    std::vector<std::string> shownPreparer_;  // the preparer block as shown or last saved
    std::vector<std::string> preparerTexts() const;
    bool pageChanged();
    // Stores the shown page (the record, and the preparer block on the organization page).
    void saveShownPage();
    void showPage(bool org);
    void showByRecord();
    // Shows the record `step` records away (1 next, -1 previous).
    void pageBy(int step);
    void countyWarning();
    // False when there was no record to write into.
    bool writeAtOnce(const data::FieldKey<std::string>& field, const std::string& value);
    void setEGamesPlace(bool inBooth);
    // The page's rate fields with this window's rules, for their checks as they are left.
    masterdata::SiteRateFields rateFields();

    std::unique_ptr<Ui::ViewSiteFrm> form_;
    session::Registry& reg_;
    bool inExit_ = false;
};
