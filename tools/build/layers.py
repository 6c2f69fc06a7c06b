#!/usr/bin/env python3
"""Checks, in a built tree, that each layer reached only what it may see.

The include folder of a layer keeps a wrong `#include "game/kingdom/…"` from compiling, but a quoted include is looked
for beside the including file first, so "../kingdom/…" (written out, through a macro, or in the precompiled header)
would still find a later layer's header. So this reads what each object of a layer really included, from the
compiler's dependency lists, and fails on any file of the project that the layer's view does not link. The linker
satisfies a declaration wherever its definition lives, so it also fails on a symbol that a layer uses and only a
layer it does not see defines; the shared services' own sources are the exception, as their headers are.

    tools/build/layers.py BUILD
"""

import os
import re
import subprocess
import sys
from pathlib import Path

build = Path(sys.argv[1]).resolve()
root = Path(__file__).resolve().parents[2]
layers = sorted(path.stem for path in (build / "headers").glob("*.cpp"))
problems = []


def view(layer):
    """The real files and folders that the view of a layer links, and the services among them."""
    seen, services = [], []
    for folder, dirs, files in os.walk(build / "layers" / layer):
        for name in dirs + files:
            path = Path(folder) / name
            if path.is_symlink():
                seen.append(path.resolve())
                if path.resolve().is_file():
                    services.append(path.resolve())
    return seen, services


def visible(path, seen):
    return any(path == folder or folder in path.parents for folder in seen)


views = {layer: view(layer) for layer in layers}
precompiled = root / "cmake" / "Precompiled.h"

# What each object of a layer, its check of headers and their precompiled headers included.
deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
target = None
real, checked = {}, {}
for line in deps.splitlines():
    if not line.startswith(" "):
        match = re.match(r"CMakeFiles/([^/]+)\.dir/", line)
        name = match and re.sub(r"-headers$", "", match[1])
        target = (name, line.split(":")[0]) if name in views else None
    elif target and line.strip():
        key = (target[0], line.strip())
        if key not in checked:
            path = real.setdefault(line.strip(), (build / line.strip()).resolve())
            checked[key] = (root not in path.parents or build in path.parents or path == precompiled
                            or visible(path, views[target[0]][0]))
            if not checked[key]:
                problems.append(f"{target[1]} includes {path.relative_to(root)}, which layer {target[0]} does not see")


def symbols(layer):
    """The symbols that the objects of a layer define and use, and those that each of its sources defines."""
    # The build's own list, not the folder: an object of a source since deleted may still lie there.
    objects = sorted(build / name for name in built if name.startswith(f"CMakeFiles/{layer}.dir/"))
    defined, used, by_source = set(), set(), {}
    for obj in objects:
        out = subprocess.run(["llvm-nm-19", "-P", obj], check=True, capture_output=True, text=True).stdout
        source = root / str(obj.relative_to(build / "CMakeFiles" / f"{layer}.dir")).removesuffix(".o")
        here = by_source.setdefault(source, set())
        for entry in out.splitlines():
            parts = entry.split()
            if len(parts) < 2:
                continue
            if parts[1] == "U":
                used.add(parts[0])
            # Only what other objects can link to: a local symbol may share a name with one of a library.
            elif parts[1] in "ABCDGIRSTVWiu":
                defined.add(parts[0])
                here.add(parts[0])
    return defined, used, by_source


targets = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], check=True, capture_output=True, text=True)
built = [line.split(": ")[0] for line in targets.stdout.splitlines() if line.split(": ")[0].endswith(".o")]
table = {layer: symbols(layer) for layer in layers}
elsewhere = {name: layer for layer in layers for name in table[layer][0]}
for layer in layers:
    seen, services = views[layer]
    # A service may keep its definitions in several sources beside its header.
    folders = {header.parent for header in services}
    shared = set().union(*(names for other in layers for source, names in table[other][2].items()
                           if source.parent in folders))
    reachable = set().union(*(table[other][0] for other in layers if other == layer or any(
        visible(source, seen) for source in table[other][2] if root in source.parents)))
    for name in sorted(table[layer][1] - reachable - shared):
        if name in elsewhere and elsewhere[name] != layer:
            problems.append(f"layer {layer} uses {name}, which only layer {elsewhere[name]} defines")

for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
