#include "rtl/Allocator.h"

#include <cstdlib> // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rtl {

namespace {

// Blocks from this size up are mapped on their own and returned when freed. Setting it also
// stops glibc from raising it after each free, which is what let freed pictures accumulate.
constexpr int MapThresholdBytes = 1024 * 1024;
constexpr int Arenas = 2;

} // namespace

void TuneAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MapThresholdBytes);
    mallopt(M_ARENA_MAX, Arenas);
#endif
}

void ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace rtl
