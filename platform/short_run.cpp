// UseMemoryForAShortRun over glibc's mallopt and the kernel's transparent huge pages.
#include "platform/short_run.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;
// What the heap grows by at once: room for the largest part's mesh, checks and file.
constexpr std::size_t kHeapStep = 16 * 1024 * 1024;

// Held, never used: kept where the compiler cannot drop the allocation as unused.
void* volatile gBeforeHugePages = nullptr;

} // namespace

void UseMemoryForAShortRun(TRunMemory memory)
{
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, kHeapStep);
    if (memory == TRunMemory::Small)
        return;
    // A block as large as the step grows the heap by twice the step without touching a page
    // of it; freed, it is the heap's top again. From the first whole huge page in it on, that
    // memory is asked for in huge pages: one fault then brings 2 MiB instead of 4 KiB. The
    // memory before that page is taken by a block that is never used, so that what the run
    // allocates next starts on the huge page.
    void* block = std::malloc(kHeapStep);
    if (block == nullptr)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
    std::free(block);
    if (end <= from + kHugePage || ::madvise(reinterpret_cast<void*>(from),
                                             (end - from) & ~(kHugePage - 1), MADV_HUGEPAGE) != 0)
        return;
    // The allocator puts a header before each block's bytes: after a block of n bytes (n a
    // multiple of the header) whose bytes begin at `start` comes the next header at start + n,
    // and the next block's bytes begin at `from`. Should the allocator place blocks otherwise,
    // only the run's speed differs.
    constexpr std::size_t kChunkHeader = 2 * sizeof(std::size_t);
    if (from - start > 2 * kChunkHeader)
        gBeforeHugePages = std::malloc(from - start - kChunkHeader);
}

} // namespace platform
