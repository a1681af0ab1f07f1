#pragma once
// The shared site picker: lists the active records of SITEINFO (the organization record "000" too
// when it is marked active) and hands back the chosen site.
//
// Caller protocol: set mTheSite (the site the list starts on), ShowModal(), then read mTheSite and
// mSiteName. "OK &Site" (or a double-click, or Enter in the grid) returns the highlighted site;
// "E&xit" returns both fields empty; the close box changes neither. Whatever the way out, the picker
// leaves SITEINFO closed and unfiltered and the filter mode TdmForm.mTestType at 1: a caller that
// needs SITEINFO afterwards opens it again.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QPushButton;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class SelSiteNumFrm;
}

class TSelSiteNumFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TSelSiteNumFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TSelSiteNumFrm() override;

    // in: the site the list starts on; out: the chosen site, or empty after "E&xit"
    std::string mTheSite;
    // out: the chosen site's name, or empty after "E&xit"
    std::string mSiteName;

    // --- controls ---
    ui::DBGrid* SiteGrid = nullptr;
    ui::DataSource* SiteSource = nullptr;  // the grid's two columns over TdmForm::SiteInfo
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QPushButton *SelectBtn = nullptr, *CancelBtn = nullptr;

    // --- handlers ---
    void FormCreate();
    void FormActivate() override;
    void SelectBtnClick();
    // A key pressed in the grid; true when the key was taken (Enter selects).
    bool SiteGridKeyPress(int key);
    void CancelBtnClick();
    void FormClose() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    std::unique_ptr<Ui::SelSiteNumFrm> form_;
    session::Registry& reg_;
};
