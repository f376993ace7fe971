#include <gtest/gtest.h>
#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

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

// Threads that allocate at once share the heaps there are: each would otherwise get one of its own, up to eight a
// processor, and keep what it freed there.
TEST(HeapTest, ThreadsThatAllocateAtOnceShareTwoHeaps) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps a heap of its own, which the C library's figures do not see.";
#endif
#endif
    constexpr int kThreads = 12;
    std::barrier start(kThreads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&start] {
            start.arrive_and_wait();
            for (int round = 0; round < 20000; ++round) {
                // Beyond the per-thread cache, so that every thread takes a heap's lock.
                void* volatile block = std::malloc(size_t{4} << 10);
                std::free(block);
            }
        });
    }
    threads.clear();

    char* report = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&report, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text(report, length);
    std::free(report);
    int heaps = 0;
    for (size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1))
        ++heaps;
    EXPECT_LE(heaps, 2) << text;
}

}  // namespace
}  // namespace Engine
