#include "gcb/SchedA1Frm.h"

#include "session/Registry.h"

TSchedA1Frm::TSchedA1Frm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedA1Frm"); }
