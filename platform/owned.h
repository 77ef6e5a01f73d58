#pragma once

#include <memory>

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

/// Owns a handle of a C library.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
