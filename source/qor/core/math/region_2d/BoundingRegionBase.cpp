#include "qor/core/math/region_2d/BoundingRegionBase.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/math/region_2d/BoundingRect.h"

namespace QOR {

BoundingRegionBase::~BoundingRegionBase() = default;

void BoundingRegionBase::outset(const float2& amount)
{
    QOR_ASSERT_TEXT(amount.x >= 0 && amount.y >= 0, "vOutset.x >= 0.f && vOutset.y >= 0.f");
    dilate(BoundingRect(-1 * amount, amount));
}

void BoundingRegionBase::inset(const float2& amount)
{
    QOR_ASSERT_TEXT(amount.x >= 0 && amount.y >= 0, "vInset.x >= 0.f && vInset.y >= 0.f");
    erode(BoundingRect(-1 * amount, amount));
}

BoundingRegionBase::Representation BoundingRegionBase::representation() const
{
    return REPRESENTATION_GENERAL;
}

std::ostream& operator<<(std::ostream& os, const BoundingRegionBase& region)
{
    return os << region.toString();
}

} // namespace QOR
