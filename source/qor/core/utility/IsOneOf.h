#pragma once

#include <algorithm>
#include <iterator>

namespace QOR {

/// Whether an array or a container holds `value`.
template <typename Value, typename Range>
bool isOneOf(const Value& value, const Range& range)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

} // namespace QOR
