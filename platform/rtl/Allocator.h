#pragma once

namespace rtl {

// The C library's allocator, set for programs that decode large pictures on a thread pool.
//
// By default glibc gives every thread that allocates its own pool (arena), up to eight per
// core, and raises its threshold for handing large blocks straight to the system each time such
// a block is freed. A picture program then keeps what every pool thread once held: decoding
// photos in turn left hundreds of megabytes resident that no one used. Large blocks (pictures,
// coefficient stores) are better mapped and unmapped on their own, and a few arenas serve a
// pool of decoders as fast.
//
// Elsewhere than glibc both calls do nothing.

// Once at start, before the threads are made (TApplication's constructor calls it).
void TuneAllocator();

// Hands the free memory the allocator still holds back to the system: after a window that held
// large pictures closes. Any thread; takes a few milliseconds.
void ReleaseFreeMemory();

} // namespace rtl
