/*
 * Puts the global operator new on malloc and counts its calls per thread; the throwing form goes
 * through the nothrow one, so each call counts once.
 */
#include "support/CountedNew.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

} // namespace

std::size_t QOR::Test::allocationCount()
{
    return count;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++count;
    // malloc(0) may return null, which would look like a failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
