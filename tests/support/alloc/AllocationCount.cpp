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

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GAME_ALLOCATIONS_BY_HOOKS 1
#endif
#endif

#ifdef GAME_ALLOCATIONS_BY_HOOKS
// The thread sanitizer's runtime defines operator new and delete itself (statically linked: a second definition does
// not link), so under it every allocation is counted through its allocator's hooks: malloc too, which only counts
// more than new alone would.
#include <sanitizer/allocator_interface.h>

namespace {
void OnAllocation(const volatile void*, std::size_t size) {
    ++g_nAllocs;
    g_nBytes += static_cast<long long>(size);
}
void OnRelease(const volatile void*) {}
[[maybe_unused]] const int g_hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);
}  // namespace
#else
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
#endif
