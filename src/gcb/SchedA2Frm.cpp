#include "gcb/SchedA2Frm.h"

#include "session/Registry.h"

TSchedA2Frm::TSchedA2Frm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedA2Frm"); }
