#pragma once
// The C library's allocator keeps the thresholds it starts with: a block of 128 KB or more
// is mapped on its own and unmapped when freed, and free memory at the heap's top beyond
// 128 KB goes back to the system. Left to itself, the allocator raises both after a large
// mapped block is freed (the mapping threshold to that block's size, the trim threshold to
// twice that), so that after one burst (a backlog read whole, its trace lines) every later
// block of that size comes from the heap and stays with the program once freed.
namespace dalvora::platform {

inline constexpr int kMallocThreshold = 128 * 1024;

// Fixes both thresholds at kMallocThreshold; call before the program allocates much.
void fixMallocThresholds();

} // namespace dalvora::platform
