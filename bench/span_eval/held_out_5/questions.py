"""The held-out-5 group has no templated questions: its texts are long messages, each written out
in full with its gold in hand_written.txt, so no draw from the seeded stream shapes them."""

TEMPLATES = {"veterinary": "", "water_utility": "", "research_grants": "", "coworking": ""}
NO_VALUE = dict(TEMPLATES)
SLOTS = {name: (lambda catalog: {}) for name in TEMPLATES}
SHORT_SLOTS = set()
CODE_SLOTS = set()
