#!/usr/bin/env python3
"""The mutation runner's generator: which changes it makes to a piece of C++, and which it leaves."""

import importlib.machinery
import importlib.util
import os
import re
import shutil
import subprocess
import tempfile
import types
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

    def test_a_returned_literal_is_named_as_written(self):
        for line, what in [("return 'X';", "return value ''X'' -> '{}'"),
                           ('return "ab";', "return value '\"ab\"' -> '{}'")]:
            with self.subTest(line=line):
                self.assertIn(what, [m[4] for m in mutate.generate(line)])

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
            "return std::nullopt;",  # what {} would make of it
            "return nullptr;",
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


class Table(unittest.TestCase):
    def test_a_row_is_replaced_and_the_settled_survivors_are_kept(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "runs.md"
            row = ["src/a/B.cpp", "10", "1", "7", "2", "0", "0", "1m 00s", "4", "3 on 8", "abc"]
            mutate.write_table(path, {"src/a/B.cpp": row}, "")
            path.write_text(path.read_text() + "\n### src/a/B.cpp\n"
                            "- `if (a < b) x = 1;` becomes `if (a <= b) x = 1;` ('<' -> '<='): a and b are never equal\n"
                            "- `if (a) send(a);` becomes `if (true) send(a);` (condition removed (always true)): a is set\n")
            rows, settled, tail = mutate.read_table(path)
            self.assertEqual(rows, {"src/a/B.cpp": row})
            self.assertEqual(settled, {"src/a/B.cpp": {
                ("if (a < b) x = 1;", 1, "if (a <= b) x = 1;", "'<' -> '<='"): "a and b are never equal",
                ("if (a) send(a);", 1, "if (true) send(a);", "condition removed (always true)"): "a is set"}})
            # The line a survivor of the table's form is printed in.
            m = next(m for m in mutate.generate("if (a < b) x = 1;") if m[4] == "'<' -> '<='")
            self.assertEqual(mutate.settled_line(["if (a < b) x = 1;"], m, "why"),
                             "- `if (a < b) x = 1;` becomes `if (a <= b) x = 1;` ('<' -> '<='): why")
            # A line whose text the file holds twice is told apart by its place among them.
            text = "close();\nx = 1;\nclose();"
            second = [m for m in mutate.generate(text) if m[0] == 3 and m[4] == "statement removed"][0]
            self.assertEqual(mutate.settled_line(text.split("\n"), second, "why"),
                             "- `close();` #2 becomes `;` (statement removed): why")
            self.assertEqual(mutate.survivor_key(text.split("\n"), second), ("close();", 2, ";", "statement removed"))
            rows["src/a/B.cpp"] = row[:4] + ["1", "1"] + row[6:]
            rows["src/c/D.cpp"] = ["src/c/D.cpp"] + row[1:]
            mutate.write_table(path, rows, tail)
            again, settled_again, _ = mutate.read_table(path)
            self.assertEqual(again, rows)
            self.assertEqual(settled_again, settled)


class Patience(unittest.TestCase):
    """A test program held past its time by a loaded machine is run again before its change counts as
    caught; one that never ends is still a hang."""

    def program(self, folder, script):
        exe = folder / "prog"
        exe.write_text("#!/bin/sh\n" + script)
        exe.chmod(0o755)
        return exe

    def test_a_slow_pass_is_no_hang_and_a_loop_still_is(self):
        with tempfile.TemporaryDirectory() as tmp:
            build = Path(tmp)
            slow_once = self.program(build, "[ -e ran ] && exit 0\ntouch ran\nsleep 30\n")
            self.assertEqual(mutate.run_test(build, slow_once, None, 1)[0], "hang")
            (build / "ran").unlink()
            self.assertEqual(mutate.run_patiently(build, slow_once, None, 1)[0], "pass")
            failing = self.program(build, "exit 1\n")
            self.assertEqual(mutate.run_patiently(build, failing, None, 1)[0], "fail")
            endless = self.program(build, "sleep 30\n")
            result, secs, _ = mutate.run_patiently(build, endless, None, 1)
            self.assertEqual(result, "hang")
            self.assertGreaterEqual(secs, 3)


class Span(unittest.TestCase):
    def span(self, text, line):
        return mutate.statement_span(mutate.code_lines_of(text), line)

    def test_a_statement_over_lines_is_one_span(self):
        text = "x = 1;\nreturn v >= lo\n    && v <= hi;\ny = 2;"
        self.assertEqual(self.span(text, 3), {2, 3})
        self.assertEqual(self.span(text, 1), {1})

    def test_a_case_label_counts_with_its_switch(self):
        text = "int k(int c) {\n    switch (c) {\n    case 1:\n        return 1;\n    case 2: {\n        return 2;\n    }\n    }\n}"
        self.assertIn(2, self.span(text, 5))
        self.assertIn(2, self.span(text, 3))
        self.assertIsNone(self.span("{\ncase 1:\n    x = 1;\n}", 2))


# A small project of its own: a library file with the places where a line's coverage can mislead
# (a table built once per program, a case label, the second line of a condition, a constant folded
# into its uses, a static initializer, a template, a branch of #ifdef this build does not compile), tests in two programs, one of which reaches the
# file only through another file.
MINI = {
    "CMakeLists.txt": """cmake_minimum_required(VERSION 3.20)
project(mini CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(GTest REQUIRED)
add_library(calc STATIC src/calc/Calc.cpp src/calc/Report.cpp)
target_include_directories(calc PUBLIC src)
add_executable(test_calc tests/calc/CalcTest.cpp)
target_link_libraries(test_calc calc GTest::gtest GTest::gtest_main)
add_executable(test_report tests/report/ReportTest.cpp)
target_link_libraries(test_report calc GTest::gtest GTest::gtest_main)
""",
    "src/calc/Calc.h": """#pragma once
#include <string>
int tax(int amount);
int band(int code);
int kind(int code);
bool inRange(int v, int lo, int hi);
int doubled(int v);
int base();
int unused(int v);
std::string report();
bool note(int v);
int notedValue();
""",
    "src/calc/Calc.cpp": """#include "Calc.h"

#include <cstdlib>
#include <map>

namespace {
const std::map<int, int>& bands() {
    static const std::map<int, int> table = {
        {1, 10},
        {2, 20},
        {3, 30},
    };
    return table;
}

template <typename T>
T twice(T v) {
    return v + v;
}

const int kBase = std::atoi("3") + 1;
const bool kNoted = note(5);
}  // namespace

int tax(int amount) {
    constexpr int rate = 7;
#ifdef _WIN32
    if (amount < 0) return -1;
#endif
    return amount * rate / 100;
}

int band(int code) {
    auto it = bands().find(code);
    return it == bands().end() ? 0 : it->second;
}

int kind(int code) {
    switch (code) {
    case 1:
        return 100;
    case 2:
        return 200;
    default:
        return 0;
    }
}

bool inRange(int v, int lo, int hi) {
    return v >= lo
        && v <= hi;
}

int doubled(int v) {
    return twice(v);
}

int base() {
    return kBase;
}

int unused(int v) {
    return v - 1;
}
""",
    "src/calc/Report.cpp": """#include "Calc.h"

std::string report() {
    return std::to_string(base()) + ":" + std::to_string(tax(100));
}

namespace {
int noted = 0;
}

bool note(int v) {
    noted = v;
    return true;
}

int notedValue() {
    return noted;
}
""",
    "tests/calc/CalcTest.cpp": """#include <gtest/gtest.h>
#include "calc/Calc.h"

TEST(CalcTest, Tax) { EXPECT_EQ(tax(200), 14); }
TEST(CalcTest, BandOne) { EXPECT_EQ(band(1), 10); }
TEST(CalcTest, BandThree) { EXPECT_EQ(band(3), 30); }
TEST(CalcTest, KindTwo) { EXPECT_EQ(kind(2), 200); }
TEST(CalcTest, KindThree) { EXPECT_EQ(kind(3), 0); }
TEST(CalcTest, OutOfRange) { EXPECT_FALSE(inRange(5, 6, 9)); }
TEST(CalcTest, InRange) { EXPECT_TRUE(inRange(7, 6, 9)); }
TEST(CalcTest, Doubled) { EXPECT_EQ(doubled(4), 8); }
""",
    "tests/report/ReportTest.cpp": """#include <gtest/gtest.h>
#include "calc/Calc.h"

TEST(ReportTest, Line) { EXPECT_EQ(report(), "4:7"); }
TEST(ReportTest, Noted) { EXPECT_EQ(notedValue(), 5); }
""",
}


def have_tools():
    if not all(shutil.which(t) for t in ("cmake", "ninja", "gcov", "c++", "ar", "nm")):
        return False
    return any(Path(d, "libgtest.a").exists() or Path(d, "libgtest.so").exists()
               for d in ("/usr/lib/x86_64-linux-gnu", "/usr/lib", "/usr/local/lib", "/usr/lib64"))


@unittest.skipUnless(have_tools(), "needs cmake, ninja, gcov, a C++ compiler and GoogleTest")
class Selection(unittest.TestCase):
    """The tests chosen for a change include every test that fails with it when each program runs
    whole; a change no test reaches fails none."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="mutate-selection-")
        root = Path(cls.tmp).resolve() / "mini"
        for rel, text in MINI.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        cls.saved_root, mutate.ROOT = mutate.ROOT, root
        cls.build = root / "build"
        args = ["cmake", "-S", str(root), "-B", str(cls.build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"]
        if shutil.which("ld.lld"):
            args.append("-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld")
        subprocess.run(args, check=True, capture_output=True)
        subprocess.run(["ninja", "-C", str(cls.build)], check=True, capture_output=True)
        cls.rel = "src/calc/Calc.cpp"
        cls.text = (root / cls.rel).read_text()
        cls.plan = mutate.Plan(cls.build, cls.rel, None)
        cls.plan.keep_programs_holding_object()
        # Two files of one library in one coverage run.
        other = mutate.Plan(cls.build, "src/calc/Report.cpp", None)
        other.keep_programs_holding_object()
        cls.report_text = (root / "src/calc/Report.cpp").read_text()
        cls.cov, cls.report_cov = mutate.gather_coverage(
            types.SimpleNamespace(filter=None, jobs=4),
            [(cls.plan, cls.rel, cls.text), (other, "src/calc/Report.cpp", cls.report_text)])

    @classmethod
    def tearDownClass(cls):
        mutate.ROOT = cls.saved_root
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def at(self, snippet):
        """The line of the file that holds the snippet."""
        return next(n for n, ln in enumerate(self.text.split("\n"), 1) if snippet in ln)

    def failing(self, mutant, folder):
        """(program, test) of every test that fails with the change, each program run whole."""
        where = Path(self.tmp) / "truth" / str(folder)
        where.mkdir(parents=True, exist_ok=True)
        src = where / "Calc.cpp"
        src.write_text(mutate.apply(self.text, mutant))
        obj = where / Path(self.plan.object).name
        if mutate.compile_copy(self.plan, src, obj, []):
            return None
        links = mutate.LinkFolder(self.plan, where / "programs")
        links.put(obj)
        out = set()
        for prog in self.plan.programs:
            self.assertIsNone(links.link(prog, obj))
            r = subprocess.run([str(links.folder / prog)], capture_output=True, text=True)
            out |= {(prog, t) for t in re.findall(r"^\[  FAILED  \] (\w+\.\w+)", r.stdout, re.M)}
        return out

    def test_the_selection_never_leaves_out_a_test_that_fails(self):
        self.assertEqual(self.plan.programs, ["test_calc", "test_report"])
        code = mutate.code_lines_of(self.text)
        lines = self.text.split("\n")
        caught_outside_line = set()
        for k, m in enumerate(mutate.generate(self.text)):
            chosen = self.cov.select(code, m[0])
            picked = {(p, t) for p, ts in chosen.items() for t in ts}
            fails = self.failing(m, k)
            if fails is None:
                continue
            with self.subTest(line=m[0], change=m[4], text=lines[m[0] - 1].strip()):
                self.assertLessEqual(fails, picked)
            for p, t in fails:
                lines_run = self.cov.tests[p][t][1]
                if m[0] not in lines_run:
                    caught_outside_line.add((m[0], t))
        # The traps are there: tests that fail with a change whose own line they never run.
        self.assertIn((self.at("case 2:"), "CalcTest.KindThree"), caught_outside_line)
        self.assertIn((self.at("note(5)"), "ReportTest.Noted"), caught_outside_line)  # what the start-up noted elsewhere
        self.assertIn((self.at("{3, 30}"), "CalcTest.BandThree"), caught_outside_line)  # a row of a table built once

    def test_a_second_file_of_the_same_run_has_its_own_coverage(self):
        code = mutate.code_lines_of(self.report_text)
        line = next(n for n, ln in enumerate(self.report_text.split("\n"), 1) if "to_string(base())" in ln)
        self.assertEqual(self.report_cov.select(code, line), {"test_report": ["ReportTest.Line"]})

    def test_the_selection_is_narrower_than_every_test(self):
        code = mutate.code_lines_of(self.text)
        self.assertEqual(self.cov.select(code, self.at("v - 1")), {})  # unused()
        taxed = {"test_calc": ["CalcTest.Tax"], "test_report": ["ReportTest.Line"]}
        self.assertEqual(self.cov.select(code, self.at("amount * rate")), taxed)
        # The table is built once per program, yet each test that uses it counts.
        self.assertEqual(self.cov.select(code, self.at("{3, 30}")), {"test_calc": ["CalcTest.BandOne", "CalcTest.BandThree"]})
        # The static initializer runs in every test of both programs.
        self.assertEqual(sum(len(t) for t in self.cov.select(code, self.at("kBase =")).values()), 10)
        # A constant of the one function that uses it: the tests of that function.
        self.assertEqual(self.cov.select(code, self.at("rate = 7")), taxed)

    def test_a_change_the_object_code_does_not_show_is_not_run(self):
        a = types.SimpleNamespace(all_tests=False, filter=None, timeout=None)
        runner = mutate.Runner(a, self.plan, self.cov, self.rel, self.text, None)
        code = mutate.code_lines_of(self.text)
        muts = mutate.generate(self.text)
        inactive = [m for m in muts if m[0] == self.at("return -1")]
        live = [m for m in muts if m[0] == self.at("amount * rate")]
        self.assertTrue(inactive and live)
        # The branch for another system counts with its function's tests: run, it would survive them.
        self.assertTrue(self.cov.select(code, inactive[0][0]))
        for m in inactive:
            with self.subTest(change=m[4]):
                self.assertEqual(runner.try_change(m, 0), "not reached (unchanged object)")
        outcomes = [runner.try_change(m, 0) for m in live]
        self.assertIn("caught", outcomes)
        self.assertLessEqual(set(outcomes), {"caught", "survived"})

    def test_objects_compare_by_their_code(self):
        src = Path(self.tmp) / "compare"
        objects = {}
        for name, body in {"one": "return v + 2;", "other folder": "return v + 2;", "changed": "return v + 3;"}.items():
            where = src / name.replace(" ", "_")
            where.mkdir(parents=True, exist_ok=True)
            (where / "Calc.cpp").write_text(f"int f(int v) {{ {body} }}\nint g = f(1);\n")
            obj = where / Path(self.plan.object).name
            self.assertIsNone(mutate.compile_copy(self.plan, where / "Calc.cpp", obj, []))
            objects[name] = obj
        self.assertTrue(mutate.same_code(objects["one"], objects["other folder"]))
        self.assertFalse(mutate.same_code(objects["one"], objects["changed"]))
        self.assertFalse(mutate.same_code(objects["one"], src / "no such object"))

    def test_a_run_stopped_part_way_goes_on_from_its_journal(self):
        a = types.SimpleNamespace(all_tests=False, filter=None, timeout=None, new=None, tests=None, strings=False,
                                  lines=None, changed=None, max=None, seed=1, jobs=2, verbose=False, commit="0123456789")
        muts = [m for m in mutate.generate(self.text) if m[0] in (self.at("amount * rate"), self.at("v - 1"))]
        self.assertGreaterEqual(len(muts), 3)
        whole = mutate.mutate_file(a, self.plan, self.cov, 0.0, self.rel, self.text, muts, False)
        journal = self.build / "mutate" / "journal" / (self.rel.replace("/", "_") + ".jsonl")
        self.assertFalse(journal.exists())  # a run that ends removes its journal
        key = mutate.journal_key(a, self.rel, self.text)
        tried = []
        real_try = mutate.Runner.try_change

        def counting(runner, m, slot):
            tried.append(m)
            return real_try(runner, m, slot)

        # Stopped after the first change: the journal holds its outcome, and a line cut short by the stop.
        first = mutate.Journal(journal, key)
        first.add(muts[0], real_try(mutate.Runner(a, self.plan, self.cov, self.rel, self.text, None), muts[0], 0), 100.0)
        first.out.write('{"key": "' + key + '", "change": [')
        first.close()
        mutate.Runner.try_change = counting
        try:
            again = mutate.mutate_file(a, self.plan, self.cov, 0.0, self.rel, self.text, muts, False)
        finally:
            mutate.Runner.try_change = real_try
        self.assertEqual(tried and sorted(tried), sorted(muts[1:]))  # only what was left is tried
        self.assertEqual(again.split(";")[0], whole.split(";")[0])  # the same figures as a run without a stop
        mins, secs = re.search(r"; (\d+)m (\d\d)s with 2 jobs", again).groups()
        self.assertGreaterEqual(int(mins) * 60 + int(secs), 100)  # the time before the stop counts
        self.assertFalse(journal.exists())

        # Another commit, uncommitted changes or another set of options: nothing is taken from it.
        journal.parent.mkdir(parents=True, exist_ok=True)
        stale = mutate.Journal(journal, key)
        stale.add(muts[0], "survived", 5.0)
        stale.close()
        for change in ({"commit": "9876543210"}, {"commit": "0123456789+"}, {"filter": "CalcTest.*"}, {"max": 2}):
            with self.subTest(change=change):
                other = types.SimpleNamespace(**{**vars(a), **change})
                other_key = mutate.journal_key(other, self.rel, self.text)
                if other.commit.endswith("+"):
                    self.assertIsNone(other_key)
                    continue
                self.assertNotEqual(other_key, key)
                read = mutate.Journal(journal, other_key)
                self.assertIsNone(read.outcome(muts[0]))
                read.close()
        self.assertNotEqual(mutate.journal_key(a, self.rel, self.text + "\n"), key)


if __name__ == "__main__":
    unittest.main()
