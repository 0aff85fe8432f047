#pragma once
#include <cstddef>
#include <optional>

// Bytes the program holds on the heap now, where the allocator can tell (glibc, or the
// allocator of AddressSanitizer); nothing elsewhere.
std::optional<std::size_t> heapInUse();
