"""The held-out-7 group has no templated questions: its texts are messages, each written out in full
with its gold in hand_written.txt, so no draw from the seeded stream shapes them."""

TEMPLATES = {"print_shop": "", "solar_installer": "", "self_storage": "", "driving_school": ""}
NO_VALUE = dict(TEMPLATES)
SLOTS = {name: (lambda catalog: {}) for name in TEMPLATES}
SHORT_SLOTS = set()
CODE_SLOTS = set()
