// The docstring pieces both classes share, written once: the argument failures of every callable,
// the parameters of the resolve methods (the priors and their context, the candidate count, the
// explanations switch) and of the snapshot methods, and the snapshot writers' whole docstring.
#pragma once

#include "common/docstring.h"

namespace korrimel::python {

// The argument failures every callable shares.
inline constexpr DocItem ARGUMENT_TYPE_ERROR{
    "TypeError", "When an argument is missing, unexpected, or of the wrong type."};

inline constexpr ParamDoc RESOLVE_PARAM_DOCS[] = {
    {"top_n", "int", "The most candidates returned for each text, best first."},
    {"include_explanations", "bool",
     "Add to each candidate its twelve similarity features (`features`) and how they add up to "
     "its raw score (`explanation`)."},
    {"min_raw_score", "float | None",
     "Drop candidates whose raw score is below this, for this call only; None keeps the minimum "
     "the resolver was built with."},
    {"priors", "Iterable[Prior | tuple]",
     "Hints that some values are more likely than the text alone shows. Each item is a dict with "
     "'value' and 'score' (and optionally 'valid_from_year' and 'valid_to_year'), a tuple (value, "
     "score) or a tuple (value, score, valid_from_year, valid_to_year). The score is clamped to "
     "0..1; a candidate whose raw score is within `raw_score_margin` of the best one gets score * "
     "`max_raw_score_boost` added to it. Priors stored at build time come first and the call's "
     "after them, so for one value the call's prior wins. A prior with years applies only when "
     "the call gives a context year or window that its years overlap."},
    {"context_year", "int | None",
     "The year the text belongs to: priors whose years include it apply."},
    {"context_start_year", "int | None",
     "The first year of the window the text belongs to. Used only together with "
     "`context_end_year`; the window then replaces `context_year`."},
    {"context_end_year", "int | None",
     "The last year of the window the text belongs to (see `context_start_year`)."},
    {"raw_score_margin", "float",
     "Only candidates whose raw score is within this distance of the best one receive a prior "
     "boost. Checked (finite and not negative) only when priors are in force."},
    {"max_raw_score_boost", "float",
     "What a prior of score 1.0 adds to a raw score; 0 turns priors off. Checked as "
     "`raw_score_margin`."},
};

inline constexpr ParamDoc SNAPSHOT_PARAM_DOCS[] = {
    {"data", "bytes", "Snapshot bytes, as `to_bytes` of the same class returns them."},
    {"path", "str | os.PathLike[str]", "The snapshot file."},
};

inline constexpr DocItem SNAPSHOT_WRITE_RAISES[] = {
    ARGUMENT_TYPE_ERROR,
    {"ValueError", "When the file cannot be written."},
};

// `save` and `to_file` of both classes.
inline constexpr Doc SNAPSHOT_SAVE{
    .summary = "Write the snapshot to a file, replacing what the file held.",
    .details = "`to_file` is the same method under another name; `load` reads the file back.",
    .params = SNAPSHOT_PARAM_DOCS,
    .raises = SNAPSHOT_WRITE_RAISES,
};

// The failures of the priors arguments, in the Raises section of every method that takes them.
inline constexpr DocItem PRIORS_ERROR{
    "ValueError",
    "When `priors` is not an iterable of priors in one of the three forms, or, with priors in "
    "force, when `raw_score_margin` or `max_raw_score_boost` is negative or not finite."};

}  // namespace korrimel::python
