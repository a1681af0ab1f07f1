#pragma once
// The allocation percentages (" ENTER THE PERCENT TO USE"): each active site's share, in whole
// percent (SITEINFO.SITE_TYPE), of an organization-level expense that the entry window divides among
// the sites with "&Allocate/Save". Opened by FINANCIAL > "Multi-Site ALLOCATION %".
//
// The grid lists the active SITEINFO records; only the "PERCENT" cells can be typed into, each a whole
// number from 0 to 100 (anything else is told and not stored); a typed percentage is stored at once.
// The grid's keys add or delete no site. The window does not check the total: the entry window refuses
// to allocate until the percentages of the active sites after the organization record add up to 100.
// Closing switches the SITEINFO filter off and closes the table.

#include <memory>
#include <optional>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
}  // namespace ui
namespace Ui {
class AllocatePerFrm;
}

class TAllocatePerFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAllocatePerFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAllocatePerFrm() override;

    ui::DBGrid* PerGrid = nullptr;
    QPushButton* SaveBtn = nullptr;  // "Save"
    QPushButton* ExitBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SaveBtnClick();
    void ExitBtnClick();
    std::optional<UnsavedQuestion> unsavedWork() override;
    bool saveUnsavedWork() override;

    ui::DataSource& dataSource() { return *ds_; }

private:
    std::unique_ptr<Ui::AllocatePerFrm> form_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
