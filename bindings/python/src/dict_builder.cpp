/*
 * Adds set_str to DictBuilder, which turns a string view into a Python str and stores it under the
 * key through set.
 */
#include "dict_builder.h"

#include "args.h"

namespace korrimel::python {

DictBuilder& DictBuilder::set_str(Key& key, std::string_view v) { return set(key, make_str(v)); }

}  // namespace korrimel::python
