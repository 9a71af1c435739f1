// Handing freed heap back to the system after a large build, so that a process holds what its
// pipelines hold rather than what their builds once needed.
#pragma once

#include <cstddef>

namespace korrimel::core {

// A build over this many values or texts frees enough temporaries to be worth handing back;
// smaller ones are not worth the walk over the heap.
inline constexpr std::size_t RELEASE_AFTER_VALUES = 65536;

// Returns the free pages of every heap arena to the system (glibc); elsewhere does nothing.
void release_free_heap();

}  // namespace korrimel::core
