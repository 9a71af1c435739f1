import importlib
import os
import subprocess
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


# A sub-interpreter is refused, saying where korrimel runs, whether or not the main interpreter
# imported it first; the main interpreter imports it afterwards. In a child, so that the main
# interpreter can be one that has not imported it.
@pytest.mark.parametrize("main_imports_first", [True, False])
def test_subinterpreter_is_refused(main_imports_first):
    pytest.importorskip("_interpreters")
    child = (
        "import _interpreters, sys\n"
        "if sys.argv[1] == 'True':\n    import korrimel\n"
        "interp = _interpreters.create('legacy')\n"
        "failure = _interpreters.run_string(interp, 'import korrimel')\n"
        "_interpreters.destroy(interp)\n"
        "print(failure.type.__name__, failure.msg, sep=': ')\n"
        "import korrimel\n"
        "print(korrimel.__version__)\n"
    )
    done = subprocess.run([sys.executable, "-c", child, str(main_imports_first)],
                          capture_output=True, text=True, timeout=120)
    assert (done.returncode, done.stdout) == (
        0, "ImportError: korrimel runs in the main interpreter only\n1.1.0\n"), done.stderr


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
# claims 2**62 items and hands back one str over and over, an endless generator of one record, or
# a batch whose answers outgrow a limit a few MiB above what the process uses. The limit is given
# in MiB, as a total or as a margin over the address space in use. Under a limit a failed
# allocation may be the first C++ exception of the calling thread or of a pool thread, whose
# runtime state must already exist then.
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

def address_space_in_use():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) << 10 for line in status if line.startswith("VmSize:"))

resolver = EntityResolver(["Acme"])
catalog = korrimel.index_records([{"name": "Acme"}])
many_texts = ["acme"] * 300000
call = {
    "EntityResolver": lambda: EntityResolver(Claims()),
    "EntityResolver.resolve_many": lambda: resolver.resolve_many(Claims()),
    "EntityResolver.resolve_many answers": lambda: resolver.resolve_many(many_texts),
    "DatasetCatalog.from_records": lambda: DatasetCatalog.from_records(endless_records()),
    "DatasetCatalog.resolve_many": lambda: catalog.resolve_many(Claims()),
    "index_records": lambda: korrimel.index_records(endless_records()),
}[sys.argv[1]]
kind, mib = sys.argv[2].split(":")
limit = (int(mib) << 20) + (address_space_in_use() if kind == "margin" else 0)
resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
try:
    call()
except Exception as error:
    print(type(error).__name__)
print(resolver.resolve("acme")[0]["name"])  # the process goes on
"""


@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer runtime needs more address space than the limit leaves")
@pytest.mark.parametrize("call, limit", [
    *[(call, "total:768") for call in ["EntityResolver", "EntityResolver.resolve_many",
                                       "DatasetCatalog.from_records",
                                       "DatasetCatalog.resolve_many"]],
    *[("index_records", f"total:{mib}") for mib in (768, 800, 1000, 1200)],
    *[("EntityResolver.resolve_many answers", f"margin:{mib}") for mib in (15, 25, 35, 45, 60)],
])
def test_running_out_of_memory_is_memory_error(call, limit):
    import subprocess

    run = subprocess.run([sys.executable, "-c", RUN_OUT_OF_MEMORY, call, limit],
                         capture_output=True, text=True, timeout=120)
    assert (run.returncode, run.stdout.splitlines()) == (0, ["MemoryError", "Acme"]), run.stderr
