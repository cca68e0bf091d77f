// Memory settings for a process that makes its files and ends: the allocator keeps what it
// was given instead of handing large blocks back and asking again.
#pragma once

namespace platform {

// What a run is expected to hold at once: a threaded part's mesh, check tables and file take
// megabytes; a plain part, a scene or a RAW file far less.
enum class TRunMemory { Small, Megabytes };

// Large buffers come from the heap rather than fresh mappings, and freed memory is not trimmed
// back: every fresh page costs a fault, which for a run of a few milliseconds is much of its
// time. A run of megabytes has its heap in huge pages as well, one fault for 2 MiB; a small
// run keeps small pages, as a huge one is cleared whole however little of it is used.
void UseMemoryForAShortRun(TRunMemory memory);

} // namespace platform
