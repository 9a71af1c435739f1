"""The resolve_anywhere family of DatasetCatalog: signatures, conversions, the order of argument
errors, the code-suffix hit of a bare number, empty texts and the many and response forms."""
import gc
import math

import pytest

from conftest import call_resolve_family as call, make_sqlite
from korrimel import DatasetCatalog, index_records, index_sqlite

METHODS = ["resolve_anywhere", "resolve_anywhere_response", "resolve_anywhere_many",
           "resolve_anywhere_many_response"]


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Products with stock codes and names, customers with names and cities."""
    path = tmp_path_factory.mktemp("anywhere") / "shop.db"
    make_sqlite(path, """
        CREATE TABLE products (id INTEGER PRIMARY KEY, sku TEXT, name TEXT);
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, city TEXT);
    """, [
        ("INSERT INTO products VALUES (?, ?, ?)",
         [(1, "SKU-12345", "Acme Corp"), (2, "SKU-777", "Widget Pro"), (3, "AB-100", "Gadget"),
          (4, "SKU-2468", "Blue Lamp")]),
        ("INSERT INTO customers VALUES (?, ?, ?)",
         [(1, "Globex", "Paris"), (2, "Initech", "Lyon"), (3, "Umbrella", "Nice")])])
    return index_sqlite(path)


def found(candidates):
    return [(c["path"], c["value"], c["matched_text"]) for c in candidates]


def test_text_signatures():
    tail = ("top_n=10, table=None, field=None, max_span_tokens=6, include_explanations=False, "
            "min_raw_score=None, context_year=None, context_start_year=None, context_end_year=None, "
            "priors=None, raw_score_margin=0.5, max_raw_score_boost=0.75, preferred_table=None, "
            "preferred_field=None, preferred_semantic_type=None, context_values=None, semantic_type=None)")
    for method in METHODS:
        text = "texts" if "many" in method else "text"
        assert getattr(DatasetCatalog, method).__text_signature__ == f"($self, {text}, {tail}"


@pytest.mark.parametrize("method", METHODS)
def test_every_member_answers_alike(catalog, method):
    expected = catalog.resolve_anywhere("customer acme corp")
    assert found(expected)[0] == ("products.name", "Acme Corp", "acme corp")
    assert call(catalog, method, "customer acme corp") == [expected]
    # Every parameter by position: text, top_n, table, field, max_span_tokens, include_explanations ...
    positional = ["customer acme corp", 1, "products", "name", 2, False, 0.0, None, None, None, None, 0.5, 0.75,
                  None, None, None, None, "entity name"]
    [candidates] = call(catalog, method, *positional)
    assert found(candidates) == [("products.name", "Acme Corp", "acme corp")]


def test_a_bare_number_finds_its_code_through_the_words_around_it(catalog):
    for explain in (False, True):
        top = catalog.resolve_anywhere("sku no 12345", include_explanations=explain)[0]
        assert (top["path"], top["value"], top["matched_text"]) == ("products.sku", "SKU-12345", "12345")
        # The code-suffix step asks the engine for no explanation.
        assert "explanation" not in top
        # The number is only part of the code.
        assert top["confidence"] < 0.9
    # Written beside its number in its order, the code is named word for word; in the other order,
    # only in part.
    top = catalog.resolve_anywhere("sku 12345")[0]
    assert (top["value"], top["matched_text"]) == ("SKU-12345", "sku 12345") and top["confidence"] >= 0.9
    top = catalog.resolve_anywhere("12345 sku")[0]
    assert top["value"] == "SKU-12345" and top["confidence"] < 0.9


def sure_top(catalog):
    """The first hit of a text on the catalog: its value and whether it is confident."""
    def top(text):
        first = catalog.resolve_anywhere(text)[0]
        return first["value"], first["confidence"] >= 0.9
    return top


def test_a_number_among_names_is_sure_only_beside_a_word_of_its_column():
    rows = [("Studio B", "Studio"), ("Loft", "Meeting"), ("412", "Desk"), ("418", "Desk"), ("Annex", "Meeting"),
            ("Harbour", "Meeting"), ("Garden", "Studio"), ("507", "Desk")]
    top = sure_top(index_records([{"room": room, "kind": kind} for room, kind in rows], table_name="rooms"))

    assert top("yoga in room 418 on friday") == ("418", True)
    assert top("Yoga in Room 418") == ("418", True)
    assert top("418") == ("418", True)
    # A count beside other counts names no room for sure.
    assert top("Signups last month: leaflets 418, banners 61, radio 97") == ("418", False)
    assert top("book 418") == ("418", False)


def test_a_place_read_as_a_mistyped_value_is_not_sure():
    rows = [("Chana", "North"), ("Morrow", "South"), ("Kestrel Yard", "East"), ("Dunmore", "West")]
    top = sure_top(index_records([{"depot": depot, "region": region} for depot, region in rows],
                                 table_name="depots"))

    assert top("She flew home to Ghana last spring") == ("Chana", False)
    # A word of its table beside it, a typo that is no word, the value as written, the word alone.
    assert top("Orders from the Ghana depot") == ("Chana", True)
    assert top("She flew home to Chanaa") == ("Chana", True)
    assert top("orders from Chana") == ("Chana", True)
    assert top("ghana") == ("Chana", True)


@pytest.fixture(scope="module")
def places():
    """Countries and cities, a few cities per country."""
    rows = [("Germany", "Berlin"), ("Germany", "Hamburg"), ("France", "Paris"), ("France", "Lyon"),
            ("Mali", "Bamako"), ("China", "Huangshi"), ("China", "Wuhan"), ("Cambodia", "Phnom Penh"),
            ("Spain", "Madrid"), ("Japan", "Osaka")]
    return index_records([{"country": country, "city": city} for country, city in rows], table_name="places")


@pytest.mark.parametrize(
    ("text", "expected"),
    [
        ("find with for Cambodia the rows", [("places.country", "Cambodia", "cambodia")]),
        ("summary please Mali", [("places.country", "Mali", "mali")]),
        ("today Huangshi weekly please", [("places.city", "Huangshi", "huangshi")]),
        ("today Huangshl weekly please", [("places.city", "Huangshi", "huangshl")]),  # one letter off
        ("I live in Germany", [("places.country", "Germany", "germany")]),
        ("Paris Germany", [("places.city", "Paris", "paris"), ("places.country", "Germany", "germany")]),
    ],
)
def test_names_among_ordinary_words_are_found(places, text, expected):
    # The words around a name are other names or ordinary words; they refute none of its candidates.
    assert sorted(found(places.resolve_anywhere(text))) == sorted(expected)


def test_each_name_of_a_sentence_keeps_its_own_words(catalog):
    named = found(catalog.resolve_anywhere("Acme Corp and Globex"))
    assert ("products.name", "Acme Corp", "acme corp") in named
    # The words a convincing match leaves are searched on their own too: Globex by its own word.
    assert ("customers.name", "Globex", "globex") in named
    top = catalog.resolve_anywhere("invoice for sku 12345 please")[0]
    assert (top["path"], top["value"], top["matched_text"]) == ("products.sku", "SKU-12345", "sku 12345")


def test_empty_and_blank_texts(catalog):
    for text in ("", "   ", "\t\n"):
        assert catalog.resolve_anywhere(text) == []
        response = catalog.resolve_anywhere_response(text)
        assert (response["query"], response["candidates"], response["candidate_count"]) == (text, [], 0)
    assert catalog.resolve_anywhere_many(["", " "]) == [[], []]


def test_many_members_answer_each_text_in_order(catalog):
    texts = ("customer acme corp", "12345 sku", "", "Paris")
    assert catalog.resolve_anywhere_many(texts) == [catalog.resolve_anywhere(t) for t in texts]
    responses = catalog.resolve_anywhere_many_response(["  Acme CORP ", "Paris"], top_n=1)
    assert [r["query"] for r in responses] == ["  Acme CORP ", "Paris"]  # as passed, not folded
    assert [r["candidate_count"] for r in responses] == [1, 1]


@pytest.mark.parametrize("name", ["top_n", "max_span_tokens", "include_explanations", "raw_score_margin",
                                  "max_raw_score_boost"])
@pytest.mark.parametrize("method", METHODS)
def test_none_is_refused_where_the_default_is_not_none(catalog, method, name):
    with pytest.raises(TypeError, match=f"^argument '{name}': "):
        call(catalog, method, "acme", **{name: None})


@pytest.mark.parametrize(
    ("kwargs", "error", "message"),
    [
        ({"include_explanations": 1}, TypeError, "^argument 'include_explanations': "),
        # A negative count fails its conversion, however large.
        ({"top_n": -1}, OverflowError, "^(?!.*top_n)"),
        ({"max_span_tokens": -1}, OverflowError, "^(?!.*max_span_tokens)"),
        ({"max_span_tokens": -2 ** 70}, OverflowError, "^(?!.*max_span_tokens)"),
        ({"top_n": 2 ** 64}, OverflowError, "^(?!.*top_n)"),
        ({"max_span_tokens": 2 ** 64}, OverflowError, "^(?!.*max_span_tokens)"),
        ({"max_span_tokens": 1.5}, TypeError, "^argument 'max_span_tokens': "),
        # Conversions in parameter order: top_n comes before table here.
        ({"top_n": "5", "table": 5}, TypeError, "^argument 'top_n': "),
        ({"table": 5, "max_span_tokens": "x"}, TypeError, "^argument 'table': "),
        ({"text": "\ud800"}, UnicodeEncodeError, None),
        # All conversions come before any check.
        ({"top_n": 0, "semantic_type": 5}, TypeError, "^argument 'semantic_type': "),
        # The two counts come first of all checks, top_n before max_span_tokens.
        ({"top_n": 0, "max_span_tokens": 0, "table": "nope"}, ValueError, "^top_n must be greater than 0$"),
        ({"max_span_tokens": 0, "min_raw_score": -1.0}, ValueError, "^max_span_tokens must be greater than 0$"),
        ({"min_raw_score": math.nan, "priors": 5}, ValueError,
         "^min_raw_score must be a finite non-negative number$"),
        ({"priors": 5, "table": "nope"}, ValueError, "^priors must be an iterable"),
        ({"table": "nope", "semantic_type": "bogus"}, ValueError, "^table 'nope' is not present in the catalog$"),
        ({"semantic_type": "bogus", "preferred_table": "nope"}, ValueError,
         "^unknown preferred_semantic_type 'bogus'$"),
        ({"preferred_table": "nope"}, ValueError, "^table 'nope' is not present in the catalog$"),
        ({"context_values": [42]}, ValueError, r"^context_values\[0\] must be a dict"),
        ({"raw_score_margin": -1.0, "priors": [("Acme Corp", 0.9)]}, ValueError,
         "^raw_score_margin must be a finite non-negative number$"),
    ],
)
def test_argument_errors_in_their_order(catalog, kwargs, error, message):
    kwargs = {"text": "acme corp", **kwargs}
    with pytest.raises(error, match=message):
        catalog.resolve_anywhere(**kwargs)


def test_accepted_edge_values(catalog):
    plain = catalog.resolve_anywhere("customer acme corp")
    # The largest counts are bounded by the text: nothing is reserved by them.
    assert catalog.resolve_anywhere("customer acme corp", top_n=2 ** 64 - 1, max_span_tokens=2 ** 64 - 1) == plain
    assert catalog.resolve_anywhere("customer acme corp", min_raw_score=-0.0, priors=[]) == plain
    # A bad margin passes unless a prior context is built.
    assert catalog.resolve_anywhere("customer acme corp", raw_score_margin=-1.0) == plain
    assert len(catalog.resolve_anywhere("customer acme corp", top_n=1)) == 1
    # One word at most: 'acme corp' is tried as a whole only because a word of it found the longer
    # value 'Acme Corp'; 'blue corp', which writes no value whole, never is.
    assert all(c["matched_text"] in ("customer", "acme", "corp", "acme corp")
               for c in catalog.resolve_anywhere("customer acme corp", max_span_tokens=1))
    assert all(c["matched_text"] in ("customer", "blue", "corp")
               for c in catalog.resolve_anywhere("customer blue corp", max_span_tokens=1))


TOP_N = "^top_n must be greater than 0$"
NO_TABLE = "^table 'nope' is not present in the catalog$"


# Each row: the arguments with an empty batch, then what the resolve members and the anywhere members
# answer: a list, or the message of their ValueError.
@pytest.mark.parametrize("kwargs, resolve_many, anywhere_many", [
    ({}, [], []),
    # The resolve driver refuses a top_n of 0 at the first text, so an empty batch never reports it;
    # the anywhere members refuse their counts before any other check, texts or none.
    ({"top_n": 0}, [], TOP_N),
    ({"top_n": 0, "table": "nope"}, NO_TABLE, TOP_N),
    ({"max_span_tokens": 0}, None, "^max_span_tokens must be greater than 0$"),
    # Bad prior settings fail a text's resolution too, never an empty batch.
    ({"raw_score_margin": -1.0, "priors": [("Acme Corp", 0.9)]}, [], []),
    # Every other check runs once for the call, with or without texts.
    ({"min_raw_score": -1.0}, *["^min_raw_score must be a finite non-negative number$"] * 2),
    ({"priors": [42]}, *["^each prior must be a dict"] * 2),
    ({"table": "nope"}, NO_TABLE, NO_TABLE),
    ({"semantic_type": "colour"}, *["^unknown preferred_semantic_type 'colour'$"] * 2),
    ({"context_values": [42]}, *[r"^context_values\[0\] must be a dict"] * 2),
])
@pytest.mark.parametrize("suffix", ["", "_response"])
def test_many_members_answer_an_empty_batch_alike(catalog, kwargs, resolve_many, anywhere_many, suffix):
    for method, outcome in (("resolve_many", resolve_many), ("resolve_anywhere_many", anywhere_many)):
        if outcome is None:
            continue  # the resolve family has no max_span_tokens
        call = getattr(catalog, method + suffix)
        if isinstance(outcome, list):
            assert call([], **kwargs) == outcome, method
        else:
            with pytest.raises(ValueError, match=outcome):
                call((), **kwargs)


@pytest.mark.parametrize("texts", ["acme", {"acme"}, iter(["acme"]), ["acme", 1]])
def test_texts_must_be_a_sequence_of_str(catalog, texts):
    for method in (catalog.resolve_anywhere_many, catalog.resolve_anywhere_many_response):
        with pytest.raises(TypeError, match="^argument 'texts': "):
            method(texts, top_n=None)


def test_a_failure_at_a_later_text_returns_nothing(catalog):
    # An empty text resolves nothing and so builds no prior context; the next text fails there.
    kwargs = {"raw_score_margin": -1.0, "priors": [("Acme Corp", 0.9)]}
    assert catalog.resolve_anywhere_many([""], **kwargs) == [[]]
    for method in (catalog.resolve_anywhere_many, catalog.resolve_anywhere_many_response):
        with pytest.raises(ValueError, match="^raw_score_margin must be a finite non-negative number$"):
            method(["", "acme corp"], **kwargs)


def test_python_code_run_during_a_call_cannot_pull_texts_away(catalog):
    texts = ["".join(["customer acme", " corp"]), "".join(["12345", " sku"])]
    expected = catalog.resolve_anywhere_many(texts)

    def priors():
        # Runs after the texts were read: empty the caller's list and use the catalog meanwhile.
        texts.clear()
        gc.collect()
        assert catalog.resolve_anywhere("gadget")
        yield ("Gadget", 0.5)

    assert [found(r) for r in catalog.resolve_anywhere_many(texts, priors=priors())] == [
        found(r) for r in expected]

    class Reentrant:
        def __index__(self):
            catalog.resolve_anywhere("12345 sku")
            return 1

    assert len(catalog.resolve_anywhere("customer acme corp", max_span_tokens=Reentrant())) >= 1


@pytest.mark.parametrize(("text", "found"), [
    # A negation marker says that what it stands before is not genuine, not a value named elsewhere.
    ("fake Acme Corp invoices", False),
    ("not a real Acme Corp order", False),
    ("missing shipments of Acme Corp", True),
    ("Acme Corp orders with an unknown status", True),
])
def test_a_negation_marker_negates_what_it_stands_before(catalog, text, found):
    assert ("Acme Corp" in [h["value"] for h in catalog.resolve_anywhere(text)]) == found


@pytest.fixture(scope="module")
def clinics(tmp_path_factory):
    """Clinics whose names hold ordinary words, a branch, and vets with first and last names."""
    path = tmp_path_factory.mktemp("negation") / "clinics.db"
    make_sqlite(path, """
        CREATE TABLE clinics (id INTEGER PRIMARY KEY, name TEXT, city TEXT);
        CREATE TABLE vets (id INTEGER PRIMARY KEY, first_name TEXT, last_name TEXT);
    """, [
        ("INSERT INTO clinics VALUES (?, ?, ?)",
         [(1, "Oakmere Pet Clinic", "Dover"), (2, "Harwick Valley Animal Hospital", "Leeds"),
          (3, "Dunmore Municipal Court Annex", "Dunmore"), (4, "Brindle Street Surgery", "York"),
          (5, "Wexley Branch", "Austin"), (6, "Pine Valley Clinic", "Bath"),
          (7, "Brindlewood Corp", "Ely")]),
        ("INSERT INTO vets VALUES (?, ?, ?)", [(1, "Corlander", "Nkemelu"), (2, "Maria", "Lopez")])])
    return index_sqlite(path)


@pytest.mark.parametrize(("text", "value", "found"), [
    # A marker before the name negates it, also where only inner words of the name are a span.
    ("fake Oakmere Pet Clinic", "Oakmere Pet Clinic", False),
    ("fake Harwick Valley Animal Hospital", "Harwick Valley Animal Hospital", False),
    ("not a real Dunmore Municipal Court Annex", "Dunmore Municipal Court Annex", False),
    ("bogus Brindle Street Surgery invoices", "Brindle Street Surgery", False),
    ("fake Corlander Nkemelu", "Corlander", False),
    # A marker after the name negates it within its clause: what the clause says of the name.
    ("Brindlewood Corp is not a real company", "Brindlewood Corp", False),
    ("Brindlewood Corp doesn't exist", "Brindlewood Corp", False),
    ("Oakmere Pet Clinic is fake", "Oakmere Pet Clinic", False),
    ("no such clinic as Pine Valley Clinic", "Pine Valley Clinic", False),
    # A marker of another clause, or of other words, leaves the name as itself.
    ("Brindlewood Corp, Oakmere Pet Clinic is not a real company", "Brindlewood Corp", True),
    ("Brindlewood Corp is fake, Pine Valley Clinic is real", "Pine Valley Clinic", True),
    ("Brindlewood Corp is missing invoices", "Brindlewood Corp", True),
    ("Pine Valley Clinic orders are missing", "Pine Valley Clinic", True),
    # Named elsewhere in the text, the value stands as itself.
    ("missing copies at Wexley", "Wexley Branch", True),
    ("fake invoices of Oakmere Pet Clinic", "Oakmere Pet Clinic", True),
    ("Oakmere Pet Clinic", "Oakmere Pet Clinic", True),
    ("Corlander Nkemelu", "Corlander", True),
])
def test_a_negation_marker_negates_the_whole_name_within_its_clause(clinics, text, value, found):
    assert (value in [h["value"] for h in clinics.resolve_anywhere(text)]) == found


@pytest.fixture(scope="module")
def named_twice():
    """Catalogs whose values share words: companies beside their brands, schools beside their
    cities, sibling firms with their products, a drug beside a list cell holding a sibling of its
    name."""
    return {
        "companies": index_records([{"company": c, "brand": b} for c, b in [
            ("Orlenby Corp", "Orlenby"), ("Halvik Inc", "Halvik"), ("Tremmel Ltd", "Tremmel")]]),
        "schools": index_records([{"school": s, "city": c} for s, c in [
            ("Dunmarra High School", "Dunmarra"), ("Kestrovar Academy", "Kestrovar"),
            ("Pellham Middle School", "Pellham")]], table_name="schools"),
        "firms": index_records([{"company": c, "product": p} for c, p in [
            ("Barzon Holdings", "Barzon Pro 2"), ("Barzon Labs", "Barzon Max 4"),
            ("Barzon Group", "Barzon Mini 3"), ("Telvane Ltd", "Telvane Air 1")]]),
        "drugs": index_records([{"drug": d, "remedies": r} for d, r in [
            ("Quorvex", "Quorvexin; QRV-12; QRV-3"), ("Maltidane", "Maltidane; MLT-40; MLT-7"),
            ("Zentropil", "Zentropil; ZNT-5; ZNT-81"), ("Ferrovast", "Ferrovast; FRV-2; FRV-19")]],
            table_name="drugs"),
    }


@pytest.mark.parametrize(("name", "text"), [
    ("companies", "Orlenby Corp is fake"),
    ("companies", "Orlenby Corp is not a real company"),
    ("schools", "Dunmarra High School does not exist"),
    ("firms", "Barzon Holdings is fake"),
    ("drugs", "Quorvex is not a real drug"),
])
def test_the_words_of_a_negated_value_name_nothing_else(named_twice, name, text):
    catalog = named_twice[name]
    # The shorter value, the siblings, the list cell through a longer span: none comes back.
    assert catalog.resolve_anywhere(text) == []
    assert catalog.resolve(text) == []
    # Not negated, the value is found, so the empty answers above are the negation's.
    value = text.split(" is ")[0].split(" does ")[0]
    assert value in [h["value"] for h in catalog.resolve_anywhere(value)]


@pytest.mark.parametrize(("text", "found", "negated"), [
    # The shorter value named again in a clause of its own, or another value, stands; the negated
    # value still goes.
    ("Orlenby Corp is fake, but Orlenby is real", "Orlenby", ["Orlenby Corp"]),
    ("Orlenby Corp is fake but Halvik is real", "Halvik", ["Orlenby Corp", "Orlenby"]),
    ("fake invoices of Orlenby Corp", "Orlenby Corp", []),
])
def test_a_value_named_outside_the_negation_stands(named_twice, text, found, negated):
    values = [h["value"] for h in named_twice["companies"].resolve_anywhere(text)]
    assert found in values
    assert not set(negated) & set(values)


@pytest.fixture(scope="module")
def eateries():
    """Eateries whose names hold a conjunction, a comma, a colon or a title's period, each beside
    a shorter value on its words, and their owners."""
    return index_records([{"eatery": e, "short": s, "owner": o} for e, s, o in [
        ("Cumin and Clove Kitchen", "Clove Kitchen", "Rhea Talbot"),
        ("Ladle or Loaf Bakehouse", "Loaf", "Dr. Penhallow"),
        ("Wick, Marram and Heirs", "Marram", "Jory Wick"),
        ("Saltmarsh 2: Ember Quay", "Saltmarsh", "Isolde Brae"),
        ("Dr. Penhallow", "Penhallow", "Cato Verne"),
        ("Gullwing Diner", "Gullwing", "Ned Ashby")]], table_name="eateries")


@pytest.mark.parametrize("text", [
    "fake Cumin and Clove Kitchen",
    "Ladle or Loaf Bakehouse is not a real bakery",
    "Wick, Marram and Heirs is fake",
    "Saltmarsh 2: Ember Quay does not exist",
    "fake Dr. Penhallow",
])
def test_a_denied_value_gives_none_of_its_pieces_back(eateries, text):
    # The break inside the value's own words splits no clause of them.
    assert eateries.resolve_anywhere(text) == []
    assert eateries.resolve(text) == []


@pytest.mark.parametrize(("text", "found"), [
    # A denial after the name, or of its being there, as the README writes them.
    ("Dr. Penhallow (fake)", False),
    ("Gullwing Diner fake", False),
    ("Gullwing Diner doesnt exist", False),
    ("Gullwing Diner isnt real", False),
    ("Gullwing Diner is not genuine", False),
    ("Gullwing Diner never existed", False),
    ("there is no Gullwing Diner", False),
    # Where the denial may be a filter, the value is named.
    ("orders with no Gullwing Diner items", True),
    ("customers without Gullwing Diner", True),
    ("there is no Gullwing Diner receipt for June", True),
    ("Gullwing Diner fake receipts", True),
    ("Gullwing Diner", True),
])
def test_a_denial_before_or_after_the_value_within_its_clause(eateries, text, found):
    values = [h["value"] for h in eateries.resolve_anywhere(text)]
    assert ("Gullwing Diner" in values or "Dr. Penhallow" in values) == found
    if not found:
        assert values == []
