#pragma once
// " PRINT MACHINE-PT TRACKING/AUDIT FORMS (SUBSTITUTE LG286)": the tracking and audit form of pull-tabs
// sold from a dispensing machine, one page per deal (DealTrackingWindow.h). The site number is used as
// typed.

#include <memory>

#include "invreports/DealTrackingWindow.h"

namespace Ui {
class ActTrack2Frm;
}

class TActTrack2Frm : public DealTrackingWindow {
    Q_OBJECT
public:
    explicit TActTrack2Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActTrack2Frm() override;

private:
    std::unique_ptr<Ui::ActTrack2Frm> form_;
};
