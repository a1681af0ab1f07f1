#pragma once
// The site performance report window ("Site Performance Report", MANAGEMENT > "SITE  PERFORMANCE
// Report    (Month && From for YTD)"): a report month, a From month for the year to date, and the
// choice of each active site, one site or the organization; "Print Report" prints one page per site
// (management/SitePerformPrint.h), each its own print job, or the organization's page.
//
// Before the print dialog every month of the span is checked for its saved Form G1 (for a site
// report), and a one-site code that is no site is refused, so nothing is begun that cannot be
// finished. Created at start-up; lives for the run.

#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "management/SitePerformPrint.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TdmForm;

namespace Ui {
class SitePerformFrm;
}
namespace session {
struct Registry;
}

class TSitePerformFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSitePerformFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSitePerformFrm() override;

    bool mFoundG = true;
    int ReportSiteCount = 0;
    std::string mOrgName;
    bool mStopBetween = false;
    management::PerformancePeriod period;

    QComboBox* MonthBox1 = nullptr;  // the report month
    QSpinBox* YearBox1 = nullptr;
    QComboBox* MonthBox2 = nullptr;  // the From month
    QSpinBox* YearBox2 = nullptr;
    QGroupBox* ForSiteBox = nullptr;
    QRadioButton* ForSiteEach = nullptr;
    QRadioButton* ForSiteOne = nullptr;
    QRadioButton* ForSiteOrg = nullptr;
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The choice: 0 each active site, 1 one site, 2 the organization.
    int forSite() const;
    void setForSite(int index);

    void FormActivate() override;
    void ForSiteBoxClick();
    void SiteBtnClick();
    void SiteExit();
    void MonthBox1CloseUp();
    void MonthBox2CloseUp();
    void PrintBtnClick();
    void CancelBtnClick();
    void TestDates();

private:
    struct SiteRow {
        std::string code, name;
        bool test1 = false;
    };
    management::PerformancePage pageFor(const SiteRow& site) const;
    // A site's figures, the months of the span checked before (false: not printed).
    bool printSites(const std::vector<SiteRow>& sites);

    std::unique_ptr<Ui::SitePerformFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
