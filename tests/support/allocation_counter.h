#pragma once
// Counts every allocation of the program through replaced global operators new: link
// allocation_counter.cpp into a test or benchmark that checks what a frame allocates.
namespace alloc_count {

long Allocations();
long Bytes();

}  // namespace alloc_count
