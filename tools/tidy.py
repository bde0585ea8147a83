#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over the sources of a build's compile database, in parallel.

    tools/tidy.py BUILD_DIR [FOLDER...]

Checks every .cpp of the given top-level folders (by default the library, the platform, the practice server and the
host), and the project's headers through them. Prints each finding once, then a count for each check; exits with 1 if
there is any.
"""

import collections
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TIDY = "clang-tidy-16"
FOLDERS = ("src", "platform", "server", "host")
# A finding's first line: file:line:column: warning or error: text [check]
FINDING = re.compile(r"^(/[^:]+):(\d+):(\d+): (?:warning|error): .* \[([\w.,-]+)\]$")


def tidy(build, source):
    # GCC's own warning options mean nothing to clang; clang's other diagnostics count like the checks.
    run = subprocess.run([TIDY, "-p", str(build), "--quiet", "--extra-arg=-Wno-unknown-warning-option", source],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    return source, run.returncode, run.stdout


def findings(output):
    """The output cut into findings, each with the notes that follow it."""
    current = None
    for line in output.splitlines():
        if FINDING.match(line):
            if current:
                yield current
            current = [line]
        elif current is not None:
            current.append(line)
    if current:
        yield current


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    folders = tuple(sys.argv[2:]) or FOLDERS
    prefixes = tuple(f"{ROOT / folder}/" for folder in folders)
    database = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    sources = sorted({entry["file"] for entry in database if entry["file"].startswith(prefixes)})
    if not sources:
        sys.exit(f"{build}: no sources of {', '.join(folders)} in the compile database")

    seen, per_check, failed = set(), collections.Counter(), []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for source, status, output in pool.map(lambda source: tidy(build, source), sources):
            found = False
            for finding in findings(output):
                found = True
                # A header's finding shows in every file that includes it.
                key = os.path.normpath(finding[0])
                if key in seen:
                    continue
                seen.add(key)
                per_check.update(FINDING.match(finding[0])[4].split(","))
                print(re.sub(rf"^(?:{re.escape(str(ROOT))}/)?(?:\./)+", "", "\n".join(finding), flags=re.MULTILINE))
            if status and not found:
                failed.append(source)
    for source in failed:
        print(f"{TIDY} failed on {source} without a finding")
    for check, count in sorted(per_check.items()):
        print(f"{count:5} {check}")
    print(f"{TIDY}: {len(sources)} files, {sum(per_check.values())} findings")
    return 1 if seen or failed else 0


if __name__ == "__main__":
    sys.exit(main())
