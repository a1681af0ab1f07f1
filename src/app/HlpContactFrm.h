#pragma once
// "  CONTACT US AT  ...": the maker's contact details. Long-lived, closed with its close box.

#include "platform/ui/Form.h"

class QLabel;

namespace session {
struct Registry;
}

class THlpContactFrm : public ui::Form {
    Q_OBJECT
public:
    explicit THlpContactFrm(session::Registry& reg, QWidget* parent = nullptr);

    QLabel* ContactLab = nullptr;
};
