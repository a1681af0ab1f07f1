#pragma once
// " PRINT PULLTAB TRACKING /AUDIT FORMS (SUBSTITUTE LG861)": the pull-tab tracking and audit form, one page
// per deal, in three kinds chosen in "LG861 Type ...": Track & Audit, Track-Shifts and Audit-Page
// (DealTrackingWindow.h).

#include <memory>

#include "invreports/DealTrackingWindow.h"

namespace Ui {
class ActTrackFrm;
}

class TActTrackFrm : public DealTrackingWindow {
    Q_OBJECT
public:
    explicit TActTrackFrm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActTrackFrm() override;

private:
    std::unique_ptr<Ui::ActTrackFrm> form_;
};
