/*
 * Holds DictBuilder's string setter, which hands make_str's result to set.
 */
#include "common/dict_builder.h"

#include "common/args.h"

namespace korrimel::python {

DictBuilder& DictBuilder::set_str(Key& key, std::string_view v) { return set(key, make_str(v)); }

}  // namespace korrimel::python
