/*
 * Replaces the global operators new and delete so that the plain, array, nothrow and sized forms
 * defined here all pass through Acquire or Release, which keep the totals. The counts of calls and
 * requested bytes only grow, so a stretch of code is measured by subtracting a reading taken
 * before it; the live total falls again on release.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<long> allocations{0}, bytes{0}, live{0};
// Out of line so the compiler does not pair an inlined new with free() and warn about it.
[[gnu::noinline]] void* Acquire(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, while new must return a real
    // pointer even for size 0.
    void* p = std::malloc(size ? size : 1);
    if (p) live.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void* AcquireOrThrow(std::size_t size) {
    if (void* p = Acquire(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept {
    // The size has to be read before the block is freed. It is the same measure Acquire added, so
    // a block's contribution cancels out exactly.
    if (p) live.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

namespace alloc_count {
long Allocations() {
    return allocations.load();
}
long Bytes() {
    return bytes.load();
}
long LiveBytes() {
    return live.load();
}
}  // namespace alloc_count

void* operator new(std::size_t size) {
    return AcquireOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AcquireOrThrow(size);
}
// The standard library's temporary buffers (stable_sort) take the nothrow forms.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Acquire(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Acquire(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
