"""A short tour of DatasetCatalog: a catalog found in a small SQLite file, then resolved against."""
import os
import sqlite3
import tempfile

import korrimel

with tempfile.TemporaryDirectory() as directory:
    path = os.path.join(directory, "shop.db")
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE countries (code TEXT PRIMARY KEY, name TEXT);
        CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT,
                                country_code TEXT REFERENCES countries(code));
    """)
    db.executemany("INSERT INTO countries VALUES (?, ?)",
                   [("FR", "France"), ("DE", "Germany"), ("JP", "Japan"), ("BR", "Brazil")])
    db.executemany("INSERT INTO customers VALUES (?, ?, ?)",
                   [(1, "Acme Corporation", "FR"), (2, "Globex Incorporated", "DE"),
                    (3, "Initech", "JP"), (4, "Umbrella Corporation", "BR")])
    db.commit()
    db.close()

    catalog = korrimel.index_sqlite(path, aliases=[
        {"table": "countries", "column": "name", "canonical": "Germany", "aliases": ["Deutschland"]}])

summary = catalog.summary()
print(f"{summary['table_count']} tables, {summary['field_count']} fields, "
      f"{summary['resolver_backed_field_count']} with a resolver")
for field in catalog.fields(resolvable=True):
    print(f"  {field['path']:22} {field['semantic_type']:12} {field['resolver_value_count']} values")

for text, what, only in [("Brazill", "a misspelling", {}), ("Deutschland", "an alias", {}),
                         ("JP", "a code", {"semantic_type": "code"}),
                         ("Umbrella Corp", "a shortened name", {})]:
    response = catalog.resolve_response(text, top_n=3, **only)
    if not response["candidates"]:
        print(f"{text!r:15} ({what}) -> nothing")
        continue
    top = response["candidates"][0]
    via = f" via {top['matched_alias']!r}" if "matched_alias" in top else ""
    ambiguity = response["ambiguity"]["kind"] if response["ambiguous"] else "none"
    print(f"{text!r:15} ({what}) -> {top['path']} = {top['value']!r}{via}, "
          f"score {top['ranking_score']:.2f}, ambiguity {ambiguity}")
