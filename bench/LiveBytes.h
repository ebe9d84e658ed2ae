#pragma once
// Live heap bytes of the program that includes this header, counted by its own operator new and
// delete (the usable size of each block). Include it from one source file of a program only.

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Bench {
inline std::atomic<std::int64_t> gLiveBytes{0};
}  // namespace Bench

namespace {
void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Bench::gLiveBytes += std::int64_t(malloc_usable_size(p));
    return p;
}
void Free(void* p) noexcept {
    if (!p) return;
    Bench::gLiveBytes -= std::int64_t(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
