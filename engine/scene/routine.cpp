/*
 * Drives a coroutine to its next wait, letting an awaited inner routine finish before the outer
 * body resumes.
 */
#include "engine/scene/routine.h"

bool Routine::advance() {
  promise_type& promise = handle_.promise();
  do {
    if (promise.inner && promise.inner->advance()) {
      promise.wait = promise.inner->wait();
      return true;
    }
    promise.inner.reset();
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    // Otherwise the body has awaited something; a new inner routine starts in this same call.
    if (handle_.done()) return false;
  } while (promise.inner);
  return true;
}
