#pragma once
// A computed form shown in parts (the Form G1 in three windows, the LG100A in two): the owner shows
// part 1 modally again and again while its repeat flag is set; a part moves on by showing the next
// part modally from its own modal run, and back by closing. Each part has a navigation flag, true while
// it closes (or waits behind the next part) for navigation, false while the person works in it.
//
// Protocol, for the owner and each part:
//  - the owner sets its repeat flag and calls runPartDisplay; `afterFirstPart` runs each time part 1
//    returns (the owner prints there when the last part asked for it);
//  - a part, when it becomes active (FormActivate, and again on coming back to part 1), fills its
//    fields from the owner and clears its flag;
//  - "Go to Part n": goToNextPart; "Back"/"Go to Part 1": backToPart; "Exit": leavePart;
//  - the part's FormClose calls partClosed: a part closed with its flag clear (Exit, the close box,
//    Print on the last part) ends the display; then the flag is set again.
// When the next part returns, the first part stays open while the display runs (it is active again)
// and closes otherwise; a middle part always closes, so "Go to Part 1" on the last part brings the
// person back to part 1 with the display still running.

#include <functional>

namespace ui {

class Form;

void runPartDisplay(bool& repeat, Form& firstPart, const std::function<void()>& afterFirstPart = {});

// Shows `next` modally from `part`. `firstPart`: whether `part` is the display's first part;
// `activeAgain` runs when the first part stays open (it refills and clears its flag).
void goToNextPart(Form& part, bool& doNext, Form& next, const bool& repeat, bool firstPart,
                  const std::function<void()>& activeAgain);
// Closes `part` for navigation back.
void backToPart(Form& part, bool& doNext);
// Closes `part` and with it the display.
void leavePart(Form& part, bool& doNext);
// From the part's FormClose.
void partClosed(bool& doNext, bool& repeat);

}  // namespace ui
