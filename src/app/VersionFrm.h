#pragma once
// " TAVRINO PROGRAM": tells where the user's guide lies. Created on demand by "USER'S GUIDE
// &Location", closed with its close box.

#include <memory>

#include "platform/ui/Form.h"

class QLabel;

namespace session {
struct Registry;
}
namespace Ui {
class VersionFrm;
}

class TVersionFrm : public ui::Form {
    Q_OBJECT
public:
    explicit TVersionFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TVersionFrm() override;

    QLabel* Label1 = nullptr;  // "The USER's GUIDE is located in " + the folder
    QLabel* Label2 = nullptr;  // " on the hard-drive/local-disk of this computer."
    QLabel* Label3 = nullptr;  // the section files it holds

    void FormCreate();

private:
    std::unique_ptr<Ui::VersionFrm> form_;
};
