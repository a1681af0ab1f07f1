#!/usr/bin/env python3
"""The mutation runner's generator: which changes it makes to a piece of C++, and which it leaves."""

import importlib.machinery
import importlib.util
import unittest
from pathlib import Path

_loader = importlib.machinery.SourceFileLoader("mutate", str(Path(__file__).with_name("mutate")))
_spec = importlib.util.spec_from_loader("mutate", _loader)
mutate = importlib.util.module_from_spec(_spec)
_loader.exec_module(mutate)


def changed_lines(text, **kw):
    """Each mutant as (line number, the line after the change)."""
    return [(m[0], mutate.apply(text, m).split("\n")[m[0] - 1].strip()) for m in mutate.generate(text, **kw)]


class Generator(unittest.TestCase):
    def test_each_kind_of_change(self):
        cases = [
            ("if (a < b) x = 1;", "if (a <= b) x = 1;"),
            ("if (a == b) x = 1;", "if (a != b) x = 1;"),
            ("total = a + b;", "total = a - b;"),
            ("total -= a;", "total += a;"),
            ("ok = a && b;", "ok = a || b;"),
            ("ok = !done;", "ok = done;"),
            ("ok = true;", "ok = false;"),
            ("limit = 60;", "limit = 61;"),
            ("rate = 0.5;", "rate = (0.5 * 2);"),
            ("x = a.roundedToCents();", "x = a;"),
            ("q = roundDiv(n, d);", "q = ((n) / (d));"),
            ("if (a > 0) send(a);", "if (true) send(a);"),
            ("if (a > 0) send(a);", "if (a > 0) ;"),
            ("if (a && b) send(a);", "if (b) send(a);"),
            ("if (a && b) send(a);", "if (a) send(a);"),
            ("send(a);", ";"),
            ("return total;", "return {};"),
        ]
        for line, want in cases:
            with self.subTest(line=line):
                self.assertIn((1, want), changed_lines(line))

    def test_what_is_left_alone(self):
        cases = [
            '#include "core/Amount.h"',
            "// total = a + b;",
            "/* total = a + b; */",
            'Q_ASSERT(a < b);',
            "std::vector<int> v = std::vector<int>();",  # template brackets
            "std::int64_t roundDiv(std::int64_t n, std::int64_t d) {",  # the definition, not a call
            "out << a >> b;",
            "int64_t v;",
        ]
        for line in cases:
            with self.subTest(line=line):
                self.assertEqual(changed_lines(line), [])

    def test_a_declaration_is_not_removed_but_an_assignment_is(self):
        self.assertNotIn((1, ";"), changed_lines("QString name = other;"))
        self.assertIn((1, ";"), changed_lines("name = other;"))
        # The second line of a statement split over two lines is not a statement of its own.
        self.assertNotIn((2, ";"), changed_lines("call(a,\n     b);"))

    def test_string_contents_only_with_strings(self):
        line = 'msg = "a < b " + text;'
        self.assertEqual([c for c in changed_lines(line) if '"' in c[1] and '"a < b "' not in c[1]], [])
        self.assertIn((1, 'msg = "a < b" + text;'), changed_lines(line, strings=True))

    def test_line_range(self):
        text = "a = 1;\nb = 2;\nc = 3;"
        self.assertEqual({n for n, _ in changed_lines(text, first=2, last=2)}, {2})


if __name__ == "__main__":
    unittest.main()
