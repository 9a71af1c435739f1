#include "korrimel/core/parallel/prepared_thread.h"

#include "korrimel/core/parallel/thread_state.h"

namespace korrimel::core {

bool ThreadStart::prepare_new_thread() noexcept {
  const bool prepared = try_prepare_thread_state();
  MutexLock lock(mutex_);
  prepared_ = prepared;
  // Told with the lock held: once it is released the starting thread may return and drop this.
  answered_.notify_one();
  return prepared;
}

bool ThreadStart::wait_for_answer() noexcept {
  MutexLock lock(mutex_);
  lock.wait(answered_, [&]() KORRIMEL_REQUIRES(mutex_) { return prepared_.has_value(); });
  return *prepared_;
}

}  // namespace korrimel::core
