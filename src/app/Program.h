#pragma once
// The program's long-lived windows: created once, in the start-up order (the main window first, the
// data module second), owned here and destroyed in the reverse order. The registry points at them.
//
// Windows of later subsystems join the list in Program.cpp, in their place in the order, once they
// exist (each a line there and a member in Registry.h).

#include <memory>
#include <vector>

#include "app/Registry.h"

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

    Registry& registry() { return reg_; }
    TMainFrm& mainFrm() { return *mainFrm_; }
    TdmForm& dmForm() { return *dmForm_; }

private:
    template <class W>
    W* create(W*& member);

    Registry reg_;
    std::unique_ptr<TMainFrm> mainFrm_;
    std::unique_ptr<TdmForm> dmForm_;
    std::vector<std::unique_ptr<ui::Form>> windows_;  // in creation order
};

}  // namespace app
