#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <initializer_list>

namespace Engine {
namespace {

void* volatile kept = nullptr;

// A large block is mapped on its own, and so handed back when freed, however large the blocks freed before it were.
TEST(HeapTest, LargeBlocksStayOutOfTheHeapAfterOthersAreFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps a heap of its own, which the C library's figures do not see.";
#endif
#endif
    for (const size_t size : {size_t{640} << 10, size_t{4} << 20, size_t{640} << 10, size_t{8} << 20}) {
        const size_t mapped = mallinfo2().hblks;
        kept = std::malloc(size);
        EXPECT_EQ(mallinfo2().hblks, mapped + 1) << size;
        std::free(kept);
        EXPECT_EQ(mallinfo2().hblks, mapped) << size;
    }
}

// A passing block the size of a draw's scratch comes from the heap, and is not mapped and unmapped each time.
TEST(HeapTest, ADrawsScratchComesFromTheHeap) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps a heap of its own, which the C library's figures do not see.";
#endif
#endif
    const size_t mapped = mallinfo2().hblks;
    kept = std::malloc(135'360);
    EXPECT_EQ(mallinfo2().hblks, mapped);
    std::free(kept);
}

}  // namespace
}  // namespace Engine
