#pragma once
// The distributor list (" VIEW/EDIT DISTRIBUTOR INFORMATION"): every DISTINFO record in licence
// order. Opened from the main menu (TMainFrm.mFromMain True) it is the editor's list: a double-click
// opens the editor. Opened by another window it is a picker: a double-click selects. In both modes
// "E&xit (or Select)" hands the highlighted licence back in mDistLic, which is otherwise kept from
// the previous choice of the run.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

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
class ViewDistFrm;
}

class TViewDistFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TViewDistFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TViewDistFrm() override;

    ui::DBGrid* DBGrid = nullptr;
    QPushButton* EditBtn = nullptr;  // "&Edit Distibutor Details"
    QPushButton* ExitBtn = nullptr;  // "E&xit (or Select)"

    // Out: the licence chosen.
    std::string mDistLic;

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ExitBtnClick();
    void EditBtnClick();
    void DBGridDblClick();

    ui::DataSource& dataSource() { return *ds_; }

private:
    std::unique_ptr<Ui::ViewDistFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
