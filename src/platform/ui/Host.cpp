/*
 * Reduces a Host's message box answers to a plain yes or no for callers, and turns mixed line
 * breaks into single "\n" characters.
 */
#include "platform/ui/Host.h"

namespace ui {

void showMessage(Host& host, const std::string& text, const std::string& title, MsgKind kind) {
    host.message(text, title, kind, Buttons::Ok);
}

bool askYesNo(Host& host, const std::string& text, const std::string& title, MsgKind kind) {
    // Every answer other than Yes, Escape's No included, gives false.
    return host.message(text, title, kind, Buttons::YesNo) == Answer::Yes;
}

bool askOkCancel(Host& host, const std::string& text, const std::string& title, MsgKind kind) {
    return host.message(text, title, kind, Buttons::OkCancel) == Answer::Ok;
}

std::string normalizeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    // The step is the length of the break matched: "a\r\r\n\r\nb" takes three characters, then
    // two, and gives "a\n\nb", while "\n\r\n" counts as two breaks.
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            ++i;
            continue;
        }
        // One line break per "\r\r\n", "\r\n", "\n\r", or lone "\r" / "\n", longest first.
        if (text.compare(i, 3, "\r\r\n") == 0)
            i += 3;
        else if (text.compare(i, 2, "\r\n") == 0 || text.compare(i, 2, "\n\r") == 0)
            i += 2;
        else
            i += 1;
        out += '\n';
    }
    return out;
}

}  // namespace ui
