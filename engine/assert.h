#pragma once
// HEDGEROW_ASSERT(condition, "message"): a check for programming errors, in debug builds only.
// A failed check logs the file, line and message and stops the program, so a broken promise in
// engine or game code shows where it was broken. Release builds compile the check away, so it
// never guards against bad data: files, saves and input are checked with messages of their own.
#ifdef NDEBUG
#define HEDGEROW_ASSERT(condition, message) static_cast<void>(0)
#else
#define HEDGEROW_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::assertion_failed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

[[noreturn]] void assertion_failed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
