#pragma once
// The site accounts (" REPORT SITE ACCOUNTS", FINANCIAL > "&Site ACCOUNTS"): the launcher picks the
// month, one site or every active site, and display or print, then opens the account window
// (finance/UpSites2Frm.h) on the sites chosen.

#include <memory>
#include <string>

#include "finance/MonthEndUpdate.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class UpSitesFrm;
}  // namespace Ui

class TUpSitesFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpSitesFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpSitesFrm() override;

    bool mAllSites = true;    // "All Active Sites" chosen
    bool mPrint = false;      // "Print" chosen
    bool mGotSite = false;    // the site choice is valid
    std::string mTestSite = "000";
    std::string mTheSite;     // the site picker's answer
    std::string mTheLic;      // the organization record's CHAR_LIC

    QComboBox* MonthBox = nullptr;
    QSpinBox* YearBox = nullptr;  // 1998 to 2100
    QGroupBox* PrintBox = nullptr;
    QRadioButton* DisplayItem = nullptr;  // "Display"
    QRadioButton* PrintItem = nullptr;    // "Print"
    QGroupBox* ForSiteBox = nullptr;
    QRadioButton* AllSitesItem = nullptr;  // "All Active Sites"
    QRadioButton* OneSiteItem = nullptr;   // "One    Site"
    QLineEdit* Site = nullptr;             // 3
    QPushButton* SiteQBtn = nullptr;       // "?"
    QPushButton* BeginBtn = nullptr;       // "&Begin"
    QPushButton* ExitBtn = nullptr;        // "E&xit"

    void FormActivate() override;
    void FormClose() override;
    void ForSiteBoxClick();
    void SiteExit();
    void SiteQBtnClick();
    void BeginBtnClick();
    void ExitBtnClick();

    // The month chosen.
    finance::MonthPeriod period() const;

private:
    std::unique_ptr<Ui::UpSitesFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
