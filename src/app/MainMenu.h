#pragma once
// The main menu as one table: each row is a top menu, a submenu (opened and closed), a separator or
// a command with its caption (an ampersand marks the access key, a doubled one shows an ampersand),
// its status-bar hint, its shortcut and its handler. A command with a null handler is shown disabled:
// its window is not built yet. See MainMenu.cpp for how a command is enabled.

#include <string>
#include <vector>

class TMainFrm;

namespace app {

enum class MenuRow { Top, Sub, End, Separator, Item };

struct MenuEntry {
    MenuRow row;
    const char* name;      // component name (the handler's name without "Click"); "" for a plain separator
    const char* caption;
    const char* hint;      // status-bar hint; "" none
    const char* shortcut;  // key sequence text ("Ctrl+B"); "" none
    void (TMainFrm::*handler)() = nullptr;
};

const std::vector<MenuEntry>& mainMenuEntries();

// A hint as shown: the guide folder named in it is the real one on this system.
std::string shownHint(const std::string& hint, const std::string& driveRoot);

// The part of a hint the status bar shows: a hint "short | long" holds a short text for a tip and a
// long one for the status bar; the status bar shows what follows the first "|", or the whole hint
// when it has none.
std::string longHint(const std::string& hint);

}  // namespace app
