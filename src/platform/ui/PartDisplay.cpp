/*
 * Runs a form's parts as nested modal windows, steered by two flags the caller owns and passes by
 * reference.
 */
#include "platform/ui/PartDisplay.h"

#include "platform/ui/Form.h"

namespace ui {

void runPartDisplay(bool& repeat, Form& firstPart, const std::function<void()>& afterFirstPart) {
    repeat = true;
    // The flag is tested only after the callback, which therefore runs for the last return too.
    while (repeat) {
        firstPart.ShowModal();
        if (afterFirstPart) afterFirstPart();
    }
}

void goToNextPart(Form& part, bool& doNext, Form& next, const bool& repeat, bool firstPart,
                  const std::function<void()>& activeAgain) {
    doNext = true;
    next.ShowModal();
    // Read after the nested run, so it shows a display ended meanwhile.
    if (firstPart && repeat) {
        if (activeAgain) activeAgain();
        doNext = false;
        return;
    }
    doNext = true;
    part.setModalResult(mrOk);
}

void backToPart(Form& part, bool& doNext) {
    doNext = true;
    part.setModalResult(mrOk);
}

void leavePart(Form& part, bool& doNext) {
    doNext = false;
    part.setModalResult(mrCancel);
}

void partClosed(bool& doNext, bool& repeat) {
    // Tested before the flag is set again; reversed, the loop would never end.
    if (!doNext) repeat = false;
    doNext = true;
}

}  // namespace ui
