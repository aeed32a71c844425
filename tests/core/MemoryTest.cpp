/*
 * Checks the allocation macros, the aligned allocator and the rounding helpers against what
 * reaches the memory hooks. A Hooks object stands at the top of each allocating test, records the
 * blocks that come and go, and can make a chosen allocation fail. The tests then compare the
 * recorded sizes, lines and addresses with what the caller got.
 */
#include "qor/core/memory/QORMemory.h"
#include "qor/core/memory/QORMemoryPrivate.h"
#include "qor/core/utility/SharedPtr.h"

#include "support/Hooks.h"
#include "support/Throws.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace QOR::Test {
namespace {

using QOR_private::DeleteAlignedMemory;
using QOR_private::NewAlignedMemory;

struct First {
    virtual ~First() = default;
};

// As the second base it lies behind First inside Both, so a pointer to it differs from the start
// of the block.
struct Second {
    virtual ~Second() = default;
};

class Both : public First, public Second {
public:
    // Names the line of Make just below, where QOR_NEW expands, so the two lines have to stay
    // adjacent.
    static constexpr int kLine = __LINE__ + 1;
    static Both* Make(int& alive, bool fail = false) { return QOR_NEW(Both, alive, fail); }
    ~Both() override { --alive_; }

private:
    Both(int& alive, bool fail) : alive_(alive)
    {
        if (fail)
            throw std::runtime_error("construction");
        ++alive_;
    }

    int& alive_;
};

TEST(Memory, AnObjectComesBackWholeThroughAnyBase)
{
    Hooks hooks;
    int alive = 0;
    Second* second = Both::Make(alive);
    const Hooks::Call allocation = hooks.allocations().at(0);
    EXPECT_EQ(allocation.size, sizeof(Both));
    EXPECT_EQ(allocation.type, MEMORY_TYPE_OBJECT);
    EXPECT_EQ(allocation.file, __FILE__);
    EXPECT_EQ(allocation.line, Both::kLine);
    ASSERT_NE(allocation.block, second);

    // Deleting through the second base must still hand back the start of the block. The next line
    // finds this one by __LINE__ - 1 and has to follow directly.
    QOR_DELETE(second);
    EXPECT_EQ(hooks.deallocations().at(0).line, __LINE__ - 1);
    EXPECT_EQ(hooks.deallocations().at(0).block, allocation.block);
    EXPECT_EQ(alive, 0);
}

TEST(Memory, AFailedAllocationOrConstructionLeavesNothing)
{
    Hooks hooks;
    int alive = 0;
    hooks.failAfter(0);
    EXPECT_EQ(Both::Make(alive), nullptr);
    hooks.failAfter(0, Hooks::Failure::Throw);
    EXPECT_THROW(Both::Make(alive), std::bad_alloc);
    hooks.failAfter(0);
    EXPECT_THROW(QOR_NEW_OR_THROW(First), std::bad_alloc);

    // The constructor throws before it counts, so alive stays 0. The block goes back under the
    // line of QOR_NEW, and as entry 0, since the failed allocations above had nothing to release.
    EXPECT_THROW(Both::Make(alive, true), std::runtime_error);
    EXPECT_EQ(hooks.deallocations().at(0).line, Both::kLine);
    EXPECT_EQ(alive, 0);
}

TEST(AlignedMemory, IsAlignedAndLiesWithinItsRawBlock)
{
    Hooks hooks;
    for (const int alignment : {1, 3, 8, 16, 100, 4096}) {
        char* block = static_cast<char*>(NewAlignedMemory(MEMORY_TYPE_ARRAY, 100, alignment));
        const Hooks::Call raw = hooks.allocations().back();
        const auto offset = block - static_cast<char*>(raw.block);
        // The raw block has room for the 100 bytes, 8 more and the alignment. With 16 that is 124
        // bytes, and the largest offset, 23, ends the data at 123.
        EXPECT_EQ(raw.size, 108u + alignment);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
        EXPECT_TRUE(offset >= 8 && offset < 8 + alignment) << offset;
        std::memset(block, 1, 100);
        QORImageAlignedDeleter()(block);
    }
    DeleteAlignedMemory(MEMORY_TYPE_OBJECT, NewAlignedMemory(MEMORY_TYPE_OBJECT, 0, 16));
    QORImageAlignedDeleter()(nullptr);
}

TEST(AlignedMemory, RefusesWhatItCannotGive)
{
    Hooks hooks;
    // Adding 8 and 16 to this size gives SIZE_MAX + 1, which wraps to 0, so the sum has to be
    // checked before allocating.
    EXPECT_THROW(NewAlignedMemory(MEMORY_TYPE_ARRAY, SIZE_MAX - 23, 16), std::bad_alloc);
    EXPECT_EQ(messageOf([] { NewAlignedMemory(MEMORY_TYPE_ARRAY, 1, 0); }), "alignment > 0");
    hooks.failAfter(0);
    EXPECT_THROW(NewAlignedMemory(MEMORY_TYPE_ARRAY, 1, 16), std::bad_alloc);
}

TEST(Boundary, IsTheNextMultipleAtOrAbove)
{
    const struct {
        int value, boundary, expected;
    } cases[] = {{0, 4, 0},   {17, 8, 24}, {16, 8, 16},          {-3, 4, 0},
                 {-4, 4, -4}, {-5, 4, -4}, {INT_MAX, 2, INT_MIN}};
    // Negative values round towards zero, as -5 becomes -4 with a boundary of 4. INT_MAX is odd,
    // so its next multiple of 2 wraps to INT_MIN.
    for (const auto& [value, boundary, expected] : cases)
        EXPECT_EQ(IncrementToBoundary(value, boundary), expected) << value;
    EXPECT_EQ(IncrementToBoundaryPtr((1ull << 40) + 1, 8), (1ull << 40) + 8);
    EXPECT_EQ(messageOf([] { IncrementToBoundary(1, 0); }), "boundary > 0");
    EXPECT_EQ(messageOf([] { IncrementToBoundaryPtr(1, -8); }), "boundary > 0");
    EXPECT_TRUE(IsPowerOfTwo(0) && IsPowerOfTwo(1) && IsPowerOfTwo(1u << 31) && !IsPowerOfTwo(6));
}

} // namespace
} // namespace QOR::Test
