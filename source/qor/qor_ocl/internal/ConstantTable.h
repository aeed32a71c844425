#pragma once

#include <cstddef>
#include <optional>

// The layer's enumerations count from 0, so an array of OpenCL constants in their order maps both ways.

namespace QOR::OCL::internal {

/// The OpenCL constant of an enumerator; nothing for a value outside the enumeration.
template <typename Constant, std::size_t N, typename Enumerator>
constexpr std::optional<Constant> constantOf(const Constant (&table)[N], Enumerator enumerator)
{
    const auto index = static_cast<std::size_t>(enumerator);
    return index < N ? std::optional(table[index]) : std::nullopt;
}

/// The enumerator of an OpenCL constant; nothing for a constant outside the table.
template <typename Enumerator, typename Constant, std::size_t N>
constexpr std::optional<Enumerator> enumeratorOf(const Constant (&table)[N], Constant constant)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (table[index] == constant)
            return static_cast<Enumerator>(index);
    }
    return std::nullopt;
}

} // namespace QOR::OCL::internal
