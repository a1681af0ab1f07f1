#pragma once
// " PRINT SITE INVENTORY-LOG FORM (SUBSTITUTE LG847)": the site inventory log, one ruled row per deal of
// the chosen family from an invoice or on site at the end of a chosen day, or blank (ActFormWindow.h).

#include <memory>

#include "invreports/ActFormWindow.h"

namespace Ui {
class ActLogFrm;
}

class TActLogFrm : public ActFormWindow {
    Q_OBJECT
public:
    explicit TActLogFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActLogFrm() override;

private:
    std::unique_ptr<Ui::ActLogFrm> form_;
};
