#!/usr/bin/env python3
"""Holds the includes to the layering of docs/architecture.md.

An include may point down or sideways within its tier. An include that points up is allowed only in a source file
named for that call, as listed in docs/architecture.md, and never in a header; the files still to untangle are listed
there too, and an entry that no longer points up must leave the list. Prints one line for each fault; exit 1 if any.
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
BELOW_PROTOCOL = PLATFORM | {"services", "session"}
SCREENS = {"app", "screens", "game", "betting", "integrations"}

# What each folder may include besides itself.
MAY_INCLUDE = {
    "base": set(),
    "xmpp": {"base"},
    "engine": {"base"},
    "java": {"base"},
    "plugin": {"base", "engine", "java"},
    "services": PLATFORM,
    "session": PLATFORM | {"services"},
    "protocol": BELOW_PROTOCOL,
    "ui": PLATFORM | {"services"},
    **{folder: BELOW_PROTOCOL | {"protocol", "ui"} | SCREENS for folder in SCREENS},
    # The practice server shares only these with the client, so that each side checks the other.
    "server": {"base", "xmpp"},
    "host": PLATFORM | BELOW_PROTOCOL | {"protocol", "ui"} | SCREENS | {"server"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def listed(heading):
    """The backticked names that open the bullets below the given heading of the architecture doc."""
    names, inside = [], False
    for line in DOC.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            inside = line.lstrip("#").strip() == heading
        elif inside and line.startswith("- "):
            names += re.findall(r"`([^`]+)`", line.split(":", 1)[0])
    if not names:
        sys.exit(f"{DOC.relative_to(ROOT)}: no list under the heading '{heading}'")
    return names


def main():
    named = listed("Calls that go up")
    untangle = set(listed("Still to untangle"))
    faults, still_up = [], set()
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
                    faults.append(f"{relative}: include \"{target}\" does not name its folder")
                elif layer != folder and layer not in MAY_INCLUDE[folder]:
                    upward.append(target)
            if not upward:
                continue
            if folder == "server":
                faults += [f"{relative}: includes \"{target}\", but the practice server uses only base/ and xmpp/"
                           for target in upward]
            elif path.suffix == ".h":
                faults += [f"{relative}: a header includes \"{target}\", which lies above it" for target in upward]
            elif relative in untangle:
                still_up.add(relative)
            elif not any(fnmatch.fnmatch(path.name, pattern) for pattern in named):
                faults += [f"{relative}: includes \"{target}\", which lies above it, and is not named for that call"
                           for target in upward]
    faults += [f"{name}: listed as still to untangle in docs/architecture.md, but no longer includes upward"
               for name in sorted(untangle - still_up)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
