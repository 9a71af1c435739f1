// Status synonyms: workflow words that name one state ("done" and "completed", "sent" and
// "shipped"), the lookup of a status word's synonyms and the generator that offers them as
// aliases of a status field's values.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/sampled_folds.h"
#include "korrimel/catalog/models/records.h"

namespace korrimel::catalog {

namespace status_synonym_rows {
inline constexpr std::array<std::string_view, 5> ACTIVE = {"active", "enabled", "current", "open",
                                                           "live"};
inline constexpr std::array<std::string_view, 4> INACTIVE = {"inactive", "disabled", "retired",
                                                             "archived"};
inline constexpr std::array<std::string_view, 4> PENDING = {"pending", "awaiting", "waiting",
                                                            "queued"};
inline constexpr std::array<std::string_view, 4> IN_PROGRESS = {"in progress", "processing",
                                                                "underway", "ongoing"};
inline constexpr std::array<std::string_view, 6> CLOSED = {"closed",    "resolved", "complete",
                                                           "completed", "done",     "finished"};
inline constexpr std::array<std::string_view, 3> CANCELLED = {"cancelled", "canceled", "voided"};
inline constexpr std::array<std::string_view, 4> FAILED = {"failed", "error", "errored",
                                                           "unsuccessful"};
inline constexpr std::array<std::string_view, 3> APPROVED = {"approved", "accepted", "authorized"};
inline constexpr std::array<std::string_view, 3> REJECTED = {"rejected", "declined", "denied"};
inline constexpr std::array<std::string_view, 3> BLOCKED = {"blocked", "stalled", "held"};
inline constexpr std::array<std::string_view, 3> SHIPPED = {"shipped", "sent", "dispatched"};
inline constexpr std::array<std::string_view, 2> DELIVERED = {"delivered", "received"};
inline constexpr std::array<std::string_view, 2> DRAFT = {"draft", "unpublished"};
inline constexpr std::array<std::string_view, 2> PUBLISHED = {"published", "released"};
}  // namespace status_synonym_rows

// Groups of words for one state, in lower case; no member has a special role.
inline constexpr std::array<std::span<const std::string_view>, 14> STATUS_SYNONYM_GROUPS = {
    status_synonym_rows::ACTIVE,   status_synonym_rows::INACTIVE,
    status_synonym_rows::PENDING,  status_synonym_rows::IN_PROGRESS,
    status_synonym_rows::CLOSED,   status_synonym_rows::CANCELLED,
    status_synonym_rows::FAILED,   status_synonym_rows::APPROVED,
    status_synonym_rows::REJECTED, status_synonym_rows::BLOCKED,
    status_synonym_rows::SHIPPED,  status_synonym_rows::DELIVERED,
    status_synonym_rows::DRAFT,    status_synonym_rows::PUBLISHED,
};

// One to three words of ASCII letters, at least four of them, that read as no boolean, number
// or date. Callers pass folded text.
bool is_status_word_shape(std::string_view text);

// The other members of every group holding the value's fold, as stored, in table order, without
// repeats; empty when the value is no status word.
std::vector<std::string_view> status_synonyms(std::string_view value);

// Each value's status synonyms, under the plain variant of the ambiguity rule, count 1.
std::vector<GeneratedAlias> generate_status_aliases(const SampledFolds& field);
std::vector<GeneratedAlias> generate_status_aliases(std::span<const ValueCount> values);

}  // namespace korrimel::catalog
