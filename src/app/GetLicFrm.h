#pragma once
// The organization window " SELECT THE ORGANIZATION": asks for the five-digit State gambling licence
// number. Created, shown modally and destroyed by the start-up; its result is TMainFrm::mOrgLic.
//
// "Use this one" (or Enter in the box) takes the trimmed entry: five digits close the window with the
// licence, anything else is refused with a message and the window stays, the entry selected in the box. The close box is allowed only while the last
// entry tried has five characters; it then takes that entry when it is five digits and otherwise
// leaves the licence as it was ("00000": no organization).

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class GetLicFrm;
}

class TGetLicFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TGetLicFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TGetLicFrm() override;

    QLabel* LicenseLab = nullptr;     // "State License Number"
    QLineEdit* LicenseEdit = nullptr; // upper case, at most 5 characters
    QPushButton* OkBtn = nullptr;     // "Use this one"

    // The entry tried last (the current licence when the window opens).
    const std::string& pending() const { return mPending; }

    void FormCreate();
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    void OkBtnClick();

private:
    std::unique_ptr<Ui::GetLicFrm> form_;
    session::Registry& reg_;
    std::string mPending;
};
