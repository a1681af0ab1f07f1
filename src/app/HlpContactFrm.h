#pragma once
// "  CONTACT US AT  ...": the maker's contact details. Long-lived, closed with its close box.

#include <memory>

#include "platform/ui/Form.h"

class QLabel;

namespace session {
struct Registry;
}
namespace Ui {
class HlpContactFrm;
}

class THlpContactFrm : public ui::Form {
    Q_OBJECT
public:
    explicit THlpContactFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~THlpContactFrm() override;

    QLabel* ContactLab = nullptr;

    void FormCreate();

private:
    std::unique_ptr<Ui::HlpContactFrm> form_;
};
