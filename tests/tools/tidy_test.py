#!/usr/bin/env python3
"""tools/tidy.py on a tree of one source file: what it keeps of a run is said again only while nothing that the run
was made from has changed.

The tool finds the tree that it checks from where it lies, so each case copies it into a tree of its own."""

import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "tidy.py"

# A finding only where LOUD is defined, so that a kept run of the other build would say nothing.
SOURCE = """#include "quiet.h"
int* pointer() {
#ifdef LOUD
  return 0;
#else
  return quiet();
#endif
}
"""


class TidyCache(unittest.TestCase):
    def setUp(self):
        self.fresh()

    def fresh(self):
        """A tree of its own, whose cache is empty."""
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="tidy-test-"))
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "tools").mkdir()
        shutil.copy(TOOL, self.root / "tools")
        (self.root / "src").mkdir()
        (self.root / "src" / "a.cpp").write_text(SOURCE)
        (self.root / "src" / "quiet.h").write_text("inline int* quiet() { return nullptr; }\n")
        (self.root / ".clang-tidy").write_text("Checks: '-*,modernize-use-nullptr'\nHeaderFilterRegex: '/src/'\n")
        (self.root / "build").mkdir()
        self.compile()

    def compile(self, *flags):
        """Writes the compile database with these flags, its paths whole as a build's are."""
        source = self.root / "src" / "a.cpp"
        command = ["c++", "-std=c++20", *flags, "-c", str(source), "-o", "a.o"]
        entry = {"directory": str(self.root / "build"), "file": str(source), "command": " ".join(command)}
        (self.root / "build" / "compile_commands.json").write_text(json.dumps([entry]))

    def tidy(self):
        """The run's status and how many files it checked rather than took from the cache."""
        run = subprocess.run([sys.executable, self.root / "tools" / "tidy.py", self.root / "build"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        counts = re.search(r": 1 files, (\d+) checked and (\d+) unchanged", run.stdout)
        self.assertIsNotNone(counts, run.stdout)
        return run.returncode, int(counts[1]), run.stdout

    def test_a_second_run_of_the_same_tree_checks_nothing_and_says_the_same(self):
        self.compile("-DLOUD")
        status, checked, output = self.tidy()
        self.assertEqual((status, checked), (1, 1), output)
        self.assertIn("modernize-use-nullptr", output)
        status, checked, output = self.tidy()
        self.assertEqual((status, checked), (1, 0), output)
        self.assertIn("modernize-use-nullptr", output)

    def test_each_thing_that_the_run_was_made_from_checks_the_file_again(self):
        changes = {
            "the compile command alone": lambda: self.compile("-DLOUD"),
            "a header": lambda: (self.root / "src" / "quiet.h").write_text("inline int* quiet() { return 0; }\n"),
            "the source": lambda: (self.root / "src" / "a.cpp").write_text(SOURCE.replace("quiet()", "0")),
            "the checks": lambda: (self.root / ".clang-tidy").write_text("Checks: '-*,modernize-use-auto'\n"),
        }
        for name, change in changes.items():
            with self.subTest(name):
                self.fresh()
                self.assertEqual(self.tidy()[:2], (0, 1))
                change()
                status, checked, output = self.tidy()
                self.assertEqual(checked, 1, output)
                # What the run says follows the change: the finding comes, or for other checks, none does.
                self.assertEqual(status, 0 if name == "the checks" else 1, output)


if __name__ == "__main__":
    unittest.main()
