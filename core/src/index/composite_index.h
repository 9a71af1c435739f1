// CompositeIndex: the five candidate indexes of a pipeline over its folded values and aliases, and
// the mode by which the fuzzy search merges their hits. A value id is the value's BK-tree node
// position and its term id in the trigram, phonetic and initialism indexes.
#pragma once

#include "index/alias_index.h"
#include "index/bk_tree.h"
#include "index/initialism_index.h"
#include "index/phonetic_index.h"
#include "index/trigram.h"
#include "korrimel/core/config/settings.h"

namespace korrimel::core {

struct CompositeIndex {
  BkTree bk_tree;
  TrigramIndex trigram;
  PhoneticIndex phonetic;
  InitialismIndex initialism;
  AliasIndex aliases;
  CandidateSourceMode mode = CandidateSourceMode::Union;
};

}  // namespace korrimel::core
