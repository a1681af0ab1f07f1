#include "taxreturn/SchedG3Frm.h"

#include "session/Registry.h"

TSchedG3Frm::TSchedG3Frm(session::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedG3Frm"); }
