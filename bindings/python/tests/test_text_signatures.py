"""Text signatures are written from the parameter tables and the libraries' defaults: every one
parses, and a call that passes each shown default explicitly answers as the call that passes none."""
import inspect

import pytest

import korrimel
from korrimel import DatasetCatalog, EntityResolver, index_records


def callables():
    for name in korrimel.__all__:
        obj = getattr(korrimel, name)
        if callable(obj) and not isinstance(obj, type):
            yield name, obj
    for cls in (DatasetCatalog, EntityResolver):
        for name, member in vars(cls).items():
            if not name.startswith("_") and callable(getattr(cls, name)):
                yield f"{cls.__name__}.{name}", getattr(cls, name)


@pytest.mark.parametrize("name,fn", list(callables()), ids=lambda v: v if isinstance(v, str) else "")
def test_every_signature_parses(name, fn):
    assert fn.__text_signature__ is not None, name
    inspect.signature(fn)  # raises when the text is not a valid signature


def explicit_defaults(fn, skip=()):
    """Every parameter with a default, set to the default its signature shows."""
    return {p.name: p.default for p in inspect.signature(fn).parameters.values()
            if p.default is not inspect.Parameter.empty and p.name not in skip}


# More candidates than any default top_n, and priors that boost one of them: a shown top_n, margin
# or boost unlike the real one changes the answer.
NAMES = ["John Smith", "Jon Smith", "Joan Smith", "Jan Smith", "Jen Smith", "Jim Smith", "Jo Smith",
         "Josh Smith", "Joe Smith", "Jay Smith", "Jane Doe"]
PRIORS = [("Jon Smith", 1.0)]


@pytest.fixture(scope="module")
def resolver():
    return EntityResolver(NAMES)


@pytest.fixture(scope="module")
def catalog():
    return index_records([{"name": n} for n in NAMES], table_name="people")


@pytest.mark.parametrize("method,query", [
    ("resolve", "Jhn Smith"), ("resolve_many", ["Jhn Smith", "Jane Do"]),
    ("resolve_response", "Jhn Smith"), ("resolve_many_response", ["Jhn Smith"]),
    ("resolve_with_priors", "Jhn Smith"), ("resolve_anchor_token", "Smith"),
    ("resolve_anchor_token_response", "Smith"),
])
def test_resolver_shown_defaults_are_the_defaults(resolver, method, query):
    fn = getattr(resolver, method)
    takes_priors = "priors" in inspect.signature(fn).parameters
    priors = {"priors": PRIORS} if takes_priors else {}
    assert fn(query, **priors, **explicit_defaults(fn, skip={"priors"})) == fn(query, **priors)


@pytest.mark.parametrize("method,text", [
    ("resolve", "Smith"), ("resolve_many_response", ["Smith"]),
    ("resolve_anywhere", "a letter from Jhn Smith and Jane Doe"),
    ("resolve_anywhere_many_response", ["a letter from Jhn Smith"]),
])
def test_catalog_shown_defaults_are_the_defaults(catalog, method, text):
    fn = getattr(catalog, method)
    priors = [{"value": value, "score": score} for value, score in PRIORS]
    assert fn(text, priors=priors, **explicit_defaults(fn, skip={"priors"})) == fn(text, priors=priors)


def test_builder_shown_defaults_are_the_defaults():
    records = [{"name": n} for n in ("John Smith", "Jon Smith", "John Smith")]
    built = index_records(records, **explicit_defaults(index_records))
    assert built.to_dict(include_values=True) == index_records(records).to_dict(include_values=True)
    fn = EntityResolver.from_records
    rows = [{"value": "John Smith", "aliases": ["J. Smith"]}, "Jon Smith"]
    assert fn(rows, **explicit_defaults(fn)).resolve("J Smith") == fn(rows).resolve("J Smith")
