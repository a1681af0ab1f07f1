#pragma once
// The registry of the program's long-lived windows: created once in the start-up order, reached by
// every window that needs another (the caller sets the target's public fields, opens it modally and
// reads its result fields). Tests build a fresh registry each, so no state leaks between tests.
//
// A member is null until its window is created; windows of later subsystems add their member here.

namespace ui {
class Host;
}
class TdmForm;
class TMainFrm;
class TSelSiteNumFrm;

namespace app {

struct Registry {
    explicit Registry(ui::Host& h) : host(h) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    ui::Host& host;

    TMainFrm* MainFrm = nullptr;
    TdmForm* dmForm = nullptr;
    TSelSiteNumFrm* SelSiteNumFrm = nullptr;
};

}  // namespace app
