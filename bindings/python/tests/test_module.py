import importlib
import os
import sys

import pytest

import korrimel


def test_import_twice_returns_same_module():
    first = sys.modules.pop("korrimel")
    try:
        second = importlib.import_module("korrimel")
        assert second is first
    finally:
        sys.modules["korrimel"] = first


def test_module_attributes():
    assert korrimel.__version__ == "1.1.0"
    assert korrimel.__doc__ == ""
    # Names join __all__ in the order they are added; no other public names exist.
    assert korrimel.__all__[0] == "__version__"
    assert korrimel.__all__[-1] == "normalize"
    public = {n for n in dir(korrimel) if not n.startswith("__")}
    assert public == set(korrimel.__all__) - {"__version__"}


def test_subinterpreter_is_refused():
    interpreters = pytest.importorskip("_interpreters")
    interp = interpreters.create("legacy")
    try:
        failure = interpreters.run_string(
            interp,
            "try:\n    import korrimel\nexcept ImportError:\n    pass\n"
            "else:\n    raise RuntimeError('imported in a sub-interpreter')\n",
        )
        assert failure is None, failure
    finally:
        interpreters.destroy(interp)


@pytest.mark.parametrize(
    "text,expected",
    [
        ("", ""),
        ("  !!  ", ""),
        ("Łódź", "lodz"),
        (" lodz. ", "lodz"),
        ("Straße", "strasse"),
        ("Ǿ", "ø"),
        ("½", "1 2"),
        ("ΣΑΣ", "σας"),
        ("O'Brien", "o brien"),
        ("a\u200bb", "a b"),
        ("İstanbul", "istanbul"),
    ],
)
def test_normalize_folds(text, expected):
    assert korrimel.normalize(text) == expected


def test_normalize_accepts_str_subclass_and_keyword():
    class S(str):
        pass

    assert korrimel.normalize(S("ABC")) == "abc"
    assert korrimel.normalize(text="ABC") == "abc"


def test_normalize_signature():
    assert korrimel.normalize.__text_signature__ == "(text)"
    assert korrimel.normalize.__name__ == "normalize"


@pytest.mark.parametrize(
    "call,exc,message",
    [
        (lambda: korrimel.normalize(), TypeError,
         "normalize() missing 1 required positional argument: 'text'"),
        (lambda: korrimel.normalize("a", "b"), TypeError,
         "normalize() takes 1 positional arguments but 2 were given"),
        (lambda: korrimel.normalize("a", text="b"), TypeError,
         "normalize() got multiple values for argument 'text'"),
        (lambda: korrimel.normalize(txt="a"), TypeError,
         "normalize() got an unexpected keyword argument 'txt'"),
    ],
)
def test_normalize_argument_errors(call, exc, message):
    with pytest.raises(exc) as info:
        call()
    assert str(info.value) == message


@pytest.mark.parametrize("bad", [None, 5, b"abc", ["a"]])
def test_normalize_wrong_type_is_relabelled(bad):
    with pytest.raises(TypeError) as info:
        korrimel.normalize(bad)
    assert str(info.value).startswith("argument 'text': ")
    assert isinstance(info.value.__cause__, TypeError)


def test_normalize_lone_surrogate_raises_unicode_encode_error_unchanged():
    with pytest.raises(UnicodeEncodeError):
        korrimel.normalize("a\ud800")


# Each case asks for more memory than the limit leaves, in native code: a sequence whose __len__
# claims 2**62 items and hands back one str over and over, or an endless generator of one record.
# The Python side allocates nothing new, so the failure comes from the extension's own containers.
RUN_OUT_OF_MEMORY = """
import resource, sys
import korrimel
from korrimel import DatasetCatalog, EntityResolver

class Claims:
    def __len__(self):
        return 2**62
    def __getitem__(self, index):
        return "same text"

def endless_records():
    record = {"name": "Acme", "code": "A1"}
    while True:
        yield record

resolver = EntityResolver(["Acme"])
catalog = korrimel.index_records([{"name": "Acme"}])
call = {
    "EntityResolver": lambda: EntityResolver(Claims()),
    "EntityResolver.resolve_many": lambda: resolver.resolve_many(Claims()),
    "DatasetCatalog.from_records": lambda: DatasetCatalog.from_records(endless_records()),
    "DatasetCatalog.resolve_many": lambda: catalog.resolve_many(Claims()),
    "index_records": lambda: korrimel.index_records(endless_records()),
}[sys.argv[1]]
resource.setrlimit(resource.RLIMIT_AS, (768 << 20, 768 << 20))
try:
    call()
except Exception as error:
    print(type(error).__name__)
print(resolver.resolve("acme")[0]["name"])  # the process goes on
"""


@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer runtime needs more address space than the limit leaves")
@pytest.mark.parametrize("call", ["EntityResolver", "EntityResolver.resolve_many",
                                  "DatasetCatalog.from_records", "DatasetCatalog.resolve_many",
                                  "index_records"])
def test_running_out_of_memory_is_memory_error(call):
    import subprocess

    run = subprocess.run([sys.executable, "-c", RUN_OUT_OF_MEMORY, call],
                         capture_output=True, text=True, timeout=120)
    assert (run.returncode, run.stdout.splitlines()) == (0, ["MemoryError", "Acme"]), run.stderr
