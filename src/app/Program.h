#pragma once
// The program's long-lived windows: created once, in the start-up order (the main window first, the
// data module second, with the grids' data sources over its tables), owned here and destroyed in the
// reverse order. The registry (session/Registry.h) points at them.
//
// This library is the top of the build: the only one that knows every window. Windows of later
// subsystems join the list in Program.cpp, in their place in the order, once they exist (each a line
// there and a member in Registry.h).

#include <memory>
#include <vector>

#include "session/Registry.h"

class TMainFrm;
class TdmForm;
class TdmSources;
namespace ui {
class Form;
class Host;
}  // namespace ui

namespace app {

class Program {
public:
    explicit Program(ui::Host& host);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    session::Registry& registry() { return reg_; }
    TMainFrm& mainFrm() { return *mainFrm_; }
    TdmForm& dmForm() { return *dmForm_; }
    TdmSources& dmSources() { return *dmSources_; }

private:
    template <class W>
    W* create(W*& member);

    session::Registry reg_;
    std::unique_ptr<TMainFrm> mainFrm_;
    std::unique_ptr<TdmForm> dmForm_;
    std::unique_ptr<TdmSources> dmSources_;
    std::vector<std::unique_ptr<ui::Form>> windows_;  // in creation order
};

}  // namespace app
