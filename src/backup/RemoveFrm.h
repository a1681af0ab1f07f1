#pragma once
// The archive menu window: the way to the four archive windows and the two read-back windows, each
// created for one opening. Created once at start-up.

#include <memory>

#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace session {
struct Registry;
}
namespace backup {
class FileSystem;
}
namespace Ui {
class RemoveFrm;
}

class TRemoveFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TRemoveFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TRemoveFrm() override;

    QGroupBox* ActionBox = nullptr;
    QPushButton* BeginBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    int actionIndex() const;
    void setActionIndex(int index);

    void FormActivate() override;
    void ActionBoxClick();
    void BeginBtnClick();
    void CancelBtnClick();

    // For the tests: the file system the windows opened from here use (nullptr: the real one).
    void setFileSystem(backup::FileSystem* files) { files_ = files; }

private:
    std::unique_ptr<Ui::RemoveFrm> form_;
    session::Registry& reg_;
    std::vector<QRadioButton*> items_;
    backup::FileSystem* files_ = nullptr;
};
