// The per-thread state of the C++ runtime and of this library, made ahead of need. A library
// loaded by dlopen gets its thread-local storage allocated on a thread's first use of it, and the
// C++ runtime keeps its exception state there: when that first use is the throw of a failed
// allocation, the allocation of the storage fails as well and the C library aborts the process.
// A thread that calls this before memory can run short throws std::bad_alloc like any other.
#pragma once

namespace korrimel::core {

// Cheap after the first call on a thread; may be called any number of times.
void prepare_thread_state();

// prepare_thread_state for a new thread that has touched no thread-local yet, when memory may
// already be short: first asks for more memory than the state takes, and answers false, having
// touched no thread-local, when that cannot be had. Such a thread must then end without touching
// one or throwing.
bool try_prepare_thread_state() noexcept;

}  // namespace korrimel::core
