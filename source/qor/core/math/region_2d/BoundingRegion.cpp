#include "qor/core/math/region_2d/BoundingRegion.h"

#include "qor/core/memory/QORMemory.h"

#include <utility>

namespace QOR {
namespace {

BoundingRegionBase* copyOf(const BoundingRegionBase* region)
{
    return region ? QOR_private::requireAllocated(region->clone()) : nullptr;
}

} // namespace

BoundingRegion::BoundingRegion(const float2& a, const float2& b)
    : region_(QOR_NEW_OR_THROW(BoundingRect, a, b))
{}

BoundingRegion::BoundingRegion(const BoundingRegion& other)
    : BoundingRegionBase(other), region_(copyOf(other.region_))
{}

BoundingRegion& BoundingRegion::operator=(const BoundingRegion& other)
{
    if (this != &other)
        QOR_DELETE(std::exchange(region_, copyOf(other.region_)));
    return *this;
}

BoundingRegion::~BoundingRegion()
{
    QOR_DELETE(region_);
}

BoundingRegionBase& BoundingRegion::internalRegion()
{
    if (!region_)
        region_ = QOR_NEW_OR_THROW(BoundingRect);
    return *region_;
}

BoundingRegion* BoundingRegion::clone() const
{
    return QOR_NEW(BoundingRegion, *this);
}

bool BoundingRegion::isEmpty() const
{
    return !region_ || region_->isEmpty();
}

void BoundingRegion::makeNowhere()
{
    QOR_DELETE(std::exchange(region_, nullptr));
}

void BoundingRegion::makeEverywhere()
{
    internalRegion().makeEverywhere();
}

void BoundingRegion::include(const BoundingRegionBase& other)
{
    internalRegion().include(other);
}

void BoundingRegion::include(const float2& point)
{
    internalRegion().include(point);
}

bool BoundingRegion::contains(const BoundingRegionBase& other) const
{
    return region_ && region_->contains(other);
}

bool BoundingRegion::contains(const float2& point) const
{
    return region_ && region_->contains(point);
}

void BoundingRegion::intersect(const BoundingRegionBase& other)
{
    internalRegion().intersect(other);
}

void BoundingRegion::subtract(const BoundingRegionBase& other)
{
    internalRegion().subtract(other);
}

void BoundingRegion::dilate(const BoundingRegionBase& other)
{
    internalRegion().dilate(other);
}

void BoundingRegion::erode(const BoundingRect& other)
{
    internalRegion().erode(other);
}

void BoundingRegion::translate(const float2& delta)
{
    internalRegion().translate(delta);
}

std::vector<float2> BoundingRegion::convexHull() const
{
    return region_ ? region_->convexHull() : std::vector<float2>();
}

BoundingRect BoundingRegion::boundingRect() const
{
    return region_ ? region_->boundingRect() : BoundingRect();
}

BoundingRegionBase::Representation BoundingRegion::representation() const
{
    return region_ ? region_->representation() : REPRESENTATION_GENERAL;
}

std::string BoundingRegion::toString() const
{
    return region_ ? region_->toString() : "[]";
}

bool operator==(const BoundingRegion& a, const BoundingRegion& b)
{
    return (a.isEmpty() && b.isEmpty()) || (a.contains(b) && b.contains(a));
}

bool operator!=(const BoundingRegion& a, const BoundingRegion& b)
{
    return !(a == b);
}

} // namespace QOR
