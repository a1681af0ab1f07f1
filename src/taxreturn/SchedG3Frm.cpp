#include "taxreturn/SchedG3Frm.h"

#include "app/Registry.h"

TSchedG3Frm::TSchedG3Frm(app::Registry& reg, QWidget* parent) : ui::Form(reg.host, parent) { setObjectName("SchedG3Frm"); }
