#pragma once

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TABRIX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABRIX_TEST_ASAN 1
#endif
#endif

#ifdef TABRIX_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace tabrix::test {

/// The bytes that the process has allocated and not yet freed, from whichever allocator it runs under.
inline std::size_t LiveHeapBytes() {
#ifdef TABRIX_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace tabrix::test
