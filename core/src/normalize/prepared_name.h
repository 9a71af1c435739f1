// A canonical name prepared once for all the variant generators that start from the same forms
// of it: its fold and its joined-apostrophe, joined-punctuation and ampersand rewrites. The
// variant index derives every variant of a name from one preparation; the generators below give
// exactly what their plain forms give for `name`, after quick rejects on the prepared forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korrimel::core {

struct PreparedName {
  std::string_view name;  // as given; must outlive the preparation
  std::string folded;
  std::optional<std::string> joined_apostrophe;   // joined_apostrophe_variant(name)
  std::optional<std::string> joined_punctuation;  // joined_punctuation_variant(name)
  std::optional<std::string> ampersand;           // ampersand_variant(name)
};

PreparedName prepare_name(std::string_view name);

// legal_form_variants(name.name).
std::vector<std::string> legal_form_variants(const PreparedName& name);

// alias_marker_variants(name.name).
std::vector<std::string> alias_marker_variants(const PreparedName& name);

}  // namespace korrimel::core
