/*
 * Hands free heap pages back to the system with malloc_trim on glibc.
 */
#include "storage/free_heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korrimel::core {

void release_free_heap() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace korrimel::core
