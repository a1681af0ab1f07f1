#pragma once
// "PRINT PROGRESSIVE-PRIZE TRACKING/AUDIT FORMS (SUBSTITUTE LG473)": the tracking and audit form of
// pull-tab deals with a progressive jackpot, one page per deal (DealTrackingWindow.h). The site number
// is used as typed.

#include <memory>

#include "invreports/DealTrackingWindow.h"

namespace Ui {
class ActTrack4Frm;
}

class TActTrack4Frm : public DealTrackingWindow {
    Q_OBJECT
public:
    explicit TActTrack4Frm(session::Registry& reg, QWidget* parent = nullptr);
    ~TActTrack4Frm() override;

private:
    std::unique_ptr<Ui::ActTrack4Frm> form_;
};
