#include "gcb/SchedA1Frm.h"

#include "app/Registry.h"

TSchedA1Frm::TSchedA1Frm(app::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedA1Frm"); }
