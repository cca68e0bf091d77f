// UseMemoryForAShortRun over glibc's mallopt.
#include "platform/short_run.h"

#include <malloc.h>

namespace platform {

void UseMemoryForAShortRun()
{
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
}

} // namespace platform
