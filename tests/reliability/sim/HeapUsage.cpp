#include "tests/reliability/sim/HeapUsage.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VT_ASAN 1
#endif

#if defined(VT_ASAN)
// Part of the sanitizer runtime's interface; gcc does not ship its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

std::optional<std::size_t> heapInUse() {
#if defined(VT_ASAN)
    // AddressSanitizer serves every allocation itself; glibc's statistics would not see them.
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}
