#pragma once
// The LG100A window, part 1 (activity of one site).
//
// For now only the public fields the start-up sets exist; the window's own work comes with its
// subsystem. Created once at program start and alive for the run.

#include "platform/ui/Form.h"

namespace session {
struct Registry;
}

class TSchedA1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedA1Frm(session::Registry& reg, QWidget* parent = nullptr);

    // Set False by the start-up, their value at the beginning of a run.
    bool mDoNext = false;
    bool mDoNextPart = false;
    bool mBeenHere = false;
};
