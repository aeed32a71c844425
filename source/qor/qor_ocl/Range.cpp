/*
 * Defines the members of Range and instantiates them for one, two and three dimensions. The header
 * declares those three instantiations extern, so its users link to the code generated here, and
 * another N would find no member definitions.
 */
#include "qor/qor_ocl/Range.h"

#include "qor/core/exceptions/Assert.h"

namespace QOR::OCL {

template <unsigned int N>
Range<N>::Range() = default;

template <unsigned int N>
Range<N>::Range(std::size_t value)
{
    assign(value);
}

template <unsigned int N>
Range<N>::Range([[maybe_unused]] std::size_t a, [[maybe_unused]] std::size_t b)
{
    // Explicit instantiation compiles this constructor for all three N, so a wrong count of sizes
    // is refused at run time.
    QOR_ASSERT_TEXT(N == 2, "N==2");
    if constexpr (N == 2)
        range_ = {a, b};
}

template <unsigned int N>
Range<N>::Range([[maybe_unused]] std::size_t a, [[maybe_unused]] std::size_t b,
                [[maybe_unused]] std::size_t c)
{
    QOR_ASSERT_TEXT(N == 3, "N==3");
    // Discarded for other N, because three values do not fit into a shorter array.
    if constexpr (N == 3)
        range_ = {a, b, c};
}

template <unsigned int N>
void Range<N>::assign(const std::size_t& value)
{
    range_.fill(value);
}

template <unsigned int N>
std::size_t& Range<N>::operator[](unsigned int i)
{
    QOR_ASSERT(i < range_.size());
    return range_[i];
}

template <unsigned int N>
const std::size_t& Range<N>::operator[](unsigned int i) const
{
    QOR_ASSERT(i < range_.size());
    return range_[i];
}

template <unsigned int N>
unsigned int Range<N>::size() const
{
    return N;
}

template <unsigned int N>
unsigned int Range<N>::dimensions() const
{
    return N;
}

template <unsigned int N>
std::size_t* Range<N>::begin()
{
    return range_.data();
}

template <unsigned int N>
const std::size_t* Range<N>::begin() const
{
    return range_.data();
}

template <unsigned int N>
std::size_t* Range<N>::end()
{
    // One past the last value: a bound for loops, not to be read.
    return range_.data() + N;
}

template <unsigned int N>
const std::size_t* Range<N>::end() const
{
    return range_.data() + N;
}

template struct Range<1>;
template struct Range<2>;
template struct Range<3>;

} // namespace QOR::OCL
