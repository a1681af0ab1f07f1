#pragma once
// The question for a name the translation table lacks (' WHAT "USE/LINE" AND "SITE" DO YOU WANT'),
// shown by a reader of the bank exports: the reader's Use/Line and site, with the category and the
// sub-account of the file. "&Save" stores the Use/Line for the category and the site for the
// sub-account in the table (never an empty name or "-SPLIT-") and closes; the reader then takes
// both boxes. "E&xit" sets the reader's mCancel and closes without storing anything.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace finance {
class QuickReader;
}
namespace session {
struct Registry;
}
namespace Ui {
class QuickOKFrm;
}

class TQuickOKFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TQuickOKFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TQuickOKFrm() override;

    // Which reader asks: 1 Quicken, 2 checks, 3 deposits, 4 paychecks.
    unsigned mFromWhere = 1;
    // Where the focus starts: 1 the Use/Line (the category is missing), 2 the site.
    unsigned mLineSite = 1;

    QLineEdit* UseLine = nullptr;     // "Use/Line"
    QLineEdit* Category = nullptr;    // "Category-Account from Quicken/QuickBooks", read-only
    QLineEdit* Site = nullptr;        // "Site"
    QLineEdit* SubAccount = nullptr;  // "SubAccount-Class from Quicken/QuickBooks", read-only
    QPushButton* SaveBtn = nullptr;   // "&Save"
    QPushButton* ExitBtn = nullptr;   // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void UseLineExit();
    void SiteExit();
    void SaveBtnClick();
    void ExitBtnClick();

private:
    finance::QuickReader* asking() const;

    std::unique_ptr<Ui::QuickOKFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
