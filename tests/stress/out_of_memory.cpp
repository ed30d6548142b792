/*
 * Replaces the global operator new and delete with malloc and free, so that an OutOfMemory object
 * can make allocations fail. Its constructor registers it in a thread-local pointer, which
 * operator new consults before malloc; other threads are not affected.
 */
#include "stress/out_of_memory.h"

#include <cstdlib>
#include <new>

namespace tabrix::test {
namespace {

thread_local OutOfMemory* current = nullptr;

}  // namespace

OutOfMemory::OutOfMemory(int after, bool lasting) : m_left(after), m_lasting(lasting) {
    current = this;
}

OutOfMemory::~OutOfMemory() {
    current = nullptr;
}

}  // namespace tabrix::test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    using tabrix::test::current;
    return current && current->Fails() ? nullptr : std::malloc(size);
}

// Goes through the nothrow form, so that each allocation is counted once.
void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

// Where GCC inlines these, it takes the call of free for a mismatch.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
