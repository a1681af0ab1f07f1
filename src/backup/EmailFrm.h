#pragma once
// The backup mail note: tells the person where the backup set lies so its thirteen files can be
// attached to an e-mail by hand, and offers the backup window. It sends nothing.

#include <memory>
#include <string>

#include "platform/ui/Form.h"

class QLabel;
class QString;
class QPushButton;

namespace session {
struct Registry;
}
namespace Ui {
class EmailFrm;
}

class TEmailFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TEmailFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TEmailFrm() override;

    QLabel* TheNote = nullptr;
    QPushButton* BackupBtn = nullptr;
    QPushButton* CancelBtn = nullptr;  // "E&xit"

    void FormCreate();
    void FormActivate() override;
    void BackupBtnClick();
    void CancelBtnClick();

    // The note's text for a backup folder.
    static std::string noteText(const std::string& backPath);

private:
    // "BACKUP TO " and the folder, within the width of the note.
    void setButtonText(const QString& folder);

    std::unique_ptr<Ui::EmailFrm> form_;
    session::Registry& reg_;
};
