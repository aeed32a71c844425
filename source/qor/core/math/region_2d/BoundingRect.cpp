/*
 * Keeps an axis-aligned rectangle as a minimum and a maximum corner and combines it with points
 * and other regions. Regions of another kind are reduced to their convex hulls, while include(),
 * contains() and intersect() read a rectangle's corners directly. A rectangle is empty when its
 * corners cross on either axis. The default one has them at opposite infinities, so the first
 * point included becomes both corners.
 */
#include "qor/core/math/region_2d/BoundingRect.h"

#include "qor/core/memory/QORMemory.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace QOR {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

const BoundingRect* asRect(const BoundingRegionBase& region)
{
    // The pointer form of the cast gives null for another kind of region, where a reference cast
    // would throw.
    return dynamic_cast<const BoundingRect*>(&region);
}

/// Moves each end of [low, high] that lies in the cut to the cut's far side.
void trim(float& low, float& high, float cutLow, float cutHigh)
{
    // [2, 8] cut by [0, 5] becomes [5, 8]. If the cut covers the whole range, both ends move and
    // cross: [2, 4] becomes [5, 0], which is empty. A cut strictly inside moves neither end.
    if (cutHigh > low && low >= cutLow)
        low = cutHigh;
    if (high > cutLow && cutHigh >= high)
        high = cutLow;
}

} // namespace

BoundingRect::BoundingRect() : min_(kInfinity), max_(-kInfinity) {}

BoundingRect::BoundingRect(const float2& a, const float2& b) : BoundingRect()
{
    // Including the corners as points lets them come in any order: (3, 0) and (1, 2) give minimum
    // (1, 0) and maximum (3, 2).
    BoundingRect::include(a);
    BoundingRect::include(b);
}

BoundingRect BoundingRect::InfinitePlane()
{
    return {float2(-kInfinity), float2(kInfinity)};
}

BoundingRect BoundingRect::RectFromHull(const std::vector<float2>& hull)
{
    BoundingRect rect;
    for (const float2& point : hull)
        rect.include(point);
    return rect;
}

float BoundingRect::area() const
{
    // Without the test, two negative extents would multiply to a positive area.
    return max_.x > min_.x && max_.y > min_.y ? height() * width() : 0;
}

BoundingRect* BoundingRect::clone() const
{
    return QOR_NEW(BoundingRect, *this);
}

bool BoundingRect::isEmpty() const
{
    // Equal corners are not empty, so a single point or a segment counts as a region with area 0.
    return min_.x > max_.x || min_.y > max_.y;
}

void BoundingRect::makeNowhere()
{
    *this = BoundingRect();
}

void BoundingRect::makeEverywhere()
{
    *this = InfinitePlane();
}

void BoundingRect::include(const BoundingRegionBase& other)
{
    const BoundingRect* rect = asRect(other);
    // An empty rectangle is replaced, not extended, since intersect() can leave finite crossed
    // corners: 5 and 2 extended by [7, 8] would wrongly give [5, 8].
    if (isEmpty()) {
        *this = rect ? *rect : RectFromHull(other.convexHull());
    } else if (other.isEmpty()) {
        return;
    } else if (rect) {
        min_.min(rect->min_);
        max_.max(rect->max_);
    } else {
        for (const float2& point : other.convexHull())
            include(point);
    }
}

void BoundingRect::include(const float2& point)
{
    min_.min(point);
    max_.max(point);
}

bool BoundingRect::contains(const BoundingRegionBase& other) const
{
    if (const BoundingRect* rect = asRect(other))
        return contains(rect->min_) && contains(rect->max_);
    const std::vector<float2> hull = other.convexHull();
    // A rectangle is convex, so it holds the whole hull once it holds the hull's corners.
    return std::all_of(hull.begin(), hull.end(), [this](const float2& point) { return contains(point); });
}

bool BoundingRect::contains(const float2& point) const
{
    return point.x >= min_.x && point.y >= min_.y && max_.x >= point.x && max_.y >= point.y;
}

void BoundingRect::intersect(const BoundingRegionBase& other)
{
    if (other.isEmpty()) {
        makeNowhere();
    } else if (!isEmpty()) {
        const BoundingRect* rect = asRect(other);
        const BoundingRect bound = rect ? *rect : RectFromHull(other.convexHull());
        // Without overlap the corners cross, which makes the result empty: [0, 2] with [5, 6]
        // gives minimum 5 and maximum 2.
        max_.min(bound.max_);
        min_.max(bound.min_);
    }
}

void BoundingRect::subtract(const BoundingRegionBase& other)
{
    const BoundingRect cut = RectFromHull(other.convexHull());
    if (cut.isEmpty())
        return;
    // An axis is trimmed only where the cut spans the other one fully, because what remains must
    // be a rectangle. Cutting y from 3 to 6 off a square from 0 to 4 leaves y from 0 to 3 if the
    // cut covers its width; a cut at a corner changes nothing.
    if (min_.x >= cut.min_.x && cut.max_.x >= max_.x)
        trim(min_.y, max_.y, cut.min_.y, cut.max_.y);
    if (min_.y >= cut.min_.y && cut.max_.y >= max_.y)
        trim(min_.x, max_.x, cut.min_.x, cut.max_.x);
}

void BoundingRect::dilate(const BoundingRegionBase& other)
{
    const BoundingRect bound = RectFromHull(other.convexHull());
    if (bound.isEmpty())
        makeNowhere();
    // Adds corner to corner: [0, 2] dilated by [-1, 1] is [-1, 3]. After makeNowhere() the bound's
    // infinities have the same signs, so the sums stay infinite and the result empty.
    min_ += bound.min_;
    max_ += bound.max_;
}

void BoundingRect::erode(const BoundingRect& other)
{
    // A copy, since the other rectangle may be this one.
    const BoundingRect bound = other;
    if (other.isEmpty())
        makeEverywhere();
    // Undoes a dilation by the same rectangle: [-1, 3] becomes [0, 2] again. Eroding [0, 1] by
    // [-1, 1] crosses the corners to 1 and 0, so nothing is left.
    min_ -= bound.min_;
    max_ -= bound.max_;
}

void BoundingRect::translate(const float2& delta)
{
    // A copy, since the delta may be one of the corners.
    const float2 shift = delta;
    min_ += shift;
    max_ += shift;
}

std::vector<float2> BoundingRect::convexHull() const
{
    if (isEmpty())
        return {};
    // Runs counterclockwise from the minimum when y points up.
    return {min_, {max_.x, min_.y}, max_, {min_.x, max_.y}};
}

BoundingRect BoundingRect::boundingRect() const
{
    return *this;
}

BoundingRegionBase::Representation BoundingRect::representation() const
{
    return REPRESENTATION_RECT;
}

std::string BoundingRect::toString() const
{
    if (isEmpty())
        return "Empty";
    std::ostringstream text;
    // Three spaces follow the last corner as well.
    for (const float2& corner : {min_, max_})
        text << corner.x << ", " << corner.y << "   ";
    return text.str();
}

bool operator==(const BoundingRect& a, const BoundingRect& b)
{
    return a.minimum() == b.minimum() && a.maximum() == b.maximum();
}

bool operator!=(const BoundingRect& a, const BoundingRect& b)
{
    return !(a == b);
}

} // namespace QOR
