#pragma once
// The bytes the program holds on the heap right now: the sanitizer's own count in a sanitizer
// build (its quarantine of freed blocks is not counted), else the C library's.
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEDGEROW_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEDGEROW_TEST_ASAN 1
#endif

#ifdef HEDGEROW_TEST_ASAN
// The sanitizer runtime's own count (declared here: not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace testing_support {

inline std::size_t live_heap_bytes() {
#ifdef HEDGEROW_TEST_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace testing_support
