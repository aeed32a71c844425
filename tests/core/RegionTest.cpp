/*
 * Checks region arithmetic on plain rectangles and on BoundingRegion handles, which hold a region
 * once they need one. A table runs each operation through a pointer to a base class member, so
 * both types must give the same result. Further tests cover empty, crossed and NaN corners, and
 * use the hooks to count blocks and to fail copies. The last one covers the offset and size of
 * IntegerRect.
 */
#include "qor/core/math/region_2d/BoundingRegion.h"
#include "qor/core/math/region_2d/IntegerRect.h"
#include "qor/core/utility/ScopedPtr.h"

#include "support/Hooks.h"
#include "support/Throws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QOR::Test {
namespace {

BoundingRect rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y1}};
}

TEST(Region, OperationsAgreeForRectanglesAndHandlesOnEitherSide)
{
    using Base = BoundingRegionBase;
    const BoundingRect square = rect(0, 0, 10, 10);
    const BoundingRect nowhere;
    // Subtraction cuts only where a rectangle remains: a right side that spans the whole width up
    // to y = 5 leaves y from 5 to 10, while a hole or a band in the middle leaves the square as it
    // was. Dilation adds the corners, so (0, 0) to (10, 10) by (-1, 2) to (3, 4) gives (-1, 2) to
    // (13, 14).
    const struct {
        void (Base::*operation)(const Base&);
        BoundingRect left, right, expected;
    } cases[] = {
        {&Base::include, square, rect(-1, 2, 3, 12), rect(-1, 0, 10, 12)},
        {&Base::include, square, nowhere, square},
        {&Base::include, nowhere, square, square},
        {&Base::intersect, square, rect(-1, 2, 3, 12), rect(0, 2, 3, 10)},
        {&Base::intersect, square, nowhere, nowhere},
        {&Base::intersect, nowhere, square, nowhere},
        {&Base::subtract, square, rect(-1, -1, 11, 5), rect(0, 5, 10, 10)},
        {&Base::subtract, square, rect(4, 0, 10, 10), rect(0, 0, 4, 10)},
        {&Base::subtract, square, rect(2, 2, 8, 8), square},
        {&Base::subtract, square, rect(-1, 4, 11, 6), square},
        {&Base::subtract, square, rect(-1, -1, 11, 0), square},
        {&Base::subtract, square, nowhere, square},
        {&Base::dilate, square, rect(-1, 2, 3, 4), rect(-1, 2, 13, 14)},
        {&Base::dilate, square, nowhere, nowhere},
    };
    for (const auto& [operation, left, right, expected] : cases) {
        BoundingRect plain = left;
        (plain.*operation)(right);
        EXPECT_EQ(plain, expected) << left << " with " << right;

        // The same operands again, now with a handle on both sides of the operation.
        BoundingRegion handle, other;
        handle.include(left);
        other.include(right);
        (handle.*operation)(other);
        EXPECT_EQ(handle.boundingRect(), expected) << left << " with " << right;
    }
}

TEST(BoundingRect, KnowsItsShape)
{
    // The corners come in mixed order and are sorted by component, to (0, 1) and (0.5, 3).
    const BoundingRect r({0.5f, 3}, {0, 1});
    EXPECT_EQ(r.toString(), "0, 1   0.5, 3   ");
    EXPECT_EQ(r.convexHull(), (std::vector<float2>{{0, 1}, {0.5f, 1}, {0.5f, 3}, {0, 3}}));
    EXPECT_EQ(r.area(), 1);
    // A NaN coordinate gives way to that of the other corner.
    EXPECT_EQ(rect(NAN, 0, 1, 1), rect(1, 0, 1, 1));
    // A single point has no area but still counts as a region.
    EXPECT_FALSE(rect(1, 1, 1, 1).isEmpty());

    EXPECT_TRUE(r.contains(float2(0.5f, 1)));
    EXPECT_FALSE(r.contains(float2(NAN, 1)));
    EXPECT_FALSE(r.contains(rect(0, 1, 1, 3)));
    EXPECT_FALSE(r.contains(BoundingRect()));
    EXPECT_TRUE(r.contains(BoundingRegion()));
    EXPECT_TRUE(BoundingRect::InfinitePlane().contains(BoundingRect()));
}

TEST(BoundingRect, CrossedCornersStayAsTheyAre)
{
    BoundingRect r = rect(0, 0, 1, 1);
    // The larger minimum (2, 2) and the smaller maximum (1, 1) are kept although they cross.
    // Including (5, 5) later therefore gives (2, 2) to (5, 5) and not just the point.
    r.intersect(rect(2, 2, 3, 3));
    EXPECT_EQ(r.toString(), "Empty");
    EXPECT_EQ(r.area(), 0);
    EXPECT_NE(r, BoundingRect());
    r.include(float2(5, 5));
    EXPECT_EQ(r, rect(2, 2, 5, 5));
    r.subtract(rect(0, 0, 9, 9));
    EXPECT_TRUE(r.isEmpty());
}

TEST(BoundingRect, GrowsShrinksAndMoves)
{
    BoundingRect r = rect(0, 0, 1, 1);
    r.outset({1, 2});
    // The refused calls must leave r alone, which the comparison below confirms. NaN is refused
    // too, since it fails every >= comparison.
    EXPECT_EQ(messageOf([&] { r.outset({-1, 0}); }), "vOutset.x >= 0.f && vOutset.y >= 0.f");
    EXPECT_EQ(messageOf([&] { r.inset({0, NAN}); }), "vInset.x >= 0.f && vInset.y >= 0.f");
    EXPECT_EQ(r, rect(-1, -2, 2, 3));
    // The offset is r's own minimum, (-1, -2). Both corners must move by that value, even though
    // the move changes the minimum itself.
    r.translate(r.minimum());
    EXPECT_EQ(r, rect(-2, -4, 1, 1));
    r.inset({1, 2});
    EXPECT_EQ(r, rect(-1, -2, 0, -1));
    r.makeNowhere();
    r.erode(r);
    EXPECT_EQ(r, BoundingRect::InfinitePlane());
}

TEST(BoundingRegion, HoldsARegionOnlyOnceItNeedsOne)
{
    Hooks hooks;
    BoundingRegion region;
    EXPECT_EQ(region.toString(), "[]");
    EXPECT_EQ(region.representation(), BoundingRegion::REPRESENTATION_GENERAL);
    EXPECT_FALSE(region.contains(region));

    // Moving nothing still gives the handle a region, which shows in the text and the
    // representation. It stays equal to a handle that holds none.
    region.translate({1, 1});
    EXPECT_EQ(region.toString(), "Empty");
    EXPECT_EQ(region.representation(), BoundingRegion::REPRESENTATION_RECT);
    EXPECT_EQ(region, BoundingRegion());

    region.makeEverywhere();
    EXPECT_TRUE(region.contains(float2(1e30f)));
    region.makeNowhere();
    // Becoming nowhere has to release the region that makeEverywhere needed.
    EXPECT_EQ(hooks.liveBlocks(), 0u);
}

TEST(BoundingRegion, IsAValueThatSurvivesAFailedCopy)
{
    Hooks hooks;
    const BoundingRegion unit({0, 0}, {1, 1});
    const ScopedPtr<BoundingRegion> copy(unit.clone());
    EXPECT_EQ(*copy, unit);
    copy->outset({1, 0});
    EXPECT_NE(*copy, unit);

    // The assignment fails at its first allocation, so the old region must not be given up before
    // the new one exists.
    hooks.failAfter(0);
    EXPECT_THROW(*copy = unit, std::bad_alloc);
    EXPECT_EQ(copy->boundingRect(), rect(-1, 0, 2, 1));
    // Lets the first allocation of clone pass and fails the second, so the first block has to be
    // released on the way out.
    hooks.failAfter(1);
    EXPECT_THROW(unit.clone(), std::bad_alloc);
    hooks.failAfter(0);
    EXPECT_THROW(BoundingRegion().makeEverywhere(), std::bad_alloc);

    *copy = unit;
    EXPECT_EQ(*copy, unit);
}

TEST(IntegerRect, PrintsAndComparesOffsetAndSize)
{
    IntegerRect r({2, -1}, {3, 4});
    r.translate({-1, -1});
    EXPECT_EQ(r.toString(), "[o=(1, -2), s=(3, 4)]");
    // A width of 0 makes it print as empty, yet the offset (1, -2) still counts in the comparison
    // until it is set to (0, 0).
    r.setSize({0, 5});
    EXPECT_EQ(r.toString(), "Empty");
    EXPECT_NE(r, IntegerRect({0, 0}, {0, 5}));
    r.setOffset({0, 0});
    EXPECT_EQ(r, IntegerRect({0, 0}, {0, 5}));
}

} // namespace
} // namespace QOR::Test
