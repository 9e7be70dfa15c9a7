#pragma once
// How the C library hands out large blocks in a window run. The software GL driver keeps every
// texture in the process's own memory; a picture's copy freed after it has shown (a tutorial
// card, an effect that has played) should give its pages back, not stay a hole in the heap.

namespace platform {

// From here on, blocks of kLargeBlock bytes and more come straight from the system and go back
// to it when freed. The free top of the heap is kept up to kKeptHeapTop bytes, so that blocks
// freed there every frame are not handed back and asked for again each frame. Does nothing
// where the C library is not glibc's.
void return_large_blocks_when_freed();

constexpr int kLargeBlock = 128 * 1024;
constexpr int kKeptHeapTop = 8 * 1024 * 1024;

}  // namespace platform
