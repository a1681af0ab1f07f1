#pragma once
// The check register's grid (" CHECK REGISTER"): the month's checks and deposits that the register's
// last summary put in CHECKREG, in date order. Opened by the register's "Display Detail".
//
// mTheDate follows the row clicked (the first row when the window opens). "Edit &Records" (or a double
// click) hands the highlighted row's date, check number and amount (mTheDate, mCHKNUM, mAmount) to the
// financial record browser, which opens on that row's record; afterwards CHECKREG is filled again for
// the register's month and the same row highlighted (the last row when it is gone).

#include <cstdint>
#include <memory>

#include "core/Amount.h"
#include "core/Date.h"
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
class UpChkRegFrm;
}

class TUpChkRegFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TUpChkRegFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TUpChkRegFrm() override;

    core::Date mTheDate;       // DATE of the row last clicked
    std::int32_t mCHKNUM = 0;  // the row being edited: its check number
    core::Amount mAmount;      // and its amount

    ui::DBGrid* RegGrid = nullptr;
    QPushButton* EditBtn = nullptr;  // "Edit &Records"
    QPushButton* ExitBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void RegGridClick();
    void EditBtnClick();
    void ExitBtnClick();

    ui::DataSource& dataSource() { return *ds_; }

private:
    void openGrid();

    std::unique_ptr<Ui::UpChkRegFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
