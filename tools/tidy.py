#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over the sources of a build's compile database, in parallel.

    tools/tidy.py BUILD_DIR [FOLDER...]

Checks every .cpp of the given top-level folders (by default the library, the platform, the practice server and the
host), and the project's headers through them. Prints each finding once, then a count for each check; exits with 1 if
there is any.

What clang-tidy says of a file is kept in BUILD_DIR/tidy-cache, and said again while nothing that it was made from has
changed: the file, every header that it includes however deeply (system headers too), its compile commands, the
.clang-tidy files and clang-tidy's version. A kept file with findings fails the run as it did when it was checked. A
build folder without the cache, as in a clean clone, checks every file.
"""

import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
TIDY = "clang-tidy-16"
# GCC's own warning options mean nothing to clang; clang's other diagnostics count like the checks.
TIDY_OPTIONS = ("--quiet", "--extra-arg=-Wno-unknown-warning-option")
FOLDERS = ("src", "platform", "server", "host")
# A finding's first line: file:line:column: warning or error: text [check]
FINDING = re.compile(r"^(/[^:]+):(\d+):(\d+): (?:warning|error): .* \[([\w.,-]+)\]$")
# Bump when what is kept changes its form.
CACHE_FORM = "1"


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else str(part).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()


class Contents:
    """The digest of each file's content, read once a run; None for a file that is gone."""

    def __init__(self):
        self._known = {}

    def __call__(self, path):
        if path not in self._known:
            try:
                self._known[path] = digest(pathlib.Path(path).read_bytes())
            except OSError:
                self._known[path] = None
        return self._known[path]


def included(entry):
    """Every file that the compile of a database entry reads: the source and its headers, however deeply."""
    arguments = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument not in ("-c", "-MD", "-MMD"):
            kept.append(argument)
    run = subprocess.run(kept + ["-M", "-MF", "-"], cwd=entry["directory"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True, check=False)
    if run.returncode:
        return None
    rule = run.stdout.replace("\\\n", " ").split(":", 1)[1]
    return sorted({os.path.normpath(os.path.join(entry["directory"], path)) for path in rule.split()})


class Cache:
    """What clang-tidy said of each file, with the digests of everything that it was said from."""

    def __init__(self, build, database):
        self.folder = build / "tidy-cache"
        self.contents = Contents()
        self.entries = collections.defaultdict(list)
        for entry in database:
            self.entries[entry["file"]].append(entry)
        version = subprocess.run([TIDY, "--version"], stdout=subprocess.PIPE, text=True, check=True).stdout
        configs = sorted(path for path in ROOT.rglob(".clang-tidy") if "build" not in path.relative_to(ROOT).parts)
        self.common = digest(CACHE_FORM, version, TIDY_OPTIONS,
                             *(f"{path}:{self.contents(str(path))}" for path in configs))

    def _key(self, source):
        commands = sorted(json.dumps(entry, sort_keys=True) for entry in self.entries[source])
        return digest(self.common, source, *commands)

    def _path(self, source):
        return self.folder / f"{digest(source)[:32]}.json"

    def said(self, source):
        """What clang-tidy said of the file, as (status, output), if nothing that it was said from has changed."""
        try:
            kept = json.loads(self._path(source).read_text(encoding="utf-8"))
        except (OSError, ValueError):
            return None
        if kept.get("key") != self._key(source):
            return None
        if any(self.contents(path) != content for path, content in kept["read"].items()):
            return None
        return kept["status"], kept["output"]

    def keep(self, source, read, status, output):
        """`read` gives the digest of each file read, taken before clang-tidy read it."""
        self.folder.mkdir(exist_ok=True)
        kept = {"key": self._key(source), "read": read, "status": status, "output": output}
        path = self._path(source)
        temporary = path.with_suffix(f".{os.getpid()}.tmp")
        temporary.write_text(json.dumps(kept), encoding="utf-8")
        temporary.replace(path)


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
    started = time.monotonic()
    build = pathlib.Path(sys.argv[1]).resolve()
    folders = tuple(sys.argv[2:]) or FOLDERS
    prefixes = tuple(f"{ROOT / folder}/" for folder in folders)
    database = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    sources = sorted({entry["file"] for entry in database if entry["file"].startswith(prefixes)})
    if not sources:
        sys.exit(f"{build}: no sources of {', '.join(folders)} in the compile database")
    cache = Cache(build, database)

    def tidy(source):
        # The headers are listed before the check, so that a header changed while it runs is not taken as checked.
        paths = included(cache.entries[source][0])
        read = {path: cache.contents(path) for path in paths} if paths is not None else None
        run = subprocess.run([TIDY, "-p", str(build), *TIDY_OPTIONS, source], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, check=False)
        found = any(findings(run.stdout))
        # A run that failed without saying why is not kept, so that the next one tries again.
        if read is not None and None not in read.values() and (found or not run.returncode):
            cache.keep(source, read, run.returncode, run.stdout)
        return run.returncode, run.stdout

    kept = {source: said for source in sources if (said := cache.said(source))}
    seen, per_check, failed = set(), collections.Counter(), []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        checked = {source: pool.submit(tidy, source) for source in sources if source not in kept}
        for source in sources:
            status, output = kept[source] if source in kept else checked[source].result()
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
    print(f"{TIDY}: {len(sources)} files, {len(sources) - len(kept)} checked and {len(kept)} unchanged since they "
          f"were, {sum(per_check.values())} findings, in {time.monotonic() - started:.0f} s")
    return 1 if seen or failed else 0


if __name__ == "__main__":
    sys.exit(main())
