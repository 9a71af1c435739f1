// The clipped forms and everyday abbreviations of English that a word list made from dictionaries
// lacks: a word cut short ('convo', 'sched', 'quals') or written as its letters in running text
// ('asap', 'fyi'), which a sentence is made of as much as of the words it stands for. Written for
// this library from general knowledge of the language. Left out: the shortenings that are also a
// given name ('max', 'sis'), a unit of a quantity ('hrs', 'min'), a code or a title a catalog
// stores and a text names in small letters too ('hr', 'ceo', 'api', 'pdf'), and those that
// stand for a name ('intl'). Folded words, compared byte for byte.
#pragma once

#include <array>
#include <string_view>

#include "text/word_set.h"

namespace korrimel::catalog {

inline constexpr std::array<std::string_view, 120> CLIPPED_WORDS = {
    // words cut short, with the plurals in use
    "admin", "admins", "app", "apps", "appt", "appts", "approx", "asst", "bio", "bios", "biz",
    "calc", "calcs", "carb", "carbs", "cert", "certs", "chem", "comms", "comp", "comps", "conf",
    "confs", "config", "configs", "convo", "convos", "demo", "demos", "dept", "depts", "dev",
    "devs", "diag", "diags", "doc", "docs", "econ", "eval", "evals", "exec", "execs", "fab", "fam",
    "govt", "intro", "intros", "mag", "mags", "maths", "med", "meds", "mgmt", "mgr", "mgrs", "mic",
    "mics", "misc", "msg", "msgs", "ops", "perc", "pic", "pics", "pkg", "pkgs", "ppl", "prep",
    "preps", "promo", "promos", "qty", "qual", "quals", "rec", "recs", "ref", "refs", "rehab",
    "rep", "reps", "repo", "repos", "req", "reqs", "sched", "sci", "sesh", "spec", "specs", "stat",
    "stats", "sync", "syncs", "tech", "techs", "temp", "temps", "uni", "unis", "vax", "vid", "vids",
    // abbreviations written in small letters inside a sentence
    "aka", "asap", "btw", "diy", "etc", "faq", "faqs", "fyi", "idk", "imo", "lol", "pls", "plz",
    "tba", "tbd", "tbh", "thx"};

inline constexpr WordSet CLIPPED_WORD_SET{CLIPPED_WORDS};

constexpr bool is_clipped_word(std::string_view folded_word) {
  return CLIPPED_WORD_SET.contains(folded_word);
}

}  // namespace korrimel::catalog
