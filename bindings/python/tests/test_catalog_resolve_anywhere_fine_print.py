"""The examples of doc/resolve_anywhere.md, run on a made-up catalog that holds their values, each
checked for what the page says of it, in words a refit of the measured confidence does not move:
sure (0.9 or more), not sure (below 0.9), not returned, before another hit. A sentence of the page
that changes changes its row here: one row per example, its text and what the page says it gives."""

import pytest

from conftest import make_sqlite
from korrimel import index_sqlite


@pytest.fixture(scope="module")
def catalog(tmp_path_factory):
    """Members by name, tier and status; schools and their towns; a supplier and a brand of one
    name spelt two ways; teams and their nicknames, two of them sharing one; images of a registry."""
    path = tmp_path_factory.mktemp("fine_print") / "club.db"
    members = [("Orla", "Hedge", "Trustee", "Dormant"), ("Tamsin", "Quaife", "Member", "Active"),
               ("Maren", "Tamsyn", "Patron", "Active"), ("Idris", "Odunlami", "Member", "Lapsed"),
               ("Tobin", "Veldt", "Trustee", "Active"), ("Quill", "Ashdown", "Patron", "Dormant"),
               ("Bexa", "Corvane", "Member", "Active"), ("Lior", "Brindle", "Member", "Lapsed")]
    schools = [("Pellham Combe Academy", "Pellham"), ("Stonebury Grammar School", "Stonebury"),
               ("Caddick Mews School", "Orrin")]
    teams = [("Wendle Rovers", "The Otters"), ("Denby United", "The Otters"),
             ("Pritchard Athletic", "The Herons"), ("Wexcombe Wanderers", "The Kites"),
             ("Ollerby United", "The Moles"), ("Tessock Rovers", "The Stags"),
             ("Gorsey Athletic", "The Larks"), ("Callow Wanderers", "The Hares"),
             ("Mossley United", "The Voles"), ("Brackwood Rovers", "The Rooks"),
             ("Fenton Athletic", "The Newts")]
    make_sqlite(path, """
        CREATE TABLE members (member_id INTEGER PRIMARY KEY, first_name TEXT, last_name TEXT,
                              tier TEXT, status TEXT);
        CREATE TABLE schools (school_id INTEGER PRIMARY KEY, school_name TEXT, town TEXT);
        CREATE TABLE suppliers (supplier_id INTEGER PRIMARY KEY, supplier_name TEXT, region TEXT);
        CREATE TABLE brands (brand_id INTEGER PRIMARY KEY, brand_name TEXT, category TEXT);
        CREATE TABLE teams (team_id INTEGER PRIMARY KEY, team_name TEXT, nickname TEXT);
        CREATE TABLE repos (repo_id INTEGER PRIMARY KEY, image TEXT, owner TEXT);
    """, [
        ("INSERT INTO members (first_name, last_name, tier, status) VALUES (?, ?, ?, ?)", members),
        ("INSERT INTO schools (school_name, town) VALUES (?, ?)", schools),
        ("INSERT INTO suppliers (supplier_name, region) VALUES (?, ?)",
         [("Lumio", "North"), ("Fennick Tools", "South"), ("Garrow Paper", "East")]),
        ("INSERT INTO brands (brand_name, category) VALUES (?, ?)",
         [("LUMIO", "lamps"), ("Arkwell", "chairs"), ("Dovetail", "desks")]),
        ("INSERT INTO teams (team_name, nickname) VALUES (?, ?)", teams),
        ("INSERT INTO repos (image, owner) VALUES (?, ?)",
         [("tools/hammerly", "ops"), ("tools/quarrel", "ops"), ("web/lanternd", "web"),
          ("web/spindle", "web")])])
    return index_sqlite(path)


# What the page says of a hit, each a (claim, "table.field", value) or ("before", hit, hit).
def sure(path, value):
    return ("sure", path, value)


def measured(path, value):
    """Sure, and below 1.0: the measured share of its kind caps it."""
    return ("measured", path, value)


def not_sure(path, value):
    return ("not sure", path, value)


def not_returned(path, value):
    return ("not returned", path, value)


def before(first, then):
    return ("before", first, then)


EXAMPLES = [
    # What a confidence means: a value written as stored is sure, yet below 1.0 once measured.
    ("Orla Hedge renewed", [sure("members.last_name", "Hedge"), measured("members.first_name", "Orla")]),
    # A part of a personal name that is an ordinary word, beside no other part.
    ("a hedge by the school gate", [not_sure("members.last_name", "Hedge")]),
    # A word read as a mistyped value where another value is written as itself.
    ("Tamsin Quaife renewed", [not_sure("members.last_name", "Tamsyn"),
                               sure("members.first_name", "Tamsin"), sure("members.last_name", "Quaife")]),
    # A derived alias the same words match for several values of one field.
    ("how did The Otters play", [not_sure("teams.team_name", "Wendle Rovers"),
                                 not_sure("teams.team_name", "Denby United"),
                                 sure("teams.nickname", "The Otters")]),
    # A piece of a longer name the text writes; the longer name, found in part, is not sure either,
    # and within the first hits it goes before the piece.
    ("teachers at Pellham Combe", [not_sure("schools.town", "Pellham"),
                                   not_sure("schools.school_name", "Pellham Combe Academy"),
                                   before(("schools.school_name", "Pellham Combe Academy"),
                                          ("schools.town", "Pellham"))]),
    ("schools in Pellham", [sure("schools.town", "Pellham")]),
    # A one-word value that is an ordinary word whose case says nothing; written as a name among
    # small letters, or asked alone, it is sure.
    ("list the dormant members", [not_sure("members.status", "Dormant")]),
    ("list the Dormant members", [sure("members.status", "Dormant")]),
    ("dormant", [sure("members.status", "Dormant")]),
    # The plural of a one-word value that is an ordinary word.
    ("how many Trustees renewed", [not_sure("members.tier", "Trustee")]),
    # A first or last name read through a changed letter, alone; beside another part it names her.
    ("Marin called twice", [not_sure("members.first_name", "Maren")]),
    ("Marin Quaife called", [sure("members.first_name", "Maren")]),
    # One name stored in two places: the text means the spelling it writes, which comes first.
    ("LUMIO lamps", [sure("brands.brand_name", "LUMIO"), not_sure("suppliers.supplier_name", "Lumio"),
                     before(("brands.brand_name", "LUMIO"), ("suppliers.supplier_name", "Lumio"))]),
    # A piece of a compound value cut at its delimiters is not returned; written whole it is found.
    ("who owns hammerly", [not_returned("repos.image", "tools/hammerly")]),
    ("who owns tools/hammerly", [sure("repos.image", "tools/hammerly")]),
]


@pytest.mark.parametrize(("text", "claims"), EXAMPLES, ids=[text for text, _ in EXAMPLES])
def test_each_example_gives_what_the_page_says(catalog, text, claims):
    found = catalog.resolve_anywhere(text)
    hits = [(f"{c['table']}.{c['field']}", c["value"]) for c in found]
    confidence = dict(zip(hits, (c["confidence"] for c in found)))
    for kind, *hit in claims:
        if kind == "before":
            first, then = hit
            assert first in hits and then in hits, (text, hits)
            assert hits.index(first) < hits.index(then), (text, hits)
        elif kind == "not returned":
            assert tuple(hit) not in hits, (text, hits)
        else:
            assert tuple(hit) in hits, (text, hit, hits)
            sureness = confidence[tuple(hit)]
            assert {"sure": sureness >= 0.9, "not sure": sureness < 0.9,
                    "measured": 0.9 <= sureness < 1.0}[kind], (text, hit, sureness)
