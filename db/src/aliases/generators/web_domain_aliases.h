// Web domains and their name labels as aliases of entity names: a company name beside a column of
// web or e-mail addresses gains "harlowwidgets.com", "harlow widgets" and "harlowwidgets" from
// "https://www.harlow-widgets.com/about". Webmail, example, page-host and social domains, and
// domains named for a mailbox or host ("support.com"), say nothing about the entity and are
// skipped. The aliases carry no kind: callers record them under the partner column's name.
// Pure; any thread.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "aliases/generated_alias.h"
#include "aliases/generators/common_mail_host_domains.h"
#include "aliases/generators/mailbox_host_words.h"
#include "korrimel/catalog/models/records.h"
#include "source/catalog_source.h"

namespace korrimel::catalog {

// The folded text is one of MAILBOX_HOST_WORDS.
bool is_mailbox_or_host_word(std::string_view folded);

// The name label of a domain, as a view into it: the third label from the end under a
// two-letter country label with a second-level label before it ("acme.co.uk"), otherwise the
// second from the end; nothing for fewer than two labels.
std::optional<std::string_view> registrable_domain_label(std::string_view domain);

// The text folds, spaces not counted, to 3 to 48 characters with an ASCII letter, does not read
// as a boolean, a number or a date, and is no mailbox or host word.
bool is_usable_domain_label(std::string_view text);

// The domain equals one of COMMON_MAIL_HOST_DOMAINS or lies under one after a dot.
bool is_common_mail_host_domain(std::string_view domain);

// For an EntityName value field beside a web-identity sibling: per (value, sibling cell, rows)
// pair, the cell's domain and the spaced and compact forms of its name label, under the prefix
// variant of the ambiguity rule, weighted by rows. A form that folds to its own value is never
// offered and blocks that folded alias for every other value as well.
std::vector<GeneratedAlias> generate_web_domain_aliases(const FieldProfile& value_field,
                                                        const FieldProfile& sibling_field,
                                                        std::span<const AliasPairCount> pairs);

}  // namespace korrimel::catalog
