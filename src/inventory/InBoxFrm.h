#pragma once
// Deals in a storage box. The question " FIND DEALS IN A BOX ..." (TInBoxFrm, from the main menu's
// "&FIND DEALS Assigned to a Box") asks for the box id and selects the deals whose DEALINFO.BOX is that
// id; the list "DEALS IN A BOX ..." (TInBox2Frm) shows them, prints them, and opens any of them in the
// deal editor (DealDrillDown), after which the box is selected again: a deal whose box was changed
// in the editor leaves the list.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace ui {
class DataSource;
class DBGrid;
class DBNavigator;
}  // namespace ui
namespace Ui {
class InBoxFrm;
class InBox2Frm;
}  // namespace Ui

class TInBoxFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TInBoxFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInBoxFrm() override;

    QLineEdit* BoxID = nullptr;       // "Box ID", 5 in capitals
    QPushButton* FindBtn = nullptr;   // "&Find Deals"
    QPushButton* CancelBtn = nullptr; // "&Cancel"

    void FormActivate() override;
    void BoxIDEnter();
    void FindBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::InBoxFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};

class TInBox2Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TInBox2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TInBox2Frm() override;

    // DealDrillDown: set while the deal editor is open on the row's deal.
    bool mFromInBox2 = false;
    std::string mForSerial;

    QLineEdit* BoxID = nullptr;  // "In Box", read-only
    ui::DBGrid* DBGrid = nullptr;
    ui::DBNavigator* DBNav = nullptr;
    QPushButton* PrintBtn = nullptr;   // "Print Report"
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    void FormActivate() override;
    void FormClose() override;
    void DBGridDblClick();
    void PrintBtnClick();
    void CancelBtnClick();

private:
    // The deals of the box selected again (filter mode 11), on the first.
    void selectBox();
    void PrintHeader(app::ReportPageFrame& f);

    std::unique_ptr<Ui::InBox2Frm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
