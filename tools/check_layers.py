#!/usr/bin/env python3
"""Holds the includes to the layering of docs/architecture.md.

An include may point down, or sideways within its tier. An include that points up is allowed only in a source file
named for that call, into the folders that its row of the doc's table of upward calls names, and never in a header.
Prints one line for each fault; exits with 1 if there is any.
"""

import fnmatch
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "architecture.md"

# The folder that a file lies in, as its includes name it, for each checked tree.
TREES = {"platform": 1, "src": 1, "server": 0, "host": 0}

PLATFORM = {"base", "xmpp", "engine", "java", "plugin"}
BELOW_PROTOCOL = PLATFORM | {"services", "records", "session"}
SCREENS = {"app", "screens", "game", "betting", "integrations"}

# What each folder may include besides itself.
MAY_INCLUDE = {
    "base": set(),
    "xmpp": {"base"},
    "engine": {"base"},
    "java": {"base"},
    "plugin": {"base", "engine", "java"},
    "services": PLATFORM,
    "records": PLATFORM,
    "session": PLATFORM | {"services", "records"},
    "protocol": BELOW_PROTOCOL,
    "ui": PLATFORM | {"services"},
    **{folder: BELOW_PROTOCOL | {"protocol", "ui"} | SCREENS for folder in SCREENS},
    # The practice server shares only these with the client, so that each side checks the other.
    "server": {"base", "xmpp"},
    "host": PLATFORM | BELOW_PROTOCOL | {"protocol", "ui"} | SCREENS | {"server"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def upward_calls():
    """The rows of the doc's table of upward calls: a file pattern, and the folders that its files may include."""
    rows, inside = {}, False
    for line in DOC.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            inside = line.lstrip("#").strip() == "Upward calls"
        elif inside and (row := re.match(r"\|\s*`([^`]+)`\s*\|([^:|]+):", line)):
            rows[row[1]] = {folder.strip() for folder in row[2].split(",")}
    if not rows:
        sys.exit(f"{DOC.relative_to(ROOT)}: no table under the heading 'Upward calls'")
    return rows


def main():
    calls = upward_calls()
    faults = []
    for tree, depth in TREES.items():
        for path in sorted((ROOT / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(ROOT).as_posix()
            folder = path.relative_to(ROOT).parts[depth]
            if folder not in MAY_INCLUDE:
                faults.append(f"{relative}: lies in no folder of the layering")
                continue
            upward = []
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                layer = target.split("/", 1)[0]
                if "/" not in target or layer not in MAY_INCLUDE:
                    faults.append(f'{relative}: include "{target}" does not name its folder')
                elif layer != folder and layer not in MAY_INCLUDE[folder]:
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
