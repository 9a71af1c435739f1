"""The type stub beside the module against the module itself: the public names, and the result
dicts against the TypedDicts the stub declares for them. The classes and functions below the
stub's marker are what scripts/write-stub.py writes from the module, which test_docstrings.py
checks, so their signatures are not checked again here. The stub is read as source, never
imported."""
import ast
from pathlib import Path

import pytest

import korrimel
from conftest import make_sqlite
from korrimel import EntityResolver

STUB_PATH = Path(korrimel.__file__).with_name("korrimel.pyi")


def decorator_names(node):
    return {d.id for d in node.decorator_list if isinstance(d, ast.Name)}


class Stub:
    """The stub's top-level definitions by name."""

    def __init__(self, source):
        self.tree = ast.parse(source)
        self.defs = {}
        self.aliases = {}
        for node in self.tree.body:
            if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
                self.defs[node.name] = node
            elif isinstance(node, ast.AnnAssign):
                self.defs[node.target.id] = node
                if node.value is not None:
                    self.aliases[node.target.id] = node.value
            elif isinstance(node, ast.Assign):
                for target in node.targets:
                    self.defs[target.id] = node

    def public_names(self):
        """The names the stub says the module has: no stub-only helper (a private alias or a
        type_check_only class) and not __all__ itself."""
        return {name for name, node in self.defs.items()
                if name != "__all__" and not (name.startswith("_") and not name.endswith("__"))
                and not (isinstance(node, ast.ClassDef) and "type_check_only" in decorator_names(node))}

    def members(self, class_name):
        return {n.name: n for n in self.defs[class_name].body if isinstance(n, ast.FunctionDef)}

    def typed_dict_keys(self, name):
        """(key, required, annotation) of a TypedDict's keys in declared order, inherited ones first."""
        node = self.defs[name]
        keys = []
        for base in node.bases:
            if base.id != "TypedDict":
                keys += self.typed_dict_keys(base.id)
        for item in node.body:
            if isinstance(item, ast.AnnAssign):
                annotation = item.annotation
                optional = isinstance(annotation, ast.Subscript) and annotation.value.id == "NotRequired"
                keys.append((item.target.id, not optional, annotation))
        return keys

    def is_typed_dict(self, name):
        node = self.defs.get(name)
        return isinstance(node, ast.ClassDef) and "type_check_only" in decorator_names(node) and any(
            b.id == "TypedDict" or self.is_typed_dict(b.id) for b in node.bases)


@pytest.fixture(scope="module")
def stub():
    return Stub(STUB_PATH.read_text(encoding="utf-8"))


def test_stub_and_marker_lie_beside_the_module():
    assert STUB_PATH.is_file()
    assert STUB_PATH.with_name("py.typed").is_file()


def test_stub_declares_the_module_names_and_nothing_else(stub):
    assert ast.literal_eval(stub.defs["__all__"].value) == korrimel.__all__
    assert stub.public_names() == set(korrimel.__all__)


# ---- Result dicts against the stub's return types ------------------------------------------------


class Checker:
    """Checks a Python value against a type annotation of the stub, descending into the TypedDicts
    (keys in declared order, NotRequired keys optional), lists, dicts, unions and Literals."""

    SCALARS = {"str": str, "float": float, "bool": bool, "int": int, "bytes": bytes}

    def __init__(self, stub):
        self.stub = stub
        self.typed_dicts_seen = set()

    def check(self, value, node, where):
        if isinstance(node, ast.Constant) and node.value is None:
            assert value is None, where
        elif isinstance(node, ast.BinOp) and isinstance(node.op, ast.BitOr):
            self.check_union(value, [node.left, node.right], where)
        elif isinstance(node, ast.Name) and node.id in self.SCALARS:
            expected = self.SCALARS[node.id]
            # bool is an int to Python, not to this interface.
            assert isinstance(value, expected) and (expected is bool or not isinstance(value, bool)), \
                f"{where}: {value!r} is not {node.id}"
        elif isinstance(node, ast.Name) and node.id in self.stub.aliases:
            self.check(value, self.stub.aliases[node.id], where)
        elif isinstance(node, ast.Name) and self.stub.is_typed_dict(node.id):
            self.check_typed_dict(value, node.id, where)
        elif isinstance(node, ast.Subscript) and node.value.id == "Literal":
            elements = node.slice.elts if isinstance(node.slice, ast.Tuple) else [node.slice]
            assert value in [ast.literal_eval(e) for e in elements], f"{where}: {value!r}"
        elif isinstance(node, ast.Subscript) and node.value.id == "NotRequired":
            self.check(value, node.slice, where)
        elif isinstance(node, ast.Subscript) and node.value.id == "list":
            assert isinstance(value, list), where
            for i, item in enumerate(value):
                self.check(item, node.slice, f"{where}[{i}]")
        elif isinstance(node, ast.Subscript) and node.value.id == "dict":
            assert isinstance(value, dict), where
            key_type, value_type = node.slice.elts
            for key, item in value.items():
                self.check(key, key_type, f"{where} key")
                self.check(item, value_type, f"{where}[{key!r}]")
        else:
            raise AssertionError(f"{where}: no check for {ast.unparse(node)}")

    def check_union(self, value, options, where):
        failures = []
        for option in options:
            try:
                self.check(value, option, where)
                return
            except AssertionError as failure:
                failures.append(str(failure))
        raise AssertionError(" / ".join(failures))

    def check_typed_dict(self, value, name, where):
        assert isinstance(value, dict), f"{where}: not a dict"
        keys = self.stub.typed_dict_keys(name)
        declared = [k for k, _, _ in keys]
        assert set(value) <= set(declared), f"{where}: keys {set(value) - set(declared)} not in {name}"
        assert [k for k, required, _ in keys if required or k in value] == list(value), \
            f"{where}: keys of {name} missing or out of order"
        for key, _, annotation in keys:
            if key in value:
                self.check(value[key], annotation, f"{where}[{key!r}]")
        self.typed_dicts_seen.add(name)


@pytest.fixture(scope="module")
def resolvers():
    return {
        # An alias match with a stored prior: every optional candidate key.
        "smiths": EntityResolver.from_records(
            [{"value": "Jon Smith", "aliases": ["Jonny Smith"], "p": 1.0}, {"value": "John Smith"}],
            prior_key="p"),
        # Two values one query cannot tell apart: an ambiguity record.
        "springfields": EntityResolver(["Springfield IL", "Springfield MO"]),
    }


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Two fields holding one city (ambiguous), a foreign key, a caller alias with a year, and
    customer names close enough for a prior to boost one."""
    path = tmp_path_factory.mktemp("stub") / "people.db"
    make_sqlite(path, """
        CREATE TABLE towns (id INTEGER PRIMARY KEY, name TEXT);
        CREATE TABLE people (id INTEGER PRIMARY KEY, home_city TEXT, work_city TEXT,
                             town_id INTEGER REFERENCES towns(id));
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT);
    """, [
        ("INSERT INTO customers (name) VALUES (?)",
         [(n,) for n in ["Jon Smith", "John Smith", "Ann Lee", "Bob Ray"] * 3]),
        ("INSERT INTO towns VALUES (?, ?)", [(1, "Springfield"), (2, "Berlin"), (3, "Paris")]),
        ("INSERT INTO people VALUES (?, ?, ?, ?)",
         [(i, c, w, i % 3 + 1) for i, (c, w) in enumerate(
             [("Springfield", "Springfield"), ("Paris", "Lyon"), ("Berlin", "Bonn")] * 3)])])
    aliases = [{"table": "people", "column": "home_city", "canonical": "Berlin",
                "aliases": ["Berlinn Town"], "valid_from_year": 1990}]
    return korrimel.index_sqlite(path, aliases=aliases)


RESULT_CALLS = [
    ("EntityResolver.resolve", "smiths", ("Jony Smith",), {}),
    ("EntityResolver.resolve_many", "smiths", (["Jony Smith", "Jon"],), {}),
    ("EntityResolver.resolve_response", "smiths", ("Jony Smith",), {"include_explanations": True}),
    ("EntityResolver.resolve_response", "springfields", ("Springfield",), {"include_explanations": True}),
    ("EntityResolver.resolve_many_response", "springfields", (["Springfield", "x"],),
     {"priors": [("Springfield MO", 0.5)]}),
    ("EntityResolver.resolve_with_priors", "smiths", ("Jony Smith", [{"value": "John Smith", "score": 0.4}]),
     {"include_explanations": True}),
    ("EntityResolver.resolve_anchor_token", "smiths", ("Smith",), {}),
    ("EntityResolver.resolve_anchor_token_response", "springfields", ("Springfield",), {}),
    ("EntityResolver.config", "smiths", (), {}),
    ("EntityResolver.len", "smiths", (), {}),
    ("EntityResolver.is_empty", "smiths", (), {}),
    ("EntityResolver.to_bytes", "smiths", (), {}),
    ("DatasetCatalog.resolve", None, ("Berlinn Town",), {"include_explanations": True}),
    ("DatasetCatalog.resolve_response", None, ("Springfeld",), {"include_explanations": True}),
    ("DatasetCatalog.resolve", None, ("Smith",), {"priors": [("John Smith", 0.9)]}),
    ("DatasetCatalog.resolve_many", None, (["Berlinn Town", "Paris"],), {}),
    ("DatasetCatalog.resolve_many_response", None, (["Springfield"],), {"priors": [("Paris", 0.9)]}),
    ("DatasetCatalog.resolve_anywhere", None, ("moved from Berlinn Town to Paris",), {}),
    ("DatasetCatalog.resolve_anywhere_response", None, ("lives in Springfield",), {}),
    ("DatasetCatalog.resolve_anywhere_many", None, (["lives in Paris"],), {}),
    ("DatasetCatalog.resolve_anywhere_many_response", None, (["lives in Paris"],), {}),
    ("DatasetCatalog.field", None, ("people", "town_id"), {"include_values": True}),
    ("DatasetCatalog.table", None, ("people",), {"include_fields": True}),
    ("DatasetCatalog.fields", None, (), {"include_values": True}),
    ("DatasetCatalog.tables", None, (), {"include_fields": True, "include_values": True}),
    ("DatasetCatalog.table_fields", None, ("towns",), {}),
    ("DatasetCatalog.eligible_fields", None, (), {}),
    ("DatasetCatalog.summary", None, (), {}),
    ("DatasetCatalog.to_dict", None, (), {"include_values": True}),
    ("DatasetCatalog.field_values", None, ("people", "home_city"), {"include_aliases": True}),
    ("DatasetCatalog.field_values_response", None, ("people", "home_city"),
     {"include_aliases": True, "include_resolver_values": True}),
    ("DatasetCatalog.field_values", None, ("people", "nowhere"), {}),
    ("DatasetCatalog.table_count", None, (), {}),
    ("DatasetCatalog.estimated_memory_bytes", None, (), {}),
    ("DatasetCatalog.to_bytes", None, (), {}),
]


def test_results_have_the_stub_return_types(stub, resolvers, catalog):
    checker = Checker(stub)
    for label, resolver, args, kwargs in RESULT_CALLS:
        class_name, method = label.split(".")
        target = resolvers[resolver] if resolver else catalog
        result = getattr(target, method)(*args, **kwargs)
        checker.check(result, stub.members(class_name)[method].returns, label)
    checker.check(korrimel.normalize("Łódź"), stub.defs["normalize"].returns, "normalize")
    checker.check(korrimel.__version__, stub.defs["__version__"].annotation, "__version__")
    database_path = stub.members("DatasetCatalog")["database_path"]
    checker.check(catalog.database_path, database_path.returns, "database_path")
    # Every result TypedDict met a real dict at least once, so none of them went unchecked.
    result_dicts = {name for name in stub.defs if stub.is_typed_dict(name)} - {"Prior", "CatalogAliasEntry"}
    assert result_dicts - checker.typed_dicts_seen == set()


def test_checker_catches_a_wrong_stub_type(stub):
    # The checker itself: a float where the stub says int, a missing key and a key out of order.
    checker = Checker(stub)
    good = {"alias": "a", "source_field": "s", "count": 1, "valid_from_year": None, "valid_to_year": 2}
    checker.check(good, ast.Name("AliasInfo"), "good")
    bad = [dict(good, count=1.0), {k: v for k, v in good.items() if k != "count"},
           dict(reversed(list(good.items()))), dict(good, extra=1)]
    for value in bad:
        with pytest.raises(AssertionError):
            checker.check(value, ast.Name("AliasInfo"), "bad")
