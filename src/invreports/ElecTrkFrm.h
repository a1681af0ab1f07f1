#pragma once
// "Electronic CASH BANK Tracking (Substitute LG861E)": prints one blank page, "Electronic CASH BANK
// Tracking", on which a site keeps the daily count of the cash bank of its electronic games by hand:
// a fixed grid of 16 writing rows under two lines of column headings, and notes. A confirmed print
// closes the window.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace session {
struct Registry;
}
namespace Ui {
class ElecTrkFrm;
}

class TElecTrkFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TElecTrkFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TElecTrkFrm() override;

    QPushButton* PrintBtn = nullptr;  // "Print Form"
    QPushButton* CancelBtn = nullptr; // "E&xit"

    void FormCreate();
    void PrintBtnClick();
    void CancelBtnClick();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f);
    void PrintEnding(app::ReportPageFrame& f);

private:
    std::unique_ptr<Ui::ElecTrkFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    std::string orgName_, orgLic_;
};
