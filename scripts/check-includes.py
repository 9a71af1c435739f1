#!/usr/bin/env python3
"""Checks that every #include points down the layer order written in LAYERS below, and that the
public headers are just those the libraries above need.

A unit is one folder of one library (a file at a library's top level is a unit of its own, named
by its stem). A unit may include its own files, any unit of a lower layer of its library, and any
unit of a lower library. Exits 1 listing every arrow against that order, every unit missing from
the order, and every cycle between units; a public header that includes a private one (under
src/, which no user of the library sees); a public header that no library above reaches, directly
or through other public headers (it belongs in src/); and a private header path found in two
libraries' src/ (the benchmarks and fuzz targets see both). `--graph` prints the unit graph as it
is today.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The one statement of the layer order, lowest first. Folders on one line are peers: neither may
# include the other. doc/architecture.md explains it.
LAYERS = {
    "core": [
        ["error", "hash", "parallel", "config", "storage"],
        ["unicode", "once_cell"],
        ["normalize", "phonetic"],
        ["similarity"],
        ["index", "scoring"],
        ["pipeline"],
        ["snapshot"],
        ["tests"],
    ],
    "catalog": [
        ["error"],
        ["text"],
        ["csv"],
        ["models"],
        ["source", "json"],
        ["profile"],
        ["snapshot", "input", "aliases"],
        ["catalog_build", "runtime"],
        ["resolve"],
        ["builders", "spans"],
        ["views"],
        ["tests"],
    ],
    "python": [
        ["common"],
        ["dataset_catalog", "entity_resolver", "functions"],
        ["module"],
    ],
}

# Libraries, lowest first, with where their files live: public headers, sources, tests.
LIBRARIES = {
    "core": ("core/include/korrimel/core", "core/src", "core/tests"),
    "catalog": ("db/include/korrimel/catalog", "db/src", "db/tests"),
    "python": (None, "bindings/python/src", None),
}
LIBRARY_ORDER = list(LIBRARIES)
# Fixtures a library's tests share with the fuzz targets: outside tests/, so that no other program
# compiles a file of the tests. They count as the library's tests, found after its sources.
TEST_SUPPORT = {"core": "core/test_support", "catalog": "db/test_support"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    """The (library, unit) a file under one of LIBRARIES belongs to, or None."""
    for library, roots in LIBRARIES.items():
        include_root, source_root, tests_root = roots
        for root in (tests_root, TEST_SUPPORT.get(library)):
            if root and path.is_relative_to(ROOT / root):
                return library, "tests"
        for root in (include_root, source_root):
            if root and path.is_relative_to(ROOT / root):
                parts = path.relative_to(ROOT / root).parts
                return library, parts[0] if len(parts) > 1 else Path(parts[0]).stem
    return None


def included_path(including_file, text):
    """The file an include names: under a library's public headers, beside the including file,
    under its library's source folder (which is on the include path of the sources and tests), or
    in its test support folder."""
    for library, (include_root, _, _) in LIBRARIES.items():
        prefix = f"korrimel/{library}/"
        if include_root and text.startswith(prefix):
            return ROOT / include_root / text[len(prefix):]
    beside = including_file.parent / text
    if beside.exists():
        return beside
    library, _ = unit_of(including_file)
    source = ROOT / LIBRARIES[library][1] / text
    support = TEST_SUPPORT.get(library)
    if not source.exists() and support and (ROOT / support / text).exists():
        return ROOT / support / text
    return source


def edges():
    """Every include between two different units: (from unit, to unit, file, line)."""
    found = []
    for library, roots in LIBRARIES.items():
        for root in (*roots, TEST_SUPPORT.get(library)):
            if not root:
                continue
            for path in sorted((ROOT / root).rglob("*")):
                if path.suffix not in (".h", ".cpp"):
                    continue
                source = unit_of(path)
                text = path.read_text(encoding="utf-8")
                for match in INCLUDE.finditer(text):
                    target = unit_of(included_path(path, match.group(1)))
                    if target is None:
                        continue
                    if target != source:
                        line = text.count("\n", 0, match.start()) + 1
                        found.append((source, target, path.relative_to(ROOT), line))
    return found


def files_under(root):
    return sorted(path for path in (ROOT / root).rglob("*") if path.suffix in (".h", ".cpp"))


def includes_of(path):
    """Each quoted include of a file: (the text between the quotes, line number)."""
    text = path.read_text(encoding="utf-8")
    return [(match.group(1), text.count("\n", 0, match.start()) + 1)
            for match in INCLUDE.finditer(text)]


def surface_problems():
    """The public-header rules: no private include from a public header, no public header that
    only its own library uses, no private header path in two libraries."""
    problems = []
    public = set()
    for library, (include_root, _, _) in LIBRARIES.items():
        if include_root:
            public |= {path for path in files_under(include_root) if path.suffix == ".h"}
    for header in sorted(public):
        for text, line in includes_of(header):
            target = included_path(header, text)
            if target not in public:
                problems.append(
                    f"{header.relative_to(ROOT)}:{line}: public header includes \"{text}\", "
                    "which is not a public header")
    # What the libraries above reach: every include of a higher library's file into a lower
    # library's public headers, followed through those headers.
    reached, stack = set(), []
    for library, roots in LIBRARIES.items():
        level = LIBRARY_ORDER.index(library)
        for root in roots:
            if not root:
                continue
            for path in files_under(root):
                if unit_of(path) == (library, "tests"):
                    continue
                for text, _ in includes_of(path):
                    target = included_path(path, text)
                    owner = unit_of(target)
                    if owner and LIBRARY_ORDER.index(owner[0]) < level and target in public:
                        stack.append(target)
    while stack:
        header = stack.pop()
        if header in reached:
            continue
        reached.add(header)
        stack.extend(included_path(header, text) for text, _ in includes_of(header))
    for header in sorted(public - reached):
        problems.append(
            f"{header.relative_to(ROOT)}: public, but no library above uses it: move it to src/")
    private_paths = {}
    for library, (_, source_root, _) in LIBRARIES.items():
        for path in files_under(source_root):
            if path.suffix == ".h":
                private_paths.setdefault(path.relative_to(ROOT / source_root), []).append(library)
    for relative, owners in sorted(private_paths.items()):
        if len(owners) > 1:
            problems.append(f"src/{relative}: a private header of {' and '.join(owners)}")
    return problems


def layer_of(unit):
    library, name = unit
    for index, layer in enumerate(LAYERS[library]):
        if name in layer:
            return index
    return None


def allowed(source, target):
    source_library = LIBRARY_ORDER.index(source[0])
    target_library = LIBRARY_ORDER.index(target[0])
    if source_library != target_library:
        return target_library < source_library
    return layer_of(target) < layer_of(source)


def cycles(graph):
    """The strongly connected groups of more than one unit (Tarjan's algorithm)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for next_node in sorted(graph.get(node, ())):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def name(unit):
    return f"{unit[0]}/{unit[1]}"


def main():
    found = edges()
    graph = {}
    for source, target, _, _ in found:
        graph.setdefault(source, set()).add(target)
    if "--graph" in sys.argv[1:]:
        for source in sorted(graph):
            print(f"{name(source)} -> {', '.join(name(t) for t in sorted(graph[source]))}")
        return 0

    problems = []
    units = {unit for source, target, _, _ in found for unit in (source, target)}
    for unit in sorted(units):
        if layer_of(unit) is None:
            problems.append(f"{name(unit)}: not in the layer order (scripts/check-includes.py)")
    for source, target, path, line in found:
        if layer_of(source) is not None and layer_of(target) is not None and not allowed(source, target):
            problems.append(f"{path}:{line}: {name(source)} includes {name(target)}, against the layer order")
    for group in cycles(graph):
        problems.append("cycle between " + ", ".join(name(unit) for unit in group))
    problems += surface_problems()
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-includes: {len(problems)} problem(s)")
        return 1
    print(f"check-includes: {len(found)} includes between units follow the layer order; "
          "the public headers are those the libraries above use")
    return 0


if __name__ == "__main__":
    sys.exit(main())
