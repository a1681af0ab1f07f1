#pragma once
// The Form G1 window, part 1 (of the three parts the Form G1 is shown in).
//
// For now only the public fields the start-up sets exist; the window's own work comes with its
// subsystem. Created once at program start and alive for the run.

#include "platform/ui/Form.h"

namespace session {
struct Registry;
}

class TSchedG1Frm : public ui::Form {
    Q_OBJECT
public:
    explicit TSchedG1Frm(session::Registry& reg, QWidget* parent = nullptr);

    // Set False by the start-up, their value at the beginning of a run.
    bool mDoNext = false;
    bool mDoNextPart = false;
    bool mBeenHere = false;
};
