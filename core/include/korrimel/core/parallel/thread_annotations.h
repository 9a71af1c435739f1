// Lock rules the compiler checks: clang's thread-safety attributes, spelled as macros so that the
// same source builds with g++, where they expand to nothing. The clang build of the CI runs with
// -Wthread-safety -Werror, so a member read without its lock fails that build.
//
//   KORRIMEL_GUARDED_BY(m)  this member is read and written only while holding m
//   KORRIMEL_REQUIRES(m)    callers of this function hold m
//   KORRIMEL_EXCLUDES(m)    callers of this function do not hold m (it takes m itself)
// The lock types of mutex.h are declared with KORRIMEL_CAPABILITY and KORRIMEL_SCOPED_CAPABILITY,
// their methods with KORRIMEL_ACQUIRE and KORRIMEL_RELEASE.
#pragma once

#if defined(__clang__)
#define KORRIMEL_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define KORRIMEL_THREAD_ATTRIBUTE(x)
#endif

#define KORRIMEL_CAPABILITY(name) KORRIMEL_THREAD_ATTRIBUTE(capability(name))
#define KORRIMEL_SCOPED_CAPABILITY KORRIMEL_THREAD_ATTRIBUTE(scoped_lockable)
#define KORRIMEL_GUARDED_BY(m) KORRIMEL_THREAD_ATTRIBUTE(guarded_by(m))
#define KORRIMEL_REQUIRES(...) KORRIMEL_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define KORRIMEL_EXCLUDES(...) KORRIMEL_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define KORRIMEL_ACQUIRE(...) KORRIMEL_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define KORRIMEL_RELEASE(...) KORRIMEL_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))
