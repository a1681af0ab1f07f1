#include "taxreturn/SchedG1Frm.h"

#include "app/Registry.h"

TSchedG1Frm::TSchedG1Frm(app::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedG1Frm"); }
