#pragma once

#include "qor/Export.h"

#include <array>
#include <cstddef>

namespace QOR::OCL {

/// The sizes of a kernel's work in N dimensions, for N = 1, 2 or 3. Laid out as N size_t values.
template <unsigned int N>
struct Range {
    /// Leaves the values uninitialized.
    Range();

    /// The same size in every dimension.
    Range(std::size_t value);

    /// Width and height.
    /// @throws InternalException unless N is 2.
    Range(std::size_t a, std::size_t b);

    /// Width, height and depth.
    /// @throws InternalException unless N is 3.
    Range(std::size_t a, std::size_t b, std::size_t c);

    /// Sets every dimension to `value`.
    void assign(const std::size_t& value);

    /// @name The size in dimension `i`
    /// @throws InternalException unless `i` is below N.
    /// @{
    std::size_t& operator[](unsigned int i);
    const std::size_t& operator[](unsigned int i) const;
    /// @}

    /// @name The number of dimensions, N
    /// @{
    unsigned int size() const;
    unsigned int dimensions() const;
    /// @}

    /// @name The N values, as an array
    /// @{
    std::size_t* begin();
    const std::size_t* begin() const;
    std::size_t* end();
    const std::size_t* end() const;
    /// @}

    std::array<std::size_t, N> range_;
};

/// Ranges are equal when they are in every dimension.
template <unsigned int N>
bool operator==(const Range<N>& a, const Range<N>& b)
{
    return &a == &b || a.range_ == b.range_;
}

/// Ranges differ when they do in any dimension.
template <unsigned int N>
bool operator!=(const Range<N>& a, const Range<N>& b)
{
    return !(a == b);
}

extern template struct QOR_API Range<1>;
extern template struct QOR_API Range<2>;
extern template struct QOR_API Range<3>;

} // namespace QOR::OCL
