#include "taxreturn/SchedG1Frm.h"

#include "session/Registry.h"

TSchedG1Frm::TSchedG1Frm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedG1Frm"); }
