// A DatasetCatalog object holds one catalog::Catalog, moved in complete when the object is made
// and only read afterwards; a method call reads it through a shared borrow.
#pragma once

#include "common/py_ref.h"

#include "common/native_class.h"
#include "korrimel/catalog/resolve/catalog.h"

namespace korrimel::python {

using CatalogObject = NativeObject<catalog::Catalog>;
using CatalogBorrow = Borrow<catalog::Catalog>;

}  // namespace korrimel::python
