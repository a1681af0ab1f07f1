#pragma once
// " FIND MOVE RECORD ..": the deal editor's move-record search, opened when "MOVED" is typed as the
// serial. It looks for the move record of a deal by the deal's serial and leaves DEALINFO on it for
// the editor to show, telling the editor through TEditDealFrm::mFound (True: found; False: "Cancel").

#include <memory>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;
class TdmForm;

namespace session {
struct Registry;
}
namespace Ui {
class FindMovRecFrm;
}

class TFindMovRecFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TFindMovRecFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TFindMovRecFrm() override;

    QLineEdit* TheSerial = nullptr;  // 9, capitals: the moved deal's serial
    QPushButton* FindBtn = nullptr;  // "Find Move Record"
    QPushButton* CancelBtn = nullptr;

    void FormCreate();
    void FormActivate() override;
    void TheSerialEnter();
    void TheSerialExit();
    void FindBtnClick();
    void CancelBtnClick();

private:
    std::unique_ptr<Ui::FindMovRecFrm> form_;
    session::Registry& reg_;
    TdmForm& dm_;
};
