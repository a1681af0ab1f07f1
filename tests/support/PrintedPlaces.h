#pragma once
// A printed page checked against its form, the way a person lays the page over the form: each text at
// its place (x and y in printer dots) in its face, and the page's rules, no more and no fewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/print/Printer.h"

namespace testsupport {

// A face by its short name: "T11b" is Times New Roman 11 bold, "A10" Arial 10.
inline print::Font face(const std::string& code) {
    const bool bold = code.back() == 'b';
    const std::string size = code.substr(1, code.size() - 1 - (bold ? 1 : 0));
    return print::Font{code[0] == 'T' ? "Times New Roman" : "Arial", std::stoi(size),
                       bold ? unsigned(print::fsBold) : unsigned(print::fsNone)};
}

// A dot leader: `count` dots with `between` between them.
inline std::string dotLeader(int count, const std::string& between = "  ") {
    std::string s = ".";
    for (int i = 1; i < count; ++i) s += between + ".";
    return s;
}

struct Placed {
    std::string text;
    int x, y;
    const char* font;  // as `face` reads it
};

// Every item printed at its place in its face; an item not there is named with where it stands instead.
inline void expectPlaced(const print::RecordedPage& page, const std::vector<Placed>& items) {
    for (const Placed& it : items) {
        const print::TextRun* at = nullptr;
        const print::TextRun* elsewhere = nullptr;
        for (const print::TextRun& t : page.texts) {
            if (t.text != it.text) continue;
            if (t.x == it.x && t.y == it.y) at = &t;
            else if (!elsewhere) elsewhere = &t;
        }
        if (!at) {
            ADD_FAILURE() << "\"" << it.text << "\" not at (" << it.x << ", " << it.y << ")"
                          << (elsewhere ? " but at (" + std::to_string(elsewhere->x) + ", " +
                                              std::to_string(elsewhere->y) + ")"
                                        : std::string(" nor anywhere"));
            continue;
        }
        EXPECT_EQ(at->font, face(it.font)) << it.text << " at (" << it.x << ", " << it.y << ")";
    }
}

// Every item at its place in its face, and nothing else printed on the page.
inline void expectOnlyPlaced(const print::RecordedPage& page, const std::vector<Placed>& items) {
    expectPlaced(page, items);
    EXPECT_EQ(page.texts.size(), items.size()) << "texts printed";
}

// A rule from (x1, y1) to (x2, y2).
using RuleLine = std::tuple<int, int, int, int>;

// The page's rules are `expected`, in any order, each drawn 3 dots wide.
inline void expectRules(const print::RecordedPage& page, std::vector<RuleLine> expected) {
    std::vector<RuleLine> drawn;
    for (const print::Rule& rule : page.rules) {
        EXPECT_EQ(rule.penWidth, 3);
        drawn.push_back({rule.x1, rule.y1, rule.x2, rule.y2});
    }
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);
}

}  // namespace testsupport
