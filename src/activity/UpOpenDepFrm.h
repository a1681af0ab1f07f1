#pragma once
// " DEALS WITH DEPOSITS & NOT CLOSED (NOT IN FORM-G1)": the launcher of the list of open deals with
// deposits (TUpOpenDep2Frm). The user lists all active sites, one after another, or one site typed
// or picked; the launcher positions SITEINFO on the first site to list and shows the list window,
// which reads mTestSite, mTheOrg and mAllSites. Closing the launcher after a list was shown empties
// the work table WAYOUT that held it.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class UpOpenDepFrm;
}

class TUpOpenDepFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpOpenDepFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpOpenDepFrm() override;

    std::string mTestSite = "000";  // the site typed or picked; "000" for all
    std::string mTheOrg;            // the organization's name
    bool mAllSites = true;

    QGroupBox* SiteBox = nullptr;  // "All Active Sites", "One    Site"
    QLineEdit* Site = nullptr;
    QPushButton* SiteBtn = nullptr;   // "?"
    QPushButton* BeginBtn = nullptr;  // "&Locate Any"
    QPushButton* CancelBtn = nullptr; // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SiteBoxClick();
    void SiteExit();
    void SiteBtnClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // The item of SiteBox chosen: 0 all active sites, 1 one site.
    int siteItem() const;
    void setSiteItem(int item);

private:
    std::unique_ptr<Ui::UpOpenDepFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    bool listed_ = false;  // the list window filled WAYOUT in this opening
};
