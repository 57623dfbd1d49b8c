#!/usr/bin/env python3
"""Fails on an include that points up the layers of docs/architecture.md."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')
PLATFORM_HEADER = re.compile(r"(SDL2/)?SDL\w*\.h|sqlite3\.h|jni\.h|GL\w*/.*")
RUNTIME, FRAMEWORK, RULES, SCREENS, GAME = range(5)


def layer_of(path):
    top, below = (path.parts + ("",))[:2]
    by_top = {"runtime": RUNTIME, "framework": FRAMEWORK, "hud": SCREENS, "game": GAME}
    return by_top.get(top, {"rules": RULES, "screens": SCREENS}.get(below))


def fault_of(source, bracket, included):
    layer = layer_of(source)
    if bracket == "<":
        if layer != RUNTIME and PLATFORM_HEADER.fullmatch(included):
            return "only the runtime may include this"
        if source.suffix == ".h" and included == "nlohmann/json.hpp":
            return "a header may only include json_fwd.hpp"
        return None
    target = layer_of(Path(included))
    if target is None:
        return "an include starts at src/"
    return "this lies in a higher layer" if target > layer else None


def faults_in(file):
    source = file.relative_to(ROOT / "src")
    if layer_of(source) is None:
        yield f"src/{source}: a feature's file belongs in rules/ or screens/"
        return
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if (match := INCLUDE.match(line)) and (fault := fault_of(source, *match.groups())):
            yield f"src/{source}:{number}: {match[2]}: {fault}"


def main():
    files = sorted(file for file in (ROOT / "src").rglob("*") if file.suffix in (".h", ".cpp"))
    faults = [fault for file in files for fault in faults_in(file)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
