#pragma once

#include "qor/Export.h"
#include "qor/core/math/Vector.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace QOR {

class BoundingRect;

/// A closed region of the plane. Where a representation cannot hold a result exactly, it holds a bound of it.
class QOR_API BoundingRegionBase {
public:
    /// What a region is underneath: a BoundingRect, or anything else.
    enum Representation {
        REPRESENTATION_RECT = 0,
        REPRESENTATION_GENERAL = 1,
    };

    BoundingRegionBase() = default;
    BoundingRegionBase(const BoundingRegionBase&) = default;
    BoundingRegionBase& operator=(const BoundingRegionBase&) = default;
    virtual ~BoundingRegionBase();

    /// A copy, or null if the allocation hook gives null. Free it with QOR_DELETE.
    virtual BoundingRegionBase* clone() const = 0;

    /// Whether it has no point at all.
    virtual bool isEmpty() const = 0;
    /// Becomes the empty region.
    virtual void makeNowhere() = 0;
    /// Becomes the whole plane.
    virtual void makeEverywhere() = 0;

    /// Grows to cover the other region or the point.
    virtual void include(const BoundingRegionBase& other) = 0;
    virtual void include(const float2& point) = 0;

    /// The boundary counts as inside.
    virtual bool contains(const BoundingRegionBase& other) const = 0;
    virtual bool contains(const float2& point) const = 0;

    /// Keeps what lies in the other region too.
    virtual void intersect(const BoundingRegionBase& other) = 0;
    /// Removes what lies in the other region.
    virtual void subtract(const BoundingRegionBase& other) = 0;

    /// The Minkowski sum. Dilating by an empty region leaves nothing.
    virtual void dilate(const BoundingRegionBase& other) = 0;
    /// The Minkowski difference. Eroding by an empty rectangle gives the whole plane.
    virtual void erode(const BoundingRect& other) = 0;

    /// Moves the boundary outwards or inwards by an amount in x and in y.
    /// @throws InternalException if a component is negative or NaN.
    virtual void outset(const float2& amount);
    virtual void inset(const float2& amount);

    /// Moves the whole region.
    virtual void translate(const float2& delta) = 0;

    /// The corners of the convex hull, counter-clockwise with y up; none for an empty region.
    virtual std::vector<float2> convexHull() const = 0;
    /// The smallest rectangle that covers the region.
    virtual BoundingRect boundingRect() const = 0;

    /// REPRESENTATION_GENERAL unless overridden.
    virtual Representation representation() const;

    /// A text for people to read.
    virtual std::string toString() const = 0;
};

/// Writes toString().
QOR_API std::ostream& operator<<(std::ostream& os, const BoundingRegionBase& region);

} // namespace QOR
