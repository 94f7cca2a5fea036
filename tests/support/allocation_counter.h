#pragma once
// Counts every allocation of the program through replaced global operators new: link
// allocation_counter.cpp into a test or benchmark that checks what a frame allocates.
namespace alloc_count {

long Allocations();
long Bytes();
// What the heap holds now (allocated and not yet freed), in the sizes the allocator hands out: a
// container's spare capacity and the allocator's rounding count too.
long LiveBytes();

}  // namespace alloc_count
