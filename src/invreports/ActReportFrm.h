#pragma once
// " PRINT SITE ACTIVITY REPORTING FORM(S)": the site activity reporting form, one ruled row per deal
// of the chosen family from an invoice or on site at the end of a chosen day, or blank (ActFormWindow.h).

#include <memory>

#include "invreports/ActFormWindow.h"

namespace Ui {
class ActReportFrm;
}

class TActReportFrm : public ActFormWindow {
    Q_OBJECT
public:
    explicit TActReportFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActReportFrm() override;

private:
    std::unique_ptr<Ui::ActReportFrm> form_;
};
