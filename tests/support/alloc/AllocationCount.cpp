#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_nAllocs{0};
std::atomic<long long> g_nBytes{0};
}  // namespace

long AllocationCount() {
    return g_nAllocs.load();
}

long long AllocatedBytes() {
    return g_nBytes.load();
}

// The replacement pairs malloc with free itself; the compiler cannot see that new and delete here belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_nAllocs;
    g_nBytes += static_cast<long long>(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The standard library's temporary buffers come from the nothrow form; it must pair with the delete above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_nAllocs;
    g_nBytes += static_cast<long long>(size);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
