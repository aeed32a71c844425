#pragma once

#include "qor/core/math/region_2d/BoundingRegionBase.h"

namespace QOR {

/// An axis-aligned rectangle.
///
/// It is empty when its corners are crossed, and operations leave crossed corners as they come out. The
/// default one runs from +infinity to -infinity. Equal corners make a point, which is not empty.
class QOR_API BoundingRect : public BoundingRegionBase {
public:
    /// The empty rectangle.
    BoundingRect();
    /// The rectangle between two corners in any order. NaN coordinates are passed over.
    BoundingRect(const float2& a, const float2& b);

    /// The whole plane.
    static BoundingRect InfinitePlane();

    /// The corners, which are crossed in an empty rectangle.
    const float2& minimum() const { return min_; }
    const float2& maximum() const { return max_; }
    /// Negative where the corners are crossed.
    float width() const { return max_.x - min_.x; }
    float height() const { return max_.y - min_.y; }
    /// 0 for an empty rectangle.
    float area() const;

    BoundingRect* clone() const override;
    bool isEmpty() const override;
    void makeNowhere() override;
    void makeEverywhere() override;
    void include(const BoundingRegionBase& other) override;
    /// Also crossed corners only move outwards, so call makeNowhere() first to start afresh.
    void include(const float2& point) override;
    /// Tests the two corners of a rectangle, even an empty one, and the hull of any other region.
    bool contains(const BoundingRegionBase& other) const override;
    bool contains(const float2& point) const override;
    void intersect(const BoundingRegionBase& other) override;
    /// Removes only a strip along a whole side that the other region's bounding rectangle covers.
    void subtract(const BoundingRegionBase& other) override;
    void dilate(const BoundingRegionBase& other) override;
    void erode(const BoundingRect& other) override;
    void translate(const float2& delta) override;
    /// Four points from the minimum corner on, with repeats for a line or a point.
    std::vector<float2> convexHull() const override;
    BoundingRect boundingRect() const override;
    Representation representation() const override;
    /// "Empty", or each corner as `x, y` followed by three blanks.
    std::string toString() const override;

private:
    static BoundingRect RectFromHull(const std::vector<float2>& hull);

    float2 min_;
    float2 max_;
};

/// Compares the corners, so two empty rectangles can differ.
QOR_API bool operator==(const BoundingRect& a, const BoundingRect& b);
QOR_API bool operator!=(const BoundingRect& a, const BoundingRect& b);

} // namespace QOR
