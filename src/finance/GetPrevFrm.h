#pragma once
// The remembered payees (" PAY-TO / DESCRIPTION"): the PREV_PAY list in name order, from which the
// entry window takes a payee for a new record; a payee may be corrected in place or deleted.
//
// Caller protocol: set mPayTo to the pay-to typed so far, ShowModal(), then read mSelected and mPayTo
// (the chosen name). "&Select", a double click, or Enter in the grid or on "&Select" / "&Cancel"
// choose the highlighted payee; "&Cancel" itself and the close box choose nothing. PREV_PAY is closed
// when the window closes.
//
// In place, the name, the Use/Line and the site can be corrected: a Use/Line is stored as the entry
// window stores it (" A" for "a") and a refused one is told and not stored; a site is completed to
// three characters and one with the letter O is refused. No row is added or removed by the grid's keys.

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
class GetPrevFrm;
}

class TGetPrevFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TGetPrevFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TGetPrevFrm() override;

    std::string mPayTo;      // in: the pay-to typed so far; out: the chosen payee's name
    bool mSelected = false;  // out: a payee was chosen

    ui::DBGrid* PayGrid = nullptr;
    QPushButton *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr;
    QPushButton* SelectBtn = nullptr;  // "&Select"
    QPushButton* CancelBtn = nullptr;  // "&Cancel"
    QPushButton* DeleteBtn = nullptr;  // "&Delete"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void SelectBtnClick();
    void CancelBtnClick();
    void DeleteBtnClick();

    ui::DataSource& dataSource() { return *ds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::GetPrevFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<ui::DataSource> ds_;
};
