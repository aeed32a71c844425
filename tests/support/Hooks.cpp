#include "support/Hooks.h"

#include "qor/core/memory/QORMemoryPrivate.h"

#include <gtest/gtest.h>

namespace QOR::Test {

// The setter works once in a process, so the variables are written directly. That is safe because
// these hooks use the ordinary allocator, just as the library does without them.
Hooks::Hooks()
{
    sCurrent_ = this;
    QOR_private::gAllocationFunction = Allocate;
    QOR_private::gDeallocationFunction = Deallocate;
}

Hooks::~Hooks()
{
    QOR_private::gAllocationFunction = nullptr;
    QOR_private::gDeallocationFunction = nullptr;
    sCurrent_ = nullptr;
    for (const auto& [block, call] : live_)
        ADD_FAILURE() << "Leaked " << call.size << " bytes from " << call.file << ':' << call.line;
}

void Hooks::failAfter(int successes, Failure failure)
{
    successesLeft_ = successes;
    failure_ = failure;
    hasFailed_ = false;
}

void* Hooks::Allocate(std::size_t size, MemoryType type, const char* file, int line)
{
    Hooks& hooks = *sCurrent_;
    if (hooks.successesLeft_ >= 0 && hooks.successesLeft_-- == 0) {
        hooks.hasFailed_ = true;
        if (hooks.failure_ == Failure::Throw)
            throw std::bad_alloc();
        return nullptr;
    }
    void* block = type == MEMORY_TYPE_ARRAY ? ::operator new[](size) : ::operator new(size);
    hooks.allocations_.push_back({block, size, type, file, line});
    hooks.live_.emplace(block, hooks.allocations_.back());
    return block;
}

void Hooks::Deallocate(void* block, MemoryType type, const char* file, int line)
{
    Hooks& hooks = *sCurrent_;
    hooks.deallocations_.push_back({block, 0, type, file, line});
    if (const auto live = hooks.live_.extract(block)) {
        EXPECT_EQ(type, live.mapped().type) << "Freed at " << file << ':' << line;
    }
    if (type == MEMORY_TYPE_ARRAY)
        ::operator delete[](block);
    else
        ::operator delete(block);
}

} // namespace QOR::Test
