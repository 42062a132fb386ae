// The allocator keeps its thresholds after a burst: a large block freed does not make the
// next ones come from the heap, where they would stay with the program once freed.
#include "platform/mallocthresholds.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>

// Under the address sanitizer its own allocator stands in for the C library's and has no such
// thresholds: the sanitized build has nothing to test here.
#if defined(__SANITIZE_ADDRESS__)
#define DALVORA_LIBC_ALLOCATOR 0
#elif defined(__has_feature)
#define DALVORA_LIBC_ALLOCATOR !__has_feature(address_sanitizer)
#else
#define DALVORA_LIBC_ALLOCATOR 1
#endif

#if DALVORA_LIBC_ALLOCATOR

using namespace dalvora::platform;

namespace {

// Bytes in blocks mapped on their own.
std::size_t mappedBytes() { return mallinfo2().hblkhd; }

} // namespace

TEST(MallocThresholds, BlocksOfABurstAreMappedApartAfterALargerOneWasFreed)
{
    fixMallocThresholds();
    // The trace lines of a backlog's read (2 MB), then those of the next reads.
    char* first = static_cast<char*>(std::malloc(2 * 1024 * 1024));
    ASSERT_NE(first, nullptr);
    std::memset(first, 'x', 2 * 1024 * 1024);
    std::free(first);
    for (const std::size_t size : {std::size_t(kMallocThreshold), std::size_t(1024 * 1024), std::size_t(1536 * 1024)}) {
        const std::size_t before = mappedBytes();
        char* block = static_cast<char*>(std::malloc(size));
        ASSERT_NE(block, nullptr);
        std::memset(block, 'y', size);
        EXPECT_GE(mappedBytes(), before + size) << size;
        std::free(block);
        EXPECT_EQ(mappedBytes(), before) << size;
    }
    // Below the threshold blocks stay in the heap, as ever.
    const std::size_t before = mappedBytes();
    char* small = static_cast<char*>(std::malloc(64 * 1024));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(mappedBytes(), before);
    std::free(small);
}

#endif
