#include "platform/app/heap_keeper.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

HeapKeeper::HeapKeeper() {
#if defined(__GLIBC__)
    // A fixed threshold: the allocator would otherwise raise it to the largest block freed so far, and keep
    // every later block of a sprite's size inside the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void HeapKeeper::Frame() {
    if (++frames_ < kFramesBetweenTrims) return;
    frames_ = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
