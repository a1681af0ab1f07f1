#include "gcb/SchedA2Frm.h"

#include "app/Registry.h"

TSchedA2Frm::TSchedA2Frm(app::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedA2Frm"); }
