#include "platform/desktop/large_blocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void return_large_blocks_when_freed() {
#if defined(__GLIBC__)
  // Setting either figure also stops glibc from raising them as large blocks are freed, which
  // would otherwise move the driver's freed textures into the heap.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
#endif
}

}  // namespace platform
