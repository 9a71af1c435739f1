"""Resolve calls from several Python threads on one catalog with stored priors, joined tables and
context values: every answer equals the one a single thread gets."""
import random

from catalog_records import catalog_from, field_record
from test_resolver_threads import run_together

SYLLABLES = ["ka", "lo", "mer", "vin", "sa", "tor", "dé", "bri", "ul", "fen", "ga", "ro"]


def names(rng, count):
    def word():
        return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()
    return sorted({" ".join(word() for _ in range(rng.randint(1, 2))) for _ in range(count)})


def shop(rng, scale=1):
    """Customers and the cities of their orders (orders reference customers), every field with
    stored priors; returns the catalog and the values of each field, `scale` times as many."""
    fields = {("customers", "name"): names(rng, 300 * scale), ("customers", "city"): names(rng, 80 * scale),
              ("orders", "city"): names(rng, 80 * scale), ("orders", "product"): names(rng, 200 * scale)}
    tables = [
        ("customers", [field_record("customers", "name", values=[(v, 1) for v in fields["customers", "name"]]),
                       field_record("customers", "city", semantic_type="Location")]),
        ("orders", [field_record("orders", "customer_id", resolvable=False, semantic_type="Identifier",
                                 foreign_key=("customers", "customer_id")),
                    field_record("orders", "city", semantic_type="Location"),
                    field_record("orders", "product")]),
    ]
    return catalog_from(tables, [(t, f, v) for (t, f), v in fields.items()]), fields


def texts_of(fields, rng):
    values = [v for vs in fields.values() for v in vs]
    texts = []
    for _ in range(50):
        text = list(rng.choice(values))
        text[rng.randrange(len(text))] = rng.choice("xyzq")
        texts += ["".join(text), rng.choice(values), f"order of {rng.choice(values)} in {rng.choice(values)}"]
    return texts


def answers(catalog, fields, texts):
    """Every resolve and resolve_anywhere method, with and without priors, years and context."""
    city = fields["customers", "city"][0]
    context = [("customers", "city", city), {"table": "orders", "field": "product", "value": fields["orders", "product"][3]}]
    priors = [(fields["customers", "name"][1], 0.9), (city, 0.4)]
    kwargs = [{}, {"context_values": context, "preferred_table": "orders", "include_explanations": True},
              {"priors": priors, "context_year": 2001, "top_n": 3}]
    out = []
    for options in kwargs:
        out.append(catalog.resolve_many(texts, **options))
        out.append(catalog.resolve_many_response(texts, **options))
        out.append(catalog.resolve_anywhere_many(texts[:60], **options))
    for text in texts[:30]:
        out.append(catalog.resolve(text, context_values=context))
        out.append(catalog.resolve_response(text, preferred_table="customers", context_start_year=1990,
                                            context_end_year=2010))
        out.append(catalog.resolve_anywhere(text, priors=priors))
        out.append(catalog.resolve_anywhere_response(text, context_values=context, preferred_field="city"))
    return out


def test_threads_resolving_on_one_catalog_answer_as_one_thread_does():
    rng = random.Random(11)
    catalog, fields = shop(rng)
    texts = texts_of(fields, rng)
    # A fresh catalog answers the single-threaded run, so the threads below are the first to fill the
    # shared catalog's remembered prior tables and join paths.
    expected = answers(shop(random.Random(11))[0], fields, texts)
    assert any(c.get("prior_boost") for r in expected[0] for c in r)
    assert any(c["context_value_count"] for r in expected[3] for c in r)
    got = [None] * 4

    def worker(slot):
        def work():
            got[slot] = answers(catalog, fields, texts)
        return work

    run_together([worker(i) for i in range(4)])
    for result in got:
        assert result == expected
