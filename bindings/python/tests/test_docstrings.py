"""Docstrings: every public class, method, property and function has one in the numpydoc layout
whose Parameters section names exactly its parameters in signature order, each with a type and a
description; every example in them runs as shown; help() of a class shows each member's signature
with its summary; and the type stub's callables are what scripts/write-stub.py writes from them."""
import doctest
import importlib.util
import inspect
import pydoc
import re
from pathlib import Path

import pytest

import korrimel
from korrimel import DatasetCatalog, EntityResolver

ROOT = Path(__file__).resolve().parents[3]
CLASSES = [EntityResolver, DatasetCatalog]


def load_stub_writer():
    found = importlib.util.spec_from_file_location("write_stub", ROOT / "scripts" / "write-stub.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


write_stub = load_stub_writer()


def documented():
    """(label, object, parameters it takes) of every public callable, class and property."""
    out = []
    for name in korrimel.__all__:
        obj = getattr(korrimel, name)
        if isinstance(obj, type):
            out.append((name, obj, obj.__text_signature__ and inspect.signature(obj)))
        elif callable(obj):
            out.append((name, obj, inspect.signature(obj)))
    for cls in CLASSES:
        for name, member in vars(cls).items():
            if name.startswith("_"):
                continue
            label = f"{cls.__name__}.{name}"
            if inspect.isgetsetdescriptor(member):
                out.append((label, member, None))
            else:
                out.append((label, getattr(cls, name), inspect.signature(getattr(cls, name))))
    return [pytest.param(obj, signature, id=label) for label, obj, signature in out]


def parameter_names(signature):
    return [] if not signature else [p for p in signature.parameters if p != "self"]


@pytest.mark.parametrize("obj,signature", documented())
def test_docstring_documents_every_parameter(obj, signature):
    doc = obj.__doc__
    assert doc, "no docstring"
    summary, _, rest = doc.partition("\n")
    assert summary.endswith(".") and (not rest or rest.startswith("\n")), \
        f"the first line is not a one-line summary: {summary!r}"
    sections = write_stub.doc_sections(doc)
    entries = write_stub.entries(sections.get("Parameters", ""))
    heads = [re.match(r"(\w+) : \S", head) for head, _ in entries]
    assert all(heads), f"a Parameters entry without a type: {[h for h, _ in entries]}"
    assert [h.group(1) for h in heads] == parameter_names(signature)
    assert all(text for _, text in entries), "a parameter without a description"


@pytest.mark.parametrize("obj,signature", documented())
def test_docstring_defaults_are_the_signature_defaults(obj, signature):
    # "top_n : int, default 5" must say what the signature says, and a None default "optional".
    shown = {}
    for head, _ in write_stub.entries(write_stub.doc_sections(obj.__doc__).get("Parameters", "")):
        match = re.match(r"(\w+) : .*?(?:, (optional)|, default (.+))?$", head)
        shown[match.group(1)] = None if match.group(2) else match.group(3)
    for name in parameter_names(signature):
        default = signature.parameters[name].default
        if default is inspect.Parameter.empty:
            assert name in shown and shown[name] is None
        elif default is None:
            assert re.search(rf"^{name} : .*, optional$", obj.__doc__, re.MULTILINE), name
        else:
            assert shown[name] == repr(default).replace("'", '"'), name


def test_examples_run_as_shown():
    parser, runner = doctest.DocTestParser(), doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    with_examples = 0
    for param in documented():
        obj = param.values[0]
        test = parser.get_doctest(obj.__doc__, {}, param.id, None, 0)
        with_examples += bool(test.examples)
        runner.run(test)
    assert runner.summarize(verbose=False).failed == 0
    assert with_examples > 0


@pytest.mark.parametrize("cls", CLASSES, ids=lambda c: c.__name__)
def test_help_shows_each_member_with_its_summary(cls):
    text = pydoc.render_doc(cls, renderer=pydoc.plaintext)
    assert cls.__doc__.partition("\n")[0] in text
    for name, member in vars(cls).items():
        if name.startswith("_"):
            continue
        documented_member = member if inspect.isgetsetdescriptor(member) else getattr(cls, name)
        summary = documented_member.__doc__.partition("\n")[0]
        # The member's name (with its signature) and, on the following lines, its summary.
        assert re.search(rf"^ \|\s+{name}\b.*\n( \|.*\n)*? \|\s+{re.escape(summary)}$", text,
                         re.MULTILINE), name


def test_stub_is_written_from_the_docstrings():
    stub = (ROOT / "bindings" / "python" / "korrimel.pyi").read_text(encoding="utf-8")
    head, marker, written = stub.partition(write_stub.MARKER)
    assert marker, "the stub lacks the line after which the script writes"
    assert marker + written == write_stub.written_part(), \
        "the stub is not what scripts/write-stub.py writes: run it and commit the stub"
