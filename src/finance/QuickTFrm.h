#pragma once
// The translation table (" ACCOUNTS(CLASSES) - USE/LINE (SITES)"): an editable grid over QUICKCAT in
// ACCT_SUB order with the columns " Account  (Classes)" and "Line(Site)", a navigator and the
// buttons "&Add", "&Edit", "&Save", "&Delete" and "E&xit".
//
// A cell typed into the grid is written when it is left (or at "&Save"): a name trimmed and cut to
// 32 characters, a Line(Site) checked by the entry rules (TranslationTable.h, typedLineSite: three
// characters a site, fewer a Use/Line); a refused value is told and nothing is written. "&Add" writes
// an empty row (it sorts first) for the person to fill in; "&Delete" asks, deletes and packs.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class QPushButton;
class QTableView;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class QuickTFrm;
}
namespace finance {
class QuickCatModel;
class QuickCatDelegate;
}

class TQuickTFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TQuickTFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TQuickTFrm() override;

    QTableView* Grid = nullptr;
    QPushButton* FirstBtn = nullptr;
    QPushButton* PriorBtn = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* LastBtn = nullptr;
    QPushButton* AddBtn = nullptr;     // "&Add"
    QPushButton* EditBtn = nullptr;    // "&Edit"
    QPushButton* SaveBtn = nullptr;    // "&Save"
    QPushButton* DeleteBtn = nullptr;  // "&Delete"
    QPushButton* ExitBtn = nullptr;    // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void AddBtnClick();
    void EditBtnClick();
    void SaveBtnClick();
    void DeleteBtnClick();
    void ExitBtnClick();

    // What typing a value into a cell and leaving it does: true when the value was written.
    bool setCell(int row, int column, const std::string& text);
    // The rows shown: name and Line(Site), in the grid's order.
    std::vector<std::pair<std::string, std::string>> rows() const;
    int currentRow() const;
    void moveTo(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh(int selectRow);
    void sizeColumns();

    std::unique_ptr<Ui::QuickTFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::unique_ptr<finance::QuickCatModel> model_;
    finance::QuickCatDelegate* delegate_ = nullptr;
};
