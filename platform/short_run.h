// Memory settings for a process that makes its files and ends: the allocator keeps what it
// was given instead of handing large blocks back and asking again.
#pragma once

namespace platform {

// Large buffers (a threaded part's mesh, its STL) come from the heap rather than fresh
// mappings, and freed memory is not trimmed back: every fresh page costs a fault, which for a
// run of a few milliseconds is much of its time.
void UseMemoryForAShortRun();

} // namespace platform
