"""A short tour of korrimel: a resolver built from a few values and aliases."""
import korrimel

resolver = korrimel.EntityResolver(
    ["International Business Machines", "New York City", "Marseille", "Paris", "Lyon"],
    {"New York City": ["NYC", "Big Apple"], "Paris": ["City of Light"]},
)

print(f"korrimel {korrimel.__version__}: {resolver.len()} values")
for query, what in [
    ("Marsielle", "a misspelling"),
    ("the big apple", "an alias"),
    ("IBM", "an initialism"),
    ("Zanzibar", "something it does not know"),
]:
    candidates = resolver.resolve(query, top_n=1)
    if candidates:
        best = candidates[0]
        via = f" via alias {best['matched_alias']!r}" if "matched_alias" in best else ""
        print(f"{query!r:18} ({what}) -> {best['name']!r}{via}, raw score {best['raw_score']:.2f}")
    else:
        print(f"{query!r:18} ({what}) -> abstains")

print("normalize('Łódź, Straße') ->", repr(korrimel.normalize("Łódź, Straße")))
