#pragma once
// " AUDIT OPEN DEAL": the open-deal audit session. "&Get Deal" finds a deal by serial ("TOP" the
// first, "BOTTOM" the last in serial order) and opens the audit window (TAudit2Frm) on it; the audits
// saved there are rows of the work table WAYOUT (OpenDealAudit.h), and "&Print Report" prints them as
// "Open Deal Audit Results" with the date and hour asked by TAudit1Frm, then closes the session.
//
// The session's rows are the audit log's own (marked): the continuation question is asked only when
// WAYOUT holds the log's rows, and rows another window left there are emptied without asking, never
// printed as audits.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace app {
class ReportPageFrame;
}
namespace data {
struct WayOutRecord;
}
namespace session {
struct Registry;
}
namespace Ui {
class AuditFrm;
}

class TAuditFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TAuditFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TAuditFrm() override;

    QLineEdit* Serial = nullptr;
    QPushButton* GetBtn = nullptr;    // "&Get Deal"
    QPushButton* PrintBtn = nullptr;  // "&Print Report"
    QPushButton* CancelBtn = nullptr; // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void GetBtnClick();
    void PrintBtnClick();
    void CancelBtnClick();
    void PrintHeading(app::ReportPageFrame& f);
    void PrintLines(app::ReportPageFrame& f, const std::vector<data::WayOutRecord>& rows);

private:
    std::unique_ptr<Ui::AuditFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
    // The printed heading.
    std::string orgName_, orgLic_, dateWords_, hour_;
    int titleX_ = 0;
};
