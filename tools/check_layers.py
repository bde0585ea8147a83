#!/usr/bin/env python3
"""Holds the includes to the layering of docs/architecture.md, whose tables hold the rules.

An include may point into the folders that the folder's row of the doc's table of what each folder may include names.
An include that points up is allowed only in a source file named for that call, into the folders that its row of the
doc's table of upward calls names, and never in a header. Prints one line for each fault; exits with 1 if there is any.
"""

import fnmatch
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "architecture.md"

# The folder that a file lies in, as its includes name it, for each checked tree.
TREES = {"platform": 1, "src": 1, "server": 0, "host": 0}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def table(heading):
    """The rows of the doc's table under that heading, each a list of its cells."""
    rows, inside = [], False
    for line in DOC.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            inside = line.lstrip("#").strip() == heading
        elif inside and line.startswith("|") and not re.match(r"\|[-|]+\|$", line):
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
    if len(rows) < 2:
        sys.exit(f"{DOC.relative_to(ROOT)}: no table under the heading '{heading}'")
    return rows[1:]


def may_include():
    """For each folder, the folders besides itself that it may include."""
    rules = {}
    for folders, targets in table("What each folder may include"):
        allowed = set(re.findall(r"`([^`]+)`", targets))
        if not allowed and targets != "nothing":
            sys.exit(f"{DOC.relative_to(ROOT)}: the row of {folders} names no folder, nor says 'nothing'")
        for folder in re.findall(r"`([^`]+)`", folders):
            rules[folder] = allowed
    unknown = set().union(*rules.values()) - rules.keys()
    if unknown:
        sys.exit(f"{DOC.relative_to(ROOT)}: {', '.join(sorted(unknown))} may be included but has no row")
    return rules


def upward_calls():
    """The rows of the doc's table of upward calls: a file pattern, and the folders that its files may include."""
    rows = {}
    for cells in table("Upward calls"):
        if (pattern := re.fullmatch(r"`([^`]+)`", cells[0])) and ":" in cells[1]:
            rows[pattern[1]] = {folder.strip() for folder in cells[1].split(":", 1)[0].split(",")}
    return rows


def main():
    rules = may_include()
    calls = upward_calls()
    faults = []
    for tree, depth in TREES.items():
        for path in sorted((ROOT / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(ROOT).as_posix()
            folder = path.relative_to(ROOT).parts[depth]
            if folder not in rules:
                faults.append(f"{relative}: lies in no folder of the layering")
                continue
            upward = []
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                layer = target.split("/", 1)[0]
                if "/" not in target or layer not in rules:
                    faults.append(f'{relative}: include "{target}" does not name its folder')
                elif layer != folder and layer not in rules[folder]:
                    upward.append((target, layer))
            allowed = set().union(*(into for pattern, into in calls.items() if fnmatch.fnmatchcase(relative, pattern)))
            for target, layer in upward:
                if folder == "server":
                    faults.append(f'{relative}: includes "{target}", but the practice server uses only base/ and xmpp/')
                elif path.suffix == ".h":
                    faults.append(f'{relative}: a header includes "{target}", which lies above it')
                elif layer not in allowed:
                    faults.append(f'{relative}: includes "{target}", which lies above it, and its name is not listed for '
                                  f"a call into {layer}/ in docs/architecture.md")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
