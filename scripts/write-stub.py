#!/usr/bin/env python3
"""Writes the callables of the type stub bindings/python/korrimel.pyi from the built module.

Every class, method, property and function of the stub is written from the module itself: the
parameters, their kinds and defaults from the text signatures, the types and the docstrings from
the docstrings, whose numpydoc sections give each parameter's type ("name : type, default x") and
the result's type (the first line under "Returns"). The part of the stub above MARKER (the
TypedDicts of the result dicts and the input dicts) is written by hand and kept as it is.

Run with the built module importable (PYTHONPATH=build/release/bindings/python). `--check` writes
nothing and exits 1, with a diff, when the stub is not what this script would write.
"""

import argparse
import difflib
import inspect
import re
import sys
from pathlib import Path

import korrimel

STUB = Path(__file__).resolve().parent.parent / "bindings" / "python" / "korrimel.pyi"
MARKER = "# ---- Classes and functions: written by scripts/write-stub.py from the module's docstrings"
WIDTH = 100
BASE_TYPE_FLAG = 1 << 10  # Py_TPFLAGS_BASETYPE: a class without it cannot be subclassed

_SECTION = re.compile(r"^(\w[\w ]*)\n-+$", re.MULTILINE)
_PARAM_HEAD = re.compile(r"^(?P<name>\w+) : (?P<type>.+?)(?:, optional|, default .+)?$")


def doc_sections(doc):
    """{section title: its text} of a numpydoc docstring; the text before the first section is
    under "" (the summary and details)."""
    sections = {}
    heads = list(_SECTION.finditer(doc))
    sections[""] = doc[:heads[0].start()] if heads else doc
    for head, following in zip(heads, heads[1:] + [None]):
        end = following.start() if following else len(doc)
        sections[head.group(1)] = doc[head.end():end].strip("\n")
    return sections


def entries(section):
    """(head line, description) of each entry of a Parameters, Returns or Raises section: a line
    that starts at the margin, then its indented lines."""
    out = []
    for line in section.splitlines():
        if line and not line.startswith(" "):
            out.append([line, ""])
        elif out and line.strip():
            out[-1][1] = (out[-1][1] + " " + line.strip()).strip()
    return [tuple(e) for e in out]


def parameter_types(doc):
    """{parameter name: its type} from the Parameters section."""
    types = {}
    for head, _ in entries(doc_sections(doc).get("Parameters", "")):
        match = _PARAM_HEAD.match(head)
        if match:
            types[match.group("name")] = match.group("type")
    return types


def return_type(doc):
    returns = entries(doc_sections(doc).get("Returns", ""))
    return returns[0][0] if returns else "None"


def annotation(type_text, parameter):
    """The type, with None added for a parameter whose default is None."""
    if parameter.default is None and "None" not in type_text.split(" | "):
        return f"{type_text} | None"
    return type_text


def render_parameters(signature, types, where, first=None):
    """The parameter texts of a def, with '/' and '*' where the kinds change."""
    out = [first] if first else []
    kinds = inspect.Parameter
    parameters = list(signature.parameters.values())
    starred = False
    for i, p in enumerate(parameters):
        if p.kind is kinds.KEYWORD_ONLY and not starred:
            out.append("*")
            starred = True
        if p.kind is kinds.POSITIONAL_ONLY and p.name == "self":
            out.append("self")
        else:
            if p.name not in types:
                raise SystemExit(f"{where}: the docstring gives no type for '{p.name}'")
            text = f"{p.name}: {annotation(types[p.name], p)}"
            if p.default is not p.empty:
                text += f" = {p.default!r}".replace("'", '"')
            out.append(text)
        following = parameters[i + 1] if i + 1 < len(parameters) else None
        if p.kind is kinds.POSITIONAL_ONLY and (following is None
                                                or following.kind is not kinds.POSITIONAL_ONLY):
            out.append("/")
    return out


def docstring_lines(doc, indent):
    if '"""' in doc or "\\" in doc:
        raise SystemExit(f"a docstring holds a quote run or backslash the stub cannot keep: {doc[:60]}")
    lines = doc.rstrip("\n").split("\n")
    body = [indent + '"""' + lines[0]] + [(indent + line) if line else "" for line in lines[1:]]
    return body + [indent + '"""']


def render_def(name, parameters, result, doc, indent, decorators=()):
    lines = [""] + [f"{indent}@{d}" for d in decorators]
    one_line = f"{indent}def {name}({', '.join(parameters)}) -> {result}:"
    if len(one_line) <= WIDTH:
        lines.append(one_line)
    else:
        lines.append(f"{indent}def {name}(")
        lines += [f"{indent}    {p}," for p in parameters]
        lines.append(f"{indent}) -> {result}:")
    if doc:
        lines += docstring_lines(doc, indent + "    ")
    else:
        lines[-1] += " ..."
    return lines


def render_class(cls):
    where = cls.__name__
    lines = [""] + ([] if cls.__flags__ & BASE_TYPE_FLAG else ["@final"])
    lines.append(f"class {cls.__name__}:")
    lines += docstring_lines(cls.__doc__, "    ")
    if cls.__text_signature__:
        # The constructor: its parameters are documented in the class docstring.
        parameters = render_parameters(inspect.signature(cls), parameter_types(cls.__doc__),
                                       f"{where}.__new__", first="cls")
        lines += render_def("__new__", parameters, cls.__name__, None, "    ")
    for name, member in vars(cls).items():
        if name.startswith("_"):
            continue
        where = f"{cls.__name__}.{name}"
        if inspect.isgetsetdescriptor(member):
            lines += render_def(name, ["self"], return_type(member.__doc__), member.__doc__,
                                "    ", decorators=("property",))
            continue
        function = getattr(cls, name)
        static = isinstance(member, staticmethod)
        parameters = render_parameters(inspect.signature(function),
                                       parameter_types(function.__doc__), where)
        lines += render_def(name, parameters, return_type(function.__doc__), function.__doc__,
                            "    ", decorators=("staticmethod",) if static else ())
    return lines


def render_function(name, function):
    parameters = render_parameters(inspect.signature(function), parameter_types(function.__doc__),
                                   name)
    return render_def(name, parameters, return_type(function.__doc__), function.__doc__, "")


def written_part():
    lines = [MARKER]
    for name in korrimel.__all__:
        obj = getattr(korrimel, name)
        if isinstance(obj, type):
            lines += [""] + render_class(obj)
        elif callable(obj):
            lines += render_function(name, obj)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when the stub differs from what would be written")
    args = parser.parse_args()
    current = STUB.read_text(encoding="utf-8")
    if MARKER not in current:
        raise SystemExit(f"{STUB}: the line {MARKER!r} is missing")
    wanted = current[:current.index(MARKER)] + written_part()
    if args.check:
        if wanted != current:
            sys.stdout.writelines(difflib.unified_diff(
                current.splitlines(True), wanted.splitlines(True), str(STUB), "written from the module"))
            print(f"\n{STUB} is not what scripts/write-stub.py writes: run it and commit the stub.")
            return 1
        return 0
    STUB.write_text(wanted, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
