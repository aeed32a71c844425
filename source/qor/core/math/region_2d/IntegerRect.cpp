#include "qor/core/math/region_2d/IntegerRect.h"

#include <sstream>

namespace QOR {

std::string IntegerRect::toString() const
{
    if (isEmpty())
        return "Empty";
    std::ostringstream text;
    text << "[o=" << offset_ << ", s=" << size_ << ']';
    return text.str();
}

bool operator==(const IntegerRect& a, const IntegerRect& b)
{
    return a.offset() == b.offset() && a.size() == b.size();
}

bool operator!=(const IntegerRect& a, const IntegerRect& b)
{
    return !(a == b);
}

std::ostream& operator<<(std::ostream& os, const IntegerRect& rect)
{
    return os << rect.toString();
}

} // namespace QOR
