#pragma once

#include "qor/core/math/region_2d/BoundingRect.h"
#include "qor/core/math/region_2d/BoundingRegionBase.h"

namespace QOR {

/// A region of any representation, as a value.
///
/// It holds one region and forwards to it, or holds none and is empty. The first change then gives it an
/// empty rectangle. Whatever needs a region throws std::bad_alloc if the allocation hook gives null.
class QOR_API BoundingRegion : public BoundingRegionBase {
public:
    /// Holds no region.
    BoundingRegion() = default;
    /// Holds the rectangle between two corners.
    BoundingRegion(const float2& a, const float2& b);
    BoundingRegion(const BoundingRegion& other);
    /// Keeps its own region if the copy fails.
    BoundingRegion& operator=(const BoundingRegion& other);
    ~BoundingRegion() override;

    BoundingRegion* clone() const override;
    bool isEmpty() const override;
    /// Frees the region.
    void makeNowhere() override;
    void makeEverywhere() override;
    void include(const BoundingRegionBase& other) override;
    void include(const float2& point) override;
    /// False without a region, even for an empty `other`.
    bool contains(const BoundingRegionBase& other) const override;
    bool contains(const float2& point) const override;
    void intersect(const BoundingRegionBase& other) override;
    void subtract(const BoundingRegionBase& other) override;
    void dilate(const BoundingRegionBase& other) override;
    void erode(const BoundingRect& other) override;
    void translate(const float2& delta) override;
    std::vector<float2> convexHull() const override;
    BoundingRect boundingRect() const override;
    Representation representation() const override;
    /// "[]" without a region.
    std::string toString() const override;

private:
    BoundingRegionBase& internalRegion();

    BoundingRegionBase* region_ = nullptr;
};

/// Equal when both are empty or each contains the other.
QOR_API bool operator==(const BoundingRegion& a, const BoundingRegion& b);
QOR_API bool operator!=(const BoundingRegion& a, const BoundingRegion& b);

} // namespace QOR
